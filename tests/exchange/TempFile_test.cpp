#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "ModelDiff.h"
#include "Reader.h"

#include "Faults.h"
#include "TestFiles.h"

#if __has_include(<nlohmann/json.hpp>)
#include "ModelJson.h"
#define JWW_WHOLE_MODEL 1
#endif

using JwwGaibu::TJGdata;
using TestFiles::Fixture;
using TestFiles::U16;

namespace {

// The whole model as text, to tell any change.
std::string Snapshot(const TJGdata& jg) {
#ifdef JWW_WHOLE_MODEL
  return JwcDump::ModelToJson(jg);
#else
  std::ostringstream s;
  s << jg.MojiCode << ' ' << jg.Jikukaku << ' ' << jg.EntN << ' ' << jg.EntLineN << ' '
    << jg.EntCircN << ' ' << jg.EntTextN << ' ' << jg.CurLGrp << ' ' << jg.LGrpScale[1];
  for (int32_t k = 0; k < jg.EntCircN; ++k)
    s << ' ' << jg.EntCirc[k].cx << ' ' << jg.EntCirc[k].att.Col;
  return s.str();
#endif
}

// What Open says for each way a file can be there or not, and that a file that
// cannot be read whole (a read that fails part-way, forced, in either encoding)
// changes nothing in a model already filled from another file, apart from
// MojiCode.
TEST(Open, SaysWhatItFoundAndAFailedReadChangesNothing) {
  using JwwGaibu::TOpenResult;
  TestFiles::TScratchDir dir;
  // Lines in force and entities, long enough to be read in several blocks.
  std::string body = "hk 30\r\nlg3\r\nhs 1 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
  for (int k = 0; k < 40000; ++k) body += "ci " + std::to_string(k) + " 2 3\r\n";
  body += "ch 0 0 1 0 \"\x95\xB6\x8E\x9A\r\n"; // a text in code page 932
  const std::string utf8 = "\xEF\xBB\xBF" + body;
  TestFiles::WriteBytes(dir / "utf8.txt", utf8);
  TestFiles::WriteBytes(dir / "ansi.txt", body);
  std::filesystem::create_directory(dir / "folder");
  struct TCase {
    const char* name;
    std::u16string path;
    int64_t readFailsAfter;
    TOpenResult result;
  };
  const TCase cases[] = {
      {"missing", U16(dir / "missing.txt"), -1, TOpenResult::Missing},
      {"empty name", u"", -1, TOpenResult::Missing},
      {"a folder", U16(dir / "folder"), -1, TOpenResult::Unreadable},
      {"utf8, read fails at the start", U16(dir / "utf8.txt"), 0, TOpenResult::Unreadable},
      {"utf8, read fails mid-file", U16(dir / "utf8.txt"), int64_t(utf8.size() / 2),
       TOpenResult::Unreadable},
      {"utf8, read fails before the last byte", U16(dir / "utf8.txt"), int64_t(utf8.size() - 1),
       TOpenResult::Unreadable},
      {"ansi, read fails mid-file", U16(dir / "ansi.txt"), int64_t(body.size() / 2),
       TOpenResult::Unreadable},
      {"utf8, read whole", U16(dir / "utf8.txt"), -1, TOpenResult::Read},
      {"ansi, read whole", U16(dir / "ansi.txt"), -1, TOpenResult::Read},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    TestFiles::WriteBytes(dir / "before.txt", "\xEF\xBB\xBFhk 45\r\nlc5\r\nci 9 9 9\r\n");
    ASSERT_EQ(jg.Open(U16(dir / "before.txt")), TOpenResult::Read);
    ASSERT_TRUE(jg.MojiCode);
    TJGdata expected = jg;
    expected.MojiCode = false;
    MyFunc::FileIo::TFaultPlan plan;
    plan.readFailsAfter = c.readFailsAfter;
    TOpenResult result;
    {
      TestFiles::TForcedFaults faults(plan);
      result = jg.Open(c.path);
    }
    EXPECT_EQ(result, c.result);
    if (c.result != TOpenResult::Read) {
      EXPECT_EQ(Snapshot(jg), Snapshot(expected));
      continue;
    }
    // Read: the file's lines came on top of what was there, in its encoding.
    EXPECT_EQ(jg.MojiCode, c.path == U16(dir / "utf8.txt"));
    EXPECT_EQ(jg.Jikukaku, 30);
    EXPECT_EQ(jg.LGrpScale[1], 7);
    ASSERT_EQ(jg.EntCircN, 40001);
    EXPECT_EQ(jg.EntCirc[0].cx, 9);
    EXPECT_EQ(jg.EntCirc[40000].cx, 39999);
    EXPECT_EQ(jg.EntCirc[40000].att.Col, 5); // the colour in force from before
    ASSERT_EQ(jg.EntTextN, 1);
    if (!jg.MojiCode && TestFiles::Cp932Missing().empty()) {
      EXPECT_EQ(jg.EntText[0].st, u"文字");
    }
  }
}

TEST(OpenTempFile, UnreadableFileLeavesTheModelAndClearsMojiCode) {
  TestFiles::TScratchDir dir;
  std::filesystem::create_directory(dir / "JWC_TEMP.TXT");
  const std::u16string paths[] = {U16(dir / "missing.txt"), u"", U16(dir / "JWC_TEMP.TXT")};
  for (const auto& p : paths) {
    TJGdata jg;
    jg.MojiCode = true;
    EXPECT_FALSE(jg.OpenTempFile(p));
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.ZumenXsize, 1189.0);
  }
}

