#!/bin/sh
# Installs the build into a scratch prefix and plays the start-up script with
# the installed binary, which must find its data beside itself.
set -eu
build=$1
script=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
test -x "$stage/usr/bin/fourwalls"
test -f "$stage/usr/share/fourwalls/scenes/Main.json"
test -f "$stage/usr/share/doc/fourwalls/copyright"
test -f "$stage/usr/share/man/man6/fourwalls.6.gz"
test -f "$stage/usr/share/icons/hicolor/scalable/apps/fourwalls.svg"
cp "$script" "$stage/script.fws"
cd "$stage"
env -u FOURWALLS_ASSETS "$stage/usr/bin/fourwalls" --headless --store "$stage/store" \
  --system-language en --script "$stage/script.fws"
