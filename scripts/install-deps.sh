#!/bin/sh
# Installs the build tools and libraries Quarvo needs when they are missing (Debian packages).
#   install-deps.sh        what building and running the program needs: CMake, a C++20
#                          compiler, ncursesw and the parsers of the OMM forms (simdjson,
#                          pugixml, libcsv)
#   install-deps.sh test   also what the tests need: GoogleTest, clang-format (the format
#                          check), tmux (the real-terminal tests), groff (the manual page),
#                          strace (a run ended between two steps of a replacement),
#                          python3-sgp4 (the reader the tests give every written file to),
#                          and node with npm, which installs satellite.js (the JavaScript
#                          reader of the written OMM JSON files) beside its test script
#                          from the npm registry (the tests that need it skip without it)
#   install-deps.sh bench  also Google Benchmark, valgrind and tmux, for `make bench`
#   install-deps.sh fuzz   also clang and its libFuzzer, for `make fuzz`
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
[ -f /usr/include/ncursesw/curses.h ] || [ -f /usr/include/ncurses.h ] || missing="$missing libncurses-dev"
[ -f /usr/include/simdjson.h ] || missing="$missing libsimdjson-dev"
[ -f /usr/include/pugixml.hpp ] || missing="$missing libpugixml-dev"
[ -f /usr/include/csv.h ] || missing="$missing libcsv-dev"
case "$1" in
  test)
    [ -d /usr/include/gtest ] || missing="$missing libgtest-dev"
    command -v clang-format >/dev/null 2>&1 || missing="$missing clang-format"
    command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
    command -v groff >/dev/null 2>&1 || missing="$missing groff"
    command -v strace >/dev/null 2>&1 || missing="$missing strace"
    /usr/bin/python3 -c 'import sgp4.api' >/dev/null 2>&1 || missing="$missing python3-sgp4"
    command -v node >/dev/null 2>&1 || missing="$missing nodejs"
    command -v npm >/dev/null 2>&1 || missing="$missing npm"
    ;;
  bench)
    [ -d /usr/include/benchmark ] || missing="$missing libbenchmark-dev"
    command -v valgrind >/dev/null 2>&1 || missing="$missing valgrind"
    command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
    [ -x /usr/bin/time ] || missing="$missing time"
    ;;
  fuzz)
    command -v clang++ >/dev/null 2>&1 || missing="$missing clang"
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1 || missing="$missing libclang-rt-dev"
    ;;
esac
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q && apt-get install -y -q $missing || exit 1
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -q && sudo apt-get install -y -q $missing || exit 1
  else
    echo "Please install:$missing" >&2
    exit 1
  fi
fi
# satellite.js, at the version its package.json names, beside the script that reads with it.
if [ "$1" = test ] && command -v npm >/dev/null 2>&1; then
  js="$(dirname "$0")/../tests/support/satellitejs"
  if [ ! -f "$js/node_modules/satellite.js/package.json" ]; then
    npm install --prefix "$js" --no-audit --no-fund --no-package-lock --silent ||
      echo "satellite.js could not be installed: its tests are skipped" >&2
  fi
fi
exit 0
