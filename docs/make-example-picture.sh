#!/usr/bin/env bash
# Makes docs/example-preview.png, the picture README shows: the preview of the
# bundled example (mojicircle --preview with the default settings), rendered by
# headless Chromium at the picture's own size.
#   bash docs/make-example-picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target mojicircle >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp examples/JWC_TEMP.TXT "$scratch/"
build/default/tool/console/mojicircle --dir "$scratch" --preview "$scratch/preview.svg" 2>/dev/null

# The window is the picture's size, read from its root element.
size=$(grep -o '<svg [^>]*>' "$scratch/preview.svg" |
  sed -E 's/.* width="([0-9]+)" height="([0-9]+)".*/\1,\2/')
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size="$size" \
  --screenshot="$PWD/docs/example-preview.png" "file://$scratch/preview.svg" >/dev/null 2>&1
echo "docs/example-preview.png ($size)"
