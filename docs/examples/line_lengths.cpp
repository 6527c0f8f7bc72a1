// line_lengths: an external transformation that writes the length of every
// selected line beside it, as a text along the line, on the host's current
// layer group and layer in the host's current text kind.
//
//   line_lengths [FILE]     FILE: JWC_TEMP.TXT in the current folder (the folder
//                           the host's batch file runs in) by default
//
// Exit status: 0 written, 3 no exchange file to read, 4 the file could not be written.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // The arguments as UTF-16 (on Windows from the wide command line, so that a
  // Japanese folder arrives whole), and the exchange file where the host put it.
  const std::vector<std::u16string> args = MyFunc::ProgramArgs(argc, argv);
  const std::u16string file = args.size() > 1 ? args[1] : JwwGaibu::TempFilePathHere();

  // 1. Read: the selection, the drawing's settings and the host's current ones.
  JwwGaibu::TJGdata jg;
  if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
    MyFunc::PrintText(stderr, u"line_lengths: cannot read " + file + u"\n");
    return 3;
  }
  // 2. From here on the writer state remembers what was written.
  jg.S_Init();

  // 3. Write. Lengths stay in the units the file was written in: paper
  // millimetres when it said "bz" (then the answer says so too), else the
  // drawing's own.
  if (jg.Zusun) jg.SendMem(u"bz");
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
  for (const JwwGaibu::TJwwEntLine& l : jg.Lines()) {
    double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    // Read from left to right (or upwards): a line drawn backwards gets its
    // text the right way up.
    if (dx < 0 || (dx == 0 && dy < 0)) {
      dx = -dx;
      dy = -dy;
    }
    const double length = MyFunc::PointDistance(l.x1, l.y1, l.x2, l.y2);
    const std::u16string text = MyFunc::FloatToText(std::round(length * 100) / 100);
    // The text starts at the line's middle; S_Text skips a zero direction.
    jg.S_Text(0, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, dx, dy, text);
  }

  // 4. Hand the commands back, in the encoding the host used.
  if (jg.Save(file) != JwwGaibu::TSaveResult::Written) {
    MyFunc::PrintText(stderr, u"line_lengths: could not write " + file + u"\n");
    return 4;
  }
  return 0;
}
