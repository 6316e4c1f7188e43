"""Running the synthesis jobs side by side, within the build's job count and
within a memory budget.

How many run at once: --jobs N when given, else the -jN that GNU make passes
down in MAKEFLAGS, else one per processor. Under make 4.4 and later the
jobserver (a named pipe) is shared too, so the tool and the compilers
together stay within -j; the jobserver of older makes is a pair of file
descriptors that make closes for commands it does not know to be recursive
(as the build's are), and there -jN is what the tool goes by.

A song is held in memory as lists of floats while it is mixed: a worker peaks
at about 17 MB per second of song (a looped song mixes two passes, which
comes to half as much again), 0.9 to 1.35 GB for the game's songs; an effect
stays under 70 MB. Jobs
are started largest first while the running ones' estimates stay within the
budget (half of the memory available at the start unless told otherwise);
while a large one has to wait for room, smaller ones that fit go ahead.
"""
import multiprocessing
import multiprocessing.connection
import os
import re
import resource
import stat
import sys
import time
import traceback

MB = 1 << 20
GB = 1 << 30

SONG_BYTES_PER_SECOND = 18 * MB     # measured 16.4 to 16.8 MB per second of a song, plus a margin
LOOP_FACTOR = 1.5                   # measured 1.44 for the looped closing theme
SONG_BASE_BYTES = 100 * MB
EFFECT_BYTES = 100 * MB             # measured at most 64 MB


def song_cost(seconds, looped):
    return SONG_BASE_BYTES + SONG_BYTES_PER_SECOND * seconds * (LOOP_FACTOR if looped else 1)


def make_jobs(makeflags):
    """The -jN in a MAKEFLAGS value, or None."""
    if not makeflags:
        return None
    words = makeflags.split()
    # the first word holds the one-letter flags without their dash ("s" or "ks")
    for k, w in enumerate(words):
        if w == "--":
            break       # variables given on make's command line follow
        m = re.fullmatch(r"-j(\d*)|--jobs(?:=(\d+))?", w)
        if m:
            n = m.group(1) or m.group(2)
            if not n and k + 1 < len(words) and words[k + 1].isdigit():
                n = words[k + 1]
            return int(n) if n else None
    return None


def jobserver_fifo(makeflags):
    """The path of make's jobserver when it is a named pipe (make 4.4 on), or None."""
    m = re.search(r"--jobserver-auth=fifo:(\S+)", makeflags or "")
    if not m:
        return None
    try:
        return m.group(1) if stat.S_ISFIFO(os.stat(m.group(1)).st_mode) else None
    except OSError:
        return None


def available_memory():
    """Bytes of memory available now."""
    try:
        with open("/proc/meminfo") as f:
            for line in f:
                if line.startswith("MemAvailable:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    try:
        return os.sysconf("SC_AVPHYS_PAGES") * os.sysconf("SC_PAGE_SIZE")
    except (ValueError, OSError):
        return 4 * GB


class Jobserver:
    """Tokens from make's jobserver fifo: every worker past the first holds one."""

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)
        self.held = []

    def take(self):
        try:
            t = os.read(self.fd, 1)
        except BlockingIOError:
            return False
        if not t:
            return False
        self.held.append(t)
        return True

    def give(self):
        if self.held:
            os.write(self.fd, self.held.pop())

    def close(self):
        while self.held:
            self.give()
        os.close(self.fd)


class Job:
    def __init__(self, name, fn, args, cost):
        self.name, self.fn, self.args, self.cost = name, fn, args, cost


def _child(conn, fn, args):
    start = time.monotonic()
    try:
        result = fn(*args)
        peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
        conn.send(("ok", result, time.monotonic() - start, peak))
    except BaseException:
        conn.send(("error", traceback.format_exc(), time.monotonic() - start, 0))
    finally:
        conn.close()


class Done:
    def __init__(self, job, result, seconds, peak):
        self.job, self.result, self.seconds, self.peak = job, result, seconds, peak


def run(jobs, workers, budget, jobserver=None, on_done=None):
    """Runs every job in a process of its own (so its memory is given back
    when it ends), at most `workers` at once and, past the first, only while
    the running jobs' estimated costs stay within `budget`. Returns the Done
    records, or raises RuntimeError with the first failure."""
    ctx = multiprocessing.get_context("fork")
    pending = sorted(jobs, key=lambda j: -j.cost)
    running = {}    # sentinel -> (job, process, connection, holds a token)
    done = []
    failure = None
    try:
        while (pending and failure is None) or running:
            while pending and failure is None and len(running) < workers:
                # the largest job that fits beside the running ones; any job when none runs
                room = budget - sum(j.cost for j, _, _, _ in running.values())
                fits = [k for k, j in enumerate(pending) if not running or j.cost <= room]
                if not fits:
                    break
                token = False
                if running and jobserver:
                    if not jobserver.take():
                        break
                    token = True
                job = pending.pop(fits[0])
                parent, child = ctx.Pipe(duplex=False)
                p = ctx.Process(target=_child, args=(child, job.fn, job.args), name=job.name)
                p.start()
                child.close()
                running[p.sentinel] = (job, p, parent, token)
            waits = list(running)
            if jobserver and pending and running and len(running) < workers:
                # a token may come back from make while our workers run
                ready = multiprocessing.connection.wait(waits, timeout=0.2)
            else:
                ready = multiprocessing.connection.wait(waits)
            for s in ready:
                job, p, conn, token = running.pop(s)
                try:
                    status, result, seconds, peak = conn.recv()
                except EOFError:
                    status, result, seconds, peak = "error", "the worker died (exit code %s)" % p.exitcode, 0, 0
                conn.close()
                p.join()
                if token:
                    jobserver.give()
                if status != "ok":
                    failure = failure or "%s failed:\n%s" % (job.name, result)
                    continue
                d = Done(job, result, seconds, peak)
                done.append(d)
                if on_done:
                    on_done(d)
    except BaseException:
        for job, p, conn, token in running.values():
            p.terminate()
            p.join()
            if token:
                jobserver.give()
        raise
    if failure:
        raise RuntimeError(failure)
    return done


def plan(requested_jobs, max_memory=None, environ=os.environ):
    """(workers, budget in bytes, jobserver or None, where the job count came from)."""
    makeflags = environ.get("MAKEFLAGS", "")
    if requested_jobs:
        workers, why = requested_jobs, "--jobs"
    elif make_jobs(makeflags):
        workers, why = make_jobs(makeflags), "make -j"
    else:
        workers, why = os.cpu_count() or 4, "processors"
    budget = max_memory if max_memory else available_memory() // 2
    fifo = None if requested_jobs else jobserver_fifo(makeflags)
    server = None
    if fifo:
        try:
            server = Jobserver(fifo)
            why += " (jobserver)"
        except OSError as e:
            print("make_sounds: cannot use make's jobserver (%s); going by -j" % e, file=sys.stderr)
    return max(1, workers), budget, server, why
