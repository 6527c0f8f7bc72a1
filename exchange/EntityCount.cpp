// A cheap look over the bytes of the host's file before it is parsed: how many
// records of each kind it will append, so that every array grows once.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "ByteBuffer.h"
#include "JwwGaibu.h"
#include "Reader.h"

namespace JwwGaibu {

namespace {

// The first token (as far as the keywords need it) and the token count of one
// line, split the way TokenizeLine splits it.
struct TLineShape {
  char key[4] = {}; // the first token's first units, at most three
  int keyLen = 0;   // the first token's length
  int n = 0;        // the token count
};

TLineShape Shape(const unsigned char* p, size_t len) {
  TLineShape s;
  int tokenLen = 0; // length of the current token so far
  size_t u = 0;
  for (; u < len; ++u) {
    const unsigned c = p[u];
    if (c == ' ' || c == '\t') {
      if (tokenLen == 0) continue;
      if (s.n == 0) s.keyLen = tokenLen;
      ++s.n;
      tokenLen = 0;
      continue;
    }
    if (c < 0x20) continue;
    if (c == '"') break; // the rest of the line is part of the current token
    if (s.n == 0 && tokenLen < 3) s.key[tokenLen] = static_cast<char>(c);
    ++tokenLen;
    if (c == '=') break; // so is the rest here
  }
  // A first token that took the rest of the line is longer than any keyword.
  if (s.n == 0) s.keyLen = u < len ? 4 : tokenLen;
  ++s.n;
  return s;
}

bool Is(const TLineShape& s, const char* key) {
  const size_t k = std::strlen(key);
  return static_cast<size_t>(s.keyLen) == k && std::memcmp(s.key, key, k) == 0;
}

bool IsTextForm(const TLineShape& s) {
  if (s.keyLen != 2 || s.key[0] != 'c') return false;
  return std::strchr("hvsropktz2", s.key[1]) != nullptr;
}

bool StartsNumber(const TLineShape& s) {
  const char c = s.key[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

} // namespace

int64_t TEntityCounts::Total() const {
  int64_t t = 0;
  for (int k = 1; k <= 15; ++k) t += n[k];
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
    const auto* lf = static_cast<const unsigned char*>(std::memchr(b + i, '\n', end - i));
    const size_t lfAt = lf ? static_cast<size_t>(lf - b) : end;
    const auto* cr = static_cast<const unsigned char*>(std::memchr(b + i, '\r', lfAt - i));
    const size_t stop = cr ? static_cast<size_t>(cr - b) : lfAt;
    const TLineShape s = Shape(b + i, stop - i);
    i = stop + 1;
    if (s.keyLen == 0) continue;
    int kind = 0;
    if (Is(s, "ci")) {
      kind = s.n == 4 ? kEntCirc : s.n >= 8 ? kEntArc : 0;
    } else if (s.n >= 6 && IsTextForm(s)) {
      kind = dim && s.key[1] == 's' ? kEntDim : kEntText;
    } else if (Is(s, "pt")) {
      kind = s.n == 3 ? kEntPnt : s.n >= 6 ? kEntMark : 0;
    } else if (Is(s, "BL") && s.n >= 4) {
      kind = kEntBlk;
    } else if (Is(s, "sl")) {
      kind = s.n >= 9 ? kEntSld4 : s.n == 7 ? kEntSld3 : s.n == 5 ? kEntSld2 : 0;
    } else if (s.n >= 9 && (Is(s, "sc") || Is(s, "se") || Is(s, "so") || Is(s, "sg"))) {
      kind = s.key[1] == 'c'   ? kEntSldC
             : s.key[1] == 'e' ? kEntSldE
             : s.key[1] == 'o' ? kEntSldO
                               : kEntSldG;
    } else if (Is(s, "msg")) {
      dim = true;
    } else if (Is(s, "pl")) {
      dim = false;
    } else if (s.n == 4 && !dim && StartsNumber(s)) {
      kind = kEntLine;
    }
    if (kind != 0) {
      ++c.n[kind];
      if (kind != kEntLine) dim = false;
    }
  }
  return c;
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
  ReserveMore(jg.EntLine, jg.EntLineN, c.n[kEntLine]);
  ReserveMore(jg.EntCirc, jg.EntCircN, c.n[kEntCirc]);
  ReserveMore(jg.EntArc, jg.EntArcN, c.n[kEntArc]);
  ReserveMore(jg.EntText, jg.EntTextN, c.n[kEntText]);
  ReserveMore(jg.EntPnt, jg.EntPntN, c.n[kEntPnt]);
  ReserveMore(jg.EntMark, jg.EntMarkN, c.n[kEntMark]);
  ReserveMore(jg.EntDim, jg.EntDimN, c.n[kEntDim]);
  ReserveMore(jg.EntBlk, jg.EntBlkN, c.n[kEntBlk]);
  ReserveMore(jg.EntSld2, jg.EntSld2N, c.n[kEntSld2]);
  ReserveMore(jg.EntSld3, jg.EntSld3N, c.n[kEntSld3]);
  ReserveMore(jg.EntSld4, jg.EntSld4N, c.n[kEntSld4]);
  ReserveMore(jg.EntSldC, jg.EntSldCN, c.n[kEntSldC]);
  ReserveMore(jg.EntSldE, jg.EntSldEN, c.n[kEntSldE]);
  ReserveMore(jg.EntSldO, jg.EntSldON, c.n[kEntSldO]);
  ReserveMore(jg.EntSldG, jg.EntSldGN, c.n[kEntSldG]);
}

} // namespace JwwGaibu
