"""Writing and reading the game's sound files."""
import array
import os
import subprocess
import sys
import tempfile
import wave


def write_wav(path, samples, rate, channels=1):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def read_samples(path):
    """Samples of a WAV or (through sox) an OGG file as per-channel float lists, and its rate."""
    tmp = None
    if path.endswith(".ogg"):
        tmp = tempfile.NamedTemporaryFile(suffix=".wav", delete=False)
        tmp.close()
        subprocess.run(["sox", "-q", path, "-b", "16", tmp.name], check=True)
        path = tmp.name
    try:
        with wave.open(path) as w:
            ch, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
            data = array.array("h")
            data.frombytes(w.readframes(frames))
    finally:
        if tmp:
            os.remove(tmp.name)
    if sys.byteorder != "little":
        data.byteswap()
    return [[v / 32768.0 for v in data[c::ch]] for c in range(ch)], rate
