#include <JwwGaibu/TextFile.h>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <stdexcept>

#ifndef _WIN32
#include <csignal>
#include <iconv.h>
#include <sys/resource.h>
#endif

#include "Faults.h"
#include "TestFiles.h"
#include "Unprivileged.h"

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

void ExpectRead(const TReadCase& c) {
  SCOPED_TRACE(c.file);
  std::u16string text = u"stale";
  TTextEncoding enc = TTextEncoding::Utf16BE;
  ASSERT_TRUE(MyFunc::ReadTextFile(U16(Fixture(std::string("textfile/") + c.file)), text, enc));
  EXPECT_EQ(enc, c.encoding);
  EXPECT_EQ(MyFunc::SplitLines(text), c.lines);
}

TEST(ReadTextFile, DecodesEveryEncodingAndSplitsLines) {
  for (const TReadCase& c : kReadCases)
    if (!c.needs932) ExpectRead(c);
}

TEST(ReadTextFile, DecodesCodePage932) {
  JWW_NEED_CP932();
  for (const TReadCase& c : kReadCases)
    if (c.needs932) ExpectRead(c);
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

// Every fixture file: the lines decoded block by block are the lines of the whole
// decoded text, with the same encoding.
TEST(ForEachLineOfBytes, GivesTheLinesOfTheWholeText) {
  const char* const files[] = {"utf8_bom.txt",      "utf8_nobom.txt",   "utf16le_bom.txt",
                               "utf16be_bom.txt",   "utf16le_odd.txt",  "cp932.txt",
                               "cp932_invalid.txt", "utf8_invalid.txt", "mixed_breaks.txt",
                               "only_breaks.txt",   "bom_only.txt",     "empty.txt"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::u16string path = U16(Fixture(std::string("textfile/") + file));
    std::u16string text;
    TTextEncoding whole = TTextEncoding::Utf16BE;
    ASSERT_TRUE(MyFunc::ReadTextFile(path, text, whole));
    std::string bytes;
    ASSERT_TRUE(MyFunc::ReadFileBytes(path, bytes));
    Lines lines;
    const TTextEncoding enc = MyFunc::ForEachLineOfBytes(
        bytes, [&lines](std::u16string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(enc, whole);
    EXPECT_EQ(lines, MyFunc::SplitLines(text));
  }
}

// Files of a few hundred kilobytes, so that the decoding crosses blocks: a break
// or a cut-off character lands on every position around 256 KiB (the decoding
// block, counted after the mark) and 512 KiB, in every encoding. The lines must
// be those of the whole text.
TEST(ForEachLineOfBytes, BlockEdgesChangeNoLine) {
  struct TPattern {
    const char* name;
    std::string bytes; // as ASCII-compatible bytes; for UTF-16 each byte is a unit
  };
  const TPattern patterns[] = {
      {"cr lf", "\r\n"},
      {"lone cr", "x\ry"},
      {"two cr", "\r\r"},
      {"lf cr", "\n\r"},
      {"empty lines", "\n\n\r\n\r\n"},
      {"cut utf8 then lf", "\xE6\x97\n\xE6\x97\xA5"},
      {"932 lead then cr lf", "\x93\r\n\x93\xFA"},
      {"break at the end", "z\r\n"},
      {"lone cr at the end", "z\r"},
  };
  const struct {
    const char* name;
    std::string mark;
    int width; // 1 for bytes, 2 for UTF-16
    bool bigEndian;
  } encodings[] = {
      {"ansi", "", 1, false},
      {"utf8", "\xEF\xBB\xBF", 1, false},
      {"utf16le", "\xFF\xFE", 2, false},
      {"utf16be", "\xFE\xFF", 2, true},
  };
  std::string filler(size_t{1} << 19, 'a');
  for (size_t k = 0; k < filler.size(); ++k)
    filler[k] = k % 1000 == 999 ? '\n' : static_cast<char>('a' + k % 26);
  TestFiles::TScratchDir dir;
  const std::u16string path = U16(dir / "blocks.txt");
  for (const auto& e : encodings) {
    for (const TPattern& p : patterns) {
      for (const size_t edge : {size_t{1} << 18, size_t{1} << 19}) {
        for (size_t at = edge + e.mark.size() - 3; at <= edge + e.mark.size() + 2; ++at) {
          SCOPED_TRACE(std::string(e.name) + ", " + p.name + ", at " + std::to_string(at));
          // Lines of 999 letters, then the pattern from byte at on; in UTF-16
          // the units carry the same values, and an odd byte ends the file.
          std::string units = filler.substr(0, (at - e.mark.size()) / e.width);
          units += p.bytes;
          std::string bytes = e.mark;
          if (e.width == 1) {
            bytes += units;
          } else {
            for (const char c : units) {
              const char hi = 0, lo = c;
              bytes += e.bigEndian ? std::string{hi, lo} : std::string{lo, hi};
            }
            bytes += 'q';
          }
          TestFiles::WriteBytes(dir / "blocks.txt", bytes);
          std::u16string text;
          TTextEncoding whole = TTextEncoding::Ansi;
          ASSERT_TRUE(MyFunc::ReadTextFile(path, text, whole));
          Lines lines;
          const TTextEncoding enc = MyFunc::ForEachLineOfBytes(
              bytes, [&lines](std::u16string_view line) { lines.emplace_back(line); });
          EXPECT_EQ(enc, whole);
          ASSERT_EQ(lines, MyFunc::SplitLines(text));
        }
      }
    }
  }
}

// A line longer than any block arrives whole; a caller that throws on a line
// stops the walk there, and the exception reaches it.
TEST(ForEachLineOfBytes, LongLinesAndAThrowingCaller) {
  const std::string longLine(3'000'000, 'w');
  const std::string bytes = "a\r\n" + longLine + "\rb";
  Lines lines;
  EXPECT_EQ(MyFunc::ForEachLineOfBytes(
                bytes, [&lines](std::u16string_view line) { lines.emplace_back(line); }),
            TTextEncoding::Ansi);
  EXPECT_EQ(lines, (Lines{u"a", std::u16string(longLine.begin(), longLine.end()), u"b"}));

  int calls = 0;
  EXPECT_THROW(MyFunc::ForEachLineOfBytes(bytes,
                                          [&calls](std::u16string_view) {
                                            if (++calls == 2) throw std::runtime_error("stop");
                                          }),
               std::runtime_error);
  EXPECT_EQ(calls, 2);
}

TEST(ReadFileBytes, FailureLeavesTheBytes) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "one.txt", "x");
  const std::u16string paths[] = {u"", U16(dir / "missing.txt"), U16(dir.Path()),
                                  U16(dir / "one.txt") + std::u16string(1, u'\0') + u"x"};
  for (const auto& p : paths) {
    std::string bytes = "keep";
    EXPECT_FALSE(MyFunc::ReadFileBytes(p, bytes));
    EXPECT_EQ(bytes, "keep");
  }
  std::string bytes;
  ASSERT_TRUE(MyFunc::ReadFileBytes(U16(dir / "one.txt"), bytes));
  EXPECT_EQ(bytes, "x");
}

#ifndef _WIN32
// The ANSI decoding widens ASCII itself and hands iconv only pieces of the text:
// on random mixtures of ASCII, control bytes, lead and trail bytes, half-width
// kana and bytes that decode to nothing, with short and long ASCII runs, it gives
// what one iconv pass over the whole text gives (a byte that does not decode is
// one U+FFFD, then the next byte).
TEST(AnsiToUtf16, PiecesDecodeAsTheWholeText) {
  const auto whole = [](std::string_view bytes) {
    const iconv_t cd =
        iconv_open(std::endian::native == std::endian::big ? "UTF-16BE" : "UTF-16LE", "CP932");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::u16string out(bytes.size() + 1, u'\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size(), used = 0;
    while (inLeft > 0) {
      char* o = reinterpret_cast<char*>(out.data() + used);
      size_t oLeft = (out.size() - used) * sizeof(char16_t);
      const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
      used = out.size() - oLeft / sizeof(char16_t);
      if (r != static_cast<size_t>(-1)) break;
      out[used++] = 0xFFFD;
      ++in;
      --inLeft;
    }
    iconv_close(cd);
    out.resize(used);
    return out;
  };
  std::mt19937 rng(932);
  const auto pick = [&rng](int lo, int hi) {
    return static_cast<char>(lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)));
  };
  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    const int pieces = 1 + static_cast<int>(rng() % 40);
    for (int k = 0; k < pieces; ++k) {
      switch (rng() % 9) {
      case 0: // an ASCII run, sometimes long
        bytes.append(rng() % 4 ? 1 + rng() % 20 : 200 + rng() % 200, pick('0', 'z'));
        break;
      case 1:
        bytes += pick(0, 0x3F); // control, blank, digit: never a second byte
        break;
      case 2: // a whole double-byte character
        bytes += rng() % 2 ? pick(0x81, 0x9F) : pick(0xE0, 0xFC);
        bytes += pick(0x40, 0xFC);
        break;
      case 3: // a lead byte alone, or before a byte that cannot follow it
        bytes += pick(0x81, 0x9F);
        break;
      case 4:
        bytes += pick(0xA1, 0xDF); // half-width kana
        break;
      case 5:
        bytes += static_cast<char>(std::array{0x80, 0xA0, 0xFD, 0xFE, 0xFF}[rng() % 5]);
        break;
      case 6:
        bytes += "\r\n";
        break;
      case 7:
        bytes += pick(0x40, 0x7F); // ASCII that may be read as a second byte
        break;
      default:
        bytes += "\x93\xFA\x96\x7B"; // 日本
        break;
      }
    }
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ASSERT_EQ(MyFunc::AnsiToUtf16(bytes), whole(bytes));
  }
}
#endif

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
    {"ansi no best fit", {u"¥‾〜−‖—¢£¬|\\～"}, false, "?????????|\\\x81\x60\r\n", true},
};

