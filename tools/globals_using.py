#!/usr/bin/env python3
"""Lists global fields declared by more than one subsystem's globals header and
writes `using` lines into frame/globals.h so the earlier part (frame first)
wins instead of the access being ambiguous."""
import re, sys, pathlib
root = pathlib.Path(__file__).resolve().parent.parent
parts = [("GlobalsFrame", "frame/globals_frame.h"), ("GlobalsPlayer", "player/globals_player.h"),
         ("GlobalsGimmicks", "gimmicks/globals_gimmicks.h"), ("GlobalsStageflow", "stageflow/globals_stageflow.h"),
         ("GlobalsMenus", "hub/menus/globals_menus.h"), ("GlobalsLobby", "hub/lobby/globals_lobby.h"),
         ("GlobalsDoors", "hub/doors/globals_doors.h"), ("GlobalsCosmetics", "hub/cosmetics/globals_cosmetics.h"), ("GlobalsStages", "stages/globals_stages.h"),
         ("GlobalsPulko", "stages/pulko/globals_pulko.h"), ("GlobalsBrumolt", "stages/brumolt/globals_brumolt.h"),
         ("GlobalsStar", "star/globals_star.h"), ("GlobalsFinal", "final/globals_final.h"),
         ("GlobalsTallimor", "stages/tallimor/globals_tallimor.h"),
         ("GlobalsDoxenulvy", "stages/doxenulvy/globals_doxenulvy.h"),
         ("GlobalsGuk", "stages/guk/globals_guk.h"),
         ("GlobalsRuvo", "stages/ruvo/globals_ruvo.h"),
         ("GlobalsTobb", "stages/tobb/globals_tobb.h"),
         ("GlobalsTulmo", "stages/tulmo/globals_tulmo.h"),
         ("GlobalsMirvo", "stages/mirvo/globals_mirvo.h")]

def split_top(s):
    out, depth, cur = [], 0, ''
    for ch in s:
        if ch in '({<[': depth += 1
        elif ch in ')}>]': depth -= 1
        if ch == ',' and depth == 0:
            out.append(cur); cur = ''
        else: cur += ch
    out.append(cur)
    return out

def fields(path):
    src = (root / path).read_text()
    src = re.sub(r'//[^\n]*', '', src)
    src = re.sub(r'/\*.*?\*/', '', src, flags=re.S)
    names = set()
    # statements inside struct bodies, at depth 1
    depth = 0; stmt = ''
    for ch in src:
        if ch == '{':
            if depth >= 1: stmt += ch
            depth += 1
            if depth == 1: stmt = ''
            continue
        if ch == '}':
            depth -= 1
            if depth >= 1: stmt += ch
            continue
        if depth == 1 and ch == ';':
            s = ' '.join(stmt.split()); stmt = ''
            if not s or '(' in s.split('=')[0] or s.startswith(('using', 'static', 'QLMR', 'friend', 'public', 'private')):
                continue
            m = re.match(r'((?:const\s+)?(?:[\w:]+(?:<.*?>)?))\s+(.*)$', s)
            if not m: continue
            for part in split_top(m.group(2)):
                n = re.match(r'\s*(\w+)', part)
                if n: names.add(n.group(1))
        elif depth >= 1:
            stmt += ch
    return names

owner = {}
dups = []
for struct, path in parts:
    if not (root / path).exists(): continue
    for n in sorted(fields(path)):
        if n in owner:
            dups.append((n, owner[n]))
        else:
            owner[n] = struct
lines = sorted(set(f"  using {o}::{n};" for n, o in dups))
g = (root / "frame/globals.h").read_text()
begin, end = "  // BEGIN shared-name resolution (tools/globals_using.py)\n", "  // END shared-name resolution\n"
block = begin + "".join(l + "\n" for l in lines) + end
if begin in g:
    g = g[:g.index(begin)] + block + g[g.index(end) + len(end):]
else:
    g = g.replace("  void dump(engine::VarSink& s) const {", block + "  void dump(engine::VarSink& s) const {")
(root / "frame/globals.h").write_text(g)
print(f"{len(lines)} shared names")
