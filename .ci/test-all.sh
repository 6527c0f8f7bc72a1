#!/usr/bin/env bash
# Builds and runs every test: the default build, the sanitizer build, a fuzzing
# smoke run, and the Windows cross build with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The code page 932 tests fail here instead of skipping where 932 is missing.
export JWW_REQUIRE_CP932=1

# Each step says how long the one before it took, and the end gives the whole.
started=$SECONDS
step_name=
step_start=$SECONDS
step_took() {
  [ -n "$step_name" ] && printf '=== took %d s: %s\n' "$((SECONDS - step_start))" "$step_name"
  return 0
}
step() {
  step_took
  step_name=$*
  step_start=$SECONDS
  printf '\n=== %s\n' "$*"
}

step "default build"
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

step "README's first command: the demo's own build (Release), warnings as errors, and its run"
JWW_DEMO_WERROR=ON bash examples/run-example.sh

step "release packages: the Linux .tar.gz and .deb, unpacked and used"
bash tests/package/release_linux.sh build/default

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# The install, package, browser and guide tests gain nothing under the sanitizers:
# the default build runs them.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j"$jobs" -LE default_only

step "ThreadSanitizer: the tests that read large files on two threads"
cmake --preset tsan >/dev/null
cmake --build build/tsan -j"$jobs" --target TempFile_test EntityCount_test
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/TempFile_test
TSAN_OPTIONS=halt_on_error=1 build/tsan/tests/EntityCount_test

step "fuzzing smoke run (120 s shared by every target)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
# A target with its own folder under fuzz/corpus starts from it; the others start
# from the exchange files at the top of fuzz/corpus. A target's fuzz/<name>.dict is
# its dictionary. A finding stops the run, prints its reason and leaves its input in
# build/fuzz/findings.
fuzzers=()
for f in build/fuzz/fuzz/*_fuzz; do [ -x "$f" ] && fuzzers+=("$f"); done
per=$((120 / ${#fuzzers[@]}))
[ "$per" -ge 10 ] || per=10
mkdir -p build/fuzz/findings
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then
    cp -r "fuzz/corpus/$name/." "$corpus/"
  else
    find fuzz/corpus -maxdepth 1 -type f -exec cp {} "$corpus/" \;
  fi
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  echo "--- $name, $per s"
  log="$corpus.log"
  if ! "$fuzzer" -max_total_time="$per" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ "${dict[@]}" "$corpus" >"$log" 2>&1; then
    # What went wrong comes before the input's dump: show it, not only the stats.
    grep -E -m 30 'ERROR|runtime error|SUMMARY|#[0-9]+ 0x|abort|literal|asked|differ' "$log" || true
    tail -n 8 "$log"
    exit 1
  fi
  tail -n 8 "$log"
  rm -rf "$corpus" "$log"
done

step "Windows cross build, tests under Wine"
export WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEPREFIX="$PWD/build/wineprefix"
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || true
# One server for the whole step, kept running between the test programs: a
# server that ends when idle can end just as the next program connects.
wineserver -p >/dev/null 2>&1 || true
trap 'WINEPREFIX="$PWD/build/wineprefix" wineserver -k 2>/dev/null || true' EXIT
cmake --preset mingw >/dev/null
cmake --build --preset mingw -j"$jobs"
ctest --preset mingw -j"$jobs"

step "release packages: the Windows zips, unpacked and run under Wine"
bash tests/package/release_win64.sh build/mingw
bash tests/package/release_win64_library.sh build/mingw build/default

step_took
printf '=== all steps: %d s\n' "$((SECONDS - started))"
