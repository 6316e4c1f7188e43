"""The songs' sequencer: reads a song's score (melodies, chords, styles and
drum patterns) and turns it into a list of timed notes."""
import re

from .kit import seeded

# Melodies are written in C (minor and modal tunes on the white keys) and each
# song transposes to its own key. A melody is a list of notes "e5:2" (name,
# octave, length in sixteenths; the length carries over to the next note),
# "r:4" rests, and "|" bar lines that are checked against the bar length.
# Chords are written one bar at a time, "F G" splits a bar in halves and
# "F:12 G:4" splits it by sixteenths.

NOTE_PC = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
               "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}
C_MAJOR = {0, 2, 4, 5, 7, 9, 11}


def note_midi(tok):
    m = re.fullmatch(r"([a-g])(#|b)?(\d)", tok)
    if not m:
        raise ValueError("bad note %r" % tok)
    pc = NOTE_PC[m.group(1)] + {"#": 1, "b": -1, None: 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def parse_melody(text, bar_steps):
    """[(step, length, midi)] and the number of bars."""
    notes, pos, dur = [], 0.0, 2.0
    bars = text.split("|")
    for bi, bar in enumerate(bars):
        start = pos
        for tok in bar.split():
            name, _, d = tok.partition(":")
            if d:
                dur = float(d)
            if name == "-":
                s, l, m = notes[-1]
                notes[-1] = (s, l + dur, m)
            elif name != "r":
                notes.append((pos, dur, note_midi(name)))
            pos += dur
        if abs(pos - start - bar_steps) > 1e-9:
            raise ValueError("bar %d has %g sixteenths, not %d: %s" % (bi + 1, pos - start, bar_steps, bar.strip()))
    return notes, len(bars)


def parse_chord(sym):
    m = re.fullmatch(r"([A-G])(#|b)?(.*)", sym)
    if not m or m.group(3) not in CHORD_KINDS:
        raise ValueError("bad chord %r" % sym)
    root = (NOTE_PC[m.group(1).lower()] + {"#": 1, "b": -1, None: 0}[m.group(2)]) % 12
    return root, CHORD_KINDS[m.group(3)]


def parse_chords(text, bar_steps):
    """Per bar: [(step, length, (root, intervals))]."""
    bars = []
    for bar in text.split("|"):
        toks = bar.split()
        segs, pos = [], 0.0
        even = bar_steps / len(toks)
        for tok in toks:
            sym, _, d = tok.partition(":")
            d = float(d) if d else even
            segs.append((pos, d, parse_chord(sym)))
            pos += d
        if abs(pos - bar_steps) > 1e-9:
            raise ValueError("chord bar %r does not fill the bar" % bar)
        bars.append(segs)
    return bars


def third_below(m):
    """The diatonic third under a written note (C major scale)."""
    k = m - 3
    while k % 12 not in C_MAJOR:
        k -= 1
    return k


def voicing(root, ints, center):
    """The chord's tones packed into the octave around center, low to high."""
    out = []
    for iv in ints:
        pc = (root + iv) % 12
        k = center - 6 + ((pc - (center - 6)) % 12)
        out.append(k)
    return sorted(out)


BASS_STYLES = {
    "bounce": [(2 * i, 2, "r" if i % 2 == 0 else "8") for i in range(8)],
    "chug": [(2 * i, 2, "r") for i in range(7)] + [(14, 2, "8")],
    "pop8": [(2 * i, 2, "8" if i in (3, 7) else "r") for i in range(8)],
    "gallop": [x for b in (0, 4, 8, 12) for x in ((b, 2, "r"), (b + 2, 1, "r"), (b + 3, 1, "r" if b < 12 else "5"))],
    "oompah": [(0, 4, "r"), (8, 4, "5")],
    "tresillo": [(0, 3, "r"), (3, 3, "5"), (6, 2, "8"), (8, 3, "r"), (11, 3, "5"), (14, 2, "3")],
    "six8": [(0, 6, "r"), (6, 4, "5"), (10, 2, "8")],
    "walk": [(0, 4, "r"), (4, 4, "3"), (8, 4, "5"), (12, 4, "a")],
    "long2": [(0, 8, "r"), (8, 6, "5"), (14, 2, "8")],
    "hit": [(0, 8, "r")],
}
UPDOWN = [0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3]
ARP_STYLES = {
    "up16": [(i, 1, i % 4) for i in range(16)],
    "updown16": [(i, 1, UPDOWN[i]) for i in range(16)],
    "up8": [(2 * i, 2, i % 4) for i in range(8)],
    "bell8": [(2 * i, 2, [0, 2, 1, 3, 2, 1, 3, 2][i]) for i in range(8)],
    "six8": [(2 * i, 2, [0, 1, 2, 3, 2, 1][i]) for i in range(6)],
}
STAB_STYLES = {
    "off8": [(2, 2), (6, 2), (10, 2), (14, 2)],
    "off4": [(4, 2), (12, 2)],
}


def chord_at(segs, step):
    for s, l, ch in segs:
        if s <= step < s + l:
            return ch
    return segs[-1][2]


def cyc(v, i):
    """A per-bar setting: one value, or a list taken bar by bar."""
    if isinstance(v, list):
        return v[i % len(v)]
    return v


def song_events(song):
    """Every note of a song as (time, gate, part, midi, velocity, pan); plus its length in seconds."""
    bar_steps = song.get("bar", 16)
    step_s = 60.0 / song["bpm"] / 4
    tr = song["transpose"]
    rng = seeded(song["name"] + "/events")
    bars = []   # (section, index in section, chord segments)
    melodies = []
    for sec_name in song["form"]:
        sec = song["sections"][sec_name]
        chords = parse_chords(sec["chords"], bar_steps)
        if sec.get("melody"):
            notes, nb = parse_melody(sec["melody"], bar_steps)
            if nb != len(chords):
                raise ValueError("%s/%s: %d melody bars, %d chord bars" % (song["name"], sec_name, nb, len(chords)))
            melodies.append((len(bars) * bar_steps, sec, notes))
        for i, segs in enumerate(chords):
            bars.append((sec, i, segs, len(chords)))
    ev = []
    parts = song["parts"]
    # melody, its harmony and its doubling
    for off, sec, notes in melodies:
        for s, l, m in notes:
            t = (off + s) * step_s
            vel = 1.0 if s % 4 == 0 else 0.88
            lead = parts["lead"]
            gate = l * step_s * (lead.get("gate", 0.85) if l <= 4 else lead.get("legato", 0.95))
            if sec.get("lead", True):
                ev.append((t, gate, "lead", m + tr, vel, None))
            if sec.get("harmony"):
                ev.append((t, gate, "harmony", third_below(m) + tr, vel, None))
            if sec.get("double"):
                ev.append((t, gate, "double", m + tr + parts["double"].get("shift", 12), vel, None))
    # bass, arpeggios, stabs, pads
    for bi, (sec, i, segs, nbars) in enumerate(bars):
        bar_t = bi * bar_steps
        nxt = bars[bi + 1][2][0][2] if bi + 1 < len(bars) else bars[0][2][0][2]
        style = cyc(sec.get("bass"), i)
        if style:
            bp = parts["bass"]
            lo = bp.get("low", 40)
            for s, l, tone in BASS_STYLES[style]:
                root, ints = chord_at(segs, s)
                r = lo + ((root + tr - lo) % 12)
                if tone == "r":
                    m = r
                elif tone == "8":
                    m = r + 12
                elif tone == "5":
                    m = r + ints[2]
                elif tone == "3":
                    m = r + ints[1]
                else:  # a leading note into the next chord
                    nr = lo + ((nxt[0] + tr - lo) % 12)
                    m = nr - 1 if nr - 1 != r else nr + 2
                gate = l * step_s * bp.get("gate", 0.8)
                ev.append(((bar_t + s) * step_s, gate, "bass", m, 1.0 if s % 8 == 0 else 0.9, None))
        style = cyc(sec.get("arp"), i)
        if style:
            ap = parts["arp"]
            for k, (s, l, idx) in enumerate(ARP_STYLES[style]):
                root, ints = chord_at(segs, s)
                tones = voicing(root + tr, ints[:3], ap.get("center", 76))
                tones = tones + [tones[0] + 12]
                pan = ap.get("pan", 0.0) * (1 if k % 2 == 0 else -1) if ap.get("alt") else None
                vel = round((1.0 if s % 4 == 0 else 0.8) * rng.uniform(0.92, 1.0), 2)
                ev.append(((bar_t + s) * step_s, l * step_s * ap.get("gate", 0.7), "arp", tones[idx], vel, pan))
        style = cyc(sec.get("stab"), i)
        if style:
            sp = parts["stab"]
            for s, l in STAB_STYLES[style]:
                root, ints = chord_at(segs, s)
                for j, m in enumerate(voicing(root + tr, ints, sp.get("center", 67))):
                    ev.append(((bar_t + s) * step_s, l * step_s * sp.get("gate", 0.6), "stab", m, 0.9,
                               sp.get("pan", 0.0) + 0.2 * (j - 1)))
        if cyc(sec.get("pad"), i):
            pp = parts["pad"]
            for s, l, (root, ints) in segs:
                for j, m in enumerate(voicing(root + tr, ints, pp.get("center", 64))):
                    ev.append(((bar_t + s) * step_s, l * step_s * 0.98, "pad", m, 1.0, 0.45 * (j - 1)))
        # drums
        pat = cyc(sec.get("drums"), i)
        if sec.get("fill") and i == nbars - 1:
            pat = sec["fill"]
        if pat:
            for lane, hits in song["drums"][pat].items():
                if len(hits) != bar_steps:
                    raise ValueError("%s drum pattern %s/%s is %d long" % (song["name"], pat, lane, len(hits)))
                for s, ch in enumerate(hits):
                    if ch == ".":
                        continue
                    vel = {"x": 1.0, "X": 1.25, "o": 0.6, "g": 0.35}[ch]
                    ev.append(((bar_t + s) * step_s, 0.0, "drum:" + lane, 0, vel, None))
    length = len(bars) * bar_steps * step_s
    return ev, length
