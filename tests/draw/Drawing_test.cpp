#include "Drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <JwwGaibu/TextFile.h>

#include "Colours.h"
#include "SvgDoc.h"

using Draw::RenderSvg;
using Draw::TRenderOptions;
using Draw::TRenderStats;
using JwwGaibu::TJGdata;

namespace {

TJGdata Model(std::u16string_view lines) {
  TJGdata jg;
  jg.ReadTempText(lines);
  return jg;
}

struct TPicture {
  std::string svg;
  TRenderStats stats;
};

TPicture Render(const TJGdata& jg, const TJGdata* commands = nullptr, TRenderOptions options = {}) {
  TPicture p;
  p.stats = RenderSvg(jg, commands, options, p.svg);
  return p;
}

// The host point of (X, Y) in the axes of a text element: its transform applied,
// then the picture's y turned back upward.
void HostPoint(const TSvgElement& text, double X, double Y, double& x, double& y) {
  const std::vector<double> m = text.Nums("transform");
  x = m[0] * X + m[2] * Y + m[4];
  y = -(m[1] * X + m[3] * Y + m[5]);
}

} // namespace

TEST(Drawing, EntitiesInTheOrderOfTheOrderList) {
  const TJGdata jg = Model(u"0 0 10 0\nci 5 5 2\npt 1 1\n0 10 10 10\nsl 0 0 5 0 5 5\n");
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  const auto drawn = doc.In("selection");
  ASSERT_EQ(drawn.size(), 5u);
  const char* names[] = {"path", "circle", "path", "path", "path"};
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i]->name, names[i]) << i;
  EXPECT_EQ(drawn[2]->attr.at("class"), "pt");
  EXPECT_EQ(drawn[3]->attr.at("d"), "M0,-10L10,-10");
  EXPECT_EQ(p.stats.drawn, 5);
  EXPECT_EQ(p.stats.skipped, 0);
  EXPECT_TRUE(doc.In("commands").empty());
  EXPECT_TRUE(doc.In("legend").empty());
}

TEST(Drawing, ViewBoxHoldsTheDrawingWithItsYTurned) {
  const TPicture p = Render(Model(u"0 0 100 0\n0 0 0 50\n"));
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  const std::vector<double> vb = doc.Root()->Nums("viewBox");
  ASSERT_EQ(vb.size(), 4u);
  // The drawing spans x 0..100 and, turned, y -50..0; a margin goes round it.
  EXPECT_LT(vb[0], 0);
  EXPECT_GT(vb[0] + vb[2], 100);
  EXPECT_LT(vb[1], -50);
  EXPECT_GT(vb[1] + vb[3], 0);
  EXPECT_LT(vb[2], 120);
  // The picture keeps the drawing's proportions.
  EXPECT_NEAR(doc.Root()->Num("width") / doc.Root()->Num("height"), vb[2] / vb[3], 0.01);
  EXPECT_EQ(doc.Root()->Num("width"), 1200);
}

