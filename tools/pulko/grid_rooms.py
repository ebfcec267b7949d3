#!/usr/bin/env python3
"""Writes stages/pulko/rooms_grid.cpp: the 42 grid rooms of the gravity-floor stage.

Every room is a screen walled in on its border, opened where its exits are
(the connection table below); inside, each room lists its own geometry as
filled rectangles of cells, then its anchored instances. Run from the repo root.
Legend: # block, ^ v < > spikes, U D gravity platforms, Z zero gravity, R rising air,
d u lifts down and up."""
import sys

W, H = 25, 19
EDGE = {'left', 'right', 'top', 'bottom'}

# (room, edge, from, to, target or None for a grid changer, warpX, warpY)
EXITS = {
    '5050': [('bottom', 320, 480), ('top', 384, 416, 'rPulkoF12', 0, 0, 1)],
    '5051': [('bottom', 448, 512), ('top', 320, 480)],
    '5052': [('left', 352, 544), ('top', 448, 512)],
    '4952': [('bottom', 32, 128), ('right', 352, 544), ('top', 64, 768)],
    '4951': [('bottom', 64, 768)],
    '4953': [('bottom', 320, 480), ('top', 32, 128)],
    '4954': [('bottom', 352, 448), ('left', 224, 320), ('right', 256, 352), ('top', 320, 480)],
    '4854': [('left', 0, 128), ('right', 224, 320)],
    '4955': [('bottom', 672, 768), ('top', 352, 448)],
    '5054': [('left', 256, 352), ('right', 288, 320)],
    '4754': [('bottom', 384, 704), ('left', 256, 384), ('right', 32, 128)],
    '4755': [('top', 384, 704)],
    '4654': [('left', 352, 416), ('right', 256, 384)],
    '4554': [('left', 256, 352), ('right', 352, 416), ('top', 64, 96)],
    '4454': [('bottom', 96, 128), ('right', 256, 352)],
    '4455': [('bottom', 416, 768), ('top', 96, 128)],
    '4456': [('bottom', 32, 192, 'rPulko4954', 384, 0), ('top', 416, 768)],
    '4553': [('bottom', 64, 96), ('top', 32, 64), ('top', 672, 768)],
    '4552': [('bottom', 32, 64), ('bottom', 672, 768), ('top', 32, 64)],
    '4551': [('top', 736, 768, 'rPulko4954', 400, 0)],
    '4555': [('right', 480, 544), ('top', 64, 96, 'rPulko5354', 752, 608)],
    '4655': [('bottom', 544, 576), ('left', 480, 544)],
    '4656': [('left', 480, 576), ('top', 544, 576)],
    '4556': [('bottom', 384, 448), ('right', 480, 576)],
    '4557': [('bottom', 288, 320, 'rPulko4954', 400, 0), ('top', 384, 448)],
    '4956': [('bottom', 672, 768), ('top', 672, 768)],
    '4957': [('bottom', 32, 64), ('top', 672, 768)],
    '4958': [('bottom', 384, 416), ('left', 480, 576), ('top', 32, 64)],
    '4858': [('right', 480, 576), ('top', 32, 64)],
    '4857': [('bottom', 32, 64), ('left', 32, 128)],
    '4757': [('bottom', 32, 128, 'rPulko4954', 400, 0), ('right', 32, 128)],
    '4959': [('right', 64, 128), ('top', 384, 416)],
    '5059': [('bottom', 672, 768), ('left', 64, 128)],
    '5060': [('bottom', 224, 288), ('top', 672, 768)],
    '5061': [('left', 544, 576), ('top', 224, 288)],
    '4961': [('right', 544, 576), ('top', 736, 768, 'rPulko4954', 400, 0)],
    '5058': [('left', 480, 576, 'rPulko5354', 800, 240), ('right', 96, 160)],
    '5158': [('bottom', 32, 64), ('left', 96, 160)],
    '5159': [('bottom', 384, 480, 'rPulko4954', 400, 0), ('top', 32, 64)],
    '5154': [('left', 288, 320), ('right', 512, 576)],
    '5254': [('left', 512, 576), ('right', 480, 544)],
    '5354': [('bottom', 736, 768, 'rPulko4555', 80, 0), ('right', 160, 256, 'rPulko5058', 0, 560), ('top', 640, 704)],
}
# Openings with no changer of their own: the far side's changer brings the Kid in.
ENTRY_ONLY = {'5354': [('left', 480, 544)]}
# Strips that lie over solid blocks and stay closed.
CLOSED = {('5354', 'top', 640, 704)}

CLOUDS = {'4854', '4951', '4952', '4953', '4954', '4955', '5050', '5051', '5052'}

# Flip walls: (kind, column, row, two cells tall).
FLIPS = {
    '4959': [('R', 1, 15, 1), ('R', 6, 15, 1), ('L', 4, 15, 1), ('L', 8, 1, 0), ('L', 17, 2, 0), ('L', 17, 6, 0),
             ('L', 23, 10, 0), ('L', 23, 13, 1)],
    '5059': [('R', 1, 15, 1), ('R', 14, 2, 1), ('R', 14, 10, 0), ('R', 21, 8, 0), ('R', 21, 12, 1), ('L', 8, 2, 0),
             ('L', 12, 9, 0), ('L', 23, 2, 1)],
    '5060': [('R', 1, 4, 1), ('R', 3, 11, 0), ('R', 21, 9, 1), ('L', 23, 1, 1), ('L', 23, 9, 0), ('L', 23, 12, 0),
             ('L', 8, 11, 1), ('L', 3, 13, 0)],
    '5061': [('L', 19, 7, 1), ('R', 23, 1, 1), ('R', 1, 15, 1), ('R', 21, 10, 1), ('R', 12, 4, 0), ('R', 21, 13, 0)],
    '4961': [('R', 2, 16, 1), ('R', 6, 6, 0), ('L', 11, 6, 1), ('L', 12, 13, 0), ('L', 18, 12, 1)],
}


def gates(lines):
    """Vertical gravity lines, (column, first row, rows tall), each in the middle of its column."""
    return '\n  '.join('r.place<objPulkoGravLineV>(%d, %d).yscale = %d;' % (32 * c + 14, 32 * rw, n)
                        for c, rw, n in lines)


def flips(name):
    out = []
    for kind, c, rw, tall in FLIPS[name]:
        line = 'r.place<objPulkoShootWallFlipBruh%s>(%d, %d)' % (kind, 32 * c, 32 * rw)
        out.append(line + ('.yscale = 2;' if tall else ';'))
    return out


