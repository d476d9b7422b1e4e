#!/usr/bin/env python3
# Runs two builds of the program on the same generated catalogues and compares everything
# the unattended runs leave behind: every file of the folder, byte for byte, the exit status
# and the line on standard error. A change made for speed must leave all of it as it was.
# The catalogues are made by write_scaled_sets and then varied: wrong check digits in
# every seventh set (the correction has work to do), plus signs, LF line ends, names with
# blanks after them, and a select file naming some of the sets. The ages in the log of /E
# are taken against the moment of the run: two runs a second apart may differ in their last
# decimal (a thousandth of a day), and only that is let pass. The pipeline runs (/I- /O-)
# send the catalogue through a pipe and compare what comes out on standard output too, on
# the catalogues above and on two more: one with a stray line two thirds of the way down
# (a set out of line, which the load repairs into FIXED.TLE and FAILED.TXT) and the clean
# one as OMM JSON (written by the old build), also after more blank lines than a file's first
# kilobytes, which are looked at for its form.
# Usage: compare-runs.py OLD_QUARVO NEW_QUARVO [BUILD_DIR] [SETS ...]
#        (default build/bench, 1000 and 30000 sets)
import os
import shutil
import subprocess
import sys
import tempfile

old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
build = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else 'build/bench')
sizes = [int(s) for s in sys.argv[4:]] or [1000, 30000]
writer = os.path.join(build, 'write_scaled_sets')

RUNS = [
    ['/P', '/V'],
    ['/P'],
    ['/E'],
    ['/E-5'],
    ['/P', '/V', '/B'],
    ['/P', '/V', '/Z'],
    ['/P', '/A'],
    ['/P', '/F'],
    ['/P', '/V', '/Scat.sel'],
]

# Runs with the catalogue on standard input; the merge takes CAT.TLE, the catalogue's file.
PIPE_RUNS = [
    ['/P', '/V', '/I-', '/O-'],
    ['/P', '/I-', '/O-'],
    ['/E', '/I-'],
    ['/P', '/V', '/Scat.sel', '/I-', '/O-'],
    ['/P', '/I-', '/Icat.tle', '/O-'],
    ['--newest', '/P', '/I-', '/O-'],
]


def variants(base):
    """The catalogue as written and varied; each a name and its bytes."""
    lines = base.split(b'\r\n')[:-1]
    sets = [lines[i:i + 3] for i in range(0, len(lines), 3)]
    damaged = []
    for n, (name, line1, line2) in enumerate(sets):
        if n % 7 == 3:
            line1 = line1[:68] + bytes([48 + (line1[68] - 47) % 10])
        if n % 11 == 5:
            line2 = line2[:68] + bytes([48 + (line2[68] - 46) % 10])
        if n % 13 == 2:
            name = name + b'   '
        damaged.append((name, line1, line2))
    plus = [(a, b[:53] + b'+' + b[54:] if b[53:54] == b' ' else b, c) for a, b, c in damaged]

    def text(sets, end=b'\r\n'):
        return b''.join(end.join(s) + end for s in sets)

    return [('clean', base), ('damaged', text(damaged)), ('plus', text(plus)), ('lf', text(damaged, b'\n'))]


def select_file(base):
    lines = base.split(b'\r\n')[:-1]
    entries = [lines[i + 1][2:7] + b':' + lines[i] for i in range(len(lines) - 3, 0, -9)]
    return b'\r\n'.join(entries + [b'99999:NOT THERE']) + b'\r\n'


