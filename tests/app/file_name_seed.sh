#!/bin/sh
# file_name_seed.sh APP WORKDIR: the device file name drawn on a first start differs between
# two fresh runs without --seed, and is the same for two fresh runs with the same --seed.
set -eu
app=$1; work=$2; here=$(dirname "$0")
rm -rf "$work"; mkdir -p "$work"
name() {  # name RUN [--seed N]: the "FileName" line of a fresh run's report
  run=$1; shift
  "$app" --headless --script "$here/first_start.txt" --report "$work/$run.json" \
         --data-dir "$work/$run" "$@" >/dev/null 2>&1
  grep '"FileName"' "$work/$run.json"
}
a=$(name fresh1); b=$(name fresh2)
c=$(name seeded1 --seed 5); d=$(name seeded2 --seed 5)
echo "without --seed: $a / $b; with --seed 5: $c / $d"
[ -n "$a" ] && [ -n "$c" ] || { echo "no FileName stored"; exit 1; }
[ "$a" != "$b" ] || { echo "two fresh runs drew the same file name"; exit 1; }
[ "$c" = "$d" ] || { echo "the same seed drew two file names"; exit 1; }
