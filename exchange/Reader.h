// Internal to the exchange library: the tokens of one line of the host's exchange
// file and the rows of the line parser that act on them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

// The tokens of one line. The tokenizer copies the units it keeps, one after the
// other, into a buffer the caller provides (at least as long as the line); token k
// is the units from begin[k] up to begin[k + 1]. The table holds 400 tokens: a
// line that would have more keeps its first 400 and the rest of it is ignored.
struct TLineTokens {
  static constexpr int32_t kMaxTokens = 400;

  const char16_t* buf = nullptr;
  int32_t n = 0;                  // the token count: the index of the current token at the end + 1
  uint32_t begin[kMaxTokens + 1]; // filled up to begin[n] by the tokenizer

  // Token k; a token beyond the last one is empty.
  std::u16string_view operator[](int32_t k) const {
    if (k < 0 || k >= n) return {};
    return {buf + begin[k], static_cast<size_t>(begin[k + 1] - begin[k])};
  }
  // The value StrToFloatSafe gives, with the common plain decimals read directly.
  double Float(int32_t k) const;
  int32_t Int(int32_t k) const { return MyFunc::StrToIntSafe((*this)[k]); }
};

// Splits line into tokens. out must hold at least line.size() units.
//   - Blanks and tabs separate tokens; leading blanks and runs of blanks make no
//     empty token, but a line that ends in blanks has an empty last token.
//   - Control units (below U+0020) are dropped.
//   - The first double quote or equals sign ends all of this: the rest of the line,
//     blanks, quotes and equals signs included, goes into the current token. That
//     quote itself is dropped; that equals sign is kept.
void TokenizeLine(std::u16string_view line, char16_t* out, TLineTokens& t);

// The same on UTF-8 bytes, up to the first CR or LF: the tokens the decoding of
// that line would give. out must hold at least bytes.size() units. Returns the
// line's length in bytes: the position of that CR or LF, or bytes.size().
size_t TokenizeUtf8Line(std::string_view bytes, char16_t* out, TLineTokens& t);

// The form code of a text line's keyword "c" + letter (0 "ch", 1 "cv", 2 "cs",
// 3 "cr", 4 "co", 5 "cp", 6 "ct", 7 "ck", 8 "cz", 9 "c2"); -1 for any other
// letter.
constexpr int32_t TextFormOf(char16_t letter) {
  constexpr char16_t kLetters[] = u"hvsroptkz2";
  for (int32_t k = 0; k < 10; ++k)
    if (kLetters[k] == letter) return k;
  return -1;
}

// Whether a first token that begins with c can be a number: no keyword begins so.
constexpr bool StartsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// Where the line of bytes that starts at from ends: its first CR or LF, or the
// end of bytes.
size_t LineEnd(std::string_view bytes, size_t from);

// How many records of each kind the lines of a file will append, indexed by kind
// number (1..15), estimated from the bytes without parsing them: a line that
// starts with a number counts as a line, any other by its first token and the
// number of tokens, as the tokenizer splits the host's own lines. It lets the
// reader give each kind's array its room once. An estimate only: the parser
// decides, and an array the estimate falls short of grows as usual.
struct TEntityCounts {
  int64_t n[16] = {};
  int64_t Total() const;
};

// Counts the lines of bytes, the content of a file in an encoding whose breaks,
// blanks, tabs, quotes and equals signs are single ASCII bytes that never occur
// inside a multi-byte character (UTF-8, code page 932), without its byte-order
// mark.
TEntityCounts CountEntityLines(std::string_view bytes);

// The same for a file of any size, in a fraction of the time for a large one:
// a file up to kCountWhole bytes is counted whole, a larger one from evenly
// spread samples of its lines (a quarter of them), scaled up with a margin. A
// kind the samples never saw gets no room.
constexpr int64_t kCountWhole = int64_t{4} << 20;
TEntityCounts EstimateEntityLines(std::string_view bytes);

// The same for a file of size bytes that is not in memory: read(lane, offset, n,
// piece) sets piece to up to n bytes from offset (fewer at the end), valid until
// the next call in the same lane; false on an error, which ends the estimate
// with false. The samples are counted on two threads, lanes 0 and 1, which may
// call read at the same time.
using TPieceReader =
    std::function<bool(int lane, int64_t offset, size_t n, std::string_view& piece)>;
