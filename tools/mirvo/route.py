#!/usr/bin/env python3
"""Writes tests/replays/stage02.txt: the builder walks the field, builds towers
between waves, holds shoot to start each of the 25 waves, picks up the coins,
and after the last wave holds shoot again to finish.

The plan is a list of builds per wave. The walker is planned on a 2-pixel grid
around the standing towers (breadth-first), and each wave's end is found by
running the game headless up to the checkpoint that wave writes.

  tools/mirvo/route.py [--bin build/qlmr2] [--out tests/replays/stage02.txt]
"""
import argparse, collections, json, math, os, subprocess, sys, tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PATH = [(112, -16), (112, 104), (48, 104), (48, 248), (112, 248), (112, 184), (208, 184), (208, 72), (352, 72),
        (352, 184), (288, 184), (288, 368)]
SLOTS = {"aimer": 0, "octo": 1, "spiral": 2, "blaster": 3, "sprayer": 4, "bouncer": 5}
COST = {"aimer": 30, "octo": 45, "spiral": 60, "blaster": 90, "sprayer": 120, "bouncer": 180}
# Shop cursor from slot 0 (each press a key name).
CURSOR = {0: [], 1: ["right"], 2: ["left"], 3: ["down"], 4: ["down", "right"], 5: ["down", "left"]}

# Where the builder waits out a wave: the grass pocket between the first legs.
PARK = (80, 8)
SWEEP = (80, 88)

# Builds, in order, before the wave of the same index (0 = before the first wave):
# (kind, tower x, tower y). Kinds are bought only when the coins allow; the rest waits.
BUILDS = [
    ("aimer", 112, 128), ("aimer", 144, 128), ("aimer", 176, 128), ("aimer", 48, 288), ("aimer", 208, 32),
    ("aimer", 384, 72), ("aimer", 352, 224), ("aimer", 240, 184), ("aimer", 144, 248), ("spiral", 176, 80),
    ("spiral", 320, 128), ("spiral", 144, 96), ("spiral", 16, 176), ("blaster", 256, 216),
    ("sprayer", 48, 64), ("blaster", 384, 104), ("sprayer", 240, 32), ("blaster", 320, 224), ("sprayer", 384, 40),
    ("blaster", 80, 288), ("sprayer", 384, 136), ("blaster", 16, 112), ("sprayer", 240, 96), ("blaster", 16, 240),
]


def blockers():
    out = []
    for (x0, y0), (x1, y1) in zip(PATH, PATH[1:]):
        out.append((min(x0, x1) - 16, min(y0, y1) - 16, max(x0, x1) + 15, max(y0, y1) + 15))
    return out


