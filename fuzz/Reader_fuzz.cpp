// Arbitrary bytes through the reader: once as an exchange file read by OpenTempFile
// (byte-order marks, UTF-8, UTF-16 and the ANSI code page, line splitting), once as
// raw UTF-16 units handed line by line to the parser (lone surrogates, NULs, any
// unit). After each, the model must hold together; the second must print as JSON.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Probe.h"
#include "ScratchFile.h"
#if __has_include(<nlohmann/json.hpp>)
#include "ModelJson.h"
#define JWW_FUZZ_JSON 1
#endif

namespace {

using JwwGaibu::TJGdata;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "model broken: %s\n", what);
    std::abort();
  }
}

template <class T> void CheckKind(const TJGdata& jg, int32_t yn, int32_t count, const T& a) {
  Check(count >= 0 && static_cast<size_t>(count) <= a.size(), "count beyond its array");
  Check(a.size() % 1000 == 0, "array length not a multiple of 1000");
  for (int32_t k = 0; k < jg.EntN; ++k)
    if (jg.EntNo[k].yn == yn) Check(jg.EntNo[k].no >= 0 && jg.EntNo[k].no < count, "order list");
}

void CheckModel(const TJGdata& jg, bool json) {
  Check(jg.EntN >= 0 && static_cast<size_t>(jg.EntN) <= jg.EntNo.size(), "EntN");
  int32_t sum = 0;
  JwwGaibu::ForEachKind([&](auto kind) { sum += decltype(kind)::Count(jg); });
  Check(sum == jg.EntN, "EntN is not the sum of the counts");
  JwwGaibu::ForEachKind([&](auto kind) {
    using K = decltype(kind);
    CheckKind(jg, K::yn, K::Count(jg), K::Array(jg));
  });
  Check(jg.IPoints.size() == 100 && !jg.IPoints[0].flg, "indicated points");
  Check(jg.LGrpStat.size() == 16 && jg.LayName.size() == 256, "layer tables");
#ifdef JWW_FUZZ_JSON
  if (json) {
    const std::string text = JwcDump::ModelToJson(jg);
    Check(text.size() > 2 && text.front() == '{', "JSON");
  }
#else
  (void)json;
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Through the file frame.
  if (FILE* f = std::fopen(ScratchPath().c_str(), "wb")) {
    const bool ok = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) == 0 && ok) {
      TJGdata jg;
      jg.OpenTempFile(MyFunc::Utf8ToUtf16(ScratchPath()));
      CheckModel(jg, false);
    }
    std::remove(ScratchPath().c_str()); // libFuzzer may end the process without exit handlers
  }

  // Straight to the parser, the bytes taken as UTF-16 units.
  std::u16string text(size / 2, u'\0');
  for (size_t k = 0; k < text.size(); ++k)
    text[k] = static_cast<char16_t>(data[2 * k] | (data[2 * k + 1] << 8));
  TJGdata jg;
  MyFunc::ForEachLine(
      text, [&jg](std::u16string_view line) { JwwGaibu::TJGdataProbe::ParseTempLine(jg, line); });
  CheckModel(jg, true); // the one with lone surrogates and control units in its strings
  return 0;
}
