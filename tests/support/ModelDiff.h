// The first difference between two models, over every field: header values and
// tables, the host's current settings, the entity order list and every kind's
// array at its full length (spares included), the pending dimension line, the
// command buffer, the pending polyline and the writer state. Reals are compared
// bit for bit, so 0 and -0 differ and a NaN equals the same NaN. Empty when the
// two models are the same.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {

class TModelDiff {
public:
  static std::string Of(const TJGdata& a, const TJGdata& b) {
    TModelDiff d;
    d.Model(a, b);
    return d.first_;
  }

private:
  std::string first_;
  // The path of the field being compared: names, and indices where an element of
  // an array is meant (-1 for none). Written out only at a difference.
  std::vector<std::pair<const char*, int64_t>> path_;

  struct TIn {
    TModelDiff& d;
    TIn(TModelDiff& diff, const char* name, int64_t index = -1) : d(diff) {
      d.path_.emplace_back(name, index);
    }
    ~TIn() { d.path_.pop_back(); }
    TIn(const TIn&) = delete;
    TIn& operator=(const TIn&) = delete;
  };

  bool Done() const { return !first_.empty(); }
  void Note(const std::string& a, const std::string& b) {
    if (Done()) return;
    for (const auto& [name, index] : path_) {
      if (*name) first_ += (first_.empty() ? "" : ".") + std::string(name);
      if (index >= 0) first_ += "[" + std::to_string(index) + "]";
    }
    first_ += ": " + a + " vs " + b;
  }

  static std::string Show(double v) {
    char s[48];
    std::snprintf(s, sizeof s, "%.17g", v);
    return s;
  }
  static std::string Show(const std::u16string& s) {
    return "\"" + MyFunc::Utf16ToUtf8(s) + "\" (" + std::to_string(s.size()) + " units)";
  }

  // Leaves: compared under the name given.
  void Cmp(const char* p, int32_t a, int32_t b) {
    if (a == b) return;
    TIn in(*this, p);
    Note(std::to_string(a), std::to_string(b));
  }
  void Cmp(const char* p, bool a, bool b) {
    if (a == b) return;
    TIn in(*this, p);
    Note(a ? "true" : "false", b ? "true" : "false");
  }
  void Cmp(const char* p, double a, double b) {
    if (std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b)) return;
    TIn in(*this, p);
    Note(Show(a), Show(b));
  }
  void Cmp(const char* p, const std::u16string& a, const std::u16string& b) {
    if (a == b) return;
    TIn in(*this, p);
    Note(Show(a), Show(b));
  }
  template <class T, size_t N> void Cmp(const char* p, const T (&a)[N], const T (&b)[N]) {
    for (size_t k = 0; k < N && !Done(); ++k) {
      TIn in(*this, p, static_cast<int64_t>(k));
      Cmp("", a[k], b[k]);
    }
  }
  template <class T> void Cmp(const char* p, const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) {
      TIn in(*this, p);
      return Note("length " + std::to_string(a.size()), std::to_string(b.size()));
    }
    for (size_t k = 0; k < a.size() && !Done(); ++k) {
      TIn in(*this, p, static_cast<int64_t>(k));
      Cmp("", a[k], b[k]);
    }
  }

  // A record: each of its fields under its name, in their declared order.
  template <DescribedRecord R> void Cmp(const char* p, const R& a, const R& b) {
    TIn in(*this, p);
    Fields(a, b);
  }
  template <DescribedRecord R> void Fields(const R& a, const R& b) {
    ForEachField<R>([&](const auto& f) { Cmp(f.name, a.*f.member, b.*f.member); });
  }

  void Model(const TJGdata& a, const TJGdata& b) {
#define JWW_DIFF(f) Cmp(#f, a.f, b.f)
    // The values outside the entity store, then the store.
    Fields(a, b);
    JWW_DIFF(EntN);
    JWW_DIFF(EntNo);
    JWW_DIFF(EntSunLine);
    // Each kind's count, then its array at full length.
    ForEachKind([&](auto kind) {
      using K = decltype(kind);
      Cmp(K::countName, K::Count(a), K::Count(b));
      Cmp(K::name, K::Array(a), K::Array(b));
    });
    JWW_DIFF(t_MemN);
    JWW_DIFF(t_PLineN);
    JWW_DIFF(t_PLine);
    JWW_DIFF(aCol);
    JWW_DIFF(aSCol);
#undef JWW_DIFF
    // The command buffer's lines in use; its length is a capacity of empty slots.
    Cmp("t_Mem.size()", static_cast<int32_t>(a.t_Mem.size()), static_cast<int32_t>(b.t_Mem.size()));
    for (int32_t k = 0; k < a.t_MemN && k < b.t_MemN && static_cast<size_t>(k) < a.t_Mem.size() &&
                        static_cast<size_t>(k) < b.t_Mem.size() && !Done();
         ++k) {
      TIn in(*this, "t_Mem", k);
      Cmp("", a.t_Mem[static_cast<size_t>(k)], b.t_Mem[static_cast<size_t>(k)]);
    }
    Fields(a.GetWriterState(), b.GetWriterState());
  }
};

} // namespace JwwGaibu