# Each room: its geometry as (c1, r1, c2, r2, char) rectangles over the walled
# room, and its anchored instances as C++ lines.
ROOMS = {}


def room(name, *fills, place=()):
    ROOMS[name] = (fills, list(place))


def drawn(name, rows, place=()):
    """A room drawn whole as its map, border and openings included."""
    assert len(rows) == H and all(len(row) == W for row in rows), name
    ROOMS[name] = (rows, list(place))


# The slow drop: in from the tower onto the landing under the low teeth,
# and off its end into the still air, which holds the speed of his step
# off it; he sinks left of the spiked bar from the right wall, crosses
# right in time over the one from the left wall below it, past the teeth on
# the walls, and lines up to leave the air's foot over the gap between the
# floor's spikes.
drawn('5050', [
    '############.############',
    '############.############',
    '#######...v...v...#######',
    '#######...........#######',
    '#######...........#######',
    '#######....##############',
    '#######ZZZZZZZ###########',
    '#######ZZZZ^^^###########',
    '#######ZZZZ##############',
    '#######ZZZZZZZZZ#########',
    '#######>ZZZZZZZZ#########',
    '#######ZZZZZZZZ<#########',
    '#######ZZZZZZZZZ#########',
    '#######^^^^ZZZZZ#########',
    '###########ZZZZ<#########',
    '##########ZZZZZZ#########',
    '##########.....^#########',
    '##########.....##########',
    '##########.....##########',
], place=['r.place<objBlockInvis>(384, -96, [](objBlockInvis& b) {\n'
            '    // Open for a Kid falling in from the tower; shut behind one who rises in with flipped gravity.\n'
            '    if (req(global.grav, 1))\n      b.instance_destroy();\n    else\n      b.alarm[0] = 10;\n  });'])
# The lift well: off the rock's edge into the lift that lowers him down the
# well, sidestepping the teeth that jut from either side of it, then along
# the low hall, one jump at a time under its teeth, over its spikes to the
# hole; the lift at the hall's end takes him back up through the rock.
# East of the way in, a mouth in the shelf drops into a hollow of the rock:
# a ledge under the mouth to climb back out by, spikes on the far floor.
drawn('5051', [
    '##########.....##########',
    '#.......................#',
    '#.......................#',
    '#.dddd..................#',
    '#.dddd...^..............#',
    '#.dddd.#########...##uu##',
    '##dddd####.........##uu##',
    '##dd<<####.........##uu##',
    '##dddd####.....###.##uu##',
    '##dddd####.........##uu##',
    '##>>dd####^^^^.....##uu##',
    '##dddd###############uu##',
    '##dd<<###############uu##',
    '##dddd...v..v...v....uu.#',
    '##dddd...............uu.#',
    '##...................uu.#',
    '##...................uu.#',
    '##......^..^^...^^^^.uu.#',
    '##############..#########',
])
# Two rings across a bed of spikes: in from above onto the rock, right over
# its spike short of the teeth and down the shaft beyond it; from the foot
# of the shaft a jump into the first ring turns him over onto the rock's
# underside, and he walks it left over the spikes hung under it, high over
# the bed; off its end he falls up through the second ring, which turns him
# back to drop by the way out.
drawn('5052', [
    '##############..#########',
    '##########.........vv...#',
    '##########..............#',
    '##########..............#',
    '##########........^.....#',
    '######################..#',
    '######################..#',
    '######################..#',
    '######################..#',
    '#..###################..#',
    '#..###################..#',
    '...###################..#',
    '.......v....v....v......#',
    '........................#',
    '........................#',
    '........................#',
    '...^^^^^^^^^^^^^^^^^^...#',
    '#########################',
    '#########################',
], place=['r.place<objPulkoGravCircle>(672, 448);', 'r.place<objPulkoGravCircle>(32, 288).xscale = 2;'])
# The updraft: over the spikes into the rising air, held in it clear of the
# teeth on its left (steer for the shelf too soon and he meets them), up out
# of its top under the hung tooth, across to the shelf and down
# beside the spikes into the way down. A jump on the shelf meets the lift up
# to the lookout above.
drawn('4952', [
    '##...uuuu...............#',
    '#....uuuu...............#',
    '#....uuuu...............#',
    '#....uuuu...............#',
    '#....uuuu...............#',
    '#....uuuu...............#',
    '#....uuuu...............#',
    '#.............v.........#',
    '#.......................#',
    '#....#####..............#',
    '#..........RRR..........#',
    '#.........>RRR...........',
    '#.........#RRR...........',
    '#.........>RRR...........',
    '#..........RRR...........',
    '#..........RRR...........',
    '#...^^^^^^^RRR.^^^^......',
    '#...#####################',
    '#...#####################',
])
# The lookout at the top of the lift: off the lift onto the low lane and
# right along it over its spikes and under its tooth, up off the step at
# its end to the high floor and back left along it over its spikes to the
# ring, which turns him over onto the roof; right along it over the spikes
# hung from it, past the upside-down save, to the platform in the corner
# that turns him back to fall down the side and out the way he came.
drawn('4951', [
    '#########################',
    '#.....v.....v.....v....D#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......^.....^.........#',
    '######################..#',
    '#####...........v.......#',
    '#####...................#',
    '#####........^.....^..#.#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '#####uuuu#############..#',
    '##...uuuu...............#',
], place=['r.place<objPulkoGravCircle>(64, 128);', 'r.place<objPulkoSaveFlip>(640, 32);'])
# Three floors down, each pair of spikes crossed by a low hop and a second
# jump kept under the teeth over it: off the ledge onto the first floor and
# over its two pairs under the teeth hung from the rock above (a full jump
# meets them), down the gap at its end past the tooth beside it; back along
# the low second under its teeth, over its pair and down the gap at the
# other end past the tooth over it; and over the long bed of the bottom
# floor with the second jump kept under its row of teeth into the way down.
drawn('4953', [
    '#...#####################',
    '#.......#################',
    '#.......#################',
    '#.......#################',
    '#####...vv....vv........#',
    '#.......................#',
    '#.......................#',
    '#.......^^....^^........#',
    '###################..####',
    '#.....v.....vvv...v.....#',
    '#.......................#',
    '#........^^.............#',
    '###..####################',
    '#.v...vvvv..............#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#....^^^^^..............#',
    '##########.....##########',
])
# The hub: the landing under the top, and each way out asks one thing: west,
# a hop kept short under the teeth over the gap in the floor; east, a leap
# over the pit and the spike on the far bank; south, a drop down the pit
# swinging in under the floor, clear of the spikes at its foot.
drawn('4954', [
    '##########.....##########',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '##########..............#',
    '#.....vvvv..............#',
    '........................#',
    '.........................',
    '..........#####..........',
    '########..#####..^.......',
    '#................########',
    '#................########',
    '#................########',
    '#................########',
    '#................########',
    '#.......^^.....^^########',
    '###########...###########',
    '###########...###########',
], place=['r.place<objPulkoEndElevator>(368, 192);',
            'r.place<objPulkoTransition2>(0, 0);',
            'r.place<objPulkoSave>(160, 288);',
            'r.place<objPulkoWarpForward>(32, 256, [](objPulkoWarpForward& w) { warp(w, 9, rPulko4554, 48, 336); });',
            'r.place<objPulkoWarpForward>(384, 448, [](objPulkoWarpForward& w) { warp(w, 10, rPulko4958, 400, 304); });',
            'r.place<objPulkoWarpForward>(736, 288, [](objPulkoWarpForward& w) { warp(w, 11, rPulko5354, 592, 306); });'])
