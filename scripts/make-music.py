#!/usr/bin/env python3
"""Writes the game's music, its ambient bed and the footstep clips, all synthesised here: sine partials,
plucks, drums and filtered noise, from a fixed seed, so a run writes the same sounds again. The tracks are
seamless loops. Also writes the small stereo tone the engine's streaming test decodes.

Needs oggenc (Debian package vorbis-tools); otherwise the standard library only.
Run from the repository root: python3 scripts/make-music.py
"""
import math
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MUSIC = ROOT / "content" / "resources" / "music"
SOUNDS = ROOT / "content" / "resources" / "sounds"
TEST_DATA = ROOT / "tests" / "engine" / "audio" / "data"
RATE = 22050
A4 = 440.0

# A minor: Am, F, C, G for the calm track; Am, F, G, E for the fight.
CALM_CHORDS = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)]
FIGHT_CHORDS = [(57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 56, 59)]


def hz(note):
    return A4 * 2 ** ((note - 69) / 12)


def add(buf, start, samples):
    """Adds samples into a looping buffer: what runs past the end sounds at its start."""
    n = len(buf)
    for i, s in enumerate(samples):
        buf[(start + i) % n] += s


def tone(freq, seconds, partials, attack, decay):
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(env * sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials))
    return out


def pluck(note, seconds=0.9):
    return tone(hz(note), seconds, [(1, 0.6), (2, 0.25), (3, 0.1)], 0.004, 0.25)


def pad(note, seconds):
    count = int(seconds * RATE)
    freq = hz(note)
    out = []
    for i in range(count):
        t = i / RATE
        env = math.sin(math.pi * i / count)
        # Two slightly detuned voices beat slowly.
        out.append(env * 0.5 * (math.sin(2 * math.pi * freq * t) + math.sin(2 * math.pi * freq * 1.003 * t)))
    return out


def kick():
    out, phase = [], 0.0
    for i in range(int(0.3 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (50 + 90 * math.exp(-t / 0.04)) / RATE
        out.append(math.sin(phase) * math.exp(-t / 0.09))
    return out


def noise_hit(rng, seconds, decay, smooth):
    out, level = [], 0.0
    for i in range(int(seconds * RATE)):
        level += smooth * (rng.uniform(-1, 1) - level)
        out.append(level * math.exp(-i / RATE / decay))
    return out


def bass(note, seconds):
    return tone(hz(note - 12), seconds, [(1, 0.7), (2, 0.3), (3, 0.15), (4, 0.07)], 0.005, 0.2)


def calm_track():
    beat = 60 / 84
    bars = len(CALM_CHORDS) * 2
    buf = [0.0] * int(bars * 4 * beat * RATE)
    for bar in range(bars):
        chord = CALM_CHORDS[bar % len(CALM_CHORDS)]
        bar_start = int(bar * 4 * beat * RATE)
        for note in chord:
            add(buf, bar_start, [s * 0.12 for s in pad(note - 12, 4 * beat)])
        pattern = [chord[0], chord[1], chord[2], chord[1] + 12, chord[2], chord[1], chord[0] + 12, chord[2]]
        for step, note in enumerate(pattern):
            add(buf, bar_start + int(step * beat / 2 * RATE), [s * 0.22 for s in pluck(note)])
    return buf


def fight_track():
    beat = 60 / 132
    bars = len(FIGHT_CHORDS) * 2
    rng = random.Random(40)
    buf = [0.0] * int(bars * 4 * beat * RATE)
    for bar in range(bars):
        chord = FIGHT_CHORDS[bar % len(FIGHT_CHORDS)]
        bar_start = int(bar * 4 * beat * RATE)
        for eighth in range(8):
            at = bar_start + int(eighth * beat / 2 * RATE)
            add(buf, at, [s * 0.3 for s in bass(chord[0], beat / 2)])
            add(buf, at, [s * 0.08 for s in noise_hit(rng, 0.05, 0.012, 0.9)])
            if eighth % 4 == 0:
                add(buf, at, [s * 0.55 for s in kick()])
            if eighth % 4 == 2:
                add(buf, at, [s * 0.3 for s in noise_hit(rng, 0.2, 0.06, 0.5)])
            add(buf, at, [s * 0.14 for s in pluck(chord[eighth % 3] + 12, 0.4)])
    return buf


def ambient_bed(seconds=12.0):
    rng = random.Random(7)
    count = int(seconds * RATE)
    fade = int(1.0 * RATE)
    raw, level = [], 0.0
    for i in range(count + fade):
        t = i / RATE
        # Wind: noise through a low-pass whose opening swells and falls.
        smooth = 0.02 + 0.015 * math.sin(2 * math.pi * t / seconds * 3)
        level += smooth * (rng.uniform(-1, 1) - level)
        drone = 0.5 * math.sin(2 * math.pi * 55 * t) + 0.3 * math.sin(2 * math.pi * 82.6 * t)
        raw.append(1.6 * level + 0.12 * drone)
    # The tail fades into the start, so the loop has no seam.
    out = raw[:count]
    for i in range(fade):
        w = i / fade
        out[i] = raw[i] * w + raw[count + i] * (1 - w)
    return out


def footstep(seed):
    rng = random.Random(seed)
    scuff = noise_hit(rng, 0.12, 0.03, 0.25 + 0.1 * (seed % 3))
    thump = tone(70 + 12 * (seed % 3), 0.12, [(1, 1.0)], 0.002, 0.025)
    return [a * 0.9 + b * 0.5 for a, b in zip(scuff, thump)]


def normalised(samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write_ogg(path, channels, quality=0):
    """`channels` is a list of equally long sample lists."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = Path(tmp) / "sound.wav"
        with wave.open(str(wav_path), "wb") as out:
            out.setnchannels(len(channels))
            out.setsampwidth(2)
            out.setframerate(RATE)
            frames = bytearray()
            for frame in zip(*channels):
                for s in frame:
                    frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
            out.writeframes(bytes(frames))
        # A fixed serial number keeps the files the same from run to run.
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "40", "-o", str(path), str(wav_path)],
                       check=True)
    print(f"wrote {path.relative_to(ROOT)}")


def main():
    if shutil.which("oggenc") is None:
        sys.exit("oggenc not found: apt-get install vorbis-tools")
    write_ogg(MUSIC / "level_calm.ogg", [normalised(calm_track())])
    write_ogg(MUSIC / "level_fight.ogg", [normalised(fight_track())])
    write_ogg(MUSIC / "ambient_wind.ogg", [normalised(ambient_bed(), 0.5)])
    for i in range(3):
        write_ogg(SOUNDS / f"footstep_{i + 1}.ogg", [normalised(footstep(i), 0.6)])
    left = tone(440, 1.5, [(1, 0.5)], 0.01, 100)
    right = tone(660, 1.5, [(1, 0.5)], 0.01, 100)
    write_ogg(TEST_DATA / "tone.ogg", [left, right], quality=2)


if __name__ == "__main__":
    main()
