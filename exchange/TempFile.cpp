// The file frame of the reader: the host's exchange file is read block by block,
// its encoding decides MojiCode, and every line goes to the line parser in order.
#include <string>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TextFile.h"

namespace JwwGaibu {

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  MojiCode = false;
  try {
    if (!MyFunc::FileExistsSafe(fn)) return false;
    // Neither the whole file nor its whole text is held: each line is a view into
    // a decoded block that lasts until the parser returns. MojiCode is set before
    // the first line is parsed, also for a file without lines.
    MyFunc::TTextEncoding encoding = MyFunc::TTextEncoding::Ansi;
    bool first = true;
    const bool read = MyFunc::ForEachTextFileLine(fn, encoding, [&](std::u16string_view line) {
      if (first) {
        MojiCode = encoding == MyFunc::TTextEncoding::Utf8Bom;
        first = false;
      }
      ParseTempLine(line);
    });
    if (read && first) MojiCode = encoding == MyFunc::TTextEncoding::Utf8Bom;
  } catch (...) {
    // Out of memory while reading: the model keeps what it had.
  }
  return false;
}

} // namespace JwwGaibu
