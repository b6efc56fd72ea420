#!/usr/bin/env python3
"""Makes the game's sound effects and its music loop as small Ogg files in content/sounds/.

Everything is synthesised here and tuned to C: the effects use only the C major pentatonic scale (C D E G A), the music
is a calm I-vi-IV-V loop in C major with a pentatonic melody. Uses the Python standard library and oggenc
(vorbis-tools). The result is the same on every run: the noise generator is seeded and each Ogg stream has a fixed
serial number.

    tools/make_sounds.py [--out DIR] [--only NAME ...]
"""

import argparse
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

EFFECT_RATE = 32000
MUSIC_RATE = 32000
TAU = 2 * math.pi

NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(name):
    """Equal temperament, A4 = 440 Hz: 'C5', 'A3', 'F#4'."""
    letter, rest = name[0], name[1:]
    sharp = rest.startswith("#")
    octave = int(rest[1:] if sharp else rest)
    semitones = NOTE_OFFSETS[letter] + (1 if sharp else 0) + 12 * (octave - 4)
    return 440.0 * 2 ** (semitones / 12)


def envelope(count, rate, attack, decay):
    """A soft attack (raised cosine, seconds) followed by an exponential decay (time constant in seconds)."""
    attack_samples = max(1, int(attack * rate))
    out = [0.0] * count
    for i in range(count):
        if i < attack_samples:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * i / attack_samples)
        else:
            out[i] = math.exp(-(i - attack_samples) / (decay * rate))
    return out


def fade_out(samples, rate, seconds):
    length = min(len(samples), int(seconds * rate))
    start = len(samples) - length
    for i in range(length):
        samples[start + i] *= 0.5 + 0.5 * math.cos(math.pi * i / length)
    return samples


def bell(freq, seconds, rate, index=1.2, ratio=2.0, attack=0.004, decay=0.25, brightness_decay=0.08, detune=0.0):
    """A soft FM bell: the modulation fades faster than the tone, so the attack glows and the tail is nearly pure."""
    count = int(seconds * rate)
    env = envelope(count, rate, attack, decay)
    f = freq * (1 + detune)
    w = TAU * f / rate
    wm = TAU * f * ratio / rate
    sin, exp = math.sin, math.exp
    k = 1.0 / (brightness_decay * rate)
    return fade_out([env[i] * sin(w * i + index * exp(-i * k) * sin(wm * i)) for i in range(count)], rate, 0.02)


def mallet(freq, seconds, rate, decay=0.18):
    """A wooden mallet: the fundamental and a quickly dying fourth partial."""
    count = int(seconds * rate)
    env = envelope(count, rate, 0.003, decay)
    w = TAU * freq / rate
    sin, exp = math.sin, math.exp
    k = 1.0 / (0.025 * rate)
    return fade_out([env[i] * (sin(w * i) + 0.35 * exp(-i * k) * sin(3.93 * w * i)) for i in range(count)], rate, 0.02)


def pad(freq, seconds, rate, attack=0.6, release=1.2, detune=0.0025):
    """A warm pad voice: two slightly detuned soft tones with a slow swell and release."""
    count = int((seconds + release) * rate)
    hold = int(seconds * rate)
    attack_samples = int(attack * rate)
    w1 = TAU * freq * (1 - detune) / rate
    w2 = TAU * freq * (1 + detune) / rate
    sin = math.sin
    out = [0.0] * count
    for i in range(count):
        if i < attack_samples:
            level = 0.5 - 0.5 * math.cos(math.pi * i / attack_samples)
        elif i < hold:
            level = 1.0
        else:
            level = 0.5 + 0.5 * math.cos(math.pi * (i - hold) / (count - hold))
        a = w1 * i
        b = w2 * i
        out[i] = level * (sin(a) + sin(b) + 0.22 * sin(2 * a) + 0.08 * sin(3 * b)) * 0.5
    return out


def bass(freq, seconds, rate):
    count = int(seconds * rate)
    env = envelope(count, rate, 0.02, 0.9)
    w = TAU * freq / rate
    sin = math.sin
    return fade_out([env[i] * (sin(w * i) + 0.25 * sin(2 * w * i)) for i in range(count)], rate, 0.12)


