// A random run of drawing-state and entity commands, written with SaveTempFile in
// a random encoding and read back with OpenTempFile. Beside the writer runs a
// model of what the host will make of the commands, built from the commands'
// own rules and never from the written lines:
//   - a state command puts its normalised value in force (a layer group or layer
//     is read back from its first hexadecimal digit); when it writes nothing, the
//     value must already be in force;
//   - an entity command writes exactly when its geometry passes the tolerances,
//     and the entity comes back with the attributes in force, its numbers as their
//     15-digit text reads back, its text without control units, and solids reduced
//     by the reader's own corner rule;
//   - attribute bits and curve groups apply as the reader applies them.
// The model read back must be that model, field for field.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "ModelDiff.h"
#include "Probe.h"
#include "ScratchFile.h"

namespace {

using namespace JwwGaibu;
using P = TJGdataProbe;

// Aborting is what makes the fuzzer keep the input as a finding.
void Fail(const std::string& what) {
  std::fprintf(stderr, "round trip: %s\n", what.c_str());
  std::abort();
}

// A number as the host reads back its text; within 15 significant digits of it.
double Num(double v) {
  const double r = MyFunc::StrToFloatSafe(MyFunc::FloatToText(v));
  // Zero, infinities, NaN and the extreme magnitudes are left out, because a relative error means
  // little there. For 1000 the allowed difference is 1e-11. The negated comparison also fails when
  // the value read back is NaN.
  if (std::isfinite(v) && std::fabs(v) > 1e-300 && std::fabs(v) < 1e300 &&
      !(std::fabs(r - v) <= 1e-14 * std::fabs(v)))
    Fail("a number does not read back to 15 digits: " +
         MyFunc::Utf16ToUtf8(MyFunc::FloatToText(v)));
  return r;
}

// The command's rule for two points, strict: a difference of exactly 1e-10 keeps them apart. The
// two functions below include their limit, so a value of exactly 1e-10 is zero and a radius of
// 1e-10 is too small.
bool Coincide(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) < 1e-10 && std::fabs(y1 - y2) < 1e-10;
}
bool IsZero(double v) { return std::fabs(v) <= 1e-10; }
bool TooSmall(double r) { return r <= 1e-10; }
// The reader's corner rule, finer than Coincide and with its limit included. It is applied to
// numbers that have already been through Num, while Coincide judges the raw arguments of a
// command.
bool Same(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= 1e-12 && std::fabs(y1 - y2) <= 1e-12;
}
// An empty string is blank too, as is one holding only spaces, ideographic spaces and control
// units.
bool IsBlank(const std::u16string& s) {
  for (const char16_t c : s)
    if (c != u' ' && c != u'\u3000' && c >= 0x20) return false;
  return true;
}
// Blanks stay, in contrast to IsBlank, which ignores them: only the control units are lost on the
// way through the file.
std::u16string WithoutControls(const std::u16string& s) {
  std::u16string out;
  for (const char16_t c : s)
    if (c >= 0x20) out += c;
  return out;
}

// The layer group or layer the reader takes from the "lg"/"ly" line of v: the
// first of its upper-case hexadecimal digits (a negative value is written as its
// eight-digit two's complement).
int32_t FirstHexDigit(int32_t v) {
  // 15 stays 15, 16 is written as 10 and gives 1, 31 is 1F and gives 1, and -1 is FFFFFFFF and
  // gives 15. Working on the unsigned value gives the two's complement digits directly.
  uint32_t u = static_cast<uint32_t>(v);
  while (u >= 16) u /= 16;
  return static_cast<int32_t>(u);
}

// The addition is done unsigned, since signed overflow near INT32_MAX would be undefined
// behaviour, which a sanitizer stops at.
int32_t Wrap(int32_t v, uint32_t add) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) + add);
}

// Runs the writer w_ and the expected model exp_ side by side. Each step notes w_.t_MemN, calls
// the command, and changes exp_ only if the count of lines moved; whether it had to move is judged
// from the arguments. Only at the end does the file come in, when the model read from it is
// compared with exp_.
class TRoundTrip {
public:
  explicit TRoundTrip(FuzzedDataProvider& in) : in_(in) {}

  void Run(const std::string& path) {
    // The encoding is chosen before anything else because Text picks its alphabet by it, and
    // CurFont below is already such a text.
    w_.MojiCode = in_.ConsumeBool();
    w_.WidF = in_.ConsumeBool();
    w_.CurCol = Int({1, 3, 10});
    w_.CurLtp = Int({1, 2});
    w_.CurWid = Int({0, 5, 30001});
    w_.CurMjs = Int({0, 1, 10, 11});
    w_.CurMjsW = Real();
    w_.CurMjsH = Real();
    w_.CurMjsD = Real();
    w_.CurMjsC = Int({1, 2});
    w_.CurFont = Text();
    w_.AreaX1 = Real();
    w_.AreaY2 = Real();
    w_.S_Init();
    Restart();

    const int32_t commands = in_.ConsumeIntegralInRange(0, 200);
    // Once the input is used up the provider returns only fixed values, so going on would repeat
    // one command without testing anything new.
    for (int32_t k = 0; k < commands && in_.remaining_bytes() > 0; ++k) Command();

    w_.SaveTempFile(MyFunc::Utf8ToUtf16(path));
    TJGdata back;
    back.OpenTempFile(MyFunc::Utf8ToUtf16(path));
    // The file goes before the comparison, because Fail aborts and would leave it behind.
    std::remove(path.c_str());
    const std::string diff = TModelDiff::Of(exp_, back);
    if (!diff.empty()) Fail("expected vs read back: " + diff);
  }

private:
  FuzzedDataProvider& in_;
  TJGdata w_;   // the writer
  TJGdata exp_; // what the host must read back
  bool widthWritten_ = false;

