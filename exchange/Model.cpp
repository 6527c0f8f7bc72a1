// The model of one exchange: creation, reset and release, and the two steps
// that every entity append goes through.
#include <JwwGaibu/JwwGaibu.h>

#include "EntStore.h"

namespace JwwGaibu {

namespace {

// "<ＭＳ ゴシック>": the host's default font name.
constexpr std::u16string_view kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// Empties a vector and gives its storage back.
template <class T> void Release(std::vector<T>& a) { std::vector<T>().swap(a); }

// The arrays of the entity kinds; their counts are left to the caller.
void ReleaseKinds(TJGdata& jg) {
  ForEachKind([&jg](auto kind) { Release(decltype(kind)::Array(jg)); });
}

} // namespace

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_IPNo = w_LGrp = w_Lay = w_Wid = w_Mbs = w_Attr = w_CrvNo = w_SlCol = 0;
  w_Col = w_Ltp = w_Mjs = w_MjsC = w_PtCol = 1;
  w_MjsW = w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_Font = kDefaultFont;
  w_CrvFl = w_DimFl = false;

  MojiCode = Zusun = WidF = false;
  Jikukaku = 0.0;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
  ZumenFile.clear();
  CurFont.clear();
  for (double& s : LGrpScale) s = 1.0;
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  for (int i = 1; i <= 10; ++i) Mojisyu[i] = TJwwMojisyu{3.0, 3.0, 0.0, 2};
  // RGB keeps its values: the colour table survives a reset of the model.

  CurLGrp = CurLay = CurWid = 0;
  CurCol = CurLtp = CurMjs = CurMjsC = 1;
  CurMjsW = CurMjsH = 2.0;
  CurMjsD = 0.0;

  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;

  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  EntN = 0;
  Release(EntNo);
  ForEachKind([this](auto kind) { decltype(kind)::Count(*this) = 0; });
  ReleaseKinds(*this);

  t_MemN = t_PLineN = 0;
  Release(t_Mem);
  Release(t_PLine);
  aCol = aSCol = 0;
}

// Counts and every other field stay as they are: only DataInit or the end of
// the model may follow.
void TJGdata::DataFree() {
  Release(LGrpStat);
  Release(LGrpName);
  Release(LayStat);
  Release(LayName);
  Release(IPoints);
  Release(EntNo);
  ReleaseKinds(*this);
  Release(t_Mem);
  Release(t_PLine);
}

void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
  ++EntN;
  GrowForCount(EntNo, EntN);
  EntNo[static_cast<size_t>(EntN) - 1] = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const { a1 = a2; }

// Starts the writing use of the writer state. The indicated point, attribute
// bits and the curve and dimension context stay as the reading left them.
void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

TJwwWriterState TJGdata::GetWriterState() const { return *this; }

} // namespace JwwGaibu
