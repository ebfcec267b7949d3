#!/usr/bin/env python3
"""Shakes the inputs of a few route lines until no jump press among them needs one exact step.

Random nudges (start and end a few steps either way) of the given lines; a candidate counts
when the route still reaches NEXT room alive and clears the stage, and its score is how many
jump presses in the lines fail with the press moved one step either way (rest as written).
The best candidate is written to OUT whenever it improves.

  tools/vopp/shake_section.py ROUTE.txt OUT.txt FIRST LAST --next ROOM [--tries N]
"""
import argparse, json, os, random, re, subprocess, tempfile
from concurrent.futures import ThreadPoolExecutor

EV = re.compile(r"^(\d+)(?:-(\d+))?\s+(\w+)(.*)$")


def parse(l):
    m = EV.match(l.split("#")[0].strip())
    if not m:
        return None
    a = int(m.group(1))
    return [a, int(m.group(2)) if m.group(2) else a, m.group(3)]


def fmt(a, b, k):
    return ("%d-%d %s" % (a, b, k)) if b > a else "%d %s" % (a, k)


class Game:
    def __init__(self, build):
        self.bin = os.path.join(build, "qlmr2")
        self.tmp = tempfile.mkdtemp(prefix="vopp_shake_")

    def run(self, lines, until=None):
        fd, p = tempfile.mkstemp(dir=self.tmp, suffix=".txt")
        os.write(fd, ("\n".join(lines) + "\n").encode())
        os.close(fd)
        cmd = [self.bin, "--headless", "--stage", "15", "--replay", p, "--dump", p + ".json", "--data-dir", p + ".d"]
        if until:
            cmd += ["--until", until]
        subprocess.run(cmd, capture_output=True)
        try:
            d = json.load(open(p + ".json"))
        except (OSError, ValueError):
            d = None
        subprocess.run(["rm", "-rf", p, p + ".json", p + ".d"])
        return d

    def reaches(self, lines, room):
        d = self.run(lines, "room=" + room)
        return bool(d) and d["globals"]["death"] == 0 and d["room"] == room

    def clears(self, lines):
        d = self.run(lines)
        return bool(d) and d["globals"]["death"] == 0 and d["globals"]["stageCleared"][15] == 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("out")
    ap.add_argument("first", type=int)
    ap.add_argument("last", type=int)
    ap.add_argument("--next", required=True)
    ap.add_argument("--tries", type=int, default=400)
    ap.add_argument("--spread", type=int, default=4)
    ap.add_argument("--build", default="build")
    ap.add_argument("--workers", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rnd = random.Random(a.seed)
    g = Game(a.build)
    base = open(a.route).read().rstrip("\n").split("\n")
    idx = [i for i in range(a.first - 1, a.last) if parse(base[i])]
    jumps = [i for i in idx if parse(base[i])[2] == "jump"]
    pool = ThreadPoolExecutor(a.workers)

    def exact(lines):
        bad = []
        for i in jumps:
            s, e, k = parse(lines[i])
            for d in (-1, 1):
                if s + d < 0:
                    bad.append(i)
                    break
                v = list(lines)
                v[i] = fmt(s + d, e + d, k)
                if not g.reaches(v, a.next):
                    bad.append(i)
                    break
        return bad

    def score(lines):
        if not g.reaches(lines, a.next):
            return None
        bad = exact(lines)
        return len(bad), bad

    best = base
    bs = score(base)
    print("start:", bs, flush=True)
    n = 0
    while n < a.tries and bs and bs[0] > 0:
        cands = []
        for _ in range(a.workers):
            c = list(best)
            for i in rnd.sample(idx, rnd.randint(1, min(3, len(idx)))):
                s, e, k = parse(c[i])
                ds = rnd.randint(-a.spread, a.spread)
                de = rnd.randint(-a.spread, a.spread) if rnd.random() < 0.6 else ds
                s2, e2 = max(0, s + ds), max(0, e + de)
                if e2 < s2:
                    e2 = s2
                c[i] = fmt(s2, e2, k)
            cands.append(c)
        n += len(cands)
        for c, r in zip(cands, pool.map(score, cands)):
            if r and r[0] < bs[0] and g.clears(c):
                best, bs = c, r
                print("try %d: %d exact %s" % (n, r[0], [i + 1 for i in r[1]]), flush=True)
                for i in idx:
                    if best[i] != base[i]:
                        print("   line %d: %s -> %s" % (i + 1, base[i], best[i]), flush=True)
                open(a.out, "w").write("\n".join(best) + "\n")
    print("end:", bs, flush=True)


if __name__ == "__main__":
    main()