# ---- west ----
# A climb by turns from the door by the hub to the way out above: down the
# shaft past the spike on its wall (hold towards it and he meets it), left
# along the low lane over its spikes and under its teeth, up at its end
# clear of the spiked wall, right along the middle lane and up through the
# gap past the teeth before it, left along the top lane and up through the
# hole by its far end onto the ledge of the way out.
drawn('4854', [
    '.########################',
    '.......##################',
    '.......##################',
    '.......##################',
    '###...###################',
    '#.........vv........#####',
    '#...................#####',
    '#.....^......^......#....',
    '#################...#....',
    '#..........vv..vv...#....',
    '#...................#...#',
    '#......^............#...#',
    '#...#################>..#',
    '#.......v.....vv........#',
    '#>......................#',
    '#....^.....^^.....^.....#',
    '#########################',
    '#########################',
    '#########################',
])
# Down by turns from the high door: left along the top lane over its
# spikes and under its teeth, right along the middle lane the same way, and
# left along the low lane under its teeth, over the hole down to the dead
# end below and over its spike to the way out.
drawn('4754', [
    '########################.',
    '#.......v.....v..........',
    '#........................',
    '#....^.....^.....^.......',
    '#..######################',
    '#.....v.....v.....v.....#',
    '#.......................#',
    '#........^.....^........#',
    '.#####################..#',
    '....v......v........v...#',
    '........................#',
    '.......^................#',
    '###############..########',
    '############..........###',
    '############..........###',
    '############..........###',
    '############..........###',
    '############..........###',
    '############..........###',
])
# The dead end under the hole: down the shaft, left along the floor over
# its spikes and under its tooth to the platform in the corner, which turns
# him over to fall up the slot to the roof; right along it over the spikes
# hung from it, short of the tooth below, to fall up the way he came.
drawn('4755', [
    '############..........###',
    '#...v.....v...........###',
    '#.....................###',
    '#......^..............###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.##########..........###',
    '#.....v...............###',
    '#.....................###',
    '#U.^.....^..^.........###',
    '#########################',
    '#########################',
])
# The lift between the lanes: in along the low lane over its spike and
# under its tooth, a jump off its end over the spiked pit into the rising
# lift, which carries him up (too long in it and he meets the teeth over its
# top); off it onto the top lane and left over its spike, and down the
# three lanes of the left by turns to the way out.
drawn('4654', [
    '#########################',
    '#......v..vvv.###########',
    '#.............###########',
    '#...^.....uuu.###########',
    '#..#######uuu.###########',
    '#......v.#uuu.###########',
    '#........#uuu.###########',
    '#........#uuu.###########',
    '#...^....#uuu......v.....',
    '#######..#uuu............',
    '#v.......#uuu............',
    '.........#uuu....^.......',
    '....^....#uuu.###########',
    '##########uuu.###########',
    '##########uuu.###########',
    '##########uuu.###########',
    '##########uuu.###########',
    '##########^^^^###########',
    '#########################',
])
# The warp on the ledge: the pit is too wide to jump, so he turns over at its
# edge and falls up to the roof, walks its underside left hopping the teeth
# (a double hop meets the spiked pillar), turns back at its end and drops
# onto the ledge, through the warp and out. From the hub, a jump by the warp
# turns him over again and up the shaft to the maze.
drawn('4554', [
    '##.######################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#....D..vv..vv.....vv...#',
    '#.......................#',
    '........................#',
    '........................#',
    '..U........^^...........#',
    '#######....##............',
    '#######....##....U.......',
    '#######....##....########',
    '#######....##....########',
    '#######....##....########',
    '#######^^^^##^^^^########',
    '#########################',
    '#########################',
], place=['r.place<objPulkoWarpBack>(32, 288, [](objPulkoWarpBack& w) { warp(w, 9, rPulko4954, 400, 272); });',
          'r.place<objPulkoWarpArrowIndicator>(32, 224);',
          'r.place<objPulkoSave>(576, 384);'])
# Three lanes by turns round the still air: in from the hub's side over
# the step and up the corridor to the top lane, left along it to the bed
# of spikes, where he jumps into the still air over it at the top of his
# jump, so that it carries him level across between the teeth and the bed
# (too early and he rises into the teeth, too late and he sinks onto the
# bed); down off its end to the middle lane, right along it over its
# spikes and under its teeth, down the hole past the spike on its wall
# (turn too soon and he meets it), and left along the low lane over its
# spikes and under its teeth to the way down.
drawn('4454', [
    '#########################',
    '#........vvvvv..........#',
    '#........ZZZZZ..........#',
    '#........ZZZZZ..........#',
    '#........ZZZZZ..........#',
    '#........ZZZZZ..........#',
    '#........^^^^^..........#',
    '#...##################..#',
    '#........v.....v.....#...',
    '#....................#...',
    '#.....^.....^........#.#.',
    '####################..###',
    '###################>..###',
    '#......v......v.........#',
    '#.......................#',
    '#.......................#',
    '#....^.....^.....^......#',
    '###.#####################',
    '###.#####################',
])
# Over and back: off the save shelf's end he falls onto the gravity line
# hung over the spiked pit (steer under the shelf and he misses it), falls up
# under the high shelf and off its near end to the roof, creeps along the roof
# hopping its teeth over the spiked shelf, and the platform in the
# corner drops him again: he steers left of the ledge, where something lives,
# and short of the teeth on the wall, into the way down.
drawn('4455', [
    '###.#####################',
    '#..........v...v.....DD.#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#........^^^^^^^^^......#',
    '#........#########......#',
    '#....^......#...........#',
    '#########...#...........#',
    '#...........#...........#',
    '#...........#...........#',
    '#...........#...........#',
    '#...........#...........#',
    '#...........#......######',
    '#...........#...........#',
    '#...........#>..........#',
    '#...........#>..........#',
    '#^^^^^^^^^^^#...........#',
    '#############...........#',
], place=['r.place<objPulkoGravLineH>(288, 416).xscale = 3;',
          'r.place_index(objPulkoYo::kIndex, 640, 416).xscale = 2.2;', 'r.place<objPulkoSave>(64, 224);'])
