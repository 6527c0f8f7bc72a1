{ The C interface of JwwGaibu (<JwwGaibu/jwg.h>) for Delphi and Free Pascal: the
  model of one exchange with the host (JWC_TEMP.TXT), its reader, the command
  buffer with every drawing command, the re-emission and the adders, in jwg.dll
  (Windows, x64) or libjwg.so.

  The declarations follow jwg.h, which describes every call; the records are laid
  out as its structs (packed: each struct carries its own padding fields), and each
  call that takes or gives a record is told its size (SizeOf), so that a record of
  another version is refused (JWG_ERR_ARGUMENT) rather than misread. Strings are
  UTF-8 (PAnsiChar and a length in bytes, or -1 up to the first 0 byte); those the
  model hands out (jwg_str) stay valid until the next call that changes the model.

    uses jwg;
    var m: Pointer; r: Int32;
    m := jwg_create;
    if jwg_Open(m, 'JWC_TEMP.TXT', -1, @r) <> JWG_OK then Writeln(jwg_message(m));

  Free Pascal: fpc -Mdelphi -Fl<folder of libjwg.so> tool.pas. Delphi: the unit as
  it is, with jwg.dll beside the program. }
unit jwg;

{$IFDEF FPC}{$mode delphi}{$ENDIF}

interface

