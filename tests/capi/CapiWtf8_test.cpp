// The strings across the C interface: WTF-8 out, UTF-8 or WTF-8 in, and what is
// refused.
#include <gtest/gtest.h>

#include "Wtf8.h"

namespace {

TEST(CapiWtf8, EncodesAndDecodesEveryCodeUnit) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", ""},
      {u"abc", "abc"},
      {u"\u00E9", "\xC3\xA9"},
      {u"文", "\xE6\x96\x87"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {u"\xD83D", "\xED\xA0\xBD"},                   // a lone high surrogate
      {u"\xDE00x", "\xED\xB8\x80x"},                 // a lone low one
      {u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"}, // low then high: no pair
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& [units, bytes] : cases) {
    std::string out;
    JwgCapi::AppendWtf8(units, out);
    EXPECT_EQ(out, bytes);
    std::u16string back;
    ASSERT_TRUE(JwgCapi::DecodeWtf8(bytes, back));
    EXPECT_EQ(back, units);
  }
}

TEST(CapiWtf8, RefusesWhatIsNotUtf8) {
  for (const std::string bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\x80", "\xE6\x96",
                                "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "a\xE6\x96z"}) {
    std::u16string out;
    EXPECT_FALSE(JwgCapi::DecodeWtf8(bad, out)) << bad;
  }
}

} // namespace
