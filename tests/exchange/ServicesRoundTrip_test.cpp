// Round trips through the host's file: a selection read from an exchange file, or
// built with the adders, is written back with every override at its keep value and
// read again; the same entities come back with the same attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"

namespace JwwGaibu {
namespace {

namespace fs = std::filesystem;

const std::string kEveryKind = std::string(JWW_FIXTURES_DIR) + "/services/every_kind.txt";

std::u16string U16(const std::string& s) { return MyFunc::Utf8ToUtf16(s); }

class ServicesRoundTrip : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    out_ = fs::temp_directory_path() /
           (std::string("jww_roundtrip_") + info->name() + "_" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove(out_, ec);
  }

  // Writes jg's command buffer to the file and reads it into back, which first
  // learns the text kinds of the header lines (the host knows its own).
  void WriteAndReadBack(TJGdata& jg, TJGdata& back, const std::vector<std::u16string>& header) {
    jg.SaveTempFile(out_.u16string());
    for (const auto& line : header) TJGdataProbe::ParseTempLine(back, line);
    back.OpenTempFile(out_.u16string());
  }

  fs::path out_;
};

// The text-kind lines of the fixture.
std::vector<std::u16string> HeaderLines() {
  std::u16string text;
  MyFunc::TTextEncoding enc{};
  EXPECT_TRUE(MyFunc::ReadTextFile(U16(kEveryKind), text, enc));
  std::vector<std::u16string> header;
  MyFunc::ForEachLine(text, [&](std::u16string_view line) {
    if (line.substr(0, 2) == u"hc") header.emplace_back(line);
  });
  return header;
}

// The attributes that the emitter of each kind writes: group, layer and bits
// always, colour for every kind (texts: their kind's), line type for lines,
// circles and arcs, width where the kind writes one.
void ExpectWrittenAttr(const TJwwEntAttr& a, const TJwwEntAttr& b, int32_t kind,
                       const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(a.LGrp, b.LGrp);
  EXPECT_EQ(a.Lay, b.Lay);
  EXPECT_EQ(a.Col, b.Col);
  EXPECT_EQ(a.Attr, b.Attr);
  if (kind == kEntLine || kind == kEntCirc || kind == kEntArc) {
    EXPECT_EQ(a.Ltp, b.Ltp);
  }
  if (kind <= kEntArc || kind == kEntPnt || kind == kEntMark || kind == kEntSld2 ||
      kind == kEntSldE) {
    EXPECT_EQ(a.Wid, b.Wid);
  }
}

void ExpectSameText(const TJwwEntText& a, const TJwwEntText& b, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(a.no, b.no);
  EXPECT_EQ(a.cc, b.cc);
  EXPECT_EQ(a.cn, b.cn);
  EXPECT_EQ(a.mw, b.mw);
  EXPECT_EQ(a.mh, b.mh);
  EXPECT_EQ(a.md, b.md);
  EXPECT_EQ(a.att.Col, b.att.Col);
  EXPECT_EQ(a.x1, b.x1);
  EXPECT_EQ(a.y1, b.y1);
  EXPECT_EQ(a.x2, b.x2);
  EXPECT_EQ(a.y2, b.y2);
  EXPECT_EQ(MyFunc::Utf16ToUtf8(a.fo), MyFunc::Utf16ToUtf8(b.fo));
  EXPECT_EQ(MyFunc::Utf16ToUtf8(a.st), MyFunc::Utf16ToUtf8(b.st));
}

// Solids carry their RGB value only under colour 10.
template <class T> void ExpectSameSolidColour(const T& a, const T& b) {
  if (a.att.Col == 10) {
    EXPECT_EQ(a.Color, b.Color);
  }
}

// The lines as the polyline walk writes them when curves is set: the lines outside
// curves, then every curve in rising number; otherwise in the model's order.
std::vector<TJwwEntLine> LinesInWritingOrder(const TJGdata& jg, bool curves) {
  std::vector<TJwwEntLine> v(jg.EntLine.begin(), jg.EntLine.begin() + jg.EntLineN);
  if (curves)
    std::stable_sort(v.begin(), v.end(), [](const TJwwEntLine& x, const TJwwEntLine& y) {
      return std::max(x.CrvNo, 0) < std::max(y.CrvNo, 0);
    });
  return v;
}

// Every kind but blocks, record by record; with curves, the lines in writing order
// with their curve numbers.
void ExpectSameEntities(const TJGdata& a, const TJGdata& b, bool curves) {
  ASSERT_EQ(a.EntLineN, b.EntLineN);
  const std::vector<TJwwEntLine> la = LinesInWritingOrder(a, curves),
                                 lb = LinesInWritingOrder(b, curves);
  for (int32_t i = 0; i < a.EntLineN; ++i) {
    const auto &x = la[i], &y = lb[i];
    ExpectWrittenAttr(x.att, y.att, kEntLine, "line " + std::to_string(i));
    EXPECT_EQ(x.x1, y.x1);
    EXPECT_EQ(x.y1, y.y1);
    EXPECT_EQ(x.x2, y.x2);
    EXPECT_EQ(x.y2, y.y2);
    if (curves) {
      EXPECT_EQ(x.CrvNo, y.CrvNo) << "line " << i;
    }
  }
  ASSERT_EQ(a.EntCircN, b.EntCircN);
  for (int32_t i = 0; i < a.EntCircN; ++i) {
    const auto &x = a.EntCirc[i], &y = b.EntCirc[i];
    ExpectWrittenAttr(x.att, y.att, kEntCirc, "circle");
    EXPECT_EQ(x.cx, y.cx);
    EXPECT_EQ(x.cy, y.cy);
    EXPECT_EQ(x.cr, y.cr);
  }
  ASSERT_EQ(a.EntArcN, b.EntArcN);
  for (int32_t i = 0; i < a.EntArcN; ++i) {
    const auto &x = a.EntArc[i], &y = b.EntArc[i];
    ExpectWrittenAttr(x.att, y.att, kEntArc, "arc");
    EXPECT_EQ(x.cx, y.cx);
    EXPECT_EQ(x.cr, y.cr);
    EXPECT_EQ(x.sa, y.sa);
    EXPECT_EQ(x.ea, y.ea);
    EXPECT_EQ(x.he, y.he);
    EXPECT_EQ(x.ka, y.ka);
  }
  ASSERT_EQ(a.EntTextN, b.EntTextN);
  for (int32_t i = 0; i < a.EntTextN; ++i) {
    ExpectWrittenAttr(a.EntText[i].att, b.EntText[i].att, kEntText, "text " + std::to_string(i));
    ExpectSameText(a.EntText[i], b.EntText[i], "text " + std::to_string(i));
  }
  ASSERT_EQ(a.EntPntN, b.EntPntN);
  for (int32_t i = 0; i < a.EntPntN; ++i) {
    ExpectWrittenAttr(a.EntPnt[i].att, b.EntPnt[i].att, kEntPnt, "point");
    EXPECT_EQ(a.EntPnt[i].px, b.EntPnt[i].px);
    EXPECT_EQ(a.EntPnt[i].py, b.EntPnt[i].py);
  }
  ASSERT_EQ(a.EntMarkN, b.EntMarkN);
  for (int32_t i = 0; i < a.EntMarkN; ++i) {
    const auto &x = a.EntMark[i], &y = b.EntMark[i];
    ExpectWrittenAttr(x.att, y.att, kEntMark, "marker");
    EXPECT_EQ(x.px, y.px);
    EXPECT_EQ(x.bai, y.bai);
    EXPECT_EQ(x.ang, y.ang);
    EXPECT_EQ(x.cod, y.cod);
  }
  ASSERT_EQ(a.EntDimN, b.EntDimN);
  for (int32_t i = 0; i < a.EntDimN; ++i) {
    const auto &x = a.EntDim[i], &y = b.EntDim[i];
    SCOPED_TRACE("dimension " + std::to_string(i));
    EXPECT_EQ(x.att.LGrp, y.att.LGrp);
    EXPECT_EQ(x.att.Lay, y.att.Lay);
    // The attribute lines of a dimension go out before its "msg": read back, they
    // belong to its line. The dimension keeps its bits, on one part or the other.
    EXPECT_EQ(x.att.Attr | x.lin.att.Attr, y.att.Attr | y.lin.att.Attr);
    EXPECT_EQ(x.lin.att.Col, y.lin.att.Col);
    EXPECT_EQ(x.lin.att.Ltp, y.lin.att.Ltp);
    EXPECT_EQ(x.lin.att.Wid, y.lin.att.Wid);
    EXPECT_EQ(x.lin.x1, y.lin.x1);
    EXPECT_EQ(x.lin.y1, y.lin.y1);
    EXPECT_EQ(x.lin.x2, y.lin.x2);
    EXPECT_EQ(x.lin.y2, y.lin.y2);
    ExpectSameText(x.txt, y.txt, "its text");
  }
  EXPECT_EQ(b.EntBlkN, 0) << "blocks are not written";
  ASSERT_EQ(a.EntSld2N, b.EntSld2N);
  for (int32_t i = 0; i < a.EntSld2N; ++i) {
    const auto &x = a.EntSld2[i], &y = b.EntSld2[i];
    ExpectWrittenAttr(x.att, y.att, kEntSld2, "solid 2");
    ExpectSameSolidColour(x, y);
    EXPECT_EQ(x.x2, y.x2);
    EXPECT_EQ(x.y2, y.y2);
  }
  ASSERT_EQ(a.EntSld3N, b.EntSld3N);
  for (int32_t i = 0; i < a.EntSld3N; ++i) {
    const auto &x = a.EntSld3[i], &y = b.EntSld3[i];
    ExpectWrittenAttr(x.att, y.att, kEntSld3, "solid 3");
    ExpectSameSolidColour(x, y);
    EXPECT_EQ(x.x3, y.x3);
    EXPECT_EQ(x.y3, y.y3);
  }
  ASSERT_EQ(a.EntSld4N, b.EntSld4N);
  for (int32_t i = 0; i < a.EntSld4N; ++i) {
    const auto &x = a.EntSld4[i], &y = b.EntSld4[i];
    ExpectWrittenAttr(x.att, y.att, kEntSld4, "solid 4");
    ExpectSameSolidColour(x, y);
    EXPECT_EQ(x.x4, y.x4);
    EXPECT_EQ(x.y4, y.y4);
  }
  auto sameRound = [](const auto& x, const auto& y, int32_t kind) {
    ExpectWrittenAttr(x.att, y.att, kind, "round solid " + std::to_string(kind));
    ExpectSameSolidColour(x, y);
    EXPECT_EQ(x.cx, y.cx);
    EXPECT_EQ(x.cr, y.cr);
    EXPECT_EQ(x.he, y.he);
    EXPECT_EQ(x.ka, y.ka);
    EXPECT_EQ(x.sa, y.sa);
    EXPECT_EQ(x.da, y.da);
  };
  ASSERT_EQ(a.EntSldCN, b.EntSldCN);
  for (int32_t i = 0; i < a.EntSldCN; ++i) {
    sameRound(a.EntSldC[i], b.EntSldC[i], kEntSldC);
    EXPECT_EQ(a.EntSldC[i].fl, b.EntSldC[i].fl);
  }
  ASSERT_EQ(a.EntSldEN, b.EntSldEN);
  for (int32_t i = 0; i < a.EntSldEN; ++i) {
    sameRound(a.EntSldE[i], b.EntSldE[i], kEntSldE);
    EXPECT_EQ(a.EntSldE[i].fl, b.EntSldE[i].fl);
  }
  ASSERT_EQ(a.EntSldON, b.EntSldON);
  for (int32_t i = 0; i < a.EntSldON; ++i) {
    sameRound(a.EntSldO[i], b.EntSldO[i], kEntSldO);
    EXPECT_EQ(a.EntSldO[i].ri, b.EntSldO[i].ri);
  }
  ASSERT_EQ(a.EntSldGN, b.EntSldGN);
  for (int32_t i = 0; i < a.EntSldGN; ++i) {
    sameRound(a.EntSldG[i], b.EntSldG[i], kEntSldG);
    EXPECT_EQ(a.EntSldG[i].ri, b.EntSldG[i].ri);
  }
}

// The kinds of the order list without blocks.
std::vector<int32_t> KindsInOrder(const TJGdata& jg) {
  std::vector<int32_t> v;
  for (int32_t i = 0; i < jg.EntN; ++i)
    if (jg.EntNo[i].yn != kEntBlk) v.push_back(jg.EntNo[i].yn);
  return v;
}

struct TKeep {
  int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};
const TKeep kKeeps[] = {
    {16, 16, -1, -1, -1, -1, -1, 0},
    {-1, -1, -1, -1, -1, -1, -1, 12345},
    {100, -7, -1, -1, -1, -1, -1, -1},
};

TEST_F(ServicesRoundTrip, ReadFileWrittenBackComesBackTheSame) {
  TJGdata in;
  in.OpenTempFile(U16(kEveryKind));
  // The fixture holds one of every kind.
  ASSERT_EQ(in.EntLineN, 6);
  ASSERT_EQ(in.EntBlkN, 1);
  ASSERT_EQ(in.EntDimN, 1);
  ASSERT_EQ(in.EntSldGN, 1);
  ASSERT_TRUE(in.MojiCode);
  for (const TKeep& k : kKeeps) {
    SCOPED_TRACE(k.a1);
    TJGdata jg = in;
    jg.S_Init();
    jg.S_EntAll(k.a1, k.a2, k.a3, k.a4, k.a5, k.a6, k.a7, k.a8);
    TJGdata back;
    WriteAndReadBack(jg, back, HeaderLines());
    // Written one by one, the curve lines come back as single lines.
    ExpectSameEntities(in, back, false);
    EXPECT_EQ(KindsInOrder(in), KindsInOrder(back));
  }
}

TEST_F(ServicesRoundTrip, CurvesComeBackAsTheSameCurves) {
  TJGdata in;
  in.OpenTempFile(U16(kEveryKind));
  ASSERT_EQ(in.EntLine[1].CrvNo, 1);
  ASSERT_EQ(in.EntLine[4].CrvNo, 2);
  for (const TKeep& k : kKeeps) {
    TJGdata jg = in;
    jg.S_Init();
    jg.S_EntAllp(k.a1, k.a2, k.a3, k.a4, k.a5, k.a6, k.a7, k.a8);
    TJGdata back;
    WriteAndReadBack(jg, back, HeaderLines());
    ExpectSameEntities(in, back, true);
  }
}

TEST_F(ServicesRoundTrip, AddedEntitiesComeBackTheSame) {
  TJGdata jg;
  jg.WidF = true;
  jg.MojiCode = true; // UTF-8: the Japanese texts whatever the system's code page
  jg.A_LGrp(1);
  jg.A_Lay(2);
  jg.A_Col(3, 0);
  jg.A_Ltp(2, 0);
  jg.A_Wid(4);
  jg.A_Line(0, 0, 10, 5);
  jg.A_Attr(1 + 16);
  jg.A_Circle(1, 2, 3.5);
  jg.A_Arc(1, 2, 3, 10, 200, 0, 15);
  jg.A_Mjs(3, 0, 0, 0, 0, 0);
  jg.A_Mbs(5);
  jg.A_Font(u"ＭＳ 明朝");
  jg.A_Text(0, 1, 2, 1, 0, u"文字 テキスト");
  jg.A_Mjs(0, 2.5, 3, 0.5, 6, 0);
  jg.A_Text(2, 1, 2, 0, 1, u" 縦");
  jg.A_PCol(7, 0);
  jg.A_Ten(3, 4);
  jg.A_Mark(3, 4, 0, 45, 20);
  jg.A_Mjs(3, 0, 0, 0, 0, 0);
  jg.A_Dim(0, 0, 3, 4, 1, 2, 1, 0, u"");
  jg.A_Col(10, 0);
  jg.A_SCol(255);
  jg.A_Solid2(0, 0, 5, 5);
  jg.A_Solid3(0, 0, 5, 0, 5, 5);
  jg.A_Solid4(0, 0, 5, 0, 5, 5, 0, 5);
  jg.A_Col(5, 0);
  jg.A_SolidC(0, 0, 5, 1, 0, 0, 90, 5);
  jg.A_SolidD(0, 0, 5, 1, 0, 0, 90, 100);
  jg.A_Col(10, 0);
  jg.A_SColRGB(0, 255, 0);
  jg.A_SolidO(0, 0, 5, 1, 0, 0, 90, 2);
  jg.A_SolidG(0, 0, 5, 1, 0, 0, 90, 2);
  // With attributes of their own (a text of kind 0, whose colour goes out with it).
  const TJwwEntAttr at{0, 9, 15, 8, 3, 2, 4};
  jg.A_Mjs(0, 2, 2, 0, 1, 0);
  jg.A_Line(at, 0, 0, 1, 1);
  jg.A_Ten(at, 5, 6);
  jg.A_Text(at, 1, 0, 0, 1, 0, u"at");
  jg.A_Mjs(4, 0, 0, 0, 0, 0);
  jg.A_Dim(at, 0, 0, 1, 0, 0, 1, 1, 0, u"1.5");
  jg.A_Solid2(at, 0, 0, 1, 1);
  ASSERT_EQ(jg.EntN, 20);

  for (const TKeep& k : kKeeps) {
    SCOPED_TRACE(k.a1);
    TJGdata w = jg;
    w.S_Init();
    w.S_EntAll(k.a1, k.a2, k.a3, k.a4, k.a5, k.a6, k.a7, k.a8);
    TJGdata back;
    WriteAndReadBack(w, back, {});
    EXPECT_TRUE(back.MojiCode);
    ExpectSameEntities(jg, back, false);
    EXPECT_EQ(KindsInOrder(jg), KindsInOrder(back));
  }
}

} // namespace
} // namespace JwwGaibu
