// Internal to the exchange library: building command lines for the buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

// The line under construction. It keeps its storage from one command to the
// next, so building a line allocates nothing of its own; SendMem then stores an
// exact copy, and a buffer of a million lines holds no slack per line.
std::u16string& LineScratch();

// Field appenders: a real in the form of FloatToText, an integer in that of
// IntToText, each after one blank, written straight into the line.
inline void AddReal(std::u16string& s, double v) { MyFunc::AppendFloatText(s, v); }
inline void AddField(std::u16string& s, double v) {
  s += u' ';
  AddReal(s, v);
}
inline void AddIntField(std::u16string& s, int32_t v) {
  s += u' ';
  MyFunc::AppendIntText(s, v);
}

} // namespace JwwGaibu
