/* line_lengths: writes the length of every selected line beside it, as a text
   along the line, on the host's current layer group and layer in the host's
   current text kind: the guide's C++ example, through the C interface. */
#include "line_lengths.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int line_lengths(const line_lengths_api* api, int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : "JWC_TEMP.TXT";
  jwg_model* m = api->create();
  jwg_Header h;
  jwg_EntLine* lines;
  int32_t n = 0, i, result = -1;
  if (!m) return 1;
  /* 1. Read: the selection, the drawing's settings and the host's current ones. */
  if (api->Open(m, file, -1, &result) != JWG_OK ||
      api->header(m, &h, (int32_t)sizeof h) != JWG_OK ||
      api->count(m, jwg_kEntLine, &n) != JWG_OK) {
    fprintf(stderr, "line_lengths: cannot read %s\n", file);
    api->free_model(m);
    return 3;
  }
  lines = (jwg_EntLine*)malloc(sizeof(jwg_EntLine) * (size_t)(n > 0 ? n : 1));
  if (!lines || api->records(m, jwg_kEntLine, lines, n, (int32_t)sizeof(jwg_EntLine)) != JWG_OK)
    return 1;
  /* 2. From here on the writer state remembers what was written. */
  api->S_Init(m);
  /* 3. Write, in the units the file was written in. */
  if (h.Zusun) api->SendMem(m, "bz", -1);
  api->S_LGrp(m, h.CurLGrp);
  api->S_Lay(m, h.CurLay);
  api->S_Mjs(m, h.CurMjs, h.CurMjsW, h.CurMjsH, h.CurMjsD, h.CurMjsC, 0);
  for (i = 0; i < n; ++i) {
    const jwg_EntLine* l = &lines[i];
    double dx = l->x2 - l->x1, dy = l->y2 - l->y1;
    const double length = sqrt(dx * dx + dy * dy);
    char text[32];
    /* Read from left to right (or upwards). */
    if (dx < 0 || (dx == 0 && dy < 0)) {
      dx = -dx;
      dy = -dy;
    }
    /* The number as the C++ tool writes it. */
    api->FloatToText(round(length * 100) / 100, text, (int32_t)sizeof text, NULL);
    api->S_Text(m, 0, (l->x1 + l->x2) / 2, (l->y1 + l->y2) / 2, dx, dy, text, -1);
  }
  free(lines);
  /* 4. Hand the commands back, in the encoding the host used. */
  if (api->Save(m, file, -1, &result) != JWG_OK) {
    fprintf(stderr, "line_lengths: could not write %s: %s\n", file, api->message(m));
    api->free_model(m);
    return 4;
  }
  api->free_model(m);
  return 0;
}
