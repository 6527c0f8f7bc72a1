// The writer speaks the format the reader understands: random entities of every
// kind, under random drawing states, written by the commands and read back by
// the line parser (directly, and through the exchange file in both encodings)
// give the same geometry, text and attributes.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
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

#define EXPECT_SAME15(a, b) EXPECT_PRED2(Same15, a, b)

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

void ExpectAttr(const TJwwEntAttr& a, const TState& s, int32_t col, int32_t attr) {
  EXPECT_EQ(a.IPNo, 0);
  EXPECT_EQ(a.LGrp, s.lgrp);
  EXPECT_EQ(a.Lay, s.lay);
  EXPECT_EQ(a.Col, col);
  EXPECT_EQ(a.Ltp, s.ltp);
  EXPECT_EQ(a.Wid, s.wid);
  EXPECT_EQ(a.Attr, attr);
}

// The text-kind rule of the reading model: kinds 1 to 10 take the reading
// model's table (its defaults here), kind 0 what the "cn0" line gave.
void ExpectTextKind(const TJwwEntText& t, const TState& s) {
  EXPECT_EQ(t.cn, s.mjs);
  EXPECT_EQ(t.cc, s.mbs);
  EXPECT_EQ(t.fo, s.font);
  if (s.mjs == 0) {
    EXPECT_SAME15(s.mjsW, t.mw);
    EXPECT_SAME15(s.mjsH, t.mh);
    EXPECT_SAME15(s.mjsD, t.md);
    EXPECT_EQ(t.att.Col, s.mjsC);
  } else {
    EXPECT_EQ(t.mw, 3);
    EXPECT_EQ(t.mh, 3);
    EXPECT_EQ(t.md, 0);
    EXPECT_EQ(t.att.Col, 2);
  }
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

  void Expect(int32_t yn, std::function<void(const TJGdata&, int32_t)> check) {
    expected_.push_back({yn, std::move(check)});
  }

  void One() {
    ChangeState();
    const TState s = s_;
    const int32_t attr = s.ReadAttr();
    switch (g_.Int(0, 14)) {
    case 0: {
      const double x1 = g_.Real(), y1 = g_.Real(), x2 = x1 + g_.NonZero(), y2 = g_.Real();
      w_.S_Line(x1, y1, x2, y2);
      Expect(kEntLine, [=](const TJGdata& r, int32_t no) {
        const TJwwEntLine& e = r.EntLine[no];
        ExpectAttr(e.att, s, s.col, attr);
        EXPECT_EQ(e.CrvNo, 0);
        EXPECT_SAME15(x1, e.x1);
        EXPECT_SAME15(y1, e.y1);
        EXPECT_SAME15(x2, e.x2);
        EXPECT_SAME15(y2, e.y2);
      });
      break;
    }
    case 1: {
      const double x = g_.Real(), y = g_.Real(), cr = g_.Positive();
      w_.S_Circle(x, y, cr);
      Expect(kEntCirc, [=](const TJGdata& r, int32_t no) {
        const TJwwEntCircle& e = r.EntCirc[no];
        ExpectAttr(e.att, s, s.col, attr);
        EXPECT_SAME15(x, e.cx);
        EXPECT_SAME15(y, e.cy);
        EXPECT_SAME15(cr, e.cr);
      });
      break;
    }
    case 2: {
      const double x = g_.Real(), y = g_.Real(), cr = g_.Positive(), sa = g_.Real(), ea = g_.Real(),
                   he = g_.NonZero(), ka = g_.Real();
      w_.S_Arc(x, y, cr, sa, ea, he, ka);
      Expect(kEntArc, [=](const TJGdata& r, int32_t no) {
        const TJwwEntArc& e = r.EntArc[no];
        ExpectAttr(e.att, s, s.col, attr);
        EXPECT_SAME15(x, e.cx);
        EXPECT_SAME15(y, e.cy);
        EXPECT_SAME15(cr, e.cr);
        EXPECT_SAME15(sa, e.sa);
        EXPECT_SAME15(ea, e.ea);
        EXPECT_SAME15(he, e.he);
        EXPECT_SAME15(ka, e.ka);
      });
      break;
    }
    case 3: {
      ChangeTextState();
      const TState ts = s_;
      const int32_t no = g_.Int(-2, 12);
      const double x1 = g_.Real(), y1 = g_.Real(), x2 = g_.NonZero(), y2 = g_.Real();
      const std::u16string m = g_.Text();
      w_.S_Text(no, x1, y1, x2, y2, m);
      Expect(kEntText, [=](const TJGdata& r, int32_t k) {
        const TJwwEntText& e = r.EntText[k];
        ExpectAttr(e.att, ts, e.att.Col, attr); // the colour is the text kind's
        ExpectTextKind(e, ts);
        EXPECT_EQ(e.no, no >= 0 && no <= 9 ? no : 0);
        EXPECT_SAME15(x1, e.x1);
        EXPECT_SAME15(y1, e.y1);
        EXPECT_SAME15(x2, e.x2);
        EXPECT_SAME15(y2, e.y2);
        EXPECT_EQ(e.st, m);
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
        Expect(kEntPnt, [=](const TJGdata& r, int32_t no) {
          const TJwwEntPnt& e = r.EntPnt[no];
          ExpectAttr(e.att, s, ptCol, attr);
          EXPECT_SAME15(x, e.px);
          EXPECT_SAME15(y, e.py);
        });
      } else {
        const double bai = g_.NonZero(), ang = g_.Real();
        const int32_t cod = g_.Int(-7, 11);
        w_.S_Mark(x, y, bai, ang, cod);
        Expect(kEntMark, [=](const TJGdata& r, int32_t no) {
          const TJwwEntMark& e = r.EntMark[no];
          ExpectAttr(e.att, s, ptCol, attr);
          EXPECT_SAME15(x, e.px);
          EXPECT_SAME15(y, e.py);
          EXPECT_SAME15(bai, e.bai);
          EXPECT_SAME15(ang, e.ang);
          EXPECT_EQ(e.cod, cod);
        });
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
      Expect(kEntDim, [=](const TJGdata& r, int32_t no) {
        const TJwwEntDim& e = r.EntDim[no];
        // The attribute bits go with the dimension's line: the line resets them
        // before the text line comes.
        ExpectAttr(e.att, ts, ts.col, 0);
        ExpectAttr(e.lin.att, ts, ts.col, attr);
        EXPECT_EQ(e.lin.CrvNo, 0);
        EXPECT_SAME15(lx1, e.lin.x1);
        EXPECT_SAME15(ly1, e.lin.y1);
        EXPECT_SAME15(lx2, e.lin.x2);
        EXPECT_SAME15(ly2, e.lin.y2);
        EXPECT_EQ(e.txt.no, 2);
        ExpectTextKind(e.txt, ts);
        EXPECT_SAME15(tx1, e.txt.x1);
        EXPECT_SAME15(ty1, e.txt.y1);
        EXPECT_SAME15(tx2, e.txt.x2);
        EXPECT_SAME15(ty2, e.txt.y2);
        if (m == u" ") { // the length of the line, to a multiple of 1e-10
          const double len = MyFunc::PointDistance(lx1, ly1, lx2, ly2);
          EXPECT_NEAR(MyFunc::StrToFloatSafe(e.txt.st), len, 0.6e-10 + 6e-15 * len) << len;
        } else {
          EXPECT_EQ(e.txt.st, m);
        }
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
    const auto common = [=](const TJwwEntAttr& a, int32_t color) {
      ExpectAttr(a, s, 10, attr);
      EXPECT_EQ(color, s.slCol);
    };
    switch (g_.Int(0, 6)) {
    case 0:
      w_.S_Solid2(xs[0], ys[0], xs[1], ys[1]);
      Expect(kEntSld2, [=](const TJGdata& r, int32_t no) {
        const TJwwEntSld2& e = r.EntSld2[no];
        common(e.att, e.Color);
        EXPECT_SAME15(xs[0], e.x1);
        EXPECT_SAME15(ys[0], e.y1);
        EXPECT_SAME15(xs[1], e.x2);
        EXPECT_SAME15(ys[1], e.y2);
      });
      break;
    case 1:
      w_.S_Solid3(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
      Expect(kEntSld3, [=](const TJGdata& r, int32_t no) {
        const TJwwEntSld3& e = r.EntSld3[no];
        common(e.att, e.Color);
        EXPECT_SAME15(xs[0], e.x1);
        EXPECT_SAME15(ys[0], e.y1);
        EXPECT_SAME15(xs[1], e.x2);
        EXPECT_SAME15(ys[1], e.y2);
        EXPECT_SAME15(xs[2], e.x3);
        EXPECT_SAME15(ys[2], e.y3);
      });
      break;
    case 2:
      w_.S_Solid4(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
      Expect(kEntSld4, [=](const TJGdata& r, int32_t no) {
        const TJwwEntSld4& e = r.EntSld4[no];
        common(e.att, e.Color);
        EXPECT_SAME15(xs[0], e.x1);
        EXPECT_SAME15(ys[0], e.y1);
        EXPECT_SAME15(xs[1], e.x2);
        EXPECT_SAME15(ys[1], e.y2);
        EXPECT_SAME15(xs[2], e.x3);
        EXPECT_SAME15(ys[2], e.y3);
        EXPECT_SAME15(xs[3], e.x4);
        EXPECT_SAME15(ys[3], e.y4);
      });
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
      Expect(c ? kEntSldC : kEntSldE, [=](const TJGdata& r, int32_t no) {
        const TJwwEntSldC& e = c ? r.EntSldC[no] : r.EntSldE[no];
        common(e.att, e.Color);
        EXPECT_SAME15(x, e.cx);
        EXPECT_SAME15(y, e.cy);
        EXPECT_SAME15(cr, e.cr);
        EXPECT_SAME15(he, e.he);
        EXPECT_SAME15(ka, e.ka);
        EXPECT_SAME15(sa, e.sa);
        EXPECT_SAME15(da, e.da);
        EXPECT_EQ(e.fl, cod);
      });
      break;
    }
    default: {
      const bool o = g_.Chance(50);
      if (o)
        w_.S_SolidO(x, y, cr, he, ka, sa, da, ri);
      else
        w_.S_SolidG(x, y, cr, he, ka, sa, da, ri);
      Expect(o ? kEntSldO : kEntSldG, [=](const TJGdata& r, int32_t no) {
        const TJwwEntSldD& e = o ? r.EntSldO[no] : r.EntSldG[no];
        common(e.att, e.Color);
        EXPECT_SAME15(x, e.cx);
        EXPECT_SAME15(y, e.cy);
        EXPECT_SAME15(cr, e.cr);
        EXPECT_SAME15(he, e.he);
        EXPECT_SAME15(ka, e.ka);
        EXPECT_SAME15(sa, e.sa);
        EXPECT_SAME15(da, e.da);
        EXPECT_SAME15(ri, e.ri);
      });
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
      Expect(kEntLine, [=](const TJGdata& r, int32_t no) {
        const TJwwEntLine& e = r.EntLine[no];
        ExpectAttr(e.att, s, s.col, a);
        EXPECT_EQ(e.CrvNo, group);
        EXPECT_SAME15(x, e.x1);
        EXPECT_SAME15(y, e.y1);
        EXPECT_SAME15(nx, e.x2);
        EXPECT_SAME15(ny, e.y2);
      });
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
