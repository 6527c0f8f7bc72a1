// The line parser: the tokenizer, the order of the keyword tests with their token
// counts, and the header, layer, attribute, context and indicated-point lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <JwwGaibu/TextFile.h>

#include "ModelDiff.h"
#include "Reader.h"
#include "ReaderTest.h"
#include "TestFiles.h"

namespace JwwGaibu {
namespace {

std::vector<std::u16string> Tokens(std::u16string_view line) {
  std::u16string buf(line.size(), u'\0');
  TLineTokens t;
  TokenizeLine(line, buf.data(), t);
  std::vector<std::u16string> out;
  for (int32_t k = 0; k < t.n; ++k) out.emplace_back(t[k]);
  return out;
}

struct TokCase {
  std::u16string line;
  std::vector<std::u16string> tokens;
};

TEST(TokenizeLine, SplitsAsTheHostWrites) {
  using namespace std::string_literals;
  const TokCase cases[] = {
      {u"   hk   30", {u"hk", u"30"}},      // leading blanks, runs of blanks
      {u"hk 30 ", {u"hk", u"30", u""}},     // trailing blank: empty last token
      {u"hk 30  \t ", {u"hk", u"30", u""}}, // a run of them: still one
      {u"a\tb", {u"a", u"b"}},              // tab separates
      {u"", {u""}},                         // empty line
      {u" \t ", {u""}},                     // only blanks
      {u"\"", {u""}},                       // one double quote
      {u"file=C:/my docs/a b.jww", {u"file=C:/my docs/a b.jww"}}, // "=" kept, ends splitting
      {u"x a=b c \"d\" e", {u"x", u"a=b c \"d\" e"}},
      {u"cn\"$ＭＳ 明朝", {u"cn$ＭＳ 明朝"}}, // quote dropped, ends splitting
      {u"ch 0 0 1 0 \"文字 列 \"q\"=", {u"ch", u"0", u"0", u"1", u"0", u"文字 列 \"q\"="}},
      {u"a\x01"
       u"b\x1F c",
       {u"ab", u"c"}},              // control units dropped
      {u"a\"b\tc d", {u"abc d"}},   // a tab after the quote is dropped
      {u"a\0b c"s, {u"ab", u"c"}},  // NUL
      {u"ｱｲ ｳ", {u"ｱｲ", u"ｳ"}},     // half-width katakana are characters
      {u"a\u3000b", {u"a\u3000b"}}, // the ideographic space separates nothing
      {u"ch \U0002000B\U0002000Bx", {u"ch", u"\U0002000B\U0002000Bx"}}, // surrogate pairs kept
      {u"a\xD800 \xDC00"
       u"b \xDBFF",
       {u"a\xD800",
        u"\xDC00"
        u"b",
        u"\xDBFF"}}, // lone ones too
      {u"\x7F\xA0", {u"\x7F\xA0"}},
  };
  for (const TokCase& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << c.tokens.size();
}

TEST(TokenizeLine, KeepsTheFirst400TokensAndIgnoresTheRest) {
  std::u16string line;
  for (int k = 1; k <= 1000; ++k) {
    line += MyFunc::IntToText(k);
    line += u' ';
  }
  line += u"\"tail with blanks";
  const auto toks = Tokens(line);
  ASSERT_EQ(toks.size(), 400u);
  EXPECT_EQ(toks[0], u"1");
  EXPECT_EQ(toks[399], u"400");

  // 399 tokens and a trailing blank: the empty 400th counts; 400 and a blank: no 401st.
  std::u16string l399, l400;
  for (int k = 1; k <= 399; ++k) l399 += u"x ";
  l400 = l399 + u"y ";
  EXPECT_EQ(Tokens(l399).size(), 400u);
  EXPECT_EQ(Tokens(l399).back(), u"");
  EXPECT_EQ(Tokens(l400).size(), 400u);
  EXPECT_EQ(Tokens(l400).back(), u"y");
}

// The tokens of the first line of bytes, read as UTF-8 straight from the bytes,
// and the line's length.
std::vector<std::u16string> Utf8Tokens(std::string_view bytes, size_t& len) {
  std::u16string buf(bytes.size(), u'\0');
  TLineTokens t;
  len = TokenizeUtf8Line(bytes, buf.data(), t);
  std::vector<std::u16string> out;
  for (int32_t k = 0; k < t.n; ++k) out.emplace_back(t[k]);
  return out;
}

// The same bytes decoded first, then split at their first break and tokenized.
std::vector<std::u16string> DecodedTokens(std::string_view bytes, size_t& len) {
  len = bytes.find_first_of("\r\n");
  if (len == std::string_view::npos) len = bytes.size();
  return Tokens(MyFunc::Utf8ToUtf16(bytes.substr(0, len)));
}

TEST(TokenizeUtf8Line, SplitsTheBytesAsTheirDecoding) {
  using namespace std::string_literals;
  const std::string cases[] = {
      "ci 1 2 3\r\nci 4 5 6",
      "ch 0 0 1 0 \"文字 列\t\"q\"=\nnext",
      "cn\"$ＭＳ 明朝",
      "file=C:/my docs/a b.jww\r",
      "   hk   30 \t ",
      "a\x01"
      "b\x1F c\0d"s,
      // ill-formed sequences: truncated before an ASCII byte, a control byte, a
      // break; a stray continuation; overlong; a surrogate; beyond U+10FFFF
      "\xE3\x81 x \xE3\x81\x01\x82 \xE3\x81\"\xE3\x81=\xE3",
      "\xE3\x81\r\x82",
      "\x80\xBF \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xF0\x9F\x98\x80 \xEF\xBF\xBF",
      "\xC2\xA0 \xE3\x80\x80 \xEF\xBD\xB1", // NBSP, ideographic space, half-width kana
      "",
      "\n",
      "\"",
      "=",
  };
  for (const std::string& c : cases) {
    size_t lenA = 0, lenB = 0;
    EXPECT_EQ(Utf8Tokens(c, lenA), DecodedTokens(c, lenB)) << c;
    EXPECT_EQ(lenA, lenB) << c;
  }
  // A full table: the rest of the line is skipped, up to its break.
  std::string many;
  for (int k = 0; k < 450; ++k) many += "x\xE3\x81\x82 ";
  many += "\"tail\r\nci 1 2 3";
  size_t lenA = 0, lenB = 0;
  EXPECT_EQ(Utf8Tokens(many, lenA), DecodedTokens(many, lenB));
  EXPECT_EQ(lenA, lenB);
}

// Random text from pieces the host writes and pieces it never should: whole files
// read from the bytes give the same model as the decoded lines.
TEST(ParseUtf8Lines, SameModelAsTheDecodedLines) {
  static const char* const kPieces[] = {"ci",
                                        "ch",
                                        "cs",
                                        "cv",
                                        "pt",
                                        "sl",
                                        "sc",
                                        "so",
                                        "BL",
                                        "lg1",
                                        "ly2",
                                        "lc10",
                                        "lt3",
                                        "lw4",
                                        "cn3",
                                        "cn0",
                                        "cn$",
                                        "cc4",
                                        "z2",
                                        "pn5",
                                        "pl",
                                        "msg",
                                        "#",
                                        "hp3ln",
                                        "hhp2ci",
                                        "hk",
                                        "hs",
                                        "hcw",
                                        "hrgb",
                                        "lgn",
                                        "lyn",
                                        "bz",
                                        "file=",
                                        "0",
                                        "1.5",
                                        "-2",
                                        "+.25",
                                        "1e3",
                                        "12345678901234567",
                                        " ",
                                        " ",
                                        " ",
                                        " ",
                                        "\t",
                                        "\"",
                                        "=",
                                        "\r\n",
                                        "\r\n",
                                        "\n",
                                        "\r",
                                        "\x01",
                                        "\x7F",
                                        "文字",
                                        "ｱ",
                                        "\xE3\x81",
                                        "\x80",
                                        "\xC0\xAF",
                                        "\xED\xA0\x80",
                                        "\xF0\x9F\x98\x80"};
  std::mt19937 rng(20261216);
  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    const int pieces = static_cast<int>(rng() % 400);
    for (int k = 0; k < pieces; ++k) bytes += kPieces[rng() % std::size(kPieces)];
    if (round % 50 == 0) bytes.append(1500 + rng() % 3000, 'x'); // longer than the small buffer
    if (round % 50 == 1) bytes += std::string(1200, ' ') + "ci 1 2 3";
    TJGdata fromBytes, fromText;
    ParseUtf8Lines(fromBytes, bytes);
    MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + bytes, [&fromText](std::u16string_view line) {
      ParseLine(fromText, line);
    });
    const std::string diff = TModelDiff::Of(fromText, fromBytes);
    ASSERT_TRUE(diff.empty()) << diff << " in round " << round;
  }
}

// A file in the ANSI code page (932 here) parsed with its ASCII lines taken as
// bytes and the others decoded: the same model as decoding it whole. The pieces
// hold double-byte characters whose second byte is ASCII ("\x83\x5C", "\x81\x40"),
// lead bytes alone before breaks and at the end, and files of several windows.
TEST(ParseAnsiLines, SameModelAsTheDecodedLines) {
  if (!MyFunc::AnsiKeepsAscii()) JWW_SKIP_UNLESS_CI("the ANSI code page does not keep ASCII");
  static const char* const kPieces[] = {
      "ci ",      "ch ",      "cs ",      "pt ",  "sl ",      "sc ",      "BL ",
      "ly2",      "lc10",     "cn3",      "pl",   "msg",      "#",        "hhp2ci",
      "file=",    "0",        "1.5",      "-2",   "+.25",     "1e3",      "12345678901234567",
      " ",        " ",        " ",        "\t",   "\"",       "=",        "\r\n",
      "\r\n",     "\r\n",     "\n",       "\r",   "\x01",     "\x8A\xBF", "\x95\xB6\x8E\x9A",
      "\xB6\xC5", "\x83\x5C", "\x81\x40", "\x81", "\x81\r\n", "\x81\n",   "\xFF",
      "\x80",     "\xA0"};
  std::mt19937 rng(932);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = "\r\n"; // never a byte-order mark
    const int pieces = static_cast<int>(rng() % (round % 30 == 0 ? 120000 : 400));
    for (int k = 0; k < pieces; ++k) bytes += kPieces[rng() % std::size(kPieces)];
    if (round % 50 == 1) bytes += "ch 1 2 3 4 \"" + std::string(300000, 'x') + "\x8A\xBF";
    if (round % 2 == 0) bytes += "\x81"; // a lead byte at the very end
    TJGdata fromBytes, fromText;
    ParseAnsiLines(fromBytes, bytes);
    MyFunc::ForEachLineOfBytes(
        bytes, [&fromText](std::u16string_view line) { ParseLine(fromText, line); });
    const std::string diff = TModelDiff::Of(fromText, fromBytes);
    ASSERT_TRUE(diff.empty()) << diff << " in round " << round;
  }
}

