// The commands a tool wrote back, read as the host reads them: with the header of
// the selection it sent and its current settings in force.
#include <JwwGaibu/JwwGaibu.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace JwwGaibu {

void PrepareAnswer(const TJGdata& selection, TJGdata& answer) {
  const TJGdata& s = selection;
  TJGdata& a = answer;
  // Every value of the selection's header and tables, except what belongs to the
  // answer's own file: its encoding, its "bz", its indicated points and whether it
  // carried a width line.
  ForEachField<TJGdata>([&](const auto& field) {
    const std::string_view name = field.name;
    if (name == "MojiCode" || name == "Zusun" || name == "IPoints" || name == "IPointN" ||
        name == "WidF")
      return;
    auto& to = a.*field.member;
    const auto& from = s.*field.member;
    if constexpr (std::is_array_v<std::remove_cvref_t<decltype(to)>>)
      std::copy(std::begin(from), std::end(from), std::begin(to));
    else
      to = from;
  });
  // The host draws commands that set no state of their own in its current one.
  a.A_LGrp(s.CurLGrp);
  a.A_Lay(s.CurLay);
  a.A_Col(s.CurCol, 0);
  a.A_Ltp(s.CurLtp, 0);
  a.A_Wid(s.CurWid);
  a.A_Mjs(s.CurMjs, s.CurMjsW, s.CurMjsH, s.CurMjsD, s.CurMjsC, 0);
  if (!s.CurFont.empty()) a.A_Font(s.CurFont);
}

} // namespace JwwGaibu
