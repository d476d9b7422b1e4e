#!/bin/sh
# Installs the build tools and libraries Quarvo needs when they are missing:
# CMake, a C++20 compiler, clang-format, tmux (for the real-terminal tests), ncursesw,
# GoogleTest, Google Benchmark and groff (Debian packages); python3-sgp4 for the tests.
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v clang-format >/dev/null 2>&1 || missing="$missing clang-format"
command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
[ -f /usr/include/ncursesw/curses.h ] || [ -f /usr/include/ncurses.h ] || missing="$missing libncurses-dev"
[ -d /usr/include/gtest ] || missing="$missing libgtest-dev"
[ -d /usr/include/benchmark ] || missing="$missing libbenchmark-dev"
command -v groff >/dev/null 2>&1 || missing="$missing groff"
# `install-deps.sh test`: also python3-sgp4, the reader the tests give every written file to.
if [ "$1" = "test" ]; then
  /usr/bin/python3 -c 'import sgp4.api' >/dev/null 2>&1 || missing="$missing python3-sgp4"
fi
# `install-deps.sh fuzz`: also clang and its libFuzzer, for `make fuzz`.
if [ "$1" = "fuzz" ]; then
  command -v clang++ >/dev/null 2>&1 || missing="$missing clang"
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1 || missing="$missing libclang-rt-dev"
fi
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
