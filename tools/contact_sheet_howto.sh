#!/usr/bin/env bash
# Makes docs/contact-sheet-howto.jpg: the how-to-play pages (each caught while
# its demonstration shows what it teaches) and the test skip board, in English,
# Japanese and Arabic, from headless screenshots on a 1080 x 1920 phone.
#   tools/contact_sheet_howto.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
source "$root/scripts/common.sh"
fw_install_packages imagemagick
[ -x "$build/fourwalls" ] || fw_build release --target fourwalls
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
languages="en:0 ja:1 ar:11"
{
  for pair in $languages; do
    code=${pair%%:*}
    echo "store Language int ${pair##*:}"
    echo "restart"
    echo "press HowToPlayButton.OnHowToPlayButton"
    echo "wait 0.8"
    echo "screenshot $work/$code-1.png"
    echo "press HowToPlayBoard.OnRightButton"
    echo "wait 2.7"
    echo "screenshot $work/$code-2.png"
    echo "press HowToPlayBoard.OnRightButton"
    echo "wait 4.2"
    echo "screenshot $work/$code-3.png"
    echo "press HowToPlayBoard.OnRightButton"
    echo "wait 5.7"
    echo "screenshot $work/$code-4.png"
    echo "wait 2.6"
    echo "screenshot $work/$code-4b.png"
    echo "press HowToPlayBoard.OnRightButton"
    echo "screenshot $work/$code-5.png"
    echo "press HowToPlayBoard.OnCloseButton"
    echo "send UIController DispTestSkipBoard"
    echo "settle"
    echo "screenshot $work/$code-skip.png"
    echo "press TestSkipBoard.OnCloseButton"
  done
} > "$work/sheet.fws"
"$build/fourwalls" --headless --store "$work/store" --system-language en --setting setNoAds=true \
  --script "$work/sheet.fws"
args=()
for pair in $languages; do
  code=${pair%%:*}
  for shot in 1 2 3 4 4b 5 skip; do args+=(-label "$code $shot" "$work/$code-$shot.png"); done
done
montage "${args[@]}" -tile 7x -geometry 270x480+6+6 -background '#2b1d14' -fill '#f3e9d2' \
  -pointsize 22 "$work/sheet.png"
convert "$work/sheet.png" -quality 82 "$root/docs/contact-sheet-howto.jpg"
echo "wrote docs/contact-sheet-howto.jpg"
