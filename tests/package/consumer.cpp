// A tool as an author writes it against the installed package: reads an exchange
// file (if one is given), adds a text, draws one circle, then prints the commands,
// the number of texts as the count-sized view and the visitor see them, the outcome
// of writing everything back onto another layer, the centre of the text's box, the
// exchange file beside the program, and the library's version.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>
#include <JwwGaibu/Version.h>

#include <cstdio>

int main(int argc, char** argv) {
  JwwGaibu::TJGdata jg;
  if (argc > 1) jg.OpenTempFile(MyFunc::Utf8ToUtf16(argv[1]));
  jg.S_Init();
  jg.A_Text(0, 0, 0, 1, 0, u"AB");
  jg.S_Circle(1.5, 2, 3);
  for (int32_t i = 0; i < jg.t_MemN; ++i)
    std::printf("%s\n", MyFunc::Utf16ToUtf8(jg.t_Mem[i]).c_str());
  int visited = 0;
  jg.VisitEnts([&](const JwwGaibu::TJwwEntText&) { ++visited; });
  std::printf("texts %zu %d\n", jg.Texts().size(), visited);
  JwwGaibu::TJGdata moved = jg; // the selection written back onto layer 5
  const bool done = moved.S_EntAll({.Lay = 5});
  std::printf("walk %s, %d lines\n", done ? "completed" : "stopped", moved.t_MemN);
  const JwwGaibu::TTextBox box = JwwGaibu::TextBox(jg.Texts()[0]);
  std::printf("box centre %g %g\n", box.cx, box.cy);
  std::printf("%s\n", MyFunc::Utf16ToUtf8(JwwGaibu::TempFilePath()).c_str());
  std::printf("%s\n", JwwGaibu::kVersion);
  return 0;
}
