#!/usr/bin/env python3
"""Draws the space station's hull plates, wall-tile reveal blocks, glass panes,
doors and the turret bar's frame as PNG files in assets/art (run again after
changing it; the output is committed)."""
import random

from doxenulvy import blend, canvas, write_png


def rect(px, w, x0, y0, x1, y1, rgb, a=1.0):
    for y in range(max(0, y0), y1):
        for x in range(max(0, x0), x1):
            blend(px, w, x, y, rgb, a)


def plate(px, w, ox, oy, seed, base=(58, 68, 88)):
    """One 32-pixel hull plate: bevelled edges, a seam and two rivets."""
    rnd = random.Random(seed)
    for y in range(32):
        for x in range(32):
            n = rnd.uniform(-5, 5)
            lit = 1.18 if x == 0 or y == 0 else 0.72 if x == 31 or y == 31 else 1.0
            c = tuple(max(0, min(255, int(v * lit + n))) for v in base)
            blend(px, w, ox + x, oy + y, c, 1)
    seam = 10 + seed % 12
    rect(px, w, ox + 2, oy + seam, ox + 30, oy + seam + 1, (40, 46, 60))
    for cx, cy in ((4, 4), (27, 27)):
        rect(px, w, ox + cx, oy + cy, ox + cx + 2, oy + cy + 2, (120, 132, 150))


def hull():
    px = canvas(32, 32)
    plate(px, 32, 0, 0, 3)
    write_png("bKuvoHull", 32, 32, px)
    px = canvas(96, 32)
    for f in range(3):
        plate(px, 96, 32 * f, 0, 3 + 5 * f)
    write_png("sprSpaceTileBlock_Kuvo", 96, 32, px)


def glass():
    px = canvas(32, 32)
    rect(px, 32, 0, 0, 32, 32, (150, 210, 255), 0.22)
    rect(px, 32, 0, 0, 32, 2, (200, 230, 255), 0.7)
    rect(px, 32, 0, 30, 32, 32, (200, 230, 255), 0.7)
    for i in range(6, 20):
        blend(px, 32, i, 26 - i, (255, 255, 255), 0.5)
    write_png("sprGlass3_Kuvo", 32, 32, px)


def doors():
    px = canvas(96, 64)
    for f, gap in enumerate((0, 6, 12)):
        ox = 32 * f
        rect(px, 96, ox + 2, 0, ox + 30, 3, (90, 100, 120))
        rect(px, 96, ox + 2, 61, ox + 30, 64, (90, 100, 120))
        for side in (0, 1):
            x0 = ox + 7 + (0 if side == 0 else 9 + gap) - (gap if side == 0 else 0)
            rect(px, 96, max(ox + 2, x0), 3, min(ox + 30, x0 + 9), 61, (150, 160, 182))
            rect(px, 96, max(ox + 2, x0), 30, min(ox + 30, x0 + 9), 33, (230, 190, 60))
    write_png("sprSpaceDoor_Kuvo", 96, 64, px)
    write_png("sprSpaceDoorSide_Kuvo", 96, 64, px)


def bar_frame():
    px = canvas(64, 4)
    for f in range(2):
        ox = 32 * f
        rect(px, 64, ox, 0, ox + 32, 1, (20, 20, 20))
        rect(px, 64, ox, 3, ox + 32, 4, (20, 20, 20))
        rect(px, 64, ox, 0, ox + 1, 4, (20, 20, 20))
        rect(px, 64, ox + 31, 0, ox + 32, 4, (20, 20, 20))
    write_png("sprKidHpCanvas_Kuvo", 64, 4, px)


if __name__ == "__main__":
    hull()
    glass()
    doors()
    bar_frame()
