#!/usr/bin/env python3
# The unattended /P /V run on 30,000 sets from process start to exit, measured three ways
# against its goals:
#   wall time     within 3 times that of `cp` of the same file (median of 5 runs each);
#   instructions  per set within 1.2 times those of the 1000-set run (callgrind);
#   peak memory   below 3 times the file's size plus the peak of `quarvo --version`
#                 (the maximum resident set that GNU time reports; the ru_maxrss of a child
#                 of this script would start from the script's own).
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
    """Runs args in cwd without a terminal; gives the exit status and the wall seconds."""
    start = time.perf_counter()
    status = subprocess.run(args, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL).returncode
    return status, time.perf_counter() - start


def peak_kib(args, cwd):
    """The peak resident memory in KiB of args run in cwd, as GNU time sees it. The kernel
    starts a process's peak from that of the process that made it, so the run is made by
    time, a small program, and not by this script."""
    report = os.path.join(cwd, '..', 'peak.txt')
    subprocess.run(['/usr/bin/time', '-f', '%M', '-o', report] + args, cwd=cwd, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report) as f:
        return int(f.read().split()[-1])


def fresh(work, source):
    for name in os.listdir(work):
        os.remove(os.path.join(work, name))
    shutil.copy(source, os.path.join(work, 'ELEMENTS.TLE'))


def synced_writes(work, source, times):
    """The wall seconds of writing the file's bytes `times` times as the safe replacement does:
    each beside its place, forced to disk, then renamed into place."""
    with open(source, 'rb') as f:
        data = f.read()
    start = time.perf_counter()
    for k in range(times):
        temp, target = os.path.join(work, f'.synced{k}.tmp'), os.path.join(work, f'SYNCED{k}.TLE')
        fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.write(fd, data)
        os.fsync(fd)
        os.close(fd)
        os.rename(temp, target)
    return time.perf_counter() - start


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
    status, _ = spawn([quarvo] + capacity(SETS) + RUN, work)
    if status != 0:
        print(f'the /P /V run on {SETS} sets ended with status {status}: it needs --max-sets', file=sys.stderr)
        sys.exit(1)

    runs, copies, peaks, writes = [], [], [], []
    for _ in range(5):
        fresh(work, large)
        _, seconds = spawn([quarvo] + capacity(SETS) + RUN, work)
        runs.append(seconds)
        _, seconds = spawn(['/bin/cp', 'ELEMENTS.TLE', 'COPY.TLE'], work)
        copies.append(seconds)
        fresh(work, large)
        writes.append(synced_writes(work, large, 2))
    run, copy, floor = statistics.median(runs), statistics.median(copies), statistics.median(writes)
    report(f'wall time of /P /V on {SETS} sets within 3 times cp of the file',
           f'{run * 1000:.1f} ms against {copy * 1000:.1f} ms, {run / copy:.2f} times', run / copy <= 3)
    # What the run cannot go below: its two files written as the safe replacement writes them.
    print(f'  the file written twice and forced to disk, by itself: {floor * 1000:.1f} ms, '
          f'{floor / copy:.2f} times cp')

    if shutil.which('valgrind'):
        small = instructions(work, os.path.join(files, '1000.TLE'), RUN)
        big = instructions(work, large, capacity(SETS) + RUN)
        per_small, per_big = small / 1000, big / SETS
        report('instructions a set of the 30,000-set run within 1.2 times those of the 1000-set run',
               f'{per_big:,.0f} against {per_small:,.0f} ({big:,} and {small:,}), {per_big / per_small:.2f} times',
               per_big / per_small <= 1.2)
    else:
        print('valgrind is not installed: no instruction counts', file=sys.stderr)

    for _ in range(3):
        fresh(work, large)
        peaks.append(peak_kib([quarvo] + capacity(SETS) + RUN, work))
    version_peak = peak_kib([quarvo, '--version'], work)
    peak = max(peaks)
    bound = 3 * size // 1024 + version_peak
    report(f'peak memory of /P /V on {SETS} sets below 3 times the file ({size // 1024} KiB) plus --version\'s peak',
           f'{peak:,} KiB against {bound:,} KiB ({version_peak:,} KiB at start)', peak < bound)

sys.exit(1 if failed else 0)
