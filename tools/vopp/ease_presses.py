#!/usr/bin/env python3
"""Eases the drawing stage route's jump presses that need one exact step.

For each given replay line (a jump press), tries the press moved and held a few
steps longer or shorter and keeps the first change where the whole route still
clears the stage without a death and the press moved one step earlier or later
(as the route report judges it), with the rest as written, still works: in the fight (a section marked `# fight`) the
Kid lives 300 steps past its release, elsewhere the stage still clears. Presses
shortly before it in its section are checked the same way, so easing one does
not spoil another (those that needed their exact step already are left to their turn).

  tools/vopp/ease_presses.py ROUTE.txt OUT.txt LINE... [--build build] [--workers 3]

LINE numbers come from `qlmr_route report ROUTE.txt --stage 15`. OUT is written
after each eased press.
"""
import argparse, json, os, re, subprocess, tempfile
from concurrent.futures import ThreadPoolExecutor

SPAN = re.compile(r"^(\s*)(\d+)(?:-(\d+))?(\s+jump\b.*)$")
SURVIVE = 300
NEIGHBOURS = 320
NEIGHBOURS_ROOM = 150


def parse(lines):
    """Sections as (room, fight, first line, end line) and each jump press's section."""
    secs, cur = [], None
    for i, l in enumerate(lines):
        body = l.split("#")[0].strip()
        if body.startswith("@"):
            cur = [body[1:], False, i, len(lines)]
            if secs:
                secs[-1][3] = i
            secs.append(cur)
        elif cur and l.split("#", 1)[-1].strip() == "fight" and "#" in l:
            cur[1] = True
    return secs


def section_of(secs, i):
    for s in secs:
        if s[2] <= i < s[3]:
            return s
    return None


def press(lines, i):
    m = SPAN.match(lines[i].split("#")[0].rstrip())
    if not m:
        return None
    a = int(m.group(2))
    b = int(m.group(3)) if m.group(3) else a
    return a, b


def with_press(lines, i, a, b):
    out = list(lines)
    note = lines[i][len(lines[i].split("#")[0]):]
    out[i] = ("%d-%d jump" % (a, b) if b > a else "%d jump" % a) + ("  " + note if note else "")
    return out


class Game:
    def __init__(self, build, tmp):
        self.bin = os.path.join(build, "qlmr2")
        self.tmp = tmp

    def run(self, lines, steps=None, until=None):
        fd, path = tempfile.mkstemp(dir=self.tmp, suffix=".txt")
        os.write(fd, ("\n".join(lines) + "\n").encode())
        os.close(fd)
        dump = path + ".json"
        cmd = [self.bin, "--headless", "--stage", "15", "--replay", path, "--dump", dump,
               "--data-dir", path + ".data"]
        if steps is not None:
            cmd += ["--steps", str(steps)]
        if until:
            cmd += ["--until", until]
        subprocess.run(cmd, capture_output=True)
        try:
            d = json.load(open(dump))
        except (OSError, ValueError):
            d = None
        for p in (path, dump):
            if os.path.exists(p):
                os.remove(p)
        subprocess.run(["rm", "-rf", path + ".data"])
        return d

    def clears(self, lines):
        d = self.run(lines)
        return bool(d) and d["globals"]["death"] == 0 and d["globals"]["stageCleared"][15] == 1 and \
            d["room"] == "rLobbyFloor4"

    def lives(self, lines, until_step):
        d = self.run(lines, steps=until_step)
        return bool(d) and d["globals"]["death"] == 0


EVENT = re.compile(r"^(\d+)(?:-(\d+))?(\s+\w+.*)$")


