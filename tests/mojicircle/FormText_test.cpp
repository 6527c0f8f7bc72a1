// The dialog's texts: the title, the notes, a control's text as a name in running text.
#include <gtest/gtest.h>

#include "FormText.h"

namespace {

TEST(FormText, NotesAndTitle) {
  const auto memo = FormText::MemoLines();
  ASSERT_EQ(memo.size(), 31u);
  EXPECT_EQ(memo[0], u"○現在のレイヤ");
  EXPECT_EQ(memo[2], u"\u3000作図します");
  EXPECT_EQ(memo[21], u"\u3000");
  EXPECT_EQ(memo[30], u"\u3000場合があります。");
  EXPECT_EQ(FormText::kTitle, u"Kovex\uFF0D文字の中心位置に円を作図");
}

TEST(FormText, BareDropsTheAccessKeyAndTheColon) {
  EXPECT_EQ(FormText::Bare(FormText::kGroupBox2), u"作図タイプ");
  EXPECT_EQ(FormText::Bare(FormText::kButton1), u"ＯＫ");
  EXPECT_EQ(FormText::Bare(FormText::kButton2), u"キャンセル");
  EXPECT_EQ(FormText::Bare(FormText::kLabel1), u"丸め");
  EXPECT_EQ(FormText::Bare(FormText::kLabel6), u"図寸mm(二重円)");
  EXPECT_EQ(FormText::Bare(FormText::kLabel10), u"1/100mm単位");
  EXPECT_EQ(FormText::Bare(u""), u"");
}

} // namespace
