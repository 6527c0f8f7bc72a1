// The writer speaks the format the reader understands: random entities of every
// kind, under random drawing states, written by the commands and read back by
// the line parser (directly, and through the exchange file in both encodings)
// give the same geometry, text and attributes.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"
#include "SameFields.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace JwwGaibu;
using P = TJGdataProbe;
namespace fs = std::filesystem;

namespace {

// FloatToText keeps 15 significant digits: the value read back lies within half
// a unit of the 15th digit (and one rounding of the reading).
bool Same15(double a, double b) {
  if (a == b) return true;
  return std::fabs(a - b) <= 6e-15 * std::fabs(a);
}

// A record read back against the one written: reals within 15 digits, the rest equal.
struct TSame15 {
  template <class T> void operator()(const std::string& path, const T& want, const T& got) const {
    if constexpr (std::is_same_v<T, double>) {
      EXPECT_PRED2(Same15, want, got) << path;
    } else {
      TSameExactly{}(path, want, got);
    }
  }
};

class TGen {
public:
  TGen(uint64_t seed, bool ansiOnly) : rng_(seed), ansiOnly_(ansiOnly) {}

  int32_t Int(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
  }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  // Half of the values have at most 15 significant digits and come back
  // exactly; the others are results of arithmetic, from 1e-7 to 1e12.
  double Real() {
    if (Chance(50)) {
      const double whole = static_cast<double>(Int(-100000000, 100000000));
      return whole / std::pow(10.0, Int(0, 6));
    }
    const double mag = std::pow(10.0, std::uniform_real_distribution<double>(-7, 12)(rng_));
    return Chance(50) ? mag : -mag;
  }
  double Positive() {
    const double v = std::fabs(Real());
    return v > 1e-6 ? v : 1 + v;
  }
  double NonZero() {
    const double v = Real();
    return std::fabs(v) > 1e-6 ? v : 1 + v;
  }

  // A text that is not blank: letters among blanks, quotes, equals signs,
  // full-width blanks, kana and kanji, and characters beyond the first plane
  // when the file is UTF-8.
  std::u16string Text() {
    static const std::u16string ansi[] = {u"a",      u"Z",      u"7",      u" ",      u"\"",
                                          u"=",      u"\u3000", u"\u3042", u"\u6F22", u"\u5B57",
                                          u"\uFF71", u"-",      u".",      u"$",      u"#"};
    static const std::u16string wide[] = {u"\U0001F600", u"\u00E9", u"\u20AC", u"\U00020B9F"};
    std::vector<std::u16string> pieces;
    const int n = Int(0, 12);
    for (int i = 0; i < n; ++i)
      pieces.push_back(!ansiOnly_ && Chance(15) ? wide[Int(0, 3)] : ansi[Int(0, 14)]);
    pieces.insert(pieces.begin() + Int(0, n), u"x");
    std::u16string s;
    for (const std::u16string& p : pieces) s += p;
    return s;
  }

  std::u16string Font() {
    static const std::u16string fonts[] = {u"<>", u"Arial", u"\uFF2D\uFF33 \u660E\u671D",
                                           u"Courier New", u"a=b \"c\""};
    return fonts[Int(0, 4)];
  }

private:
  std::mt19937_64 rng_;
  bool ansiOnly_;
};

// What the reader must find, in the order the entities were written.
struct TExpected {
  int32_t yn;
  std::function<void(const TJGdata&, int32_t)> check;
};

// The drawing state under which an entity is written, and what the reader
// makes of it in the entity's attributes.
struct TState {
  int32_t lgrp = 0, lay = 0, col = 1, ltp = 1, wid = 0, attr = 0;
  int32_t ptCol = 1, slCol = 0;
  int32_t mjs = 1, mjsC = 1, mbs = 0;
  double mjsW = 2, mjsH = 2, mjsD = 0;
  std::u16string font;

