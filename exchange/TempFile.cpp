// The file frame of the reader: the host's exchange file is read whole, its
// encoding decides MojiCode, and every line goes to the line parser in order.
#include <string>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TextFile.h"

namespace JwwGaibu {

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  MojiCode = false;
  try {
    if (!MyFunc::FileExistsSafe(fn)) return false;
    // One decoded copy of the file; the raw bytes are gone once ReadTextFile
    // returns, and the lines are views into this text.
    std::u16string text;
    MyFunc::TTextEncoding encoding = MyFunc::TTextEncoding::Ansi;
    if (!MyFunc::ReadTextFile(fn, text, encoding)) return false;
    MojiCode = encoding == MyFunc::TTextEncoding::Utf8Bom;
    MyFunc::ForEachLine(text, [this](std::u16string_view line) { ParseTempLine(line); });
  } catch (...) {
    // Out of memory while reading: the model keeps what it had.
  }
  return false;
}

} // namespace JwwGaibu