def with_tail_shifted(lines, i, end, d):
    """Line i and every later input of its section, up to line `end`, d steps later."""
    out = list(lines)
    for j in range(i, end):
        m = EVENT.match(lines[j].strip())
        if not m or lines[j].strip().startswith(("#", "@")):
            continue
        a = int(m.group(1)) + d
        b = int(m.group(2)) + d if m.group(2) else None
        if a < 0:
            return None
        out[j] = ("%d-%d" % (a, b) if b is not None else "%d" % a) + m.group(3)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("out")
    ap.add_argument("lines", nargs="+", type=int)
    ap.add_argument("--build", default="build")
    ap.add_argument("--workers", type=int, default=3)
    a = ap.parse_args()
    game = Game(a.build, tempfile.mkdtemp(prefix="vopp_ease_"))
    lines = open(a.route).read().rstrip("\n").split("\n")
    secs = parse(lines)
    pool = ThreadPoolExecutor(a.workers)

    def offset(lines, sec):
        # Section step s is run step offset + s; rooms met twice: the visit the section is.
        room = sec[0]
        nth = sum(1 for s in secs if s[0] == room and s[2] <= sec[2])
        d = game.run(lines, until="room=" + room)
        if nth == 1:
            return d["step"] - 1
        return None

    def moved_ok(cand, i, off, fight):
        # As the route report judges a press: one step earlier or later must do.
        a0, b0 = press(cand, i)
        for dd in (-1, 1):
            if a0 + dd < 0:
                continue
            v = with_press(cand, i, a0 + dd, b0 + dd)
            if fight:
                if game.lives(v, off + b0 + 1 + dd + SURVIVE):
                    return True
            elif game.clears(v):
                return True
        return False

    # Presses that already need their exact step in the route as given are not
    # held against a candidate: they are eased on their own turn.
    steady_before = {}

    def steady(j, off, fight):
        key = (j, hash("\n".join(lines)))
        if key not in steady_before:
            steady_before[key] = moved_ok(lines, j, off, fight)
        return steady_before[key]

    def good(cand, i, sec, off):
        if not game.clears(cand):
            return False
        fight = sec[1]
        a0 = press(cand, i)[0]
        checks = [i] + [j for j in range(sec[2], i) if press(cand, j) and a0 - (NEIGHBOURS if fight else NEIGHBOURS_ROOM) <= press(cand, j)[0] < a0]
        return moved_ok(cand, i, off, fight) and all(
            moved_ok(cand, j, off, fight) for j in checks[1:] if steady(j, off, fight))

    for i0 in a.lines:
        i = i0 - 1
        sec = section_of(secs, i)
        p = press(lines, i)
        if not sec or not p:
            print("line %d: not a jump press" % i0)
            continue
        off = offset(lines, sec) if sec[1] else 0
        a0, b0 = p
        tries = []
        for d in (0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6):
            for k in (0, 2, -2, 4, -4, 7, -7):
                if (d, k) == (0, 0) or a0 + d < 0 or b0 + d + k < a0 + d:
                    continue
                tries.append((abs(d) + abs(k) / 2, d, k))
        if not sec[1]:
            for d in (1, -1, 2, -2, 3, 4, 5, 6, 8):
                tries.append((abs(d) + 0.25, d, None))
        tries.sort(key=lambda t: (t[0], t[2] is None))
        found = None
        for n in range(0, len(tries), a.workers):
            batch = tries[n:n + a.workers]
            cands = [with_press(lines, i, a0 + d, b0 + d + k) if k is not None else
                     with_tail_shifted(lines, i, sec[3], d) for _, d, k in batch]
            cands = [c if c else lines for c in cands]
            res = list(pool.map(lambda c: good(c, i, sec, off), cands))
            for (_, d, k), c, r in zip(batch, cands, res):
                if r:
                    found = (d, k, c)
                    break
            if found:
                break
        if found:
            d, k, lines = found
            print("line %d: moved %+d, %s: %s" % (i0, d, "held %+d" % k if k is not None else "with the rest of the room",
                                                   lines[i].strip()), flush=True)
            open(a.out, "w").write("\n".join(lines) + "\n")
        else:
            print("line %d: no easy form found" % i0, flush=True)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
