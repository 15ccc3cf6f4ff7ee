#!/bin/sh
# Runs one game script headless on a fresh store. A line "# args: ..." at the
# top of the script adds command-line options (device language, settings);
# options after the script's name come last, so they win (another size).
set -u
binary=$1
script=$2
shift 2
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
args=$(sed -n 's/^# args: //p' "$script" | head -n 1)
# shellcheck disable=SC2086
"$binary" --headless --store "$store" $args "$@" --script "$script"
