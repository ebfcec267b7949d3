#!/usr/bin/env python3
"""Draws the drawing stage's art as PNG files in assets/art: the scrolling
rainbow, the squared-paper backdrop, the doodled apples, warp, save point,
pick-ups, boss and signs (run again after changing it; the output is committed)."""
import colorsys, math

from doxenulvy import blend, canvas, write_png


def disc(px, w, h, cx, cy, rx, ry, rgb, a=1.0):
    for y in range(h):
        for x in range(w):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                blend(px, w, x, y, rgb, a)


def rect(px, w, x0, y0, x1, y1, rgb, a=1.0):
    for y in range(y0, y1):
        for x in range(x0, x1):
            blend(px, w, x, y, rgb, a)


def line(px, w, h, x0, y0, x1, y1, rgb, t=1.5):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = y0 + (y1 - y0) * i / n
        for yy in range(int(y - t), int(y + t) + 1):
            for xx in range(int(x - t), int(x + t) + 1):
                if 0 <= xx < w and 0 <= yy < h and (xx - x) ** 2 + (yy - y) ** 2 <= t * t:
                    blend(px, w, xx, yy, rgb, 1)


def rainbow():
    w, h = 1024, 608
    px = canvas(w, h)
    for y in range(h):
        for x in range(w):
            hue = ((x + y) / 256.0) % 1.0
            r, g, b = colorsys.hsv_to_rgb(hue, 0.75, 1.0)
            px[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes((int(r * 255), int(g * 255), int(b * 255), 255))
    write_png("bgVopp_AwesomeEpicRainbow", w, h, px)


def paper():
    # Squared paper over the sky colour: faint lines every 16 pixels, a firmer one every 64.
    w = h = 64
    px = canvas(w, h)
    for i in range(w):
        for j in range(0, 64, 16):
            a = 0.35 if j == 0 else 0.15
            blend(px, w, i, j, (70, 150, 200), a)
            blend(px, w, j, i, (70, 150, 200), a)
    write_png("bgVopp", w, h, px)


def spike(name, direction, rgb=(255, 255, 255)):
    w = h = 32
    px = canvas(w, h)
    for y in range(h):
        for x in range(w):
            u, v = {"up": (x, 31 - y), "down": (x, y), "left": (y, 31 - x), "right": (y, x)}[direction]
            # v runs from the base (0) to the tip (31); the half width shrinks to the tip.
            if abs(u - 15.5) <= 16 * (1 - v / 32):
                blend(px, w, x, y, rgb, 1)
    write_png(name, w, h, px)


def apple(name, w, h, frames, colours, face=False):
    px = canvas(w * frames, h)
    for f in range(frames):
        col = colours[f % len(colours)]
        sub = canvas(w, h)
        disc(sub, w, h, w / 2, h / 2 + 2, w / 2 - 1, h / 2 - 3, col)
        rect(sub, w, int(w / 2) - 1, 1, int(w / 2) + 1, 6, (90, 60, 30))
        disc(sub, w, h, w / 2 + 4, 4, 3.5, 2, (60, 170, 60))
        if face:
            disc(sub, w, h, w / 2 - 4, h / 2, 1.5, 2, (0, 0, 0))
            disc(sub, w, h, w / 2 + 4, h / 2, 1.5, 2, (0, 0, 0))
            line(sub, w, h, w / 2 - 4, h / 2 + 6, w / 2 + 4, h / 2 + 6, (0, 0, 0), 0.8)
        for y in range(h):
            for x in range(w):
                i = (y * w + x) * 4
                j = (y * w * frames + f * w + x) * 4
                px[j:j + 4] = sub[i:i + 4]
    write_png(name, w * frames, h, px)


def warp():
    w, h = 26, 27
    px = canvas(w, h)
    for k in range(260):
        t = k / 260 * 4 * math.pi
        r = 1 + t * 0.9
        x, y = 13 + r * math.cos(t), 13.5 + r * math.sin(t)
        if 0 <= int(x) < w and 0 <= int(y) < h:
            blend(px, w, int(x), int(y), (255, 255, 255), 1)
            if int(x) + 1 < w:
                blend(px, w, int(x) + 1, int(y), (255, 255, 255), 1)
    disc(px, w, h, 13, 13.5, 12.5, 13, (255, 255, 255), 0.35)
    write_png("sprVopp_Warp", w, h, px)


def save():
    w, h = 32, 32
    px = canvas(w, h)
    rect(px, w, 2, 2, 30, 30, (255, 255, 255))
    # A doodled "S": two arcs.
    for k in range(80):
        t = k / 80 * math.pi * 1.5
        line(px, w, h, 16 + 7 * math.cos(t + 0.3), 11 - 5 * math.sin(t + 0.3), 16 + 7 * math.cos(t + 0.32),
             11 - 5 * math.sin(t + 0.32), (40, 40, 40), 1.2)
        line(px, w, h, 16 - 7 * math.cos(t + 0.3), 21 + 5 * math.sin(t + 0.3), 16 - 7 * math.cos(t + 0.32),
             21 + 5 * math.sin(t + 0.32), (40, 40, 40), 1.2)
    write_png("sprVopp_Save", w, h, px)


def pickups():
    w = h = 16
    px = canvas(w, h)
    rect(px, w, 1, 4, 15, 12, (250, 150, 190))
    rect(px, w, 1, 4, 6, 12, (90, 120, 220))
    write_png("sprVopp_AddEraser", w, h, px)
    px = canvas(w, h)
    line(px, w, h, 3, 13, 12, 4, (250, 200, 60), 2.2)
    line(px, w, h, 2, 14, 4, 12, (60, 40, 30), 1.2)
    write_png("sprVopp_AddDraw", w, h, px)
    px = canvas(16, 12)
    rect(px, 16, 0, 0, 16, 12, (250, 150, 190))
    rect(px, 16, 0, 0, 5, 12, (90, 120, 220))
    write_png("sprVopp_EraserBullet", 16, 12, px)


def trigger():
    w = h = 32
    px = canvas(w, h)
    pts = []
    for k in range(10):
        r = 15 if k % 2 == 0 else 6
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    for y in range(h):
        for x in range(w):
            inside = False
            for i in range(10):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 10]
                if (y1 > y + 0.5) != (y2 > y + 0.5) and x + 0.5 < x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1):
                    inside = not inside
            if inside:
                blend(px, w, x, y, (255, 230, 80), 1)
    write_png("sprVopp_Trigger", w, h, px)


