/*
 * Checks what TSvgOut gathers in its text: numbers streamed into it must come out in shortest
 * form, and strings given to Escaped must come out as valid XML content. The last test feeds such
 * output to TSvgDoc and compares what is read back from an attribute and from an element.
 */
#include "SvgOut.h"

#include <gtest/gtest.h>

#include <string>

#include "SvgDoc.h"

using Draw::TSvgOut;

TEST(SvgOut, NumbersInShortestForm) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {-0.0, "0"},
                        {1.5, "1.5"},
                        {-2, "-2"},
                        {0.1, "0.1"},
                        {1e-7, "1e-07"},
                        {1e21, "1e+21"},
                        {123456.75, "123456.75"},
                        {1.0 / 3, "0.3333333333333333"}};
  // Each case needs a fresh writer, since output is appended to text.
  for (const Case& c : cases) {
    TSvgOut o;
    o << c.v;
    EXPECT_EQ(o.text, c.text) << c.v;
  }
  TSvgOut o;
  o << 42 << ' ' << static_cast<size_t>(7);
  EXPECT_EQ(o.text, "42 7");
}

TEST(SvgOut, EscapesMarkupAndReplacesWhatXmlCannotHold) {
  struct Case {
    std::u16string in;
    std::string out;
  };
  const Case cases[] = {
      {u"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
      {u"居間", "居間"},
      {u"\U0001F600", "\U0001F600"},                    // a surrogate pair is one character
      {std::u16string(1, u'\xD83D') + u"x", "\uFFFDx"}, // lone high surrogate
      {std::u16string(1, u'\xDE00') + u"x", "\uFFFDx"}, // lone low surrogate
      {u"a\tb\nc\x01", "a\uFFFDb\uFFFDc\uFFFD"},        // control characters, one for one
      {std::u16string(1, u'\0'), "\uFFFD"},
      {u"\uFFFE\uFFFF\uFFFD", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    TSvgOut o;
    o.Escaped(c.in);
    EXPECT_EQ(o.text, c.out);
  }
  TSvgOut o;
  // The byte 0xFF occurs nowhere in valid UTF-8, so it must be replaced.
  o.Escaped(std::string("a<\xff"));
  EXPECT_EQ(o.text, "a&lt;\uFFFD");
}

TEST(SvgOut, EveryUtf16UnitGivesWellFormedXml) {
  std::u16string all;
  // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and never end
  // the loop. In this order only 0xDBFF and 0xDC00 meet as a valid pair; the other surrogates
  // stand alone.
  for (char32_t c = 0; c <= 0xFFFF; ++c) all += static_cast<char16_t>(c);
  all += u'\xD800'; // a high surrogate at the very end
  TSvgOut o;
  o << "<t a=\"";
  o.Escaped(all);
  o << "\">";
  o.Escaped(all);
  o << "</t>";
  TSvgDoc doc(o.text);
  ASSERT_TRUE(doc.WellFormed());
  // The attribute holds the same characters as the text.
  EXPECT_EQ(doc.Root()->attr.at("a"), doc.Root()->text);
}
