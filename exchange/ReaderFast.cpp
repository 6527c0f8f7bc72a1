// The byte fast path: the common lines of the host's file read straight from
// their UTF-8 bytes, without the tokenizer, by the same table of line forms the
// general parser reads (LineForms.h). A line of plain decimals after a keyword
// (or four of them alone) and the text of a text form or a block are read here;
// anything the bytes do not show plainly (a number that is not a plain decimal,
// a control byte, a token count no form of the keyword takes) is left to the
// general way, so both ways give the same model.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "LineForms.h"
#include "LineTokens.h"
#include "NumberKit.h"
#include "Reader.h"

namespace JwwGaibu {

namespace {

bool AtLineEnd(const char* p, const char* end) { return p == end || *p == '\r' || *p == '\n'; }

// The numbers of a line of plain decimals (one blank or more between them, none
// after the last), read straight from its bytes, up to max of them: their count,
// or -1 for a line that holds anything else or more, which then goes the general
// way. p starts at the first number and is left at the line's end.
int ReadNumberLine(const char*& p, const char* end, double* v, int max) {
  for (int n = 0; n < max;) {
    if (!ReadDecimalAt(p, end, v[n++])) return -1;
    if (AtLineEnd(p, end)) return n;
    if (!IsBlank(*p)) return -1;
    while (p != end && IsBlank(*p)) ++p;
    if (AtLineEnd(p, end)) return -1; // a blank at the end: an empty token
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
// out (units, its length), p left at the line's end (the further tokens are
// ignored by every row). False for any other token.
bool ReadPlainToken(const char*& p, const char* end, char16_t* out, size_t room, size_t& units) {
  const char* q = p;
  while (q != end && (kByteClass[static_cast<unsigned char>(*q)] == kKept ||
                      kByteClass[static_cast<unsigned char>(*q)] == kWide))
    ++q;
  if (q == p || static_cast<size_t>(q - p) > room) return false;
  if (!AtLineEnd(q, end) && !IsBlank(*q)) return false;
  units = MyFunc::DecodeUtf8Into(std::string_view(p, static_cast<size_t>(q - p)), out);
  while (!AtLineEnd(q, end)) ++q;
  p = q;
  return true;
}

// A text token as a row reads it: after a double quote the rest of the line with
// its control bytes dropped, otherwise a plain token; decoded into out (at most
// room units), p left at the line's end.
bool ReadTextToken(const char*& p, const char* end, char16_t* out, size_t room, size_t& units) {
  if (p == end || *p != '"') return ReadPlainToken(p, end, out, room, units);
  ++p;
  const char* stop = p;
  while (!AtLineEnd(stop, end)) ++stop;
  if (static_cast<size_t>(stop - p) > room) return false;
  units = 0;
  for (const char* q = p; q != stop;) {
    const char* run = q;
    while (q != stop && static_cast<unsigned char>(*q) >= 0x20) ++q;
    units +=
        MyFunc::DecodeUtf8Into(std::string_view(run, static_cast<size_t>(q - run)), out + units);
    while (q != stop && static_cast<unsigned char>(*q) < 0x20) ++q;
  }
  p = stop;
  return true;
}

// For the first form of each keyword: the most numbers a line of that keyword
// holds when it is numbers only (a whole tail counts as one), which the fast
// path reads at most.
constexpr auto kMostNumbers = [] {
  std::array<int, kLineFormCount> most{};
  for (int32_t k = 0; k < kLineFormCount; ++k) {
    int32_t first = k;
    while (first > 0 && kLineForms[first - 1].key == kLineForms[k].key) --first;
    const TLineForm& f = kLineForms[k];
    most[first] = std::max(most[first], f.numbers + (f.tail == TTail::kWhole ? 1 : 0));
  }
  return most;
}();

// The form of the keyword from first on that takes a line of count numbers and
// nothing else.
const TLineForm* FormOfNumbers(int32_t first, int count) {
  const TLineForm* f = FormTaking(first, count + 1);
  if (f == nullptr || f->tail == TTail::kText) return nullptr;
  return f->numbers + (f->tail == TTail::kWhole ? 1 : 0) == count ? f : nullptr;
}

} // namespace

bool TJGdataReader::FastLine(TJGdata& jg, const char* line, const char* end, size_t& i,
                             char16_t* scratch, size_t room) {
  double v[9];
  int32_t whole = 0;
  size_t units = 0;
  const TLineForm* f = nullptr;
  const char* p = line;
  if (StartsNumber(*p) || IsBlank(*p)) {
    // A first token that is a number matches no keyword: four of them are a line.
    while (p != end && IsBlank(*p)) ++p;
    if (ReadNumberLine(p, end, v, 4) != 4) return false;
    f = &kFourNumbers;
  } else {
    const char* q = p;
    while (q != end && q - p <= static_cast<ptrdiff_t>(kMaxKeyword) && !IsBlank(*q) &&
           !AtLineEnd(q, end))
      ++q;
    const int32_t first = FirstFormOf(p, static_cast<size_t>(q - p));
    if (first < 0) return false;
    p = q;
    if (AtLineEnd(p, end)) {
      f = FormTaking(first, 1); // the keyword alone
    } else if (IsBlank(*p)) {
      while (p != end && IsBlank(*p)) ++p;
      f = &kLineForms[first];
      if (f->tail == TTail::kText) {
        // The numbers, each ended by blanks, then the text: a keyword with a text
        // form has that form only.
        if (!f->Takes(f->numbers + 2) || !ReadLeadingNumbers(p, end, v, f->numbers) ||
            !ReadTextToken(p, end, scratch, room, units))
          return false;
      } else {
        const int count = ReadNumberLine(p, end, v, kMostNumbers[static_cast<size_t>(first)]);
        f = count < 0 ? nullptr : FormOfNumbers(first, count);
        if (f != nullptr && f->tail == TTail::kWhole && !LastTokenIsWhole(p, v[count - 1], whole))
          return false;
      }
    }
    if (f == nullptr) return false;
  }
  Fill(jg, *f, v, whole, std::u16string_view(scratch, units));
  i += static_cast<size_t>(p - line) + 1;
  return true;
}

} // namespace JwwGaibu
