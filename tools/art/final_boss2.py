#!/usr/bin/env python3
"""Draws the second boss fight's ship, boss, shields, orbs and effects, and the
credits' blocks, platform, walkers and floor papers, as PNG files in
assets/art (run again after changing it; the output is committed)."""
import colorsys, math, random

from doxenulvy import blend, canvas, write_png


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def strip(name, fw, fh, frames, draw):
    w = fw * frames
    px = canvas(w, fh)
    for f in range(frames):
        draw(px, w, f * fw, f)
    write_png(name, w, fh, px)


def disc(px, w, h, cx, cy, r, rgb, a=1.0, ox=0, soft=1.0):
    for y in range(max(0, int(cy - r - 2)), min(h, int(cy + r + 3))):
        for x in range(max(0, int(cx - r - 2)), int(cx + r + 3)):
            if x - ox < 0 or x >= w:
                continue
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            k = clamp((r - d) / soft)
            if k > 0:
                blend(px, w, x, y, rgb, a * k)


def ring(px, w, h, cx, cy, r, width, rgb, a=1.0):
    for y in range(max(0, int(cy - r - width)), min(h, int(cy + r + width + 1))):
        for x in range(max(0, int(cx - r - width)), min(w, int(cx + r + width + 1))):
            d = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r)
            k = clamp(1 - d / width)
            if k > 0:
                blend(px, w, x, y, rgb, a * k)


def radial(name, size, paint, height=None):
    """A sprite painted by distance from its centre: paint(dx, dy, d) gives
    (rgb, alpha) or None, with d the distance over the half-width."""
    h = height or size
    px = canvas(size, h)
    c = size / 2
    for y in range(h):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - h / 2
            got = paint(dx, dy, math.hypot(dx, dy) / c)
            if got:
                blend(px, size, x, y, got[0], clamp(got[1]))
    write_png(name, size, h, px)
    return px


def glow(name, size, rgb, core=0.22, falloff=2.2, height=None):
    """A glowing orb: a white-hot core in a coloured halo."""
    def paint(dx, dy, d):
        if d >= 1:
            return None
        hot = clamp((core - d) / core) if d < core else 0
        return tuple(int(v + (255 - v) * hot) for v in rgb), (1 - d) ** falloff * 1.4 + hot
    radial(name, size, paint, height)


ORBS = {"": (200, 120, 255), "Blue": (106, 180, 230), "Red": (242, 108, 108), "Yellow": (230, 185, 75),
        "Green": (136, 213, 112), "White": (192, 236, 230)}


def orbs():
    for k, rgb in ORBS.items():
        glow("sprMirvoFBPOrb" + k, 160, rgb)
        glow("sprMirvoFBPOrbTrail" + k, 94, rgb, core=0.1, falloff=3.0, height=93)


