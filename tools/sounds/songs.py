"""The songs: every score of the game, fitted to the time the song rotation
gives it."""
from .mastering import render_song
from .sequencer import parse_chords, song_events

# The rotation starts the next song after a fixed time, so each song lasts
# exactly that long: its sections are cycled to fill the time and the last
# one fades out at the end.
SONG_SECONDS = {"music_1": 58, "music_2": 73, "music_3": 67, "music_4": 62, "music_5": 82, "music_6": 71,
                "music_7": 75}


def fitted(song, seconds):
    bar_steps = song.get("bar", 16)
    bar_s = 60.0 / song["bpm"] / 4 * bar_steps
    lens = {k: len(parse_chords(v["chords"], bar_steps)) * bar_s for k, v in song["sections"].items()}
    form, total, i = [], 0.0, 0
    while total < seconds - 1e-9:
        sec = song["form"][i % len(song["form"])]
        form.append(sec)
        total += lens[sec]
        i += 1
    return dict(song, form=form, tail=seconds - total, fade=3.0 if total - seconds > 0.5 else 1.0)


def looped(name):
    return SONGS[name].get("loop", False)


def seconds(name):
    """How long the song lasts (a looped one: one pass)."""
    if name in SONG_SECONDS:
        return SONG_SECONDS[name]
    return song_events(SONGS[name])[1]


def render(name):
    """(left, right, bpm) of a whole song."""
    song = SONGS[name]
    if name in SONG_SECONDS:
        song = fitted(song, SONG_SECONDS[name])
    L, R, length = render_song(song)
    return L, R, song["bpm"]


# --- the songs ------------------------------------------------------------------

HIT = {"k": "x...............", "C": "x..............."}


def kit(reverb=0.08, tune=None, tom_tau=0.16, **vol):
    return {"reverb": reverb, "tune": tune or {}, "tom_tau": tom_tau, "vol": vol}


SONGS = {}

# 1. Up and away: the bouncy sky tune. F major, 144 bpm.
SONGS["music_1"] = dict(
    bpm=144, transpose=-7,
    parts=dict(
        lead=dict(inst="pulse", duty=0.25, vib=0.12, lp=6000, gate=0.75, vol=0.5, delay=0.22, reverb=0.12),
        harmony=dict(inst="pulse", duty=0.5, lp=3500, gate=0.75, vol=0.2, pan=-0.35, reverb=0.15),
        bass=dict(inst="bass_pulse", gate=0.7, vol=0.55, low=38),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.05, 0.3, 0.03), lp=5000, gate=0.6, vol=0.13, pan=0.45,
                 alt=True, center=74, delay=0.2, reverb=0.1),
    ),
    kit=kit(k=(0.85, 0), s=(0.55, 0.05), h=(0.2, 0.3), C=(0.3, -0.2), t=(0.4, 0.3), m=(0.4, 0), l=(0.4, -0.3)),
    drums=dict(
        intro={"k": "x.......x.......", "h": "x.o.x.o.x.o.x.o."},
        main={"k": "x.......x.x.....", "s": "....x.......x...", "h": "x.o.x.o.x.o.x.o."},
        half={"k": "x.........x.....", "s": "........x.......", "h": "x.o.x.o.x.o.x.o."},
        fill={"k": "x.......x.x.....", "s": "....x.....x.xxxx", "h": "x.o.x.o.x.o.....",
              "t": "..........x....."},
        crash={"k": "x.......x.x.....", "s": "....x.......x...", "h": "..o.x.o.x.o.x.o.", "C": "x..............."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G", bass="bounce", arp="up16", drums=["intro", "fill"]),
        A1=dict(chords="C | Am | F | G", bass="bounce", arp="up16", drums=["crash", "main"],
                melody="e5:2 g5:2 c6:2 g5:2 e5:2 g5:2 c6:4 | a5:2 g5:2 e5:2 c5:2 e5:4 r:4 | "
                       "f5:2 a5:2 c6:2 a5:2 f5:2 a5:2 c6:2 d6:2 | b5:3 a5:1 g5:4 d5:4 r:4"),
        A2=dict(chords="C | Am | F G | C", bass="bounce", arp="up16", drums="main", fill="fill",
                melody="e5:2 g5:2 c6:2 g5:2 e5:2 g5:2 c6:2 e6:2 | d6:2 c6:2 a5:2 e5:2 a5:4 c6:4 | "
                       "a5:2 f5:2 c6:4 b5:2 g5:2 d6:4 | c6:6 g5:2 c6:4 r:4"),
        B=dict(chords="F | G | Em | Am | Dm | G | C F | G", bass="bounce", arp="updown16", harmony=True,
               drums=["crash", "main"], fill="fill",
               melody="a5:6 g5:2 f5:4 e5:4 | d5:6 e5:2 g5:8 | g5:6 f5:2 e5:4 d5:4 | c5:6 d5:2 e5:8 | "
                      "f5:4 a5:4 d6:4 c6:4 | b5:4 d6:4 g6:8 | e6:4 c6:4 a5:4 c6:4 | d6:8 r:4 g5:2 b5:2"),
        C=dict(chords="Am | F | Dm | G", bass="walk", arp="up16", drums="half", fill="fill",
               melody="a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 | f5:2 a5:2 c6:4 d6:2 c6:2 a5:4 | "
                      "d5:2 f5:2 a5:4 c6:2 a5:2 f5:4 | g5:2 b5:2 d6:2 f6:2 g6:4 r:4"),
        end=dict(chords="C | C", bass=["bounce", "hit"], arp=["up16", None], drums=["main", "hit"],
                 melody="c6:2 g5:2 e5:2 g5:2 c6:4 g5:4 | c6:8 r:8"),
    ),
    form=["intro", "A1", "A2", "B", "A1", "A2", "C", "A2", "end"],
)

