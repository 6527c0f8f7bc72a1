/* A tool in C against the installed package's shared library (JwwGaibu::jwg):
   adds a text, draws one circle, writes the texts back onto layer 5, and prints
   the commands, the number of texts and the library's ABI version. */
#include <JwwGaibu/jwg.h>

#include <stdio.h>

int main(void) {
  jwg_Overrides layer5 = {0};
  int32_t n = 0, texts = 0, i;
  jwg_str lines[16];
  jwg_model* m = jwg_create();
  if (!m) return 1;
  layer5.set = JWG_SET_LAY;
  layer5.Lay = 5;
  if (jwg_S_Init(m) || jwg_A_Text(m, 0, 0, 0, 1, 0, "AB", -1) || jwg_S_Circle(m, 1.5, 2, 3) ||
      jwg_S_EntAll(m, &layer5, NULL) || jwg_command_count(m, &n) || n > 16 ||
      jwg_commands(m, lines, 16) || jwg_count(m, jwg_kEntText, &texts)) {
    fprintf(stderr, "c_consumer: %s\n", jwg_message(m));
    return 1;
  }
  for (i = 0; i < n; ++i) printf("%.*s\n", (int)lines[i].n, lines[i].p);
  printf("texts %d, ABI %d\n", (int)texts, (int)jwg_abi_version());
  jwg_free(m);
  return 0;
}
