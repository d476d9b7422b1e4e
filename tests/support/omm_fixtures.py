#!/usr/bin/env python3
"""Writes the sets of a two-line element file as OMM files, the way the catalogues do.

    omm_fixtures.py ELEMENTS.TLE OUTDIR

Each set is read by python-sgp4 and given to its own OMM exporter (sgp4.exporter.export_omm);
the records are then written as

    OUTDIR/sets.csv         CelesTrak's 17 columns, values as Python writes the numbers
    OUTDIR/sets.json        an array of flat objects with numbers (CelesTrak)
    OUTDIR/spacetrack.json  every value a string, the extra keywords Space-Track adds
    OUTDIR/sets.xml         an <ndm> of <omm> messages
    OUTDIR/sets.kvn         KEYWORD = value messages with CCSDS_OMM_VERS and COMMENT lines

The exit status is 2 when python-sgp4 is missing.
"""
import json
import os
import sys
from xml.sax.saxutils import escape

try:
    from sgp4.api import Satrec
    from sgp4.exporter import export_omm
except ImportError:
    sys.exit(2)

CSV_KEYS = ['OBJECT_NAME', 'OBJECT_ID', 'EPOCH', 'MEAN_MOTION', 'ECCENTRICITY', 'INCLINATION',
            'RA_OF_ASC_NODE', 'ARG_OF_PERICENTER', 'MEAN_ANOMALY', 'EPHEMERIS_TYPE',
            'CLASSIFICATION_TYPE', 'NORAD_CAT_ID', 'ELEMENT_SET_NO', 'REV_AT_EPOCH', 'BSTAR',
            'MEAN_MOTION_DOT', 'MEAN_MOTION_DDOT']
METADATA = ['OBJECT_NAME', 'OBJECT_ID', 'CENTER_NAME', 'REF_FRAME', 'TIME_SYSTEM',
            'MEAN_ELEMENT_THEORY']
MEAN_ELEMENTS = ['EPOCH', 'MEAN_MOTION', 'ECCENTRICITY', 'INCLINATION', 'RA_OF_ASC_NODE',
                 'ARG_OF_PERICENTER', 'MEAN_ANOMALY']
TLE_PARAMETERS = ['EPHEMERIS_TYPE', 'CLASSIFICATION_TYPE', 'NORAD_CAT_ID', 'ELEMENT_SET_NO',
                  'REV_AT_EPOCH', 'BSTAR', 'MEAN_MOTION_DOT', 'MEAN_MOTION_DDOT']


def records(path):
    with open(path, 'rb') as f:
        lines = f.read().decode('cp437').splitlines()
    for n in range(len(lines) // 3):
        name, line1, line2 = lines[3 * n:3 * n + 3]
        sat = Satrec.twoline2rv(line1, line2)
        yield export_omm(sat, name.rstrip())


def text(value):
    return value if isinstance(value, str) else repr(value)


def csv_field(value):
    value = text(value)
    return '"' + value.replace('"', '""') + '"' if ',' in value or '"' in value else value


def main(source, outdir):
    recs = list(records(source))
    with open(os.path.join(outdir, 'sets.csv'), 'w', newline='') as f:
        f.write(','.join(CSV_KEYS) + '\r\n')
        for r in recs:
            f.write(','.join(csv_field(r[k]) for k in CSV_KEYS) + '\r\n')
    with open(os.path.join(outdir, 'sets.json'), 'w') as f:
        json.dump(recs, f, indent=1)
    spacetrack = []
    for r in recs:
        s = {'CCSDS_OMM_VERS': '2.0', 'COMMENT': 'GENERATED VIA SPACE-TRACK.ORG API',
             'CREATION_DATE': '2018-01-21T12:00:00', 'ORIGINATOR': '18 SPCS'}
        s.update((k, text(v)) for k, v in r.items())
        s.update({'SEMIMAJOR_AXIS': '7000.000', 'DECAY_DATE': None, 'GP_ID': '123456789'})
        spacetrack.append(s)
    with open(os.path.join(outdir, 'spacetrack.json'), 'w') as f:
        json.dump(spacetrack, f)
    with open(os.path.join(outdir, 'sets.xml'), 'w') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<ndm xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n')
        for r in recs:
            f.write('<omm id="CCSDS_OMM_VERS" version="2.0"><header><CREATION_DATE/><ORIGINATOR/></header>'
                    '<body><segment><metadata>')
            f.write(''.join('<%s>%s</%s>' % (k, escape(text(r[k])), k) for k in METADATA))
            f.write('</metadata><data><meanElements>')
            f.write(''.join('<%s>%s</%s>' % (k, escape(text(r[k])), k) for k in MEAN_ELEMENTS))
            f.write('</meanElements><tleParameters>')
            f.write(''.join('<%s>%s</%s>' % (k, escape(text(r[k])), k) for k in TLE_PARAMETERS))
            f.write('</tleParameters></data></segment></body></omm>\n')
        f.write('</ndm>\n')
    with open(os.path.join(outdir, 'sets.kvn'), 'w') as f:
        for r in recs:
            f.write('CCSDS_OMM_VERS = 2.0\nCOMMENT written from a two-line set\n')
            f.write('CREATION_DATE = 2018-01-21T12:00:00\nORIGINATOR = QUARVO TESTS\n\n')
            for k in METADATA + MEAN_ELEMENTS + TLE_PARAMETERS:
                f.write('%-20s = %s\n' % (k, text(r[k])))
            f.write('\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
