/*
 * Checks what an answer inherits from the selection it replies to. PrepareAnswer must run before
 * the answer's lines are read, because each entity takes the settings in force when its line is
 * read; the lines may then override them.
 */
#include <gtest/gtest.h>

#include <JwwGaibu/JwwGaibu.h>

using JwwGaibu::TJGdata;

namespace {

// The answer to selection, read as the host reads it back.
TJGdata Answer(const TJGdata& selection, std::u16string_view lines) {
  TJGdata answer;
  JwwGaibu::PrepareAnswer(selection, answer);
  answer.ReadTempText(lines);
  return answer;
}

} // namespace

TEST(PrepareAnswer, ReadWithTheSelectionsHeaderAndCurrentSettings) {
  TJGdata selection;
  selection.ReadTempText(u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nhcw 2 3 4 5 6 7 8 9 10 11\n"
                         u"hch 2 3 4 5 6 7 8 9 10 12\nhcd 0 0 0.5 0 0 0 0 0 0 0\n"
                         u"hcc 1 2 3 4 5 6 7 8 9 10\nlg1\nly3\nlc4\nlt2\ncn3\n"
                         u"cn\"$ＭＳ 明朝\n");
  struct Case {
    const char16_t* lines;
    int32_t lgrp, lay, col, ltp;
    double mw, mh, md;
  };
  // The selection ends on cn3, so the first text has the third entries of hcw, hch, hcd and hcc:
  // 4, 4, 0.5 and colour 3. The circle takes colour 4 from lc4. After cn10 the tenth entries
  // apply, and cn0 gives width, height, spacing and colour itself.
  const Case cases[] = {
      // Nothing set: the host's current group, layer, colour, line type, kind.
      {u"ch 0 0 1 0 \"A\n", 1, 3, 3, 2, 4, 4, 0.5},
      {u"ci 0 0 5\n", 1, 3, 4, 2, 0, 0, 0},
      // Its own settings, with the selection's text kinds.
      {u"lg0\nly0\nlc6\nlt1\ncn10\nch 0 0 1 0 \"A\n", 0, 0, 10, 1, 11, 12, 0},
      {u"cn0 7 8 1 2\nch 0 0 1 0 \"A\n", 1, 3, 2, 2, 7, 8, 1},
  };
  for (const Case& c : cases) {
    const TJGdata a = Answer(selection, c.lines);
    ASSERT_EQ(a.EntN, 1) << static_cast<int>(c.lgrp);
    const JwwGaibu::TJwwEntAttr& att = a.EntTextN ? a.EntText[0].att : a.EntCirc[0].att;
    EXPECT_EQ(att.LGrp, c.lgrp);
    EXPECT_EQ(att.Lay, c.lay);
    EXPECT_EQ(att.Col, c.col);
    EXPECT_EQ(att.Ltp, c.ltp);
    if (a.EntTextN) {
      EXPECT_EQ(a.EntText[0].mw, c.mw);
      EXPECT_EQ(a.EntText[0].mh, c.mh);
      EXPECT_EQ(a.EntText[0].md, c.md);
      EXPECT_EQ(a.EntText[0].fo, u"ＭＳ 明朝");
    }
    EXPECT_EQ(a.LGrpScale[1], 50);
  }
}

TEST(PrepareAnswer, KeepsItsOwnUnits) {
  TJGdata paper;
  paper.ReadTempText(u"bz\n");
  // Zusun follows the answer's own "bz" line, whichever units the selection used.
  EXPECT_FALSE(Answer(paper, u"ci 0 0 5\n").Zusun);
  EXPECT_TRUE(Answer(TJGdata(), u"bz\nci 0 0 5\n").Zusun);
}
