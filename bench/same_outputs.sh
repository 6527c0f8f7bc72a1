#!/bin/bash
# Compares what two builds of the tools make of every file under tests/fixtures,
# examples and fuzz/corpus: jwcdump's JSON and exit status, jwcview's picture, and
# for a few option sets mojicircle --ok (the file it rewrote, its output, its exit
# status) with jwcview --commands over the answer. Prints each difference and the
# count; exits 1 when there is any.
#   bash bench/same_outputs.sh /work/wt/base/build/default build/default
set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_A BUILD_B" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# mojicircle keeps its settings beside its program file: each build's copy in a
# folder of its own, the settings removed before every run.
for side in a b; do
  build=$1
  [ $side = b ] && build=$2
  mkdir -p "$work/$side/bin" "$work/$side/run"
  cp "$build/mojicircle/console/mojicircle" "$work/$side/bin/"
  ln -s "$(cd "$build" && pwd)/tools/jwcdump/jwcdump" "$work/$side/bin/jwcdump"
  ln -s "$(cd "$build" && pwd)/tools/jwcview/jwcview" "$work/$side/bin/jwcview"
done

option_sets=("--ok" "--enclose --ok --radius2 2"
             "--fixed --radius 3 --radius3 7 --colour 3 --linetype 2 --width 1 --ok")

# run SIDE FILE OUT: every output of one side for one input file into OUT.
run() {
  local bin=$work/$1/bin run=$work/$1/run file=$2 out=$3
  mkdir -p "$out"
  "$bin/jwcdump" "$file" >"$out/dump.json" 2>"$out/dump.err"
  echo $? >"$out/dump.rc"
  "$bin/jwcview" "$file" -o "$out/view.svg" >/dev/null 2>"$out/view.err"
  echo $? >"$out/view.rc"
  local k=0
  for opts in "${option_sets[@]}"; do
    rm -f "$bin/mojicircle.dat" "$run"/*
    cp "$file" "$run/JWC_TEMP.TXT"
    # shellcheck disable=SC2086
    "$bin/mojicircle" --dir "$run" $opts >"$out/moji$k.out" 2>"$out/moji$k.err" </dev/null
    echo $? >"$out/moji$k.rc"
    cp "$run/JWC_TEMP.TXT" "$out/moji$k.answer" 2>/dev/null
    [ -f "$bin/mojicircle.dat" ] && cp "$bin/mojicircle.dat" "$out/moji$k.dat"
    "$bin/jwcview" "$file" --commands "$run/JWC_TEMP.TXT" -o "$out/commands$k.svg" \
      >/dev/null 2>"$out/commands$k.err"
    echo $? >"$out/commands$k.rc"
    k=$((k + 1))
  done
}

files=0
differ=0
while IFS= read -r -d '' f; do
  files=$((files + 1))
  rm -rf "$work/outa" "$work/outb"
  run a "$f" "$work/outa"
  run b "$f" "$work/outb"
  # Messages name the programs' own paths: compare them with the folders taken out.
  sed -i "s#$work/[ab]/#W/#g" "$work"/outa/*.err "$work"/outb/*.err "$work"/outa/*.out \
    "$work"/outb/*.out
  if ! d=$(diff -r "$work/outa" "$work/outb" 2>&1); then
    differ=$((differ + 1))
    echo "DIFFERS: ${f#"$src"/}"
    echo "$d" | head -20
  fi
done < <(find "$src/tests/fixtures" "$src/examples" "$src/fuzz/corpus" -type f -print0 | sort -z)
echo "$files files, $differ with differences"
[ "$differ" -eq 0 ]
