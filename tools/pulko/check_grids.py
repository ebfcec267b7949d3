#!/usr/bin/env python3
"""Prints each room's ASCII grid in a room file with its row lengths, to check a layout by eye."""
import re, sys
src = open(sys.argv[1]).read()
for m in re.finditer(r'QLMR_ROOM\((\w+)\)(.*?)\n}\n', src, re.S):
    rows = re.findall(r'^\s*"([^"]*)",?$', m.group(2), re.M)
    rows = [x for x in rows if len(x) >= 20 and set(x) <= set('#.^v<>UDZ')]
    bad = [i for i, x in enumerate(rows) if len(x) != 25]
    print(m.group(1), len(rows), 'rows', 'BAD' if bad or len(rows) != 19 else 'ok', bad)
    if len(sys.argv) > 2:
        for i, x in enumerate(rows): print('%2d %s' % (i, x))
