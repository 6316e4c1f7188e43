#!/usr/bin/env python3
"""The game's frame, launch, memory and data figures beside SDL's own sprite
test (testsprite2 from Debian's libsdl2-tests, 500 sprites at 1280x720) run
on the same machine at the same time, with the targets each must meet.

  bench/run_bench.py [BUILD_DIR]      (default build/default; `make bench-scenes`)

The window figures need a video driver: SDL's dummy driver (frames drawn into
memory, the window's software renderer) always works; the OpenGL figures need
an X display, and without $DISPLAY the script starts Xvfb when it is
installed. Sound in the window plays through SDL's disk driver into /dev/null,
so every song is decoded and mixed as on a real device. Frame figures are CPU
milliseconds per frame (all threads of the process for the window). The
window picks SDL's software renderer where the only GL draws on the CPU;
the OpenGL column asks for SDL's OpenGL renderer all the same.
"""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTSPRITE = ["/usr/libexec/installed-tests/SDL2/testsprite2", shutil.which("testsprite2") or ""]
SCENES = ["main_menu", "air_run", "water_run", "underground_run", "boss_fight", "busiest"]
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of every thread of a running process."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def start_xvfb():
    """An X server for the OpenGL figures: (display, process) or (None, None)."""
    if os.environ.get("DISPLAY"):
        return os.environ["DISPLAY"], None
    if not shutil.which("Xvfb"):
        return None, None
    for n in range(91, 120):
        if os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
            continue
        p = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists("/tmp/.X11-unix/X%d" % n):
                return ":%d" % n, p
            if p.poll() is not None:
                break
            time.sleep(0.1)
        p.kill()
        p.wait()
    return None, None


