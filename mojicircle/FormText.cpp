/*
 * Builds the dialog's longer texts on demand: the numbered drop-down lists, the memo lines, and
 * control captions cut down to plain names. Both lists open with an entry for the current setting
 * and grow through AddNumbered, so an item's index follows from the order of the calls. Nothing is
 * cached: each call returns a new result.
 */
#include "FormText.h"

#include <string>

namespace FormText {

namespace {

// Numbered items "<prefix>1" .. "<prefix><n>", appended to list.
void AddNumbered(std::vector<std::u16string>& list, std::u16string_view prefix, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    std::u16string item(prefix);
    // std::to_string gives plain ASCII digits, so widening them one at a time yields valid UTF-16.
    for (char c : std::to_string(i)) item += static_cast<char16_t>(c);
    list.push_back(item);
  }
}

} // namespace

std::u16string Bare(std::u16string_view text) {
  std::u16string out(text);
  const size_t key = out.find(u"(&");
  if (key != std::u16string::npos) {
    // Trailing spaces go only when an access key was cut: "ＯＫ (&Y)" becomes "ＯＫ " and then "ＯＫ".
    out.resize(key);
    while (!out.empty() && out.back() == u' ') out.pop_back();
  }
  if (!out.empty() && out.back() == u'\uFF1A') out.pop_back();
  return out;
}

std::vector<std::u16string> LineColourItems() {
  std::vector<std::u16string> list{u"現在線色"};
  AddNumbered(list, u"線色", 9);
  // SXF-1 lands at index 10, after the current entry and nine colours; SXF-256 at 265.
  AddNumbered(list, u"SXF-", 256);
  return list;
}

std::vector<std::u16string> LineTypeItems() {
  std::vector<std::u16string> list{u"現在線種"};
  AddNumbered(list, u"線種", 9);
  AddNumbered(list, u"ランダム線", 5);
  AddNumbered(list, u"倍長線種", 4);
  // Nineteen entries precede these, so SXF-1 is index 19 here, not 10 as among the colours.
  AddNumbered(list, u"SXF-", 32);
  return list;
}

std::vector<std::u16string> MemoLines() {
  // The indented lines begin with an ideographic space.
  return {
      u"○現在のレイヤ",
      u"（書込みレイヤ）に",
      u"\u3000作図します",
      u"○選択した文字、",
      u"\u3000寸法図形の寸法文字",
      u"\u3000の中心に円を作図します",
      u"○文字を囲む円の場合は",
      u"\u3000文字BOXの対角線の半分",
      u"\u3000を半径値とします",
      u"\u3000その場合、細かい値に",
      u"\u3000なりますので図寸mm指定",
      u"\u3000での丸め（切り上げ）を",
      u"\u3000行うようになっています",
      u"○文字を囲む円の場合",
      u"\u3000特殊文字等には未対応です",
      u"○二重円にする場合は",
      u"\u3000半径2増分値を入力して",
      u"\u3000下さい",
      u"\u3000未入力,又は0値の場合は",
      u"\u3000二重円になりません",
      u"\u3000三重円も同様です",
      u"\u3000",
      u"◆ブロック図形内のもの",
      u"\u3000は処理出来ませんので",
      u"\u3000御注意下さい。",
      u"\u3000ブロック編集内で行う",
      u"\u3000場合には、本ソフトを",
      u"\u3000Jw_cadのインストール・",
      u"\u3000フォルダに配置して",
      u"\u3000実行を行う必要がある",
      u"\u3000場合があります。",
  };
}

} // namespace FormText
