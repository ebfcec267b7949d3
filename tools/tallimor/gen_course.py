# Generates the ASCII map of the long course (38 rows of 250 cells) and writes
# it into stages/tallimor/rooms_course.cpp between the map markers.
#
# The course runs along the lower screens: each stretch's floor is set by its
# save point, and the traps anchored in the room sit on or over the path.
# Usage: python3 tools/tallimor/gen_course.py [--check]
import re
import sys

W, H = 250, 38
g = [['.'] * W for _ in range(H)]


def put(c, r, ch):
    if 0 <= c < W and 0 <= r < H:
        g[r][c] = ch


def row_of(ch, c0, c1, r):
    for c in range(c0, c1 + 1):
        put(c, r, ch)


# Floor profile: (first column, last column, top row); columns in no run are pits.
runs = [
    (0, 4, 37), (5, 5, 36), (6, 6, 35), (7, 24, 34),        # start, the tipping platform, first save
    (25, 44, 37),                                           # the hills' dip
    (45, 45, 36), (46, 46, 35), (47, 53, 34),               # up to the switch-0 button under the save
    (54, 62, 37), (63, 65, None), (66, 81, 37),             # the chase: the trapdoor of three blocks at 63-65
    (82, 83, 35), (84, 85, 33), (86, 87, 31), (88, 89, 29), (90, 93, 28),  # stairs to the third save
    (94, 94, 29), (95, 95, 30), (96, 108, 30),              # under the two slopes, then the runway
    (109, 114, 37),                                         # the tunnel under the endless run
    (115, 116, 35), (117, 118, 33), (119, 119, 31), (120, 130, 30),  # back up to the fourth save
    (131, 148, 32), (149, 156, 31),                         # down under the fake wall and the cherries
    (157, 161, 34),                                         # the goomba tower's pit
    (162, 172, 31), (173, 190, 34), (191, 196, None), (197, 249, 34),  # mushroom ledge, thwomps, the falling floor
]
floor = {}
for a, b, row in runs:
    for c in range(a, b + 1):
        if row is None:
            continue
        floor[c] = row
        put(c, row, '#')

# Faces: a column higher than a neighbour is filled down to the neighbour's top.
for c in range(W):
    if c not in floor:
        continue
    low = floor[c]
    for n in (c - 1, c + 1):
        nr = floor.get(n, H)  # a pit goes down to the bottom
        low = max(low, nr - 1 if n in floor else H - 1)
    for r in range(floor[c] + 1, low + 1):
        put(c, r, 'B')

# Solid rock under the endless run: the tunnel's roof (rows 30 to 33).
for c in range(109, 115):
    for r in range(30, 34):
        put(c, r, '#' if r == 30 else 'B')
# The tunnel's mouth: the runway ends at column 108 and drops into 109-110.
for r in range(30, 34):
    put(109, r, '.')
    put(110, r, '.')
# Stairs into the tunnel's mouth are the pit walls themselves.

# The switch-0 button sits in a niche under the save pillar (column 53).
put(53, 32, '#')           # the save stands on this block
put(53, 33, '.')           # the button's cell
put(53, 34, '#')

# Trigger blocks: a wall right of the spike wall that only switch 0 opens.
for c in (56, 57):
    for r in range(25, 37):
        put(c, r, 'T')

# The spike wall's trapdoor: three blocks at the bottom row (placed as objects).
# The ground under the slopes (columns 94 and 95).
put(94, 29, '#'); put(95, 30, '#')
for r in range(30, 38):
    put(94, r, 'B')
for r in range(31, 38):
    put(95, r, 'B')


# The tower's pit: plateaus at row 31 both sides (fill down to the pit floor).
for r in range(32, 35):
    put(156, r, 'B'); put(162, r, 'B')

