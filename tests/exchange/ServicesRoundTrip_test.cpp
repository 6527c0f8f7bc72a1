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
#include "SameFields.h"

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

// The attribute fields the emitter of a kind does not write: the list position
// never, the line type but for lines, circles and arcs, the width but where the kind
// writes one. Group, layer, colour (texts: their kind's) and bits are always written.
TFieldRules UnwrittenAttr(int32_t kind) {
  TFieldRules rules{{"att.IPNo", {}}};
  if (kind != kEntLine && kind != kEntCirc && kind != kEntArc) rules.push_back({"att.Ltp", {}});
  if (!(kind <= kEntArc || kind == kEntPnt || kind == kEntMark || kind == kEntSld2 ||
        kind == kEntSldE))
    rules.push_back({"att.Wid", {}});
  return rules;
}

// What of a record of kind K does not come back as it was, and how it comes back.
template <class K>
TFieldRules NotAsWritten(const typename K::Rec& x, const typename K::Rec& y, bool curves) {
  TFieldRules rules = UnwrittenAttr(K::yn);
  if constexpr (K::yn == kEntLine) {
    // Written one by one, the curve lines come back as single lines.
    if (!curves) rules.push_back({"CrvNo", {}});
  } else if constexpr (K::yn == kEntDim) {
    rules = {
        // The attribute lines of a dimension go out before its "msg": read back, they
        // belong to its line. The dimension keeps its group, its layer and its bits,
        // on one part or the other; colour, type and width are its line's.
        {"att",
         [&] {
           EXPECT_EQ(x.att.LGrp, y.att.LGrp);
           EXPECT_EQ(x.att.Lay, y.att.Lay);
           EXPECT_EQ(x.att.Attr | x.lin.att.Attr, y.att.Attr | y.lin.att.Attr);
         }},
        {"lin.att.IPNo", {}},
        {"lin.att.LGrp", {}},
        {"lin.att.Lay", {}},
        {"lin.att.Attr", {}},
        {"lin.CrvNo", {}},
        // Of its text's attributes only the colour is written, its kind's.
        {"txt.att", [&] { EXPECT_EQ(x.txt.att.Col, y.txt.att.Col) << "txt.att.Col"; }},
    };
  } else if constexpr (requires { x.Color; }) {
    // Solids carry their RGB value only under colour 10.
    rules.push_back({"Color", [&] {
                       if (x.att.Col == 10) {
                         EXPECT_EQ(x.Color, y.Color) << "Color";
                       }
                     }});
  }
  return rules;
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

// Every kind but blocks, record by record, field by field; with curves, the lines in
// writing order with their curve numbers.
void ExpectSameEntities(const TJGdata& a, const TJGdata& b, bool curves) {
  EXPECT_EQ(b.EntBlkN, 0) << "blocks are not written";
  ForEachKind([&](auto kind) {
    using K = decltype(kind);
    if constexpr (K::yn != kEntBlk) {
      ASSERT_EQ(K::Count(a), K::Count(b)) << K::countName;
      std::vector<typename K::Rec> ra(K::View(a).begin(), K::View(a).end()),
          rb(K::View(b).begin(), K::View(b).end());
      if constexpr (K::yn == kEntLine) {
        ra = LinesInWritingOrder(a, curves);
        rb = LinesInWritingOrder(b, curves);
      }
      for (size_t i = 0; i < ra.size(); ++i)
        ExpectSameFields(ra[i], rb[i], TSameExactly{}, RecordName(kind, static_cast<int64_t>(i)),
                         NotAsWritten<K>(ra[i], rb[i], curves));
    }
  });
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