  int32_t ReadAttr() const { return (attr & 16) ? (attr & 0x17) : (attr & 0x1F); }
};

// The attributes the reader gives an entity written under s: no list position.
TJwwEntAttr Att(const TState& s, int32_t col, int32_t attr) {
  return {0, s.lgrp, s.lay, col, s.ltp, s.wid, attr};
}

// The text-kind rule of the reading model: kinds 1 to 10 take the reading
// model's table (its defaults here), kind 0 what the "cn0" line gave.
void SetTextKind(TJwwEntText& t, const TState& s) {
  t.cn = s.mjs;
  t.cc = s.mbs;
  t.fo = s.font;
  t.att.Col = s.mjs == 0 ? s.mjsC : 2;
  t.mw = s.mjs == 0 ? s.mjsW : 3;
  t.mh = s.mjs == 0 ? s.mjsH : 3;
  t.md = s.mjs == 0 ? s.mjsD : 0;
}

// The sizes from the reading model's table are exact, not within 15 digits.
void TableSizesExactly(TFieldRules& rules, const TState& s, const TJwwEntText& want,
                       const TJwwEntText& got, const std::string& prefix) {
  if (s.mjs == 0) return;
  rules.push_back({prefix + "mw", [&] { EXPECT_EQ(got.mw, want.mw) << prefix << "mw"; }});
  rules.push_back({prefix + "mh", [&] { EXPECT_EQ(got.mh, want.mh) << prefix << "mh"; }});
  rules.push_back({prefix + "md", [&] { EXPECT_EQ(got.md, want.md) << prefix << "md"; }});
}

class TScenario {
public:
  TScenario(uint64_t seed, bool ansiOnly) : g_(seed, ansiOnly) {
    w_.WidF = true;
    w_.CurFont = u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
    w_.S_Init();
  }

  TJGdata& Writer() { return w_; }

  void Run(int entities) {
    for (int i = 0; i < entities; ++i) One();
  }

  void Check(TJGdata& r) {
    ASSERT_EQ(r.EntN, static_cast<int32_t>(expected_.size()));
    for (size_t k = 0; k < expected_.size(); ++k) {
      SCOPED_TRACE("entity " + std::to_string(k));
      ASSERT_EQ(r.EntNo[k].yn, expected_[k].yn);
      expected_[k].check(r, r.EntNo[k].no);
    }
    // The state lines leave the reader with the state last written.
    TJGdata& w = w_;
    TJGdata& rr = r;
    EXPECT_EQ(P::w_LGrp(rr), P::w_LGrp(w));
    EXPECT_EQ(P::w_Lay(rr), P::w_Lay(w));
    EXPECT_EQ(P::w_Col(rr), P::w_Col(w));
    EXPECT_EQ(P::w_Ltp(rr), P::w_Ltp(w));
    EXPECT_EQ(P::w_Wid(rr), P::w_Wid(w));
    EXPECT_EQ(P::w_Mjs(rr), P::w_Mjs(w));
    EXPECT_EQ(P::w_Mbs(rr), P::w_Mbs(w));
    EXPECT_EQ(P::w_Font(rr), P::w_Font(w));
    EXPECT_EQ(P::w_PtCol(rr), P::w_PtCol(w));
    EXPECT_EQ(P::w_SlCol(rr), P::w_SlCol(w));
  }

private:
  // A random change of the state, through the state commands.
  void ChangeState() {
    if (g_.Chance(30)) s_.lgrp = g_.Int(0, 15), w_.S_LGrp(s_.lgrp);
    if (g_.Chance(30)) s_.lay = g_.Int(0, 15), w_.S_Lay(s_.lay);
    if (g_.Chance(40)) {
      if (g_.Chance(50)) {
        const int32_t index = g_.Int(0, 20);
        s_.col = index == 0 ? w_.CurCol : index <= 9 ? index : index + 91;
        w_.S_Col(index, 1);
      } else {
        s_.col = g_.Int(1, 356);
        w_.S_Col(s_.col, 0);
      }
    }
    if (g_.Chance(30)) s_.ltp = g_.Int(1, 62), w_.S_Ltp(s_.ltp, 0);
    if (g_.Chance(30)) {
      const int32_t wid = g_.Int(-2, 30002);
      s_.wid = wid == -1 ? w_.CurWid : (wid < 0 || wid > 30000) ? 0 : wid;
      w_.S_Wid(wid);
    }
    s_.attr = g_.Chance(30) ? g_.Int(0, 63) : 0;
    w_.S_Attr(s_.attr);
  }