// Lines of numbers, which the reader takes straight from their bytes when they
// are four plain decimals or follow "ci", "pt", "sl" or a text form (then with
// the text): the same model as the decoded lines, in and out of curve groups and
// dimension context, and for lines that only look like them.
TEST(ParseUtf8Lines, LinesOfNumbersAsTheDecodedLines) {
  const std::string lines[] = {
      "1 2 3 4", " \t1\t2  3 4", "-1.5 +.25 7. 0", "1 2 3 4 ", "1 2 3", "1 2 3 4 5", "1e3 2 3 4",
      "123456789012345 1 2 3", "1234567890123456 1 2 3", "0.00000000000001 1 2 3", "- 2 3 4",
      "+ 2 3 4", ". 2 3 4", "1..2 2 3 4", "1.2.3 2 3 4", "--1 2 3 4", "1 2 3 4\x01", "1 2 3 4\"x",
      "1 2 3 4=", "1\x01 2 3 4", "1 2 3 ４", "1 2 3 4\xE3\x81\x82", "1 2 3 0x10",
      "00000000000000001 2 3 4", "-0 -0. -.0 +0",
      // after the keywords whose rows take plain numbers
      "ci 1 2 3", "ci 1 2 3 4", "ci 1 2 3 4 5 6 7", "ci 1 2 3 4 5 6 7 8", "ci\t1  2 3", "ci 1 2 3 ",
      " ci 1 2 3", "ci  ", "ci", "ci 1 2 x", "ci1 2 3 4", "ci 1e1 2 3", "pt 1 2", "pt 1 2 3",
      "pt 1 2 1 0 3", "pt -.5 7.", "sl 0 0 1 0", "sl 0 0 1 0 1 1", "sl 0 0 1 0 1 1 0 1",
      "sl 0 0 0 0 1 1 1 1", "sl 1 1 1 1 1 1", "sl 0 0 1 0 1 1 0 1 9", "sl 1 2 3", "sl 1 2 3 4 5",
      // texts, and dimensions in dimension context
      "ch 1 2 3 4 \"文字", "cv 1 2 3 4  \"a b\tc\x01d\"e=", "cs 1 2 3 4 \"10", "ch 1 2 3 4\"x",
      "ch 1 2 3 \"x", "ch 1 2 3 4 5 \"x", "cz 1 2 3 4 \"", "cr 0 0 1 0 \"r", "co 0 0 1 0 \"o",
      "cp 0 0 1 0 \"p", "ct 0 0 1 0 \"t", "ck 0 0 1 0 \"k", "c2 .5 -1 0 1 \"\xE3\x81 broken",
      "cn 1 2 3 4 \"x", "cx 1 2 3 4 \"x", "ch\t1\t2\t3\t4\t\"x", "ch 1 2 3 4 x", "ch 1e1 2 3 4 \"x",
      "ch 1 2 3 4 \"" + std::string(1500, 'y') + "\xE3\x81\x82",
      // texts as a bare sixth token
      "cs 1 2 3 4 10", "ch 1 2 3 4 文字 more \"x", "ch 1 2 3 4 a=b",
      "ch 1 2 3 4 a\x01"
      "b",
      "ch 1 2 3 4 ab\"c", "ch 1 2 3 4 \xE3\x81", "cs 1 2 3 4 x ",
      "ch 1 2 3 4 " + std::string(1500, 'y'), "ch 1 2 3 4 x" + std::string(1500, ' ') + "y",
      // marks, blocks, round solids
      "pt 1 2 3 4 5", "pt 1 2 3 4 -5", "pt 1 2 3 4 +007", "pt 1 2 3 4 5.5", "pt 1 2 3 4 5.",
      "pt 1 2 3 4 1234567890", "pt 1 2 3 4 123456789", "pt 1 2 3 4 -0", "pt 1 2 3 4 5 6",
      "pt 1 2 3 4", "BL 1 2 name", "BL 1 2 部品 x", "BL 1 2", "BL 1 2 ", "BL 1 2 a\"b",
      "BL 1 2 a=b",
      "BL 1 2 a\x01"
      "b",
      "BL 1 2 3 4", "BL 1e1 2 n", "BL\t1\t2\tn\t", "BL 1 2 \xE3\x81\x82", "sc 1 2 3 4 5 6 7 8",
      "se 1 2 3 4 5 6 7 -8", "sc 1 2 3 4 5 6 7 8.5", "so 1 2 3 4 5 6 7 8.5", "sg 1 2 3 4 5 6 7 8",
      "sc 1 2 3 4 5 6 7", "sc 1 2 3 4 5 6 7 8 9", "sx 1 2 3 4 5 6 7 8",
      "se 1 2 3 4 5 6 7 9999999999",
      // context lines
      "pl", "msg", "pl ", "msg x", "pll", "ms", "pl\x01", " msg"};
  const std::string contexts[] = {"", "pl\r\n", "msg\r\n", "z1\r\nhhp3\r\n"};
  for (const std::string& context : contexts) {
    for (const std::string& line : lines) {
      for (const char* brk : {"\r\n", "\n", "\r", ""}) {
        const std::string bytes = context + line + brk + "ci 0 0 1\r\n" + context + line + brk;
        TJGdata fromBytes, fromText;
        ParseUtf8Lines(fromBytes, bytes);
        MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + bytes,
                                   [&fromText](std::u16string_view l) { ParseLine(fromText, l); });
        const std::string diff = TModelDiff::Of(fromText, fromBytes);
        EXPECT_TRUE(diff.empty()) << diff << " for \"" << context << line << "\"";
      }
    }
  }
  // Random lines of number-like tokens.
  static const char* const kParts[] = {
      "0",    "7",       "-",     "+",     ".",     "12",     "-3.5",  "99999999", "e",
      " ",    " ",       " ",     "\t",    "\r\n",  "\n",     "\r",    "\x02",     "a",
      "ci ",  "pt ",     "sl ",   "\nci ", "\npt ", "\nsl ",  "\nch ", "\ncs ",    "\"",
      "文字", "\nmsg\n", "\nBL ", "\nsc ", "\nso ", "\npl\n", "x",     "="};
  std::mt19937 rng(4);
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    const int parts = static_cast<int>(rng() % 300);
    for (int k = 0; k < parts; ++k) bytes += kParts[rng() % std::size(kParts)];
    TJGdata fromBytes, fromText;
    ParseUtf8Lines(fromBytes, bytes);
    MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + bytes,
                               [&fromText](std::u16string_view l) { ParseLine(fromText, l); });
    const std::string diff = TModelDiff::Of(fromText, fromBytes);
    ASSERT_TRUE(diff.empty()) << diff << " in round " << round;
  }
}

