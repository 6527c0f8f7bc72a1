// One C++ model and one model behind the C interface, driven by the same steps:
// STEP(S_Line, 0, 0, 10, 0) calls cpp.S_Line(0, 0, 10, 0) and jwg_S_Line(c, 0, 0,
// 10, 0); TEXT_STEP(S_Text, u"文字", 0, 1, 2, 1, 0) hands the text last, as UTF-16
// to the C++ call and as WTF-8 to the C one; AT_STEP(A_Line, ...) passes the
// attributes at first (the C++ overload, the C ...At call).
#pragma once

#include <gtest/gtest.h>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/jwg.h>

#include "Wtf8.h"

#include <string>
#include <vector>

// Runs each drawing step on a C++ model and a C handle in turn, so that a test can compare the
// command lines the two collect. The macros expect the names cpp and c in the calling scope and
// leave the test function when the C call does not return JWG_OK, so they fit only functions
// returning void. Both CommandsOf overloads end in vectors of WTF-8 byte strings, which compare
// directly; Wtf8 converts the C++ lines and the texts handed to the C calls.
inline std::string Wtf8(std::u16string_view s) {
  std::string out;
  JwgCapi::AppendWtf8(s, out);
  return out;
}

// Copies by length, so a 0 byte inside the string survives; with n at 0 or below, p is not read.
inline std::string Bytes(const jwg_str& s) {
  return s.n > 0 ? std::string(s.p, static_cast<size_t>(s.n)) : std::string();
}

// The command lines of each, as WTF-8.
inline std::vector<std::string> CommandsOf(const JwwGaibu::TJGdata& jg) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < jg.t_MemN; ++i) lines.push_back(Wtf8(jg.t_Mem[static_cast<size_t>(i)]));
  return lines;
}
inline std::vector<std::string> CommandsOf(const jwg_model* m) {
  int32_t n = -1;
  // EXPECT, since ASSERT's bare return does not compile in a function that returns a value.
  EXPECT_EQ(jwg_command_count(m, &n), JWG_OK);
  std::vector<jwg_str> strs(static_cast<size_t>(n));
  EXPECT_EQ(jwg_commands(m, strs.data(), n), JWG_OK);
  std::vector<std::string> lines;
  for (const jwg_str& s : strs) lines.push_back(Bytes(s));
  return lines;
}

// The arguments are expanded twice, once for each call, so they must have no side effects.
#define STEP(name, ...)                                                                            \
  do {                                                                                             \
    cpp.name(__VA_ARGS__);                                                                         \
    ASSERT_EQ(jwg_##name(c, __VA_ARGS__), JWG_OK) << jwg_message(c);                               \
  } while (0)
// Separate from STEP, whose comma after c would be left dangling without arguments.
#define STEP0(name)                                                                                \
  do {                                                                                             \
    cpp.name();                                                                                    \
    ASSERT_EQ(jwg_##name(c), JWG_OK) << jwg_message(c);                                            \
  } while (0)
// __VA_OPT__ drops the comma when the text is the only argument. The C length counts bytes, not
// UTF-16 units: u"文" is one unit but passes 3.
#define TEXT_STEP(name, text, ...)                                                                 \
  do {                                                                                             \
    const std::u16string t16 = text;                                                               \
    const std::string t8 = Wtf8(t16);                                                              \
    cpp.name(__VA_ARGS__ __VA_OPT__(, ) t16);                                                      \
    ASSERT_EQ(                                                                                     \
        jwg_##name(c __VA_OPT__(, ) __VA_ARGS__, t8.data(), static_cast<int32_t>(t8.size())),      \
        JWG_OK)                                                                                    \
        << jwg_message(c);                                                                         \
  } while (0)
// att and cAtt come from the caller, who must keep their values equal.
#define AT_STEP(name, ...)                                                                         \
  do {                                                                                             \
    cpp.name(att, __VA_ARGS__);                                                                    \
    ASSERT_EQ(jwg_##name##At(c, &cAtt, __VA_ARGS__), JWG_OK) << jwg_message(c);                    \
  } while (0)