# Down by turns to the first item: from the fall in, left along the top
# lane over its spikes and under its tooth and down off its end; right
# along the middle lane to the pit of spikes filled with still air under a
# row of teeth: walked into, the air holds him level across it, while a
# jump in it carries him on up into the teeth; down at the lane's end and
# left along the low lane over its spikes and under its teeth, off its end
# through the item into the way out.
drawn('4456', [
    '#############...........#',
    '#.......v...............#',
    '#.......................#',
    '#.......................#',
    '#....^.....^............#',
    '#..######################',
    '#.........vvvvv.........#',
    '#.........ZZZZZ.........#',
    '#.........ZZZZZ.........#',
    '#.....^...ZZZZZ...^.....#',
    '##########ZZZZZ#######..#',
    '##########^^^^^#######..#',
    '######################..#',
    '#........v.....v........#',
    '#.......................#',
    '#.....^.....^.....^.....#',
    '#...#####################',
    '#.....###################',
    '#.....###################',
], place=['r.place<objPulkoItem>(96, 480, [](objPulkoItem& k) { k.i = 0; });'])
# ---- north of the west branch ----
# Upside down, by turns to the maze: up out of the shaft onto the low
# lane's roof and right along it over the spikes hung under it, short of
# the teeth below, up off its end to the middle lane's roof and back left
# along it the same way, up through the gap to the top lane and left over
# its spike into the way up. Right from the gap instead, past its spike and
# its tooth, he rises to the maze's other door.
drawn('4553', [
    '#.###################...#',
    '#....v........v...v.....#',
    '#.......................#',
    '#...............^.......#',
    '#########..##############',
    '#########...v.....v.....#',
    '#########...............#',
    '#########......^........#',
    '######################..#',
    '######################..#',
    '#.....v.....v.....v.....#',
    '#.......................#',
    '#........^.....^........#',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '##.######################',
])
# The gravity maze: in up along the shelf's underside, up the shaft, along the
# roof into the maze, whose touch drops him onto the shelf's top to walk back
# to the platform that lifts him out.
drawn('4552', [
    '#.#######################',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#...................#...#',
    '#...................#...#',
    '#..................<#...#',
    '#..................<#...#',
    '#...................#...#',
    '#...................#...#',
    '#...................#...#',
    '#..U....^^...^^.....#...#',
    '#################...#...#',
    '#.........v.........#...#',
    '#...................#...#',
    '#...................#...#',
    '#.......^^^^^.......#...#',
    '#..##############...#...#',
    '#.###################...#',
], place=['r.place<objPulkoGravLineH>(160, 32, [](objPulkoGravLineH& g) { g.sprite_index = sprPulkoGravMaze; });',
          'r.place<objPulkoSaveFlip>(64, 416);'])
# Turned over and back by turns: in falling up, he walks the low lane's
# roof right over the spikes hung under it, short of the teeth below, and
# falls up off its end to the middle lane's roof; the platform there turns
# him back onto its floor, and he goes left over its spikes under its teeth
# through the item to the platform at its end, which turns him over again
# to fall up to the roof and walk it right over its spikes, short of the
# teeth below, to the way out.
drawn('4551', [
    '#######################.#',
    '#.....v.....v.....v.....#',
    '#.......................#',
    '#........^.....^........#',
    '#..######################',
    '#..######################',
    '#.........v...v.....D...#',
    '#.......................#',
    '#.......................#',
    '#.U....^.........^......#',
    '#######################.#',
    '#######################.#',
    '#######################.#',
    '#.....v.....v.....v.....#',
    '#.......................#',
    '#........^.....^........#',
    '#.#######################',
    '#.#######################',
    '#.#######################',
], place=['r.place<objPulkoItem>(384, 288, [](objPulkoItem& k) { k.i = 1; });'])
# ---- east ----
# The still air keeps the speed he enters it with: he jumps into the field
# from the ledge under the low roof and rises at that speed, steering right
# at once, clear of the tooth under the stub at its edge; walk in and he
# sinks onto the spikes. At the roof he drifts out over the high shelf,
# stops his fall short of its spike, hops it under the teeth and drops off
# its end to the way out under the spiked wall.
drawn('5054', [
    '#########################',
    '#####ZZZZZZZZ...........#',
    '#####ZZZZZZZZ...##......#',
    '#####ZZZZZZZZ...vv......#',
    '#####ZZZZZZZZ...........#',
    '#####ZZZZZZZZ...........#',
    '######ZZZZZZZ..^........#',
    '#####vZZZZZZZ#######...<#',
    '.....ZZZZZZZZ#######...<#',
    '.............#######.....',
    '.............############',
    '#####........############',
    '#####........############',
    '#####^^^^^^^^############',
    '#########################',
    '#########################',
    '#########################',
    '#########################',
    '#########################',
], place=['r.place<objPulkoSave>(96, 320);'])
# Down by turns: right along the high lane over its spikes and under its
# teeth, down the gap at its end, back left along the middle lane and down
# the gap by the wall, and right along the low lane to the way out.
drawn('5154', [
    '#########################',
    '#########################',
    '#########################',
    '#########################',
    '#########################',
    '#########################',
    '#########################',
    '#.........v.......v.....#',
    '#.......................#',
    '......^.......^.........#',
    '#####################...#',
    '#....v.......v..........#',
    '#.......................#',
    '#........^.......^......#',
    '#..######################',
    '#..........v.......v....#',
    '#........................',
    '#......^.......^.........',
    '#########################',
])
# Four flip gates: up under the shelf, down past its spikes, up to the roof
# where the shelf ends, and down onto the step to the way out.
drawn('5254', [
    '#########################',
    '#...................vv..#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.....###########.......#',
    '#.........vv............#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#........................',
    '....................^^...',
    '.........^^^^^.....######',
    '#########################',
], place=[gates([(6, 10, 8), (14, 10, 8), (17, 1, 17), (23, 1, 15)]),
          'r.place<objPulkoSaveFlip>(224, 320);'])
