"""A cache of finished sound sets, keyed by everything that makes them.

The key is a hash of the sound table's header, the sources of the package
that make the samples, the Python that runs them and the encoder of the
songs, so the build directories of one checkout (the
normal and the sanitiser build) synthesise a set once and copy it. A set is
made in a folder of its own and renamed into place when complete, under a
lock, so two builds at once never see half a set; the few most recently used
sets are kept.
"""
import contextlib
import fcntl
import glob
import hashlib
import os
import shutil
import sys
import time

from .audio import encoder_version
from .table import HEADER, ROOT

PACKAGE = os.path.dirname(os.path.abspath(__file__))
# measuring, scheduling and caching do not change what is made
NOT_INPUTS = {"check.py", "workers.py", "cache.py"}
KEEP = 3


def inputs():
    files = [HEADER] + sorted(p for p in glob.glob(os.path.join(PACKAGE, "*.py"))
                                    if os.path.basename(p) not in NOT_INPUTS)
    return files


def key():
    h = hashlib.sha256()
    h.update(sys.version.encode())
    h.update(encoder_version().encode() + b"\0")
    for path in inputs():
        h.update(os.path.relpath(path, ROOT).encode() + b"\0")
        with open(path, "rb") as f:
            h.update(f.read())
        h.update(b"\0")
    return h.hexdigest()[:16]


@contextlib.contextmanager
def locked(cache_dir):
    os.makedirs(cache_dir, exist_ok=True)
    with open(os.path.join(cache_dir, ".lock"), "w") as f:
        fcntl.flock(f, fcntl.LOCK_EX)
        try:
            yield
        finally:
            fcntl.flock(f, fcntl.LOCK_UN)


def entry(cache_dir, k):
    return os.path.join(cache_dir, k)


def prune(cache_dir, current, keep=KEEP):
    """Removes all but the current set and the most recently used others, `keep`
    in all, and any half-made set (call it under the lock)."""
    sets = [p for p in glob.glob(os.path.join(cache_dir, "*")) if os.path.isdir(p)]
    for p in sets:
        if ".partial-" in os.path.basename(p):
            shutil.rmtree(p, ignore_errors=True)
    others = sorted((p for p in sets if ".partial-" not in os.path.basename(p) and os.path.basename(p) != current),
                    key=os.path.getmtime, reverse=True)
    for p in others[max(0, keep - 1):]:
        shutil.rmtree(p, ignore_errors=True)


def fill(src, out, known_stems):
    """Makes the folder `out` hold exactly the set in `src`: copies its files
    and removes any other sound file (by a stem in known_stems) left there."""
    os.makedirs(out, exist_ok=True)
    names = set(os.listdir(src))
    for n in os.listdir(out):
        stem = n.split(".")[0]
        if n not in names and (stem in known_stems or n.endswith(".tmp")) and os.path.isfile(os.path.join(out, n)):
            os.remove(os.path.join(out, n))
    for n in sorted(names):
        tmp = os.path.join(out, n + ".tmp")
        shutil.copyfile(os.path.join(src, n), tmp)
        os.replace(tmp, os.path.join(out, n))
    os.utime(src, None)


def partial(cache_dir, k):
    return os.path.join(cache_dir, "%s.partial-%d-%d" % (k, os.getpid(), int(time.time())))
