"""JwwGaibu for Python: the model of one exchange with the host (JWC_TEMP.TXT), read
and written through the C interface of libjwg.so / jwg.dll, with the names of the
C++ library.

    import jwwgaibu
    jg = jwwgaibu.open()               # JWC_TEMP.TXT in the current folder
    jg.S_Init()
    for l in jg.EntLine:
        jg.S_Line(l.x1, l.y1 + 10, l.x2, l.y2 + 10)
    jg.save()                          # a TSaveResult; Written is 0

The model's attributes are named as jwcdump's JSON keys: the header values
(MojiCode, Jikukaku, LGrpScale, ... LayName), EntN and EntNo, the records of each
kind (EntLine ... EntSldG, each a sequence of exactly its count) and the writer
state (writer). A record's attributes are the C++ record's fields (l.att.Col,
l.x1, t.st); strings are str, a lone surrogate kept (as 'surrogatepass' does).
The records are copies: change them, then hand the kind back (jg.EntText = texts)
before S_EntAll writes the model.

The library is the one named by the environment variable JWG_LIBRARY, else the
one beside this package, else the system's (libjwg.so.N, jwg.dll)."""

import ctypes
import enum
import os
import struct
import weakref

from . import _records
from ._lib import ABI_VERSION, lib, message
from ._records import KINDS, EntNo, Header, Str, WriterState

__all__ = ["open", "Model", "OpenError", "JwgError", "TOpenResult", "TSaveResult", "EntAttr",
           "TEMP_FILE", "ABI_VERSION"]

# The exchange file's name: the host writes it in the folder its batch file runs in,
# which is the current folder of the tool it starts.
TEMP_FILE = "JWC_TEMP.TXT"


class TOpenResult(enum.IntEnum):
    Read = 0
    Missing = 1
    Unreadable = 2


class TSaveResult(enum.IntEnum):
    Written = 0
    FailedDeleted = 1
    FailedKept = 2


