#!/bin/sh
# Counts, with callgrind, the instructions of two whole runs of the program from process
# start to exit: the unattended /P /V run on a file of 1000 sets (the 199 sample sets in
# turn) and `quarvo --version`, and prints both and their ratio. Instruction counts do not
# depend on the machine's load, so the ratio can be compared from run to run.
# Usage: count-instructions.sh [BINARY]
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(cd "$(dirname "${1:-build/bench/quarvo}")" && pwd)/$(basename "${1:-build/bench/quarvo}")
command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed: no instruction counts" >&2; exit 0; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
python3 - "$root/tests/data/elements-2018.tle" "$work/ELEMENTS.TLE" <<'PY'
import sys
lines = [l for l in open(sys.argv[1], 'rb').read().split(b'\r\n') if l]
sets = [lines[i:i + 3] for i in range(0, len(lines), 3)]
out = [line for n in range(1000) for line in sets[n % len(sets)]]
open(sys.argv[2], 'wb').write(b'\r\n'.join(out) + b'\r\n')
PY
count() {
  (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$binary" "$@" </dev/null >/dev/null 2>"$work/callgrind.txt")
  grep -o 'Collected : [0-9]*' "$work/callgrind.txt" | grep -o '[0-9]*$'
}
run=$(count /P /V /Ielements.tle /Osatele)
version=$(count --version)
[ -f "$work/ELEMENTS.BAK" ] || { echo "the /P /V run did not correct the file" >&2; exit 1; }
echo "instructions: /P /V on 1000 sets $run, --version $version, ratio $(awk "BEGIN { printf \"%.2f\", $run / $version }")"
