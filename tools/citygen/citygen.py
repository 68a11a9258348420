#!/usr/bin/python3
"""Builds the city's block table from tools/citygen/city.txt.

The description is a list of building commands (see the head of city.txt).
The generator runs them in order on a 148 x 148 x 7 grid of blocks, fills the
marked plazas with posts and lanterns until the block counts come out exactly
as the game's city needs them, checks the result (counts, walls, start cells,
hostage spots and the ways to them), and writes src/city/CityTable.cpp.

Usage: citygen.py [--description FILE] [--output FILE] [--map]
Exit code 0 when every check passes, 1 otherwise (the table is then not written).
"""

import argparse
import os
import sys
from collections import deque

SIZE = 148          # columns and rows
TEXT_LEVELS = 7     # map levels 1..7 are in the table
TOP = 8             # map level 8: always empty
MARGIN = 10
GATE = range(56, 70)

# What the finished city must hold.
BLOCKS_PER_LEVEL = {1: 1779, 2: 1481, 3: 936, 4: 568, 5: 447, 6: 349, 7: 0}
TOPS = {0: 19402, 1: 376, 2: 709, 3: 533, 4: 263, 5: 272, 6: 349}
HOLLOW_COLUMNS = 836
ROW_RUNS = {  # map level 1, row y: runs of '.' and '#' from column 0
    10: [('.', 10), ('#', 128), ('.', 10)],
    11: [('.', 10), ('#', 1), ('.', 39), ('#', 1), ('.', 31), ('#', 1), ('.', 54), ('#', 1), ('.', 10)],
    137: [('.', 10), ('#', 46), ('.', 14), ('#', 68), ('.', 10)],
}

HERO_START = (62, 137, 1)
GRENADE_START = (52, 126, 1)
ANT_STARTS = [(x, 103, 1) for x in range(60, 65)]
HOSTAGE_SPOTS = [
    (18, 101, 4), (111, 109, 4), (45, 78, 7), (121, 29, 1), (63, 39, 1), (62, 55, 1),
    (28, 57, 1), (82, 95, 4), (87, 131, 4), (89, 55, 5), (86, 29, 2), (52, 70, 1),
    (127, 18, 1), (123, 65, 2), (129, 125, 1), (42, 20, 2), (59, 51, 3), (28, 60, 2),
    (123, 103, 2), (59, 103, 1), (103, 32, 1), (33, 21, 1),
]

DIRS = {'N': (0, -1), 'S': (0, 1), 'W': (-1, 0), 'E': (1, 0)}


class City:
    """Blocks of map levels 1..7 (level 0 is floor, level 8 empty)."""

    def __init__(self):
        self.cells = bytearray((TOP + 1) * SIZE * SIZE)

    @staticmethod
    def index(x, y, level):
        return (level * SIZE + y) * SIZE + x

    def block(self, x, y, level):
        if level < 1 or level > TOP or not (0 <= x < SIZE and 0 <= y < SIZE):
            return False
        return self.cells[self.index(x, y, level)] == 1

    def put(self, x, y, level, value=1):
        if not (0 <= x < SIZE and 0 <= y < SIZE and 1 <= level <= TOP):
            raise ValueError('cell (%d, %d, %d) is outside the city' % (x, y, level))
        self.cells[self.index(x, y, level)] = value

    def column(self, x, y):
        return [lvl for lvl in range(1, TOP + 1) if self.block(x, y, lvl)]

    def empty_column(self, x, y):
        return not self.column(x, y)

    def rows(self):
        out = []
        for t in range(TEXT_LEVELS):
            for y in range(SIZE):
                out.append(''.join('#' if self.block(x, y, t + 1) else '.' for x in range(SIZE)))
        return out


# ---------------------------------------------------------------- commands

def span(a, b):
    return range(min(a, b), max(a, b) + 1)


def fill(city, x1, y1, x2, y2, z1, z2, value=1):
    for z in span(z1, z2):
        for y in span(y1, y2):
            for x in span(x1, x2):
                city.put(x, y, z, value)


