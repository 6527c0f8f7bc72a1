// UTF-8 bytes read the reader's fast way, straight from the bytes (lines of four
// numbers without the tokenizer, every other line tokenized from its bytes),
// against the same bytes decoded first and parsed line by line: the two models
// must be the same in every field. A third read, with each array's room reserved
// from the look ahead's counts first, must be the same too; and the bytes as a
// file in the ANSI code page, its ASCII lines read from the bytes, must read as
// the bytes decoded whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "ModelDiff.h"
#include "Reader.h"

namespace {

void Same(const JwwGaibu::TJGdata& a, const JwwGaibu::TJGdata& b, const char* what) {
  const std::string diff = JwwGaibu::TModelDiff::Of(a, b);
  if (diff.empty()) return;
  std::fprintf(stderr, "%s: %s\n", what, diff.c_str());
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  JwwGaibu::TJGdata decoded, direct, reserved;
  MyFunc::ForEachLineOfBytes(
      "\xEF\xBB\xBF" + std::string(bytes),
      [&decoded](std::u16string_view line) { JwwGaibu::ParseLine(decoded, line); });
  JwwGaibu::ParseUtf8Lines(direct, bytes);
  Same(decoded, direct, "read from the bytes");
  JwwGaibu::ReserveForCounts(reserved, JwwGaibu::CountEntityLines(bytes));
  JwwGaibu::ParseUtf8Lines(reserved, bytes);
  Same(decoded, reserved, "read with reserved room");
  // The same bytes as a file in the ANSI code page (no byte-order mark): its
  // ASCII lines read from the bytes, the others decoded, against all decoded.
  if (MyFunc::AnsiKeepsAscii() && !bytes.starts_with("\xEF\xBB\xBF") &&
      !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF")) {
    JwwGaibu::TJGdata ansiDecoded, ansiMixed;
    MyFunc::ForEachLineOfBytes(bytes, [&ansiDecoded](std::u16string_view line) {
      JwwGaibu::ParseLine(ansiDecoded, line);
    });
    JwwGaibu::ParseAnsiLines(ansiMixed, bytes);
    Same(ansiDecoded, ansiMixed, "ANSI lines read from the bytes");
  }
  return 0;
}
