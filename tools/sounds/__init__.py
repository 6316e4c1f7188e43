"""The game's sound synthesiser; tools/make_sounds.py is its command line.

    table        the game's sound table, read from core/base/sounds.hpp
    kit          oscillators, noise, filters, envelopes
    effects      one recipe per sound effect
    sequencer    a song's score turned into timed notes
    instruments  the songs' voices and drum kit
    mastering    a song's mix, buses, compressor and limiter
    songs        the scores themselves
    audio        writing and reading sound files
    check        measuring what was made
"""