TEST(Drawing, ArcEndPointsAndSense) {
  struct Case {
    const char16_t* line;
    double sx, sy, ex, ey; // host coordinates
    bool whole;
  };
  const double r2 = std::sqrt(0.5) * 4;
  const Case cases[] = {
      {u"ci 10 20 5 0 90 1 0", 15, 20, 10, 25, false},
      {u"ci 0 0 4 0 90 0.5 90", 0, 4, -2, 0, false},    // flattened, tilted upright
      {u"ci 0 0 4 45 -45 1 0", r2, r2, r2, -r2, false}, // the long way round
      {u"ci 0 0 4 30 390 1 0", 4 * std::cos(std::numbers::pi / 6), 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    const TPicture p = Render(Model(c.line));
    const TSvgDoc doc(p.svg);
    ASSERT_TRUE(doc.WellFormed());
    const auto paths = doc.In("selection", "path");
    ASSERT_EQ(paths.size(), 1u);
    const std::vector<double> d = paths[0]->Nums("d");
    EXPECT_NEAR(d[0], c.sx, 1e-9);
    EXPECT_NEAR(-d[1], c.sy, 1e-9);
    if (c.whole) { // two halves, ending where they began
      ASSERT_EQ(d.size(), 16u);
      EXPECT_NEAR(d[14], d[0], 1e-9);
      EXPECT_NEAR(d[15], d[1], 1e-9);
      continue;
    }
    ASSERT_EQ(d.size(), 9u);
    EXPECT_NEAR(d[7], c.ex, 1e-9);
    EXPECT_NEAR(-d[8], c.ey, 1e-9);
    EXPECT_EQ(d[6], 0); // counter-clockwise upward is the negative sense of the picture
  }
  // The sweep of 270 degrees is the large arc.
  const TSvgDoc doc(Render(Model(u"ci 0 0 4 45 -45 1 0")).svg);
  EXPECT_EQ(doc.In("selection", "path")[0]->Nums("d")[5], 1);
}

TEST(Drawing, RotatedTextCellsLieAlongItsDirection) {
  // "AB居" upward from (10, 20), width and height 4: cells of 2, 2 and 4.
  const TJGdata jg = Model(u"hcw 4 4 4 4 4 4 4 4 4 4\nhch 4 4 4 4 4 4 4 4 4 4\n"
                           u"hcd 0 0 0 0 0 0 0 0 0 0\ncn1\nch 10 20 0 1 \"AB居\n");
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  const auto texts = doc.In("selection", "text");
  ASSERT_EQ(texts.size(), 1u);
  const TSvgElement& t = *texts[0];
  EXPECT_EQ(t.text, "AB居");
  EXPECT_EQ(t.Num("font-size"), 4);
  // Each character placed on its own, so that every renderer honours it.
  const auto glyphs = doc.Glyphs(t);
  ASSERT_EQ(glyphs.size(), 3u);
  const char* chars[] = {"A", "B", "居"};
  // Each glyph starts where its cell starts, along the text.
  const double starts[] = {0, 2, 4};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(glyphs[i].second, chars[i]);
    double x = 0, y = 0;
    HostPoint(t, glyphs[i].first, t.Num("y"), x, y);
    // The baseline: 0.12 em to the left of the upward run, the em box's bottom.
    EXPECT_NEAR(x, 10 - 0.12 * 4, 1e-12) << i;
    EXPECT_NEAR(y, 20 + starts[i], 1e-12) << i;
  }
}

TEST(Drawing, TextCellsWidenWithTheCharacterWidth) {
  // Width 6, height 3, spacing 1: "ｱ居" has cells 3 and 6 wide at 0 and 3.5.
  const TJGdata jg = Model(u"cn0 6 3 1 2\nch 0 0 1 0 \"ｱ居\n");
  const TSvgDoc doc(Render(jg).svg);
  ASSERT_TRUE(doc.WellFormed());
  const TSvgElement& t = *doc.In("selection", "text").at(0);
  const auto glyphs = doc.Glyphs(t);
  ASSERT_EQ(glyphs.size(), 2u);
  const double starts[] = {0, 3.5};
  for (size_t i = 0; i < 2; ++i) {
    double x = 0, y = 0;
    HostPoint(t, glyphs[i].first, t.Num("y"), x, y);
    EXPECT_NEAR(x, starts[i], 1e-12);
    EXPECT_NEAR(y, 0.12 * 3, 1e-12);
  }
  // One em across the text's axis is a whole cell along the text.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  HostPoint(t, 0, 0, x0, y0);
  HostPoint(t, t.Num("font-size"), 0, x1, y1);
  EXPECT_NEAR(x1 - x0, 6, 1e-12);
}

TEST(Drawing, TextsAtTheSizeTheHostDrawsThem) {
  struct Case {
    const char16_t* file;
    double fontSize;
  };
  const Case cases[] = {
      {u"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg0\ncn0 2 3 0 2\nch 0 0 1 0 \"A\n", 300},
      {u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg1\ncn0 2 3 0 2\nch 0 0 1 0 \"A\n", 150},
      {u"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nbz\ncn0 2 3 0 2\nch 0 0 1 0 \"A\n", 3},
  };
  for (const Case& c : cases) {
    const TSvgDoc doc(Render(Model(c.file)).svg);
    ASSERT_TRUE(doc.WellFormed());
    EXPECT_EQ(doc.In("selection", "text").at(0)->Num("font-size"), c.fontSize);
  }
}

TEST(Drawing, SolidCornersAndColours) {
  const TJGdata jg = Model(u"lc3\nsl 0 0 10 0 10 5 0 5\nlc10 255\nsl 0 0 10 0 5 5\nsl 1 1 4 4\n");
  const TSvgDoc doc(Render(jg).svg);
  ASSERT_TRUE(doc.WellFormed());
  const auto paths = doc.In("selection", "path");
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0]->attr.at("d"), "M0,0L10,0L10,-5L0,-5Z");
  EXPECT_EQ(paths[0]->attr.at("fill"), "#00c000");
  EXPECT_EQ(paths[1]->attr.at("d"), "M0,0L10,0L5,-5Z");
  EXPECT_EQ(paths[1]->attr.at("fill"), "#ff0000"); // colour 10: the solid's own value
  EXPECT_EQ(paths[2]->attr.at("d"), "M1,-1L4,-4"); // two points: a thick line
  EXPECT_EQ(paths[2]->attr.at("stroke"), "#ff0000");
  EXPECT_EQ(paths[2]->attr.at("class"), "s2");
}

