#!/bin/sh
# Fails when a source file includes a header of a layer it may not reach, and names the file,
# the line and the rule. The layers, from the bottom:
#   text/                                    nothing of the project outside text/
#   screen/                                  text/
#   files/ (the file system, the printer)   nothing of the project outside files/
#   core/                                    text/, files/
#   host/ (the terminals, beside the top)    screen/, text/
#   services/                                core/, screen/, text/, files/
#   checksums/ analysis/ amsat/ editor/ tools/ (the features), program/
#                                            services/ and what services/ may include, and their own folder
# src/feature_table.* and src/main.cpp wire the layers together and may include any of them;
# no other file stands directly under src/, where no layer's rule would hold for it.
# An include without a folder names a header beside the file; one that climbs with ".." is
# refused everywhere, as it would go round the include roots, and so is one written through a
# macro (#include NAME), whose header no one can check. Every kind of C and C++ source is
# read (.h, .hpp, .cc, .inc and the like), not only .cpp and .h. A new folder of src/ may
# include nothing of the others until it is given its place here (and its library in
# CMakeLists.txt).
cd "$(dirname "$0")/.." || exit 1

bad=0
for stray in $(find src -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort); do
  case "$stray" in
    src/main.cpp | src/feature_table.cpp | src/feature_table.h) ;;
    *)
      echo "$stray: stands directly under src/; put it in the folder of its layer" >&2
      bad=1
      ;;
  esac
done

files=$(find src -mindepth 2 -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' -o -name '*.c++' \
  -o -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' -o -name '*.h++' -o -name '*.inc' -o -name '*.inl' \
  -o -name '*.ipp' -o -name '*.tpp' -o -name '*.tcc' \) | LC_ALL=C sort)
[ -n "$files" ] || { [ "$bad" = 0 ] && echo "No include crosses the layers."; exit "$bad"; }
# shellcheck disable=SC2086 # the paths of the project hold no blanks
awk -v stray_bad="$bad" '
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
  may["services"] = "services/ core/ screen/ text/ files/"
  split("checksums analysis amsat editor tools program", upper, " ")
  for (i in upper) may[upper[i]] = upper[i] "/ " may["services"]
  split("text screen files core host services program checksums analysis amsat editor tools", all, " ")
  for (i in all) project[all[i]] = 1
  bad = stray_bad
}
FNR == 1 {
  split(FILENAME, path, "/")
  folder = path[2]
}
/^[ \t]*#[ \t]*include_next([^A-Za-z0-9_]|$)/ {
  printf "%s:%d: #include_next goes round the include roots; name the header by its layer\n", FILENAME, FNR \
    > "/dev/stderr"
  bad = 1
  next
}
/^[ \t]*#[ \t]*include([^A-Za-z0-9_"<]|$)/ && !/^[ \t]*#[ \t]*include[ \t]*["<]/ {
  printf "%s:%d: #include through a macro names no header that can be checked; write the header'"'"'s name\n",
         FILENAME, FNR > "/dev/stderr"
  bad = 1
  next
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