const
{$IFDEF MSWINDOWS}
  JwgLib = 'jwg.dll';
{$ELSE}
  JwgLib = 'jwg';
{$ENDIF}
  { JWG_ABI_VERSION of jwg.h, which jwg_abi_version() must return }
  JwgAbiVersion = 1;

  { Statuses }
  JWG_OK = 0;
  JWG_ERR_HANDLE = 1;
  JWG_ERR_ARGUMENT = 2;
  JWG_ERR_TEXT = 3;
  JWG_ERR_MEMORY = 4;
  JWG_ERR_OPEN = 5;
  JWG_ERR_SAVE = 6;
  JWG_ERR_INTERNAL = 7;
  { What jwg_Open found }
  JWG_OPEN_READ = 0;
  JWG_OPEN_MISSING = 1;
  JWG_OPEN_UNREADABLE = 2;
  { What jwg_Save did }
  JWG_SAVE_WRITTEN = 0;
  JWG_SAVE_FAILED_DELETED = 1;
  JWG_SAVE_FAILED_KEPT = 2;
  { The overrides of jwg_S_EntAll that count }
  JWG_SET_LGRP = 1;
  JWG_SET_LAY = 2;
  JWG_SET_COL = 4;
  JWG_SET_LTP = 8;
  JWG_SET_WID = 16;
  JWG_SET_TEXTCOL = 32;
  JWG_SET_MBS = 64;
  { The entity kinds' numbers }
  jwg_kEntLine = 1;
  jwg_kEntCirc = 2;
  jwg_kEntArc = 3;
  jwg_kEntText = 4;
  jwg_kEntPnt = 5;
  jwg_kEntMark = 6;
  jwg_kEntDim = 7;
  jwg_kEntBlk = 8;
  jwg_kEntSld2 = 9;
  jwg_kEntSld3 = 10;
  jwg_kEntSld4 = 11;
  jwg_kEntSldC = 12;
  jwg_kEntSldE = 13;
  jwg_kEntSldO = 14;
  jwg_kEntSldG = 15;

type
  PInt32 = ^Int32;
  Pjwg_str = ^jwg_str;
  Pjwg_EntAttr = ^jwg_EntAttr;
  Pjwg_EntLine = ^jwg_EntLine;
  Pjwg_EntCircle = ^jwg_EntCircle;
  Pjwg_EntArc = ^jwg_EntArc;
  Pjwg_EntText = ^jwg_EntText;
  Pjwg_EntPnt = ^jwg_EntPnt;
  Pjwg_EntMark = ^jwg_EntMark;
  Pjwg_EntDim = ^jwg_EntDim;
  Pjwg_EntBlk = ^jwg_EntBlk;
  Pjwg_EntSld2 = ^jwg_EntSld2;
  Pjwg_EntSld3 = ^jwg_EntSld3;
  Pjwg_EntSld4 = ^jwg_EntSld4;
  Pjwg_EntSldC = ^jwg_EntSldC;
  Pjwg_EntSldD = ^jwg_EntSldD;
  Pjwg_PLine = ^jwg_PLine;
  Pjwg_IndPoint = ^jwg_IndPoint;
  Pjwg_EntNo = ^jwg_EntNo;
  Pjwg_Mojisyu = ^jwg_Mojisyu;
  Pjwg_WriterState = ^jwg_WriterState;
  Pjwg_IndPointSpan = ^jwg_IndPointSpan;
  Pjwg_Int32Span = ^jwg_Int32Span;
  Pjwg_StrSpan = ^jwg_StrSpan;
  Pjwg_Header = ^jwg_Header;
  Pjwg_Box = ^jwg_Box;
  Pjwg_Overrides = ^jwg_Overrides;
  jwg_str = packed record
    p: PAnsiChar;
    n: Int32;
    reserved: Int32;
  end;
  jwg_EntAttr = packed record
    IPNo: Int32;
    LGrp: Int32;
    Lay: Int32;
    Col: Int32;
    Ltp: Int32;
    Wid: Int32;
    Attr: Int32;
    pad0: Int32;
  end;
  jwg_EntLine = packed record
    att: jwg_EntAttr;
    CrvNo: Int32;
    pad0: Int32;
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
  end;
  jwg_EntCircle = packed record
    att: jwg_EntAttr;
    cx: Double;
    cy: Double;
    cr: Double;
  end;
  jwg_EntArc = packed record
    att: jwg_EntAttr;
    cx: Double;
    cy: Double;
    cr: Double;
    sa: Double;
    ea: Double;
    he: Double;
    ka: Double;
  end;
  jwg_EntText = packed record
    att: jwg_EntAttr;
    no: Int32;
    cc: Int32;
    cn: Int32;
    pad0: Int32;
    mw: Double;
    mh: Double;
    md: Double;
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
    fo: jwg_str;
    st: jwg_str;
  end;
  jwg_EntPnt = packed record
    att: jwg_EntAttr;
    px: Double;
    py: Double;
  end;
  jwg_EntMark = packed record
    att: jwg_EntAttr;
    px: Double;
    py: Double;
    bai: Double;
    ang: Double;
    cod: Int32;
    pad0: Int32;
  end;
  jwg_EntDim = packed record
    att: jwg_EntAttr;
    lin: jwg_EntLine;
    txt: jwg_EntText;
  end;
  jwg_EntBlk = packed record
    att: jwg_EntAttr;
    px: Double;
    py: Double;
    nam: jwg_str;
  end;
  jwg_EntSld2 = packed record
    att: jwg_EntAttr;
    Color: Int32;
    pad0: Int32;
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
  end;
  jwg_EntSld3 = packed record
    att: jwg_EntAttr;
    Color: Int32;
    pad0: Int32;
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
    x3: Double;
    y3: Double;
  end;
  jwg_EntSld4 = packed record
    att: jwg_EntAttr;
    Color: Int32;
    pad0: Int32;
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
    x3: Double;
    y3: Double;
    x4: Double;
    y4: Double;
  end;
  jwg_EntSldC = packed record
    att: jwg_EntAttr;
    Color: Int32;
    pad0: Int32;
    cx: Double;
    cy: Double;
    cr: Double;
    he: Double;
    ka: Double;
    sa: Double;
    da: Double;
    fl: Int32;
    pad1: Int32;
  end;
  jwg_EntSldD = packed record
    att: jwg_EntAttr;
    Color: Int32;
    pad0: Int32;
    cx: Double;
    cy: Double;
    cr: Double;
    he: Double;
    ka: Double;
    sa: Double;
    da: Double;
    ri: Double;
  end;
  jwg_PLine = packed record
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
  end;
  jwg_IndPoint = packed record
    flg: Int32;
    pad0: Int32;
    x: Double;
    y: Double;
    sta: Int32;
    pad1: Int32;
  end;
  jwg_EntNo = packed record
    yn: Int32;
    no: Int32;
  end;
  jwg_Mojisyu = packed record
    W: Double;
    H: Double;
    D: Double;
    C: Int32;
    pad0: Int32;
  end;
  jwg_WriterState = packed record
    w_FlgLGrp: Int32;
    w_FlgLay: Int32;
    w_FlgCol: Int32;
    w_FlgLtp: Int32;
    w_FlgWid: Int32;
    w_FlgMjs: Int32;
    w_FlgMbs: Int32;
    w_FlgFont: Int32;
    w_FlgPCol: Int32;
    w_FlgSCol: Int32;
    w_IPNo: Int32;
    w_LGrp: Int32;
    w_Lay: Int32;
    w_Col: Int32;
    w_Ltp: Int32;
    w_Wid: Int32;
    w_Mjs: Int32;
    pad0: Int32;
    w_MjsW: Double;
    w_MjsH: Double;
    w_MjsD: Double;
    w_MjsC: Int32;
    w_Mbs: Int32;
    w_Font: jwg_str;
    w_Attr: Int32;
    w_CrvNo: Int32;
    w_CrvFl: Int32;
    w_DimFl: Int32;
    w_PtCol: Int32;
    w_SlCol: Int32;
  end;
  jwg_IndPointSpan = packed record
    p: Pjwg_IndPoint;
    n: Int32;
    reserved: Int32;
  end;
  jwg_Int32Span = packed record
    p: PInt32;
    n: Int32;
    reserved: Int32;
  end;
  jwg_StrSpan = packed record
    p: Pjwg_str;
    n: Int32;
    reserved: Int32;
  end;
  jwg_Header = packed record
    MojiCode: Int32;
    pad0: Int32;
    Jikukaku: Double;
    ZumenFile: jwg_str;
    LGrpScale: array[0..15] of Double;
    ZumenXsize: Double;
    ZumenYsize: Double;
    Mojisyu: array[0..10] of jwg_Mojisyu;
    RGB: array[0..356] of Int32;
    Zusun: Int32;
    AreaX1: Double;
    AreaY1: Double;
    AreaX2: Double;
    AreaY2: Double;
    CurLGrp: Int32;
    CurLay: Int32;
    CurCol: Int32;
    CurLtp: Int32;
    CurWid: Int32;
    CurMjs: Int32;
    CurMjsW: Double;
    CurMjsH: Double;
    CurMjsD: Double;
    CurMjsC: Int32;
    pad1: Int32;
    CurFont: jwg_str;
    IPoints: jwg_IndPointSpan;
    IPointN: Int32;
    WidF: Int32;
    LGrpStat: jwg_Int32Span;
    LGrpName: jwg_StrSpan;
    LayStat: jwg_Int32Span;
    LayName: jwg_StrSpan;
  end;
  jwg_Box = packed record
    x1: Double;
    y1: Double;
    x2: Double;
    y2: Double;
    x3: Double;
    y3: Double;
    x4: Double;
    y4: Double;
    cx: Double;
    cy: Double;
    len: Double;
    ang: Double;
  end;
  jwg_Overrides = packed record
    set_: Int32; { set in C }
    LGrp: Int32;
    Lay: Int32;
    Col: Int32;
    Ltp: Int32;
    Wid: Int32;
    TextCol: Int32;
    Mbs: Int32;
    SolidRGB: Int32;
    reserved: Int32;
  end;

function jwg_abi_version: Int32; cdecl; external JwgLib;
function jwg_create: Pointer; cdecl; external JwgLib;
procedure jwg_free(m: Pointer); cdecl; external JwgLib;
function jwg_message(m: Pointer): PAnsiChar; cdecl; external JwgLib;
function jwg_Open(m: Pointer; path: PAnsiChar; n: Int32; result_: PInt32): Int32; cdecl; external JwgLib;
function jwg_OpenW(m: Pointer; path: PWideChar; n: Int32; result_: PInt32): Int32; cdecl; external JwgLib;
function jwg_ReadTempText(m: Pointer; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_DataInit(m: Pointer): Int32; cdecl; external JwgLib;
{ jwg_header, under a Pascal name of its own: Pascal names ignore case, and
  jwg_Header is the record. }
function jwg_get_header(m: Pointer; out_: Pjwg_Header; size: Int32): Int32; cdecl;
  external JwgLib name 'jwg_header';
function jwg_writer_state(m: Pointer; out_: Pjwg_WriterState; size: Int32): Int32; cdecl; external JwgLib;
function jwg_count(m: Pointer; yn: Int32; count: PInt32): Int32; cdecl; external JwgLib;
function jwg_records(m: Pointer; yn: Int32; out_: Pointer; capacity: Int32; size: Int32): Int32; cdecl; external JwgLib;
function jwg_order_count(m: Pointer; count: PInt32): Int32; cdecl; external JwgLib;
function jwg_order(m: Pointer; out_: Pjwg_EntNo; capacity: Int32; size: Int32): Int32; cdecl; external JwgLib;
function jwg_command_count(m: Pointer; count: PInt32): Int32; cdecl; external JwgLib;
function jwg_commands(m: Pointer; out_: Pjwg_str; capacity: Int32): Int32; cdecl; external JwgLib;
function jwg_PaperToFileFactor(m: Pointer; lgrp: Int32; factor: PDouble): Int32; cdecl; external JwgLib;
function jwg_TextSurvivesEncoding(m: Pointer; text: PAnsiChar; n: Int32; survives: PInt32): Int32; cdecl; external JwgLib;
function jwg_TextBox(text: Pjwg_EntText; size: Int32; out_: Pjwg_Box): Int32; cdecl; external JwgLib;
function jwg_FloatToText(v: Double; out_: PAnsiChar; capacity: Int32; n: PInt32): Int32; cdecl; external JwgLib;
function jwg_Save(m: Pointer; path: PAnsiChar; n: Int32; result_: PInt32): Int32; cdecl; external JwgLib;
function jwg_SaveW(m: Pointer; path: PWideChar; n: Int32; result_: PInt32): Int32; cdecl; external JwgLib;
function jwg_S_Init(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_StopJwwGaibu(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_SendMem(m: Pointer; s: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Comment(m: Pointer; s: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Area(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_S_LGrp(m: Pointer; lgrp: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Lay(m: Pointer; lay: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Col(m: Pointer; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Ltp(m: Pointer; ltp: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Wid(m: Pointer; wid: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Mjs(m: Pointer; mjs: Int32; mw: Double; mh: Double; md: Double; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Mbs(m: Pointer; mbs: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Font(m: Pointer; fnt: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_S_PCol(m: Pointer; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_S_SCol(m: Pointer; col: Int32): Int32; cdecl; external JwgLib;
function jwg_S_SColRGB(m: Pointer; r: Int32; g: Int32; b: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Attr(m: Pointer; att: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Attr5(m: Pointer; at1: Int32; at2: Int32; at3: Int32; at4: Int32; at5: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Line(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_S_PLineStart(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_S_PLineEnd(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_S_PLine(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_S_PLineReset(m: Pointer): Int32; cdecl; external JwgLib;
function jwg_S_PLineSet(m: Pointer; px1: Double; py1: Double; px2: Double; py2: Double): Int32; cdecl; external JwgLib;
function jwg_S_Ten(m: Pointer; x: Double; y: Double): Int32; cdecl; external JwgLib;
function jwg_S_Mark(m: Pointer; x: Double; y: Double; bai: Double; ang: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Circle(m: Pointer; x: Double; y: Double; r: Double): Int32; cdecl; external JwgLib;
function jwg_S_Arc(m: Pointer; x: Double; y: Double; r: Double; sa: Double; ea: Double; h: Double; ka: Double): Int32; cdecl; external JwgLib;
function jwg_S_Text(m: Pointer; no: Int32; x1: Double; y1: Double; x2: Double; y2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Dim(m: Pointer; lx1: Double; ly1: Double; lx2: Double; ly2: Double; tx1: Double; ty1: Double; tx2: Double; ty2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_S_Solid2(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_S_Solid3(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double): Int32; cdecl; external JwgLib;
function jwg_S_Solid4(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double; x4: Double; y4: Double): Int32; cdecl; external JwgLib;
function jwg_S_SolidC(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_S_SolidD(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_S_SolidO(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_S_SolidG(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_S_Ent(m: Pointer; yn: Int32; rec: Pointer; size: Int32; done: PInt32): Int32; cdecl; external JwgLib;
function jwg_set_records(m: Pointer; yn: Int32; recs: Pointer; n: Int32; size: Int32): Int32; cdecl; external JwgLib;
function jwg_S_EntAll(m: Pointer; o: Pjwg_Overrides; completed: PInt32): Int32; cdecl; external JwgLib;
function jwg_S_EntAllp(m: Pointer; o: Pjwg_Overrides; completed: PInt32): Int32; cdecl; external JwgLib;
function jwg_A_LGrp(m: Pointer; lgrp: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Lay(m: Pointer; lay: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Col(m: Pointer; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Ltp(m: Pointer; ltp: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Wid(m: Pointer; wid: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Mjs(m: Pointer; mjs: Int32; mw: Double; mh: Double; md: Double; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Mbs(m: Pointer; mbs: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Font(m: Pointer; fnt: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_A_PCol(m: Pointer; col: Int32; mode: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SCol(m: Pointer; col: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SColRGB(m: Pointer; r: Int32; g: Int32; b: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Attr(m: Pointer; att: Int32): Int32; cdecl; external JwgLib;
function jwg_GetColorDisp(m: Pointer; col: Int32; disp: PInt32): Int32; cdecl; external JwgLib;
function jwg_A_Line(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_A_LineAt(m: Pointer; at_: Pjwg_EntAttr; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_A_Ten(m: Pointer; x: Double; y: Double): Int32; cdecl; external JwgLib;
function jwg_A_TenAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double): Int32; cdecl; external JwgLib;
function jwg_A_Mark(m: Pointer; x: Double; y: Double; bai: Double; ang: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_MarkAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; bai: Double; ang: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Circle(m: Pointer; x: Double; y: Double; r: Double): Int32; cdecl; external JwgLib;
function jwg_A_CircleAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double): Int32; cdecl; external JwgLib;
function jwg_A_Arc(m: Pointer; x: Double; y: Double; r: Double; sa: Double; ea: Double; h: Double; ka: Double): Int32; cdecl; external JwgLib;
function jwg_A_ArcAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double; sa: Double; ea: Double; h: Double; ka: Double): Int32; cdecl; external JwgLib;
function jwg_A_Text(m: Pointer; no: Int32; x1: Double; y1: Double; x2: Double; y2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_A_TextAt(m: Pointer; at_: Pjwg_EntAttr; no: Int32; x1: Double; y1: Double; x2: Double; y2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Dim(m: Pointer; lx1: Double; ly1: Double; lx2: Double; ly2: Double; tx1: Double; ty1: Double; tx2: Double; ty2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_A_DimAt(m: Pointer; at_: Pjwg_EntAttr; lx1: Double; ly1: Double; lx2: Double; ly2: Double; tx1: Double; ty1: Double; tx2: Double; ty2: Double; text: PAnsiChar; n: Int32): Int32; cdecl; external JwgLib;
function jwg_A_Solid2(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_A_Solid2At(m: Pointer; at_: Pjwg_EntAttr; x1: Double; y1: Double; x2: Double; y2: Double): Int32; cdecl; external JwgLib;
function jwg_A_Solid3(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double): Int32; cdecl; external JwgLib;
function jwg_A_Solid3At(m: Pointer; at_: Pjwg_EntAttr; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double): Int32; cdecl; external JwgLib;
function jwg_A_Solid4(m: Pointer; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double; x4: Double; y4: Double): Int32; cdecl; external JwgLib;
function jwg_A_Solid4At(m: Pointer; at_: Pjwg_EntAttr; x1: Double; y1: Double; x2: Double; y2: Double; x3: Double; y3: Double; x4: Double; y4: Double): Int32; cdecl; external JwgLib;
function jwg_A_SolidC(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SolidCAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SolidD(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SolidDAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; cod: Int32): Int32; cdecl; external JwgLib;
function jwg_A_SolidO(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_A_SolidOAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_A_SolidG(m: Pointer; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_A_SolidGAt(m: Pointer; at_: Pjwg_EntAttr; x: Double; y: Double; r: Double; h: Double; ka: Double; sa: Double; da: Double; ri: Double): Int32; cdecl; external JwgLib;
function jwg_A_Ent(m: Pointer; yn: Int32; rec: Pointer; size: Int32; done: PInt32): Int32; cdecl; external JwgLib;

{ A string the model handed out, as a UTF-8 string. }
function jwg_text(const s: jwg_str): UTF8String;

implementation

function jwg_text(const s: jwg_str): UTF8String;
begin
  SetLength(Result, s.n);
  if s.n > 0 then Move(s.p^, Result[1], s.n);
end;

end.
