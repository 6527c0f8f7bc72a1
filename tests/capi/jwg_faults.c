/* jwg_faults: the C++ fault cases once through the C interface (C99, POSIX).
     jwg_faults read GOOD BAD   GOOD reads; BAD fails part-way (the test preloads a
                                shim that makes its reads fail): JWG_ERR_OPEN, the
                                result JWG_OPEN_UNREADABLE, a message, and the model
                                as GOOD left it (MojiCode aside)
     jwg_faults save FILE       FILE exists; a file size limit makes every write of
                                the answer fail part-way, as a full disk does:
                                JWG_ERR_SAVE, JWG_SAVE_FAILED_DELETED, FILE gone
   Exit 0 when it went so, 1 with the reason when not. */
#define _POSIX_C_SOURCE 200809L
#include <JwwGaibu/jwg.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

static int fail(const char* what) {
  fprintf(stderr, "jwg_faults: %s\n", what);
  return 1;
}

/* What a failed read must leave as it was: every kind's count, the order list's
   length, the texts and the drawing's file name. */
struct snapshot {
  int32_t counts[16];
  char texts[4096];
  char zumen[512];
};

static int take(jwg_model* m, struct snapshot* s) {
  jwg_Header h;
  jwg_EntText texts[64];
  int32_t yn, n, i;
  memset(s, 0, sizeof *s);
  if (jwg_order_count(m, &s->counts[0]) != JWG_OK) return 0;
  for (yn = 1; yn <= 15; ++yn)
    if (jwg_count(m, yn, &s->counts[yn]) != JWG_OK) return 0;
  n = s->counts[jwg_kEntText];
  if (n > 64 || jwg_records(m, jwg_kEntText, texts, 64, (int32_t)sizeof texts[0]) != JWG_OK)
    return 0;
  for (i = 0; i < n; ++i) {
    strncat(s->texts, texts[i].st.p, sizeof s->texts - strlen(s->texts) - 2);
    strcat(s->texts, "|");
  }
  if (jwg_header(m, &h, (int32_t)sizeof h) != JWG_OK) return 0;
  strncpy(s->zumen, h.ZumenFile.p, sizeof s->zumen - 1);
  return 1;
}

static int read_case(const char* good, const char* bad) {
  struct snapshot before, after;
  jwg_Header h;
  int32_t result = -1;
  jwg_model* m = jwg_create();
  if (!m) return fail("no model");
  if (jwg_Open(m, good, -1, &result) != JWG_OK || result != JWG_OPEN_READ)
    return fail("the good file was not read");
  if (!take(m, &before) || before.counts[jwg_kEntText] == 0)
    return fail("the good file's model could not be taken");
  if (jwg_Open(m, bad, -1, &result) != JWG_ERR_OPEN) return fail("a read error was not reported");
  if (result != JWG_OPEN_UNREADABLE)
    return fail("a read error's result is not JWG_OPEN_UNREADABLE");
  if (!strstr(jwg_message(m), bad)) return fail("the message does not name the file");
  if (!take(m, &after)) return fail("the model could not be taken after the failed read");
  if (memcmp(before.counts, after.counts, sizeof before.counts) != 0)
    return fail("the counts changed");
  if (strcmp(before.texts, after.texts) != 0 || strcmp(before.zumen, after.zumen) != 0)
    return fail("the texts or the drawing's name changed");
  if (jwg_header(m, &h, (int32_t)sizeof h) != JWG_OK || h.MojiCode != 0)
    return fail("MojiCode is not 0");
  jwg_free(m);
  return 0;
}

static int save_case(const char* file) {
  struct rlimit low;
  int32_t result = -1, i;
  jwg_model* m = jwg_create();
  if (!m) return fail("no model");
  for (i = 0; i < 200; ++i)
    if (jwg_SendMem(m, "ci 100.25 200.5 30.125", -1) != JWG_OK) return fail("SendMem");
  signal(SIGXFSZ, SIG_IGN); /* a write beyond the limit fails instead */
  if (getrlimit(RLIMIT_FSIZE, &low) != 0) return fail("getrlimit");
  low.rlim_cur = 1000;
  if (setrlimit(RLIMIT_FSIZE, &low) != 0) return fail("setrlimit");
  if (jwg_Save(m, file, -1, &result) != JWG_ERR_SAVE)
    return fail("a failed write was not reported");
  if (result != JWG_SAVE_FAILED_DELETED) return fail("the result is not JWG_SAVE_FAILED_DELETED");
  if (!strstr(jwg_message(m), file)) return fail("the message does not name the file");
  if (access(file, F_OK) == 0) return fail("the part-written file is still there");
  jwg_free(m);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "read") == 0) return read_case(argv[2], argv[3]);
  if (argc == 3 && strcmp(argv[1], "save") == 0) return save_case(argv[2]);
  fprintf(stderr, "usage: jwg_faults read GOOD BAD | save FILE\n");
  return 2;
}