def testsprite(env, renderer):
    """testsprite2's milliseconds and CPU milliseconds per frame over its second five-second report."""
    exe = next((t for t in TESTSPRITE if t and os.path.exists(t)), None)
    if not exe:
        return None
    p = subprocess.Popen([exe, "--renderer", renderer, "--geometry", "1280x720", "500"], cwd=os.path.dirname(exe),
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    marks = []
    try:
        for line in p.stderr:
            m = re.search(r"([0-9.]+) frames per second", line)
            if m:
                marks.append((float(m.group(1)), cpu_seconds(p.pid)))
                if len(marks) == 2:
                    break
    finally:
        p.terminate()
        p.wait()
    if len(marks) < 2:
        return None
    fps = marks[1][0]
    frames = fps * 5
    return {"ms": 1000 / fps, "cpu_ms": (marks[1][1] - marks[0][1]) * 1000 / frames}


def scene_bench(build, env, pattern):
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False)
    out.close()
    try:
        subprocess.run([os.path.join(build, "scene_bench"), "--benchmark_filter=" + pattern,
                        "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with open(out.name) as f:
            doc = json.load(f)
    except (OSError, ValueError):
        return {}
    finally:
        os.unlink(out.name)
    res = {}
    for b in doc.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        name = b["name"].split("/iterations")[0]
        res[name] = {"ms": b["real_time"], "cpu_ms": b["cpu_time"]}
    return res


def run_script(path, frames):
    """The touches of a run like a player's: the mission and play buttons, then holds."""
    lines = ["100 down 1210 138", "101 up", "110 down 1210 138", "111 up"]
    f, k = 300, 0
    while f < frames - 70:
        x, y = 200 + (k * 373) % 800, 100 + (k * 211) % 500
        hold = 5 + (k * 37) % 56
        lines += ["%d down %d %d" % (f, x, y), "%d up" % (f + hold)]
        f += hold + 5 + (k * 53) % 56
        k += 1
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def headless(build, work):
    """Launch to the first drawn frame (median of five) and the peak memory of a played run."""
    exe, data = os.path.join(build, "scrapdive"), os.path.join(build, "data")
    saves = os.path.join(work, "saves")
    launches = []
    for i in range(5):
        shutil.rmtree(saves, ignore_errors=True)
        os.makedirs(saves)
        t0 = time.monotonic()
        subprocess.run([exe, "--headless", "--frames", "1", "--data", data, "--save-dir", saves, "--screenshot",
                        "0:" + os.path.join(work, "first.png")], check=True, stdout=subprocess.DEVNULL)
        launches.append((time.monotonic() - t0) * 1000)
    shutil.rmtree(saves, ignore_errors=True)
    os.makedirs(saves)
    frames = 3000
    script = os.path.join(work, "run.txt")
    run_script(script, frames)
    cmd = [exe, "--headless", "--frames", str(frames), "--data", data, "--save-dir", saves, "--input", script]
    for f in range(150, frames, 300):
        cmd += ["--screenshot", "%d:%s" % (f, os.path.join(work, "shot%d.png" % f))]
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL)
    _, status, ru = os.wait4(p.pid, 0)
    return {"launch_ms": statistics.median(launches), "peak_mb": ru.ru_maxrss / 1024, "ok": status == 0}


def window_play(build, env, frames):
    """window_play's launch to its first shown frame and its peak memory, with sound."""
    env = dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null")
    t0 = time.monotonic()
    p = subprocess.Popen([os.path.join(build, "window_play"), str(frames)], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    launch, peak = None, None
    for line in p.stdout:
        if line.startswith("first frame") and launch is None:
            launch = (time.monotonic() - t0) * 1000
        m = re.match(r"peak memory (\d+) KB", line)
        if m:
            peak = int(m.group(1)) / 1024
    p.wait()
    return launch, peak


def window(build, env, frames):
    """The launch (median of five) and the peak memory of a run of `frames` frames."""
    launches = [window_play(build, env, 2)[0] for _ in range(5)]
    launches = [t for t in launches if t is not None]
    _, peak = window_play(build, env, frames)
    return {"launch_ms": statistics.median(launches) if launches else None, "peak_mb": peak}


def folder_mb(path):
    total = 0
    for root, _, files in os.walk(path, followlinks=True):
        for name in files:
            total += os.path.getsize(os.path.join(root, name))
    return total / 1e6


def fmt(v, unit="ms"):
    return "   -  " if v is None else "%6.2f %s" % (v, unit)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "default"))
    for exe in ("scene_bench", "window_play", "scrapdive"):
        if not os.path.exists(os.path.join(build, exe)):
            sys.exit("run_bench: no %s in %s (build the default preset first)" % (exe, build))
    base = {k: v for k, v in os.environ.items() if k not in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER")}
    dummy = dict(base, SDL_VIDEODRIVER="dummy")
    display, xvfb = start_xvfb()
    x11 = dict(base, DISPLAY=display) if display else None
    work = tempfile.mkdtemp(prefix="scrapdive-bench-")
    try:
        ts_soft = testsprite(dummy, "software")
        ts_gl = testsprite(x11, "opengl") if x11 else None
        frames = scene_bench(build, base, "Frame/headless|Screenshot")
        frames.update(scene_bench(build, dummy, "Frame/window_software"))
        if x11:
            frames.update(scene_bench(build, x11, "Frame/window_opengl|Frame/window_chosen"))
        hl = headless(build, work)
        win_dummy = window(build, dummy, 450)
        win_x11 = window(build, x11, 450) if x11 else None
        data_mb = folder_mb(os.path.join(build, "data"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    print("testsprite2 (500 sprites, 1280x720): software %s a frame (%s of CPU), OpenGL %s of CPU a frame"
          % (fmt(ts_soft and ts_soft["ms"]), fmt(ts_soft and ts_soft["cpu_ms"]), fmt(ts_gl and ts_gl["cpu_ms"])))
    print()
    print("%-16s %-24s %-24s %-24s %-24s %s" % ("frame of", "headless (<= 5 ms)", "window software (<= 5)",
                                                 "window OpenGL CPU (<= 15)", "window X, game's pick",
                                                 "screenshot beyond render (<= 10)"))

    def cell(key, field, ref):
        v = frames.get(key, {}).get(field)
        if v is None:
            return "%-24s" % "   -"
        ratio = " (%.1fx ts2)" % (v / ref) if ref else ""
        return "%-24s" % (fmt(v) + ratio)

    def shot(s):
        f = frames.get("Screenshot/" + s)
        return "   -" if not f else "%s (CPU %s)" % (fmt(f["ms"]), fmt(f["cpu_ms"]))

    for s in SCENES:
        print("%-16s %s %s %s %s %s" % (s, cell("Frame/headless/" + s, "ms", ts_soft and ts_soft["ms"]),
                                        cell("Frame/window_software/" + s, "cpu_ms", ts_soft and ts_soft["cpu_ms"]),
                                        cell("Frame/window_opengl/" + s, "cpu_ms", ts_gl and ts_gl["cpu_ms"]),
                                        cell("Frame/window_chosen/" + s, "cpu_ms", ts_gl and ts_gl["cpu_ms"]),
                                        shot(s)))
    print()
    print("launch to first frame (<= 300 ms): headless %s, window (dummy video) %s, window (X display) %s"
          % (fmt(hl["launch_ms"]), fmt(win_dummy["launch_ms"]), fmt(win_x11 and win_x11["launch_ms"])))
    print("peak memory: headless run (<= 80 MB) %s, window with sound (<= 150 MB): dummy video %s, X %s"
          % (fmt(hl["peak_mb"], "MB"), fmt(win_dummy["peak_mb"], "MB"), fmt(win_x11 and win_x11["peak_mb"], "MB")))
    print("data folder (<= 20 MB): %s" % fmt(data_mb, "MB"))
    print("load average while measuring: %.1f" % os.getloadavg()[0])
    if not hl["ok"]:
        print("the headless run failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