def cmd_box(city, a):
    x1, y1, x2, y2, z1, z2 = ints(a, 6)
    fill(city, x1, y1, x2, y2, z1, z2)


def cmd_clear(city, a):
    x1, y1, x2, y2, z1, z2 = ints(a, 6)
    fill(city, x1, y1, x2, y2, z1, z2, 0)


def cmd_house(city, a):
    """Rim walls on levels 1..h-1, a roof over the whole footprint at h."""
    x1, y1, x2, y2, h = ints(a, 5)
    for z in range(1, h):
        for y in span(y1, y2):
            for x in span(x1, x2):
                if x in (min(x1, x2), max(x1, x2)) or y in (min(y1, y2), max(y1, y2)):
                    city.put(x, y, z)
    fill(city, x1, y1, x2, y2, h, h)


def cmd_gable(city, a):
    """A house whose roof carries a ridge one level higher along its length."""
    x1, y1, x2, y2, h = ints(a, 5)
    cmd_house(city, a)
    xa, xb, ya, yb = min(x1, x2), max(x1, x2), min(y1, y2), max(y1, y2)
    if xb - xa >= yb - ya:
        fill(city, xa, (ya + yb) // 2, xb, (ya + yb + 1) // 2, h + 1, h + 1)
    else:
        fill(city, (xa + xb) // 2, ya, (xa + xb + 1) // 2, yb, h + 1, h + 1)


def cmd_arcade(city, a):
    """A roof at level h held by pillars every `step` cells along its rim."""
    x1, y1, x2, y2, h, step = ints(a, 6)
    xa, xb, ya, yb = min(x1, x2), max(x1, x2), min(y1, y2), max(y1, y2)
    fill(city, xa, ya, xb, yb, h, h)
    for y in range(ya, yb + 1):
        for x in range(xa, xb + 1):
            on_rim = x in (xa, xb) or y in (ya, yb)
            if on_rim and (x - xa) % step == 0 and (y - ya) % step == 0:
                fill(city, x, y, x, y, 1, h - 1)


def stair_cells(a):
    x, y, d, n, z = int(a[0]), int(a[1]), a[2], int(a[3]), int(a[4])
    w = int(a[5]) if len(a) > 5 else 1
    dx, dy = DIRS[d]
    for i in range(n):
        for k in range(w):
            # the width runs to the right of the climbing direction
            yield x + i * dx - k * dy, y + i * dy + k * dx, z + i


def cmd_stairs(city, a):
    """Solid steps: step i stands from the ground up to level z + i."""
    for x, y, top in stair_cells(a):
        fill(city, x, y, x, y, 1, top)


def cmd_flight(city, a):
    """Open steps: step i is one block at level z + i, air below."""
    for x, y, top in stair_cells(a):
        city.put(x, y, top)


def cmd_merlons(city, a):
    """Every third cell of a straight run, starting at its first cell."""
    x1, y1, x2, y2, z = ints(a, 5)
    cells = [(x, y) for y in span(y1, y2) for x in span(x1, x2)]
    if x1 > x2 or y1 > y2:
        cells.reverse()
    for i, (x, y) in enumerate(cells):
        if i % 3 == 0:
            city.put(x, y, z)


def ints(a, n):
    if len(a) != n:
        raise ValueError('expected %d numbers, got %d' % (n, len(a)))
    return [int(v) for v in a]


COMMANDS = {
    'box': cmd_box, 'clear': cmd_clear, 'house': cmd_house, 'gable': cmd_gable, 'arcade': cmd_arcade,
    'stairs': cmd_stairs, 'flight': cmd_flight, 'merlons': cmd_merlons,
}


def build(lines):
    city = City()
    plazas = []
    for number, raw in enumerate(lines, 1):
        line = raw.split('#')[0].strip()
        if not line:
            continue
        words = line.split()
        try:
            if words[0] == 'plaza':
                plazas.append(ints(words[1:], 4))
            elif words[0] in COMMANDS:
                COMMANDS[words[0]](city, words[1:])
            else:
                raise ValueError('unknown command %r' % words[0])
        except (ValueError, KeyError, IndexError) as err:
            raise SystemExit('city.txt:%d: %s' % (number, err))
    return city, plazas


# ---------------------------------------------------------------- figures

def figures(city):
    per_level = {lvl: 0 for lvl in range(1, TEXT_LEVELS + 1)}
    tops = {lvl: 0 for lvl in range(0, TEXT_LEVELS + 1)}
    hollow = 0
    for y in range(SIZE):
        for x in range(SIZE):
            col = city.column(x, y)
            for lvl in col:
                per_level[lvl] = per_level.get(lvl, 0) + 1
            top = max(col) if col else 0
            tops[top] = tops.get(top, 0) + 1
            if col and len(col) < top:
                hollow += 1
    return per_level, tops, hollow


# ---------------------------------------------------------------- plazas

def decoration_plan(city):
    """The posts and lamp poles still missing for the exact counts: a list of
    block levels per column. A post is solid from the ground to its top; a
    lamp pole leaves at least one open cell under its lamp, so it counts as a
    column with air under a block. Raises ValueError when no mix fits."""
    per_level, tops, hollow = figures(city)
    n = {l: TOPS[l] - tops[l] for l in range(1, 7)}
    # blocks still missing at level l in columns that rise above l
    extra = {l: (BLOCKS_PER_LEVEL[l] - per_level[l]) - n[l] for l in range(1, 7)}
    poles = HOLLOW_COLUMNS - hollow
    tall = sum(n[l] for l in range(2, 7))
    if min(n.values()) < 0 or min(extra.values()) < 0 or extra[6] != 0 or not 0 <= poles <= tall:
        raise ValueError('no decoration fits: tops %s, blocks under them %s, hollow %d'
                         % (n, extra, poles))

    def spread(posts):
        # posts[L] of the columns topped at L are solid; the others get the
        # blocks still missing, highest level first, each keeping one gap
        columns = [[L] + list(range(1, L)) for L in range(6, 1, -1) for _ in range(posts[L])]
        lamps = [[L] for L in range(6, 1, -1) for _ in range(n[L] - posts[L])]
        for level in range(5, 0, -1):
            need = extra[level] - sum(1 for c in columns if c[0] > level)
            if need < 0:
                return None
            room = [c for c in lamps if c[0] > level and len(c) < c[0] - 1]
            room.sort(key=lambda c: len(c) - c[0])
            if need > len(room):
                return None
            for c in room[:need]:
                c.append(level)
        return columns + lamps

    def search(top, posts, left):
        if top == 1:
            return spread(posts) if left == 0 else None
        for p in range(min(left, n[top]), -1, -1):
            found = search(top - 1, {**posts, top: p}, left - p)
            if found is not None:
                return found
        return None

    plan = search(6, {}, tall - poles)
    if plan is None:
        raise ValueError('no mix of posts and lamp poles fits: tops %s, blocks under them %s, hollow %d'
                         % (n, extra, poles))
    plan += [[1]] * n[1]
    return [sorted(c) for c in plan]


def keep_clear(x, y):
    fixed = [HERO_START, GRENADE_START] + ANT_STARTS + HOSTAGE_SPOTS
    return any(abs(x - fx) <= 1 and abs(y - fy) <= 1 for fx, fy, _ in fixed)


def decorate(city, plazas):
    plan = decoration_plan(city)
    free = []
    for x1, y1, x2, y2 in plazas:
        for y in range(min(y1, y2) + 1, max(y1, y2), 3):
            for x in range(min(x1, x2) + 1, max(x1, x2), 3):
                if city.empty_column(x, y) and not keep_clear(x, y) and (x, y) not in free:
                    free.append((x, y))
    if len(plan) > len(free):
        raise ValueError('plazas hold %d places, %d decorations are needed' % (len(free), len(plan)))
    # spread them over all the plazas: golden-ratio steps through the places
    order = sorted(range(len(free)), key=lambda i: (i * 0.6180339887498949) % 1.0)
    placed = {}
    for levels, i in zip(plan, order):
        x, y = free[i]
        for lvl in levels:
            city.put(x, y, lvl)
        kind = ('post %d' if levels == list(range(1, levels[-1] + 1)) else 'lamp pole %d') % levels[-1]
        placed[kind] = placed.get(kind, 0) + 1
    return placed


# ---------------------------------------------------------------- ways

def supported(city, x, y, lvl):
    return lvl == 1 or city.block(x, y, lvl - 1)


def land(city, x, y, lvl):
    while lvl > 1 and not city.block(x, y, lvl - 1):
        lvl -= 1
    return lvl


def hero_moves(city, x, y, lvl):
    """Where one walk or one forward jump takes a standing hero. A walk off a
    ledge always takes the extra step over the empty cell (FORWARD held)."""
    out = []
    for dx, dy in DIRS.values():
        x1, y1 = x + dx, y + dy
        if not (0 <= x1 < SIZE and 0 <= y1 < SIZE):
            continue
        if not city.block(x1, y1, lvl):
            if supported(city, x1, y1, lvl):
                out.append((x1, y1, lvl))
            else:
                x2, y2 = x1 + dx, y1 + dy
                if not (0 <= x2 < SIZE and 0 <= y2 < SIZE) or city.block(x2, y2, lvl):
                    out.append((x1, y1, land(city, x1, y1, lvl)))
                elif supported(city, x2, y2, lvl):
                    out.append((x2, y2, lvl))
                else:
                    out.append((x2, y2, land(city, x2, y2, lvl)))
        # forward jump: up one level in place, then one step ahead up there
        if lvl + 1 <= TOP and not city.block(x1, y1, lvl + 1):
            if city.block(x1, y1, lvl):
                out.append((x1, y1, lvl + 1))
            else:
                out.append((x1, y1, land(city, x1, y1, lvl + 1)))
    return out


def hostage_moves(city, x, y, lvl):
    """A following hostage steps, jumps onto a single block, or falls."""
    out = []
    for dx, dy in DIRS.values():
        x1, y1 = x + dx, y + dy
        if not (0 <= x1 < SIZE and 0 <= y1 < SIZE):
            continue
        if not city.block(x1, y1, lvl):
            out.append((x1, y1, land(city, x1, y1, lvl)))
        elif lvl + 1 <= TOP and not city.block(x1, y1, lvl + 1):
            out.append((x1, y1, lvl + 1))
    return out


def outside(state):
    return state[1] > 138


def explore(city, start, moves):
    """Every standing state reachable from start, with the edges between them."""
    seen = {start}
    edges = {}
    queue = deque([start])
    while queue:
        s = queue.popleft()
        nxt = moves(city, *s)
        edges[s] = nxt
        for t in nxt:
            if t not in seen:
                seen.add(t)
                queue.append(t)
    return seen, edges


def can_leave(city, starts, moves):
    """The subset of starts from which a mover gets out through the gate."""
    result = set()
    for start in starts:
        seen = {start}
        queue = deque([start])
        while queue:
            s = queue.popleft()
            if outside(s):
                result.add(start)
                break
            for t in moves(city, *s):
                if t not in seen:
                    seen.add(t)
                    queue.append(t)
    return result


def check_ways(city, errors, notes):
    reach, edges = explore(city, HERO_START, hero_moves)
    # hero states from which the hero can walk out again
    back = {}
    for s, nxt in edges.items():
        for t in nxt:
            back.setdefault(t, []).append(s)
    leaving = set(s for s in reach if outside(s))
    queue = deque(leaving)
    while queue:
        s = queue.popleft()
        for p in back.get(s, []):
            if p not in leaving:
                leaving.add(p)
                queue.append(p)
    hostage_out = can_leave(city, HOSTAGE_SPOTS, hostage_moves)
    for i, (sx, sy, sl) in enumerate(HOSTAGE_SPOTS):
        finders = [s for s in reach if s[2] == sl and abs(s[0] - sx) <= 2 and abs(s[1] - sy) <= 2]
        if not finders:
            errors.append('hostage spot %d (%d, %d, %d): the hero cannot get there' % (i, sx, sy, sl))
        elif not any(f in leaving for f in finders):
            errors.append('hostage spot %d (%d, %d, %d): the hero cannot get back out' % (i, sx, sy, sl))
        if (sx, sy, sl) not in hostage_out:
            errors.append('hostage spot %d (%d, %d, %d): the hostage cannot follow out' % (i, sx, sy, sl))
    ground = sum(1 for s in reach if s[2] == 1 and 10 <= s[0] <= 137 and 10 <= s[1] <= 137)
    notes.append('hero can stand in %d places, %d of them on the ground inside the wall' % (len(reach), ground))
    # the ants' ground: level-1 cells joined by plain steps, from the gate
    walk = {(62, 136)}
    queue = deque(walk)
    while queue:
        x, y = queue.popleft()
        for dx, dy in DIRS.values():
            c = (x + dx, y + dy)
            if MARGIN < c[0] < SIZE - 1 - MARGIN and MARGIN < c[1] < SIZE - 1 - MARGIN \
                    and c not in walk and not city.block(c[0], c[1], 1):
                walk.add(c)
                queue.append(c)
    inside = sum(1 for y in range(MARGIN + 1, SIZE - 1 - MARGIN) for x in range(MARGIN + 1, SIZE - 1 - MARGIN)
                 if not city.block(x, y, 1))
    notes.append('ground joined to the gate: %d of %d open ground cells inside the wall' % (len(walk), inside))
    for name, cells in (('ant start', ANT_STARTS), ('grenade', [GRENADE_START])):
        for x, y, _ in cells:
            if (x, y) not in walk:
                errors.append('%s (%d, %d) is cut off from the gate' % (name, x, y))


# ---------------------------------------------------------------- checks

def runs(text):
    out = []
    for ch in text:
        if out and out[-1][0] == ch:
            out[-1] = (ch, out[-1][1] + 1)
        else:
            out.append((ch, 1))
    return out


def ring_cells():
    """The wall's square ring, walked once round from the corner (10, 10)."""
    lo, hi = MARGIN, SIZE - 1 - MARGIN
    cells = [(x, lo) for x in range(lo, hi)] + [(hi, y) for y in range(lo, hi)]
    cells += [(x, hi) for x in range(hi, lo, -1)] + [(lo, y) for y in range(hi, lo, -1)]
    return cells


def check(city):
    errors, notes = [], []
    lo, hi = MARGIN, SIZE - 1 - MARGIN
    for lvl in range(1, TOP + 1):
        for y in range(SIZE):
            for x in range(SIZE):
                if city.block(x, y, lvl) and (lvl > 6 or not (lo <= x <= hi and lo <= y <= hi)):
                    errors.append('block at (%d, %d, %d) outside the city' % (x, y, lvl))
    rows = city.rows()
    for y, want in ROW_RUNS.items():
        if runs(rows[y]) != want:
            errors.append('row %d of level 1 is %s' % (y, runs(rows[y])))
    ring = ring_cells()
    gate = set((x, hi) for x in GATE)
    for lvl in (1, 2):
        for x, y in ring:
            if city.block(x, y, lvl) == ((x, y) in gate):
                errors.append('outer wall wrong at (%d, %d, %d)' % (x, y, lvl))
    for x, y in gate:
        if city.block(x, y, 3):
            errors.append('gate closed at (%d, %d, 3)' % (x, y))
    # battlements: runs of 1..6 merlons round the ring
    start = next(i for i, c in enumerate(ring) if not city.block(c[0], c[1], 3))
    walk = ring[start:] + ring[:start]
    merlon_runs = runs(''.join('#' if city.block(x, y, 3) else '.' for x, y in walk))
    merlons = sum(n for ch, n in merlon_runs if ch == '#')
    if any(ch == '#' and n > 6 for ch, n in merlon_runs) or merlons < 100:
        errors.append('battlements wrong: %s' % merlon_runs)
    singles = sum(1 for ch, n in merlon_runs if ch == '#' and n == 1)
    notes.append('battlements: %d merlons, %d of them single' % (merlons, singles))

    per_level, tops, hollow = figures(city)
    for lvl, want in BLOCKS_PER_LEVEL.items():
        if per_level[lvl] != want:
            errors.append('level %d holds %d blocks, not %d' % (lvl, per_level[lvl], want))
    for lvl, want in TOPS.items():
        if tops[lvl] != want:
            errors.append('%d columns top out at level %d, not %d' % (tops[lvl], lvl, want))
    if hollow != HOLLOW_COLUMNS:
        errors.append('%d columns have air under a block, not %d' % (hollow, HOLLOW_COLUMNS))
    notes.append('blocks per level 1..7: %s (%d in all)'
                 % (' '.join(str(per_level[l]) for l in range(1, 8)), sum(per_level.values())))
    notes.append('highest block per column, none and 1..6: %s'
                 % ' '.join(str(tops[l]) for l in range(0, 7)))
    notes.append('columns with air under a block: %d' % hollow)

    for name, cells in (('hero start', [HERO_START]), ('grenade', [GRENADE_START]), ('ant start', ANT_STARTS)):
        for x, y, lvl in cells:
            if city.block(x, y, lvl):
                errors.append('%s (%d, %d, %d) is a block' % (name, x, y, lvl))
    for i, (x, y, lvl) in enumerate(HOSTAGE_SPOTS):
        if city.block(x, y, lvl) or not supported(city, x, y, lvl):
            errors.append('hostage spot %d (%d, %d, %d) is not an empty cell on a block' % (i, x, y, lvl))
    check_ways(city, errors, notes)
    return errors, notes


# ---------------------------------------------------------------- output

def table_source(rows):
    out = ['// Generated by tools/citygen from the city description. Do not edit.',
           '#include "city/CityTable.h"', '',
           'const char* const kCityTable[kCityTableRows] = {']
    out += ['    "%s",' % r for r in rows]
    out += ['};', '',
            'std::vector<std::string> cityTableRows() '
            '{ return std::vector<std::string>(kCityTable, kCityTable + kCityTableRows); }', '']
    return '\n'.join(out)


def height_map(city):
    """A top view: the highest block of each column (1..6), '.' for none,
    lower-case letters where air lies under the top."""
    lines = []
    for y in range(SIZE):
        line = ''
        for x in range(SIZE):
            col = city.column(x, y)
            if not col:
                line += '.'
            elif len(col) < max(col):
                line += 'abcdefg'[max(col) - 1]
            else:
                line += str(max(col))
        lines.append('%3d %s' % (y, line))
    return '\n'.join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description='Build the city table.')
    parser.add_argument('--description', default=os.path.join(here, 'city.txt'))
    parser.add_argument('--output', default=os.path.join(here, '..', '..', 'src', 'city', 'CityTable.cpp'))
    parser.add_argument('--map', action='store_true', help='print a top view of the heights')
    parser.add_argument('--no-decorations', action='store_true', help='skip the plaza decorations (for designing)')
    args = parser.parse_args()

    with open(args.description) as f:
        city, plazas = build(f.read().splitlines())
    errors = []
    if not args.no_decorations:
        try:
            placed = decorate(city, plazas)
            print('plaza decorations: ' + ', '.join('%d %s' % (n, k) for k, n in sorted(placed.items())))
        except ValueError as err:
            errors.append(str(err))
    if args.no_decorations:
        per_level, tops, hollow = figures(city)
        print('still missing: blocks %s tops %s hollow %d' % (
            [BLOCKS_PER_LEVEL[l] - per_level[l] for l in range(1, 7)],
            [TOPS[l] - tops[l] for l in range(1, 7)], HOLLOW_COLUMNS - hollow))
        print('blocks under higher tops still missing: %s' % [
            (BLOCKS_PER_LEVEL[l] - TOPS[l]) - (per_level[l] - tops[l]) for l in range(1, 6)])
    found, notes = check(city)
    errors += found
    if args.map:
        print(height_map(city))
    for line in notes:
        print(line)
    if errors:
        for line in errors:
            print('error: ' + line, file=sys.stderr)
        return 1
    with open(args.output, 'w') as f:
        f.write(table_source(city.rows()))
    print('wrote ' + os.path.normpath(args.output))
    return 0


if __name__ == '__main__':
    sys.exit(main())
