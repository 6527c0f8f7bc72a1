// Re-emission of the model: every entity written back as state commands and an
// entity command, with optional overrides of its attributes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

namespace {

// The record of index no, or null when no is not a valid record of the kind (an
// order list edited by hand may name records that do not exist).
template <class T> const T* Rec(const std::vector<T>& a, int32_t count, int32_t no) {
  if (no < 0 || no >= count || static_cast<size_t>(no) >= a.size()) return nullptr;
  return &a[static_cast<size_t>(no)];
}

// The stop question: the tool's own test when it set one, else the Escape key. A
// test that throws counts as a stop.
bool StopAsked(const TJGdata& jg) {
  if (!jg.EscPoll) return MyFunc::EscPressed();
  try {
    return jg.EscPoll();
  } catch (...) {
    return true;
  }
}

bool InGroupRange(int32_t v) { return v >= 0 && v <= 15; }
int32_t Keep(int32_t over, int32_t own) { return over == -1 ? own : over; }

} // namespace

// --- the emitters ---------------------------------------------------------------

void TJGdata::S_EntLine(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntLine* e = Rec(EntLine, EntLineN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_Col(Keep(a3, e->att.Col), 0);
  S_Ltp(Keep(a4, e->att.Ltp), 0);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Line(e->x1, e->y1, e->x2, e->y2);
}

bool TJGdata::S_EntLineP(int32_t no, int32_t p, int32_t& crv, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a4, int32_t a5) {
  const TJwwEntLine* e = Rec(EntLine, EntLineN, no);
  if (e) {
    S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
    S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
    S_Col(Keep(a3, e->att.Col), 0);
    S_Ltp(Keep(a4, e->att.Ltp), 0);
    S_Wid(Keep(a5, e->att.Wid));
    if (e->CrvNo > 0 && e->CrvNo != crv) {
      S_PLineStart();
      crv = e->CrvNo;
    }
    S_Attr(e->att.Attr);
    S_Line(e->x1, e->y1, e->x2, e->y2);
  }
  // The polyline goes on when the entry after p is a line of the open curve.
  bool goesOn = false;
  const int64_t next = static_cast<int64_t>(p) + 1;
  if (crv > 0 && next >= 0 && next <= static_cast<int64_t>(EntN) - 1 &&
      static_cast<size_t>(next) < EntNo.size()) {
    const TJwwEntNo& en = EntNo[static_cast<size_t>(next)];
    if (en.yn == kEntLine) {
      const TJwwEntLine* n = Rec(EntLine, EntLineN, en.no);
      goesOn = n && n->CrvNo == crv;
    }
  }
  if (!goesOn) {
    if (crv > 0) S_PLineEnd();
    crv = 0;
  }
  return goesOn;
}

void TJGdata::S_EntCirc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntCircle* e = Rec(EntCirc, EntCircN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_Col(Keep(a3, e->att.Col), 0);
  S_Ltp(Keep(a4, e->att.Ltp), 0);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntArc* e = Rec(EntArc, EntArcN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_Col(Keep(a3, e->att.Col), 0);
  S_Ltp(Keep(a4, e->att.Ltp), 0);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

// Text kind, base point and font of a text; a recoloured text goes out as text
// kind 0 with its own sizes.
static void EmitTextState(TJGdata& jg, const TJwwEntText& t, int32_t a6, int32_t a7) {
  if (a6 == -1)
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  else
    jg.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  jg.S_Mbs(Keep(a7, t.cc));
  jg.S_Font(t.fo);
}

void TJGdata::S_EntText(int32_t no, int32_t a1, int32_t a2, int32_t a6, int32_t a7) {
  const TJwwEntText* e = Rec(EntText, EntTextN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  EmitTextState(*this, *e, a6, a7);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::S_EntPnt(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntPnt* e = Rec(EntPnt, EntPntN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_PCol(Keep(a3, e->att.Col), 0);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntMark* e = Rec(EntMark, EntMarkN, no);
  if (!e) return;
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_PCol(Keep(a3, e->att.Col), 0);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntDim(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7) {
  const TJwwEntDim* e = Rec(EntDim, EntDimN, no);
  if (!e) return;
  // Layer group, layer and attribute bits are the dimension's own; colour, line
  // type and width those of its line; the text values those of its text.
  S_LGrp(InGroupRange(a1) ? a1 : e->att.LGrp);
  S_Lay(InGroupRange(a2) ? a2 : e->att.Lay);
  S_Col(Keep(a3, e->lin.att.Col), 0);
  S_Ltp(Keep(a4, e->lin.att.Ltp), 0);
  S_Wid(Keep(a5, e->lin.att.Wid));
  EmitTextState(*this, e->txt, a6, a7);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
        e->txt.st);
}

// The group, layer and colour lines every solid's emitter starts with. The colour
// of a solid: its own colour number, where 10 means its RGB value, or the
// override, where 10 means the solid colour a8.
static void EmitSolidState(TJGdata& jg, const TJwwEntAttr& att, int32_t color, int32_t a1,
                           int32_t a2, int32_t a3, int32_t a8) {
  jg.S_LGrp(InGroupRange(a1) ? a1 : att.LGrp);
  jg.S_Lay(InGroupRange(a2) ? a2 : att.Lay);
  if (a3 == -1) {
    if (att.Col == 10)
      jg.S_SCol(color);
    else
      jg.S_Col(att.Col, 0);
  } else if (a3 == 10) {
    jg.S_SCol(a8);
  } else {
    jg.S_Col(a3, 0);
  }
}

void TJGdata::S_EntSld2(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5) {
  const TJwwEntSld2* e = Rec(EntSld2, EntSld2N, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSld3(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSld3* e = Rec(EntSld3, EntSld3N, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSld4(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSld4* e = Rec(EntSld4, EntSld4N, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSldC(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldC* e = Rec(EntSldC, EntSldCN, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldE(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5) {
  const TJwwEntSldC* e = Rec(EntSldE, EntSldEN, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Wid(Keep(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldO(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldD* e = Rec(EntSldO, EntSldON, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSldG(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldD* e = Rec(EntSldG, EntSldGN, no);
  if (!e) return;
  EmitSolidState(*this, e->att, e->Color, a1, a2, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

// --- the walks --------------------------------------------------------------------

void TJGdata::S_EntEmit(const TJwwEntNo& en, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
  switch (en.yn) {
  case kEntLine:
    S_EntLine(en.no, a1, a2, a3, a4, a5);
    break;
  case kEntCirc:
    S_EntCirc(en.no, a1, a2, a3, a4, a5);
    break;
  case kEntArc:
    S_EntArc(en.no, a1, a2, a3, a4, a5);
    break;
  case kEntText:
    S_EntText(en.no, a1, a2, a6, a7);
    break;
  case kEntPnt:
    S_EntPnt(en.no, a1, a2, a3, a5);
    break;
  case kEntMark:
    S_EntMark(en.no, a1, a2, a3, a5);
    break;
  case kEntDim:
    S_EntDim(en.no, a1, a2, a3, a4, a5, a6, a7);
    break;
  case kEntSld2:
    S_EntSld2(en.no, a1, a2, a3, a8, a5);
    break;
  case kEntSld3:
    S_EntSld3(en.no, a1, a2, a3, a8);
    break;
  case kEntSld4:
    S_EntSld4(en.no, a1, a2, a3, a8);
    break;
  case kEntSldC:
    S_EntSldC(en.no, a1, a2, a3, a8);
    break;
  case kEntSldE:
    S_EntSldE(en.no, a1, a2, a3, a8, a5);
    break;
  case kEntSldO:
    S_EntSldO(en.no, a1, a2, a3, a8);
    break;
  case kEntSldG:
    S_EntSldG(en.no, a1, a2, a3, a8);
    break;
  default:
    break; // blocks, kind 0 and unknown kinds
  }
}

// The number of order-list entries to walk (a count beyond the list is not walked).
static int32_t WalkCount(const TJGdata& jg) {
  return static_cast<int32_t>(std::min<int64_t>(jg.EntN, static_cast<int64_t>(jg.EntNo.size())));
}

// The closing commands: the host's current layer group and layer become the last
// ones set by the command list.
static void CloseWalk(TJGdata& jg) {
  try {
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
  } catch (...) {
    // Out of memory: the buffer keeps what it has.
  }
}

// A stop gives up everything collected, also what the caller wrote before. Memory
// running out during the walk counts as a stop: a command list cut short would be
// handed to the host as if it were whole.
static void GiveUp(TJGdata& jg) {
  try {
    jg.StopJwwGaibu();
  } catch (...) {
    jg.t_MemN = 0;
  }
}

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) {
  EntAllWalk(a1, a2, a3, a4, a5, a6, a7, a8);
}

void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8) {
  EntAllpWalk(a1, a2, a3, a4, a5, a6, a7, a8);
}

bool TJGdata::EntAllWalk(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                         int32_t a7, int32_t a8) {
  bool stop = false;
  try {
    if (Zusun) SendMem(u"bz");
    const int32_t n = WalkCount(*this);
    for (int32_t i = 0; i < n; ++i) {
      if (i % 100 == 0 && StopAsked(*this)) {
        stop = true;
        break;
      }
      if (static_cast<size_t>(i) >= EntNo.size()) break; // the stop test emptied the model
      S_EntEmit(EntNo[static_cast<size_t>(i)], a1, a2, a3, a4, a5, a6, a7, a8);
    }
  } catch (...) {
    stop = true;
  }
  if (stop) GiveUp(*this);
  CloseWalk(*this);
  return !stop;
}

// The lines of the positive curve numbers are written last, one polyline per curve
// number in rising order, each with its segments in entity order. The curve lines
// are indexed by curve number while the other entities are written, so the whole
// walk is linear in the number of entities and the largest curve number; its output
// and its stop points are those of a rescan of the order list for every curve number.
bool TJGdata::EntAllpWalk(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                          int32_t a7, int32_t a8) {
  bool stop = false;
  try {
    if (Zusun) SendMem(u"bz");
    const int32_t n = WalkCount(*this);

    struct TCurveLine {
      int32_t crv; // curve number, above 0
      int32_t pos; // position in the order list
    };
    std::vector<TCurveLine> curveLines;
    int32_t crv = 0;
    int32_t maxCrv = 0;

    for (int32_t i = 0; i < n; ++i) {
      if (i % 100 == 0 && StopAsked(*this)) {
        stop = true;
        break;
      }
      if (static_cast<size_t>(i) >= EntNo.size()) break; // the stop test emptied the model
      const TJwwEntNo& en = EntNo[static_cast<size_t>(i)];
      if (en.yn == kEntLine) {
        const TJwwEntLine* e = Rec(EntLine, EntLineN, en.no);
        if (!e) continue;
        if (e->CrvNo > 0) {
          curveLines.push_back({e->CrvNo, i});
          maxCrv = std::max(maxCrv, e->CrvNo);
        } else {
          S_EntLineP(en.no, i, crv, a1, a2, a3, a4, a5);
        }
      } else {
        S_EntEmit(en, a1, a2, a3, a4, a5, a6, a7, a8);
      }
    }

    if (!stop && maxCrv > 0) {
      // Group by curve number keeping entity order: a counting sort when the curve
      // numbers are dense, a stable sort when a few lines carry huge numbers.
      const size_t m = curveLines.size();
      if (static_cast<uint64_t>(maxCrv) <= 4 * static_cast<uint64_t>(m) + 1024) {
        std::vector<int32_t> start(static_cast<size_t>(maxCrv) + 2, 0);
        for (const TCurveLine& c : curveLines) ++start[static_cast<size_t>(c.crv) + 1];
        for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
        std::vector<TCurveLine> sorted(m);
        for (const TCurveLine& c : curveLines) sorted[static_cast<size_t>(start[c.crv]++)] = c;
        curveLines.swap(sorted);
      } else {
        std::stable_sort(curveLines.begin(), curveLines.end(),
                         [](const TCurveLine& x, const TCurveLine& y) { return x.crv < y.crv; });
      }

      size_t k = 0;                           // first curve line of the current number
      for (int64_t c = 1; c <= maxCrv; ++c) { // 64 bits: the largest number may be INT32_MAX
        if (StopAsked(*this)) {
          stop = true;
          break;
        }
        crv = 0;
        for (; k < m && curveLines[k].crv == c; ++k) {
          // The position handed on is the one before the next segment of the same
          // curve, or one past the end for its last segment: the polyline goes on
          // exactly up to its last segment.
          const bool last = k + 1 >= m || curveLines[k + 1].crv != c;
          const int32_t p = last ? n + 1 : curveLines[k + 1].pos - 1;
          const size_t pos = static_cast<size_t>(curveLines[k].pos);
          if (pos < EntNo.size()) S_EntLineP(EntNo[pos].no, p, crv, a1, a2, a3, a4, a5);
        }
      }
    }
  } catch (...) {
    stop = true;
  }
  if (stop) GiveUp(*this);
  CloseWalk(*this);
  return !stop;
}

} // namespace JwwGaibu
