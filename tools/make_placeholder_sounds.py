#!/usr/bin/env python3
"""Writes the placeholder sounds: one short tone per effect name under assets/Audio and a
quiet looping chord for the music under assets/Bgm. 8-bit mono at 11025 Hz keeps each file
around a kilobyte. Run from the repository root: tools/make_placeholder_sounds.py"""
import math
import os
import wave

RATE = 11025
EFFECTS = [
    "ui_open", "ui_close", "ui_error", "ui_tips", "ui_reward", "ui_select", "ui_switch", "ui_play",
    "ui_reroll", "ui_battle", "ui_wave", "ui_choice", "ui_carddown",
    "ui_card1", "ui_card2", "ui_card3", "ui_card4", "ui_card5", "ui_card6", "ui_card7",
    "ui_dice1", "ui_dice2", "ui_dice3", "ui_dice4", "ui_equip", "ui_unequip", "ui_skin", "ui_starUp",
    "ui_levleFac", "ui_talentShow", "ui_assign", "ui_cancel", "ui_pickup", "ui_wheel", "ui_Igniting",
    "pickup", "fangzhi", "merge", "select", "hit_wall", "kingSpawn", "skill_gunmu2",
]
MUSIC = ["bg1"]


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * s))) for s in samples))


def tone(freq, seconds, volume=0.4):
    n = int(RATE * seconds)
    fade = max(1, n // 8)
    out = []
    for i in range(n):
        env = min(1.0, i / fade, (n - i) / fade)
        out.append(volume * env * math.sin(2 * math.pi * freq * i / RATE))
    return out


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for i, name in enumerate(EFFECTS):
        freq = 330 * 2 ** ((i % 24) / 12)  # each name its own pitch over two octaves
        write(os.path.join(root, "Audio", name + ".wav"), tone(freq, 0.12))
    for name in MUSIC:
        chord = [sum(v) / 3 for v in zip(tone(220, 1.0, 0.3), tone(277, 1.0, 0.3), tone(330, 1.0, 0.3))]
        write(os.path.join(root, "Bgm", name + ".wav"), chord)


if __name__ == "__main__":
    main()
