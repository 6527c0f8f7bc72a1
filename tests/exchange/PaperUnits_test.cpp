// The factor from paper millimetres to an entity's file units, for files the
// host wrote with and without "bz".
#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <string>

using namespace JwwGaibu;

namespace {

const std::u16string kScales = u"hs 100 1 50 1 1 1 1 1 1 1 1 1 1 1 1 200\n";

struct TCase {
  const char* name;
  bool bz;       // the file holds "bz"
  int32_t lgrp;  // the entity's layer group
  double factor; // paper millimetres times this are file units
};

const TCase kCases[] = {
    {"a 1:100 group without bz", false, 0, 100},
    {"a 1:1 group without bz", false, 1, 1},
    {"another group's own scale", false, 2, 50},
    {"the last group", false, 15, 200},
    {"bz: paper millimetres in every group", true, 0, 1},
    {"bz: even the group of 1:200", true, 15, 1},
    {"a group below 0", false, -1, 1},
    {"a group above 15", false, 16, 1},
};

TEST(PaperUnits, FactorOfEachGroupAsTheFileSaysIt) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    jg.ReadTempText(u"hq\n" + std::u16string(c.bz ? u"bz\n" : u"") + kScales);
    EXPECT_EQ(jg.PaperToFileFactor(c.lgrp), c.factor);
  }
}

TEST(PaperUnits, MovingByPaperMillimetresLandsAsTheHostDraws) {
  // A line of group 0 (1:100) moved 5 mm on paper: 500 drawing units in a file
  // without bz, 5 in one with it; both are 5 mm on the printed sheet.
  for (const bool bz : {false, true}) {
    SCOPED_TRACE(bz ? "bz" : "drawing units");
    TJGdata jg;
    jg.ReadTempText(u"hq\n" + std::u16string(bz ? u"bz\n" : u"") + kScales +
                    u"lg0\nly0\n0 0 10 0\n");
    ASSERT_EQ(jg.Lines().size(), 1u);
    const TJwwEntLine& l = jg.Lines()[0];
    const double moved = l.x1 + 5 * jg.PaperToFileFactor(l.att.LGrp);
    const double onPaper = (moved - l.x1) / (bz ? 1.0 : jg.LGrpScale[0]);
    EXPECT_DOUBLE_EQ(onPaper, 5);
  }
}

} // namespace
