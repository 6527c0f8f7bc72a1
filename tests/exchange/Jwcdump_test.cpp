// jwcdump's JSON form of the model: strings keep every UTF-16 unit, doubles read back
// to the same value, the keys and array lengths are the model's.
#include <gtest/gtest.h>

#if __has_include(<nlohmann/json.hpp>)

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "ModelJson.h"
#include "Probe.h"

namespace JwwGaibu {
namespace {

using JwcDump::JsonDouble;
using JwcDump::JsonString;
using JwcDump::ModelToJson;
using nlohmann::ordered_json;

TEST(JwcdumpJson, StringsKeepEveryUnit) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", R"("")"},
      {u"abc", R"("abc")"},
      {u"平面図 Ａ", "\"平面図 Ａ\""},
      {u"a\"b\\c\n\x01", R"("a\"b\\c\n\u0001")"},
      {u"\U0002000B", "\"\U0002000B\""}, // a surrogate pair: one character
      {u"a\xD800"
       u"b",
       R"("a\ud800b")"},                                // lone high surrogate
      {u"\xDC00", R"("\udc00")"},                       // lone low surrogate
      {u"\xDBFF", R"("\udbff")"},                       // high surrogate at the end
      {u"\xDC00\xD800", R"("\udc00\ud800")"},           // a pair in the wrong order
      {u"\xD800\xD800\xDC00", "\"\\ud800\U00010000\""}, // lone high, then a pair
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(JsonString(in), want);
}

TEST(JwcdumpJson, DoublesReadBackExactly) {
  // JSON has no number for these three values, so they are written as quoted strings; a bare NaN
  // would make the document unparsable.
  EXPECT_EQ(JsonDouble(std::numeric_limits<double>::quiet_NaN()), "\"NaN\"");
  EXPECT_EQ(JsonDouble(std::numeric_limits<double>::infinity()), "\"Infinity\"");
  EXPECT_EQ(JsonDouble(-std::numeric_limits<double>::infinity()), "\"-Infinity\"");
  EXPECT_EQ(JsonDouble(0.1), "0.1");
  EXPECT_EQ(JsonDouble(1e-13), "1e-13");
  // The fixed seed gives the same 10000 values on each run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  for (int k = 0; k < 10000; ++k) {
    uint64_t bits = rng();
    double v;
    // Random bit patterns reach every size of exponent, which random decimal values would not. A
    // pattern whose exponent bits are all ones is an infinity or a NaN and is skipped below, about
    // one in 2048.
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    const double back = nlohmann::json::parse(JsonDouble(v)).get<double>();
    // The bytes are compared, not the values, because == holds 0.0 and -0.0 equal and would hide a
    // lost sign.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << JsonDouble(v);
  }
}

