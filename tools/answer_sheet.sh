#!/usr/bin/env bash
# Regenerates the contact sheets of the answer pages: every page of the
# twelve answers in English (docs/contact-sheet-answers-en.jpg), Japanese
# (-ja) and Arabic (-ar), as drawn by the render check of the answer pages.
#   tools/answer_sheet.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
source "$root/scripts/common.sh"
fw_install_packages imagemagick
[ -x "$build/tests/fw_tests" ] || fw_build release --target fw_tests
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
FW_ANSWER_SHEET_DIR="$work" "$build/tests/fw_tests" \
  --gtest_filter='EachLanguage/AnswerPagesInLanguage.*' >/dev/null
for lang in en ja ar; do
  args=()
  for page in $(cd "$work/$lang" && ls | sort); do
    label=${page%.png}
    label=${label#AnswerHint}
    args+=(-label "hint ${label%_*}, page ${label#*_}" "$work/$lang/$page")
  done
  montage "${args[@]}" -tile 8x -geometry 270x360+6+6 -background '#2b1d14' -fill '#f3e9d2' \
    -pointsize 18 "$work/sheet-$lang.png"
  convert "$work/sheet-$lang.png" -quality 82 "$root/docs/contact-sheet-answers-$lang.jpg"
done
echo "wrote docs/contact-sheet-answers-{en,ja,ar}.jpg"
