#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian machine.
#   bash .ci/install-deps.sh          everything (the tests, Wine, MinGW-w64, Chromium, ...)
#   bash .ci/install-deps.sh --demo   only what examples/run-example.sh builds and runs with:
#                                     the compiler, CMake and Ninja
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
if [ "${1:-}" = --demo ]; then
  $SUDO apt-get install -y -qq --no-install-recommends cmake ninja-build g++ >/dev/null
  exit 0
fi
# llvm's llvm-dlltool makes jwg.lib, the DLL's import library in Visual Studio's form.
# strace shows the system calls of an answer's write, in their order, to a test.
$SUDO apt-get install -y -qq --no-install-recommends \
  cmake ninja-build g++ clang libclang-rt-14-dev \
  libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev \
  g++-mingw-w64-x86-64-posix llvm \
  wine wine64 xvfb xdotool x11-apps imagemagick fonts-noto-cjk locales \
  python3 unzip strace >/dev/null
# The bindings' tests: pytest and a virtual environment for the Python package,
# Mono for the C# file, Free Pascal for the Pascal unit.
$SUDO apt-get install -y -qq --no-install-recommends \
  python3-pytest python3-venv python3-setuptools python3-wheel mono-mcs mono-runtime fpc >/dev/null
# Pictures: libxml2 parses every SVG the tests write; headless Chromium renders them.
$SUDO apt-get install -y -qq --no-install-recommends libxml2-dev chromium librsvg2-bin >/dev/null
# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives code page 932,
# the one the host writes.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo "ja_JP.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