TEST(JwcdumpJson, KeysAndShapesOfTheModel) {
  TJGdata jg;
  jg.OpenTempFile(MyFunc::Utf8ToUtf16(std::string(JWW_FIXTURES_DIR) + "/reader/every_kind.txt"));
  // ordered_json keeps the keys as they stand in the text; plain json would sort them, and the
  // comparison with want could not check their order.
  const ordered_json j = ordered_json::parse(ModelToJson(jg));
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  const std::vector<std::string> want = {
      "MojiCode", "Jikukaku", "ZumenFile", "LGrpScale", "ZumenXsize", "ZumenYsize", "Mojisyu",
      "RGB",      "Zusun",    "AreaX1",    "AreaY1",    "AreaX2",     "AreaY2",     "CurLGrp",
      "CurLay",   "CurCol",   "CurLtp",    "CurWid",    "CurMjs",     "CurMjsW",    "CurMjsH",
      "CurMjsD",  "CurMjsC",  "CurFont",   "IPoints",   "IPointN",    "WidF",       "LGrpStat",
      "LGrpName", "LayStat",  "LayName",   "EntN",      "EntNo",      "EntSunLine", "EntLine",
      "EntCirc",  "EntArc",   "EntText",   "EntPnt",    "EntMark",    "EntDim",     "EntBlk",
      "EntSld2",  "EntSld3",  "EntSld4",   "EntSldC",   "EntSldE",    "EntSldO",    "EntSldG",
      "writer"};
  EXPECT_EQ(keys, want);
  EXPECT_EQ(j["LGrpScale"].size(), 16u);
  // The model counts Mojisyu from 1 to 10 and RGB from 1 to 356. The JSON arrays leave out the
  // unused element 0, so index k holds element k + 1.
  EXPECT_EQ(j["Mojisyu"].size(), 10u);
  EXPECT_EQ(j["Mojisyu"][1]["W"], 2.5); // kind 2
  EXPECT_EQ(j["RGB"].size(), 356u);
  EXPECT_EQ(j["RGB"][1], 255); // RGB[2]
  EXPECT_EQ(j["IPoints"].size(), 100u);
  EXPECT_EQ(j["IPoints"][2]["sta"], 2);
  EXPECT_EQ(j["LGrpStat"].size(), 16u);
  EXPECT_EQ(j["LayName"].size(), 256u);
  EXPECT_EQ(j["LayName"][37], " 寸法 線");
  // Only the entries in use are written: the model's own EntNo grows a thousand at a time, yet the
  // array here has 26.
  EXPECT_EQ(j["EntNo"].size(), 26u);
  // yn is the kind of the entity and no its index in that kind's array, so the sixteenth entity is
  // the first of kind 7.
  EXPECT_EQ(j["EntNo"][15], (ordered_json{{"yn", 7}, {"no", 0}}));
  EXPECT_EQ(j["EntLine"].size(), 3u);
  EXPECT_EQ(j["EntText"].size(), 10u);
  EXPECT_EQ(j["EntText"][0]["st"], "平面図 Ａ－Ａ");
  EXPECT_EQ(j["EntSldO"][0]["ri"], 2.5);
  EXPECT_EQ(j["EntSldE"][0]["fl"], 2);
  EXPECT_EQ(j["EntDim"][0]["lin"]["y1"], -10.0);
  EXPECT_EQ(j["EntSunLine"]["x2"], 100.0);
  EXPECT_EQ(j["writer"].size(), 29u);
  EXPECT_EQ(j["writer"]["w_Font"], "ＭＳ 明朝");
  EXPECT_EQ(j["writer"]["w_FlgFont"], true);

  // Record shapes, field by field.
  std::vector<std::string> text;
  for (const auto& [k, v] : j["EntText"][0].items()) text.push_back(k);
  EXPECT_EQ(text, (std::vector<std::string>{"att", "no", "cc", "cn", "mw", "mh", "md", "x1", "y1",
                                            "x2", "y2", "fo", "st"}));
  std::vector<std::string> att;
  for (const auto& [k, v] : j["EntText"][0]["att"].items()) att.push_back(k);
  EXPECT_EQ(att, (std::vector<std::string>{"IPNo", "LGrp", "Lay", "Col", "Ltp", "Wid", "Attr"}));
  std::vector<std::string> sldC;
  for (const auto& [k, v] : j["EntSldC"][0].items()) sldC.push_back(k);
  EXPECT_EQ(sldC, (std::vector<std::string>{"att", "Color", "cx", "cy", "cr", "he", "ka", "sa",
                                            "da", "fl"}));
}

TEST(JwcdumpJson, DefaultModelAndLoneSurrogates) {
  TJGdata jg;
  // A file that cannot be opened leaves the model at its defaults, and the dump must still be a
  // complete document.
  jg.OpenTempFile(u"/no/such/file");
  const ordered_json j = ordered_json::parse(ModelToJson(jg));
  EXPECT_EQ(j["MojiCode"], false);
  EXPECT_EQ(j["ZumenXsize"], 1189.0);
  EXPECT_EQ(j["EntN"], 0);
  EXPECT_TRUE(j["EntLine"].empty());
  EXPECT_EQ(j["writer"]["w_Font"], "<ＭＳ ゴシック>");

  TJGdataProbe::ParseTempLine(jg, u"ch 0 0 1 0 a\xD800z");
  // The raw text is searched because the JSON parser rejects the escape of a lone surrogate, so
  // this output cannot be read back the way the other tests do it.
  const std::string text = ModelToJson(jg);
  EXPECT_NE(text.find(R"("st":"a\ud800z")"), std::string::npos);
}

} // namespace
} // namespace JwwGaibu

#else
#include "TestFiles.h"

// Without the header none of the tests above are compiled; this one takes their place so that
// their absence shows in the test run.
TEST(JwcdumpJson, NeedsNlohmannJson) { JWW_SKIP_UNLESS_CI("nlohmann/json.hpp not available"); }
#endif
