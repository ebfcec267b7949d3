#!/usr/bin/env python3
"""Draws the forest stage's animated strips whose collision follows the picture
(spike trap, spike door, multi-use floor, trigger button) into assets/art/.
The engine reads each frame's opaque pixels as that frame's mask, so the
shapes here are the rules: rerun after changing one."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from qlmr import write_art  # noqa: E402


def write_png(name, w, h, frames, paint):
    """paint(f, x, y) -> (r, g, b, a) for pixel (x, y) of frame f."""
    px = bytearray()
    for y in range(h):
        for f in range(frames):
            for x in range(w):
                px.extend(paint(f, x, y))
    write_art(name, w * frames, h, px)


CLEAR = (0, 0, 0, 0)
# Between the teeth: all but invisible, yet a mask pixel, so a bed or a door
# kills over its whole rows and not only on its teeth.
GAP = (0, 0, 0, 1)
STEEL = (214, 214, 200, 255)
STEEL_EDGE = (150, 150, 140, 255)


def spikes_in(x, top, w, inset):
    """Four spikes across w pixels, points at row `top`; `inset` narrows the bed."""
    if x < inset or x >= w - inset:
        return False
    return True


# Spike trap bed, 64 x 36, origin at the bottom: rises 4 rows an image to 32
# (images 1-8), full 36 rows in 9-15, sinks 2 rows an image (16-32), none in 0 and 33.
def trap_rows(f):
    if f == 0 or f >= 33:
        return 0
    if f <= 8:
        return 4 * f
    if f <= 15:
        return 36
    return 36 - 2 * (f - 15)


def spike_trap(f, x, y):
    rows = trap_rows(f)
    top = 36 - rows
    if rows == 0 or y < top:
        return CLEAR
    inset = 2 if (f <= 2 or f >= 31) else 0
    if x < inset or x >= 64 - inset:
        return CLEAR
    # teeth: each 16-pixel spike is full width at its base, a point at the top
    cx = (x % 16) - 7.5
    depth = (y - top) / max(rows, 1)
    if abs(cx) > 8 * max(depth, 0.12):
        return GAP
    return STEEL if abs(cx) < 5 else STEEL_EDGE


# Spike door, 32 x 64: image 0 whole, each later image 2 rows shorter from the
# top, images 25-31 a little narrower, image 32 empty.
def spike_door(f, x, y):
    if f >= 32:
        return CLEAR
    top = 2 * f
    if y < top:
        return CLEAR
    inset = 1 + (f - 25) // 2 if f >= 25 else 0
    if x < inset or x >= 32 - inset:
        return CLEAR
    # bars of teeth pointing up out of the frame's bottom edge
    if (y - top) < 6 and abs((x % 8) - 3.5) > (y - top) + 0.5:
        return GAP
    return (200, 40, 40, 255) if (x // 8) % 2 == 0 else (230, 70, 60, 255)


# Multi-use floor, 64 x 96: image 0 the top 64 rows, image 1 the whole 96.
def multi_use_floor(f, x, y):
    if f == 0 and y >= 64:
        return CLEAR
    grain = (x * 7 + y * 3) % 11 < 2
    return (96, 70, 40, 255) if grain else (122, 90, 52, 255)


# Trigger button, 32 x 32: up in columns 16-31, pressed in 23-31.
def trigger_button(f, x, y):
    left = 16 if f == 0 else 23
    if x < left:
        return CLEAR
    if x >= 29:
        return (90, 90, 90, 255)
    return (230, 190, 40, 255) if f == 0 else (150, 120, 30, 255)


if __name__ == "__main__":
    write_png("sprTavloSpikeTrap2", 64, 36, 34, spike_trap)
    write_png("sprTavloSpikeDoor", 32, 64, 33, spike_door)
    write_png("sprTavloBreakeableBlock", 64, 96, 2, multi_use_floor)
    write_png("sprTavloTriggerButton", 32, 32, 2, trigger_button)
