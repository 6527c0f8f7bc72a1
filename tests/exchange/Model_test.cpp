/*
 * Checks the drawing model in memory: its defaults, how its arrays grow, and what each reset
 * clears or keeps. Entities are added with AppendEnt, which raises the kind's own count and EntN,
 * notes the entity in the order list EntNo and stamps it with the attributes of the writer state.
 * That state is set through TJGdataProbe and read back with GetWriterState. DataInit empties the
 * whole drawing except RGB, while S_Init touches only part of the writer state, so a change to
 * either reset has to keep the two lists of survivors apart.
 */
#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include "EntStore.h"
#include "Probe.h"

using namespace JwwGaibu;

namespace {

// The font the writer state starts with and S_Init restores. CurFont of a new model is empty
// instead, so the two must not be confused.
const std::u16string kFont = u"<ＭＳ ゴシック>";

TEST(Model, NewModelHoldsEveryDefault) {
  TJGdata jg;
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_FALSE(jg.Zusun);
  EXPECT_FALSE(jg.WidF);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.ZumenYsize, 841.0);
  for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
  // Text kinds and colours are counted from 1, so the loops run to 10 and 356 inclusive and leave
  // out element 0.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(jg.Mojisyu[i].W, 3.0);
    EXPECT_EQ(jg.Mojisyu[i].H, 3.0);
    EXPECT_EQ(jg.Mojisyu[i].D, 0.0);
    EXPECT_EQ(jg.Mojisyu[i].C, 2);
  }
  for (int i = 1; i <= 356; ++i) EXPECT_EQ(jg.RGB[i], 0);
  EXPECT_TRUE(jg.CurFont.empty());
  EXPECT_TRUE(jg.ZumenFile.empty());
  // Several fields are gathered in one vector so that a single comparison covers them; the
  // expected values stand in the same order as the fields.
  EXPECT_EQ(std::vector<int32_t>(
                {jg.CurLGrp, jg.CurLay, jg.CurCol, jg.CurLtp, jg.CurWid, jg.CurMjs, jg.CurMjsC}),
            std::vector<int32_t>({0, 0, 1, 1, 0, 1, 1}));
  EXPECT_EQ(std::vector<double>({jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.Jikukaku, jg.AreaX1,
                                 jg.AreaY1, jg.AreaX2, jg.AreaY2}),
            std::vector<double>({2, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(jg.LGrpStat, std::vector<int32_t>(16, 0));
  EXPECT_EQ(jg.LGrpName, std::vector<std::u16string>(16));
  EXPECT_EQ(jg.LayStat, std::vector<int32_t>(256, 0));
  EXPECT_EQ(jg.LayName, std::vector<std::u16string>(256));
  ASSERT_EQ(jg.IPoints.size(), 100u);
  for (const auto& p : jg.IPoints) EXPECT_TRUE(!p.flg && p.x == 0 && p.y == 0 && p.sta == 0);
  EXPECT_EQ(jg.IPointN, 0);
  const TJwwEntLine& sun = jg.EntSunLine;
  EXPECT_EQ(std::vector<int32_t>({sun.att.IPNo, sun.att.LGrp, sun.att.Lay, sun.att.Col, sun.att.Ltp,
                                  sun.att.Wid, sun.att.Attr, sun.CrvNo}),
            std::vector<int32_t>({0, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(std::vector<double>({sun.x1, sun.y1, sun.x2, sun.y2}),
            std::vector<double>({0, 0, 1, 0}));
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_TRUE(jg.EntNo.empty() && jg.EntLine.empty() && jg.EntSldG.empty());
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(jg.t_PLineN, 0);
  EXPECT_EQ(jg.aCol, 0);
  EXPECT_EQ(jg.aSCol, 0);

  const TJwwWriterState w = jg.GetWriterState();
  for (bool f : {w.w_FlgLGrp, w.w_FlgLay, w.w_FlgCol, w.w_FlgLtp, w.w_FlgWid, w.w_FlgMjs,
                 w.w_FlgMbs, w.w_FlgFont, w.w_FlgPCol, w.w_FlgSCol})
    EXPECT_TRUE(f);
  EXPECT_EQ(std::vector<int32_t>({w.w_IPNo, w.w_LGrp, w.w_Lay, w.w_Col, w.w_Ltp, w.w_Wid, w.w_Mjs,
                                  w.w_MjsC, w.w_Mbs, w.w_Attr, w.w_CrvNo, w.w_PtCol, w.w_SlCol}),
            std::vector<int32_t>({0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(std::vector<double>({w.w_MjsW, w.w_MjsH, w.w_MjsD}), std::vector<double>({2, 2, 0}));
  EXPECT_EQ(w.w_Font, kFont);
  EXPECT_FALSE(w.w_CrvFl);
  EXPECT_FALSE(w.w_DimFl);
}

TEST(Model, ArraysGrowInBlocksOfAThousand) {
  TJGdata jg;
  // 999 lines, then circles: each kind's array follows its own count, the
  // order list follows EntN.
  for (int i = 0; i < 999; ++i) AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine);
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  EXPECT_EQ(jg.EntNo.size(), 1000u);
  AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine); // the 1000th line
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  // The thousand lines have filled EntNo, so this circle makes it grow to 2000 and gives EntCirc
  // its first block. EntLine stays at 1000 until a line of its own needs the room.
  AppendEnt(jg, kEntCirc, jg.EntCircN, jg.EntCirc); // the 1001st entity
  ASSERT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntCirc.size(), 1000u);
  AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine); // the 1001st line
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  // The array size is not the number of entities: there are 1001 lines in 2000 places, so loops
  // must run to the count.
  EXPECT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntN, 1002);
  EXPECT_EQ(jg.EntNo[1000].yn, kEntCirc);
  // Position 1001 in the order list is the last line, and it points to index 1000 of EntLine,
  // because the circle before it took a position but no place among the lines.
  EXPECT_EQ(jg.EntNo[1001].no, 1000);
  // Spares beyond the count are zero-filled.
  EXPECT_EQ(jg.EntLine[1999].x2, 0.0);
  // A colour of 0 shows that a spare never took the writer state, whose default colour is 1; an
  // entity gets its attributes when it is appended.
  EXPECT_EQ(jg.EntLine[1999].att.Col, 0);
}

TEST(Model, AppendsKeepTheirOrderAndTakeTheWriterState) {
  TJGdata jg;
  TJGdataProbe::w_Col(jg) = 5;
  TJGdataProbe::w_IPNo(jg) = 7;
  TJGdataProbe::w_Attr(jg) = 16;
  AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine);
  AppendEnt(jg, kEntCirc, jg.EntCircN, jg.EntCirc);
  AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine);
  ASSERT_EQ(jg.EntN, 3);
  const std::pair<int32_t, int32_t> order[] = {{1, 0}, {2, 0}, {1, 1}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(jg.EntNo[k].yn, order[k].first);
    EXPECT_EQ(jg.EntNo[k].no, order[k].second);
  }
  const TJwwEntAttr& a = jg.EntLine[1].att;
  // Colour 5, IPNo 7 and Attr 16 come from the values set above; line type 1 and the zeros are the
  // writer state's defaults.
  EXPECT_EQ(std::vector<int32_t>({a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr}),
            std::vector<int32_t>({7, 0, 0, 5, 1, 0, 16}));

  TJwwEntAttr copy;
  // Seven different values, so that a field left out or swapped with another shows.
  const TJwwEntAttr src{1, 2, 3, 4, 5, 6, 7};
  jg.CopyEntAttr(copy, src);
  EXPECT_EQ(std::vector<int32_t>(
                {copy.IPNo, copy.LGrp, copy.Lay, copy.Col, copy.Ltp, copy.Wid, copy.Attr}),
            std::vector<int32_t>({1, 2, 3, 4, 5, 6, 7}));
}

TEST(Model, DataInitEmptiesAFilledModelButKeepsRGB) {
  TJGdata jg;
  jg.RGB[1] = 255;
  jg.RGB[356] = 65536;
  jg.LayStat[17] = 3;
  jg.LayName[17] = u"壁";
  jg.LGrpName[2] = u"g";
  jg.ZumenXsize = 420;
  jg.MojiCode = true;
  jg.IPoints[3].flg = true;
  // 1500 texts take the arrays past their first block, so the reset is tried on arrays that have
  // grown.
  for (int i = 0; i < 1500; ++i) AppendEnt(jg, kEntText, jg.EntTextN, jg.EntText).st = u"t";
  AppendEnt(jg, kEntSldG, jg.EntSldGN, jg.EntSldG);
  jg.t_MemN = 2;
  jg.t_Mem.assign(1000, u"x");
  jg.t_PLineN = 1;
  jg.t_PLine.resize(1000);
  TJGdataProbe::w_CrvFl(jg) = true;

  jg.DataInit();
  TJGdata fresh;
  EXPECT_EQ(jg.RGB[1], 255);
  EXPECT_EQ(jg.RGB[356], 65536);
  EXPECT_EQ(jg.LayStat, fresh.LayStat);
  EXPECT_EQ(jg.LayName, fresh.LayName);
  EXPECT_EQ(jg.LGrpName, fresh.LGrpName);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_FALSE(jg.IPoints[3].flg);
  // No count can be negative, so a sum of 0 means that each of the five is 0.
  EXPECT_EQ(jg.EntN + jg.EntTextN + jg.EntSldGN + jg.t_MemN + jg.t_PLineN, 0);
  EXPECT_TRUE(jg.EntNo.empty() && jg.EntText.empty() && jg.EntSldG.empty() && jg.t_Mem.empty() &&
              jg.t_PLine.empty());
  EXPECT_FALSE(jg.GetWriterState().w_CrvFl);

  // DataFree releases the arrays; DataInit makes the model usable again.
  jg.DataFree();
  // Even the arrays of fixed length are gone after DataFree, so indexing LayStat or IPoints is out
  // of range until DataInit gives them back their size.
  EXPECT_TRUE(jg.LayStat.empty() && jg.IPoints.empty());
  jg.DataInit();
  EXPECT_EQ(jg.LayStat.size(), 256u);
  AppendEnt(jg, kEntPnt, jg.EntPntN, jg.EntPnt);
  EXPECT_EQ(jg.EntPnt.size(), 1000u);
}

TEST(Model, SInitResetsTheWriterStateOnly) {
  TJGdata jg;
  using P = TJGdataProbe;
  // Each field is first moved off its default; otherwise a reset could not be told from a field
  // that was left alone.
  P::w_FlgCol(jg) = false;
  P::w_FlgSCol(jg) = false;
  P::w_Col(jg) = 9;
  P::w_Font(jg) = u"x";
  P::w_MjsW(jg) = 7;
  P::w_SlCol(jg) = 4;
  // Left as the reading left them:
  P::w_IPNo(jg) = 3;
  P::w_Attr(jg) = 8;
  P::w_CrvNo(jg) = 12;
  P::w_CrvFl(jg) = true;
  P::w_DimFl(jg) = true;
  jg.CurCol = 6;

  jg.S_Init();
  const TJwwWriterState w = jg.GetWriterState();
  for (bool f : {w.w_FlgLGrp, w.w_FlgLay, w.w_FlgCol, w.w_FlgLtp, w.w_FlgWid, w.w_FlgMjs,
                 w.w_FlgMbs, w.w_FlgFont, w.w_FlgPCol, w.w_FlgSCol})
    EXPECT_TRUE(f);
  EXPECT_EQ(w.w_Col, 1);
  EXPECT_EQ(w.w_Font, kFont);
  EXPECT_EQ(w.w_MjsW, 2.0);
  EXPECT_EQ(w.w_SlCol, 0);
  EXPECT_EQ(w.w_IPNo, 3);
  EXPECT_EQ(w.w_Attr, 8);
  EXPECT_EQ(w.w_CrvNo, 12);
  EXPECT_TRUE(w.w_CrvFl);
  EXPECT_TRUE(w.w_DimFl);
  // CurCol is 6 while w_Col went back to 1: S_Init restores fixed defaults and does not take the
  // drawing's current settings over.
  EXPECT_EQ(jg.CurCol, 6);
}

// A tool's own model class derived from TJGdata names the writer state as
// everyone does, although the model keeps it as a private base.
struct TToolModel : TJGdata {
  // The check is that this compiles. Inside a derived class the name TJwwWriterState is looked up
  // first in the bases, where a private base makes its own name inaccessible, so the model has to
  // make the name available again.
  TJwwWriterState Snapshot() const { return GetWriterState(); }
};

TEST(Model, AClassDerivedFromTheModelSeesTheWriterStateByItsName) {
  TToolModel jg;
  jg.S_Init();
  EXPECT_EQ(jg.Snapshot().w_Col, 1);
}

} // namespace
