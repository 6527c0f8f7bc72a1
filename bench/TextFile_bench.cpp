// Text files at the size of a large exchange: reading a 50 MB file in code page
// 932 and in UTF-8, and writing a million lines in both encodings, beside raw
// reads and writes of the same bytes.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path BenchFile(const char* name) { return fs::temp_directory_path() / name; }

// A million lines the way the host writes them: mostly ASCII numbers, with a
// Japanese text every tenth line.
const std::vector<std::u16string>& Lines() {
  static const std::vector<std::u16string> lines = [] {
    std::vector<std::u16string> v;
    v.reserve(1000000);
    for (int i = 0; i < 1000000; ++i) {
      if (i % 10 == 0)
        v.push_back(u"ch 100.5 200.25 1 0 日本語の文字列" + std::u16string(i % 5, u'ｱ'));
      else
        v.push_back(u" 12345.6789012345 -2345.67890123 " + std::u16string(i % 7, u'9'));
    }
    return v;
  }();
  return lines;
}

// One fread of the whole file: the floor for ReadTextFile.
std::string RawBytes(const fs::path& p) {
  std::string bytes(static_cast<size_t>(fs::file_size(p)), '\0');
  FILE* f = std::fopen(p.string().c_str(), "rb");
  if (f) {
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  return bytes;
}

void BM_WriteLines(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  const auto path = BenchFile("jww_textfile_bench_write.txt");
  const auto& lines = Lines();
  for (auto _ : state)
    benchmark::DoNotOptimize(MyFunc::WriteTextFile(path.u16string(), lines, utf8));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
  state.SetLabel(utf8 ? "utf8" : "cp932");
}
BENCHMARK(BM_WriteLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same bytes with one fwrite: the floor for WriteTextFile.
void BM_WriteRaw(benchmark::State& state) {
  const auto path = BenchFile("jww_textfile_bench_write.txt");
  MyFunc::WriteTextFile(path.u16string(), Lines(), state.range(0) != 0);
  const std::string bytes = RawBytes(path);
  const auto out = BenchFile("jww_textfile_bench_raw.txt");
  for (auto _ : state) {
    FILE* f = std::fopen(out.string().c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteRaw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A file of about 50 MB, read and decoded whole.
fs::path BigFile(bool utf8) {
  const auto path =
      BenchFile(utf8 ? "jww_textfile_bench_50mb_utf8.txt" : "jww_textfile_bench_50mb_932.txt");
  if (!fs::exists(path) || fs::file_size(path) < 45000000) {
    std::vector<std::u16string> lines;
    const auto& base = Lines();
    size_t bytes = 0;
    for (size_t i = 0; bytes < 50000000; ++i) {
      lines.push_back(base[i % base.size()]);
      bytes += lines.back().size() + 4;
    }
    MyFunc::WriteTextFile(path.u16string(), lines, utf8);
  }
  return path;
}

void BM_ReadText(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  const auto path = BigFile(utf8);
  for (auto _ : state) {
    std::u16string text;
    MyFunc::TTextEncoding enc;
    benchmark::DoNotOptimize(MyFunc::ReadTextFile(path.u16string(), text, enc));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
  state.SetLabel(utf8 ? "utf8" : "cp932");
}
BENCHMARK(BM_ReadText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_OpenTempFile(benchmark::State& state) {
  const auto path = BigFile(state.range(0) != 0);
  for (auto _ : state) {
    JwwGaibu::TJGdata jg;
    benchmark::DoNotOptimize(jg.OpenTempFile(path.u16string()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_OpenTempFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReadRaw(benchmark::State& state) {
  const auto path = BigFile(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(RawBytes(path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_ReadRaw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