// Numbers of every shape (sign, digits before and after a point, up to and past
// the 15 digits read straight from bytes and the 16 bytes looked at in one step),
// each at several places in its line, read as their decoded lines read them.
TEST(ParseUtf8Lines, NumbersOfEveryLengthAsTheDecodedLines) {
  std::mt19937 rng(11);
  auto digits = [&rng](int n) {
    std::string d;
    for (int k = 0; k < n; ++k) d += static_cast<char>('0' + (rng() % 3 == 0 ? 9 : rng() % 10));
    return d;
  };
  std::string bytes;
  for (const char* sign : {"", "-", "+"}) {
    for (int whole = 0; whole <= 17; ++whole) {
      for (int fraction = -1; fraction <= 17; ++fraction) {
        std::string number = sign;
        number += digits(whole);
        if (fraction >= 0) {
          number += '.';
          number += digits(fraction);
        }
        bytes += number + " 2 3 4\r\n";
        bytes += "pt 1 " + number + "\r\n";
        bytes += "ci " + number + " " + number + " 1\n";
        bytes += "ch 1 2 3 " + number + " \"t\r\n";
      }
    }
  }
  TJGdata fromBytes, fromText;
  ParseUtf8Lines(fromBytes, bytes);
  MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + bytes,
                             [&fromText](std::u16string_view l) { ParseLine(fromText, l); });
  const std::string diff = TModelDiff::Of(fromText, fromBytes);
  EXPECT_TRUE(diff.empty()) << diff;
  EXPECT_GT(fromBytes.EntLine.size(), 500u);
}

