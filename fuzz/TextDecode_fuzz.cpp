// Arbitrary bytes through every text conversion: no crash, no hang, and UTF-8
// decoding is stable (what it decodes re-encodes and decodes to the same text).
#include <JwwGaibu/TextFile.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::u16string u = MyFunc::Utf8ToUtf16(bytes);
  if (u.size() > bytes.size()) std::abort();
  if (MyFunc::Utf8ToUtf16(MyFunc::Utf16ToUtf8(u)) != u) std::abort();

  const std::u16string a = MyFunc::AnsiToUtf16(bytes);
  if (a.size() > bytes.size()) std::abort();
  (void)MyFunc::Utf16ToAnsi(a);

  // The same bytes taken as UTF-16 units, lone surrogates and all.
  std::u16string units(size / 2, u'\0');
  if (!units.empty()) std::memcpy(units.data(), data, units.size() * 2);
  const std::string ansi = MyFunc::Utf16ToAnsi(units);
  if (ansi.size() > units.size() * 2) std::abort();
  const std::string utf8 = MyFunc::Utf16ToUtf8(units);
  if (MyFunc::Utf8ToUtf16(utf8).size() != units.size()) std::abort(); // one unit per lone surrogate
  return 0;
}
