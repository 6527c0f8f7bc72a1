// Unit JwwGaibu: the model of one exchange with the host (class TJGdata), the
// reader of the host's exchange file, the command buffer and drawing commands,
// re-emission of the model and adding entities by program.
//
// Integer is int32_t, Double is double, string is std::u16string (UTF-16 units).
// No operation throws; failures are values, as each operation describes.
// Installed, this header is <JwwGaibu/JwwGaibu.h>, beside <JwwGaibu/MyFunc.h>.
#pragma once

// C++20 or later (std::span, and MSVC reports its standard in _MSVC_LANG).
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "JwwGaibu needs C++20: compile with -std=c++20 (or /std:c++20), or link JwwGaibu::jwwgaibu"
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The records and their kinds, described once (Records.h), and the kinds as types.
#include "Records.h"
#include "EntKinds.h"

namespace JwwGaibu {

// The overrides of the re-emission (S_EntAll, S_EntAllp) by name. Every field but
// SolidRGB starts at kKeep, which keeps each entity's own value; any other value goes
// to the state command as it is, whose own checks and mappings apply (Col -2 writes
// "lc-2", Wid -2 writes width 0, Mbs 9 writes base point 0).
//   // the selection onto layer 5, lines and texts in colour 5:
//   jg.S_EntAllp({.Lay = 5, .Col = 5, .TextCol = 5});
inline constexpr int32_t kKeep = -1;
struct TEntOverrides {
  // Layer group, for every kind written. Any value outside 0..15 keeps the entity's own.
  int32_t LGrp = kKeep;
  // Layer, for every kind written. Any value outside 0..15 keeps the entity's own.
  int32_t Lay = kKeep;
  // Line colour of lines, circles, arcs and dimensions; point colour of points and
  // markers; colour number of solids, where 10 means "the solid colour SolidRGB"
  // (for a line, 10 is just line colour 10). Texts keep theirs: see TextCol.
  int32_t Col = kKeep;
  // Line type of lines, circles, arcs and dimensions.
  int32_t Ltp = kKeep;
  // Line width of lines, circles, arcs, points, markers, dimensions, two-point solids
  // and "se" solids (kinds 9 and 13); the other solids write no width, and no kind
  // does when the file had no width line (WidF false). -1 is kKeep here: the host's
  // current width cannot be asked for by name.
  int32_t Wid = kKeep;
  // Text colour of texts and dimension texts. A recoloured text is written as text
  // kind 0 ("cn0 ") with its own width, height and spacing, whatever its kind was.
  int32_t TextCol = kKeep;
  // Base-point code of texts and dimension texts (0..8).
  int32_t Mbs = kKeep;
  // Solid colour as an RGB number (red + green * 256 + blue * 65536), read only when
  // Col is 10: every solid (kinds 9 to 15) is then written in this colour. It has no
  // keep value; with Col anything but 10 it is not looked at.
  int32_t SolidRGB = 0;
};

// The exchange file beside the running program: the program's folder +
// "JWC_TEMP.TXT", on Windows and on POSIX systems alike. The host writes it into the
// folder its batch file runs in, so this is the file only for a program that lies
// there (mojicircle beside its batch file with REM #cd); a tool that may lie
// elsewhere reads TempFilePathHere() (<JwwGaibu/Program.h>). Empty when the system
// cannot tell the program's folder; reading an empty name leaves the model empty.
//   jg.Open(JwwGaibu::TempFilePath());
std::u16string TempFilePath();

// The box of a text record, as the circle tool finds the centre of a text: it starts
// at the start point (x1, y1), runs along the text's direction (the angle of the
// vector (x2, y2); a zero vector counts as angle 0) for the length of the text, and
// across it, to the left of the direction, for the character height mh. The length
// is TextRunLength(st, mw, md): half-width characters count half, and the spacing md
// follows every character, the last one included. The base-point code cc plays no
// part: (x1, y1) is always the corner the text runs from.
// Units: the start point is in the file's units, paper millimetres when the file
// holds "bz" (Zusun), otherwise the drawing's own units; the sizes mw, mh and md are
// added as they are stored, with no scale. (The circle tool multiplies only the
// radii entered in its dialog, which are paper millimetres, by the scale of the
// current layer group, LGrpScale[CurLGrp], when the file is not in paper millimetres.)
struct TTextBox {
  double x1 = 0, y1 = 0; // the start point, the corner the text runs from
  double x2 = 0, y2 = 0; // the end of the run along the baseline
  double x3 = 0, y3 = 0; // the far corner, across the box from the start point
  double x4 = 0, y4 = 0; // the start point moved across the text by the height
  double cx = 0, cy = 0; // the centre: halfway from the start point to the far corner
  double len = 0;        // the length along the text
  double ang = 0;        // the direction in radians, 0 up to below 2 pi
};
TTextBox TextBox(const TJwwEntText& t);

// Several lambdas as one visitor for TJGdata::VisitEnts:
//   jg.VisitEnts(TOverloads{[](const TJwwEntLine& l) {...}, [](const TJwwEntText& t) {...}});
template <class... F> struct TOverloads : F... { using F::operator()...; };
template <class... F> TOverloads(F...) -> TOverloads<F...>;

// What Open found. OpenTempFile reads the same way and gives false in every case.
enum class TOpenResult {
  Read,       // the file was read whole: its lines are in the model, MojiCode says
              // whether it was UTF-8 with its mark
  Missing,    // nothing of that name (or an empty name): the model is as it was,
              // apart from MojiCode, which is false
  Unreadable, // something of that name exists but could not be read whole (a
              // folder, no permission, an I/O error part-way, memory running out):
              // the model is as it was, apart from MojiCode, which is false; no line
              // of the file was applied
};

// What Save did. SaveTempFile writes the same way and gives false in every case.
// The host reads the file back as drawing commands as soon as the tool ends. An
// answer that had to be written in place may have stopped part-way, and the host
// would draw that part as if it were all: a failed write deletes the file. (A file
// left as the host wrote it draws nothing: its first line is still "hq".)
enum class TSaveResult {
  Written,       // the file holds the command lines (or "hq" for an empty buffer)
  FailedDeleted, // the lines could not be written, and nothing is left at that path
                 // (the file was deleted, or there was none: its folder may be gone)
  FailedKept,    // the lines could not be written, and what is at that path stays:
                 // a file that could not be deleted (empty when it was written in
                 // place, as the host wrote it when it could not even be opened for
                 // that), or something that is no file, such as a folder, untouched
};

// The writer state (TJwwWriterState) is a private base: its w_ fields are the
// model's own private fields.
class TJGdata : private TJwwWriterState {
  friend struct TJGdataProbe;  // tests reach the private state through this
  friend struct TJGdataReader; // the line parser's rows

public:
  // The name as everyone else sees it: without this, a class derived from TJGdata
  // would find the private base's own name first and could not use it.
  using TJwwWriterState = ::JwwGaibu::TJwwWriterState;

