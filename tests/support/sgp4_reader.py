#!/usr/bin/env python3
"""Reads an element file the way tracking programs do, with python-sgp4.

The file is taken as sets of three lines (name, line 1, line 2) in code page 437 with
CR LF, LF or CR line ends. Every set is given to sgp4's own parser; one line is printed
for each set:

    OK <catalog> <epoch year> <epoch day> <ndot> <nddot> <bstar> <inclination>
       <node> <eccentricity> <perigee> <anomaly> <mean motion> <check digits>
    BAD <set number> <what the reader said>

<check digits> is "ok" when the check digit of both lines is right (plus signs count 0)
and "bad" otherwise. Lines left over after the last whole set give one
"BAD <set number> 1 or 2 lines left over" line. The exit status is 0 when the file could
be read, 2 when python-sgp4 is missing, 3 when the file cannot be opened.
"""
import sys

try:
    from sgp4.api import Satrec
except ImportError:
    sys.exit(2)


def check_digit_ok(line):
    if len(line) < 69 or not line[68].isdigit():
        return False
    total = sum(int(c) if c.isdigit() else (1 if c == '-' else 0) for c in line[:68])
    return total % 10 == int(line[68])


def main(path):
    try:
        with open(path, 'rb') as f:
            text = f.read().decode('cp437')
    except OSError:
        sys.exit(3)
    if text.endswith('\x1a'):
        text = text[:-1]
    lines = text.splitlines()
    whole = len(lines) // 3
    for n in range(whole):
        name, line1, line2 = lines[3 * n:3 * n + 3]
        try:
            if name[:2] in ('1 ', '2 ') and len(name.rstrip()) >= 64:
                raise ValueError('a data line stands where the name belongs')
            sat = Satrec.twoline2rv(line1, line2)
        except Exception as error:  # the reader's own refusal, whatever its type
            print('BAD', n + 1, str(error).replace('\n', ' ')[:200])
            continue
        digits = 'ok' if check_digit_ok(line1) and check_digit_ok(line2) else 'bad'
        print('OK', line1[2:7].replace(' ', '_'), sat.epochyr, repr(sat.epochdays), repr(sat.ndot),
              repr(sat.nddot), repr(sat.bstar), repr(sat.inclo), repr(sat.nodeo), repr(sat.ecco),
              repr(sat.argpo), repr(sat.mo), repr(sat.no_kozai), digits)
    if len(lines) % 3:
        print('BAD', whole + 1, len(lines) % 3, 'lines left over')


if __name__ == '__main__':
    main(sys.argv[1])
