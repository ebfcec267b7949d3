#!/usr/bin/env python3
"""Extends the drawing stage's route through its boss, one hit at a time.

The boss takes erasers thrown level with it, and it puts one eraser pick-up at a
time at one of nine points. So a hit is three legs: qlmr_route finds the way to
the pick-up, then to a throwing ledge at y 224 (left or right, by way of the
ledge at y 448 and the middle block at y 320 when the direct search fails), and
this script tries the throw itself (face the boss, jump, throw near the top)
at a few delays until a headless run shows the boss's health lower with the Kid
alive through the jump; the way on from there is searched (`alive=80`), since the
apples after a throw seldom spare the jump's written fall. A leg that finds
nothing waits 100 steps alive (an attack such as the apple rings passes) and tries
again. A leg is kept only when none of its jump presses starts on the step a hold
before it releases (one step earlier the two merge) and each, moved one step either
way with the rest as written, still leaves the Kid alive 300 steps past its release
(or as long as the unmoved replay keeps him alive, when that is shorter), so the
route never rests on one exact step. Each hit's replay is written as OUT.N.txt and
the last one as OUT.

  tools/vopp/boss_route.py PREFIX.txt OUT.txt [--hits 9] [--build build] [--workers 2]

PREFIX is a stage-15 replay (tests/replays/stage15.txt cut after its
rVoppBoss section) that leaves the Kid alive in rVoppBoss.
"""
import argparse, json, os, pathlib, subprocess, sys, tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import qlmr  # noqa: E402

SURVIVE = 300

ROOM = "rVoppBoss"
LEDGE = {"L": ["rect=140,215,180,216"], "R": ["rect=580,215,630,216"]}
CLIMB = {"L": ["rect=261,430,282,441", "rect=288,302,346,312"] + LEDGE["L"],
         "R": ["rect=517,430,538,441", "rect=453,302,511,312"] + LEDGE["R"]}
MIDDLE = [["rect=453,302,511,312"], ["rect=288,302,346,312"]]


class Run:
    def __init__(self, build, workers, tmp):
        self.game = os.path.join(build, "qlmr2")
        self.route = os.path.join(build, "qlmr_route")
        self.workers = workers
        self.tmp = tmp

    def state(self, replay, steps=None, until=None):
        d = qlmr.play(["--stage", "15"], pathlib.Path(replay).read_text(), steps, [until] if until else (),
                      game=self.game)
        boss, kid, ctl = (qlmr.instances(d, k) for k in ("objVopp_Boss", "objPlayer", "objVopp_EraserControl"))
        return {"death": d["globals"]["death"], "hp": boss[0]["vars"]["bossHP"] if boss else 0,
                "kid": (kid[0]["x"], kid[0]["y"]) if kid else None,
                "erasers": ctl[0]["vars"]["amnt"] if ctl else 0}

    def find(self, replay, goals, out, budget):
        if os.path.exists(out):
            os.remove(out)
        cmd = [self.route, "find", "--stage", "15", "--replay", replay, "--workers", str(self.workers),
               "--budget", str(budget), "--out", out, "--quiet"]
        for g in goals:
            cmd += ["--goal", g]
        return subprocess.run(cmd, capture_output=True).returncode == 0 and os.path.exists(out)


def last_step(replay):
    """The last step an input of the last rVoppBoss section touches."""
    lines = open(replay).read().split("\n")
    start = max(k for k, l in enumerate(lines) if l.split("#")[0].strip() == "@" + ROOM)
    last = 0
    for l in lines[start + 1:]:
        l = l.split("#")[0].strip()
        if l.startswith("@"):
            break
        if l:
            last = max(last, int(l.split()[0].split("-")[-1]))
    return last


def jump_spans(lines):
    """(line index, first step, last step) of each jump press of the last rVoppBoss section."""
    start = max(k for k, l in enumerate(lines) if l.split("#")[0].strip() == "@" + ROOM)
    spans = []
    for k in range(start + 1, len(lines)):
        body = lines[k].split("#")[0].strip()
        if body.startswith("@"):
            break
        parts = body.split()
        if len(parts) >= 2 and parts[1] == "jump":
            a, _, b = parts[0].partition("-")
            spans.append((k, int(a), int(b) if b else int(a)))
    return spans


def steady(run, text, since, offset, tmp):
    """Every jump press on a line from `since` on survives being moved a step either way."""
    lines = text.rstrip("\n").split("\n")
    spans = jump_spans(lines)
    new = [sp for sp in spans if sp[0] >= since]
    for k, a, b in new:
        if any(b0 + 1 == a for k0, a0, b0 in spans if k0 != k):
            return False
    path = os.path.join(tmp, "steady.txt")
    for k, a, b in new:
        horizon = offset + b + 1 + SURVIVE
        open(path, "w").write(text)
        base = run.state(path, steps=horizon)
        for d in (-1, 1):
            if a + d < 0:
                return False
            moved = list(lines)
            note = lines[k][len(lines[k].split("#")[0]):]
            moved[k] = ("%d-%d jump" % (a + d, b + d) if b > a else "%d jump" % (a + d)) + note
            open(path, "w").write("\n".join(moved) + "\n")
            r = run.state(path, steps=horizon + d)
            # Dying where the unmoved run also dies within the horizon is no worse.
            if r["death"] > base["death"] or (r["kid"] is None and base["kid"] is not None):
                return False
    return True


