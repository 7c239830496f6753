#!/usr/bin/env python3
"""The silences inside a recording: s16le stereo 44100 Hz from parec, in 10 ms windows.

silences.py FILE COUNT prints the first COUNT silences between sounding windows, then after a
"|" the lengths of the first COUNT + 1 sounds around them, all in ms.
"""
import array
import sys

RATE, CHANNELS, WINDOW_MS = 44100, 2, 10
# A window is silent when no sample reaches this (the tones peak at half of full scale).
THRESHOLD = 300

samples = array.array("h", open(sys.argv[1], "rb").read())
count = int(sys.argv[2])
step = RATE * WINDOW_MS // 1000 * CHANNELS
sounding = [max(map(abs, samples[i:i + step]), default=0) > THRESHOLD
            for i in range(0, len(samples) - step + 1, step)]
if True not in sounding:
    sys.exit("the recording is silent")
start = sounding.index(True)
silences, sounds, run, heard = [], [], 0, 0
for sound in sounding[start:]:
    if sound and run:
        silences.append(run * WINDOW_MS)
        sounds.append(heard * WINDOW_MS)
        heard = 0
    if sound:
        heard += 1
    run = 0 if sound else run + 1
if heard:
    sounds.append(heard * WINDOW_MS)
print(" ".join(str(ms) for ms in silences[:count]), "|",
      " ".join(str(ms) for ms in sounds[:count + 1]))