def ship():
    def body(tilt):
        def draw(px, w, ox, f):
            bob = (0, 1, 1, 0)[f]
            sk = 2 if tilt else 0
            # A round pod with a dark visor and a little cape of light.
            for y in range(16):
                for x in range(16):
                    dx, dy = x + 0.5 - 8 - (sk * (y - 8) / 8), y + 0.5 - 7 - bob * 0.5
                    d = math.hypot(dx / 6.0, dy / 6.5)
                    if d < 1:
                        shade = 1 - 0.25 * (dx + dy) / 8
                        c = tuple(int(clamp(v * shade / 255) * 255) for v in (236, 232, 246))
                        blend(px, w, ox + x, y, c, 1)
            for x in range(4, 12):
                for y in range(5, 8):
                    if abs(x + 0.5 - 8 - sk * 0.3) < 4 - abs(y - 6):
                        blend(px, w, ox + x, y + bob // 2, (40, 30, 80), 1)
            blend(px, w, ox + 6, 5, (160, 220, 255), 1)
        return draw

    strip("sprMirvoFPBodyFlat", 16, 16, 4, body(False))
    strip("sprMirvoFPBodyTilted", 16, 16, 4, body(True))

    def feet(tilt):
        def draw(px, w, ox, f):
            for i, x in enumerate((5, 10)):
                for y in range(12, 16):
                    a = 1 - (y - 12) / 4
                    blend(px, w, ox + x + (1 if tilt else 0), y, (120, 80, 200), a)
                    blend(px, w, ox + x + 1, y, (255, 160, 230), a * 0.7)
        return draw

    strip("sprMirvoFPFeetFlat", 16, 16, 1, feet(False))
    strip("sprMirvoFPFeetTilted", 16, 16, 1, feet(True))
    px = canvas(6, 6)
    for y in range(6):
        for x in range(6):
            edge = x in (0, 5) or y in (0, 5)
            blend(px, 6, x, y, (255, 80, 110) if edge else (255, 255, 255), 1)
    write_png("sprMirvoFPHitbox", 6, 6, px)

    def crosshair(px, w, ox, f):
        cx = ox + 16
        for y in range(32):
            for x in range(ox, ox + 32):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - 16)
                if abs(d - 10) < 1.2:
                    blend(px, w, x, y, (255, 110, 140), 0.9)
        for k in range(4):
            a = k * math.pi / 2 + f * math.pi / 4
            for t in range(11, 16):
                blend(px, w, int(cx + math.cos(a) * t), int(16 + math.sin(a) * t), (255, 200, 210), 1)
        blend(px, w, cx, 16, (255, 255, 255), 1)

    strip("sprMirvoFPCrosshair", 32, 32, 2, crosshair)

    def charging(px, w, ox, f):
        for y in range(32):
            for x in range(32):
                dx, dy = x + 0.5 - 16, y + 0.5 - 16
                d = math.hypot(dx, dy)
                ang = (math.atan2(dy, dx) / (2 * math.pi) * 8 + f) % 8
                if abs(d - 12) < 1.5 and ang % 2 < 1.2:
                    blend(px, w, ox + x, y, (140, 200, 255), 0.9)

    strip("sprMirvoFPCharging", 32, 32, 8, charging)

    def burst(rgb, rays, frames=6):
        def draw(px, w, ox, f):
            r = 4 + f * 2.4 * 6 / frames
            a = 1 - f / frames
            for y in range(32):
                for x in range(32):
                    dx, dy = x + 0.5 - 16, y + 0.5 - 16
                    d = math.hypot(dx, dy)
                    k = clamp(1 - abs(d - r) / 2)
                    if rays:
                        ang = math.atan2(dy, dx)
                        k = max(k, clamp(1 - abs(math.sin(ang * 4)) * 6) * clamp(1 - d / (r + 4)))
                    if k > 0:
                        blend(px, w, ox + x, y, rgb, a * k)
        return draw

    strip("sprMirvoFPChargeFinished", 32, 32, 6, burst((255, 255, 255), False))
    strip("sprMirvoFPChargeBulletFired", 32, 32, 6, burst((255, 240, 170), True))

    def shot(size, rgb):
        def draw(px, w, ox, f):
            c = size / 2
            for y in range(size):
                for x in range(size):
                    d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
                    if d < 1:
                        hot = clamp(1 - d * (1.6 if f == 0 else 1.9))
                        col = tuple(int(v + (255 - v) * hot) for v in rgb)
                        blend(px, w, ox + x, y, col, clamp((1 - d) * 2))
        return draw

    strip("sprMirvoFPBullet", 10, 10, 2, shot(10, (255, 210, 90)))
    strip("sprMirvoFPChargedBullet", 16, 16, 2, shot(16, (255, 160, 60)))

    def impact(size, rgb, frames):
        def draw(px, w, ox, f):
            c = size / 2
            r = c * (0.3 + 0.7 * f / (frames - 1))
            for y in range(size):
                for x in range(size):
                    d = math.hypot(x + 0.5 - c, y + 0.5 - c)
                    k = clamp(1 - abs(d - r) / (size / 12))
                    if k > 0:
                        blend(px, w, ox + x, y, rgb, k * (1 - f / frames))
        return draw

    strip("sprMirvoFPBulletImpact", 24, 24, 4, impact(24, (255, 230, 160), 4))
    strip("sprMirvoFPChargedBulletImpact", 48, 48, 6, impact(48, (255, 200, 90), 6))
    # A streak from its tail at the origin (0, 5) to a bright head near the front.
    px = canvas(28, 11)
    for x in range(28):
        for y in range(11):
            across = (1, 0.8, 0.4, 0.15)[abs(y - 5)] if abs(y - 5) < 4 else 0
            along = clamp(1 - abs(x - 19) / 13) * clamp((27.5 - x) / 3)
            blend(px, 28, x, y, (255, 255, 255), along * across)
    write_png("sprMirvoFBParticleSpark", 28, 11, px)


