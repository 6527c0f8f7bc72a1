// Reading through the C interface, and what every call does with bad input: the
// strings (Japanese, surrogate pairs, lone surrogates) round trip as WTF-8, the
// adders add what the C++ adders add, a failed open leaves the model as it was,
// and every failure is a status with a message.
#include "Convert.h"
#include "TwoWriters.h"

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using JwwGaibu::TJGdata;

const std::string kEveryKind = std::string(JWW_FIXTURES_DIR) + "/services/every_kind.txt";

// Owns one handle of the C interface. The destructor frees it even when an ASSERT leaves the test
// early.
struct TModel {
  jwg_model* c = jwg_create();
  ~TModel() { jwg_free(c); }
};

// Asks for the count first, then fetches that many records. The records are copies, but their
// strings still point into memory of the model, so they must not be used after it is freed. The
// checks are EXPECTs because gtest's ASSERTs need a function returning void.
std::vector<jwg_EntText> Texts(jwg_model* c) {
  int32_t n = -1;
  EXPECT_EQ(jwg_count(c, jwg_kEntText, &n), JWG_OK);
  std::vector<jwg_EntText> texts(static_cast<size_t>(n));
  EXPECT_EQ(jwg_records(c, jwg_kEntText, texts.data(), n, sizeof(jwg_EntText)), JWG_OK)
      << jwg_message(c);
  return texts;
}

TEST(CapiReading, StringsRoundTripAsWtf8) {
  // The last case gives its length, 10 (3 + the NUL + 6), because a constructor without it would
  // stop at the NUL. In WTF-8 a proper pair becomes one sequence of four bytes, while a lone
  // surrogate takes three: D83D alone is ED A0 BD.
  const std::u16string cases[] = {
      u"平面図 Ａ－Ａ",          u"\U0001F600 a pair",      u"high alone \xD83D",
      u"\xDE00 low alone first", u"\xD83D\xD83D two highs", std::u16string(u"nul\0inside", 10),
  };
  TModel m;
  TJGdata cpp;
  for (const std::u16string& s : cases) {
    const std::string w = Wtf8(s);
    // The font is set before each text, so every case passes through two strings of the record, st
    // and fo. The lengths are passed explicitly because the last case has a NUL inside.
    ASSERT_EQ(jwg_A_Font(m.c, w.data(), static_cast<int32_t>(w.size())), JWG_OK);
    ASSERT_EQ(jwg_A_Text(m.c, 0, 0, 0, 1, 0, w.data(), static_cast<int32_t>(w.size())), JWG_OK)
        << jwg_message(m.c);
    cpp.A_Font(s);
    cpp.A_Text(0, 0, 0, 1, 0, s);
  }
  const std::vector<jwg_EntText> texts = Texts(m.c);
  ASSERT_EQ(texts.size(), std::size(cases));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Bytes(texts[i].st), Wtf8(cases[i])) << i;
    // The byte count n leaves out a closing NUL, which must still be there for callers that read p
    // as a C string.
    EXPECT_EQ(texts[i].st.p[texts[i].st.n], '\0') << i;
    std::u16string back;
    ASSERT_TRUE(JwgCapi::DecodeWtf8(Bytes(texts[i].st), back));
    EXPECT_EQ(back, cases[i]);
    EXPECT_EQ(back, cpp.EntText[i].st);
    // Compared with what the C++ model kept, not with the case itself, so the check holds whatever
    // A_Font makes of the string.
    EXPECT_EQ(Bytes(texts[i].fo), Wtf8(cpp.EntText[i].fo)) << i;
  }
  // The strings of one fetch stay as they were through other fetches.
  jwg_Header h;
  ASSERT_EQ(jwg_header(m.c, &h, sizeof h), JWG_OK);
  const std::vector<jwg_EntText> again = Texts(m.c);
  int32_t n = 0;
  ASSERT_EQ(jwg_command_count(m.c, &n), JWG_OK);
  // Reads the strings of the first fetch once more, after a header, a second fetch and a count.
  // Had one of these calls reused their memory, the bytes would differ here.
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Bytes(texts[i].st), Bytes(again[i].st));
}

