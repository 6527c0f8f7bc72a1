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
  const int32_t sum = jg.EntLineN + jg.EntCircN + jg.EntArcN + jg.EntTextN + jg.EntPntN +
                      jg.EntMarkN + jg.EntDimN + jg.EntBlkN + jg.EntSld2N + jg.EntSld3N +
                      jg.EntSld4N + jg.EntSldCN + jg.EntSldEN + jg.EntSldON + jg.EntSldGN;
  Check(sum == jg.EntN, "EntN is not the sum of the counts");
  CheckKind(jg, 1, jg.EntLineN, jg.EntLine);
  CheckKind(jg, 2, jg.EntCircN, jg.EntCirc);
  CheckKind(jg, 3, jg.EntArcN, jg.EntArc);
  CheckKind(jg, 4, jg.EntTextN, jg.EntText);
  CheckKind(jg, 5, jg.EntPntN, jg.EntPnt);
  CheckKind(jg, 6, jg.EntMarkN, jg.EntMark);
  CheckKind(jg, 7, jg.EntDimN, jg.EntDim);
  CheckKind(jg, 8, jg.EntBlkN, jg.EntBlk);
  CheckKind(jg, 9, jg.EntSld2N, jg.EntSld2);
  CheckKind(jg, 10, jg.EntSld3N, jg.EntSld3);
  CheckKind(jg, 11, jg.EntSld4N, jg.EntSld4);
  CheckKind(jg, 12, jg.EntSldCN, jg.EntSldC);
  CheckKind(jg, 13, jg.EntSldEN, jg.EntSldE);
  CheckKind(jg, 14, jg.EntSldON, jg.EntSldO);
  CheckKind(jg, 15, jg.EntSldGN, jg.EntSldG);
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
