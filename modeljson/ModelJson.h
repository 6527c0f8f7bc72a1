// The model as one JSON object: keys are the model's field names, each entity kind's
// array holds exactly its count of records, and "writer" is the writer state.
//
// nlohmann::json formats every number (the shortest form that reads back to the same
// double) and escapes every string. It needs valid UTF-8, which a UTF-16 string with
// a lone surrogate has no form for: such a unit is written as its own \uXXXX escape,
// and the runs around it go through the library.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwcDump {

// One JSON string holding every UTF-16 unit of s.
inline std::string JsonString(std::u16string_view s) {
  std::string out = "\"";
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i; // the run of well-formed UTF-16 from i
    while (j < s.size()) {
      const char16_t c = s[j];
      if (c >= 0xD800 && c <= 0xDBFF && j + 1 < s.size() && s[j + 1] >= 0xDC00 &&
          s[j + 1] <= 0xDFFF) {
        j += 2;
      } else if (c >= 0xD800 && c <= 0xDFFF) {
        break;
      } else {
        ++j;
      }
    }
    if (j > i) {
      const std::string quoted = nlohmann::json(MyFunc::Utf16ToUtf8(s.substr(i, j - i))).dump();
      out.append(quoted, 1, quoted.size() - 2);
    }
    if (j < s.size()) { // a lone surrogate
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(s[j]));
      out += esc;
      ++j;
    }
    i = j;
  }
  out += '"';
  return out;
}

// A JSON number, or "NaN", "Infinity", "-Infinity".
inline std::string JsonDouble(double v) {
  if (std::isnan(v)) return "\"NaN\"";
  if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  return nlohmann::json(v).dump();
}

// Writes objects and arrays in the order of the calls. Layout: every member of the
// top-level object on a line of its own, and so every record of an entity array and
// every member of a top-level record; everything inside a record of an array on one
// line.
class TJsonOut {
public:
  std::string text;

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view k) {
    Separate(true);
    text += '"';
    text += k; // field names: plain ASCII, nothing to escape
    text += "\":";
    afterKey_ = true;
  }
  void Value(double v) { Scalar(JsonDouble(v)); }
  void Value(int32_t v) { Scalar(std::to_string(v)); }
  void Value(bool v) { Scalar(v ? "true" : "false"); }
  void Value(std::u16string_view v) { Scalar(JsonString(v)); }

  template <class T> void Field(std::string_view k, const T& v) {
    Key(k);
    Value(v);
  }

private:
  std::vector<bool> first_; // per open level: nothing written in it yet
  bool afterKey_ = false;

  // The comma before a member or element, and the line break of the layout.
  void Separate(bool structured) {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) text += ',';
    first_.back() = false;
    const size_t level = first_.size();
    if (level == 1 || (level == 2 && structured)) {
      text += '\n';
      text.append(level, ' ');
    }
  }
  void Scalar(std::string_view s) {
    Separate(false);
    text += s;
  }
  void Open(char c) {
    Separate(true);
    text += c;
    first_.push_back(true);
  }
  void Close(char c) {
    first_.pop_back();
    if (first_.empty()) text += '\n';
    text += c;
  }
};

// A record as an object of its fields, in their declared order; a field that is
// itself a record is an object too.
template <JwwGaibu::DescribedRecord R> void Rec(TJsonOut& o, const R& r) {
  o.BeginObject();
  JwwGaibu::ForEachField<R>([&o, &r](const auto& field) {
    const auto& v = r.*field.member;
    if constexpr (JwwGaibu::DescribedRecord<std::remove_cvref_t<decltype(v)>>) {
      o.Key(field.name);
      Rec(o, v);
    } else {
      o.Field(field.name, v);
    }
  });
  o.EndObject();
}

// The valid records of one kind (its count-sized view).
template <class T> void Records(TJsonOut& o, std::string_view key, std::span<const T> recs) {
  o.Key(key);
  o.BeginArray();
  for (const T& r : recs) Rec(o, r);
  o.EndArray();
}

template <class T> void Values(TJsonOut& o, std::string_view key, const T* v, size_t n) {
  o.Key(key);
  o.BeginArray();
  for (size_t k = 0; k < n; ++k) o.Value(v[k]);
  o.EndArray();
}

inline void Strings(TJsonOut& o, std::string_view key, const std::vector<std::u16string>& v) {
  o.Key(key);
  o.BeginArray();
  for (const std::u16string& s : v) o.Value(std::u16string_view(s));
  o.EndArray();
}

// One of the model's values outside its entity store: a table as an array (from
// slot 1 where slot 0 is unused), a list of records as an array of objects.
template <class Field> void Value(TJsonOut& o, const Field& field, const JwwGaibu::TJGdata& jg) {
  const auto& v = jg.*field.member;
  using V = std::remove_cvref_t<decltype(v)>;
  const size_t first = field.fromOne ? 1 : 0;
  if constexpr (std::is_array_v<V> && JwwGaibu::DescribedRecord<std::remove_extent_t<V>>) {
    o.Key(field.name);
    o.BeginArray();
    for (size_t k = first; k < std::extent_v<V>; ++k) Rec(o, v[k]);
    o.EndArray();
  } else if constexpr (std::is_array_v<V>) {
    Values(o, field.name, v + first, std::extent_v<V> - first);
  } else if constexpr (std::is_same_v<V, std::vector<std::u16string>>) {
    Strings(o, field.name, v);
  } else if constexpr (std::is_same_v<V, std::vector<JwwGaibu::TJwwIndPoint>>) {
    o.Key(field.name);
    o.BeginArray();
    for (const JwwGaibu::TJwwIndPoint& p : v) Rec(o, p);
    o.EndArray();
  } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
    Values(o, field.name, v.data(), v.size());
  } else if constexpr (std::is_same_v<V, std::u16string>) {
    o.Field(field.name, std::u16string_view(v));
  } else {
    o.Field(field.name, v);
  }
}

inline std::string ModelToJson(const JwwGaibu::TJGdata& jg) {
  TJsonOut o;
  o.BeginObject();
  JwwGaibu::ForEachField<JwwGaibu::TJGdata>([&](const auto& field) { Value(o, field, jg); });
  o.Field("EntN", jg.EntN);
  o.Key("EntNo");
  o.BeginArray();
  for (const JwwGaibu::TJwwEntNo& en : jg.Order()) Rec(o, en);
  o.EndArray();
  o.Key("EntSunLine");
  Rec(o, jg.EntSunLine);
  JwwGaibu::ForEachKind([&](auto kind) {
    using K = decltype(kind);
    Records(o, K::name, K::View(jg));
  });
  o.Key("writer");
  Rec(o, jg.GetWriterState());
  o.EndObject();
  o.text += '\n';
  return o.text;
}

} // namespace JwcDump