TEST(CapiReading, AddersAddWhatTheCppAddersAdd) {
  TModel m;
  TJGdata cpp;
  jwg_model* c = m.c;
  JwwGaibu::TJwwEntAttr att;
  att.LGrp = 4, att.Lay = 7, att.Col = 3, att.Ltp = 2, att.Wid = 5, att.Attr = 8, att.IPNo = 1;
  // The same attributes as att in the order of the C struct, which begins with IPNo: 1, then LGrp
  // 4, Lay 7, Col 3, Ltp 2, Wid 5, Attr 8. The seven values all differ, so two fields swapped in
  // the conversion would show.
  jwg_EntAttr cAtt{1, 4, 7, 3, 2, 5, 8, 0};
  STEP(A_LGrp, 2);
  // Values such as layer 20 or width 40000 are there to be treated alike on both sides. The test
  // does not say what becomes of them, only that the two models end up equal.
  STEP(A_Lay, 20);
  STEP(A_Col, 12, 1);
  STEP(A_Ltp, 19, 1);
  STEP(A_Wid, 40000);
  STEP(A_Mjs, 0, 2, 3, 0.5, 4, 0);
  STEP(A_Mbs, 9);
  TEXT_STEP(A_Font, u"ＭＳ 明朝");
  STEP(A_PCol, 3, 0);
  STEP(A_SCol, 0x112233);
  STEP(A_Attr, 3);
  STEP(A_Line, 0, 0, 10, 5);
  // Both ends coincide here, as the circle below has radius 0. Such degenerate shapes must be kept
  // or dropped by both models alike.
  AT_STEP(A_Line, 0, 0, 0, 0);
  STEP(A_Ten, 1, 2);
  AT_STEP(A_Ten, 3, 4);
  STEP(A_Mark, 1, 2, 0, 45, 99);
  AT_STEP(A_Mark, 1, 2, 2, 45, 3);
  STEP(A_Circle, 1, 2, 3);
  AT_STEP(A_Circle, 1, 2, 0);
  STEP(A_Arc, 1, 2, 3, 0, 90, 0, 0);
  AT_STEP(A_Arc, 1, 2, 3, 0, 90, 0.5, 10);
  TEXT_STEP(A_Text, u"文字", 3, 1, 2, 1, 0);
  cpp.A_Text(att, 12, 1, 2, 0, 1, u"縦");
  // The C function takes the text and its length last. The length -1 means that the text ends at
  // its NUL; the dimension below passes the count 2 instead, so both ways are used.
  ASSERT_EQ(jwg_A_TextAt(c, &cAtt, 12, 1, 2, 0, 1, Wtf8(u"縦").c_str(), -1), JWG_OK);
  TEXT_STEP(A_Dim, u"", 0, 0, 10, 0, 5, 1, 1, 0);
  cpp.A_Dim(att, 0, 0, 10, 0, 5, 1, 1, 0, u"10");
  ASSERT_EQ(jwg_A_DimAt(c, &cAtt, 0, 0, 10, 0, 5, 1, 1, 0, "10", 2), JWG_OK);
  STEP(A_Solid2, 0, 0, 1, 1);
  AT_STEP(A_Solid2, 0, 0, 2, 2);
  STEP(A_Solid3, 0, 0, 1, 0, 0, 1);
  AT_STEP(A_Solid3, 0, 0, 2, 0, 0, 2);
  STEP(A_Solid4, 0, 0, 1, 0, 1, 1, 0, 1);
  AT_STEP(A_Solid4, 0, 0, 0, 0, 1, 1, 0, 1);
  STEP(A_SolidC, 0, 0, 5, 1, 0, 0, 360, 100);
  AT_STEP(A_SolidC, 0, 0, 5, 1, 0, 0, 360, 7);
  STEP(A_SolidD, 0, 0, 5, 1, 0, 0, 360, 0);
  AT_STEP(A_SolidD, 0, 0, 5, 1, 0, 0, 360, 100);
  STEP(A_SolidO, 0, 0, 5, 1, 0, 0, 360, 2);
  AT_STEP(A_SolidO, 0, 0, 5, 1, 0, 0, 360, 9);
  STEP(A_SolidG, 0, 0, 5, 1, 0, 0, 360, 2);
  AT_STEP(A_SolidG, 0, 0, 5, 1, 0, 0, 360, 1);
  // Every record of a file added again by kind number, blocks refused.
  TModel source;
  ASSERT_EQ(jwg_Open(source.c, kEveryKind.c_str(), -1, nullptr), JWG_OK);
  TJGdata cppSource;
  cppSource.Open(MyFunc::Utf8ToUtf16(kEveryKind));
  // An ASSERT inside the lambda leaves only the call for that kind; the remaining kinds and the
  // rest of the test still run.
  JwwGaibu::ForEachKind([&](auto kind) {
    using K = decltype(kind);
    constexpr int32_t size = static_cast<int32_t>(JwgCapi::TLayout<typename K::Rec>::size);
    int32_t n = 0;
    ASSERT_EQ(jwg_count(source.c, K::yn, &n), JWG_OK);
    // Plain bytes, since the struct differs from kind to kind; record i starts at i * size. The
    // records come from source while the adding changes c, so their strings stay valid through the
    // loop without a new fetch.
    std::vector<unsigned char> recs(static_cast<size_t>(n) * size);
    ASSERT_EQ(jwg_records(source.c, K::yn, recs.data(), n, size), JWG_OK);
    for (int32_t i = 0; i < n; ++i) {
      int32_t done = -1;
      ASSERT_EQ(jwg_A_Ent(c, K::yn, recs.data() + static_cast<size_t>(i) * size, size, &done),
                JWG_OK);
      // A refused record is no error: the call still returns JWG_OK, and only done tells that
      // nothing was added.
      EXPECT_EQ(done, cpp.A_Ent(K::yn, K::View(cppSource)[static_cast<size_t>(i)]) ? 1 : 0)
          << K::name;
    }
  });
  // The same model: the same counts, and the same commands when written back.
  JwwGaibu::ForEachKind([&](auto kind) {
    int32_t n = -1;
    ASSERT_EQ(jwg_count(c, decltype(kind)::yn, &n), JWG_OK);
    EXPECT_EQ(static_cast<size_t>(n), decltype(kind)::View(cpp).size()) << decltype(kind)::name;
  });
  int32_t disp = 0;
  ASSERT_EQ(jwg_GetColorDisp(c, 3, &disp), JWG_OK);
  EXPECT_EQ(disp, cpp.GetColorDisp(3));
  // Writing everything back compares the contents of the records, which equal counts alone would
  // not. Empty overrides on the C++ side correspond to a null pointer on the C side.
  cpp.S_EntAll(JwwGaibu::TEntOverrides{});
  ASSERT_EQ(jwg_S_EntAll(c, nullptr, nullptr), JWG_OK);
  EXPECT_EQ(CommandsOf(c), CommandsOf(cpp));
  // Two empty answers would be equal as well, so this makes sure that there was something to
  // compare.
  EXPECT_GT(cpp.t_MemN, 60);
}