def face_parts():
    W, H = 128, 144
    EYES = ((44, 62), (84, 62))

    def body(px, w, ox, f):
        rnd = random.Random(7)
        pulse = 1 + 0.015 * math.sin(f * math.pi / 2)
        for y in range(H):
            for x in range(W):
                dx, dy = (x + 0.5 - 64) / (52 * pulse), (y + 0.5 - 68) / (58 * pulse)
                d = math.hypot(dx, dy)
                if d < 1:
                    lit = 1 - 0.35 * d * d - 0.2 * (dx + dy)
                    c = tuple(int(clamp(v * lit / 255) * 255) for v in (52, 36, 104))
                    blend(px, w, ox + x, y, c, clamp((1 - d) * 12))
        for _ in range(40):
            sx, sy = rnd.uniform(24, 104), rnd.uniform(24, 118)
            if math.hypot((sx - 64) / 50, (sy - 68) / 56) < 0.95:
                blend(px, w, ox + int(sx), int(sy), (200, 190, 255), 0.35 + 0.3 * ((f + _) % 4 == 0))

    strip("sprMirvoFB2Body", W, H, 4, body)

    def crown(px, w, ox, f):
        if f == 0:
            for y in range(48):
                for x in range(64):
                    peaks = min(abs(x - 11), abs(x - 32), abs(x - 53))
                    top = 8 + peaks * 0.9
                    if top < y < 36 and 5 < x < 59:
                        shade = 1 - (y - 8) / 60
                        blend(px, w, ox + x, y, (int(240 * shade), int(196 * shade), 70), 1)
                    elif 36 <= y < 41 and 5 < x < 59:
                        blend(px, w, ox + x, y, (170, 120, 40), 1)
        else:
            for y in range(48):
                for x in range(64):
                    dx, dy = x + 0.5 - 32, y + 0.5 - 25
                    ang = math.atan2(dy, dx)
                    r = 6 + 3.5 * math.cos(5 * ang + math.pi / 2)
                    if math.hypot(dx, dy) < r:
                        blend(px, w, ox + x, y, (255, 255, 255), 1)

    strip("sprMirvoAstralCrown", 64, 48, 2, crown)

    def eyes(open_of, white=False, cross=False):
        def draw(px, w, ox, f):
            o = open_of(f)
            for ex, ey in EYES:
                if cross:
                    for t in range(-9, 10):
                        for k in (-1, 0, 1):
                            blend(px, w, ox + ex + t, ey + t + k, (255, 255, 255), 1)
                            blend(px, w, ox + ex + t, ey - t + k, (255, 255, 255), 1)
                    continue
                if o <= 0:
                    for t in range(-9, 10):
                        blend(px, w, ox + ex + t, ey, (230, 230, 255), 1)
                    continue
                for y in range(ey - 14, ey + 15):
                    for x in range(ex - 10, ex + 11):
                        d = math.hypot((x - ex) / 9.5, (y - ey) / (13 * o))
                        if d < 1:
                            blend(px, w, ox + x, y, (255, 255, 255) if white else (245, 240, 255), 1)
                if not white:
                    disc(px, w, H, ox + ex + 2, ey + 1, 4 * min(1, o * 1.5), (40, 20, 90), 1)
        return draw

    strip("sprMirvoFB2EyesIntro", W, H, 14, eyes(lambda f: f / 13))
    strip("sprMirvoFB2EyesIdle", W, H, 1, eyes(lambda f: 1))
    strip("sprMirvoFB2EyesBlink", W, H, 6, eyes(lambda f: abs(f - 2.5) / 2.5 - 0.2))
    strip("sprMirvoFB2EyesDefeatedWhite", W, H, 1, eyes(lambda f: 1, cross=True))

    def mouth(kind):
        def draw(px, w, ox, f):
            if kind == "o":
                ring(px, w, H, ox + 64, 102, 9, 2.5, (255, 255, 255))
                return
            span = 22 * (f / 13 if kind == "intro" else 1)
            for t in range(-int(span), int(span) + 1):
                y = 104 - (t * t) / 70.0
                for k in (0, 1, 2):
                    blend(px, w, ox + 64 + t, int(y) + k, (245, 240, 255), 1)
        return draw

    strip("sprMirvoFB2MouthIntro", W, H, 14, mouth("intro"))
    strip("sprMirvoFB2MouthIdle", W, H, 1, mouth("idle"))
    strip("sprMirvoFB2MouthDefeatedWhite", W, H, 1, mouth("o"))


