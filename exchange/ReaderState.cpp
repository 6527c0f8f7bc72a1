// The line parser's state rows: the header lines, the layer lines, the attribute
// and text-kind lines (each with the one capture rule: the first of its kind also
// sets the host's current value), the attribute bits, the end of a curve group,
// and the indicated points. They are tried before the table of line forms.
#include <string>
#include <type_traits>
#include <utility>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "Reader.h"
#include "StateKeywords.h"

namespace JwwGaibu {

namespace {

bool Contains(std::u16string_view s, std::u16string_view sub) {
  return s.find(sub) != std::u16string_view::npos;
}

// s from position p on; empty when s is shorter.
std::u16string_view From(std::u16string_view s, size_t p) {
  return p <= s.size() ? s.substr(p) : std::u16string_view{};
}

// The unit at position p as one hexadecimal digit, as "$" followed by it reads;
// 0 when missing or not a hexadecimal digit.
int32_t HexDigitAt(std::u16string_view s, size_t p) {
  if (p >= s.size()) return 0;
  const char16_t c = s[p];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return 0;
}

// A layer group or layer name: t0 after its three-letter keyword, then each further
// token after one blank.
std::u16string LayerName(const TLineTokens& t) {
  std::u16string name(From(t[0], 3));
  for (int32_t k = 1; k < t.n; ++k) {
    name += u' ';
    name += t[k];
  }
  return name;
}

template <class V> bool InRange(const V& v, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

// The capture rule: a line sets the value in force (inForce, a w_ field); the first
// line of its kind in the file (first, taken from its w_Flg flag) also sets the
// host's current value (cur).
template <class T> void Capture(bool first, T& cur, T& inForce, std::type_identity_t<T> v) {
  if (first) cur = v;
  inForce = v;
}

// Takes a w_Flg flag: whether this is the first line of its kind.
bool First(bool& flag) { return std::exchange(flag, false); }

} // namespace

bool TJGdataReader::StateLine(TJGdata& jg, const TLineTokens& t) {
  const std::u16string_view t0 = t[0];
  if (Contains(t0, u"file=")) {
    // "=" ends the special characters, so t0 is the whole rest of the line.
    jg.ZumenFile = From(t0, 5);
    return true;
  }
  // Each group of rows begins with its own letter; the most common lines, the
  // four numbers of a line entity, leave here.
  switch (t0.empty() ? u'\0' : t0[0]) {
  case u'h':
    return HeaderLine(jg, t0, t) || PointLine(jg, t0, t);
  case u'b':
    return HeaderLine(jg, t0, t);
  case u'l':
    return LayerLine(jg, t0, t) || AttributeLine(jg, t0, t);
  case u'c':
    return TextKindLine(jg, t0, t);
  case u'z':
    if (t0.size() == 2 && t0[1] >= u'1' && t0[1] <= u'5') {
      // An attribute bit of the next entity.
      const int32_t bit = 1 << (t0[1] - u'1');
      if ((jg.w_Attr & bit) == 0) jg.w_Attr += bit;
      return true;
    }
    return false;
  case u'p':
    if (!t0.starts_with(StateKey::kPointCol)) return false;
    jg.w_PtCol = MyFunc::StrToIntSafe(From(t0, StateKey::kPointCol.size()));
    jg.w_CrvFl = false;
    return true;
  case u'#':
    if (t0 != u"#") return false;
    // The end of a curve group (and of a dimension context).
    jg.w_CrvFl = false;
    jg.w_DimFl = false;
    return true;
  default:
    return false;
  }
}

bool TJGdataReader::HeaderLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t) {
  const int32_t n = t.n;
  if (t0 == u"hk" && n >= 2) {
    jg.Jikukaku = t.Float(1);
  } else if (t0 == u"hs" && n >= 17) {
    for (int32_t g = 0; g < 16; ++g) jg.LGrpScale[g] = t.Float(g + 1);
  } else if (t0 == u"hzs" && n >= 3) {
    jg.ZumenXsize = t.Float(1);
    jg.ZumenYsize = t.Float(2);
  } else if (n >= 11 && t0 == u"hcw") {
    for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].W = t.Float(k);
  } else if (n >= 11 && t0 == u"hch") {
    for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].H = t.Float(k);
  } else if (n >= 11 && t0 == u"hcd") {
    for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].D = t.Float(k);
  } else if (n >= 11 && t0 == u"hcc") {
    for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].C = t.Int(k);
  } else if (t0 == u"bz") {
    jg.Zusun = true;
  } else if (t0 == StateKey::kArea && n >= 5) {
    jg.AreaX1 = t.Float(1);
    jg.AreaY1 = t.Float(2);
    jg.AreaX2 = t.Float(3);
    jg.AreaY2 = t.Float(4);
  } else if (t0 == u"hrgb" && n >= 9) {
    // The table ends at 356; values after the 356th are ignored.
    for (int32_t k = 1; k < n && k <= 356; ++k) jg.RGB[k] = t.Int(k);
  } else {
    return false;
  }
  return true;
}

