// Internal to the exchange library: the one table of the entity and context line
// forms of the host's exchange file. Each form says which keyword, with how many
// tokens, makes which kind of record, and which row fills it from which tokens.
// The general line parser, the byte fast path and the pre-count all read this
// table, and the entity commands take their keywords from it: a line form is added
// or changed here, and nowhere else. The reader takes a form's tokens "or more"
// where orMore says so; the commands write exactly the tokens of the form.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

// The row that fills the record of a form from its fields.
enum class TRow : uint8_t {
  kFourNumbers,      // a line, or in dimension context the pending dimension line
  kCircle,           // centre, radius
  kArc,              // centre, radius, start, end, flatness, tilt
  kPoint,            // a point
  kMark,             // point, scale, angle; the code is the tail
  kText,             // four numbers, then the text (the tail); arg is the text form
  kTextOrDimension,  // the same, or in dimension context a dimension with its line
  kBlock,            // point, then the block's name (the tail)
  kSolid,            // two, three or four corners (corners that coincide reduce it)
  kRoundSolid,       // seven numbers, then for 'c' and 'e' the code (the tail); arg the kind
  kCurveGroup,       // "pl": the lines that follow are one curve group
  kDimensionFollows, // "msg": the next line and "cs" text are a dimension
};

// What follows the numbers of a form.
enum class TTail : uint8_t {
  kNone,  // nothing the row reads
  kWhole, // a whole number, read as StrToIntSafe reads it
  kText,  // a text: the token after the numbers (after a double quote, the rest of the line)
};

struct TLineForm {
  std::string_view key; // the first token exactly; empty: any first token, itself a number
  int8_t tokens;        // the token count, keyword included
  bool orMore;          // true: tokens or more (the tokens after the row's are ignored)
  int8_t kind;          // the kind of record it appends (kEnt...), 0 for a context line
  TRow row;
  int8_t numbers; // how many numbers the row reads, after the keyword
  TTail tail;
  char16_t arg; // the text form code, or the round solid's kind letter

  constexpr bool Takes(int32_t n) const { return orMore ? n >= tokens : n == tokens; }
};

// The table. Forms of one keyword stand together. The first form whose keyword
// is the line's first token and whose count it has takes the line; a line of
// four tokens that no form takes is four numbers (the last row), whatever its
// first token. Header, layer, attribute and indicated-point lines are state rows
// (ReaderState.cpp), tried before this table: no keyword here is one of theirs.
inline constexpr TLineForm kLineForms[] = {
    {"ci", 4, false, kEntCirc, TRow::kCircle, 3, TTail::kNone, 0},
    {"ci", 8, true, kEntArc, TRow::kArc, 7, TTail::kNone, 0},
    {"ch", 6, true, kEntText, TRow::kText, 4, TTail::kText, 0},
    {"cv", 6, true, kEntText, TRow::kText, 4, TTail::kText, 1},
    {"cs", 6, true, kEntText, TRow::kTextOrDimension, 4, TTail::kText, 2},
    {"cr", 6, true, kEntText, TRow::kText, 4, TTail::kText, 3},
    {"co", 6, true, kEntText, TRow::kText, 4, TTail::kText, 4},
    {"cp", 6, true, kEntText, TRow::kText, 4, TTail::kText, 5},
    {"ct", 6, true, kEntText, TRow::kText, 4, TTail::kText, 6},
    {"ck", 6, true, kEntText, TRow::kText, 4, TTail::kText, 7},
    {"cz", 6, true, kEntText, TRow::kText, 4, TTail::kText, 8},
    {"c2", 6, true, kEntText, TRow::kText, 4, TTail::kText, 9},
    {"pt", 3, false, kEntPnt, TRow::kPoint, 2, TTail::kNone, 0},
    {"pt", 6, true, kEntMark, TRow::kMark, 4, TTail::kWhole, 0},
    {"BL", 4, true, kEntBlk, TRow::kBlock, 2, TTail::kText, 0},
    {"sl", 5, false, kEntSld2, TRow::kSolid, 4, TTail::kNone, 0},
    {"sl", 7, false, kEntSld3, TRow::kSolid, 6, TTail::kNone, 0},
    {"sl", 9, true, kEntSld4, TRow::kSolid, 8, TTail::kNone, 0},
    {"sc", 9, true, kEntSldC, TRow::kRoundSolid, 7, TTail::kWhole, u'c'},
    {"se", 9, true, kEntSldE, TRow::kRoundSolid, 7, TTail::kWhole, u'e'},
    {"so", 9, true, kEntSldO, TRow::kRoundSolid, 8, TTail::kNone, u'o'},
    {"sg", 9, true, kEntSldG, TRow::kRoundSolid, 8, TTail::kNone, u'g'},
    {"pl", 1, true, 0, TRow::kCurveGroup, 0, TTail::kNone, 0},
    {"msg", 1, true, 0, TRow::kDimensionFollows, 0, TTail::kNone, 0},
    {"", 4, false, kEntLine, TRow::kFourNumbers, 4, TTail::kNone, 0},
};

inline constexpr int32_t kLineFormCount = static_cast<int32_t>(std::size(kLineForms));
inline constexpr const TLineForm& kFourNumbers = kLineForms[kLineFormCount - 1];
static_assert(kLineFormCount < 128, "a form's number fits the keyword lookup's int8_t");