class JwgError(Exception):
    """A call the library refused: status (a JWG_ERR_ number) and its message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status
        self.message = message


class OpenError(JwgError):
    """The exchange file was not read: result (a TOpenResult) and the message."""

    def __init__(self, status, message, result):
        super().__init__(status, message)
        self.result = TOpenResult(result)


def _text_in(s):
    b = s.encode("utf-8", "surrogatepass")
    return b, len(b)


def _text_out(s):
    return ctypes.string_at(s.p, s.n).decode("utf-8", "surrogatepass") if s.n else ""


# --- the records, with their strings as str ------------------------------------------
# Each generated structure again, laid out the same, with every string field Str
# under "_name" and "name" a property giving (and taking) a str.
def _keep_alive(obj, key, value):
    root = obj
    while getattr(root, "_b_base_", None) is not None:
        root = root._b_base_
    root.__dict__.setdefault("_jwg_keep", {})[key] = value


def _string_property(name):
    raw = "_" + name

    def get(self):
        s = getattr(self, raw)
        return ctypes.string_at(s.p, s.n).decode("utf-8", "surrogatepass") if s.n else ""

    def put(self, value):
        b = value.encode("utf-8", "surrogatepass")
        buf = ctypes.create_string_buffer(b, len(b) + 1)
        s = getattr(self, raw)
        s.p, s.n = ctypes.addressof(buf), len(b)
        _keep_alive(self, ctypes.addressof(s), buf)

    return property(get, put)


_converted = {}


def _convert(cls):
    if cls in _converted:
        return _converted[cls]
    fields, props, strings = [], {}, []
    for name, t in cls._fields_:
        if t is Str:
            fields.append(("_" + name, Str))
            props[name] = _string_property(name)
            strings.append(name)
        elif isinstance(t, type) and issubclass(t, ctypes.Structure) and t not in (Str,):
            fields.append((name, _convert(t)))
        else:
            fields.append((name, t))
    names = tuple(n for n, _ in cls._fields_ if not n.startswith("pad"))
    body = dict(props, _fields_=fields, __doc__=cls.__doc__, fields=names,
                bools=cls.bools, strings=tuple(strings))
    new = type(cls.__name__, (ctypes.Structure,), body)
    new.__repr__ = lambda self: "%s(%s)" % (
        type(self).__name__, ", ".join("%s=%r" % (n, getattr(self, n)) for n in self.fields))
    assert ctypes.sizeof(new) == ctypes.sizeof(cls)
    _converted[cls] = new
    return new


# The offsets of every string within a record, nested records included.
def _string_offsets(cls, base=0):
    out = []
    for name, t in cls._fields_:
        off = base + getattr(cls, name).offset
        if t is Str:
            out.append(off)
        elif isinstance(t, type) and issubclass(t, ctypes.Structure):
            out.extend(_string_offsets(t, off))
    return tuple(out)


EntAttr = _convert(_records.EntAttr)
for _name in ("EntLine", "EntCircle", "EntArc", "EntText", "EntPnt", "EntMark", "EntDim",
              "EntBlk", "EntSld2", "EntSld3", "EntSld4", "EntSldC", "EntSldD"):
    globals()[_name] = _convert(getattr(_records, _name))
    __all__.append(_name)
# (number, name, count's name, record class, offsets of its strings)
_KINDS = tuple((yn, name, count, _convert(cls), _string_offsets(_convert(cls)))
               for yn, name, count, cls in KINDS)
_KIND_BY_NAME = {k[1]: k for k in _KINDS}
_KIND_BY_NUMBER = {k[0]: k for k in _KINDS}
for _k in _KINDS:
    globals()["k" + _k[1]] = _k[0]
    __all__.append("k" + _k[1])


def _call(model, status):
    if status:
        raise JwgError(status, message(model))


class Records:
    """The records of one kind: a sequence of exactly its count. array is the ctypes
    array they live in (one copy of the whole kind)."""

    __slots__ = ("array", "kind", "__weakref__")

    def __init__(self, array, kind):
        self.array = array
        self.kind = kind

    def __len__(self):
        return len(self.array)

    def __getitem__(self, i):
        return self.array[i]

    def __iter__(self):
        return iter(self.array)

    def __repr__(self):
        return "<%d %s records>" % (len(self.array), self.kind)

    def tuples(self):
        """Every record as a tuple of its field values, the fields of nested records
        (att, lin, txt) in their place, in the order of field_names(): an iterator
        that unpacks the array in C, the strings decoded as str. For walks over many
        records."""
        layout = _tuple_layout(self.array._type_)
        rows = struct.iter_unpack(layout[0], memoryview(self.array).cast("B"))
        return _with_strings(rows, layout[1]) if layout[1] else rows

    def field_names(self):
        """The names of tuples()' values ("att.Col", "x1", "st", ...)."""
        return _tuple_layout(self.array._type_)[2]

    # The strings of the records point into the model until it changes: copied into
    # buffers of the array's own before it does.
    def _detach(self, offsets):
        arr = self.array
        size = ctypes.sizeof(arr._type_)
        base = ctypes.addressof(arr)
        keep = []
        for i in range(len(arr)):
            for off in offsets:
                s = Str.from_address(base + i * size + off)
                if s.n:
                    buf = ctypes.create_string_buffer(ctypes.string_at(s.p, s.n), s.n + 1)
                    s.p = ctypes.addressof(buf)
                    keep.append(buf)
        _keep_alive(arr, "detached%d" % len(arr.__dict__.get("_jwg_keep", {})), keep)


def _with_strings(rows, places):
    for row in rows:
        row = list(row)
        for i in reversed(places):  # a string's pointer and length become one str
            p, n = row[i], row[i + 1]
            row[i:i + 2] = [ctypes.string_at(p, n).decode("utf-8", "surrogatepass") if n else ""]
        yield tuple(row)