# 2. Deep blue: the lilting underwater waltz in 6/8. B flat major, 70 dotted-crotchets a minute.
SONGS["music_2"] = dict(
    bpm=105, bar=12, transpose=-2, room=0.84,
    parts=dict(
        lead=dict(inst="soft", vib=0.2, vib_rate=4.5, vib_delay=0.2, gate=0.95, vol=0.55, delay=0.28, reverb=0.35),
        harmony=dict(inst="soft", vib=0.15, vib_rate=4.2, gate=0.95, vol=0.22, pan=-0.35, reverb=0.35),
        bass=dict(inst="bass_round", gate=0.9, vol=0.6, low=38),
        arp=dict(inst="bell", fm=(3.5, 1.2, 0.12), tau=0.4, len=1.0, vol=0.2, pan=0.45, alt=True, center=79,
                 delay=0.2, reverb=0.4),
        pad=dict(inst="pad", lp=1400, vol=0.11, reverb=0.4, center=62),
    ),
    kit=kit(reverb=0.2, tune={"k": 0.85}, k=(0.6, 0), S=(0.22, -0.3), r=(0.25, 0.3), b=(0.35, 0.4),
            t=(0.3, 0.3), l=(0.3, -0.3), C=(0.15, 0)),
    drums=dict(
        w1={"k": "x.....o.....", "S": "o.g.o.o.g.o.", "r": "......x.....", "b": "........x..."},
        w2={"k": "x.....o.....", "S": "o.g.o.o.g.o.", "r": "......x.....", "b": "..x.......x."},
        fill={"k": "x.....x.....", "S": "o.g.o.o.g.o.", "t": "......x.x...", "l": "..........x."},
        hit={"k": "x...........", "C": "x..........."},
    ),
    sections=dict(
        intro=dict(chords="C | C", bass="six8", arp="six8", drums=["w1", "fill"]),
        A=dict(chords="C | Em | F | C | Am | Dm | G | G7", bass="six8", arp="six8", drums=["w1", "w2"],
               melody="e5:6 g5:4 e5:2 | d5:4 e5:2 b4:6 | c5:4 d5:2 f5:4 a5:2 | g5:12 | "
                      "a5:6 c6:4 a5:2 | g5:4 f5:2 d5:6 | e5:4 f5:2 g5:4 b5:2 | d6:8 r:4"),
        A2=dict(chords="C | Em | F | C | Am | Dm | G7 | C", bass="six8", arp="six8", drums=["w1", "w2"], fill="fill",
                melody="e5:6 g5:4 e5:2 | d5:4 e5:2 b4:6 | c5:4 d5:2 f5:4 a5:2 | g5:12 | "
                       "a5:6 c6:4 a5:2 | g5:4 f5:2 d5:6 | f5:4 e5:2 d5:4 b4:2 | c5:12"),
        B=dict(chords="F | G | Em | Am | Dm | G | C | G", bass="six8", arp="six8", pad=True, harmony=True,
               drums=["w2", "w1"], fill="fill",
               melody="a5:4 g5:2 f5:4 e5:2 | d5:4 e5:2 g5:6 | b5:4 a5:2 g5:4 e5:2 | c6:6 a5:6 | "
                      "d6:4 c6:2 a5:4 f5:2 | b5:4 a5:2 g5:4 d5:2 | e5:2 g5:2 c6:2 e6:6 | d6:6 b5:4 g5:2"),
        end=dict(chords="C | C", bass=["six8", "hit"], arp=["six8", None], pad=True, drums=["w1", "hit"],
                 melody="e5:2 g5:2 c6:2 e6:6 | c6:12"),
    ),
    form=["intro", "A", "A2", "B", "A2", "end"],
)