// --- header lines -------------------------------------------------------------

TEST_F(ReaderTest, HeaderLines) {
  Parse({u"file=C:\\jww\\図面 1.jww", u"hk   30 ", u"hzs 420 297", u"bz", u"hn -1 -2 3.5 4"});
  EXPECT_EQ(jg.ZumenFile, u"C:\\jww\\図面 1.jww");
  EXPECT_EQ(jg.Jikukaku, 30.0);
  EXPECT_EQ(jg.ZumenXsize, 420.0);
  EXPECT_EQ(jg.ZumenYsize, 297.0);
  EXPECT_TRUE(jg.Zusun);
  EXPECT_EQ(jg.AreaX1, -1.0);
  EXPECT_EQ(jg.AreaY1, -2.0);
  EXPECT_EQ(jg.AreaX2, 3.5);
  EXPECT_EQ(jg.AreaY2, 4.0);
  EXPECT_EQ(jg.EntN, 0);
}

TEST_F(ReaderTest, HeaderTables) {
  Parse({u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", u"hcw 1 2 3 4 5 6 7 8 9 10",
         u"hch 11 12 13 14 15 16 17 18 19 20", u"hcd .1 .2 .3 .4 .5 .6 .7 .8 .9 1",
         u"hcc 1 2 3 4 5 6 7 8 9 10"});
  for (int g = 0; g < 16; ++g) EXPECT_EQ(jg.LGrpScale[g], g + 1.0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].W, k);
    EXPECT_EQ(jg.Mojisyu[k].H, k + 10.0);
    EXPECT_DOUBLE_EQ(jg.Mojisyu[k].D, k / 10.0);
    EXPECT_EQ(jg.Mojisyu[k].C, k);
  }
}

