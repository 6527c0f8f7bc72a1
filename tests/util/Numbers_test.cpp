#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace MyFunc;

namespace {

std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }
std::string N(const std::u16string& s) { return std::string(s.begin(), s.end()); }

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

} // namespace

TEST(StrToIntSafe, Table) {
  const struct {
    std::u16string text;
    int32_t value;
  } cases[] = {
      {u"", 0},
      {u"   ", 0},
      {u"  42", 42},
      {u"42 ", 0},
      {u"\t42", 0},
      {u"+7", 7},
      {u"-7", -7},
      {u"--7", 0},
      {u"+-7", 0},
      {u"- 7", 0},
      {u"+", 0},
      {u"-", 0},
      {u"007", 7},
      {u"0", 0},
      {u"-0", 0},
      {u"$1F", 31},
      {u"x1f", 31},
      {u"X1F", 31},
      {u"0X1F", 31},
      {u"0x1f", 31},
      {u"-$10", -16},
      {u"+$10", 16},
      {u"  -0x10", -16},
      {u"$FFFFFFFF", -1},
      {u"$ffffffff", -1},
      {u"-$FFFFFFFF", 1},
      {u"$80000000", kMin},
      {u"-$80000000", kMin}, // the pattern negated wraps
      {u"$7FFFFFFF", kMax},
      {u"$000000000000FFFFFFFF", -1}, // leading zeros do not count
      {u"$100000000", 0},
      {u"$", 0},
      {u"x", 0},
      {u"0x", 0},
      {u"-$", 0},
      {u"$G", 0},
      {u"$1G", 0},
      {u"0$1", 0},
      {u"00x1", 0},
      {u"$ 1", 0},
      {u"1F", 0},
      {u"2147483647", kMax},
      {u"2147483648", 0},
      {u"-2147483648", kMin},
      {u"-2147483649", 0},
      {u"000000000000000000002147483647", kMax},
      {u"99999999999999999999999999999999", 0},
      {u"1.0", 0},
      {u"1e3", 0},
      {u"1,000", 0},
      {u"\uFF11", 0}, // a full-width digit is no digit
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntSafe(c.text), c.value) << N(c.text);
}

TEST(IntToText, Table) {
  EXPECT_EQ(IntToText(0), u"0");
  EXPECT_EQ(IntToText(42), u"42");
  EXPECT_EQ(IntToText(-7), u"-7");
  EXPECT_EQ(IntToText(kMax), u"2147483647");
  EXPECT_EQ(IntToText(kMin), u"-2147483648");
}

TEST(IntToText, ReadsBack) {
  for (int64_t v = kMin; v <= kMax; v += 65537 * 17)
    EXPECT_EQ(StrToIntSafe(IntToText(static_cast<int32_t>(v))), v);
}

TEST(AppendIntText, AppendsIntToText) {
  const int32_t values[] = {0, 1, -1, 7, 42, -42, 1000000, 2000000000, kMax, kMin, kMin + 1};
  // Prefixes empty, short, and either side of the short-string capacity.
  const std::u16string prefixes[] = {u"",
                                     u"ci",
                                     u"ch 1 2 3",
                                     u"0123456",
                                     u"01234567",
                                     u"0123456789ABCDE",
                                     u"0123456789ABCDEF0123456789"};
  for (const std::u16string& prefix : prefixes)
    for (const int32_t v : values) {
      std::u16string s = prefix;
      AppendIntText(s, v);
      EXPECT_EQ(N(s), N(prefix + IntToText(v))) << N(prefix) << " | " << v;
    }
  // Several numbers in turn, each after a blank, as a command line grows.
  std::u16string line = u"lc";
  std::u16string expected = line;
  for (int64_t v = kMin; v <= kMax; v += 65537 * 4099) {
    line += u' ';
    AppendIntText(line, static_cast<int32_t>(v));
    expected += u' ';
    expected += IntToText(static_cast<int32_t>(v));
  }
  EXPECT_EQ(N(line), N(expected));
}