# 3. Mine cart: the chugging underground tune. D dorian, 128 bpm.
SONGS["music_3"] = dict(
    bpm=128, transpose=0,
    parts=dict(
        lead=dict(inst="saw_pluck", cut=(900, 4500, 0.12), vib=0.08, gate=0.7, vol=0.45, delay=0.18, reverb=0.12),
        harmony=dict(inst="saw_pluck", cut=(700, 3000, 0.1), gate=0.7, vol=0.2, pan=-0.35, reverb=0.12),
        bass=dict(inst="bass_pulse", gate=0.55, vol=0.55, lp=1000, low=38),
        arp=dict(inst="pulse", duty=0.25, adsr=(0.002, 0.06, 0.3, 0.03), lp=3500, gate=0.5, vol=0.12, pan=0.4,
                 alt=True, center=69, reverb=0.1),
    ),
    kit=kit(k=(0.9, 0), s=(0.6, 0.05), h=(0.18, 0.3), B=(0.22, -0.35), t=(0.45, 0.35), m=(0.45, 0),
            l=(0.45, -0.35), C=(0.3, 0.2)),
    drums=dict(
        intro={"k": "x.......x.......", "h": "x.x.x.x.x.x.x.x.", "B": "..o...o...o...o."},
        main={"k": "x.....x.x.......", "s": "....x.......x...", "h": "x.x.x.x.x.x.x.x.", "B": "..o...o...o...o."},
        drive={"k": "x.....x.x.....x.", "s": "....x.......x...", "h": "xoxoxoxoxoxoxoxo", "B": "..o...o...o...o."},
        crash={"k": "x.....x.x.......", "s": "....x.......x...", "h": "..x.x.x.x.x.x.x.", "C": "x...............",
               "B": "..o...o...o...o."},
        fill={"k": "x.....x.x.......", "s": "....x...........", "t": "........xx......", "m": "..........xx....",
              "l": "............x.xx"},
        brk={"k": "x.......x.......", "B": "o.o.o.o.o.o.o.o.", "h": "..x...x...x...x."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="Dm | Dm | C | G", bass="chug", drums=["intro", "intro", "main", "fill"]),
        A=dict(chords="Dm | C | G | Dm | F | C | G | Am", bass="chug", drums=["crash", "main"], fill="fill",
               melody="d5:2 r:1 d5:1 f5:2 a5:2 g5:2 f5:2 e5:2 d5:2 | e5:2 r:1 e5:1 g5:2 c6:2 b5:3 a5:1 g5:4 | "
                      "b5:2 r:1 b5:1 d6:2 b5:2 a5:2 g5:2 f5:2 e5:2 | f5:3 e5:1 d5:4 a4:4 r:4 | "
                      "a5:2 r:1 a5:1 c6:2 a5:2 g5:2 f5:2 g5:2 a5:2 | g5:2 r:1 g5:1 e5:2 c5:2 d5:2 e5:2 g5:2 e5:2 | "
                      "d5:2 g5:2 b5:2 d6:2 c6:2 b5:2 a5:2 b5:2 | a5:8 e5:4 r:4"),
        B=dict(chords="F | G | Am | Dm | F | G | A | A", bass="pop8", arp="up8", harmony=True,
               drums=["crash", "drive"], fill="fill",
               melody="c6:4 a5:4 f5:4 a5:4 | d6:4 b5:4 g5:4 b5:4 | e6:4 c6:4 a5:2 b5:2 c6:4 | d6:6 c6:2 a5:8 | "
                      "c6:2 d6:2 c6:2 a5:2 f5:4 a5:4 | b5:2 c6:2 b5:2 g5:2 d5:4 g5:4 | "
                      "a5:4 c#6:4 e6:4 c#6:4 | e6:6 d6:2 c#6:4 a5:4"),
        brk=dict(chords="Dm | Dm", bass="chug", drums=["brk", "fill"]),
        end=dict(chords="Dm | Dm", bass=["chug", "hit"], drums=["main", "hit"],
                 melody="d5:2 f5:2 a5:2 d6:2 c6:2 a5:2 f5:2 e5:2 | d5:8 r:8"),
    ),
    form=["intro", "A", "B", "brk", "A", "end"],
)

