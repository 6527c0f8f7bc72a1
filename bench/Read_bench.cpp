// Reading a large exchange file: generates one of 1,000,000 entity lines (mixed
// kinds, Japanese texts, UTF-8 with its mark, CR LF; about 50 MB) unless a file is
// given, reads it with OpenTempFile, and prints the read time beside `wc -l` on the
// same file, beside the least a reader must do (the same bytes, already in memory,
// split into blank-separated tokens read with std::from_chars), and the peak memory
// beside the file size. Then the line parser alone, per line kind, as Google
// Benchmark cases.
//
//   Read_bench [--file PATH] [--keep] [--no-micro] [benchmark flags]
//
// Goals: read time at most 10 times `wc -l` and at most 1.2 times the from_chars
// baseline; peak memory at most 4 times the file. The baseline follows the
// processor, not the disk, so its ratio compares across machines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// User + system CPU seconds of this process, or of its finished children.
double CpuSeconds(int who) {
  rusage ru{};
  getrusage(who, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

long PeakRssKb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss; // kilobytes on Linux
}

// A coordinate as the host writes it: up to 15 significant digits, often fewer.
void Num(std::string& out, std::mt19937& rng) {
  char buf[32];
  const int kind = static_cast<int>(rng() % 4);
  const double v = static_cast<double>(static_cast<int64_t>(rng() % 2000000) - 1000000) / 1000.0;
  if (kind == 0)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  else if (kind == 1)
    std::snprintf(buf, sizeof buf, "%.3f", v);
  else
    std::snprintf(buf, sizeof buf, "%.12g", v + static_cast<double>(rng() % 1000) / 7.0);
  out += buf;
}

void Nums(std::string& out, std::mt19937& rng, int n) {
  for (int k = 0; k < n; ++k) {
    out += ' ';
    Num(out, rng);
  }
}

// Writes the file in pieces, so the generator itself needs little memory.
bool Generate(const std::string& path, long entities) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  static const char* const kTexts[] = {"平面図",
                                       "１階 平面図 Ａ－Ａ",
                                       "寸法線",
                                       "通り芯 X1",
                                       "キッチン",
                                       "洋室 (6帖)",
                                       "ｶﾅ ｶﾀｶﾅ",
                                       "外壁 ALC t=100",
                                       "浴室",
                                       "玄関ホール",
                                       "GL+450",
                                       "設備配管 φ50",
                                       "北側 立面図",
                                       "東京都千代田区",
                                       "鉄筋コンクリート造 地上3階"};
  std::mt19937 rng(12345);
  std::string out = "\xEF\xBB\xBF";
  out += "file=C:\\jww\\大規模 図面.jww\r\nhk 0\r\nhs 1 1 50 100 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
         "hzs 841 594\r\nhcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
         "hcd 0 0 0.5 0.5 1 1 1 1 1 1\r\nhcc 1 2 3 4 5 6 7 8 9 2\r\nbz\r\n"
         "cn\"$ＭＳ ゴシック\r\n";
  for (long e = 0; e < entities; ++e) {
    if (e % 200 == 0) {
      out += "lg" + std::string(1, "0123456789ABCDEF"[rng() % 16]) + "\r\nly" +
             std::string(1, "0123456789abcdef"[rng() % 16]) + "\r\nlc" +
             std::to_string(1 + rng() % 9) + "\r\nlt" + std::to_string(1 + rng() % 5) + "\r\ncn" +
             std::to_string(1 + rng() % 10) + "\r\n";
    }
    const unsigned r = rng() % 100;
    if (r < 50) { // a line, some of them in a curve group
      if (r < 3) out += "pl\r\n";
      Num(out, rng); // four numbers, no keyword
      Nums(out, rng, 3);
    } else if (r < 60) {
      out += "ci";
      Nums(out, rng, 3);
    } else if (r < 65) {
      out += "ci";
      Nums(out, rng, 7);
    } else if (r < 80) {
      out += r < 77 ? "ch" : "cv";
      Nums(out, rng, 4);
      out += " \"";
      out += kTexts[rng() % std::size(kTexts)];
    } else if (r < 85) { // a dimension: three lines, one entity
      out += "msg\r\n";
      Num(out, rng);
      Nums(out, rng, 3);
      out += "\r\ncs";
      Nums(out, rng, 4);
      out += " ";
      Num(out, rng);
    } else if (r < 90) {
      out += "pt";
      Nums(out, rng, r < 88 ? 2 : 5);
    } else if (r < 95) {
      out += "sl";
      Nums(out, rng, 8);
    } else if (r < 97) {
      out += "sc";
      Nums(out, rng, 8);
    } else {
      out += "BL";
      Nums(out, rng, 2);
      out += " 部品";
      out += std::to_string(rng() % 100);
    }
    out += "\r\n";
    if (out.size() > (1u << 20)) {
      if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) break;
      out.clear();
    }
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// The bytes of a file, whole; empty when it cannot be read.
std::string Slurp(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  char buf[1 << 16];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, got);
  std::fclose(f);
  return bytes;
}

// The least a reader must do: every line split at blanks and tabs, and every
// token read as a double with std::from_chars (a token that is no number counts
// one). Returns a sum of what it read, so that nothing is left out.
double FromCharsBaseline(const std::string& bytes) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  double sum = 0;
  while (p != end) {
    const char c = *p;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++p;
      continue;
    }
    double v = 0;
    const auto r = std::from_chars(p, end, v);
    if (r.ec == std::errc()) {
      sum += v;
      p = r.ptr;
    } else {
      sum += 1;
    }
    while (p != end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
  }
  return sum;
}