TEST_F(ReaderTest, HeaderLineWithTooFewTokensFallsThrough) {
  // Too few values: unchanged; with exactly four tokens it is a line from (0, t1).
  Parse({u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", u"hcw 1 2 3 4 5 6 7 8 9", u"hk", u"hn 1 2"});
  for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
  EXPECT_EQ(jg.Mojisyu[1].W, 3.0);
  EXPECT_EQ(jg.EntN, 0);
  Parse({u"hs 1 2 3"});
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].x1, 0.0);
  EXPECT_EQ(jg.EntLine[0].y1, 1.0);
  EXPECT_EQ(jg.EntLine[0].x2, 2.0);
  EXPECT_EQ(jg.EntLine[0].y2, 3.0);
  EXPECT_EQ(jg.Mojisyu[1].W, 3.0);
}

TEST_F(ReaderTest, RgbTableStopsAt356) {
  Parse({u"hrgb 1 2 3 4 5 6 7"}); // 8 tokens: too few, and no line either
  EXPECT_EQ(jg.RGB[1], 0);
  Parse({u"hrgb 1 2 3 4 5 6 7 8 "}); // the empty last token counts and reads as 0
  EXPECT_EQ(jg.RGB[8], 8);
  EXPECT_EQ(jg.RGB[9], 0);
  std::u16string line = u"hrgb";
  for (int k = 1; k <= 500; ++k) {
    line += u' ';
    line += MyFunc::IntToText(k * 3);
  }
  P::ParseTempLine(jg, line);
  EXPECT_EQ(jg.RGB[1], 3);
  EXPECT_EQ(jg.RGB[356], 356 * 3);
  Parse({u"hrgb 9 9 9 9 9 9 9 9 -1"});
  EXPECT_EQ(jg.RGB[8], 9);
  EXPECT_EQ(jg.RGB[9], -1);
  EXPECT_EQ(jg.RGB[10], 30);
  jg.DataInit();
  EXPECT_EQ(jg.RGB[356], 356 * 3); // the table outlives a reset
}

