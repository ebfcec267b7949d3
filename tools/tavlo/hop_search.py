#!/usr/bin/env python3
"""Extends a route section hop by hop, where the route finder stalls.

Each hop is a jump (and a run) started at some step of the current section; the
search tries start steps in turn, plays the whole replay with the headless
runner, and keeps a start when the Kid stands where the hop should land after
`settle` steps and a start one step later lands there too (so no press is
frame-exact). Then it goes on to the next hop from there, backing up when a
later hop finds no start.

  tools/tavlo/hop_search.py BASE.txt ENTRY HOPS.json [--stage 5] [--from STEP]

BASE.txt is the replay so far, ending with the section's `@room` line and any
fixed inputs; ENTRY the run step at which that room is entered; HOPS.json a
list of hops:
  {"dir": "right", "move": 12, "jump": 8, "jump2": [16, 10],
   "x": [226, 254], "y": 503.4, "settle": 20}
(jump2: a second press that many steps after the first, held that long; y is
the Kid's y standing on the landing, x the range his x must fall in). The
inputs found are printed as replay lines to append to BASE.txt.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import qlmr  # noqa: E402

ROOT = str(qlmr.ROOT)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("base")
    ap.add_argument("entry", type=int)
    ap.add_argument("hops")
    ap.add_argument("--stage", default="5")
    ap.add_argument("--from", dest="start", type=int, default=0)
    ap.add_argument("--span", type=int, default=40)
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "qlmr2"))
    a = ap.parse_args()
    base = open(a.base).read()
    if not base.endswith("\n"):
        base += "\n"
    hops = json.load(open(a.hops))

    def kid_after(lines, step):
        d = qlmr.play(["--stage", a.stage], base + "\n".join(lines) + "\n", a.entry + step, game=a.bin)
        k = qlmr.instances(d, "objPlayer")
        return (k[0]["x"], k[0]["y"]) if k else None

    def inputs(h, t):
        out = []
        if h.get("jump"):
            out.append(f"{t}-{t + h['jump']} jump")
        if h.get("jump2"):
            d, hold = h["jump2"]
            out.append(f"{t + d}-{t + d + hold} jump")
        if h.get("dir") and h.get("move"):
            out.append(f"{t}-{t + h['move']} {h['dir']}")
        return out

    def lands(h, k):
        return k is not None and abs(k[1] - h["y"]) < 2 and h["x"][0] < k[0] < h["x"][1]

    def search(i, lines, t0):
        if i == len(hops):
            return lines
        h = hops[i]
        settle = h.get("settle", 16)
        for t in range(t0, t0 + a.span):
            if not lands(h, kid_after(lines + inputs(h, t), t + settle)):
                continue
            if not lands(h, kid_after(lines + inputs(h, t + 1), t + 1 + settle)):
                continue
            print(f"hop {i}: start {t}", file=sys.stderr, flush=True)
            found = search(i + 1, lines + inputs(h, t), t + settle - 4)
            if found:
                return found
        return None

    found = search(0, [], a.start)
    if not found:
        print("no start found for every hop", file=sys.stderr)
        return 1
    print("\n".join(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
