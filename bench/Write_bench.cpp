// The writing side at the size of a large drawing: a million S_Circle commands
// into the buffer, then one SaveTempFile, beside writing the same bytes with a
// plain std::ofstream.
#include <JwwGaibu/JwwGaibu.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kCircles = 1000000;

// Centres and radii as the circle run produces them: computed values, most
// with 15 significant digits, a few round ones.
struct TCircles {
  std::vector<double> x, y, r;
  TCircles() {
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> coord(-50000, 50000);
    std::uniform_real_distribution<double> radius(0.5, 20);
    for (int32_t i = 0; i < kCircles; ++i) {
      const bool round = i % 8 == 0;
      x.push_back(round ? static_cast<double>(i % 1000) : coord(rng));
      y.push_back(round ? 250.5 : coord(rng));
      r.push_back(round ? 5 : radius(rng));
    }
  }
};

const TCircles& Circles() {
  static const TCircles c;
  return c;
}

void FillCircles(JwwGaibu::TJGdata& jg) {
  const TCircles& c = Circles();
  for (int32_t i = 0; i < kCircles; ++i) jg.S_Circle(c.x[i], c.y[i], c.r[i]);
}

fs::path BenchFile(const char* name) { return fs::temp_directory_path() / name; }

uintmax_t FileSize(const fs::path& p) {
  std::error_code ec;
  const uintmax_t n = fs::file_size(p, ec);
  return ec ? 0 : n;
}

// Per iteration: a fresh model and a million circles. The counter is the time
// of one command, the buffer's growth included.
void BM_SCircleMillion(benchmark::State& state) {
  Circles();
  for (auto _ : state) {
    JwwGaibu::TJGdata jg;
    jg.S_Init();
    FillCircles(jg);
    benchmark::DoNotOptimize(jg.t_Mem.data());
    state.PauseTiming(); // the model's release is not part of the commands
    jg.StopJwwGaibu();
    state.ResumeTiming();
  }
  state.counters["per_command"] = benchmark::Counter(
      kCircles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SCircleMillion)->Unit(benchmark::kMillisecond)->Iterations(5);

// One SaveTempFile of the million lines; arg 0 the ANSI code page (932), arg 1
// UTF-8 with its mark. The rate is the file's bytes per second.
void BM_SaveTempFile(benchmark::State& state) {
  JwwGaibu::TJGdata jg;
  jg.S_Init();
  FillCircles(jg);
  jg.MojiCode = state.range(0) == 1;
  const fs::path fn = BenchFile("jww_write_bench_save.txt");
  for (auto _ : state) jg.SaveTempFile(fn.u16string());
  const uintmax_t bytes = FileSize(fn);
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  std::error_code ec;
  fs::remove(fn, ec);
}
BENCHMARK(BM_SaveTempFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same bytes as SaveTempFile's file, already encoded, through a plain
// std::ofstream (no temporary file, no rename, no flush to the disk): the floor
// for the write alone.
void BM_OfstreamSameBytes(benchmark::State& state) {
  JwwGaibu::TJGdata jg;
  jg.S_Init();
  FillCircles(jg);
  jg.MojiCode = state.range(0) == 1;
  const fs::path src = BenchFile("jww_write_bench_src.txt");
  jg.SaveTempFile(src.u16string());
  std::string bytes;
  {
    std::ifstream in(src, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const fs::path fn = BenchFile("jww_write_bench_ofstream.txt");
  for (auto _ : state) {
    std::ofstream out(fn, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    benchmark::DoNotOptimize(out.good());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
  std::error_code ec;
  fs::remove(src, ec);
  fs::remove(fn, ec);
}
BENCHMARK(BM_OfstreamSameBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
