#!/bin/sh
# store_settings.sh APP WORKDIR: --set writes the store before the first scene, integers as
# integers and anything else as text, the last of a repeated key winning; the values are in
# the store the scripted run reports, and they stay in the store file afterwards.
set -u
app=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf 'until key Level1 7 within 0.1\nuntil key Name "a b=c" within 0.1\n' > "$work/play.txt"
"$app" --headless --data-dir "$work/data" --set Level1=3 --set "Name=a b=c" --set Level1=7 \
  --set Empty= --set Minus=-12 --script "$work/play.txt" --report "$work/r.json" > /dev/null 2>&1
rc=$?
status=0
check() { grep -qF -- "$1" "$work/r.json" || { echo "FAIL: report lacks $1"; status=1; }; }
[ $rc -eq 0 ] || { echo "FAIL: exit $rc"; cat "$work/r.json"; status=1; }
check '"Level1": 7'
check '"Name": "a b=c"'
check '"Empty": ""'
check '"Minus": -12'
check '"urls": []'
# A second run without --set reads the kept values.
printf 'until key Level1 7 within 0.1\n' > "$work/again.txt"
"$app" --headless --data-dir "$work/data" --script "$work/again.txt" --report "$work/r2.json" > /dev/null 2>&1 \
  || { echo "FAIL: the values did not survive the run"; status=1; }
exit $status
