#!/usr/bin/env bash
# Regenerates the contact sheets of the hint pages: every page of the 28
# hints as a player sees it on a 1080 x 1920 phone, in English
# (docs/contact-sheet-hints.jpg), Japanese (-ja) and Arabic (-ar). Each hint is
# opened from a stored game in which it is the one chosen.
#   tools/hint_sheet.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
source "$root/scripts/common.sh"
fw_install_packages imagemagick
[ -x "$build/fourwalls" ] || fw_build release --target fourwalls
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# For each hint number: the stored state that chooses it, and its page count.
python3 - "$root" "$work" > "$work/hints.txt" <<'PY'
import json, pathlib, sys
root = pathlib.Path(sys.argv[1])
# The decision list: (kind, index, hint number), in order; kind i/h/e for
# an item not found, a clue unseen, an event not happened; "p" for a ball
# piece found but not placed.
rows = [("i", 5, 1), ("i", 4, 2), ("h", 1, 5), ("i", 8, 6), ("e", 11, 11), ("h", 5, 12),
        ("i", 2, 13), ("h", 2, 7), ("e", 3, 8), ("h", 3, 9), ("i", 3, 10), ("h", 0, 3),
        ("e", 1, 4), ("i", 10, 14), ("i", 6, 15), ("h", 7, 16), ("i", 7, 17), ("p", 6, 19),
        ("e", 13, 18), ("i", 11, 27), ("h", 4, 20), ("i", 12, 21), ("i", 9, 22), ("e", 12, 23),
        ("h", 10, 24), ("h", 9, 25), ("e", 10, 26)]
for n in range(28):
    ev, hi, it = [1] * 20, [1] * 20, [9] * 20
    for kind, index, number in rows:
        if number != n:
            continue
        if kind == "i": it[index] = 0
        if kind == "h": hi[index] = 0
        if kind == "e": ev[index] = 0
        if kind == "p": it[index] = 1
    tpl = json.loads((root / "assets/templates/hints" / f"Hint{n:02d}.json").read_text())
    pages = len(tpl["components"][0]["m_PageObj"])
    print(n, "".join(map(str, ev)), "".join(map(str, hi)), "".join(map(str, it)), pages)
PY

sheet() {
  local lang=$1 out=$2
  local script="$work/$lang.fws"
  : > "$script"
  while read -r n ev hi it pages; do
    {
      echo "store SaveGameOn int 1"
      echo "store EventInfo string $ev"
      echo "store HintInfo string $hi"
      echo "store ItemInfo string $it"
      echo "restart"
      echo "press LoadGameButton.OnLoadGameButton"
      echo "press HintButton.OnHintButton"
      echo "expect state.hintNo $n"
      for ((k = 0; k < pages; k++)); do
        [ "$k" -gt 0 ] && echo "press HintRightButton"
        echo "screenshot $work/$lang-$(printf %02d "$n")-$k.png"
      done
    } >> "$script"
  done < "$work/hints.txt"
  rm -rf "$work/store-$lang"
  "$build/fourwalls" --headless --store "$work/store-$lang" --system-language "$lang" \
    --setting setNoAds=true --script "$script"
  local args=()
  for f in "$work/$lang"-*.png; do
    local name=${f##*/$lang-}
    name=${name%.png}
    args+=(-label "hint ${name%-*} p${name##*-}" "$f")
  done
  montage "${args[@]}" -tile 8x -geometry 216x384+6+6 -background '#2b1d14' -fill '#f3e9d2' \
    -pointsize 20 "$work/sheet-$lang.png"
  convert "$work/sheet-$lang.png" -quality 80 "$root/docs/$out"
  echo "wrote docs/$out"
}

sheet en contact-sheet-hints.jpg
sheet ja contact-sheet-hints-ja.jpg
sheet ar contact-sheet-hints-ar.jpg
