#!/usr/bin/env python3
"""Plays a replay headless to each of several steps and prints where the Kid is:
room, x, y, vspeed, gravity sign, frozen. For writing the stage's route by hand.
usage: trace.py REPLAY FROM TO [EVERY] [--stage N | --room NAME]"""
import json, subprocess, sys, tempfile, os
from concurrent.futures import ThreadPoolExecutor
args = sys.argv[1:]
start = ['--stage', '0']
if '--room' in args:
    i = args.index('--room'); start = ['--room', args[i + 1]]; del args[i:i + 2]
if '--stage' in args:
    i = args.index('--stage'); start = ['--stage', args[i + 1]]; del args[i:i + 2]
rep, a, b = args[0], int(args[1]), int(args[2])
every = int(args[3]) if len(args) > 3 else 1
def run(n):
    fd, path = tempfile.mkstemp(suffix='.json'); os.close(fd)
    subprocess.run(['build/qlmr2', '--headless', *start, '--replay', rep, '--steps', str(n), '--dump', path],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        d = json.load(open(path))
    except Exception:
        return n, 'no dump'
    finally:
        os.unlink(path)
    k = [i for i in d['instances'] if i['object'] in ('objPlayer',)]
    g = d['globals']
    if not k:
        return n, '%s no kid' % d['room']
    k = k[0]
    return n, '%-11s x %7.2f y %7.2f vs %6.2f grav %2d fz %d dj %d' % (
        d['room'], k['x'], k['y'], k['vspeed'], g.get('grav', 0), k['vars']['frozen'], k['vars']['djump'])
with ThreadPoolExecutor(4) as ex:
    for n, s in ex.map(run, range(a, b + 1, every)):
        print(n, s)