// --- layer lines --------------------------------------------------------------

TEST_F(ReaderTest, LayerGroupAndLayer) {
  Parse({u"lgA 2"});
  EXPECT_EQ(P::w_LGrp(jg), 10);
  EXPECT_EQ(jg.CurLGrp, 10);
  EXPECT_EQ(jg.LGrpStat[10], 2);
  Parse({u"lg3", u"ly1 1", u"lynFirst Floor", u"lgn 通り芯"});
  EXPECT_EQ(jg.CurLGrp, 10); // captured once
  EXPECT_EQ(jg.CurLay, 1);
  EXPECT_EQ(jg.LayStat[49], 1);
  EXPECT_EQ(jg.LayName[49], u"First Floor");
  EXPECT_EQ(jg.LGrpName[3], u" 通り芯"); // a blank after the keyword stays
  EXPECT_EQ(jg.LGrpStat[3], 0);
  Parse({u"lgZ 5", u"lyf 7"});
  EXPECT_EQ(P::w_LGrp(jg), 0);
  EXPECT_EQ(jg.LGrpStat[0], 5);
  EXPECT_EQ(P::w_Lay(jg), 15);
  EXPECT_EQ(jg.LayStat[15], 7);
  Parse({u"lg", u"ly"});
  EXPECT_EQ(P::w_LGrp(jg), 0);
  EXPECT_EQ(P::w_Lay(jg), 0);
  EXPECT_EQ(jg.LGrpStat[0], 5);
}

// --- attribute lines ------------------------------------------------------------

TEST_F(ReaderTest, LineAttributesAndCaptureOfTheCurrentSettings) {
  Parse({u"lc10 255", u"lt2", u"lw3", u"pn4"});
  EXPECT_EQ(P::w_Col(jg), 10);
  EXPECT_EQ(P::w_SlCol(jg), 255);
  EXPECT_EQ(P::w_Ltp(jg), 2);
  EXPECT_EQ(P::w_Wid(jg), 3);
  EXPECT_EQ(P::w_PtCol(jg), 4);
  EXPECT_TRUE(jg.WidF);
  EXPECT_EQ(jg.CurCol, 10);
  EXPECT_EQ(jg.CurLtp, 2);
  EXPECT_EQ(jg.CurWid, 3);
  Parse({u"lc5 7", u"lt6", u"lw1", u"lcx"});
  EXPECT_EQ(P::w_Col(jg), 0); // malformed number
  EXPECT_EQ(P::w_SlCol(jg), 255);
  EXPECT_EQ(P::w_Ltp(jg), 6);
  EXPECT_EQ(jg.CurCol, 10);
  EXPECT_EQ(jg.CurLtp, 2);
  EXPECT_EQ(jg.CurWid, 3);
  EXPECT_FALSE(P::w_FlgCol(jg));
  EXPECT_TRUE(P::w_FlgMbs(jg)); // not a capture flag
}