  // Header values and tables.
  bool MojiCode = false; // the exchange file was read as UTF-8 (with its mark)
  double Jikukaku = 0;   // axis angle ("hk")
  std::u16string ZumenFile;
  double LGrpScale[16] = {};
  double ZumenXsize = 0, ZumenYsize = 0;
  TJwwMojisyu Mojisyu[11] = {}; // indexed 1..10; slot 0 unused
  int32_t RGB[357] = {};        // indexed 1..356; slot 0 unused
  bool Zusun = false;           // sizes are paper millimetres ("bz")
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

  // The host's current settings when the tool started.
  int32_t CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0, CurMjs = 0;
  double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
  int32_t CurMjsC = 0;
  std::u16string CurFont;

  // Indicated points (1..99 used) and flags.
  std::vector<TJwwIndPoint> IPoints;
  int32_t IPointN = 0;
  bool WidF = false; // the file carried a line-width line

  // Layer tables; layer Lay of group LGrp is element LGrp * 16 + Lay.
  std::vector<int32_t> LGrpStat;
  std::vector<std::u16string> LGrpName;
  std::vector<int32_t> LayStat;
  std::vector<std::u16string> LayName;

  // Entity store: the order list, then one count and one array per kind. An
  // array's length is the smallest multiple of 1000 not below its count.
  int32_t EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  int32_t EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine; // the pending dimension line
  int32_t EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  int32_t EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  int32_t EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  int32_t EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  int32_t EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  int32_t EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  int32_t EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  int32_t EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  int32_t EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  int32_t EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  int32_t EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  int32_t EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  int32_t EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  int32_t EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;

