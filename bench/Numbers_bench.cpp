// FloatToText (alone and appended to a line) / StrToFloatSafe beside the bare std::to_chars
// (shortest) and std::from_chars on the same values. Each iteration converts one value, so the time
// per iteration is the time per call.
#include <JwwGaibu/MyFunc.h>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCount = 1024; // a power of two: the index wraps with a mask

// Coordinates as a drawing holds them: a few decimals, from 1e-7 to 1e8.
std::vector<double> TypicalValues() {
  std::mt19937_64 rng(12345);
  std::vector<double> v;
  for (std::size_t i = 0; i < kCount; ++i) {
    const double whole = static_cast<double>(static_cast<int64_t>(rng() % 200000001) - 100000000);
    const int decimals = static_cast<int>(rng() % 8);
    double x = whole / std::pow(10.0, decimals + static_cast<int>(rng() % 8));
    if (i % 16 == 0) x = 1e-7 * static_cast<double>(rng() % 100);
    v.push_back(x);
  }
  return v;
}

// Results of arithmetic (centres of rotated boxes): 16 or 17 digits each.
std::vector<double> ComputedValues() {
  std::mt19937_64 rng(54321);
  std::uniform_real_distribution<double> coord(-5000, 5000);
  std::uniform_real_distribution<double> angle(0, 6.28318530717958);
  std::vector<double> v;
  for (std::size_t i = 0; i < kCount; ++i) v.push_back(coord(rng) * std::cos(angle(rng)) + 0.1);
  return v;
}

const std::vector<double>& Values(int set) {
  static const std::vector<double> typical = TypicalValues();
  static const std::vector<double> computed = ComputedValues();
  return set == 0 ? typical : computed;
}

// The texts the reader meets: what the writer wrote.
struct TTexts {
  std::vector<std::u16string> wide;
  std::vector<std::string> narrow;
};

const TTexts& Texts(int set) {
  static TTexts texts[2];
  TTexts& t = texts[set];
  if (t.wide.empty())
    for (const double x : Values(set)) {
      t.wide.push_back(MyFunc::FloatToText(x));
      t.narrow.emplace_back(t.wide.back().begin(), t.wide.back().end());
    }
  return t;
}

void SetLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "typical" : "computed");
}

void BM_FloatToText(benchmark::State& state) {
  const auto& v = Values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    std::u16string s = MyFunc::FloatToText(v[i++ & (kCount - 1)]);
    benchmark::DoNotOptimize(s);
  }
  SetLabel(state);
}

// The same conversion appended to a line that keeps its storage, as a command
// line is built: no string of its own per number.
void BM_AppendFloatText(benchmark::State& state) {
  const auto& v = Values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  std::u16string line;
  line.reserve(64);
  for (auto _ : state) {
    line.assign(u"ci ");
    MyFunc::AppendFloatText(line, v[i++ & (kCount - 1)]);
    benchmark::DoNotOptimize(line.data());
    benchmark::ClobberMemory();
  }
  SetLabel(state);
}

void BM_ToCharsShortest(benchmark::State& state) {
  const auto& v = Values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    auto r = std::to_chars(buf, buf + sizeof buf, v[i++ & (kCount - 1)]);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::ClobberMemory();
  }
  SetLabel(state);
}

void BM_StrToFloatSafe(benchmark::State& state) {
  const auto& t = Texts(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    double x = MyFunc::StrToFloatSafe(t.wide[i++ & (kCount - 1)]);
    benchmark::DoNotOptimize(x);
  }
  SetLabel(state);
}

void BM_FromChars(benchmark::State& state) {
  const auto& t = Texts(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& s = t.narrow[i++ & (kCount - 1)];
    double x = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::DoNotOptimize(x);
  }
  SetLabel(state);
}

void BM_IntToText(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::u16string s = MyFunc::IntToText(static_cast<int32_t>(i++ * 2654435761u) >> 8);
    benchmark::DoNotOptimize(s);
  }
}

void BM_StrToIntSafe(benchmark::State& state) {
  std::vector<std::u16string> texts;
  for (uint32_t k = 0; k < kCount; ++k)
    texts.push_back(MyFunc::IntToText(static_cast<int32_t>(k * 2654435761u) >> 8));
  std::size_t i = 0;
  for (auto _ : state) {
    int32_t x = MyFunc::StrToIntSafe(texts[i++ & (kCount - 1)]);
    benchmark::DoNotOptimize(x);
  }
}

} // namespace

BENCHMARK(BM_FloatToText)->Arg(0)->Arg(1);
BENCHMARK(BM_AppendFloatText)->Arg(0)->Arg(1);
BENCHMARK(BM_ToCharsShortest)->Arg(0)->Arg(1);
BENCHMARK(BM_StrToFloatSafe)->Arg(0)->Arg(1);
BENCHMARK(BM_FromChars)->Arg(0)->Arg(1);
BENCHMARK(BM_IntToText);
BENCHMARK(BM_StrToIntSafe);

BENCHMARK_MAIN();
