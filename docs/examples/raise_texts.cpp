// raise_texts: an external transformation that moves every selected text up by
// a distance on paper and hands the whole selection back to the host, changed.
//
//   raise_texts MM [FILE]   MM: paper millimetres (a number such as 2.5);
//                           FILE: JWC_TEMP.TXT in the current folder (the folder
//                           the host's batch file runs in) by default
//
// Exit status: 0 written, 2 usage error, 3 no exchange file to read, 4 the file
// could not be written.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // The arguments as UTF-16: on Windows from the wide command line, so that a
  // path with a Japanese folder in it arrives whole.
  const std::vector<std::u16string> args = MyFunc::ProgramArgs(argc, argv);
  if (args.size() < 2 || args.size() > 3) {
    MyFunc::PrintText(stderr, u"usage: raise_texts MM [FILE]\n");
    return 2;
  }
  const double mm = MyFunc::StrToFloatSafe(args[1]);
  // The exchange file: where the host put it, in the folder its batch file runs
  // in, or the one given (for a test).
  const std::u16string file = args.size() == 3 ? args[2] : JwwGaibu::TempFilePathHere();

  JwwGaibu::TJGdata jg;
  if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
    // In the console's code page on Windows: a Japanese path reads right there.
    MyFunc::PrintText(stderr, u"raise_texts: cannot read " + file + u"\n");
    return 3;
  }
  jg.S_Init();

  // 1. Change the records. A start point is in file units: paper millimetres
  // times the factor of the text's own layer group (1 when the file says "bz").
  for (JwwGaibu::TJwwEntText& t : jg.Texts()) t.y1 += mm * jg.PaperToFileFactor(t.att.LGrp);

  // 2. Hand the selection back: every entity with its own attributes, the
  // texts moved ("bz" first when the file had it; curves come last).
  // A stop (the Escape key) leaves the closing layer lines in the buffer:
  // emptying it makes the answer "hq", and the host changes nothing.
  if (!jg.S_EntAllp(JwwGaibu::TEntOverrides{})) jg.StopJwwGaibu();

  if (jg.Save(file) != JwwGaibu::TSaveResult::Written) {
    MyFunc::PrintText(stderr, u"raise_texts: could not write " + file + u"\n");
    return 4;
  }
  return 0;
}
