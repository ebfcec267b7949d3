#!/usr/bin/env python3
"""Searches the Kid's inputs through the bamboo boss fight, inside a stage run.

usage: fight_search.py PREFIX OUT ENTRY [STEPS [START_PLAN [CHUNKS]]]

PREFIX   a stage-28 replay that ends by entering rGubbBoss1
OUT      where the @rGubbBoss1 section found so far is written, chunk by chunk
ENTRY    the run's step at which the arena is entered (the fight's random draws
         follow the run, so the search plays the whole stage each time)
STEPS    fight steps to cover (default 5620)
START_PLAN, CHUNKS  an earlier OUT to start from, and how many of its chunks

The fight is cut into 20-step chunks; each chunk tries a held direction and a
jump pattern and keeps one after which the Kid lives 20 more idle steps with at
least MINHP hit points (environment, default 6); when none does it backs up.
Uses four runner processes at a time.
"""
import json, os, random, re, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

BIN = os.path.join(os.path.dirname(__file__), '..', '..', 'build', 'qlmr2')
CH, LOOK = 20, 20
H = ['', 'left', 'right']
J = [None, (0, 3), (0, 10), (0, 19), (8, 14), 'flap']
CANDS = [(h, j) for h in H for j in J]


def lines(plan):
    out = []
    for k, (h, j) in enumerate(plan):
        a = 1 + k * CH
        if h:
            out.append(f"{a}-{a + CH - 1} {h}")
        if j == 'flap':
            out += [f"{a + o}-{a + o + 3} jump" for o in (0, 7, 14)]
        elif j:
            out.append(f"{a + j[0]}-{a + j[1]} jump")
    return out


def main():
    prefix = open(sys.argv[1]).read()
    out, entry = sys.argv[2], int(sys.argv[3])
    end = int(sys.argv[4]) if len(sys.argv) > 4 else 5620
    minhp = int(os.environ.get('MINHP', '6'))
    work = tempfile.mkdtemp(prefix='fight_search_')
    random.seed(7)

    def evaluate(plan, tag):
        rep, dmp = f'{work}/r{tag}.txt', f'{work}/d{tag}.json'
        open(rep, 'w').write(prefix + '@rGubbBoss1\n' + '\n'.join(lines(plan)) + '\n')
        steps = entry + len(plan) * CH + LOOK
        subprocess.run([BIN, '--headless', '--stage', '28', '--replay', rep, '--steps', str(steps), '--dump', dmp],
                       capture_output=True)
        d = json.load(open(dmp))
        kid = [i for i in d['instances'] if i['object'] == 'objPlayer']
        if d['room'] != 'rGubbBoss1' or d['globals']['death'] != 0 or not kid:
            return -1
        boss = [i for i in d['instances'] if i['object'] == 'objGubbBoss']
        return boss[0]['vars']['playerHP'] if boss else 99

    plan, tried, fails = [], {}, {}
    if len(sys.argv) > 5:
        keep = int(sys.argv[6]) if len(sys.argv) > 6 else 10**9
        spans = [(int(m[1]), int(m[2]), m[3]) for m in
                 (re.match(r'^(\d+)-(\d+) (\w+)$', l) for l in open(sys.argv[5]).read().splitlines()) if m]
        for k in range(min(max(b for _, b, _ in spans) // CH + 1, keep)):
            a = 1 + k * CH
            h = next((kk for x, _, kk in spans if kk != 'jump' and x == a), '')
            js = [(x - a, y - a) for x, y, kk in spans if kk == 'jump' and a <= x < a + CH]
            plan.append((h, 'flap' if len(js) == 3 else (js[0] if js else None)))
    pool = ThreadPoolExecutor(4)
    while len(plan) * CH < end:
        key = len(plan)
        if key not in tried:
            tried[key] = random.sample(CANDS, len(CANDS))
        cs = tried[key]
        if not cs:  # nothing lives on from here: back up, further after repeated failures
            tried.pop(key, None)
            if not plan:
                sys.exit('no route')
            fails[key] = fails.get(key, 0) + 1
            for _ in range(min(1 if fails[key] < 3 else 4, len(plan))):
                tried.pop(len(plan), None)
                plan.pop()
            continue
        batch, cs[:] = cs[:4], cs[4:]
        hps = list(pool.map(lambda a: evaluate(plan + [a[1]], f"{key}_{a[0]}"), enumerate(batch)))
        best = max(((hp, c) for hp, c in zip(hps, batch) if hp >= minhp), default=None, key=lambda t: t[0])
        if best:
            plan.append(best[1])
            print(len(plan) * CH, best[0], flush=True)
            open(out, 'w').write('@rGubbBoss1\n' + '\n'.join(lines(plan)) + '\n')


if __name__ == '__main__':
    main()