# Turned over twice on the way to the warp: right along the low lane over
# its spikes and under its teeth to the platform that turns him over, back
# along the lane's roof over the teeth, now under him, up off its end to
# the rock's underside, right along it over its teeth and off its end up
# through the warp to the roof; the platform there turns him back, and he
# drops past the spike on the ledge into the chute down to the way out.
# Come back by the warp from the hub, he lands on that ledge: a jump
# straight up meets the warp again, and the way on is a double jump over
# the spike and the chute to the door in the right wall.
drawn('5354', [
    '#########################',
    '##################..D...#',
    '##################......#',
    '##################......#',
    '##################......#',
    '##################.......',
    '##################.......',
    '##################.......',
    '#.....v.....v...........#',
    '#....................^..#',
    '#...............#######.#',
    '#........^.....^..#####.#',
    '#...###################.#',
    '#........v.....v......#.#',
    '#.....................#.#',
    '......................#.#',
    '.......^....^.....UU..#.#',
    '#######################.#',
    '#######################.#',
], place=['r.place<objPulkoWarpBack>(576, 224, [](objPulkoWarpBack& w) { warp(w, 11, rPulko4954, 752, 336); });',
            'r.place<objPulkoWarpArrowIndicator>(608, 192);',
            'r.place<objPulkoSave>(64, 512);'])
# Down by turns over the rising air: from the fall in, right along the top
# lane over its spikes and under its teeth and down off its end; left along
# the middle lane to the pit of spikes, whose rising air bears him up as he
# walks off into it and carries him across under the teeth (a jump in it
# throws him into them); down off the lane's end by the save and right along
# the low lane over its spikes and under its teeth to the way out.
drawn('4555', [
    '##.######################',
    '#.........v.....v.......#',
    '#.......................#',
    '#.......................#',
    '#......^.....^.....^....#',
    '######################..#',
    '######################..#',
    '#........vvvvvv.........#',
    '#.......................#',
    '#.......................#',
    '#...^....RRRRRR...^.....#',
    '#..######RRRRRR##########',
    '#..######^^^^^^##########',
    '#..######################',
    '#.....v.....v.....v.....#',
    '#........................',
    '#........^.....^.........',
    '#########################',
    '#########################',
], place=['r.place<objPulkoSave>(64, 512);'])
# Under the roof past a floor of spikes: he turns over on the platform by the
# way in, walks the roof's underside hopping the gaps into the spiked loft
# above it, and the down platform at its end drops him into the gap in the
# spikes by the way down.
drawn('4655', [
    '#########################',
    '#.....vvv...vvv.........#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '######...###...##########',
    '#................D......#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '........................#',
    '...U^^^^^^^^^^^^...^^^^^#',
    '#################.#######',
    '#################.#######',
])
# The glide: off the ledge into the still air, up over the spiked pillar before
# it, along the roof and out of the field into the drop to the way out.
drawn('4656', [
    '#################.#######',
    '#.......ZZZZZZZ.........#',
    '#.......ZZZZZZZ.........#',
    '#.......ZZZZZZZ.........#',
    '#.......ZZ#>ZZZ.........#',
    '#.......ZZ#ZZZZ######...#',
    '#.......ZZ#ZZZZ.........#',
    '#.......ZZ#ZZZZ.........#',
    '#.........#.............#',
    '#.^^......#.............#',
    '#.######..#.............#',
    '#.........#.............#',
    '#.........#.............#',
    '#.........#.............#',
    '#.........#.............#',
    '..........#.............#',
    '..........#.............#',
    '....^^^...#^^^^^^^^^^^^^#',
    '#########################',
])
# Up the right by turns and down the left: in along the low lane over its
# spike to the platform by the pillar, which turns him over onto the lane's
# roof to walk it back over the spike hung there, and falls up off its end
# onto the roof of the lane above; left along that, up the shaft at its end
# to the top lane, and left along the roof past the save, over the spikes
# hung from it, to the platform at its end that turns him back; down into
# the three lanes of the left by turns, over their spikes and under their
# teeth, to the hole by the pillar's foot.
drawn('4556', [
    '#########################',
    '#.D..v.....v....#########',
    '#...............#########',
    '#.......^.......#########',
    '#..############.#########',
    '#.......v.....#.#########',
    '#.............#.#########',
    '#....^.....^..#.#########',
    '############..#.#########',
    '#......v......#.#########',
    '#.............#.....v...#',
    '#.............#.........#',
    '#...^.....^...#..^......#',
    '#..####################.#',
    '#.......v.....#########.#',
    '#.............#...v......',
    '#.............#..........',
    '#....^.....^..#U.....^...',
    '############..###########',
], place=['r.place<objPulkoSaveFlip>(448, 32);'])
# The item past the cushion: from the fall in, right along the top lane
# over its spike and down the shaft at its end, where the rising air over
# the spikes at its foot catches him and throws him back up (he steers out
# of the bounce onto the middle lane); left along it over its spikes and
# under its teeth, down at its end, and right along the low lane over its
# spike to the item over the hole of the way out.
drawn('4557', [
    '############..###########',
    '#..................v....#',
    '#.......................#',
    '#.......................#',
    '#...............^.......#',
    '######################..#',
    '######################..#',
    '#......v.....v..........#',
    '#.......................#',
    '#.......................#',
    '#...^.....^.....^.......#',
    '#..###################RR#',
    '#..###################RR#',
    '#.......v.############RR#',
    '#.........############RR#',
    '#.........############RR#',
    '#....^....############RR#',
    '#########.############^^#',
    '#########.###############',
], place=['r.place<objPulkoItem>(288, 512, [](objPulkoItem& k) { k.i = 2; });'])
# Up by the rising air: right along the low lane over its spikes and under
# its teeth into the updraft (a mole waits at its far side for one who runs
# in too deep), which throws him up beside the middle lane; he steers left
# onto it short of the teeth over the air, goes left along it, up through
# the gap at its end and right along the top lane; from its end, a jump up
# clear of the teeth onto the cap (the second mole lives at its far end) and
# another through the slot to the ledge of the way out.
drawn('5058', [
    '#########################',
    '####################....#',
    '####################....#',
    '####################.....',
    '####################.....',
    '####################..###',
    '#..........v............#',
    '#..................######',
    '#.......^.....^....vvvv##',
    '#...###############....##',
    '#.........v............##',
    '#......................##',
    '#......^.....^.........##',
    '###################....##',
    '#.......vv...vv....RRRR##',
    '...................RRR<##',
    '...................RRRR##',
    '.....^....^....^...RRRR##',
    '#########################',
], place=['r.place_index(objPulkoYo::kIndex, 704, 224).xscale = 2.2;',
            'r.place_index(objPulkoYo::kIndex, 672, 576).xscale = 2.2;',
            'r.place<objPulkoSave>(704, 128);'])
