#!/usr/bin/env python3
"""Adds to each tracked source file the include lines of the generated id headers
(assets/ids/<manifest>.h, assets/rooms.h) for the names it uses and does not yet
include. For code written before the ids were split, or a file that starts using
another manifest's names: `tools/assetgen/add_id_includes.py [BUILD_DIR]`, after a
build has generated the headers. Only include lines are added; nothing else moves."""
import re, os, sys, glob, subprocess, collections
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
gen = os.path.join(sys.argv[1] if len(sys.argv) > 1 else 'build', 'gen/assets')
owner = collections.defaultdict(list)
for p in sorted(glob.glob(gen + '/ids/*.h')):
    stem = os.path.basename(p)[:-2]
    for n in re.findall(r'extern const int (\w+);', open(p).read()):
        owner[n].append(stem)
rooms = set(re.findall(r'extern const int (\w+);', open(gen + '/rooms.h').read()))
files = subprocess.check_output(['git', 'ls-files', '*.cpp', '*.h']).decode().split()

def strip(s):
    s = re.sub(r'//[^\n]*', '', s)
    s = re.sub(r'/\*.*?\*/', '', s, flags=re.S)
    s = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', s, flags=re.S)
    s = re.sub(r'"(\\.|[^"\\\n])*"', '""', s)
    s = re.sub(r"'(\\.|[^'\\\n])*'", "''", s)
    return s

def home(f):
    parts = f.split('/')
    return {'_'.join(parts[i:j]) for i in range(len(parts)) for j in range(i + 1, len(parts))}

def insert(src, incs):
    lines = src.split('\n')
    # only the file's head: includes further down belong to the code around them
    head = next((i for i, l in enumerate(lines)
                 if l.strip() and not l.startswith(('#', '//', '/*', ' *'))), len(lines))
    quoted = [i for i, l in enumerate(lines[:head]) if l.startswith('#include "')]
    if quoted:
        # the last block of project includes in the head, kept in order
        end = quoted[-1]
        start = end
        while start - 1 >= 0 and lines[start - 1].startswith('#include "'):
            start -= 1
        # each new line goes before the first existing line that sorts after it
        for inc in sorted(incs, reverse=True):
            at = end + 1
            for i in range(start, end + 1):
                if lines[i] > inc and not (i == start == 0):
                    at = i
                    break
            lines.insert(at, inc)
            end += 1
    else:
        at = max([i for i, l in enumerate(lines[:head]) if l.startswith(('#include', '#pragma once'))] or [-1])
        lines[at + 1:at + 1] = ([''] if at >= 0 else []) + incs
    return '\n'.join(lines)

changed = 0
for f in files:
    if f.startswith('build') or f.startswith('tools/assetgen'):
        continue
    src = open(f, errors='replace').read()
    s = strip(src)
    s_noroomdef = re.sub(r'QLMR_ROOM\(\w+\)', '', s)
    toks = set(re.findall(r'\b[A-Za-z_]\w*\b', s_noroomdef))
    need = set()
    multi = []
    for t in toks:
        o = owner.get(t)
        if not o:
            continue
        if len(o) == 1:
            need.add(o[0])
        else:
            multi.append(o)
    h = home(f)
    for o in multi:
        if need & set(o):
            continue
        mine = [x for x in o if x in h]
        need.add(mine[0] if mine else o[0])
    incs = ['#include "assets/ids/%s.h"' % n for n in sorted(need)]
    if toks & rooms:
        incs.append('#include "assets/rooms.h"')
    incs = [i for i in incs if i not in src]
    if not incs:
        continue
    open(f, 'w').write(insert(src, incs))
    changed += 1
print('files changed', changed)