def overlap(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


def tower_box(tx, ty):
    return (tx - 12, ty - 8, tx + 11, ty + 10)


def feet(x, y):
    return (x - 6, y - 5, x + 6, y - 1)


class Plan:
    def __init__(self):
        self.lines = []
        self.step = 2  # the builder exists from the room's first step on
        self.x, self.y = 208, 176
        self.towers = []

    def hold(self, key, n=1):
        a = self.step
        self.lines.append(f"{a}-{a + n - 1} {key}" if n > 1 else f"{a} {key}")
        self.step += n

    def wait(self, n):
        self.step += n

    def free(self, x, y):
        f = feet(x, y)
        if f[0] < 0 or f[2] > 399 or f[1] < 0 or f[3] > 303:
            return False
        return not any(overlap(f, tower_box(*t)) for t in self.towers)

    def walk(self, gx, gy):
        """Breadth-first over 2-pixel moves; one held key set a step."""
        start, goal = (self.x, self.y), (gx, gy)
        if start == goal:
            return
        prev = {start: None}
        q = collections.deque([start])
        moves = [(dx, dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2) if dx or dy]
        while q:
            c = q.popleft()
            if c == goal:
                break
            for dx, dy in moves:
                n = (c[0] + dx, c[1] + dy)
                if n in prev or not self.free(*n):
                    continue
                # A diagonal needs both of its sides free, as the engine moves x then y.
                if dx and dy and not (self.free(c[0] + dx, c[1]) and self.free(c[0] + dx, c[1] + dy)):
                    continue
                prev[n] = c
                q.append(n)
        if goal not in prev:
            sys.exit(f"no walk from {start} to {goal}")
        path = []
        c = goal
        while prev[c] is not None:
            path.append((c[0] - prev[c][0], c[1] - prev[c][1]))
            c = prev[c]
        path.reverse()
        # Runs of one move become one span of held keys.
        i = 0
        while i < len(path):
            j = i
            while j < len(path) and path[j] == path[i]:
                j += 1
            dx, dy = path[i]
            keys = ([("right" if dx > 0 else "left")] if dx else []) + ([("down" if dy > 0 else "up")] if dy else [])
            a, n = self.step, j - i
            for k in keys:
                self.lines.append(f"{a}-{a + n - 1} {k}" if n > 1 else f"{a} {k}")
            self.step += n
            i = j
        self.wait(2)  # the last held step moves him in the next one
        self.x, self.y = gx, gy

    def build(self, kind, tx, ty):
        box = tower_box(tx, ty)
        if any(overlap(box, b) for b in blockers()) or any(overlap(box, tower_box(*t)) for t in self.towers):
            sys.exit(f"{kind} at {(tx, ty)} is blocked")
        # The tower point is three cells ahead of him: to his left, or to his right at the right edge.
        side = "left" if tx + 56 <= 392 else "right"
        self.walk(tx + 56 if side == "left" else tx - 40, ty + 8)
        self.hold("jump")  # open the shop
        self.wait(6)
        for k in CURSOR[SLOTS[kind]]:
            self.hold(k)
            self.wait(5)
        self.hold("jump")  # buy
        self.wait(5)
        self.hold(side)  # aim the tower point three cells that way
        self.wait(5)
        self.x += -2 if side == "left" else 2
        self.hold("jump")  # place
        self.wait(8)
        self.towers.append((tx, ty))

    def text(self, header):
        return "\n".join(header + self.lines) + "\n"


def run(binary, replay_text, until, data, steps=400000):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(replay_text)
        name = f.name
    dump = name + ".json"
    cmd = [binary, "--headless", "--stage", "2", "--replay", name, "--dump", dump, "--data-dir", data,
           "--steps", str(steps)] + sum([["--until", u] for u in until], [])
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(dump) as f:
        d = json.load(f)
    os.unlink(name)
    os.unlink(dump)
    return d


def inst(d, obj):
    return [i for i in d["instances"] if i["object"] == obj]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default=os.path.join(ROOT, "build/qlmr2"))
    ap.add_argument("--out", default=os.path.join(ROOT, "tests/replays/stage02.txt"))
    args = ap.parse_args()
    data = tempfile.mkdtemp()
    entry = run(args.bin, "", ["room=rMirvoMyStage"], data)["step"]
    header = ["# Builder Kid (stage 2) from its hub door to its hub floor: the builder plays all 25 waves,",
              "# building towers between them, and holds shoot after the last to finish. No secret items.",
              "# Written by tools/mirvo/route.py; steps count from the entry into the field.",
              "@rMirvoMyStage"]
    p = Plan()
    coins = 70
    builds = list(BUILDS)
    for wave in range(25):
        while builds and COST[builds[0][0]] <= coins:
            kind, tx, ty = builds.pop(0)
            p.build(kind, tx, ty)
            coins -= COST[kind]
        p.walk(*PARK)
        p.hold("shoot", 45)
        # Through the wave he sweeps the first leg's flank, where most enemies fall,
        # so their coins reach him before they fade; a checkpoint ends the sweeping.
        while True:
            for _ in range(3):
                p.walk(*SWEEP)
                p.walk(*PARK)
                p.wait(30)
            d = run(args.bin, p.text(header), [], data, entry + p.step)
            if d["globals"]["last_wave_number"] >= wave + 1 or d["room"] != "rMirvoMyStage":
                break
            hp = [i["vars"]["hp"] for i in inst(d, "objMirvoPlayer")]
            if not hp or hp[0] <= 0:
                sys.exit(f"wave {wave + 1} was lost")
        p.wait(20)
        ctl = run(args.bin, p.text(header), [], data, entry + p.step)
        c = inst(ctl, "objMirvoTowerController")
        coins = c[0]["vars"]["coins"] if c else coins
        hp = [i["vars"]["hp"] for i in inst(ctl, "objMirvoPlayer")]
        print(f"wave {wave + 1}: cleared, coins {coins}, hp {hp}, towers {len(p.towers)}", flush=True)
    p.hold("shoot", 45)
    p.lines.append("@rStageClear  # on through the stage-clear screen")
    p.lines += ["60 jump", "160 jump", "260 jump"]
    with open(args.out, "w") as f:
        f.write(p.text(header))


if __name__ == "__main__":
    main()