  void ChangeTextState() {
    if (g_.Chance(50)) {
      s_.mjs = g_.Int(0, 10);
      if (s_.mjs == 0) {
        s_.mjsW = g_.Positive(), s_.mjsH = g_.Positive(), s_.mjsD = g_.Real();
        s_.mjsC = g_.Int(1, 9);
      }
      w_.S_Mjs(s_.mjs, s_.mjsW, s_.mjsH, s_.mjsD, s_.mjsC, 0);
    }
    if (g_.Chance(30)) s_.mbs = g_.Int(0, 8), w_.S_Mbs(s_.mbs);
    if (g_.Chance(30) || s_.font.empty()) {
      std::u16string f = g_.Font();
      w_.S_Font(f);
      s_.font = f == u"<>" ? w_.CurFont : f;
    }
  }

  // The record of kind yn the reader must find, every field as in want but those the
  // rules (made from want and the record read) check in their own way.
  template <class R>
  void Expect(int32_t yn, const R& want,
              std::function<TFieldRules(const R&, const R&)> rules = nullptr) {
    expected_.push_back({yn, [=](const TJGdata& r, int32_t no) {
                           WithEntKind(yn, [&](auto kind) {
                             using K = decltype(kind);
                             if constexpr (std::is_same_v<typename K::Rec, R>) {
                               const R& got = K::Array(r)[no];
                               ExpectSameFields(want, got, TSame15{}, RecordName(kind, no),
                                                rules ? rules(want, got) : TFieldRules{});
                             } else {
                               ADD_FAILURE() << K::name << " holds no such record";
                             }
                           });
                         }});
  }

