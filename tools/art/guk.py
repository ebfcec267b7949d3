#!/usr/bin/env python3
"""Draws the grapple stage's machine-hall art as PNG files in assets/art (run
again after changing it; the output is committed)."""
import math, random

from doxenulvy import blend, canvas, write_png


def fill(px, w, x0, y0, x1, y1, rgb, a=1.0):
    for y in range(max(0, y0), y1):
        for x in range(max(0, x0), x1):
            blend(px, w, x, y, rgb, a)


def plate(px, w, ox, oy, base, rivet, top_edge, seed):
    """One 32-pixel steel plate; a lit lip on plates that meet the air."""
    rnd = random.Random(seed)
    for y in range(32):
        for x in range(32):
            n = rnd.uniform(-8, 8)
            shade = 0.78 if x in (0, 31) or y in (0, 31) else 1.0
            blend(px, w, ox + x, oy + y, tuple(max(0, min(255, int(c * shade + n))) for c in base), 1)
    for cx, cy in ((5, 5), (26, 5), (5, 26), (26, 26)):
        fill(px, w, ox + cx - 1, oy + cy - 1, ox + cx + 2, oy + cy + 2, rivet)
    if top_edge:
        fill(px, w, ox, oy, ox + 32, oy + 4, top_edge)


def tiles(name, base, rivet, lip):
    w = h = 256
    px = canvas(w, h)
    plate(px, w, 0, 0, base, rivet, lip, 1)
    plate(px, w, 32, 0, base, rivet, None, 2)
    write_png(name, w, h, px)


def screen_filter():
    # Faint scan lines over the whole view; mostly see-through.
    w, h = 4, 4
    px = canvas(w, h)
    for x in range(w):
        blend(px, w, x, 3, (0, 0, 0), 0.35)
        blend(px, w, x, 1, (40, 60, 40), 0.06)
    write_png("bgGUKScreenFilter", w, h, px)


def gear(name, size, frames, rgb):
    w = size * frames
    px = canvas(w, size)
    r0 = size / 2
    for f in range(frames):
        rot = f * (math.pi / 8) / frames
        for y in range(size):
            for x in range(size):
                dx, dy = x + 0.5 - r0, y + 0.5 - r0
                d = math.hypot(dx, dy)
                ang = math.atan2(dy, dx) + rot
                tooth = 0.5 + 0.5 * math.cos(ang * 8)
                outer = r0 * (0.78 + 0.2 * (tooth > 0.5))
                if r0 * 0.28 < d < outer:
                    blend(px, w, f * size + x, y, rgb, 1)
    write_png(name, w, size, px)


def skyline(name, w, h, rgb, seed, flip=False):
    # Pipes and girders of the machine hall, tiled sideways behind the rooms.
    rnd = random.Random(seed)
    px = canvas(w, h)
    x = 0
    while x < w:
        bw = rnd.randint(10, 40)
        top = rnd.randint(h // 4, h - 10)
        fill(px, w, x, top, min(w, x + bw), h, rgb, 0.85)
        if rnd.random() < 0.5:
            fill(px, w, x + bw // 3, top - rnd.randint(10, 30), x + bw // 3 + 3, top, rgb, 0.85)
        x += bw + rnd.randint(0, 12)
    for _ in range(3):
        py = rnd.randint(h // 5, h // 2)
        fill(px, w, 0, py, w, py + 4, rgb, 0.7)
    if flip:
        px2 = canvas(w, h)
        for y in range(h):
            px2[y * w * 4:(y + 1) * w * 4] = px[(h - 1 - y) * w * 4:(h - y) * w * 4]
        px = px2
    write_png(name, w, h, px)


def strip(name, fw, fh, frames, draw):
    w = fw * frames
    px = canvas(w, fh)
    for f in range(frames):
        draw(px, w, f * fw, f)
    write_png(name, w, fh, px)


def main():
    tiles("bgGUKTiles1", (70, 74, 88), (40, 42, 50), (120, 126, 140))
    tiles("bgGUKTiles2", (84, 92, 112), (60, 200, 255), (150, 220, 255))
    screen_filter()
    gear("sprGUKGearBG", 24, 4, (120, 120, 132))
    skyline("game_cosmetic_Background1_ImgPara1", 256, 160, (48, 50, 70), 11)
    skyline("game_cosmetic_Background1_ImgPara2", 256, 160, (40, 42, 60), 12)
    skyline("game_cosmetic_Background1_ImgPara3", 256, 160, (34, 36, 52), 13)
    skyline("game_cosmetic_Background1_ImgPara2Flip", 256, 160, (40, 42, 60), 12, flip=True)
    skyline("game_cosmetic_Background1_ImgPara3Flip", 256, 160, (34, 36, 52), 13, flip=True)

    def falling(px, w, ox, f):
        plate(px, w, ox, 0, (150, 104, 58), (90, 60, 30), (200, 150, 90), 5)
    strip("sprGUKFallingBlock", 32, 32, 1, falling)

    def electric(px, w, ox, f):
        plate(px, w, ox, 0, (70, 70, 40), (30, 30, 10), None, 6)
        rnd = random.Random(10 + f)
        for _ in range(3):
            x, y = rnd.randint(2, 29), 1
            while y < 31:
                blend(px, w, ox + x, y, (255, 240, 90), 1)
                x = max(1, min(30, x + rnd.choice((-1, 0, 1))))
                y += 1
    strip("sprGUKElectricBlock", 32, 32, 2, electric)

    def saw(px, w, ox, f):
        for y in range(32):
            for x in range(32):
                dx, dy = x - 15.5, y - 15.5
                d = math.hypot(dx, dy)
                ang = math.atan2(dy, dx) + f * math.pi / 16
                edge = 12 + 3 * ((ang * 12 / math.pi) % 2 > 1)
                if d < edge:
                    c = (200, 200, 210) if d > 5 else (90, 90, 100)
                    blend(px, w, ox + x, y, c, 1)
    strip("sprGUKSawBlade", 32, 32, 4, saw)

    def fireball(px, w, ox, f):
        for y in range(32):
            for x in range(32):
                dx, dy = x - 15.5, y - 15.5
                d = math.hypot(dx, dy) / (11 + (f % 3))
                if d < 1:
                    g = int(230 * (1 - d))
                    blend(px, w, ox + x, y, (255, max(40, g), 20), 1 - d * 0.4)
    strip("sprGUKFireball", 32, 32, 6, fireball)

    def conveyor(px, w, ox, f):
        fill(px, w, ox, 0, ox + 32, 16, (60, 60, 68))
        for k in range(4):
            x = (k * 8 + f * 2) % 32
            fill(px, w, ox + x, 2, ox + x + 3, 14, (120, 120, 130))
        fill(px, w, ox, 0, ox + 32, 2, (150, 150, 160))
    strip("sprGUKConveyor", 32, 16, 4, conveyor)


if __name__ == "__main__":
    main()
