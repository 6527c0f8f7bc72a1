// Reading through the C interface: jwg_Open plus one copy of every kind's records
// (one array per kind, strings included), beside the one-thread C++ read
// (TJGdata::Open) of the same file; best of five each. The bindings stand on this:
// Python's goal for open plus the copy is 1.5 times the C++ read, so the C
// interface's own share must stay well below it.
//
//   Capi_bench --file PATH      (Read_bench --keep writes a 50.7 MB file to /tmp)
//
// Goal: C interface read and copy at most 1.2 times the C++ read.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>
#include <JwwGaibu/jwg.h>

#include "Layout.h"

namespace {

using Clock = std::chrono::steady_clock;

double CppRead(const std::string& path) {
  const auto a = Clock::now();
  JwwGaibu::TJGdata jg;
  if (jg.Open(MyFunc::Utf8ToUtf16(path)) != JwwGaibu::TOpenResult::Read) return -1;
  return std::chrono::duration<double>(Clock::now() - a).count();
}

double CapiReadAndCopy(const std::string& path, long& records) {
  const auto a = Clock::now();
  jwg_model* m = jwg_create();
  if (jwg_Open(m, path.c_str(), -1, nullptr) != JWG_OK) return -1;
  records = 0;
  JwwGaibu::ForEachKind([&](auto kind) {
    using K = decltype(kind);
    constexpr size_t size = JwgCapi::TLayout<typename K::Rec>::size;
    int32_t n = 0;
    jwg_count(m, K::yn, &n);
    // Not zero-filled first: the copy is what is measured.
    const std::unique_ptr<unsigned char[]> all(new unsigned char[static_cast<size_t>(n) * size + 1]);
    jwg_records(m, K::yn, all.get(), n, static_cast<int32_t>(size));
    records += n;
  });
  const double s = std::chrono::duration<double>(Clock::now() - a).count();
  jwg_free(m);
  return s;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--file") != 0) {
    std::fprintf(stderr, "usage: Capi_bench --file PATH\n");
    return 2;
  }
  const std::string path = argv[2];
  double cpp = 1e9, capi = 1e9;
  long records = 0;
  for (int k = 0; k < 5; ++k) {
    const double c = CppRead(path), d = CapiReadAndCopy(path, records);
    if (c < 0 || d < 0) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    cpp = std::min(cpp, c);
    capi = std::min(capi, d);
  }
  std::printf("C++ read %.3f s; C interface read + copy of %ld records %.3f s; ratio %.2f (goal: at most 1.2)\n",
              cpp, records, capi, capi / cpp);
  return 0;
}