# The still shaft and the still pit: right along the top lane over its
# spikes and under its teeth, and off its end into the shaft's still air,
# which keeps the speed of his step off it: he sinks slowly, right of the
# teeth on the left wall and back left of those on the right; out of it
# left along the middle lane, walked level over the spiked pit in its still
# air (a jump there carries him on up into the teeth); and down the slot
# between the spiked bar and the tooth, under the bar, to hop into the way
# out under its low end.
drawn('5158', [
    '#########################',
    '#.........v..........v..#',
    '#.......................#',
    '........................#',
    '......^.......^.........#',
    '###################.....#',
    '###################ZZZZZ#',
    '###################ZZZZZ#',
    '###################>>ZZZ#',
    '#.........v.v...v..ZZZZZ#',
    '#........ZZZZZ.....ZZZZZ#',
    '#........ZZZZZ.....ZZZ<<#',
    '#......##ZZZZZ###########',
    '#......##^^^^^###########',
    '#^^^..<##################',
    '####...##################',
    '###....##################',
    '#......##################',
    '#.#######################',
])
# The item under the lid: flip in the air by the ledge, cross the roof through
# the slot over the wall, drop on the down platform to the shelf and hop under
# the lid into the way out, past the item.
drawn('5159', [
    '#.#######################',
    '#.........vvv.......D...#',
    '#......#................#',
    '#....U.#................#',
    '#......#................#',
    '#......#................#',
    '#####..#................#',
    '#......#................#',
    '#......#................#',
    '#......#.########.......#',
    '#......#................#',
    '#......#................#',
    '#......#................#',
    '#......#.........########',
    '#......#................#',
    '#......#................#',
    '#......#................#',
    '#^^^^^^#^^^^...^^^^^^^^^#',
    '############...##########',
], place=['r.place<objPulkoItem>(416, 512, [](objPulkoItem& k) { k.i = 5; });'])
# The sinking shaft: the down lift holds him to a slow fall, and he steers
# through three bars of spikes across it in turn: right into the gap at the
# end of the first, clear of the tooth on the wall, back left through the
# narrow gap in the middle of the second, and right again round the end of
# the third, short of the wall's other tooth; out of the lift's foot onto
# the floor by the save, and a jump over the spikes past it into the way
# down.
drawn('4955', [
    '###########...###########',
    '########dddddddd#########',
    '########dddddddd#########',
    '########dddddddd#########',
    '########^^^^^ddd#########',
    '########dddddddd#########',
    '########ddddddd<#########',
    '########dddddddd#########',
    '########dddddddd#########',
    '########^dd^^^^^#########',
    '########dddddddd#########',
    '########ddddddd<#########',
    '########dddddddd#########',
    '########dddddddd#.......#',
    '########^^^^^ddd#.......#',
    '########dddddddd#.......#',
    '########...........^^...#',
    '#####################...#',
    '#####################...#',
], place=['r.place<objPulkoSave>(576, 512);'])
# The lift that will not let him down: it holds him up by the roof, so he
# goes round, over the spikes on the shelf, down the spiked shaft and back
# under the lift along the low way, hopping short so it does not catch him.
drawn('4956', [
    '#####################...#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.........^^....^^..uuuu#',
    '#>>..###############uuuu#',
    '#>>..###############uuuu#',
    '#>>..###############uuuu#',
    '#....###############uuuu#',
    '#....###############uuuu#',
    '#....###############uuuu#',
    '#....###############uuuu#',
    '#..<<###############uuuu#',
    '#..<<###############uuuu#',
    '#..<<###############uuuu#',
    '#...................uuuu#',
    '#.......................#',
    '#........^....^....^....#',
    '#####################...#',
])
# Two lines across the way down: off the ledge into the shaft, left at once
# clear of the tooth under the ledge and right of the one on the far wall,
# into the first line, which turns him up the shaft to the roof; upside down
# along it left under the spikes standing on the rock below, one hop over the
# spikes hung from the roof through the dip in the rock, and a jump down into
# the second line, which turns him back to fall down the channel: right of
# the tooth on its left wall, then left, under the one on its right wall and
# short of the spikes by the way out.
drawn('4957', [
    '#####################...#',
    '#..........vv...........#',
    '#.....^.......^.........#',
    '#.....###.....#.........#',
    '#.....###.....#.....#####',
    '#....##########.....#####',
    '#...<##########....<#####',
    '#....##########.....#####',
    '#>...##########.....#####',
    '#....##########>....#####',
    '#...###########.....#####',
    '#..<###########.....#####',
    '#...###########.....#####',
    '#...###########^^^^^#####',
    '#...#####################',
    '#...#####################',
    '#...#####################',
    '#.^^#####################',
    '#.#######################',
], place=['r.place<objPulkoGravLineH>(480, 398).xscale = 5;', 'r.place<objPulkoGravLineH>(32, 110).xscale = 5;'])
# The updraft to the warp: down the chute to the save, along the floor under
# the teeth and over the spiked hole, into the rising air; he steers out of
# it onto the warp's shelf before it throws him into the spikes of the roof.
# Back from the hub, the way on is the hole under that shelf.
drawn('4958', [
    '#.#######################',
    '#.#............vvvvvv...#',
    '#.#.....................#',
    '#.#.....................#',
    '#.#.....................#',
    '#.#.....................#',
    '#.#..............RR.....#',
    '#.#..............RR.....#',
    '#.#..............RR.....#',
    '#.#..............RR.....#',
    '#.#.......#####..RR.....#',
    '#.#.......vvvvv..RR.....#',
    '#.#..............RR.....#',
    '#...######.......RR.....#',
    '#...vvvvvv.......RR.....#',
    '.................RR.....#',
    '.................RR.....#',
    '......^^...^.^...RR.....#',
    '############.############',
], place=['r.place<objPulkoWarpBack>(384, 256, [](objPulkoWarpBack& w) { warp(w, 10, rPulko4954, 400, 272); });',
            'r.place<objPulkoWarpArrowIndicator>(352, 224);',
            'r.place<objPulkoSave>(64, 544);'])
