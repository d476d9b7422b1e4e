#!/bin/sh
# Installs the build tools and libraries Quarvo needs when they are missing (Debian packages).
#   install-deps.sh        what building and running the program needs: CMake, a C++20
#                          compiler, ncursesw and the parsers of the OMM forms (simdjson,
#                          pugixml, libcsv)
#   install-deps.sh test   also what the tests need: GoogleTest, clang-format (the format
#                          check), tmux (the real-terminal tests), groff (the manual page),
#                          strace (a run ended between two steps of a replacement) and
#                          python3-sgp4 (the reader the tests give every written file to)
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
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q && apt-get install -y -q $missing
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -q && sudo apt-get install -y -q $missing
else
  echo "Please install:$missing" >&2
  exit 1
fi
