// The console's number forms: a flag accepts exactly the texts that the dialog
// reads as the number they show, so that nothing typed on a command line is
// silently read as 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Options.h"

namespace {

struct TFormCase {
  const char* text;
  bool accepted;
};

TEST(Options, DecimalNumbersAreThoseTheRadiusFieldReads) {
  const TFormCase cases[] = {
      {"2", true},   {"-0.5", true}, {"+2.5", true},   {"1.5e-3", true}, {"1E3", true},
      {".5", true},  {"5.", true},   {"0", true},      {"-0", true},     {"", false},
      {"-", false},  {"+-1", false}, {"--1", false},   {"1e", false},    {"e5", false},
      {".", false},  {"inf", false}, {"nan", false},   {"0x10", false},  {"1,5", false},
      {" 2", false}, {"2 ", false},  {"1e999", false}, {"1-2", false},   {"1.2.3", false},
  };
  for (const TFormCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsDecimalNumber(c.text), c.accepted);
    if (c.accepted) {
      // The dialog reads the same value the text shows, not the fallback 0.
      const double read = MyFunc::StrToFloatSafe(MyFunc::Utf8ToUtf16(c.text));
      EXPECT_EQ(read, std::stod(c.text));
    }
  }
}

TEST(Options, WholeNumbersAreThoseTheWidthFieldReads) {
  const TFormCase cases[] = {
      {"25", true},         {"-5", true},          {"+7", true},          {"0", true},
      {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"12.5", false},
      {"", false},          {"abc", false},        {"0x10", false},       {"$10", false},
      {"1e2", false},       {" 1", false},         {"+-1", false},
  };
  for (const TFormCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsWholeNumber(c.text), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(MyFunc::StrToIntSafe(MyFunc::Utf8ToUtf16(c.text)), std::stoi(c.text));
    }
  }
}

// argv for ParseOptions, program name first.
bool Parse(std::vector<std::string> args, TOptions& options, std::string& error) {
  args.insert(args.begin(), "mojicircle");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(Options, ValuesAfterTheFlagOrAfterEquals) {
  TOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--colour=3", "--linetype", "50", "--round=0", "--radius", "-1",
                     "--radius2=", "--width", "+7", "--dir=a=b", "--ok", "--"},
                    o, error))
      << error;
  EXPECT_EQ(o.colour, 3);
  EXPECT_EQ(o.linetype, 50);
  EXPECT_EQ(o.round, 0);
  EXPECT_EQ(o.radius, "-1"); // a value may begin with "-"
  EXPECT_EQ(o.radius2, "");  // empties the field
  EXPECT_EQ(o.width, "+7");
  EXPECT_EQ(o.dir, "a=b");
  EXPECT_TRUE(o.ok);
  EXPECT_FALSE(o.radius3.has_value());
}

} // namespace
