#include "Drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Colours.h"
#include "Ellipse.h"
#include "Markers.h"
#include "PictureBox.h"
#include "SvgOut.h"
#include "TextCells.h"

namespace Draw {

using namespace JwwGaibu;

namespace {

// Coordinates beyond this are not drawn: a renderer keeps single-precision
// coordinates, and the box of the drawing must stay finite.
constexpr double kFar = 1e15;
constexpr double kTiny = 1e-10;
// The part of the em below the baseline in the Gothic fonts texts are set in.
constexpr double kDescent = 0.12;

bool Fine(double v) { return std::isfinite(v) && std::fabs(v) <= kFar; }
template <class... T> bool Fine(double v, T... rest) { return Fine(v) && Fine(rest...); }

// The fonts of the texts: each distinct name becomes a class of the style sheet.
class TFonts {
public:
  size_t Index(const std::u16string& name) {
    if (!names_.empty() && names_[last_] == name) return last_;
    const auto [it, added] = index_.try_emplace(name, names_.size());
    if (added) names_.push_back(name);
    last_ = it->second;
    return last_;
  }
  const std::vector<std::u16string>& Names() const { return names_; }

private:
  std::unordered_map<std::u16string, size_t> index_;
  std::vector<std::u16string> names_;
  size_t last_ = 0;
};

// The family list of a font name: the name itself (its angle brackets, which the
// host puts around a default font, taken off), then fonts with the same cells.
void FontFamily(TSvgOut& o, std::u16string_view name) {
  if (name.size() >= 2 && name.front() == u'<' && name.back() == u'>')
    name = name.substr(1, name.size() - 2);
  std::u16string css;
  for (const char16_t c : name) {
    // Inside a quoted CSS string: quotes and backslashes escaped, line breaks and
    // other control characters dropped (the name is only a wish).
    if (c < 0x20) continue;
    if (c == u'\'' || c == u'\\') css += u'\\';
    css += c;
  }
  o << "font-family:";
  if (!css.empty()) {
    o << '\'';
    o.Escaped(css);
    o << "',";
  }
  // A monospaced Japanese font sets half-width characters in half a cell, as the
  // host measures them.
  o << "'MS Gothic','Noto Sans Mono CJK JP','Noto Sans CJK JP',monospace";
}

// The advance of a label's characters in em, as a sans-serif font sets them:
// half-width characters a little over half an em, others a whole one. fit is set
// to the number of units of s that end within maxEm.
double LabelEm(std::u16string_view s, size_t& fit, double maxEm) {
  double em = 0;
  fit = s.size();
  for (size_t i = 0; i < s.size();) {
    size_t units = 1;
    XmlCharAt(s, i, units);
    const double a = MyFunc::IsHankaku(s.substr(i, 1)) ? 0.62 : 1.0;
    if (em + a > maxEm && fit == s.size()) fit = i;
    em += a;
    i += units;
  }
  return em;
}

// A label drawn after the drawing, once its size in units is known.
struct TLabel {
  double x = 0, y = 0; // the anchor, in the picture's axes
  int32_t rgb = 0;
  bool overlay = false;
  // A copy: the entity drawn may be a copy of the record in other units, gone
  // when the labels are written.
  std::u16string name;
};

class TPainter {
public:
  TPainter(const TJGdata& selection, TPictureBox& box, TRenderStats& stats, double sizePx,
           double labelPx)
      : sel_(selection), box_(box), stats_(stats), sizePx_(sizePx), labelPx_(labelPx) {}

  TFonts fonts;
  std::vector<TLabel> labels;
  std::vector<double> widths; // line widths in units: class "w<index>"
  bool dashUsed[63] = {};     // line types drawn with a pattern: class "t<type>"
  bool blockUsed = false;     // the symbol of a block is needed
  bool markerUsed[kMarkerCodeMax - kMarkerCodeMin + 1] = {};

  // Draws every entity of jg into o; overlay: in the colour of the group around
  // them (currentColor) instead of their own.
  void Draw(const TJGdata& jg, TSvgOut& o, bool overlay);

  // The widest a label may be, in pixels, and its size; the largest marker.
  double MaxLabelPx() const { return sizePx_ * 0.35; }
  double LabelPx() const { return labelPx_; }
  double MaxMarkerPx() const { return sizePx_ * 0.12; }

private:
  const TJGdata& sel_;
  TPictureBox& box_;
  TRenderStats& stats_;
  const double sizePx_, labelPx_;
  TSvgOut* o_ = nullptr;
  const TJGdata* jg_ = nullptr;
  bool overlay_ = false;
  std::vector<MyFunc::TTextCell> cells_;
  std::unordered_map<double, int> widthIndex_;
  // The picture's units: paper millimetres times ref_, the scale of the
  // selection's current layer group (1 when the selection is in paper millimetres).
  double ref_ = 1;
  double unit_[16] = {}; // the model's lengths to the picture's, by layer group
  double unitOther_ = 1; // the same for a layer group outside 0..15
  double halfWidth_ = 0; // half the width of the line being drawn, in units

