/* jwg_dump FILE: the model read through the C interface, printed as JSON with the
   keys of jwcdump's JSON (every header value, the order list, every kind's
   records, the writer state), written in C99 against <JwwGaibu/jwg.h> alone: the
   test compares it with jwcdump's output for the same file. Strings are printed
   with \u escapes for everything beyond ASCII, lone surrogates included, so that
   the comparison sees the code units the host wrote. Exit 1 when the file cannot
   be read or a call fails. */
#include <JwwGaibu/jwg.h>

#include <stdio.h>
#include <stdlib.h>

/* Opens one file and walks the model once, printing a single JSON object piece by piece. main sets
   the order: header, order list, the records kind by kind, then the writer state. Field names go
   through key, which places the commas from the shared flag first, so nested objects must go
   through open_object and close_object or set the flag themselves. DUMP_KIND reads a kind's
   records and hands them to the p_ function of their type. A failure part-way leaves unfinished
   JSON on stdout, and the exit status tells. */
static jwg_model* model;
/* 1 while the next key is the first of its object and takes no comma. One flag is enough for all
   depths: an outer object already has the key that holds the inner one, so after a close the
   answer is always 0. */
static int first = 1;

/* Ends the process on failure, so callers go straight on and may use what the call filled in. */
static void check(int32_t status, const char* what) {
  if (status != JWG_OK) {
    fprintf(stderr, "jwg_dump: %s: status %d: %s\n", what, (int)status, jwg_message(model));
    exit(1);
  }
}

/* k is printed unescaped, so it must hold no quote or backslash; callers pass literals or field
   names turned into strings. */
static void key(const char* k) {
  printf(first ? "\"%s\":" : ",\"%s\":", k);
  first = 0;
}
static void open_object(void) {
  printf("{");
  first = 1;
}
static void close_object(void) {
  printf("}");
  /* Not 1: whatever follows in the outer object is a later member, as x1 after att in
     {"att":{...},"x1":0}. */
  first = 0;
}

/* One code point of WTF-8 from s (n bytes left); *len gets its bytes. */
static unsigned long decode(const unsigned char* s, int32_t n, int* len) {
  /* The last byte left is returned as it stands, so s[1] is read only when n covers it. The form
     of the bytes is not checked; the input has to be well-formed WTF-8. */
  if (s[0] < 0x80 || n < 2) {
    *len = 1;
    return s[0];
  }
  if (s[0] < 0xE0) {
    *len = 2;
    /* C3 A9: 0x03 << 6 is 0xC0, and with 0x29 gives 0xE9. */
    return ((s[0] & 0x1FUL) << 6) | (s[1] & 0x3FUL);
  }
  if (s[0] < 0xF0 && n >= 3) {
    *len = 3;
    return ((s[0] & 0x0FUL) << 12) | ((s[1] & 0x3FUL) << 6) | (s[2] & 0x3FUL);
  }
  *len = 4;
  /* F0 9F 98 80: 0x1F << 12 is 0x1F000, and 0x18 << 6 adds 0x600, giving 0x1F600. */
  return ((s[0] & 0x07UL) << 18) | ((s[1] & 0x3FUL) << 12) | ((s[2] & 0x3FUL) << 6) |
         (s[3] & 0x3FUL);
}

static void string_value(jwg_str s) {
  const unsigned char* p = (const unsigned char*)s.p;
  int32_t i = 0;
  /* Looks one byte past the counted ones to prove that the library ends its strings with a 0. An
     empty string is left out, so its pointer is not followed. */
  if (s.n > 0 && p[s.n] != 0) {
    fprintf(stderr, "jwg_dump: a string without its 0 byte\n");
    exit(1);
  }
  putchar('"');
  while (i < s.n) {
    int len;
    unsigned long c = decode(p + i, s.n - i, &len);
    i += len;
    if (c == '"' || c == '\\')
      printf("\\%c", (int)c);
    else if (c >= 0x20 && c < 0x80)
      putchar((int)c);
    else if (c < 0x10000)
      printf("\\u%04lx", c);
    else
      printf("\\u%04lx\\u%04lx", 0xD800 + ((c - 0x10000) >> 10), 0xDC00 + ((c - 0x10000) & 0x3FF));
  }
  putchar('"');
}

