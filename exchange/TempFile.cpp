// The file frame of the reader: the host's exchange file is read whole, its
// encoding decides MojiCode, and every line goes to the line parser in order.
#include <string>
#include <utility>

#include "ByteBuffer.h"
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "Reader.h"
#include "TextFile.h"

namespace JwwGaibu {

TOpenResult TJGdata::Open(std::u16string_view fn) {
  MojiCode = false;
  try {
    if (!MyFunc::FileExistsSafe(fn))
      return MyFunc::PathExists(fn) ? TOpenResult::Unreadable : TOpenResult::Missing;
    // All or nothing: the file is read whole before any line is parsed, and the
    // lines go into a copy of the model that replaces it only when every line was
    // parsed. A read that fails part-way, or memory that runs out while parsing,
    // leaves the model as it was.
    MyFunc::TByteBuffer file;
    if (!MyFunc::ReadFileBytes(fn, file)) return TOpenResult::Unreadable;
    const std::string_view bytes = file.View();
    TJGdata next(*this);
    MyFunc::TTextEncoding encoding = MyFunc::TTextEncoding::Ansi;
    const size_t mark = MyFunc::DetectTextEncoding(bytes, encoding);
    if (encoding == MyFunc::TTextEncoding::Utf8Bom || encoding == MyFunc::TTextEncoding::Ansi)
      ReserveForCounts(next, EstimateEntityLines(bytes.substr(mark)));
    if (encoding == MyFunc::TTextEncoding::Utf8Bom)
      ParseUtf8Lines(next, bytes.substr(mark));
    else
      MyFunc::ForEachLineOfBytes(bytes,
                                 [&next](std::u16string_view line) { ParseLine(next, line); });
    next.MojiCode = encoding == MyFunc::TTextEncoding::Utf8Bom;
    *this = std::move(next);
    return TOpenResult::Read;
  } catch (...) {
    return TOpenResult::Unreadable;
  }
}

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  Open(fn);
  return false;
}

} // namespace JwwGaibu