# For each record class: the struct format of its values (padding skipped), the
# places of the strings' pointers in a row, and the names of the values.
_layouts = {}
_POINTER = "Q" if ctypes.sizeof(ctypes.c_void_p) == 8 else "I"


def _tuple_layout(cls):
    if cls in _layouts:
        return _layouts[cls]
    fmt, strings, names = [], [], []

    def walk(c, prefix):
        for name, t in c._fields_:
            if name.startswith("pad") or name == "reserved":
                fmt.append("4x")
            elif t is Str:
                strings.append(len(names))
                fmt.append(_POINTER + "i4x")
                names.append(prefix + name.lstrip("_"))
                names.append(None)  # the length, joined to the string
            elif isinstance(t, type) and issubclass(t, ctypes.Structure):
                walk(t, prefix + name + ".")
            else:
                fmt.append("i" if t is ctypes.c_int32 else "d")
                names.append(prefix + name)

    walk(cls, "")
    layout = ("=" + "".join(fmt), tuple(strings), tuple(n for n in names if n is not None))
    assert struct.calcsize(layout[0]) == ctypes.sizeof(cls)
    _layouts[cls] = layout
    return layout


class Model:
    """The model of one exchange (TJGdata): read with open(), written with the
    commands, handed back with save()."""

    def __init__(self):
        # A c_void_p, so that every call passes the whole pointer.
        self._h = ctypes.c_void_p(lib.jwg_create())
        if not self._h.value:
            raise MemoryError(message(None))
        self._cache = {}
        self._live = weakref.WeakSet()

    def __del__(self):
        h, self._h = getattr(self, "_h", None), None
        if h is not None and lib is not None:
            lib.jwg_free(h)

    # Before every call that changes the model: what was fetched keeps its strings.
    def _changing(self):
        for recs in list(self._live):
            offsets = _KIND_BY_NAME[recs.kind][4]
            if offsets:
                recs._detach(offsets)
        self._live = weakref.WeakSet()
        self._cache.clear()

    def _change(self, status):
        if status:
            raise JwgError(status, message(self._h))

    # --- reading ---------------------------------------------------------------------
    def Open(self, path=TEMP_FILE):
        """Reads the exchange file (all or nothing); returns a TOpenResult."""
        self._changing()
        result = ctypes.c_int32()
        b, n = _text_in(os.fspath(path))
        lib.jwg_Open(self._h, b, n, ctypes.byref(result))
        return TOpenResult(result.value)

    def ReadTempText(self, text):
        self._changing()
        self._change(lib.jwg_ReadTempText(self._h, *_text_in(text)))

    def DataInit(self):
        self._changing()
        self._change(lib.jwg_DataInit(self._h))

    def _header(self):
        h = self._cache.get("header")
        if h is None:
            raw = Header()
            _call(self._h, lib.jwg_header(self._h, ctypes.byref(raw), ctypes.sizeof(raw)))
            h = _header_values(raw)
            self._cache["header"] = h
        return h

    def records(self, kind):
        """The records of a kind (its name "EntText" or number 4), one copy of all."""
        k = _KIND_BY_NUMBER[kind] if isinstance(kind, int) else _KIND_BY_NAME[kind]
        recs = self._cache.get(k[1])
        if recs is None:
            n = ctypes.c_int32()
            _call(self._h, lib.jwg_count(self._h, k[0], ctypes.byref(n)))
            arr = (k[3] * n.value)()
            _call(self._h, lib.jwg_records(self._h, k[0], arr, n.value, ctypes.sizeof(k[3])))
            recs = Records(arr, k[1])
            self._cache[k[1]] = recs
            if k[4]:
                self._live.add(recs)
        return recs

    def set_records(self, kind, records):
        """Puts a kind's records back (as many as it has), changed as a C++ tool
        changes them in place; then S_EntAll writes them."""
        k = _KIND_BY_NUMBER[kind] if isinstance(kind, int) else _KIND_BY_NAME[kind]
        arr = records.array if isinstance(records, Records) else records
        if not isinstance(arr, ctypes.Array) or arr._type_ is not k[3]:
            arr = (k[3] * len(arr))(*arr)
        status = lib.jwg_set_records(self._h, k[0], arr, len(arr), ctypes.sizeof(k[3]))
        self._changing()
        self._change(status)

    def __getattr__(self, name):
        if name in _KIND_BY_NAME:
            return self.records(name)
        if name.endswith("N") and name[:-1] in _KIND_BY_NAME:
            n = ctypes.c_int32()
            _call(self._h, lib.jwg_count(self._h, _KIND_BY_NAME[name[:-1]][0], ctypes.byref(n)))
            return n.value
        if name.startswith("_"):
            raise AttributeError(name)
        h = self._header()
        if name in h:
            return h[name]
        raise AttributeError("the model has no %r" % name)

    def __setattr__(self, name, value):
        if name in _KIND_BY_NAME:
            self.set_records(name, value)
        else:
            object.__setattr__(self, name, value)

    @property
    def EntNo(self):
        """The entity order list: EntNo records (yn, no)."""
        recs = self._cache.get("EntNo")
        if recs is None:
            n = ctypes.c_int32()
            _call(self._h, lib.jwg_order_count(self._h, ctypes.byref(n)))
            arr = (EntNo * n.value)()
            _call(self._h, lib.jwg_order(self._h, arr, n.value, ctypes.sizeof(EntNo)))
            recs = self._cache["EntNo"] = Records(arr, "EntNo")
        return recs

    @property
    def EntN(self):
        return len(self.EntNo)

    @property
    def writer(self):
        """The writer state (TJGdata::GetWriterState) as a dict of its fields."""
        raw = WriterState()
        _call(self._h, lib.jwg_writer_state(self._h, ctypes.byref(raw), ctypes.sizeof(raw)))
        return _plain(raw)

    @property
    def t_Mem(self):
        """The command buffer's lines."""
        n = ctypes.c_int32()
        _call(self._h, lib.jwg_command_count(self._h, ctypes.byref(n)))
        arr = (Str * n.value)()
        _call(self._h, lib.jwg_commands(self._h, arr, n.value))
        return [_text_out(s) for s in arr]

    def PaperToFileFactor(self, lgrp):
        f = ctypes.c_double()
        _call(self._h, lib.jwg_PaperToFileFactor(self._h, ctypes.c_int32(lgrp), ctypes.byref(f)))
        return f.value

    def TextSurvivesEncoding(self, text):
        r = ctypes.c_int32()
        _call(self._h, lib.jwg_TextSurvivesEncoding(self._h, *_text_in(text), ctypes.byref(r)))
        return bool(r.value)

    def GetColorDisp(self, col):
        r = ctypes.c_int32()
        _call(self._h, lib.jwg_GetColorDisp(self._h, ctypes.c_int32(col), ctypes.byref(r)))
        return r.value

    # --- writing ---------------------------------------------------------------------
    def Save(self, path=TEMP_FILE):
        """Writes the command buffer to the file; returns a TSaveResult (Written is 0)."""
        self._changing()
        result = ctypes.c_int32()
        lib.jwg_Save(self._h, *_text_in(os.fspath(path)), ctypes.byref(result))
        return TSaveResult(result.value)

    save = Save

    def _emit(self, fn, overrides):
        o = _overrides(overrides)
        done = ctypes.c_int32()
        self._changing()
        self._change(fn(self._h, ctypes.byref(o) if o is not None else None, ctypes.byref(done)))
        return bool(done.value)

    def S_EntAll(self, overrides=None, **named):
        """Writes every entity of the model with the overrides by name (LGrp, Lay,
        Col, Ltp, Wid, TextCol, Mbs, SolidRGB; a dict or keywords); False when the
        walk was stopped."""
        return self._emit(lib.jwg_S_EntAll, dict(overrides or {}, **named))

    def S_EntAllp(self, overrides=None, **named):
        return self._emit(lib.jwg_S_EntAllp, dict(overrides or {}, **named))

    def _by_record(self, fn, yn, rec):
        k = _KIND_BY_NUMBER[yn]
        if not isinstance(rec, k[3]):
            raise TypeError("kind %d takes a %s record" % (yn, k[3].__name__))
        done = ctypes.c_int32()
        status = fn(self._h, yn, ctypes.byref(rec), ctypes.sizeof(rec), ctypes.byref(done))
        self._changing()
        self._change(status)
        return bool(done.value)

    def S_Ent(self, yn, rec):
        """Writes one record of kind yn as S_EntAll writes it; False when nothing was."""
        return self._by_record(lib.jwg_S_Ent, yn, rec)

    def A_Ent(self, yn, rec):
        """Adds one record of kind yn to the model; False when nothing was added."""
        return self._by_record(lib.jwg_A_Ent, yn, rec)

    def S_Attr(self, *args):
        """S_Attr(att) with the attribute bits, or S_Attr(at1, at2, at3, at4, at5)."""
        self._changing()
        if len(args) == 5:
            self._change(lib.jwg_S_Attr5(self._h, *(ctypes.c_int32(1 if a else 0) for a in args)))
        else:
            self._change(lib.jwg_S_Attr(self._h, *_arguments("i", args, "S_Attr")))

    def TextBox(self, text):
        """The box of a text record: a dict of x1, y1 ... cx, cy, len, ang."""
        box = _Box()
        _call(self._h, lib.jwg_TextBox(ctypes.byref(text), ctypes.sizeof(text), ctypes.byref(box)))
        return {n: getattr(box, n) for n, _ in box._fields_}


