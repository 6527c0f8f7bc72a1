// The look ahead over the host's file: the records it counts per kind, against
// what the line parser appends for the same lines, and the room it reserves.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"
#include "Reader.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JwwGaibu {
namespace {

// Each group of lines, as the host writes them: the count per kind is what the
// parser appends, so every array grows exactly once.
TEST(CountEntityLines, AgreesWithTheParser) {
  const struct {
    const char* name;
    std::string lines;
  } cases[] = {
      {"lines", "1 2 3 4\r\n-1.5 .2 +3 4e1\r\n"},
      {"line in a curve group", "pl\r\n0 0 1 1\r\n1 1 2 2\r\n#\r\n"},
      {"circles and arcs", "ci 1 2 3\r\nci 1 2 3 0 90 1 0\r\nci 1 2\r\n"},
      {"texts", "ch 0 0 1 0 \"A B\r\ncv 0 0 1 0 x\r\ncz 0 0 1 0 \"\r\nc2 1 2 3 4 \"y\r\n"},
      {"a dimension", "msg\r\n0 0 10 0\r\ncs 5 1 1 0 \"10\r\n"},
      {"a dimension text without its context", "cs 5 1 1 0 \"10\r\n"},
      {"context closed by an entity", "msg\r\nci 0 0 1\r\ncs 5 1 1 0 \"10\r\n"},
      {"points and markers", "pt 1 2\r\npt 1 2 1 0 3\r\n"},
      {"block", "BL 1 2 部品\r\n"},
      {"solids", "sl 0 0 1 0 1 1 0 1\r\nsl 0 0 1 0 1 1\r\nsl 0 0 1 1\r\n"
                 "sc 0 0 1 1 0 0 6.28 0\r\nse 0 0 1 1 0 0 6.28 0\r\n"
                 "so 0 0 1 1 0 0 6.28 0.5\r\nsg 0 0 1 1 0 0 6.28 0.5\r\n"},
      {"state lines take four tokens first", "lg1 2 3 4\r\nhk 1 2 3\r\nlc10 255\r\n"},
      {"blanks, tabs and a trailing blank", "  ci\t1  2 3\r\nci 1 2 3 \r\n"},
      {"lone CR and LF breaks", "ci 1 2 3\rci 1 2 3\nci 1 2 3"},
      {"an equals sign ends the splitting", "file=C:\\a b c d.jww\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TEntityCounts counts = CountEntityLines(c.lines);
    TJGdata jg;
    MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + c.lines, [&jg](std::u16string_view line) {
      TJGdataProbe::ParseTempLine(jg, line);
    });
    for (int kind = 1; kind <= kEntKindCount; ++kind) EXPECT_EQ(counts.n[kind], ParsedCount(jg, kind)) << kind;
    EXPECT_EQ(counts.Total(), jg.EntN);
  }
}

// Reading a file reserves each array once, to the length the growth rule gives
// it: the length follows the rule, and the capacity is no larger.
TEST(ReserveForCounts, EachArrayGrowsOnceToItsLength) {
  std::string bytes = "\xEF\xBB\xBF";
  for (int k = 0; k < 2500; ++k) bytes += "ci 1 2 3\r\n1 2 3 4\r\n";
  for (int k = 0; k < 1001; ++k) bytes += "ch 0 0 1 0 \"t\r\n";
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "f.txt", bytes);
  TJGdata jg;
  ASSERT_EQ(jg.Open(TestFiles::U16(dir / "f.txt")), TOpenResult::Read);
  EXPECT_EQ(jg.EntCircN, 2500);
  EXPECT_EQ(jg.EntCirc.size(), 3000u);
  EXPECT_EQ(jg.EntCirc.capacity(), 3000u);
  EXPECT_EQ(jg.EntLine.capacity(), 3000u);
  EXPECT_EQ(jg.EntText.size(), 2000u);
  EXPECT_EQ(jg.EntText.capacity(), 2000u);
  EXPECT_EQ(jg.EntN, 6001);
  EXPECT_EQ(jg.EntNo.size(), 7000u);
  EXPECT_EQ(jg.EntNo.capacity(), 7000u);
  EXPECT_TRUE(jg.EntArc.empty());

  // A second file on top: room for the new records beyond those already held.
  ASSERT_EQ(jg.Open(TestFiles::U16(dir / "f.txt")), TOpenResult::Read);
  EXPECT_EQ(jg.EntCircN, 5000);
  EXPECT_EQ(jg.EntCirc.size(), 5000u);
  EXPECT_EQ(jg.EntCirc.capacity(), 5000u);
}

} // namespace
} // namespace JwwGaibu

namespace JwwGaibu {
namespace {

// A large file is estimated from samples: for a drawing whose kinds are spread
// over it, never below the count and not far above it; a kind that only the end
// of the file holds may be missed, and then its array grows as the parser asks.
TEST(EstimateEntityLines, LargeFilesFromSamples) {
  std::string mixed;
  int lines = 0;
  while (mixed.size() < (size_t{12} << 20)) {
    mixed +=
        "1.5 2.5 3.5 4.5\r\nci 10 20 5\r\nch 0 0 1 0 \"文字\r\n2 3 4 5\r\nsl 0 0 1 0 1 1 0 1\r\n";
    ++lines;
  }
  const TEntityCounts exact = CountEntityLines(mixed);
  const TEntityCounts estimate = EstimateEntityLines(mixed);
  for (int kind = 1; kind <= kEntKindCount; ++kind) {
    EXPECT_GE(estimate.n[kind], exact.n[kind]) << kind;
    EXPECT_LE(estimate.n[kind], exact.n[kind] * 3 / 2 + 1000) << kind;
  }
  EXPECT_EQ(exact.n[kEntLine], 2 * lines);

  // Texts only in the last hundredth: whatever the estimate, the file reads whole.
  std::string tail = mixed.substr(0, mixed.size() / 2);
  tail += std::string(mixed.size() / 2, ' ').replace(0, 2, "\r\n");
  for (int k = 0; k < 20000; ++k) tail += "cv 1 2 3 4 \"x\r\n";
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "f.txt", "\xEF\xBB\xBF" + tail);
  TJGdata jg;
  ASSERT_EQ(jg.Open(TestFiles::U16(dir / "f.txt")), TOpenResult::Read);
  EXPECT_EQ(jg.EntTextN, lines / 2 + 20000);
  EXPECT_EQ(jg.EntText.size() % 1000, 0u);
  EXPECT_GE(jg.EntText.size(), static_cast<size_t>(jg.EntTextN));
}

} // namespace
} // namespace JwwGaibu
