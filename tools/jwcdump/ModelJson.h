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
      // A high surrogate counts as well formed only with a low one right behind it. Both are
      // consumed together; otherwise the low half would be taken for a lone surrogate on the next
      // step.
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
      // dump() returns the run with its own quotes. They are cut off because the runs share the
      // one pair written by this function.
      const std::string quoted = nlohmann::json(MyFunc::Utf16ToUtf8(s.substr(i, j - i))).dump();
      out.append(quoted, 1, quoted.size() - 2);
    }
    if (j < s.size()) { // a lone surrogate
      // Six characters and the terminating zero fit; a surrogate always has exactly four hex
      // digits.
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(s[j]));
      out += esc;
      // Steps past the surrogate. When the string starts with one, the run above is empty and this
      // is what moves the loop forward.
      ++j;
    }
    i = j;
  }
  out += '"';
  return out;
}

// A JSON number, or "NaN", "Infinity", "-Infinity".
inline std::string JsonDouble(double v) {
  // JSON has no number for these, and the library would write null for all three; the strings keep
  // them apart.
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
  // The document so far. Callers may read it or append to it directly once the outermost level is
  // closed.
  std::string text;

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // Must be followed by exactly one value, object or array: afterKey_ makes that next item skip
  // its comma and line break, so it lands right behind the colon.
  void Key(std::string_view k) {
    Separate(true);
    text += '"';
    text += k; // field names: plain ASCII, nothing to escape
    text += "\":";
    afterKey_ = true;
  }
  void Value(double v) { Scalar(JsonDouble(v)); }
  // The overload follows the field's type, so the output shows it: an int32_t of 5 is written as
  // 5, a double of 5 as 5.0.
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
    // The item belongs to the key just written, and the key has already placed the comma for both.
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    // The outermost object has no level around it, so nothing goes before it.
    if (first_.empty()) return;
    if (!first_.back()) text += ',';
    first_.back() = false;
    const size_t level = first_.size();
    // At level 2 keys and opening brackets start a line but scalars do not. An array of records
    // therefore gets a line per record, while an array of numbers stays on one line. From level 3
    // on only commas are written.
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
    // Separate runs before the push, so the comma counts for the enclosing level and the new level
    // starts out empty.
    Separate(true);
    text += c;
    first_.push_back(true);
  }
  void Close(char c) {
    // Needs a matching Open, as pop_back on an empty vector is undefined. The bracket kind is not
    // compared with the one that opened the level.
    first_.pop_back();
    if (first_.empty()) text += '\n';
    text += c;
  }
};

// Writes a key and its object, so it has to be called inside an open object. The Rec functions
// call it first, which puts "att" at the head of each record.
inline void Attr(TJsonOut& o, const JwwGaibu::TJwwEntAttr& a) {
  o.Key("att");
  o.BeginObject();
  o.Field("IPNo", a.IPNo);
  o.Field("LGrp", a.LGrp);
  o.Field("Lay", a.Lay);
  o.Field("Col", a.Col);
  o.Field("Ltp", a.Ltp);
  o.Field("Wid", a.Wid);
  o.Field("Attr", a.Attr);
  o.EndObject();
}

// The Rec overloads share one shape: a complete object, chosen by the record's type. They write no
// key, so the same function serves an array element and a member whose key the caller has just
// written.
inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntLine& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("CrvNo", r.CrvNo);
  o.Field("x1", r.x1);
  o.Field("y1", r.y1);
  o.Field("x2", r.x2);
  o.Field("y2", r.y2);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntCircle& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("cx", r.cx);
  o.Field("cy", r.cy);
  o.Field("cr", r.cr);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntArc& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("cx", r.cx);
  o.Field("cy", r.cy);
  o.Field("cr", r.cr);
  o.Field("sa", r.sa);
  o.Field("ea", r.ea);
  o.Field("he", r.he);
  o.Field("ka", r.ka);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntText& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("no", r.no);
  o.Field("cc", r.cc);
  o.Field("cn", r.cn);
  o.Field("mw", r.mw);
  o.Field("mh", r.mh);
  o.Field("md", r.md);
  o.Field("x1", r.x1);
  o.Field("y1", r.y1);
  o.Field("x2", r.x2);
  o.Field("y2", r.y2);
  // The explicit view selects the string overload of Value; a raw character pointer would convert
  // to bool instead.
  o.Field("fo", std::u16string_view(r.fo));
  o.Field("st", std::u16string_view(r.st));
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntPnt& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("px", r.px);
  o.Field("py", r.py);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntMark& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("px", r.px);
  o.Field("py", r.py);
  o.Field("bai", r.bai);
  o.Field("ang", r.ang);
  o.Field("cod", r.cod);
  o.EndObject();
}