  // The reading side starts over: a new model holding the encoding of the file.
  void Restart() {
    exp_ = TJGdata();
    exp_.MojiCode = w_.MojiCode;
    widthWritten_ = false;
  }

  int32_t Int(std::initializer_list<int32_t> common) {
    // One draw in four is any 32-bit number; the others come from the list of values around the
    // command's limits.
    if (in_.ConsumeIntegralInRange(0, 3) == 0) return in_.ConsumeIntegral<int32_t>();
    return *(common.begin() + in_.ConsumeIntegralInRange<size_t>(0, common.size() - 1));
  }
  double Real() {
    switch (in_.ConsumeIntegralInRange(0, 4)) {
    case 0:
      return in_.ConsumeIntegralInRange(-5, 5);
    case 1:
      // A factor of 2 gives exactly 1e-10, the value at which the strict and the inclusive
      // tolerances part; 1 falls below it and 3 above.
      return in_.ConsumeIntegralInRange(-4, 4) * 5e-11; // around the tolerances
    case 2:
      // Doubles near a million are about 1.16e-10 apart, so 1e6 and 1e6 + 1e-10 do not coincide
      // for the command, yet both read back from 15 digits as 1e6. This is how a solid the writer
      // accepts gets reduced by the reader.
      return 1e6 + in_.ConsumeIntegralInRange(-3, 3) * 1e-10; // closer than 15 digits tell
    case 3:
      return in_.ConsumeFloatingPoint<double>();
    default:
      return in_.ConsumeFloatingPointInRange(-1e4, 1e4);
    }
  }
  // Texts from units the file's encoding holds: code page 932 for the ANSI file.
  std::u16string Text() {
    static const std::u16string kAnsi = u" \u3000\t\x01\r\n\"=$aZ9~\\字ｶ<>";
    static const std::u16string kUtf8 = u"é€¥\U0001F600";
    const size_t n = in_.ConsumeIntegralInRange<size_t>(0, 6);
    // The second alphabet is reachable only in a UTF-8 file; in the ANSI code page its characters
    // might not come back as they went in.
    const size_t units = kAnsi.size() + (w_.MojiCode ? kUtf8.size() : 0);
    std::u16string s;
    for (size_t k = 0; k < n; ++k) {
      const size_t i = in_.ConsumeIntegralInRange<size_t>(0, units - 1);
      if (i < kAnsi.size()) {
        s += kAnsi[i];
      } else {
        const size_t j = i - kAnsi.size();
        s += kUtf8[j];
        // A surrogate is never left alone, since half a pair would not survive the encoding.
        // Drawing the high half adds the low one after it, and drawing the low half puts the high
        // one in front, so either way the whole character is added.
        if (kUtf8[j] >= 0xD800 && kUtf8[j] <= 0xDBFF && j + 1 < kUtf8.size()) s += kUtf8[j + 1];
        if (kUtf8[j] >= 0xDC00 && kUtf8[j] <= 0xDFFF) s.insert(s.size() - 1, 1, kUtf8[j - 1]);
      }
    }
    return s;
  }

  // --- the reading side, as the rules of the lines say ---

  // A state command ran: either it wrote its line (then the line applies), or the
  // value it stands for is already in force.
  template <class Apply, class InForce>
  void State(int32_t before, Apply apply, InForce inForce, const char* name) {
    // The caller must have taken before ahead of the command. A line written although its value
    // was already in force is accepted and applied like any other, because it still closes an open
    // curve group.
    if (w_.t_MemN != before) {
      apply();
    } else if (!inForce()) {
      Fail(std::string(name) + " wrote nothing, but its value is not in force");
    }
  }

  // What an entity leaves behind on the reading side, except for a four-number line, which clears
  // only the bits and the number in ReadLine. It must run after the record has taken its
  // attributes, or the bits would be lost for it.
  void EndEntity() {
    P::w_Attr(exp_) = 0;
    P::w_IPNo(exp_) = 0;
    P::w_CrvFl(exp_) = false;
    P::w_DimFl(exp_) = false;
  }

