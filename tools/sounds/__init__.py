"""The game's sound synthesiser; tools/make_sounds.py is its command line.

    table        the game's sound table, read from core/base/sounds.hpp
    kit          oscillators, noise, filters, envelopes
    effects      one recipe per sound effect
    sequencer    a song's score turned into timed notes
    instruments  the songs' voices and drum kit
    mastering    a song's mix, buses, compressor and limiter
    songs        the scores themselves
    audio        the files' formats, writing and reading them, the manifest
    jobs         one effect recipe or one song written into a folder
    workers      running the jobs within the job count and a memory budget
    cache        finished sets kept by the key of the sources that make them
    check        measuring what was made
"""
