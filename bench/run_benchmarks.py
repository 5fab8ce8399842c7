#!/usr/bin/env python3
"""Runs the benchmarks in a release build and prints one table of figures.

Start-up runs the program's own start-up path (A) and the plain-Qt floor (B)
alternately on the current display; the other figures come from in-process
benchmarks. With --windows instead, the Windows build's two start-up programs
run the same way under Wine. Run it on an X server, as scripts/bench does.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time


def run_once(program, runner):
    """CPU seconds, wall seconds and peak resident KiB of one whole run."""
    start = time.perf_counter()
    process = subprocess.Popen([*runner, program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{program} ended with status {process.returncode}")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss


def startup(programs, pairs, warmup, runner=()):
    for _ in range(warmup):
        for program in programs:
            run_once(program, runner)
    runs = [[], []]
    for _ in range(pairs):
        for side, program in enumerate(programs):
            runs[side].append(run_once(program, runner))
    kubolan, floor = runs

    def median(side, field):
        return statistics.median(run[field] for run in side)

    def ratio(field):
        return statistics.median(a[field] / b[field] for a, b in zip(kubolan, floor) if b[field] > 0)

    return {
        "cpu": (median(kubolan, 0), median(floor, 0), ratio(0)),
        "wall": (median(kubolan, 1), median(floor, 1), ratio(1)),
        "memory": (median(kubolan, 2), median(floor, 2)),
    }


def windows_startup(build, pairs, warmup):
    """Start-up of the Windows build under Wine, with one Wine server kept for all runs
    so that each run pays only for starting its own process."""
    os.environ["WINEPREFIX"] = os.path.abspath(os.path.join(build, "wine", "dpi-96"))
    os.environ["WINEDEBUG"] = "-all"
    subprocess.run(["wineserver", "-p"], check=True)
    try:
        programs = [os.path.join(build, "bin", name) for name in ("startup_kubolan.exe", "startup_floor.exe")]
        return startup(programs, pairs, warmup, runner=("wine",))
    finally:
        subprocess.run(["wineserver", "-k"], check=False)


def generate(build):
    output = subprocess.run([os.path.join(build, "bench", "generate_bench")], check=True,
                            capture_output=True, text=True).stdout
    return json.loads(output.strip().splitlines()[-1])


def table(build):
    output = subprocess.run([os.path.join(build, "bench", "table_bench"), "--benchmark_format=json",
                             "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true"],
                            check=True, capture_output=True, text=True).stdout
    medians = {b["run_name"]: b["real_time"] for b in json.loads(output)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    return medians["TableGeneration"], medians["BareMultiplyAdds"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", help="a release build for this system")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--windows", help="a release cross build for Windows, run under Wine")
    args = parser.parse_args()

    def holds(ok):
        return "yes" if ok else "**no**"

    print(f"Start-up: {args.pairs} alternating pairs after {args.warmup} warm-up pairs; "
          f"ratios are medians of the pairs' ratios.\n")
    print("| Figure | Kubolan | Reference | Ratio | Target | Holds |")
    print("|---|---|---|---|---|---|")
    rows = native_rows(args, holds) if args.build else []
    if args.windows:
        rows += windows_rows(args, holds)
    for row in rows:
        print("| " + " | ".join(row) + " |")


def native_rows(args, holds):
    start = startup([os.path.join(args.build, "bench", name) for name in ("startup_kubolan", "startup_floor")],
                    args.pairs, args.warmup)
    gen = generate(args.build)
    generation, bare = table(args.build)
    memory = start["memory"]
    memory_excess = (memory[0] - memory[1]) / 1024
    handler_share = gen["handler_fresh_ns"] / gen["repaint_ns"]
    return startup_rows("Start-up to first frame", start, holds) + [
        ("Start-up peak resident memory (median)", f"{memory[0] / 1024:.1f} MiB", f"{memory[1] / 1024:.1f} MiB (floor)",
         f"{memory_excess:+.2f} MiB", "<= +2 MiB", holds(memory_excess <= 2)),
        ("Button1Click into an empty grid (median)", f"{gen['handler_fresh_ns'] / 1e3:.1f} µs",
         f"{gen['repaint_ns'] / 1e3:.1f} µs (repaint)", f"{handler_share:.3f}", "<= 0.10", holds(handler_share <= 0.10)),
        ("Button1Click again, texts unchanged (median)", f"{gen['handler_again_ns'] / 1e3:.1f} µs",
         f"{gen['repaint_ns'] / 1e3:.1f} µs (repaint)", f"{gen['handler_again_ns'] / gen['repaint_ns']:.3f}", "", ""),
        ("Table generation (median of 9)", f"{generation:.0f} ns", f"{bare:.0f} ns (bare 2,010 multiply-adds)",
         f"{generation / bare:.3f}", "<= 1.5", holds(generation / bare <= 1.5)),
    ]


def windows_rows(args, holds):
    return startup_rows("Windows start-up under Wine", windows_startup(args.windows, args.pairs, args.warmup), holds)


def startup_rows(figure, start, holds):
    """CPU and wall time of a start-up against the floor's, each within 1.10 times it."""
    return [(f"{figure}, {name} (median)", f"{ours * 1e3:.1f} ms", f"{floor * 1e3:.1f} ms (floor)", f"{ratio:.3f}",
             "<= 1.10", holds(ratio <= 1.10))
            for name, (ours, floor, ratio) in (("CPU", start["cpu"]), ("wall", start["wall"]))]


if __name__ == "__main__":
    main()