  template <class T> T& Append(int32_t yn, int32_t& count, std::vector<T>& a) {
    // The order list gets the old count, which is the zero-based index of the new record.
    exp_.SetEntNo(yn, count);
    ++count;
    // The array grows by a block of 1000 at the 1st, 1001st, 2001st record: a count of 1001
    // resizes it to 2000. The comparison sees array lengths too, so the growth must be the
    // reader's. The returned reference holds only until the next append of this kind.
    if (count % 1000 == 1) a.resize(static_cast<size_t>(count) + 999);
    T& e = a[static_cast<size_t>(count) - 1];
    exp_.SetEntAttr(e.att);
    return e;
  }

  void TextKind(TJwwEntText& t) {
    // Forms 1 to 10 take size and colour from the model's table, anything else from the values
    // last read with form 0. The colour replaces the one SetEntAttr gave, so this has to run after
    // it.
    const int32_t k = P::w_Mjs(exp_);
    t.cc = P::w_Mbs(exp_);
    t.cn = k;
    if (k >= 1 && k <= 10) {
      t.mw = exp_.Mojisyu[k].W;
      t.mh = exp_.Mojisyu[k].H;
      t.md = exp_.Mojisyu[k].D;
      t.att.Col = exp_.Mojisyu[k].C;
    } else {
      t.mw = P::w_MjsW(exp_);
      t.mh = P::w_MjsH(exp_);
      t.md = P::w_MjsD(exp_);
      t.att.Col = P::w_MjsC(exp_);
    }
  }
  void FillText(TJwwEntText& t, int32_t no, double x1, double y1, double x2, double y2,
                const std::u16string& st) {
    // The record's attributes must already be set, as Append or SetEntAttr does. The font is the
    // one in force at this moment; a later font command does not change texts already read.
    t.no = no;
    TextKind(t);
    t.x1 = Num(x1);
    t.y1 = Num(y1);
    t.x2 = Num(x2);
    t.y2 = Num(y2);
    t.fo = P::w_Font(exp_);
    t.st = WithoutControls(st);
  }

  void ReadLine(double x1, double y1, double x2, double y2) {
    TJwwEntLine& e = Append(kEntLine, exp_.EntLineN, exp_.EntLine);
    // The curve counter keeps its value after a group closes, so the flag decides whether the line
    // belongs to one; outside a group the number is 0.
    e.CrvNo = P::w_CrvFl(exp_) ? P::w_CrvNo(exp_) : 0;
    e.x1 = Num(x1);
    e.y1 = Num(y1);
    e.x2 = Num(x2);
    e.y2 = Num(y2);
    P::w_Attr(exp_) = 0; // a four-number line keeps the curve group open
    P::w_IPNo(exp_) = 0;
  }
  void Line(double x1, double y1, double x2, double y2) {
    const int32_t before = w_.t_MemN;
    w_.S_Line(x1, y1, x2, y2);
    // Whether the line is written is judged on the raw numbers, while the record holds them as
    // read back. EndEntity is not called, so consecutive lines stay in one curve group.
    Entity(before, !Coincide(x1, y1, x2, y2), [&] { ReadLine(x1, y1, x2, y2); });
  }

