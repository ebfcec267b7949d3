#!/usr/bin/env python3
"""Eases a route's jump presses in one room until none needs its exact step.

A press counts as movable when, moved one step earlier or later with its hold
and the rest of the route as written, the Kid still reaches NEXT alive (a
stricter test than the route report's, which also searches a little). For each
press that is not, this tries the press moved and held a few steps longer or
shorter, and the hold before it ending a few steps sooner, and keeps the first
form where the room has fewer such presses and the stage still clears without
a death. The room's timed hazards (wheels, orbs) follow the run, so the first
form found is often a step or two off the written one.

  tools/vopp/ease_room.py ROUTE.txt OUT.txt ROOM NEXT --stage N [--nth K] [--list]

--nth picks the room's K-th section when the route enters it more than once;
--list only names the presses that need their exact step. OUT is written after
each eased press.
"""
import argparse, json, os, re, subprocess, tempfile
from concurrent.futures import ThreadPoolExecutor

EVENT = re.compile(r"^(\d+)(?:-(\d+))?(\s+\w+.*)$")


def event(line):
    m = EVENT.match(line.split("#")[0].strip())
    if not m:
        return None
    a = int(m.group(1))
    return a, int(m.group(2)) if m.group(2) else a, m.group(3).strip()


def with_event(lines, i, a, b):
    out = list(lines)
    kind = event(lines[i])[2]
    out[i] = "%d-%d %s" % (a, b, kind) if b > a else "%d %s" % (a, kind)
    return out


class Game:
    def __init__(self, build, stage):
        self.bin = os.path.join(build, "qlmr2")
        self.stage = stage
        self.tmp = tempfile.mkdtemp(prefix="ease_room_")

    def run(self, lines, until=None):
        fd, path = tempfile.mkstemp(dir=self.tmp, suffix=".txt")
        os.write(fd, ("\n".join(lines) + "\n").encode())
        os.close(fd)
        cmd = [self.bin, "--headless", "--stage", str(self.stage), "--replay", path, "--dump", path + ".json",
               "--data-dir", path + ".d"]
        if until:
            cmd += ["--until", until]
        subprocess.run(cmd, capture_output=True)
        try:
            d = json.load(open(path + ".json"))
        except (OSError, ValueError):
            d = None
        subprocess.run(["rm", "-rf", path, path + ".json", path + ".d"])
        return d

    def reaches(self, lines, room):
        d = self.run(lines, "room=" + room)
        return bool(d) and d["globals"]["death"] == 0 and d["room"] == room

    def clears(self, lines):
        d = self.run(lines)
        return bool(d) and d["globals"]["death"] == 0 and d["globals"]["stageCleared"][self.stage] == 1


def jumps_in(lines, room, nth):
    starts = [i for i, l in enumerate(lines) if l.split("#")[0].strip() == "@" + room]
    s = starts[nth - 1]
    e = next((i for i in range(s + 1, len(lines)) if lines[i].startswith("@")), len(lines))
    return [j for j in range(s + 1, e) if event(lines[j]) and event(lines[j])[2] == "jump"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("out")
    ap.add_argument("room")
    ap.add_argument("next")
    ap.add_argument("--stage", type=int, required=True)
    ap.add_argument("--nth", type=int, default=1)
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--build", default="build")
    ap.add_argument("--workers", type=int, default=3)
    a = ap.parse_args()
    g = Game(a.build, a.stage)
    pool = ThreadPoolExecutor(a.workers)

    def movable(lines, j):
        s, e, _ = event(lines[j])
        return any(g.reaches(with_event(lines, j, s + d, e + d), a.next) for d in (-1, 1) if s + d >= 0)

    def exact(lines):
        js = jumps_in(lines, a.room, a.nth)
        return [j for j, ok in zip(js, pool.map(lambda j: movable(lines, j), js)) if not ok]

    def score(lines):
        if not g.reaches(lines, a.next):
            return None
        return sum(1 for j in jumps_in(lines, a.room, a.nth) if not movable(lines, j))

    cur = open(a.route).read().rstrip("\n").split("\n")
    bad = exact(cur)
    print("exact:", ", ".join("line %d (%s)" % (j + 1, cur[j]) for j in bad) or "none", flush=True)
    if a.list:
        return 0
    left = len(bad)
    for t in bad:
        if left == 0:
            break
        s0, e0, _ = event(cur[t])
        before = [j for j in jumps_in(cur, a.room, a.nth) if j < t]
        p = before[-1] if before else None
        cands = []
        for d in sorted(range(-6, 7), key=abs):
            for k in sorted(range(-8, 9), key=abs):
                for pk in (0, -2, -4, -6) if p is not None else (0,):
                    if (d, k, pk) == (0, 0, 0) or s0 + d < 0 or e0 + d + k < s0 + d:
                        continue
                    c = with_event(cur, t, s0 + d, e0 + d + k)
                    if pk:
                        ps, pe, _ = event(c[p])
                        if pe + pk < ps:
                            continue
                        c = with_event(c, p, ps, pe + pk)
                    cands.append(c)
        found = None
        for n in range(0, len(cands), a.workers):
            batch = cands[n:n + a.workers]
            for c, sc in zip(batch, pool.map(score, batch)):
                if sc is not None and sc < left and g.clears(c):
                    found = (c, sc)
                    break
            if found:
                break
        if found:
            was = cur[t]
            cur, left = found
            print("line %d: %s -> %s; %d left" % (t + 1, was, cur[t], left), flush=True)
            open(a.out, "w").write("\n".join(cur) + "\n")
        else:
            print("line %d: no easier form" % (t + 1), flush=True)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
