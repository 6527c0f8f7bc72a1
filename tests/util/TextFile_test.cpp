#include "TextFile.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

using MyFunc::TTextEncoding;
using TestFiles::Fixture;
using TestFiles::U16;
using Lines = std::vector<std::u16string>;

namespace {

struct TReadCase {
  const char* file;
  TTextEncoding encoding;
  Lines lines;
  bool needs932; // the expected text assumes code page 932
};

// Every encoding path, and the line-splitting rules on real files.
const TReadCase kReadCases[] = {
    {"utf8_bom.txt", TTextEncoding::Utf8Bom, {u"abc", u"日本語", u"😀 end"}, false},
    {"utf16le_bom.txt", TTextEncoding::Utf16LE, {u"abc", u"日本語", u"😀 end"}, false},
    {"utf16be_bom.txt", TTextEncoding::Utf16BE, {u"abc", u"日本語", u"😀 end"}, false},
    {"utf16le_odd.txt", TTextEncoding::Utf16LE, {u"ab\uFFFD"}, false},
    {"cp932.txt", TTextEncoding::Ansi, {u"日本語テキスト", u"ﾊﾝｶｸ", u"\\～"}, true},
    {"cp932_invalid.txt", TTextEncoding::Ansi, {u"A\uFFFD B", u"C\uFFFD"}, true},
    // overlong, surrogate, beyond U+10FFFF, cut off: one U+FFFD per maximal bad subsequence
    {"utf8_invalid.txt",
     TTextEncoding::Utf8Bom,
     {u"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD\uFFFD\uFFFD\uFFFDd\uFFFD"},
     false},
    {"mixed_breaks.txt", TTextEncoding::Ansi, {u"a", u"b", u"c", u"d", u"", u"e"}, false},
    {"only_breaks.txt", TTextEncoding::Ansi, {u"", u"", u""}, false},
    {"bom_only.txt", TTextEncoding::Utf8Bom, {}, false},
    {"empty.txt", TTextEncoding::Ansi, {}, false},
};

TEST(ReadTextFile, DecodesEveryEncodingAndSplitsLines) {
  for (const TReadCase& c : kReadCases) {
    SCOPED_TRACE(c.file);
    if (c.needs932 && !TestFiles::AnsiIs932()) continue;
    std::u16string text = u"stale";
    TTextEncoding enc = TTextEncoding::Utf16BE;
    ASSERT_TRUE(MyFunc::ReadTextFile(U16(Fixture(std::string("textfile/") + c.file)), text, enc));
    EXPECT_EQ(enc, c.encoding);
    EXPECT_EQ(MyFunc::SplitLines(text), c.lines);
  }
}

TEST(ReadTextFile, FailureLeavesTextAndEncodingAlone) {
  TestFiles::TScratchDir dir;
  const std::u16string paths[] = {u"", U16(dir / "missing.txt"), U16(dir.Path()),
                                  U16(dir / "nul") + std::u16string(1, u'\0') + u"x"};
  TestFiles::WriteBytes(dir / "nul", "x");
  for (const auto& p : paths) {
    std::u16string text = u"keep";
    TTextEncoding enc = TTextEncoding::Utf16BE;
    EXPECT_FALSE(MyFunc::ReadTextFile(p, text, enc));
    EXPECT_EQ(text, u"keep");
    EXPECT_EQ(enc, TTextEncoding::Utf16BE);
  }
}

TEST(ForEachLine, SplitsAtEveryBreakKind) {
  const std::pair<std::u16string_view, Lines> cases[] = {
      {u"", {}},
      {u"x", {u"x"}},
      {u"x\r\n", {u"x"}},
      {u"\n", {u""}},
      {u"\r\r\n\n", {u"", u"", u""}},
      {u"a\n\rb\r", {u"a", u"", u"b"}},
      {u"a\r\n\r\nb", {u"a", u"", u"b"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(MyFunc::SplitLines(text), lines);
}

TEST(Utf8, EncodesPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(MyFunc::Utf16ToUtf8(u"a\u00E9\u65E5\U0001F600"),
            "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
  const std::u16string lone = {u'x', 0xD800, u'y', 0xDC00};
  EXPECT_EQ(MyFunc::Utf16ToUtf8(lone), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
  const std::u16string highAtEnd = {u'z', 0xDBFF};
  EXPECT_EQ(MyFunc::Utf16ToUtf8(highAtEnd), "z\xEF\xBF\xBD");
  // The largest scalar value and the edges of each sequence length decode.
  EXPECT_EQ(MyFunc::Utf8ToUtf16("\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF"),
            (std::u16string{0x7F, 0x80, 0xFFFF, 0xDBFF, 0xDFFF}));
}

struct TWriteCase {
  const char* name;
  Lines lines;
  bool utf8Bom;
  std::string bytes;
  bool needs932;
};

const TWriteCase kWriteCases[] = {
    {"utf8",
     {u"abc", u"日本", u"😀"},
     true,
     "\xEF\xBB\xBF"
     "abc\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80\r\n",
     false},
    {"utf8 empty list", {}, true, "\xEF\xBB\xBF", false},
    {"utf8 lone surrogate",
     {std::u16string{u'a', 0xDC00}},
     true,
     "\xEF\xBB\xBF"
     "a\xEF\xBF\xBD\r\n",
     false},
    {"ansi empty lines", {u"", u""}, false, "\r\n\r\n", false},
    {"ansi empty list", {}, false, "", false},
    {"ansi japanese", {u"日本", u"ｶﾅ\\"}, false, "\x93\xFA\x96\x7B\r\n\xB6\xC5\\\r\n", true},
    // a character 932 cannot hold, a surrogate pair and a lone surrogate: one "?" each
    {"ansi unmappable",
     {u"a€b", u"x😀y", std::u16string{u'p', 0xD800, u'q'}},
     false,
     "a?b\r\nx?y\r\np?q\r\n",
     true},
    // look-alikes that would read back as other characters (yen as backslash, ...)
    {"ansi no best fit",
     {u"¥‾〜−‖—¢£¬|\\～"},
     false,
     "?????????|\\\x81\x60\r\n",
     true},
};

TEST(WriteTextFile, WritesEachEncodingWithCrLf) {
  TestFiles::TScratchDir dir;
  for (const TWriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    if (c.needs932 && !TestFiles::AnsiIs932()) continue;
    const auto path = dir / "out.txt";
    ASSERT_TRUE(MyFunc::WriteTextFile(U16(path), c.lines, c.utf8Bom));
    EXPECT_EQ(TestFiles::ReadBytes(path), c.bytes);
    EXPECT_EQ(dir.Listing(), "out.txt;"); // no temporary file left behind
  }
}

TEST(WriteTextFile, ReadsBackWhatItWrote) {
  TestFiles::TScratchDir dir;
  const auto path = U16(dir / "round.txt");
  Lines lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(u"行 " + std::u16string(i % 7, u'x'));
  lines.push_back(u"");
  for (bool utf8 : {true, false}) {
    if (!utf8 && !TestFiles::AnsiIs932()) continue;
    ASSERT_TRUE(MyFunc::WriteTextFile(path, lines, utf8));
    std::u16string text;
    TTextEncoding enc{};
    ASSERT_TRUE(MyFunc::ReadTextFile(path, text, enc));
    EXPECT_EQ(enc, utf8 ? TTextEncoding::Utf8Bom : TTextEncoding::Ansi);
    EXPECT_EQ(MyFunc::SplitLines(text), lines);
  }
}

TEST(WriteTextFile, FailureKeepsTheOldFileAndLeavesNoTemporary) {
  TestFiles::TScratchDir dir;
  const Lines lines = {u"new"};
  // The target names a folder: nothing can replace it.
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(MyFunc::WriteTextFile(U16(dir / "folder"), lines, true));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  // The folder of the target does not exist.
  EXPECT_FALSE(MyFunc::WriteTextFile(U16(dir / "none" / "x.txt"), lines, true));
  EXPECT_FALSE(MyFunc::WriteTextFile(u"", lines, true));
  EXPECT_EQ(dir.Listing(), "folder;");

  // A folder without write permission (root may write anyway: then it is no test).
  TestFiles::WriteBytes(dir / "old.txt", "old");
  if (!TestFiles::RunningAsRoot()) {
#ifndef _WIN32
    namespace fs = std::filesystem;
    fs::permissions(dir.Path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(MyFunc::WriteTextFile(U16(dir / "old.txt"), lines, true));
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
#endif
  }
  EXPECT_EQ(TestFiles::ReadBytes(dir / "old.txt"), "old");
  EXPECT_EQ(dir.Listing(), "folder;old.txt;");

  // And a good write replaces the old file whole.
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "old.txt"), lines, false));
  EXPECT_EQ(TestFiles::ReadBytes(dir / "old.txt"), "new\r\n");
  EXPECT_EQ(dir.Listing(), "folder;old.txt;");
}

} // namespace