def alarm():
    w = h = 32
    px = canvas(w, h)
    disc(px, w, h, 16, 16, 15, 15, (230, 30, 30))
    rect(px, w, 14, 5, 18, 20, (255, 255, 255))
    rect(px, w, 14, 23, 18, 27, (255, 255, 255))
    write_png("sprVopp_HOLYSHITAAAAAA", w, h, px)


def boss():
    w = h = 96
    px = canvas(w, h)
    disc(px, w, h, 48, 50, 44, 42, (255, 224, 180))
    line(px, w, h, 8, 40, 48, 6, (60, 40, 20), 3)
    line(px, w, h, 48, 6, 88, 40, (60, 40, 20), 3)
    disc(px, w, h, 32, 42, 9, 11, (255, 255, 255))
    disc(px, w, h, 64, 42, 9, 11, (255, 255, 255))
    disc(px, w, h, 34, 44, 4, 5, (0, 0, 0))
    disc(px, w, h, 62, 44, 4, 5, (0, 0, 0))
    for k in range(60):
        t = math.pi * (0.15 + 0.7 * k / 60)
        line(px, w, h, 48 + 22 * math.cos(t), 62 + 14 * math.sin(t), 48 + 22 * math.cos(t + 0.02),
             62 + 14 * math.sin(t + 0.02), (120, 20, 20), 2)
    write_png("sprVopp_HowIsThisMan", w, h, px)