  // Command buffer and pending polyline.
  int32_t t_MemN = 0;
  std::vector<std::u16string> t_Mem; // length is a capacity; t_MemN lines in use
  int32_t t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;

  // Display colours of the last colour setters.
  int32_t aCol = 0, aSCol = 0;

  // Asked by S_EntAll and S_EntAllp at their stop points whether to stop. Empty:
  // the Escape key (MyFunc::EscPressed). A tool may put its own cancel test here.
  std::function<bool()> EscPoll;

  // --- model and file frame ---
  TJGdata();          // every field zero, then DataInit
  virtual ~TJGdata(); // DataFree
  TJGdata(const TJGdata&) = default;
  TJGdata& operator=(const TJGdata&) = default;
  TJGdata(TJGdata&&) = default;
  TJGdata& operator=(TJGdata&&) = default;

  void DataInit();
  void DataFree();
  void SetEntNo(int32_t a_yn, int32_t a_no);
  void SetEntAttr(TJwwEntAttr& at) const;
  void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const;
  // Hands every line of text to the line parser, as OpenTempFile does with the lines
  // of a file; MojiCode is left as it is.
  void ReadTempText(std::u16string_view text);
  // Reads the exchange file fn into the model, all or nothing: every line of it,
  // or none when it cannot be read whole. false in every case; Open says what
  // happened.
  bool OpenTempFile(std::u16string_view fn);
  TOpenResult Open(std::u16string_view fn);
  void S_Init();
  TJwwWriterState GetWriterState() const;

  // --- units and encoding, for tools that make or change entities ---
  // The factor from paper millimetres to the file units of an entity on layer
  // group lgrp: 1 when the file is in paper millimetres (Zusun, its "bz" line), else
  // that group's scale LGrpScale[lgrp] as the host wrote it (1 for a group outside
  // 0..15). Which fields are file units: see "Units of the record fields" above.
  //   const double f = jg.PaperToFileFactor(l.att.LGrp); l.x1 += 5 * f; // 5 mm on paper
  double PaperToFileFactor(int32_t lgrp) const;
  // Whether text is written into the answer and read back unchanged in the file's
  // encoding: in code page 932 (MojiCode false) it must encode and decode back to
  // itself (an emoji, or a character the code page lacks, would come back as "?");
  // in UTF-8 (MojiCode true) every text does but one with a lone surrogate. Line
  // breaks and other control characters are a separate matter: the reader drops them.
  bool TextSurvivesEncoding(std::u16string_view text) const;

  // --- command buffer and state commands ---
  void StopJwwGaibu();
  // Writes the command buffer to fn, replacing the file through a temporary file
  // beside it; where that is refused (a folder where files may be changed but not
  // created, a file held open by a program that forbids its deletion) the file is
  // written in place. When both fail, the file is deleted. No temporary file is
  // left behind. The buffer is left as it is. false in every case; Save says what
  // happened.
  bool SaveTempFile(std::u16string_view fn);
  TSaveResult Save(std::u16string_view fn);
  void SendMem(std::u16string_view s);
  void S_Comment(std::u16string_view s);
  void S_Area();
  // The state commands. Each writes its line only when the value differs from the one
  // it last wrote, or when it is the first of its kind since S_Init; the host then
  // draws the entity commands that follow in that state.
  // mode (S_Col, S_Ltp, S_Mjs's colour, S_PCol): 1 means the value is a position in
  // the circle tool's dialog list and is first turned into the host's number:
  //   colour:    0 or below the host's current colour CurCol; 1..9 themselves;
  //              10 and above + 91 (10 is "SXF-1", colour 101);
  //   line type: 0 or below the host's current line type CurLtp; 1..9 themselves;
  //              10..18 + 1 (11..19); 19 and above + 12 (19 is "SXF-1", type 31).
  // Any other mode (0 is the usual one) means the value is the host's own number.
  // Out-of-range values are never refused; what they write:
  //   S_LGrp, S_Lay: any value, in upper-case hexadecimal; a negative one as its
  //     eight two's-complement digits (-1 writes "lgFFFFFFFF"). S_LGrp also makes the
  //     next S_Lay write, changed or not.
  //   S_Col, S_Ltp, S_PCol: any number as it is (colour 400 writes "lc400").
  //   S_Wid: -1 is the host's current width CurWid; then below 0 or above 30000 is
  //     0. Writes nothing at all when the file had no width line (WidF false).
  //   S_Mjs: kinds 1..10 write "cn<kind>" and ignore the sizes and colour; kind 0
  //     writes "cn0 <mw> <mh> <md> <col>"; any other kind is the host's current kind
  //     CurMjs, with the host's current sizes and colour when that is 0.
  //   S_Mbs: outside 0..8 is 0.  S_Font: empty or "<>" is the host's font CurFont.
  //   S_SCol: outside 0..16777215 is 0; S_SColRGB: a component outside 0..255 is 0.
  //     Both write "lc10 <r + g*256 + b*65536>" and count as line colour 10, so a
  //     following S_Col(10, 0) writes nothing.
  //   S_Attr: "z1".."z5" for the bits 1, 2, 4, 8 (only without 16) and 16; other
  //     bits are dropped; written on every call, with no memory of the last.
  void S_LGrp(int32_t lgrp);
  void S_Lay(int32_t lay);
  void S_Col(int32_t col, int32_t mode);
  void S_Ltp(int32_t ltp, int32_t mode);
  void S_Wid(int32_t wid);
  void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
  void S_Mbs(int32_t mbs);
  void S_Font(std::u16string_view fnt);
  void S_PCol(int32_t col, int32_t mode);
  void S_SCol(int32_t col);
  void S_SColRGB(int32_t r, int32_t g, int32_t b);
  void S_Attr(int32_t att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);