  void One() {
    ChangeState();
    const TState s = s_;
    const int32_t attr = s.ReadAttr();
    switch (g_.Int(0, 14)) {
    case 0: {
      const double x1 = g_.Real(), y1 = g_.Real(), x2 = x1 + g_.NonZero(), y2 = g_.Real();
      w_.S_Line(x1, y1, x2, y2);
      Expect(kEntLine, TJwwEntLine{Att(s, s.col, attr), 0, x1, y1, x2, y2});
      break;
    }
    case 1: {
      const double x = g_.Real(), y = g_.Real(), cr = g_.Positive();
      w_.S_Circle(x, y, cr);
      Expect(kEntCirc, TJwwEntCircle{Att(s, s.col, attr), x, y, cr});
      break;
    }
    case 2: {
      const double x = g_.Real(), y = g_.Real(), cr = g_.Positive(), sa = g_.Real(), ea = g_.Real(),
                   he = g_.NonZero(), ka = g_.Real();
      w_.S_Arc(x, y, cr, sa, ea, he, ka);
      Expect(kEntArc, TJwwEntArc{Att(s, s.col, attr), x, y, cr, sa, ea, he, ka});
      break;
    }
    case 3: {
      ChangeTextState();
      const TState ts = s_;
      const int32_t no = g_.Int(-2, 12);
      const double x1 = g_.Real(), y1 = g_.Real(), x2 = g_.NonZero(), y2 = g_.Real();
      const std::u16string m = g_.Text();
      w_.S_Text(no, x1, y1, x2, y2, m);
      TJwwEntText want;
      want.att = Att(ts, 0, attr); // the colour is the text kind's
      SetTextKind(want, ts);
      want.no = no >= 0 && no <= 9 ? no : 0;
      want.x1 = x1, want.y1 = y1, want.x2 = x2, want.y2 = y2;
      want.st = m;
      Expect<TJwwEntText>(kEntText, want, [ts](const auto& w, const auto& got) {
        TFieldRules rules;
        TableSizesExactly(rules, ts, w, got, "");
        return rules;
      });
      break;
    }
    case 4: {
      const double x = g_.Real(), y = g_.Real();
      const bool mark = g_.Chance(50);
      if (g_.Chance(30)) s_.ptCol = g_.Int(1, 9), w_.S_PCol(s_.ptCol, 0);
      const int32_t ptCol = s_.ptCol;
      if (!mark) {
        w_.S_Ten(x, y);
        Expect(kEntPnt, TJwwEntPnt{Att(s, ptCol, attr), x, y});
      } else {
        const double bai = g_.NonZero(), ang = g_.Real();
        const int32_t cod = g_.Int(-7, 11);
        w_.S_Mark(x, y, bai, ang, cod);
        Expect(kEntMark, TJwwEntMark{Att(s, ptCol, attr), x, y, bai, ang, cod});
      }
      break;
    }
    case 5: {
      ChangeTextState();
      const TState ts = s_;
      const double lx1 = g_.Real(), ly1 = g_.Real(), lx2 = lx1 + g_.NonZero(), ly2 = g_.Real();
      const double tx1 = g_.Real(), ty1 = g_.Real(), tx2 = g_.Real(), ty2 = g_.NonZero();
      const std::u16string m = g_.Chance(25) ? u" " : g_.Text();
      w_.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
      // The attribute bits go with the dimension's line: the line resets them
      // before the text line comes.
      TJwwEntDim want;
      want.att = Att(ts, ts.col, 0);
      want.lin = {Att(ts, ts.col, attr), 0, lx1, ly1, lx2, ly2};
      want.txt.no = 2;
      SetTextKind(want.txt, ts);
      want.txt.x1 = tx1, want.txt.y1 = ty1, want.txt.x2 = tx2, want.txt.y2 = ty2;
      want.txt.st = m;
      Expect<TJwwEntDim>(
          kEntDim, want, [ts, m, lx1, ly1, lx2, ly2](const auto& w, const auto& got) {
            // Of the text's attributes only its kind's colour is the reader's to set.
            TFieldRules rules{{"txt.att", [&] { EXPECT_EQ(got.txt.att.Col, w.txt.att.Col); }}};
            TableSizesExactly(rules, ts, w.txt, got.txt, "txt.");
            if (m == u" ") // the length of the line, to a multiple of 1e-10
              rules.push_back(
                  {"txt.st", [&] {
                     const double len = MyFunc::PointDistance(lx1, ly1, lx2, ly2);
                     EXPECT_NEAR(MyFunc::StrToFloatSafe(got.txt.st), len, 0.6e-10 + 6e-15 * len)
                         << len;
                   }});
            return rules;
          });
      break;
    }
    default:
      Solid();
      break;
    case 14:
      Polyline(s, attr);
      break;
    }
  }

  // Corners far enough apart that neither side's tolerance takes them as one.
  void Corners(int n, double* xs, double* ys) {
    for (int i = 0; i < n; ++i) {
      xs[i] = g_.Real() + i * 1e13, ys[i] = g_.Real();
    }
  }

