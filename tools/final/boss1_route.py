#!/usr/bin/env python3
"""Finds a replay that plays the first final fight from the room's start (the
warm-up, then the boss): chunk by chunk it tries short runs, jumps and shots,
replays each from the start headless, and keeps the one that keeps the Kid's
hit points and wears the shield and the boss down most. Writes a
room-anchored section (@rFinalBoss) to the output file.

  tools/final/boss1_route.py build/qlmr2 OUT.txt [--chunk 24] [--tries 12] [--workers 2]
      [--resume STEP] [--long 40]

Where no chunk goes on, it first tries whole dodges of six chunks from two
chunks back (a closing ring needs a plan further ahead), then backs up.
"""
import argparse, json, math, os, pathlib, random, sys, tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import qlmr  # noqa: E402
from concurrent.futures import ThreadPoolExecutor

ROOM = "rFinalBoss"
# Worth of one hit on a shield orb: enough to outweigh the danger of going near it.
ORB_WEAR = 40


def render(spans):
    lines = ["@" + ROOM]
    for a, b, k in sorted(spans):
        lines.append("%d %s" % (a, k) if a == b else "%d-%d %s" % (a, b, k))
    return "\n".join(lines) + "\n"


def play(binary, spans, steps, data):
    return qlmr.play(["--room", ROOM], render(spans), steps, game=binary, timeout=600, data_dir=data)


def find(d, name):
    return [i for i in d["instances"] if i["object"] == name]


def state(d):
    kid, boss, circ = find(d, "objPlayer"), find(d, "objMirvoFinalBoss"), find(d, "objMirvoFinalBossShieldOrbCircle")
    return {"kid": kid[0] if kid else None, "boss": boss[0] if boss else None, "circle": circ[0] if circ else None,
            "deaths": d["globals"].get("death", 0), "room": d["room"], "dump": d}


def progress(s):
    b = s["boss"]
    if s["room"] != ROOM:
        return 1e9
    if not b:
        return 0
    v = b["vars"]
    p = (60 - v.get("hp", 60)) * 100
    c = s["circle"]
    # A lost orb is worth more than the three hits that break it; an open
    # window counts as a whole shield broken.
    if c:
        p += (c["vars"].get("shield_orb_amnt", 0) - c["vars"].get("available_orbs", 0)) * 4 * ORB_WEAR
    elif v.get("vulnerable"):
        p += 7 * 4 * ORB_WEAR
    # Wear on the orbs left counts too: a lone orb takes three hits.
    p += sum(3 - o["vars"].get("hp", 3) for o in find(s["dump"], "objMirvoFinalBossShieldOrb")) * ORB_WEAR
    if v.get("beaten"):
        p += 1e6
    return p


def danger(d, kx, ky):
    worst = 0.0
    for i in d["instances"]:
        o = i["object"]
        if not o.startswith("objMirvoFBP"):
            continue
        r = 200 if o == "objMirvoFBPBeam" else 60
        dist = abs(i["x"] - kx) if o == "objMirvoFBPBeam" else math.hypot(i["x"] - kx, i["y"] - ky)
        if dist < r:
            worst += (r - dist) / r
    return worst


def candidate(rnd, t0, n, kid, boss):
    spans = []
    mode = rnd.random()
    if mode < 0.35:
        d = rnd.choice(["left", "right"])
        a = t0 + rnd.randrange(n)
        spans.append((t0, a, d))
    elif mode < 0.55:
        d = rnd.choice(["left", "right"])
        spans.append((t0, t0 + n - 1, d))
    if rnd.random() < 0.5:
        a = t0 + rnd.randrange(n)
        spans.append((a, min(t0 + n - 1, a + rnd.randrange(1, 22)), "jump"))
    if boss and rnd.random() < 0.6:
        # Face the boss at the end so the shots go its way.
        toward = "right" if boss["x"] > kid["x"] else "left"
        spans.append((t0 + n - 1, t0 + n - 1, toward))
    for s in range(t0, t0 + n, 2):
        spans.append((s, s, "shoot"))
    return spans