class _Box(ctypes.Structure):
    _fields_ = [(n, ctypes.c_double) for n in
                ("x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4", "cx", "cy", "len", "ang")]


class _Overrides(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int32) for n in
                ("set", "LGrp", "Lay", "Col", "Ltp", "Wid", "TextCol", "Mbs", "SolidRGB",
                 "reserved")]


_OVERRIDE_BITS = {"LGrp": 1, "Lay": 2, "Col": 4, "Ltp": 8, "Wid": 16, "TextCol": 32, "Mbs": 64}


def _overrides(named):
    if not named:
        return None
    o = _Overrides()
    for name, value in named.items():
        if name == "SolidRGB":
            o.SolidRGB = value
        elif name in _OVERRIDE_BITS:
            o.set |= _OVERRIDE_BITS[name]
            setattr(o, name, value)
        else:
            raise TypeError("no override is named %r" % name)
    return o


# The commands that take numbers and strings: (name, kinds of arguments), d a double,
# i an int, s a str; the adders also with an EntAttr first (the ...At form).
_COMMANDS = [
    ("S_Init", ""), ("StopJwwGaibu", ""), ("SendMem", "s"), ("S_Comment", "s"), ("S_Area", ""),
    ("S_LGrp", "i"), ("S_Lay", "i"), ("S_Col", "ii"), ("S_Ltp", "ii"), ("S_Wid", "i"),
    ("S_Mjs", "idddii"), ("S_Mbs", "i"), ("S_Font", "s"), ("S_PCol", "ii"), ("S_SCol", "i"),
    ("S_SColRGB", "iii"),
    ("S_Line", "dddd"), ("S_PLineStart", ""), ("S_PLineEnd", ""), ("S_PLine", ""),
    ("S_PLineReset", ""), ("S_PLineSet", "dddd"), ("S_Ten", "dd"), ("S_Mark", "ddddi"),
    ("S_Circle", "ddd"), ("S_Arc", "ddddddd"), ("S_Text", "idddds"), ("S_Dim", "dddddddds"),
    ("S_Solid2", "dddd"), ("S_Solid3", "dddddd"), ("S_Solid4", "dddddddd"),
    ("S_SolidC", "dddddddi"), ("S_SolidD", "dddddddi"), ("S_SolidO", "dddddddd"),
    ("S_SolidG", "dddddddd"),
    ("A_LGrp", "i"), ("A_Lay", "i"), ("A_Col", "ii"), ("A_Ltp", "ii"), ("A_Wid", "i"),
    ("A_Mjs", "idddii"), ("A_Mbs", "i"), ("A_Font", "s"), ("A_PCol", "ii"), ("A_SCol", "i"),
    ("A_SColRGB", "iii"), ("A_Attr", "i"),
]
_ADDERS = [
    ("A_Line", "dddd"), ("A_Ten", "dd"), ("A_Mark", "ddddi"), ("A_Circle", "ddd"),
    ("A_Arc", "ddddddd"), ("A_Text", "idddds"), ("A_Dim", "dddddddds"), ("A_Solid2", "dddd"),
    ("A_Solid3", "dddddd"), ("A_Solid4", "dddddddd"), ("A_SolidC", "dddddddi"),
    ("A_SolidD", "dddddddi"), ("A_SolidO", "dddddddd"), ("A_SolidG", "dddddddd"),
]


