// The re-emission with its overrides by name: the same lines as the eight-integer
// calls, and whether the walk completed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {
namespace {

using Lines = std::vector<std::string>;

// Every kind of entity, curves included, as the host sends them.
const std::string kEveryKind = std::string(JWW_FIXTURES_DIR) + "/services/every_kind.txt";

Lines Out(const TJGdata& jg) {
  Lines v;
  for (int32_t i = 0; i < jg.t_MemN; ++i) v.push_back(MyFunc::Utf16ToUtf8(jg.t_Mem[i]));
  return v;
}

// The fixture read and ready for writing, with a line of the tool's own already in
// the buffer.
void Load(TJGdata& jg) {
  jg.OpenTempFile(MyFunc::Utf8ToUtf16(kEveryKind));
  jg.S_Init();
  jg.SendMem(u"h#tool");
}

struct TCase {
  const char* name;
  TEntOverrides named;
  int32_t a[8];
};

const TCase kCases[] = {
    {"every field kept", {}, {-1, -1, -1, -1, -1, -1, -1, 0}},
    {"the other keep values of group and layer, a solid colour not asked for",
     {.LGrp = 16, .Lay = -5, .SolidRGB = 12345},
     {16, -5, -1, -1, -1, -1, -1, 12345}},
    {"onto layer 5 in colour 5", {.Lay = 5, .Col = 5}, {-1, 5, 5, -1, -1, -1, -1, 0}},
    {"every field set",
     {.LGrp = 3, .Lay = 4, .Col = 6, .Ltp = 2, .Wid = 3, .TextCol = 7, .Mbs = 8},
     {3, 4, 6, 2, 3, 7, 8, 0}},
    {"solids in one RGB colour",
     {.Col = 10, .SolidRGB = 0x123456},
     {-1, -1, 10, -1, -1, -1, -1, 0x123456}},
    {"out-of-range values reach the state commands",
     {.Col = -2, .Ltp = 0, .Wid = -2, .TextCol = 0, .Mbs = 9},
     {-1, -1, -2, 0, -2, 0, 9, 0}},
};

TEST(NamedReemit, WritesTheSameLinesAsTheEightIntegerCalls) {
  Lines kept[2];
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int p = 0; p < 2; ++p) {
      SCOPED_TRACE(p ? "S_EntAllp" : "S_EntAll");
      TJGdata byNumber, byName;
      Load(byNumber);
      Load(byName);
      const int32_t* a = c.a;
      bool done;
      if (p) {
        byNumber.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        done = byName.S_EntAllp(c.named);
      } else {
        byNumber.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        done = byName.S_EntAll(c.named);
      }
      EXPECT_TRUE(done);
      const Lines lines = Out(byName);
      EXPECT_EQ(lines, Out(byNumber));
      ASSERT_GT(lines.size(), 20u);
      EXPECT_EQ(lines.front(), "h#tool");
      // The cases are told apart: only the keeping ones write what keeping writes.
      if (&c - kCases < 2) {
        if (kept[p].empty()) kept[p] = lines;
        EXPECT_EQ(lines, kept[p]);
      } else {
        EXPECT_NE(lines, kept[p]);
      }
    }
  }
}

TEST(NamedReemit, TellsWhetherTheWalkCompleted) {
  struct TStopCase {
    const char* name;
    int stopAtPoll; // 1-based poll that answers "stop"; 0: never
    bool allDone;   // S_EntAll completes
    bool allpDone;  // S_EntAllp completes
  } const cases[] = {
      {"never stopped", 0, true, true},
      {"stopped at the first poll", 1, false, false},
      // Fewer than 100 entities: S_EntAll polls once, S_EntAllp again per curve number.
      {"stopped at the second poll", 2, true, false},
  };
  for (const TStopCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int p = 0; p < 2; ++p) {
      SCOPED_TRACE(p ? "S_EntAllp" : "S_EntAll");
      TJGdata jg;
      Load(jg);
      int polls = 0;
      jg.EscPoll = [&] { return ++polls == c.stopAtPoll; };
      const bool done = p ? jg.S_EntAllp({.Col = 5}) : jg.S_EntAll({.Col = 5});
      EXPECT_EQ(done, p ? c.allpDone : c.allDone);
      const Lines lines = Out(jg);
      if (done) {
        EXPECT_EQ(lines.front(), "h#tool");
      } else {
        // Everything went, the tool's own line too; at most the closing group and layer.
        EXPECT_LE(lines.size(), 2u);
        for (const std::string& l : lines)
          EXPECT_TRUE(l.starts_with("lg") || l.starts_with("ly")) << l;
      }
    }
  }
}

} // namespace
} // namespace JwwGaibu
