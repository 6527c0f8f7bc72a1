/* The C interface of JwwGaibu: the model of one exchange with the host, its
   reader, the command buffer with every drawing command, the re-emission and the
   adders, for any language that can call a C function in a shared library
   (libjwg.so, jwg.dll). C99 or C++; every name begins with jwg_.

   What crosses it: int32_t, double, pointers, and structs of them (a flag is an
   int32_t, 0 or 1). No C++ type, exception or allocation crosses it.

   Handles and statuses. A model is an opaque jwg_model*, made by jwg_create and
   released by jwg_free. Every call but jwg_abi_version, jwg_create, jwg_free and
   jwg_message returns a status: JWG_OK (0) or one of the JWG_ERR_ codes below.
   A failure leaves a message in words (UTF-8, NUL-terminated), kept with the
   model it was made on and fetched with jwg_message(model); a failure with no
   model to keep it (a null handle, jwg_create running out of memory) is kept for
   the calling thread, and jwg_message(NULL) fetches it. A call that succeeds
   leaves the message as it was. The model's calls are those of the C++ model
   TJGdata (<JwwGaibu/JwwGaibu.h>) of the same names, which describes what each
   does; a model is used by one thread at a time.

   Strings. A string handed in is UTF-8 as (const char* s, int32_t n): n bytes,
   or up to the first 0 byte when n is negative; a lone surrogate may come in its
   three-byte form (WTF-8), and invalid UTF-8 is refused (JWG_ERR_TEXT). A string
   handed out is a jwg_str {p, n}: n bytes of UTF-8 (lone surrogates as WTF-8)
   followed by a 0 byte, owned by the model and valid until the next call that
   changes the model: any read (jwg_Open), command, append or jwg_free. Fetching
   records, the header, counts or the commands changes nothing, so strings from
   several fetches stay valid together.

   Records. The record structs (jwg_EntLine ... jwg_Header) are generated from
   the description of the kinds and fields and laid out by fixed rules (see
   <JwwGaibu/jwg_records.h>): a binding declares the same fields in the same
   order. The calls that take or give records are told the struct's size
   (sizeof) and refuse another one (JWG_ERR_ARGUMENT), so that a binding built
   for another version fails instead of reading the wrong bytes.

   Versions. jwg_abi_version() is JWG_ABI_VERSION of the header the library was
   built with; it changes, with the shared library's SONAME, whenever a struct or
   a call changes. */
#ifndef JWG_H
#define JWG_H

#include <stdint.h>

#include "jwg_records.h"

#define JWG_ABI_VERSION 1

#if defined(_WIN32)
#if defined(JWG_BUILDING)
#define JWG_API __declspec(dllexport)
#else
#define JWG_API __declspec(dllimport)
#endif
#define JWG_CALL __cdecl
#elif defined(JWG_BUILDING)
#define JWG_API __attribute__((visibility("default")))
#define JWG_CALL
#else
#define JWG_API
#define JWG_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* --- statuses ---------------------------------------------------------------- */
enum {
  JWG_OK = 0,
  JWG_ERR_HANDLE = 1,   /* the model handle is null */
  JWG_ERR_ARGUMENT = 2, /* a null pointer where one is needed, a kind number of no kind,
                           a buffer smaller than the count, a struct size of another
                           version */
  JWG_ERR_TEXT = 3,     /* a string handed in is not UTF-8 (WTF-8) */
  JWG_ERR_MEMORY = 4,   /* memory ran out */
  JWG_ERR_OPEN = 5,     /* jwg_Open: the file was not read (its result says why) */
  JWG_ERR_SAVE = 6,     /* jwg_Save: the lines were not written (its result says what
                           is left at the path) */
  JWG_ERR_INTERNAL = 7  /* anything else the library did not expect */
};

/* What jwg_Open found (TOpenResult). */
enum {
  JWG_OPEN_READ = 0,      /* read whole: its lines are in the model */
  JWG_OPEN_MISSING = 1,   /* nothing of that name: the model is as it was, but MojiCode 0 */
  JWG_OPEN_UNREADABLE = 2 /* could not be read whole (a folder, no permission, a read error
                             part-way, memory): the model is as it was, but MojiCode 0 */
};

/* What jwg_Save did (TSaveResult). */
enum {
  JWG_SAVE_WRITTEN = 0,        /* the file holds the command lines ("hq" for none) */
  JWG_SAVE_FAILED_DELETED = 1, /* not written, and nothing is left at the path */
  JWG_SAVE_FAILED_KEPT = 2     /* not written, and what is at the path stays */
};