# 4. Full throttle: the galloping chase. A major, 160 bpm.
SONGS["music_4"] = dict(
    bpm=160, transpose=-3,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, oct=0.25, vib=0.1, lp=6500, gate=0.8, vol=0.42, delay=0.2, reverb=0.1),
        harmony=dict(inst="pulse", duty=0.25, lp=4000, gate=0.8, vol=0.18, pan=-0.35, reverb=0.12),
        bass=dict(inst="bass_saw", gate=0.7, vol=0.55, low=38),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.04, 0.3, 0.02), lp=5000, gate=0.6, vol=0.12, pan=0.45,
                 alt=True, center=78, delay=0.15, reverb=0.08),
    ),
    kit=kit(k=(0.9, 0), s=(0.65, 0.05), h=(0.17, 0.3), H=(0.14, -0.3), C=(0.3, -0.2)),
    drums=dict(
        main={"k": "x.....x...x.....", "s": "....x.......x...", "h": "xoxoxoxoxoxoxoxo"},
        crash={"k": "x.....x...x.....", "s": "....x.......x...", "h": "..xoxoxoxoxoxoxo", "C": "x..............."},
        four={"k": "x...x...x...x...", "s": "....x.......x...", "h": "xo.oxo.oxo.oxo.o", "H": "..x...x...x...x."},
        fill={"k": "x.....x...x.....", "s": "....x...x.x.xxXX", "h": "xoxoxoxo........"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G | Am | G", bass="gallop", arp="up16", drums=["main", "main", "main", "fill"]),
        A=dict(chords="C | G | Am | F G | C | G | F | G", bass="gallop", arp="up16", drums=["crash", "main"],
               fill="fill",
               melody="c6:2 c6:1 c6:1 g5:2 e5:2 g5:2 c6:2 e6:2 d6:2 | b5:2 b5:1 b5:1 g5:2 d5:2 g5:2 b5:2 d6:4 | "
                      "a5:2 a5:1 a5:1 e5:2 c5:2 e5:2 a5:2 c6:2 b5:2 | a5:4 g5:2 f5:2 g5:8 | "
                      "c6:2 c6:1 c6:1 g5:2 e5:2 g5:2 c6:2 e6:2 d6:2 | b5:2 b5:1 b5:1 g5:2 d5:2 g5:2 b5:2 d6:4 | "
                      "a5:2 c6:2 f6:2 e6:2 d6:2 c6:2 a5:2 c6:2 | b5:2 c6:2 d6:4 g6:4 r:4"),
        B=dict(chords="Am | F | C | G7 | Am | F | D | G", bass="gallop", arp="updown16", harmony=True,
               drums=["crash", "four"], fill="fill",
               melody="e6:6 d6:2 c6:4 b5:4 | c6:6 a5:2 f5:8 | g5:4 c6:4 e6:4 g6:4 | f6:6 e6:2 d6:8 | "
                      "e6:2 c6:2 a5:2 c6:2 e6:2 a6:2 g6:2 e6:2 | f6:4 c6:4 a5:4 f5:4 | "
                      "f#5:2 a5:2 d6:2 f#6:2 a6:4 f#6:4 | g6:4 d6:4 b5:4 g5:4"),
        end=dict(chords="C | C", bass=["gallop", "hit"], arp=["up16", None], drums=["main", "hit"],
                 melody="c6:2 g5:2 e5:2 g5:2 c6:2 e6:2 g6:4 | c6:8 r:8"),
    ),
    form=["intro", "A", "B", "A", "B", "end"],
)

