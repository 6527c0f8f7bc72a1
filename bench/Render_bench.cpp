// Drawing a large exchange file: generates one of 1,000,000 entities (mixed kinds,
// Japanese texts, UTF-8 with its mark, CR LF) unless a file is given, then times
// OpenTempFile and RenderSvg on it (best of three each, in CPU time) and prints their
// ratio, and
// the picture's bytes per entity for the whole file and for a quarter of it.
//
//   Render_bench [--file PATH] [--entities N]
//
// Goals: the picture in at most twice the read time; its size linear in the input
// (the same bytes per entity for a quarter and for the whole).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Drawing.h"

namespace {

void Nums(std::string& out, std::mt19937& rng, int n) {
  char buf[32];
  for (int k = 0; k < n; ++k) {
    const double v = static_cast<double>(static_cast<int64_t>(rng() % 2000000) - 1000000) / 1000;
    std::snprintf(buf, sizeof buf, rng() % 2 ? " %.3f" : " %.12g", v + (rng() % 1000) / 7.0);
    out += buf;
  }
}

bool Generate(const std::string& path, long entities) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  static const char* const kTexts[] = {"平面図",
                                       "１階 平面図 Ａ－Ａ",
                                       "通り芯 X1",
                                       "洋室 (6帖)",
                                       "ｶﾅ ｶﾀｶﾅ",
                                       "外壁 ALC t=100",
                                       "GL+450",
                                       "設備配管 φ50",
                                       "鉄筋コンクリート造 地上3階"};
  std::mt19937 rng(12345);
  std::string out =
      "\xEF\xBB\xBFhs 1 1 50 100 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
      "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\n"
      "hcd 0 0 0.5 0.5 1 1 1 1 1 1\r\nhcc 1 2 3 4 5 6 7 8 9 2\r\ncn$ＭＳ ゴシック\r\n";
  for (long e = 0; e < entities; ++e) {
    if (e % 200 == 0)
      out += "lg" + std::string(1, "0123456789ABCDEF"[rng() % 16]) + "\r\nlc" +
             std::to_string(1 + rng() % 9) + "\r\nlt" + std::to_string(1 + rng() % 5) + "\r\ncn" +
             std::to_string(1 + rng() % 10) + "\r\n";
    const unsigned r = rng() % 100;
    if (r < 50) { // a line: four numbers, no keyword
      std::string nums;
      Nums(nums, rng, 4);
      out.append(nums, 1);
    } else if (r < 60) {
      out += "ci";
      Nums(out, rng, 3);
    } else if (r < 65) {
      out += "ci";
      Nums(out, rng, 4);
      out += " 1 0.5 30";
    } else if (r < 80) {
      out += r < 77 ? "ch" : "cv";
      Nums(out, rng, 2);
      out += " 1 0 \"";
      out += kTexts[rng() % std::size(kTexts)];
    } else if (r < 85) {
      out += "msg\r\n0 0 1000 0\r\ncs";
      Nums(out, rng, 2);
      out += " 1 0 1,000";
    } else if (r < 90) {
      out += "pt";
      Nums(out, rng, 2);
    } else if (r < 97) {
      out += "sl";
      Nums(out, rng, 8);
    } else {
      out += "sc";
      Nums(out, rng, 3);
      out += " 1 0 0 90 0";
    }
    out += "\r\n";
    if (out.size() > (1 << 20)) {
      if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) break;
      out.clear();
    }
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// CPU seconds of this process: on a machine shared with other work the wall clock
// measures the others too.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

template <class F> double Best(F&& f) {
  double best = 1e100;
  for (int k = 0; k < 3; ++k) {
    const double t0 = CpuSeconds();
    f();
    best = std::min(best, CpuSeconds() - t0);
  }
  return best;
}

} // namespace

int main(int argc, char** argv) {
  std::string path;
  long entities = 1000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--file") == 0) path = argv[i + 1];
    if (std::strcmp(argv[i], "--entities") == 0) entities = std::atol(argv[i + 1]);
  }
  const bool generated = path.empty();
  if (generated) {
    path = "/tmp/jww_render_bench.txt";
    if (!Generate(path, entities)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    if (!Generate(path + ".quarter", entities / 4)) return 1;
  }
  const std::u16string file = MyFunc::Utf8ToUtf16(path);
  JwwGaibu::TJGdata jg;
  const double read = Best([&] {
    jg.DataInit();
    jg.OpenTempFile(file);
  });
  std::string svg;
  Draw::TRenderStats stats;
  // The first picture into a fresh buffer, whose pages the system still has to
  // hand over; the best of three then reuses that buffer.
  const double cold = Best([&] {
    std::string fresh;
    Draw::RenderSvg(jg, nullptr, {}, fresh);
  });
  const double draw = Best([&] { stats = Draw::RenderSvg(jg, nullptr, {}, svg); });
  std::printf("entities %d (drawn %lld, skipped %lld)\n", jg.EntN,
              static_cast<long long>(stats.drawn), static_cast<long long>(stats.skipped));
  std::printf("OpenTempFile %.3f s, RenderSvg %.3f s (CPU): ratio %.2f (goal at most 2)\n", read,
              draw, draw / read);
  std::printf("RenderSvg into a fresh buffer %.3f s (CPU): ratio %.2f\n", cold, cold / read);
  std::printf("picture %.1f MB, %.1f bytes per entity\n", svg.size() / 1e6,
              static_cast<double>(svg.size()) / jg.EntN);
  if (generated) {
    JwwGaibu::TJGdata quarter;
    quarter.OpenTempFile(MyFunc::Utf8ToUtf16(path + ".quarter"));
    std::string small;
    Draw::RenderSvg(quarter, nullptr, {}, small);
    std::printf("a quarter of the entities: %.1f bytes per entity\n",
                static_cast<double>(small.size()) / quarter.EntN);
    std::remove(path.c_str());
    std::remove((path + ".quarter").c_str());
  }
  return 0;
}
