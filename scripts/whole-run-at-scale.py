#!/usr/bin/env python3
# The unattended runs on catalogues of 30,000, 100,000 and 1,000,000 sets, from process start
# to exit, measured against their floor and their goals:
#   wall time     /P /V within 1.5 times the floor, /P and /E within 1.3 times (median of 5
#                 runs each). The floor is write_floor: the file read, then twice written to
#                 a temporary file, forced to disk and renamed, which the /P /V run must do
#                 at least (the corrected input and the output).
#   instructions  a set of the 1,000,000-set /P /V run within 1.1 times a set of the 30,000-
#                 set run, and a set of the 30,000-set run within 1.2 times a set of the
#                 1000-set run (callgrind, process start to exit).
#   peak memory   of each run on 1,000,000 sets within 1.5 times the file's size, and of the
#                 pipelines /P /V /I- /O- and /P /I- /O- on 400,000 and 1,000,000 sets, the
#                 catalogue sent through a pipe (the maximum resident set that GNU time
#                 reports; the ru_maxrss of a child of this script would start from the
#                 script's own).
# The files are made by write_scaled_sets, the benchmarks' generator. Prints one line a goal
# and exits 1 when one is not met.
# Usage: whole-run-at-scale.py [BUILD_DIR]   (default build/bench)
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/bench')
quarvo = os.path.join(build, 'quarvo')
writer = os.path.join(build, 'write_scaled_sets')
floor_program = os.path.join(build, 'write_floor')
SIZES = (30000, 100000, 1000000)
LARGEST = SIZES[-1]
PIPELINE_SETS = (400000, 1000000)
PIPELINES = {'/P /V /I- /O-': ['/P', '/V', '/I-', '/O-'], '/P /I- /O-': ['/P', '/I-', '/O-']}
REPEATS = 5
RUNS = {'/P /V': ['/P', '/V'], '/P': ['/P'], '/E': ['/E']}
GOALS = {'/P /V': 1.5, '/P': 1.3, '/E': 1.3}
FILES = ['/Ielements.tle', '/Osatele']


def capacity(sets):
    return [f'--max-sets={sets}'] if sets > 1000 else []


def fresh(work, source):
    """The work folder holding only the catalogue as ELEMENTS.TLE, on disk before a run starts."""
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    shutil.copy(source, os.path.join(work, 'ELEMENTS.TLE'))
    os.sync()


def wall(args, cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL):
    """Runs args in cwd without a terminal; gives the exit status and the wall seconds."""
    start = time.perf_counter()
    status = subprocess.run(args, cwd=cwd, stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL).returncode
    return status, time.perf_counter() - start


def peak_kib(args, cwd, piped=None, stdout=None):
    """The peak resident memory in KiB of args run in cwd, as GNU time sees it; `piped` is a
    file that cat sends to its standard input through a pipe. The kernel starts a process's
    peak from that of the process that made it, so the run is made by time, a small program,
    and not by this script."""
    report = os.path.join(cwd, '..', 'peak.txt')
    sender = subprocess.Popen(['cat', piped], stdout=subprocess.PIPE) if piped else None
    with open(stdout or os.devnull, 'wb') as taken:
        subprocess.run(['/usr/bin/time', '-f', '%M', '-o', report] + args, cwd=cwd,
                       stdin=sender.stdout if sender else subprocess.DEVNULL, stdout=taken,
                       stderr=subprocess.DEVNULL)
    if sender:
        sender.stdout.close()
        sender.wait()
    with open(report) as f:
        return int(f.read().split()[-1])


def instructions(work, source, args):
    fresh(work, source)
    out = subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=/dev/null', quarvo] + args,
                         cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True)
    for line in out.stderr.splitlines():
        if 'Collected :' in line:
            return int(line.split()[-1])
    return None


failed = 0


def report(goal, now, met):
    global failed
    failed += not met
    print(f'{goal}: {now}: {"met" if met else "NOT met"}')