def noise(seconds, rate, seed, cutoff):
    """Seeded white noise through a one-pole low-pass (cutoff in Hz)."""
    generator = random.Random(seed)
    a = math.exp(-TAU * cutoff / rate)
    out = []
    y = 0.0
    for _ in range(int(seconds * rate)):
        y = (1 - a) * (generator.random() * 2 - 1) + a * y
        out.append(y)
    return out


def swelling_noise(seconds, rate, seed, cutoff):
    """Seeded noise that swells in and out again (a sine-squared window): a brush or a swish."""
    out = noise(seconds, rate, seed, cutoff)
    count = len(out)
    for i in range(count):
        out[i] *= math.sin(math.pi * i / count) ** 2
    return out


def low_pass(samples, rate, cutoff):
    a = math.exp(-TAU * cutoff / rate)
    y = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y = (1 - a) * x + a * y
        out[i] = y
    return out


def add(target, source, start, gain=1.0):
    """Mixes source into target from sample `start`, growing target as needed."""
    end = start + len(source)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    target[start:end] = [t + gain * s for t, s in zip(target[start:end], source)]


def comb(samples, delay, feedback):
    """y[n] = x[n] + feedback * y[n - delay], computed a delay-long block at a time."""
    out = list(samples)
    for start in range(delay, len(out), delay):
        end = min(start + delay, len(out))
        out[start:end] = [x + feedback * y for x, y in zip(out[start:end], out[start - delay:end - delay])]
    return out


def echo_cloud(samples, rate, delays, feedback, cutoff):
    """A reverb-like tail: several feedback delays of unrelated lengths over a darkened copy of the input."""
    dark = low_pass(samples, rate, cutoff)
    wet = [0.0] * len(samples)
    for seconds in delays:
        delayed = comb(dark, int(seconds * rate), feedback)
        wet = [w + d for w, d in zip(wet, delayed)]
    scale = 1.0 / len(delays)
    return [w * scale for w in wet]


def normalise(channels, peak):
    top = max(max(abs(s) for s in channel) for channel in channels)
    return [[s * peak / top for s in channel] for channel in channels]