# 5. Tin soldiers: the goofy cartoon march. B flat major, 116 bpm.
SONGS["music_5"] = dict(
    bpm=116, transpose=-2,
    parts=dict(
        lead=dict(inst="marimba", ratio=3.0, tau=0.35, len=0.8, gate=1.0, vol=0.6, delay=0.12, reverb=0.15),
        double=dict(inst="pulse", duty=0.5, lp=2500, gate=0.6, vol=0.14, shift=0, pan=0.15, reverb=0.1),
        harmony=dict(inst="marimba", ratio=3.0, tau=0.3, len=0.7, gate=1.0, vol=0.28, pan=-0.35, reverb=0.15),
        bass=dict(inst="tuba", gate=0.7, vol=0.62, low=36),
        stab=dict(inst="pulse", duty=0.25, adsr=(0.003, 0.08, 0.4, 0.04), lp=3000, gate=0.6, vol=0.12, pan=0.3,
                  center=66, reverb=0.1),
    ),
    kit=kit(tune={"s": 1.15}, k=(0.75, 0), s=(0.55, 0.1), H=(0.16, -0.3), C=(0.3, 0.2)),
    drums=dict(
        march={"k": "x.......x.......", "s": "....x.g.....x.gg", "H": "....o.......o..."},
        crash={"k": "x.......x.......", "s": "....x.g.....x.gg", "H": "....o.......o...", "C": "x..............."},
        roll={"k": "x.......x.......", "s": "x.g.x.g.x.g.xggg"},
        fill={"k": "x.......x.......", "s": "x.x.x.x.xxxxXXXX"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G7", bass="oompah", stab="off4", drums=["roll", "fill"]),
        A=dict(chords="C | G7 | G7 | C | C | F | G7 | C", bass="oompah", stab="off4", double=True,
               drums=["crash", "march"], fill="fill",
               melody="g5:3 e5:1 c5:4 e5:3 g5:1 c6:4 | b5:3 a5:1 g5:4 f5:4 d5:4 | "
                      "b4:2 d5:2 f5:2 g5:2 b5:4 a5:2 g5:2 | e5:4 c5:4 c5:4 r:4 | "
                      "g5:3 e5:1 c5:4 e5:3 g5:1 c6:4 | a5:3 c6:1 f6:4 c6:3 a5:1 f5:4 | "
                      "d5:2 e5:2 f5:2 g5:2 a5:2 b5:2 d6:2 b5:2 | c6:4 g5:2 e5:2 c5:4 r:4"),
        B=dict(chords="F | F C | C | C | G7 | G7 | C | C", bass="oompah", stab="off4", harmony=True,
               drums=["crash", "march"], fill="fill",
               melody="a5:6 c6:2 a5:4 f5:4 | g5:2 a5:2 bb5:2 a5:2 g5:8 | g5:6 a5:2 g5:4 e5:4 | "
                      "c5:2 d5:2 e5:2 f5:2 g5:8 | f5:6 g5:2 f5:4 d5:4 | b4:2 c5:2 d5:2 f5:2 a5:4 g5:4 | "
                      "e5:4 g5:4 c6:4 e6:4 | c6:8 r:8"),
        end=dict(chords="C | C", bass=["oompah", "hit"], stab=["off4", None], double=True, drums=["march", "hit"],
                 melody="e5:2 g5:2 c6:2 g5:2 e5:2 d5:2 c5:4 | c6:4 r:12"),
    ),
    form=["intro", "A", "B", "A", "end"],
)

# 6. Coconut cove: the sunny calypso. G major, 120 bpm.
SONGS["music_6"] = dict(
    bpm=120, transpose=-5,
    parts=dict(
        lead=dict(inst="steel", len=0.9, gate=1.0, vol=0.6, delay=0.2, reverb=0.2),
        harmony=dict(inst="steel", len=0.8, gate=1.0, vol=0.24, pan=-0.35, reverb=0.2),
        bass=dict(inst="bass_round", gate=0.8, vol=0.65, low=36),
        stab=dict(inst="marimba", ratio=4.0, tau=0.18, len=0.4, gate=0.5, vol=0.16, pan=0.35, center=67,
                  reverb=0.12),
    ),
    kit=kit(tune={"t": 1.35, "l": 1.25}, tom_tau=0.09, k=(0.7, 0), S=(0.2, -0.3), r=(0.28, 0.3), t=(0.33, 0.4),
            l=(0.33, -0.2), C=(0.25, 0.2)),
    drums=dict(
        cal={"k": "x.....x.x.....x.", "S": "xoxoxoxoxoxoxoxo", "r": "x..x..x...x.x...", "t": "......x.......x.",
             "l": "...x.....x.x...."},
        crash={"k": "x.....x.x.....x.", "S": "xoxoxoxoxoxoxoxo", "r": "x..x..x...x.x...", "t": "......x.......x.",
               "l": "...x.....x.x....", "C": "x..............."},
        perc={"k": "x.......x.......", "S": "xoxoxoxoxoxoxoxo", "t": "..x.x..x..x.x..x", "l": "x.....x...x.....",
              "r": "x..x..x...x.x..."},
        fill={"k": "x.....x.x.......", "S": "xoxoxoxo........", "t": "........x.x.x...", "l": "..........x...xx"},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="C | G", bass="tresillo", stab="off8", drums=["cal", "fill"]),
        A=dict(chords="C | F | G | C | Am | F | G | C", bass="tresillo", stab="off8", drums=["crash", "cal"],
               fill="fill",
               melody="e5:3 e5:3 g5:2 e5:2 d5:2 c5:4 | f5:3 f5:3 a5:2 c6:4 a5:4 | "
                      "g5:3 g5:3 b5:2 d6:2 c6:2 b5:2 g5:2 | c6:6 g5:2 e5:8 | "
                      "e5:3 e5:3 a5:2 c6:2 b5:2 a5:4 | f5:3 a5:3 c6:2 f6:4 e6:2 d6:2 | "
                      "d6:3 c6:3 b5:2 a5:2 g5:2 b5:2 d6:2 | c6:8 r:8"),
        B=dict(chords="F | C | G | Am | F | C | D7 | G", bass="tresillo", stab="off8", harmony=True,
               drums=["crash", "cal"], fill="fill",
               melody="a5:2 c6:2 r:2 a5:2 c6:4 d6:4 | e6:2 c6:2 r:2 g5:2 e5:4 g5:4 | "
                      "d6:2 b5:2 r:2 g5:2 d5:4 g5:4 | a5:3 b5:3 c6:2 e6:8 | f6:3 e6:3 d6:2 c6:4 a5:4 | "
                      "g5:3 a5:3 c6:2 e6:4 c6:4 | f#5:3 a5:3 c6:2 d6:4 f#6:4 | g6:4 f6:2 d6:2 b5:4 g5:4"),
        brk=dict(chords="C | C", bass="tresillo", stab="off8", drums=["perc", "fill"]),
        end=dict(chords="C | C", bass=["tresillo", "hit"], stab=["off8", None], drums=["cal", "hit"],
                 melody="e5:3 g5:3 c6:2 e6:4 c6:4 | c6:4 r:12"),
    ),
    form=["intro", "A", "B", "brk", "A", "end"],
)

