#!/usr/bin/env python3
"""Whole-process timings: runs commands in turns and prints each one's wall time and CPU time
(user + system, from the process's own resource usage), the best of the runs, and then the
ratio of the first command to each later one. (Peak memory is not among them: a child's
peak counts this script's own memory from before the child started its program;
/usr/bin/time -f %M gives it.)

    bench/proctime.py [--runs N] [--cwd DIR] [--goal G] NAME 'COMMAND' [NAME 'COMMAND' ...]

The runs alternate between the commands, so that a change in the machine's load meets all
of them alike. The best run is the one least disturbed by other work; the load average is
printed with the figures. A command that ends with a code other than 0 stops the script.
"""
import argparse
import os
import shlex
import subprocess
import sys
import time


def run_once(command, cwd):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(command, cwd=cwd, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"proctime: {shlex.join(command)} ended with {child.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cwd", default=None)
    parser.add_argument("--goal", type=float, default=None, help="the highest ratio the goal allows")
    parser.add_argument("pairs", nargs="+")
    args = parser.parse_args()
    if len(args.pairs) % 2:
        parser.error("NAME 'COMMAND' pairs")
    named = [(args.pairs[k], shlex.split(args.pairs[k + 1])) for k in range(0, len(args.pairs), 2)]

    best = {name: [float("inf"), float("inf")] for name, _ in named}
    for _ in range(args.runs):
        for name, command in named:
            wall, cpu = run_once(command, args.cwd)
            best[name] = [min(best[name][0], wall), min(best[name][1], cpu)]

    width = max(len(name) for name, _ in named)
    print(f"load average {os.getloadavg()[0]:.2f} on {os.cpu_count()} cores; best of {args.runs} runs")
    for name, _ in named:
        wall, cpu = best[name]
        print(f"  {name:<{width}}  wall {wall:7.3f} s  CPU {cpu:7.3f} s")
    first, (w0, c0) = named[0][0], best[named[0][0]]
    for name, _ in named[1:]:
        wall, cpu = best[name]
        goal = f"  (goal: at most {args.goal:g}×)" if args.goal else ""
        print(f"  {first} / {name}:  wall {w0 / wall:.2f}×  CPU {c0 / cpu:.2f}×{goal}")


if __name__ == "__main__":
    main()
