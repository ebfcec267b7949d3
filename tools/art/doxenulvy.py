#!/usr/bin/env python3
"""Draws the lighthouse stage's clouds, tile sheets and larger props as PNG
files in assets/art (run again after changing it; the output is committed)."""
import math, pathlib, random, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from qlmr import ART, write_art as write_png  # noqa: E402  (the stage scripts import it from here)


def canvas(w, h, rgba=(0, 0, 0, 0)):
    return bytearray(bytes(rgba) * (w * h))


def blend(px, w, x, y, rgb, a):
    i = (y * w + x) * 4
    oa = px[i + 3] / 255
    na = a + oa * (1 - a)
    if na <= 0:
        return
    for k in range(3):
        px[i + k] = int((rgb[k] * a + px[i + k] * oa * (1 - a)) / na)
    px[i + 3] = int(na * 255)


def clouds(name, w, h, rgb, alpha, count, band=(0.0, 1.0), seed=1):
    rnd = random.Random(seed)
    px = canvas(w, h)
    for _ in range(count):
        cx, cy = rnd.uniform(0, w), rnd.uniform(band[0] * h, band[1] * h)
        for _ in range(6):
            bx, by = cx + rnd.uniform(-60, 60), cy + rnd.uniform(-14, 14)
            r = rnd.uniform(18, 42)
            for y in range(max(0, int(by - r)), min(h, int(by + r) + 1)):
                for xx in range(int(bx - r), int(bx + r) + 1):
                    d = math.hypot(xx - bx, y - by) / r
                    if d < 1:
                        # Wraps sideways, so the layer tiles without a seam.
                        blend(px, w, xx % w, y, rgb, alpha * (1 - d * d))
    write_png(name, w, h, px)


def fade_band(name, w, h, rgb, top_alpha, bottom_alpha, seed):
    px = canvas(w, h)
    for y in range(h):
        a = top_alpha + (bottom_alpha - top_alpha) * y / (h - 1)
        for x in range(w):
            wob = 0.08 * math.sin(x / 37.0 + y / 53.0)
            blend(px, w, x, y, rgb, max(0.0, min(1.0, a + wob)))
    write_png(name, w, h, px)


def tiles(name, base, dark, seed):
    rnd = random.Random(seed)
    px = canvas(32, 32)
    for y in range(32):
        for x in range(32):
            c = base if rnd.random() > 0.12 else dark
            edge = x in (0, 31) or y in (0, 31)
            rgb = tuple(int(v * (0.8 if edge else 1)) for v in c)
            blend(px, 32, x, y, rgb, 1)
    for x in range(32):
        for y in range(3):
            blend(px, 32, x, y, tuple(min(255, v + 30) for v in base), 1)
    write_png(name, 32, 32, px)


def lighthouse(name, body, stripe, lamp):
    w, h = 128, 384
    px = canvas(w, h)
    for y in range(h):
        half = 26 + 30 * y / h
        for x in range(w):
            if abs(x - 64) <= half and y >= 60:
                band = ((y - 60) // 48) % 2
                blend(px, w, x, y, stripe if band else body, 1)
            elif 20 <= y < 60 and abs(x - 64) <= 22:
                blend(px, w, x, y, lamp, 1)
            elif 10 <= y < 20 and abs(x - 64) <= 28 - (20 - y):
                blend(px, w, x, y, stripe, 1)
    write_png(name, w, h, px)


def gradient(name, w, h, top, bottom):
    px = canvas(w, h)
    for y in range(h):
        f = y / (h - 1)
        rgb = tuple(int(top[k] + (bottom[k] - top[k]) * f) for k in range(3))
        for x in range(w):
            blend(px, w, x, y, rgb, 1)
    write_png(name, w, h, px)


def tree():
    w, h = 128, 256
    px = canvas(w, h)
    for y in range(120, h):
        for x in range(56, 72):
            blend(px, w, x, y, (70, 50, 40), 1)
    for cx, cy, r in ((64, 70, 56), (38, 110, 34), (90, 108, 34)):
        for y in range(max(0, cy - r), min(h, cy + r)):
            for x in range(max(0, cx - r), min(w, cx + r)):
                if math.hypot(x - cx, y - cy) < r:
                    blend(px, w, x, y, (48, 74, 56), 1)
    write_png("sprDoxen_Tree", w, h, px)


def main():
    ART.mkdir(parents=True, exist_ok=True)
    clouds("bgDoxen_Clouds", 800, 608, (255, 255, 255), 0.55, 9, (0.05, 0.45), 1)
    clouds("bgDoxen_FaintClouds", 800, 608, (240, 244, 248), 0.3, 7, (0.0, 0.5), 2)
    clouds("bgDoxen_FaintCloudsDark", 800, 608, (90, 96, 110), 0.35, 7, (0.0, 0.5), 3)
    clouds("bgDoxen_CloudsFade", 800, 608, (236, 238, 242), 0.45, 10, (0.2, 1.0), 4)
    fade_band("bgDoxen_CloudsFadeThick", 800, 608, (220, 222, 228), 0.0, 0.85, 5)
    fade_band("bgDoxen_CloudsFadeThickTop", 800, 608, (210, 212, 220), 0.75, 0.0, 6)
    fade_band("bgDoxen_CloudsDadeThickTopDark", 800, 608, (40, 42, 50), 0.8, 0.0, 7)
    tiles("bgDoxen_Sand", (226, 208, 160), (200, 180, 130), 8)
    tiles("bgDoxen_Rock", (112, 104, 112), (86, 80, 90), 9)
    tiles("bgDoxen_Brick", (150, 150, 160), (120, 120, 130), 10)
    lighthouse("sprDoxen_Lighthouse", (236, 230, 216), (200, 60, 60), (255, 240, 150))
    lighthouse("sprDoxen_LighthouseDark", (70, 70, 78), (60, 30, 34), (40, 40, 44))
    tree()
    gradient("bgDoxen_SleepForever", 200, 608, (236, 226, 228), (150, 160, 180))


if __name__ == "__main__":
    main()