# 7. High score: the soaring synth-pop anthem. E major, 150 bpm.
SONGS["music_7"] = dict(
    bpm=150, transpose=-8,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, detune=0.004, vib=0.15, lp=5500, gate=0.85, vol=0.4, delay=0.25,
                  reverb=0.15),
        double=dict(inst="pulse", duty=0.25, lp=4000, gate=0.7, vol=0.1, shift=12, pan=0.2, reverb=0.15),
        harmony=dict(inst="pulse", duty=0.5, lp=3000, gate=0.85, vol=0.18, pan=-0.35, reverb=0.15),
        bass=dict(inst="bass_saw", gate=0.75, vol=0.55, low=40),
        arp=dict(inst="pulse", duty=0.125, adsr=(0.002, 0.04, 0.3, 0.02), lp=5000, gate=0.6, vol=0.11, pan=0.45,
                 alt=True, center=71, delay=0.15, reverb=0.1),
        pad=dict(inst="pad", lp=2000, vol=0.1, reverb=0.3, center=60),
    ),
    kit=kit(k=(0.9, 0), c=(0.5, 0.05), s=(0.55, 0.05), H=(0.14, -0.3), h=(0.12, 0.3), S=(0.14, 0.35),
            C=(0.3, -0.2)),
    drums=dict(
        intro={"k": "x...x...x...x...", "h": "x.x.x.x.x.x.x.x."},
        main={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "h": "o...o...o...o..."},
        crash={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "C": "x..............."},
        drive={"k": "x...x...x...x...", "c": "....x.......x...", "H": "..x...x...x...x.", "S": "gogogogogogogogo"},
        fill={"k": "x...x...x...x.x.", "s": "....x...x.xxXXXX", "H": "..x...x........."},
        hit=HIT,
    ),
    sections=dict(
        intro=dict(chords="Am | F | C | G", bass="pop8", arp="up16", drums=["intro", "intro", "intro", "fill"]),
        A=dict(chords="Am | F | C | G | Am | F | C G | C", bass="pop8", arp="up16", drums=["crash", "main"],
               fill="fill",
               melody="a5:3 b5:3 c6:2 e6:4 c6:2 b5:2 | a5:3 b5:3 c6:2 a5:8 | g5:3 a5:3 c6:2 g6:4 e6:2 c6:2 | "
                      "d6:6 b5:2 g5:8 | a5:3 b5:3 c6:2 e6:4 a6:2 g6:2 | f6:3 e6:3 c6:2 a5:8 | "
                      "e6:3 d6:3 c6:2 d6:3 e6:3 g6:2 | c6:8 r:4 g5:2 b5:2"),
        B=dict(chords="F | G | Em | Am | F | G | C | C", bass="pop8", arp="updown16", pad=True, harmony=True,
               double=True, drums=["crash", "drive"], fill="fill",
               melody="c6:4 c6:2 d6:2 e6:4 f6:4 | g6:6 f6:2 e6:4 d6:4 | e6:4 e6:2 d6:2 e6:4 g6:4 | "
                      "a6:8 e6:4 c6:4 | f6:4 f6:2 e6:2 d6:4 c6:4 | d6:4 d6:2 c6:2 b5:4 g5:4 | "
                      "c6:4 e6:4 g6:8 | e6:8 r:8"),
        end=dict(chords="F G | C", bass=["pop8", "hit"], arp=["up16", None], pad=True, drums=["main", "hit"],
                 melody="f6:4 e6:4 d6:4 b5:4 | c6:8 r:8"),
    ),
    form=["intro", "A", "B", "A", "B", "end"],
)