/* --- the library and the model ---------------------------------------------- */
typedef struct jwg_model jwg_model;

/* JWG_ABI_VERSION of the library. A caller compares it with its own. */
JWG_API int32_t JWG_CALL jwg_abi_version(void);
/* A new, empty model (as TJGdata's constructor makes it), or NULL when memory ran
   out (jwg_message(NULL) says so). */
JWG_API jwg_model* JWG_CALL jwg_create(void);
/* Releases the model and every string it handed out; NULL is ignored. */
JWG_API void JWG_CALL jwg_free(jwg_model* m);
/* The message of the last failure on m (on the calling thread when m is NULL);
   "" when there was none. Valid until the next call on m (on the thread). */
JWG_API const char* JWG_CALL jwg_message(const jwg_model* m);

/* --- reading ----------------------------------------------------------------- */
/* Reads the exchange file into the model, all or nothing (TJGdata::Open). *result
   (may be NULL) gets JWG_OPEN_...; the status is JWG_OK when the file was read,
   JWG_ERR_OPEN with a message naming the file when not. The path is UTF-8 (s, n),
   or for jwg_OpenW UTF-16 code units (n of them, or up to a 0 unit when n is
   negative), as Windows names files. */
JWG_API int32_t JWG_CALL jwg_Open(jwg_model* m, const char* path, int32_t n, int32_t* result);
JWG_API int32_t JWG_CALL jwg_OpenW(jwg_model* m, const uint16_t* path, int32_t n, int32_t* result);
/* Reads the lines of text (UTF-8) as OpenTempFile reads the lines of a file
   (TJGdata::ReadTempText); MojiCode stays as it is. */
JWG_API int32_t JWG_CALL jwg_ReadTempText(jwg_model* m, const char* text, int32_t n);
/* Empties the model and its command buffer (TJGdata::DataInit). */
JWG_API int32_t JWG_CALL jwg_DataInit(jwg_model* m);

/* The header values, the tables, the host's current settings, the indicated points
   and the layer tables, in one struct (size: sizeof(jwg_Header)). Its strings and
   lists point into the model. */
JWG_API int32_t JWG_CALL jwg_header(const jwg_model* m, jwg_Header* out, int32_t size);
/* The writer state (TJGdata::GetWriterState; size: sizeof(jwg_WriterState)). */
JWG_API int32_t JWG_CALL jwg_writer_state(const jwg_model* m, jwg_WriterState* out, int32_t size);
/* The number of records of kind yn (jwg_kEntLine ... jwg_kEntSldG), EntLineN and so
   on (a negative count reads as 0). */
JWG_API int32_t JWG_CALL jwg_count(const jwg_model* m, int32_t yn, int32_t* count);
/* Copies every record of kind yn into out, an array of capacity records of the
   kind's struct (jwg_EntLine for jwg_kEntLine ...; size is its sizeof). Refused
   (JWG_ERR_ARGUMENT) when capacity is below the count; out may be NULL when the
   count is 0. One call copies the whole kind. */
JWG_API int32_t JWG_CALL jwg_records(const jwg_model* m, int32_t yn, void* out, int32_t capacity,
                                     int32_t size);
/* The entity order list EntNo[0 .. EntN): its length, and a copy of it (as
   jwg_records; size: sizeof(jwg_EntNo)). */
JWG_API int32_t JWG_CALL jwg_order_count(const jwg_model* m, int32_t* count);
JWG_API int32_t JWG_CALL jwg_order(const jwg_model* m, jwg_EntNo* out, int32_t capacity,
                                   int32_t size);
/* The command buffer t_Mem[0 .. t_MemN): its length, and its lines as strings. */
JWG_API int32_t JWG_CALL jwg_command_count(const jwg_model* m, int32_t* count);
JWG_API int32_t JWG_CALL jwg_commands(const jwg_model* m, jwg_str* out, int32_t capacity);

/* --- units, encoding, text boxes --------------------------------------------- */
/* TJGdata::PaperToFileFactor: paper millimetres to the file units of group lgrp. */
JWG_API int32_t JWG_CALL jwg_PaperToFileFactor(const jwg_model* m, int32_t lgrp, double* factor);
/* TJGdata::TextSurvivesEncoding: *survives 1 when the text comes back unchanged
   through the file's encoding, else 0. */
JWG_API int32_t JWG_CALL jwg_TextSurvivesEncoding(const jwg_model* m, const char* text, int32_t n,
                                                  int32_t* survives);
