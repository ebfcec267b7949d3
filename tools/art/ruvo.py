#!/usr/bin/env python3
"""Draws the cyberspace stage's art as PNG files in assets/art (run again after
changing it; the output is committed): the battery gauge, the grid backdrop,
the wall tiles with their lit edges and the red doorway squares."""
import math

from doxenulvy import blend, canvas, write_png


def rect(px, w, x0, y0, x1, y1, rgb, a=1.0):
    for y in range(y0, y1):
        for x in range(x0, x1):
            blend(px, w, x, y, rgb, a)


def battery():
    # Six frames: an empty cell case and 0 to 5 charges.
    fw, h = 85, 32
    px = canvas(fw * 6, h)
    for f in range(6):
        ox = f * fw
        rect(px, fw * 6, ox + 2, 2, ox + 78, 30, (20, 60, 30))
        for edge in ((ox + 2, 2, ox + 78, 4), (ox + 2, 28, ox + 78, 30), (ox + 2, 2, ox + 4, 30), (ox + 76, 2, ox + 78, 30)):
            rect(px, fw * 6, *edge, (200, 255, 210))
        rect(px, fw * 6, ox + 78, 10, ox + 84, 22, (200, 255, 210))
        for c in range(f):
            rect(px, fw * 6, ox + 7 + c * 14, 7, ox + 7 + c * 14 + 11, 25, (60, 240, 90))
    write_png('sprRuvoBattery', fw * 6, h, px)


def backdrop():
    # A dark field of cyan grid lines that drift down over the 39 frames.
    fw = 200
    px = canvas(fw * 39, fw)
    for f in range(39):
        ox = f * fw
        rect(px, fw * 39, ox, 0, ox + fw, fw, (8, 6, 30))
        shift = int(f * 25 / 39)
        for k in range(0, fw, 25):
            for y in range(fw):
                blend(px, fw * 39, ox + k, y, (30, 120, 160), 0.35)
            yy = (k + shift) % fw
            for x in range(fw):
                blend(px, fw * 39, ox + x, yy, (30, 120, 160), 0.35)
        glow = 0.5 + 0.5 * math.sin(f / 39 * 2 * math.pi)
        for i in range(12):
            x = (i * 53 + 17) % (fw - 2)
            y = (i * 37 + f * 3) % (fw - 2)
            rect(px, fw * 39, ox + x, y, ox + x + 2, y + 2, (120, 255, 240), 0.4 + 0.4 * glow)
    write_png('sprRuvoBackground', fw * 39, fw, px)


def tile(name, base, edge):
    px = canvas(32, 32)
    rect(px, 32, 0, 0, 32, 32, base)
    for e in ((0, 0, 32, 2), (0, 30, 32, 32), (0, 0, 2, 32), (30, 0, 32, 32)):
        rect(px, 32, *e, edge)
    rect(px, 32, 6, 6, 26, 26, tuple(min(255, c + 18) for c in base), 0.5)
    write_png(name, 32, 32, px)


def blocked():
    px = canvas(32, 32)
    rect(px, 32, 0, 0, 32, 32, (225, 30, 50))
    for e in ((0, 0, 32, 2), (0, 30, 32, 32), (0, 0, 2, 32), (30, 0, 32, 32)):
        rect(px, 32, *e, (255, 140, 150))
    write_png('sprRuvoBlocked', 32, 32, px)


if __name__ == '__main__':
    battery()
    backdrop()
    tile('sprRuvoTile', (26, 16, 64), (90, 60, 170))
    tile('sprRuvoTile2', (36, 18, 79), (110, 70, 190))
    tile('sprRuvoTile3', (44, 26, 92), (130, 90, 210))
    blocked()
