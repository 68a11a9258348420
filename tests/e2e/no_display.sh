#!/usr/bin/env bash
# Without an X display the game says so in one line and ends with code 1
# (no abort, no core dump): DISPLAY unset, and DISPLAY naming no server.
set -u
binary=$1 run_dir=$2 xclose=${3:-}
. "$(dirname "$0")/lib.bash"
ulimit -c 0

# A display number whose TCP port nobody listens on.
number=5990
while (exec 3<>"/dev/tcp/127.0.0.1/$((6000 + number))") 2>/dev/null; do number=$((number + 1)); done
unreachable="127.0.0.1:$number"

scratch
cp -rs "$run_dir/images" "$run_dir/sounds" "$run_dir/fonts" "$scratch/"
cd "$scratch"
for display in unset "$unreachable"; do
  if [ "$display" = unset ]; then
    (unset DISPLAY; launch errors.txt; wait_exit "$pid" 30)
  else
    (export DISPLAY="$display"; launch errors.txt; wait_exit "$pid" 30)
  fi
  code=$?
  errors=$(cat errors.txt)
  [ "$code" -eq 1 ] || { echo "$errors" >&2; fail "DISPLAY $display: exit code $code, not 1"; }
  [ "$(echo "$errors" | wc -l)" -eq 1 ] || { echo "$errors" >&2; fail "DISPLAY $display: more than one line"; }
  case "$errors" in
    "zorbelline: cannot open the display"*) ;;
    *) fail "DISPLAY $display: the message is \"$errors\"" ;;
  esac
  if [ "$display" != unset ]; then
    case "$errors" in *"$display"*) ;; *) fail "the message does not name the display $display" ;; esac
  fi
done
echo "no display: ok"
