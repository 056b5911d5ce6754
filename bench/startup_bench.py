#!/usr/bin/env python3
"""Start-up of the game's main window beside an empty dialog of the same size.

Runs bench/main_window_startup (the real main window with a stored leader
board, closed once its first paint is on the screen) and bench/bare_dialog_startup
(an empty Qt dialog, closed the same way) in turn, as whole processes, on a
private X server with a window manager, and prints the medians of wall time
and peak resident memory and the median of the pair-by-pair wall ratio.

Usage: startup_bench.py BUILD_DIR [--runs N]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_kit import write_store  # noqa: E402


def run(command, env, cwd):
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    return time.monotonic() - started, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20)
    arguments = parser.parse_args()
    build = os.path.abspath(arguments.build)
    work = tempfile.mkdtemp(prefix="brindle-startup-")
    display = next(":%d" % n for n in range(120, 400) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_DATA_HOME=os.path.join(work, "share"),
               BRINDLE_REGISTRY=os.path.join(work, "registry.db"), QT_QPA_PLATFORM="xcb")
    servers = [subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    try:
        time.sleep(1)
        servers.append(subprocess.Popen(["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        values = {}
        for place, (name, score) in enumerate([("Ada", 1240), ("Grace", 985), ("Linus", 730), ("Margaret", 410),
                                               ("Alan", 125)], start=1):
            values["Name%d" % place] = name
            values["Highscore%d" % place] = str(score)
        write_store(env["BRINDLE_REGISTRY"], values)
        game = [os.path.join(build, "bench", "main_window_startup")]
        bare = [os.path.join(build, "bench", "bare_dialog_startup")]
        data = os.path.join(build, "medium", "Data")
        run(game, env, data), run(bare, env, data)  # warm-up
        rows = []
        for _ in range(arguments.runs):
            rows.append((run(game, env, data), run(bare, env, data)))
        wall_a = statistics.median(a[0] for a, _ in rows)
        wall_b = statistics.median(b[0] for _, b in rows)
        print("main window: wall %.3f s, peak %.1f MiB (medians of %d)" %
              (wall_a, statistics.median(a[1] for a, _ in rows), len(rows)))
        print("bare dialog: wall %.3f s, peak %.1f MiB" % (wall_b, statistics.median(b[1] for _, b in rows)))
        ratios = sorted(a[0] / b[0] for a, b in rows)
        print("wall ratio, pair by pair: median %.2f (min %.2f, max %.2f)" %
              (statistics.median(ratios), ratios[0], ratios[-1]))
    finally:
        for server in reversed(servers):
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
