#!/usr/bin/env python3
"""Finds a replay that beats the second boss fight from the room's start:
chunk by chunk it tries moves towards spots near the boss (firing as it goes),
replays each from the start headless, and keeps the one that lives and wears
the shield down most. Writes the replay's spans (a room-anchored section) to
the output file.

  tools/final/boss2_route.py build/qlmr2 OUT.txt [--chunk 40] [--tries 10]
"""
import argparse, json, math, os, pathlib, random, sys, tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import qlmr  # noqa: E402

KEYS = ("left", "right", "up", "down")


def play(binary, spans, steps, data, dump):
    return qlmr.play(["--room", "rFinalBoss2"], render(spans), steps, game=binary, timeout=600, data_dir=data)


def render(spans):
    lines = ["@rFinalBoss2"]
    for a, b, k in sorted(spans):
        lines.append("%d %s" % (a, k) if a == b else "%d-%d %s" % (a, b, k))
    return "\n".join(lines) + "\n"


def find(d, name):
    return [i for i in d["instances"] if i["object"] == name]


def state(d):
    boss = find(d, "objMirvoFinalBoss2")
    ship = find(d, "objMirvoFlyingPlayer")
    g = d["globals"]
    return {
        "boss": boss[0] if boss else None,
        "ship": ship[0] if ship else None,
        "deaths": g.get("death", 0),
        "clear": g.get("gameClear", 0),
        "room": d["room"],
    }


SEEN = []


def progress(s):
    """Higher is better: stars reached, then the current shield worn down."""
    b = s["boss"]
    if s["clear"] or not b:
        return 1e9
    v = b["vars"]
    stars = set(SEEN)
    if v.get("current_star", -4) >= 0:
        stars.add(v["current_star"])
    return max(0, len(stars) - 1) * 1000 + (60 - v.get("shield_hp", 60)) if stars else 0


def danger(d, sx, sy):
    """How close the ship is to what can hurt it (smaller is safer)."""
    worst = 0.0
    for i in d["instances"]:
        o = i["object"]
        if o in ("objMirvoFB2CautionArea",):
            r = 60
        elif o.startswith("objMirvoFBP") or o.startswith("objMirvoFB2P"):
            r = 40
        else:
            continue
        dist = math.hypot(i["x"] - sx, i["y"] - sy)
        if dist < r * 3:
            worst += (r * 3 - dist) / (r * 3)
    return worst


def moves(t0, n, sx, sy, tx, ty, fire, spd=8):
    """Spans that steer the ship from (sx, sy) to (tx, ty) within n steps."""
    spans = []
    x, y = sx, sy
    for s in range(t0, t0 + n):
        dx, dy = tx - x, ty - y
        keys = []
        if abs(dx) > spd / 2:
            keys.append("right" if dx > 0 else "left")
        if abs(dy) > spd / 2:
            keys.append("down" if dy > 0 else "up")
        step = (4 if fire(s) else spd) / (math.sqrt(2) if len(keys) == 2 else 1)
        for k in keys:
            spans.append((s, s, k))
            if k == "right":
                x += step
            elif k == "left":
                x -= step
            elif k == "down":
                y += step
            else:
                y -= step
        if fire(s):
            spans.append((s, s, "jump"))
    return merge(spans)


def merge(spans):
    out = []
    for a, b, k in sorted(spans, key=lambda s: (s[2], s[0])):
        if out and out[-1][2] == k and out[-1][1] + 1 >= a:
            out[-1] = (out[-1][0], max(out[-1][1], b), k)
        else:
            out.append((a, b, k))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("out")
    ap.add_argument("--chunk", type=int, default=40)
    ap.add_argument("--tries", type=int, default=10)
    ap.add_argument("--max-steps", type=int, default=9000)
    ap.add_argument("--charge", action="store_true", help="also try charged shots (jump presses)")
    ap.add_argument("--resume", type=int, default=0, help="go on from OUT's spans, from this step")
    args = ap.parse_args()
    rnd = random.Random(1)
    data = tempfile.mkdtemp(prefix="boss2-route-")
    dump = os.path.join(data, "d.json")
    spans, t = [], 0
    fails = {}
    if args.resume:
        for line in open(args.out).read().split("\n")[1:]:
            if line.strip():
                when, key = line.split()
                a, _, b = when.partition("-")
                spans.append((int(a), int(b or a), key))
        t = args.resume
    d = play(args.binary, spans, max(t, 1), data, dump)
    while t < args.max_steps:
        s = state(d)
        if s["clear"]:
            break
        sh, b = s["ship"], s["boss"]
        if not sh or not b:
            # Between the Kid and the ship, or after the defeat: wait.
            t += args.chunk
            d = play(args.binary, spans, t, data, dump)
            continue
        best = None
        for k in range(args.tries):
            # Shots meet the boss 20 steps after they are fired: aim where it will be.
            vx, vy = b["x"] - b["xprevious"], b["y"] - b["yprevious"]
            lead = rnd.uniform(10, 30)
            ox, oy = rnd.uniform(-120, 120), rnd.uniform(-200, 200)
            tx = min(1180, max(20, b["x"] + vx * lead + ox))
            ty = min(890, max(20, b["y"] + vy * lead + oy))
            if k >= args.tries // 2 and fails.get(t, 0):
                # After a failure here, also try getting clear anywhere in the room.
                tx, ty = rnd.uniform(40, 1160), rnd.uniform(40, 870)
            mode = "charge" if args.charge and rnd.random() < 0.3 else "auto"
            phase = rnd.randrange(56)
            fire = (lambda s_: False) if mode == "auto" else (lambda s_, p=phase: (s_ + p) % 56 != 0)
            cand = merge(spans + moves(t + 1, args.chunk, sh["x"], sh["y"], tx, ty, fire))
            dd = play(args.binary, cand, t + args.chunk, data, dump)
            ss = state(dd)
            alive = ss["deaths"] == s["deaths"] and (ss["ship"] or ss["clear"])
            if not alive:
                continue
            hp = ss["ship"]["vars"]["hp"] if ss["ship"] else 3
            score = progress(ss) * 10 + hp * 40 - danger(dd, ss["ship"]["x"], ss["ship"]["y"]) * 15 if ss["ship"] else 1e12
            if best is None or score > best[0]:
                best = (score, cand, dd)
        if best is None:
            fails[t] = fails.get(t, 0) + 1
            back = min(fails[t], 6) * args.chunk
            print("no way on at step", t, "- backing up", back)
            t = max(0, t - back)
            spans = [sp for sp in spans if sp[0] <= t]
            spans = [(a, min(b_, t), k) for a, b_, k in spans]
            d = play(args.binary, spans, max(t, 1), data, dump)
            continue
        spans, d = best[1], best[2]
        t += args.chunk
        bs = state(d)["boss"]
        if bs and bs["vars"].get("current_star", -4) >= 0 and bs["vars"]["current_star"] not in SEEN:
            SEEN.append(bs["vars"]["current_star"])
        print("step", t, "stars", SEEN,
              "shield", bs["vars"].get("shield_hp") if bs else "-", flush=True)
        open(args.out, "w").write(render(spans))
    open(args.out, "w").write(render(spans))
    print("done at", t)


if __name__ == "__main__":
    main()