def fog():
    w, h = 400, 300
    px = canvas(w, h)
    for y in range(h):
        for x in range(w):
            d = ((x - 200) / 200) ** 2 + ((y - 150) / 150) ** 2
            if d < 1:
                blend(px, w, x, y, (240, 240, 245), 0.55 * (1 - d))
    write_png("sprVopp_Fog", w, h, px)


def sign():
    w, h = 48, 16
    px = canvas(w, h)
    rect(px, w, 0, 0, 48, 16, (255, 255, 255), 0.8)
    # A hand-drawn arrow pointing right: "throw it".
    line(px, w, h, 6, 8, 40, 8, (30, 30, 30), 1.5)
    line(px, w, h, 40, 8, 33, 3, (30, 30, 30), 1.5)
    line(px, w, h, 40, 8, 33, 13, (30, 30, 30), 1.5)
    write_png("sprVopp_ShootIndicator", w, h, px)


def doodle(name, w, h, rgb, seed):
    px = canvas(w, h)
    rect(px, w, 0, 0, w, h, (255, 255, 255), 0.85)
    disc(px, w, h, w / 2, h / 2, w / 2 - 8, h / 2 - 8, rgb)
    disc(px, w, h, w / 2 - w / 8, h / 2 - h / 10, w / 16, h / 14, (0, 0, 0))
    disc(px, w, h, w / 2 + w / 8, h / 2 - h / 10, w / 16, h / 14, (0, 0, 0))
    for k in range(40):
        t = math.pi * (0.2 + 0.6 * k / 40)
        line(px, w, h, w / 2 + w / 5 * math.cos(t), h / 2 + h / 8 + h / 10 * math.sin(t),
             w / 2 + w / 5 * math.cos(t + 0.02), h / 2 + h / 8 + h / 10 * math.sin(t + 0.02), (0, 0, 0), 1.5)
    write_png(name, w, h, px)


def trollface():
    w = h = 64
    px = canvas(w, h)
    disc(px, w, h, 16, 16, 15, 14, (250, 250, 250))
    line(px, w, h, 6, 20, 26, 20, (20, 20, 20), 1.2)
    disc(px, w, h, 10, 11, 3, 2, (20, 20, 20))
    disc(px, w, h, 22, 11, 3, 2, (20, 20, 20))
    write_png("bgVopp_trollface", w, h, px)


if __name__ == "__main__":
    rainbow()
    paper()
    for n, d in (("sprVopp_SpikeUp", "up"), ("sprVopp_SpikeDown", "down"), ("sprVopp_SpikeLeft", "left"),
                 ("sprVopp_SpikeRight", "right")):
        spike(n, d)
    for n, d in (("sprVopp_Bummer1", "up"), ("sprVopp_Bummer3", "down"), ("sprVopp_Bummer4", "left"),
                 ("sprVopp_Bummer2", "right")):
        spike(n, d, (10, 10, 10))
    apple("sprVopp_Apple", 20, 24, 1, [(220, 30, 40)])
    apple("sprVopp_AwesomeGame", 21, 24, 5, [(230, 40, 50), (250, 160, 30), (60, 180, 70), (70, 110, 230), (180, 60, 200)], True)
    warp()
    save()
    pickups()
    trigger()
    alarm()
    boss()
    fog()
    sign()
    doodle("sprVopp_AwesomeGaming", 96, 96, (255, 180, 210), 1)
    doodle("sprVopp_GamingAwesome", 96, 96, (180, 210, 255), 2)
    doodle("sprVopp_IAmDumb", 128, 128, (255, 240, 160), 3)
    doodle("sprVopp_SuperMarioInRealLife", 620, 688, (230, 150, 110), 4)
    trollface()