def wait(run, cur, since, offset, tmp):
    """A steady leg that keeps the Kid alive a while: long first, shorter when the attack crowds him."""
    got = os.path.join(tmp, "w.txt")
    for steps in (100, 60, 150, 40):
        if run.find(cur, ["alive=%d" % steps], got, 30) and steady(run, open(got).read(), since, offset, tmp):
            return got
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("prefix")
    ap.add_argument("out")
    ap.add_argument("--hits", type=int, default=9)
    ap.add_argument("--build", default="build")
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--waits", type=int, default=8, help="waits allowed before one hit")
    ap.add_argument("--survive", type=int, default=SURVIVE, help="steps a moved press must keep the Kid alive")
    a = ap.parse_args()
    globals()["SURVIVE"] = a.survive
    tmp = tempfile.mkdtemp(prefix="vopp_boss_")
    run = Run(a.build, a.workers, tmp)
    cur = a.prefix
    base = run.state(cur, until="room=" + ROOM)
    # Section step s of rVoppBoss is run step offset + s.
    d = json.load(open(os.path.join(tmp, "dump.json")))
    offset = d["step"] - 1
    n, waits = 0, 0
    while n < a.hits:
        # The legs of this hit start after the lines of the replay so far.
        since = len(open(cur).read().rstrip("\n").split("\n"))
        now = run.state(cur, steps=offset + last_step(cur))
        if now["hp"] < 1:
            break
        before_pick = cur
        if now["erasers"] < 1:
            got = os.path.join(tmp, "pick.txt")
            # The pick-up leg must hold a step either way too, or the whole hit fails later.
            if not any(run.find(cur, via + ["none=objVopp_254", "alive=40"], got, 45) and
                       steady(run, open(got).read(), since, offset, tmp)
                       for via in [[]] + [CLIMB["R"][:2], CLIMB["L"][:2]] + MIDDLE +
                       [LEDGE["L"], LEDGE["R"], CLIMB["L"][:1], CLIMB["R"][:1]]):
                # Wait out the attack (the apple rings above all) and try again.
                w = wait(run, cur, since, offset, tmp) if waits < a.waits else None
                if w:
                    waits += 1
                    cur = os.path.join(tmp, "waited.%d.%d.txt" % (n, waits))
                    os.replace(w, cur)
                    print("  waited before the pick-up", waits, flush=True)
                    continue
                print("no way to the pick-up before hit", n + 1)
                return 1
            cur = os.path.join(tmp, "picked.%d.txt" % n)
            os.replace(got, cur)
            print("  picked up an eraser", flush=True)
            now = run.state(cur, steps=offset + last_step(cur))
        sides = ["L", "R"] if now["kid"] and now["kid"][0] < 400 else ["R", "L"]
        hit = None
        for side in sides:
            at = os.path.join(tmp, "ledge.txt")
            if not any(run.find(cur, goals, at, budget) and steady(run, open(at).read(), since, offset, tmp)
                       for goals, budget in ((LEDGE[side], 40), (CLIMB[side], 60),
                                             (["alive=30"] + LEDGE[side], 40))):
                print("  no steady way to the %s ledge" % side, flush=True)
                continue
            s0 = last_step(at)
            hp0 = run.state(at, steps=offset + s0)["hp"]
            face = "right" if side == "L" else "left"
            for delay in (0, 1, 3, 5, 8, 12, 16, 20, 26, 32, 40):
                for rise in (15, 11, 19):
                    s = s0 + delay
                    text = open(at).read().rstrip("\n") + "\n%d %s\n%d-%d jump\n%d shoot\n" % (
                        s, face, s + 2, s + 22, s + 2 + rise)
                    cand = os.path.join(tmp, "try.txt")
                    open(cand, "w").write(text)
                    # Alive when the jump ends and the boss hit: the way away from the
                    # apples after the throw is searched, not written.
                    up = run.state(cand, steps=offset + s + 23)
                    r = run.state(cand, steps=offset + s + 2 + rise + 25)
                    if up["death"] != base["death"] or not up["kid"] or r["hp"] >= hp0:
                        continue
                    away = os.path.join(tmp, "away.txt")
                    if run.find(cand, ["alive=80"], away, 25) and \
                            steady(run, open(away).read(), since, offset, tmp):
                        hit = open(away).read()
                        break
                if hit:
                    break
            if hit:
                break
        if not hit:
            # Drop the pick-up leg that led nowhere and wait before it, so the next
            # search meets the pick-up and the attacks at another time.
            w = wait(run, before_pick, since, offset, tmp) if waits < a.waits else None
            if w:
                waits += 1
                cur = os.path.join(tmp, "waited.%d.%d.txt" % (n, waits))
                os.replace(w, cur)
                print("  waited before the pick-up, after a hit failed", waits, flush=True)
                continue
            print("no hit found for hit", n + 1)
            return 1
        n, waits = n + 1, 0
        cur = "%s.%d.txt" % (a.out, n)
        open(cur, "w").write(hit)
        open(a.out, "w").write(hit)
        print("hit", n, "boss health", run.state(cur, steps=offset + last_step(cur))["hp"], flush=True)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
