// Whether a text survives the answer's encoding: the call's answer for a table of
// texts, and the same answer found the hard way, by writing each text into an
// answer file and reading it back.
#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"

using namespace JwwGaibu;

namespace {

struct TCase {
  const char* name;
  std::u16string text;
  bool utf8, cp932; // survives a UTF-8 answer, a code page 932 answer
};

const TCase kCases[] = {
    {"kanji, kana and a full-width blank", u"居間・食堂　ＭＳ ゴシック", true, true},
    {"half-width kana", u"ｶﾅ", true, true},
    {"a circled digit of the code page's extensions", u"①", true, true},
    {"a question mark of its own", u"A?B", true, true},
    {"the full-width tilde the code page holds", u"\uFF5E", true, true},
    {"the wave dash, which it reads back as the full-width tilde", u"\u301C", true, false},
    {"an emoji, outside every ANSI code page", u"OK \U0001F600", true, false},
    {"a Latin letter with an accent", u"caf\u00E9", true, false},
    {"a lone high surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", false, false},
    {"a lone low surrogate", std::u16string(1, char16_t(0xDC00)), false, false},
};

// Writes text as a text command into an answer in the given encoding, reads the
// answer back, and says whether the text came back as it was.
bool CameBack(const std::u16string& text, bool utf8) {
  TestFiles::TScratchDir dir;
  const std::u16string file = TestFiles::U16(dir / "JWC_TEMP.TXT");
  TJGdata out;
  out.MojiCode = utf8;
  out.S_Init();
  out.S_Text(0, 1, 2, 1, 0, text);
  EXPECT_EQ(out.Save(file), TSaveResult::Written);
  TJGdata back;
  EXPECT_EQ(back.Open(file), TOpenResult::Read);
  EXPECT_EQ(back.MojiCode, utf8);
  return back.Texts().size() == 1 && back.Texts()[0].st == text;
}

TEST(TextSurvives, Utf8AnswerKeepsEveryTextButLoneSurrogates) {
  TJGdata jg;
  jg.MojiCode = true;
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jg.TextSurvivesEncoding(c.text), c.utf8);
    EXPECT_EQ(CameBack(c.text, true), c.utf8);
  }
}

TEST(TextSurvives, Cp932AnswerKeepsWhatTheCodePageHolds) {
  JWW_NEED_CP932();
  TJGdata jg;
  jg.MojiCode = false;
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jg.TextSurvivesEncoding(c.text), c.cp932);
    EXPECT_EQ(CameBack(c.text, false), c.cp932);
  }
}

TEST(TextSurvives, EmptyTextSurvivesEitherEncoding) {
  TJGdata jg;
  for (const bool utf8 : {true, false}) {
    jg.MojiCode = utf8;
    EXPECT_TRUE(jg.TextSurvivesEncoding(u""));
  }
}

} // namespace
