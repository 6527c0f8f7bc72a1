"""The Python package against the C++ library: the model read equals jwcdump's JSON,
texts round trip in both encodings, the commands write what the C++ writer writes,
and failures raise with their result.

Run from ctest (tests/bindings/CMakeLists.txt), which sets JWG_LIBRARY, JWCDUMP,
WRITER_SCRIPT and JWW_SOURCE_DIR."""
import json
import operator
import os
import subprocess

import pytest

import jwwgaibu

SOURCE = os.environ["JWW_SOURCE_DIR"]
# The exchange files of the repository: the examples (UTF-8 with its mark, code
# page 932, a 1:100 drawing) and the reader's fixture with every kind.
FILES = [os.path.join(SOURCE, p) for p in (
    "examples/JWC_TEMP.TXT", "examples/cp932/JWC_TEMP.TXT", "examples/scaled-1to100/JWC_TEMP.TXT",
    "tests/fixtures/reader/every_kind.txt", "tests/fixtures/services/every_kind.txt",
    "tests/fixtures/preview/every_kind.txt")]


def jwcdump(path):
    out = subprocess.run([os.environ["JWCDUMP"], path], capture_output=True, check=True).stdout
    return json.loads(out.decode("utf-8", "surrogatepass"))


def same(got, want, where):
    """got (the binding's value) equals want (jwcdump's JSON value), a record's
    attributes field by field."""
    if isinstance(want, dict):
        for name, value in want.items():
            sub = got[name] if isinstance(got, dict) else getattr(got, name)
            same(sub, value, "%s.%s" % (where, name))
    elif isinstance(want, list):
        assert len(got) == len(want), where
        for i, (g, w) in enumerate(zip(got, want)):
            same(g, w, "%s[%d]" % (where, i))
    elif isinstance(want, str) and want in ("NaN", "Infinity", "-Infinity") and \
            isinstance(got, float):
        assert str(got) == {"NaN": "nan", "Infinity": "inf", "-Infinity": "-inf"}[want], where
    else:
        assert got == want, "%s: %r, jwcdump says %r" % (where, got, want)


# The tables the model indexes from 1, as the C++ model does; jwcdump prints them
# from element 1.
FROM_ONE = ("Mojisyu", "RGB")


@pytest.mark.parametrize("path", FILES, ids=os.path.basename)
def test_every_value_equals_jwcdumps(path):
    want = jwcdump(path)
    jg = jwwgaibu.open(path)
    for key, value in want.items():
        if key == "EntSunLine":  # the reader's scratch record: not part of the model's interface
            continue
        got = getattr(jg, key)
        same(got[1:] if key in FROM_ONE else got, value, key)
    # Exactly its count of records for every kind, as EntLineN ... say; tuples()
    # gives the same values as the attributes.
    for yn, name, count, _ in jwwgaibu._records.KINDS:
        records = getattr(jg, name)
        assert len(records) == getattr(jg, count) == len(want[name])
        values = operator.attrgetter(*records.field_names())
        assert list(records.tuples()) == [values(r) for r in records], name


def test_both_encodings_read_the_same_selection():
    utf8 = jwwgaibu.open(FILES[0])
    cp932 = jwwgaibu.open(FILES[1])
    assert (utf8.MojiCode, cp932.MojiCode) == (True, False)
    assert [t.st for t in utf8.EntText] == [t.st for t in cp932.EntText]
    assert any(any(ord(c) > 0x3000 for c in t.st) for t in utf8.EntText)


def read_text(tmp_path, text, bom):
    """A selection of one text entity, written in UTF-8 (with its mark) or cp932."""
    line = 'ch 0 0 1 0 "%s' % text
    data = ("hk 0\r\n" + line + "\r\n")
    raw = b"\xef\xbb\xbf" + data.encode("utf-8", "surrogatepass") if bom else data.encode("cp932")
    path = tmp_path / "JWC_TEMP.TXT"
    path.write_bytes(raw)
    return path


@pytest.mark.parametrize("text, bom", [
    ("平面図 Ａ－Ａ", True), ("平面図 Ａ－Ａ", False),  # Japanese in both encodings
    ("😀 𠮷野家", True),                                 # surrogate pairs
])
def test_texts_round_trip(tmp_path, text, bom):
    path = read_text(tmp_path, text, bom)
    jg = jwwgaibu.open(path)
    assert [t.st for t in jg.EntText] == [text]
    assert jg.TextSurvivesEncoding(text)
    # Out through a command and the answer file, in the encoding it was read in.
    jg.S_Init()
    jg.S_Text(0, 1, 2, 1, 0, text)
    assert jg.t_Mem[-1].endswith('"' + text)
    assert jg.save(path) == jwwgaibu.TSaveResult.Written
    raw = path.read_bytes()
    got = raw[3:].decode("utf-8") if bom else raw.decode("cp932")
    assert got.endswith('"' + text + "\r\n")
    # In through a record: changed, handed back, and read again.
    texts = jg.EntText
    texts[0].st = text + "！"
    jg.EntText = texts
    assert jg.EntText[0].st == text + "！"


