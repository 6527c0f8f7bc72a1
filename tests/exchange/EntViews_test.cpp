#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace JwwGaibu;

namespace {

// A model holding k records of the kind numbered k (one line, two circles, ... fifteen
// "sg" solids), appended kind after kind, so that a view wired to the wrong array or
// count shows a wrong length. Blocks have no adder: they are appended by hand.
TJGdata CountedKinds() {
  TJGdata jg;
  jg.S_Init();
  for (int32_t k = 1; k <= kEntKindCount; ++k) {
    for (int32_t i = 0; i < k; ++i) {
      const double x = i;
      switch (k) {
      case kEntLine:
        jg.A_Line(x, 0, x, 1);
        break;
      case kEntCirc:
        jg.A_Circle(x, 0, 1);
        break;
      case kEntArc:
        jg.A_Arc(x, 0, 1, 0, 1, 1, 0);
        break;
      case kEntText:
        jg.A_Text(1, x, 0, 1, 0, u"字");
        break;
      case kEntPnt:
        jg.A_Ten(x, 0);
        break;
      case kEntMark:
        jg.A_Mark(x, 0, 1, 0, 1);
        break;
      case kEntDim:
        jg.A_Dim(x, 0, x, 1, x, 0, 1, 0, u"1");
        break;
      case kEntBlk:
        jg.SetEntNo(kEntBlk, jg.EntBlkN);
        ++jg.EntBlkN;
        jg.EntBlk.resize(1000);
        jg.EntBlk[static_cast<size_t>(jg.EntBlkN) - 1].px = x;
        break;
      case kEntSld2:
        jg.A_Solid2(x, 0, x, 1);
        break;
      case kEntSld3:
        jg.A_Solid3(x, 0, x, 1, x + 1, 0);
        break;
      case kEntSld4:
        jg.A_Solid4(x, 0, x, 1, x + 1, 1, x + 1, 0);
        break;
      case kEntSldC:
        jg.A_SolidC(x, 0, 1, 1, 0, 0, 1, 0);
        break;
      case kEntSldE:
        jg.A_SolidD(x, 0, 1, 1, 0, 0, 1, 0);
        break;
      case kEntSldO:
        jg.A_SolidO(x, 0, 2, 1, 0, 0, 1, 1);
        break;
      case kEntSldG:
        jg.A_SolidG(x, 0, 2, 1, 0, 0, 1, 1);
        break;
      }
    }
  }
  return jg;
}

// Length of each kind's view and whether it starts at the kind's array, for one model.
struct TViewFacts {
  size_t length;
  bool atArray;
};

template <class T, class R> TViewFacts Facts(std::span<T> v, const std::vector<R>& a) {
  return {v.size(), v.data() == a.data()};
}

// In the order of the kinds' numbers; the counts CountedKinds gives each kind tell a
// view wired to another kind's array apart.
std::vector<TViewFacts> AllViews(const TJGdata& jg) {
  std::vector<TViewFacts> v;
  ForEachKind([&](auto kind) {
    using K = decltype(kind);
    v.push_back(Facts(K::View(jg), K::Array(jg)));
  });
  return v;
}

TEST(EntViews, EachKindsViewEndsAtItsCountNotAtItsSpares) {
  TJGdata jg = CountedKinds();
  const std::vector<TViewFacts> views = AllViews(jg);
  ASSERT_EQ(views.size(), static_cast<size_t>(kEntKindCount));
  for (size_t k = 1; k <= kEntKindCount; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    EXPECT_EQ(views[k - 1].length, k);
    EXPECT_TRUE(views[k - 1].atArray);
  }
  EXPECT_EQ(jg.EntText.size(), 1000u); // the spares the views leave out
  EXPECT_EQ(jg.Order().size(), kEntKindCount * (kEntKindCount + 1) / 2u); // 1 + 2 + ...
  EXPECT_EQ(jg.Order().data(), jg.EntNo.data());

  // The non-const views are the same records, open to change.
  jg.Texts()[3].st = u"changed";
  EXPECT_EQ(jg.EntText[3].st, u"changed");
  EXPECT_EQ(jg.Lines().size(), std::as_const(jg).Lines().size());
}

TEST(EntViews, EmptyNegativeAndOverlongCountsStayWithinTheArray) {
  const TJGdata empty;
  for (const TViewFacts& f : AllViews(empty)) EXPECT_EQ(f.length, 0u);
  EXPECT_TRUE(empty.Order().empty());

  TJGdata jg = CountedKinds();
  struct TCase {
    const char* name;
    int32_t count;
    size_t length;
  } const cases[] = {
      {"negative count", -5, 0},
      {"zero", 0, 0},
      {"beyond the array", 5000, 1000},
      {"largest count", INT32_MAX, 1000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    jg.EntTextN = c.count;
    jg.EntN = c.count;
    EXPECT_EQ(jg.Texts().size(), c.length);
    EXPECT_LE(jg.Order().size(), jg.EntNo.size());
  }
  jg.EntText.clear(); // DataFree-like: a count beside an emptied array
  jg.EntTextN = 6;
  EXPECT_TRUE(jg.Texts().empty());
}

// What the visitor was handed, one word per call.
struct TTrace {
  std::vector<std::string> calls;
  void operator()(const TJwwEntLine& r) { calls.push_back("line " + std::to_string(r.x1)); }
  void operator()(const TJwwEntText& r) { calls.push_back("text " + std::to_string(r.x1)); }
  void operator()(const TJwwEntBlk& r) { calls.push_back("block " + std::to_string(r.px)); }
  void operator()(const TJwwEntSldC& r, const TJwwEntNo& en) {
    calls.push_back((en.yn == kEntSldC ? "sc " : "se ") + std::to_string(r.cx));
  }
};

TEST(EntViews, VisitorFollowsTheOrderListAndTellsSharedRecordTypesApart) {
  TJGdata jg;
  jg.S_Init();
  jg.A_Text(1, 1, 0, 1, 0, u"a");
  jg.A_SolidD(2, 0, 1, 1, 0, 0, 1, 0); // kind 13, "se"
  jg.A_Line(3, 0, 3, 1);
  jg.A_Circle(4, 0, 1);                // no overload: skipped
  jg.A_SolidC(5, 0, 1, 1, 0, 0, 1, 0); // kind 12, "sc"
  jg.SetEntNo(kEntBlk, 0);
  jg.EntBlkN = 1;
  jg.EntBlk.resize(1000);
  jg.EntBlk[0].px = 6;
  jg.A_Text(1, 7, 0, 1, 0, u"b");

  TTrace trace;
  std::as_const(jg).VisitEnts(trace);
  EXPECT_EQ(trace.calls,
            (std::vector<std::string>{"text 1.000000", "se 2.000000", "line 3.000000",
                                      "sc 5.000000", "block 6.000000", "text 7.000000"}));
}

TEST(EntViews, VisitorSkipsEntriesThatNameNoRecord) {
  TJGdata jg;
  jg.S_Init();
  jg.A_Line(1, 0, 1, 1);
  jg.A_Line(2, 0, 2, 1);
  jg.SetEntNo(0, 0);         // kind 0
  jg.SetEntNo(kEntKindCount + 1, 0); // unknown kind
  jg.SetEntNo(kEntLine, -1); // negative index
  jg.SetEntNo(kEntLine, 2);  // a spare slot beyond the count
  jg.SetEntNo(kEntText, 0);  // a kind with no records at all
  jg.SetEntNo(kEntLine, 1);
  std::vector<double> xs;
  jg.VisitEnts([&](const TJwwEntLine& l) { xs.push_back(l.x1); });
  EXPECT_EQ(xs, (std::vector<double>{1, 2, 2}));

  jg.EntN = 100000; // a count beyond the order list is cut to it
  xs.clear();
  jg.VisitEnts([&](const TJwwEntLine& l) { xs.push_back(l.x1); });
  EXPECT_EQ(xs.size(), 3u);
}

TEST(EntViews, VisitorChangesRecordsOfANonConstModel) {
  TJGdata jg;
  jg.S_Init();
  jg.A_Line(0, 0, 1, 0);
  jg.A_Text(1, 0, 0, 1, 0, u"a");
  jg.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"1");
  // Move the selection onto layer 5, whatever its kind.
  jg.VisitEnts([](auto& rec) { rec.att.Lay = 5; });
  EXPECT_EQ(jg.EntLine[0].att.Lay, 5);
  EXPECT_EQ(jg.EntText[0].att.Lay, 5);
  EXPECT_EQ(jg.EntDim[0].att.Lay, 5);
}

TEST(EntViews, VisitorThatAppendsCoversOnlyTheEntriesThereWere) {
  TJGdata jg;
  jg.S_Init();
  for (int i = 0; i < 999; ++i) jg.A_Line(i, 0, i, 1);
  int32_t visited = 0;
  // Every visit appends a line: the arrays move past 1000 during the walk.
  jg.VisitEnts([&](const TJwwEntLine& l) {
    ++visited;
    const double x = l.x1; // read before the append may move the record
    jg.A_Line(x, 5, x, 6);
  });
  EXPECT_EQ(visited, 999);
  EXPECT_EQ(jg.EntLineN, 1998);
}

TEST(EntViews, OverloadsJoinLambdasIntoOneVisitor) {
  TJGdata jg;
  jg.S_Init();
  jg.A_Circle(0, 0, 2);
  jg.A_Text(1, 0, 0, 1, 0, u"ab");
  jg.A_Circle(0, 0, 3);
  double radii = 0;
  std::u16string texts;
  jg.VisitEnts(TOverloads{[&](const TJwwEntCircle& c) { radii += c.cr; },
                          [&](const TJwwEntText& t) { texts += t.st; }});
  EXPECT_EQ(radii, 5);
  EXPECT_EQ(texts, u"ab");
}

} // namespace
