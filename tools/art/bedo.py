#!/usr/bin/env python3
"""Draws the laser city's spinning wheels and the gapped laser wall as PNG files
in assets/art; their alpha is the collision mask (run again after changing it;
the output is committed)."""
import math

from doxenulvy import blend, canvas, write_png

RED = (255, 48, 80)
CORE = (255, 220, 230)


def disc(px, w, ox, oy, cx, cy, r, rgb):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                blend(px, w, ox + x, oy + y, rgb, 1)


def rect(px, w, x0, y0, x1, y1, rgb, a=1.0):
    for y in range(y0, y1):
        for x in range(x0, x1):
            blend(px, w, x, y, rgb, a)


def wheel(name, arms, hub):
    """Arms 6 px wide from the centre to the edge of a 96 px square."""
    px = canvas(96, 96)
    for arm in arms:
        if arm == "left":
            rect(px, 96, 0, 45, 48, 51, RED)
            rect(px, 96, 0, 47, 48, 49, CORE)
        if arm == "right":
            rect(px, 96, 48, 45, 96, 51, RED)
            rect(px, 96, 48, 47, 96, 49, CORE)
        if arm == "up":
            rect(px, 96, 45, 0, 51, 48, RED)
            rect(px, 96, 47, 0, 49, 48, CORE)
        if arm == "down":
            rect(px, 96, 45, 48, 51, 96, RED)
            rect(px, 96, 47, 48, 49, 96, CORE)
    disc(px, 96, 0, 0, 48, 48, hub, (70, 80, 130))
    disc(px, 96, 0, 0, 48, 48, hub * 0.55, (160, 170, 230))
    write_png(name, 96, 96, px)


def laser_wall():
    """An emitter and a 4 px beam; a 32 px gap runs out along it at 2 px a
    frame, and the beam stands whole for the last frames of the cycle."""
    frames = 79
    px = canvas(128 * frames, 32)
    w = 128 * frames
    for f in range(frames):
        ox = 128 * f
        rect(px, w, ox, 8, ox + 14, 24, (110, 120, 170))
        rect(px, w, ox + 10, 12, ox + 14, 20, (255, 120, 140))
        gap = -16 + 2 * f if f < 72 else None
        for x in range(14, 128):
            if gap is not None and gap <= x < gap + 32:
                continue
            for y in range(14, 18):
                blend(px, w, ox + x, y, CORE if y in (15, 16) else RED, 1)
    write_png("sprBedoLaserH", w, 32, px)


def tiles():
    px = canvas(32, 32)
    for y in range(32):
        for x in range(32):
            edge = x in (0, 31) or y in (0, 31)
            glow = 0.5 + 0.5 * math.sin((x + y) / 6.0)
            c = (70, 80, 150) if edge else (int(40 + 12 * glow), int(44 + 12 * glow), int(88 + 20 * glow))
            blend(px, 32, x, y, c, 1)
    rect(px, 32, 4, 4, 28, 5, (120, 200, 255), 0.8)
    write_png("bgBedoTiles", 32, 32, px)


if __name__ == "__main__":
    wheel("sprBedoWheel2", ("left", "right", "up", "down"), 18)
    wheel("sprBedoWheel3", ("left",), 18)
    wheel("sprBedoWheel6", ("up",), 18)
    wheel("sprBedoWheel4", ("left", "right"), 18)
    wheel("sprBedoWheel5", ("up", "down"), 18)
    wheel("sprBedoWheel7", ("up", "down"), 12)
    laser_wall()
    tiles()