# The chimney: in low under the spiked overhang, into the rising air, which
# lifts him up its shaft; he steers round the teeth that jut from either wall
# and out of its side before the spiked cap onto the ledge, where the ring
# turns him over to fall up, hop the roof's teeth and go out.
drawn('4858', [
    '#.#######################',
    '#...vv..........vv......#',
    '#.......................#',
    '#..........#####........#',
    '#..........vvvv#........#',
    '#..........RRRR#........#',
    '#..........RRRR#........#',
    '#..........RRRR#........#',
    '#....######RRRR#........#',
    '#.........#RR<<#........#',
    '#.........#RRRR#........#',
    '#.........#RRRR#........#',
    '#.........#RRRR#........#',
    '#.........#>>RR#........#',
    '#.........#RRRR#.######.#',
    '#.........#RRRR..vvvvvv..',
    '#..........RRRR..........',
    '#.......^^.RRRR...^..^...',
    '#########################',
], place=['r.place<objPulkoGravCircle>(256, 224);'])
# Upside down all the way: up out of the chimney onto the underside of the
# low slab by the save, and four lanes by turns, each walked on the
# underside of the rock above it: hopping the spikes hung under it (his
# floor now), under the teeth standing on the rock below (his roof), and
# off each lane's end to fall up into the next, the last along the roof to
# the way out.
drawn('4857', [
    '#########################',
    '......v...........v.....#',
    '........................#',
    '............^...........#',
    '######################..#',
    '#......v...........v....#',
    '#.......................#',
    '#............^..........#',
    '#...#####################',
    '#.....v...........v.....#',
    '#.......................#',
    '#...........^...........#',
    '######################..#',
    '#.....v....v....v.......#',
    '#.......................#',
    '#.......................#',
    '#.......^^...^^.........#',
    '#.#######################',
    '#.#######################',
], place=['r.place<objPulkoSaveFlip>(64, 416);'])
# The downdraft: along the roof upside down, over its spikes and the hanging
# block, into the rising air that, turned over, pulls him down: he steers past
# its teeth and out through the item at the bottom.
drawn('4757', [
    '#########################',
    '#RRRR....vv...#....vv....',
    '#RRRR.........#..........',
    '#RRRR....................',
    '#RRRR...................#',
    '#RRRR...................#',
    '#>>RR####################',
    '#>>RR####################',
    '#RRRR####################',
    '#RRRR####################',
    '#RRRR####################',
    '#RRRR####################',
    '#RR<<####################',
    '#RR<<####################',
    '#RRRR####################',
    '#RRRR####################',
    '#...#####################',
    '#...#####################',
    '#...#####################',
], place=['r.place<objPulkoItem>(64, 512, [](objPulkoItem& k) { k.i = 3; });'])
# Down onto the ledge, then up and down by turns: from beside the way in
# (the hole and the teeth either side of it both wait above) he shoots the
# hanging wall's low panel, falls up, hops the tooth onto the step and
# shoots its high panel to drop onto the shelf under it, hops short under
# the wall's spikes, and from the far shelf falls up clear of the last teeth
# and out. Off the ledge, the floor's panels lift him back over the roof's
# teeth to the panel that drops him on the ledge again; the wrong one flips
# him into them.
drawn('4959', [
    '############.############',
    '#...vvv..#v...v##########',
    '#........#........##.vv..',
    '#........#........##.....',
    '#.................##....#',
    '#.................##....#',
    '#.................##....#',
    '#......########...##....#',
    '#.................vv....#',
    '#.......................#',
    '#.......................#',
    '#..............##.#######',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#....#..................#',
    '#....#.^^......^^^^^^^^^#',
    '#########################',
    '#########################',
], place=flips('4959'))
# In on the roof, hopping its teeth to the hanging wall, whose panel drops
# him on the shelf; under the wall he creeps (its spikes leave no room for a
# jump), shoots the post's panel to fall up again, hops the stub and the
# teeth along the roof, and from the one spot between the shaft's spikes
# shoots the corner panel to drop down it and out. A shot back at the
# panels behind him throws him into the spiked floor.
drawn('5059', [
    '#########################',
    '#########################',
    '....vv...##..#..vv......#',
    '.........##..#..........#',
    '#........##.........#...#',
    '#........##.........#>..#',
    '#........##.........#>..#',
    '#........##.........#...#',
    '#........vv.........#...#',
    '#............#......#...#',
    '#....#########......#..<#',
    '#...................#..<#',
    '#...................#...#',
    '#...................#...#',
    '#...................#...#',
    '#...................#>..#',
    '#....^^^^...^^^^^^^^#...#',
    '#####################...#',
    '#####################...#',
], place=flips('5059'))
# A flip in mid-fall: shot low enough on the way down the shaft, a panel
# stops him and lifts him through the gap onto the gallery's roof as he
# drifts in (drifting in as he falls drops him into the pit; the top
# panel, too early, throws him back up the shaft). Left along the roof, over
# its spiked hollow and past the holes to the pit below, to the far wall's
# panel, which drops him on the gallery floor; through its hole he falls
# round the spiked island and between the last spikes out. A shot on the
# way down throws him back up.
drawn('5060', [
    '#####################...#',
    '#####################...#',
    '#####################...#',
    '#############vvv#####...#',
    '#..vv...................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#..^^...................#',
    '######..###..###....#...#',
    '###......#..........#...#',
    '###......#..........#...#',
    '###.^^...#..........#...#',
    '###.##...#..........#...#',
    '###.##...#..........#...#',
    '###.....<#..........#...#',
    '###^^^^..#^^^^^^^^^^#^^^#',
    '#######..################',
    '#######..################',
], place=flips('5060'))
# Across the spiked pit by the roof: from the block he shoots the far panel,
# falls up clear of the teeth by the way in, runs the roof's underside
# hopping its teeth, shoots the corner panel to drop down the shaft past its
# spikes, and goes back along the low way, hopping its spikes short under
# its teeth. A stray shot on the low way throws him into them.
drawn('5061', [
    '#######..################',
    '#..vvvv.......vv........#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '#.......................#',
    '###########.........#...#',
    '###########.........#...#',
    '###########.........#..<#',
    '###########.........#..<#',
    '###########^^^^^^^^^#...#',
    '#####################...#',
    '#....vv......vv.........#',
    '#.......................#',
    '.........^^.....^^......#',
    '#########################',
], place=flips('5061'))
# Three of the five flips lead to the item: along the low way under its teeth
# and up the shaft at its end; along the shelf's underside past the panel
# that would drop him on the spikes, and down off its end; along the roof of
# the low way past the one that would throw him into the teeth above, up by
# the wall, and a dip over the spiked corner through the item and out.
drawn('4961', [
    '#######################.#',
    '#.........vvvvvvv...vv..#',
    '#.......................#',
    '#.......................#',
    '#..................#....#',
    '##########.........#....#',
    '#..................#....#',
    '#..................#....#',
    '#..................#....#',
    '#..................#....#',
    '#..................#....#',
    '#..................#....#',
    '#..................#....#',
    '#...^^^^^^.........#....#',
    '#...#####################',
    '#.........vvvv..........#',
    '#.......................#',
    '#........................',
    '#########################',
], place=flips('4961') + ['r.place<objPulkoItem>(704, 64, [](objPulkoItem& k) { k.i = 4; });'])