TEST(CapiReading, QuestionsAnsweredAsTheCppModelAnswers) {
  TModel m;
  TJGdata cpp;
  ASSERT_EQ(jwg_Open(m.c, kEveryKind.c_str(), static_cast<int32_t>(kEveryKind.size()), nullptr),
            JWG_OK);
  cpp.Open(MyFunc::Utf8ToUtf16(kEveryKind));
  // The groups -1 and 16 lie just outside 0 to 15. They still return JWG_OK, with the factor the
  // C++ model gives.
  for (int32_t lgrp : {-1, 0, 2, 3, 15, 16}) {
    double f = 0;
    ASSERT_EQ(jwg_PaperToFileFactor(m.c, lgrp, &f), JWG_OK);
    EXPECT_EQ(f, cpp.PaperToFileFactor(lgrp)) << lgrp;
  }
  for (const std::u16string s : {u"文字", u"\U0001F600", u"a\xD800", u""}) {
    int32_t survives = -1;
    ASSERT_EQ(jwg_TextSurvivesEncoding(m.c, Wtf8(s).c_str(), -1, &survives), JWG_OK);
    EXPECT_EQ(survives, cpp.TextSurvivesEncoding(s) ? 1 : 0);
  }
  for (const jwg_EntText& t : Texts(m.c)) {
    jwg_Box b;
    ASSERT_EQ(jwg_TextBox(&t, sizeof t, &b), JWG_OK);
    JwwGaibu::TJwwEntText cppText;
    // Turns the C record back into a C++ one, so that both boxes are computed from the same data
    // and can be compared without a tolerance.
    ASSERT_TRUE(JwgCapi::GetRecord(reinterpret_cast<const unsigned char*>(&t), cppText));
    const JwwGaibu::TTextBox want = JwwGaibu::TextBox(cppText);
    EXPECT_EQ(b.cx, want.cx);
    EXPECT_EQ(b.cy, want.cy);
    EXPECT_EQ(b.len, want.len);
    EXPECT_EQ(b.ang, want.ang);
    EXPECT_EQ(b.x3, want.x3);
  }
  for (double v : {0.0, -0.0, 1.0 / 3, 1e20, -2.5e-7, 123456.789, 1.7976931348623157e308}) {
    char text[32];
    int32_t n = -1;
    ASSERT_EQ(jwg_FloatToText(v, text, sizeof text, &n), JWG_OK);
    // Built from the returned length, so the comparison does not rely on a closing NUL in the
    // buffer.
    EXPECT_EQ(std::string(text, static_cast<size_t>(n)), Wtf8(MyFunc::FloatToText(v)));
  }
  char small[3];
  // The text 123.5 needs five characters and the buffer has three: the call refuses instead of
  // cutting the number short. It takes no model, so its message is found under the null handle.
  EXPECT_EQ(jwg_FloatToText(123.5, small, sizeof small, nullptr), JWG_ERR_ARGUMENT);
  EXPECT_NE(std::string(jwg_message(nullptr)), "");
}