void ExpectWrite(const TWriteCase& c) {
  SCOPED_TRACE(c.name);
  TestFiles::TScratchDir dir;
  const auto path = dir / "out.txt";
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(path), c.lines, c.utf8Bom));
  EXPECT_EQ(TestFiles::ReadBytes(path), c.bytes);
  EXPECT_EQ(dir.Listing(), "out.txt;"); // no temporary file left behind
}

TEST(WriteTextFile, WritesEachEncodingWithCrLf) {
  for (const TWriteCase& c : kWriteCases)
    if (!c.needs932) ExpectWrite(c);
}

TEST(WriteTextFile, WritesCodePage932) {
  JWW_NEED_CP932();
  for (const TWriteCase& c : kWriteCases)
    if (c.needs932) ExpectWrite(c);
}

TEST(WriteTextFile, ReadsBackWhatItWrote) {
  TestFiles::TScratchDir dir;
  const auto path = U16(dir / "round.txt");
  Lines lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(u"行 " + std::u16string(i % 7, u'x'));
  lines.push_back(u"");
  const auto roundTrip = [&](bool utf8) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI code page");
    ASSERT_TRUE(MyFunc::WriteTextFile(path, lines, utf8));
    std::u16string text;
    TTextEncoding enc{};
    ASSERT_TRUE(MyFunc::ReadTextFile(path, text, enc));
    EXPECT_EQ(enc, utf8 ? TTextEncoding::Utf8Bom : TTextEncoding::Ansi);
    EXPECT_EQ(MyFunc::SplitLines(text), lines);
  };
  roundTrip(true);
  JWW_NEED_CP932();
  roundTrip(false);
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

  // And a good write replaces the old file whole.
  TestFiles::WriteBytes(dir / "old.txt", "old");
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "old.txt"), lines, false));
  EXPECT_EQ(TestFiles::ReadBytes(dir / "old.txt"), "new\r\n");
  EXPECT_EQ(dir.Listing(), "folder;old.txt;");
}

