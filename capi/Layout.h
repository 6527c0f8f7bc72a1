// The C form of the described records: which C type each field becomes and where
// it lies. The generator writes the C structs (and the bindings' records) from
// it, and the library copies records between the C++ and the C forms by it, so
// the two can never disagree.
//
// The layout rules, the same on every 64-bit system and in every language:
// - an Integer is int32_t; a Boolean is int32_t (0 or 1); a Double is double;
// - a string is jwg_str {const char* p; int32_t n; int32_t reserved} (16 bytes);
// - a list (std::vector) is {const T* p; int32_t n; int32_t reserved} (16 bytes);
// - a record is its C struct; a fixed table is a C array;
// - a double, a string, a list and a record start at a multiple of 8 bytes: where
//   an int32_t would leave a gap, a padding field int32_t padN fills it, so that no
//   compiler adds padding of its own; every struct ends padded to a multiple of 8.
#pragma once

#include <JwwGaibu/JwwGaibu.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace JwgCapi {

using namespace JwwGaibu;

// The C name of each described record (jwg_ + this), in an order in which a
// record comes after every record it holds.
#define JWG_C_RECORDS(X)                                                                           \
  X(TJwwEntAttr, EntAttr)                                                                          \
  X(TJwwEntLine, EntLine)                                                                          \
  X(TJwwEntCircle, EntCircle)                                                                      \
  X(TJwwEntArc, EntArc)                                                                            \
  X(TJwwEntText, EntText)                                                                          \
  X(TJwwEntPnt, EntPnt)                                                                            \
  X(TJwwEntMark, EntMark)                                                                          \
  X(TJwwEntDim, EntDim)                                                                            \
  X(TJwwEntBlk, EntBlk)                                                                            \
  X(TJwwEntSld2, EntSld2)                                                                          \
  X(TJwwEntSld3, EntSld3)                                                                          \
  X(TJwwEntSld4, EntSld4)                                                                          \
  X(TJwwEntSldC, EntSldC)                                                                          \
  X(TJwwEntSldD, EntSldD)                                                                          \
  X(TJwwPLine, PLine)                                                                              \
  X(TJwwIndPoint, IndPoint)                                                                        \
  X(TJwwEntNo, EntNo)                                                                              \
  X(TJwwMojisyu, Mojisyu)                                                                          \
  X(TJwwWriterState, WriterState)                                                                  \
  X(TJGdata, Header)

template <class R> struct TCName;
#define JWG_C_NAME(Cpp_, C_)                                                                       \
  template <> struct TCName<Cpp_> { static constexpr const char* name = #C_; };
JWG_C_RECORDS(JWG_C_NAME)
#undef JWG_C_NAME

template <class R>
concept CRecord = DescribedRecord<R> && requires {
  TCName<R>::name;
};

// The member type of a field description.
template <class F> struct TFieldType;
template <class R, class M> struct TFieldType<TField<R, M>> { using type = M; };
template <class F> using FieldType = typename TFieldType<std::remove_cvref_t<F>>::type;

template <class R> struct TLayout;

// Size and alignment of a member type in the C form.
template <class M> struct TCType;
template <> struct TCType<int32_t> { static constexpr size_t size = 4, align = 4; };
template <> struct TCType<bool> { static constexpr size_t size = 4, align = 4; };
template <> struct TCType<double> { static constexpr size_t size = 8, align = 8; };
template <> struct TCType<std::u16string> { static constexpr size_t size = 16, align = 8; };
template <class T> struct TCType<std::vector<T>> { static constexpr size_t size = 16, align = 8; };
template <class T, size_t N> struct TCType<T[N]> {
  static constexpr size_t size = N * TCType<T>::size, align = TCType<T>::align;
};
template <CRecord R> struct TCType<R> {
  static constexpr size_t size = TLayout<R>::size, align = 8;
};

template <class R> constexpr size_t FieldCount() {
  return std::tuple_size_v<std::remove_cvref_t<decltype(TFields<R>::list)>>;
}

// Where each field of R starts, and the size of the whole struct.
template <class R> struct TLayout {
  struct TPlan {
    std::array<size_t, FieldCount<R>()> offsets{};
    size_t size = 0;
  };
  static constexpr TPlan plan = [] {
    TPlan p;
    size_t at = 0, i = 0;
    ForEachField<R>([&](const auto& f) {
      using C = TCType<FieldType<decltype(f)>>;
      if (C::align == 8 && at % 8 != 0) at += 4;
      p.offsets[i++] = at;
      at += C::size;
    });
    if (at % 8 != 0) at += 4;
    p.size = at;
    return p;
  }();
  static constexpr size_t size = plan.size;
  static constexpr size_t Offset(size_t i) { return plan.offsets[i]; }
};

} // namespace JwgCapi
