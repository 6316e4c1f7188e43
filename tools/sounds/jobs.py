"""The synthesis jobs: one effect recipe or one song, written into a folder.
Each returns {name: manifest entry} for what it wrote and a line to print."""
import os

from . import audio, effects, songs
from .kit import MRATE, RATE


def effect_job(out, name, table):
    """Writes the effect (and any sibling its recipe makes); returns {name: manifest entry} and a message."""
    entries, lines = {}, []
    if name not in effects.RECIPES:
        num, looped = table[name]
        print("warning: no recipe for %s, writing a placeholder tone" % name)
        made = {name: effects.placeholder(num, looped)}
        finish = False
    else:
        made = effects.build_effect(name)
        finish = True
    for nm, samples in made.items():
        if nm not in table:
            continue
        x = effects.finish_effect(nm, samples, table[nm][1]) if finish else samples
        data = audio.write(os.path.join(out, audio.file_name(nm)), x, RATE)
        entries[nm] = audio.describe(nm, data, RATE, 1)
        lines.append("wrote %s (%.2f s)" % (audio.file_name(nm), len(samples) / RATE))
    return entries, "\n".join(lines)


def song_job(out, name):
    L, R, bpm = songs.render(name)
    inter = [0.0] * (2 * len(L))
    inter[0::2] = L
    inter[1::2] = R
    del L, R
    data = audio.write(os.path.join(out, audio.file_name(name)), inter, MRATE, 2)
    entry = audio.describe(name, data, MRATE, 2)
    return {name: entry}, "wrote %s (%.2f s, %d bpm)" % (audio.file_name(name), entry["frames"] / MRATE, bpm)
