// A cheap look over the bytes of the host's file before it is parsed: how many
// records of each kind it will append, so that every array grows once. A line is
// shaped (its first token, its token count) with the number kit's word tricks
// and given its kind by the table of line forms; a large file is sampled on two
// threads. Then the room reserved in each kind's array.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "Beside.h"
#include "ByteBuffer.h"
#include "LineForms.h"
#include "NumberKit.h"
#include "Reader.h"

namespace JwwGaibu {

namespace {

// The first token (as far as the keywords need it) and the token count of one
// line, split the way TokenizeLine splits the host's own lines. Lines it never
// writes (a blank or tab after a control unit, an equals sign that ends the
// splitting after the first token) may count differently: an estimate.
struct TLineShape {
  char key[4] = {}; // the first token's first units, at most three
  int keyLen = 0;   // the first token's length
  int n = 0;        // the token count
};

uint64_t Blanks(uint64_t w) { return BytesEqual(w, ' ') | BytesEqual(w, '\t'); }

// How many blanks or tabs in p[from, to) follow a byte that is neither; p[from - 1]
// is not one (from > 0).
int BlankRunsEnding(const unsigned char* p, size_t from, size_t to) {
  int ends = 0;
  size_t k = from;
  if constexpr (std::endian::native == std::endian::little) {
    // Byte k - 1 sits eight bits below byte k.
    uint64_t before = 0; // the last word's blanks
    for (; k + 8 <= to; k += 8) {
      const uint64_t blank = Blanks(Load8(p + k));
      ends += Marked(blank & ~((blank << 8) | (before >> 56)));
      before = blank;
    }
  }
  for (; k < to; ++k) {
    const bool blank = p[k] == ' ' || p[k] == '\t';
    const bool after = p[k - 1] == ' ' || p[k - 1] == '\t';
    ends += blank && !after;
  }
  return ends;
}

TLineShape Shape(const unsigned char* p, size_t len) {
  TLineShape s;
  size_t u = 0;
  for (; u < len; ++u) {
    const unsigned c = p[u];
    if (c == ' ' || c == '\t') {
      if (s.keyLen == 0) continue;
      break;
    }
    if (c < 0x20) continue;
    if (c == '"' || c == '=') {
      // The first token takes the rest of the line: longer than any keyword.
      s.keyLen = 4;
      s.n = 1;
      return s;
    }
    if (s.keyLen < 3) s.key[s.keyLen] = static_cast<char>(c);
    ++s.keyLen;
  }
  // Every blank or tab that follows a unit that is neither ends a token, up to
  // the double quote that makes the rest of the line one token.
  const auto* quote = static_cast<const unsigned char*>(std::memchr(p + u, '"', len - u));
  const size_t q = quote ? static_cast<size_t>(quote - p) : len;
  const int ends = BlankRunsEnding(p, u, q);
  s.n = ends + 1;
  return s;
}

// The record kind a line of that shape appends; dim is the dimension context,
// which the context lines and every record but a line's change.
int KindOf(const TLineShape& s, bool& dim) {
  const TLineForm* f = FormTaking(FirstFormOf(s.key, static_cast<size_t>(s.keyLen)), s.n);
  if (f == nullptr) return 0;
  if (f->row == TRow::kDimensionFollows) dim = true;
  if (f->row == TRow::kCurveGroup) dim = false;
  const int kind = f->row == TRow::kTextOrDimension && dim ? int{kEntDim} : int{f->kind};
  if (kind != 0 && kind != kEntLine) dim = false;
  return kind;
}

} // namespace

int64_t TEntityCounts::Total() const {
  int64_t t = 0;
  for (int k = 1; k <= kEntKindCount; ++k) t += n[k];
  return t;
}

TEntityCounts CountEntityLines(std::string_view bytes) {
  TEntityCounts c;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t end = bytes.size();
  bool dim = false; // after "msg", until the next entity or "pl"
  size_t i = 0;
  while (i < end) {
    // The next line break: LF or CR, whichever comes first. The LF of a CR LF
    // then ends an empty line, which counts nothing.
    const size_t stop = LineEnd(bytes, i);
    const size_t start = i;
    i = stop + 1;
    // Half of a drawing is lines of four numbers: one that starts with a number
    // is counted without looking further (an estimate only, never too low for
    // the host's own lines).
    size_t f = start;
    while (f < stop && b[f] <= ' ') ++f;
    if (f == stop) continue;
    if (StartsNumber(static_cast<char>(b[f]))) {
      if (!dim) ++c.n[kEntLine];
      continue;
    }
    // Only a keyword of the table of line forms appends a record or changes the
    // dimension context.
    if (b[f] >= 0x80 || !kKeywordStart[b[f]]) continue;
    const TLineShape s = Shape(b + start, stop - start);
    if (s.keyLen == 0) continue;
    if (const int kind = KindOf(s, dim)) ++c.n[kind];
  }
  return c;
}

bool EstimateEntityLines(int64_t size, const TPieceReader& read, TEntityCounts& counts) {
  std::string_view bytes;
  // A file of a few megabytes is counted whole: it takes a few milliseconds.
  if (size <= kCountWhole) {
    if (!read(0, 0, static_cast<size_t>(size), bytes)) return false;
    counts = CountEntityLines(bytes);
    return true;
  }
  // A larger one by a quarter of its lines, in 32 pieces spread evenly over it,
  // each from the start of a line to the end of one, scaled up with a margin.
  constexpr int kPieces = 32;
  constexpr size_t kSlack = 64 << 10; // room to find the ends of the lines cut
  const int64_t stride = size / kPieces;
  const size_t piece = static_cast<size_t>(stride / 4);
  auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
  struct TPart {
    TEntityCounts sum;
    size_t sampled = 0;
    bool ok = true;
  };
  // Every other piece, from the first or the second.
  const auto count = [&](int lane) {
    TPart part;
    std::string_view bytes;
    for (int k = lane; k < kPieces; k += 2) {
      // From one byte before the piece, to see whether a line starts with it.
      const int64_t at = k == 0 ? 0 : k * stride - 1;
      const size_t want = static_cast<size_t>(std::min<int64_t>(piece + kSlack, size - at));
      if (!read(lane, at, want, bytes)) {
        part.ok = false;
        return part;
      }
      const size_t got = bytes.size();
      // From the start of the first whole line to the end of the line that crosses
      // the piece's end (or of the last whole line read).
      size_t from = 0;
      if (at > 0) {
        while (from < got && !isBreak(bytes[from])) ++from;
        ++from;
      }
      size_t to = std::min(from + piece, got);
      while (to < got && !isBreak(bytes[to - 1])) ++to;
      if (to == got && at + static_cast<int64_t>(got) < size)
        while (to > from && !isBreak(bytes[to - 1])) --to;
      if (from >= to) continue;
      const TEntityCounts c = CountEntityLines(bytes.substr(from, to - from));
      for (int kind = 1; kind <= kEntKindCount; ++kind) part.sum.n[kind] += c.n[kind];
      part.sampled += to - from;
    }
    return part;
  };
  std::future<TPart> second = MyFunc::RunBeside([&count] { return count(1); });
  const TPart a = count(0);
  const TPart b = second.get();
  if (!a.ok || !b.ok) return false;
  TEntityCounts sum;
  for (int kind = 1; kind <= kEntKindCount; ++kind) sum.n[kind] = a.sum.n[kind] + b.sum.n[kind];
  const size_t sampled = a.sampled + b.sampled;
  if (sampled == 0) {
    if (!read(0, 0, static_cast<size_t>(size), bytes)) return false;
    counts = CountEntityLines(bytes);
    return true;
  }
  const double scale = 1.25 * static_cast<double>(size) / static_cast<double>(sampled);
  for (int kind = 1; kind <= kEntKindCount; ++kind)
    if (sum.n[kind] > 0)
      sum.n[kind] = static_cast<int64_t>(static_cast<double>(sum.n[kind]) * scale) + 1000;
  counts = sum;
  return true;
}

TEntityCounts EstimateEntityLines(std::string_view bytes) {
  TEntityCounts counts;
  EstimateEntityLines(
      static_cast<int64_t>(bytes.size()),
      [bytes](int, int64_t at, size_t n, std::string_view& piece) {
        piece = bytes.substr(static_cast<size_t>(at), n); // no copy: the file is in memory
        return true;
      },
      counts);
  return counts;
}

namespace {

// Room for count records beyond the used ones, as the growth rule will ask for
// it: the length becomes a multiple of 1000.
template <class T> void ReserveMore(std::vector<T>& a, int32_t used, int64_t more) {
  if (more <= 0) return;
  const int64_t want = ((std::max<int64_t>(used, 0) + more + 999) / 1000) * 1000;
  if (want > static_cast<int64_t>(a.capacity()) && want <= INT32_MAX) {
    a.reserve(static_cast<size_t>(want));
    // Everything from the used records on is about to be written.
    MyFunc::AdviseLargeBlock(a.data() + a.size(), (a.capacity() - a.size()) * sizeof(T));
  }
}

} // namespace

void ReserveForCounts(TJGdata& jg, const TEntityCounts& c) {
  ReserveMore(jg.EntNo, jg.EntN, c.Total());
  ForEachKind([&](auto kind) {
    using K = decltype(kind);
    ReserveMore(K::Array(jg), K::Count(jg), c.n[K::yn]);
  });
}

} // namespace JwwGaibu