TEST(Drawing, RoundSolids) {
  struct Case {
    const char16_t* line;
    size_t arcs; // arc commands in the path
    bool toCentre;
  };
  const Case cases[] = {
      {u"sc 0 0 5 1 0 0 90 100", 2, false}, // code 100: the whole disc
      {u"sc 0 0 5 1 0 0 90 0", 1, true},    // a sector
      {u"sc 0 0 5 1 0 0 90 -1", 1, false},  // a segment: arc and chord
      {u"so 0 0 5 1 0 0 0 2", 4, false},    // a whole ring: two ellipses
      {u"sg 0 0 5 1 0 0 90 2", 2, false},   // part of a ring
  };
  for (const Case& c : cases) {
    const TSvgDoc doc(Render(Model(c.line)).svg);
    ASSERT_TRUE(doc.WellFormed());
    const auto paths = doc.In("selection", "path");
    ASSERT_EQ(paths.size(), 1u) << static_cast<int>(c.arcs);
    const std::string& d = paths[0]->attr.at("d");
    EXPECT_EQ(static_cast<size_t>(std::count(d.begin(), d.end(), 'A')), c.arcs) << d;
    EXPECT_EQ(d.find("L0,0") != std::string::npos, c.toCentre) << d;
    EXPECT_TRUE(paths[0]->attr.count("fill"));
  }
}

TEST(Drawing, NonFiniteAndDegenerateEntitiesAreSkipped) {
  TJGdata jg;
  jg.A_Line(NAN, 0, 1, 1);
  jg.A_Line(0, 0, INFINITY, 1);
  jg.A_Circle(0, 0, INFINITY);
  jg.A_Circle(1e300, 0, 5);
  jg.A_Ten(0, NAN);
  jg.A_Line(0, 0, 10, 10); // the one good entity
  jg.ReadTempText(u"sl 3 3 3 3\nci 0 0 0\nci 0 0 5 0 90 0 0\nch 0 0 1 0 \"\n");
  jg.A_Text(0, 0, 0, 1, 0, u"A");
  jg.EntText[static_cast<size_t>(jg.EntTextN) - 1].mh = 0; // no height
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  EXPECT_EQ(doc.In("selection").size(), 1u) << p.svg;
  EXPECT_EQ(p.stats.drawn, 1);
  EXPECT_EQ(p.stats.skipped, jg.EntN - 1);
  for (const double v : doc.Root()->Nums("viewBox")) EXPECT_TRUE(std::isfinite(v));
}

TEST(Drawing, EmptyModelGivesAnEmptyPicture) {
  const TJGdata jg;
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  EXPECT_TRUE(doc.In("selection").empty());
  const std::vector<double> vb = doc.Root()->Nums("viewBox");
  ASSERT_EQ(vb.size(), 4u);
  EXPECT_GT(vb[2], 0);
  EXPECT_GT(vb[3], 0);
}

TEST(Drawing, TextsThatXmlCannotHoldAsTheyAre) {
  TJGdata jg;
  jg.A_Text(0, 0, 0, 1, 0, u"x");
  jg.EntText[0].st =
      std::u16string(u"<&\"") + u'\x01' + u'\xD800' + u"a" + u'\xDC00' + u"\U0001F600";
  jg.EntText[0].fo = u"It's \\ \"odd\"\n<font>";
  jg.A_Text(0, 0, 10, 1, 0, u"y");
  jg.EntText[1].fo = u"<ＭＳ ゴシック>";
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed()) << p.svg;
  const TSvgElement& t = *doc.In("selection", "text").at(0);
  EXPECT_EQ(t.text, "<&\"\uFFFD\uFFFDa\uFFFD\U0001F600");
  // One position per character: the surrogate pair is one glyph in one full cell,
  // and the characters after it are not pushed a cell on.
  const auto glyphs = doc.Glyphs(t);
  ASSERT_EQ(glyphs.size(), 8u);
  EXPECT_EQ(glyphs[7].second, "\U0001F600");
  // Cells (width 3): three half ones, two full ones, a half, a full and the pair's.
  const double starts[] = {0, 1.5, 3, 4.5, 7.5, 10.5, 12, 15};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    double x = 0, y = 0;
    HostPoint(t, glyphs[i].first, t.Num("y"), x, y);
    EXPECT_NEAR(x, starts[i], 1e-12) << i;
  }
  // The font names reach the style sheet quoted, brackets of the default font off.
  EXPECT_NE(p.svg.find(".f0{font-family:'It\\'s \\\\ &quot;odd&quot;&lt;font&gt;',"),
            std::string::npos);
  EXPECT_NE(p.svg.find(".f1{font-family:'ＭＳ ゴシック',"), std::string::npos);
}

