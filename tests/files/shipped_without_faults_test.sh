#!/bin/sh
# The program as shipped carries no injected faults: its file layer answers "never" for
# every step of writing (the weak answers), and nothing that arms a fault is linked in.
# Usage: shipped_without_faults_test.sh PROGRAM
symbols=$(nm -C "$1") || exit 1
# The symbols are there to be read at all: the file layer's own functions are among them.
echo "$symbols" | grep -q 'quarvo::fs::ResolvePath' || { echo "no symbols in $1" >&2; exit 1; }
if echo "$symbols" | grep -E 'quarvo::fs::(InjectFault|ClearFault)|g_fault'; then
  echo "$1 carries injected faults" >&2
  exit 1
fi
if echo "$symbols" | grep -E 'quarvo::fs::(FaultStrikes|FaultArmed)' | grep -v ' W '; then
  echo "$1 answers the fault hook with something other than the file layer's own" >&2
  exit 1
fi
