// Two records of one kind compared field by field, from the record's description:
// every field, nested records (att, lin, txt) field by field too, each under its
// path ("EntDim[0].lin.att.Col") so that a failure names the kind, the record and
// the field. A test names the fields it leaves out or checks in its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {

// A field taken out of the comparison: path is its name in the record, dotted for a
// field of a nested record ("att.Ltp"), or a nested record as a whole ("txt.att").
// check runs in its place; empty, the field is left out.
struct TFieldRule {
  std::string path;
  std::function<void()> check;
};
using TFieldRules = std::vector<TFieldRule>;

// The comparison most round trips use: equal values (== for reals, so 0 and -0 are
// the same); texts compared unit by unit, shown as UTF-8.
struct TSameExactly {
  template <class T> void operator()(const std::string& path, const T& a, const T& b) const {
    if constexpr (std::is_same_v<T, std::u16string>) {
      EXPECT_TRUE(a == b) << path << ": \"" << MyFunc::Utf16ToUtf8(a) << "\" vs \""
                          << MyFunc::Utf16ToUtf8(b) << "\"";
    } else {
      EXPECT_EQ(a, b) << path;
    }
  }
};

namespace SameFieldsDetail {

inline bool TakeRule(TFieldRules& rules, std::vector<bool>& used, const std::string& path) {
  for (size_t k = 0; k < rules.size(); ++k) {
    if (rules[k].path != path) continue;
    used[k] = true;
    if (rules[k].check) rules[k].check();
    return true;
  }
  return false;
}

template <DescribedRecord R, class Same>
void Fields(const R& a, const R& b, const Same& same, const std::string& where,
            const std::string& prefix, TFieldRules& rules, std::vector<bool>& used) {
  ForEachField<R>([&](const auto& field) {
    const std::string path = prefix + field.name;
    if (TakeRule(rules, used, path)) return;
    const auto& x = a.*field.member;
    const auto& y = b.*field.member;
    if constexpr (DescribedRecord<std::remove_cvref_t<decltype(x)>>)
      Fields(x, y, same, where, path + ".", rules, used);
    else
      same(where + "." + path, x, y);
  });
}

} // namespace SameFieldsDetail

// same(path, a.f, b.f) for every field f of the records a and b but those the rules
// take; where names the record ("EntArc[3]"). A rule that names no field fails, so
// that a renamed field cannot drop out of the comparison unseen.
template <DescribedRecord R, class Same>
void ExpectSameFields(const R& a, const R& b, const Same& same, const std::string& where,
                      TFieldRules rules = {}) {
  SCOPED_TRACE(where);
  std::vector<bool> used(rules.size(), false);
  SameFieldsDetail::Fields(a, b, same, where, "", rules, used);
  for (size_t k = 0; k < rules.size(); ++k)
    EXPECT_TRUE(used[k]) << "no field " << rules[k].path << " in " << where;
}

// "EntArc[3]": the record of a kind at an index, as failures name it.
template <class K> std::string RecordName(K, int64_t index) {
  return std::string(K::name) + "[" + std::to_string(index) + "]";
}

} // namespace JwwGaibu