// The nested line and text go through their own overloads, so each carries an "att" of its own
// beside that of the dimension.
inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntDim& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Key("lin");
  Rec(o, r.lin);
  o.Key("txt");
  Rec(o, r.txt);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntBlk& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("px", r.px);
  o.Field("py", r.py);
  o.Field("nam", std::u16string_view(r.nam));
  o.EndObject();
}

// Color is a field apart from the Col inside "att"; both are written.
inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntSld2& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("Color", r.Color);
  o.Field("x1", r.x1);
  o.Field("y1", r.y1);
  o.Field("x2", r.x2);
  o.Field("y2", r.y2);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntSld3& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("Color", r.Color);
  o.Field("x1", r.x1);
  o.Field("y1", r.y1);
  o.Field("x2", r.x2);
  o.Field("y2", r.y2);
  o.Field("x3", r.x3);
  o.Field("y3", r.y3);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntSld4& r) {
  o.BeginObject();
  Attr(o, r.att);
  o.Field("Color", r.Color);
  o.Field("x1", r.x1);
  o.Field("y1", r.y1);
  o.Field("x2", r.x2);
  o.Field("y2", r.y2);
  o.Field("x3", r.x3);
  o.Field("y3", r.y3);
  o.Field("x4", r.x4);
  o.Field("y4", r.y4);
  o.EndObject();
}

// The members common to both circular solids. It opens and closes no object, so that each caller
// can add its own last field: fl for one, ri for the other.
template <class T> void CircularSolid(TJsonOut& o, const T& r) {
  Attr(o, r.att);
  o.Field("Color", r.Color);
  o.Field("cx", r.cx);
  o.Field("cy", r.cy);
  o.Field("cr", r.cr);
  o.Field("he", r.he);
  o.Field("ka", r.ka);
  o.Field("sa", r.sa);
  o.Field("da", r.da);
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntSldC& r) {
  o.BeginObject();
  CircularSolid(o, r);
  o.Field("fl", r.fl);
  o.EndObject();
}

inline void Rec(TJsonOut& o, const JwwGaibu::TJwwEntSldD& r) {
  o.BeginObject();
  CircularSolid(o, r);
  o.Field("ri", r.ri);
  o.EndObject();
}

// The valid records of one kind (its count-sized view).
template <class T> void Records(TJsonOut& o, std::string_view key, std::span<const T> recs) {
  // T is deduced from the span, so the argument must already be a std::span<const T>; a vector
  // would not compile here. With no records the result is [].
  o.Key(key);
  o.BeginArray();
  for (const T& r : recs) Rec(o, r);
  o.EndArray();
}

// Reads v[0] to v[n - 1]; the caller vouches for n, since a pointer carries no length.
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