def long_candidate(rnd, t0, n):
    """A whole dodge at once: a few runs either way, up to three jumps, shots."""
    spans = []
    cuts = sorted(rnd.sample(range(t0 + 1, t0 + n), rnd.randint(1, 4)))
    edges = [t0 + 1] + cuts + [t0 + n + 1]
    for a, b in zip(edges, edges[1:]):
        act = rnd.choice(["left", "right", "left", "right", None])
        if act and b - 1 >= a:
            spans.append((a, b - 1, act))
    for _ in range(rnd.randint(0, 3)):
        j = rnd.randrange(t0 + 1, t0 + n)
        spans.append((j, min(t0 + n, j + rnd.randrange(0, 20)), "jump"))
    for s in range(t0 + 1, t0 + n + 1, 2):
        spans.append((s, s, "shoot"))
    return spans


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("out")
    ap.add_argument("--chunk", type=int, default=24)
    ap.add_argument("--tries", type=int, default=12)
    ap.add_argument("--workers", type=int, default=4)
    ap.add_argument("--max-steps", type=int, default=12000)
    ap.add_argument("--resume", type=int, default=0, help="go on from OUT's spans, from this step")
    ap.add_argument("--long", type=int, default=40, help="tries of a long dodge when the chunks find no way on")
    args = ap.parse_args()
    rnd = random.Random(1)
    data = tempfile.mkdtemp(prefix="finalboss1-route-")
    spans, t, fails = [], 0, {}
    if args.resume:
        for line in open(args.out).read().split("\n"):
            if line.strip() and not line.startswith(("#", "@")):
                when, key = line.split()
                a, _, b = when.partition("-")
                if int(a) <= args.resume:
                    spans.append((int(a), min(int(b or a), args.resume), key))
        t = args.resume
    d = play(args.binary, spans, max(t, 1), data)
    pool = ThreadPoolExecutor(args.workers)
    while t < args.max_steps:
        s = state(d)
        if s["room"] != ROOM:
            break
        kid = s["kid"]
        if not kid or (s["boss"] and s["boss"]["vars"].get("beaten")):
            t += args.chunk
            d = play(args.binary, spans, t, data)
            continue
        cands = [spans + candidate(rnd, t + 1, args.chunk, kid, s["boss"]) for _ in range(args.tries)]
        results = list(pool.map(lambda c: (c, play(args.binary, c, t + args.chunk, data)), cands))
        best = None
        for cand, dd in results:
            ss = state(dd)
            if ss["deaths"] != s["deaths"] or (not ss["kid"] and ss["room"] == ROOM):
                continue
            hp = ss["kid"]["vars"].get("hp", 3) if ss["kid"] else 3
            if ss["kid"] and hp < kid["vars"].get("hp", 3):
                continue  # a hit counts as a failure: the route keeps all three
            score = progress(ss) + hp * 400 - (danger(dd, ss["kid"]["x"], ss["kid"]["y"]) * 30 if ss["kid"] else 0)
            if best is None or score > best[0]:
                best = (score, cand, dd)
        if best is None and args.long:
            # Some attacks (a closing ring, a widening double ring) need a dodge
            # planned further ahead than one chunk: try whole dodges from a little back.
            t0 = max(args.resume, t - 2 * args.chunk)
            base = [(a, min(b, t0), k) for a, b, k in spans if a <= t0]
            n = 6 * args.chunk
            cands = [base + long_candidate(rnd, t0, n) for _ in range(args.long)]
            results = list(pool.map(lambda c: (c, play(args.binary, c, t0 + n, data)), cands))
            for cand, dd in results:
                ss = state(dd)
                if ss["deaths"] != s["deaths"] or not ss["kid"] and ss["room"] == ROOM:
                    continue
                if ss["kid"] and ss["kid"]["vars"].get("hp", 3) < kid["vars"].get("hp", 3):
                    continue
                score = progress(ss)
                if best is None or score > best[0]:
                    best = (score, cand, dd)
            if best is not None:
                spans, d, t = best[1], best[2], t0 + n
                print("long dodge to step", t, flush=True)
                open(args.out, "w").write(render(spans))
                continue
        if best is None:
            fails[t] = fails.get(t, 0) + 1
            back = min(fails[t], 6) * args.chunk
            print("no way on at step", t, "- backing up", back, flush=True)
            t = max(0, t - back)
            spans = [(a, min(b, t), k) for a, b, k in spans if a <= t]
            d = play(args.binary, spans, max(t, 1), data)
            continue
        spans, d = best[1], best[2]
        t += args.chunk
        ss = state(d)
        print("step", t, "kid hp", ss["kid"]["vars"].get("hp") if ss["kid"] else "-", "boss hp",
              ss["boss"]["vars"].get("hp") if ss["boss"] else "-", flush=True)
        open(args.out, "w").write(render(spans))
    # Let the defeat play out into the second phase.
    open(args.out, "w").write(render(spans))
    print("done at", t)


if __name__ == "__main__":
    main()
