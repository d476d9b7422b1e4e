#!/usr/bin/env python3
"""Reads an element file the way tracking programs do, with python-sgp4.

    sgp4_reader.py FILE              a two-line file
    sgp4_reader.py --omm FORM FILE   an OMM file, FORM csv, json, xml or kvn

The file is taken as sets of three lines (name, line 1, line 2) in code page 437 with
CR LF, LF or CR line ends. Every set is given to sgp4's own parser; one line is printed
for each set:

    OK <catalog> <epoch year> <epoch day> <ndot> <nddot> <bstar> <inclination>
       <node> <eccentricity> <perigee> <anomaly> <mean motion> <check digits>
    BAD <set number> <what the reader said>

<check digits> is "ok" when the check digit of both lines is right (plus signs count 0)
and "bad" otherwise. Each OK line ends with the satellite number python-sgp4 took.

An OMM file is read by python-sgp4's own OMM readers (sgp4.omm.parse_csv, parse_xml, or
json.load for JSON; KVN, for which it has none, as its "KEYWORD = value" lines, a message
from each CCSDS_OMM_VERS on), each record then given to sgp4.omm.initialize; <catalog> is
then the record's NORAD_CAT_ID and <check digits> "ok". A file that the reader cannot
parse at all gives one "BAD 0 <what it said>" line. Lines left over after the last whole set give one
"BAD <set number> 1 or 2 lines left over" line. The exit status is 0 when the file could
be read, 2 when python-sgp4 is missing, 3 when the file cannot be opened.
"""
import sys
from math import pi

try:
    from sgp4.api import Satrec
    from sgp4 import omm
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
              repr(sat.argpo), repr(sat.mo), repr(sat.no_kozai), digits, sat.satnum)
    if len(lines) % 3:
        print('BAD', whole + 1, len(lines) % 3, 'lines left over')


def kvn_records(file):
    record = None
    for line in file:
        keyword, equals, value = line.partition('=')
        keyword = keyword.strip()
        if not equals:
            continue
        if keyword == 'CCSDS_OMM_VERS':
            if record is not None:
                yield record
            record = {}
        if record is not None:
            record[keyword] = value.strip()
    if record is not None:
        yield record


def omm_records(form, path):
    import json
    file = open(path, encoding='utf-8', newline='' if form == 'csv' else None)
    if form == 'csv':
        return list(omm.parse_csv(file))
    if form == 'xml':
        return list(omm.parse_xml(file))
    if form == 'json':
        return json.load(file)
    return list(kvn_records(file))


# python-sgp4's OMM reader keeps MEAN_MOTION_DDOT in revolutions a day cubed, while its
# two-line reader turns the field into radians a minute cubed: given in the latter's units,
# the two readings compare.
_nddot_units = 1440.0 * 1440.0 * 1440.0 / (2.0 * pi)


def main_omm(form, path):
    try:
        records = omm_records(form, path)
    except OSError:
        sys.exit(3)
    except Exception as error:  # the reader's own refusal of the whole file
        print('BAD', 0, str(error).replace('\n', ' ')[:200])
        return
    for n, fields in enumerate(records):
        try:
            sat = Satrec()
            omm.initialize(sat, fields)
        except Exception as error:
            print('BAD', n + 1, str(error).replace('\n', ' ')[:200])
            continue
        print('OK', fields['NORAD_CAT_ID'], sat.epochyr, repr(sat.epochdays), repr(sat.ndot),
              repr(sat.nddot / _nddot_units),
              repr(sat.bstar), repr(sat.inclo), repr(sat.nodeo), repr(sat.ecco), repr(sat.argpo), repr(sat.mo),
              repr(sat.no_kozai), 'ok', sat.satnum)


if __name__ == '__main__':
    if sys.argv[1] == '--omm':
        main_omm(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