// Layer lines: names refer to the layer group and layer in force. A layer group
// or layer line closes an open curve group.
bool TJGdataReader::LayerLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t) {
  const int32_t n = t.n;
  const bool layerOk = jg.w_LGrp >= 0 && jg.w_LGrp < 16;
  if (t0.starts_with(u"lgn")) {
    if (InRange(jg.LGrpName, jg.w_LGrp)) jg.LGrpName[jg.w_LGrp] = LayerName(t);
  } else if (t0.starts_with(u"lyn")) {
    const int32_t idx = jg.w_LGrp * 16 + jg.w_Lay;
    if (layerOk && jg.w_Lay >= 0 && jg.w_Lay < 16 && InRange(jg.LayName, idx))
      jg.LayName[idx] = LayerName(t);
  } else if (t0.starts_with(StateKey::kLGrp)) {
    const int32_t g = HexDigitAt(t0, StateKey::kLGrp.size());
    Capture(First(jg.w_FlgLGrp), jg.CurLGrp, jg.w_LGrp, g);
    if (n >= 2 && InRange(jg.LGrpStat, g)) jg.LGrpStat[g] = t.Int(1);
    jg.w_CrvFl = false;
  } else if (t0.starts_with(StateKey::kLay)) {
    const int32_t l = HexDigitAt(t0, StateKey::kLay.size());
    Capture(First(jg.w_FlgLay), jg.CurLay, jg.w_Lay, l);
    const int32_t idx = jg.w_LGrp * 16 + l;
    if (n >= 2 && layerOk && InRange(jg.LayStat, idx)) jg.LayStat[idx] = t.Int(1);
    jg.w_CrvFl = false;
  } else {
    return false;
  }
  return true;
}

// Attribute lines: colour, line type, width; each closes an open curve group.
bool TJGdataReader::AttributeLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t) {
  // The three keywords are of one length: the value follows it.
  static_assert(StateKey::kCol.size() == StateKey::kLtp.size() &&
                StateKey::kCol.size() == StateKey::kWid.size());
  const int32_t v = MyFunc::StrToIntSafe(From(t0, StateKey::kCol.size()));
  if (t0.starts_with(StateKey::kCol)) {
    Capture(First(jg.w_FlgCol), jg.CurCol, jg.w_Col, v);
    if (v == 10 && t.n >= 2) jg.w_SlCol = t.Int(1);
  } else if (t0.starts_with(StateKey::kLtp)) {
    Capture(First(jg.w_FlgLtp), jg.CurLtp, jg.w_Ltp, v);
  } else if (t0.starts_with(StateKey::kWid)) {
    Capture(First(jg.w_FlgWid), jg.CurWid, jg.w_Wid, v);
    jg.WidF = true;
  } else {
    return false;
  }
  jg.w_CrvFl = false;
  return true;
}

// The font, the text kind and the text colour; each closes an open curve group.
bool TJGdataReader::TextKindLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t) {
  if (t0.starts_with(u"cn$")) {
    // The writer's own font line puts a double quote before "$", which keeps the
    // blanks of the name inside t0.
    const std::u16string_view f = From(t0, 3);
    if (jg.CurFont.empty()) jg.CurFont = f;
    jg.w_Font = f;
  } else if (t0.starts_with(StateKey::kTextKind)) {
    const int32_t k = MyFunc::StrToIntSafe(From(t0, StateKey::kTextKind.size()));
    const bool first = First(jg.w_FlgMjs);
    Capture(first, jg.CurMjs, jg.w_Mjs, k);
    if (k == 0 && t.n >= 5) {
      // Text kind 0: the sizes and colour given by value.
      Capture(first, jg.CurMjsW, jg.w_MjsW, t.Float(1));
      Capture(first, jg.CurMjsH, jg.w_MjsH, t.Float(2));
      Capture(first, jg.CurMjsD, jg.w_MjsD, t.Float(3));
      Capture(first, jg.CurMjsC, jg.w_MjsC, t.Int(4));
    }
  } else if (t0.starts_with(StateKey::kBasePoint)) {
    // One digit; a code outside 0..8 reads as 0.
    const size_t at = StateKey::kBasePoint.size();
    const char16_t c = t0.size() > at ? t0[at] : u'0';
    jg.w_Mbs = (c >= u'0' && c <= u'8') ? c - u'0' : 0;
  } else {
    return false;
  }
  jg.w_CrvFl = false;
  return true;
}

// Indicated points: "hp" with the number and how it was indicated, and "hhp",
// the mark of the next entity.
bool TJGdataReader::PointLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t) {
  if (t0.starts_with(u"hp") && t.n >= 3) {
    std::u16string_view text = t0.substr(2);
    int32_t sta = 0;
    const std::u16string_view suffixes[] = {u"-", u"ln", u"ci", u"ch"};
    for (int32_t s = 0; s < 4; ++s) {
      const size_t p = t0.find(suffixes[s]);
      if (p == std::u16string_view::npos) continue;
      text = t0.substr(2, p - 2); // t0 begins with "hp", so p is 2 or more
      sta = s + 1;
    }
    const int32_t k = MyFunc::StrToIntSafe(text);
    if (k >= 1 && k <= 99 && InRange(jg.IPoints, k)) {
      jg.IPoints[k] = TJwwIndPoint{true, t.Float(1), t.Float(2), sta};
      ++jg.IPointN;
    }
    return true;
  }
  if (t0.starts_with(u"hhp")) {
    size_t c = t0.size();
    for (const std::u16string_view s : {u"ln", u"ci", u"ch"}) {
      const size_t p = t0.find(s);
      if (p != std::u16string_view::npos && p >= 3) c = p - 3;
    }
    jg.w_IPNo = MyFunc::StrToIntSafe(t0.substr(3, c));
    return true;
  }
  return false;
}

} // namespace JwwGaibu
