"""Number texts as the C++ library writes and reads them (MyFunc): a tool that puts
a number into a text writes it as a C++ tool would."""

import math
import re

_NUMBER = re.compile(r" *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")


def FloatToText(v):
    """The shortest general form with at most 15 significant digits ("0.25", "1E20",
    "-1.5E-7"); negative zero gives "0"."""
    if math.isnan(v):
        return "NAN"
    if math.isinf(v):
        return "-INF" if v < 0 else "INF"
    if v == 0:
        return "0"
    mantissa, exponent = ("%.14e" % abs(v)).split("e")
    digits = mantissa.replace(".", "").rstrip("0")
    exp10 = int(exponent)
    e = exp10 + 1
    if -3 <= e <= 15:
        if e < 1:
            body = "0." + "0" * -e + digits
        elif len(digits) <= e:
            body = digits + "0" * (e - len(digits))
        else:
            body = digits[:e] + "." + digits[e:]
    else:
        body = digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "E" + str(exp10)
    return ("-" if v < 0 else "") + body


def StrToFloatSafe(s):
    """A decimal real with "." as point; 0 when empty, malformed or beyond a double."""
    if not _NUMBER.fullmatch(s):
        return 0.0
    v = float(s)
    return v if math.isfinite(v) else 0.0


def Round(v):
    """Rounds half away from zero, as C++'s std::round (Python's round() goes to even)."""
    r = math.floor(abs(v))
    if abs(v) - r >= 0.5:
        r += 1
    return math.copysign(r, v)