def shields():
    def bubble(dx, dy, d):
        d *= 160 / 158
        if d >= 1:
            return None
        return (255, 255, 255), clamp(0.10 + 0.75 * d ** 6 + 0.15 * clamp(1 - abs(d - 0.55) * 8)) * clamp((1 - d) * 40)
    radial("sprMirvoFB2Shield", 320, bubble)
    size = 360
    px = canvas(size, size)
    ring(px, size, size, 180, 180, 170, 7, (255, 255, 255))
    ring(px, size, size, 180, 180, 170, 2, (255, 255, 255))
    write_png("sprMirvoFB2ShieldHealthRing", size, size, px)
    # A ring-shaped ripple as a normal map: the flat normal bends outwards and in across the ring.
    size = 512
    px = canvas(size, size, (128, 128, 255, 255))
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy) / c
            if 0.6 < d < 1.0:
                s = math.sin((d - 0.6) / 0.4 * 2 * math.pi) * math.sin((d - 0.6) / 0.4 * math.pi)
                nx, ny = dx / (d * c) * s * 0.8, dy / (d * c) * s * 0.8
                i = (y * size + x) * 4
                px[i] = int(clamp(0.5 + nx * 0.5) * 255)
                px[i + 1] = int(clamp(0.5 + ny * 0.5) * 255)
                px[i + 2] = 255
    write_png("sprMirvoFB2RippleNormal", size, size, px)


