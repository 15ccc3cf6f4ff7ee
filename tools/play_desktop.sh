#!/usr/bin/env bash
# Plays the desktop's own ways in a real window on a virtual X display with
# xdotool: Escape on the title (asks) and again (closes the question), Start,
# a press dragged off the turn arrow (nothing happens), a landscape window and
# a turn there, back to portrait and a turn back, fullscreen and back, a
# close-up left with Escape, and Ctrl+Q. Where to click comes from headless
# runs of the same taps at each size (--tap-log). At the end the window's
# saved game must equal a headless run's of the same play.
#   tools/play_desktop.sh [out-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$(mktemp -d)}
build=$root/build/release
source "$root/scripts/common.sh"
fw_install_packages xvfb xdotool imagemagick openbox
[ -x "$build/fourwalls" ] || fw_build release --target fourwalls
mkdir -p "$out"
args=(--system-language en --setting setNoAds=true)
game() { "$build/fourwalls" "${args[@]}" "$@"; }

# Where the controls are, in window pixels, at both window sizes.
cat >"$out/taps.fws" <<'FWS'
press StartButton.OnStartButton
press RightButton.OnRightButton
press LeftButton.OnLeftButton
go 110
FWS
for size in 540x960 1280x720; do
  rm -rf "$out/taps-store"
  game --headless --size "$size" --store "$out/taps-store" --tap-log "$out/taps-$size.txt" \
    --script "$out/taps.fws" >/dev/null
done
at() { sed -n "${2}p" "$out/taps-$1.txt" | cut -d' ' -f1,2; }

# The same play headless: its saved game is what the window's must be.
cat >"$out/expected.fws" <<'FWS'
press StartButton.OnStartButton
drag RightButton.OnRightButton 0 -600
size 1280x720
press RightButton.OnRightButton
size 540x960
press LeftButton.OnLeftButton
go 110
key escape
expect screen.1 100
FWS
rm -rf "$out/headless-store" "$out/window-store"
game --headless --size 540x960 --store "$out/headless-store" --script "$out/expected.fws"

display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
# A window manager, as a desktop has: fullscreen is its business.
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
game --size 540x960 --store "$out/window-store" >"$out/window.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --classname fourwalls | head -1)
xdotool windowmove --sync "$window" 0 0
xdotool windowactivate --sync "$window"
sleep 1.5
shot() { import -window root "$out/$1.png"; }
click() {  # x y, in window pixels
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.8
}

xdotool key Escape; sleep 0.6; shot 01-title-asks
xdotool key Escape; sleep 0.6; shot 02-question-closed
# shellcheck disable=SC2046
click $(at 540x960 1); shot 03-wall-1
# Down on the right arrow, away, up: taken back.
read -r rx ry <<<"$(at 540x960 2)"
xdotool mousemove --window "$window" "$rx" "$ry" mousedown 1 mousemove --window "$window" "$rx" $((ry + 300)) mouseup 1
sleep 0.8; shot 04-drag-away-still-wall-1
xdotool windowsize --sync "$window" 1280 720; sleep 1; shot 05-landscape
# shellcheck disable=SC2046
click $(at 1280x720 2); shot 06-landscape-wall-2
xdotool windowsize --sync "$window" 540 960; sleep 1
# shellcheck disable=SC2046
click $(at 540x960 3); shot 07-portrait-wall-1
xdotool key F11; sleep 1.2; shot 08-fullscreen
xdotool key F11; sleep 1.2; shot 09-windowed
# shellcheck disable=SC2046
click $(at 540x960 4); shot 10-close-up
xdotool key Escape; sleep 0.8; shot 11-escape-back
# Hidden and shown again, the window shows the frame it kept, not a blank one.
xdotool windowminimize --sync "$window"; sleep 0.5
xdotool windowactivate --sync "$window"; sleep 0.8; shot 12-shown-again
changed=$(compare -metric AE "$out/11-escape-back.png" "$out/12-shown-again.png" null: 2>&1 || true)
if [ "$changed" != "0" ]; then
  echo "the window shown again differs from before it was hidden ($changed pixels)"
  exit 1
fi
echo "hidden and shown again, the window shows the same frame"
xdotool key ctrl+q
for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.3; done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "Ctrl+Q did not close the game"
  exit 1
fi
echo "Ctrl+Q closed the game"

fw_same_saved_game "$out/headless-store" "$out/window-store" "$out/store.diff" || exit 1
echo "screenshots: $out/*.png"
