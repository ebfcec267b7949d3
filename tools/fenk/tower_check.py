#!/usr/bin/env python3
"""Counts the tower grid of stages/fenk/rooms.cpp screen by screen against the
numbers the tower must hold (interior blocks, 32-pixel spikes, cherries, water)."""
import re, sys
src = open(sys.argv[1] if len(sys.argv) > 1 else 'stages/fenk/rooms.cpp').read()
body = src.split('// tower-grid-begin')[1].split('// tower-grid-end')[0]
rows = re.findall(r'"([^"]*)"', body)
assert all(len(r) == 11 for r in rows), [r for r in rows if len(r) != 11]
assert len(rows) == 230, len(rows)
want = dict(B=[47,79,49,59,67,46,40,49,57,72,67,18], S=[28,16,13,20,9,18,15,19,22,10,18,0],
            c=[1,0,13,1,2,4,16,2,7,4,7,0], w=[7,11,1,8,1,13,8,6,0,1,6,0])
half = {3: 1, 4: 2, 9: 1, 11: 1}  # placed off the grid
tot = {'^':0,'v':0,'>':0,'<':0}
ok = True
for k in range(12):
    rs = rows[2 + 19*k: 2 + 19*(k+1)] if k else rows[0:21]
    inner = [r[1:10] for r in rs]
    if k == 0: inner = inner[2:]
    B = sum(r.count('#') + r.count('h') for r in inner) + half.get(k, 0)
    S = sum(sum(r.count(ch) for ch in '^v<>') for r in inner)
    for r in inner:
        for ch in tot: tot[ch] += r.count(ch)
    c = sum(r.count('c') for r in inner); w = sum(r.count('~') for r in inner)
    got = dict(B=B, S=S, c=c, w=w)
    bad = {n: (got[n], want[n][k]) for n in got if got[n] != want[n][k]}
    print(k, got, 'BAD' if bad else '', bad if bad else '')
    ok = ok and not bad
print('spikes by kind', tot, 'want ^110 v32 >27 <20 (less the anchored outside up)')
sys.exit(0 if ok else 1)