TEST(Drawing, CommandsOverTheSelectionInAStyleOfTheirOwn) {
  const TJGdata selection = Model(u"cn0 2 2 0 2\nch 0 0 1 0 \"AB\n");
  const TJGdata commands = Model(u"lc5\nlt2\nci 1 1 3\nci 1 1 4\n");
  TPicture p = Render(selection, &commands);
  TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  EXPECT_EQ(doc.In("selection", "text").size(), 1u);
  // The lines once over a pale halo, once in the colour of their group.
  for (const char* group : {"commands-halo", "commands"}) {
    const auto circles = doc.In(group, "circle");
    ASSERT_EQ(circles.size(), 2u) << group;
    for (const TSvgElement* c : circles) {
      EXPECT_EQ(c->attr.at("stroke"), "currentColor");
      EXPECT_EQ(c->attr.at("class"), "t2"); // the line type stays
    }
    EXPECT_EQ(circles[1]->Num("r"), 4);
  }
  EXPECT_EQ(doc.Style(".ov", "color"), Draw::kOverlayColour);
  EXPECT_EQ(doc.Style(".halo", "color"), Draw::kOverlayHalo);
  EXPECT_EQ(doc.Style(".halo *", "stroke-dasharray"), "none"); // the halo is whole
  // The halo lies under the selection, which it would hide; the lines over it.
  std::vector<std::string> order;
  for (const TSvgElement& e : doc.elements)
    if (e.name == "g" && e.attr.count("id")) order.push_back(e.attr.at("id"));
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
            (std::vector<std::string>{"commands-halo", "selection", "commands"}));
  // No colour of the host's table is the commands' colour or their halo's.
  for (const int32_t col : {1,   2,   3,   4,   5,   6,   7,   8,   9,   101, 102, 103, 104,
                            105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}) {
    const auto hex = Draw::ColourHex(selection.GetColorDisp(col));
    EXPECT_NE(std::string(hex.data(), 7), Draw::kOverlayColour) << col;
    EXPECT_NE(std::string(hex.data(), 7), Draw::kOverlayHalo) << col;
  }
  // The legend names both styles, above the drawing, inside the picture.
  const auto names = doc.In("legend", "text");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0]->text, "selection");
  EXPECT_EQ(names[1]->text, "commands written back");
  EXPECT_EQ(names[1]->attr.at("fill"), Draw::kOverlayColour);
  const std::vector<double> vb = doc.Root()->Nums("viewBox");
  const auto box = doc.In("legend", "rect");
  ASSERT_EQ(box.size(), 1u);
  EXPECT_GE(box[0]->Num("x"), vb[0]);
  EXPECT_GE(box[0]->Num("y"), vb[1]);
  EXPECT_LE(box[0]->Num("x") + box[0]->Num("width"), vb[0] + vb[2]);
  EXPECT_LT(box[0]->Num("y") + box[0]->Num("height"), -1 - 4); // above the circle's top

  TRenderOptions noLegend;
  noLegend.legend = false;
  const TSvgDoc plain(Render(selection, &commands, noLegend).svg);
  EXPECT_TRUE(plain.In("legend").empty());
  EXPECT_EQ(plain.In("commands", "circle").size(), 2u);
}

TEST(Drawing, EveryKindOfTheReaderFixture) {
  TJGdata jg;
  jg.OpenTempFile(MyFunc::Utf8ToUtf16(JWW_FIXTURES_DIR "/reader/every_kind.txt"));
  ASSERT_GT(jg.EntN, 20);
  const TPicture p = Render(jg);
  const TSvgDoc doc(p.svg);
  ASSERT_TRUE(doc.WellFormed());
  EXPECT_EQ(p.stats.drawn + p.stats.skipped, jg.EntN);
  EXPECT_EQ(p.stats.skipped, 0);
  // A block: its marker and its name.
  bool block = false;
  for (const TSvgElement* e : doc.In("labels", "text"))
    if (e->attr.at("class") == "lb" && e->text == "部品A") block = true;
  EXPECT_TRUE(block);
}