  // The scale of layer group g; a group outside 0..15 is taken at the picture's.
  double Scale(int32_t g) const {
    if (g < 0 || g > 15) return ref_;
    const double s = sel_.LGrpScale[g];
    return Fine(s) && s > 0 ? s : 1;
  }
  double Unit(int32_t g) const { return g < 0 || g > 15 ? unitOther_ : unit_[g]; }

  void Take(double x, double y) { box_.Take(x, -y); }
  void Pt(double x, double y) { *o_ << x << ',' << -y; }
  void Colour(const char* attr, int32_t rgb) {
    *o_ << ' ' << attr << "=\"";
    if (overlay_) {
      *o_ << "currentColor";
    } else {
      const auto hex = ColourHex(rgb);
      *o_ << std::string_view(hex.data(), hex.size());
    }
    *o_ << '"';
  }
  void Stroke(int32_t col) { Colour("stroke", EntityColour(*jg_, col)); }
  // The class of a line: its line type's dashes and its width (which Widen
  // found before).
  void Class(const TJwwEntAttr& att) {
    const bool dashed = !DashPattern(att.Ltp).empty();
    const int w = widthClass_;
    if (!dashed && w < 0) return;
    *o_ << " class=\"";
    if (dashed) {
      *o_ << 't' << att.Ltp;
      dashUsed[static_cast<size_t>(att.Ltp)] = true; // a pattern is for 2..62 only
    }
    if (w >= 0) {
      if (dashed) *o_ << ' ';
      *o_ << 'w' << w;
    }
    *o_ << '"';
  }
  // The width class of a line about to be drawn, and half its width in units, by
  // which its box grows (a width in pixels is kept room for in the picture's
  // margin, see RenderSvg).
  int widthClass_ = -1;
  void Widen(const TJwwEntAttr& att) {
    widthClass_ = WidthClass(att);
    halfWidth_ = widthClass_ < 0 ? 0 : widths[static_cast<size_t>(widthClass_)] / 2;
  }
  // A point of a line: with half its width round it.
  void TakeWide(double x, double y) {
    if (halfWidth_ > 0) {
      Take(x - halfWidth_, y - halfWidth_);
      Take(x + halfWidth_, y + halfWidth_);
    } else {
      Take(x, y);
    }
  }
  int WidthClass(const TJwwEntAttr& att) {
    if (att.Wid <= 0) return -1;
    // A width is in 1/100 mm of paper.
    const double v = att.Wid * ref_ / 100;
    if (!Fine(v)) return -1;
    const auto [it, added] = widthIndex_.try_emplace(v, static_cast<int>(widths.size()));
    if (added) widths.push_back(v);
    return it->second;
  }
  bool Skip() {
    ++stats_.skipped;
    return false;
  }
  bool Done() {
    ++stats_.drawn;
    return true;
  }

