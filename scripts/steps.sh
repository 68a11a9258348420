# Sourced by the play, test and deps scripts: each step shows one line, and
# everything it prints goes to a log file; a step that fails shows the end of
# that log and names it, and the script fails with the step's status.
#
#   steps_log FILE          where the output goes (appended; the folder is made)
#   step "WHAT" CMD [ARGS]  runs CMD, shows "WHAT ... done (Ns)"
steps_log() {
  zorb_log=$1
  mkdir -p "$(dirname "$zorb_log")"
  : >>"$zorb_log"
  export ZORB_LOG=$zorb_log
}

step() {
  local what=$1 started=$SECONDS status=0 from
  shift
  from=$(($(wc -l <"$zorb_log") + 1))
  printf '%s ... ' "$what"
  printf '\n==== %s: %s\n==== %s\n' "$(date '+%F %T')" "$what" "$*" >>"$zorb_log"
  "$@" </dev/null >>"$zorb_log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "done ($((SECONDS - started)) s)"
    return 0
  fi
  echo "FAILED (status $status)"
  {
    echo "---- the last lines this step wrote to $zorb_log:"
    tail -n "+$from" "$zorb_log" | tail -n 40
    echo "---- $what failed; the whole output is in $zorb_log"
  } >&2
  return "$status"
}
