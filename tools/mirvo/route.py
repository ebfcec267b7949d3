#!/usr/bin/env python3
"""Writes tests/replays/stage02.txt: the builder walks the field, builds towers
between waves, holds shoot to start each of the 25 waves, walks round a loop his
own towers do not shoot across while the wave runs (so the spitters' aimed shots
land behind him), goes out now and then for the young coins before they fade,
walks over what is left lying after each clear, and after the last wave holds
shoot again to finish. Before the last wave, a lone Cursed Trollface, he sells
every tower and buys sprayers round the path's folds with the takings.

The plan is a list of builds bought in order as the coins allow. The walker is
planned on a 2-pixel grid around the standing towers (fewest steps, then fewest
diagonals). The game is run headless up to each look at the coins, and up to
the checkpoint each wave writes when it clears; where he stands and what lies
about are read from the dumps.

  tools/mirvo/route.py [--bin build/qlmr2] [--out tests/replays/stage02.txt] [--waves N]
"""
import argparse, collections, concurrent.futures, copy, heapq, json, math, os, pathlib, shutil, subprocess, sys, tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import qlmr  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PATH = [(112, -16), (112, 104), (48, 104), (48, 248), (112, 248), (112, 184), (208, 184), (208, 72), (352, 72),
        (352, 184), (288, 184), (288, 368)]
SLOTS = {"aimer": 0, "octo": 1, "spiral": 2, "blaster": 3, "sprayer": 4, "bouncer": 5}
COST = {"aimer": 30, "octo": 45, "spiral": 60, "blaster": 90, "sprayer": 120, "bouncer": 180}
# Shop cursor from slot 0 (each press a key name).
CURSOR = {0: [], 1: ["right"], 2: ["left"], 3: ["down"], 4: ["down", "right"], 5: ["down", "left"]}
PICKUPS = ("objMirvoBronzeCoin", "objMirvoSilverCoin", "objMirvoGoldenCoin", "objMirvoHeart")

# Builds in the order they are bought: (kind, tower x, tower y). Aimers first, low
# in the middle pocket and along the left legs; then spirals, whose pairs of
# piercing shots turn through every direction, up top, in the inner loop on the
# right and at last along the final legs.
BUILDS = [
    ("aimer", 144, 144), ("aimer", 112, 144), ("aimer", 80, 144), ("aimer", 176, 144),
    ("aimer", 144, 112), ("aimer", 176, 112), ("aimer", 80, 176), ("aimer", 80, 208),
    ("aimer", 16, 160), ("aimer", 16, 192), ("aimer", 144, 80), ("aimer", 176, 80),
    ("aimer", 16, 128), ("aimer", 16, 224), ("aimer", 48, 48), ("aimer", 80, 48),
    ("spiral", 144, 48), ("spiral", 176, 48), ("spiral", 240, 128), ("spiral", 272, 128),
    ("spiral", 304, 128), ("spiral", 144, 16), ("spiral", 176, 16), ("spiral", 16, 48),
    ("spiral", 240, 96), ("spiral", 272, 96), ("spiral", 304, 96), ("spiral", 384, 104),
    ("spiral", 384, 136), ("spiral", 384, 168), ("spiral", 240, 160), ("spiral", 240, 192),
    ("spiral", 240, 224), ("spiral", 208, 16), ("spiral", 240, 16), ("spiral", 272, 16),
    ("spiral", 304, 16), ("spiral", 336, 16), ("spiral", 16, 256), ("spiral", 48, 16),
    ("spiral", 80, 16), ("spiral", 16, 16), ("spiral", 144, 232), ("spiral", 176, 232),
]
# (targeting range, shot range, shot spreads) of the kinds that aim.
AIM = {"aimer": (96, 128, (0,)), "sprayer": (128, 128, (-10, 0, 10)), "blaster": (80, 96, (0,))}
HEIGHT = {"aimer": 13, "sprayer": 13, "blaster": 16}
# Where he may wait out a wave: walking round a rectangle, so that the aimed shots
# of the spitters land where he was, not where he is.
LOOPS = [(x0, y0, x0 + w, y0 + h) for w in (96, 128, 160) for h in (32, 64, 96) for x0 in range(16, 400 - w, 16)
         for y0 in range(16, 300 - h, 16)]


def path_points(step=4):
    for (x0, y0), (x1, y1) in zip(PATH, PATH[1:]):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) // step)
        for k in range(n):
            yield x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n


