#!/bin/sh
# Fails when a source file includes a header of a layer it may not reach, and names the file,
# the line and the rule. The layers, from the bottom:
#   text/                                    nothing of the project outside text/
#   screen/                                  text/
#   files/ (the file system, the printer)   nothing of the project outside files/
#   core/                                    text/, files/
#   host/ (the terminals, beside the top)    screen/, text/
#   shell/                                   core/, screen/, text/, files/
#   checksums/ analysis/ amsat/ editor/ tools/ (the features), program/
#                                            shell/ and what shell/ may include, and their own folder
# src/feature_table.* and src/main.cpp wire the layers together and may include any of them.
# An include without a folder names a header beside the file; one that climbs with ".." is
# refused everywhere, as it would go round the include roots. A new folder of src/ may include
# nothing of the others until it is given its place here (and its library in CMakeLists.txt).
cd "$(dirname "$0")/.." || exit 1

files=$(find src -mindepth 2 -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
# shellcheck disable=SC2086 # the paths of the project hold no blanks
awk '
function allowed(folder, header,    rule, n, i, parts) {
  n = split(may[folder], parts, " ")
  for (i = 1; i <= n; ++i) {
    rule = parts[i]
    if (rule ~ /\/$/ ? index(header, rule) == 1 : header == rule) return 1
  }
  return 0
}
BEGIN {
  may["text"] = "text/"
  may["screen"] = "screen/ text/"
  may["files"] = "files/"
  may["core"] = "core/ text/ files/"
  may["host"] = "host/ screen/ text/"
  may["shell"] = "shell/ core/ screen/ text/ files/"
  split("checksums analysis amsat editor tools program", upper, " ")
  for (i in upper) may[upper[i]] = upper[i] "/ " may["shell"]
  split("text screen files core host shell program checksums analysis amsat editor tools", all, " ")
  for (i in all) project[all[i]] = 1
  bad = 0
}
FNR == 1 {
  split(FILENAME, path, "/")
  folder = path[2]
}
/^[ \t]*#[ \t]*include[ \t]*["<]/ {
  header = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", header)
  sub(/[">].*$/, "", header)
  top = header
  sub(/\/.*$/, "", top)
  if (header ~ /(^|\/)\.\.(\/|$)/) {
    printf "%s:%d: #include \"%s\" climbs out of its folder; name the header by its layer\n", FILENAME, FNR, header \
      > "/dev/stderr"
    bad = 1
  } else if (top != header && (top in project) && !allowed(folder, header)) {
    printf "%s:%d: #include \"%s\" crosses the layers: %s may include only %s\n", FILENAME, FNR, header,
           folder "/", may[folder] > "/dev/stderr"
    bad = 1
  }
}
END {
  if (bad) exit 1
  print "No include crosses the layers."
}
' $files