def write_ogg(path, channels, rate, serial, quality=3):
    """Writes 16-bit PCM to a temporary WAV and encodes it with a fixed stream serial."""
    frames = array.array("h")
    for frame in zip(*channels):
        for s in frame:
            frames.append(max(-32767, min(32767, int(round(s * 32767)))))
    with tempfile.TemporaryDirectory() as folder:
        wav_path = os.path.join(folder, "sound.wav")
        with wave.open(wav_path, "wb") as wav:
            wav.setnchannels(len(channels))
            wav.setsampwidth(2)
            wav.setframerate(rate)
            wav.writeframes(frames.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", path, wav_path], check=True)


def with_echo(dry, rate, delay, feedback, level):
    """Adds a few soft repeats of a short sound, darkened each time."""
    out = list(dry) + [0.0] * int(delay * rate * 6)
    repeat = low_pass(dry, rate, 3500)
    for n in range(1, 6):
        add(out, repeat, int(n * delay * rate), level * feedback ** (n - 1))
        repeat = low_pass(repeat, rate, 3000)
    return out


def tap():
    """A soft wooden knock on G5 for buttons."""
    rate = EFFECT_RATE
    out = mallet(frequency("G5"), 0.16, rate, decay=0.035)
    add(out, mallet(frequency("G4"), 0.12, rate, decay=0.025), 0, 0.6)
    add(out, low_pass(noise(0.012, rate, 1, 2500), rate, 2500), 0, 0.25)
    return [fade_out(low_pass(out, rate, 6000), rate, 0.03)], 0.5


def pop():
    """A bubble that rises to A5: a quick upward glide with a round tail."""
    rate = EFFECT_RATE
    count = int(0.22 * rate)
    env = envelope(count, rate, 0.002, 0.045)
    start, target = frequency("A4") * 0.9, frequency("A5")
    phase = 0.0
    out = []
    for i in range(count):
        t = i / rate
        f = target + (start - target) * math.exp(-t / 0.012)
        phase += TAU * f / rate
        out.append(env[i] * math.sin(phase))
    add(out, bell(frequency("A5"), 0.2, rate, index=0.6, decay=0.06), int(0.01 * rate), 0.35)
    return [fade_out(low_pass(out, rate, 5000), rate, 0.04)], 0.6


def chime(notes, spacing, length, rate, level_step, air_rising):
    out = []
    for n, name in enumerate(notes):
        add(out, bell(frequency(name), length, rate, index=0.9, decay=0.16), int(n * spacing * rate),
            1.0 - level_step * n)
    air = noise(0.28, rate, 2, 1800)
    count = len(air)
    for i in range(count):
        x = i / count if air_rising else 1 - i / count
        air[i] *= math.sin(math.pi * x) ** 2 * (0.3 + 0.7 * x)
    add(out, air, 0, 0.35)
    return with_echo(low_pass(out, rate, 7000), rate, 0.11, 0.4, 0.22)


def window_open():
    """A rising C-G-C chime over a breath of air."""
    out = chime(["C5", "G5", "C6"], 0.065, 0.5, EFFECT_RATE, 0.12, True)
    return [fade_out(out, EFFECT_RATE, 0.1)], 0.55


def window_close():
    """The same chime falling, G-E-C, a little softer and shorter."""
    out = chime(["G5", "E5", "C5"], 0.055, 0.35, EFFECT_RATE, 0.1, False)
    return [fade_out(out, EFFECT_RATE, 0.1)], 0.5


def merge_sparkle():
    """A glittering pentatonic run, E6 up to D7, with shimmering detuned pairs and echoes."""
    rate = EFFECT_RATE
    out = []
    for n, name in enumerate(["E6", "G6", "A6", "C7", "D7"]):
        start = int(n * 0.045 * rate)
        f = frequency(name)
        add(out, bell(f, 0.6, rate, index=1.4, ratio=3.0, decay=0.14, detune=-0.003), start, 0.5)
        add(out, bell(f, 0.6, rate, index=1.0, ratio=2.0, decay=0.16, detune=0.004), start, 0.4)
    add(out, bell(frequency("C6"), 0.8, rate, index=0.5, decay=0.3), 0, 0.35)
    out = with_echo(low_pass(out, rate, 9000), rate, 0.12, 0.45, 0.3)
    return [fade_out(out, rate, 0.15)], 0.6


def level_up():
    """A bright C major fanfare, C5 E5 G5 and a held C6 over a soft C4 pad, for a new level."""
    rate = EFFECT_RATE
    out = []
    for n, name in enumerate(["C5", "E5", "G5"]):
        add(out, bell(frequency(name), 0.5, rate, index=1.0, decay=0.14), int(n * 0.09 * rate), 0.7)
    add(out, bell(frequency("C6"), 1.2, rate, index=1.1, decay=0.45), int(0.27 * rate), 0.9)
    add(out, bell(frequency("E6"), 1.0, rate, index=0.6, decay=0.35, detune=0.003), int(0.29 * rate), 0.35)
    add(out, pad(frequency("C4"), 1.3, rate, attack=0.08, release=0.8), 0, 0.25)
    out = with_echo(low_pass(out, rate, 8000), rate, 0.13, 0.4, 0.25)
    return [fade_out(out, rate, 0.3)], 0.6


def purchase():
    """Two coins dropping on wood, A5 then E6, with a glint: paid for and granted."""
    rate = EFFECT_RATE
    out = mallet(frequency("A5"), 0.2, rate, decay=0.05)
    add(out, bell(frequency("A6"), 0.25, rate, index=1.6, ratio=3.0, decay=0.06), 0, 0.4)
    add(out, mallet(frequency("E6"), 0.25, rate, decay=0.06), int(0.08 * rate), 0.8)
    add(out, bell(frequency("E7"), 0.35, rate, index=1.4, ratio=3.0, decay=0.09), int(0.08 * rate), 0.35)
    return [fade_out(low_pass(out, rate, 9000), rate, 0.08)], 0.55


def coin():
    """A bright coin landing: E6 then A6 struck close together, with a short metallic shimmer."""
    rate = EFFECT_RATE
    out = bell(frequency("E6"), 0.3, rate, index=1.6, ratio=3.5, decay=0.07, brightness_decay=0.03)
    add(out, bell(frequency("A6"), 0.35, rate, index=1.2, ratio=2.76, decay=0.09, brightness_decay=0.03),
        int(0.035 * rate), 0.8)
    add(out, low_pass(noise(0.01, rate, 3, 5000), rate, 5000), 0, 0.15)
    return [fade_out(low_pass(out, rate, 9000), rate, 0.05)], 0.45


def repair_step():
    """Two hammer knocks on wood, D5 then G5, with a short scrape of a saw: work on a building begins."""
    rate = EFFECT_RATE
    out = mallet(frequency("D5"), 0.18, rate, decay=0.03)
    add(out, low_pass(noise(0.02, rate, 4, 3000), rate, 3000), 0, 0.3)
    add(out, mallet(frequency("G5"), 0.2, rate, decay=0.035), int(0.16 * rate), 0.9)
    add(out, low_pass(noise(0.02, rate, 5, 3000), rate, 3000), int(0.16 * rate), 0.3)
    saw = noise(0.14, rate, 6, 2200)
    count = len(saw)
    for i in range(count):
        saw[i] *= math.sin(math.pi * i / count) ** 2 * (0.6 + 0.4 * math.sin(TAU * 18 * i / rate))
    add(out, saw, int(0.34 * rate), 0.22)
    return [fade_out(low_pass(out, rate, 7000), rate, 0.04)], 0.55


def repair_done():
    """A building stands mended: a knock, then a warm rising G-C-E-G chime over a soft C pad."""
    rate = EFFECT_RATE
    out = mallet(frequency("C5"), 0.2, rate, decay=0.04)
    for n, name in enumerate(["G5", "C6", "E6", "G6"]):
        add(out, bell(frequency(name), 0.7, rate, index=0.9, decay=0.2), int((0.12 + n * 0.08) * rate), 0.7)
    add(out, pad(frequency("C4"), 1.1, rate, attack=0.05, release=0.7), int(0.1 * rate), 0.22)
    out = with_echo(low_pass(out, rate, 8000), rate, 0.12, 0.4, 0.22)
    return [fade_out(out, rate, 0.25)], 0.6


# ----------------------------------------------------------------------------------------------- the inn's rooms


def room_place():
    """A look set down in a room: a soft low thump of furniture on boards, then a glint of E6 and G6."""
    rate = EFFECT_RATE
    out = mallet(frequency("C4"), 0.22, rate, decay=0.05)
    add(out, mallet(frequency("G4"), 0.18, rate, decay=0.03), 0, 0.5)
    add(out, low_pass(noise(0.05, rate, 7, 900), rate, 900), 0, 0.45)
    for n, name in enumerate(["E6", "G6"]):
        add(out, bell(frequency(name), 0.45, rate, index=0.7, decay=0.12), int((0.09 + n * 0.07) * rate), 0.45)
    out = with_echo(low_pass(out, rate, 7500), rate, 0.1, 0.35, 0.18)
    return [fade_out(out, rate, 0.15)], 0.55


def swipe():
    """A dragged stage icon reaches its target: a soft rising brush of air ending on a light A5."""
    rate = EFFECT_RATE
    air = noise(0.22, rate, 9, 2600)
    count = len(air)
    for i in range(count):
        x = i / count
        air[i] *= math.sin(math.pi * x) ** 2 * (0.4 + 0.6 * x)
    out = low_pass(air, rate, 4000)
    add(out, bell(frequency("A5"), 0.3, rate, index=0.5, decay=0.08), int(0.15 * rate), 0.35)
    return [fade_out(out, rate, 0.06)], 0.45


def room_stage_ready():
    """A stage that can be paid now: a light G5 to D6 call, like a bell over the door."""
    rate = EFFECT_RATE
    out = []
    for n, name in enumerate(["G5", "D6"]):
        add(out, bell(frequency(name), 0.5, rate, index=0.8, decay=0.14, detune=0.002), int(n * 0.09 * rate),
            1.0 - 0.15 * n)
    out = with_echo(low_pass(out, rate, 7000), rate, 0.12, 0.35, 0.2)
    return [fade_out(out, rate, 0.12)], 0.45


def room_stage_done():
    """A stage of a room finished: a knock and a warm C-E-G-C-E run over a soft pad, with a shimmer at the top."""
    rate = EFFECT_RATE
    out = mallet(frequency("G4"), 0.2, rate, decay=0.04)
    for n, name in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        add(out, bell(frequency(name), 0.8, rate, index=0.9, decay=0.22), int((0.08 + n * 0.07) * rate),
            0.75 - 0.05 * n)
    add(out, pad(frequency("C4"), 1.3, rate, attack=0.06, release=0.8), int(0.08 * rate), 0.2)
    add(out, pad(frequency("G4"), 1.1, rate, attack=0.1, release=0.7), int(0.2 * rate), 0.12)
    shimmer = noise(0.4, rate, 8, 6000)
    count = len(shimmer)
    for i in range(count):
        shimmer[i] *= math.sin(math.pi * i / count) ** 2 * 0.5
    add(out, shimmer, int(0.4 * rate), 0.12)
    out = with_echo(low_pass(out, rate, 8500), rate, 0.13, 0.4, 0.25)
    return [fade_out(out, rate, 0.3)], 0.62
def daily_reward():
    """The day's gifts are taken: a ribbon pulled (a soft rising swish), then a glittering A-C#-E-A run with a bell."""
    rate = EFFECT_RATE
    out = low_pass(swelling_noise(0.22, rate, 7, 4200), rate, 4200)
    for n, name in enumerate(["A5", "C#6", "E6", "A6"]):
        add(out, bell(frequency(name), 0.45, rate, index=1.1, ratio=3.0, decay=0.12), int((0.14 + n * 0.06) * rate),
            0.75)
    add(out, bell(frequency("A6"), 0.9, rate, index=0.7, decay=0.35), int(0.4 * rate), 0.5)
    out = with_echo(low_pass(out, rate, 9000), rate, 0.1, 0.35, 0.2)
    return [fade_out(out, rate, 0.2)], 0.55


def trader_buy():
    """A shop bell over the counter: a bright D6-A6 ding with a coin tapped on wood beneath it."""
    rate = EFFECT_RATE
    out = bell(frequency("D6"), 0.6, rate, index=1.1, ratio=2.0, decay=0.16, brightness_decay=0.05)
    add(out, bell(frequency("A6"), 0.7, rate, index=0.9, ratio=2.0, decay=0.2, brightness_decay=0.06),
        int(0.09 * rate), 0.75)
    add(out, mallet(frequency("G5"), 0.15, rate, decay=0.03), int(0.02 * rate), 0.5)
    out = with_echo(low_pass(out, rate, 8500), rate, 0.11, 0.35, 0.2)
    return [fade_out(out, rate, 0.15)], 0.55


BEAT = 60 / 80
BAR = 4 * BEAT
CHORDS = {
    "C": (["C4", "E4", "G4", "D5"], "C2", "G2"),
    "Am": (["A3", "C4", "E4", "G4"], "A2", "E2"),
    "F": (["F3", "A3", "C4", "E4"], "F2", "C3"),
    "G": (["G3", "D4", "G4", "A4"], "G2", "D3"),
    "Em": (["G3", "B3", "E4", "G4"], "E2", "B2"),
}
PROGRESSION = ["C", "Am", "F", "G"] * 4 + ["C", "Em", "F", "G", "C", "Am", "F", "G"]

# Each bar: (beat, length in beats, note); every note lies in C D E G A.
PHRASE_A = [
    [(0, 1.5, "E5"), (1.5, 0.5, "G5"), (2, 1, "A5"), (3, 1, "G5")],
    [(0, 2, "E5"), (2, 1, "D5"), (3, 1, "C5")],
    [(0, 1, "D5"), (1, 1, "C5"), (2, 2, "A4")],
    [(0, 1.5, "D5"), (1.5, 0.5, "E5"), (2, 2, "D5")],
    [(0, 1, "G5"), (1, 0.5, "A5"), (1.5, 0.5, "G5"), (2, 2, "E5")],
    [(0, 1, "C6"), (1, 1, "A5"), (2, 1, "G5"), (3, 1, "E5")],
    [(0, 1.5, "A5"), (1.5, 0.5, "G5"), (2, 1, "E5"), (3, 1, "D5")],
    [(0, 1, "C5"), (1, 1, "D5"), (2, 2, "G4")],
]
PHRASE_B = [
    [(0, 0.5, "G5"), (0.5, 0.5, "A5"), (1, 1, "G5"), (2, 1, "E5"), (3, 1, "C5")],
    [(0, 1, "E5"), (1, 1, "G5"), (2, 2, "A5")],
    [(0, 1.5, "A5"), (1.5, 0.5, "G5"), (2, 1, "E5"), (3, 1, "C5")],
    [(0, 3, "D5")],
    [(0, 1, "E5"), (1, 1, "G5"), (2, 1, "C6"), (3, 1, "A5")],
    [(0, 2, "G5"), (2, 1, "E5"), (3, 1, "D5")],
    [(0, 1, "C5"), (1, 1, "D5"), (2, 1, "E5"), (3, 1, "G5")],
    [(0, 2, "D5"), (2, 2, "C5")],
]
ARPEGGIO = [0, 1, 2, 3, 2, 1, 2, 3]


def music():
    """72 seconds at 80 beats a minute: pad, bass and a soft mallet arpeggio throughout, the melody from bar 9.
    Tails past the end are folded back onto the start so the loop joins without a seam."""
    rate = MUSIC_RATE
    length = int(len(PROGRESSION) * BAR * rate)
    left, right = [0.0] * length, [0.0] * length
    send_left, send_right = [0.0] * length, [0.0] * length

    def place(samples, seconds, gain, pan, send):
        start = int(seconds * rate)
        gl = gain * math.cos((pan + 1) * math.pi / 4)
        gr = gain * math.sin((pan + 1) * math.pi / 4)
        add(left, samples, start, gl)
        add(right, samples, start, gr)
        add(send_left, samples, start, gl * send)
        add(send_right, samples, start, gr * send)

    cache = {}

    def cached(key, make):
        if key not in cache:
            cache[key] = make()
        return cache[key]

    for bar, chord in enumerate(PROGRESSION):
        at = bar * BAR
        voices, root, fifth = CHORDS[chord]
        for v, name in enumerate(voices):
            sound = cached(("pad", name), lambda: pad(frequency(name), BAR, rate))
            place(sound, at, 0.09, -0.5 + v / 3, 0.5)
        place(cached(("bass", root), lambda: bass(frequency(root), 2 * BEAT, rate)), at, 0.26, 0.0, 0.1)
        place(cached(("bass", fifth), lambda: bass(frequency(fifth), 2 * BEAT, rate)), at + 2 * BEAT, 0.2, 0.0, 0.1)
        for step, voice in enumerate(ARPEGGIO):
            name = voices[voice][:-1] + str(int(voices[voice][-1]) + 1)
            sound = cached(("arp", name), lambda: mallet(frequency(name), 0.7, rate, decay=0.22))
            accent = 1.0 if step % 2 == 0 else 0.7
            place(sound, at + step * BEAT / 2, 0.06 * accent, 0.35, 0.6)
        if bar >= 8:
            phrase = PHRASE_A if bar < 16 else PHRASE_B
            for beat, beats, name in phrase[bar % 8]:
                seconds = beats * BEAT
                sound = cached(("lead", name, seconds),
                               lambda: bell(frequency(name), seconds + 0.6, rate, index=0.8, decay=0.35 + seconds * 0.3,
                                            brightness_decay=0.12))
                place(sound, at + beat * BEAT, 0.17, -0.15, 0.8)

    tail_left = echo_cloud(send_left, rate, [0.113, 0.137, 0.173, 0.211, 0.281], 0.55, 2500)
    tail_right = echo_cloud(send_right, rate, [0.121, 0.149, 0.181, 0.223, 0.293], 0.55, 2500)
    ping = comb(low_pass([0.0] * int(BEAT * 0.75 * rate) + send_left, rate, 2000), int(BEAT * 1.5 * rate), 0.35)
    pong = comb(low_pass([0.0] * int(BEAT * 1.5 * rate) + send_right, rate, 2000), int(BEAT * 1.5 * rate), 0.35)
    add(left, tail_left, 0, 0.5)
    add(right, tail_right, 0, 0.5)
    add(left, pong, 0, 0.18)
    add(right, ping, 0, 0.18)

    for channel in (left, right):
        while len(channel) > length:
            overflow = channel[length:]
            del channel[length:]
            add(channel, overflow[:length], 0)
    return [left, right], 0.8


# ------------------------------------------------------------------------------------------------- the roulette


def roulette_tick():
    """The wheel's flap striking a peg: a dry, short click of wood with a tiny bright knock on top."""
    rate = EFFECT_RATE
    out = mallet(frequency("E6"), 0.05, rate, decay=0.008)
    add(out, low_pass(noise(0.012, rate, 21, 6000), rate, 6000), 0, 0.5)
    add(out, mallet(frequency("B6"), 0.03, rate, decay=0.004), int(0.002 * rate), 0.35)
    return [fade_out(low_pass(out, rate, 9000), rate, 0.01)], 0.5


def roulette_prize():
    """A prize won: a quick rising run, C-E-G-C-E, ending on a ringing chord with a glint on top."""
    rate = EFFECT_RATE
    out = []
    for n, name in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        add(out, bell(frequency(name), 0.5, rate, index=1.0, decay=0.14), int(n * 0.07 * rate), 0.65)
    for name in ["C6", "E6", "G6"]:
        add(out, bell(frequency(name), 1.0, rate, index=0.8, decay=0.35), int(0.36 * rate), 0.45)
    add(out, pad(frequency("C4"), 1.2, rate, attack=0.04, release=0.8), int(0.3 * rate), 0.2)
    out = with_echo(low_pass(out, rate, 9000), rate, 0.11, 0.35, 0.2)
    return [fade_out(out, rate, 0.3)], 0.6


def roulette_win():
    """The wheel comes to rest on a prize: the flap's last knock, then a bright G5-C6 ding that rings on."""
    rate = EFFECT_RATE
    out = mallet(frequency("E6"), 0.05, rate, decay=0.01)
    add(out, bell(frequency("G5"), 0.7, rate, index=1.1, decay=0.2), int(0.06 * rate), 0.7)
    add(out, bell(frequency("C6"), 0.9, rate, index=0.9, decay=0.3), int(0.15 * rate), 0.8)
    add(out, bell(frequency("G6"), 0.6, rate, index=0.5, ratio=3.0, decay=0.15), int(0.16 * rate), 0.2)
    out = with_echo(low_pass(out, rate, 8000), rate, 0.1, 0.35, 0.18)
    return [fade_out(out, rate, 0.2)], 0.55


# ------------------------------------------------------------------------------------------------- conversations


def dialogue_next():
    """A page of a conversation turned: a light brush of paper and a soft wooden knock on A4 then D5."""
    rate = EFFECT_RATE
    out = []
    add(out, swelling_noise(0.09, rate, 31, 3000), 0, 0.22)
    add(out, mallet(frequency("A4"), 0.14, rate, decay=0.03), int(0.02 * rate), 0.55)
    add(out, mallet(frequency("D5"), 0.16, rate, decay=0.04), int(0.075 * rate), 0.7)
    return [fade_out(low_pass(out, rate, 5000), rate, 0.03)], 0.4


def pot_loop():
    """The delivery pot simmering, for as long as its window is open: soft bubbles rising and bursting over a low
    warm hum, four seconds that loop without a seam (every bubble ends before the loop does)."""
    rate = EFFECT_RATE
    length = 4.0
    count = int(length * rate)
    out = [0.0] * count
    hum = pad(130.75, length, rate, attack=0.0, release=0.0, detune=0.0)  # 523 whole cycles in the loop
    add(out, hum[:count], 0, 0.12)
    rnd = random.Random(17)
    t = 0.08
    while t < length - 0.25:
        seconds = rnd.uniform(0.05, 0.11)
        start_freq = rnd.uniform(220, 520)
        rise = rnd.uniform(1.6, 2.4)
        blub = []
        phase = 0.0
        n = int(seconds * rate)
        for i in range(n):
            f = start_freq * (1 + (rise - 1) * i / n)
            phase += TAU * f / rate
            blub.append(math.sin(phase) * math.sin(math.pi * i / n) ** 1.5)
        add(out, blub, int(t * rate), rnd.uniform(0.25, 0.55))
        t += rnd.uniform(0.12, 0.38)
    out = low_pass(out, rate, 2500)
    return [out], 0.5


# ----------------------------------------------------------------------------------------- the town's ambience


def town_bird():
    """A small bird on a roof: two quick chirps gliding down from about E7, then a higher trill."""
    rate = EFFECT_RATE
    out = []
    rnd = random.Random(29)

    def chirp(top, bottom, seconds):
        count = int(seconds * rate)
        phase = 0.0
        tone = []
        for i in range(count):
            t = i / count
            f = bottom + (top - bottom) * (1 - t) ** 2
            phase += TAU * f / rate
            tone.append(math.sin(phase) * math.sin(math.pi * t) ** 2)
        return tone

    add(out, chirp(2700, 1900, 0.09), 0, 0.8)
    add(out, chirp(2900, 2000, 0.08), int(0.14 * rate), 0.7)
    t = 0.34
    for _ in range(5):
        add(out, chirp(3300 + rnd.uniform(-120, 120), 2900, 0.035), int(t * rate), 0.5)
        t += 0.045
    return [fade_out(low_pass(out, rate, 7000), rate, 0.03)], 0.35


def town_door():
    """A wooden door of the town: a creak of the hinge rising from low D, then the soft knock of it closing."""
    rate = EFFECT_RATE
    count = int(0.45 * rate)
    phase = 0.0
    creak = []
    grain = noise(0.45, rate, 31, 1800)
    for i in range(count):
        t = i / count
        f = frequency("D3") * (1 + 0.5 * t) + 12 * math.sin(TAU * 23 * i / rate)
        phase += TAU * f / rate
        creak.append((0.6 * math.sin(phase) + 0.4 * math.sin(3 * phase)) * grain[i] * 4 * math.sin(math.pi * t))
    out = low_pass(creak, rate, 3000)
    add(out, mallet(frequency("G3"), 0.25, rate, decay=0.05), int(0.5 * rate), 0.9)
    add(out, low_pass(noise(0.04, rate, 37, 700), rate, 700), int(0.5 * rate), 0.6)
    return [fade_out(out, rate, 0.08)], 0.4


def cart_wheels():
    """The trader's cart on the road: wooden wheels knocking over cobbles and a faint rattle of the load."""
    rate = EFFECT_RATE
    rnd = random.Random(41)
    out = low_pass(noise(1.6, rate, 43, 500), rate, 400)
    for i in range(len(out)):
        out[i] *= 0.35
    t = 0.02
    while t < 1.5:
        add(out, mallet(frequency("C3") * rnd.uniform(0.9, 1.15), 0.12, rate, decay=0.03), int(t * rate),
            rnd.uniform(0.3, 0.6))
        if rnd.random() < 0.4:
            add(out, low_pass(noise(0.03, rate, rnd.randrange(1000), 3500), rate, 3500), int((t + 0.05) * rate), 0.25)
        t += rnd.uniform(0.12, 0.2)
    return [fade_out(low_pass(out, rate, 5000), rate, 0.2)], 0.45


EFFECTS = {
    "daily_reward": daily_reward,
    "tap": tap,
    "pop": pop,
    "window_open": window_open,
    "window_close": window_close,
    "merge": merge_sparkle,
    "level_up": level_up,
    "purchase": purchase,
    "coin": coin,
    "repair_step": repair_step,
    "repair_done": repair_done,
    "room_place": room_place,
    "room_stage_ready": room_stage_ready,
    "room_stage_done": room_stage_done,
    "swipe": swipe,
    "roulette_tick": roulette_tick,
    "roulette_prize": roulette_prize,
    "pot_loop": pot_loop,
    "trader_buy": trader_buy,
    "town_bird": town_bird,
    "town_door": town_door,
    "cart_wheels": cart_wheels,
    "roulette_win": roulette_win,
    "dialogue_next": dialogue_next,
}
# Each stream's serial number follows this order; sounds added later come after the music, so that the files made
# before them keep their bytes.
ORDER = ["tap", "pop", "window_open", "window_close", "merge", "music", "level_up", "purchase", "coin", "repair_step",
         "repair_done", "room_place", "room_stage_ready", "room_stage_done", "swipe", "roulette_tick",
         "roulette_prize", "daily_reward", "pot_loop", "trader_buy",
         "town_bird", "town_door", "cart_wheels", "roulette_win", "dialogue_next"]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "content", "sounds"))
    parser.add_argument("--only", nargs="*", help="make only these (" + ", ".join(ORDER) + ")")
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    wanted = options.only or ORDER
    for serial, name in enumerate(ORDER, start=1):
        if name not in wanted:
            continue
        if name == "music":
            channels, peak = music()
            rate, file_name = MUSIC_RATE, "music_town.ogg"
        else:
            channels, peak = EFFECTS[name]()
            rate, file_name = EFFECT_RATE, name + ".ogg"
        path = os.path.join(options.out, file_name)
        write_ogg(path, normalise(channels, peak), rate, serial)
        print(f"{path}: {len(channels[0]) / rate:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
