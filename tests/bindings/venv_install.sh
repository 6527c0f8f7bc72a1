#!/usr/bin/env bash
# The Python package installed as its users install it, offline, into a virtual
# environment that sees the system's packages; then used from there, with the
# library named by JWG_LIBRARY and with the library beside the package.
#   venv_install.sh PYTHON PACKAGE_DIR LIBJWG EXAMPLE WORK_DIR
set -euo pipefail
python=$1 package=$2 lib=$3 example=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
# A copy: pip builds in the folder it is given.
cp -r "$package" "$work/src"
"$python" -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install -q --no-index --no-build-isolation "$work/src"
cp "$example" "$work/JWC_TEMP.TXT"
check='
import jwwgaibu, sys
assert jwwgaibu.__file__.startswith(sys.prefix), jwwgaibu.__file__
jg = jwwgaibu.open()
assert jg.EntLineN > 0 and len(jg.EntLine) == jg.EntLineN
jg.S_Init()
assert jg.save() == jwwgaibu.TSaveResult.Written
'
(cd "$work" && env -u PYTHONPATH JWG_LIBRARY="$lib" "$work/venv/bin/python" -c "$check")
# The library beside the package, found without JWG_LIBRARY.
site=$("$work/venv/bin/python" -c 'import sysconfig; print(sysconfig.get_paths()["purelib"])')/jwwgaibu
cp "$lib" "$site/"
cp "$example" "$work/JWC_TEMP.TXT"
(cd "$work" && env -u PYTHONPATH -u JWG_LIBRARY "$work/venv/bin/python" -c "$check
import os; assert os.path.dirname(jwwgaibu._lib.lib._name) == os.path.dirname(jwwgaibu.__file__)")
echo "ok: installed into a virtual environment and used from there"
