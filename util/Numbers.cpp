// The number forms of every file: integers and reals as text and back.
//
// Reading checks the whole text against its form first and converts only a
// text that matches; writing gives at most 15 significant digits. Both are
// independent of the system's regional settings: the decimal point is always
// ".", and the conversion itself is done by std::from_chars / std::to_chars.
#include <JwwGaibu/MyFunc.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <system_error>

namespace MyFunc {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Value of a hexadecimal digit, or -1.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Converts the ASCII number text [first, last), whose form is already checked
// and which carries no sign, to a Double. Out of range reads as 0.
double ConvertChecked(const char* first, const char* last) {
  double value = 0;
  auto res = std::from_chars(first, last, value, std::chars_format::general);
  if (res.ec != std::errc{} || res.ptr != last) return 0;
  return value;
}

// True when the 16 significant digits d[0..15] (the last of them a 5) times
// 10 to the power q, with q the exponent of the last digit, are exactly the
// value a: then a lies exactly halfway between two 15-digit numbers.
bool IsExactTie(double a, const char* d, int q) {
  uint64_t n = 0;
  for (int i = 0; i < 16; ++i) n = n * 10 + static_cast<uint64_t>(d[i] - '0');
  constexpr uint64_t kMantissaLimit = uint64_t{1} << 53;
  if (q >= 0) {
    // n * 10^q = (n * 5^q) * 2^q; n is odd, so n * 5^q must fit the mantissa.
    if (q > 2) return false;
    for (int i = 0; i < q; ++i) n *= 5;
    if (n > kMantissaLimit) return false;
    return a == std::ldexp(static_cast<double>(n), q);
  }
  // n / 10^j = (n / 5^j) / 2^j, a binary fraction only when 5^j divides n;
  // 5^23 already exceeds every 16-digit n.
  const int j = -q;
  if (j > 22) return false;
  uint64_t p5 = 1;
  for (int i = 0; i < j; ++i) p5 *= 5;
  if (n % p5 != 0) return false;
  const uint64_t odd = n / p5;
  if (odd > kMantissaLimit) return false;
  return a == std::ldexp(static_cast<double>(odd), -j);
}

// Prints a (finite, above 0) in scientific form with the given number of
// significant digits (2 to 17) and splits the print "d.ddd...e+XX" into the
// digits and the decimal exponent of the first digit.
int PrintScientific(double a, int digits, char* d) {
  char print[40];
  const auto res =
      std::to_chars(print, print + sizeof print, a, std::chars_format::scientific, digits - 1);
  d[0] = print[0];
  std::memcpy(d + 1, print + 2, static_cast<std::size_t>(digits - 1));
  const char* p = print + digits + 2; // the sign after 'e'
  const bool negative = (*p == '-');
  int exponent = 0;
  for (++p; p != res.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  return negative ? -exponent : exponent;
}

// The number of digits of d[0..15) without the trailing zeros; d[0] is not 0.
int SignificantCount(const char* d) {
  if constexpr (std::endian::native == std::endian::little) {
    // Eight digits at a time: a digit 0 becomes a zero byte, and the highest
    // byte that is not zero is the last significant digit.
    char block[16];
    std::memcpy(block, d, 15);
    block[15] = '0';
    uint64_t lo, hi;
    std::memcpy(&lo, block, 8);
    std::memcpy(&hi, block + 8, 8);
    constexpr uint64_t kZeros = 0x3030303030303030u;
    lo ^= kZeros;
    hi ^= kZeros;
    if (hi != 0) return 8 + static_cast<int>((std::bit_width(hi) + 7) / 8);
    return static_cast<int>((std::bit_width(lo) + 7) / 8);
  } else {
    int count = 15;
    while (count > 1 && d[count - 1] == '0') --count;
    return count;
  }
}

} // namespace

int32_t StrToIntSafe(std::u16string_view s) {
  std::size_t i = 0;
  const std::size_t len = s.size();
  while (i < len && s[i] == u' ') ++i;
  bool negative = false;
  if (i < len && (s[i] == u'+' || s[i] == u'-')) {
    negative = (s[i] == u'-');
    ++i;
  }
  if (i == len) return 0;

  bool hex = false;
  if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
    hex = true;
    i += 1;
  } else if (s[i] == u'0' && i + 1 < len && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }
  if (i == len) return 0; // a sign or a prefix without digits

