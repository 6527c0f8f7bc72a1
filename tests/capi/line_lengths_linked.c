/* line_lengths, linked against the library (libjwg.so; jwg.dll through its import
   library libjwg.dll.a). */
#include "line_lengths.h"

int main(int argc, char** argv) {
  const line_lengths_api api = {jwg_create, jwg_free,    jwg_message, jwg_Open,        jwg_header,
                                jwg_count,  jwg_records, jwg_S_Init,  jwg_SendMem,     jwg_S_LGrp,
                                jwg_S_Lay,  jwg_S_Mjs,   jwg_S_Text,  jwg_FloatToText, jwg_Save};
  return line_lengths(&api, argc, argv);
}
