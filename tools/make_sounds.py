#!/usr/bin/env python3
"""Synthesizes every sound the game plays into assets/sounds/ (mono, 22,050 Hz; effects as 16-bit WAV, music as Ogg Vorbis).

Everything comes from simple oscillators, noise and envelopes drawn from one seeded generator, so
a run with the same seed writes the same bytes (the Ogg files with the same oggenc and libvorbis:
Debian 12's vorbis-tools 1.4.2 and libvorbis 1.3.7; the stream's serial number is the seed).
The music is encoded by `oggenc` (Debian's vorbis-tools, needed only to run this tool; the game's
build never runs it) from a WAV written to a temporary folder. Each clip is normalized to a common loudness
(RMS target, with a peak ceiling so short clicks do not clip) and starts and ends at silence with
short fades, so nothing clicks when a clip is cut or looped. Prints peak and RMS per clip.

    python3 tools/make_sounds.py [--seed 1225] [--out assets/sounds]
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TARGET_RMS_DB = -18.0   # loudness every clip is brought to...
PEAK_CEIL_DB = -1.0     # ...unless that would push its peak past this
EDGE_FADE_SEC = 0.004   # fade at both ends against clicks
# Clips written as Ogg Vorbis, with oggenc's quality (-1..10): the music and every effect longer
# than a blip, which the web build's first download carries (about a quarter of the WAV bytes).
# The three blips (click, key, delete) stay WAV: they are smaller than an Ogg file's headers.
OGG_QUALITY = {"theme": 5, "clap": 4, "coin_1": 4, "coin_2": 4, "coin_3": 4, "coin_reward": 4,
               "unlock": 4, "win_1": 4, "win_2": 4, "win_3": 4, "win_effect": 4}


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def silence(sec):
    return [0.0] * int(sec * RATE)


def note_freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def tone(freq, sec, partials=((1, 1.0),), attack=0.005, decay=6.0, vibrato=0.0):
    """A sum of sine partials under an exponential decay with a short linear attack."""
    n = int(sec * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 5 * t))
        out.append(env * sum(a * math.sin(2 * math.pi * f * k * t) for k, a in partials))
    return out


def sweep(f0, f1, sec, decay=4.0):
    n = int(sec * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / sec)
        phase += 2 * math.pi * f / RATE
        out.append(min(1.0, t / 0.005) * math.exp(-decay * t) * math.sin(phase))
    return out


def noise(rng, sec, decay=30.0, lowpass=0.5):
    """Noise through a one-pole low-pass (0: dull, 1: bright) under a decay."""
    n = int(sec * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-decay * i / RATE))
    return out


def mix_into(dst, src, at_sec, gain=1.0):
    start = int(at_sec * RATE)
    if len(dst) < start + len(src):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i, s in enumerate(src):
        dst[start + i] += gain * s


def finish(samples, tail_sec=0.02):
    """Trims trailing near-silence, fades both edges, normalizes."""
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) < 1e-4:
        end -= 1
    samples = samples[:end] + silence(tail_sec)
    fade = int(EDGE_FADE_SEC * RATE)
    for i in range(min(fade, len(samples))):
        g = i / fade
        samples[i] *= g
        samples[-1 - i] *= g
    return normalize(samples)


def normalize(samples):
    peak = max(abs(s) for s in samples) or 1.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = min(10 ** (TARGET_RMS_DB / 20) / rms, 10 ** (PEAK_CEIL_DB / 20) / peak)
    return [s * gain for s in samples]


# --- the clips ------------------------------------------------------------------------------

def click(rng):
    out = tone(1760, 0.05, ((1, 1.0), (2, 0.3)), attack=0.001, decay=90)
    mix_into(out, noise(rng, 0.02, decay=200, lowpass=0.8), 0, 0.3)
    return out


def key(rng):
    out = tone(1175, 0.04, ((1, 1.0), (3, 0.15)), attack=0.001, decay=110)
    mix_into(out, noise(rng, 0.015, decay=250, lowpass=0.6), 0, 0.25)
    return out


def delete(rng):
    out = tone(880, 0.06, attack=0.002, decay=50)
    mix_into(out, tone(622, 0.08, attack=0.002, decay=45), 0.045)
    return out


def bell(freq, sec=0.9, decay=4.0):
    return tone(freq, sec, ((1, 1.0), (2, 0.45), (3, 0.2), (4.2, 0.08)), attack=0.004, decay=decay)


def win_jingle(rng, steps):
    """An upward arpeggio ending on a held chord; `steps` are semitones from C5."""
    out = []
    base = -9 + 12  # C5 from A4
    t = 0.0
    for s in steps[:-1]:
        mix_into(out, bell(note_freq(base + s), 0.6, 6.0), t, 0.8)
        t += 0.11 + rng.uniform(-0.01, 0.01)
    for s in (steps[-1], steps[-1] - 5, steps[-1] - 8):
        mix_into(out, bell(note_freq(base + s), 1.1, 3.0), t, 0.6)
    return out


def win_effect(rng):
    out = sweep(600, 2400, 0.5, decay=3.0)
    for i in range(10):
        mix_into(out, tone(rng.uniform(2000, 4200), 0.15, attack=0.002, decay=30), 0.05 + i * 0.055, 0.35)
    return out


def coin(rng, shift):
    out = bell(note_freq(14 + shift), 0.08, 25)
    mix_into(out, bell(note_freq(19 + shift), 0.35, 14), 0.07)
    return out


def coin_reward(rng):
    out = []
    for i in range(8):
        mix_into(out, coin(rng, rng.choice((0, 2, 4))), i * 0.075, 0.7)
    return out


def clap(rng):
    out = []
    for i in range(6):
        at = i * 0.09 + rng.uniform(0, 0.02)
        for j in range(3):  # each clap is a few hands a few milliseconds apart
            mix_into(out, noise(rng, 0.12, decay=45, lowpass=0.55), at + j * 0.006, 0.6)
    return out


def unlock(rng):
    out = []
    for i, s in enumerate((0, 4, 7, 12)):
        mix_into(out, bell(note_freq(3 + s), 0.5, 5.0), i * 0.08, 0.8)
    return out


def theme(rng):
    """A calm 32-second loop: soft pads on a four-chord turn, a pentatonic melody, all notes
    ending inside the loop so its two ends meet at silence."""
    bar = 2.0
    chords = [(-9, -5, -2), (-4, 0, 3), (-7, -3, 0), (-2, 2, 5)]  # C, F, Am, G around A3..A4
    pent = [0, 2, 4, 7, 9, 12, 14]
    out = silence(16 * bar)
    for b in range(16):
        root = chords[b % 4]
        for s in root:
            f = note_freq(s - 12)
            n = int(bar * RATE)
            pad = []
            for i in range(n):
                t = i / RATE
                env = min(1.0, t / 0.6) * min(1.0, (bar - t) / 0.6)
                pad.append(env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(2 * math.pi * f * 2.003 * t)))
            mix_into(out, pad, b * bar, 0.12)
        if b < 15:  # the last bar lets the melody ring out before the loop turns
            for beat in range(4):
                if rng.random() < 0.7:
                    s = rng.choice(pent) + 3
                    mix_into(out, bell(note_freq(s), 0.9, 4.5), b * bar + beat * bar / 4, 0.22)
    return out[: int(16 * bar * RATE)]


def clips(rng):
    yield "click", click(rng)
    yield "key", key(rng)
    yield "delete", delete(rng)
    for i, steps in enumerate(([0, 4, 7, 12], [0, 2, 4, 7, 9, 12], [0, 7, 4, 12, 16])):
        yield f"win_{i + 1}", win_jingle(rng, steps)
    yield "win_effect", win_effect(rng)
    for i, shift in enumerate((0, 2, -1)):
        yield f"coin_{i + 1}", coin(rng, shift)
    yield "coin_reward", coin_reward(rng)
    yield "clap", clap(rng)
    yield "unlock", unlock(rng)
    yield "theme", theme(rng)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples))


def write_ogg(path, samples, quality, serial):
    """Encodes through a temporary WAV with oggenc; fails with the package to install."""
    oggenc = shutil.which("oggenc")
    if not oggenc:
        sys.exit("make_sounds: oggenc not found; install Debian's vorbis-tools (apt-get install vorbis-tools)")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        write_wav(wav, samples)
        subprocess.run([oggenc, "--quiet", "--quality", str(quality), "--serial", str(serial), "--output", path, wav],
                       check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1225)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "assets", "sounds"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(args.seed)
    total = 0
    print(f"{'clip':<12} {'length s':>8} {'peak dBFS':>10} {'RMS dBFS':>9} {'bytes':>8}")
    for name, raw in clips(rng):
        samples = finish(raw) if name != "theme" else normalize(raw)
        ogg = name in OGG_QUALITY
        path = os.path.join(args.out, name + (".ogg" if ogg else ".wav"))
        if ogg:
            write_ogg(path, samples, OGG_QUALITY[name], args.seed)
        else:
            write_wav(path, samples)
        # The game prefers a clip's .ogg to its .wav: a stale file of the other kind is removed.
        stale = os.path.join(args.out, name + (".wav" if ogg else ".ogg"))
        if os.path.exists(stale):
            os.remove(stale)
        size = os.path.getsize(path)
        total += size
        peak = max(abs(s) for s in samples)
        rms = math.sqrt(sum(s * s for s in samples) / len(samples))
        print(f"{name:<12} {len(samples) / RATE:8.2f} {db(peak):10.1f} {db(rms):9.1f} {size:8d}")
    print(f"total {total} bytes")


if __name__ == "__main__":
    main()
