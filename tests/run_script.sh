#!/bin/sh
# Runs one game script headless on a fresh store. A line "# args: ..." at the
# top of the script adds command-line options (device language, settings).
set -u
binary=$1
script=$2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
args=$(sed -n 's/^# args: //p' "$script" | head -n 1)
# shellcheck disable=SC2086
"$binary" --headless --store "$store" $args --script "$script"