  // The reader's reduction of the solid lines of seven and of nine numbers.
  void Solid2(double x1, double y1, double x2, double y2) {
    // Expects numbers already passed through Num, like the two functions below, because the reader
    // compares and stores what it read and not what the writer was given.
    TJwwEntSld2& e = Append(kEntSld2, exp_.EntSld2N, exp_.EntSld2);
    e.Color = P::w_SlCol(exp_);
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  }
  void Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    TJwwEntSld3& e = Append(kEntSld3, exp_.EntSld3N, exp_.EntSld3);
    e.Color = P::w_SlCol(exp_);
    e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2, e.x3 = x3, e.y3 = y3;
  }
  void ReadSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Only neighbours in the list are compared: corners 1 and 2, then 2 and 3. Corners 1 and 3
    // falling together leave a three-point solid as it is.
    if (Same(x1, y1, x2, y2))
      Solid2(x1, y1, x3, y3);
    else if (Same(x2, y2, x3, y3))
      Solid2(x1, y1, x2, y2);
    else
      Solid3(x1, y1, x2, y2, x3, y3);
  }
  void ReadSolid4(const double p[4][2]) {
    auto eq = [&](int a, int b) { return Same(p[a][0], p[a][1], p[b][0], p[b][1]); };
    auto s2 = [&](int a, int b) { Solid2(p[a][0], p[a][1], p[b][0], p[b][1]); };
    auto s3 = [&](int a, int b, int c) {
      Solid3(p[a][0], p[a][1], p[b][0], p[b][1], p[c][0], p[c][1]);
    };
    // The order of the tests matters. Cases that leave two points come before those that leave
    // three: with corners A, A, B, B the third test gives the pair A, B, whereas the fourth,
    // reached first, would keep A, A, B. Indices here run from 0, so corner 4 is index 3.
    if (eq(0, 1) && eq(0, 2))
      s2(0, 3);
    else if (eq(1, 2) && eq(1, 3))
      s2(0, 1);
    else if (eq(0, 1) && eq(2, 3))
      s2(0, 2);
    else if (eq(3, 0) || eq(3, 1) || eq(3, 2))
      s3(0, 1, 2);
    else if (eq(2, 0) || eq(2, 1))
      s3(0, 1, 3);
    else if (eq(1, 0))
      s3(0, 2, 3);
    else {
      TJwwEntSld4& e = Append(kEntSld4, exp_.EntSld4N, exp_.EntSld4);
      e.Color = P::w_SlCol(exp_);
      e.x1 = p[0][0], e.y1 = p[0][1], e.x2 = p[1][0], e.y2 = p[1][1];
      e.x3 = p[2][0], e.y3 = p[2][1], e.x4 = p[3][0], e.y4 = p[3][1];
    }
  }

  // An entity command ran: it must have written exactly when its geometry passes.
  template <class Read> void Entity(int32_t before, bool passes, Read read) {
    // Checked in both directions: a valid entity that is missing and a degenerate one that was
    // written are both failures. The expected model takes the entity only when it was written.
    const bool wrote = w_.t_MemN != before;
    if (wrote != passes) Fail(passes ? "an entity was dropped" : "a degenerate entity was written");
    if (wrote) read();
  }

  void Solid3Command(double x1, double y1, double x2, double y2, double x3, double y3) {
    const int32_t before = w_.t_MemN;
    w_.S_Solid3(x1, y1, x2, y2, x3, y3);
    // Here all three pairs count, corners 1 and 3 included, and the tolerance is the command's.
    // The reader's finer rule is applied afterwards in ReadSolid3, to the numbers as read back.
    const bool passes =
        !Coincide(x1, y1, x2, y2) && !Coincide(x1, y1, x3, y3) && !Coincide(x2, y2, x3, y3);
    Entity(before, passes, [&] {
      ReadSolid3(Num(x1), Num(y1), Num(x2), Num(y2), Num(x3), Num(y3));
      EndEntity();
    });
  }

  void Command() {
    TJGdata& w = w_;
    TJGdata& e = exp_;
    const int32_t before = w.t_MemN;
    // A command with two case labels is drawn twice as often. The count in before is taken ahead
    // of the draw, so every case can compare against it after its own call.
    switch (in_.ConsumeIntegralInRange(0, 31)) {
    case 0: {
      const int32_t v = Int({0, 1, 9, 15, 16, -1});
      w.S_LGrp(v);
      // The comparison is made on the digit and not on v: 16 and 1 both read back as group 1.
      const int32_t g = FirstHexDigit(v);
      State(
          before,
          [&] {
            // The first such line of the file also sets the current value of the header; later
            // ones change only the value in force. The layer, colour, line type, width and text
            // form below follow the same pattern with flags of their own.
            if (P::w_FlgLGrp(e)) {
              e.CurLGrp = g;
              P::w_FlgLGrp(e) = false;
            }
            // Any state line closes an open curve group, even if it repeats the value in force.
            P::w_LGrp(e) = g;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_LGrp(e) == g; }, "S_LGrp");
      break;
    }
    case 1: {
      const int32_t v = Int({0, 2, 15, 31, -1});
      w.S_Lay(v);
      const int32_t l = FirstHexDigit(v);
      State(
          before,
          [&] {
            if (P::w_FlgLay(e)) {
              e.CurLay = l;
              P::w_FlgLay(e) = false;
            }
            P::w_Lay(e) = l;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Lay(e) == l; }, "S_Lay");
      break;
    }
    case 2:
    case 3: {
      const int32_t v = Int({0, 1, 9, 10, 265});
      const int32_t mode = in_.ConsumeIntegralInRange(0, 1);
      w.S_Col(v, mode);
      // Mode 1 translates the colour: 0 and below give the current one, 1 to 9 stay, and from 10
      // on 91 is added, so 10 becomes 101. Mode 0 passes v through unchanged.
      const int32_t c = mode == 1 ? (v <= 0 ? w.CurCol : v <= 9 ? v : Wrap(v, 91)) : v;
      State(
          before,
          [&] {
            if (P::w_FlgCol(e)) {
              e.CurCol = c;
              P::w_FlgCol(e) = false;
            }
            P::w_Col(e) = c;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Col(e) == c; }, "S_Col");
      break;
    }
    case 4: {
      const int32_t v = Int({0, 1, 12, 19, 50});
      const int32_t mode = in_.ConsumeIntegralInRange(0, 1);
      w.S_Ltp(v, mode);
      // Mode 1 leaves 1 to 9, moves 10 to 18 up by one and the rest up by 12: 12 becomes 13, 19
      // becomes 31 and 50 becomes 62.
      const int32_t t = mode == 1 ? (v <= 0    ? w.CurLtp
                                     : v <= 9  ? v
                                     : v <= 18 ? v + 1
                                               : Wrap(v, 12))
                                  : v;
      State(
          before,
          [&] {
            if (P::w_FlgLtp(e)) {
              e.CurLtp = t;
              P::w_FlgLtp(e) = false;
            }
            P::w_Ltp(e) = t;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Ltp(e) == t; }, "S_Ltp");
      break;
    }
    case 5: {
      int32_t v = Int({-1, 0, 3, 30000, 30001});
      w.S_Wid(v);
      // The current width is put in before the range test, so a CurWid of 30001 also ends up as 0.
      if (v == -1) v = w.CurWid;
      if (v < 0 || v > 30000) v = 0;
      if (!w.WidF) {
        if (w.t_MemN != before) Fail("a line width was written to a host that sent none");
        break;
      }
      State(
          before,
          [&] {
            if (P::w_FlgWid(e)) {
              e.CurWid = v;
              P::w_FlgWid(e) = false;
            }
            P::w_Wid(e) = v;
            // The reader notes that widths are in use as soon as one arrives, so the flag belongs
            // to the written line and not to the start of the model.
            e.WidF = true;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Wid(e) == v; }, "S_Wid");
      break;
    }
    case 6:
    case 7: {
      int32_t k = Int({0, 1, 10, 11, -1});
      double mw = Real(), mh = Real(), md = Real();
      int32_t col = Int({1, 2, 10});
      const int32_t mode = in_.ConsumeIntegralInRange(0, 1);
      w.S_Mjs(k, mw, mh, md, col, mode);
      // The colour is translated first. When the form is out of range and the current form is 0,
      // all four values are then replaced by the current ones, and CurMjsC goes in untranslated.
      if (mode == 1) col = col <= 0 ? w.CurCol : col <= 9 ? col : Wrap(col, 91);
      if (k < 0 || k > 10) {
        k = w.CurMjs;
        if (k == 0) mw = w.CurMjsW, mh = w.CurMjsH, md = w.CurMjsD, col = w.CurMjsC;
      }
      State(
          before,
          [&] {
            if (P::w_FlgMjs(e)) {
              e.CurMjs = k;
              if (k == 0) {
                e.CurMjsW = Num(mw), e.CurMjsH = Num(mh), e.CurMjsD = Num(md);
                e.CurMjsC = col;
              }
              P::w_FlgMjs(e) = false;
            }
            P::w_Mjs(e) = k;
            // Size and colour travel with form 0 only. For the other forms the arguments are
            // ignored and the earlier values stay in force.
            if (k == 0) {
              P::w_MjsW(e) = Num(mw), P::w_MjsH(e) = Num(mh), P::w_MjsD(e) = Num(md);
              P::w_MjsC(e) = col;
            }
            P::w_CrvFl(e) = false;
          },
          [&] {
            // The sizes are compared as read back, since the model never holds the raw doubles.
            // Two sizes that differ beyond the 15th digit therefore count as the same.
            return P::w_Mjs(e) == k &&
                   (k != 0 || (P::w_MjsW(e) == Num(mw) && P::w_MjsH(e) == Num(mh) &&
                               P::w_MjsD(e) == Num(md) && P::w_MjsC(e) == col));
          },
          "S_Mjs");
      break;
    }
    case 8: {
      int32_t v = Int({0, 8, 9, -1});
      w.S_Mbs(v);
      if (v < 0 || v > 8) v = 0;
      State(
          before,
          [&] {
            P::w_Mbs(e) = v;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Mbs(e) == v; }, "S_Mbs");
      break;
    }
    case 9: {
      std::u16string f = in_.ConsumeBool() ? Text() : in_.ConsumeBool() ? u"" : u"<>";
      w.S_Font(f);
      // An empty name and "<>" both stand for the current font. The control units are removed
      // after that replacement, because CurFont may hold some as well.
      if (f.empty() || f == u"<>") f = w.CurFont;
      f = WithoutControls(f);
      State(
          before,
          [&] {
            // The header font has no flag; being empty marks it as not yet set. A first font line
            // that is empty therefore leaves it open for the next one.
            if (e.CurFont.empty()) e.CurFont = f;
            P::w_Font(e) = f;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Font(e) == f; }, "S_Font");
      break;
    }
    case 10: {
      const int32_t v = Int({1, 2, 10});
      const int32_t mode = in_.ConsumeIntegralInRange(0, 1);
      w.S_PCol(v, mode);
      const int32_t c = mode == 1 ? (v <= 0 ? w.CurCol : v <= 9 ? v : Wrap(v, 91)) : v;
      State(
          before,
          [&] {
            // The point colour is a state of its own, used by points and markers, and has no
            // header value to fill in.
            P::w_PtCol(e) = c;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_PtCol(e) == c; }, "S_PCol");
      break;
    }
    case 11: {
      int32_t v = 0;
      if (in_.ConsumeBool()) {
        v = Int({0, 255, 16777215, 16777216, -1});
        w.S_SCol(v);
        if (v < 0 || v > 16777215) v = 0;
      } else {
        int32_t r = Int({0, 255, 256}), g = Int({0, 255, -1}), b = Int({0, 300});
        w.S_SColRGB(r, g, b);
        // Each part outside 0 to 255 becomes 0 by itself, without affecting the others: 256, 255,
        // 0 gives 0 + 256 * 255 + 0 = 65280.
        for (int32_t* c : {&r, &g, &b})
          if (*c < 0 || *c > 255) *c = 0;
        v = r + 256 * g + 65536 * b;
      }
      State(
          before,
          [&] {
            // A solid colour also puts colour 10 in force, so it may be the first colour line of
            // the file and then sets the current colour to 10.
            if (P::w_FlgCol(e)) {
              e.CurCol = 10;
              P::w_FlgCol(e) = false;
            }
            P::w_Col(e) = 10;
            P::w_SlCol(e) = v;
            P::w_CrvFl(e) = false;
          },
          [&] { return P::w_Col(e) == 10 && P::w_SlCol(e) == v; }, "S_SCol");
      break;
    }
    case 12: {
      int32_t bits = 0;
      switch (in_.ConsumeIntegralInRange(0, 2)) {
      case 0: {
        const int32_t att = Int({1, 8, 24, 31, 32});
        w.S_Attr(att);
        // Bits 1, 2, 4 and 16 pass directly, which is the mask 23. Bit 8 counts only without 16: 8
        // stays 8, 24 becomes 16, 31 becomes 23, and 32 leaves nothing.
        bits = att & 23;
        if ((att & 8) && !(att & 16)) bits |= 8;
        break;
      }
      case 1: {
        bool f[5];
        for (bool& x : f) x = in_.ConsumeBool();
        w.S_Attr(f[0], f[1], f[2], f[3], f[4]);
        bits = f[0] * 1 + f[1] * 2 + f[2] * 4 + (f[3] && !f[4]) * 8 + f[4] * 16;
        break;
      }
      default: {
        int32_t f[5];
        for (int32_t& x : f) x = Int({0, 1, -1});
        w.S_Attr(f[0], f[1], f[2], f[3], f[4]);
        // In this overload any nonzero number means set, so -1 works like 1.
        bits = (f[0] != 0) * 1 + (f[1] != 0) * 2 + (f[2] != 0) * 4 + (f[3] != 0 && f[4] == 0) * 8 +
               (f[4] != 0) * 16;
        break;
      }
      }
      // Bits add up over several calls until the next entity takes them. No check follows at once;
      // a wrong bit shows in the final comparison, on the entity that carries it.
      P::w_Attr(e) |= bits;
      break;
    }
    case 13:
      w.S_Area();
      e.AreaX1 = Num(w.AreaX1), e.AreaY1 = Num(w.AreaY1);
      e.AreaX2 = Num(w.AreaX2), e.AreaY2 = Num(w.AreaY2);
      break;
    case 14:
    case 15:
      // The four calls may be evaluated in any order, as the writer and the model both get the
      // values through the same parameters.
      Line(Real(), Real(), Real(), Real());
      break;
    case 16:
      if (in_.ConsumeBool()) {
        w.S_PLineStart();
        // The number goes up at each start and is not given back at the end, so no two groups
        // share one. A start while a group is open simply begins the next.
        ++P::w_CrvNo(e);
        P::w_CrvFl(e) = true;
        P::w_DimFl(e) = false;
      } else {
        w.S_PLineEnd();
        P::w_CrvFl(e) = false;
        P::w_DimFl(e) = false;
      }
      break;
    case 17: {
      const double x = Real(), y = Real();
      w.S_Ten(x, y);
      Entity(before, true, [&] {
        TJwwEntPnt& p = Append(kEntPnt, e.EntPntN, e.EntPnt);
        // Set after Append, which gave the record the ordinary colour.
        p.att.Col = P::w_PtCol(e);
        p.px = Num(x), p.py = Num(y);
        EndEntity();
      });
      break;
    }
    case 18: {
      const double x = Real(), y = Real(), bai = Real(), ang = Real();
      const int32_t cod = Int({-7, 11, 12, -8, 0});
      w.S_Mark(x, y, bai, ang, cod);
      Entity(before, true, [&] {
        TJwwEntMark& m = Append(kEntMark, e.EntMarkN, e.EntMark);
        m.att.Col = P::w_PtCol(e);
        m.px = Num(x), m.py = Num(y);
        // The test uses the raw factor. One within 1e-10 of zero comes back as 1, and a negative
        // one is kept.
        m.bai = IsZero(bai) ? 1 : Num(bai);
        m.ang = Num(ang);
        m.cod = cod < -7 || cod > 11 ? -3 : cod;
        EndEntity();
      });
      break;
    }
    case 19: {
      const double x = Real(), y = Real(), r = Real();
      w.S_Circle(x, y, r);
      Entity(before, !TooSmall(r), [&] {
        TJwwEntCircle& c = Append(kEntCirc, e.EntCircN, e.EntCirc);
        c.cx = Num(x), c.cy = Num(y), c.cr = Num(r);
        EndEntity();
      });
      break;
    }
    case 20: {
      const double x = Real(), y = Real(), r = Real(), sa = Real(), ea = Real(), h = Real(),
                   ka = Real();
      w.S_Arc(x, y, r, sa, ea, h, ka);
      // h may have either sign, but not lie within 1e-10 of zero. The radius must be above 1e-10,
      // which excludes negative ones.
      Entity(before, !TooSmall(r) && !IsZero(h), [&] {
        TJwwEntArc& a = Append(kEntArc, e.EntArcN, e.EntArc);
        a.cx = Num(x), a.cy = Num(y), a.cr = Num(r), a.sa = Num(sa), a.ea = Num(ea);
        a.he = Num(h), a.ka = Num(ka);
        EndEntity();
      });
      break;
    }
    case 21:
    case 22: {
      const int32_t no = Int({0, 1, 2, 9, 10, -1});
      const double x1 = Real(), y1 = Real(), x2 = Real(), y2 = Real();
      const std::u16string m = Text();
      w.S_Text(no, x1, y1, x2, y2, m);
      Entity(before, !(IsZero(x2) && IsZero(y2)) && !IsBlank(m), [&] {
        // Form codes 1 to 9 are kept and everything else, such as 10 or -1, reads back as 0. The
        // text is dropped if its second pair of numbers is zero or nothing visible is left of the
        // string.
        FillText(Append(kEntText, e.EntTextN, e.EntText), no >= 1 && no <= 9 ? no : 0, x1, y1, x2,
                 y2, m);
        EndEntity();
      });
      break;
    }
    case 23: {
      const double lx1 = Real(), ly1 = Real(), lx2 = Real(), ly2 = Real();
      const double tx1 = Real(), ty1 = Real(), tx2 = Real(), ty2 = Real();
      const std::u16string m = Text();
      w.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
      Entity(before, !Coincide(lx1, ly1, lx2, ly2) && !(IsZero(tx2) && IsZero(ty2)), [&] {
        std::u16string text = m;
        if (IsBlank(m)) {
          const long double len = MyFunc::PointDistance(lx1, ly1, lx2, ly2);
          // A length of 1.6e-10 gives trunc(1.6 + 0.5) = 2 steps and so 2e-10. The steps and the
          // wider type must match the writer's, or the last digits of the text would differ.
          text = MyFunc::FloatToText(static_cast<double>(std::trunc(len / 1e-10L + 0.5L) * 1e-10L));
        }
        // "msg", then the dimension line takes the attributes in force (the
        // attribute bits with it, which it then resets), then the text.
        P::w_DimFl(e) = true;
        P::w_CrvFl(e) = false;
        e.SetEntAttr(e.EntSunLine.att);
        e.EntSunLine.CrvNo = 0;
        e.EntSunLine.x1 = Num(lx1), e.EntSunLine.y1 = Num(ly1);
        e.EntSunLine.x2 = Num(lx2), e.EntSunLine.y2 = Num(ly2);
        P::w_Attr(e) = 0;
        P::w_IPNo(e) = 0;
        // Appended after the reset, so that only the line carries the attribute bits, while the
        // dimension record and its text get none.
        TJwwEntDim& d = Append(kEntDim, e.EntDimN, e.EntDim);
        // A copy is stored and EntSunLine keeps its values afterwards, as the pending line in the
        // model read back does too.
        d.lin = e.EntSunLine;
        e.SetEntAttr(d.txt.att);
        FillText(d.txt, 2, tx1, ty1, tx2, ty2, text);
        EndEntity();
      });
      break;
    }
    case 24: {
      const double x1 = Real(), y1 = Real(), x2 = Real(), y2 = Real();
      w.S_Solid2(x1, y1, x2, y2);
      Entity(before, !Coincide(x1, y1, x2, y2), [&] {
        Solid2(Num(x1), Num(y1), Num(x2), Num(y2));
        EndEntity();
      });
      break;
    }
    case 25:
      Solid3Command(Real(), Real(), Real(), Real(), Real(), Real());
      break;
    case 26: { // the first coinciding pair decides, as the four-point command says
      double p[4][2];
      for (auto& q : p) q[0] = Real(), q[1] = Real();
      w.S_Solid4(p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]);
      auto co = [&](int a, int b) { return Coincide(p[a][0], p[a][1], p[b][0], p[b][1]); };
      if (co(0, 1)) {
        // The three corners left are tested again. With A, A, B, B the first pair leaves A, B, B,
        // whose last two coincide, so nothing at all may be written.
        ExpectSolid3(before, p[0], p[2], p[3]);
      } else if (co(0, 2)) {
        Entity(before, false, [] {});
      } else if (co(0, 3)) {
        ExpectSolid3(before, p[0], p[1], p[2]);
      } else if (co(1, 2)) {
        ExpectSolid3(before, p[0], p[1], p[3]);
      } else if (co(1, 3)) {
        Entity(before, false, [] {});
      } else if (co(2, 3)) {
        ExpectSolid3(before, p[0], p[1], p[2]);
      } else {
        Entity(before, true, [&] {
          double q[4][2];
          // From here on the reader's rule decides: corners far enough apart for the command can
          // be equal once read back, and then a smaller solid is expected.
          for (int k = 0; k < 4; ++k) q[k][0] = Num(p[k][0]), q[k][1] = Num(p[k][1]);
          ReadSolid4(q);
          EndEntity();
        });
      }
      break;
    }
    case 27:
    case 28: {
      const double x = Real(), y = Real(), r = Real(), h = Real(), ka = Real(), sa = Real(),
                   da = Real();
      const int32_t cod = Int({100, 5, 0, -1, 1});
      const bool sc = in_.ConsumeBool();
      if (sc)
        w.S_SolidC(x, y, r, h, ka, sa, da, cod);
      else
        w.S_SolidD(x, y, r, h, ka, sa, da, cod);
      // The two commands accept different codes: 5 and -1 are valid for the first only, and 1 for
      // neither.
      const bool codeOk =
          sc ? (cod == 100 || cod == 5 || cod == 0 || cod == -1) : (cod == 100 || cod == 0);
      Entity(before, !TooSmall(r) && !IsZero(h) && codeOk, [&] {
        // Both kinds use the same record type, so one reference serves for either. Only the chosen
        // Append runs, and the other array does not grow.
        TJwwEntSldC& s =
            sc ? Append(kEntSldC, e.EntSldCN, e.EntSldC) : Append(kEntSldE, e.EntSldEN, e.EntSldE);
        s.Color = P::w_SlCol(e);
        s.cx = Num(x), s.cy = Num(y), s.cr = Num(r), s.he = Num(h), s.ka = Num(ka);
        s.sa = Num(sa), s.da = Num(da), s.fl = cod;
        EndEntity();
      });
      break;
    }
    case 29: {
      const double x = Real(), y = Real(), r = Real(), h = Real(), ka = Real(), sa = Real(),
                   da = Real();
      // Half the inner radii are placed 0 to 3 tolerances below the outer one, where independent
      // values would hardly ever fall: ri equal to r is refused, and for an r of 1 a gap of 3e-10
      // passes.
      const double ri = in_.ConsumeBool() ? Real() : r - in_.ConsumeIntegralInRange(0, 3) * 1e-10;
      const bool so = in_.ConsumeBool();
      if (so)
        w.S_SolidO(x, y, r, h, ka, sa, da, ri);
      else
        w.S_SolidG(x, y, r, h, ka, sa, da, ri);
      const bool passes = !TooSmall(r) && !(ri <= 1e-10) && ri < r - 1e-10 && !IsZero(h);
      Entity(before, passes, [&] {
        TJwwEntSldD& s =
            so ? Append(kEntSldO, e.EntSldON, e.EntSldO) : Append(kEntSldG, e.EntSldGN, e.EntSldG);
        s.Color = P::w_SlCol(e);
        s.cx = Num(x), s.cy = Num(y), s.cr = Num(r), s.he = Num(h), s.ka = Num(ka);
        s.sa = Num(sa), s.da = Num(da), s.ri = Num(ri);
        EndEntity();
      });
      break;
    }
    case 30: { // the pending polyline: one segment alone, or "pl", the segments, "#"
      w.S_PLineReset();
      const int32_t n = in_.ConsumeIntegralInRange(0, 4);
      std::vector<std::array<double, 4>> segs;
      for (int32_t k = 0; k < n; ++k) {
        segs.push_back({Real(), Real(), Real(), Real()});
        w.S_PLineSet(segs.back()[0], segs.back()[1], segs.back()[2], segs.back()[3]);
      }
      w.S_PLine();
      // Two or more segments cost two extra lines, the start and the end of the group, even if
      // some segments are too short to be written: two segments of which one is degenerate make 2
      // + 1 = 3 lines.
      int32_t lines = n >= 2 ? 2 : 0;
      for (const auto& g : segs) lines += !Coincide(g[0], g[1], g[2], g[3]);
      if (w.t_MemN - before != lines) Fail("S_PLine wrote a line too many or too few");
      if (n >= 2) {
        // The number of segments handed over decides this, not the number written, so a group
        // whose segments were all dropped still uses up a curve number.
        ++P::w_CrvNo(e);
        P::w_CrvFl(e) = true;
        P::w_DimFl(e) = false;
      }
      for (const auto& g : segs)
        if (!Coincide(g[0], g[1], g[2], g[3])) ReadLine(g[0], g[1], g[2], g[3]);
      if (n >= 2) {
        P::w_CrvFl(e) = false;
        P::w_DimFl(e) = false;
      }
      break;
    }
    default: // a stop throws everything away; S_Init starts the writing again
      w.StopJwwGaibu();
      w.S_Init();
      Restart();
      break;
    }
  }

  // For a four-point command that has already run and left these three corners. It calls no
  // command itself, unlike Solid3Command, but judges and reads them by the same two rules.
  void ExpectSolid3(int32_t before, const double* a, const double* b, const double* c) {
    const bool passes = !Coincide(a[0], a[1], b[0], b[1]) && !Coincide(a[0], a[1], c[0], c[1]) &&
                        !Coincide(b[0], b[1], c[0], c[1]);
    Entity(before, passes, [&] {
      ReadSolid3(Num(a[0]), Num(a[1]), Num(b[0]), Num(b[1]), Num(c[0]), Num(c[1]));
      EndEntity();
    });
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // A new object for each input, so neither the writer nor the expected model carries anything
  // over and a finding repeats from its input alone.
  TRoundTrip(in).Run(ScratchPath());
  return 0;
}
