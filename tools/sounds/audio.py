"""The game's sound files: their formats, writing them, and reading any of
them back as 16-bit samples for measuring.

The effects are WAV files, which the game decodes whole at launch; the songs
are Ogg Vorbis files encoded by oggenc (Debian's vorbis-tools), which the game
streams one at a time. WAV files are read here directly; any other format is
decoded through sox, so measuring does not care what the build writes.

Beside the sounds the build writes the sound table "sounds.ini": each
sound's file and its length in samples, which the game reads instead of
decoding anything to learn the lengths (an Ogg file's header has none).
"""
import array
import json
import math
import operator
import os
import shutil
import subprocess
import sys
import tempfile
import wave

from .kit import MRATE, RATE
from .table import is_music

# What the build makes of each kind of sound: (format, rate, channels).
EFFECT = ("wav", RATE, 1)
SONG = ("ogg", MRATE, 2)
# oggenc's quality for the songs: about 94 kbit/s for this music, whose
# blocks stay within the check's tolerance of their loudness as made.
OGG_QUALITY = 3
# Formats a sound of the game may have been made in; a file in any other of
# these beside the one made is a leftover of an older build.
KNOWN_FORMATS = ("wav", "ogg", "flac", "mp3")

MANIFEST = "manifest.json"
TABLE = "sounds.ini"
# loudness is noted per block of this many seconds
EFFECT_BLOCK = 0.05
SONG_BLOCK = 0.5


def kind(name):
    return SONG if is_music(name) else EFFECT


def file_name(name):
    return "%s.%s" % (name, kind(name)[0])


def quantise(samples):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    return data


def write_wav(path, samples, rate, channels=1):
    """Writes float samples (interleaved when stereo) as 16-bit PCM; returns the samples written."""
    data = quantise(samples)
    out = data
    if sys.byteorder != "little":
        out = array.array("h", data)
        out.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())
    return data


class EncodeError(Exception):
    pass


def encoder_version():
    """oggenc's version line, or "" when it is not installed."""
    if not shutil.which("oggenc"):
        return ""
    r = subprocess.run(["oggenc", "--version"], capture_output=True, text=True)
    return r.stdout.strip()


def write_ogg(path, samples, rate, channels):
    """Encodes float samples as Ogg Vorbis through a WAV file; returns the 16-bit samples encoded."""
    if not shutil.which("oggenc"):
        raise EncodeError("writing .ogg files needs oggenc (apt-get install vorbis-tools)")
    wav = path + ".wav.tmp"
    try:
        data = write_wav(wav, samples, rate, channels)
        # a fixed stream serial number, so the same samples make the same file
        r = subprocess.run(["oggenc", "-Q", "-q", str(OGG_QUALITY), "-s", "1", "-o", path, wav],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise EncodeError("oggenc failed on %s: %s" % (os.path.basename(path), r.stderr.strip()))
    finally:
        if os.path.exists(wav):
            os.remove(wav)
    return data


def write(path, samples, rate, channels=1):
    """Writes a sound in the format its name asks for; returns the samples written."""
    ext = os.path.splitext(path)[1][1:]
    if ext == "wav":
        return write_wav(path, samples, rate, channels)
    if ext == "ogg":
        return write_ogg(path, samples, rate, channels)
    raise ValueError("no writer for .%s files" % ext)


class Decoded:
    """A sound file's samples: rate, channels, the frames its header states and
    the interleaved 16-bit samples that could actually be read."""

    def __init__(self, rate, channels, declared, data):
        self.rate, self.channels, self.declared, self.data = rate, channels, declared, data

    @property
    def frames(self):
        return len(self.data) // self.channels


class DecodeError(Exception):
    pass


def _read_wav(path):
    try:
        with wave.open(path) as w:
            ch, rate, frames, width = w.getnchannels(), w.getframerate(), w.getnframes(), w.getsampwidth()
            if width != 2:
                raise DecodeError("%d-bit samples, not 16-bit" % (8 * width))
            raw = w.readframes(frames)
    except (wave.Error, EOFError) as e:
        raise DecodeError("not a readable WAV file (%s)" % e)
    data = array.array("h")
    data.frombytes(raw[:len(raw) - len(raw) % (2 * ch)])
    if sys.byteorder != "little":
        data.byteswap()
    return Decoded(rate, ch, frames, data)


def decode(path):
    """The file's samples; raises DecodeError with the reason when it cannot be read."""
    if path.endswith(".wav"):
        return _read_wav(path)
    if not shutil.which("sox"):
        raise DecodeError("reading .%s files needs sox (apt-get install sox)" % path.rsplit(".", 1)[-1])
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        r = subprocess.run(["sox", "-q", path, "-b", "16", "-e", "signed-integer", wav], capture_output=True, text=True)
        if r.returncode != 0:
            raise DecodeError("sox cannot read it: %s" % r.stderr.strip())
        return _read_wav(wav)


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def block_frames(name, rate):
    return max(1, int(round((SONG_BLOCK if is_music(name) else EFFECT_BLOCK) * rate)))


def levels(data, channels, frames_per_block):
    """RMS loudness in dB (to 0.1 dB) of every block of the interleaved samples."""
    out = []
    step = frames_per_block * channels
    for start in range(0, len(data), step):
        b = data[start:start + step]
        ms = sum(map(operator.mul, b, b)) / len(b) / (32768.0 * 32768.0)
        out.append(round(db(math.sqrt(ms)), 1))
    return out


def describe(name, data, rate, channels):
    """What the check expects of a file made from these samples."""
    return {"file": file_name(name), "rate": rate, "channels": channels, "frames": len(data) // channels,
            "block_frames": block_frames(name, rate),
            "levels": levels(data, channels, block_frames(name, rate))}


def read_manifest(folder):
    try:
        with open(os.path.join(folder, MANIFEST)) as f:
            return json.load(f).get("sounds", {})
    except (OSError, ValueError):
        return {}


def write_manifest(folder, entries, key=None):
    """Adds these entries to the folder's manifest (temporary file, then rename)."""
    sounds = read_manifest(folder)
    sounds.update(entries)
    doc = {"what": "what tools/make_sounds.py made here, for its --check", "sounds": sounds}
    if key:
        doc["key"] = key
    tmp = os.path.join(folder, MANIFEST + ".tmp")
    with open(tmp, "w") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, os.path.join(folder, MANIFEST))


def write_table(folder):
    """Writes the sound table from the folder's manifest (temporary file, then rename)."""
    sounds = read_manifest(folder)
    lines = ["; Each sound's file and its length, written by tools/make_sounds.py with the",
             "; sounds: the game reads lengths from here instead of decoding the files.", ""]
    for name in sorted(sounds):
        e = sounds[name]
        lines += ["[%s]" % name, "file=%s" % e["file"], "samples=%d" % e["frames"], "rate=%d" % e["rate"], ""]
    tmp = os.path.join(folder, TABLE + ".tmp")
    with open(tmp, "w") as f:
        f.write("\n".join(lines))
    os.replace(tmp, os.path.join(folder, TABLE))


def read_table(folder):
    """{name: {"file", "samples", "rate"}} as the sound table gives them; {} without one."""
    out, name = {}, None
    try:
        with open(os.path.join(folder, TABLE)) as f:
            for line in f:
                line = line.strip()
                if line.startswith("[") and line.endswith("]"):
                    name = line[1:-1]
                    out[name] = {}
                elif name and "=" in line and not line.startswith(";"):
                    k, v = line.split("=", 1)
                    out[name][k] = v
    except OSError:
        return {}
    return out