def hazards():
    def caution(dx, dy, d):
        if d >= 1:
            return None
        a = 0.18 * (1 - d) + clamp(1 - abs(d - 0.93) * 30) + 0.6 * clamp(1 - abs(d - 0.7) * 60)
        if min(abs(dx), abs(dy)) < 4 and 0.15 < d < 0.6:
            a += 0.8
        return (255, 255, 255), a
    radial("sprMirvoFB2CautionArea", 500, caution)
    size = 450
    px = canvas(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            d = math.hypot(dx, dy) / c
            if d >= 1:
                continue
            ang = math.atan2(dy, dx)
            swirl = 0.5 + 0.5 * math.sin(ang * 3 + d * 9)
            if d < 0.2:
                blend(px, size, x, y, (6, 0, 14), 1)
            else:
                k = (1 - d) ** 1.5
                col = (int(90 + 120 * swirl * k), int(20 + 40 * k), int(150 + 90 * k))
                blend(px, size, x, y, col, clamp(k * (0.5 + 0.5 * swirl) * 1.6))
                if d < 0.24:
                    blend(px, size, x, y, (220, 160, 255), clamp((0.24 - d) * 25))
    write_png("sprMirvoFB2Void", size, size, px)

    def star(name, size, fill, glow_rgb, height=None):
        h = height or size
        px = canvas(size, h)
        c = size / 2
        for y in range(h):
            for x in range(size):
                dx, dy = x + 0.5 - c, y + 0.5 - h / 2
                d = math.hypot(dx, dy)
                ang = math.atan2(dy, dx) + math.pi / 2
                r = c * (0.38 + 0.22 * math.cos(5 * ang)) * 1.25
                if d < r:
                    hot = clamp(1 - d / (r * 0.6))
                    col = tuple(int(v + (255 - v) * hot) for v in fill)
                    blend(px, size, x, y, col, 1)
                elif glow_rgb and d < c:
                    blend(px, size, x, y, glow_rgb, clamp((1 - d / c) ** 2 * 0.8))
        write_png(name, size, h, px)

    star("sprMirvoFBPStarGreen", 160, (136, 213, 112), (136, 213, 112))
    star("sprMirvoFBPStarHitbox", 96, (255, 255, 255), None, 84)
    px = canvas(190, 100)
    for k in range(3):
        for y in range(100):
            for x in range(190):
                tip = 40 + k * 55
                dx = tip - x - abs(y - 50) * 0.8
                if 0 <= dx < 14:
                    blend(px, 190, x, y, (255, 255, 255), 0.45 + 0.2 * k)
    write_png("sprMirvoFB2GreenStarCaution", 190, 100, px)
    size = 250
    px = canvas(size, size)
    ring(px, size, size, 125, 125, 118, 2.5, (255, 255, 255))
    ring(px, size, size, 125, 125, 96, 1.5, (255, 255, 255))
    for k in range(12):
        a = k * math.pi / 6
        for t in range(98, 116):
            blend(px, size, int(125 + math.cos(a) * t), int(125 + math.sin(a) * t), (255, 255, 255), 1)
    for k in range(6):
        a1, a2 = k * math.pi / 3, (k + 2) * math.pi / 3
        for s in range(200):
            p = s / 199
            x = 125 + math.cos(a1) * 94 * (1 - p) + math.cos(a2) * 94 * p
            y = 125 + math.sin(a1) * 94 * (1 - p) + math.sin(a2) * 94 * p
            blend(px, size, int(x), int(y), (255, 255, 255), 0.8)
    write_png("sprMirvoFinalBossMagicCircle", size, size, px)


def ending():
    def halo(dx, dy, d):
        if d >= 1:
            return None
        rays = clamp(1 - abs(math.sin(math.atan2(dy, dx) * 6)) * 3) * (1 - d)
        return (255, 246, 214), (1 - d) ** 3 * 1.2 + rays * 0.5
    radial("sprMirvoFB2DefeatGlow", 500, halo)

    def puff(px, w, ox, f):
        rnd = random.Random(3)
        r = 8 + f * 2.6
        for _ in range(7):
            cx, cy = ox + 48 + rnd.uniform(-16, 16), 29 + rnd.uniform(-8, 8)
            disc(px, w, 58, cx, cy, r * rnd.uniform(0.6, 1.0), (255, 255, 255), 1 - f / 10, ox=ox)

    strip("sprMirvoPandoraBoxExplosion", 96, 58, 10, puff)


FONT = {
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01110"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def credits():
    text = "THANK YOU FOR PLAYING!"
    w, h, s = 676, 52, 6
    px = canvas(w, h)
    total = len(text) * 6 * s - s
    x0 = (w - total) // 2
    for i, ch in enumerate(text):
        g = FONT[ch]
        for gy, row in enumerate(g):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for yy in range(s):
                        for xx in range(s):
                            x, y = x0 + (i * 6 + gx) * s + xx, 4 + gy * s + yy
                            if 0 <= x < w and y < h:
                                blend(px, w, x, y, (223, 224, 232), 1)
    # A dark outline round the letters.
    out = bytearray(px)
    for y in range(h):
        for x in range(w):
            if px[(y * w + x) * 4 + 3] == 0:
                near = any(0 <= x + dx < w and 0 <= y + dy < h and px[((y + dy) * w + x + dx) * 4 + 3] > 0
                           for dx in (-2, 0, 2) for dy in (-2, 0, 2))
                if near:
                    i = (y * w + x) * 4
                    out[i:i + 4] = bytes((20, 24, 46, 255))
    write_png("sprCreditsThankYou", w, h, out)

    def block(px, w, ox, f):
        hue = (f * 0.61803) % 1.0
        base = tuple(int(v * 255) for v in colorsys.hsv_to_rgb(hue, 0.45, 0.85))
        dark = tuple(int(v * 0.45) for v in base)
        rnd = random.Random(f)
        for y in range(150):
            for x in range(200):
                edge = x < 6 or x >= 194 or y < 6 or y >= 144
                col = dark if edge else tuple(int(v * (0.75 + 0.25 * y / 150)) for v in base)
                blend(px, w, ox + x, y, col, 1)
        # The stage's emblem: a few shapes of its own.
        for _ in range(3 + f % 4):
            cx, cy, r = rnd.uniform(40, 160), rnd.uniform(40, 110), rnd.uniform(10, 26)
            disc(px, w, 150, ox + cx, cy, r, tuple(min(255, v + 60) for v in base), 0.55, ox=ox)
        for x in range(12, 188):
            blend(px, w, ox + x, 12, (255, 255, 255), 0.35)

    strip("sprCreditsBlocks", 200, 150, 35, block)
    px = canvas(224, 88)
    for y in range(88):
        for x in range(224):
            top = y < 14
            col = (150, 132, 190) if top else (92, 76, 130)
            if not top and (x // 28 + y // 18) % 2 == 0:
                col = (104, 86, 146)
            blend(px, 224, x, y, col, 1)
    for x in range(224):
        blend(px, 224, x, 0, (220, 210, 250), 1)
    write_png("sprCreditsPlatform", 224, 88, px)

    def twinkle(px, w, ox, f):
        for t in range(-3, 4):
            a = 1 - abs(t) / (4 + f % 2)
            blend(px, w, ox + 3 + t, 3, (255, 255, 230), a)
            blend(px, w, ox + 3, 3 + t, (255, 255, 230), a)

    strip("sprCreditsStars", 7, 7, 4, twinkle)

    def walker(rgb):
        def draw(px, w, ox, f):
            disc(px, w, 32, ox + 16, 13 - f, 10, rgb, 1, ox=ox)
            disc(px, w, 32, ox + 12, 11 - f, 2, (30, 20, 50), 1, ox=ox)
            disc(px, w, 32, ox + 20, 11 - f, 2, (30, 20, 50), 1, ox=ox)
            for x in ((10, 20) if f == 0 else (12, 18)):
                for y in range(24, 31):
                    blend(px, w, ox + x, y, tuple(int(v * 0.6) for v in rgb), 1)
                    blend(px, w, ox + x + 1, y, tuple(int(v * 0.6) for v in rgb), 1)
        return draw

    strip("sprCreditsWalker", 32, 32, 2, walker((224, 208, 240)))
    for name, rgb in (("sprMirvoTrollfaceCredits", (232, 232, 232)), ("sprDarodidedUrurivCredits", (192, 144, 96)),
                      ("sprMelbovoCredits", (255, 144, 192)), ("sprFenkCredits", (112, 192, 255)),
                      ("sprTulmoCreditsEnemy", (255, 112, 64)), ("sprJeskCredits", (160, 224, 112)),
                      ("sprVoppMarioCredits", (224, 64, 64)), ("sprOsvikCredits", (240, 208, 96)),
                      ("sprDoxenCredits", (96, 160, 192)), ("sprBuntoCredits", (255, 176, 255)),
                      ("sprTrelkCredits", (110, 110, 150)), ("sprYoshiDeadCredits", (96, 208, 96)),
                      ("sprDravelCredits", (160, 96, 64)), ("sprGubbsCredits", (128, 192, 128)),
                      ("sprDuudCredits", (192, 192, 255))):
        strip(name, 32, 32, 2, walker(rgb))
    papers = ((58, 42, 74), (42, 58, 90), (42, 74, 58), (74, 58, 42), (74, 42, 58), (42, 42, 74))
    for i, rgb in enumerate(papers, 1):
        px = canvas(64, 64)
        light = tuple(min(255, v + 26) for v in rgb)
        for y in range(64):
            for x in range(64):
                if i % 3 == 1:
                    on = (abs((x % 32) - 16) + abs((y % 32) - 16)) < 9
                elif i % 3 == 2:
                    on = (x + y) % 16 < 5
                else:
                    on = math.hypot((x % 16) - 8, (y % 16) - 8) < 3
                blend(px, 64, x, y, light if on else rgb, 1)
        write_png("bMirvoFloor%d" % i, 64, 64, px)


def main():
    orbs()
    ship()
    face_parts()
    shields()
    hazards()
    ending()
    credits()


if __name__ == "__main__":
    main()