  // Accumulate in 64 bits; once the value passes its limit it stays there, so
  // arbitrarily long texts cannot wrap.
  uint64_t value = 0;
  if (hex) {
    constexpr uint64_t kLimit = 0xFFFFFFFFu;
    for (; i < len; ++i) {
      const int h = HexValue(s[i]);
      if (h < 0) return 0;
      value = value * 16 + static_cast<uint64_t>(h);
      if (value > kLimit) return 0;
    }
    // The 32-bit pattern read as signed, then negated for "-", all in
    // unsigned arithmetic so that "-$80000000" wraps instead of overflowing.
    uint32_t pattern = static_cast<uint32_t>(value);
    if (negative) pattern = 0u - pattern;
    return static_cast<int32_t>(pattern);
  }

  const uint64_t limit = negative ? uint64_t{2147483648u} : uint64_t{2147483647u};
  for (; i < len; ++i) {
    if (!IsDigit(s[i])) return 0;
    value = value * 10 + static_cast<uint64_t>(s[i] - u'0');
    if (value > limit) return 0;
  }
  uint32_t pattern = static_cast<uint32_t>(value);
  if (negative) pattern = 0u - pattern;
  return static_cast<int32_t>(pattern);
}

namespace {

// The ASCII digits of IntToText(v) in buf; returns the end of the text.
char* IntDigits(int32_t v, char (&buf)[12]) { return std::to_chars(buf, buf + sizeof buf, v).ptr; }

} // namespace

void AppendIntText(std::u16string& s, int32_t v) {
  char buf[12];
  const char* end = IntDigits(v, buf);
  char16_t out[12];
  char16_t* p = out;
  for (const char* q = buf; q != end; ++q) *p++ = static_cast<char16_t>(*q);
  s.append(out, static_cast<std::size_t>(p - out));
}

std::u16string IntToText(int32_t v) {
  char buf[12];
  return std::u16string(buf, IntDigits(v, buf));
}

double StrToFloatSafe(std::u16string_view s) {
  std::size_t i = 0;
  const std::size_t len = s.size();
  while (i < len && s[i] == u' ') ++i;
  bool negative = false;
  if (i < len && (s[i] == u'+' || s[i] == u'-')) {
    negative = (s[i] == u'-');
    ++i;
  }
  if (i == len) return 0; // empty, blanks only, or a sign alone

  // Check the form: digits, optionally "." and digits, optionally an
  // exponent letter, a sign and at least one digit, and nothing after.
  const std::size_t start = i;
  std::size_t mantissaDigits = 0;
  for (; i < len && IsDigit(s[i]); ++i) ++mantissaDigits;
  if (i < len && s[i] == u'.') {
    ++i;
    for (; i < len && IsDigit(s[i]); ++i) ++mantissaDigits;
  }
  if (i < len && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < len && (s[i] == u'+' || s[i] == u'-')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < len && IsDigit(s[i]); ++i) ++exponentDigits;
    if (exponentDigits == 0) return 0;
  }
  if (i != len) return 0;

  // "." or "E5": no digits before the exponent, the value 0.
  if (mantissaDigits == 0) return negative ? -0.0 : 0.0;

  // The checked text is plain ASCII: narrow it for from_chars, on the stack
  // for every number of ordinary length.
  const std::size_t n = len - start;
  double value = 0;
  char local[128];
  if (n <= sizeof local) {
    for (std::size_t k = 0; k < n; ++k) local[k] = static_cast<char>(s[start + k]);
    value = ConvertChecked(local, local + n);
  } else {
    try {
      std::string narrow(n, '\0');
      for (std::size_t k = 0; k < n; ++k) narrow[k] = static_cast<char>(s[start + k]);
      value = ConvertChecked(narrow.data(), narrow.data() + n);
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }
  return negative ? -value : value;
}