/* The box of a text record (TextBox, TTextBox); size is sizeof(jwg_EntText). No
   model: a failure's message is the thread's. */
typedef struct jwg_Box {
  double x1, y1; /* the start point, the corner the text runs from */
  double x2, y2; /* the end of the run along the baseline */
  double x3, y3; /* the far corner */
  double x4, y4; /* the start point moved across the text by the height */
  double cx, cy; /* the centre */
  double len;    /* the length along the text */
  double ang;    /* the direction in radians, 0 up to below 2 pi */
} jwg_Box;
JWG_API int32_t JWG_CALL jwg_TextBox(const jwg_EntText* text, int32_t size, jwg_Box* out);

/* A number in the form every file of the host's uses (MyFunc::FloatToText: the
   shortest general form with at most 15 significant digits, "." as the point):
   the text for a command's number, written as a C++ tool would write it. out gets
   the bytes and a 0 byte; *n (may be NULL) their number. 32 bytes always suffice;
   a smaller buffer is refused (JWG_ERR_ARGUMENT, message for the thread). */
JWG_API int32_t JWG_CALL jwg_FloatToText(double v, char* out, int32_t capacity, int32_t* n);

/* --- the command buffer and the state commands ------------------------------- */
/* Writes the command buffer to the file (TJGdata::Save), UTF-8 path or UTF-16
   (as jwg_Open). *result (may be NULL) gets JWG_SAVE_...; the status is JWG_OK
   when written, JWG_ERR_SAVE with a message naming the file when not. */
