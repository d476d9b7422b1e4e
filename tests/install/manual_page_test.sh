#!/bin/sh
# Renders the manual page the way man(1) does and fails on any warning groff gives.
# Usage: manual_page_test.sh PAGE
page="$1"
command -v groff >/dev/null 2>&1 || { echo "groff is not installed" >&2; exit 1; }
[ -f "$page" ] || { echo "no manual page at $page" >&2; exit 1; }
warnings=$(groff -man -ww -z "$page" 2>&1) || { echo "$warnings" >&2; exit 1; }
if [ -n "$warnings" ]; then
  echo "$warnings" >&2
  exit 1
fi
# The page names every switch the program reads.
for switch in /I /O /L /S /A /B /C /E /F /H /M /N /P /V /X /Z '\\-\\-quiet' '\\-\\-version'; do
  grep -Eq "^\.(B|BI|BR) +$switch( |\$)" "$page" || { echo "the manual page does not describe $switch" >&2; exit 1; }
done
for name in QUARVO_PRINTER NO_COLOR TERM LANG; do
  grep -q "^\.B $name\$" "$page" || { echo "the manual page does not describe $name" >&2; exit 1; }
done
