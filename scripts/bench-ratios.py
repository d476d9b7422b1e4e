#!/usr/bin/env python3
# Reads the JSON results of quarvo_bench (--benchmark_out) and prints, for each benchmark run
# on 1000 and on 30,000 sets (its last argument), both times and their ratio against the goal
# of growing no faster than n log n: under 50 times, the sort under 150 times.
# Usage: bench-ratios.py RESULTS.json
import json
import sys

SMALL, LARGE = '1000', '30000'
SORTS = ('BM_ShellSortTable', 'BM_SortElementFile')

runs = {}
for run in json.load(open(sys.argv[1]))['benchmarks']:
    if run.get('run_type') == 'aggregate' and run.get('aggregate_name') != 'median':
        continue
    name = run['run_name']
    base, _, sets = name.rpartition('/')
    if sets not in (SMALL, LARGE) or 'error_occurred' in run:
        continue
    runs.setdefault(base, {})[sets] = run['real_time' if run.get('real_time_used', False) else 'cpu_time'], run['time_unit']

failed = 0
print(f"{'benchmark':<44}{'1000 sets':>14}{'30,000 sets':>14}{'ratio':>9}  goal")
for base, sizes in runs.items():
    if SMALL not in sizes or LARGE not in sizes:
        continue
    (small, unit), (large, _) = sizes[SMALL], sizes[LARGE]
    goal = 150 if base.startswith(SORTS) else 50
    ratio = large / small
    met = ratio < goal
    failed += not met
    print(f"{base:<44}{small:>11.3f} {unit:<2}{large:>11.3f} {unit:<2}{ratio:>9.1f}  under {goal}: {'met' if met else 'NOT met'}")
sys.exit(1 if failed else 0)