  // --- entity commands ---
  // One line each (S_Dim three), in the state set before them; coordinates are
  // written as given, in the file's units. A degenerate entity writes nothing and
  // says nothing: points within 1e-10 of each other in x and in y, a radius of 1e-10
  // or less, a flatness h within 1e-10 of 0, a blank text.
  // S_Text(no, x1, y1, x2, y2, m): (x1, y1) is the start point and (x2, y2) the
  // text's DIRECTION, a vector, not an end point: only its angle counts, and (0, 0)
  // writes nothing. no picks the keyword: 1 "cv", 2 "cs", 3 "cr", 4 "co", 5 "cp",
  // 6 "ct", 7 "ck", 8 "cz", 9 "c2", any other "ch". m is written as it is, blanks
  // included, but a text of only blanks, full-width blanks and control characters
  // writes nothing. The size, kind and font come from S_Mjs and S_Font.
  // S_Dim: the dimension line, then the text's start point and direction as for
  // S_Text; a blank text is replaced by the line's length.
  // S_Mark: a code outside -7..11 writes -3, a factor of 0 writes 1.
  // S_SolidC takes the codes 100, 5, 0, -1; S_SolidD 100 and 0; S_SolidO and
  // S_SolidG need 0 < ri < r. S_Solid4 with two equal neighbouring corners writes
  // a triangle, with equal opposite corners (1 and 3, 2 and 4) nothing.
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLine();
  void S_PLineReset();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int32_t cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int32_t no, double x1, double y1, double x2, double y2, std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                int32_t cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                int32_t cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // --- re-emission of the model ---
  // Writes every entity of the model back as state commands and an entity command,
  // in the order of the order list, then S_LGrp(CurLGrp) and S_Lay(CurLay); "bz"
  // first when Zusun is set. The model is not changed. The eight overrides:
  //   a1 layer group, a2 layer: kept for any value outside 0..15 (not only -1);
  //   a3 colour: line colour (lines, circles, arcs, dimensions), point colour (points,
  //      markers), colour number of solids where 10 selects the solid colour a8;
  //      texts take no a3;
  //   a4 line type (lines, circles, arcs, dimensions);
  //   a5 line width (lines, circles, arcs, points, markers, dimensions, kinds 9 and
  //      13); -1 keeps, so the host's current width cannot be asked for;
  //   a6 text colour (texts, dimension texts): a recoloured text goes out as text
  //      kind 0 with its own sizes;
  //   a7 base-point code (texts, dimension texts);
  //   a8 solid colour as an RGB number, read only when a3 is 10.
  // a3..a7 keep the entity's value only when exactly -1; any other value, also an
  // out-of-range one, goes to the state command (a3 = -2 writes "lc-2"). Blocks
  // (kind 8) write nothing, not even state lines; an entity that its command refuses
  // (a zero-length line) leaves its state lines. The writer state is not reset
  // first, so a state already written is not repeated.
  // S_EntAllp writes the lines of positive curve numbers last, one polyline
  // ("pl" ... "#") per curve number in rising order; everything else in order.
  // A stop (EscPoll, else the Escape key, asked every 100 entities and once per
  // curve number) empties the WHOLE command buffer, lines written before the call
  // included, and leaves only what the closing S_LGrp/S_Lay write; nothing reports
  // it. The TEntOverrides form below says whether the walk completed.
  void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                int32_t a8);
  void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                 int32_t a8);
  // The same walks with the overrides by name (a1..a8 = LGrp, Lay, Col, Ltp, Wid,
  // TextCol, Mbs, SolidRGB). True when every entity was written; false when the walk
  // was stopped (or memory ran out), in which case the buffer was emptied as above.
  bool S_EntAll(const TEntOverrides& o);
  bool S_EntAllp(const TEntOverrides& o);

  // --- adding entities to the model ---
  // The setters choose the attributes of the entities added after them. mode as for
  // S_Col: 1 maps a dialog list position, any other value takes the host's number.
  // A_LGrp and A_Lay store any value; A_Wid, A_Mbs, A_Font, A_SCol, A_SColRGB and
  // A_Attr replace out-of-range values as their S_ commands do; A_Mjs takes the
  // host's current kind for a kind outside 0..10. Nothing is written: S_EntAll
  // writes the added entities with the rest. The adders refuse what the entity
  // commands would not write; A_Text's (ax2, ay2) is a direction, as for S_Text.
  void A_LGrp(int32_t lgrp);
  void A_Lay(int32_t lay);
  void A_Col(int32_t col, int32_t mode);
  void A_Ltp(int32_t ltp, int32_t mode);
  void A_Wid(int32_t wid);
  void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
  void A_Mbs(int32_t mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(int32_t col, int32_t mode);
  void A_SCol(int32_t col);
  void A_SColRGB(int32_t r, int32_t g, int32_t b);
  void A_Attr(int32_t att);
  int32_t GetColorDisp(int32_t col) const;

  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(const TJwwEntAttr& at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
  void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang, int32_t acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am);
  void A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int32_t acod);
  void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int32_t acod);
  void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int32_t acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);

  // --- writing by record -----------------------------------------------------------
  // One entity given as its record, for a kind number yn (kinds 12 and 13 share
  // TJwwEntSldC, 14 and 15 TJwwEntSldD: yn tells them apart).
  // S_Ent writes it as S_EntAll writes an entity of the model with every override
  // kept: the state commands of its own attributes, then its entity command.
  // A_Ent appends it to the model (its attributes, not the ones in force), with the
  // adder's own replacements (a marker's code and factor, an arc's flatness, a
  // text's form, a dimension's blank text and form).
  // Each gives false, and writes or adds nothing, when yn is no kind of record type
  // R, when the entity command would refuse the record (see "entity commands"
  // above), for a block (kind 8: no command writes one) and when memory runs out.
  // A four-point solid with two neighbouring corners that coincide is a three-point
  // one, as its command writes it.
  //   TJwwEntCircle c; c.att.Lay = 2; c.cx = 10; c.cy = 5; c.cr = 3;
  //   jg.S_Ent(kEntCirc, c);
  template <class R> bool S_Ent(int32_t yn, const R& rec) {
    static_assert(kIsEntRecord<R>, "S_Ent takes an entity record (TJwwEntLine, ...)");
    bool done = false;
    WithEntKind(yn, [&](auto kind) {
      if constexpr (std::is_same_v<typename decltype(kind)::Rec, R>) done = S_EntOf(kind, rec);
    });
    return done;
  }
  template <class R> bool A_Ent(int32_t yn, const R& rec) {
    static_assert(kIsEntRecord<R>, "A_Ent takes an entity record (TJwwEntLine, ...)");
    bool done = false;
    WithEntKind(yn, [&](auto kind) {
      if constexpr (std::is_same_v<typename decltype(kind)::Rec, R>) done = A_EntOf(kind, rec);
    });
    return done;
  }

  // --- views for tools -----------------------------------------------------------
  // The valid records of each kind, EntText[0..EntTextN) and so on: the arrays
  // hold zero-filled spares beyond their counts (1000 slots for 6 texts), which a
  // range-for over the array itself would visit. A count that is negative gives an
  // empty view and one beyond its array (a model edited by hand) is cut to the
  // array. A view stays valid until the next append to its kind, DataInit or
  // DataFree. Order() is the entity order list EntNo[0..EntN).
  std::span<TJwwEntNo> Order();
  std::span<const TJwwEntNo> Order() const;
  std::span<TJwwEntLine> Lines();
  std::span<const TJwwEntLine> Lines() const;
  std::span<TJwwEntCircle> Circles();
  std::span<const TJwwEntCircle> Circles() const;
  std::span<TJwwEntArc> Arcs();
  std::span<const TJwwEntArc> Arcs() const;
  std::span<TJwwEntText> Texts();
  std::span<const TJwwEntText> Texts() const;
  std::span<TJwwEntPnt> Points();
  std::span<const TJwwEntPnt> Points() const;
  std::span<TJwwEntMark> Marks();
  std::span<const TJwwEntMark> Marks() const;
  std::span<TJwwEntDim> Dims();
  std::span<const TJwwEntDim> Dims() const;
  std::span<TJwwEntBlk> Blocks();
  std::span<const TJwwEntBlk> Blocks() const;
  std::span<TJwwEntSld2> Solids2();
  std::span<const TJwwEntSld2> Solids2() const;
  std::span<TJwwEntSld3> Solids3();
  std::span<const TJwwEntSld3> Solids3() const;
  std::span<TJwwEntSld4> Solids4();
  std::span<const TJwwEntSld4> Solids4() const;
  std::span<TJwwEntSldC> SolidsC();
  std::span<const TJwwEntSldC> SolidsC() const;
  std::span<TJwwEntSldC> SolidsE();
  std::span<const TJwwEntSldC> SolidsE() const;
  std::span<TJwwEntSldD> SolidsO();
  std::span<const TJwwEntSldD> SolidsO() const;
  std::span<TJwwEntSldD> SolidsG();
  std::span<const TJwwEntSldD> SolidsG() const;

  // Hands every entity to v in the order in which the entities came (the order list), as
  // its record: v(const TJwwEntLine&), v(const TJwwEntText&), ...; on a non-const model
  // v may take the records by non-const reference and change them. Kinds 12 and 13 share
  // TJwwEntSldC, kinds 14 and 15 TJwwEntSldD: an overload that also takes the entry,
  // v(record, const TJwwEntNo&), is called with it (and preferred to one without), and
  // the entry's yn tells the kinds apart. Blocks (kind 8) are handed over too, although
  // the re-emission writes none. A record type that v has no overload for is skipped,
  // and so is an entry of an unknown kind or one that names no valid record. The walk
  // covers the entries there were when it began; v must not keep a record after an
  // append to its kind (the array may move).
  template <class V> void VisitEnts(V&& v) { VisitEntsOf(*this, v); }
  template <class V> void VisitEnts(V&& v) const { VisitEntsOf(*this, v); }

