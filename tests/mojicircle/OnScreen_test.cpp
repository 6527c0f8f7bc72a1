// Where the window goes when its saved place is shown by no monitor.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "OnScreen.h"

namespace {

struct TPlaceCase {
  const char* name;
  TScreenRect window;
  std::vector<TScreenRect> workAreas;
  TScreenRect placed;
  friend void PrintTo(const TPlaceCase& c, std::ostream* os) { *os << c.name; }
};

// A window of 501 x 295 (the dialog at 96 DPI) with its left and top edges there.
TScreenRect Window(int32_t left, int32_t top) { return {left, top, left + 501, top + 295}; }
constexpr int32_t kTitle = 26;
const TScreenRect kMain{0, 0, 1920, 1040};      // 1920 x 1080 with the task bar below
const TScreenRect kLeftOf{-1280, 0, 0, 984};    // a second monitor left of it
const TScreenRect kBarOnTop{0, 40, 1920, 1080}; // the task bar along the top

class OnScreen : public testing::TestWithParam<TPlaceCase> {};

TEST_P(OnScreen, KeepsTheTitleBarReachable) {
  const TPlaceCase& c = GetParam();
  EXPECT_EQ(KeepOnScreen(c.window, kTitle, c.workAreas), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnScreen,
    testing::Values(
        TPlaceCase{"Default", Window(50, 50), {kMain}, Window(50, 50)},
        // Only the title bar must be on the screen: the rest may hang over.
        TPlaceCase{"BodyBelowTheWorkArea", Window(50, 1000), {kMain}, Window(50, 1000)},
        TPlaceCase{"TitleBarAtTheBottomEdge",
                   Window(50, 1040 - kTitle),
                   {kMain},
                   Window(50, 1040 - kTitle)},
        TPlaceCase{
            "TitleBarOnePixelBelow", Window(50, 1041 - kTitle), {kMain}, Window(50, 1040 - 295)},
        TPlaceCase{"OnTheSecondMonitor", Window(-900, 300), {kMain, kLeftOf}, Window(-900, 300)},
        // The second monitor since unplugged, or never there (as under Wine).
        TPlaceCase{"FarAway", Window(30000, -30000), {kMain}, Window(1920 - 501, 0)},
        TPlaceCase{"SecondMonitorUnplugged", Window(-900, 300), {kMain}, Window(0, 300)},
        TPlaceCase{"AboveTheTop", Window(100, -10), {kMain}, Window(100, 0)},
        TPlaceCase{"UnderTheTaskBarOnTop", Window(100, 10), {kBarOnTop}, Window(100, 40)},
        TPlaceCase{"PartlyOffTheRight", Window(1500, 100), {kMain}, Window(1920 - 501, 100)},
        // Across two monitors: onto the one that shows more of it.
        TPlaceCase{
            "AcrossTwoMonitorsMostlyRight", Window(-200, 100), {kMain, kLeftOf}, Window(0, 100)},
        TPlaceCase{
            "AcrossTwoMonitorsMostlyLeft", Window(-300, 100), {kMain, kLeftOf}, Window(-501, 100)},
        // Off both: the nearer one.
        TPlaceCase{"NearestOfTwo", Window(-5000, 200), {kMain, kLeftOf}, Window(-1280, 200)},
        TPlaceCase{"LargerThanTheWorkArea", {5000, 5000, 7500, 7000}, {kMain}, {0, 0, 2500, 2000}},
        TPlaceCase{"NoMonitorKnown", Window(30000, -30000), {}, Window(30000, -30000)},
        // Sums that would overflow 32 bits.
        TPlaceCase{"AtTheEdgesOfTheRange",
                   {2147482000, -2147483000, 2147482501, -2147482705},
                   {kMain},
                   Window(1920 - 501, 0)}),
    [](const testing::TestParamInfo<TPlaceCase>& info) { return std::string(info.param.name); });

} // namespace
