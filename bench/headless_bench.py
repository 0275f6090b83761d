#!/usr/bin/env python3
"""Headless figures of one build, and their ratios to a previous build's when one is given.

    bench/headless_bench.py BUILD_DIR [--previous OLD_BINARY]

CPU of a seeded battle hour, exec -> battle scene, resident memory after 10 game hours against
after 1, and the shipped size (stripped binary, content, fonts and the libraries a base system
does not have). Each run gets a fresh data folder.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time

LOADING_SECONDS = 1.5  # game seconds of the loading screen before the battle scene


def run(binary, seconds, dump=None):
    """Wall seconds, CPU seconds and peak kB of a headless run of `seconds` game seconds."""
    data = tempfile.mkdtemp(prefix="brindlemoor-headless-bench-")
    try:
        command = [binary, "run", "--headless", "--ads", "off", "--seed", "7", "--data-dir",
                   os.path.join(data, "save"), "--seconds", str(seconds)]
        if dump is not None:
            command += ["--dump", os.path.join(data, "dump.json")]
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit(f"{' '.join(command)} failed")
        if dump is not None:
            with open(os.path.join(data, "dump.json")) as f:
                dump.update(json.load(f))
        return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss
    finally:
        shutil.rmtree(data, ignore_errors=True)


def figures(binary):
    hours = [run(binary, 3600) for _ in range(5)]
    hour_cpu = statistics.median(cpu for _, cpu, _ in hours)
    end = {}
    run(binary, LOADING_SECONDS, end)
    if end.get("scene") != "3.Scene-Dev":
        raise SystemExit(f"no battle after {LOADING_SECONDS} s of loading screen")
    to_battle = statistics.median(run(binary, LOADING_SECONDS)[0] for _ in range(7))
    one_hour = statistics.median(peak for _, _, peak in hours)
    ten_hours = run(binary, 36000)[2]
    return {"hour CPU s": hour_cpu, "exec->battle ms": to_battle * 1000,
            "RSS 10 h - 1 h MB": (ten_hours - one_hour) / 1024}


# What every Linux system has: the C and C++ runtime. Everything else the binary loads is counted
# (a desktop has most of it, a bare system none of it).
BASE_SYSTEM = ("libc.so", "libm.so", "libstdc++.so", "libgcc_s.so", "ld-linux", "libpthread.so",
               "libdl.so", "librt.so", "linux-vdso")


def base_system_library(name):
    return name.startswith(BASE_SYSTEM)


def shipped_size(build, content, fonts):
    binary = os.path.join(build, "brindlemoor")
    with tempfile.TemporaryDirectory(prefix="brindlemoor-size-") as folder:
        stripped = os.path.join(folder, "brindlemoor")
        subprocess.run(["strip", "-o", stripped, binary], check=True)
        binary_size = os.path.getsize(stripped)
    content_size = sum(os.path.getsize(os.path.join(d, f))
                       for d, _, files in os.walk(content) for f in files)
    font_size = sum(os.path.getsize(font) for font in fonts)
    libraries = []
    for line in subprocess.run(["ldd", binary], capture_output=True, text=True).stdout.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[1] == "=>" and not base_system_library(parts[0]):
            libraries.append((os.path.basename(parts[2]), os.path.getsize(os.path.realpath(parts[2]))))
    return binary_size, content_size, font_size, libraries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--previous", help="an older build's brindlemoor, measured alongside")
    parser.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    parser.add_argument("--fonts", nargs="+",
                        default=["/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"],
                        help="the font files shipped (DejaVu Sans is only the fallback)")
    args = parser.parse_args()

    now = figures(os.path.join(args.build, "brindlemoor"))
    before = figures(args.previous) if args.previous else None
    for name, value in now.items():
        line = f"{name:20} {value:9.3f}"
        if before:
            ratio = value / before[name] if before[name] else float("nan")
            line += f"   previous {before[name]:9.3f}   ratio {ratio:.2f}"
        print(line)

    binary, content, fonts, libraries = shipped_size(args.build, args.content, args.fonts)
    mb = 1 / (1024 * 1024)
    print(f"stripped binary      {binary * mb:9.3f} MB")
    print(f"content              {content * mb:9.3f} MB")
    print(f"binary + content     {(binary + content) * mb:9.3f} MB (goal under 1.5)")
    print(f"fonts                {fonts * mb:9.3f} MB")
    needed = subprocess.run(["objdump", "-p", os.path.join(args.build, "brindlemoor")],
                            capture_output=True, text=True).stdout
    direct = [line.split()[1] for line in needed.splitlines() if line.strip().startswith("NEEDED")]
    for name, size in libraries:
        if name in direct:
            print(f"  {name:32} {size * mb:7.3f} MB (linked by the game)")
    total = binary + content + fonts + sum(size for _, size in libraries)
    print(f"libraries            {sum(size for _, size in libraries) * mb:9.3f} MB "
          f"({len(libraries)} beyond the C and C++ runtime, with what they load)")
    print(f"shipped              {total * mb:9.3f} MB")


if __name__ == "__main__":
    main()