// MojiCode is set by the UTF-8 mark only: the same text without it, or in
// UTF-16 with its mark, reads as before.
TEST(OpenTempFile, MojiCodeFollowsTheUtf8Mark) {
  const std::pair<const char*, bool> cases[] = {
      {"utf8_bom.txt", true},    {"utf8_invalid.txt", true}, {"bom_only.txt", true},
      {"utf8_nobom.txt", false}, {"utf16le_bom.txt", false}, {"utf16be_bom.txt", false},
      {"cp932.txt", false},      {"only_breaks.txt", false}, {"empty.txt", false},
  };
  for (const auto& [file, moji] : cases) {
    SCOPED_TRACE(file);
    TJGdata jg;
    jg.MojiCode = !moji;
    EXPECT_FALSE(jg.OpenTempFile(U16(Fixture(std::string("textfile/") + file))));
    EXPECT_EQ(jg.MojiCode, moji);
  }
}

// Every line reaches the parser, first to last, whatever the encoding and the
// line breaks: the last "hk" line decides the axis angle.
TEST(OpenTempFile, HandsEveryLineToTheParserInOrder) {
  const std::pair<std::string, double> cases[] = {
      {"hk 10\r\nhk 20", 20},
      {"\xEF\xBB\xBFhk 10\rhk 30\n", 30},
      {std::string("\xFF\xFEh\0k\0 \0"
                   "4\0\n\0",
                   12),
       4},
      {std::string("\xFE\xFF\0h\0k\0 \0"
                   "5\0\r\0\r",
                   14),
       5},
  };
  TestFiles::TScratchDir dir;
  for (const auto& [bytes, angle] : cases) {
    TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", bytes);
    TJGdata jg;
    jg.OpenTempFile(U16(dir / "JWC_TEMP.TXT"));
    EXPECT_EQ(jg.Jikukaku, angle);
  }
}

// A file larger than the blocks it is read in: no line is lost or split at the
// block edges.
TEST(OpenTempFile, ReadsEveryLineOfALargeFile) {
  std::string bytes = "\xEF\xBB\xBF";
  for (int k = 0; k < 60000; ++k) bytes += k % 2 ? "ci 1 2 3\r\n" : "ci 10.5 -20.25 3.125\r";
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", bytes);
  TJGdata jg;
  jg.OpenTempFile(U16(dir / "JWC_TEMP.TXT"));
  EXPECT_TRUE(jg.MojiCode);
  ASSERT_EQ(jg.EntCircN, 60000);
  EXPECT_EQ(jg.EntCirc[59998].cr, 3.125);
  EXPECT_EQ(jg.EntCirc[59999].cx, 1.0);
}

// The text of a file larger than the pieces it is read in: lines cut at every
// piece's end (CR LF split between pieces, multi-byte characters cut), a line
// longer than a piece, no break at the end.
std::string LinesOfALargeFile() {
  static const char* const kLines[] = {
      "ci 1 2 3", "ch 0 0 1 0 \"文字の列", "1.5 2 3 4",  "lg3",   "pl", "ch 1 1 1 0 \"ｱｲｳ",
      "msg",      "cs 1 2 3 4 \"5",        "sl 0 0 1 1", "pt 1 2"};
  static const char* const kBreaks[] = {"\r\n", "\n", "\r"};
  std::mt19937 rng(7);
  std::string body;
  bool longLine = false;
  while (body.size() < (size_t{13} << 20)) {
    if (!longLine && body.size() > (size_t{5} << 20)) {
      body += "ch 0 0 1 0 \""; // about 6 MB of one text
      for (int k = 0; k < 2'000'000; ++k) body += "あ";
      body += "\r\n";
      longLine = true;
    }
    body += kLines[rng() % std::size(kLines)];
    body += kBreaks[rng() % std::size(kBreaks)];
  }
  body += "ci 7 8 9"; // no break at the end
  return body;
}