def _arguments(kinds, args, name):
    if len(args) != len(kinds):
        raise TypeError("%s takes %d arguments, not %d" % (name, len(kinds), len(args)))
    out = []
    for k, a in zip(kinds, args):
        if k == "s":
            b, n = _text_in(a)
            out += [b, ctypes.c_int32(n)]
        elif k == "i":
            out.append(ctypes.c_int32(int(a)))
        else:
            out.append(ctypes.c_double(a))
    return out


def _command(name, kinds):
    fn = getattr(lib, "jwg_" + name)

    def command(self, *args):
        values = _arguments(kinds, args, name)
        self._changing()
        self._change(fn(self._h, *values))

    command.__name__ = name
    command.__doc__ = "TJGdata::%s" % name
    return command


def _adder(name, kinds):
    plain, at = getattr(lib, "jwg_" + name), getattr(lib, "jwg_" + name + "At")

    def adder(self, *args):
        if args and isinstance(args[0], EntAttr):
            values = [ctypes.byref(args[0])] + _arguments(kinds, args[1:], name)
            fn = at
        else:
            values, fn = _arguments(kinds, args, name), plain
        self._changing()
        self._change(fn(self._h, *values))

    adder.__name__ = name
    adder.__doc__ = "TJGdata::%s, with the attributes in force or an EntAttr first" % name
    return adder