TEST_F(ReaderTest, TextKindAndFont) {
  Parse({u"cn0 2.5 3 0.5 4"});
  EXPECT_EQ(jg.CurMjs, 0);
  EXPECT_EQ(jg.CurMjsW, 2.5);
  EXPECT_EQ(jg.CurMjsH, 3.0);
  EXPECT_EQ(jg.CurMjsD, 0.5);
  EXPECT_EQ(jg.CurMjsC, 4);
  EXPECT_EQ(P::w_MjsW(jg), 2.5);
  EXPECT_EQ(P::w_MjsC(jg), 4);
  Parse({u"cn3", u"cn0 9 9 9"}); // kind 0 with too few values keeps the sizes
  EXPECT_EQ(P::w_Mjs(jg), 0);
  EXPECT_EQ(P::w_MjsW(jg), 2.5);
  EXPECT_EQ(jg.CurMjs, 0);
  EXPECT_EQ(jg.CurMjsW, 2.5);

  Parse({u"cn\"$ＭＳ 明朝", u"cn$Arial Black"});
  EXPECT_EQ(jg.CurFont, u"ＭＳ 明朝");
  EXPECT_EQ(P::w_Font(jg), u"Arial"); // without the quote the name ends at the blank
}

TEST_F(ReaderTest, BasePointAndAttributeBits) {
  const std::pair<std::u16string_view, int32_t> mbs[] = {{u"cc4", 4}, {u"cc8", 8}, {u"cc9", 0},
                                                         {u"cc", 0},  {u"ccA", 0}, {u"cc12", 1}};
  for (auto [line, want] : mbs) {
    P::ParseTempLine(jg, line);
    EXPECT_EQ(P::w_Mbs(jg), want) << std::string(line.begin(), line.end());
  }
  Parse({u"z2", u"z2"});
  EXPECT_EQ(P::w_Attr(jg), 2);
  Parse({u"z1", u"z3", u"z5", u"z6", u"z1x"});
  EXPECT_EQ(P::w_Attr(jg), 1 + 2 + 4 + 16);
}

// --- contexts -------------------------------------------------------------------

TEST_F(ReaderTest, CurveGroupsCloseOnAttributeLinesButNotOnBitsOrNames) {
  Parse({u"pl", u"pl"});
  EXPECT_EQ(P::w_CrvNo(jg), 2);
  EXPECT_TRUE(P::w_CrvFl(jg));
  const std::u16string_view keepOpen[] = {u"z1",    u"hhp3", u"hp1 0 0", u"lgn a",
                                          u"lyn b", u"hk 1", u"bz",      u"file=x"};
  for (auto l : keepOpen) {
    P::ParseTempLine(jg, l);
    EXPECT_TRUE(P::w_CrvFl(jg)) << std::string(l.begin(), l.end());
  }
  const std::u16string_view close[] = {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn$a",
                                       u"cn1", u"cc1", u"pn1", u"msg", u"#"};
  for (auto l : close) {
    Parse({u"pl"});
    P::ParseTempLine(jg, l);
    EXPECT_FALSE(P::w_CrvFl(jg)) << std::string(l.begin(), l.end());
  }
  EXPECT_EQ(P::w_CrvNo(jg), 2 + 11);
  Parse({u"msg", u"lc3", u"z1"});
  EXPECT_TRUE(P::w_DimFl(jg));
  Parse({u"pl"});
  EXPECT_FALSE(P::w_DimFl(jg));
  Parse({u"msg", u"#"});
  EXPECT_FALSE(P::w_DimFl(jg));
}

// --- indicated points -------------------------------------------------------------