  void Solid() {
    if (g_.Chance(50))
      s_.slCol = g_.Int(0, 0xFFFFFF), w_.S_SCol(s_.slCol);
    else
      w_.S_SCol(s_.slCol);
    s_.col = 10; // a solid colour is line colour 10 with its RGB number
    const TState s = s_;
    const int32_t attr = s.ReadAttr();
    double xs[4], ys[4];
    Corners(4, xs, ys);
    const double x = g_.Real(), y = g_.Real(), cr = g_.Positive() + 1, he = g_.NonZero(),
                 ka = g_.Real(), sa = g_.Real(), da = g_.Real();
    const double ri = cr * std::uniform_real_distribution<double>(0.01, 0.9)(rng_);
    const TJwwEntAttr att = Att(s, 10, attr);
    switch (g_.Int(0, 6)) {
    case 0:
      w_.S_Solid2(xs[0], ys[0], xs[1], ys[1]);
      Expect(kEntSld2, TJwwEntSld2{att, s.slCol, xs[0], ys[0], xs[1], ys[1]});
      break;
    case 1:
      w_.S_Solid3(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
      Expect(kEntSld3, TJwwEntSld3{att, s.slCol, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]});
      break;
    case 2:
      w_.S_Solid4(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
      Expect(kEntSld4,
             TJwwEntSld4{att, s.slCol, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]});
      break;
    case 3:
    case 4: {
      const bool c = g_.Chance(50);
      const int32_t cod =
          c ? std::vector<int32_t>{100, 5, 0, -1}[g_.Int(0, 3)] : (g_.Chance(50) ? 100 : 0);
      if (c)
        w_.S_SolidC(x, y, cr, he, ka, sa, da, cod);
      else
        w_.S_SolidD(x, y, cr, he, ka, sa, da, cod);
      Expect(c ? kEntSldC : kEntSldE, TJwwEntSldC{att, s.slCol, x, y, cr, he, ka, sa, da, cod});
      break;
    }
    default: {
      const bool o = g_.Chance(50);
      if (o)
        w_.S_SolidO(x, y, cr, he, ka, sa, da, ri);
      else
        w_.S_SolidG(x, y, cr, he, ka, sa, da, ri);
      Expect(o ? kEntSldO : kEntSldG, TJwwEntSldD{att, s.slCol, x, y, cr, he, ka, sa, da, ri});
      break;
    }
    }
  }

  // A curve of one to five segments: one segment is a plain line, more make a
  // curve group, numbered by the reader from 1 on.
  void Polyline(const TState& s, int32_t attr) {
    const int n = g_.Int(1, 5);
    const int32_t group = n > 1 ? ++curves_ : 0;
    w_.S_PLineReset();
    double x = g_.Real(), y = g_.Real();
    for (int i = 0; i < n; ++i) {
      const double nx = x + g_.NonZero(), ny = g_.Real();
      w_.S_PLineSet(x, y, nx, ny);
      const int32_t a = i == 0 ? attr : 0; // the bits go with the first line only
      Expect(kEntLine, TJwwEntLine{Att(s, s.col, a), group, x, y, nx, ny});
      x = nx, y = ny;
    }
    w_.S_PLine();
  }

  TGen g_;
  std::mt19937_64 rng_{7};
  TJGdata w_;
  TState s_;
  int32_t curves_ = 0;
  std::vector<TExpected> expected_;
};

class WriterRoundTrip : public ::testing::TestWithParam<uint64_t> {};

} // namespace

TEST_P(WriterRoundTrip, LinesReadBackGiveTheSameEntities) {
  TScenario sc(GetParam(), false);
  sc.Run(400);
  TJGdata r;
  for (const std::u16string& line : WrittenLines(sc.Writer())) P::ParseTempLine(r, line);
  sc.Check(r);
}

TEST_P(WriterRoundTrip, TheExchangeFileReadBackGivesTheSameEntities) {
  const fs::path dir = fs::temp_directory_path() / ("jww_roundtrip_" + std::to_string(GetParam()) +
                                                    "_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::u16string fn = (dir / "JWC_TEMP.TXT").u16string();
  const auto roundTrip = [&](bool utf8) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI code page");
    TScenario sc(GetParam() * 2 + (utf8 ? 1 : 0), !utf8);
    sc.Run(400);
    sc.Writer().MojiCode = utf8;
    sc.Writer().SaveTempFile(fn);
    TJGdata r;
    r.OpenTempFile(fn);
    EXPECT_EQ(r.MojiCode, utf8);
    sc.Check(r);
  };
  roundTrip(true);
  struct TRemove {
    fs::path dir;
    ~TRemove() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } remove{dir};
  JWW_NEED_CP932(); // the ANSI file holds Japanese texts
  roundTrip(false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WriterRoundTrip, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));
