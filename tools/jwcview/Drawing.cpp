#include "Drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Colours.h"
#include "Ellipse.h"
#include "SvgOut.h"
#include "TextCells.h"

namespace JwcView {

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

class TPainter {
public:
  TPainter(const TJGdata& scales, TSvgOut& o, TRenderStats& stats)
      : scales_(scales), o_(o), stats_(stats) {}

  const char* overlay = nullptr; // the one colour of everything, when set
  TFonts fonts;
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -x0, y1 = -x0;

  void Draw(const TJGdata& jg);

private:
  const TJGdata& scales_;
  TSvgOut& o_;
  TRenderStats& stats_;
  const TJGdata* jg_ = nullptr;
  std::vector<TTextCell> cells_;

  // Extends the box by the host point (x, y).
  void Take(double x, double y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  void Pt(double x, double y) { o_ << x << ',' << -y; }
  void Colour(const char* attr, int32_t rgb) {
    o_ << ' ' << attr << "=\"";
    if (overlay) {
      o_ << overlay;
    } else {
      const auto hex = ColourHex(rgb);
      o_ << std::string_view(hex.data(), hex.size());
    }
    o_ << '"';
  }
  void Stroke(int32_t col) { Colour("stroke", EntityColour(*jg_, col)); }
  void Class(std::string_view cls, int32_t ltp) {
    const std::string_view dash = DashPattern(ltp);
    if (cls.empty() && dash.empty()) return;
    o_ << " class=\"" << cls;
    if (!dash.empty()) {
      if (!cls.empty()) o_ << ' ';
      o_ << 't' << static_cast<char>('0' + ltp);
    }
    o_ << '"';
  }
  bool Skip() {
    ++stats_.skipped;
    return false;
  }
  bool Done() {
    ++stats_.drawn;
    return true;
  }
  // The scale the host draws a text of layer group g with.
  double TextScale(int32_t g) const {
    if (scales_.Zusun || g < 0 || g > 15) return 1;
    const double s = scales_.LGrpScale[g];
    return Fine(s) && s > 0 ? s : 1;
  }

  bool Line(const TJwwEntLine& e, std::string_view cls = {});
  bool Circle(const TJwwEntCircle& e);
  bool Arc(const TJwwEntArc& e);
  bool Text(const TJwwEntText& e);
  bool Dot(double x, double y, int32_t col, std::string_view cls);
  bool Dim(const TJwwEntDim& e);
  bool Block(const TJwwEntBlk& e);
  bool Polygon(const TJwwEntAttr& att, int32_t color, const double* xy, int n);
  bool RoundSolid(const TJwwEntAttr& att, int32_t color, const TEllipse& el, double sa, double da,
                  int32_t code, double ri);
  void EllipsePath(const TEllipse& e, double startDeg, double sweepDeg, bool move);
};

bool TPainter::Line(const TJwwEntLine& e, std::string_view cls) {
  if (!Fine(e.x1, e.y1, e.x2, e.y2)) return Skip();
  if (std::fabs(e.x1 - e.x2) <= kTiny && std::fabs(e.y1 - e.y2) <= kTiny) return Skip();
  Take(e.x1, e.y1);
  Take(e.x2, e.y2);
  o_ << "<path";
  Class(cls, e.att.Ltp);
  Stroke(e.att.Col);
  o_ << " d=\"M";
  Pt(e.x1, e.y1);
  o_ << 'L';
  Pt(e.x2, e.y2);
  o_ << "\"/>\n";
  return Done();
}

bool TPainter::Circle(const TJwwEntCircle& e) {
  if (!Fine(e.cx, e.cy, e.cr) || e.cr <= kTiny) return Skip();
  Take(e.cx - e.cr, e.cy - e.cr);
  Take(e.cx + e.cr, e.cy + e.cr);
  o_ << "<circle";
  Class({}, e.att.Ltp);
  Stroke(e.att.Col);
  o_ << " cx=\"" << e.cx << "\" cy=\"" << -e.cy << "\" r=\"" << e.cr << "\"/>\n";
  return Done();
}

// The path data of the arc of e from startDeg over sweepDeg (negative: clockwise),
// beginning with a move to its start when move is set, else a line to it. Drawn
// as two halves when it is a whole turn, which one arc command cannot be.
void TPainter::EllipsePath(const TEllipse& e, double startDeg, double sweepDeg, bool move) {
  const TPt s = EllipsePoint(e, startDeg);
  o_ << (move ? 'M' : 'L');
  Pt(s.x, s.y);
  const double ry = std::fabs(e.r * e.ratio);
  // Counter-clockwise with y upward is the negative sense of the picture; a
  // negative ratio mirrors the ellipse and turns the sense round.
  const bool positive = (sweepDeg < 0) != (e.ratio < 0);
  auto arc = [&](double toDeg, bool large) {
    const TPt p = EllipsePoint(e, toDeg);
    o_ << 'A' << e.r << ',' << ry << ' ' << -e.tiltDeg << ' ' << (large ? '1' : '0') << ','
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

bool TPainter::Arc(const TJwwEntArc& e) {
  if (!Fine(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka)) return Skip();
  if (e.cr <= kTiny || std::fabs(e.he) <= kTiny) return Skip();
  const TEllipse el{e.cx, e.cy, e.cr, e.he, e.ka};
  const double sweep = ArcSweep(e.sa, e.ea);
  ArcExtent(el, e.sa, sweep, x0, y0, x1, y1);
  o_ << "<path";
  Class({}, e.att.Ltp);
  Stroke(e.att.Col);
  o_ << " d=\"";
  EllipsePath(el, e.sa, sweep, true);
  o_ << "\"/>\n";
  return Done();
}

bool TPainter::Text(const TJwwEntText& e) {
  const double s = TextScale(e.att.LGrp);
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
  // character height, each glyph is centred along its cell, and the em box fills
  // the cell across: the Gothic fonts' em box reaches 0.88 em above the baseline
  // and 0.12 em below, so the baseline lies 0.12 em above the cell's bottom.
  const double k = e.mw / e.mh;
  o_ << "<text class=\"f" << fonts.Index(e.fo) << '"';
  Colour("fill", EntityColour(*jg_, e.att.Col));
  o_ << " font-size=\"" << f.height << "\" transform=\"matrix(" << k * f.ux << ' ' << -k * f.uy
     << ' ' << -f.vx << ' ' << f.vy << ' ' << f.x << ' ' << -f.y << ")\" y=\""
     << -kDescent * f.height << "\" x=\"";
  for (size_t i = 0; i < cells_.size(); ++i) {
    const double centre = (cells_[i].u + cells_[i].w / 2) * s / k;
    // A surrogate pair takes two units and so two positions; both are the cell's.
    for (size_t u = 0; u < cells_[i].units; ++u) {
      if (i + u) o_ << ' ';
      o_ << centre;
    }
  }
  o_ << "\">";
  o_.Escaped(e.st);
  o_ << "</text>\n";
  return Done();
}

bool TPainter::Dot(double x, double y, int32_t col, std::string_view cls) {
  if (!Fine(x, y)) return Skip();
  Take(x, y);
  o_ << "<path class=\"" << cls << '"';
  Stroke(col);
  o_ << " d=\"M";
  Pt(x, y);
  o_ << "h0\"/>\n";
  return Done();
}

bool TPainter::Dim(const TJwwEntDim& e) {
  // The line and the text count as one entity.
  const int64_t drawn = stats_.drawn, skipped = stats_.skipped;
  const bool line = Line(e.lin), text = Text(e.txt);
  stats_.drawn = drawn;
  stats_.skipped = skipped;
  return line || text ? Done() : Skip();
}

bool TPainter::Block(const TJwwEntBlk& e) {
  if (!Dot(e.px, e.py, e.att.Col, "bk")) return false;
  o_ << "<text class=\"lb\"";
  Colour("fill", EntityColour(*jg_, e.att.Col));
  o_ << " x=\"" << e.px << "\" y=\"" << -e.py << "\">";
  o_.Escaped(e.nam);
  o_ << "</text>\n";
  return true;
}

bool TPainter::Polygon(const TJwwEntAttr& att, int32_t color, const double* xy, int n) {
  for (int i = 0; i < 2 * n; ++i)
    if (!Fine(xy[i])) return Skip();
  if (n == 2) { // a solid of two points is a thick line
    if (std::fabs(xy[0] - xy[2]) <= kTiny && std::fabs(xy[1] - xy[3]) <= kTiny) return Skip();
    o_ << "<path class=\"s2\"";
    Colour("stroke", SolidColour(*jg_, att.Col, color));
  } else {
    o_ << "<path";
    Colour("fill", SolidColour(*jg_, att.Col, color));
  }
  o_ << " d=\"M";
  for (int i = 0; i < n; ++i) {
    Take(xy[2 * i], xy[2 * i + 1]);
    if (i) o_ << 'L';
    Pt(xy[2 * i], xy[2 * i + 1]);
  }
  o_ << (n == 2 ? "\"/>\n" : "Z\"/>\n");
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
  ArcExtent(el, sa, sweep, x0, y0, x1, y1);
  o_ << "<path";
  Colour("fill", SolidColour(*jg_, att.Col, color));
  o_ << " d=\"";
  EllipsePath(el, sa, sweep, true);
  if (ri > 0) {
    const TEllipse inner{el.cx, el.cy, ri, el.ratio, el.tiltDeg};
    if (whole) {
      o_ << 'Z';
      EllipsePath(inner, sa, -360, true);
    } else {
      EllipsePath(inner, sa + sweep, -sweep, false);
    }
  } else if (!whole && code != -1) {
    o_ << 'L';
    Pt(el.cx, el.cy);
    Take(el.cx, el.cy);
  }
  o_ << "Z\"/>\n";
  return Done();
}

void TPainter::Draw(const TJGdata& jg) {
  jg_ = &jg;
  jg.VisitEnts(TOverloads{
      [this](const TJwwEntLine& e) { Line(e); },
      [this](const TJwwEntCircle& e) { Circle(e); },
      [this](const TJwwEntArc& e) { Arc(e); },
      [this](const TJwwEntText& e) { Text(e); },
      [this](const TJwwEntPnt& e) { Dot(e.px, e.py, e.att.Col, "pt"); },
      [this](const TJwwEntMark& e) { Dot(e.px, e.py, e.att.Col, "mk"); },
      [this](const TJwwEntDim& e) { Dim(e); },
      [this](const TJwwEntBlk& e) { Block(e); },
      [this](const TJwwEntSld2& e) {
        const double xy[] = {e.x1, e.y1, e.x2, e.y2};
        Polygon(e.att, e.Color, xy, 2);
      },
      [this](const TJwwEntSld3& e) {
        const double xy[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
        Polygon(e.att, e.Color, xy, 3);
      },
      [this](const TJwwEntSld4& e) {
        const double xy[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4};
        Polygon(e.att, e.Color, xy, 4);
      },
      [this](const TJwwEntSldC& e) {
        RoundSolid(e.att, e.Color, {e.cx, e.cy, e.cr, e.he, e.ka}, e.sa, e.da, e.fl, 0);
      },
      [this](const TJwwEntSldD& e) {
        // A ring needs its inner radius; a zero one is not "no ring" here.
        if (!(e.ri > kTiny))
          Skip();
        else
          RoundSolid(e.att, e.Color, {e.cx, e.cy, e.cr, e.he, e.ka}, e.sa, e.da, 0, e.ri);
      },
  });
}

} // namespace

TRenderStats RenderSvg(const TJGdata& selection, const TJGdata* commands,
                       const TRenderOptions& options, std::string& out) {
  // One pass over the entities writes them and finds the drawing's box. The root
  // element, which needs the box, goes into room kept for it before the drawing
  // (blanks between the XML declaration and the root element are allowed), so the
  // picture is written once, in out's own buffer, without a second copy of it.
  constexpr size_t kHeadRoom = 640;
  TRenderStats stats;
  TSvgOut o;
  o.text.swap(out);
  o.text.clear();
  const int64_t entities =
      std::max<int64_t>(0, selection.EntN) + (commands ? std::max<int64_t>(0, commands->EntN) : 0);
  o.text.reserve(static_cast<size_t>(4096 + 112 * std::min<int64_t>(entities, 100000000)));
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const size_t head = o.text.size();
  o.text.append(kHeadRoom, ' ');

  TPainter painter(selection, o, stats);
  o << "<g id=\"selection\">\n";
  painter.Draw(selection);
  o << "</g>\n";
  if (commands) {
    o << "<g id=\"commands\">\n";
    painter.overlay = kOverlayColour;
    painter.Draw(*commands);
    o << "</g>\n";
  }

  // The drawing's box in the picture's axes (y down), with a margin.
  double minX = painter.x0, maxX = painter.x1, minY = -painter.y1, maxY = -painter.y0;
  if (!(minX <= maxX)) minX = maxX = minY = maxY = 0; // nothing drawn
  double w = maxX - minX, h = maxY - minY;
  double side = std::max(w, h);
  if (!(side > 0)) side = std::max(1.0, std::max(std::fabs(minX), std::fabs(minY)) * 1e-3);
  w = std::max(w, side * 0.02);
  h = std::max(h, side * 0.02);
  const double margin = side * 0.05;
  const bool legend = commands && options.legend;
  const double label = side * 0.02; // the size of labels and of the legend's text
  minX -= (w - (maxX - minX)) / 2 + margin;
  minY -= (h - (maxY - minY)) / 2 + margin + (legend ? 3.5 * label : 0);
  w += 2 * margin;
  h += 2 * margin + (legend ? 3.5 * label : 0);

  if (legend) {
    const double lx = minX + margin, ly = minY + margin;
    o << "<g id=\"legend\">\n<rect x=\"" << lx << "\" y=\"" << ly << "\" width=\"" << label
      << "\" height=\"" << label << "\" fill=\"#000000\"/>\n<text class=\"lb\" x=\""
      << lx + 1.5 * label << "\" y=\"" << ly + 0.9 * label << "\">selection</text>\n<rect x=\""
      << lx << "\" y=\"" << ly + 1.5 * label << "\" width=\"" << label << "\" height=\"" << label
      << "\" fill=\"" << kOverlayColour << "\"/>\n<text class=\"lb\" x=\"" << lx + 1.5 * label
      << "\" y=\"" << ly + 2.4 * label << "\">";
    o.Escaped(options.overlayLabel);
    o << "</text>\n</g>\n";
  }

  // The style sheet applies to the whole picture wherever it stands.
  o << "<style>\n"
    << "path,circle{fill:none;stroke-width:1;vector-effect:non-scaling-stroke;"
       "stroke-linecap:round;stroke-linejoin:round}\n"
    << "path[fill]{stroke:none}\n"
    << ".pt{stroke-width:4}\n.mk{stroke-width:7;stroke-linecap:square}\n"
    << ".bk{stroke-width:6;stroke-linecap:square}\n.s2{stroke-width:3}\n";
  for (int32_t t = 2; t <= 9; ++t)
    o << ".t" << t << "{stroke-dasharray:" << DashPattern(t) << "}\n";
  o << "text{text-anchor:middle;white-space:pre}\n"
    << ".lb{font-family:sans-serif;font-size:" << label << "px;text-anchor:start}\n";
  const auto& fonts = painter.fonts.Names();
  for (size_t i = 0; i < fonts.size(); ++i) {
    o << ".f" << i << '{';
    FontFamily(o, fonts[i]);
    o << "}\n";
  }
  o << "</style>\n</svg>\n";

  const double px = std::max<int32_t>(options.sizePx, 16);
  const double pw = std::max(1.0, std::round(w >= h ? px : px * w / h));
  const double ph = std::max(1.0, std::round(h >= w ? px : px * h / w));
  TSvgOut root;
  root << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << pw
       << "\" height=\"" << ph << "\" viewBox=\"" << minX << ' ' << minY << ' ' << w << ' ' << h
       << "\" xml:space=\"preserve\">\n<rect x=\"" << minX << "\" y=\"" << minY << "\" width=\""
       << w << "\" height=\"" << h << "\" fill=\"#ffffff\"/>\n";
  if (root.text.size() <= kHeadRoom) // always: nine numbers of at most 24 characters
    o.text.replace(head + kHeadRoom - root.text.size(), root.text.size(), root.text);
  else
    o.text.replace(head, kHeadRoom, root.text);
  out.swap(o.text);
  return stats;
}

} // namespace JwcView
