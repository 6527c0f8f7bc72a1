// Internal to the exchange library: the tokens of one line of the host's exchange
// file, and the tokenizer that splits a line of UTF-16 units or of UTF-8 bytes
// into them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

// The tokens of one line. The tokenizer copies the units it keeps, one after the
// other, into a buffer the caller provides (at least as long as the line); token k
// is the units from begin[k] up to begin[k + 1]. The table holds 400 tokens: a
// line that would have more keeps its first 400 and the rest of it is ignored.
struct TLineTokens {
  static constexpr int32_t kMaxTokens = 400;

  const char16_t* buf = nullptr;
  int32_t n = 0;                  // the token count: the index of the current token at the end + 1
  uint32_t begin[kMaxTokens + 1]; // filled up to begin[n] by the tokenizer

  // Token k; a token beyond the last one is empty.
  std::u16string_view operator[](int32_t k) const {
    if (k < 0 || k >= n) return {};
    return {buf + begin[k], static_cast<size_t>(begin[k + 1] - begin[k])};
  }
  // The value StrToFloatSafe gives, with the common plain decimals read directly.
  double Float(int32_t k) const;
  int32_t Int(int32_t k) const { return MyFunc::StrToIntSafe((*this)[k]); }
};

// Splits line into tokens. out must hold at least line.size() units.
//   - Blanks and tabs separate tokens; leading blanks and runs of blanks make no
//     empty token, but a line that ends in blanks has an empty last token.
//   - Control units (below U+0020) are dropped.
//   - The first double quote or equals sign ends all of this: the rest of the line,
//     blanks, quotes and equals signs included, goes into the current token. That
//     quote itself is dropped; that equals sign is kept.
void TokenizeLine(std::u16string_view line, char16_t* out, TLineTokens& t);

// The same on UTF-8 bytes, up to the first CR or LF: the tokens the decoding of
// that line would give. out must hold at least bytes.size() units. Returns the
// line's length in bytes: the position of that CR or LF, or bytes.size().
size_t TokenizeUtf8Line(std::string_view bytes, char16_t* out, TLineTokens& t);

// How the tokenizer treats a unit.
enum TUnitClass : uint8_t {
  kKept,    // kept in the current token
  kBlank,   // blank or tab: separates tokens
  kControl, // dropped
  kQuote,   // dropped, and the rest of the line is one token
  kEquals,  // kept, and the rest of the line is one token
  kBreak,   // CR or LF: ends a line of bytes (a control unit inside a line)
  kWide,    // at or above U+0080: never special
};

// By byte: the ASCII units as themselves, and every byte from 0x80 up part of a
// multi-byte character.
inline constexpr auto kByteClass = [] {
  std::array<TUnitClass, 256> c{};
  for (int k = 0x80; k < 0x100; ++k) c[k] = kWide;
  for (int k = 0; k < 0x20; ++k) c[k] = kControl;
  c['\t'] = kBlank;
  c[' '] = kBlank;
  c['\r'] = kBreak;
  c['\n'] = kBreak;
  c['"'] = kQuote;
  c['='] = kEquals;
  return c;
}();

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a first token that begins with c can be a number: no keyword begins so.
constexpr bool StartsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

} // namespace JwwGaibu