namespace {

// Units of the picture per pixel.
double UnitsPerPixel(const TSvgDoc& doc) {
  return doc.Root()->Nums("viewBox").at(2) / doc.Root()->Num("width");
}

std::vector<double> Numbers(const std::string& s) {
  std::vector<double> v;
  const char* p = s.c_str();
  char* end = nullptr;
  for (double d = std::strtod(p, &end); end != p; d = std::strtod(p, &end)) {
    v.push_back(d);
    p = end;
  }
  return v;
}

} // namespace

TEST(Drawing, SizesInPixelsAreWrittenInThePicturesOwnUnits) {
  // The same drawing a millionth and a million times as large: its lines, dots
  // and dashes have the same size in pixels, with no help from the renderer.
  for (const char16_t* file : {u"0 0 1e-6 0\nlt2\n0 5e-7 1e-6 5e-7\npt 5e-7 2e-7\n",
                               u"0 0 1e6 0\nlt2\n0 5e5 1e6 5e5\npt 5e5 2e5\n"}) {
    const TPicture p = Render(Model(file));
    const TSvgDoc doc(p.svg);
    ASSERT_TRUE(doc.WellFormed());
    const double k = UnitsPerPixel(doc);
    EXPECT_NEAR(std::stod(doc.Style(".d", "stroke-width")) / k, Draw::kHairlinePx, 1e-9);
    EXPECT_NEAR(std::stod(doc.Style(".pt", "stroke-width")) / k, Draw::kPointPx, 1e-9);
    const std::vector<double> dashes = Numbers(doc.Style(".t2", "stroke-dasharray"));
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_NEAR(dashes[0] / k, 6, 1e-9);
    EXPECT_NEAR(dashes[1] / k, 3, 1e-9);
    EXPECT_EQ(p.svg.find("vector-effect"), std::string::npos);
    // No rule paints: a rule would beat the fill and stroke that elements set.
    for (const TSvgElement& e : doc.elements)
      if (e.name == "style") {
        EXPECT_EQ(e.text.find("{fill"), std::string::npos);
        EXPECT_EQ(e.text.find(";fill"), std::string::npos);
        EXPECT_EQ(e.text.find("{stroke:"), std::string::npos);
      }
  }
}

TEST(Drawing, LineWidthsAreHundredthsOfAMillimetreOfPaper) {
  struct Case {
    const char16_t* file;
    double units; // the line's width in the picture; 0: the thinnest line
  };
  const Case cases[] = {
      {u"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlw50\n0 0 1000 0\n", 50},
      {u"hs 1 20 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg1\nlw200\n0 0 1000 0\n", 40},
      {u"bz\nhs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlw50\n0 0 100 0\n", 0.5},
      {u"lw300\nci 0 0 500\n", 3},
      {u"lw1\n0 0 1000 0\n", 0}, // thinner than a pixel
      {u"lw0\n0 0 1000 0\n", 0},
  };
  for (const Case& c : cases) {
    const TSvgDoc doc(Render(Model(c.file)).svg);
    ASSERT_TRUE(doc.WellFormed());
    const TSvgElement& line = *doc.In("selection").at(0);
    const double k = UnitsPerPixel(doc);
    double width = std::stod(doc.Style(".d", "stroke-width")); // inherited
    if (line.attr.count("class"))
      width = std::stod(doc.Style("." + line.attr.at("class"), "stroke-width"));
    EXPECT_NEAR(width, c.units > 0 ? c.units : k, 1e-9 * std::max(1.0, c.units))
        << line.attr.at("d");
  }
}

TEST(Drawing, AnAnswerLeftAsTheHostWroteItDrawsNothing) {
  const TJGdata selection = Model(u"0 0 10 0\n");
  const TJGdata commands = Model(u"lc5\nci 1 1 3\n");
  TRenderOptions options;
  options.answerLeftAsWritten = true;
  const TSvgDoc doc(Render(selection, &commands, options).svg);
  ASSERT_TRUE(doc.WellFormed());
  EXPECT_TRUE(doc.In("commands").empty());
  EXPECT_TRUE(doc.In("commands-halo").empty());
  EXPECT_EQ(doc.In("selection").size(), 1u);
  // The legend says so, and shows no sample of a line that is not drawn.
  const auto names = doc.In("legend", "text");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1]->text, "none: the answer still begins with hq");
  EXPECT_EQ(doc.In("legend", "path").size(), 1u);
}