TEST(StrToFloatSafe, Table) {
  const struct {
    std::u16string text;
    double value;
  } cases[] = {
      {u"", 0},
      {u"   ", 0},
      {u"+", 0},
      {u"-", 0},
      {u" 2.5", 2.5},
      {u"2.5 ", 0},
      {u"\t2.5", 0},
      {u"-.5", -0.5},
      {u"+.5", 0.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u".", 0},
      {u"-.", 0},
      {u"E5", 0},
      {u"e5", 0},
      {u".E5", 0},
      {u"1E-5", 1e-5},
      {u"1e-5", 1e-5},
      {u"1e+5", 1e5},
      {u"1.5E20", 1.5e20},
      {u"1e", 0},
      {u"1e+", 0},
      {u"1E5.5", 0},
      {u"1,5", 0},
      {u"1.2.3", 0},
      {u"12 ", 0},
      {u"--1", 0},
      {u"+-1", 0},
      {u"INF", 0},
      {u"inf", 0},
      {u"NAN", 0},
      {u"nan", 0},
      {u"0x1p3", 0},
      {u"1\uFF10", 0},
      {u"0.1", 0.1},
      {u"123.456", 123.456},
      {u"-12345678.9", -12345678.9},
      {u"000123", 123},
      {u"1.79769313486231E308", 1.79769313486231e308},
      {u"1.7976931348623157E308", std::numeric_limits<double>::max()},
      {u"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
      {u"2.2250738585072E-308", 2.2250738585072e-308},
      // beyond the range of a Double: reads as 0
      {u"1.79769313486232E308", 0},
      {u"1e400", 0},
      {u"-1e400", 0},
      {u"1e-400", 0},
      {u"1e99999999999999999999", 0},
      {u"0e99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToFloatSafe(c.text), c.value) << N(c.text);
}

TEST(StrToFloatSafe, NegativeZeroAndSign) {
  EXPECT_TRUE(std::signbit(StrToFloatSafe(u"-0")));
  EXPECT_FALSE(std::signbit(StrToFloatSafe(u"0")));
  EXPECT_FALSE(std::signbit(StrToFloatSafe(u"garbage")));
}

TEST(StrToFloatSafe, LongDigitStrings) {
  // Far longer than any line the host writes: still correctly rounded.
  std::string ones = "0." + std::string(5000, '0') + "1e5000";
  EXPECT_EQ(StrToFloatSafe(U(ones)), 0.1);
  // Started from a string rather than from "1" + ...: with the rest of this
  // file, MinGW's GCC 12 at -O3 reports a false overlapping copy in that
  // operator+ (-Wrestrict).
  std::string big(1, '1');
  big += std::string(300, '0') + "." + std::string(3000, '0');
  EXPECT_EQ(StrToFloatSafe(U(big)), 1e300);
  // Just above the halfway point between 1 and the next Double, decided by
  // the very last digit.
  std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
  EXPECT_EQ(StrToFloatSafe(U(halfway)), 1.0); // exact tie: to even
  EXPECT_EQ(StrToFloatSafe(U(halfway.substr(0, halfway.size() - 1) + "6" + std::string(2000, '0'))),
            std::nextafter(1.0, 2.0));
  EXPECT_EQ(StrToFloatSafe(U(halfway + std::string(2000, '0') + "1")), std::nextafter(1.0, 2.0));
  EXPECT_EQ(StrToFloatSafe(U(std::string(3000, '7') + "x")), 0);
}

TEST(FloatToText, Table) {
  const double third = 1.0 / 3.0;
  const struct {
    double value;
    std::u16string text;
  } cases[] = {
      {0, u"0"},
      {10, u"10"},
      {100, u"100"},
      {2.5, u"2.5"},
      {-0.05, u"-0.05"},
      {0.0001, u"0.0001"},
      {0.00012345, u"0.00012345"},
      {9e-5, u"9E-5"},
      {1e-5, u"1E-5"},
      {-1.25e-7, u"-1.25E-7"},
      {third, u"0.333333333333333"},
      {-third, u"-0.333333333333333"},
      {2.0 / 3.0, u"0.666666666666667"},
      {1500000, u"1500000"},
      {1e15, u"1E15"},
      {1.5e20, u"1.5E20"},
      {0.1, u"0.1"},
      {0.1 + 0.2, u"0.3"},
      {123.456, u"123.456"},
      {12345678.9, u"12345678.9"},
      {123456789012345, u"123456789012345"},
      {999999999999999, u"999999999999999"},
      {-999999999999999, u"-999999999999999"},
      {99999999999999.9, u"99999999999999.9"},
      {1234567890123456, u"1.23456789012346E15"},
      {9007199254740993.0, u"9.00719925474099E15"},
      // ties of the 16th digit round up, away from zero
      {1000000000000005, u"1.00000000000001E15"},
      {-1000000000000005, u"-1.00000000000001E15"},
      {1000000000000015, u"1.00000000000002E15"},
      {999999999999999.5, u"1E15"},
      {100000000000.0625, u"100000000000.063"},
      {-100000000000.0625, u"-100000000000.063"},
      {99999999999999.95, u"100000000000000"}, // really ...99.953125
      {0.5, u"0.5"},
      {1.0 / 65536, u"1.52587890625E-5"},
      // 17 digits read ...50 but the exact value lies below the halfway point:
      // 283.66359658718249647...
      {283.6635965871825, u"283.663596587182"},
      // ... and just above it: 630.22017351498050174...
      {630.2201735149805, u"630.220173514981"},
      {1e100, u"1E100"},
      {1e-100, u"1E-100"},
      {std::numeric_limits<double>::min(), u"2.2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {-std::numeric_limits<double>::denorm_min(), u"-4.94065645841247E-324"},
      {std::numeric_limits<double>::max(), u"1.79769313486231E308"},
      {-std::numeric_limits<double>::max(), u"-1.79769313486231E308"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
      {-0.0, u"0"},
  };
  for (const auto& c : cases) EXPECT_EQ(N(FloatToText(c.value)), N(c.text)) << c.value;
}

TEST(AppendFloatText, AppendsFloatToText) {
  const double values[] = {0,
                           -0.0,
                           1,
                           -1,
                           10,
                           2.5,
                           -0.05,
                           0.0001,
                           9e-5,
                           -1.25e-7,
                           1.0 / 3.0,
                           -2.0 / 3.0,
                           1500000,
                           1e15,
                           1.5e20,
                           0.1 + 0.2,
                           123456789012345,
                           -999999999999999,
                           1234567890123456,
                           1000000000000005,
                           999999999999999.5,
                           -100000000000.0625,
                           99999999999999.95,
                           283.6635965871825,
                           630.2201735149805,
                           1e100,
                           -1e-100,
                           std::numeric_limits<double>::min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  // Prefixes empty, short, and either side of the short-string capacity.
  const std::u16string prefixes[] = {u"",
                                     u"ci",
                                     u"ci 1 2",
                                     u"0123456",
                                     u"01234567",
                                     u"0123456789ABCDE",
                                     u"0123456789ABCDEF0123456789"};
  for (const std::u16string& prefix : prefixes)
    for (const double v : values) {
      std::u16string s = prefix;
      AppendFloatText(s, v);
      EXPECT_EQ(N(s), N(prefix + FloatToText(v))) << N(prefix) << " | " << v;
    }
  // All of them on one line, each after a blank.
  std::u16string line = u"pl";
  std::u16string expected = line;
  for (const double v : values) {
    line += u' ';
    AppendFloatText(line, v);
    expected += u' ';
    expected += FloatToText(v);
  }
  EXPECT_EQ(N(line), N(expected));
}

namespace {

// The reference for the round trip, independent of FloatToText: the 15-digit
// correctly rounded print (which rounds ties to even), corrected to round up
// where the exact value lies exactly halfway. A tie shows in the 17-digit
// print as digits 16 and 17 "50"; only then is the exact expansion printed
// in full and checked for nothing after the 16th digit.
double RoundTo15Digits(double x) {
  const double a = std::fabs(x);
  char p15[40];
  auto r15 = std::to_chars(p15, p15 + sizeof p15, a, std::chars_format::scientific, 14);
  char p17[40];
  std::to_chars(p17, p17 + sizeof p17, a, std::chars_format::scientific, 16);
  // p17: d.dddddddddddddddd e...; significant digit k (from 1) at index k for k >= 2
  if (p17[16] == '5' && p17[17] == '0') {
    static char exact[1200];
    auto re = std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 1100);
    const char* e = std::find(exact, re.ptr, 'e');
    const char* end = re.ptr;
    bool tie =
        std::all_of(static_cast<const char*>(exact) + 17, e, [](char c) { return c == '0'; });
    // Half-even rounded the tie down when it kept the truncated digits.
    if (tie && std::memcmp(p15, exact, 16) == 0) {
      std::string digits(exact, exact + 16); // "d.dddddddddddddd"
      int k = 15;
      while (k >= 0 && (digits[k] == '9' || digits[k] == '.')) {
        if (digits[k] == '9') digits[k] = '0';
        --k;
      }
      std::string text;
      if (k < 0)
        text = "1" + digits + std::string(e, end);
      else {
        ++digits[k];
        text = digits + std::string(e, end);
      }
      double v = 0;
      std::from_chars(text.data(), text.data() + text.size(), v);
      return std::signbit(x) ? -v : v;
    }
  }
  double v = 0;
  std::from_chars(p15, r15.ptr, v);
  return std::signbit(x) ? -v : v;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 150000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kRounds = 150000;
#else
constexpr int kRounds = 1000000;
#endif
#else
constexpr int kRounds = 1000000;
#endif

} // namespace

TEST(FloatToText, ReferenceRoundsTiesUp) {
  EXPECT_EQ(RoundTo15Digits(1000000000000005), 1.00000000000001e15);
  EXPECT_EQ(RoundTo15Digits(100000000000.0625), 100000000000.063);
  EXPECT_EQ(RoundTo15Digits(283.6635965871825), 283.663596587182);
  EXPECT_EQ(RoundTo15Digits(999999999999999.5), 1e15);
}

// Reading back what was written gives the value rounded to 15 significant
// digits, and writing that again gives the same text.
TEST(FloatToText, RoundTripProperty) {
  std::mt19937_64 rng(20240611);
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int k = 0;
  const auto nextValue = [&]() -> double {
    switch (k = kind(rng)) {
    case 0: { // any finite bit pattern, subnormals included
      double x;
      do x = std::bit_cast<double>(rng());
      while (!std::isfinite(x));
      return x;
    }
    case 1: // magnitudes from 1e-9 to 1e17, both signs
      return (rng() & 1 ? -1 : 1) * std::pow(10.0, -9 + 26 * unit(rng));
    case 2: // coordinates with a few decimals
      return static_cast<double>(static_cast<int64_t>(rng() % 2000000001) - 1000000000) /
             std::pow(10.0, static_cast<int>(rng() % 7));
    case 3: // integers of up to 17 digits
      return static_cast<double>(rng() % 100000000000000000u);
    default: { // exact ties of the 16th digit: odd / 2^j with 16 digits
      const int j = static_cast<int>(rng() % 23);
      uint64_t p5 = 1;
      for (int i = 0; i < j; ++i) p5 *= 5;
      const uint64_t lo = (1000000000000000u + p5 - 1) / p5;
      const uint64_t hi = std::min<uint64_t>(10000000000000000u / p5, uint64_t{1} << 53);
      uint64_t odd = lo + rng() % (hi - lo);
      odd |= 1;
      if (j == 0 && odd % 10 != 5) odd = odd / 10 * 10 + 5;
      if (odd >= hi) odd -= (j == 0 ? 10 : 2);
      return std::ldexp(static_cast<double>(odd), -j);
    }
    }
  };
  int failures = 0;
  // A line that keeps its storage, as the command lines do: appending to it
  // gives the same text after the prefix.
  const std::u16string prefix = u"ci 12.5 ";
  std::u16string line;
  for (int i = 0; i < kRounds && failures < 10; ++i) {
    const double x = nextValue();
    const std::u16string text = FloatToText(x);
    line = prefix;
    AppendFloatText(line, x);
    if (line.compare(0, prefix.size(), prefix) != 0 ||
        line.compare(prefix.size(), std::u16string::npos, text) != 0) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << " appended " << N(line)
                    << ", alone " << N(text);
    }
    const double back = StrToFloatSafe(text);
    double expected = RoundTo15Digits(x);
    if (std::fabs(x) >= 1.797693134862315e308) expected = std::copysign(1.79769313486231e308, x);
    // Coordinates with at most 10 significant digits come back exactly.
    if (back != expected || FloatToText(back) != text || (k == 2 && back != x)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << " wrote " << N(text)
                    << ", expected " << std::setprecision(17) << expected;
    }
  }
}
