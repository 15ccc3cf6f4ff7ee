#!/usr/bin/env bash
# Regenerates docs/contact-sheet.jpg (every screen of the four walls as a
# player sees it on a 1080 x 1920 phone) and the README's screenshots in
# docs/screenshots/, all from headless screenshots.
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
args=()
for s in $screens; do args+=(-label "$s" "$work/$s.png"); done
montage "${args[@]}" -tile 8x -geometry 216x384+6+6 -background '#2b1d14' -fill '#f3e9d2' \
  -pointsize 22 "$work/sheet.png"
convert "$work/sheet.png" -quality 82 "$root/docs/contact-sheet.jpg"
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
echo "wrote docs/contact-sheet.jpg and docs/screenshots/"

