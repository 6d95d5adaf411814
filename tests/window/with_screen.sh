#!/bin/sh
# Runs a command on a virtual X screen of its own and exits with the command's status, whatever
# happens to the screen afterwards. The display number and the auth file belong to this run alone
# (xvfb-run -a picks its number by looking, which two runs at once can both pick, and its own clean-up
# has failed a test whose program had ended as expected). Exit 77 (a skip) when there is no Xvfb.
#   with_screen.sh WxHxDEPTH COMMAND [ARG...]
set -u
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "SKIP: Xvfb or xauth is not installed (Debian packages xvfb and xauth, which scripts/install-deps installs)"
  exit 77
fi
geometry=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/hangul-screen.XXXXXX") || exit 1
auth=$dir/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xvfb=
stop() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir" 2>/dev/null
}
trap 'stop; exit 130' INT TERM

# A number from this run's own range; one that another server holds makes Xvfb exit, and the next is tried.
display=
attempt=0
while [ "$attempt" -lt 20 ]; do
  n=$((1000 + ($$ * 31 + attempt * 977) % 29000))
  attempt=$((attempt + 1))
  socket=/tmp/.X11-unix/X$n
  [ -e "/tmp/.X$n-lock" ] || [ -e "$socket" ] && continue
  xauth -q -f "$auth" add ":$n" . "$cookie" 2>/dev/null || continue
  Xvfb ":$n" -screen 0 "$geometry" -auth "$auth" -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  # Ready once its socket is there; gone if the number was taken after all. A loaded machine may
  # take seconds.
  waited=0
  while kill -0 "$xvfb" 2>/dev/null && [ ! -S "$socket" ] && [ "$waited" -lt 600 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$xvfb" 2>/dev/null && [ -S "$socket" ]; then
    display=:$n
    break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
done
if [ -z "$display" ]; then
  echo "with_screen: no virtual screen could be started; the last try said:"
  cat "$dir/xvfb.log" 2>/dev/null
  stop
  exit 1
fi

DISPLAY=$display XAUTHORITY=$auth "$@"
status=$?
stop
exit "$status"