# Stepping bricks up to the bridge over the falling floor's switch and the 70 spring.
put(187, 33, 'B'); put(187, 32, 'B')
row_of('B', 189, 200, 30)
# Steps up before the axe, high enough to clear it.
for r in (32, 33):
    put(211, r, 'B'); put(212, r, 'B')
for r in range(30, 34):
    for c in (213, 214, 215):
        put(c, r, 'B')

# The way up to the upper row: a step off the stairs, a ledge beside the crushing
# ceiling's landing place at its trigger, and ledges on up.
put(84, 27, 'B')
row_of('B', 79, 81, 25)
# Ledges from there up to the left end of the 30-cell platform, clear of the ceiling's drop.
for c0, r in ((81, 22), (79, 19), (81, 16), (79, 13), (80, 10)):
    row_of('B', c0, c0 + 1, r)

# The miniboss arena's nest: a ledge at the swinging miniboss's height over the left wall,
# where its hammers do not fall, reached by a step from the last save; its right end
# reaches the arena's trigger. A brick in the mouth of the cannon that appears over it.
put(224, 30, 'B')
row_of('B', 227, 229, 27)
put(227, 24, 'B')

# Spikes: up spikes in the pits, down spikes under the bridge.
for c in (157, 158, 159, 160, 161):
    put(c, 33, '^')
for c in range(191, 197):
    put(c, 37, '^')
for c in range(192, 198):
    put(c, 31, 'v')

# Coin blocks, hidden over walks where nobody needs to jump.
for c in (28, 31, 34, 37, 40, 43):
    put(c, 33, '?')
for c in (100, 102, 104, 106):
    put(c, 27, '?')
for c in (203, 206):
    put(c, 30, '?')

# Fake bricks (second kind): a brick ceiling over the hills and over the runway.
row_of('f', 27, 42, 29)
row_of('f', 97, 107, 25)
row_of('f', 200, 217, 28)
# The first kind (14 free ones; the 16 of the hidden button are objects).
row_of('F', 66, 79, 33)


def count(ch):
    return sum(r.count(ch) for r in g)


# Eight bricks stand off the grid under the two goombas (rooms_course.cpp).
GOOMBA_BRICKS = 8
need = {'B': 418 - GOOMBA_BRICKS, '#': 263, 'f': 45, 'F': 14, '?': 12, 'v': 6, '^': 11, 'T': 24}
# The 30-cell platform of the upper row, over the endless run.
row_of('#', 82, 111, 8)
# Plain blocks beyond the count turn into bricks, from the course's far end back.
for c in range(W - 1, -1, -1):
    if count('#') <= need['#']:
        break
    if c in floor and g[floor[c]][c] == '#':
        g[floor[c]][c] = 'B'
# The rest of the bricks: a crust under the grass, layer by layer.
for layer in range(1, 8):
    for c in range(W):
        if c in floor and count('B') < need['B'] and floor[c] + layer < H and g[floor[c] + layer][c] == '.':
            g[floor[c] + layer][c] = 'B'
print('before trimming', {ch: count(ch) for ch in need}, file=sys.stderr)
for ch, n in need.items():
    while count(ch) > n:
        # drop the last one (rightmost in the highest row)
        for r in range(H):
            if ch in g[r]:
                c = ''.join(g[r]).rindex(ch)
                g[r][c] = '.'
                break
counts = {ch: count(ch) for ch in need}
print(counts, file=sys.stderr)
bad = {ch: (counts[ch], n) for ch, n in need.items() if counts[ch] != n}
if bad:
    print('counts off:', bad, file=sys.stderr)

rows = ['          "' + ''.join(r) + '",' for r in g]
path = 'stages/tallimor/rooms_course.cpp'
src = open(path).read()
new = re.sub(r'(// map:begin\n).*?( *// map:end)', lambda m: m.group(1) + ''.join(r + '\n' for r in rows) + m.group(2),
             src, flags=re.S)
if '--check' in sys.argv:
    sys.exit(0 if new == src else 1)
open(path, 'w').write(new)