  bool Ent(const TJwwEntLine& e);
  bool Ent(const TJwwEntCircle& e);
  bool Ent(const TJwwEntArc& e);
  bool Ent(const TJwwEntText& e);
  bool Ent(const TJwwEntPnt& e) { return Dot(e.px, e.py, e.att.Col, "pt", kPointPx); }
  bool Ent(const TJwwEntMark& e);
  bool Ent(const TJwwEntDim& e);
  bool Ent(const TJwwEntBlk& e);
  bool Ent(const TJwwEntSld2& e) {
    const double xy[] = {e.x1, e.y1, e.x2, e.y2};
    return Polygon(e.att, e.Color, xy, 2);
  }
  bool Ent(const TJwwEntSld3& e) {
    const double xy[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
    return Polygon(e.att, e.Color, xy, 3);
  }
  bool Ent(const TJwwEntSld4& e) {
    const double xy[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4};
    return Polygon(e.att, e.Color, xy, 4);
  }
  bool Ent(const TJwwEntSldC& e) {
    return RoundSolid(e.att, e.Color, {e.cx, e.cy, e.cr, e.he, e.ka}, e.sa, e.da, e.fl, 0);
  }
  bool Ent(const TJwwEntSldD& e) {
    // A ring needs its inner radius; a zero one is not "no ring" here.
    if (!(e.ri > kTiny)) return Skip();
    return RoundSolid(e.att, e.Color, {e.cx, e.cy, e.cr, e.he, e.ka}, e.sa, e.da, 0, e.ri);
  }
  bool Dot(double x, double y, int32_t col, std::string_view cls, double px);
  bool Polygon(const TJwwEntAttr& att, int32_t color, const double* xy, int n);
  bool RoundSolid(const TJwwEntAttr& att, int32_t color, const TEllipse& el, double sa, double da,
                  int32_t code, double ri);
  void EllipsePath(const TEllipse& e, double startDeg, double sweepDeg, bool move);

  // Whether records of type R have their Ent.
  template <class R>
  static constexpr bool kPaints = requires(TPainter& p, const R& e) { p.Ent(e); };
};

// An entity in other units than the picture's: its lengths in file units times f.
// Text sizes and line widths are paper sizes and are not touched; a marker's factor
// is not a length, nor a text's direction.
template <DescribedRecord R> void ScaleBy(R& e, double f) {
  ForEachField<R>([&e, f](const auto& field) {
    auto& v = e.*field.member;
    using M = std::remove_cvref_t<decltype(v)>;
    if constexpr (DescribedRecord<M>) {
      ScaleBy(v, f);
    } else if constexpr (std::is_same_v<M, double>) {
      if (field.fileUnits) v *= f;
    }
  });
}

void TPainter::Draw(const TJGdata& jg, TSvgOut& o, bool overlay) {
  // Every kind is drawn: a kind without its Ent stops the build here.
#define JWW_ENT_KIND_PAINTED(yn_, Rec_, array_, count_, view_)                                     \
  static_assert(kPaints<Rec_>,                                                                     \
                "kind " #array_ " (" #yn_ ") has no painter: TPainter::Ent in Drawing.cpp");
  JWW_ENT_KINDS(JWW_ENT_KIND_PAINTED)
#undef JWW_ENT_KIND_PAINTED
  o_ = &o;
  jg_ = &jg;
  overlay_ = overlay;
  // Without "bz" the host writes the lengths of each layer group in that group's
  // units: paper millimetres times its scale. Every entity goes to paper
  // millimetres by its own group's scale, and from there to the picture's units,
  // so that groups of different scales lie where the host draws them.
  ref_ = 1;
  if (!sel_.Zusun) ref_ = Scale(sel_.CurLGrp);
  for (int32_t g = 0; g < 16; ++g) unit_[g] = jg.Zusun ? ref_ : ref_ / Scale(g);
  unitOther_ = jg.Zusun ? ref_ : 1;
  jg.VisitEnts([this](const auto& e) {
    const double f = Unit(e.att.LGrp);
    if (f == 1) {
      Ent(e);
    } else {
      auto scaled = e;
      ScaleBy(scaled, f);
      Ent(scaled);
    }
  });
}

bool TPainter::Ent(const TJwwEntLine& e) {
  if (!Fine(e.x1, e.y1, e.x2, e.y2)) return Skip();
  if (std::fabs(e.x1 - e.x2) <= kTiny && std::fabs(e.y1 - e.y2) <= kTiny) return Skip();
  Widen(e.att);
  TakeWide(e.x1, e.y1);
  TakeWide(e.x2, e.y2);
  *o_ << "<path";
  Class(e.att);
  Stroke(e.att.Col);
  *o_ << " d=\"M";
  Pt(e.x1, e.y1);
  *o_ << 'L';
  Pt(e.x2, e.y2);
  *o_ << "\"/>\n";
  return Done();
}

bool TPainter::Ent(const TJwwEntCircle& e) {
  if (!Fine(e.cx, e.cy, e.cr) || e.cr <= kTiny) return Skip();
  Widen(e.att);
  TakeWide(e.cx - e.cr, e.cy - e.cr);
  TakeWide(e.cx + e.cr, e.cy + e.cr);
  *o_ << "<circle";
  Class(e.att);
  Stroke(e.att.Col);
  *o_ << " cx=\"" << e.cx << "\" cy=\"" << -e.cy << "\" r=\"" << e.cr << "\"/>\n";
  return Done();
}

// The path data of the arc of e from startDeg over sweepDeg (negative: clockwise),
// beginning with a move to its start when move is set, else a line to it. Drawn
// as two halves when it is a whole turn, which one arc command cannot be.
void TPainter::EllipsePath(const TEllipse& e, double startDeg, double sweepDeg, bool move) {
  const TPt s = EllipsePoint(e, startDeg);
  *o_ << (move ? 'M' : 'L');
  Pt(s.x, s.y);
  const double ry = std::fabs(e.r * e.ratio);
  // Counter-clockwise with y upward is the negative sense of the picture; a
  // negative ratio mirrors the ellipse and turns the sense round.
  const bool positive = (sweepDeg < 0) != (e.ratio < 0);
  auto arc = [&](double toDeg, bool large) {
    const TPt p = EllipsePoint(e, toDeg);
    *o_ << 'A' << e.r << ',' << ry << ' ' << -e.tiltDeg << ' ' << (large ? '1' : '0') << ','
        << (positive ? '1' : '0') << ' ';
    Pt(p.x, p.y);
  };
  if (std::fabs(sweepDeg) >= 360) {
    const double half = sweepDeg > 0 ? 180 : -180;
    arc(startDeg + half, false);
    arc(startDeg + 2 * half, false);
  } else {
    arc(startDeg + sweepDeg, std::fabs(sweepDeg) > 180);
  }
}

bool TPainter::Ent(const TJwwEntArc& e) {
  if (!Fine(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka)) return Skip();
  if (e.cr <= kTiny || std::fabs(e.he) <= kTiny) return Skip();
  const TEllipse el{e.cx, e.cy, e.cr, e.he, e.ka};
  const double sweep = ArcSweep(e.sa, e.ea);
  double ax0 = std::numeric_limits<double>::infinity(), ay0 = ax0, ax1 = -ax0, ay1 = -ax0;
  ArcExtent(el, e.sa, sweep, ax0, ay0, ax1, ay1);
  Widen(e.att);
  TakeWide(ax0, ay0);
  TakeWide(ax1, ay1);
  *o_ << "<path";
  Class(e.att);
  Stroke(e.att.Col);
  *o_ << " d=\"";
  EllipsePath(el, e.sa, sweep, true);
  *o_ << "\"/>\n";
  return Done();
}

bool TPainter::Ent(const TJwwEntText& e) {
  // The character sizes are paper millimetres.
  const double s = ref_;
  if (!Fine(e.x1, e.y1, e.x2, e.y2, e.mw, e.mh, e.md)) return Skip();
  if (e.st.empty() || e.mw <= kTiny || e.mh <= kTiny) return Skip();
  const TTextFrame f = FrameText(e, s, cells_);
  if (!Fine(f.length, f.height)) return Skip();
  Take(f.X(0, 0), f.Y(0, 0));
  Take(f.X(f.length, 0), f.Y(f.length, 0));
  Take(f.X(0, f.height), f.Y(0, f.height));
  Take(f.X(f.length, f.height), f.Y(f.length, f.height));

  // The text's own axes: x along it in units of (character width / height), so
  // that a glyph one em wide fills a full cell; y down across it. The em is the
  // character height, and the em box fills the cell across: the Gothic fonts' em
  // box reaches 0.88 em above the baseline and 0.12 em below, so the baseline lies
  // 0.12 em above the cell's bottom. Each glyph starts where its cell starts: the
  // fonts set a full-width character one em wide and a half-width one half an em,
  // as the host's cells are. (Centred by text-anchor, a glyph of a text whose
  // width is not its height is put out of its cell by librsvg, which moves it by
  // half its width as if it were not stretched.)
  // Every character is placed on its own (a renderer may take only the first of
  // a list of positions): the first by the text's x, the others each in a tspan.
  const double k = e.mw / e.mh;
  *o_ << "<text class=\"f" << fonts.Index(e.fo) << '"';
  Colour("fill", EntityColour(*jg_, e.att.Col));
  *o_ << " font-size=\"" << f.height << "\" transform=\"matrix(" << k * f.ux << ' ' << -k * f.uy
      << ' ' << -f.vx << ' ' << f.vy << ' ' << f.x << ' ' << -f.y << ")\" y=\""
      << -kDescent * f.height << "\" x=\"";
  for (size_t i = 0; i < cells_.size(); ++i) {
    const MyFunc::TTextCell& c = cells_[i];
    const double start = c.u * s / k;
    if (i == 0) {
      *o_ << start << "\">";
    } else {
      *o_ << "<tspan x=\"" << start << "\">";
    }
    o_->Escaped(std::u16string_view(e.st).substr(c.begin, c.units));
    if (i != 0) *o_ << "</tspan>";
  }
  *o_ << "</text>\n";
  return Done();
}

bool TPainter::Dot(double x, double y, int32_t col, std::string_view cls, double px) {
  if (!Fine(x, y)) return Skip();
  const double r = px * 0.75;
  box_.Reach(x, -y, r, r, r, r);
  *o_ << "<path class=\"" << cls << '"';
  Stroke(col);
  *o_ << " d=\"M";
  Pt(x, y);
  *o_ << "h0\"/>\n";
  return Done();
}

bool TPainter::Ent(const TJwwEntMark& e) {
  if (!Fine(e.px, e.py, e.bai, e.ang)) return Skip();
  const TMarkerShape& shape = MarkerShape(e.cod);
  markerUsed[shape.code - kMarkerCodeMin] = true;
  // A factor of 0 is 1, as the writer writes it; the marker stays between a dot
  // and a part of the picture.
  const double bai = std::fabs(e.bai) <= kTiny ? 1 : std::fabs(e.bai);
  const double px = std::max(2.0, std::min(kMarkerPx * bai, MaxMarkerPx()));
  const double m = px / kMarkerPx;
  const double a = e.ang * (3.14159265358979323846 / 180);
  const double r = px * 1.2 + 1;
  box_.Reach(e.px, -e.py, r, r, r, r);
  *o_ << "<use href=\"#m" << shape.code << "\" class=\"mk\"";
  if (!overlay_) {
    const auto hex = ColourHex(EntityColour(*jg_, e.att.Col));
    *o_ << " color=\"" << std::string_view(hex.data(), hex.size()) << '"';
  }
  // Counter-clockwise with y upward is a negative turn of the picture.
  *o_ << " transform=\"matrix(" << m * std::cos(a) << ' ' << -m * std::sin(a) << ' '
      << m * std::sin(a) << ' ' << m * std::cos(a) << ' ' << e.px << ' ' << -e.py << ")\"/>\n";
  return Done();
}

bool TPainter::Ent(const TJwwEntDim& e) {
  // The line and the text count as one entity.
  const int64_t drawn = stats_.drawn, skipped = stats_.skipped;
  const bool line = Ent(e.lin), text = Ent(e.txt);
  stats_.drawn = drawn;
  stats_.skipped = skipped;
  return line || text ? Done() : Skip();
}

bool TPainter::Ent(const TJwwEntBlk& e) {
  if (!Fine(e.px, e.py)) return Skip();
  // A filled square of its size in pixels, a symbol written once the scale is
  // known. (A path of no length with square caps vanishes in librsvg once the
  // picture's units are small beside its pixels.)
  const double r = kBlockPx * 0.75;
  box_.Reach(e.px, -e.py, r, r, r, r);
  blockUsed = true;
  *o_ << "<use href=\"#bk\" class=\"bk\"";
  if (!overlay_) {
    const auto hex = ColourHex(EntityColour(*jg_, e.att.Col));
    *o_ << " color=\"" << std::string_view(hex.data(), hex.size()) << '"';
  }
  *o_ << " x=\"" << e.px << "\" y=\"" << -e.py << "\"/>\n";
  Done();
  // The name goes to the right of the insertion point, drawn after the drawing.
  size_t fit = 0;
  const double em = LabelEm(e.nam, fit, MaxLabelPx() / labelPx_);
  const double f = labelPx_;
  box_.Reach(e.px, -e.py, 0, kBlockPx + std::min(em * f, MaxLabelPx()), 0.6 * f, 0.5 * f);
  labels.push_back({e.px, -e.py, EntityColour(*jg_, e.att.Col), overlay_, e.nam});
  return true;
}

bool TPainter::Polygon(const TJwwEntAttr& att, int32_t color, const double* xy, int n) {
  for (int i = 0; i < 2 * n; ++i)
    if (!Fine(xy[i])) return Skip();
  if (n == 2) { // a solid of two points is a thick line
    if (std::fabs(xy[0] - xy[2]) <= kTiny && std::fabs(xy[1] - xy[3]) <= kTiny) return Skip();
    *o_ << "<path class=\"s2\"";
    Colour("stroke", SolidColour(*jg_, att.Col, color));
  } else {
    *o_ << "<path";
    Colour("fill", SolidColour(*jg_, att.Col, color));
  }
  *o_ << " d=\"M";
  for (int i = 0; i < n; ++i) {
    Take(xy[2 * i], xy[2 * i + 1]);
    if (i) *o_ << 'L';
    Pt(xy[2 * i], xy[2 * i + 1]);
  }
  *o_ << (n == 2 ? "\"/>\n" : "Z\"/>\n");
  return Done();
}

// code: 100 a whole disc, -1 the segment between the arc and its chord, any other
// a sector; ri > 0: a ring (or a part of one) of inner radius ri.
bool TPainter::RoundSolid(const TJwwEntAttr& att, int32_t color, const TEllipse& el, double sa,
                          double da, int32_t code, double ri) {
  if (!Fine(el.cx, el.cy, el.r, el.ratio, el.tiltDeg, sa, da, ri)) return Skip();
  if (el.r <= kTiny || std::fabs(el.ratio) <= kTiny) return Skip();
  if (ri != 0 && (ri <= kTiny || ri >= el.r - kTiny)) return Skip();
  const bool whole = code == 100 || std::fabs(da) <= kTiny || std::fabs(da) >= 360;
  const double sweep = whole ? 360 : da;
  double ax0 = std::numeric_limits<double>::infinity(), ay0 = ax0, ax1 = -ax0, ay1 = -ax0;
  ArcExtent(el, sa, sweep, ax0, ay0, ax1, ay1);
  Take(ax0, ay0);
  Take(ax1, ay1);
  *o_ << "<path";
  Colour("fill", SolidColour(*jg_, att.Col, color));
  *o_ << " d=\"";
  EllipsePath(el, sa, sweep, true);
  if (ri > 0) {
    const TEllipse inner{el.cx, el.cy, ri, el.ratio, el.tiltDeg};
    if (whole) {
      *o_ << 'Z';
      EllipsePath(inner, sa, -360, true);
    } else {
      EllipsePath(inner, sa + sweep, -sweep, false);
    }
  } else if (!whole && code != -1) {
    *o_ << 'L';
    Pt(el.cx, el.cy);
    Take(el.cx, el.cy);
  }
  *o_ << "Z\"/>\n";
  return Done();
}

// A dash pattern in pixels written in units: "6 3" at k units per pixel.
void Dashes(TSvgOut& o, std::string_view px, double k) {
  const char* p = px.data();
  const char* end = p + px.size();
  bool first = true;
  while (p < end) {
    double v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc()) break;
    if (!first) o << ' ';
    o << v * k;
    first = false;
    p = r.ptr;
    while (p < end && *p == ' ') ++p;
  }
}

// Text of a size in pixels at (x, y) in units: the font size is in pixels, and the
// text is scaled to the picture's units by its transform. (A font whose size in
// units is small, as labels are in a picture of a small drawing, is set badly or
// not at all by librsvg.)
void PixelText(TSvgOut& o, double x, double y, double k) {
  o << " transform=\"matrix(" << k << " 0 0 " << k << ' ' << x << ' ' << y << ")\"";
}

// The names of the blocks, at their insertion points, cut with an ellipsis where
// they would run out of the picture.
void WriteLabels(TSvgOut& o, const TPainter& painter, double labelPx, double k) {
  if (painter.labels.empty()) return;
  o << "<g id=\"labels\">\n";
  for (const TLabel& l : painter.labels) {
    o << "<text class=\"lb\"";
    if (l.overlay) {
      o << " fill=\"" << kOverlayColour << '"';
    } else {
      const auto hex = ColourHex(l.rgb);
      o << " fill=\"" << std::string_view(hex.data(), hex.size()) << '"';
    }
    PixelText(o, l.x + kBlockPx * k, l.y + 0.35 * labelPx * k, k);
    o << '>';
    size_t fitUnits = 0;
    LabelEm(l.name, fitUnits, painter.MaxLabelPx() / labelPx - 1);
    const std::u16string_view name = l.name;
    if (fitUnits < name.size()) {
      o.Escaped(name.substr(0, fitUnits));
      o << "\xE2\x80\xA6"; // a name too long for the picture ends in an ellipsis
    } else {
      o.Escaped(name);
    }
    o << "</text>\n";
  }
  o << "</g>\n";
}

// The legend: a sample line and a name for each of the two styles, in a band
// at the top left that the picture keeps free. When the host draws none of the
// commands, the second row says so and shows no sample.
struct TLegend {
  std::u16string names[2];
  bool sample = true; // the second row has a sample line
  double px = 0;      // the size of its text
  double bandPx = 0;  // the band's height
  double widthPx = 0; // and width

