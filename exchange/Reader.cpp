// The line parser: the tokenizer, and the header, layer, attribute, context and
// indicated-point lines of the host's exchange file. The entity lines are in
// ReaderEntities.cpp.
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Reader.h"

namespace JwwGaibu {

namespace {

// How the tokenizer treats a unit.
enum TUnitClass : uint8_t {
  kKept,    // kept in the current token
  kBlank,   // blank or tab: separates tokens
  kControl, // dropped
  kQuote,   // dropped, and the rest of the line is one token
  kEquals,  // kept, and the rest of the line is one token
  kBreak,   // CR or LF: ends a line of bytes (a control unit inside a line)
  kWide,    // at or above U+0080: never special
};

// By byte: the ASCII units as themselves, and every byte from 0x80 up part of a
// multi-byte character.
constexpr auto kByteClass = [] {
  std::array<TUnitClass, 256> c{};
  for (int k = 0x80; k < 0x100; ++k) c[k] = kWide;
  for (int k = 0; k < 0x20; ++k) c[k] = kControl;
  c['\t'] = kBlank;
  c[' '] = kBlank;
  c['\r'] = kBreak;
  c['\n'] = kBreak;
  c['"'] = kQuote;
  c['='] = kEquals;
  return c;
}();

// The tokenizer over the UTF-16 units of a line, or over UTF-8 bytes up to the
// end of their first line. Every special unit is ASCII, and an ASCII byte always
// decodes to itself, so bytes are split exactly as their decoding would be: the
// bytes at and above 0x80 between two ASCII bytes are decoded as one piece,
// giving units that are never special and always kept. Returns where the line
// ends: at its CR or LF (bytes only), or len.
template <class Unit> size_t Tokenize(const Unit* line, size_t len, char16_t* out, TLineTokens& t) {
  constexpr bool kBytes = sizeof(Unit) == 1;
  t.buf = out;
  t.begin[0] = 0;
  uint32_t pos = 0;
  int32_t i = 0;
  size_t u = 0;
  auto classOf = [line](size_t k) {
    const auto c = static_cast<std::make_unsigned_t<Unit>>(line[k]);
    // A UTF-16 line holds no break, and its units from U+0080 up are kept as
    // they are.
    if constexpr (kBytes)
      return kByteClass[c];
    else
      return c < 0x80 ? (kByteClass[c] == kBreak ? kControl : kByteClass[c]) : kKept;
  };
  // Keeps the unit at u; for bytes, the run of non-ASCII bytes from u, leaving u
  // on its last byte.
  auto keep = [&] {
    if constexpr (kBytes) {
      if (static_cast<unsigned char>(line[u]) >= 0x80) {
        size_t e = u + 1;
        while (e < len && static_cast<unsigned char>(line[e]) >= 0x80) ++e;
        pos += static_cast<uint32_t>(MyFunc::DecodeUtf8Into(
            std::string_view(reinterpret_cast<const char*>(line) + u, e - u), out + pos));
        u = e - 1;
        return;
      }
    }
    out[pos++] = static_cast<char16_t>(line[u]);
  };
  auto finish = [&] {
    t.n = i + 1;
    t.begin[t.n] = pos;
  };
  // While the special characters are active. Only printable ASCII and control units
  // can be special, so every other unit (kana, kanji, full-width characters, either
  // half of a surrogate pair, a lone surrogate) is simply kept.
  for (; u < len; ++u) {
    // The bulk of a line: runs of units kept as they are, and single blanks.
    while (u < len && classOf(u) == kKept) out[pos++] = static_cast<char16_t>(line[u++]);
    if (u == len) break;
    TUnitClass c = classOf(u);
    if (c == kBlank && pos != t.begin[i] && i + 1 < TLineTokens::kMaxTokens) {
      t.begin[++i] = pos;
      continue;
    }
    switch (c) {
    case kKept:
    case kWide:
      keep();
      continue;
    case kBlank:
      if (pos == t.begin[i]) continue; // no empty token from leading blanks or runs
      if (i + 1 == TLineTokens::kMaxTokens) {
        // The table is full: whatever the line holds after its 400th token is ignored.
        finish();
        if constexpr (kBytes)
          while (u < len && classOf(u) != kBreak) ++u;
        return kBytes ? u : len;
      }
      t.begin[++i] = pos;
      continue;
    case kControl:
      continue;
    case kBreak:
      finish();
      return u;
    case kQuote:
      ++u;
      break;
    case kEquals:
      out[pos++] = u'=';
      ++u;
      break;
    }
    break;
  }
  // Special characters inactive: everything from U+0020 up is kept, blanks, quotes
  // and equals signs included; control units (tabs too) are still dropped.
  for (; u < len; ++u) {
    const TUnitClass c = classOf(u);
    if (c == kBreak) break;
    if (c != kControl && (c != kBlank || line[u] == ' ')) keep();
  }
  finish();
  return u;
}

} // namespace

void TokenizeLine(std::u16string_view line, char16_t* out, TLineTokens& t) {
  Tokenize(line.data(), line.size(), out, t);
}

size_t TokenizeUtf8Line(std::string_view bytes, char16_t* out, TLineTokens& t) {
  return Tokenize(bytes.data(), bytes.size(), out, t);
}

namespace {

// A plain decimal of at most 15 digits with an optional sign and point ("-12.5",
// "3", ".25", "7."), read from p up to the first unit that cannot continue it;
// p is left there. Its digits as an integer and the power of ten it is divided
// by are both exact in a Double, so the one division is correctly rounded: the
// same value as the full conversion. False when no such number starts at p.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

#if defined(__SIZEOF_INT128__)
using TWord16 = unsigned __int128;

// Bit k set where byte k of the eight is an ASCII digit.
inline unsigned DigitBits(uint64_t x) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const uint64_t y = x & ~kHigh; // no byte carries into the next below
  const uint64_t atLeast0 = y + 0x50 * kOnes, above9 = y + 0x46 * kOnes;
  const uint64_t high = atLeast0 & ~above9 & ~x & kHigh;
  return static_cast<unsigned>(((high >> 7) * 0x0102040810204080u) >> 56);
}

// Eight digit values, the first in the lowest byte, as one number.
inline uint64_t EightDigits(uint64_t x) {
  x = x * 10 + (x >> 8);
  return static_cast<uint32_t>((((x & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
                                (((x >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
                               32);
}

inline TWord16 LowBytes(unsigned n) { return (TWord16{1} << (8 * n)) - 1; }

// ReadDecimalAt over the sixteen bytes from p, all before the end: where the
// digits and the point are comes from bit masks instead of a loop per byte, and
// the digits are summed eight at a time. False (nothing read, p unchanged) when
// a run of digits reaches the sixteenth byte; the loop per byte reads those.
inline bool ReadDecimal16(const char*& p, double& v, bool& read) {
  TWord16 w;
  std::memcpy(&w, p, sizeof w);
  const auto lo = static_cast<uint64_t>(w), hi = static_cast<uint64_t>(w >> 64);
  const unsigned other = ~(DigitBits(lo) | DigitBits(hi) << 8) & 0xFFFFu;
  const unsigned stops = other | 0x10000u;
  const unsigned sign = (p[0] == '-' || p[0] == '+') ? 1 : 0;
  const unsigned point = sign + static_cast<unsigned>(std::countr_zero(stops >> sign));
  if (point == 16) return false;
  unsigned after = point, fraction = 0;
  if (p[point] == '.') {
    fraction = static_cast<unsigned>(std::countr_zero(stops >> (point + 1)));
    after = point + 1 + fraction;
    if (after == 16) return false;
    // The point taken out: the digits after it move down one byte.
    w = (w & LowBytes(point)) | ((w >> 8) & ~LowBytes(point));
  }
  const unsigned digits = after - sign - (after != point ? 1 : 0);
  read = digits != 0 && digits <= 15;
  if (!read) return true;
  // The digits moved up to end at the sixteenth byte, zeros below them.
  w <<= 8 * (16 - sign - digits);
  w &= ~LowBytes(16 - digits);
  constexpr uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0Fu;
  const uint64_t first = static_cast<uint64_t>(w) & kLowNibbles;
  const uint64_t last = static_cast<uint64_t>(w >> 64) & kLowNibbles;
  const uint64_t m = EightDigits(first) * 100000000u + EightDigits(last);
  const double a = static_cast<double>(m) / kPow10[fraction];
  const uint64_t negative = p[0] == '-';
  v = std::bit_cast<double>(std::bit_cast<uint64_t>(a) | negative << 63);
  p += after;
  return true;
}
#endif

template <class Unit> bool ReadDecimalAt(const Unit*& p, const Unit* end, double& v) {
#if defined(__SIZEOF_INT128__)
  if constexpr (std::is_same_v<Unit, char> && std::endian::native == std::endian::little) {
    bool read = false;
    if (end - p >= 16 && ReadDecimal16(p, v, read)) return read;
  }
#endif
  auto digit = [](Unit c) { return static_cast<unsigned>(c - '0'); };
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // The digits before and after the point, as one integer; more than 15 digits
  // may wrap it, but then the number is not read here.
  uint64_t m = 0;
  const Unit* const first = p;
  for (; p != end && digit(*p) <= 9; ++p) m = m * 10 + digit(*p);
  ptrdiff_t digits = p - first, fraction = 0;
  if (p != end && *p == '.') {
    const Unit* const after = ++p;
    for (; p != end && digit(*p) <= 9; ++p) m = m * 10 + digit(*p);
    fraction = p - after;
    digits += fraction;
  }
  if (digits == 0 || digits > 15) return false;
  const double a = static_cast<double>(m) / kPow10[fraction];
  v = negative ? -a : a;
  return true;
}

// A token that is a plain decimal, whole.
bool ReadPlainDecimal(std::u16string_view s, double& v) {
  const char16_t* p = s.data();
  const char16_t* const end = p + s.size();
  return ReadDecimalAt(p, end, v) && p == end;
}

bool Contains(std::u16string_view s, std::u16string_view sub) {
  return s.find(sub) != std::u16string_view::npos;
}

// t0 from position p on; empty when t0 is shorter.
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

} // namespace

double TLineTokens::Float(int32_t k) const {
  const std::u16string_view s = (*this)[k];
  double v = 0;
  return ReadPlainDecimal(s, v) ? v : MyFunc::StrToFloatSafe(s);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Most of a drawing is lines of plain decimals, alone or after a short keyword,
// as the host writes them. The numbers of such a line (one blank or more
// between them, none after the last) are read straight from its bytes, up to
// max of them: their count, or -1 for a line that holds anything else or more,
// which then goes the general way. p starts at the first number and is left at
// the line's end.
int ReadNumberLine(const char*& p, const char* end, double* v, int max) {
  for (int n = 0; n < max;) {
    if (!ReadDecimalAt(p, end, v[n++])) return -1;
    if (p == end || *p == '\r' || *p == '\n') return n;
    if (!IsBlank(*p)) return -1;
    while (p != end && IsBlank(*p)) ++p;
    if (p == end || *p == '\r' || *p == '\n') return -1; // a blank at the end: an empty token
  }
  return -1;
}

// The count numbers that come before a text token, each ended by blanks, read
// into v; p is left at the token. False when they are not all there.
bool ReadLeadingNumbers(const char*& p, const char* end, double* v, int count) {
  for (int n = 0; n < count; ++n) {
    if (!ReadDecimalAt(p, end, v[n]) || p == end || !IsBlank(*p)) return false;
    while (p != end && IsBlank(*p)) ++p;
  }
  return true;
}

// The keyword of a line that may be read that way: two letters and a blank.
bool Keyword(const char* p, const char* end, char a, char b) {
  return end - p > 2 && p[0] == a && p[1] == b && IsBlank(p[2]);
}

// A line that is word alone; p is left at its end.
template <size_t N> bool LineIs(const char*& p, const char* end, const char (&word)[N]) {
  constexpr size_t kLength = N - 1;
  if (static_cast<size_t>(end - p) < kLength || std::memcmp(p, word, kLength) != 0) return false;
  const char* const after = p + kLength;
  if (after != end && *after != '\r' && *after != '\n') return false;
  p = after;
  return true;
}

// Whether the last token of a line of numbers (it ends at p, v its value) is a
// whole number as a code reads it: digits, at most nine, after an optional
// sign; its value goes to whole.
bool LastTokenIsWhole(const char* p, double v, int32_t& whole) {
  const char* q = p;
  while (!IsBlank(q[-1])) --q;
  if (*q == '-' || *q == '+') ++q;
  if (p - q > 9) return false;
  for (; q != p; ++q)
    if (*q < '0' || *q > '9') return false;
  whole = static_cast<int32_t>(v);
  return true;
}

// A token of kept bytes only (no blank, control byte, double quote or equals
// sign), ended by a blank or the line's end, of at most room bytes: decoded into
// out (units, its length), p left after it. False for any other token.
bool ReadPlainToken(const char*& p, const char* end, char16_t* out, size_t room, size_t& units) {
  const char* q = p;
  while (q != end && (kByteClass[static_cast<unsigned char>(*q)] == kKept ||
                      kByteClass[static_cast<unsigned char>(*q)] == kWide))
    ++q;
  if (q == p || static_cast<size_t>(q - p) > room) return false;
  if (q != end && !IsBlank(*q) && *q != '\r' && *q != '\n') return false;
  units = MyFunc::DecodeUtf8Into(std::string_view(p, static_cast<size_t>(q - p)), out);
  // The rest of the line holds further tokens, which no row reads.
  while (q != end && *q != '\r' && *q != '\n') ++q;
  p = q;
  return true;
}

} // namespace

bool TJGdataReader::StateLine(TJGdata& jg, const TLineTokens& t) {
  const std::u16string_view t0 = t[0];
  const int32_t n = t.n;

  // Header lines.
  if (Contains(t0, u"file=")) {
    // "=" ends the special characters, so t0 is the whole rest of the line.
    jg.ZumenFile = From(t0, 5);
    return true;
  }
  // Every later keyword of this list begins with one of these; the most common lines,
  // the four numbers of a line entity, leave here.
  const char16_t k0 = t0.empty() ? u'\0' : t0[0];
  switch (k0) {
  case u'h':
  case u'b':
  case u'l':
  case u'c':
  case u'z':
  case u'p':
  case u'm':
  case u'#':
    break;
  default:
    return false;
  }
  // Each group of rows below begins with its own letter.
  if (k0 == u'h' || k0 == u'b') {
    if (t0 == u"hk" && n >= 2) {
      jg.Jikukaku = t.Float(1);
      return true;
    }
    if (t0 == u"hs" && n >= 17) {
      for (int32_t g = 0; g < 16; ++g) jg.LGrpScale[g] = t.Float(g + 1);
      return true;
    }
    if (t0 == u"hzs" && n >= 3) {
      jg.ZumenXsize = t.Float(1);
      jg.ZumenYsize = t.Float(2);
      return true;
    }
    if (n >= 11) {
      if (t0 == u"hcw") {
        for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].W = t.Float(k);
        return true;
      }
      if (t0 == u"hch") {
        for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].H = t.Float(k);
        return true;
      }
      if (t0 == u"hcd") {
        for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].D = t.Float(k);
        return true;
      }
      if (t0 == u"hcc") {
        for (int32_t k = 1; k <= 10; ++k) jg.Mojisyu[k].C = t.Int(k);
        return true;
      }
    }
    if (t0 == u"bz") {
      jg.Zusun = true;
      return true;
    }
    if (t0 == u"hn" && n >= 5) {
      jg.AreaX1 = t.Float(1);
      jg.AreaY1 = t.Float(2);
      jg.AreaX2 = t.Float(3);
      jg.AreaY2 = t.Float(4);
      return true;
    }
    if (t0 == u"hrgb" && n >= 9) {
      // The table ends at 356; values after the 356th are ignored.
      for (int32_t k = 1; k < n && k <= 356; ++k) jg.RGB[k] = t.Int(k);
      return true;
    }
  }

  if (k0 == u'l') {
    // Layer lines: names refer to the layer group and layer in force.
    if (t0.starts_with(u"lgn")) {
      if (InRange(jg.LGrpName, jg.w_LGrp)) jg.LGrpName[jg.w_LGrp] = LayerName(t);
      return true;
    }
    if (t0.starts_with(u"lyn")) {
      const int32_t idx = jg.w_LGrp * 16 + jg.w_Lay;
      if (jg.w_LGrp >= 0 && jg.w_LGrp < 16 && jg.w_Lay >= 0 && jg.w_Lay < 16 &&
          InRange(jg.LayName, idx))
        jg.LayName[idx] = LayerName(t);
      return true;
    }
    if (t0.starts_with(u"lg")) {
      const int32_t g = HexDigitAt(t0, 2);
      if (jg.w_FlgLGrp) {
        jg.CurLGrp = g;
        jg.w_FlgLGrp = false;
      }
      jg.w_LGrp = g;
      if (n >= 2 && InRange(jg.LGrpStat, g)) jg.LGrpStat[g] = t.Int(1);
      jg.w_CrvFl = false;
      return true;
    }
    if (t0.starts_with(u"ly")) {
      const int32_t l = HexDigitAt(t0, 2);
      if (jg.w_FlgLay) {
        jg.CurLay = l;
        jg.w_FlgLay = false;
      }
      jg.w_Lay = l;
      const int32_t idx = jg.w_LGrp * 16 + l;
      if (n >= 2 && jg.w_LGrp >= 0 && jg.w_LGrp < 16 && InRange(jg.LayStat, idx))
        jg.LayStat[idx] = t.Int(1);
      jg.w_CrvFl = false;
      return true;
    }

    // Attribute lines; each but the attribute bits closes an open curve group.
    if (t0.starts_with(u"lc")) {
      const int32_t c = MyFunc::StrToIntSafe(From(t0, 2));
      if (jg.w_FlgCol) {
        jg.CurCol = c;
        jg.w_FlgCol = false;
      }
      jg.w_Col = c;
      if (c == 10 && n >= 2) jg.w_SlCol = t.Int(1);
      jg.w_CrvFl = false;
      return true;
    }
    if (t0.starts_with(u"lt")) {
      const int32_t v = MyFunc::StrToIntSafe(From(t0, 2));
      if (jg.w_FlgLtp) {
        jg.CurLtp = v;
        jg.w_FlgLtp = false;
      }
      jg.w_Ltp = v;
      jg.w_CrvFl = false;
      return true;
    }
    if (t0.starts_with(u"lw")) {
      const int32_t v = MyFunc::StrToIntSafe(From(t0, 2));
      if (jg.w_FlgWid) {
        jg.CurWid = v;
        jg.w_FlgWid = false;
      }
      jg.w_Wid = v;
      jg.WidF = true;
      jg.w_CrvFl = false;
      return true;
    }
  }
  if (k0 == u'c') {
    if (t0.starts_with(u"cn$")) {
      // The writer's own font line puts a double quote before "$", which keeps the
      // blanks of the name inside t0.
      const std::u16string_view f = From(t0, 3);
      if (jg.CurFont.empty()) jg.CurFont = f;
      jg.w_Font = f;
      jg.w_CrvFl = false;
      return true;
    }
    if (t0.starts_with(u"cn")) {
      const int32_t k = MyFunc::StrToIntSafe(From(t0, 2));
      const bool byValue = k == 0 && n >= 5;
      if (jg.w_FlgMjs) {
        jg.CurMjs = k;
        if (byValue) {
          jg.CurMjsW = t.Float(1);
          jg.CurMjsH = t.Float(2);
          jg.CurMjsD = t.Float(3);
          jg.CurMjsC = t.Int(4);
        }
        jg.w_FlgMjs = false;
      }
      jg.w_Mjs = k;
      if (byValue) {
        jg.w_MjsW = t.Float(1);
        jg.w_MjsH = t.Float(2);
        jg.w_MjsD = t.Float(3);
        jg.w_MjsC = t.Int(4);
      }
      jg.w_CrvFl = false;
      return true;
    }
    if (t0.starts_with(u"cc")) {
      // One digit; a code outside 0..8 reads as 0.
      const char16_t c = t0.size() > 2 ? t0[2] : u'0';
      jg.w_Mbs = (c >= u'0' && c <= u'8') ? c - u'0' : 0;
      jg.w_CrvFl = false;
      return true;
    }
  }
  if (t0.size() == 2 && t0[0] == u'z' && t0[1] >= u'1' && t0[1] <= u'5') {
    const int32_t bit = 1 << (t0[1] - u'1');
    if ((jg.w_Attr & bit) == 0) jg.w_Attr += bit;
    return true;
  }
  if (t0.starts_with(u"pn")) {
    jg.w_PtCol = MyFunc::StrToIntSafe(From(t0, 2));
    jg.w_CrvFl = false;
    return true;
  }

  // Context lines.
  if (t0 == u"pl") {
    CurveGroup(jg);
    return true;
  }
  if (t0 == u"msg") {
    DimensionFollows(jg);
    return true;
  }
  if (t0 == u"#") {
    jg.w_CrvFl = false;
    jg.w_DimFl = false;
    return true;
  }

  // Indicated points: "hp" with the number and how it was indicated, and "hhp",
  // the mark of the next entity.
  if (t0.starts_with(u"hp") && n >= 3) {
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

void TJGdataReader::Line(TJGdata& jg, std::u16string_view line) {
  if (line.empty()) return;
  // The tokens of a line are never longer than the line; short lines are tokenized
  // on the stack, longer ones in a buffer of their own length.
  constexpr size_t kSmall = 1024;
  char16_t small[kSmall];
  std::u16string big;
  char16_t* out = small;
  if (line.size() > kSmall) {
    big.resize(line.size());
    out = big.data();
  }
  TLineTokens t;
  TokenizeLine(line, out, t);
  Tokens(jg, t);
}

void TJGdataReader::CurveGroup(TJGdata& jg) {
  ++jg.w_CrvNo;
  jg.w_CrvFl = true;
  jg.w_DimFl = false;
}

void TJGdataReader::DimensionFollows(TJGdata& jg) {
  jg.w_DimFl = true;
  jg.w_CrvFl = false;
}

void TJGdataReader::Tokens(TJGdata& jg, const TLineTokens& t) {
  if (t.n == 1 && t.begin[1] == 0) return; // only blanks, control units or a quote
  if (!StateLine(jg, t)) EntityLine(jg, t);
}

bool TJGdataReader::FastLine(TJGdata& jg, const char* line, const char* end, size_t& i,
                             char16_t* scratch, size_t room) {
  // Which rows these lines reach: a first token that is a number matches no
  // keyword, and four of them are a line; "ci", "pt", "sl", "BL", the round
  // solids and the text forms match no state row, and their entity rows take the
  // tokens that follow (a text, the rest of the line after its double quote);
  // "pl" and "msg" alone are their state rows.
  double v[8];
  const char* p = line;
  int n = -1;
  int form = -1;
  const char c0 = *p;
  if (StartsNumber(c0) || IsBlank(c0)) {
    while (p != end && IsBlank(*p)) ++p;
    if (ReadNumberLine(p, end, v, 4) == 4) {
      FourNumbers(jg, v[0], v[1], v[2], v[3]);
      n = 4;
    }
  } else if (Keyword(p, end, 'c', 'i')) {
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    n = ReadNumberLine(p, end, v, 7);
    if (n == 3)
      Circle(jg, {v[0], v[1], v[2]});
    else if (n == 7)
      Arc(jg, {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    else
      n = -1;
  } else if (Keyword(p, end, 'p', 't')) {
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    n = ReadNumberLine(p, end, v, 5);
    int32_t cod = 0;
    if (n == 2)
      Point(jg, v[0], v[1]);
    else if (n == 5 && LastTokenIsWhole(p, v[4], cod))
      Mark(jg, {v[0], v[1], v[2], v[3]}, cod);
    else
      n = -1;
  } else if (end - p > 2 && c0 == 'c' && IsBlank(p[2]) &&
             (form = TextFormOf(static_cast<unsigned char>(p[1]))) >= 0) {
    // Four numbers, each ended by blanks, then the text: the sixth token.
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    if (!ReadLeadingNumbers(p, end, v, 4)) return false;
    n = 4;
    size_t units = 0;
    if (p != end && *p == '"') {
      // The rest of the line with its control bytes dropped, decoded.
      ++p;
      const char* stop = p;
      while (stop != end && *stop != '\r' && *stop != '\n') ++stop;
      if (static_cast<size_t>(stop - p) > room) return false;
      for (const char* q = p; q != stop;) {
        const char* run = q;
        while (q != stop && static_cast<unsigned char>(*q) >= 0x20) ++q;
        units += MyFunc::DecodeUtf8Into(std::string_view(run, static_cast<size_t>(q - run)),
                                        scratch + units);
        while (q != stop && static_cast<unsigned char>(*q) < 0x20) ++q;
      }
      p = stop;
    } else if (!ReadPlainToken(p, end, scratch, room, units)) {
      return false;
    }
    Text(jg, form, {v[0], v[1], v[2], v[3]}, std::u16string_view(scratch, units));
  } else if (Keyword(p, end, 's', 'l')) {
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    n = ReadNumberLine(p, end, v, 8);
    if (n == 4 || n == 6 || n == 8) {
      Solid(jg, n + 1, v);
      EndEntity(jg);
    } else {
      n = -1;
    }
  } else if (end - p > 2 && c0 == 's' && IsBlank(p[2]) &&
             (p[1] == 'c' || p[1] == 'e' || p[1] == 'o' || p[1] == 'g')) {
    const char kind = p[1];
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    n = ReadNumberLine(p, end, v, 8);
    int32_t fl = 0;
    const bool ri = kind == 'o' || kind == 'g';
    if (n == 8 && (ri || LastTokenIsWhole(p, v[7], fl)))
      RoundSolid(jg, static_cast<char16_t>(kind), {v[0], v[1], v[2], v[3], v[4], v[5], v[6]},
                 ri ? v[7] : 0, fl);
    else
      n = -1;
  } else if (Keyword(p, end, 'B', 'L')) {
    // Two numbers, each ended by blanks, then the name: the fourth token.
    p += 3;
    while (p != end && IsBlank(*p)) ++p;
    if (!ReadLeadingNumbers(p, end, v, 2)) return false;
    n = 2;
    size_t units = 0;
    if (!ReadPlainToken(p, end, scratch, room, units)) return false;
    Block(jg, v[0], v[1], std::u16string_view(scratch, units));
  } else if (LineIs(p, end, "pl")) {
    CurveGroup(jg);
    n = 0;
  } else if (LineIs(p, end, "msg")) {
    DimensionFollows(jg);
    n = 0;
  }
  if (n < 0) return false;
  i += static_cast<size_t>(p - line) + 1;
  return true;
}

void TJGdataReader::Utf8Lines(TJGdata& jg, std::string_view bytes) {
  // A line of UTF-8 never decodes to more units than it has bytes: the tokenizer
  // takes at most kSmall bytes into the buffer on the stack, and a line it finds
  // no end of within them is tokenized again in a buffer of its own length.
  constexpr size_t kSmall = 1024;
  char16_t small[kSmall];
  std::u16string big;
  TLineTokens t;
  const char* const b = bytes.data();
  const size_t end = bytes.size();
  size_t i = 0;
  while (i < end) {
    const size_t rest = end - i;
    if (FastLine(jg, b + i, b + end, i, small, kSmall)) continue;
    const size_t take = rest < kSmall ? rest : kSmall;
    size_t len = TokenizeUtf8Line(std::string_view(b + i, take), small, t);
    if (len == take && take < rest) {
      // A line longer than the buffer.
      len = LineEnd(bytes, i) - i;
      if (big.size() < len) big.resize(len);
      TokenizeUtf8Line(std::string_view(b + i, len), big.data(), t);
    }
    // An empty line (the LF of a CR LF among them) holds no token.
    if (len > 0) Tokens(jg, t);
    i += len + 1;
  }
}

void ParseLine(TJGdata& jg, std::u16string_view line) { TJGdataReader::Line(jg, line); }

void ParseUtf8Lines(TJGdata& jg, std::string_view bytes) { TJGdataReader::Utf8Lines(jg, bytes); }

namespace {

// The first byte from from on that is not ASCII, eight at a time; the end of
// bytes when there is none.
size_t NextHighByte(std::string_view bytes, size_t from) {
  const char* const b = bytes.data();
  const size_t end = bytes.size();
  size_t i = from;
  for (; i + 8 <= end; i += 8) {
    uint64_t w;
    std::memcpy(&w, b + i, 8);
    const uint64_t high = w & 0x8080808080808080u;
    if (high == 0) continue;
    if constexpr (std::endian::native == std::endian::little)
      return i + static_cast<size_t>(std::countr_zero(high)) / 8;
    break;
  }
  while (i < end && static_cast<unsigned char>(b[i]) < 0x80) ++i;
  return i;
}

// Where the line that holds the byte at at starts: after the last CR or LF
// before it, but not before from.
size_t LineStart(std::string_view bytes, size_t from, size_t at) {
  while (at > from && bytes[at - 1] != '\n' && bytes[at - 1] != '\r') --at;
  return at;
}

// After the break of the line that ends at stop (CR LF counts as one).
size_t AfterBreak(std::string_view bytes, size_t stop) {
  if (stop >= bytes.size()) return stop;
  return stop + (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n' ? 2 : 1);
}

} // namespace

void ParseAnsiLines(TJGdata& jg, std::string_view bytes) {
  // ASCII bytes read the same in the ANSI code page as in UTF-8: a run of lines
  // of ASCII goes to the byte parser as it is. The other lines of a window are
  // decoded together, each ended by LF (no character of the code page holds a
  // line break, nor is one cut by it, so this is their decoding one by one),
  // written as UTF-8 and read by the byte parser too, each in its place.
  constexpr size_t kWindow = size_t{1} << 18;
  struct TPart {
    size_t start, next; // next: after its break
    bool ascii;
  };
  std::vector<TPart> parts;
  std::vector<std::string_view> decoded;
  std::string others, utf8;
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const size_t window = i;
    parts.clear();
    others.clear();
    size_t expected = 0; // lines in others
    while (i < n && i - window < kWindow) {
      const size_t high = NextHighByte(bytes, i);
      if (high == n) {
        parts.push_back({i, n, true});
        i = n;
        break;
      }
      const size_t start = LineStart(bytes, i, high);
      if (start > i) parts.push_back({i, start, true});
      const size_t stop = LineEnd(bytes, high);
      others.append(bytes.data() + start, stop - start);
      others += '\n';
      i = AfterBreak(bytes, stop);
      parts.push_back({start, i, false});
      ++expected;
    }
    if (expected == 0) {
      ParseUtf8Lines(jg, bytes.substr(window, i - window));
      continue;
    }
    utf8 = MyFunc::Utf16ToUtf8(MyFunc::AnsiToUtf16(others));
    decoded.clear();
    for (size_t at = 0; at < utf8.size();) {
      const size_t stop = LineEnd(utf8, at);
      decoded.push_back(std::string_view(utf8).substr(at, stop - at));
      at = AfterBreak(utf8, stop);
    }
    if (decoded.size() != expected) {
      // A converter that made a line break of something else: the window decoded whole.
      const std::u16string text = MyFunc::AnsiToUtf16(bytes.substr(window, i - window));
      MyFunc::ForEachLine(text, [&jg](std::u16string_view line) { ParseLine(jg, line); });
      continue;
    }
    size_t d = 0;
    for (const TPart& part : parts)
      ParseUtf8Lines(jg,
                     part.ascii ? bytes.substr(part.start, part.next - part.start) : decoded[d++]);
  }
}

void TJGdata::ParseTempLine(std::u16string_view line) {
  try {
    TJGdataReader::Line(*this, line);
  } catch (...) {
    // Out of memory for one line: the line is dropped, the model stays as it was
    // after the last complete append.
  }
}

} // namespace JwwGaibu
