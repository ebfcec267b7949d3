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


def disc(px, w, ox, oy, cx, cy, r, rgb, a=1.0):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r:
                blend(px, w, ox + x, oy + y, rgb, a)


def face(px, w, ox, oy, size, frame, rgb):
    """Simple faces: frames 0/1 talking, 2 caught, 3 hurt, 4 held, 5 spare, 6 silent, 7 straining."""
    s = size / 16
    eye_y = int(5 * s)
    for ex in (int(4 * s), int(11 * s)):
        if frame == 3:
            for k in range(int(3 * s)):
                blend(px, w, ox + ex + k, oy + eye_y + k, rgb, 1)
                blend(px, w, ox + ex + int(3 * s) - 1 - k, oy + eye_y + k, rgb, 1)
        else:
            fill(px, w, ox + ex, oy + eye_y, ox + ex + max(1, int(2 * s)), oy + eye_y + max(1, int(3 * s)), rgb)
    mouth_open = {0: 1, 1: 4, 2: 5, 3: 2, 4: 1, 5: 1, 6: 0, 7: 3}.get(frame, 1)
    my = int(11 * s)
    fill(px, w, ox + int(4 * s), oy + my, ox + int(12 * s), oy + my + max(1, int(mouth_open * s / 2) + 1), rgb)


