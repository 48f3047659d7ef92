#!/usr/bin/env bash
# What the subcommands do when their output cannot be written or their input
# is endless: one line on standard error, a non-zero exit, no old file lost.
# Usage: outputs_test.sh VARNOCK_SIM EXAMPLES_DIR
set -u
sim="$1"
examples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME CODE STDERR_REGEX -- COMMAND...: runs COMMAND (a bash snippet)
# and checks its exit code and its whole standard error.
expect() {
  local name="$1" code="$2" pattern="$3"
  shift 4
  local errors actual
  errors="$( (eval "$*") 2>&1 >/dev/null)"
  actual=$?
  if [ "$actual" -ne "$code" ]; then
    echo "FAIL $name: exit code $actual, not $code ($errors)"
    failures=$((failures + 1))
  elif ! [[ "$errors" =~ ^${pattern}$ ]]; then
    echo "FAIL $name: standard error \"$errors\" does not match \"$pattern\""
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

printf '10 REM "VIDIZAV"\n20 REM "PRINT 1"\n30 REM "GOTO 20"\n' >"$work/forever.txt"
echo old >"$work/old.wav"

expect "walls into a full disk" 1 \
  "varnock-sim walls: cannot write the output: No space left on device" -- \
  '"$sim" walls "$examples/maze.wls" >/dev/full'
expect "image --hex into a full disk" 1 \
  "varnock-sim image: cannot write the output: No space left on device" -- \
  '"$sim" image "$examples/hello.txt" --hex >/dev/full'
expect "run into a closed pipe" 1 \
  "varnock-sim run: cannot write the output: Broken pipe" -- \
  'set -o pipefail; "$sim" run "$work/forever.txt" --max-ticks 100000000 | head -1 >/dev/null'
expect "image -o into a missing folder" 2 \
  "varnock-sim image: cannot write $work/none/x.bin: the folder $work/none does not exist" -- \
  '"$sim" image "$examples/hello.txt" -o "$work/none/x.bin"'
expect "floor-out checked before the run" 2 \
  "varnock-sim run: cannot write $work/none/x.png: the folder $work/none does not exist" -- \
  '"$sim" run "$work/forever.txt" --max-ticks 100000000 --floor-out "$work/none/x.png"'
expect "a cut run says so" 0 \
  "stopped after 5 ticks: the program was still running" -- \
  '"$sim" run "$work/forever.txt" --max-ticks 5'
expect "endless program input" 2 \
  "varnock-sim run: cannot read /dev/zero: it holds more than 16 MiB" -- \
  '"$sim" run /dev/zero'
expect "endless wall file" 2 \
  "varnock-sim walls: cannot read /dev/zero: it holds more than 16 MiB" -- \
  '"$sim" walls /dev/zero'
# A write cut short by the file size limit keeps the old file.
expect "clock --wav cut short" 2 \
  "varnock-sim clock: cannot write $work/old.wav: File too large" -- \
  'trap "" XFSZ; ulimit -f 8; "$sim" clock --at 12:00 --wav "$work/old.wav"'
if [ "$(cat "$work/old.wav")" != old ]; then
  echo "FAIL clock --wav cut short: the old file was changed"
  failures=$((failures + 1))
fi
if [ -n "$(find "$work" -name '.old.wav.*')" ]; then
  echo "FAIL clock --wav cut short: a temporary file was left behind"
  failures=$((failures + 1))
fi

exit $((failures > 0))