// Whether form f reads records of the kind numbered kind: a dimension is read by the
// text form that is a dimension in its context.
constexpr bool FormReads(const TLineForm& f, int32_t kind) {
  return f.kind == kind || (f.row == TRow::kTextOrDimension && kind == kEntDim);
}
constexpr bool KindHasForm(int32_t kind) {
  for (const TLineForm& f : kLineForms)
    if (FormReads(f, kind)) return true;
  return false;
}
#define JWW_ENT_KIND_HAS_FORM(yn_, Rec_, array_, count_, view_)                                    \
  static_assert(KindHasForm(yn_), "kind " #array_ " (" #yn_ ") has no line form: kLineForms");
JWW_ENT_KINDS(JWW_ENT_KIND_HAS_FORM)
#undef JWW_ENT_KIND_HAS_FORM

// The longest keyword of the table.
inline constexpr size_t kMaxKeyword = 3;

// --- the forms as written ------------------------------------------------------------

// A keyword of the table as the UTF-16 units of a command line.
struct TKeyword16 {
  char16_t units[kMaxKeyword] = {};
  size_t size = 0;
  constexpr std::u16string_view View() const { return {units, size}; }
};
constexpr TKeyword16 Keyword16(std::string_view key) {
  TKeyword16 k;
  for (const char c : key) k.units[k.size++] = static_cast<char16_t>(c);
  return k;
}

// The keyword of the first form of the table that f accepts.
template <class F> constexpr TKeyword16 FirstKeyword(F&& f) {
  for (const TLineForm& form : kLineForms)
    if (f(form)) return Keyword16(form.key);
  return {};
}

// The keyword of the commands of the kind numbered kind, and of the context lines of
// a row.
constexpr TKeyword16 KindKeyword(int32_t kind) {
  return FirstKeyword([kind](const TLineForm& f) { return f.kind == kind; });
}
constexpr TKeyword16 RowKeyword(TRow row) {
  return FirstKeyword([row](const TLineForm& f) { return f.row == row; });
}

// The keywords of the text forms by their codes 0..9 (the text rows' arg).
inline constexpr auto kTextKeywords = [] {
  std::array<TKeyword16, 10> k{};
  for (int32_t code = 0; code < 10; ++code)
    k[static_cast<size_t>(code)] = FirstKeyword([code](const TLineForm& f) {
      return (f.row == TRow::kText || f.row == TRow::kTextOrDimension) && f.arg == code;
    });
  return k;
}();

// Whether a keyword of the table begins with the ASCII byte c.
inline constexpr auto kKeywordStart = [] {
  std::array<bool, 128> s{};
  for (const TLineForm& f : kLineForms)
    if (!f.key.empty()) s[static_cast<unsigned char>(f.key[0])] = true;
  return s;
}();

// The first form of each keyword of two units, by its two ASCII units: most
// keywords have two, and every entity line asks for its keyword.
inline constexpr auto kFirstFormOfPair = [] {
  std::array<int8_t, 128 * 128> first{};
  for (int8_t& k : first) k = -1;
  // Backwards, so that the first form of a keyword is the one that stays.
  for (int32_t k = kLineFormCount - 2; k >= 0; --k) {
    const std::string_view f = kLineForms[k].key;
    if (f.size() == 2)
      first[static_cast<unsigned char>(f[0]) * 128 + static_cast<unsigned char>(f[1])] =
          static_cast<int8_t>(k);
  }
  return first;
}();

// The first form of the keyword that is the units key[0, len) (bytes or UTF-16
// units), or -1 when no form has that keyword; the forms of that keyword follow
// it in the table.
template <class Unit> constexpr int32_t FirstFormOf(const Unit* key, size_t len) {
  if (len == 0 || len > kMaxKeyword) return -1;
  const auto c0 = static_cast<uint32_t>(key[0]);
  if (c0 >= 128 || !kKeywordStart[c0]) return -1;
  if (len == 2) {
    const auto c1 = static_cast<uint32_t>(key[1]);
    return c1 < 128 ? kFirstFormOfPair[c0 * 128 + c1] : -1;
  }
  for (int32_t k = 0; k + 1 < kLineFormCount; ++k) {
    const std::string_view f = kLineForms[k].key;
    if (f.size() != len) continue;
    size_t u = 0;
    while (u < len && static_cast<uint32_t>(key[u]) == static_cast<unsigned char>(f[u])) ++u;
    if (u == len) return k;
  }
  return -1;
}

// The form of the keyword from first on that takes a line of n tokens; nullptr
// when none does (nor, first being -1, any).
constexpr const TLineForm* FormTaking(int32_t first, int32_t n) {
  if (first < 0) return nullptr;
  for (int32_t k = first; k + 1 < kLineFormCount && kLineForms[k].key == kLineForms[first].key; ++k)
    if (kLineForms[k].Takes(n)) return &kLineForms[k];
  return nullptr;
}

// The form that takes a line of n tokens whose first token is key: the form of
// that keyword, or four numbers.
template <class Unit> constexpr const TLineForm* FormOf(const Unit* key, size_t len, int32_t n) {
  const TLineForm* f = FormTaking(FirstFormOf(key, len), n);
  return f ? f : (kFourNumbers.Takes(n) ? &kFourNumbers : nullptr);
}

// The first token of the fields a form's row reads: after the keyword, or for
// four numbers the first token itself.
constexpr int32_t FirstField(const TLineForm& f) { return f.key.empty() ? 0 : 1; }

} // namespace JwwGaibu
