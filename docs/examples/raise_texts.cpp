// raise_texts: an external transformation that moves every selected text up by
// a distance on paper and hands the whole selection back to the host, changed.
//
//   raise_texts MM [FILE]   MM: paper millimetres (a number such as 2.5);
//                           FILE: JWC_TEMP.TXT in the current folder by default
//
// Exit status: 0 written, 2 usage error, 3 no exchange file to read, 4 the file
// could not be written.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: raise_texts MM [FILE]\n");
    return 2;
  }
  const double mm = MyFunc::StrToFloatSafe(MyFunc::Utf8ToUtf16(argv[1]));
  const char* name = argc == 3 ? argv[2] : "JWC_TEMP.TXT";
  const std::u16string file = MyFunc::Utf8ToUtf16(name);

  JwwGaibu::TJGdata jg;
  if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
    std::fprintf(stderr, "raise_texts: cannot read %s\n", name);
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
    std::fprintf(stderr, "raise_texts: could not write %s\n", name);
    return 4;
  }
  return 0;
}