// The read figures; false when the file could not be made or read.
bool ReadFigures(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);

  const std::string wc = "wc -l < '" + path + "' > /dev/null";
  const std::u16string fn = MyFunc::Utf8ToUtf16(path);
  const long rssBefore = PeakRssKb();
  // Wall time and CPU time, the best of each: on a busy machine the CPU times
  // compare more fairly. The two runs take turns, so that a machine that is
  // slower for a while slows both.
  double wcBest = 1e9, wcCpu = 1e9;
  double readBest = 1e9, readCpu = 1e9;
  long peakKb = 0;
  int32_t entities = 0;
  for (int k = 0; k < 5; ++k) {
    double c = CpuSeconds(RUSAGE_CHILDREN);
    auto a = Clock::now();
    if (std::system(wc.c_str()) != 0) return false;
    wcBest = std::min(wcBest, Seconds(a, Clock::now()));
    wcCpu = std::min(wcCpu, CpuSeconds(RUSAGE_CHILDREN) - c);

    c = CpuSeconds(RUSAGE_SELF);
    a = Clock::now();
    {
      JwwGaibu::TJGdata jg;
      jg.OpenTempFile(fn);
      entities = jg.EntN;
      if (k == 0) peakKb = PeakRssKb();
    }
    readBest = std::min(readBest, Seconds(a, Clock::now()));
    readCpu = std::min(readCpu, CpuSeconds(RUSAGE_SELF) - c);
  }
  // The baseline after the reads, so that its copy of the file stays out of the
  // read's peak memory.
  double baseBest = 1e9, baseCpu = 1e9;
  const std::string bytes = Slurp(path);
  volatile double baseSum = 0;
  for (int k = 0; k < 5; ++k) {
    const double c = CpuSeconds(RUSAGE_SELF);
    const auto a = Clock::now();
    baseSum = FromCharsBaseline(bytes);
    baseBest = std::min(baseBest, Seconds(a, Clock::now()));
    baseCpu = std::min(baseCpu, CpuSeconds(RUSAGE_SELF) - c);
  }
  (void)baseSum;

  const double mb = static_cast<double>(size) / 1e6;
  std::printf("file              %s\n", path.c_str());
  std::printf("file size         %.1f MB\n", mb);
  std::printf("entities read     %d\n", entities);
  std::printf("wc -l             %.3f s wall, %.3f s CPU (best of 5)\n", wcBest, wcCpu);
  std::printf("OpenTempFile      %.3f s wall, %.3f s CPU (best of 5, model freed included)\n",
              readBest, readCpu);
  std::printf("read / wc -l      %.1f wall, %.1f CPU   (goal: at most 10)\n", readBest / wcBest,
              readCpu / std::max(wcCpu, 1e-3));
  std::printf("from_chars        %.3f s wall, %.3f s CPU (best of 5, the bytes in memory)\n",
              baseBest, baseCpu);
  std::printf("read / from_chars %.2f wall, %.2f CPU  (goal: at most 1.2)\n", readBest / baseBest,
              readCpu / std::max(baseCpu, 1e-3));
  std::printf("peak memory       %.1f MB (before reading %.1f MB)\n", peakKb / 1e3,
              rssBefore / 1e3);
  std::printf("peak / file size  %.2f  (goal: at most 4)\n",
              static_cast<double>(peakKb) * 1e3 / static_cast<double>(size));
  std::fflush(stdout);
  return true;
}

// The parser alone, one line kind per case.
void BM_ParseLine(benchmark::State& state, const char16_t* line) {
  for (auto _ : state) {
    JwwGaibu::TJGdata jg;
    for (int k = 0; k < 1000; ++k) JwwGaibu::TJGdataProbe::ParseTempLine(jg, line);
    benchmark::DoNotOptimize(jg.EntN);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK_CAPTURE(BM_ParseLine, line, u"-123.456 789.012 345.678 -901.234");
BENCHMARK_CAPTURE(BM_ParseLine, circle, u"ci 100.5 200.25 30");
BENCHMARK_CAPTURE(BM_ParseLine, text, u"ch 10.5 20.5 1 0 \"１階 平面図 Ａ－Ａ");
BENCHMARK_CAPTURE(BM_ParseLine, solid, u"sl 0 0 10 0 10 10 0 10");
BENCHMARK_CAPTURE(BM_ParseLine, layer, u"lgA 2");

} // namespace

int main(int argc, char** argv) {
  std::string path;
  bool keep = false, micro = true;
  std::vector<char*> rest = {argv[0]};
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--file") == 0 && k + 1 < argc) {
      path = argv[++k];
      keep = true;
    } else if (std::strcmp(argv[k], "--keep") == 0) {
      keep = true;
    } else if (std::strcmp(argv[k], "--no-micro") == 0) {
      micro = false;
    } else {
      rest.push_back(argv[k]);
    }
  }
  if (path.empty()) {
    path = "/tmp/jww_read_bench_" + std::to_string(getpid()) + ".txt";
    if (!Generate(path, 1'000'000)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  const bool ok = ReadFigures(path);
  if (!keep) std::remove(path.c_str());
  if (!ok) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  if (micro) {
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  return 0;
}
