/*
 * Builds the two pick lists for line colour and line type, and the fixed lines of the notes, as
 * new UTF-16 vectors on every call. A list entry is identified by its position, so the order and
 * length of the numbered groups must stay as they are.
 */
#include "FormText.h"

#include <string>

namespace FormText {

namespace {

// Numbered items "<prefix>1" .. "<prefix><n>", appended to list.
void AddNumbered(std::vector<std::u16string>& list, std::u16string_view prefix, int32_t n) {
  for (int32_t i = 1; i <= n; ++i) {
    std::u16string item(prefix);
    // std::to_string gives ASCII digits only, so widening each char keeps its value.
    for (char c : std::to_string(i)) item += static_cast<char16_t>(c);
    list.push_back(item);
  }
}

} // namespace

std::vector<std::u16string> LineColourItems() {
  std::vector<std::u16string> list{u"現在線色"};
  AddNumbered(list, u"線色", 9);
  // Index 0 is the current colour and 1 to 9 the numbered ones, so SXF-n sits at index n + 9.
  AddNumbered(list, u"SXF-", 256);
  return list;
}

std::vector<std::u16string> LineTypeItems() {
  std::vector<std::u16string> list{u"現在線種"};
  AddNumbered(list, u"線種", 9);
  AddNumbered(list, u"ランダム線", 5);
  AddNumbered(list, u"倍長線種", 4);
  // Follows 1 + 9 + 5 + 4 entries, so SXF-1 is index 19 and SXF-32 index 50.
  AddNumbered(list, u"SXF-", 32);
  return list;
}

std::vector<std::u16string> MemoLines() {
  const std::u16string in = u"\u3000"; // the notes' indent: an ideographic space
  return {
      u"○現在のレイヤ",
      u"（書込みレイヤ）に",
      in + u"作図します",
      u"○選択した文字、",
      in + u"寸法図形の寸法文字",
      in + u"の中心に円を作図します",
      u"○文字を囲む円の場合は",
      in + u"文字BOXの対角線の半分",
      in + u"を半径値とします",
      in + u"その場合、細かい値に",
      in + u"なりますので図寸mm指定",
      in + u"での丸め（切り上げ）を",
      in + u"行うようになっています",
      u"○文字を囲む円の場合",
      in + u"特殊文字等には未対応です",
      u"○二重円にする場合は",
      in + u"半径2増分値を入力して",
      in + u"下さい",
      in + u"未入力,又は0値の場合は",
      in + u"二重円になりません",
      in + u"三重円も同様です",
      in,
      u"◆ブロック図形内のもの",
      in + u"は処理出来ませんので",
      in + u"御注意下さい。",
      in + u"ブロック編集内で行う",
      in + u"場合には、本ソフトを",
      in + u"Jw_cadのインストール・",
      in + u"フォルダに配置して",
      in + u"実行を行う必要がある",
      in + u"場合があります。",
  };
}

} // namespace FormText
