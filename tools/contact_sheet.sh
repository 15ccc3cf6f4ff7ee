#!/usr/bin/env bash
# Regenerates docs/contact-sheet.jpg (every screen of the four walls as a
# player sees it on a 1080 x 1920 phone at the start of a game),
# docs/contact-sheet-end.jpg (the same screens at the end of the game, all
# solved, opened and taken) and docs/contact-sheet-compare.jpg (the two side by
# side), and the README's screenshots in docs/screenshots/, all from headless
# screenshots.
#   tools/contact_sheet.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
source "$root/scripts/common.sh"
fw_install_packages imagemagick
[ -x "$build/fourwalls" ] || fw_build release --target fourwalls
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screens="100 110 111 116 117 120 130 140 150 151 160 170 180
200 210 220 221 222 223
300 310 311 312 320 321 322 323 330 340 341 342 344 350 351 352 354 360 361 370 372 373 374 380 382 390 391
400 410 420 421 430 440 441 442 450 451 453 460 470"
{
  echo "screenshot $work/title.png"
  echo "press StartButton.OnStartButton"
  for s in $screens; do
    echo "open $s"
    echo "screenshot $work/$s.png"
  done
} > "$work/sheet.fws"
"$build/fourwalls" --headless --store "$work/store" --system-language en --setting setNoAds=true \
  --script "$work/sheet.fws"
# The end of the game as the walkthrough leaves it, reopened from the store.
mkdir -p "$work/end"
{
  echo "store SaveGameOn int 1"
  echo "store EventInfo string 11111111111111000000"
  echo "store HintInfo string 11111111111000000000"
  echo "store ItemInfo string 39999999991111000000"
  echo "store TenbinCoinCount int 3"
  echo "restart"
  echo "press LoadGameButton.OnLoadGameButton"
  for s in $screens; do
    echo "open $s"
    echo "screenshot $work/end/$s.png"
  done
} > "$work/end.fws"
"$build/fourwalls" --headless --store "$work/store-end" --system-language en --setting setNoAds=true \
  --script "$work/end.fws"
sheet() {  # sheet FOLDER OUTPUT
  local args=()
  for s in $screens; do args+=(-label "$s" "$1/$s.png"); done
  montage "${args[@]}" -tile 8x -geometry 216x384+6+6 -background '#2b1d14' -fill '#f3e9d2' \
    -pointsize 22 "$2"
}
sheet "$work" "$work/sheet.png"
sheet "$work/end" "$work/sheet-end.png"
convert "$work/sheet.png" -quality 82 "$root/docs/contact-sheet.jpg"
convert "$work/sheet-end.png" -quality 82 "$root/docs/contact-sheet-end.jpg"
# Each screen at the start beside itself at the end.
pairs=()
# (read at thumbnail size: 116 full pictures exceed ImageMagick's default limits)
for s in $screens; do
  pairs+=(-label "$s start" "$work/$s.png[360x640]" -label "$s end" "$work/end/$s.png[360x640]")
done
montage "${pairs[@]}" -tile 8x -geometry 180x320+4+4 -background '#2b1d14' -fill '#f3e9d2' \
  -pointsize 18 "$work/compare.png"
convert "$work/compare.png" -quality 80 "$root/docs/contact-sheet-compare.jpg"
mkdir -p "$root/docs/screenshots"
for shot in title:title 300:wall-3 340:ball-board; do
  convert "$work/${shot%%:*}.png" -resize 360x640 -quality 85 "$root/docs/screenshots/${shot##*:}.jpg"
done
# A desktop window: the whole game in the middle of 1920 x 1080, bars at the sides.
printf '%s\n' "screenshot $work/desktop-title.png" "press StartButton.OnStartButton" \
  "screenshot $work/desktop-wall-1.png" >"$work/desktop.fws"
"$build/fourwalls" --headless --store "$work/desktop-store" --size 1920x1080 --system-language en \
  --setting setNoAds=true --script "$work/desktop.fws"
for shot in desktop-title desktop-wall-1; do
  convert "$work/$shot.png" -resize 960x540 -quality 85 "$root/docs/screenshots/$shot.jpg"
done
echo "wrote docs/contact-sheet.jpg, docs/contact-sheet-end.jpg, docs/contact-sheet-compare.jpg and docs/screenshots/"

