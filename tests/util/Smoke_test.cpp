/*
 * Shows that a test program builds and links against the library, through one call.
 */
#include "MyFunc.h"

#include <gtest/gtest.h>

TEST(Smoke, Links) { EXPECT_EQ(MyFunc::StrLength(u""), 0); }
