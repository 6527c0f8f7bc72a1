// String cutting by position and the character questions of the text-run
// measurement. Positions and lengths count UTF-16 code units from 0.
#include <JwwGaibu/MyFunc.h>

#include <cstddef>

namespace MyFunc {

int32_t StrLength(std::u16string_view s) { return static_cast<int32_t>(s.size()); }

std::u16string CharAt(std::u16string_view s, int32_t i) {
  // Callers stay within the text; an index outside it gives an empty text
  // rather than a read past the end.
  if (i < 0 || static_cast<std::size_t>(i) >= s.size()) return {};
  return std::u16string(1, s[static_cast<std::size_t>(i)]);
}

int32_t PosIndex(std::u16string_view sub, std::u16string_view s) {
  if (sub.empty() || s.empty()) return -1;
  const std::size_t at = s.find(sub);
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

std::u16string SubstrFrom(std::u16string_view s, int32_t i) {
  if (i < 0) return std::u16string(s);
  if (static_cast<std::size_t>(i) > s.size()) return {};
  return std::u16string(s.substr(static_cast<std::size_t>(i)));
}

std::u16string Substr(std::u16string_view s, int32_t i, int32_t n) {
  if (n <= 0) return {};
  if (i < 0) i = 0; // the start moves to 0, the count stays
  if (static_cast<std::size_t>(i) > s.size()) return {};
  return std::u16string(s.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(n)));
}

std::u16string StripBlanks(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (const char16_t c : s)
    if (c > u' ' && c != u'\u3000') out.push_back(c);
  return out;
}

bool IsHankaku(std::u16string_view c) {
  // A string comparison against the bounds, so a longer text is judged by
  // string order.
  return (c >= std::u16string_view(u" ") && c <= std::u16string_view(u"~")) ||
         (c >= std::u16string_view(u"\uFF61") && c <= std::u16string_view(u"\uFF9F"));
}

int32_t SurrogateKind(std::u16string_view c) {
  if (c.empty()) return 0;
  if (c[0] >= 0xD800 && c[0] <= 0xDBFF) return 1;
  if (c[0] >= 0xDC00 && c[0] <= 0xDFFF) return 2;
  return 0;
}

int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
  // 32-bit arithmetic that wraps, as the colour value is defined.
  const uint32_t v = static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                     static_cast<uint32_t>(b) * 65536u;
  return static_cast<int32_t>(v);
}

} // namespace MyFunc
