#!/bin/sh
# with_screen.sh hands back its command's own status, whatever became of the screen by then (the
# command killed it, or took its auth file away), leaves no screen or temporary folder behind, and
# gives two runs at once two screens. Exit 77 (a skip) when there is no Xvfb.
#   with_screen_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
run() { sh "$here/with_screen.sh" 320x240x24 sh -c "$1"; }
fail=0
check() {  # WHAT EXPECTED COMMAND
  run "$3"
  got=$?
  [ "$got" -eq 77 ] && exit 77
  if [ "$got" -ne "$2" ]; then
    echo "FAIL: $1: status $got, expected $2"
    fail=1
  fi
}
check "a program that passes" 0 'test -n "$DISPLAY" && test -s "$XAUTHORITY"'
check "a program that exits 2" 2 'exit 2'
check "the screen killed under it" 2 'kill "$(cat /tmp/.X${DISPLAY#:}-lock)"; sleep 1; exit 2'
check "its auth file's folder gone" 3 'rm -rf "$(dirname "$XAUTHORITY")"; exit 3'

# Two at once: each its own display.
out=$(mktemp -d "${TMPDIR:-/tmp}/hangul-screen-test.XXXXXX")
run "echo \$DISPLAY >$out/a; sleep 2" &
run "echo \$DISPLAY >$out/b; sleep 2" &
wait
if [ ! -s "$out/a" ] || [ "$(cat "$out/a")" = "$(cat "$out/b")" ]; then
  echo "FAIL: two runs at once: displays '$(cat "$out/a")' and '$(cat "$out/b")'"
  fail=1
fi
for d in $(cat "$out/a" "$out/b"); do
  if [ -e "/tmp/.X${d#:}-lock" ]; then
    echo "FAIL: the screen $d is still there"
    fail=1
  fi
done
rm -rf "$out"
[ "$fail" -eq 0 ] && echo "with_screen: statuses passed through, screens private and gone"
exit "$fail"