// Every failure: a status, a message, and the model as it was.
TEST(CapiReading, FailuresAreStatusesWithMessages) {
  // Compares the version compiled into the library with the one in the header this test was built
  // with.
  EXPECT_EQ(jwg_abi_version(), JWG_ABI_VERSION);
  // No handle: the message is the thread's.
  EXPECT_EQ(jwg_S_Line(nullptr, 0, 0, 1, 1), JWG_ERR_HANDLE);
  EXPECT_NE(std::string(jwg_message(nullptr)).find("null"), std::string::npos);
  int32_t n = 0;
  EXPECT_EQ(jwg_count(nullptr, 1, &n), JWG_ERR_HANDLE);
  jwg_free(nullptr);

  TModel m;
  ASSERT_EQ(jwg_Open(m.c, kEveryKind.c_str(), -1, nullptr), JWG_OK);
  EXPECT_STREQ(jwg_message(m.c), "");
  ASSERT_EQ(jwg_SendMem(m.c, "hq", -1), JWG_OK);
  // Each breaks UTF-8 in its own way: a lead byte with nothing after it, overlong forms, a lead
  // byte beyond the Unicode range, a stray continuation byte, and a surrogate cut off after two of
  // its three bytes. A whole lone surrogate would be accepted, as WTF-8 allows it.
  const char* const notUtf8[] = {"\xC3",  "\xE0\x80\x80", "\xF5\x80\x80\x80",
                                 "a\x80", "\xC0\xAF",     "\xED\xA0"};
  for (const char* bad : notUtf8) {
    EXPECT_EQ(jwg_S_Text(m.c, 0, 0, 0, 1, 0, bad, -1), JWG_ERR_TEXT) << bad;
    EXPECT_NE(std::string(jwg_message(m.c)).find("UTF-8"), std::string::npos);
  }
  EXPECT_EQ(jwg_S_Comment(m.c, nullptr, 5), JWG_ERR_ARGUMENT);
  EXPECT_EQ(jwg_S_Comment(m.c, nullptr, 0), JWG_OK); // nothing at no pointer is an empty text
  ASSERT_EQ(jwg_command_count(m.c, &n), JWG_OK);
  // The two are the SendMem above and the empty comment; the six bad texts and the null pointer
  // with length 5 added none.
  EXPECT_EQ(n, 2) << "refused calls wrote nothing";

  int32_t texts = 0;
  ASSERT_EQ(jwg_count(m.c, jwg_kEntText, &texts), JWG_OK);
  ASSERT_GT(texts, 1);
  std::vector<jwg_EntText> buf(static_cast<size_t>(texts));
  // Room for one record too few is refused outright, not filled as far as it goes.
  EXPECT_EQ(jwg_records(m.c, jwg_kEntText, buf.data(), texts - 1, sizeof(jwg_EntText)),
            JWG_ERR_ARGUMENT);
  // The size the caller passes must match the struct, so a caller built with another layout is
  // turned away before anything is copied.
  EXPECT_EQ(jwg_records(m.c, jwg_kEntText, buf.data(), texts, sizeof(jwg_EntText) - 8),
            JWG_ERR_ARGUMENT);
  EXPECT_NE(std::string(jwg_message(m.c)).find("jwg_EntText"), std::string::npos);
  EXPECT_EQ(jwg_records(m.c, jwg_kEntText, nullptr, texts, sizeof(jwg_EntText)), JWG_ERR_ARGUMENT);
  for (int32_t yn : {0, 16, -1}) {
    EXPECT_EQ(jwg_count(m.c, yn, &n), JWG_ERR_ARGUMENT);
    EXPECT_EQ(jwg_records(m.c, yn, buf.data(), texts, sizeof(jwg_EntText)), JWG_ERR_ARGUMENT);
  }
  jwg_Header h;
  EXPECT_EQ(jwg_header(m.c, &h, sizeof h - 8), JWG_ERR_ARGUMENT);
  EXPECT_EQ(jwg_header(m.c, nullptr, sizeof h), JWG_ERR_ARGUMENT);

  // A file that is not there, a folder: the model is as it was, MojiCode aside.
  ASSERT_EQ(jwg_header(m.c, &h, sizeof h), JWG_OK);
  // Taken as a copy, because the pointer in h belongs to the model and need not outlast the next
  // open.
  const std::string zumen = Bytes(h.ZumenFile);
  const fs::path missing = fs::temp_directory_path() / "capi no such folder" / "JWC_TEMP.TXT";
  int32_t result = -1;
  EXPECT_EQ(jwg_Open(m.c, missing.string().c_str(), -1, &result), JWG_ERR_OPEN);
  // The status only says that the open failed; result tells the cases apart, a missing file here
  // and a folder, which exists but cannot be read, below.
  EXPECT_EQ(result, JWG_OPEN_MISSING);
  EXPECT_NE(std::string(jwg_message(m.c)).find(missing.string()), std::string::npos)
      << jwg_message(m.c);
  EXPECT_EQ(jwg_Open(m.c, fs::temp_directory_path().string().c_str(), -1, &result), JWG_ERR_OPEN);
  EXPECT_EQ(result, JWG_OPEN_UNREADABLE);
  ASSERT_EQ(jwg_header(m.c, &h, sizeof h), JWG_OK);
  EXPECT_EQ(Bytes(h.ZumenFile), zumen);
  EXPECT_EQ(h.MojiCode, 0);
  ASSERT_EQ(jwg_count(m.c, jwg_kEntText, &n), JWG_OK);
  EXPECT_EQ(n, texts);
  ASSERT_EQ(jwg_command_count(m.c, &n), JWG_OK);
  // The commands written before the failed opens are still waiting in the model.
  EXPECT_EQ(n, 2);
}