static void int_field(const char* k, int32_t v) {
  key(k);
  printf("%d", (int)v);
}
static void double_field(const char* k, double v) {
  key(k);
  /* 17 significant digits bring any IEEE double back exactly, so unequal values cannot print
     alike; 0.1 comes out as 0.10000000000000001. */
  printf("%.17g", v);
}
static void string_field(const char* k, jwg_str v) {
  key(k);
  string_value(v);
}

/* These three need a pointer named r in scope; the field's own name becomes the JSON key. */
#define I(f) int_field(#f, r->f)
#define D(f) double_field(#f, r->f)
#define S(f) string_field(#f, r->f)

/* The name is p_ plus the struct's type because DUMP_KIND pastes the call together from the type. */
static void p_jwg_EntAttr(const jwg_EntAttr* r) {
  open_object();
  I(IPNo), I(LGrp), I(Lay), I(Col), I(Ltp), I(Wid), I(Attr);
  close_object();
}
/* A parenthesised comma expression, so it can head the field lists below; those run left to right,
   which fixes the order of the keys. */
#define ATT (key("att"), p_jwg_EntAttr(&r->att))

static void p_jwg_EntLine(const jwg_EntLine* r) {
  open_object();
  ATT, I(CrvNo), D(x1), D(y1), D(x2), D(y2);
  close_object();
}
static void p_jwg_EntCircle(const jwg_EntCircle* r) {
  open_object();
  ATT, D(cx), D(cy), D(cr);
  close_object();
}
static void p_jwg_EntArc(const jwg_EntArc* r) {
  open_object();
  ATT, D(cx), D(cy), D(cr), D(sa), D(ea), D(he), D(ka);
  close_object();
}
static void p_jwg_EntText(const jwg_EntText* r) {
  open_object();
  ATT, I(no), I(cc), I(cn), D(mw), D(mh), D(md), D(x1), D(y1), D(x2), D(y2), S(fo), S(st);
  close_object();
}
static void p_jwg_EntPnt(const jwg_EntPnt* r) {
  open_object();
  ATT, D(px), D(py);
  close_object();
}
static void p_jwg_EntMark(const jwg_EntMark* r) {
  open_object();
  ATT, D(px), D(py), D(bai), D(ang), I(cod);
  close_object();
}
/* lin and txt are whole records with attributes of their own, so three att objects are printed,
   one outside and one in each part. */
static void p_jwg_EntDim(const jwg_EntDim* r) {
  open_object();
  ATT;
  key("lin");
  p_jwg_EntLine(&r->lin);
  key("txt");
  p_jwg_EntText(&r->txt);
  close_object();
}
static void p_jwg_EntBlk(const jwg_EntBlk* r) {
  open_object();
  ATT, D(px), D(py), S(nam);
  close_object();
}
static void p_jwg_EntSld2(const jwg_EntSld2* r) {
  open_object();
  ATT, I(Color), D(x1), D(y1), D(x2), D(y2);
  close_object();
}
static void p_jwg_EntSld3(const jwg_EntSld3* r) {
  open_object();
  ATT, I(Color), D(x1), D(y1), D(x2), D(y2), D(x3), D(y3);
  close_object();
}
static void p_jwg_EntSld4(const jwg_EntSld4* r) {
  open_object();
  ATT, I(Color), D(x1), D(y1), D(x2), D(y2), D(x3), D(y3), D(x4), D(y4);
  close_object();
}
static void p_jwg_EntSldC(const jwg_EntSldC* r) {
  open_object();
  ATT, I(Color), D(cx), D(cy), D(cr), D(he), D(ka), D(sa), D(da), I(fl);
  close_object();
}
static void p_jwg_EntSldD(const jwg_EntSldD* r) {
  open_object();
  ATT, I(Color), D(cx), D(cy), D(cr), D(he), D(ka), D(sa), D(da), D(ri);
  close_object();
}

