#!/usr/bin/env python3
"""The game's window against a bare SDL2 program, side by side on one display.

Runs the bare program (bench/bare) and the game at once, several times, and
prints the medians: CPU during the opening scene and while the game waits at
the title, frame intervals and lateness against each retrace's deadline (from
both programs' pacing logs) and the time to the first frame.

    window_bench.py --game build/divotcraft --bare build/bench/bare_window \
        --course build/courses [--runs 3] [--seconds 20]

DISPLAY must name the display to use (bench/run.sh starts Xvfb when there is
none).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
FRAME_MS = 1000.0 / 60.0
OPENING_END_S = 30.0  # the opening scene's 1,800 retraces
WAIT_SPAN_S = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def read_log(path):
    rows = []
    with open(path) as f:
        for line in f:
            deadline, reached, presented = line.split()
            rows.append((int(deadline), int(reached), presented == "1"))
    return rows


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def pacing(rows, launched_ns, first_s, last_s):
    """Interval and lateness figures of the retraces due in [first_s, last_s)."""
    window = [r for r in rows
              if first_s * 1e9 <= r[0] - launched_ns < last_s * 1e9]
    intervals = [(b[1] - a[1]) / 1e6 for a, b in zip(window, window[1:])]
    lateness = [(r[1] - r[0]) / 1e6 for r in window]
    first = next(r[1] for r in rows if r[2])
    return {
        "mean": statistics.fmean(intervals),
        "p99 interval": percentile(intervals, 99),
        "worst interval": max(intervals),
        "p99 late": percentile(lateness, 99),
        "worst late": max(lateness),
        "first": (first - launched_ns) / 1e6,
    }


def one_run(args, scratch):
    play_dir = os.path.join(scratch, "play")
    shutil.rmtree(play_dir, ignore_errors=True)
    shutil.copytree(args.course, play_dir)
    game_log = os.path.join(scratch, "game.log")
    bare_log = os.path.join(scratch, "bare.log")
    total_s = OPENING_END_S + 2 + WAIT_SPAN_S + 1
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    bare_start = time.monotonic_ns()
    bare = subprocess.Popen([args.bare, "--seconds", str(total_s), "--pacing-log", bare_log],
                            env=env)
    game_start = time.monotonic_ns()
    game = subprocess.Popen([args.game, "--pacing-log", game_log], cwd=play_dir, env=env,
                            stdout=subprocess.DEVNULL)
    start = game_start / 1e9

    def at(t):
        time.sleep(max(0.0, start + t - time.monotonic()))
        return {"game": cpu_seconds(game.pid), "bare": cpu_seconds(bare.pid)}

    opening_from = at(1.0)
    opening_to = at(1.0 + args.seconds)
    waiting_from = at(OPENING_END_S + 2)
    waiting_to = at(OPENING_END_S + 2 + WAIT_SPAN_S)
    game.terminate()
    game.wait()
    bare.wait()
    result = {}
    for name, launched, log in (("game", game_start, game_log), ("bare", bare_start, bare_log)):
        figures = pacing(read_log(log), launched, 1.0, 1.0 + args.seconds)
        figures["cpu opening"] = (opening_to[name] - opening_from[name]) / args.seconds * 100
        figures["cpu waiting"] = (waiting_to[name] - waiting_from[name]) / WAIT_SPAN_S * 100
        result[name] = figures
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--course", required=True, help="directory holding POMPANO/")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=20.0)
    args = parser.parse_args()
    args.game, args.bare, args.course = (os.path.abspath(p)
                                         for p in (args.game, args.bare, args.course))
    runs = []
    with tempfile.TemporaryDirectory() as scratch:
        for n in range(args.runs):
            runs.append(one_run(args, scratch))
            print(f"run {n + 1} of {args.runs} done", flush=True)

    def median(name, key):
        return statistics.median(r[name][key] for r in runs)

    rows = [
        ("CPU, opening scene (% of a core)", "cpu opening", "ratio", 1.0),
        ("CPU, waiting at the title (% of a core)", "cpu waiting", "ratio", 0.1),
        ("mean frame interval (ms)", "mean", "target", None),
        ("99th percentile interval (ms)", "p99 interval", "", None),
        ("worst interval (ms)", "worst interval", "", None),
        ("99th percentile lateness (ms)", "p99 late", "at most bare", None),
        ("worst lateness (ms)", "worst late", "", None),
        ("first frame after start (ms)", "first", "within 20 ms", None),
    ]
    print(f"\nmedian of {args.runs} runs of {args.seconds:g} s, side by side\n")
    print(f"| {'measure':<40} | {'game':>8} | {'bare':>8} | {'game / bare':>11} | verdict |")
    print(f"|{'-' * 42}|{'-' * 10}|{'-' * 10}|{'-' * 13}|---------|")
    for label, key, kind, limit in rows:
        game, bare = median("game", key), median("bare", key)
        ratio = game / bare if bare else float("inf")
        if key in ("cpu opening", "cpu waiting"):
            ok = ratio <= limit
        elif key == "mean":
            ok = abs(game - FRAME_MS) <= FRAME_MS * 0.01
        elif key == "p99 late":
            ok = game <= bare
        elif key == "first":
            ok = game <= bare + 20
        else:
            ok = None
        verdict = "" if ok is None else ("ok" if ok else "MISSED")
        print(f"| {label:<40} | {game:8.2f} | {bare:8.2f} | {ratio:11.2f} | {verdict:<7} |")


if __name__ == "__main__":
    main()
