#!/bin/sh
# Installs the build tools and libraries Quarvo needs when they are missing:
# CMake, a C++20 compiler, clang-format, ncursesw, GoogleTest and Google Benchmark (Debian
# packages).
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v clang-format >/dev/null 2>&1 || missing="$missing clang-format"
[ -f /usr/include/ncursesw/curses.h ] || [ -f /usr/include/ncurses.h ] || missing="$missing libncurses-dev"
[ -d /usr/include/gtest ] || missing="$missing libgtest-dev"
[ -d /usr/include/benchmark ] || missing="$missing libbenchmark-dev"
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
