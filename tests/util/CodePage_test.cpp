// Code page 932 both ways over every double-byte sequence, held to one table on
// every platform: iconv off Windows and the system's conversion on Windows (these
// tests run under Wine too) must decode the same sequences to the same characters
// and encode each character to the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <JwwGaibu/TextFile.h>

#include "TestFiles.h"

namespace {

struct TTable {
  int valid = 0;      // sequences that decode to one character
  int duplicates = 0; // of those, the ones whose character encodes to other bytes
  uint64_t digest =
      0xcbf29ce484222325; // FNV-1a over every sequence, its character and its bytes back
  std::string firstProblem;

  void Mix(uint32_t v) {
    for (int k = 0; k < 4; ++k) {
      digest ^= (v >> (8 * k)) & 0xFF;
      digest *= 0x100000001b3;
    }
  }
};

std::string Hex(std::string_view bytes) {
  std::string s;
  char h[4];
  for (const unsigned char b : bytes) {
    std::snprintf(h, sizeof h, "%02X", b);
    s += h;
  }
  return s;
}

TTable Walk() {
  TTable t;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue; // single-byte kana
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const std::u16string u = MyFunc::AnsiToUtf16(bytes);
      if (u.size() != 1 || u[0] == 0xFFFD) continue; // not a character of the code page
      ++t.valid;
      const std::string back = MyFunc::Utf16ToAnsi(u);
      t.Mix(static_cast<uint32_t>(lead << 8 | trail));
      t.Mix(u[0]);
      t.Mix(static_cast<uint32_t>(back.size()));
      for (const char b : back) t.Mix(static_cast<unsigned char>(b));
      if (back == bytes) continue;
      ++t.duplicates;
      // Another code of the same character: its bytes must decode to it again
      // and be the code the character itself comes back to.
      if (t.firstProblem.empty() &&
          (back.size() != 2 || MyFunc::AnsiToUtf16(back) != u || MyFunc::Utf16ToAnsi(u) != back))
        t.firstProblem = Hex(bytes) + " decodes to U+" +
                         Hex(std::string{char(u[0] >> 8), char(u[0])}) + ", which encodes to " +
                         Hex(back);
    }
  }
  return t;
}

// The figures of the whole table, the same from iconv and from Windows: 9604
// characters (the user-defined area's 1880 among them) of which 398 have a second
// code (NEC's row 13 and IBM's extensions both hold them) and come back as the
// first.
TEST(CodePage932, EveryDoubleByteSequenceBothWays) {
  JWW_NEED_CP932();
  const TTable t = Walk();
  EXPECT_EQ(t.firstProblem, "");
  EXPECT_EQ(t.valid, 9604);
  EXPECT_EQ(t.duplicates, 398);
  EXPECT_EQ(t.digest, 14678280388645213475u);
}

// A few codes of each kind, so that a difference in the table above has a name.
TEST(CodePage932, CodesOfOneCharacterComeBackAsOne) {
  JWW_NEED_CP932();
  const struct {
    const char* bytes;
    char16_t unit;
    const char* back;
  } cases[] = {
      {"\x88\x9F", u'\u4E9C', "\x88\x9F"}, // a kanji of the first level
      {"\x81\x60", u'\uFF5E', "\x81\x60"}, // the wave dash of the host: full-width tilde
      {"\x87\x90", u'\u2252', "\x81\xE0"}, // NEC's row 13 gives way to the JIS code
      {"\x87\x54", u'\u2160', "\x87\x54"}, // Roman numeral one: NEC's code is the first
      {"\xFA\x4A", u'\u2160', "\x87\x54"}, // and IBM's comes back to it
      {"\xED\x40", u'\u7E8A', "\xFA\x5C"}, // NEC's copy of IBM's kanji comes back to IBM's
      {"\xFA\x54", u'\uFFE2', "\x81\xCA"}, // the not sign
      {"\xF0\x40", u'\uE000', "\xF0\x40"}, // the user-defined area
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    EXPECT_EQ(MyFunc::AnsiToUtf16(c.bytes), std::u16string(1, c.unit));
    EXPECT_EQ(Hex(MyFunc::Utf16ToAnsi(std::u16string(1, c.unit))), Hex(c.back));
  }
}

} // namespace
