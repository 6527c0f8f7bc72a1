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

#include "JwwGaibu.h"
#include "TextFile.h"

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

  void Cmp(const char* p, const TJwwEntAttr& a, const TJwwEntAttr& b) {
    TIn in(*this, p);
    Cmp("IPNo", a.IPNo, b.IPNo);
    Cmp("LGrp", a.LGrp, b.LGrp);
    Cmp("Lay", a.Lay, b.Lay);
    Cmp("Col", a.Col, b.Col);
    Cmp("Ltp", a.Ltp, b.Ltp);
    Cmp("Wid", a.Wid, b.Wid);
    Cmp("Attr", a.Attr, b.Attr);
  }
  void Cmp(const char* p, const TJwwEntLine& a, const TJwwEntLine& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("CrvNo", a.CrvNo, b.CrvNo);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
  }
  void Cmp(const char* p, const TJwwEntCircle& a, const TJwwEntCircle& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("cx", a.cx, b.cx);
    Cmp("cy", a.cy, b.cy);
    Cmp("cr", a.cr, b.cr);
  }
  void Cmp(const char* p, const TJwwEntArc& a, const TJwwEntArc& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("cx", a.cx, b.cx);
    Cmp("cy", a.cy, b.cy);
    Cmp("cr", a.cr, b.cr);
    Cmp("sa", a.sa, b.sa);
    Cmp("ea", a.ea, b.ea);
    Cmp("he", a.he, b.he);
    Cmp("ka", a.ka, b.ka);
  }
  void Cmp(const char* p, const TJwwEntText& a, const TJwwEntText& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("no", a.no, b.no);
    Cmp("cc", a.cc, b.cc);
    Cmp("cn", a.cn, b.cn);
    Cmp("mw", a.mw, b.mw);
    Cmp("mh", a.mh, b.mh);
    Cmp("md", a.md, b.md);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
    Cmp("fo", a.fo, b.fo);
    Cmp("st", a.st, b.st);
  }
  void Cmp(const char* p, const TJwwEntPnt& a, const TJwwEntPnt& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("px", a.px, b.px);
    Cmp("py", a.py, b.py);
  }
  void Cmp(const char* p, const TJwwEntMark& a, const TJwwEntMark& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("px", a.px, b.px);
    Cmp("py", a.py, b.py);
    Cmp("bai", a.bai, b.bai);
    Cmp("ang", a.ang, b.ang);
    Cmp("cod", a.cod, b.cod);
  }
  void Cmp(const char* p, const TJwwEntDim& a, const TJwwEntDim& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("lin", a.lin, b.lin);
    Cmp("txt", a.txt, b.txt);
  }
  void Cmp(const char* p, const TJwwEntBlk& a, const TJwwEntBlk& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("px", a.px, b.px);
    Cmp("py", a.py, b.py);
    Cmp("nam", a.nam, b.nam);
  }
  void Cmp(const char* p, const TJwwEntSld2& a, const TJwwEntSld2& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("Color", a.Color, b.Color);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
  }
  void Cmp(const char* p, const TJwwEntSld3& a, const TJwwEntSld3& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("Color", a.Color, b.Color);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
    Cmp("x3", a.x3, b.x3);
    Cmp("y3", a.y3, b.y3);
  }
  void Cmp(const char* p, const TJwwEntSld4& a, const TJwwEntSld4& b) {
    TIn in(*this, p);
    Cmp("att", a.att, b.att);
    Cmp("Color", a.Color, b.Color);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
    Cmp("x3", a.x3, b.x3);
    Cmp("y3", a.y3, b.y3);
    Cmp("x4", a.x4, b.x4);
    Cmp("y4", a.y4, b.y4);
  }
  template <class T> void CmpRound(const T& a, const T& b) {
    Cmp("att", a.att, b.att);
    Cmp("Color", a.Color, b.Color);
    Cmp("cx", a.cx, b.cx);
    Cmp("cy", a.cy, b.cy);
    Cmp("cr", a.cr, b.cr);
    Cmp("he", a.he, b.he);
    Cmp("ka", a.ka, b.ka);
    Cmp("sa", a.sa, b.sa);
    Cmp("da", a.da, b.da);
  }
  void Cmp(const char* p, const TJwwEntSldC& a, const TJwwEntSldC& b) {
    TIn in(*this, p);
    CmpRound(a, b);
    Cmp("fl", a.fl, b.fl);
  }
  void Cmp(const char* p, const TJwwEntSldD& a, const TJwwEntSldD& b) {
    TIn in(*this, p);
    CmpRound(a, b);
    Cmp("ri", a.ri, b.ri);
  }
  void Cmp(const char* p, const TJwwPLine& a, const TJwwPLine& b) {
    TIn in(*this, p);
    Cmp("x1", a.x1, b.x1);
    Cmp("y1", a.y1, b.y1);
    Cmp("x2", a.x2, b.x2);
    Cmp("y2", a.y2, b.y2);
  }
  void Cmp(const char* p, const TJwwIndPoint& a, const TJwwIndPoint& b) {
    TIn in(*this, p);
    Cmp("flg", a.flg, b.flg);
    Cmp("x", a.x, b.x);
    Cmp("y", a.y, b.y);
    Cmp("sta", a.sta, b.sta);
  }
  void Cmp(const char* p, const TJwwEntNo& a, const TJwwEntNo& b) {
    TIn in(*this, p);
    Cmp("yn", a.yn, b.yn);
    Cmp("no", a.no, b.no);
  }
  void Cmp(const char* p, const TJwwMojisyu& a, const TJwwMojisyu& b) {
    TIn in(*this, p);
    Cmp("W", a.W, b.W);
    Cmp("H", a.H, b.H);
    Cmp("D", a.D, b.D);
    Cmp("C", a.C, b.C);
  }

  void Writer(const TJwwWriterState& a, const TJwwWriterState& b) {
#define JWW_DIFF_W(f) Cmp(#f, a.f, b.f);
    JWW_DIFF_W(w_FlgLGrp)
    JWW_DIFF_W(w_FlgLay) JWW_DIFF_W(w_FlgCol) JWW_DIFF_W(w_FlgLtp) JWW_DIFF_W(w_FlgWid)
        JWW_DIFF_W(w_FlgMjs) JWW_DIFF_W(w_FlgMbs) JWW_DIFF_W(w_FlgFont) JWW_DIFF_W(w_FlgPCol)
            JWW_DIFF_W(w_FlgSCol) JWW_DIFF_W(w_IPNo) JWW_DIFF_W(w_LGrp) JWW_DIFF_W(w_Lay)
                JWW_DIFF_W(w_Col) JWW_DIFF_W(w_Ltp) JWW_DIFF_W(w_Wid) JWW_DIFF_W(w_Mjs)
                    JWW_DIFF_W(w_MjsW) JWW_DIFF_W(w_MjsH) JWW_DIFF_W(w_MjsD) JWW_DIFF_W(w_MjsC)
                        JWW_DIFF_W(w_Mbs) JWW_DIFF_W(w_Font) JWW_DIFF_W(w_Attr) JWW_DIFF_W(w_CrvNo)
                            JWW_DIFF_W(w_CrvFl) JWW_DIFF_W(w_DimFl) JWW_DIFF_W(w_PtCol)
                                JWW_DIFF_W(w_SlCol)
#undef JWW_DIFF_W
  }

  void Model(const TJGdata& a, const TJGdata& b) {
#define JWW_DIFF(f) Cmp(#f, a.f, b.f);
    JWW_DIFF(MojiCode)
    JWW_DIFF(Jikukaku) JWW_DIFF(ZumenFile) JWW_DIFF(LGrpScale) JWW_DIFF(ZumenXsize) JWW_DIFF(
        ZumenYsize) JWW_DIFF(Mojisyu) JWW_DIFF(RGB) JWW_DIFF(Zusun) JWW_DIFF(AreaX1)
        JWW_DIFF(AreaY1) JWW_DIFF(AreaX2) JWW_DIFF(AreaY2) JWW_DIFF(CurLGrp) JWW_DIFF(CurLay)
            JWW_DIFF(CurCol) JWW_DIFF(CurLtp) JWW_DIFF(CurWid) JWW_DIFF(CurMjs) JWW_DIFF(CurMjsW)
                JWW_DIFF(CurMjsH) JWW_DIFF(CurMjsD) JWW_DIFF(CurMjsC) JWW_DIFF(CurFont) JWW_DIFF(
                    IPoints) JWW_DIFF(IPointN) JWW_DIFF(WidF) JWW_DIFF(LGrpStat) JWW_DIFF(LGrpName)
                    JWW_DIFF(LayStat) JWW_DIFF(LayName) JWW_DIFF(EntN) JWW_DIFF(EntNo) JWW_DIFF(
                        EntLineN) JWW_DIFF(EntLine) JWW_DIFF(EntSunLine) JWW_DIFF(EntCircN)
                        JWW_DIFF(EntCirc) JWW_DIFF(EntArcN) JWW_DIFF(EntArc) JWW_DIFF(EntTextN)
                            JWW_DIFF(EntText) JWW_DIFF(EntPntN) JWW_DIFF(EntPnt) JWW_DIFF(EntMarkN)
                                JWW_DIFF(EntMark) JWW_DIFF(EntDimN) JWW_DIFF(EntDim)
                                    JWW_DIFF(EntBlkN) JWW_DIFF(EntBlk) JWW_DIFF(EntSld2N)
                                        JWW_DIFF(EntSld2) JWW_DIFF(EntSld3N) JWW_DIFF(EntSld3)
                                            JWW_DIFF(EntSld4N) JWW_DIFF(EntSld4) JWW_DIFF(EntSldCN)
                                                JWW_DIFF(EntSldC) JWW_DIFF(EntSldEN)
                                                    JWW_DIFF(EntSldE) JWW_DIFF(EntSldON)
                                                        JWW_DIFF(EntSldO) JWW_DIFF(EntSldGN)
                                                            JWW_DIFF(EntSldG) JWW_DIFF(t_MemN)
                                                                JWW_DIFF(t_PLineN) JWW_DIFF(t_PLine)
                                                                    JWW_DIFF(aCol) JWW_DIFF(aSCol)
#undef JWW_DIFF
        // The command buffer's lines in use; its length is a capacity of empty slots.
        Cmp("t_Mem.size()", static_cast<int32_t>(a.t_Mem.size()),
            static_cast<int32_t>(b.t_Mem.size()));
    for (int32_t k = 0; k < a.t_MemN && k < b.t_MemN && static_cast<size_t>(k) < a.t_Mem.size() &&
                        static_cast<size_t>(k) < b.t_Mem.size() && !Done();
         ++k) {
      TIn in(*this, "t_Mem", k);
      Cmp("", a.t_Mem[static_cast<size_t>(k)], b.t_Mem[static_cast<size_t>(k)]);
    }
    Writer(a.GetWriterState(), b.GetWriterState());
  }
};

} // namespace JwwGaibu
