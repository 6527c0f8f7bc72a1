// The entity kinds as types, for code that goes over every kind: the visitor and the
// count-sized views of TJGdata, the re-emission's dispatch, the JSON dump, the
// comparisons and checks of models. The kinds themselves and the records' fields are
// described in Records.h.
//
// JwwGaibu.h includes this header after the records (installed, both are in
// <JwwGaibu/...>); include JwwGaibu.h, not this one.
#pragma once

#include <cstdint>
#include <type_traits>

#include "Records.h"

namespace JwwGaibu {

// Each kind as a type, TKindEntLine for kind 1 and so on: yn, Rec, name (the array
// member's), countName, and the members of a model jg (a TJGdata, const or not).
#define JWW_ENT_KIND_TYPE(yn_, Rec_, array_, count_, view_)                                        \
  struct TKind##array_ {                                                                           \
    static constexpr int32_t yn = yn_;                                                             \
    using Rec = Rec_;                                                                              \
    static constexpr const char* name = #array_;                                                   \
    static constexpr const char* countName = #count_;                                              \
    template <class G> static auto& Array(G& jg) { return jg.array_; }                             \
    template <class G> static auto& Count(G& jg) { return jg.count_; }                             \
    template <class G> static auto View(G& jg) { return jg.view_(); }                              \
  };
JWW_ENT_KINDS(JWW_ENT_KIND_TYPE)
#undef JWW_ENT_KIND_TYPE

// Whether R is the record type of some kind.
template <class R>
inline constexpr bool kIsEntRecord = [] {
  bool any = false;
#define JWW_ENT_KIND_IS(yn_, Rec_, array_, count_, view_) any = any || std::is_same_v<R, Rec_>;
  JWW_ENT_KINDS(JWW_ENT_KIND_IS)
#undef JWW_ENT_KIND_IS
  return any;
}();

// f(kind) for every kind, in the order of the numbers; kind is a TKind... value.
template <class F> constexpr void ForEachKind(F&& f) {
#define JWW_ENT_KIND_CALL(yn_, Rec_, array_, count_, view_) f(TKind##array_{});
  JWW_ENT_KINDS(JWW_ENT_KIND_CALL)
#undef JWW_ENT_KIND_CALL
}

// f(kind) for the kind numbered yn; false, and no call, for a number of no kind.
template <class F> constexpr bool WithEntKind(int32_t yn, F&& f) {
  switch (yn) {
#define JWW_ENT_KIND_CASE(yn_, Rec_, array_, count_, view_)                                        \
  case yn_:                                                                                        \
    f(TKind##array_{});                                                                            \
    return true;
    JWW_ENT_KINDS(JWW_ENT_KIND_CASE)
#undef JWW_ENT_KIND_CASE
  default:
    return false;
  }
}

} // namespace JwwGaibu
