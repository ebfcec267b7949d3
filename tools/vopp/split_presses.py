#!/usr/bin/env python3
"""Leaves room between a jump's release and the next jump press of a route.

A press written on the very step after the last one's release turns into part
of that hold when it comes a step early, so the route report calls both exact.
Where the Kid no longer rises by then, the earlier hold can end a few steps
sooner without changing the run: this shortens each such hold and keeps the
change only when the headless run ends in the very same state.

  tools/vopp/split_presses.py ROUTE.txt OUT.txt [--build build] [--stage 15]
"""
import argparse, json, os, re, subprocess, tempfile

SPAN = re.compile(r"^(\d+)(?:-(\d+))?(\s+jump)(\s*#.*)?$")
GAP = 3  # the next press at least this many steps after the hold's last step


def final_state(game, stage, lines, tmp):
    path = os.path.join(tmp, "r.txt")
    open(path, "w").write("\n".join(lines) + "\n")
    dump = os.path.join(tmp, "d.json")
    if os.path.exists(dump):
        os.remove(dump)
    subprocess.run([game, "--headless", "--stage", stage, "--replay", path, "--dump", dump,
                    "--data-dir", os.path.join(tmp, "data")], capture_output=True)
    subprocess.run(["rm", "-rf", os.path.join(tmp, "data")])
    return open(dump).read() if os.path.exists(dump) else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("route")
    ap.add_argument("out")
    ap.add_argument("--build", default="build")
    ap.add_argument("--stage", default="15")
    a = ap.parse_args()
    game = os.path.join(a.build, "qlmr2")
    tmp = tempfile.mkdtemp(prefix="split_")
    lines = open(a.route).read().rstrip("\n").split("\n")
    want = final_state(game, a.stage, lines, tmp)
    prev = None  # (line index, start, end) of the section's last jump press
    for i, l in enumerate(lines):
        body = l.split("#")[0].strip()
        if body.startswith("@"):
            prev = None
            continue
        m = SPAN.match(l.strip())
        if not m:
            continue
        s, e = int(m.group(1)), int(m.group(2) or m.group(1))
        if prev and s - prev[2] < GAP and prev[2] > prev[1]:
            j, ps, pe = prev
            for ne in range(s - GAP, s - GAP - 3, -1):
                if ne < ps or ne >= pe:
                    continue
                pm = SPAN.match(lines[j].strip())
                cand = list(lines)
                cand[j] = ("%d-%d" % (ps, ne) if ne > ps else "%d" % ps) + pm.group(3) + (
                    "  " + pm.group(4).strip() if pm.group(4) else "")
                if final_state(game, a.stage, cand, tmp) == want:
                    print("line %d: %d-%d -> %s" % (j + 1, ps, pe, cand[j].strip()), flush=True)
                    lines = cand
                    prev = (j, ps, ne)
                    break
            else:
                print("line %d: kept %d-%d before the press at %d" % (j + 1, ps, pe, s), flush=True)
        prev = (i, s, e)
    open(a.out, "w").write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
