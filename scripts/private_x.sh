# Sourced by the test and bench scripts: starts a private Xvfb (Mesa's GLX)
# and points DISPLAY at it; the server is stopped when the script exits.
#
# Xvfb picks its own free display number (-displayfd) so that it never shares
# one with another X server on this machine, not even one whose lock file we
# cannot see because it lives in another container's /tmp: such a server
# still owns the abstract socket that clients try first. -noreset keeps the
# server from resetting each time the last test program disconnects, when a
# program connecting at that moment would be turned away.
start_private_x() {
  local number_file
  number_file=$(mktemp)
  private_x_log=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 +extension GLX -nolisten tcp \
    3>"$number_file" >"$private_x_log" 2>&1 &
  private_x_pid=$!
  trap 'kill "$private_x_pid" 2>/dev/null || true; rm -f "$private_x_log"' EXIT
  for _ in $(seq 1 200); do
    [ -s "$number_file" ] && break
    kill -0 "$private_x_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "Xvfb did not start:" >&2
    cat "$private_x_log" >&2
    return 1
  fi
  export DISPLAY=":$(tr -dc '0-9' <"$number_file")"
  rm -f "$number_file"
  echo "private X server on $DISPLAY"
}

# After a failed run: says whether the server is still up and shows its log,
# so that trouble with the X server itself is told apart from a failing test.
report_private_x() {
  if kill -0 "$private_x_pid" 2>/dev/null; then
    echo "the private X server on $DISPLAY is still running; its log:" >&2
  else
    echo "the private X server on $DISPLAY stopped during the run; its log:" >&2
  fi
  cat "$private_x_log" >&2
}
