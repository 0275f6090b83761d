#!/usr/bin/env python3
"""The game's window against the floor program (bench/floor.cpp), side by side in one run.

Prints exec -> first frame, CPU per frame at 60 fps and peak memory of both, and the ratios.
Needs a display: `./dev bench` runs it under Xvfb.

    bench/window_bench.py BUILD_DIR [--frames 600] [--repeats 5]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def run(command):
    """Starts `command`; returns (seconds from exec to its first frame, CPU seconds, peak kB)."""
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    first = None
    for line in process.stdout:
        if line.startswith("first frame "):
            first = float(line.split()[2]) - started
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0 or first is None:
        raise SystemExit(f"{command[0]} failed (exit {process.returncode})")
    return first, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def measure(make_command, frames, repeats):
    ones = [run(make_command(1)) for _ in range(repeats)]
    firsts = [first for first, _, _ in ones]
    one_cpu = statistics.median(cpu for _, cpu, _ in ones)
    _, many_cpu, peak = run(make_command(frames + 1))
    return statistics.median(firsts), (many_cpu - one_cpu) / frames, peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--frames", type=int, default=600)
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()
    floor = os.path.join(args.build, "bench", "floor")
    game = os.path.join(args.build, "brindlemoor")
    data = tempfile.mkdtemp(prefix="brindlemoor-window-bench-")
    try:
        def game_command(renderer):
            def make(frames):
                shutil.rmtree(os.path.join(data, "save"), ignore_errors=True)
                return [game, "play", "--data-dir", os.path.join(data, "save"), "--ads", "off",
                        "--no-tutorial", "--renderer", renderer, "--frames", str(frames)]
            return make

        results = {"floor": measure(lambda n: [floor, "--frames", str(n)], args.frames, args.repeats)}
        for renderer in ("auto", "gpu", "software"):
            results[f"game --renderer {renderer}"] = measure(game_command(renderer), args.frames,
                                                             args.repeats)
    finally:
        shutil.rmtree(data, ignore_errors=True)

    floor_first, floor_cpu, floor_peak = results["floor"]
    print(f"{'program':28} {'exec->frame':>12} {'CPU/frame':>10} {'peak RSS':>9}  ratios to the floor")
    for name, (first, cpu, peak) in results.items():
        print(f"{name:28} {first * 1000:9.1f} ms {cpu * 1000:7.2f} ms {peak / 1024:6.1f} MB  "
              f"first frame {first / floor_first:.2f}x, CPU/frame {cpu / floor_cpu:.2f}x, "
              f"RSS +{(peak - floor_peak) / 1024:.1f} MB")


if __name__ == "__main__":
    main()