private:
  template <class V, class T>
  static constexpr bool kVisits =
      std::is_invocable_v<V&, T&, const TJwwEntNo&> || std::is_invocable_v<V&, T&>;
  template <class V, class T> static void VisitOne(V& v, std::span<T> recs, const TJwwEntNo& en) {
    if (en.no < 0 || static_cast<size_t>(en.no) >= recs.size()) return;
    T& rec = recs[static_cast<size_t>(en.no)];
    if constexpr (std::is_invocable_v<V&, T&, const TJwwEntNo&>)
      v(rec, en);
    else if constexpr (std::is_invocable_v<V&, T&>)
      v(rec);
  }
  template <class V, bool Const>
  static constexpr bool kVisitsAny = [] {
    bool any = false;
    ForEachKind([&any](auto kind) {
      using T = typename decltype(kind)::Rec;
      any = any || kVisits<V, std::conditional_t<Const, const T, T>>;
    });
    return any;
  }();
  template <class Self, class V> static void VisitEntsOf(Self& jg, V& v) {
    static_assert(kVisitsAny<V, std::is_const_v<Self>>,
                  "the visitor takes none of the entity record types");
    const size_t n = jg.Order().size();
    for (size_t i = 0; i < n && i < jg.Order().size(); ++i) {
      const TJwwEntNo en = jg.EntNo[i]; // a copy: v may append and move the list
      // An unknown kind is skipped.
      WithEntKind(en.yn, [&](auto kind) { VisitOne(v, decltype(kind)::View(jg), en); });
    }
  }

  // S_Ent and A_Ent for each kind.
