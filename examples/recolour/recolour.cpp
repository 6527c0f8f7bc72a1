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
// FILE is the exchange file, JWC_TEMP.TXT in the current folder by default.
//
// Exit status: 0 written, 1 stopped by the Escape key (nothing is drawn),
// 2 usage error, 3 no exchange file to read, 4 not written.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool ParseColour(std::string_view text, int& colour) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, colour);
  return ec == std::errc() && ptr == end &&
         ((colour >= 1 && colour <= 9) || (colour >= 101 && colour <= 356));
}

} // namespace

int main(int argc, char** argv) {
  int colour = 0;
  if (argc < 2 || argc > 3 || !ParseColour(argv[1], colour)) {
    std::fprintf(stderr, "usage: recolour COLOUR [FILE]   (COLOUR 1-9 or 101-356)\n");
    return 2;
  }
  const char* name = argc == 3 ? argv[2] : "JWC_TEMP.TXT";
  const std::u16string file = MyFunc::Utf8ToUtf16(name);

  JwwGaibu::TJGdata jg;
  // The host's selection and current settings.
  if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
    std::fprintf(stderr, "recolour: cannot read the exchange file %s\n", name);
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
    std::fprintf(stderr, "recolour: could not write %s\n", name);
    return 4;
  }
  if (!complete) {
    std::fprintf(stderr, "recolour: stopped; nothing is drawn\n");
    return 1;
  }
  return 0;
}
