/*
 * Builds SVG text by appending to one string. Escaped takes UTF-16 one character at a time from
 * XmlCharAt and passes it to AppendEscaped, which writes an entity or UTF-8; UTF-8 input is
 * converted first and joins the same path. The << operators append strings unescaped.
 */
#include "SvgOut.h"

#include <charconv>

#include <JwwGaibu/TextFile.h>

namespace Draw {

TSvgOut& TSvgOut::operator<<(double v) {
  if (v == 0) v = 0; // no "-0"
  char buf[32];
  // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so 32
  // always hold it and r.ec needs no check.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  text.append(buf, r.ptr);
  return *this;
}

char32_t XmlCharAt(std::u16string_view s, size_t i, size_t& units) {
  const char16_t c = s[i];
  units = 1;
  if (c >= 0xD800 && c <= 0xDBFF) {
    if (i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      units = 2;
      // Ten bits from each half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
    }
    return 0xFFFD;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) return 0xFFFD;
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) return 0xFFFD;
  return c;
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendEscaped(std::string& out, char32_t c) {
  switch (c) {
  case '<':
    out += "&lt;";
    break;
  case '>':
    out += "&gt;";
    break;
  case '&':
    out += "&amp;";
    break;
  case '"':
    out += "&quot;";
    break;
  default:
    AppendUtf8(out, c);
  }
}

} // namespace

void TSvgOut::Escaped(std::u16string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t units = 1;
    AppendEscaped(text, XmlCharAt(s, i, units));
    // Steps over both halves of a pair; otherwise the low half would be written again as U+FFFD.
    i += units;
  }
}

void TSvgOut::Escaped(std::string_view s) { Escaped(MyFunc::Utf8ToUtf16(s)); }

} // namespace Draw
