// Lines straight into the line parser, no file: the bytes are read as UTF-8 and
// split at the line breaks. The model must keep every rule of its own (counts,
// growth, order list, ranges, no control units in texts).
//
// One model serves every input, emptied by DataInit (a new model per input would
// cost more than the parsing). For one input in 64, chosen by a hash of all its
// bytes (so that mutations do not keep landing on the costly comparison), the
// lines are also read into a new model, and the reused one must come out exactly
// the same: what DataInit leaves behind shows there.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "ModelDiff.h"
#include "ModelInvariants.h"
#include "Probe.h"

namespace {

using JwwGaibu::TJGdata;
using JwwGaibu::TJGdataProbe;

void ParseAll(TJGdata& jg, std::u16string_view text) {
  MyFunc::ForEachLine(text,
                      [&jg](std::u16string_view line) { TJGdataProbe::ParseTempLine(jg, line); });
}

} // namespace

// The arrays of 1000 records come and go with every input: keep them in the heap
// instead of mapping and unmapping them each time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text =
      MyFunc::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  static TJGdata reused;
  uint32_t hash = 2166136261u;
  for (size_t k = 0; k < size; ++k) hash = (hash ^ data[k]) * 16777619u;
  const bool twice = (hash & 0x3F) == 0;
  for (int pass = twice ? 2 : 1; pass > 0; --pass) {
    reused.DataInit();
    std::fill(std::begin(reused.RGB), std::end(reused.RGB), 0); // DataInit keeps the table
    ParseAll(reused, text);
  }
  JwwFuzz::CheckModel(reused);
  if (twice) {
    TJGdata fresh;
    ParseAll(fresh, text);
    const std::string diff = JwwGaibu::TModelDiff::Of(fresh, reused);
    if (!diff.empty()) {
      std::fprintf(stderr, "DataInit left a trace: %s\n", diff.c_str());
      std::abort();
    }
  }
  return 0;
}
