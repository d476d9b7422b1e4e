#!/usr/bin/env python3
"""Compares what python-sgp4 makes of an OMM file with what it makes of a two-line file.

    sgp4_omm.py FORM OMMFILE TLEFILE
    sgp4_omm.py where          (prints the folder of python-sgp4's sample OMM files)

FORM is csv, json or xml. The OMM file is read with python-sgp4's own OMM reader
(sgp4.omm.parse_csv, sgp4.omm.parse_xml, or json.load) and each record given to
sgp4.omm.initialize; the two-line file is read three lines a set with Satrec.twoline2rv.
Records and sets are paired by catalog number and epoch (in order). Each value must agree
within the precision of the two-line columns. One line is printed:

    OK <sets>
    DIFF <catalog> <value> <from OMM> <from the two-line set>
    COUNT <records> <sets>

The exit status is 2 when python-sgp4 is missing.
"""
import json
import math
import sys

try:
    from sgp4 import omm
    from sgp4.api import Satrec
except ImportError:
    sys.exit(2)

XPDOTP = 1440.0 / (2.0 * math.pi)
DEG = math.pi / 180.0

# The value, its size in the two-line columns (half a unit of the last column, and a
# little for the binary fractions), as python-sgp4 holds it.
CHECKS = [
    ('epoch', lambda s: s.jdsatepoch + s.jdsatepochF, 0.6e-8),
    ('inclination', lambda s: s.inclo / DEG, 0.6e-4),
    ('node', lambda s: s.nodeo / DEG, 0.6e-4),
    ('perigee', lambda s: s.argpo / DEG, 0.6e-4),
    ('anomaly', lambda s: s.mo / DEG, 0.6e-4),
    ('eccentricity', lambda s: s.ecco, 0.6e-7),
    ('mean_motion', lambda s: s.no_kozai * XPDOTP, 0.6e-8),
    ('ndot', lambda s: s.ndot * XPDOTP * 1440.0, 0.6e-8),
]


def relative(a, b):
    return abs(a - b) <= 0.6e-5 * max(abs(a), abs(b)) + 1e-14


def main(form, omm_path, tle_path):
    with open(omm_path, encoding='utf-8-sig') as f:
        if form == 'csv':
            fields = list(omm.parse_csv(f))
        elif form == 'xml':
            fields = list(omm.parse_xml(f))
        else:
            fields = json.load(f)
    with open(tle_path, 'rb') as f:
        lines = f.read().decode('cp437').splitlines()
    sets = [Satrec.twoline2rv(lines[i + 1], lines[i + 2]) for i in range(0, len(lines) - 2, 3)]
    if len(fields) != len(sets):
        print('COUNT', len(fields), len(sets))
        return
    for record, tle in zip(fields, sets):
        sat = Satrec()
        omm.initialize(sat, record)
        if sat.satnum != tle.satnum:
            print('DIFF', tle.satnum, 'catalog', sat.satnum, tle.satnum)
            return
        for name, value, size in CHECKS:
            if abs(value(sat) - value(tle)) > size:
                print('DIFF', tle.satnum, name, repr(value(sat)), repr(value(tle)))
                return
        # sgp4.omm takes BSTAR as it stands and MEAN_MOTION_DDOT in the record's own unit.
        if not relative(sat.bstar, tle.bstar):
            print('DIFF', tle.satnum, 'bstar', repr(sat.bstar), repr(tle.bstar))
            return
        if not relative(sat.nddot, tle.nddot * XPDOTP * 1440.0 * 1440.0):
            print('DIFF', tle.satnum, 'nddot', repr(sat.nddot), repr(tle.nddot))
            return
        if (sat.classification, sat.intldesg, sat.ephtype, sat.elnum, sat.revnum) != (
                tle.classification, tle.intldesg.strip(), tle.ephtype, tle.elnum, tle.revnum):
            print('DIFF', tle.satnum, 'tleParameters', sat.intldesg, tle.intldesg)
            return
    print('OK', len(sets))


if __name__ == '__main__':
    if sys.argv[1] == 'where':  # the folder of python-sgp4's own sample files
        import os
        print(os.path.dirname(omm.__file__))
    else:
        main(*sys.argv[1:4])