/* Every record of kind yn, each copied once into a buffer of exactly its count. */
#define DUMP_KIND(yn, name, count, rec)                                                            \
  {                                                                                                \
    int32_t n = -1, i;                                                                             \
    rec* all;                                                                                      \
    check(jwg_count(model, yn, &n), "jwg_count");                                                  \
    all = (rec*)malloc(sizeof(rec) * (size_t)(n > 0 ? n : 1));                                     \
    if (!all) return 1;                                                                            \
    if (n > 0 && jwg_records(model, yn, all, n - 1, (int32_t)sizeof(rec)) != JWG_ERR_ARGUMENT) {   \
      fprintf(stderr, "jwg_dump: a buffer one short was not refused\n");                           \
      return 1;                                                                                    \
    }                                                                                              \
    check(jwg_records(model, yn, all, n, (int32_t)sizeof(rec)), "jwg_records");                    \
    key(#name);                                                                                    \
    printf("[");                                                                                   \
    for (i = 0; i < n; ++i) {                                                                      \
      if (i) printf(",");                                                                          \
      p_##rec(&all[i]);                                                                            \
    }                                                                                              \
    printf("]");                                                                                   \
    free(all);                                                                                     \
  }

/* Elements have no keys, so the commas come from i and not from first; n of 0 prints []. */
static void int_list(const char* k, const int32_t* v, int32_t n) {
  int32_t i;
  key(k);
  printf("[");
  for (i = 0; i < n; ++i) printf(i ? ",%d" : "%d", (int)v[i]);
  printf("]");
}
static void double_list(const char* k, const double* v, int32_t n) {
  int32_t i;
  key(k);
  printf("[");
  for (i = 0; i < n; ++i) printf(i ? ",%.17g" : "%.17g", v[i]);
  printf("]");
}
static void string_list(const char* k, const jwg_str* v, int32_t n) {
  int32_t i;
  key(k);
  printf("[");
  for (i = 0; i < n; ++i) {
    if (i) printf(",");
    string_value(v[i]);
  }
  printf("]");
}

int main(int argc, char** argv) {
  jwg_Header h;
  jwg_WriterState w;
  jwg_EntNo* order;
  int32_t result = -1, n = 0, i;
  /* Wrong usage gets 2, apart from the 1 of a failed read or call. */
  if (argc != 2) {
    fprintf(stderr, "usage: jwg_dump FILE\n");
    return 2;
  }
  /* Comes before any model is made, because the struct layouts used below were fixed when this
     program was compiled. */
  if (jwg_abi_version() != JWG_ABI_VERSION) {
    fprintf(stderr, "jwg_dump: the library's ABI is %d, this program's %d\n",
            (int)jwg_abi_version(), JWG_ABI_VERSION);
    return 1;
  }
  model = jwg_create();
  if (!model) return 1;
  check(jwg_Open(model, argv[1], -1, &result), "jwg_Open");
  /* The status tells whether the call failed, result what came of it; with any other result
     nothing has been printed to stdout yet. */
  if (result != JWG_OPEN_READ) return 1;

  check(jwg_header(model, &h, (int32_t)sizeof h), "jwg_header");
  open_object();
  {
    /* Named r for the field macros. */
    const jwg_Header* r = &h;
    int_field("MojiCode", r->MojiCode);
    D(Jikukaku), S(ZumenFile);
    double_list("LGrpScale", r->LGrpScale, 16);
    D(ZumenXsize), D(ZumenYsize);
    key("Mojisyu");
    printf("[");
    /* Entries 1 to 10 are printed and entry 0 is left out, so element 0 of the JSON array is
       Mojisyu[1]. */
    for (i = 1; i <= 10; ++i) {
      printf(i > 1 ? ",{" : "{");
      /* The brace is printed by hand, so the flag is set here as open_object would set it; the
         fields clear it again. */
      first = 1;
      double_field("W", r->Mojisyu[i].W), double_field("H", r->Mojisyu[i].H);
      double_field("D", r->Mojisyu[i].D), int_field("C", r->Mojisyu[i].C);
      printf("}");
    }
    printf("]");
    first = 0;
    /* Starts at RGB[1] and ends at RGB[356]; RGB[0] is not printed. */
    int_list("RGB", r->RGB + 1, 356);
    I(Zusun), D(AreaX1), D(AreaY1), D(AreaX2), D(AreaY2);
    I(CurLGrp), I(CurLay), I(CurCol), I(CurLtp), I(CurWid), I(CurMjs);
    D(CurMjsW), D(CurMjsH), D(CurMjsD), I(CurMjsC), S(CurFont);
    key("IPoints");
    printf("[");
    /* Bounded by the list's own n, not by IPointN, which is printed as a value of its own. */
    for (i = 0; i < r->IPoints.n; ++i) {
      printf(i ? ",{" : "{");
      first = 1;
      int_field("flg", r->IPoints.p[i].flg), double_field("x", r->IPoints.p[i].x);
      double_field("y", r->IPoints.p[i].y), int_field("sta", r->IPoints.p[i].sta);
      printf("}");
    }
    printf("]");
    first = 0;
    I(IPointN), I(WidF);
    int_list("LGrpStat", r->LGrpStat.p, r->LGrpStat.n);
    string_list("LGrpName", r->LGrpName.p, r->LGrpName.n);
    int_list("LayStat", r->LayStat.p, r->LayStat.n);
    string_list("LayName", r->LayName.p, r->LayName.n);
  }

  check(jwg_order_count(model, &n), "jwg_order_count");
  int_field("EntN", n);
  /* At least one element, since malloc(0) may return NULL and the next line would take an empty
     list for lack of memory. */
  order = (jwg_EntNo*)malloc(sizeof(jwg_EntNo) * (size_t)(n > 0 ? n : 1));
  if (!order) return 1;
  check(jwg_order(model, order, n, (int32_t)sizeof(jwg_EntNo)), "jwg_order");
  key("EntNo");
  printf("[");
  for (i = 0; i < n; ++i)
    printf(i ? ",{\"yn\":%d,\"no\":%d}" : "{\"yn\":%d,\"no\":%d}", (int)order[i].yn,
           (int)order[i].no);
  printf("]");
  free(order);

  JWG_ENT_KINDS(DUMP_KIND)

  check(jwg_writer_state(model, &w, (int32_t)sizeof w), "jwg_writer_state");
  key("writer");
  open_object();
  {
    /* r again, now the writer state, so that the same macros serve. */
    const jwg_WriterState* r = &w;
    I(w_FlgLGrp), I(w_FlgLay), I(w_FlgCol), I(w_FlgLtp), I(w_FlgWid), I(w_FlgMjs), I(w_FlgMbs);
    I(w_FlgFont), I(w_FlgPCol), I(w_FlgSCol), I(w_IPNo), I(w_LGrp), I(w_Lay), I(w_Col), I(w_Ltp);
    I(w_Wid), I(w_Mjs), D(w_MjsW), D(w_MjsH), D(w_MjsD), I(w_MjsC), I(w_Mbs), S(w_Font), I(w_Attr);
    I(w_CrvNo), I(w_CrvFl), I(w_DimFl), I(w_PtCol), I(w_SlCol);
  }
  close_object();
  /* The second close ends the outermost object, opened before the header. */
  close_object();
  printf("\n");
  /* Freed after the last string is out: h and w hold strings as pointer and length, not as bytes. */
  jwg_free(model);
  return 0;
}
