/*
 * Pins the edge results of the UTF-16 text helpers and of the colour packing. Positions and
 * lengths count 16-bit units from 0, so a character beyond U+FFFF takes two. Out-of-range
 * arguments give an empty text, a clamped range or -1 rather than an exception. The tests share no
 * state and can run in any order.
 */
#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <string>

using namespace MyFunc;

TEST(StrLength, CountsCodeUnits) {
  EXPECT_EQ(StrLength(u""), 0);
  EXPECT_EQ(StrLength(u"abc"), 3);
  EXPECT_EQ(StrLength(u"文字"), 2);
  EXPECT_EQ(StrLength(u"\U0001F600"), 2); // a surrogate pair is two units
}

TEST(CharAt, OneUnit) {
  EXPECT_EQ(CharAt(u"abc", 0), u"a");
  EXPECT_EQ(CharAt(u"abc", 2), u"c");
  // The index may fall inside a surrogate pair; the result is then the lone low half, not the
  // whole character.
  EXPECT_EQ(CharAt(u"\U0001F600", 1), std::u16string(1, u'\xDE00'));
  // Outside the text: empty rather than a read past the end.
  EXPECT_EQ(CharAt(u"abc", 3), u"");
  EXPECT_EQ(CharAt(u"abc", -1), u"");
  EXPECT_EQ(CharAt(u"", 0), u"");
}

TEST(PosIndex, FirstOccurrence) {
  EXPECT_EQ(PosIndex(u"lg", u"lgn 1"), 0);
  EXPECT_EQ(PosIndex(u"lgn", u"lgn 1"), 0);
  EXPECT_EQ(PosIndex(u"b", u"abcb"), 1);
  EXPECT_EQ(PosIndex(u"cb", u"abcb"), 2);
  EXPECT_EQ(PosIndex(u"B", u"abcb"), -1); // case matters
  EXPECT_EQ(PosIndex(u"abcde", u"abcd"), -1);
  EXPECT_EQ(PosIndex(u"a", u""), -1);
  // An empty search text is never found, even in an empty text, whereas std::u16string::find would
  // return 0 here.
  EXPECT_EQ(PosIndex(u"", u"abc"), -1);
  EXPECT_EQ(PosIndex(u"", u""), -1);
}

TEST(Substr, ClampsInsteadOfFailing) {
  const std::u16string af = u"abcdef";
  EXPECT_EQ(Substr(af, 4, 10), u"ef");
  EXPECT_EQ(Substr(af, 1, 3), u"bcd");
  EXPECT_EQ(Substr(af, 0, 6), u"abcdef");
  EXPECT_EQ(Substr(u"abc", -1, 2), u"ab"); // start moves to 0, count stays
  EXPECT_EQ(Substr(u"abc", -100, 2), u"ab");
  EXPECT_EQ(Substr(af, 6, 1), u"");
  // A start beyond the end gives an empty text, where std::u16string::substr would throw
  // std::out_of_range.
  EXPECT_EQ(Substr(af, 7, 1), u"");
  EXPECT_EQ(Substr(af, 2, 0), u"");
  EXPECT_EQ(Substr(af, 2, -1), u"");
  // Start plus count would overflow 32 bits here, so the count has to be limited to the 4 units
  // left without forming that sum.
  EXPECT_EQ(Substr(af, 2, INT32_MAX), u"cdef");
  EXPECT_EQ(Substr(af, INT32_MAX, 1), u"");
  EXPECT_EQ(Substr(u"", 0, 5), u"");
}

TEST(SubstrFrom, ClampsInsteadOfFailing) {
  EXPECT_EQ(SubstrFrom(u"file=C:\\jww\\a.jww", 5), u"C:\\jww\\a.jww");
  EXPECT_EQ(SubstrFrom(u"abc", 0), u"abc");
  EXPECT_EQ(SubstrFrom(u"abc", -3), u"abc");
  EXPECT_EQ(SubstrFrom(u"abc", 3), u"");
  EXPECT_EQ(SubstrFrom(u"abc", 4), u"");
  EXPECT_EQ(SubstrFrom(u"abc", INT32_MAX), u"");
}

TEST(StripBlanks, RemovesBlanksAndControlUnits) {
  EXPECT_EQ(StripBlanks(u" a\tb\u3000c\r\n"), u"abc");
  // The length 4 is needed because the text starts with a NUL, at which the constructor without a
  // length would stop.
  EXPECT_EQ(StripBlanks(std::u16string(u"\0x\x1F\x7F", 4)), u"x\x7F"); // DEL stays
  EXPECT_EQ(StripBlanks(u"\u00A0文 字"), u"\u00A0文字");               // only U+0020 and U+3000
  EXPECT_EQ(StripBlanks(u""), u"");
}

// The accepted bounds are U+0020 to U+007E and U+FF61 to U+FF9F, with the units just outside them
// tested as well. For longer texts, "AB" sorts between " " and "~", but "~A" sorts after its own
// prefix "~" and so falls outside.
TEST(IsHankaku, HalfWidthRanges) {
  const struct {
    std::u16string text;
    bool half;
  } cases[] = {
      {u"A", true},
      {u" ", true},
      {u"~", true},
      {u"\uFF71", true},
      {u"\uFF61", true},
      {u"\uFF9F", true},
      {u"\u3042", false},
      {u"\uFF21", false},
      {u"\u007F", false},
      {u"\u00A0", false},
      {u"\u001F", false},
      {u"\uFF60", false},
      {u"\uFFA0", false},
      {u"", false},
      {std::u16string(1, u'\xD83D'), false},
      // longer texts are judged by string order against the bounds
      {u"AB", true},
      {u"~A", false},
      {u"\uFF9F\u0041", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsHankaku(c.text), c.half) << std::hex << (c.text.empty() ? 0 : int(c.text[0]));
}

// 1 means a high surrogate, 2 a low one and 0 neither, including for an empty text. U+D7FF and
// U+E000 are the neighbours of the surrogate range.
TEST(SurrogateKind, FirstUnitOnly) {
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xD800')), 1);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDBFF')), 1);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDC00')), 2);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDFFF')), 2);
  EXPECT_EQ(SurrogateKind(u"\U0001F600"), 1);
  EXPECT_EQ(SurrogateKind(u"A\xDC00"), 0);
  EXPECT_EQ(SurrogateKind(u"\uD7FF"), 0);
  EXPECT_EQ(SurrogateKind(u"\uE000"), 0);
  EXPECT_EQ(SurrogateKind(u""), 0);
}

TEST(MakeRGB, Components) {
  EXPECT_EQ(MakeRGB(255, 0, 0), 255);
  EXPECT_EQ(MakeRGB(0, 255, 0), 255 * 256);
  EXPECT_EQ(MakeRGB(0, 0, 255), 255 * 65536);
  EXPECT_EQ(MakeRGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  // Not masked: out-of-range components spill over, in 32-bit arithmetic.
  EXPECT_EQ(MakeRGB(256, 0, 0), 256);
  EXPECT_EQ(MakeRGB(-1, 0, 0), -1);
  EXPECT_EQ(MakeRGB(0, 0, 65536), 0); // 2^32 wraps to 0
  // 32768 * 65536 is 2^31, one more than INT32_MAX. Signed overflow is undefined in C++, so the
  // wrap must not come from plain int arithmetic.
  EXPECT_EQ(MakeRGB(0, 0, 32768), INT32_MIN);
}
