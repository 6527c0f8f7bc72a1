// The commands through the C interface write what the C++ model's write: every
// state and entity command, the re-emission with overrides by name (a zero-filled
// struct keeps every value), writing a record by kind number, and Save.
#include "Layout.h"
#include "TwoWriters.h"

#include <JwwGaibu/TextFile.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using JwwGaibu::TJGdata;

const std::string kEveryKind = std::string(JWW_FIXTURES_DIR) + "/services/every_kind.txt";

struct TBoth {
  TJGdata cpp;
  jwg_model* c = jwg_create();
  TBoth() {
    EXPECT_EQ(cpp.Open(MyFunc::Utf8ToUtf16(kEveryKind)), JwwGaibu::TOpenResult::Read);
    int32_t result = -1;
    EXPECT_EQ(jwg_Open(c, kEveryKind.c_str(), -1, &result), JWG_OK);
    EXPECT_EQ(result, JWG_OPEN_READ);
  }
  ~TBoth() { jwg_free(c); }
};

std::string FileBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(CapiCommands, EveryCommandWritesWhatTheCppCommandWrites) {
  TBoth both;
  TJGdata& cpp = both.cpp;
  jwg_model* c = both.c;
  STEP0(S_Init);
  TEXT_STEP(SendMem, u"bz");
  TEXT_STEP(S_Comment, u"注記 comment");
  STEP0(S_Area);
  // State commands, in range and out of it, both modes.
  STEP(S_LGrp, 3);
  STEP(S_Lay, -1);
  STEP(S_LGrp, 3);
  STEP(S_Lay, 15);
  STEP(S_Col, 12, 1);
  STEP(S_Col, 400, 0);
  STEP(S_Ltp, 19, 1);
  STEP(S_Wid, -1);
  STEP(S_Wid, 40000);
  STEP(S_Mjs, 0, 2.5, 3.5, 0.25, 7, 0);
  STEP(S_Mjs, 12, 0, 0, 0, 0, 0);
  STEP(S_Mjs, 3, 0, 0, 0, 0, 1);
  STEP(S_Mbs, 9);
  STEP(S_Mbs, 4);
  TEXT_STEP(S_Font, u"ＭＳ ゴシック");
  TEXT_STEP(S_Font, u"");
  STEP(S_PCol, 5, 1);
  STEP(S_SCol, 0x123456);
  STEP(S_SColRGB, 10, 300, 20);
  STEP(S_Col, 10, 0);
  STEP(S_Attr, 1 | 4 | 16);
  cpp.S_Attr(1, 0, 1, 0, 0);
  ASSERT_EQ(jwg_S_Attr5(c, 1, 0, 1, 0, 0), JWG_OK);
  // Entity commands, with the degenerate ones that write nothing.
  STEP(S_Line, 0, 0, 100.125, 50);
  STEP(S_Line, 1, 1, 1, 1);
  STEP(S_Ten, -3.5, 4);
  STEP(S_Mark, 1, 2, 0, 45, 99);
  STEP(S_Circle, 5, 5, 2.5);
  STEP(S_Circle, 5, 5, 0);
  STEP(S_Arc, 0, 0, 10, 0, 90, 0.5, 30);
  TEXT_STEP(S_Text, u"平面図 Ａ－Ａ", 1, 10, 20, 1, 1);
  TEXT_STEP(S_Text, u"\U0001F600 emoji", 0, 10, 20, 1, 0);
  TEXT_STEP(S_Text, u"  \u3000 ", 0, 10, 20, 1, 0);
  TEXT_STEP(S_Dim, u"", 0, -10, 100, -10, 50, -8, 1, 0);
  TEXT_STEP(S_Dim, u"1,000", 0, -10, 100, -10, 50, -8, 1, 0);
  STEP0(S_PLineStart);
  STEP(S_PLineSet, 0, 0, 10, 0);
  STEP(S_PLineSet, 10, 0, 10, 10);
  STEP0(S_PLine);
  STEP0(S_PLineEnd);
  STEP(S_PLineSet, 0, 0, 1, 1);
  STEP0(S_PLineReset);
  STEP(S_Solid2, 0, 0, 10, 10);
  STEP(S_Solid3, 0, 0, 10, 0, 5, 5);
  STEP(S_Solid4, 0, 0, 10, 0, 10, 10, 0, 10);
  STEP(S_Solid4, 0, 0, 0, 0, 10, 10, 0, 10);
  STEP(S_SolidC, 0, 0, 5, 1, 0, 0, 360, 100);
  STEP(S_SolidD, 0, 0, 5, 1, 0, 0, 360, 0);
  STEP(S_SolidO, 0, 0, 5, 1, 0, 0, 360, 2);
  STEP(S_SolidG, 0, 0, 5, 1, 0, 0, 360, 7);
  EXPECT_EQ(CommandsOf(c), CommandsOf(cpp));
  EXPECT_GT(cpp.t_MemN, 40);

  // The answer on the disk, byte for byte, in the file's encoding.
  const fs::path dir =
      fs::temp_directory_path() /
      ("capi_commands_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  ASSERT_EQ(cpp.Save(MyFunc::Utf8ToUtf16((dir / "cpp.txt").string())),
            JwwGaibu::TSaveResult::Written);
  int32_t result = -1;
  ASSERT_EQ(jwg_Save(c, (dir / "c.txt").string().c_str(), -1, &result), JWG_OK);
  EXPECT_EQ(result, JWG_SAVE_WRITTEN);
  EXPECT_EQ(FileBytes(dir / "c.txt"), FileBytes(dir / "cpp.txt"));
  fs::remove_all(dir);
}

