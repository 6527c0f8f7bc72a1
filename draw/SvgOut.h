// The text of an SVG picture as it is written: numbers in their shortest form and
// text escaped so that any string of UTF-16 units gives well-formed XML.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace Draw {

class TSvgOut {
public:
  std::string text;

  TSvgOut& operator<<(std::string_view s) {
    text += s;
    return *this;
  }
  TSvgOut& operator<<(char c) {
    text += c;
    return *this;
  }
  // The shortest form that reads back to the same double; -0 is written as 0.
  // Callers pass finite values only.
  TSvgOut& operator<<(double v);
  template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) TSvgOut& operator<<(T v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.append(buf, static_cast<size_t>(r.ptr - buf)); // (GCC 12 -O3 misreads the iterator form)
    return *this;
  }

  // s as XML character data (also fit for an attribute value in double quotes).
  // Units that XML cannot hold (control characters, lone surrogates, U+FFFE and
  // U+FFFF) become U+FFFD, one for one, so the characters keep their count.
  void Escaped(std::u16string_view s);
  // The same for UTF-8 text (labels, file names); invalid bytes become U+FFFD.
  void Escaped(std::string_view s);
};

// The unit written for c at position i of s, and how many units it takes (2 for
// a surrogate pair); U+FFFD for a unit XML cannot hold.
char32_t XmlCharAt(std::u16string_view s, size_t i, size_t& units);

} // namespace Draw
