#!/usr/bin/env python3
# The unattended /P /V run on 30,000 sets from process start to exit, measured three ways
# against its goals:
#   wall time     within 3 times that of `cp` of the same file (median of 5 runs each);
#   instructions  per set within 1.2 times those of the 1000-set run (callgrind);
#   peak memory   below 3 times the file's size plus the peak of `quarvo --version`
#                 (the child's ru_maxrss).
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
SETS = 30000
RUN = ['/P', '/V', '/Ielements.tle', '/Osatele']


def capacity(sets):
    return [f'--max-sets={sets}'] if sets > 1000 else []


def spawn(args, cwd):
    """Runs args in cwd without a terminal; gives the exit status, wall seconds and peak KiB."""
    start = time.perf_counter()
    child = subprocess.Popen(args, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, seconds, usage.ru_maxrss


def fresh(work, source):
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    shutil.copy(source, os.path.join(work, 'ELEMENTS.TLE'))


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
    for sets in (1000, SETS):
        subprocess.run([writer, str(sets), os.path.join(files, f'{sets}.TLE')], check=True)
    large = os.path.join(files, f'{SETS}.TLE')
    size = os.path.getsize(large)

    fresh(work, large)
    status, _, _ = spawn([quarvo] + capacity(SETS) + RUN, work)
    if status != 0:
        print(f'the /P /V run on {SETS} sets ended with status {status}: it needs --max-sets', file=sys.stderr)
        sys.exit(1)

    runs, copies, peaks = [], [], []
    for _ in range(5):
        fresh(work, large)
        _, seconds, peak = spawn([quarvo] + capacity(SETS) + RUN, work)
        runs.append(seconds)
        peaks.append(peak)
        _, seconds, _ = spawn(['/bin/cp', 'ELEMENTS.TLE', 'COPY.TLE'], work)
        copies.append(seconds)
    run, copy = statistics.median(runs), statistics.median(copies)
    report(f'wall time of /P /V on {SETS} sets within 3 times cp of the file',
           f'{run * 1000:.1f} ms against {copy * 1000:.1f} ms, {run / copy:.2f} times', run / copy <= 3)

    if shutil.which('valgrind'):
        small = instructions(work, os.path.join(files, '1000.TLE'), RUN)
        big = instructions(work, large, capacity(SETS) + RUN)
        per_small, per_big = small / 1000, big / SETS
        report('instructions a set of the 30,000-set run within 1.2 times those of the 1000-set run',
               f'{per_big:,.0f} against {per_small:,.0f} ({big:,} and {small:,}), {per_big / per_small:.2f} times',
               per_big / per_small <= 1.2)
    else:
        print('valgrind is not installed: no instruction counts', file=sys.stderr)

    _, _, version_peak = spawn([quarvo, '--version'], work)
    peak = max(peaks)
    bound = 3 * size // 1024 + version_peak
    report(f'peak memory of /P /V on {SETS} sets below 3 times the file ({size // 1024} KiB) plus --version\'s peak',
           f'{peak:,} KiB against {bound:,} KiB ({version_peak:,} KiB at start)', peak < bound)

sys.exit(1 if failed else 0)