// A UTF-16 path, as Windows callers hand it, through a folder with a Japanese name.
TEST(CapiReading, Utf16PathsOpenAndSave) {
  // The u8 literal makes the path from UTF-8, whatever the code page of the system.
  const fs::path dir = fs::temp_directory_path() / fs::path(u8"capi 図面 フォルダ");
  fs::create_directories(dir);
  // Overwriting lets the test run again when an earlier run stopped at an ASSERT and left its
  // folder behind.
  fs::copy_file(kEveryKind, dir / "JWC_TEMP.TXT", fs::copy_options::overwrite_existing);
  const std::u16string path = (dir / "JWC_TEMP.TXT").u16string();
  TModel m;
  int32_t result = -1;
  ASSERT_EQ(jwg_OpenW(m.c, reinterpret_cast<const uint16_t*>(path.c_str()), -1, &result), JWG_OK);
  EXPECT_EQ(result, JWG_OPEN_READ);
  ASSERT_EQ(jwg_S_Circle(m.c, 0, 0, 5), JWG_OK);
  // Saves over the file just read, this time with an explicit length instead of -1.
  ASSERT_EQ(jwg_SaveW(m.c, reinterpret_cast<const uint16_t*>(path.data()),
                      static_cast<int32_t>(path.size()), &result),
            JWG_OK);
  EXPECT_EQ(result, JWG_SAVE_WRITTEN);
  TJGdata answer;
  answer.Open(path);
  // The fixture has circles of its own, so exactly one shows that the answer replaced the old
  // contents and was not appended to them.
  EXPECT_EQ(answer.EntCircN, 1);
  // Saving below a file, as if it were a folder: nothing is left there; the
  // message names the path (UTF-8).
  const std::u16string below = path + u"/x.txt";
  EXPECT_EQ(jwg_SaveW(m.c, reinterpret_cast<const uint16_t*>(below.c_str()), -1, &result),
            JWG_ERR_SAVE);
  EXPECT_EQ(result, JWG_SAVE_FAILED_DELETED);
  EXPECT_NE(std::string(jwg_message(m.c)).find(Wtf8(below)), std::string::npos) << jwg_message(m.c);
  fs::remove_all(dir);
}

} // namespace
