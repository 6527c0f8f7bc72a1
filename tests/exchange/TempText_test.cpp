#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <string>

#include <JwwGaibu/TextFile.h>

#include "TestFiles.h"

using JwwGaibu::TJGdata;

#if __has_include(<nlohmann/json.hpp>)
#include "ModelJson.h"

// The lines of a text in memory read as the same lines of a file.
TEST(ReadTempText, SameModelAsTheFile) {
  TJGdata fromFile;
  fromFile.OpenTempFile(TestFiles::U16(TestFiles::Fixture("reader/every_kind.txt")));
  std::u16string text;
  MyFunc::TTextEncoding encoding{};
  ASSERT_TRUE(MyFunc::ReadTextFile(TestFiles::U16(TestFiles::Fixture("reader/every_kind.txt")),
                                   text, encoding));
  TJGdata fromText;
  fromText.ReadTempText(text);
  fromText.MojiCode = fromFile.MojiCode; // the text has no encoding to tell
  EXPECT_EQ(JwcDump::ModelToJson(fromText), JwcDump::ModelToJson(fromFile));
}
#endif

TEST(ReadTempText, LineBreaksAndMojiCode) {
  const std::u16string texts[] = {u"ci 0 0 1\r\nci 0 0 2\nci 0 0 3\rci 0 0 4",
                                  u"ci 0 0 1\nci 0 0 2\r\n\r\nci 0 0 3\nci 0 0 4\n"};
  for (const auto& t : texts) {
    TJGdata jg;
    jg.MojiCode = true;
    jg.ReadTempText(t);
    ASSERT_EQ(jg.EntCircN, 4);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(jg.EntCirc[static_cast<size_t>(k)].cr, k + 1);
    EXPECT_TRUE(jg.MojiCode); // left as it was
  }
}
