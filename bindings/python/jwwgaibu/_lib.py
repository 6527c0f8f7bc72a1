"""Finds and loads the C interface: the library named by JWG_LIBRARY, else the one
beside this package, else the system's."""

import ctypes
import ctypes.util
import glob
import os
import sys

# The version of the structs and calls this package was written for: the library's
# jwg_abi_version() must say the same.
ABI_VERSION = 1


def _candidates():
    named = os.environ.get("JWG_LIBRARY")
    if named:
        return [named]
    here = os.path.dirname(os.path.abspath(__file__))
    if sys.platform == "win32":
        beside = [os.path.join(here, "jwg.dll")]
        system = ["jwg.dll"]
    else:
        beside = sorted(glob.glob(os.path.join(here, "libjwg.so*")))
        system = ["libjwg.so.%d" % ABI_VERSION, ctypes.util.find_library("jwg") or "libjwg.so"]
    return [p for p in beside if os.path.exists(p)] + system


def _load():
    tried = []
    for path in _candidates():
        try:
            found = ctypes.CDLL(path)
        except OSError as e:
            tried.append("%s (%s)" % (path, e))
            continue
        found.jwg_abi_version.restype = ctypes.c_int32
        version = found.jwg_abi_version()
        if version != ABI_VERSION:
            raise ImportError("%s is of version %d of the C interface; this package reads "
                              "version %d" % (path, version, ABI_VERSION))
        return found
    raise ImportError("the JwwGaibu C interface (libjwg) was not found: set JWG_LIBRARY to "
                      "its path. Tried: " + "; ".join(tried))


lib = _load()
lib.jwg_create.restype = ctypes.c_void_p
lib.jwg_free.argtypes = [ctypes.c_void_p]
lib.jwg_free.restype = None
lib.jwg_message.argtypes = [ctypes.c_void_p]
lib.jwg_message.restype = ctypes.c_char_p


def message(handle):
    """The message of the last failure on the model (on this thread for None)."""
    m = lib.jwg_message(handle)
    return m.decode("utf-8", "surrogatepass") if m else ""
