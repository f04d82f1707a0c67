#!/bin/sh
# bad_options.sh APP WORKDIR: every row is a command line the program must refuse before it
# runs anything: exit 2, and a message on stderr naming the option and showing the value.
set -u
app=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf 'wait 1\n' > "$work/play.txt"
status=0
# row EXPECTED ARGS...: EXPECTED is a fixed string the message must hold.
row() {
  expected=$1; shift
  timeout 20 "$app" --headless --data-dir "$work/data" "$@" > /dev/null 2> "$work/err.txt"
  rc=$?
  if [ $rc -ne 2 ] || ! grep -qF -- "$expected" "$work/err.txt"; then
    echo "FAIL: $* -> exit $rc, wanted 2 and \"$expected\":"; cat "$work/err.txt"; status=1
  fi
}
row "--frames: not a whole number of frames from 0 to 2147483647: 'nan'" --frames nan
row "--frames: not a whole number of frames from 0 to 2147483647: 'inf'" --frames inf
row "--frames: not a whole number of frames from 0 to 2147483647: '1e30'" --frames 1e30
row "--frames: not a whole number of frames from 0 to 2147483647: '2147483648'" --frames 2147483648
row "--seed: not a whole number from 0 to 2^64 - 1: 'nan'" --seed nan
row "--seed: not a whole number from 0 to 2^64 - 1: '1e30'" --seed 1e30
row "--seconds: not a number of seconds from 0 to 86400 (one simulated day): 'nan'" --seconds nan
row "--seconds: not a number of seconds from 0 to 86400 (one simulated day): 'inf'" --seconds inf
row "--after: not a number of seconds from 0 to 86400 (one simulated day): 'nan'" --after nan
row "--after: not a number of seconds from 0 to 86400 (one simulated day): '1e30'" --after 1e30
row "--data-dir: empty value ''" --data-dir ""
row "--script '$work': a folder, not a script file" --script "$work" --report "$work/r.json"
row "--script '/dev/zero': not a regular file" --script /dev/zero --report "$work/r.json"
row "--screenshot: '$work/missing/x.png': no folder '$work/missing'" --screenshot "$work/missing/x.png"
row "--report: '$work/play.txt/r.json': '$work/play.txt' is not a folder" --script "$work/play.txt" --report "$work/play.txt/r.json"
row "--frames: not a whole number of frames from 0 to 2147483647: '1\\x07\\x1b'" --frames "$(printf '1\a\033')"
row "--set 'Level1': expected KEY=VALUE" --set Level1
row "--set '=5': empty key" --set =5
row "--set 'coins=99999999999': the value is not a whole number from -2147483648 to 2147483647" --set coins=99999999999
row "--set: needs a value" --set
printf 'key Enter\n' > "$work/key.txt"
row "$work/key.txt:1: unknown key 'Enter': Escape, Back or Space" --script "$work/key.txt" --report "$work/r.json"
printf 'wait 1\ndevice internet maybe\n' > "$work/device.txt"
row "$work/device.txt:2: expected 'on' or 'off', found 'maybe'" --script "$work/device.txt" --report "$work/r.json"
printf 'ads rewarded yes\n' > "$work/ads.txt"
row "$work/ads.txt:1: ads rewarded: expected grant, fail or none, found 'yes'" --script "$work/ads.txt" --report "$work/r.json"
printf 'wait 1e39\n' > "$work/bad.txt"
row "$work/bad.txt:1: bad number '1e39': out of range" --script "$work/bad.txt" --report "$work/r.json"
exit $status
