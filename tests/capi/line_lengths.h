/* The guide's line-lengths tool in C, written once over a table of the C calls it
   needs: line_lengths_linked.c fills the table from the import library,
   line_lengths_loaded.c (Windows) with LoadLibrary and GetProcAddress, as an author
   in Delphi, VB or HSP calls the DLL. */
#ifndef LINE_LENGTHS_H
#define LINE_LENGTHS_H

#include <JwwGaibu/jwg.h>

typedef struct line_lengths_api {
  jwg_model*(JWG_CALL* create)(void);
  void(JWG_CALL* free_model)(jwg_model*);
  const char*(JWG_CALL* message)(const jwg_model*);
  int32_t(JWG_CALL* Open)(jwg_model*, const char*, int32_t, int32_t*);
  int32_t(JWG_CALL* header)(const jwg_model*, jwg_Header*, int32_t);
  int32_t(JWG_CALL* count)(const jwg_model*, int32_t, int32_t*);
  int32_t(JWG_CALL* records)(const jwg_model*, int32_t, void*, int32_t, int32_t);
  int32_t(JWG_CALL* S_Init)(jwg_model*);
  int32_t(JWG_CALL* SendMem)(jwg_model*, const char*, int32_t);
  int32_t(JWG_CALL* S_LGrp)(jwg_model*, int32_t);
  int32_t(JWG_CALL* S_Lay)(jwg_model*, int32_t);
  int32_t(JWG_CALL* S_Mjs)(jwg_model*, int32_t, double, double, double, int32_t, int32_t);
  int32_t(JWG_CALL* S_Text)(jwg_model*, int32_t, double, double, double, double, const char*,
                            int32_t);
  int32_t(JWG_CALL* FloatToText)(double, char*, int32_t, int32_t*);
  int32_t(JWG_CALL* Save)(jwg_model*, const char*, int32_t, int32_t*);
} line_lengths_api;

/* The tool: FILE (argv[1]), else JWC_TEMP.TXT in the current folder; exit status 0
   written, 3 no exchange file to read, 4 the answer could not be written. */
int line_lengths(const line_lengths_api* api, int argc, char** argv);

#endif
