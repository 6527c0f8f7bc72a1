// recolour: an external transformation that draws the selection again on the
// host's current layer group and layer, in the line colour given on its
// command line.
//
//   recolour COLOUR [FILE]
//
// COLOUR is the host's line colour number: 1 to 9, or 101 to 356 for SXF
// colours 1 to 256. Lines, circles, arcs, points, markers, dimensions and
// solids take it; texts and dimension texts take it too when it is one of the
// colours 1 to 9 (a text has no SXF colour) and keep their own otherwise.
// FILE is the exchange file, by default JWC_TEMP.TXT in the current folder: the
// folder the host's batch file runs in, where the host put it.
//
// Exit status: 0 written, 1 stopped by the Escape key (nothing is drawn),
// 2 usage error, 3 no exchange file to read, 4 not written.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool ParseColour(std::u16string_view text, int& colour) {
  const std::string digits = MyFunc::Utf16ToUtf8(text);
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, colour);
  return ec == std::errc() && ptr == end &&
         ((colour >= 1 && colour <= 9) || (colour >= 101 && colour <= 356));
}

} // namespace

int main(int argc, char** argv) {
  // The arguments as UTF-16, on Windows from the wide command line: a path with
  // a Japanese folder in it arrives whole.
  const std::vector<std::u16string> args = MyFunc::ProgramArgs(argc, argv);
  int colour = 0;
  if (args.size() < 2 || args.size() > 3 || !ParseColour(args[1], colour)) {
    MyFunc::PrintText(stderr, u"usage: recolour COLOUR [FILE]   (COLOUR 1-9 or 101-356)\n");
    return 2;
  }
  const std::u16string file = args.size() == 3 ? args[2] : JwwGaibu::TempFilePathHere();

  JwwGaibu::TJGdata jg;
  // The host's selection and current settings.
  if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
    // Printed in the console's code page on Windows, so that the path reads right.
    MyFunc::PrintText(stderr, u"recolour: cannot read the exchange file " + file + u"\n");
    return 3;
  }
  jg.S_Init(); // from here on the writer state tracks what is written

  // Every entity again on the host's current layer group and layer, in the
  // colour; texts take it only where a text can have it. Line type, width and
  // the texts' base point stay each entity's own.
  JwwGaibu::TEntOverrides o;
  o.LGrp = jg.CurLGrp;
  o.Lay = jg.CurLay;
  o.Col = colour;
  o.TextCol = colour <= 9 ? colour : JwwGaibu::kKeep;
  // A stop (the Escape key) empties the buffer: the file written then draws
  // nothing, rather than part of the selection.
  const bool complete = jg.S_EntAllp(o);

  // In the encoding the host wrote. A file that cannot be written is removed,
  // so that the host does not draw a part of the answer as if it were all.
  if (jg.Save(file) != JwwGaibu::TSaveResult::Written) {
    MyFunc::PrintText(stderr, u"recolour: could not write " + file + u"\n");
    return 4;
  }
  if (!complete) {
    MyFunc::PrintText(stderr, u"recolour: stopped; nothing is drawn\n");
    return 1;
  }
  return 0;
}
