// The reader's number kit: each word trick against the plain loop or the plain
// definition, and the decimal reader's sixteen-bytes-at-once way against its loop
// and against the full conversion.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "NumberKit.h"

namespace JwwGaibu {
namespace {

// The parameter takes exactly eight characters and the closing zero, so a literal of any other
// length does not compile.
uint64_t Word(const char (&b)[9]) { return Load8(b); }

TEST(NumberKit, WordTricksMatchTheBytes) {
  std::mt19937 rng(7);
  const unsigned char interesting[] = {'0',  '9',  '/',  ':',  ' ',  '\t', '\r', '\n',
                                       0x80, 0xB0, 0xB9, 0xFF, 0x00, '.',  '-',  'a'};
  for (int round = 0; round < 20000; ++round) {
    unsigned char b[8];
    for (unsigned char& c : b)
      c = round % 2 ? interesting[rng() % std::size(interesting)]
                    : static_cast<unsigned char>(rng());
    const uint64_t w = Load8(b);
    const unsigned char c = interesting[rng() % std::size(interesting)];
    unsigned digits = 0;
    int equal = 0;
    uint64_t expectEq = 0;
    for (int k = 0; k < 8; ++k) {
      if (b[k] >= '0' && b[k] <= '9') digits |= 1u << k;
      if (b[k] == c) {
        ++equal;
        // A matching byte is marked by its top bit: a match at k = 2 gives 0x80 << 16, that is
        // 0x800000.
        expectEq |= uint64_t{0x80} << (8 * k);
      }
    }
    // Bit k and byte k stand for the k-th byte in memory, which holds only where the first byte is
    // the lowest. The number of marks does not depend on the order, so Marked is checked
    // everywhere.
    if constexpr (std::endian::native == std::endian::little) {
      ASSERT_EQ(DigitBits(w), digits) << round;
      ASSERT_EQ(BytesEqual(w, c), expectEq) << round;
    }
    ASSERT_EQ(Marked(BytesEqual(w, c)), equal) << round;
  }
}

TEST(NumberKit, EightDigitsAtOnce) {
  const struct {
    char digits[9];
    uint64_t value;
  } cases[] = {{"00000000", 0},        {"00000001", 1},        {"12345678", 12345678},
               {"99999999", 99999999}, {"10000000", 10000000}, {"09090909", 9090909}};
  for (const auto& c : cases) {
    // Each byte is at least 0x30, so the subtraction never borrows from the next one: "12345678"
    // becomes the bytes 1 to 8.
    uint64_t w = Word(c.digits) - 0x3030303030303030u; // digit values, first in the lowest byte
    if constexpr (std::endian::native == std::endian::little) {
      EXPECT_EQ(EightDigits(w), c.value);
    }
  }
}

TEST(NumberKit, LineEndAndNextHighByteAgreeWithTheLoop) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    // Lengths from 0 to 39 cover strings shorter than one word, whole words and leftover tails.
    std::string s(rng() % 40, 'a');
    for (char& c : s) {
      const unsigned r = rng() % 20;
      c = r == 0 ? '\r' : r == 1 ? '\n' : r == 2 ? '\xE3' : 'a';
    }
    // The start may equal the size, where both functions must return the size itself.
    const size_t from = s.empty() ? 0 : rng() % (s.size() + 1);
    size_t end = from, high = from;
    while (end < s.size() && s[end] != '\r' && s[end] != '\n') ++end;
    while (high < s.size() && static_cast<unsigned char>(s[high]) < 0x80) ++high;
    ASSERT_EQ(LineEnd(s, from), end) << round;
    ASSERT_EQ(NextHighByte(s, from), high) << round;
  }
}

// Reads s as the reader does: with sixteen bytes at once where it may, or with
// the loop alone; returns whether a number was read, its value and its length.
struct TRead {
  bool ok;
  double v;
  ptrdiff_t len;
};
TRead Read(const std::string& s, bool wide) {
  const char* p = s.data();
  double v = 0;
  const bool ok = ReadDecimalAt(p, s.data() + s.size(), v, wide);
  // ReadDecimalAt moves p past the number, so the distance from the start is its length; after a
  // failure the length is set to 0 and p is not looked at.
  return {ok, v, ok ? p - s.data() : 0};
}

TEST(NumberKit, PlainDecimalsReadExactlyEitherWay) {
  const char* const fixed[] = {"0",
                               "-0",
                               "+7",
                               ".25",
                               "7.",
                               "-12.5",
                               "1.",
                               ".",
                               "-",
                               "+.",
                               "123456789012345",
                               "1234567890123456",
                               "0.000000000000001",
                               "99999999.9999999",
                               "1e3",
                               "12 34",
                               "-.5x",
                               "3\r\n",
                               "--1",
                               "1..2"};
  std::mt19937 rng(13);
  std::vector<std::string> cases(std::begin(fixed), std::end(fixed));
  for (int k = 0; k < 20000; ++k) {
    std::string s;
    if (rng() % 3 == 0) s += "-+"[rng() % 2];
    const int digits = static_cast<int>(rng() % 18);
    // The point falls between -1 and digits. Both ends mean no point, as d never reaches them:
    // with three digits, 1 gives a form like 1.23, 0 gives .123, and -1 or 3 gives 123.
    const int point = static_cast<int>(rng() % (digits + 2)) - 1;
    for (int d = 0; d < digits; ++d) {
      if (d == point) s += '.';
      s += static_cast<char>('0' + rng() % 10);
    }
    // One of five characters that end a number: a space, CR, LF, a quote or a letter.
    s += " \r\n\"x"[rng() % 5];
    cases.push_back(s);
  }
  for (const std::string& c : cases) {
    // Padded past sixteen bytes, so that the wide way is taken, and not padded.
    for (const std::string& s : {c, c + std::string(20, ' ')}) {
      const TRead wide = Read(s, true), loop = Read(s, false);
      ASSERT_EQ(wide.ok, loop.ok) << s;
      // A text that both ways refuse counts as agreement, and there is no value to compare.
      if (!wide.ok) continue;
      ASSERT_EQ(wide.len, loop.len) << s;
      // Comparing the bits also tells -0 from 0, which the fixed case "-0" needs.
      ASSERT_EQ(std::bit_cast<uint64_t>(wide.v), std::bit_cast<uint64_t>(loop.v)) << s;
      // The same value as the full conversion of the token.
      const std::u16string token = MyFunc::Utf8ToUtf16(s.substr(0, static_cast<size_t>(wide.len)));
      // Only the characters that were read go to the full conversion, so what follows the number
      // cannot affect it.
      ASSERT_EQ(wide.v, MyFunc::StrToFloatSafe(token)) << s;
      double u = 0;
      ASSERT_TRUE(ReadPlainDecimal(token, u)) << s;
      ASSERT_EQ(std::bit_cast<uint64_t>(u), std::bit_cast<uint64_t>(wide.v)) << s;
    }
  }
}

} // namespace
} // namespace JwwGaibu
