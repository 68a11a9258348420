#!/usr/bin/env bash
# Lists every mutable variable of src/ that lives for the whole program: one
# at namespace scope (the code does not indent namespaces, so such a
# declaration starts its line) or a static one in a function or class. State
# belongs to an owner and is handed down; the one exception is the pointer a
# fatal signal's handler reaches the recorder through, as a handler is given
# nothing else. Exits 1 when anything else is found.
#   program_wide_state.sh [SOURCE_DIR]
set -u
src=${1:-$(dirname "$0")/../../src}
found=$( {
  grep -rnE '^[A-Za-z_][^(]*(=.*)?;$' "$src" --include=*.cpp --include=*.h |
    grep -vE '\bconst\b|constexpr|using |typedef|:(struct|class|enum|namespace|template|extern|friend) '
  grep -rnE '\bstatic\b' "$src" --include=*.cpp --include=*.h |
    grep -vE 'static_cast|static_assert|\bconst\b|constexpr|static [^=;]*\('
} | grep -v 'SessionRecorder.cpp:[0-9]*:SessionRecorder\* dyingRecorder = nullptr;')
if [ -n "$found" ]; then
  echo "program-wide mutable state in src/ (give it an owner and hand it down):" >&2
  echo "$found" >&2
  exit 1
fi
echo "no program-wide mutable state in src/"