TEST(CapiCommands, ReemissionWithOverridesByName) {
  // Each: the C struct, and the C++ overrides it stands for.
  struct TCase {
    jwg_Overrides c;
    JwwGaibu::TEntOverrides cpp;
    bool polylines;
  };
  jwg_Overrides recolour{};
  recolour.set = JWG_SET_LAY | JWG_SET_COL | JWG_SET_TEXTCOL;
  recolour.Lay = 5, recolour.Col = 5, recolour.TextCol = 5;
  jwg_Overrides every{JWG_SET_LGRP | JWG_SET_LAY | JWG_SET_COL | JWG_SET_LTP | JWG_SET_WID |
                          JWG_SET_TEXTCOL | JWG_SET_MBS,
                      2,
                      3,
                      10,
                      4,
                      5,
                      6,
                      7,
                      0x00FF00,
                      0};
  jwg_Overrides ignored{}; // values without their bits count for nothing
  ignored.Lay = 9, ignored.Col = 9, ignored.SolidRGB = 1;
  const TCase cases[] = {
      {jwg_Overrides{}, {}, false},
      {jwg_Overrides{}, {}, true},
      {recolour, {.Lay = 5, .Col = 5, .TextCol = 5}, false},
      {every, {2, 3, 10, 4, 5, 6, 7, 0x00FF00}, true},
      {ignored, {.SolidRGB = 1}, false},
  };
  for (const TCase& k : cases) {
    TBoth both;
    int32_t completed = -1;
    const bool done = k.polylines ? both.cpp.S_EntAllp(k.cpp) : both.cpp.S_EntAll(k.cpp);
    ASSERT_EQ((k.polylines ? jwg_S_EntAllp : jwg_S_EntAll)(both.c, &k.c, &completed), JWG_OK);
    EXPECT_EQ(completed, done ? 1 : 0);
    EXPECT_EQ(CommandsOf(both.c), CommandsOf(both.cpp)) << "overrides set " << k.c.set;
    EXPECT_GT(both.cpp.t_MemN, 10);
  }
  TBoth none; // NULL keeps every value too
  ASSERT_EQ(jwg_S_EntAll(none.c, nullptr, nullptr), JWG_OK);
  none.cpp.S_EntAll(JwwGaibu::TEntOverrides{});
  EXPECT_EQ(CommandsOf(none.c), CommandsOf(none.cpp));
}

// Every record of the model written back by kind number: the C records fetched
// from the C model and handed in again write what S_Ent writes with the C++ ones,
// and both refuse the same ones (a block, kind 8).
TEST(CapiCommands, WritingEveryRecordByKindNumber) {
  TBoth both;
  both.cpp.S_Init();
  ASSERT_EQ(jwg_S_Init(both.c), JWG_OK);
  JwwGaibu::ForEachKind([&](auto kind) {
    using K = decltype(kind);
    constexpr int32_t size = static_cast<int32_t>(JwgCapi::TLayout<typename K::Rec>::size);
    int32_t n = -1;
    ASSERT_EQ(jwg_count(both.c, K::yn, &n), JWG_OK);
    const auto view = K::View(both.cpp);
    ASSERT_EQ(static_cast<size_t>(n), view.size()) << K::name;
    EXPECT_GT(n, 0) << K::name;
    std::vector<unsigned char> recs(static_cast<size_t>(n) * size);
    ASSERT_EQ(jwg_records(both.c, K::yn, recs.data(), n, size), JWG_OK);
    for (int32_t i = 0; i < n; ++i) {
      const bool cppDone = both.cpp.S_Ent(K::yn, view[static_cast<size_t>(i)]);
      int32_t done = -1;
      ASSERT_EQ(jwg_S_Ent(both.c, K::yn, recs.data() + static_cast<size_t>(i) * size, size, &done),
                JWG_OK);
      EXPECT_EQ(done, cppDone ? 1 : 0) << K::name;
      // The records fetched before the call changed the model are fetched again:
      // their strings ended with it.
      ASSERT_EQ(jwg_records(both.c, K::yn, recs.data(), n, size), JWG_OK);
    }
  });
  EXPECT_EQ(CommandsOf(both.c), CommandsOf(both.cpp));
  // A kind of no number, a struct of another kind's size.
  jwg_EntLine line{};
  EXPECT_EQ(jwg_S_Ent(both.c, 16, &line, sizeof line, nullptr), JWG_ERR_ARGUMENT);
  EXPECT_EQ(jwg_S_Ent(both.c, jwg_kEntCirc, &line, sizeof line, nullptr), JWG_ERR_ARGUMENT);
  EXPECT_NE(std::string(jwg_message(both.c)).find("jwg_EntCircle"), std::string::npos)
      << jwg_message(both.c);
}

} // namespace