// A folder without write permission, met as a user whom the permission bits bind
// (as root, the case runs as nobody): the old file stays as it was, in both
// encodings, and no temporary file is left.
// A file without read permission, met as a user whom the permission bits bind:
// the read fails, and says so.
TEST(ReadTextFile, AFileWithoutReadPermissionIsNotRead) {
#ifdef _WIN32
  GTEST_SKIP() << "the permission bits lock no file on Windows";
#else
  JWW_RUN_UNPRIVILEGED([] {
    TestFiles::TScratchDir dir;
    TestFiles::WriteBytes(dir / "locked.txt", "\xEF\xBB\xBFtext\r\n");
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::owner_write);
    ASSERT_FALSE(std::ifstream(dir / "locked.txt").is_open()) << "the file is readable";
    std::u16string text = u"before";
    TTextEncoding enc{};
    EXPECT_FALSE(MyFunc::ReadTextFile(U16(dir / "locked.txt"), text, enc));
  });
#endif
}

TEST(WriteTextFile, AFolderWithoutWritePermissionKeepsTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "the permission bits lock no folder on Windows";
#else
  JWW_RUN_UNPRIVILEGED([] {
    namespace fs = std::filesystem;
    TestFiles::TScratchDir dir;
    TestFiles::WriteBytes(dir / "old.txt", "old");
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_FALSE(std::ofstream(dir / "probe").is_open()) << "the folder is writable";
    const Lines lines = {u"new"};
    for (const bool utf8 : {true, false}) {
      SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI code page");
      EXPECT_FALSE(MyFunc::WriteTextFile(U16(dir / "old.txt"), lines, utf8));
      EXPECT_FALSE(MyFunc::WriteTextFile(U16(dir / "new.txt"), lines, utf8));
      EXPECT_EQ(TestFiles::ReadBytes(dir / "old.txt"), "old");
      EXPECT_EQ(dir.Listing(), "old.txt;");
    }
  });
#endif
}

