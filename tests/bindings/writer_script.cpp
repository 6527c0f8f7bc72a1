// The C++ writer's answer to one script of commands, which the bindings' tests
// repeat in their languages and compare byte for byte:
//   writer_script INPUT OUTPUT
// reads INPUT, gives every state and entity command, every adder (with the
// attributes in force and with its own), a record written and added by kind
// number, the re-emission with overrides, and saves the answer to OUTPUT.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/Program.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = MyFunc::ProgramArgs(argc, argv);
  if (args.size() != 3) return 2;
  JwwGaibu::TJGdata jg;
  if (jg.Open(args[1]) != JwwGaibu::TOpenResult::Read) return 3;
  jg.S_Init();
  jg.S_Comment(u"コメント 😀");
  jg.SendMem(u"bz");
  jg.S_Area();
  jg.S_LGrp(3);
  jg.S_Lay(12);
  jg.S_Col(4, 0);
  jg.S_Ltp(2, 1);
  jg.S_Wid(3);
  jg.S_Mjs(2, 3.5, 3.25, 0.5, 6, 1);
  jg.S_Mbs(1);
  jg.S_Font(u"ＭＳ ゴシック");
  jg.S_PCol(5, 0);
  jg.S_SCol(7);
  jg.S_SColRGB(1, 2, 3);
  jg.S_Attr(3);
  jg.S_Attr(1, 0, 1, 0, 1);
  jg.S_Line(0.5, -1.25, 100, 200.125);
  jg.S_PLineStart();
  jg.S_PLineSet(0, 0, 10, 0);
  jg.S_PLineSet(10, 0, 10, 10);
  jg.S_PLine();
  jg.S_PLineEnd();
  jg.S_PLineReset();
  jg.S_Ten(1, 2);
  jg.S_Mark(3, 4, 1.5, 45, 2);
  jg.S_Circle(5, 6, 7);
  jg.S_Arc(5, 6, 7, 10, 80, 0.5, 30);
  jg.S_Text(0, 1, 2, 1, 1, u"平面図 😀 A-1");
  jg.S_Text(2, 1, 2, 0, 1, u"縦");
  jg.S_Dim(0, 0, 100, 0, 50, 5, 1, 0, u"100");
  jg.S_Solid2(0, 0, 10, 0);
  jg.S_Solid3(0, 0, 10, 0, 10, 10);
  jg.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10);
  jg.S_SolidC(1, 2, 3, 1, 0, 0, 360, 1);
  jg.S_SolidD(1, 2, 3, 0.5, 15, 0, 180, 2);
  jg.S_SolidO(1, 2, 3, 1, 0, 0, 360, 1.5);
  jg.S_SolidG(1, 2, 3, 1, 0, 90, 270, 1.5);

  jg.A_LGrp(2);
  jg.A_Lay(4);
  jg.A_Col(3, 0);
  jg.A_Ltp(1, 0);
  jg.A_Wid(2);
  jg.A_Mjs(3, 4, 4, 0.5, 2, 0);
  jg.A_Mbs(0);
  jg.A_Font(u"ＭＳ 明朝");
  jg.A_PCol(2, 0);
  jg.A_SCol(4);
  jg.A_SColRGB(10, 20, 30);
  jg.A_Attr(0);
  JwwGaibu::TJwwEntAttr at;
  at.LGrp = 1;
  at.Lay = 2;
  at.Col = 6;
  at.Ltp = 1;
  at.Wid = 1;
  jg.A_Line(1, 1, 2, 2);
  jg.A_Line(at, 3, 3, 4, 4);
  jg.A_Ten(5, 5);
  jg.A_Ten(at, 6, 6);
  jg.A_Mark(1, 2, 1, 0, 1);
  jg.A_Mark(at, 1, 2, 2, 90, 3);
  jg.A_Circle(1, 2, 3);
  jg.A_Circle(at, 4, 5, 6);
  jg.A_Arc(1, 2, 3, 0, 90, 1, 0);
  jg.A_Arc(at, 1, 2, 3, 90, 180, 0.5, 10);
  jg.A_Text(0, 1, 2, 1, 0, u"追加 😀");
  jg.A_Text(at, 0, 3, 4, 0, 1, u"文字");
  jg.A_Dim(0, 0, 50, 0, 25, 2, 1, 0, u"50");
  jg.A_Dim(at, 0, 0, 0, 50, 2, 25, 0, 1, u"50");
  jg.A_Solid2(0, 0, 1, 1);
  jg.A_Solid2(at, 0, 0, 2, 2);
  jg.A_Solid3(0, 0, 1, 0, 1, 1);
  jg.A_Solid3(at, 0, 0, 2, 0, 2, 2);
  jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
  jg.A_Solid4(at, 0, 0, 2, 0, 2, 2, 0, 2);
  jg.A_SolidC(0, 0, 1, 1, 0, 0, 360, 1);
  jg.A_SolidC(at, 0, 0, 2, 1, 0, 0, 360, 2);
  jg.A_SolidD(0, 0, 1, 0.5, 0, 0, 360, 1);
  jg.A_SolidD(at, 0, 0, 2, 0.5, 0, 0, 360, 2);
  jg.A_SolidO(0, 0, 1, 1, 0, 0, 360, 0.5);
  jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 360, 0.5);
  jg.A_SolidG(0, 0, 1, 1, 0, 0, 360, 0.5);
  jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 360, 0.5);

  JwwGaibu::TJwwEntCircle c;
  c.att = at;
  c.cx = 10;
  c.cy = 5;
  c.cr = 3;
  jg.S_Ent(JwwGaibu::kEntCirc, c);
  jg.A_Ent(JwwGaibu::kEntCirc, c);

  JwwGaibu::TEntOverrides o;
  o.Lay = 9;
  o.Col = 10;
  o.SolidRGB = 0x123456;
  jg.S_EntAll(o);
  jg.S_EntAllp(JwwGaibu::TEntOverrides{});
  return jg.Save(args[2]) == JwwGaibu::TSaveResult::Written ? 0 : 4;
}
