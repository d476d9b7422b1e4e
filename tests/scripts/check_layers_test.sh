#!/bin/sh
# The layers check run on a small tree of its own: a tree whose includes keep to the layers
# passes, and each way round them is refused, naming the file. Every case adds one file to
# the clean tree. Usage: check_layers_test.sh SOURCE_DIR
source_dir=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

# A tree with one file in each of two layers and the wiring at the top, all including only
# what they may.
clean_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts" "$work/tree/src/services" "$work/tree/src/host" "$work/tree/src/files"
  cp "$source_dir/scripts/check-layers.sh" "$work/tree/scripts/"
  printf '#include "files/file_system.h"\n#include "core/element_set.h"\n' > "$work/tree/src/services/log_file.cpp"
  printf '#include "screen/screen.h"\n#include <curses.h>\n' > "$work/tree/src/host/host_terminal.cpp"
  printf '#include <string>\n' > "$work/tree/src/files/file_system.h"
  printf '#include "host/host_terminal.h"\n#include "files/file_system.h"\n' > "$work/tree/src/main.cpp"
  printf '#include "program/startup.h"\n' > "$work/tree/src/feature_table.cpp"
  printf '#pragma once\n' > "$work/tree/src/feature_table.h"
}

# expect NAME STATUS FILE CONTENT TEXT: with FILE (under the tree) holding CONTENT added, the
# check ends with STATUS and, when refused, names FILE with TEXT on standard error.
expect() {
  clean_tree
  if [ -n "$3" ]; then
    mkdir -p "$(dirname "$work/tree/$3")"
    printf '%b' "$4" > "$work/tree/$3"
  fi
  sh "$work/tree/scripts/check-layers.sh" > "$work/out" 2> "$work/err"
  status=$?
  if [ "$status" != "$2" ]; then
    echo "FAIL $1: status $status, expected $2; stderr: $(cat "$work/err")"
    failed=1
  elif [ "$2" != 0 ] && ! grep -q "^$3.*$5" "$work/err"; then
    echo "FAIL $1: stderr does not name $3 with \"$5\": $(cat "$work/err")"
    failed=1
  fi
}

expect "clean tree passes" 0 "" "" ""
expect "a layer reaches one it may not" 1 src/services/echo.cpp '#include "host/host_terminal.h"\n' "crosses the layers"
expect "the terminals reach the file layer" 1 src/host/files.cpp '#include "files/file_system.h"\n' \
  "crosses the layers"
expect "a .hpp header crosses" 1 src/files/reach.hpp '#include "core/element_set.h"\n' "crosses the layers"
expect "a .cc source crosses" 1 src/files/reach.cc '  #  include <services/config.h>\n' "crosses the layers"
expect "a source directly under src/" 1 src/stray.cpp '#include <string>\n' "directly under src/"
expect "a header directly under src/" 1 src/helpers.hpp '#pragma once\n' "directly under src/"
expect "an include through a macro" 1 src/core/macro.cpp '#define HEADER "host/host_terminal.h"\n#include HEADER\n' \
  "through a macro"
expect "an include through a function-like macro" 1 src/core/macro.h '#\tinclude STRINGIFY(host/x.h)\n' \
  "through a macro"
expect "an include that climbs" 1 src/core/climb.cpp '#include "../host/host_terminal.h"\n' "climbs out"
expect "include_next" 1 src/core/next.h '#include_next <string>\n' "include_next"
expect "the wiring may include any layer" 0 src/feature_table.h '#include "host/host_terminal.h"\n' ""

[ "$failed" = 0 ] && echo "The layers check refuses every way round the layers."
exit "$failed"
