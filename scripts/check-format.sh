#!/bin/sh
# Fails when a C++ file of the project is not in the form .clang-format gives it, and names
# the files. `scripts/check-format.sh --fix` formats them in place instead.
cd "$(dirname "$0")/.." || exit 1
files=$(git ls-files '*.cpp' '*.h')
if [ "$1" = "--fix" ]; then
  echo "$files" | xargs clang-format -i
  exit 0
fi
bad=""
for f in $files; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad="$bad $f"
done
if [ -n "$bad" ]; then
  echo "Not formatted (run scripts/check-format.sh --fix):" >&2
  for f in $bad; do echo "  $f" >&2; done
  exit 1
fi
echo "All C++ files are formatted."