def run(binary, work, content, select, sets, args, piped=False):
    """The exit status, standard error and every file left in the folder (standard output
    among them, as '(standard output)', for a piped run)."""
    shutil.rmtree(work, ignore_errors=True)
    os.mkdir(work)
    with open(os.path.join(work, 'CAT.TLE'), 'wb') as f:
        f.write(content)
    with open(os.path.join(work, 'CAT.SEL'), 'wb') as f:
        f.write(select)
    # A piped run has room for the merge of the catalogue with itself, up to the most sets.
    capacity = [f'--max-sets={min(2 * sets, 1000000) if piped else sets}'] if sets > 1000 or piped else []
    if piped:
        done = subprocess.run([binary] + capacity + args, cwd=work, input=content, capture_output=True)
    else:
        done = subprocess.run([binary] + capacity + args + ['/Icat.tle', '/Oout'], cwd=work,
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    files = {'(standard output)': done.stdout} if piped else {}
    for name in sorted(os.listdir(work)):
        with open(os.path.join(work, name), 'rb') as f:
            files[name] = f.read()
    return done.returncode, done.stderr, files


def out_of_line(content):
    """The catalogue with a stray line before the set two thirds of the way down."""
    lines = content.split(b'\r\n')
    at = len(lines) // 3 * 2 // 3 * 3
    return b'\r\n'.join(lines[:at] + [b'a stray line'] + lines[at:])


def as_omm(base, sets):
    """The catalogue as OMM JSON, as the old build writes it."""
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, 'CAT.TLE'), 'wb') as f:
            f.write(base)
        capacity = [f'--max-sets={sets}'] if sets > 1000 else []
        subprocess.run([old] + capacity + ['--format=json', '/P', '/Icat.tle', '/Oomm'], cwd=work, check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        written = [name for name in os.listdir(work) if name.startswith('OMM')]
        with open(os.path.join(work, written[0]), 'rb') as f:
            return f.read()


def ages_apart(a, b):
    """Whether two logs differ only in ages, each by a thousandth of a day at most."""
    lines_a, lines_b = a.split(b'\r\n'), b.split(b'\r\n')
    if len(lines_a) != len(lines_b):
        return False
    for x, y in zip(lines_a, lines_b):
        if x == y:
            continue
        if not (x.endswith(b' days old') and y.endswith(b' days old') and x[:27] == y[:27]):
            return False
        if abs(float(x[27:-9]) - float(y[27:-9])) > 0.0011:
            return False
    return True


def same(a, b):
    if a[:2] != b[:2] or sorted(a[2]) != sorted(b[2]):
        return False
    return all(a[2][name] == b[2][name] or (name == 'QUARVO.LOG' and ages_apart(a[2][name], b[2][name]))
               for name in a[2])


differences = 0
with tempfile.TemporaryDirectory() as top:
    for sets in sizes:
        made = os.path.join(top, f'{sets}.TLE')
        subprocess.run([writer, str(sets), made], check=True)
        with open(made, 'rb') as f:
            base = f.read()
        select = select_file(base)
        catalogues = variants(base)
        omm = as_omm(base, sets)
        piped = catalogues + [('out of line', out_of_line(catalogues[1][1])), ('omm json', omm),
                              ('omm json after 24 KiB of blank lines', b'\r\n' * 12288 + omm)]
        jobs = [(label, content, args, False) for label, content in catalogues for args in RUNS]
        jobs += [(label, content, args, True) for label, content in piped for args in PIPE_RUNS]
        for label, content, args, through_pipe in jobs:
            a = run(old, os.path.join(top, 'old'), content, select, sets, args, through_pipe)
            b = run(new, os.path.join(top, 'new'), content, select, sets, args, through_pipe)
            what = f'{sets} sets, {label}, {" ".join(args)}'
            if same(a, b):
                print(f'same: {what} ({len(a[2])} files, status {a[0]})')
                continue
            differences += 1
            print(f'DIFFERENT: {what}')
            if a[0] != b[0] or a[1] != b[1]:
                print(f'  status {a[0]} / {b[0]}, stderr {a[1]!r} / {b[1]!r}')
            for name in sorted(set(a[2]) | set(b[2])):
                if a[2].get(name) != b[2].get(name):
                    print(f'  {name} differs')
print(f'{differences} runs differ' if differences else 'every run left the same files')
sys.exit(1 if differences else 0)