TEST(Drawing, ABlockIsASquareWithArea) {
  // Not a path of no length with square caps, which librsvg does not draw once
  // the units are small beside the pixels (1:100 without "bz").
  const TJGdata jg =
      Model(u"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlc3\n0 0 9000 0\nBL 5000 2500 A\n");
  const TSvgDoc doc(Render(jg).svg);
  ASSERT_TRUE(doc.WellFormed());
  const TSvgElement& use = *doc.In("selection", "use").at(0);
  EXPECT_EQ(use.attr.at("href"), "#bk");
  EXPECT_EQ(use.Num("x"), 5000);
  EXPECT_EQ(use.Num("y"), -2500);
  EXPECT_EQ(use.attr.at("color"), "#00c000");
  const double k = UnitsPerPixel(doc);
  bool defined = false;
  for (const TSvgElement& e : doc.elements)
    if (e.name == "rect" && e.attr.count("id") && e.attr.at("id") == "bk") {
      defined = true;
      EXPECT_NEAR(e.Num("width") / k, Draw::kBlockPx, 1e-9);
      EXPECT_NEAR(e.Num("height") / k, Draw::kBlockPx, 1e-9);
      EXPECT_NEAR(e.Num("x") / k, -Draw::kBlockPx / 2, 1e-9);
      EXPECT_EQ(e.attr.at("fill"), "currentColor");
    }
  EXPECT_TRUE(defined);
}

TEST(Drawing, WideLinesKeepHalfTheirWidthInThePicture) {
  // 10 mm of paper wide at 1:1: the box reaches 5 units beyond the ends.
  struct Case {
    const char16_t* file;
    double x0, y0, x1, y1; // the drawing with half the width round it
  };
  const Case cases[] = {
      {u"lw1000\n0 0 100 0\n", -5, -5, 105, 5},
      {u"lw1000\nci 0 0 50\n", -55, -55, 55, 55},
      {u"lw1000\nci 0 0 50 0 180 1 0\n", -55, -5, 55, 55},
  };
  for (const Case& c : cases) {
    const TSvgDoc doc(Render(Model(c.file)).svg);
    ASSERT_TRUE(doc.WellFormed());
    const std::vector<double> vb = doc.Root()->Nums("viewBox");
    EXPECT_LE(vb[0], c.x0);
    EXPECT_GE(vb[0] + vb[2], c.x1);
    EXPECT_LE(vb[1], -c.y1);
    EXPECT_GE(vb[1] + vb[3], -c.y0);
    // Not much more: the margin is a few per cent of the picture.
    EXPECT_LT(vb[2], (c.x1 - c.x0) * 1.1);
  }
}

TEST(Drawing, LineTypesOfTwoDigitsHaveTheirPatterns) {
  const TSvgDoc doc(Render(Model(u"lt16\n0 0 10 0\nlt45\n0 1 10 1\nlt10\n0 2 10 2\n")).svg);
  ASSERT_TRUE(doc.WellFormed());
  const auto paths = doc.In("selection", "path");
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0]->attr.at("class"), "t16");
  EXPECT_EQ(paths[1]->attr.at("class"), "t45");
  EXPECT_EQ(paths[2]->attr.count("class"), 0u); // no pattern: a whole line
  const double k = UnitsPerPixel(doc);
  const std::vector<double> dashes = Numbers(doc.Style(".t16", "stroke-dasharray"));
  ASSERT_EQ(dashes.size(), 2u);
  EXPECT_NEAR(dashes[0] / k, 12, 1e-9);
  EXPECT_NEAR(dashes[1] / k, 6, 1e-9);
  EXPECT_EQ(Numbers(doc.Style(".t45", "stroke-dasharray")).size(), 10u);
  // Only the patterns drawn are in the style sheet.
  EXPECT_EQ(doc.Style(".t2", "stroke-dasharray"), "");
}