def box_dist(box, x, y):
    dx = max(box[0] - x, 0, x - box[2])
    dy = max(box[1] - y, 0, y - box[3])
    return math.hypot(dx, dy)


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(ax + vx * t - px, ay + vy * t - py)


def danger(towers, x, y):
    """How many aimed shot lines of the standing towers cross his feet at (x, y);
    an aimer that could pick him as its target counts a hundred."""
    cx, cy = x, y - 3
    n = 0
    for kind, tx, ty in towers:
        if kind == "spiral":
            # Its pairs of shots turn through the eight directions, 144 pixels each.
            mx, my = tx, ty - 2
            for k in range(8):
                b = math.radians(45 * k)
                if seg_dist(cx, cy, mx, my, mx + 150 * math.cos(b), my + 150 * math.sin(b)) < 16:
                    n += 20
            continue
        if kind not in AIM:
            continue
        reach, shot, spreads = AIM[kind]
        if kind == "aimer" and box_dist(tower_box(tx, ty), x, y) <= reach + 16:
            n += 100
        mx, my = tx, ty - HEIGHT[kind]
        for qx, qy in path_points(8):
            if box_dist(tower_box(tx, ty), qx, qy) > reach:
                continue
            a = math.atan2(qy - my, qx - mx)
            for s in spreads:
                b = a + math.radians(s)
                if seg_dist(cx, cy, mx, my, mx + shot * math.cos(b), my + shot * math.sin(b)) < 14:
                    n += 1
    return n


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
        self.kinds = []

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
        # Odd positions (where a wave's end caught him) are walked on their own parity.
        gx += (gx - self.x) % 2
        gy += (gy - self.y) % 2
        start, goal = (self.x, self.y), (gx, gy)
        if start == goal:
            return
        # Fewest steps, and of those the fewest diagonal ones, so a straight walk stays straight.
        prev = {start: None}
        cost = {start: 0}
        heap = [(max(abs(gx - start[0]), abs(gy - start[1])) // 2, 0, start)]
        moves = [(dx, dy) for dx in (-2, 0, 2) for dy in (-2, 0, 2) if dx or dy]
        while heap:
            _, g, c = heapq.heappop(heap)
            if c == goal:
                break
            if g > cost[c]:
                continue
            for dx, dy in moves:
                n = (c[0] + dx, c[1] + dy)
                ng = g + (1001 if dx and dy else 1000)
                if ng >= cost.get(n, 1 << 60) or not self.free(*n):
                    continue
                # A diagonal needs both of its sides free, as the engine moves x then y.
                if dx and dy and not (self.free(c[0] + dx, c[1]) and self.free(c[0] + dx, c[1] + dy)):
                    continue
                cost[n] = ng
                prev[n] = c
                heapq.heappush(heap, (ng + 1000 * (max(abs(gx - n[0]), abs(gy - n[1])) // 2), ng, n))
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

    def nearest_free(self, x, y):
        """The free point of the 2-pixel grid (of his parity) nearest to (x, y)."""
        px, py = self.x % 2, self.y % 2
        x, y = int(round(x)), int(round(y))
        x += (x - px) % 2
        y += (y - py) % 2
        best = None
        for dx in range(-20, 21, 2):
            for dy in range(-20, 21, 2):
                if self.free(x + dx, y + dy) and (best is None or dx * dx + dy * dy < best[0]):
                    best = (dx * dx + dy * dy, x + dx, y + dy)
        return best[1:] if best else None

    def build(self, kind, tx, ty):
        box = tower_box(tx, ty)
        if any(overlap(box, b) for b in blockers()) or any(overlap(box, tower_box(*t)) for t in self.towers):
            sys.exit(f"{kind} at {(tx, ty)} is blocked")
        # The tower point is three cells ahead of him in the direction he holds: he stands
        # where that cell's middle is 48 pixels away, on a free spot he can walk to.
        best = self.stand_for(tx, ty)
        if best is None:
            sys.exit(f"no standing spot for {kind} at {(tx, ty)}")
        _, sx, sy, hx, hy = best
        self.walk(sx, sy)
        self.hold("jump")  # open the shop
        self.wait(6)
        for k in CURSOR[SLOTS[kind]]:
            self.hold(k)
            self.wait(5)
        self.hold("jump")  # buy
        self.wait(5)
        a = self.step
        for k in ([("right" if hx > 0 else "left")] if hx else []) + ([("down" if hy > 0 else "up")] if hy else []):
            self.lines.append(f"{a} {k}")  # aim the tower point that way
        self.step += 1
        self.wait(5)
        self.x += 2 * hx
        self.y += 2 * hy
        self.hold("jump")  # place
        self.wait(8)
        self.towers.append((tx, ty))
        self.kinds.append((kind, tx, ty))

    def stand_for(self, tx, ty):
        """Where he stands to point at the tower cell (tx, ty), and the way he points."""
        box = tower_box(tx, ty)
        best = None
        for hx in (-1, 0, 1):
            for hy in (-1, 0, 1):
                if not (hx or hy):
                    continue
                sx, sy = tx + 8 - 48 * hx, ty + 8 - 48 * hy
                sx += (sx - self.x) % 2
                sy += (sy - self.y) % 2
                if not (self.free(sx, sy) and self.free(sx + 2 * hx, sy + 2 * hy)):
                    continue
                if overlap(feet(sx + 2 * hx, sy + 2 * hy), box):
                    continue
                d = (sx - self.x) ** 2 + (sy - self.y) ** 2
                if self.can_walk(sx, sy) and (best is None or d < best[0]):
                    best = (d, sx, sy, hx, hy)
        return best

    def sell(self, tx, ty):
        """Sells the tower standing at (tx, ty) through the shop's sell button."""
        best = self.stand_for(tx, ty)
        if best is None:
            sys.exit(f"no standing spot to sell the tower at {(tx, ty)}")
        _, sx, sy, hx, hy = best
        self.walk(sx, sy)
        self.hold("jump")  # open the shop
        self.wait(6)
        for k in ("right", "up"):  # slot 0 to 1 to the sell button
            self.hold(k)
            self.wait(5)
        self.hold("jump")  # out comes the sell area
        self.wait(5)
        a = self.step
        for k in ([("right" if hx > 0 else "left")] if hx else []) + ([("down" if hy > 0 else "up")] if hy else []):
            self.lines.append(f"{a} {k}")  # its target: the tower's cell
        self.step += 1
        self.wait(16)  # it glides there from the room's middle
        self.x += 2 * hx
        self.y += 2 * hy
        self.hold("jump")  # sell
        self.wait(8)
        i = self.towers.index((tx, ty))
        self.towers.pop(i)
        kind = self.kinds.pop(i)[0]
        return round(COST[kind] / 1.5)

    def can_walk(self, gx, gy):
        seen = {(self.x, self.y)}
        q = collections.deque(seen)
        while q:
            c = q.popleft()
            if c == (gx, gy):
                return True
            for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)):
                n = (c[0] + dx, c[1] + dy)
                if n not in seen and self.free(*n):
                    seen.add(n)
                    q.append(n)
        return False

    def cut(self, step):
        """Drops every input from `step` on (a wave's end found later than planned)."""
        out = []
        for line in self.lines:
            span, key = line.split(" ", 1)
            a, _, b = span.partition("-")
            a, b = int(a), int(b or a)
            if a >= step:
                continue
            b = min(b, step - 1)
            out.append(f"{a}-{b} {key}" if b > a else f"{a} {key}")
        self.lines = out
        self.step = step

    def text(self, header):
        return "\n".join(header + self.lines) + "\n"


def run(binary, replay_text, until, data, steps=400000):
    return qlmr.play(["--stage", "2"], replay_text, steps, until, game=binary, data_dir=data)


def inst(d, obj):
    return [i for i in d["instances"] if i["object"] == obj]


def state(d):
    c = inst(d, "objMirvoTowerController")
    pl = inst(d, "objMirvoPlayer")
    return (c[0]["vars"]["coins"] if c else None), (pl[0]["vars"]["hp"] if pl else None), pl


def boss_loop(binary, p, header, open_loops, loop_points, hot, entry):
    """Plays the last wave once for each calm loop (round it until the wave is over) and
    keeps the plan he ends with the most hit points; gives that plan, its dump, its loop
    and the step the wave was started on."""
    calm = [lp for lp in open_loops if sum(hot(x, y) for x, y in loop_points(lp)) / len(loop_points(lp)) <= 20]

    def trial(lp):
        q = copy.deepcopy(p)
        x0, y0, x1, y1 = lp
        q.walk(x0, y0)
        q.hold("shoot", 45)
        start = q.step
        while q.step - start < 2400:
            for gx, gy in ((x1, y0), (x1, y1), (x0, y1), (x0, y0)):
                q.walk(gx, gy)
        data = tempfile.mkdtemp(prefix="mirvo-")
        try:
            d = run(binary, q.text(header), ["global.last_wave_number=25"], data, entry + q.step)
        finally:
            shutil.rmtree(data, ignore_errors=True)
        _, hp, _ = state(d)
        won = d["globals"]["last_wave_number"] >= 25 and hp and hp > 0
        return (hp if won else -1), q, d, lp, start

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        results = list(pool.map(trial, calm))
    best = max(results, key=lambda r: r[0])
    print(f"boss loops: {len(results)} tried, best hit points {sorted(r[0] for r in results)[-8:]}", flush=True)
    return best[1:]


def sprayer_spots():
    """Tower cells for the last wave's sprayers, best first: those that see the most of
    the path, the near stretches counting more, as their bursts hit surest there."""
    pts = list(path_points(4))
    bl = blockers()
    cands = []
    for tx in range(16, 400, 16):
        for ty in range(16, 304, 16):
            box = tower_box(tx, ty)
            if box[0] < 0 or box[2] > 399 or box[1] < 0 or box[3] > 303 or any(overlap(box, b) for b in bl):
                continue
            s = sum(1 / (1 + d / 48) for d in (box_dist(box, qx, qy) for qx, qy in pts) if d <= 128)
            cands.append((-s, tx, ty))
    cands.sort()
    out = []
    for _, tx, ty in cands:
        if not any(overlap(tower_box(tx, ty), tower_box(*t)) for t in out):
            out.append((tx, ty))
    return out


def finale(p, coins):
    """Before the last wave: the single Cursed Trollface needs aimed damage, not the
    spirals' sweeps nor aimers that turn on him once he is the nearest; so everything is
    sold and the takings go into sprayers round the path's folds."""
    while p.towers:
        # Nearest first, so the walk between sales stays short.
        tx, ty = min(p.towers, key=lambda t: (t[0] + 8 - p.x) ** 2 + (t[1] + 8 - p.y) ** 2)
        coins += p.sell(tx, ty)
    for tx, ty in sprayer_spots():
        if coins < COST["sprayer"]:
            break
        p.build("sprayer", tx, ty)
        coins -= COST["sprayer"]
    print(f"finale: {len(p.towers)} sprayers, {coins} coins left", flush=True)
    return coins


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default=os.path.join(ROOT, "build/qlmr2"))
    ap.add_argument("--out", default=os.path.join(ROOT, "tests/replays/stage02.txt"))
    ap.add_argument("--waves", type=int, default=25, help="stop after this many waves (for planning)")
    ap.add_argument("--heat", type=int, default=1000, help="how hot a spot he may fetch coins from during a wave")
    ap.add_argument("--chunk", type=int, default=250, help="steps between looks at the coins during a wave")
    ap.add_argument("--builds", help="a JSON file of builds to try instead of the plan's")
    args = ap.parse_args()
    builds = [tuple(b) for b in json.load(open(args.builds))] if args.builds else list(BUILDS)
    data = tempfile.mkdtemp(prefix="mirvo-")
    entry = run(args.bin, "", ["room=rMirvoMyStage"], data)["step"]
    header = ["# Builder Kid (stage 2) from its hub door to its hub floor: the builder plays all 25 waves,",
              "# building towers between them, and holds shoot after the last to finish. No secret items.",
              "# Written by tools/mirvo/route.py; steps count from the entry into the field.",
              "@rMirvoMyStage"]
    p = Plan()
    coins = 70
    for wave in range(args.waves):
        if wave == 24:
            coins = finale(p, coins)
        while wave < 24 and builds and COST[builds[0][0]] <= coins:
            kind, tx, ty = builds.pop(0)
            p.build(kind, tx, ty)
            coins -= COST[kind]
        # The safest loop, the longest first on a tie.
        towers = list(p.kinds)

        def loop_points(lp):
            x0, y0, x1, y1 = lp
            return [(x, y0) for x in range(x0, x1, 8)] + [(x1, y) for y in range(y0, y1, 8)] + \
                   [(x, y1) for x in range(x1, x0, -8)] + [(x0, y) for y in range(y1, y0, -8)]

        cache = {}

        def hot(x, y):
            if (x, y) not in cache:
                cache[(x, y)] = danger(towers, x, y)
            return cache[(x, y)]

        open_loops = [lp for lp in LOOPS if all(p.free(x, y) and p.free(x + 1, y + 1) for x, y in loop_points(lp))]
        loop = min(open_loops, key=lambda lp: (sum(hot(x, y) for x, y in loop_points(lp)) / len(loop_points(lp)),
                                              -len(loop_points(lp))))
        boss = wave == 24
        if boss:
            # The last wave's lone boss: its turning rings sweep half the field, so each calm
            # loop is played out in the game itself and the one he ends with most hit points wins.
            p, d, loop, start = boss_loop(args.bin, p, header, open_loops, loop_points, hot, entry)
        else:
            x0, y0, x1, y1 = loop
            p.walk(x0, y0)
            p.hold("shoot", 45)
            start = p.step
        # Round and round, and every so often out to the young coins before they fade;
        # the game is run up to each such look.
        while not boss:
            chunk = p.step
            while p.step - chunk < args.chunk:
                for gx, gy in ((x1, y0), (x1, y1), (x0, y1), (x0, y0)):
                    p.walk(gx, gy)
            d = run(args.bin, p.text(header), [f"global.last_wave_number={wave + 1}"], data, entry + p.step)
            _, hp, pl = state(d)
            if d["globals"]["last_wave_number"] >= wave + 1 or not hp or hp <= 0 or p.step - start > 20000:
                break
            p.x, p.y = int(pl[0]["x"]), int(pl[0]["y"])
            young = [(i["x"], i["y"]) for o in PICKUPS for i in inst(d, o)
                     if i["vars"].get("t", 0) < 360 and hot(8 * round(i["x"] / 8), 8 * round(i["y"] / 8)) <= args.heat
                     and 0 <= i["x"] < 400 and 0 <= i["y"] < 304]
            trip = p.step
            while young and p.step - trip < 200:
                young.sort(key=lambda q: (q[0] - p.x) ** 2 + (q[1] - p.y) ** 2)
                qx, qy = young.pop(0)
                if (qx - p.x) ** 2 + (qy - 4 - p.y) ** 2 < 30 ** 2:
                    continue
                g = p.nearest_free(qx, qy + 4)
                if g:
                    p.walk(*g)
            p.walk(x0, y0)
        beat = loop
        c0, hp, pl = state(d)
        if d["globals"]["last_wave_number"] < wave + 1 or not hp or hp <= 0:
            with open(args.out, "w") as f:
                f.write(p.text(header))
            shutil.rmtree(data, ignore_errors=True)
            sys.exit(f"wave {wave + 1} was lost (hp {hp})")
        p.cut(d["step"] - entry + 1)
        p.wait(3)  # he stops; read where he stands and what lies about
        d = run(args.bin, p.text(header), [], data, entry + p.step)
        _, _, pl = state(d)
        p.x, p.y = int(pl[0]["x"]), int(pl[0]["y"])
        lying = [(i["x"], i["y"]) for o in PICKUPS for i in inst(d, o)]
        # Walk over what is left lying, nearest first; the pull takes it the last pixels.
        while lying:
            lying.sort(key=lambda q: (q[0] - p.x) ** 2 + (q[1] - p.y) ** 2)
            qx, qy = lying.pop(0)
            if (qx - p.x) ** 2 + (qy - 4 - p.y) ** 2 < 30 ** 2:
                continue
            g = p.nearest_free(qx, qy + 4)
            if g:
                p.walk(*g)
        p.wait(20)
        d = run(args.bin, p.text(header), [], data, entry + p.step)
        coins, hp, pl = state(d)
        if (int(pl[0]["x"]), int(pl[0]["y"])) != (p.x, p.y):
            print(f"(he stands at {pl[0]['x']}, {pl[0]['y']}, not {p.x}, {p.y})", end=" ")
            p.x, p.y = int(pl[0]["x"]), int(pl[0]["y"])
        print(f"loop {beat}", end=" ")
        print(f"wave {wave + 1}: cleared at {start}+{d['step'] - entry - start}, coins {c0} -> {coins}, hp {hp}, "
              f"towers {len(p.towers)}", flush=True)
    if args.waves == 25:
        # The finish takes this hold's first 40 steps; the rest only keeps the run going
        # (it ignores the key) until the fade has led on to the stage-clear screen.
        p.hold("shoot", 400)
        p.lines.append("@rStageClear  # on through the stage-clear screen")
        p.lines += ["60 jump", "160 jump", "260 jump"]
    with open(args.out, "w") as f:
        f.write(p.text(header))
    shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