#define JWW_ENT_BY_RECORD(yn_, Rec_, array_, count_, view_)                                        \
  bool S_EntOf(TKind##array_ kind, const Rec_& rec) noexcept;                                      \
  bool A_EntOf(TKind##array_ kind, const Rec_& rec) noexcept;
  JWW_ENT_KINDS(JWW_ENT_BY_RECORD)
#undef JWW_ENT_BY_RECORD

  void ParseTempLine(std::u16string_view line);
  int32_t IndexToCol(int32_t index) const;
  int32_t IndexToLtp(int32_t index) const;

  // The emitter of the lines of a walk's curves.
  bool S_EntLineP(int32_t no, int32_t p, int32_t& crv, int32_t a1, int32_t a2, int32_t a3,
                  int32_t a4, int32_t a5);
  // The walks of S_EntAll and S_EntAllp; false when stopped.
  bool EntAllWalk(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8);
  bool EntAllpWalk(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8);
  // One entry of the order list through the emitter of its kind (blocks and
  // unknown kinds write nothing).
  void S_EntEmit(const TJwwEntNo& en, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                 int32_t a6, int32_t a7, int32_t a8);
};

// The model's values outside its entity store and command buffer, in their declared
// order: the header values, the host's current settings, the indicated points and
// the layer tables. Mojisyu and RGB are indexed from 1 (slot 0 unused).
template <> struct TFields<TJGdata> {
  using R = TJGdata;
  static constexpr auto list = std::tuple{Field("MojiCode", &R::MojiCode),
                                          Field("Jikukaku", &R::Jikukaku),
                                          Field("ZumenFile", &R::ZumenFile),
                                          Field("LGrpScale", &R::LGrpScale),
                                          Field("ZumenXsize", &R::ZumenXsize),
                                          Field("ZumenYsize", &R::ZumenYsize),
                                          FromOne("Mojisyu", &R::Mojisyu),
                                          FromOne("RGB", &R::RGB),
                                          Field("Zusun", &R::Zusun),
                                          Field("AreaX1", &R::AreaX1),
                                          Field("AreaY1", &R::AreaY1),
                                          Field("AreaX2", &R::AreaX2),
                                          Field("AreaY2", &R::AreaY2),
                                          Field("CurLGrp", &R::CurLGrp),
                                          Field("CurLay", &R::CurLay),
                                          Field("CurCol", &R::CurCol),
                                          Field("CurLtp", &R::CurLtp),
                                          Field("CurWid", &R::CurWid),
                                          Field("CurMjs", &R::CurMjs),
                                          Field("CurMjsW", &R::CurMjsW),
                                          Field("CurMjsH", &R::CurMjsH),
                                          Field("CurMjsD", &R::CurMjsD),
                                          Field("CurMjsC", &R::CurMjsC),
                                          Field("CurFont", &R::CurFont),
                                          Field("IPoints", &R::IPoints),
                                          Field("IPointN", &R::IPointN),
                                          Field("WidF", &R::WidF),
                                          Field("LGrpStat", &R::LGrpStat),
                                          Field("LGrpName", &R::LGrpName),
                                          Field("LayStat", &R::LayStat),
                                          Field("LayName", &R::LayName)};
};

// Makes answer, a model nothing has been read into yet, ready to read the commands a
// tool wrote back for selection as the host reads them: with the selection's header
// values and layer tables (scales, text kinds, colours, paper), and the host's
// current settings as its current settings and as the attributes in force until the
// commands set their own. The answer's "bz" stays its own: whether its lengths are
// paper millimetres.
//   TJGdata answer; PrepareAnswer(selection, answer); answer.Open(answerPath);
void PrepareAnswer(const TJGdata& selection, TJGdata& answer);

} // namespace JwwGaibu