// Each step of the replacement failing, forced: replacing only keeps the old file
// as it was; replacing or writing in place writes the file itself instead, and
// when that fails too empties it: the host never reads part of the lines. Never
// a temporary file left behind.
TEST(WriteTextFile, EachFailingStepInBothModes) {
  using MyFunc::TWriteMode;
  using MyFunc::FileIo::TFaultPlan;
  struct TCase {
    const char* name;
    void (*set)(TFaultPlan&);
    const char* replaceOnly; // the file afterwards
    const char* orInPlace;
  };
  const TCase cases[] = {
      {"nothing fails", [](TFaultPlan&) {}, "new\r\n", "new\r\n"},
      {"temporary file not created", [](TFaultPlan& p) { p.tempCreateFails = true; }, "old",
       "new\r\n"},
      {"temporary file not written", [](TFaultPlan& p) { p.tempWriteFailsAfter = 2; }, "old",
       "new\r\n"},
      {"rename refused", [](TFaultPlan& p) { p.renameFails = true; }, "old", "new\r\n"},
      {"rename refused, no in-place open",
       [](TFaultPlan& p) {
         p.renameFails = true;
         p.inPlaceOpenFails = true;
       },
       "old", "old"},
      {"rename refused, in-place write fails part-way",
       [](TFaultPlan& p) {
         p.renameFails = true;
         p.inPlaceWriteFailsAfter = 2;
       },
       "old", ""},
  };
  TestFiles::TScratchDir dir;
  const Lines lines = {u"new"};
  for (const TCase& c : cases) {
    for (const TWriteMode mode : {TWriteMode::ReplaceOnly, TWriteMode::ReplaceOrInPlace}) {
      const bool inPlace = mode == TWriteMode::ReplaceOrInPlace;
      SCOPED_TRACE(std::string(c.name) + (inPlace ? ", or in place" : ", replace only"));
      TestFiles::WriteBytes(dir / "f.txt", "old");
      TFaultPlan plan;
      c.set(plan);
      bool ok;
      {
        TestFiles::TForcedFaults faults(plan);
        ok = MyFunc::WriteTextFile(U16(dir / "f.txt"), lines, false, mode);
      }
      const std::string want = inPlace ? c.orInPlace : c.replaceOnly;
      EXPECT_EQ(ok, want == "new\r\n");
      EXPECT_EQ(TestFiles::ReadBytes(dir / "f.txt"), want);
      EXPECT_EQ(dir.Listing(), "f.txt;");
    }
  }
}

#ifndef _WIN32
// A real write error, as an administrator meets it too: a limit on the size of
// files makes the temporary file fail part-way; the old file is kept whole.
TEST(WriteTextFile, AWriteErrorKeepsTheOldFile) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "f.txt", "old");
  const Lines lines(100, u"a line long enough to pass the limit");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
  rlimit low = old;
  low.rlim_cur = 500;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
  const bool ok = MyFunc::WriteTextFile(U16(dir / "f.txt"), lines, true);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(ok);
  EXPECT_EQ(TestFiles::ReadBytes(dir / "f.txt"), "old");
  EXPECT_EQ(dir.Listing(), "f.txt;");
}
#endif

} // namespace