for _name, _kinds in _COMMANDS:
    setattr(Model, _name, _command(_name, _kinds))
for _name, _kinds in _ADDERS:
    setattr(Model, _name, _adder(_name, _kinds))


# --- the header as Python values ------------------------------------------------------
def _plain(v):
    if isinstance(v, Str):
        return _text_out(v)
    if isinstance(v, ctypes.Array):
        return [_plain(x) for x in v]
    if isinstance(v, ctypes.Structure):
        return {n: _plain(getattr(v, n)) for n, _ in v._fields_ if not n.startswith("pad")}
    return v


def _span(s):
    return [_plain(s.p[i]) for i in range(s.n)]


def _header_values(raw):
    out = {}
    for name, t in Header._fields_:
        if name.startswith("pad"):
            continue
        v = getattr(raw, name)
        if hasattr(v, "p") and hasattr(v, "n") and not isinstance(v, Str):
            out[name] = _span(v)
        else:
            out[name] = _plain(v)
    for name in Header.bools:
        out[name] = bool(out[name])
    return out


def open(path=TEMP_FILE):
    """Reads the exchange file (JWC_TEMP.TXT in the current folder by default) into a
    new model; raises OpenError, with the result and the message, when it cannot."""
    model = Model()
    result = ctypes.c_int32()
    b, n = _text_in(os.fspath(path))
    status = lib.jwg_Open(model._h, b, n, ctypes.byref(result))
    if status:
        raise OpenError(status, message(model._h), result.value)
    return model