# The closing theme: calm and proud, and it loops. D major, 88 bpm.
SONGS["music_end"] = dict(
    bpm=88, transpose=2, loop=True, room=0.84, drive=2.0,
    parts=dict(
        lead=dict(inst="pulse", duty=0.5, adsr=(0.02, 0.3, 0.85, 0.25), vib=0.15, vib_rate=5.0, vib_delay=0.25,
                  lp=2600, gate=0.95, vol=0.45, delay=0.22, reverb=0.35),
        harmony=dict(inst="soft", vib=0.12, gate=0.95, vol=0.2, pan=-0.35, reverb=0.35),
        bass=dict(inst="bass_round", gate=0.95, vol=0.6, low=38),
        arp=dict(inst="bell", fm=(3.5, 1.0, 0.12), tau=0.5, len=1.2, vol=0.17, pan=0.45, alt=True, center=81,
                 delay=0.2, reverb=0.4),
        pad=dict(inst="pad", lp=1600, vol=0.13, reverb=0.45, center=62),
    ),
    kit=kit(reverb=0.18, tune={"s": 0.9}, k=(0.6, 0), s=(0.35, 0.05), S=(0.18, -0.3), C=(0.2, 0.25),
            t=(0.35, 0.3), m=(0.35, 0), l=(0.35, -0.3)),
    drums=dict(
        calm={"k": "x.........x.....", "s": "........x.......", "S": "o.g.o.g.o.g.o.g."},
        crash={"k": "x.........x.....", "s": "........x.......", "S": "o.g.o.g.o.g.o.g.", "C": "x..............."},
        fill={"k": "x.........x.....", "s": "........x.......", "t": "............x...", "m": ".............x..",
              "l": "..............xx"},
    ),
    sections=dict(
        E1=dict(chords="C | G | Am | F | C | F | G | G", bass="long2", arp="bell8", pad=True, drums=["crash", "calm"],
                fill="fill",
                melody="e5:6 d5:2 c5:4 e5:4 | g5:8 d5:8 | c5:6 d5:2 e5:4 a5:4 | a5:8 g5:4 f5:4 | "
                       "e5:6 f5:2 g5:4 c6:4 | a5:6 g5:2 f5:4 a5:4 | g5:12 f5:2 e5:2 | d5:12 r:4"),
        E2=dict(chords="F | C | Dm | Em G | F | G", bass="long2", arp="bell8", pad=True, harmony=True,
                drums=["crash", "calm"], fill="fill",
                melody="c6:6 b5:2 a5:4 c6:4 | g5:6 f5:2 e5:4 g5:4 | f5:6 e5:2 d5:4 f5:4 | e5:8 d5:8 | "
                       "c5:6 d5:2 e5:4 f5:4 | g5:12 r:4"),
    ),
    form=["E1", "E2"],
)

for _name, _song in SONGS.items():
    _song["name"] = _name
