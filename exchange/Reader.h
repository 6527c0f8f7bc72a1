// Internal to the exchange library: the line parser's entry points (a line, the
// lines of a file's bytes in UTF-8 or the ANSI code page), the pre-count of the
// records a file will append, and the rows of the line parser. The tokenizer is in
// LineTokens.h, the table of line forms in LineForms.h, the number kit in
// NumberKit.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "LineForms.h"
#include "LineTokens.h"
#include "NumberKit.h"

namespace JwwGaibu {

// How many records of each kind the lines of a file will append, indexed by kind
// number (1..kEntKindCount), estimated from the bytes without parsing them: a line that
// starts with a number counts as a line, any other by its first token and the
// number of tokens, as the tokenizer splits the host's own lines. It lets the
// reader give each kind's array its room once. An estimate only: the parser
// decides, and an array the estimate falls short of grows as usual.
struct TEntityCounts {
  int64_t n[kEntKindCount + 1] = {};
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
// The common lines are read straight from their bytes (the fast path).
void ParseUtf8Lines(TJGdata& jg, std::string_view bytes);

// The same with every line tokenized and read the general way, none on the fast
// path: tests force it to compare the two.
void ParseUtf8LinesTokenized(TJGdata& jg, std::string_view bytes);

// The same for bytes in the ANSI code page, where AnsiKeepsAscii: the lines of
// ASCII bytes go to the byte parser, the others are decoded.
void ParseAnsiLines(TJGdata& jg, std::string_view bytes);

// The rows of the line parser, in their order: the state rows (header, layer,
// attribute, context and indicated-point lines; ReaderState.cpp), then the forms
// of LineForms.h, whose rows fill the records (ReaderEntities.cpp). Each of
// StateLine and EntityLine returns true when it took the line.
struct TJGdataReader {
  static void Line(TJGdata& jg, std::u16string_view line);
  static void Utf8Lines(TJGdata& jg, std::string_view bytes, bool fast);
  // Reads the line at line straight from its bytes when it is one of the common
  // lines of a form: plain numbers after the keyword (or alone, four of them),
  // then for a form with a text its text, when it fits in room units of scratch;
  // moves i past it. False for any other line, which then goes the general way
  // (ReaderFast.cpp).
  static bool FastLine(TJGdata& jg, const char* line, const char* end, size_t& i, char16_t* scratch,
                       size_t room);
  static void Tokens(TJGdata& jg, const TLineTokens& t);
  static bool StateLine(TJGdata& jg, const TLineTokens& t);
  static bool EntityLine(TJGdata& jg, const TLineTokens& t);
  // The row of form f with its fields: v the numbers (as many as f.numbers),
  // whole or text the tail.
  static void Fill(TJGdata& jg, const TLineForm& f, const double* v, int32_t whole,
                   std::u16string_view text);

private:
  static bool HeaderLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t);
  static bool LayerLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t);
  static bool AttributeLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t);
  static bool TextKindLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t);
  static bool PointLine(TJGdata& jg, std::u16string_view t0, const TLineTokens& t);
  static void FourNumbers(TJGdata& jg, const double* v);
  static void Circle(TJGdata& jg, const double* v);
  static void Arc(TJGdata& jg, const double* v);
  static void Point(TJGdata& jg, double x, double y);
  static void Mark(TJGdata& jg, const double* v, int32_t cod);
  static void Text(TJGdata& jg, int32_t form, bool dimension, const double* v,
                   std::u16string_view st);
  static void Block(TJGdata& jg, double x, double y, std::u16string_view name);
  static void Solid(TJGdata& jg, int32_t n, const double* v);
  static void RoundSolid(TJGdata& jg, char16_t kind, const double* v, double ri, int32_t fl);
  static void CurveGroup(TJGdata& jg);
  static void DimensionFollows(TJGdata& jg);
  static void ApplyTextKind(const TJGdata& jg, TJwwEntText& tx);
  static void ReadText(TJGdata& jg, const double* v, std::u16string_view st, TJwwEntText& tx);
  static void AddSolid2(TJGdata& jg, double x1, double y1, double x2, double y2);
  static void AddSolid3(TJGdata& jg, double x1, double y1, double x2, double y2, double x3,
                        double y3);
  static void EndEntity(TJGdata& jg);
};

} // namespace JwwGaibu
