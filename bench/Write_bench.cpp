// The writing side at the size of a large drawing: a million S_Circle commands
// into the buffer, then one SaveTempFile, beside writing the same bytes with a
// plain std::ofstream; and what it costs that the answer survives a power loss
// (its bytes and its name sent to the disk), for the million circles and for an
// answer of 200 lines. Run it on a real disk: the temporary folder (TMPDIR) must
// not be a tmpfs, where a flush costs nothing.
#include <JwwGaibu/JwwGaibu.h>

#include <benchmark/benchmark.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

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

// The first n of the circles (all by default).
void FillCircles(JwwGaibu::TJGdata& jg, int32_t n = kCircles) {
  const TCircles& c = Circles();
  for (int32_t i = 0; i < n; ++i) jg.S_Circle(c.x[i], c.y[i], c.r[i]);
}

fs::path BenchFile(const char* name) { return fs::temp_directory_path() / name; }

uintmax_t FileSize(const fs::path& p) {
  std::error_code ec;
  const uintmax_t n = fs::file_size(p, ec);
  return ec ? 0 : n;
}

// The bytes of a saved answer of n circles (UTF-8, or the ANSI code page), saved
// at fn.
std::string SavedBytes(int32_t n, bool utf8, const fs::path& fn) {
  JwwGaibu::TJGdata jg;
  jg.S_Init();
  FillCircles(jg, n);
  jg.MojiCode = utf8;
  jg.Save(fn.u16string());
  std::ifstream in(fn, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// One Save of an answer of arg lines (a circle a line, UTF-8): the whole save,
// flushes included. 200 lines is a usual selection; a million, BM_SaveTempFile's.
void BM_Save(benchmark::State& state) {
  JwwGaibu::TJGdata jg;
  jg.S_Init();
  FillCircles(jg, static_cast<int32_t>(state.range(0)));
  jg.MojiCode = true;
  const fs::path fn = BenchFile("jww_write_bench_durable.txt");
  for (auto _ : state) benchmark::DoNotOptimize(jg.Save(fn.u16string()));
  state.counters["file_MB"] = static_cast<double>(FileSize(fn)) / 1e6;
  std::error_code ec;
  fs::remove(fn, ec);
}
BENCHMARK(BM_Save)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Save)->Arg(kCircles)->Unit(benchmark::kMillisecond)->Iterations(5);

#ifndef _WIN32
// The share of BM_Save that makes the answer survive a power loss, the same
// bytes, the same steps: the bytes written to a temporary file and closed
// without a flush is what a save did before; timed is only what it does more,
// fsync on the file before its close and on the folder after the rename.
void BM_FlushesOfASave(benchmark::State& state) {
  const fs::path fn = BenchFile("jww_write_bench_flushes.txt");
  const std::string bytes = SavedBytes(static_cast<int32_t>(state.range(0)), true, fn);
  const fs::path temp = BenchFile("jww_write_bench_flushes.txt.tmp");
  for (auto _ : state) {
    state.PauseTiming();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (size_t done = 0; fd >= 0 && done < bytes.size();) {
      const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    state.ResumeTiming();
    ::fsync(fd);
    state.PauseTiming();
    ::close(fd);
    ::rename(temp.c_str(), fn.c_str());
    state.ResumeTiming();
    const int dir = ::open(fn.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
  std::error_code ec;
  fs::remove(fn, ec);
  fs::remove(temp, ec);
}
BENCHMARK(BM_FlushesOfASave)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_FlushesOfASave)->Arg(kCircles)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

// The same bytes as SaveTempFile's file, already encoded, through a plain
// std::ofstream (no temporary file, no rename, no flush to the disk): the floor
// for the write alone.
void BM_OfstreamSameBytes(benchmark::State& state) {
  const fs::path src = BenchFile("jww_write_bench_src.txt");
  const std::string bytes = SavedBytes(kCircles, state.range(0) == 1, src);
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