def more():
    def lever(px, w, ox, f):
        base = [(150, 60, 60), (190, 80, 70), (70, 170, 90)][f]
        plate(px, w, ox, 0, base, (60, 20, 20), None, 20 + f)
        for y in range(128):
            for x in range(128):
                if x < 4 or y < 4 or x > 123 or y > 123:
                    blend(px, w, ox + x, y, (30, 30, 36), 1)
                elif (x // 32 + y // 32) % 2 == 0 and not (4 < x % 32 < 28 and 4 < y % 32 < 28):
                    blend(px, w, ox + x, y, tuple(int(c * 0.8) for c in base), 1)
    # The lever is four plates square; draw each plate of each frame.
    w = 128 * 3
    px = canvas(w, 128)
    for f in range(3):
        base = [(150, 60, 60), (190, 90, 70), (70, 170, 90)][f]
        for py in range(4):
            for pxl in range(4):
                plate(px, w, f * 128 + pxl * 32, py * 32, base, (60, 20, 20), None, 20 + f + py * 4 + pxl)
        fill(px, w, f * 128, 0, f * 128 + 128, 4, (230, 230, 230))
    write_png("sprGUKGiantLever", w, 128, px)

    def faces(px, w, ox, f):
        face(px, w, ox, 0, 16, f, (255, 255, 255))
    strip("sprGUKFaceSymbols", 16, 16, 8, faces)

    def boss(px, w, ox, f):
        body = [(120, 128, 150), (140, 120, 120), (150, 130, 120), (90, 96, 110)][f]
        for y in range(66):
            for x in range(68):
                dx, dy = (x - 33.5) / 32, (y - 32.5) / 30
                if dx * dx + dy * dy <= 1:
                    shade = 1.0 - 0.25 * max(0, dy)
                    blend(px, w, ox + x, y, tuple(int(c * shade) for c in body), 1)
        fill(px, w, ox + 10, 50, ox + 20, 62, (60, 60, 70))
        fill(px, w, ox + 48, 50, ox + 58, 62, (60, 60, 70))
    strip("sprGUKBoss", 68, 66, 4, boss)

    def bossface(px, w, ox, f):
        face(px, w, ox, 0, 32, f, (20, 20, 30))
    strip("sprGUKBossFace", 32, 32, 7, bossface)

    def mine(px, w, ox, f):
        disc(px, w, ox, 0, 24, 24, 15, (70, 70, 80))
        for k in range(8):
            a = k * math.pi / 4
            disc(px, w, ox, 0, 24 + 19 * math.cos(a), 24 + 19 * math.sin(a), 3.5, (90, 90, 100))
        disc(px, w, ox, 0, 24, 24, 5, (255, 60, 40) if f == 0 else (120, 20, 20))
    strip("sprGUKMine", 48, 48, 2, mine)

    def moving(px, w, ox, f):
        plate(px, w, ox, 0, (60, 110, 170) if f == 0 else (80, 140, 200), (20, 40, 70), (150, 200, 255), 30 + f)
    strip("sprGUKMovingBlockH", 32, 32, 2, moving)

    for name, d in (("sprGUKMovingBlockR", 1), ("sprGUKMovingBlockL", -1)):
        def arrow(px, w, ox, f, d=d):
            plate(px, w, ox, 0, (60, 110, 170), (20, 40, 70), (150, 200, 255), 33)
            for k in range(8):
                x0 = 12 + k if d > 0 else 20 - k
                fill(px, w, ox + x0, 8 + k, ox + x0 + 1, 24 - k, (230, 240, 255))
        strip(name, 32, 32, 1, arrow)

    def sign(px, w, ox, f, talking=False):
        fill(px, w, ox + 2, 2, ox + 30, 18, (110, 80, 50))
        fill(px, w, ox + 4, 4, ox + 28, 16, (150, 115, 75))
        fill(px, w, ox + 14, 18, ox + 18, 24, (90, 65, 40))
        if talking:
            fill(px, w, ox + 8, 8 + f, ox + 24, 10 + f, (60, 40, 20))
        else:
            fill(px, w, ox + 8, 9, ox + 24, 10, (60, 40, 20))
    strip("sprDravelSignIdle", 32, 24, 2, sign)
    strip("sprDravelSignTalking", 32, 24, 2, lambda px, w, ox, f: sign(px, w, ox, f, True))

    def down_arrow(px, w, ox, f, size, rgb):
        for k in range(size // 2):
            fill(px, w, ox + k, k, ox + size - k, k + 1, rgb)
        fill(px, w, ox + size // 2 - 2, 0, ox + size // 2 + 2, 1, rgb)
    strip("sprDravelSignArrow", 14, 16, 1, lambda px, w, ox, f: down_arrow(px, w, ox, f, 14, (255, 255, 255)))
    strip("sprDravelArrow", 32, 32, 1, lambda px, w, ox, f: (fill(px, w, ox + 12, 0, ox + 20, 16, (250, 220, 60)),
                                                         down_arrow_at(px, w, ox, 14, 32, (250, 220, 60))))

    def ufo(px, w, ox, f):
        for y in range(64):
            for x in range(128):
                dx, dy = (x - 63.5) / 62, (y - 40) / 14
                if dx * dx + dy * dy <= 1:
                    blend(px, w, ox + x, y, (150, 156, 176), 1)
                dx2, dy2 = (x - 63.5) / 30, (y - 28) / 22
                if dx2 * dx2 + dy2 * dy2 <= 1 and y < 34:
                    blend(px, w, ox + x, y, (120, 200, 230), 0.9)
        for k in range(6):
            disc(px, w, ox, 0, 18 + k * 18, 44, 3, (255, 220, 80) if (k + f) % 2 else (255, 90, 60))
    strip("sprGUKFinalUFO", 128, 64, 2, ufo)

    def laser(px, w, ox, f):
        for x in range(64):
            a = max(0.0, 1 - abs(x - 31.5) / (14 + 4 * (f % 2)))
            for y in range(32):
                blend(px, w, ox + x, y, (255, 60 + 40 * f, 140), a)
    strip("sprGUKFinalLaser", 64, 32, 4, laser)

    def gun(px, w, ox, f):
        fill(px, w, ox + 24, 0, ox + 48, 80, (90, 96, 112))
        fill(px, w, ox + 28, 4, ox + 44, 76, (130, 136, 156))
        fill(px, w, ox + 14, 70, ox + 58, 96, (70, 74, 88))
        fill(px, w, ox + 30, 96, ox + 42, 116, (60, 62, 74))
    strip("sprGUKTheGun", 72, 116, 1, gun)

    def hook(px, w, ox, f):
        c = (220, 220, 230) if f else (180, 180, 190)
        fill(px, w, ox + 7, 2, ox + 10, 14, c)
        fill(px, w, ox + 2, 2, ox + 15, 5, c)
    strip("sprGUKGrappleHook", 17, 16, 2, hook)
    strip("sprGUKGrappleArm", 4, 4, 1, lambda px, w, ox, f: fill(px, w, ox, 0, ox + 4, 4, (200, 200, 210)))

    def fuzz(px, w, ox, f):
        rnd = random.Random(40 + f)
        for y in range(200):
            for x in range(200):
                v = rnd.randint(40, 220)
                blend(px, w, ox + x, y, (v, v, v), 1)
    strip("sprGUKFuzz", 200, 200, 2, fuzz)


def down_arrow_at(px, w, ox, top, size, rgb):
    for k in range(size // 2):
        fill(px, w, ox + k, top + k, ox + size - k, top + k + 1, rgb)


if __name__ == "__main__":
    main()
    more()