// Builds the whole text in memory. The order of the calls is the order of the keys in the output,
// so a new field appears where its call is placed.
inline std::string ModelToJson(const JwwGaibu::TJGdata& jg) {
  TJsonOut o;
  o.BeginObject();
  o.Field("MojiCode", jg.MojiCode);
  o.Field("Jikukaku", jg.Jikukaku);
  o.Field("ZumenFile", std::u16string_view(jg.ZumenFile));
  Values(o, "LGrpScale", jg.LGrpScale, 16);
  o.Field("ZumenXsize", jg.ZumenXsize);
  o.Field("ZumenYsize", jg.ZumenYsize);
  o.Key("Mojisyu");
  o.BeginArray();
  // Element 0 is not written, so entry 0 of the JSON array is Mojisyu[1] and entry 9 is
  // Mojisyu[10].
  for (int32_t k = 1; k <= 10; ++k) {
    o.BeginObject();
    o.Field("W", jg.Mojisyu[k].W);
    o.Field("H", jg.Mojisyu[k].H);
    o.Field("D", jg.Mojisyu[k].D);
    o.Field("C", jg.Mojisyu[k].C);
    o.EndObject();
  }
  o.EndArray();
  // Starts at element 1 in the same way: JSON entry k is RGB[k + 1], and the last one is RGB[356].
  Values(o, "RGB", jg.RGB + 1, 356);
  o.Field("Zusun", jg.Zusun);
  o.Field("AreaX1", jg.AreaX1);
  o.Field("AreaY1", jg.AreaY1);
  o.Field("AreaX2", jg.AreaX2);
  o.Field("AreaY2", jg.AreaY2);
  o.Field("CurLGrp", jg.CurLGrp);
  o.Field("CurLay", jg.CurLay);
  o.Field("CurCol", jg.CurCol);
  o.Field("CurLtp", jg.CurLtp);
  o.Field("CurWid", jg.CurWid);
  o.Field("CurMjs", jg.CurMjs);
  o.Field("CurMjsW", jg.CurMjsW);
  o.Field("CurMjsH", jg.CurMjsH);
  o.Field("CurMjsD", jg.CurMjsD);
  o.Field("CurMjsC", jg.CurMjsC);
  o.Field("CurFont", std::u16string_view(jg.CurFont));
  o.Key("IPoints");
  o.BeginArray();
  // Every element of IPoints is written, whatever IPointN says; that count follows as a field of
  // its own.
  for (const JwwGaibu::TJwwIndPoint& p : jg.IPoints) {
    o.BeginObject();
    o.Field("flg", p.flg);
    o.Field("x", p.x);
    o.Field("y", p.y);
    o.Field("sta", p.sta);
    o.EndObject();
  }
  o.EndArray();
  o.Field("IPointN", jg.IPointN);
  o.Field("WidF", jg.WidF);
  Values(o, "LGrpStat", jg.LGrpStat.data(), jg.LGrpStat.size());
  Strings(o, "LGrpName", jg.LGrpName);
  Values(o, "LayStat", jg.LayStat.data(), jg.LayStat.size());
  Strings(o, "LayName", jg.LayName);
  o.Field("EntN", jg.EntN);
  o.Key("EntNo");
  o.BeginArray();
  for (const JwwGaibu::TJwwEntNo& en : jg.Order()) {
    o.BeginObject();
    o.Field("yn", en.yn);
    o.Field("no", en.no);
    o.EndObject();
  }
  o.EndArray();
  o.Key("EntSunLine");
  // A single record rather than an array. Its keys are at level 2, so each gets a line of its own,
  // unlike the records of the arrays below.
  Rec(o, jg.EntSunLine);
  Records(o, "EntLine", jg.Lines());
  Records(o, "EntCirc", jg.Circles());
  Records(o, "EntArc", jg.Arcs());
  Records(o, "EntText", jg.Texts());
  Records(o, "EntPnt", jg.Points());
  Records(o, "EntMark", jg.Marks());
  Records(o, "EntDim", jg.Dims());
  Records(o, "EntBlk", jg.Blocks());
  Records(o, "EntSld2", jg.Solids2());
  Records(o, "EntSld3", jg.Solids3());
  Records(o, "EntSld4", jg.Solids4());
  Records(o, "EntSldC", jg.SolidsC());
  Records(o, "EntSldE", jg.SolidsE());
  Records(o, "EntSldO", jg.SolidsO());
  Records(o, "EntSldG", jg.SolidsG());

  // Taken once into a local, so all the fields below come from the same state.
  const JwwGaibu::TJwwWriterState w = jg.GetWriterState();
  o.Key("writer");
  o.BeginObject();
  o.Field("w_FlgLGrp", w.w_FlgLGrp);
  o.Field("w_FlgLay", w.w_FlgLay);
  o.Field("w_FlgCol", w.w_FlgCol);
  o.Field("w_FlgLtp", w.w_FlgLtp);
  o.Field("w_FlgWid", w.w_FlgWid);
  o.Field("w_FlgMjs", w.w_FlgMjs);
  o.Field("w_FlgMbs", w.w_FlgMbs);
  o.Field("w_FlgFont", w.w_FlgFont);
  o.Field("w_FlgPCol", w.w_FlgPCol);
  o.Field("w_FlgSCol", w.w_FlgSCol);
  o.Field("w_IPNo", w.w_IPNo);
  o.Field("w_LGrp", w.w_LGrp);
  o.Field("w_Lay", w.w_Lay);
  o.Field("w_Col", w.w_Col);
  o.Field("w_Ltp", w.w_Ltp);
  o.Field("w_Wid", w.w_Wid);
  o.Field("w_Mjs", w.w_Mjs);
  o.Field("w_MjsW", w.w_MjsW);
  o.Field("w_MjsH", w.w_MjsH);
  o.Field("w_MjsD", w.w_MjsD);
  o.Field("w_MjsC", w.w_MjsC);
  o.Field("w_Mbs", w.w_Mbs);
  o.Field("w_Font", std::u16string_view(w.w_Font));
  o.Field("w_Attr", w.w_Attr);
  o.Field("w_CrvNo", w.w_CrvNo);
  o.Field("w_CrvFl", w.w_CrvFl);
  o.Field("w_DimFl", w.w_DimFl);
  o.Field("w_PtCol", w.w_PtCol);
  o.Field("w_SlCol", w.w_SlCol);
  o.EndObject();
  // Closes the top-level object after "writer"; the text then ends in a brace on its own line and
  // one line feed.
  o.EndObject();
  o.text += '\n';
  return o.text;
}

} // namespace JwcDump