@pytest.mark.parametrize("text", ["lone \udc80 low", "high \ud83d", "\udbff"])
def test_lone_surrogates_round_trip(text):
    # Texts the host can hold: in through the model's lines, out as str, back in
    # through a command and a record, unchanged.
    jg = jwwgaibu.Model()
    jg.ReadTempText('ch 0 0 1 0 "' + text + "\n")
    assert [t.st for t in jg.EntText] == [text]
    jg.S_Init()
    jg.S_Text(0, 1, 2, 1, 0, text)
    assert jg.t_Mem[-1] == 'ch 1 2 1 0 "' + text
    assert jg.S_Ent(jwwgaibu.kEntText, jg.EntText[0])
    assert jg.t_Mem[-1].endswith('"' + text)
    texts = jg.EntText
    texts[0].st = text + text
    jg.EntText = texts
    assert jg.EntText[0].st == text + text


def test_text_that_cp932_cannot_hold():
    jg = jwwgaibu.open(FILES[1])
    assert not jg.TextSurvivesEncoding("😀")
    assert jg.TextSurvivesEncoding("平面図")


def test_strings_stay_valid_across_changes():
    jg = jwwgaibu.open(FILES[3])
    texts, dims, blocks = jg.EntText, jg.EntDim, jg.EntBlk
    before = ([t.st for t in texts], [d.txt.st for d in dims], [b.nam for b in blocks])
    jg.S_Init()
    jg.S_Line(0, 0, 1, 1)
    jg.A_Line(0, 0, 1, 1)
    jg.Open(FILES[0])
    assert ([t.st for t in texts], [d.txt.st for d in dims], [b.nam for b in blocks]) == before
    assert len(jg.EntText) != len(texts) or [t.st for t in jg.EntText] != before[0]


def writer_answer(tmp_path, path):
    want = tmp_path / "cpp.txt"
    subprocess.run([os.environ["WRITER_SCRIPT"], path, str(want)], check=True)
    return want.read_bytes()


