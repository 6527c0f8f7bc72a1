// The table of line forms drives the three readers alike: every form, at the
// edges of its token count, read by the general parser (from text and from
// bytes), by the byte fast path and by the pre-count gives the same records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "LineForms.h"
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 at -O3 sees a false overlap in a string concatenation of ModelDiff.h
// once it is inlined here.
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include "ModelDiff.h"
#include "Probe.h"
#include "Reader.h"

namespace JwwGaibu {
namespace {

// A line of form f with n tokens: the keyword (for four numbers a number), then
// numbers, the whole number or the text where the form reads its tail.
std::string LineOf(const TLineForm& f, int32_t n, bool quoted) {
  std::string line = f.key.empty() ? std::string("-12.5") : std::string(f.key);
  const int32_t tail = FirstField(f) + f.numbers;
  for (int32_t k = 1; k < n; ++k) {
    line += ' ';
    if (k == tail && f.tail == TTail::kText)
      line += quoted ? "\"名前 と 空白" : "名前";
    else if (k == tail && f.tail == TTail::kWhole)
      line += "-3";
    else
      line += std::to_string(k) + ".25";
  }
  return line;
}

struct TReads {
  TJGdata text, tokenized, fast;
};

// The lines read every way; the models must be the same.
void ReadAllWays(const std::string& bytes, TReads& r) {
  MyFunc::ForEachLineOfBytes("\xEF\xBB\xBF" + bytes,
                             [&r](std::u16string_view line) { ParseLine(r.text, line); });
  ParseUtf8LinesTokenized(r.tokenized, bytes);
  ParseUtf8Lines(r.fast, bytes);
}

TEST(LineForms, EveryFormAtItsEdgesReadsAlikeEveryWay) {
  for (const TLineForm& f : kLineForms) {
    for (const char* context : {"", "msg\r\n", "pl\r\n"}) {
      for (int32_t n = f.tokens - 1; n <= f.tokens + (f.orMore ? 3 : 1); ++n) {
        for (bool quoted : {false, true}) {
          if (n < 1 || (quoted && f.tail != TTail::kText)) continue;
          const std::string line = LineOf(f, n, quoted);
          const std::string bytes = context + line + "\r\n";
          SCOPED_TRACE(bytes);
          TReads r;
          ReadAllWays(bytes, r);
          std::string diff = TModelDiff::Of(r.text, r.tokenized);
          ASSERT_TRUE(diff.empty()) << "tokenized: " << diff;
          diff = TModelDiff::Of(r.text, r.fast);
          ASSERT_TRUE(diff.empty()) << "fast path: " << diff;

          // The form takes exactly its counts: one record of its kind (a "cs"
          // text after "msg" a dimension).
          const bool taken = f.Takes(n);
          const bool dimension = std::string(context) == "msg\r\n";
          int kind = f.kind;
          if (f.row == TRow::kTextOrDimension && dimension) kind = kEntDim;
          if (f.row == TRow::kFourNumbers && dimension) kind = 0; // the pending dimension line
          if (taken && kind != 0) {
            EXPECT_EQ(ParsedCount(r.text, kind), 1);
          }
          if (taken && f.row == TRow::kCurveGroup) {
            EXPECT_EQ(TJGdataProbe::w_CrvNo(r.text), 1 + (context[0] == 'p'));
          }

          // The pre-count, where it counts exactly: it counts a line of four
          // numbers only when it starts with a number.
          const TEntityCounts counts = CountEntityLines(bytes);
          for (int k = 1; k <= kEntKindCount && !f.key.empty() && (taken || n != 4); ++k) {
            EXPECT_EQ(counts.n[k], ParsedCount(r.text, k)) << k;
          }
        }
      }
    }
  }
}

// The fast path takes every form at its own count in the host's plain forms, so
// that the common lines never pay for the tokenizer; the keyword alone only where
// a form takes it.
TEST(LineForms, TheFastPathTakesEveryForm) {
  char16_t scratch[256];
  for (const TLineForm& f : kLineForms) {
    const int32_t n = f.tail == TTail::kText ? FirstField(f) + f.numbers + 1
                      : f.key.empty()        ? f.numbers
                                             : 1 + f.numbers + (f.tail == TTail::kWhole);
    for (bool quoted : {false, true}) {
      if (quoted && f.tail != TTail::kText) continue;
      const std::string line = LineOf(f, n, quoted) + "\r\n";
      SCOPED_TRACE(line);
      TJGdata jg;
      size_t i = 0;
      ASSERT_TRUE(TJGdataReader::FastLine(jg, line.data(), line.data() + line.size(), i, scratch,
                                          std::size(scratch)));
      EXPECT_EQ(i, line.size() - 1); // after the CR; the LF is an empty line
      if (f.kind != 0) {
        EXPECT_EQ(ParsedCount(jg, f.kind), 1);
      }
    }
  }
}

} // namespace
} // namespace JwwGaibu