def cells(edge, a, b):
    if edge in ('left', 'right'):
        c = 0 if edge == 'left' else W - 1
        return [(c, k) for k in range(a // 32, b // 32)]
    rw = 0 if edge == 'top' else H - 1
    return [(k, rw) for k in range(a // 32, b // 32)]


OPPOSITE = {'left': 'right', 'right': 'left', 'top': 'bottom', 'bottom': 'top'}
STEP = {'left': (-1, 0), 'right': (1, 0), 'top': (0, -1), 'bottom': (0, 1)}


def arrivals(name):
    """The spans where a neighbour's grid changer brings the Kid in."""
    col, row = int(name[:2]), int(name[2:])
    out = []
    for other, exits in EXITS.items():
        for e in exits:
            if len(e) != 3:
                continue
            dx, dy = STEP[e[0]]
            if (int(other[:2]) + dx, int(other[2:]) + dy) == (col, row):
                out.append((OPPOSITE[e[0]], e[1], e[2]))
    return out


def layout(name):
    fills = ROOMS[name][0]
    if fills and isinstance(fills[0], str):
        # A drawn map: every cell of every opening must be open in it.
        for e in EXITS[name] + ENTRY_ONLY.get(name, []) + arrivals(name):
            if (name, e[0], e[1], e[2]) in CLOSED:
                continue
            for c, rw in cells(*e[:3]):
                if fills[rw][c] == '#':
                    sys.exit('rPulko%s: opening at cell %d,%d is walled' % (name, c, rw))
        return list(fills)
    g = [['#' if c in (0, W - 1) or rw in (0, H - 1) else '.' for c in range(W)] for rw in range(H)]
    for e in EXITS[name] + ENTRY_ONLY.get(name, []) + arrivals(name):
        if (name, e[0], e[1], e[2]) in CLOSED:
            continue
        for c, rw in cells(*e[:3]):
            g[rw][c] = '.'
    for c1, r1, c2, r2, ch in ROOMS[name][0]:
        for rw in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                g[rw][c] = ch
    return [''.join(row) for row in g]


def changer(e):
    edge, a, b = e[:3]
    x, y = {'left': (-32, a), 'right': (800, a), 'top': (a, -32), 'bottom': (a, 608)}[edge]
    n = (b - a) // 32
    scale = ('.yscale = %d;' if edge in ('left', 'right') else '.xscale = %d;') % n if n != 1 else ';'
    if len(e) == 3:
        return 'r.place<objPulkoOutsideRoomChanger>(%d, %d)%s' % (x, y, scale)
    target, wx, wy = e[3:6]
    smooth = e[6] if len(e) > 6 else 0
    line = ('r.place<objOutsideRoomChanger>(%d, %d, [](objOutsideRoomChanger& c) {\n'
            '    c.roomTo = %s;\n    c.warpX = %d;\n    c.warpY = %d;\n    c.smoothTransition = %d;\n  })' %
            (x, y, target, wx, wy, smooth))
    return line + scale


def main():
    out = ['// Generated by tools/pulko/grid_rooms.py: edit the script, not this file.',
           '// The grid world of the gravity-floor stage: 42 screens named by column and',
           '// row, joined edge to edge, around the hub rPulko4954.',
           '#include "assets/ids/pulko.h"',
           '#include "assets/rooms.h"',
           '#include "frame/globals.h"',
           '#include "gimmicks/block_simple.h"',
           '#include "gimmicks/hazard_spikes.h"',
           '#include "gimmicks/objBlock.h"',
           '#include "stageflow/objWarps.h"',
           '#include "stages/pulko/dressing.h"',
           '#include "stages/pulko/ending.h"',
           '#include "stages/pulko/gravity.h"',
           '#include "stages/pulko/grid.h"',
           '#include "stages/pulko/items.h"',
           '#include "stages/pulko/small.h"',
           '#include "stages/pulko/stage.h"',
           '#include "stages/pulko/tower.h"',
           '', 'using namespace engine;', '', 'namespace {', '',
           'const std::vector<std::pair<char, int>> kLegend = {',
           "    {'#', objBlock::kIndex},          {'^', objSpikeUp::kIndex},",
           "    {'v', objSpikeDown::kIndex},      {'<', objSpikeLeft::kIndex},",
           "    {'>', objSpikeRight::kIndex},     {'U', objPulkoGravityPlatformUp::kIndex},",
           "    {'D', objPulkoGravityPlatformDown::kIndex}, {'Z', objPulkoZeroGravity::kIndex},",
           "    {'R', objPulkoRise::kIndex},              {'d', objElevatorBlockDown::kIndex},",
           "    {'u', objElevatorBlockUp::kIndex},",
           '};', '',
           'void gridRoom(RoomDef& r, const std::vector<std::string>& rows) {',
           '  r.width = 800;', '  r.height = 608;', '  r.speed = 50;',
           '  r.colour = make_colour_rgb(24, 30, 46);', '  r.show_colour = true;',
           '  r.grid(rows, kLegend);', '  r.place<objPulkoRoomManager>(0, 0);',
           '  r.place<objPulkoGravityPlatformManager>(0, 0);', '  r.place<objPulkoOutline>(0, 0);', '}', '',
           'template <class Warp>',
           'void warp(Warp& w, double i, int to, double x, double y) {',
           '  w.i = i;', '  w.roomTo = to;', '  w.warpX = x;', '  w.warpY = y;', '}', '',
           '}  // namespace', '']
    for name in sorted(ROOMS):
        rows = layout(name)
        out.append('QLMR_ROOM(rPulko%s) {' % name)
        out.append('  gridRoom(r, {')
        out += ['                  "%s",' % row for row in rows]
        out.append('              });')
        for e in EXITS[name]:
            out.append('  ' + changer(e))
        if name in CLOUDS:
            out.append('  r.place<objPulkoClouds>(0, 0);')
        for p in ROOMS[name][1]:
            out.append('  ' + p)
        out.append('}')
        out.append('')
    missing = set(EXITS) - set(ROOMS)
    if missing:
        sys.exit('rooms without a layout: %s' % sorted(missing))
    open('stages/pulko/rooms_grid.cpp', 'w').write('\n'.join(out))


if __name__ == '__main__':
    main()