bool EstimateEntityLines(int64_t size, const TPieceReader& read, TEntityCounts& counts);

// Reserves room in each kind's array (and the order list) for the counted records
// beyond those it holds, rounded up as the growth rule will ask for it: only the
// capacity changes, never the length.
void ReserveForCounts(TJGdata& jg, const TEntityCounts& counts);

// The line parser's work on one line, as ParseTempLine does it, but out of memory
// leaves the call (ParseTempLine drops the line instead). The file reader uses it
// so that a file read only in part changes nothing.
void ParseLine(TJGdata& jg, std::u16string_view line);

// ParseLine on every line of bytes, UTF-8 without its mark, first to last: the
// same as decoding the bytes and parsing each line of the text, without the text.
void ParseUtf8Lines(TJGdata& jg, std::string_view bytes);

// The same for bytes in the ANSI code page, where AnsiKeepsAscii: the lines of
// ASCII bytes go to the byte parser, the others are decoded.
void ParseAnsiLines(TJGdata& jg, std::string_view bytes);

// The rows of the line parser, in their order: the header, layer, attribute,
// context and indicated-point rows, then the entity rows. Each returns true when it
// took the line.
struct TJGdataReader {
  static void Line(TJGdata& jg, std::u16string_view line);
  static void Utf8Lines(TJGdata& jg, std::string_view bytes);
  // Reads the line at line straight from its bytes when it is one of the common
  // lines of plain numbers (alone, after "ci", "pt", "sl" or a round solid's
  // keyword; after "BL" with a name, or a text form with a text that fits in room
  // units of scratch), or "pl" or "msg" alone, moving i past it; false for any
  // other line.
  static bool FastLine(TJGdata& jg, const char* line, const char* end, size_t& i, char16_t* scratch,
                       size_t room);
  static void Tokens(TJGdata& jg, const TLineTokens& t);
  static bool StateLine(TJGdata& jg, const TLineTokens& t);
  static bool EntityLine(TJGdata& jg, const TLineTokens& t);
  // A line of four tokens that no other row took: a line, or in dimension
  // context the pending dimension line.
  static void FourNumbers(TJGdata& jg, double x1, double y1, double x2, double y2);
  // The rows of a circle ("ci" and 3 numbers), an arc ("ci" and 7 or more), a
  // point ("pt" and 2) and a solid ("sl", a line of n tokens; v its numbers).
  static void Circle(TJGdata& jg, const double (&v)[3]);
  static void Arc(TJGdata& jg, const double (&v)[7]);
  static void Point(TJGdata& jg, double x, double y);
  static void Solid(TJGdata& jg, int32_t n, const double (&v)[8]);
  // The row of a text line of the given form (0..9, from its keyword; in
  // dimension context "cs" is a dimension): its four numbers and its text.
  static void Text(TJGdata& jg, int32_t form, const double (&v)[4], std::u16string_view st);
  // A mark ("pt" and its point, scale, angle and code), a block ("BL", its point
  // and name), a round solid ("s" and kind 'c', 'e', 'o' or 'g', seven numbers,
  // then ri for 'o' and 'g', fl for 'c' and 'e').
  static void Mark(TJGdata& jg, const double (&v)[4], int32_t cod);
  static void Block(TJGdata& jg, double x, double y, std::u16string_view name);
  static void RoundSolid(TJGdata& jg, char16_t kind, const double (&v)[7], double ri, int32_t fl);
  // The context lines: a curve group starts ("pl"), a dimension follows ("msg").
  static void CurveGroup(TJGdata& jg);
  static void DimensionFollows(TJGdata& jg);

private:
  static void ApplyTextKind(const TJGdata& jg, TJwwEntText& tx);
  static void ReadText(TJGdata& jg, const double (&v)[4], std::u16string_view st, TJwwEntText& tx);
  static void AddSolid2(TJGdata& jg, double x1, double y1, double x2, double y2);
  static void AddSolid3(TJGdata& jg, double x1, double y1, double x2, double y2, double x3,
                        double y3);
  static bool SolidLine(TJGdata& jg, const TLineTokens& t);
  static void EndEntity(TJGdata& jg);
};

} // namespace JwwGaibu
