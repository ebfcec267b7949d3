#!/usr/bin/env python3
"""Draws the dream forest's fog layers, its two tree sheets and its night
backdrop as PNG files in assets/art (run again after changing it; the output is
committed). The fogs are thin, so the level shows through the nearest one."""
import math, random

from doxenulvy import blend, canvas, clouds, write_png


def backdrop():
    w, h = 400, 304
    px = canvas(w, h)
    for y in range(h):
        t = y / (h - 1)
        rgb = (int(14 + 20 * t), int(26 + 30 * t), int(22 + 18 * t))
        for x in range(w):
            blend(px, w, x, y, rgb, 1.0)
    write_png("bg_ebbo_bg", w, h, px)


def far_hills():
    # Rolling dark hills in the lower part, clear sky above.
    w, h = 480, 365
    px = canvas(w, h)
    for x in range(w):
        top = int(h * 0.55 + 24 * math.sin(x / w * 2 * math.pi * 2) + 10 * math.sin(x / 31.0))
        for y in range(max(0, top), h):
            blend(px, w, x, y, (28, 48, 36), 1.0)
    write_png("bg_ebbo_bg0", w, h, px)


def tree_sheet(name, trunk, leaves, seed):
    rnd = random.Random(seed)
    w = h = 256
    px = canvas(w, h)
    for cx in (64, 192):
        tx = cx + rnd.randint(-10, 10)
        for y in range(96, h):
            for x in range(tx - 9, tx + 9):
                blend(px, w, x, y, trunk, 1.0)
        for _ in range(9):
            bx, by, r = tx + rnd.uniform(-40, 40), rnd.uniform(30, 110), rnd.uniform(22, 38)
            for y in range(max(0, int(by - r)), min(h, int(by + r) + 1)):
                for x in range(max(0, int(bx - r)), min(w, int(bx + r) + 1)):
                    if math.hypot(x - bx, y - by) < r:
                        blend(px, w, x, y, leaves, 1.0)
    write_png(name, w, h, px)


backdrop()
far_hills()
tree_sheet("bg_ebbo_tree1", (20, 30, 22), (26, 44, 30), 3)
tree_sheet("bg_ebbo_tree2", (30, 40, 28), (40, 64, 40), 4)
clouds("bg_ebbo_fog", 400, 304, (150, 170, 160), 0.10, 10, (0.5, 1.0), seed=5)
clouds("bg_ebbo_fogger", 532, 404, (160, 176, 168), 0.16, 16, (0.3, 1.0), seed=6)
clouds("bg_ebbo_foggest", 668, 508, (176, 190, 182), 0.14, 18, (0.3, 1.0), seed=7)
clouds("bg_ebbo_BiggFog", 800, 608, (200, 210, 204), 0.10, 20, (0.2, 1.0), seed=8)
