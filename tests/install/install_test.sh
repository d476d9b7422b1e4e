#!/bin/sh
# Installs a build into a staging folder through DESTDIR, as packagers do, and checks that
# the program and its manual page land under the prefix and that the installed program runs.
# Usage: install_test.sh CMAKE BUILD_DIR
cmake="$1"
build="$2"
stage=$(mktemp -d) || exit 1
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" "$cmake" --install "$build" --prefix /opt/quarvo >"$stage.out" 2>&1 || { cat "$stage.out" >&2; rm -f "$stage.out"; exit 1; }
rm -f "$stage.out"
status=0
[ -x "$stage/opt/quarvo/bin/quarvo" ] || { echo "bin/quarvo was not installed" >&2; status=1; }
[ -f "$stage/opt/quarvo/share/man/man1/quarvo.1" ] || { echo "share/man/man1/quarvo.1 was not installed" >&2; status=1; }
if [ "$status" -eq 0 ]; then
  version=$("$stage/opt/quarvo/bin/quarvo" --version </dev/null 2>&1)
  [ "$version" = "Quarvo 1.8" ] || { echo "the installed program printed: $version" >&2; status=1; }
fi
exit $status
