#!/usr/bin/env bash
# Makes docs/example-preview.png, the picture README shows: the preview of the
# bundled example (mojicircle --enclose --preview: circles that enclose their
# texts), rendered by headless Chromium at the picture's own size.
#   bash docs/make-example-picture.sh          docs/example-preview.png, the file in
#                                              paper millimetres (#bz)
#   bash docs/make-example-picture.sh scaled   docs/example-scaled-1to100.png, the
#                                              1:100 file written without #bz
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target mojicircle >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
example=examples/JWC_TEMP.TXT
picture=docs/example-preview.png
if [ "${1:-}" = scaled ]; then
  example=examples/scaled-1to100/JWC_TEMP.TXT
  picture=docs/example-scaled-1to100.png
fi
cp "$example" "$scratch/JWC_TEMP.TXT"
build/default/mojicircle/console/mojicircle --dir "$scratch" --enclose --preview "$scratch/preview.svg" 2>/dev/null

# The window is the picture's size, read from its root element.
size=$(grep -o '<svg [^>]*>' "$scratch/preview.svg" |
  sed -E 's/.* width="([0-9]+)" height="([0-9]+)".*/\1,\2/')
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size="$size" \
  --screenshot="$PWD/$picture" "file://$scratch/preview.svg" >/dev/null 2>&1
echo "$picture ($size)"