TEST(Drawing, MarkersShowTheirCodeFactorAndAngle) {
  struct Case {
    const char16_t* line;
    const char* symbol;
    double m, deg; // the factor and angle drawn
  };
  const Case cases[] = {
      {u"pt 10 20 1 0 1", "#m1", 1, 0},         {u"pt 10 20 2 90 -2", "#m-2", 2, 90},
      {u"pt 10 20 1.5 30 11", "#m11", 1.5, 30}, {u"pt 10 20 -3 0 5", "#m5", 3, 0},
      {u"pt 10 20 0 0 3", "#m3", 1, 0},   // a factor of 0 is 1
      {u"pt 10 20 1 0 12", "#m-3", 1, 0}, // outside -7..11: -3, as the writer writes it
      {u"pt 10 20 1 0 -8", "#m-3", 1, 0},
  };
  for (const Case& c : cases) {
    const TSvgDoc doc(Render(Model(c.line)).svg);
    ASSERT_TRUE(doc.WellFormed());
    const TSvgElement& use = *doc.In("selection", "use").at(0);
    EXPECT_EQ(use.attr.at("href"), c.symbol);
    const std::vector<double> m = use.Nums("transform");
    ASSERT_EQ(m.size(), 6u);
    const double a = c.deg * std::numbers::pi / 180;
    // Counter-clockwise upward: the picture's y points down.
    const double want[] = {
        c.m * std::cos(a), -c.m * std::sin(a), c.m * std::sin(a), c.m * std::cos(a), 10, -20};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(m[i], want[i], 1e-12) << c.symbol << ' ' << i;
    // The symbol is defined, at the size of a marker of factor 1.
    bool defined = false;
    for (const TSvgElement& e : doc.elements)
      if (e.name == "g" && e.attr.count("id") && "#" + e.attr.at("id") == c.symbol) {
        defined = true;
        EXPECT_NEAR(e.Nums("transform").at(0) / UnitsPerPixel(doc), Draw::kMarkerPx, 1e-9);
      }
    EXPECT_TRUE(defined) << c.symbol;
  }
}

TEST(Drawing, CommandsInOtherUnitsAreTurnedIntoTheSelections) {
  const std::u16string scales = u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nhch 5 5 5 5 5 5 5 5 5 5\n"
                                u"hcw 5 5 5 5 5 5 5 5 5 5\n";
  struct Case {
    std::u16string selection, answer;
    double cx, r; // the circle in the picture
  };
  // The picture is in the units of the selection's current layer group: 1:100
  // unless it names another ("lg1": 1:50).
  const Case cases[] = {
      // Paper millimetres over a drawing of 1:100, and over one of 1:50.
      {scales, u"bz\nlg0\nci 15 12.5 8\n", 1500, 800},
      {scales, u"bz\nlg1\nci 1 0 2\n", 100, 200},      // 1 mm of paper, at 1:100
      {scales + u"lg1\n", u"bz\nci 1 0 2\n", 50, 100}, // the host's current group
      // A circle on the 1:50 group in the units of that group, over 1:100.
      {scales, u"lg1\nci 50 0 100\n", 100, 200},
      {scales + u"lg1\n", u"lg0\nci 100 0 200\n", 50, 100},
      // The drawing's units over paper millimetres, and the same units twice.
      {u"bz\n" + scales, u"lg0\nci 1500 1250 800\n", 15, 8},
      {scales, u"ci 1500 1250 800\n", 1500, 800},
      {u"bz\n" + scales, u"bz\nci 15 12.5 8\n", 15, 8},
  };
  for (const Case& c : cases) {
    const TJGdata selection = Model(c.selection + u"0 0 10 10\n");
    TJGdata answer;
    JwwGaibu::PrepareAnswer(selection, answer);
    answer.ReadTempText(c.answer);
    const TSvgDoc doc(Render(selection, &answer).svg);
    ASSERT_TRUE(doc.WellFormed());
    const TSvgElement& circle = *doc.In("commands", "circle").at(0);
    EXPECT_NEAR(circle.Num("cx"), c.cx, 1e-9) << circle.attr.at("cx");
    EXPECT_NEAR(circle.Num("r"), c.r, 1e-9);
  }
  // A text written back takes the selection's text kinds and is drawn at its
  // paper size times the scale, where the paper millimetres put it.
  const TJGdata selection = Model(scales);
  TJGdata answer;
  JwwGaibu::PrepareAnswer(selection, answer);
  answer.ReadTempText(u"bz\ncn1\nch 10 2 1 0 \"答\n");
  const TSvgDoc doc(Render(selection, &answer).svg);
  const TSvgElement& t = *doc.In("commands", "text").at(0);
  EXPECT_EQ(t.Num("font-size"), 500);
  EXPECT_EQ(t.Nums("transform").at(4), 1000);
}

