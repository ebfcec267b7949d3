#!/usr/bin/env python3
"""Writes the letter-block stage's sprite list (assets/manifests/tobb.json) and
its letter tiles (assets/art/sprTobb*.png): a tile of one of four colours with
a white capital, turned as the sprite's name says. Run from the repo root."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from qlmr import write_png  # noqa: E402

COLOURS = {"B": (48, 96, 224), "G": (40, 168, 64), "R": (216, 52, 44), "Y": (232, 184, 24)}

# 5 by 7 capitals, one string of five bits per row.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
}

# Letter -> the turns it comes in ("" is upright).
TURNS = {
    "A": [""], "B": ["", "Right", "Down", "Left"], "C": ["", "Down"], "D": [""], "E": [""],
    "F": ["", "Right", "Down", "Left"], "G": ["", "Down"], "H": [""], "I": [""], "J": ["", "Down"],
    "K": [""], "L": [""], "M": ["", "Right", "Down", "Left"], "N": [""], "O": [""], "P": [""], "Q": [""],
    "R": [""], "S": [""], "T": [""], "U": [""], "V": ["", "Down"], "W": ["", "Right", "Down", "Left"],
    "X": ["", "Right"], "Y": [""], "Z": [""],
}
CENTRED = {"A", "R"}  # their origin is the middle of the cell


def png(path, w, h, px):
    write_png(path, w, h, b"".join(bytes(p) for p in px))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def tile(colour, letter=None, turn=""):
    light, dark = shade(colour, 1.35), shade(colour, 0.6)
    px = []
    for y in range(32):
        for x in range(32):
            if x < 2 or y < 2:
                c = light
            elif x > 29 or y > 29:
                c = dark
            else:
                c = colour
            px.append(c + (255,))
    if letter:
        glyph = FONT[letter]
        for gy in range(7):
            for gx in range(5):
                if glyph[gy][gx] != "1":
                    continue
                for sy in range(3):
                    for sx in range(3):
                        x, y = 8 + gx * 3 + sx, 5 + gy * 3 + sy  # 15 by 21, centred
                        x, y = turned(x, y, turn)
                        px[y * 32 + x] = (250, 250, 245, 255)
    return px


def turned(x, y, turn):
    if turn == "Right":
        return 31 - y, x
    if turn == "Down":
        return 31 - x, 31 - y
    if turn == "Left":
        return y, 31 - x
    return x, y


def sprite(name, w=32, h=32, xo=0, yo=0, colour="#ffffff", frames=1, mask="rect", bbox=None):
    s = {"name": name, "w": w, "h": h, "xorig": xo, "yorig": yo, "frames": frames, "speed": 1, "mask": mask,
         "colour": colour}
    if bbox:
        s["bbox"] = bbox
    return s


def main():
    sprites = []
    for ci, col in COLOURS.items():
        hexc = "#%02x%02x%02x" % col
        name = "sprTobb" + ci
        sprites.append(sprite(name, colour=hexc))
        png("assets/art/%s.png" % name, 32, 32, tile(col))
        for letter, turns in TURNS.items():
            for t in turns:
                name = "sprTobb%s%s%s" % (ci, letter, t)
                o = 16 if letter in CENTRED else 0
                sprites.append(sprite(name, xo=o, yo=o, colour=hexc))
                png("assets/art/%s.png" % name, 32, 32, tile(col, letter, t))
    sprites += [
        sprite("sprTobbEye", colour="#f8f0e0", mask="box", bbox=[0, 6, 31, 24]),
        sprite("sprTobbSpringUp", colour="#e0e040", frames=2),
        sprite("sprTobbSpringDown", colour="#c0c020", frames=2),
        sprite("sprTobbDoubleVine", colour="#20c040"),
        sprite("sprTobbABC", 64, 61, 32, 30, "#ffe060"),
        sprite("sprTobbShootIndicator", 64, 32, 0, 0, "#ffe080", mask="none", bbox=[0, 0, 63, 31]),
        sprite("sprTobbMoveIndicator", 64, 32, 0, 0, "#a0e0ff", mask="none"),
    ]
    eye = []
    for y in range(32):
        for x in range(32):
            dx, dy = (x - 15.5) / 14.0, (y - 15.5) / 8.0
            r = dx * dx + dy * dy
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 < 16:
                eye.append((20, 20, 30, 255))
            elif (x - 15.5) ** 2 + (y - 15.5) ** 2 < 40:
                eye.append((60, 140, 220, 255))
            elif r < 1:
                eye.append((250, 250, 250, 255))
            elif r < 1.25:
                eye.append((40, 30, 30, 255))
            else:
                eye.append((0, 0, 0, 0))
    png("assets/art/sprTobbEye.png", 32, 32, eye)
    abc = [(0, 0, 0, 0)] * (64 * 61)
    for i, (letter, ci) in enumerate(zip("ABC", "RYB")):
        col = COLOURS[ci]
        for gy in range(7):
            for gx in range(5):
                if FONT[letter][gy][gx] != "1":
                    continue
                for sy in range(4):
                    for sx in range(3):
                        x, y = 2 + i * 21 + gx * 3 + sx, 16 + gy * 4 + sy
                        abc[y * 64 + x] = col + (255,)
    png("assets/art/sprTobbABC.png", 64, 61, abc)
    with open("assets/manifests/tobb.json", "w") as f:
        json.dump({"sprites": sprites,
                   "sounds": [{"name": "musTobbABC", "music": True, "length": 96, "loop_start": 0,
                               "loop_end": 96}]}, f, indent=1)
        f.write("\n")


main()
