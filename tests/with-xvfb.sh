#!/usr/bin/env bash
# Runs one command under an Xvfb server of its own. The server picks a free display itself
# (-displayfd), so any number of these can run side by side.
#
#   with-xvfb.sh [--screen WIDTHxHEIGHT] command...    (the screen is 1024x768 unless named)
set -u
screen=1024x768
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
if [ ! -s "$tmp/display" ]; then
  echo "with-xvfb: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null; rm -rf "$tmp"; exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$tmp/display")"
"$@"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$tmp"
exit $rc