TEST(Drawing, LayerGroupsOfOtherScalesLieWhereTheHostDrawsThem) {
  // 1:100 and 1:50, the current group 0: the same 10 mm of paper is 1000 units on
  // group 0 and 500 on group 1, and a text's 5 mm are 500 units of the picture on
  // either group.
  const TJGdata jg = Model(u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg0\n0 0 1000 0\nlg1\n"
                           u"0 10 500 10\nci 250 0 100\ncn0 5 5 0 2\nch 250 0 1 0 \"A\n");
  const TSvgDoc doc(Render(jg).svg);
  ASSERT_TRUE(doc.WellFormed());
  const auto paths = doc.In("selection", "path");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0]->attr.at("d"), "M0,0L1000,0");
  EXPECT_EQ(paths[1]->attr.at("d"), "M0,-20L1000,-20");
  const TSvgElement& circle = *doc.In("selection", "circle").at(0);
  EXPECT_EQ(circle.Num("cx"), 500);
  EXPECT_EQ(circle.Num("r"), 200);
  const TSvgElement& text = *doc.In("selection", "text").at(0);
  EXPECT_EQ(text.Num("font-size"), 500);
  EXPECT_EQ(text.Nums("transform").at(4), 500);
  // A block of that group: at its place, with its name (drawn after the entity's
  // copy in the picture's units is gone).
  const TJGdata blocks = Model(u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg0\n0 0 1000 0\nlg1\n"
                               u"BL 250 0 部品-ABCDEFGHIJKLMNOP\n");
  const TSvgDoc withBlock(Render(blocks).svg);
  ASSERT_TRUE(withBlock.WellFormed());
  EXPECT_EQ(withBlock.In("selection", "use").at(0)->Num("x"), 500);
  EXPECT_EQ(withBlock.In("labels", "text").at(0)->text, "部品-ABCDEFGHIJKLMNOP");
  // In paper millimetres every group is drawn as it is written.
  const TSvgDoc paper(
      Render(Model(u"bz\nhs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg1\n0 0 10 0\n")).svg);
  EXPECT_EQ(paper.In("selection", "path").at(0)->attr.at("d"), "M0,0L10,0");
}

TEST(Drawing, LabelsAndTheLegendStayInsideThePicture) {
  struct Case {
    const char16_t* file;
    int32_t sizePx;
  };
  const Case cases[] = {
      {u"0 0 100 0\nBL 100 0 部品-ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 1200},
      {u"0 0 100 0\nBL 100 0 部品-ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 200},
      {u"0 0 0 1e6\nBL 0 1e6 W\n", 600}, // tall and narrow
      {u"BL 5 5 一つだけ\n", 400},       // a drawing of one point
  };
  for (const Case& c : cases) {
    const TJGdata jg = Model(c.file);
    const TJGdata commands = Model(u"0 0 1 1\n");
    TRenderOptions options;
    options.sizePx = c.sizePx;
    const TSvgDoc doc(Render(jg, &commands, options).svg);
    ASSERT_TRUE(doc.WellFormed());
    const std::vector<double> vb = doc.Root()->Nums("viewBox");
    EXPECT_LE(std::max(doc.Root()->Num("width"), doc.Root()->Num("height")), c.sizePx);
    const double k = UnitsPerPixel(doc);
    for (const TSvgElement* l : doc.In("labels", "text")) {
      // Set in pixels, scaled to units by its transform.
      const std::vector<double> m = l->Nums("transform");
      ASSERT_EQ(m.size(), 6u);
      EXPECT_NEAR(m[0], k, 1e-9 * k);
      const double em = std::stod(doc.Style(".lb", "font-size")) * m[0], x = m[4], y = m[5];
      // A whole em for every character is more than any of them takes.
      size_t chars = 0;
      for (const unsigned char b : l->text) chars += (b & 0xC0) != 0x80;
      EXPECT_GE(x, vb[0]);
      EXPECT_LE(x + 0.62 * em * static_cast<double>(chars), vb[0] + vb[2] + 1e-9 * vb[2]);
      EXPECT_GE(y - em, vb[1]);
      EXPECT_LE(y, vb[1] + vb[3]);
    }
    const TSvgElement& box = *doc.In("legend", "rect").at(0);
    EXPECT_GE(box.Num("x"), vb[0]);
    EXPECT_GE(box.Num("y"), vb[1]);
    EXPECT_LE(box.Num("x") + box.Num("width"), vb[0] + vb[2] * (1 + 1e-12));
    EXPECT_LE(box.Num("y") + box.Num("height"), vb[1] + vb[3]);
  }
}
