// The dialog's fixed texts and list items, shared by the logic and both front
// ends so that every one of them shows the same words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FormText {

inline constexpr std::u16string_view kTitle = u"Kovex\uFF0D文字の中心位置に円を作図";
inline constexpr std::u16string_view kRadiusMessage = u"半径値を入力して下さい";
// The status text when JWC_TEMP.TXT is there but could not be read: OK then
// leaves it as the host wrote it, and the host draws nothing.
inline constexpr std::u16string_view kUnreadableStatus =
    u"JWC_TEMP.TXTを読み込めません（OKでも作図しません）";

// ComboBox3, filled at design time with index 0 selected.
inline constexpr std::array<std::u16string_view, 5> kRoundingItems = {u"1", u"0.1", u"0.01",
                                                                      u"0.001", u"0.0001"};

// ComboBox1: "現在線色", "線色1".."線色9", "SXF-1".."SXF-256" (266 items).
std::vector<std::u16string> LineColourItems();
// ComboBox2: "現在線種", "線種1".."線種9", "ランダム線1".."ランダム線5", "倍長線種1".."倍長線種4",
// "SXF-1".."SXF-32" (51 items).
std::vector<std::u16string> LineTypeItems();

// The notes beside the controls (Memo1), 31 lines.
std::vector<std::u16string> MemoLines();

} // namespace FormText
