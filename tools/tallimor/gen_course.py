# Generates the ASCII map of the long course (38 rows of 250 cells).
W, H = 250, 38
g = [['.'] * W for _ in range(H)]
def put(c, r, ch):
    if 0 <= c < W and 0 <= r < H: g[r][c] = ch
# floor profile: (first cell, last cell, top row); cells outside any run are pits
runs = [(0, 13, 37), (14, 14, 36), (15, 15, 35), (16, 52, 34), (53, 58, 32), (61, 88, 32), (89, 97, 28),
        (100, 125, 28), (126, 130, 30), (131, 139, 33), (140, 154, 30), (155, 155, 31), (156, 190, 34),
        (196, 205, 34), (208, 249, 34)]
floor = {}
for a, b, row in runs:
    for c in range(a, b + 1):
        floor[c] = row
        put(c, row, '#')
# pits get spikes at the bottom row
pits = [c for c in range(W) if c not in floor]
ups = 0
for c in pits:
    if ups < 11:
        put(c, 37, '^'); ups += 1
# brick (shiny) features
def row_of(ch, c0, c1, r):
    for c in range(c0, c1 + 1): put(c, r, ch)
row_of('B', 16, 19, 24)        # under the first goomba's beat
row_of('B', 20, 23, 29)        # under the second goomba's beat
row_of('B', 36, 46, 20)        # paragoomba bridge
for i in range(6): row_of('B', 28 + i, 28 + i, 33 - i * 2)   # stair to it
row_of('B', 82, 111, 8)        # the 30-cell platform at (2624, 256) region, upper row
row_of('B', 112, 120, 14)
row_of('B', 56, 60, 28); row_of('B', 70, 76, 26)
row_of('B', 128, 140, 26); row_of('B', 142, 150, 22); row_of('B', 152, 160, 18)
row_of('B', 170, 176, 28); row_of('B', 180, 186, 25); row_of('B', 192, 198, 28)
row_of('B', 226, 232, 22); row_of('B', 234, 240, 18); row_of('B', 243, 249, 15)
# ceilings with hanging spikes
for c in (121, 122, 123, 187, 188, 189): put(c, 25 if c < 150 else 29, 'v')
# coin blocks
for c in (24, 25, 26, 62, 63, 64, 104, 105, 106, 172, 173, 174): put(c, floor.get(c, 34) - 4, '?')
# fake blocks (second kind) as a treacherous brick row
row_of('f', 84, 95, 24); row_of('f', 200, 215, 28); row_of('f', 142, 158, 10)
# the first kind
row_of('F', 56, 62, 22); row_of('F', 76, 82, 20)
# trigger blocks (switch 0)
row_of('T', 54, 57, 31); row_of('T', 58, 60, 30)
# pad counts
def count(ch): return sum(r.count(ch) for r in g)
need = {'B': 418, '#': 263, 'f': 45, 'F': 14, '?': 12, 'v': 6, '^': 11, 'T': 24}
# brick pyramids on the flat ground, three steps high
def pyramid(c0):
    r0 = floor[c0]
    for i, h in enumerate((1, 2, 3, 3, 2, 1)):
        for k in range(1, h + 1):
            if count('B') < 418 and g[r0 - k][c0 + i] == '.': g[r0 - k][c0 + i] = 'B'
for c0 in (4, 38, 44, 68, 101, 113, 131, 144, 157, 166, 178, 194, 209, 216):
    if all(floor.get(c0 + i) == floor.get(c0) for i in range(6)): pyramid(c0)
for c0 in range(0, 216, 3):  # the miniboss arena beyond stays clear
    if count('B') >= 418: break
    if all(floor.get(c0 + i) == floor.get(c0) for i in range(6)) and all(g[floor[c0]-1][c0+i] == '.' for i in range(6)):
        pyramid(c0)
# spikes standing on the floor between pyramids
for c in (10, 48, 79, 118, 170, 183, 201, 219, 222, 246, 248):
    if count('^') < 11 and g[floor[c]-1][c] == '.': g[floor[c]-1][c] = '^'
fill_rows = {'B': [(6, 150, 248)],
             '#': [(r, 0, 249) for r in (36,)], 'f': [(27, 100, 140)], 'F': [(18, 180, 200)], 'T': [(27, 20, 52)]}
for ch, target in need.items():
    for r, c0, c1 in fill_rows.get(ch, []):
        for c in range(c0, c1 + 1):
            if count(ch) >= target: break
            if g[r][c] == '.' and (ch != '#' or (c in floor and floor[c] < r)):
                g[r][c] = ch
print({ch: count(ch) for ch in need})
import sys
with open(sys.argv[1], 'w') as f:
    for r in g: f.write('"' + ''.join(r) + '",\n')
