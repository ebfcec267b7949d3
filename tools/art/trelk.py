#!/usr/bin/env python3
"""Draws the shadow stage's bar as PNG files in assets/art (run again after
changing it; the output is committed): a faint grey line while off, a bright
white one once the shadow has lit it, a third frame between the two."""
from doxenulvy import blend, canvas, write_png


def bar():
    w, h = 96, 32
    px = canvas(w, h)
    looks = (((90, 90, 110), 0.7, 1), ((255, 255, 255), 1.0, 3), ((190, 200, 255), 0.9, 2))
    for f, (rgb, a, half) in enumerate(looks):
        for y in range(h):
            for x in range(16 - half, 16 + half):
                blend(px, w, 32 * f + x, y, rgb, a)
    write_png("sprTrelkbar", w, h, px)


if __name__ == "__main__":
    bar()