JWG_API int32_t JWG_CALL jwg_Save(jwg_model* m, const char* path, int32_t n, int32_t* result);
JWG_API int32_t JWG_CALL jwg_SaveW(jwg_model* m, const uint16_t* path, int32_t n, int32_t* result);
JWG_API int32_t JWG_CALL jwg_S_Init(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_StopJwwGaibu(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_SendMem(jwg_model* m, const char* s, int32_t n);
JWG_API int32_t JWG_CALL jwg_S_Comment(jwg_model* m, const char* s, int32_t n);
JWG_API int32_t JWG_CALL jwg_S_Area(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_S_LGrp(jwg_model* m, int32_t lgrp);
JWG_API int32_t JWG_CALL jwg_S_Lay(jwg_model* m, int32_t lay);
JWG_API int32_t JWG_CALL jwg_S_Col(jwg_model* m, int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_S_Ltp(jwg_model* m, int32_t ltp, int32_t mode);
JWG_API int32_t JWG_CALL jwg_S_Wid(jwg_model* m, int32_t wid);
JWG_API int32_t JWG_CALL jwg_S_Mjs(jwg_model* m, int32_t mjs, double mw, double mh, double md,
                                   int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_S_Mbs(jwg_model* m, int32_t mbs);
JWG_API int32_t JWG_CALL jwg_S_Font(jwg_model* m, const char* fnt, int32_t n);
JWG_API int32_t JWG_CALL jwg_S_PCol(jwg_model* m, int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_S_SCol(jwg_model* m, int32_t col);
JWG_API int32_t JWG_CALL jwg_S_SColRGB(jwg_model* m, int32_t r, int32_t g, int32_t b);
/* S_Attr(att) with the attribute bits; jwg_S_Attr5 the five flags (nonzero is set). */
JWG_API int32_t JWG_CALL jwg_S_Attr(jwg_model* m, int32_t att);
JWG_API int32_t JWG_CALL jwg_S_Attr5(jwg_model* m, int32_t at1, int32_t at2, int32_t at3,
                                     int32_t at4, int32_t at5);

/* --- entity commands ------------------------------------------------------- */
JWG_API int32_t JWG_CALL jwg_S_Line(jwg_model* m, double x1, double y1, double x2, double y2);
JWG_API int32_t JWG_CALL jwg_S_PLineStart(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_S_PLineEnd(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_S_PLine(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_S_PLineReset(jwg_model* m);
JWG_API int32_t JWG_CALL jwg_S_PLineSet(jwg_model* m, double px1, double py1, double px2,
                                        double py2);
JWG_API int32_t JWG_CALL jwg_S_Ten(jwg_model* m, double x, double y);
JWG_API int32_t JWG_CALL jwg_S_Mark(jwg_model* m, double x, double y, double bai, double ang,
                                    int32_t cod);
JWG_API int32_t JWG_CALL jwg_S_Circle(jwg_model* m, double x, double y, double r);
JWG_API int32_t JWG_CALL jwg_S_Arc(jwg_model* m, double x, double y, double r, double sa, double ea,
                                   double h, double ka);
/* (x2, y2) is the text's direction, a vector. */
JWG_API int32_t JWG_CALL jwg_S_Text(jwg_model* m, int32_t no, double x1, double y1, double x2,
                                    double y2, const char* text, int32_t n);
JWG_API int32_t JWG_CALL jwg_S_Dim(jwg_model* m, double lx1, double ly1, double lx2, double ly2,
                                   double tx1, double ty1, double tx2, double ty2, const char* text,
                                   int32_t n);
JWG_API int32_t JWG_CALL jwg_S_Solid2(jwg_model* m, double x1, double y1, double x2, double y2);
JWG_API int32_t JWG_CALL jwg_S_Solid3(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3);
JWG_API int32_t JWG_CALL jwg_S_Solid4(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3, double x4, double y4);
JWG_API int32_t JWG_CALL jwg_S_SolidC(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod);
JWG_API int32_t JWG_CALL jwg_S_SolidD(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod);
JWG_API int32_t JWG_CALL jwg_S_SolidO(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri);
JWG_API int32_t JWG_CALL jwg_S_SolidG(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri);

/* One entity given as its record, for kind yn (TJGdata::S_Ent): rec points to the
   kind's struct (jwg_EntLine for jwg_kEntLine ...; size is its sizeof), written as
   jwg_S_EntAll writes an entity of the model with every value kept: the state
   commands of its own attributes, then its entity command. *done (may be NULL) gets
   1, or 0 when nothing was written: a block (kind 8), or a record its command
   refuses. JWG_ERR_ARGUMENT for a kind number of no kind or a struct of another
   size. */
JWG_API int32_t JWG_CALL jwg_S_Ent(jwg_model* m, int32_t yn, const void* rec, int32_t size,
                                   int32_t* done);
/* Replaces the records of kind yn with recs, n records of the kind's struct (size
   is its sizeof), as a C++ tool changes them in place (jg.EntText[i].y1 += ...):
   n must be the kind's count, so that the order list still holds. The strings of
   recs may be ones the model handed out. All or nothing: JWG_ERR_ARGUMENT for
   another count, kind or size, JWG_ERR_TEXT for a string that is not UTF-8. */
JWG_API int32_t JWG_CALL jwg_set_records(jwg_model* m, int32_t yn, const void* recs, int32_t n,
                                         int32_t size);

/* --- re-emission of the model ------------------------------------------------ */
/* The overrides by name (TEntOverrides). A zero-filled struct keeps every value:
   a field counts only when its JWG_SET_ bit is in set; then its value goes to
   the state command as TEntOverrides describes. SolidRGB is read only when Col
   is set to 10. */
typedef struct jwg_Overrides {
  int32_t set; /* JWG_SET_ bits of the fields that count */
  int32_t LGrp, Lay, Col, Ltp, Wid, TextCol, Mbs;
  int32_t SolidRGB;
  int32_t reserved; /* 0 */
} jwg_Overrides;
enum {
  JWG_SET_LGRP = 1,
  JWG_SET_LAY = 2,
  JWG_SET_COL = 4,
  JWG_SET_LTP = 8,
  JWG_SET_WID = 16,
  JWG_SET_TEXTCOL = 32,
  JWG_SET_MBS = 64
};
/* TJGdata::S_EntAll / S_EntAllp with the overrides (NULL keeps every value).
   *completed (may be NULL) gets 1 when every entity was written, 0 when the walk
   was stopped (and the buffer emptied). */
JWG_API int32_t JWG_CALL jwg_S_EntAll(jwg_model* m, const jwg_Overrides* o, int32_t* completed);
JWG_API int32_t JWG_CALL jwg_S_EntAllp(jwg_model* m, const jwg_Overrides* o, int32_t* completed);

/* --- adding entities to the model -------------------------------------------- */
JWG_API int32_t JWG_CALL jwg_A_LGrp(jwg_model* m, int32_t lgrp);
JWG_API int32_t JWG_CALL jwg_A_Lay(jwg_model* m, int32_t lay);
JWG_API int32_t JWG_CALL jwg_A_Col(jwg_model* m, int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_A_Ltp(jwg_model* m, int32_t ltp, int32_t mode);
JWG_API int32_t JWG_CALL jwg_A_Wid(jwg_model* m, int32_t wid);
JWG_API int32_t JWG_CALL jwg_A_Mjs(jwg_model* m, int32_t mjs, double mw, double mh, double md,
                                   int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_A_Mbs(jwg_model* m, int32_t mbs);
JWG_API int32_t JWG_CALL jwg_A_Font(jwg_model* m, const char* fnt, int32_t n);
JWG_API int32_t JWG_CALL jwg_A_PCol(jwg_model* m, int32_t col, int32_t mode);
JWG_API int32_t JWG_CALL jwg_A_SCol(jwg_model* m, int32_t col);
JWG_API int32_t JWG_CALL jwg_A_SColRGB(jwg_model* m, int32_t r, int32_t g, int32_t b);
JWG_API int32_t JWG_CALL jwg_A_Attr(jwg_model* m, int32_t att);
/* TJGdata::GetColorDisp. */
JWG_API int32_t JWG_CALL jwg_GetColorDisp(const jwg_model* m, int32_t col, int32_t* disp);

/* Each adder in two forms: with the attributes the setters chose, and (...At) with
   the attributes of at (the C++ overload taking a TJwwEntAttr). */
JWG_API int32_t JWG_CALL jwg_A_Line(jwg_model* m, double x1, double y1, double x2, double y2);
JWG_API int32_t JWG_CALL jwg_A_LineAt(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                      double x2, double y2);
JWG_API int32_t JWG_CALL jwg_A_Ten(jwg_model* m, double x, double y);
JWG_API int32_t JWG_CALL jwg_A_TenAt(jwg_model* m, const jwg_EntAttr* at, double x, double y);
JWG_API int32_t JWG_CALL jwg_A_Mark(jwg_model* m, double x, double y, double bai, double ang,
                                    int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_MarkAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                      double bai, double ang, int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_Circle(jwg_model* m, double x, double y, double r);
JWG_API int32_t JWG_CALL jwg_A_CircleAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r);
JWG_API int32_t JWG_CALL jwg_A_Arc(jwg_model* m, double x, double y, double r, double sa, double ea,
                                   double h, double ka);
JWG_API int32_t JWG_CALL jwg_A_ArcAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                     double r, double sa, double ea, double h, double ka);
JWG_API int32_t JWG_CALL jwg_A_Text(jwg_model* m, int32_t no, double x1, double y1, double x2,
                                    double y2, const char* text, int32_t n);
JWG_API int32_t JWG_CALL jwg_A_TextAt(jwg_model* m, const jwg_EntAttr* at, int32_t no, double x1,
                                      double y1, double x2, double y2, const char* text, int32_t n);
JWG_API int32_t JWG_CALL jwg_A_Dim(jwg_model* m, double lx1, double ly1, double lx2, double ly2,
                                   double tx1, double ty1, double tx2, double ty2, const char* text,
                                   int32_t n);
JWG_API int32_t JWG_CALL jwg_A_DimAt(jwg_model* m, const jwg_EntAttr* at, double lx1, double ly1,
                                     double lx2, double ly2, double tx1, double ty1, double tx2,
                                     double ty2, const char* text, int32_t n);
JWG_API int32_t JWG_CALL jwg_A_Solid2(jwg_model* m, double x1, double y1, double x2, double y2);
JWG_API int32_t JWG_CALL jwg_A_Solid2At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2);
JWG_API int32_t JWG_CALL jwg_A_Solid3(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3);
JWG_API int32_t JWG_CALL jwg_A_Solid3At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2, double x3, double y3);
JWG_API int32_t JWG_CALL jwg_A_Solid4(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3, double x4, double y4);
JWG_API int32_t JWG_CALL jwg_A_Solid4At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2, double x3, double y3, double x4,
                                        double y4);
JWG_API int32_t JWG_CALL jwg_A_SolidC(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_SolidCAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_SolidD(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_SolidDAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        int32_t cod);
JWG_API int32_t JWG_CALL jwg_A_SolidO(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri);
JWG_API int32_t JWG_CALL jwg_A_SolidOAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        double ri);
JWG_API int32_t JWG_CALL jwg_A_SolidG(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri);
JWG_API int32_t JWG_CALL jwg_A_SolidGAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        double ri);

/* Appends one entity given as its record to the model (TJGdata::A_Ent), with its
   own attributes, as jwg_S_Ent takes it; *done 0 when nothing was added (a block, or
   a record the adder refuses). */
JWG_API int32_t JWG_CALL jwg_A_Ent(jwg_model* m, int32_t yn, const void* rec, int32_t size,
                                   int32_t* done);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* JWG_H */
