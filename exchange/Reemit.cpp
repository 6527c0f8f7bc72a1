// Re-emission of the model: every entity written back as state commands and an
// entity command, with optional overrides of its attributes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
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

namespace {

// The overrides of a walk, a1..a8 as S_EntAll takes them.
struct TOverrides {
  int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};

// Layer group, layer, colour, line type and width: what lines, circles and arcs
// write before their command.
void EmitLineState(TJGdata& jg, const TJwwEntAttr& att, const TOverrides& o) {
  jg.S_LGrp(InGroupRange(o.a1) ? o.a1 : att.LGrp);
  jg.S_Lay(InGroupRange(o.a2) ? o.a2 : att.Lay);
  jg.S_Col(Keep(o.a3, att.Col), 0);
  jg.S_Ltp(Keep(o.a4, att.Ltp), 0);
  jg.S_Wid(Keep(o.a5, att.Wid));
}

// Text kind, base point and font of a text; a recoloured text goes out as text
// kind 0 with its own sizes.
void EmitTextState(TJGdata& jg, const TJwwEntText& t, const TOverrides& o) {
  if (o.a6 == -1)
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  else
    jg.S_Mjs(0, t.mw, t.mh, t.md, o.a6, 0);
  jg.S_Mbs(Keep(o.a7, t.cc));
  jg.S_Font(t.fo);
}

// Layer group, layer and point colour of points and markers, and their width.
void EmitPointState(TJGdata& jg, const TJwwEntAttr& att, const TOverrides& o) {
  jg.S_LGrp(InGroupRange(o.a1) ? o.a1 : att.LGrp);
  jg.S_Lay(InGroupRange(o.a2) ? o.a2 : att.Lay);
  jg.S_PCol(Keep(o.a3, att.Col), 0);
  jg.S_Wid(Keep(o.a5, att.Wid));
}

// The group, layer and colour lines every solid's emitter starts with. The colour
// of a solid: its own colour number, where 10 means its RGB value, or the
// override, where 10 means the solid colour a8.
void EmitSolidState(TJGdata& jg, const TJwwEntAttr& att, int32_t color, const TOverrides& o) {
  jg.S_LGrp(InGroupRange(o.a1) ? o.a1 : att.LGrp);
  jg.S_Lay(InGroupRange(o.a2) ? o.a2 : att.Lay);
  if (o.a3 == -1) {
    if (att.Col == 10)
      jg.S_SCol(color);
    else
      jg.S_Col(att.Col, 0);
  } else if (o.a3 == 10) {
    jg.S_SCol(o.a8);
  } else {
    jg.S_Col(o.a3, 0);
  }
}

// One emitter per kind that the walks write, chosen by the kind's type, in two
// halves: State writes the state commands of the entity's attributes, Command its
// entity command. Blocks have none.
void State(TJGdata& jg, TKindEntLine, const TJwwEntLine& e, const TOverrides& o) {
  EmitLineState(jg, e.att, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntLine, const TJwwEntLine& e) { jg.S_Line(e.x1, e.y1, e.x2, e.y2); }

void State(TJGdata& jg, TKindEntCirc, const TJwwEntCircle& e, const TOverrides& o) {
  EmitLineState(jg, e.att, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntCirc, const TJwwEntCircle& e) { jg.S_Circle(e.cx, e.cy, e.cr); }

void State(TJGdata& jg, TKindEntArc, const TJwwEntArc& e, const TOverrides& o) {
  EmitLineState(jg, e.att, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntArc, const TJwwEntArc& e) {
  jg.S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void State(TJGdata& jg, TKindEntText, const TJwwEntText& e, const TOverrides& o) {
  jg.S_LGrp(InGroupRange(o.a1) ? o.a1 : e.att.LGrp);
  jg.S_Lay(InGroupRange(o.a2) ? o.a2 : e.att.Lay);
  EmitTextState(jg, e, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntText, const TJwwEntText& e) {
  jg.S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

void State(TJGdata& jg, TKindEntPnt, const TJwwEntPnt& e, const TOverrides& o) {
  EmitPointState(jg, e.att, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntPnt, const TJwwEntPnt& e) { jg.S_Ten(e.px, e.py); }

void State(TJGdata& jg, TKindEntMark, const TJwwEntMark& e, const TOverrides& o) {
  EmitPointState(jg, e.att, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntMark, const TJwwEntMark& e) {
  jg.S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void State(TJGdata& jg, TKindEntDim, const TJwwEntDim& e, const TOverrides& o) {
  // Layer group, layer and attribute bits are the dimension's own; colour, line
  // type and width those of its line; the text values those of its text.
  jg.S_LGrp(InGroupRange(o.a1) ? o.a1 : e.att.LGrp);
  jg.S_Lay(InGroupRange(o.a2) ? o.a2 : e.att.Lay);
  jg.S_Col(Keep(o.a3, e.lin.att.Col), 0);
  jg.S_Ltp(Keep(o.a4, e.lin.att.Ltp), 0);
  jg.S_Wid(Keep(o.a5, e.lin.att.Wid));
  EmitTextState(jg, e.txt, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntDim, const TJwwEntDim& e) {
  jg.S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2,
           e.txt.st);
}

void State(TJGdata& jg, TKindEntSld2, const TJwwEntSld2& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Wid(Keep(o.a5, e.att.Wid));
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSld2, const TJwwEntSld2& e) {
  jg.S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void State(TJGdata& jg, TKindEntSld3, const TJwwEntSld3& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSld3, const TJwwEntSld3& e) {
  jg.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void State(TJGdata& jg, TKindEntSld4, const TJwwEntSld4& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSld4, const TJwwEntSld4& e) {
  jg.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

void State(TJGdata& jg, TKindEntSldC, const TJwwEntSldC& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSldC, const TJwwEntSldC& e) {
  jg.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void State(TJGdata& jg, TKindEntSldE, const TJwwEntSldC& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Wid(Keep(o.a5, e.att.Wid));
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSldE, const TJwwEntSldC& e) {
  jg.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void State(TJGdata& jg, TKindEntSldO, const TJwwEntSldD& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSldO, const TJwwEntSldD& e) {
  jg.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void State(TJGdata& jg, TKindEntSldG, const TJwwEntSldD& e, const TOverrides& o) {
  EmitSolidState(jg, e.att, e.Color, o);
  jg.S_Attr(e.att.Attr);
}
void Command(TJGdata& jg, TKindEntSldG, const TJwwEntSldD& e) {
  jg.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

template <class K>
concept Emitted = requires(TJGdata& jg, const typename K::Rec& e, const TOverrides& o) {
  State(jg, K{}, e, o);
  Command(jg, K{}, e);
};

// The kinds that no command writes: their entries are skipped by the walks.
template <class K> inline constexpr bool kNotWritten = std::is_same_v<K, TKindEntBlk>;

// Every other kind has its emitter, and a new kind without one stops the build here.
#define JWW_ENT_KIND_EMITTED(yn_, Rec_, array_, count_, view_)                                     \
  static_assert(Emitted<TKind##array_> || kNotWritten<TKind##array_>,                              \
                "kind " #array_ " (" #yn_ ") has no emitter: State and Command in Reemit.cpp");
JWW_ENT_KINDS(JWW_ENT_KIND_EMITTED)
#undef JWW_ENT_KIND_EMITTED

template <class K> void Emit(TJGdata& jg, K kind, const typename K::Rec& e, const TOverrides& o) {
  State(jg, kind, e, o);
  Command(jg, kind, e);
}

// One record written as the walks write an entity with every override kept. When its
// command writes nothing, the state lines go too, and the state last written (own,
// the model's writer state) is put back, as if nothing had been asked.
template <class K>
bool EmitRecord(TJGdata& jg, TJwwWriterState& own, K kind, const typename K::Rec& rec) noexcept {
  if constexpr (!Emitted<K>) {
    return false;
  } else {
    const int32_t memN = jg.t_MemN;
    std::optional<TJwwWriterState> saved;
    try {
      saved = own;
      State(jg, kind, rec, TOverrides{-1, -1, -1, -1, -1, -1, -1, 0});
      const int32_t before = jg.t_MemN;
      Command(jg, kind, rec);
      if (jg.t_MemN != before) return true;
    } catch (...) {
      // Memory ran out: as a refusal.
    }
    if (saved) own = std::move(*saved);
    jg.t_MemN = memN;
    return false;
  }
}

} // namespace

bool TJGdata::S_EntLineP(int32_t no, int32_t p, int32_t& crv, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a4, int32_t a5) {
  const TJwwEntLine* e = Rec(EntLine, EntLineN, no);
  if (e) {
    EmitLineState(*this, e->att, TOverrides{a1, a2, a3, a4, a5, -1, -1, 0});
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

// --- the walks --------------------------------------------------------------------

// Blocks, kind 0 and unknown kinds write nothing.
void TJGdata::S_EntEmit(const TJwwEntNo& en, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
  const TOverrides o{a1, a2, a3, a4, a5, a6, a7, a8};
  WithEntKind(en.yn, [&](auto kind) {
    using K = decltype(kind);
    if constexpr (Emitted<K>) {
      if (const typename K::Rec* e = Rec(K::Array(*this), K::Count(*this), en.no))
        Emit(*this, kind, *e, o);
    }
  });
}

#define JWW_S_ENT_OF(yn_, Rec_, array_, count_, view_)                                             \
  bool TJGdata::S_EntOf(TKind##array_ kind, const Rec_& rec) noexcept {                            \
    return EmitRecord(*this, *this, kind, rec);                                                    \
  }
JWW_ENT_KINDS(JWW_S_ENT_OF)
#undef JWW_S_ENT_OF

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
