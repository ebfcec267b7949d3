#!/usr/bin/env python3
"""Writes the cyberspace stage's cell templates, assets/data/RuvoPibbly/Room<code>.txt,
from the grids below (run again after changing them; the output is committed).

A cell is 8 by 6 squares of 32 pixels. Legend: '#' wall tile, '^' 'v' '<' '>'
spikes, 'm' a mini spike on the floor of its square, 'w' water, 'S' the special
spot, '.' nothing. The doorway squares of the code are added where they belong,
and every vertical opening gets a water column (squares 3 and 4) the Kid swims
through, so each cell plays both ways between its sides."""
import os

SQUARES = {'R': [(224, 64), (224, 96)], 'U': [(96, 0), (128, 0)],
           'L': [(0, 64), (0, 96)], 'D': [(96, 160), (128, 160)]}
LOOKS = ['sprRuvoTile', 'sprRuvoTile2', 'sprRuvoTile3']
KINDS = {'^': ('objSpikeUp', 'sprRuvoSpikeUp'), 'v': ('objSpikeDown', 'sprRuvoSpikeDown'),
         '<': ('objSpikeLeft', 'sprRuvoSpikeLeft'), '>': ('objSpikeRight', 'sprRuvoSpikeRight'),
         'w': ('objWater3', 'sprRuvoWater'), 'S': ('objRuvoSpecial', 'sprTriggerMask')}

# Rows 0..5 top to bottom. Side openings are rows 2 and 3 at column 0 (L) or 7 (R);
# the Kid walks through them on a ledge in row 4. Vertical openings are columns 3
# and 4 of row 0 (U) or row 5 (D).
LAYOUTS = {
    'RL': [
        ["........",
         "........",
         "........",
         "........",
         "###^^###",
         "........"],
        ["........",
         "........",
         "........",
         "........",
         "###..###",
         "..^^^^.."],
        ["........",
         "........",
         "...##...",
         "........",
         "##.mm.##",
         "........"],
    ],
    'UD': [
        ["........",
         "........",
         "........",
         "........",
         "........",
         "........"],
        ["........",
         "..>..<..",
         "........",
         "..>..<..",
         "........",
         "........"],
    ],
    'RU': [
        ["........",
         "........",
         "........",
         "........",
         "..######",
         "......^^"],
        ["........",
         ".....v..",
         "........",
         "........",
         "...##.##",
         ".....^.."],
    ],
    'UL': [
        ["........",
         "........",
         "........",
         "........",
         "######..",
         "^^......"],
        ["........",
         "..v.....",
         "........",
         "........",
         "##.##...",
         "..^....."],
    ],
    'LD': [
        ["........",
         "........",
         "........",
         "........",
         "###.....",
         "^^^..^^^"],
        ["........",
         "........",
         "......<.",
         "........",
         "##......",
         "..^..^.."],
    ],
    'DR': [
        ["........",
         "........",
         "........",
         "........",
         ".....###",
         "^^^..^^^"],
        ["........",
         "........",
         ".>......",
         "........",
         "......##",
         "..^..^.."],
    ],
    'R': [
        ["........",
         "........",
         "........",
         "........",
         "..S.....",
         "########"],
        ["........",
         "........",
         "........",
         "........",
         ".S......",
         "###^####"],
    ],
    'L': [
        ["........",
         "........",
         "........",
         "........",
         ".....S..",
         "########"],
        ["........",
         "........",
         "........",
         "........",
         "...^..S.",
         "########"],
    ],
    'U': [
        ["........",
         "........",
         "........",
         "........",
         ".S......",
         "########"],
        ["........",
         "........",
         "........",
         "........",
         "......S.",
         "##^#####"],
    ],
    'D': [
        ["........",
         "........",
         "........",
         "........",
         ".S......",
         "##....##"],
        ["........",
         "......v.",
         "........",
         "........",
         ".S......",
         "###..###"],
    ],
}


def cell(code, grid):
    entries = []
    covered = {p for letter in code for p in SQUARES[letter]}
    water = set()
    if 'U' in code:
        water |= {(c, r) for c in (3, 4) for r in range(0, 4 if 'D' not in code else 6)}
    if 'D' in code:
        water |= {(c, r) for c in (3, 4) for r in range(1 if 'U' not in code else 0, 6)}
    specials = 0
    for r, row in enumerate(grid):
        assert len(row) == 8, (code, row)
        for c, ch in enumerate(row):
            x, y = 32 * c, 32 * r
            if ch == '#':
                assert (x, y) not in covered, (code, 'a tile under a doorway square', x, y)
                assert (c, r) not in water, (code, 'a tile in the water column', x, y)
                entries.append(('objRuvoTile', LOOKS[(c * 7 + r * 3) % 3], x, y))
            elif ch == 'm':
                entries.append(('objMiniUp', 'sprRuvoMiniUp', x + 8, y + 16))
            elif ch in KINDS:
                if ch == 'S':
                    specials += 1
                entries.append(KINDS[ch] + (x, y))
    for c, r in sorted(water):
        entries.append(('objWater3', 'sprRuvoWater', 32 * c, 32 * r))
    for letter in code:
        for x, y in SQUARES[letter]:
            entries.append(('objRuvoBlocked', 'sprRuvoBlocked', x, y))
    assert (specials == 1) == (len(code) == 1), (code, grid)
    return '/'.join(f'{o},{s},{x},{y}' for o, s, x, y in entries)


def main():
    out = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'data', 'RuvoPibbly')
    os.makedirs(out, exist_ok=True)
    for code, grids in LAYOUTS.items():
        with open(os.path.join(out, f'Room{code}.txt'), 'w', newline='') as f:
            f.write('|'.join(cell(code, g) for g in grids))


if __name__ == '__main__':
    main()
