#!/bin/sh
# quit_on_signal.sh APP WORKDIR [window|screenshot]: a run asked for a whole simulated day ends
# promptly on SIGTERM or SIGINT (it stops within a frame; the test allows three seconds so a
# loaded machine does not make it fail), exits 128 + the signal, and a scripted run still writes
# its report. "window" (under a display) checks the window's loop instead, "screenshot" the
# screenshot run (both draw with GL).
set -u
app=$1; work=$2; mode=${3:-}
rm -rf "$work"; mkdir -p "$work"
printf 'wait 86400\n' > "$work/day.txt"
status=0
# run NAME SIGNAL CODE ARGS...: starts the program, waits until it has booted (its store
# exists), sends SIGNAL and expects it gone within three seconds with exit CODE.
run() {
  name=$1; sig=$2; code=$3; shift 3
  "$app" --data-dir "$work/$name" "$@" > "$work/$name.log" 2>&1 &
  pid=$!
  i=0
  while [ ! -f "$work/$name/settings.db" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
  sleep 0.2
  kill -"$sig" $pid
  i=0
  while kill -0 $pid 2> /dev/null && [ $i -lt 30 ]; do sleep 0.1; i=$((i + 1)); done
  if kill -0 $pid 2> /dev/null; then
    echo "FAIL: $name still runs three seconds after SIG$sig"; kill -KILL $pid; status=1
  fi
  wait $pid; rc=$?
  [ $rc -eq "$code" ] || { echo "FAIL: $name exited $rc, wanted $code"; cat "$work/$name.log"; status=1; }
}
if [ "$mode" = window ]; then
  run window TERM 143 --scene Demo --seconds 86400
  exit $status
fi
if [ "$mode" = screenshot ]; then
  run screenshot TERM 143 --screenshot "$work/shot.png" --after 86400
  [ ! -f "$work/shot.png" ] || { echo "FAIL: an interrupted screenshot run saved a picture"; status=1; }
  exit $status
fi
run headless TERM 143 --headless --seconds 86400
run interrupt INT 130 --headless --seconds 86400
run script TERM 143 --headless --script "$work/day.txt" --report "$work/day.json"
grep -q '"message": "interrupted by SIGTERM"' "$work/day.json" &&
  grep -q '"ok": false' "$work/day.json" ||
  { echo "FAIL: the report does not say the run was interrupted"; cat "$work/day.json"; status=1; }
exit $status
