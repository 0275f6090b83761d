#!/usr/bin/env python3
"""The game's window against the floor program (bench/floor.cpp), side by side in one run.

The floor runs on both renderers, software and gpu; the game runs its battle and a new player's
first screen (the advertisement question dimming the battle) on each, against the floor on the
same renderer. Prints exec -> first frame, CPU per frame, frames a second and peak memory, and
the ratios. Needs a display: `./dev bench` runs it under Xvfb.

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
    """Starts `command`; returns (seconds from exec to its first frame, CPU seconds, peak kB,
    wall seconds)."""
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
    return first, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, time.monotonic() - started


def measure(make_command, frames, repeats):
    """(median first frame, CPU per frame, peak kB, frames a second after the first)."""
    ones = [run(make_command(1)) for _ in range(repeats)]
    firsts = [first for first, _, _, _ in ones]
    one_cpu = statistics.median(cpu for _, cpu, _, _ in ones)
    one_wall = statistics.median(wall for _, _, _, wall in ones)
    _, many_cpu, peak, many_wall = run(make_command(frames + 1))
    return (statistics.median(firsts), (many_cpu - one_cpu) / frames, peak,
            frames / max(many_wall - one_wall, 1e-6))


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
        def game_command(renderer, screen):
            def make(frames):
                shutil.rmtree(os.path.join(data, "save"), ignore_errors=True)
                # A new player with advertisements is asked the question over the battle.
                ads = ["--ads", "local"] if screen == "question" else ["--ads", "off"]
                return [game, "play", "--data-dir", os.path.join(data, "save"), *ads,
                        "--no-tutorial", "--renderer", renderer, "--frames", str(frames)]
            return make

        results = {}
        # Interleaved: each renderer's floor beside the game on it.
        for renderer in ("software", "gpu"):
            results[("floor", renderer)] = measure(
                lambda n, r=renderer: [floor, "--frames", str(n), "--renderer", r],
                args.frames, args.repeats)
            for screen in ("battle", "question"):
                results[(f"game {screen}", renderer)] = measure(
                    game_command(renderer, screen), args.frames, args.repeats)
    finally:
        shutil.rmtree(data, ignore_errors=True)

    print(f"{'program':24} {'renderer':9} {'exec->frame':>12} {'CPU/frame':>10} {'fps':>6} "
          f"{'peak RSS':>9}  ratios to the floor on the same renderer")
    for (name, renderer), (first, cpu, peak, fps) in results.items():
        floor_first, floor_cpu, floor_peak, _ = results[("floor", renderer)]
        print(f"{name:24} {renderer:9} {first * 1000:9.1f} ms {cpu * 1000:7.2f} ms {fps:6.1f} "
              f"{peak / 1024:6.1f} MB  first frame {first / floor_first:.2f}x, "
              f"CPU/frame {cpu / floor_cpu:.2f}x, RSS {(peak - floor_peak) / 1024:+.1f} MB")

if __name__ == "__main__":
    main()