// The file of bytes read in pieces gives the model whole holds; and a read that
// fails in a later piece, or in the estimate of its lines (which reads by
// position), changes nothing.
void ExpectReadInPieces(const std::string& bytes, const TJGdata& whole) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "big.txt", bytes);
  TJGdata read;
  ASSERT_EQ(read.Open(U16(dir / "big.txt")), JwwGaibu::TOpenResult::Read);
  EXPECT_EQ(JwwGaibu::TModelDiff::Of(whole, read), "");
  EXPECT_EQ(read.EntCirc[read.EntCircN - 1].cx, 7.0);

  TJGdata kept;
  ASSERT_EQ(kept.Open(U16(Fixture("reader/every_kind.txt"))), JwwGaibu::TOpenResult::Read);
  const TJGdata before = kept;
  const auto size = static_cast<int64_t>(bytes.size());
  const struct {
    const char* name;
    MyFunc::FileIo::TFaultPlan plan;
  } faults[] = {
      {"a read fails in the second piece", {.readFailsAfter = int64_t{5} << 20}},
      {"a read fails in the last piece", {.readFailsAfter = size - (1 << 20)}},
      {"the estimate's first read fails", {.readAtFailsBeyond = 0}},
      {"the estimate's read fails mid-file", {.readAtFailsBeyond = size / 2}},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    TestFiles::TForcedFaults forced(f.plan);
    EXPECT_EQ(kept.Open(U16(dir / "big.txt")), JwwGaibu::TOpenResult::Unreadable);
    kept.MojiCode = true;
    EXPECT_EQ(JwwGaibu::TModelDiff::Of(before, kept), "");
  }
}

TEST(Open, AUtf8FileReadInPiecesIsReadWhole) {
  const std::string body = LinesOfALargeFile();
  TJGdata whole;
  JwwGaibu::ParseUtf8Lines(whole, body);
  whole.MojiCode = true;
  ExpectReadInPieces("\xEF\xBB\xBF" + body, whole);
}

// The same lines in code page 932: the model of the file decoded whole.
TEST(Open, ACodePage932FileReadInPiecesIsReadWhole) {
  JWW_NEED_CP932();
  const std::string bytes = MyFunc::Utf16ToAnsi(MyFunc::Utf8ToUtf16(LinesOfALargeFile()));
  TJGdata whole;
  MyFunc::ForEachLine(MyFunc::AnsiToUtf16(bytes),
                      [&whole](std::u16string_view line) { JwwGaibu::ParseLine(whole, line); });
  ExpectReadInPieces(bytes, whole);
}

// Numbers read from the file are exactly the values StrToFloatSafe gives for
// their text, sign of zero included: plain decimals of every length around the
// 15 digits that are read directly, and the forms that are not.
TEST(OpenTempFile, NumbersReadAsStrToFloatSafe) {
  std::vector<std::string> numbers = {"0",
                                      "-0",
                                      "+0",
                                      "0.",
                                      "-.0",
                                      ".5",
                                      "-.5",
                                      "5.",
                                      "+7.25",
                                      "007",
                                      ".",
                                      "-",
                                      "+",
                                      "1..2",
                                      "1.2.3",
                                      "--1",
                                      "1e5",
                                      "1E-3",
                                      "-2.5e+2",
                                      "0x10",
                                      "1,5",
                                      "１２",
                                      "99999999999999.9",
                                      "999999999999999",
                                      "9999999999999999",
                                      "0.000000000000001",
                                      "0.0000000000000001",
                                      "123456789012.345",
                                      "-0.1",
                                      "0.3",
                                      "2.675",
                                      "1.005",
                                      "4503599627370497",
                                      "9007199254740993",
                                      "179769313486231570000000"};
  std::mt19937_64 rng(7);
  for (int k = 0; k < 3000; ++k) {
    // Random digit strings of 1 to 17 digits with the point anywhere.
    const int digits = 1 + static_cast<int>(rng() % 17);
    std::string s = rng() % 2 ? "-" : "";
    const int point = static_cast<int>(rng() % static_cast<uint64_t>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) s += '.';
      s += static_cast<char>('0' + rng() % 10);
    }
    numbers.push_back(s);
  }
  std::string bytes = "\xEF\xBB\xBF";
  for (const std::string& n : numbers) bytes += "ci " + n + " 1 1\r\n";
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", bytes);
  TJGdata jg;
  jg.OpenTempFile(U16(dir / "JWC_TEMP.TXT"));
  ASSERT_EQ(jg.EntCircN, static_cast<int32_t>(numbers.size()));
  for (size_t k = 0; k < numbers.size(); ++k) {
    const double want = MyFunc::StrToFloatSafe(MyFunc::Utf8ToUtf16(numbers[k]));
    const double got = jg.EntCirc[k].cx;
    EXPECT_TRUE(std::memcmp(&want, &got, sizeof want) == 0)
        << numbers[k] << ": " << got << " instead of " << want;
  }
}

} // namespace
