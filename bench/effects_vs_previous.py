#!/usr/bin/env python3
"""Effects in flight against a previous build's quiet tick, both measured in one run.

    bench/effects_vs_previous.py BUILD_DIR PREVIOUS_BUILD_DIR [--rounds N]

Runs `bench/effects_bench` (ten effects a tick) and `bench/battle_effects_bench` (five numbers
and five coins a tick) of both builds in turn, each pinned to the same core, `--rounds` times
(default 9). Prints the medians of each build's quiet and busy tick and, from each round's runs,
this build's busy tick over the previous build's quiet tick, over its own quiet tick, and over
the previous build's busy tick. Build the previous commit with this build's benchmark files, so
that both measure the same thing.
"""
import argparse
import json
import os
import statistics
import subprocess

CASES = [("effects_bench", "BM_EffectsTick/10"), ("battle_effects_bench", "BM_BattleEffectsTick/5")]


def counters(build, program, case, core):
    """quiet_us and busy_us of one run of `case`."""
    command = [os.path.join(build, "bench", program), f"--benchmark_filter=^{case}/",
               "--benchmark_format=json"]
    output = subprocess.run(command, check=True, capture_output=True, text=True,
                            preexec_fn=lambda: os.sched_setaffinity(0, {core})).stdout
    (result,) = json.loads(output)["benchmarks"]
    return result["quiet_us"], result["busy_us"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("previous")
    parser.add_argument("--rounds", type=int, default=9)
    args = parser.parse_args()
    core = max(os.sched_getaffinity(0))
    builds = {"this": args.build, "previous": args.previous}
    runs = {(name, case): [] for name in builds for _, case in CASES}
    for done in range(args.rounds):
        for program, case in CASES:
            for name, build in builds.items():
                runs[(name, case)].append(counters(build, program, case, core))
        print(f"[{done + 1}/{args.rounds}]", flush=True)

    for _, case in CASES:
        report(case, runs[("this", case)], runs[("previous", case)])


def report(case, this, previous):
    """`this` and `previous`: (quiet, busy) of each round, in the same order."""
    median = statistics.median
    print(f"{case}: busy {median(b for _, b in this):.2f} us, quiet "
          f"{median(q for q, _ in this):.2f} us; previous busy {median(b for _, b in previous):.2f}"
          f" us, quiet {median(q for q, _ in previous):.2f} us (medians)")
    # Ratios within each round: the two builds ran moments apart, so a machine that speeds up
    # and slows down between rounds moves both.
    rounds = list(zip(this, previous))
    over_previous_quiet = median(mine[1] / theirs[0] for mine, theirs in rounds)
    over_own_quiet = median(mine[1] / mine[0] for mine, _ in rounds)
    over_previous_busy = median(mine[1] / theirs[1] for mine, theirs in rounds)
    print(f"  busy over the previous quiet tick {over_previous_quiet:.2f}, over its own quiet "
          f"tick {over_own_quiet:.2f}, over the previous busy tick {over_previous_busy:.2f} "
          f"(medians of each round's)")


if __name__ == "__main__":
    main()
