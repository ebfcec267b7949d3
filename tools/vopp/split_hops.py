#!/usr/bin/env python3
"""Eases the drawing stage fight's hops that need one exact step.

A jump press written on the step right after the last hold's release is a press
and a release in one step: a low hop. Moved one step it either merges with the
hold or becomes a full jump, and moving the hold before it does the same, so the
route report calls both exact. For each given line (a jump press of the fight,
starting at most six steps after the hold before it ends) this tries the hold
ending a few steps sooner with the press as a short real press (one to four
steps, a step or two either way), and keeps the first form where the stage still
clears without a death and the hold, the press and every press up to 320 steps
before it live 300 steps past their release with the press one step earlier or
later (as the route report judges a fight). Presses that already needed their
exact step are left to their own turn.

  tools/vopp/split_hops.py ROUTE.txt OUT.txt LINE... [--exact LINE...] [--build build] [--workers 3]

LINE numbers come from `qlmr_route report ROUTE.txt --stage 15`; --exact lists the
lines it calls exact. OUT is written after each eased hop.
"""
import argparse, json, os, re, subprocess, tempfile
from concurrent.futures import ThreadPoolExecutor

SPAN = re.compile(r"^(\d+)(?:-(\d+))?\s+jump\b")
ROOM = "rVoppBoss"
SURVIVE = 300
NEIGHBOURS = 320


class Game:
    def __init__(self, build, tmp):
        self.bin = os.path.join(build, "qlmr2")
        self.tmp = tmp

    def run(self, lines, steps=None, until=()):
        fd, path = tempfile.mkstemp(dir=self.tmp, suffix=".txt")
        os.write(fd, ("\n".join(lines) + "\n").encode())
        os.close(fd)
        cmd = [self.bin, "--headless", "--stage", "15", "--replay", path, "--dump", path + ".json",
               "--data-dir", path + ".data"]
        if steps is not None:
            cmd += ["--steps", str(steps)]
        for u in until:
            cmd += ["--until", u]
        subprocess.run(cmd, capture_output=True)
        try:
            d = json.load(open(path + ".json"))
        except (OSError, ValueError):
            d = None
        subprocess.run(["rm", "-rf", path, path + ".json", path + ".data"])
        return d

    def clears(self, lines):
        d = self.run(lines)
        return bool(d) and d["globals"]["death"] == 0 and d["globals"]["stageCleared"][15] == 1 and \
            d["room"] == "rLobbyFloor4"


def span(lines, i):
    m = SPAN.match(lines[i].split("#")[0].strip())
    return (int(m.group(1)), int(m.group(2) or m.group(1))) if m else None


def fmt(a, b):
    return "%d-%d jump" % (a, b) if b > a else "%d jump" % a


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("out")
    ap.add_argument("lines", nargs="+", type=int)
    ap.add_argument("--exact", nargs="*", type=int, default=[])
    ap.add_argument("--build", default="build")
    ap.add_argument("--workers", type=int, default=3)
    a = ap.parse_args()
    game = Game(a.build, tempfile.mkdtemp(prefix="vopp_hops_"))
    pool = ThreadPoolExecutor(a.workers)
    lines = open(a.route).read().rstrip("\n").split("\n")
    exact = set(n - 1 for n in a.exact)
    sec = next(k for k, l in enumerate(lines) if l.split("#")[0].strip() == "@" + ROOM)
    end = next((k for k in range(sec + 1, len(lines)) if lines[k].split("#")[0].strip().startswith("@")), len(lines))
    off = game.run(lines, until=["room=" + ROOM])["step"] - 1  # section step s is run step off + s

    def presses(v):
        return [i for i in range(sec + 1, end) if span(v, i)]

    def lives(v, i, d):
        s, e = span(v, i)
        w = list(v)
        w[i] = fmt(s + d, e + d)
        r = game.run(w, steps=off + e + 1 + d + SURVIVE, until=["global.death=1"])
        return bool(r) and r["globals"]["death"] == 0

    def steady(v, checks):
        res = list(pool.map(lambda c: lives(v, *c), [(i, d) for i in checks for d in (-1, 1)]))
        return all(res[n] or res[n + 1] for n in range(0, len(res), 2))

    for n in a.lines:
        i = n - 1
        s2, e2 = span(lines, i)
        before = sorted((j for j in presses(lines) if j != i and s2 - 6 <= span(lines, j)[1] < s2),
                        key=lambda j: -span(lines, j)[1])
        if not before:
            print("line %d: no hold ends just before it" % n, flush=True)
            continue
        j = before[0]
        s1, e1 = span(lines, j)
        found = None
        for e in (e1, e1 - 1, e1 - 2, e1 - 3, e1 - 5, e1 - 8):
            if e < s1 or found:
                continue
            for s, k in ((s2, 0), (s2, 1), (s2 + 1, 0), (s2 - 1, 0), (s2, 2), (s2 + 1, 1), (s2, 3),
                         (s2 + 2, 0), (s2 - 1, 1), (s2 + 1, 2)):
                if s <= e + 1 or (e == e1 and (s, s + k) == (s2, e2)):
                    continue
                v = list(lines)
                v[j], v[i] = fmt(s1, e), fmt(s, s + k)
                near = [p for p in presses(v) if s2 - NEIGHBOURS <= span(v, p)[0] <= s2 + 5 and
                        p not in exact and p not in (i, j)]
                if game.clears(v) and steady(v, [j, i] + near):
                    found = v
                    break
        if found:
            lines = found
            open(a.out, "w").write("\n".join(lines) + "\n")
            print("line %d: %s / %s" % (n, lines[j], lines[i]), flush=True)
        else:
            print("line %d: no steady form found" % n, flush=True)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