TEST_F(ReaderTest, IndicatedPoints) {
  struct Case {
    std::u16string_view line;
    int32_t k, sta;
    double x, y;
  };
  const Case cases[] = {{u"hp3ci 10 20", 3, 3, 10, 20}, {u"hp1 1 2", 1, 0, 1, 2},
                        {u"hp2- 3 4", 2, 1, 3, 4},      {u"hp99ln 5 6", 99, 2, 5, 6},
                        {u"hp4ch 7 8", 4, 4, 7, 8},     {u"hp5ci 9 9", 5, 3, 9, 9}};
  for (const Case& c : cases) {
    P::ParseTempLine(jg, c.line);
    const TJwwIndPoint& p = jg.IPoints[c.k];
    EXPECT_TRUE(p.flg);
    EXPECT_EQ(p.sta, c.sta) << c.k;
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
  EXPECT_EQ(jg.IPointN, 6);
  // Out of range, no number, too few tokens; and a later suffix search that wins
  // leaves "6-" to be read as the number.
  Parse({u"hp100 1 2", u"hp0 1 2", u"hp 1 2", u"hp5 1", u"hp-3 1 2", u"hpx 1 2", u"hp6-ch 1 2"});
  EXPECT_EQ(jg.IPointN, 6);
  EXPECT_FALSE(jg.IPoints[0].flg);
  EXPECT_EQ(jg.IPoints[5].x, 9.0);
  EXPECT_FALSE(jg.IPoints[6].flg);
  Parse({u"hp1 5 5"}); // the same number again counts again
  EXPECT_EQ(jg.IPointN, 7);
  EXPECT_EQ(jg.IPoints[1].x, 5.0);
}

TEST_F(ReaderTest, IndicatedPointMarkOfTheNextEntity) {
  const std::pair<std::u16string_view, int32_t> cases[] = {
      {u"hhp12ln", 12}, {u"hhp7", 7},     {u"hhp5ci", 5}, {u"hhp6ch", 6},   {u"hhp", 0},
      {u"hhpln", 0},    {u"hhp250", 250}, {u"hhp3x", 0},  {u"hhp8lnci", 0}, {u"hhp9chln", 9}};
  for (auto [line, want] : cases) {
    P::ParseTempLine(jg, line);
    EXPECT_EQ(P::w_IPNo(jg), want) << std::string(line.begin(), line.end());
  }
}

TEST_F(ReaderTest, LinesThatMatchNothingChangeNothing) {
  // Also on a model that is no longer fresh: capture flags cleared, a curve group
  // and an attribute bit open.
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "fresh model" : "after some lines");
    if (!fresh) Parse({u"lg3 1", u"lc5", u"pl", u"z2", u"0 0 1 1"});
    const TJGdata before = jg;
    Parse({u"", u"   ", u"\"", u"xyz", u"1 2 3", u"1 2 3 4 5", u"ci 0 0 5 0", u"BL 1 2",
           u"sl 1 2 3 4 5 6 7", u"sc 1 2 3 4 5 6 7", u"pt 1 2 3 4", u"ch 1 2 3 4", u"LG1", u"Z1",
           u"PL", u"hs 1 2", u"hp 1", u"hk", u"\t\t"});
    EXPECT_EQ(TModelDiff::Of(before, jg), "");
  }
  // And the comparison sees a line that does match.
  const TJGdata before = jg;
  P::ParseTempLine(jg, u"z1");
  EXPECT_EQ(TModelDiff::Of(before, jg), "w_Attr: 0 vs 1");
}

TEST_F(ReaderTest, HostileLinesReadWithoutHarm) {
  // A line of megabytes with thousands of tokens, one with no blank at all, and one
  // made of lone surrogates and NULs.
  std::u16string many;
  for (int k = 0; k < 200000; ++k) many += u"1.5 ";
  P::ParseTempLine(jg, std::u16string(u"hs ").append(many));
  EXPECT_EQ(jg.LGrpScale[15], 1.5);
  std::u16string text = u"ch 0 0 1 0 \"";
  text.append(2'000'000, u'字');
  P::ParseTempLine(jg, text);
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st.size(), 2'000'000u);
  std::u16string junk;
  for (int k = 0; k < 5000; ++k) junk += std::u16string{u'\xDC00', u'\0', u' ', u'\xD800'};
  P::ParseTempLine(jg, junk);
  P::ParseTempLine(jg, std::u16string(u"BL 1 2 ").append(junk));
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam, u"\xDC00");
}

} // namespace
} // namespace JwwGaibu
