// Internal to the exchange library: the reader's one kit of bit tricks over the
// bytes of the host's file, shared by the line parser and the pre-count. Eight
// bytes at a time: a byte that equals a given one, the ASCII digits, eight digits
// summed at once; a plain decimal read from sixteen bytes at once; the end of a
// line and the next byte that is not ASCII. Each trick has a plain loop beside it
// for the bytes that do not fill a word, and the plain loop reads every number
// the trick reads, to the same value.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace JwwGaibu {

constexpr uint64_t kOnes8 = 0x0101010101010101u;
constexpr uint64_t kHigh8 = 0x8080808080808080u;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;

// The eight bytes from p as one word, the first in the lowest byte on a
// little-endian machine.
inline uint64_t Load8(const void* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// A word with 0x80 in every byte of w equal to c, exactly, and 0 elsewhere.
inline uint64_t BytesEqual(uint64_t w, unsigned char c) {
  const uint64_t x = w ^ (kOnes8 * c);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes of a word BytesEqual made carry 0x80: the sum of the bytes, as
// ones, lands in the top byte.
inline int Marked(uint64_t m) { return static_cast<int>(((m >> 7) * kOnes8) >> 56); }

// Bit k set where byte k of the eight is an ASCII digit.
inline unsigned DigitBits(uint64_t x) {
  const uint64_t y = x & ~kHigh8; // no byte carries into the next below
  const uint64_t atLeast0 = y + 0x50 * kOnes8, above9 = y + 0x46 * kOnes8;
  const uint64_t high = atLeast0 & ~above9 & ~x & kHigh8;
  return static_cast<unsigned>(((high >> 7) * 0x0102040810204080u) >> 56);
}

// Eight digit values (0..9 each), the first in the lowest byte, as one number.
inline uint64_t EightDigits(uint64_t x) {
  x = x * 10 + (x >> 8);
  return static_cast<uint32_t>((((x & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
                                (((x >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
                               32);
}

// Where the line of bytes that starts at from ends: its first CR or LF, or the
// end of bytes.
inline size_t LineEnd(std::string_view bytes, size_t from) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t end = bytes.size();
  size_t i = from;
  for (; i + 8 <= end; i += 8) {
    const uint64_t w = Load8(b + i);
    const uint64_t breaks = BytesEqual(w, '\n') | BytesEqual(w, '\r');
    if (breaks == 0) continue;
    if constexpr (std::endian::native == std::endian::little)
      return i + static_cast<size_t>(std::countr_zero(breaks)) / 8;
    break;
  }
  while (i < end && b[i] != '\n' && b[i] != '\r') ++i;
  return i;
}

// The first byte from from on that is not ASCII; the end of bytes when there is
// none.
inline size_t NextHighByte(std::string_view bytes, size_t from) {
  const char* const b = bytes.data();
  const size_t end = bytes.size();
  size_t i = from;
  for (; i + 8 <= end; i += 8) {
    const uint64_t high = Load8(b + i) & kHigh8;
    if (high == 0) continue;
    if constexpr (std::endian::native == std::endian::little)
      return i + static_cast<size_t>(std::countr_zero(high)) / 8;
    break;
  }
  while (i < end && static_cast<unsigned char>(b[i]) < 0x80) ++i;
  return i;
}

// A plain decimal of at most 15 digits with an optional sign and point ("-12.5",
// "3", ".25", "7."): its digits as an integer and the power of ten it is divided
// by are both exact in a Double, so the one division is correctly rounded, the
// same value as the full conversion.
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

#if defined(__SIZEOF_INT128__)
#define JWW_DECIMAL16 1
using TWord16 = unsigned __int128;

inline TWord16 LowBytes(unsigned n) { return (TWord16{1} << (8 * n)) - 1; }

// ReadDecimalAt over the sixteen bytes from p, all before the end (little-endian
// only): where the digits and the point are comes from bit masks instead of a
// loop per byte, and the digits are summed eight at a time. False (nothing read,
// p unchanged) when a run of digits reaches the sixteenth byte; the loop per
// byte reads those. Otherwise read tells whether a number was there.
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

// The plain decimal that starts at p (bytes or UTF-16 units), read up to the
// first unit that cannot continue it; p is left there. False when no such number
// starts at p (p may then have moved). With wide set (bytes only), sixteen bytes
// are read at once where the line has them; tests clear it to force the loop.
template <class Unit>
inline bool ReadDecimalAt(const Unit*& p, const Unit* end, double& v, bool wide = true) {
#if defined(JWW_DECIMAL16)
  if constexpr (std::is_same_v<Unit, char> && std::endian::native == std::endian::little) {
    bool read = false;
    if (wide && end - p >= 16 && ReadDecimal16(p, v, read)) return read;
  }
#endif
  (void)wide;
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
inline bool ReadPlainDecimal(std::u16string_view s, double& v) {
  const char16_t* p = s.data();
  const char16_t* const end = p + s.size();
  return ReadDecimalAt(p, end, v) && p == end;
}

} // namespace JwwGaibu
