#!/usr/bin/env bash
# Writes X.gz (gzip -9, timestamps left out so a rebuild gives the same bytes) beside every .js,
# .wasm, .data, .html, .json and .webmanifest file of the web build's folder, for
# scripts/web/serve.mjs to send to browsers that accept gzip. The originals stay.
#
#   bash scripts/web/compress.sh build/web/dist
#
# Run it after tools/make_precache.mjs, which stamps sw.js (.gz files are not in the precache list).
set -euo pipefail
dir=${1:-}
if [[ -z $dir || $# -ne 1 ]]; then
  echo "usage: bash scripts/web/compress.sh DIR" >&2
  exit 2
fi
if [[ ! -d $dir ]]; then
  echo "compress: no folder $dir" >&2
  exit 1
fi
count=0
while IFS= read -r -d '' file; do
  gzip -9 -n -c -- "$file" > "$file.gz.tmp"
  mv -f -- "$file.gz.tmp" "$file.gz"
  count=$((count + 1))
done < <(find "$dir" -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.data' -o -name '*.html' \
  -o -name '*.json' -o -name '*.webmanifest' \) -print0)
echo "compress: $count files in $dir"
