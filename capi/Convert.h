// Copying records between their C++ form and the C form of Layout.h, field by
// field from the descriptions: C++ to C for what the model hands out, C to C++
// for the records a caller hands in.
#pragma once

#include "Layout.h"
#include "Wtf8.h"

#include <JwwGaibu/jwg.h>

#include <cstring>

namespace JwgCapi {

// --- C++ to C ---------------------------------------------------------------------
// sink.Str(s) gives the jwg_str of a string and sink.Span(v) the span of a list,
// in the order in which the walk meets them.
template <class Sink> void PutField(int32_t v, unsigned char* p, Sink&) { std::memcpy(p, &v, 4); }
template <class Sink> void PutField(bool v, unsigned char* p, Sink&) {
  const int32_t i = v ? 1 : 0;
  std::memcpy(p, &i, 4);
}
template <class Sink> void PutField(double v, unsigned char* p, Sink&) { std::memcpy(p, &v, 8); }
template <class Sink> void PutField(const std::u16string& v, unsigned char* p, Sink& sink) {
  const jwg_str s = sink.Str(v);
  std::memcpy(p, &s, sizeof s);
}
template <class T, class Sink>
void PutField(const std::vector<T>& v, unsigned char* p, Sink& sink) {
  sink.Span(v, p);
}
template <CRecord R, class Sink> void PutFields(const R& r, unsigned char* out, Sink& sink);
// A nested record lies inside one PutRecord has zeroed already.
template <CRecord R, class Sink> void PutField(const R& v, unsigned char* p, Sink& sink) {
  PutFields(v, p, sink);
}
template <class T, size_t N, class Sink>
void PutField(const T (&v)[N], unsigned char* p, Sink& sink) {
  for (size_t k = 0; k < N; ++k) PutField(v[k], p + k * TCType<T>::size, sink);
}
template <CRecord R, class Sink> void PutFields(const R& r, unsigned char* out, Sink& sink) {
  size_t i = 0;
  ForEachField<R>(
      [&](const auto& f) { PutField(r.*(f.member), out + TLayout<R>::Offset(i++), sink); });
}
// Zero bytes first, once for the whole record: the padding fields read as 0.
template <CRecord R, class Sink> void PutRecord(const R& r, unsigned char* out, Sink& sink) {
  std::memset(out, 0, TLayout<R>::size);
  PutFields(r, out, sink);
}

// Whether a record holds a string, at any depth.
template <class M> constexpr bool kHoldsStrings = std::is_same_v<M, std::u16string>;
template <class T, size_t N> constexpr bool kHoldsStrings<T[N]> = kHoldsStrings<T>;
template <CRecord R>
constexpr bool kHoldsStrings<R> = [] {
  bool any = false;
  ForEachField<R>([&](const auto& f) { any = any || kHoldsStrings<FieldType<decltype(f)>>; });
  return any;
}();

// f(s) for every string of r, in the order of PutRecord's walk.
template <class F> void ForEachString(const std::u16string& s, F& f) { f(s); }
template <class M, class F>
requires(std::is_arithmetic_v<M>) void ForEachString(const M&, F&) {}
template <CRecord R, class F> void ForEachString(const R& r, F& f) {
  ForEachField<R>([&](const auto& fd) { ForEachString(r.*(fd.member), f); });
}

// --- C to C++ ---------------------------------------------------------------------
// False when a string is not UTF-8 (WTF-8).
inline bool GetField(const unsigned char* p, int32_t& v) {
  std::memcpy(&v, p, 4);
  return true;
}
inline bool GetField(const unsigned char* p, bool& v) {
  int32_t i;
  std::memcpy(&i, p, 4);
  v = i != 0;
  return true;
}
inline bool GetField(const unsigned char* p, double& v) {
  std::memcpy(&v, p, 8);
  return true;
}
inline bool GetField(const unsigned char* p, std::u16string& v) {
  jwg_str s;
  std::memcpy(&s, p, sizeof s);
  if (s.n <= 0 || !s.p) {
    v.clear();
    return s.n <= 0;
  }
  return DecodeWtf8(std::string_view(s.p, static_cast<size_t>(s.n)), v);
}
template <CRecord R> bool GetRecord(const unsigned char* in, R& r);
template <CRecord R> bool GetField(const unsigned char* p, R& v) { return GetRecord(p, v); }
template <class T, size_t N> bool GetField(const unsigned char* p, T (&v)[N]) {
  bool ok = true;
  for (size_t k = 0; k < N; ++k) ok = GetField(p + k * TCType<T>::size, v[k]) && ok;
  return ok;
}
template <CRecord R> bool GetRecord(const unsigned char* in, R& r) {
  bool ok = true;
  size_t i = 0;
  ForEachField<R>(
      [&](const auto& f) { ok = GetField(in + TLayout<R>::Offset(i++), r.*(f.member)) && ok; });
  return ok;
}

} // namespace JwgCapi
