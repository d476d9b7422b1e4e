#!/bin/sh
# Runs every libFuzzer target of a fuzz build for a bounded time, at most JOBS at once.
# Each target starts from its seed corpus in fuzz/corpus/NAME/ and keeps what it finds in
# BUILD/corpus/NAME/ (the repository's corpus is not changed); a crash, hang, leak or
# sanitizer report is saved in BUILD/findings/NAME/ and makes the run fail.
# Usage: run-fuzz.sh BUILD [SECONDS] [JOBS]
build="${1:?usage: run-fuzz.sh BUILD [SECONDS] [JOBS]}"
seconds="${2:-60}"
jobs="${3:-4}"
root=$(cd "$(dirname "$0")/.." && pwd)
# The targets work in a scratch folder of their own, so every path they are given is absolute.
build=$(cd "$build" && pwd) || exit 1
targets="${FUZZ_TARGETS:-$(cd "$root/fuzz/corpus" && ls)}"

run_one() {
  name="$1"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name/" \
    "$build/corpus/$name" "$root/fuzz/corpus/$name" >"$build/findings/$name.log" 2>&1
  status=$?
  if [ "$status" -eq 0 ]; then
    echo "$name: clean ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "$name: FAILED, see $build/findings/$name.log and $build/findings/$name/"
  fi
  return "$status"
}

failed=0
running=0
pids=""
for name in $targets; do
  run_one "$name" &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    for pid in $pids; do wait "$pid" || failed=1; done
    pids=""
    running=0
  fi
done
for pid in $pids; do wait "$pid" || failed=1; done
exit $failed
