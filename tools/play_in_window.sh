#!/usr/bin/env bash
# Plays a script's taps with a real pointer on the real game window: the script
# runs headless first and logs where each tap lands (--tap-log), then the window
# build starts on a virtual X display and xdotool clicks the same pixels, waiting
# as long as the game took to settle after each. At the end the window's store is
# compared with the headless run's and a screenshot of the display is kept.
#   tools/play_in_window.sh [script] [out-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
script=${1:-$root/tests/scripts/walkthrough.fws}
out=${2:-$(mktemp -d)}
build=$root/build/release
source "$root/scripts/common.sh"
fw_install_packages xvfb xdotool imagemagick
[ -x "$build/fourwalls" ] || fw_build release --target fourwalls
mkdir -p "$out"
size=540x960
args=(--size "$size" --system-language en --setting setNoAds=true)

rm -rf "$out/headless-store" "$out/window-store"
"$build/fourwalls" --headless "${args[@]}" --store "$out/headless-store" \
  --tap-log "$out/taps.txt" --script "$script" >"$out/headless.log" 2>&1
echo "headless run: $(wc -l <"$out/taps.txt") taps"

display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 ${size}x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$build/fourwalls" "${args[@]}" --store "$out/window-store" >"$out/window.log" 2>&1 &
game=$!
sleep 3
window=$(DISPLAY=$display xdotool search --sync --onlyvisible --name . | head -1)
DISPLAY=$display xdotool windowmove "$window" 0 0
sleep 0.5
n=0
while read -r x y settle; do
  DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" click 1
  n=$((n + 1))
  # The game's own settling time, plus a margin for a real clock.
  sleep "$(awk -v s="$settle" 'BEGIN { printf "%.2f", s + 0.25 }')"
done <"$out/taps.txt"
echo "window run: $n clicks"
sleep 1
DISPLAY=$display import -window root "$out/window-end.png"
kill "$game"
wait "$game" 2>/dev/null || true

fw_same_saved_game "$out/headless-store" "$out/window-store" "$out/store.diff" || exit 1
echo "screenshot: $out/window-end.png"