with tempfile.TemporaryDirectory() as top:
    files, work = os.path.join(top, 'files'), os.path.join(top, 'work')
    os.mkdir(files)
    os.mkdir(work)
    catalogue = {}
    for sets in sorted({1000, *PIPELINE_SETS, *SIZES}):
        catalogue[sets] = os.path.join(files, f'{sets}.TLE')
        subprocess.run([writer, str(sets), catalogue[sets]], check=True)

    for sets in SIZES:
        fresh(work, catalogue[sets])
        status, _ = wall([quarvo] + capacity(sets) + RUNS['/P /V'] + FILES, work)
        if status != 0:
            print(f'the /P /V run on {sets} sets ended with status {status}', file=sys.stderr)
            sys.exit(1)
        times = {name: [] for name in ['floor'] + list(RUNS)}
        for _ in range(REPEATS):
            fresh(work, catalogue[sets])
            times['floor'].append(wall([floor_program, 'ELEMENTS.TLE', 'ELEMENTS.TLE', 'SATELE.TLE'], work)[1])
            for name, args in RUNS.items():
                fresh(work, catalogue[sets])
                times[name].append(wall([quarvo] + capacity(sets) + args + FILES, work)[1])
        floor = statistics.median(times['floor'])
        print(f'{sets:,} sets ({os.path.getsize(catalogue[sets]) / 1e6:.1f} MB): floor {floor * 1000:.1f} ms')
        for name in RUNS:
            run = statistics.median(times[name])
            report(f'  {name} within {GOALS[name]} times the floor', f'{run * 1000:.1f} ms, {run / floor:.2f} times',
                   run / floor <= GOALS[name])

    if shutil.which('valgrind'):
        counts = {sets: instructions(work, catalogue[sets], capacity(sets) + RUNS['/P /V'] + FILES)
                  for sets in (1000, SIZES[0], LARGEST)}
        per = {sets: counts[sets] / sets for sets in counts}
        report(f'instructions a set of /P /V on {LARGEST:,} sets within 1.1 times those on {SIZES[0]:,}',
               f'{per[LARGEST]:,.0f} against {per[SIZES[0]]:,.0f} ({counts[LARGEST]:,} and {counts[SIZES[0]]:,}), '
               f'{per[LARGEST] / per[SIZES[0]]:.3f} times', per[LARGEST] / per[SIZES[0]] <= 1.1)
        report(f'instructions a set of /P /V on {SIZES[0]:,} sets within 1.2 times those on 1000',
               f'{per[SIZES[0]]:,.0f} against {per[1000]:,.0f}, {per[SIZES[0]] / per[1000]:.2f} times',
               per[SIZES[0]] / per[1000] <= 1.2)
    else:
        print('valgrind is not installed: no instruction counts', file=sys.stderr)

    size_kib = os.path.getsize(catalogue[LARGEST]) / 1024
    for name, args in RUNS.items():
        fresh(work, catalogue[LARGEST])
        peak = peak_kib([quarvo] + capacity(LARGEST) + args + FILES, work)
        report(f'peak memory of {name} on {LARGEST:,} sets within 1.5 times the file ({size_kib:,.0f} KiB)',
               f'{peak:,} KiB, {peak / size_kib:.2f} times', peak <= 1.5 * size_kib)
    for sets in PIPELINE_SETS:
        pipe_kib = os.path.getsize(catalogue[sets]) / 1024
        for name, args in PIPELINES.items():
            fresh(work, catalogue[sets])
            peak = peak_kib([quarvo] + capacity(sets) + args, work, piped=catalogue[sets],
                            stdout=os.path.join(work, 'OUT.TLE'))
            report(f'peak memory of the pipeline {name} on {sets:,} sets within 1.5 times the file '
                   f'({pipe_kib:,.0f} KiB)', f'{peak:,} KiB, {peak / pipe_kib:.2f} times', peak <= 1.5 * pipe_kib)

sys.exit(1 if failed else 0)