  TLegend(const std::string& overlayLabel, bool drawsNothing, double labelPx, double n)
      : names{u"selection", drawsNothing ? std::u16string(kNothingDrawnLabel)
                                         : MyFunc::Utf8ToUtf16(overlayLabel)},
        sample(!drawsNothing), px(labelPx) {
    size_t fit = 0;
    double em = 0;
    for (const std::u16string& s : names) em = std::max(em, LabelEm(s, fit, 1e9));
    // Sample, gap, names, and half a size of room round them.
    widthPx = (4.5 + em) * px;
    if (widthPx > 0.8 * n) {
      px *= 0.8 * n / widthPx;
      widthPx = 0.8 * n;
    }
    bandPx = 4.2 * px;
  }

  void Write(TSvgOut& o, const TFit& fit, double marginPx) const {
    const double k = fit.k;
    const double f = px * k;
    const double lx = fit.x + marginPx * k, ly = fit.y + marginPx * k;
    o << "<g id=\"legend\">\n<rect x=\"" << lx << "\" y=\"" << ly << "\" width=\"" << widthPx * k
      << "\" height=\"" << 3.6 * f << "\" fill=\"#ffffff\" stroke=\"#888888\" stroke-width=\"" << k
      << "\"/>\n";
    for (int row = 0; row < 2; ++row) {
      const double y = ly + (1.15 + 1.5 * row) * f, x = lx + 0.5 * f;
      if (row == 1 && sample)
        o << "<path d=\"M" << x << ',' << y << 'h' << 2.5 * f << "\" stroke=\"" << kOverlayHalo
          << "\" stroke-width=\"" << (kHairlinePx + 2 * kHaloPx) * k
          << "\" stroke-linecap=\"round\"/>\n";
      if (row == 0 || sample)
        o << "<path d=\"M" << x << ',' << y << 'h' << 2.5 * f << "\" stroke=\""
          << (row ? kOverlayColour : "#000000") << "\" stroke-width=\""
          << (row ? 1.5 : kHairlinePx) * k << "\"/>\n";
      o << "<text class=\"lg\" fill=\"" << (row ? kOverlayColour : "#000000") << '"';
      PixelText(o, x + 3.5 * f, y + 0.35 * f, k);
      o << '>';
      o.Escaped(names[row]);
      o << "</text>\n";
    }
    o << "</g>\n";
  }
};

// The symbols the drawing used: the markers, at the size of a marker of factor 1,
// and the square of a block.
void WriteSymbols(TSvgOut& o, const TPainter& painter, double k) {
  bool any = false;
  auto open = [&] {
    if (!any) o << "<defs>\n";
    any = true;
  };
  for (int32_t c = kMarkerCodeMin; c <= kMarkerCodeMax; ++c) {
    if (!painter.markerUsed[c - kMarkerCodeMin]) continue;
    open();
    const TMarkerShape& s = MarkerShape(c);
    o << "<g id=\"m" << c << "\" transform=\"scale(" << kMarkerPx * k << ")\">";
    if (!s.filled.empty()) o << "<path fill=\"currentColor\" d=\"" << s.filled << "\"/>";
    if (!s.outline.empty()) o << "<path stroke=\"currentColor\" d=\"" << s.outline << "\"/>";
    o << "</g>\n";
  }
  if (painter.blockUsed) {
    open();
    const double h = kBlockPx / 2 * k;
    o << "<rect id=\"bk\" x=\"" << -h << "\" y=\"" << -h << "\" width=\"" << 2 * h << "\" height=\""
      << 2 * h << "\" fill=\"currentColor\"/>\n";
  }
  if (any) o << "</defs>\n";
}

// The style sheet: the sizes in pixels, now that the scale k is known. It
// applies to the whole picture wherever it stands, and sets no paint that an
// element sets itself (a rule beats an element's attribute).
void WriteStyleSheet(TSvgOut& o, const TPainter& painter, bool overlay, double k, double labelPx,
                     double legendPx) {
  const double halo = 2 * kHaloPx;
  o << "<style>\n.d{stroke-width:" << kHairlinePx * k << "}\n.pt{stroke-width:" << kPointPx * k
    << "}\n.s2{stroke-width:" << kSolidLinePx * k
    << "}\n.mk{stroke-width:" << kMarkerLinePx / kMarkerPx << "}\n";
  for (size_t i = 0; i < painter.widths.size(); ++i)
    o << ".w" << i << "{stroke-width:" << std::max(kHairlinePx * k, painter.widths[i]) << "}\n";
  for (int32_t t = 0; t < static_cast<int32_t>(std::size(painter.dashUsed)); ++t) {
    if (!painter.dashUsed[t]) continue;
    o << ".t" << t << "{stroke-dasharray:";
    Dashes(o, DashPattern(t), k);
    o << ";stroke-linecap:butt}\n";
  }
  if (overlay) {
    o << ".ov{color:" << kOverlayColour << "}\n.halo{color:" << kOverlayHalo
      << ";stroke-width:" << (kHairlinePx + halo) * k << "}\n.halo *{stroke-dasharray:none}\n"
      << ".halo .pt{stroke-width:" << (kPointPx + halo) * k
      << "}\n.halo .bk{stroke:currentColor;stroke-width:" << halo * k
      << "}\n.halo .s2{stroke-width:" << (kSolidLinePx + halo) * k
      << "}\n.halo .mk{stroke-width:" << (kMarkerLinePx + halo) / kMarkerPx << "}\n";
    for (size_t i = 0; i < painter.widths.size(); ++i)
      o << ".halo .w" << i
        << "{stroke-width:" << std::max(kHairlinePx * k, painter.widths[i]) + halo * k << "}\n";
    o << ".halo [fill]{stroke:currentColor;stroke-width:" << kHaloPx * k << "}\n";
  }
  o << "text{white-space:pre}\n"
    << ".lb{font-family:sans-serif;font-size:" << labelPx << "px}\n"
    << ".lg{font-family:sans-serif;font-size:" << legendPx << "px}\n";
  const auto& fonts = painter.fonts.Names();
  for (size_t i = 0; i < fonts.size(); ++i) {
    o << ".f" << i << '{';
    FontFamily(o, fonts[i]);
    o << "}\n";
  }
  o << "</style>\n";
}

// The root element and the white ground, written into the room kept for them
// after the XML declaration at head.
void WriteRoot(std::string& text, size_t head, size_t room, const TFit& fit) {
  TSvgOut root;
  root << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << fit.width
       << "\" height=\"" << fit.height << "\" viewBox=\"" << fit.x << ' ' << fit.y << ' ' << fit.w()
       << ' ' << fit.h() << "\" xml:space=\"preserve\">\n<rect x=\"" << fit.x << "\" y=\"" << fit.y
       << "\" width=\"" << fit.w() << "\" height=\"" << fit.h() << "\" fill=\"#ffffff\"/>\n";
  if (root.text.size() <= room) // always: nine numbers of at most 24 characters
    text.replace(head + room - root.text.size(), root.text.size(), root.text);
  else
    text.replace(head, room, root.text);
}

} // namespace

TRenderStats RenderSvg(const TJGdata& selection, const TJGdata* commands,
                       const TRenderOptions& options, std::string& out) {
  // One pass over the entities writes them and finds the drawing's box. The root
  // element, which needs the box, goes into room kept for it before the drawing
  // (blanks between the XML declaration and the root element are allowed), so the
  // picture is written once, in out's own buffer, without a second copy of it.
  // Sizes in pixels (widths, dashes, dots, markers, labels) are written at the
  // end, in the style sheet and the symbols, once the scale is known.
  constexpr size_t kHeadRoom = 640;
  TRenderStats stats;
  TSvgOut o;
  o.text.swap(out);
  o.text.clear();
  const int64_t entities = std::max<int64_t>(0, selection.EntN);
  o.text.reserve(static_cast<size_t>(4096 + 136 * std::min<int64_t>(entities, 100000000)));
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const size_t head = o.text.size();
  o.text.append(kHeadRoom, ' ');

  const int32_t sizePx = std::clamp<int32_t>(options.sizePx, 16, 100000);
  const double n = sizePx;
  const double labelPx = std::clamp(n / 60, 9.0, 16.0);
  TPictureBox box;
  TPainter painter(selection, box, stats, n, labelPx);
  // The commands are drawn twice: a pale halo under the selection, so that it
  // hides none of it, and the lines in their own colour over it. An answer the
  // host draws nothing of is not drawn.
  const bool overlay = commands && !options.answerLeftAsWritten;
  TSvgOut over;
  if (overlay) painter.Draw(*commands, over, true);
  o << "<g class=\"d\" fill=\"none\" stroke=\"none\" stroke-linecap=\"round\" "
       "stroke-linejoin=\"round\">\n";
  if (overlay) o << "<g id=\"commands-halo\" class=\"halo\">\n" << over.text << "</g>\n";
  o << "<g id=\"selection\">\n";
  painter.Draw(selection, o, false);
  o << "</g>\n";
  if (overlay) o << "<g id=\"commands\" class=\"ov\">\n" << over.text << "</g>\n";
  o << "</g>\n";

  std::optional<TLegend> legend;
  if (commands && options.legend) legend.emplace(options.overlayLabel, !overlay, labelPx, n);
  // Round the drawing: room for half the widest stroke drawn in pixels (a solid
  // of two points, with its halo), then the margin.
  const double strokePx = (kSolidLinePx + (overlay ? 2 * kHaloPx : 0)) / 2;
  const double marginPx = std::max(4.0, n * 0.02);
  const TFit fit = legend ? box.Fit(sizePx, marginPx + strokePx, legend->bandPx, legend->widthPx)
                          : box.Fit(sizePx, marginPx + strokePx, 0, 0);
  WriteLabels(o, painter, labelPx, fit.k);
  if (legend) legend->Write(o, fit, marginPx);
  WriteSymbols(o, painter, fit.k);
  WriteStyleSheet(o, painter, overlay, fit.k, labelPx, legend ? legend->px : labelPx);
  o << "</svg>\n";
  WriteRoot(o.text, head, kHeadRoom, fit);
  out.swap(o.text);
  return stats;
}

} // namespace Draw
