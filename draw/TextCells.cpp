#include "TextCells.h"

#include <cmath>

#include <JwwGaibu/MyFunc.h>

namespace Draw {

double LayoutText(std::u16string_view st, double w, double d, std::vector<TTextCell>& cells) {
  cells.clear();
  // Summed as TextRunLength sums, so the last cell ends where its run ends.
  long double sum = 0;
  const size_t n = st.size();
  for (size_t i = 0; i < n; ++i) {
    TTextCell cell;
    cell.u = static_cast<double>(sum);
    cell.begin = i;
    const std::u16string_view unit = st.substr(i, 1);
    if (MyFunc::IsHankaku(unit)) {
      cell.w = w / 2;
      sum += static_cast<long double>(w) / 2;
      sum += static_cast<long double>(d) / 2;
    } else {
      if (MyFunc::SurrogateKind(unit) == 1 && i + 1 < n &&
          MyFunc::SurrogateKind(st.substr(i + 1, 1)) == 2) {
        cell.units = 2;
        ++i;
      }
      cell.w = w;
      sum += w;
      sum += d;
    }
    cells.push_back(cell);
  }
  return static_cast<double>(sum);
}

TTextFrame FrameText(const JwwGaibu::TJwwEntText& t, double scale, std::vector<TTextCell>& cells) {
  TTextFrame f;
  const double a = MyFunc::LineAngle(t.x2, t.y2);
  f.x = t.x1;
  f.y = t.y1;
  f.ux = std::cos(a);
  f.uy = std::sin(a);
  f.vx = -f.uy;
  f.vy = f.ux;
  f.length = LayoutText(t.st, t.mw, t.md, cells) * scale;
  f.height = t.mh * scale;
  return f;
}

} // namespace Draw
