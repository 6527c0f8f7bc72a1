{ line_lengths in Pascal (Delphi mode) over the unit jwg: the length of every
  selected line beside it, as a text along the line, on the host's current layer
  group and layer in the host's current text kind.
    line_lengths [FILE]   FILE: JWC_TEMP.TXT in the current folder by default
  Exit status: 0 written, 3 no exchange file to read, 4 the file could not be written. }
program line_lengths;

{$mode delphi}

uses SysUtils, Math, jwg;

var
  Dot: TFormatSettings;

{ The length as the C++ tool writes it: rounded half away from zero to 0.01, in
  the shortest form with 15 significant digits. }
function LengthText(v: Double): UTF8String;
var
  r: Double;
begin
  r := Int(v * 100);
  if v * 100 - r >= 0.5 then r := r + 1;
  Result := UTF8String(FloatToStrF(r / 100, ffGeneral, 15, 0, Dot));
end;

var
  m: Pointer;
  h: jwg_Header;
  lines: array of jwg_EntLine;
  n, r, i: Int32;
  fileName: UTF8String;
  dx, dy: Double;
  text: UTF8String;
begin
  Dot := DefaultFormatSettings;
  Dot.DecimalSeparator := '.';
  if ParamCount > 0 then fileName := UTF8String(ParamStr(1)) else fileName := 'JWC_TEMP.TXT';
  m := jwg_create;
  if jwg_Open(m, PAnsiChar(fileName), -1, @r) <> JWG_OK then
  begin
    Writeln(ErrOutput, 'line_lengths: cannot read ', fileName);
    jwg_free(m);
    Halt(3);
  end;
  if jwg_get_header(m, @h, SizeOf(h)) <> JWG_OK then Halt(5);
  jwg_S_Init(m);
  if h.Zusun <> 0 then jwg_SendMem(m, 'bz', -1);
  jwg_S_LGrp(m, h.CurLGrp);
  jwg_S_Lay(m, h.CurLay);
  jwg_S_Mjs(m, h.CurMjs, h.CurMjsW, h.CurMjsH, h.CurMjsD, h.CurMjsC, 0);
  jwg_count(m, jwg_kEntLine, @n);
  SetLength(lines, n);
  if n > 0 then
    if jwg_records(m, jwg_kEntLine, @lines[0], n, SizeOf(jwg_EntLine)) <> JWG_OK then Halt(5);
  for i := 0 to n - 1 do
    with lines[i] do
    begin
      dx := x2 - x1;
      dy := y2 - y1;
      { Read from left to right (or upwards). }
      if (dx < 0) or ((dx = 0) and (dy < 0)) then
      begin
        dx := -dx;
        dy := -dy;
      end;
      text := LengthText(Sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
      jwg_S_Text(m, 0, (x1 + x2) / 2, (y1 + y2) / 2, dx, dy, PAnsiChar(text), Length(text));
    end;
  if jwg_Save(m, PAnsiChar(fileName), -1, @r) <> JWG_OK then
  begin
    Writeln(ErrOutput, 'line_lengths: could not write ', fileName);
    jwg_free(m);
    Halt(4);
  end;
  jwg_free(m);
end.