@pytest.mark.parametrize("path", FILES[:4], ids=os.path.basename)
def test_commands_write_what_the_cpp_writer_writes(tmp_path, path):
    # The script of tests/bindings/writer_script.cpp, call for call.
    jg = jwwgaibu.open(path)
    jg.S_Init()
    jg.S_Comment("コメント 😀")
    jg.SendMem("bz")
    jg.S_Area()
    jg.S_LGrp(3)
    jg.S_Lay(12)
    jg.S_Col(4, 0)
    jg.S_Ltp(2, 1)
    jg.S_Wid(3)
    jg.S_Mjs(2, 3.5, 3.25, 0.5, 6, 1)
    jg.S_Mbs(1)
    jg.S_Font("ＭＳ ゴシック")
    jg.S_PCol(5, 0)
    jg.S_SCol(7)
    jg.S_SColRGB(1, 2, 3)
    jg.S_Attr(3)
    jg.S_Attr(1, 0, 1, 0, 1)
    jg.S_Line(0.5, -1.25, 100, 200.125)
    jg.S_PLineStart()
    jg.S_PLineSet(0, 0, 10, 0)
    jg.S_PLineSet(10, 0, 10, 10)
    jg.S_PLine()
    jg.S_PLineEnd()
    jg.S_PLineReset()
    jg.S_Ten(1, 2)
    jg.S_Mark(3, 4, 1.5, 45, 2)
    jg.S_Circle(5, 6, 7)
    jg.S_Arc(5, 6, 7, 10, 80, 0.5, 30)
    jg.S_Text(0, 1, 2, 1, 1, "平面図 😀 A-1")
    jg.S_Text(2, 1, 2, 0, 1, "縦")
    jg.S_Dim(0, 0, 100, 0, 50, 5, 1, 0, "100")
    jg.S_Solid2(0, 0, 10, 0)
    jg.S_Solid3(0, 0, 10, 0, 10, 10)
    jg.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10)
    jg.S_SolidC(1, 2, 3, 1, 0, 0, 360, 1)
    jg.S_SolidD(1, 2, 3, 0.5, 15, 0, 180, 2)
    jg.S_SolidO(1, 2, 3, 1, 0, 0, 360, 1.5)
    jg.S_SolidG(1, 2, 3, 1, 0, 90, 270, 1.5)

    jg.A_LGrp(2)
    jg.A_Lay(4)
    jg.A_Col(3, 0)
    jg.A_Ltp(1, 0)
    jg.A_Wid(2)
    jg.A_Mjs(3, 4, 4, 0.5, 2, 0)
    jg.A_Mbs(0)
    jg.A_Font("ＭＳ 明朝")
    jg.A_PCol(2, 0)
    jg.A_SCol(4)
    jg.A_SColRGB(10, 20, 30)
    jg.A_Attr(0)
    at = jwwgaibu.EntAttr(LGrp=1, Lay=2, Col=6, Ltp=1, Wid=1)
    jg.A_Line(1, 1, 2, 2)
    jg.A_Line(at, 3, 3, 4, 4)
    jg.A_Ten(5, 5)
    jg.A_Ten(at, 6, 6)
    jg.A_Mark(1, 2, 1, 0, 1)
    jg.A_Mark(at, 1, 2, 2, 90, 3)
    jg.A_Circle(1, 2, 3)
    jg.A_Circle(at, 4, 5, 6)
    jg.A_Arc(1, 2, 3, 0, 90, 1, 0)
    jg.A_Arc(at, 1, 2, 3, 90, 180, 0.5, 10)
    jg.A_Text(0, 1, 2, 1, 0, "追加 😀")
    jg.A_Text(at, 0, 3, 4, 0, 1, "文字")
    jg.A_Dim(0, 0, 50, 0, 25, 2, 1, 0, "50")
    jg.A_Dim(at, 0, 0, 0, 50, 2, 25, 0, 1, "50")
    jg.A_Solid2(0, 0, 1, 1)
    jg.A_Solid2(at, 0, 0, 2, 2)
    jg.A_Solid3(0, 0, 1, 0, 1, 1)
    jg.A_Solid3(at, 0, 0, 2, 0, 2, 2)
    jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1)
    jg.A_Solid4(at, 0, 0, 2, 0, 2, 2, 0, 2)
    jg.A_SolidC(0, 0, 1, 1, 0, 0, 360, 1)
    jg.A_SolidC(at, 0, 0, 2, 1, 0, 0, 360, 2)
    jg.A_SolidD(0, 0, 1, 0.5, 0, 0, 360, 1)
    jg.A_SolidD(at, 0, 0, 2, 0.5, 0, 0, 360, 2)
    jg.A_SolidO(0, 0, 1, 1, 0, 0, 360, 0.5)
    jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 360, 0.5)
    jg.A_SolidG(0, 0, 1, 1, 0, 0, 360, 0.5)
    jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 360, 0.5)

    c = jwwgaibu.EntCircle(att=at, cx=10, cy=5, cr=3)
    assert jg.S_Ent(jwwgaibu.kEntCirc, c)
    assert jg.A_Ent(jwwgaibu.kEntCirc, c)
    assert jg.S_EntAll(Lay=9, Col=10, SolidRGB=0x123456)
    assert jg.S_EntAllp()
    got = tmp_path / "py.txt"
    assert jg.save(got) == jwwgaibu.TSaveResult.Written
    assert got.read_bytes() == writer_answer(tmp_path, path)


def test_open_failures_raise_with_their_result(tmp_path):
    with pytest.raises(jwwgaibu.OpenError) as e:
        jwwgaibu.open(tmp_path / "missing.txt")
    assert e.value.result == jwwgaibu.TOpenResult.Missing
    assert "missing.txt" in e.value.message
    with pytest.raises(jwwgaibu.OpenError) as e:
        jwwgaibu.open(tmp_path)  # a folder
    assert e.value.result == jwwgaibu.TOpenResult.Unreadable
    # Open on a model: all or nothing, the model as it was.
    jg = jwwgaibu.open(FILES[0])
    lines = [(l.x1, l.y1) for l in jg.EntLine]
    assert jg.Open(tmp_path / "missing.txt") == jwwgaibu.TOpenResult.Missing
    assert [(l.x1, l.y1) for l in jg.EntLine] == lines


def test_other_failures_raise_with_their_status(tmp_path):
    jg = jwwgaibu.open(FILES[0])
    assert jg.save(tmp_path / "no folder" / "JWC_TEMP.TXT") != jwwgaibu.TSaveResult.Written
    texts = jg.EntText
    with pytest.raises(jwwgaibu.JwgError) as e:
        jg.set_records("EntText", texts.array[:len(texts) - 1])
    assert e.value.status == 2 and "records" in e.value.message
    with pytest.raises(TypeError):
        jg.S_Ent(jwwgaibu.kEntLine, jwwgaibu.EntCircle())
    with pytest.raises(TypeError):
        jg.S_EntAll(Colour=3)


def test_default_path_is_the_current_folders(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(jwwgaibu.OpenError):
        jwwgaibu.open()
    (tmp_path / "JWC_TEMP.TXT").write_bytes(open(FILES[0], "rb").read())
    jg = jwwgaibu.open()
    jg.S_Init()
    assert jg.save() == jwwgaibu.TSaveResult.Written
    assert (tmp_path / "JWC_TEMP.TXT").read_bytes() == b"\xef\xbb\xbfhq\r\n"
