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
// The status text when there is no JWC_TEMP.TXT beside the program (started by
// hand, or from another folder): OK then creates none.
inline constexpr std::u16string_view kMissingStatus =
    u"JWC_TEMP.TXTがありません（OKでも作図しません）";

// What became of JWC_TEMP.TXT when the answer could not be written (a full
// disk), told before the window closes: the host draws nothing in every case.
// The file was removed (or there was none left), so that the host does not draw
// an answer that stopped part-way.
inline constexpr std::u16string_view kWriteFailedRemoved = u"JWC_TEMP.TXTに書き込めませんでした。\n"
                                                           u"（ディスクの空き不足など）\n"
                                                           u"途中までの作図にならないよう、\n"
                                                           u"JWC_TEMP.TXTを削除しました。\n"
                                                           u"円は作図されません。";
// It could be neither written nor removed, and was left empty.
inline constexpr std::u16string_view kWriteFailedEmptied = u"JWC_TEMP.TXTに書き込めませんでした。\n"
                                                           u"（ディスクの空き不足など）\n"
                                                           u"削除も出来なかったため、\n"
                                                           u"JWC_TEMP.TXTを空にしました。\n"
                                                           u"円は作図されません。";
// It could not even be opened for writing: it holds what the host wrote.
inline constexpr std::u16string_view kWriteFailedKept = u"JWC_TEMP.TXTに書き込めませんでした。\n"
                                                        u"（ディスクの空き不足など）\n"
                                                        u"JWC_TEMP.TXTは元のままです。\n"
                                                        u"円は作図されません。";

// The folder beside the program was moved or removed while the window was open:
// nothing was written, and nothing removed.
inline constexpr std::u16string_view kWriteFailedFolderGone =
    u"JWC_TEMP.TXTに書き込めませんでした。\n"
    u"（実行中にフォルダが移動または削除されました）\n"
    u"何も書き込まず、削除もしていません。\n"
    u"円は作図されません。";

// The controls' texts, named after their controls; "&" marks the access key.
inline constexpr std::u16string_view kButton1 = u"ＯＫ (&Y)";
inline constexpr std::u16string_view kButton2 = u"キャンセル (&N)";
inline constexpr std::u16string_view kLabel3 = u"線色";
inline constexpr std::u16string_view kLabel4 = u"線種";
inline constexpr std::u16string_view kLabel9 = u"線幅";
inline constexpr std::u16string_view kLabel10 = u"1/100mm単位";
inline constexpr std::u16string_view kGroupBox2 = u"作図タイプ(&S)";
inline constexpr std::u16string_view kRadioButton1 = u"半径値指定";
inline constexpr std::u16string_view kRadioButton2 = u"文字を囲む円";
inline constexpr std::u16string_view kLabel2 = u"図寸mm";
inline constexpr std::u16string_view kLabel1 = u"丸め：";
inline constexpr std::u16string_view kLabel5 = u"半径2増分";
inline constexpr std::u16string_view kLabel6 = u"図寸mm(二重円)";
inline constexpr std::u16string_view kLabel7 = u"半径3増分";
inline constexpr std::u16string_view kLabel8 = u"図寸mm(三重円)";
// The radius field (Edit2) has no label of its own in the window, where the
// fixed-radius option stands before it; a front end that names it says this.
inline constexpr std::u16string_view kRadiusField = u"半径";

// A control's text as a name in running text: without its access key
// ("作図タイプ(&S)" is "作図タイプ") and without a closing colon ("丸め：" is "丸め").
std::u16string Bare(std::u16string_view text);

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