namespace {

// Lays out the text of FloatToText(v) in out (room for kFloatTextMax units)
// and returns its length.
constexpr std::size_t kFloatTextMax = 48;

// Rounds a (finite, above 0) to 15 significant digits, as the host prints: d
// receives the digits, exp10 the power of ten of the first, and the result is
// the count of significant digits (trailing zeros dropped).
int RoundTo15Digits(double a, char (&d)[20], int& exp10) {
  // 17 correctly rounded significant digits decide the rounding to 15 unless
  // digits 16 and 17 read exactly "50": only then can the exact value lie on,
  // just below or just above the halfway point.
  exp10 = PrintScientific(a, 17, d); // a = d.ddd... times 10^exp10

  bool roundUp = false;
  const int tail = (d[15] - '0') * 10 + (d[16] - '0');
  if (tail > 50) {
    roundUp = true;
  } else if (tail == 50) {
    if (IsExactTie(a, d, exp10 - 15)) {
      roundUp = true; // a 16th digit of 5 rounds up, also on an exact tie
    } else {
      // Not a tie: the correctly rounded 15-digit print is the answer.
      exp10 = PrintScientific(a, 15, d);
    }
  }
  if (roundUp) {
    int k = 14;
    while (k >= 0 && d[k] == '9') d[k--] = '0';
    if (k >= 0) {
      ++d[k];
    } else {
      d[0] = '1'; // 9.99...95 became 10
      ++exp10;
    }
  }
  const int count = SignificantCount(d);

  // The few largest Doubles would round up past the largest Double and read
  // back as out of range; they keep the 15 digits below instead.
  static constexpr char kLargest[] = "179769313486231";
  if (exp10 == 308 && count == 15 && std::memcmp(d, kLargest, 15) > 0) std::memcpy(d, kLargest, 15);
  return count;
}

// Lays out count digits w of the magnitude 0.w1...wn times 10^e (e = exp10 + 1)
// from p: plain up to 15 digits before the point and 3 zeros after it, with an
// exponent beyond. Returns the end of the text.
char16_t* LayOutDigits(const char16_t (&w)[16], int count, int exp10, char16_t* p) {
  constexpr std::size_t kUnit = sizeof(char16_t);
  const int e = exp10 + 1;
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      if (count <= e) {
        std::memcpy(p, w, kUnit * static_cast<std::size_t>(count));
        std::fill(p + count, p + e, u'0');
        p += e;
      } else {
        std::memcpy(p, w, kUnit * static_cast<std::size_t>(e));
        p += e;
        *p++ = u'.';
        std::memcpy(p, w + e, kUnit * static_cast<std::size_t>(count - e));
        p += count - e;
      }
    } else {
      *p++ = u'0';
      *p++ = u'.';
      std::fill(p, p - e, u'0');
      p += -e;
      std::memcpy(p, w, kUnit * static_cast<std::size_t>(count));
      p += count;
    }
    return p;
  }
  *p++ = w[0];
  if (count > 1) {
    *p++ = u'.';
    std::memcpy(p, w + 1, kUnit * static_cast<std::size_t>(count - 1));
    p += count - 1;
  }
  *p++ = u'E';
  char exponent[8];
  const char* end = std::to_chars(exponent, exponent + sizeof exponent, exp10).ptr;
  for (const char* q = exponent; q != end; ++q) *p++ = static_cast<char16_t>(*q);
  return p;
}

std::size_t FormatFloat(double v, char16_t* out) {
  const auto put = [out](std::u16string_view text) {
    std::copy(text.begin(), text.end(), out);
    return text.size();
  };
  if (std::isnan(v)) return put(u"NAN");
  if (std::isinf(v)) return put(v < 0 ? u"-INF" : u"INF");
  if (v == 0) return put(u"0"); // negative zero included

  char d[20];
  int exp10 = 0;
  const int count = RoundTo15Digits(std::fabs(v), d, exp10);

  // Lay the text out in UTF-16 directly: the digits are widened once, in a
  // loop of fixed length.
  char16_t w[16];
  for (int k = 0; k < 16; ++k) w[k] = static_cast<char16_t>(d[k]);
  char16_t* p = out;
  if (std::signbit(v)) *p++ = u'-';
  return static_cast<std::size_t>(LayOutDigits(w, count, exp10, p) - out);
}

} // namespace

void AppendFloatText(std::u16string& s, double v) {
  char16_t out[kFloatTextMax];
  s.append(out, FormatFloat(v, out));
}

std::u16string FloatToText(double v) {
  char16_t out[kFloatTextMax];
  return std::u16string(out, FormatFloat(v, out));
}

} // namespace MyFunc
