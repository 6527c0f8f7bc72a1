/* line_lengths, with jwg.dll loaded at run time (LoadLibrary, GetProcAddress), as
   a Delphi, VB or HSP author reaches it: no import library, every call found by
   its name. */
#include "line_lengths.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

/* GetProcAddress's result as the call's own type: through a plain function
   pointer, whose bytes are the call's (every function pointer converts to and from
   it). */
#define FIND(field, name)                                                                          \
  do {                                                                                             \
    FARPROC p = GetProcAddress(dll, name);                                                         \
    if (!p) {                                                                                      \
      fprintf(stderr, "line_lengths: jwg.dll has no %s\n", name);                                  \
      return 1;                                                                                    \
    }                                                                                              \
    plain = (void (*)(void))p;                                                                     \
    memcpy(&api.field, &plain, sizeof plain);                                                      \
  } while (0)

int main(int argc, char** argv) {
  line_lengths_api api;
  void (*plain)(void);
  HMODULE dll = LoadLibraryW(L"jwg.dll");
  if (!dll) {
    fprintf(stderr, "line_lengths: cannot load jwg.dll (error %lu)\n",
            (unsigned long)GetLastError());
    return 1;
  }
  FIND(create, "jwg_create");
  FIND(free_model, "jwg_free");
  FIND(message, "jwg_message");
  FIND(Open, "jwg_Open");
  FIND(header, "jwg_header");
  FIND(count, "jwg_count");
  FIND(records, "jwg_records");
  FIND(S_Init, "jwg_S_Init");
  FIND(SendMem, "jwg_SendMem");
  FIND(S_LGrp, "jwg_S_LGrp");
  FIND(S_Lay, "jwg_S_Lay");
  FIND(S_Mjs, "jwg_S_Mjs");
  FIND(S_Text, "jwg_S_Text");
  FIND(FloatToText, "jwg_FloatToText");
  FIND(Save, "jwg_Save");
  return line_lengths(&api, argc, argv);
}
