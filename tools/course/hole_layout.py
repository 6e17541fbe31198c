"""Lays out a course's holes from tables in yards and writes their plain
sources, courses/<name>/hole1.txt .. hole18.txt; make_<name>.py holds each
course's table.

Each hole is laid out in yards along its centre line: a station d (yards from
the tee along the line) and an offset o (yards to the right of it).  The line
is a chain of straight legs; a dogleg is a turn between two legs.  Every ground
piece is the convex hull of a few such points, so it is convex by
construction; the module still checks every shape the way the loader will
read it before anything is written.

Ground kinds and why:
  rough 6       green and magenta stripes: darker than fairway, never mistaken
                for water (cyan) or sand (grey)
  deep rough 0  solid magenta waste ground at the corridor's edges
  first cut 2   grey and green stripes framing fairways and greens
  fairway 10    solid green, the best lie; also the tee boxes and greens
  sand 4        solid light grey: bunkers and beaches
  water 1       solid cyan, drawn last so that it is the topmost shape
"""

import math
import random
import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

UNITS_PER_YARD = 12
COORD_LIMIT = 12000  # stay well inside the 16-bit range

ROUGH, DEEP, CUT, FAIRWAY, SAND, WATER = 6, 0, 2, 10, 4, 1

# Lengths in yards of the pieces that rough, deep rough, beach and sea bands are cut into.
ROUGH_PIECE, DEEP_PIECE = {3: 40, 4: 60, 5: 60}, 40

# How far trees keep from the line between tee and flag, in world units.
SIGHT_CLEARANCE = 11 * UNITS_PER_YARD

# Shapes a tree may stand on.
TREE_GROUND = (ROUGH, DEEP)


class pin(float):
    """A station counted from the pin (negative: short of it)."""

    def __add__(self, yards):
        return pin(float(self) + yards)

    def __sub__(self, yards):
        return pin(float(self) - yards)


@dataclass
class Hole:
    par: int
    idea: str
    heading: float  # degrees; 0 runs across the overhead map to the right
    legs: list  # (yards, turn in degrees before the leg; + is right)
    fairway: list = field(default_factory=list)  # (d0, d1, half width at d0, at d1, shift)
    rough: list = field(default_factory=list)  # (d0, d1, left edge, right edge)
    deep: list = field(default_factory=list)  # (d0, d1, o0, o1)
    forward_tee: tuple = (20, 0)  # (station, offset) of the forward tee box
    green: tuple = (15, 13, 0, 0)  # (half length, half width, centre shift d, o) about the pin
    bunkers: list = field(default_factory=list)  # (d, o, half length, half width, tilt)
    water: list = field(default_factory=list)  # (d0, d1, o0, o1) bands
    ponds: list = field(default_factory=list)  # (d, o, half length, half width, tilt) ellipses
    tree_lines: list = field(default_factory=list)  # (d0, d1, offset, spacing)
    tree_clusters: list = field(default_factory=list)  # (d, o, count, radius)
    beaches: list = field(default_factory=list)  # (d0, d1, o0, o1) sand bands with wandering edges
    sea: list = field(default_factory=list)  # (d0, d1, o0, o1) water bands with wandering edges


@dataclass
class Course:
    name: str  # the course word in lower case: its folder and its holes' first comment
    holes: list
    par: int
    yards: tuple  # (fewest, most) of the whole course
    seed: int = 0  # added to the hole number to seed each hole's wandering edges and trees
    par_yards: dict = field(default_factory=lambda: {3: (140, 220), 4: (330, 470), 5: (480, 580)})
    trees: tuple = (20, 80)  # (fewest, most) trees a hole may have
    shapes: tuple = (20, 60)  # (fewest, most) shapes a hole may have


class CentreLine:
    """The chain of legs from the tee (station 0) to the pin (station length)."""

    def __init__(self, legs):
        self.starts, self.points, self.dirs = [], [], []
        pos, angle, station = (0.0, 0.0), 0.0, 0.0
        for length, turn in legs:
            angle += math.radians(turn)
            self.starts.append(station)
            self.points.append(pos)
            self.dirs.append((math.cos(angle), math.sin(angle)))
            pos = (pos[0] + length * math.cos(angle), pos[1] + length * math.sin(angle))
            station += length
        self.length = station

    def station(self, d):
        return self.length + d if isinstance(d, pin) else d

    def at(self, d, o):
        """Local (forward, right) point of station d, offset o."""
        i = max(k for k, s in enumerate(self.starts) if s <= d or k == 0)
        (px, py), (dx, dy) = self.points[i], self.dirs[i]
        t = d - self.starts[i]
        return (px + dx * t - dy * o, py + dy * t + dx * o)

    def direction(self, d):
        i = max(k for k, s in enumerate(self.starts) if s <= d or k == 0)
        return self.dirs[i]


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def convex_hull(points):
    """Strictly convex hull, corners turning the positive way in (x, y)."""
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def as_float32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def loader_reverses(p0, p1, p2):
    """The loader's stored-order decision; None when it would call the shape bad."""
    dx, dy = p0[0] - p1[0], p0[1] - p1[1]
    if abs(dx) > abs(dy):
        s = as_float32(dy / dx)
        yl = p0[1] + math.trunc((p2[0] - p0[0]) * s)
        if yl == p2[1]:
            return None
        return p0[0] > p1[0] if yl < p2[1] else p0[0] <= p1[0]
    s = as_float32(dx / dy)
    xl = p0[0] + math.trunc((p2[1] - p0[1]) * s)
    if xl == p2[0]:
        return None
    return p0[1] <= p1[1] if xl < p2[0] else p0[1] > p1[1]


def check_shape(corners):
    n = len(corners)
    assert 3 <= n <= 192, f"shape with {n} corners"
    assert all(abs(c) <= COORD_LIMIT for p in corners for c in p), "shape outside the coordinate range"
    reverse = loader_reverses(*corners[:3])
    assert reverse is not None, f"first corners in line: {corners[:3]}"
    stored = corners[::-1] if reverse else corners
    for i in range(n):
        assert cross(stored[i], stored[(i + 1) % n], stored[(i + 2) % n]) > 0, f"not convex or badly wound: {corners}"


def inside(poly, p):
    n = len(poly)
    return all(cross(poly[i], poly[(i + 1) % n], p) > 0 for i in range(n))


def in_sight_line(tee, flag, p):
    """Whether a tree at p would hide the flag from the tee: a pine's crown
    reaches about nine yards to each side of its trunk."""
    (tx, ty), (fx, fy) = tee, flag
    length = math.dist(tee, flag)
    along = ((p[0] - tx) * (fx - tx) + (p[1] - ty) * (fy - ty)) / length
    across = abs((p[0] - tx) * (fy - ty) - (p[1] - ty) * (fx - tx)) / length
    return 0 < along < length and across < SIGHT_CLEARANCE


def overlap(a, b):
    """Separating-axis test for two convex polygons."""
    for poly in (a, b):
        for i in range(len(poly)):
            p, q = poly[i], poly[(i + 1) % len(poly)]
            if all(cross(p, q, r) <= 0 for r in (b if poly is a else a)):
                return False
    return True


class Layout:
    """Turns one hole's yard layout into world shapes and trees."""

    def __init__(self, hole):
        self.hole = hole
        self.line = CentreLine(hole.legs)
        a = math.radians(hole.heading)
        self.fwd = (math.sin(a), math.cos(a))  # world (x, y) of the tee's forward direction
        self.right = (self.fwd[1], -self.fwd[0])
        self.shapes = []  # (kind, corners)
        self.origin = (0.0, 0.0)
        # Centre the hole's box on the world origin.
        ends = [self._world(self.line.at(d, o)) for d in (-30, self.line.length + 40) for o in (-50, 50)]
        ends += [self._world(p) for p in self.line.points]
        self.origin = (-(min(p[0] for p in ends) + max(p[0] for p in ends)) / 2,
                       -(min(p[1] for p in ends) + max(p[1] for p in ends)) / 2)

    def _world(self, local):
        u, v = local
        return (self.origin[0] + (u * self.fwd[0] + v * self.right[0]) * UNITS_PER_YARD,
                self.origin[1] + (u * self.fwd[1] + v * self.right[1]) * UNITS_PER_YARD)

    def point(self, d, o):
        x, y = self._world(self.line.at(self.line.station(d), o))
        return (round(x), round(y))

    def add(self, kind, points):
        corners = convex_hull(points)
        # Start at a corner whose neighbours the loader can tell apart from a straight line.
        for _ in corners:
            if loader_reverses(*corners[:3]) is not None:
                break
            corners = corners[1:] + corners[:1]
        check_shape(corners)
        self.shapes.append((kind, corners))
        return corners

    def band(self, kind, d0, d1, o0, o1):
        d0, d1 = self.line.station(d0), self.line.station(d1)
        stations = [d0, d1] + [s for s in self.line.starts if d0 < s < d1]
        return self.add(kind, [self.point(d, o) for d in stations for o in (o0, o1)])

    def capsule(self, kind, d0, d1, w0, w1, shift):
        """A fairway piece: straight sides, ends narrowed like mown corners."""
        d0, d1 = self.line.station(d0), self.line.station(d1)
        cap = min(10.0, (d1 - d0) / 4)
        rows = [(d0, 0.6 * w0), (d0 + cap, w0), (d1 - cap, w1), (d1, 0.6 * w1)]
        rows += [(s, w0 + (w1 - w0) * (s - d0) / (d1 - d0)) for s in self.line.starts if d0 + cap < s < d1 - cap]
        return self.add(kind, [self.point(d, shift + side * w) for d, w in rows for side in (-1, 1)])

    def ellipse(self, kind, d, o, half_length, half_width, tilt, corners=10):
        return self.add(kind, self.oval(d, o, half_length, half_width, tilt, corners))

    def oval(self, d, o, half_length, half_width, tilt, corners=10):
        d = self.line.station(d)
        cx, cy = self._world(self.line.at(d, o))
        fx, fy = self.line.direction(min(d, self.line.length - 0.01))
        t = math.radians(tilt)
        fx, fy = fx * math.cos(t) - fy * math.sin(t), fy * math.cos(t) + fx * math.sin(t)
        pts = []
        for k in range(corners):
            a = 2 * math.pi * (k + 0.5) / corners
            u, v = half_length * math.cos(a), half_width * math.sin(a)
            lu, lv = u * fx - v * fy, u * fy + v * fx  # local offsets
            pts.append((round(cx + (lu * self.fwd[0] + lv * self.right[0]) * UNITS_PER_YARD),
                        round(cy + (lu * self.fwd[1] + lv * self.right[1]) * UNITS_PER_YARD)))
        return convex_hull(pts)

    def greenside(self, bunker, green):
        """Slides a bunker straight away from the green until a yard of grass separates them."""
        d, o, a, b, t = bunker
        gl, gw, gd, go = green
        clear = self.oval(pin(gd), go, gl + 1, gw + 1, 0, 14)
        step = math.hypot(d - gd, o - go) or 1.0
        while overlap(clear, self.oval(d, o, a, b, t)):
            d, o = pin(d + (d - gd) / step), o + (o - go) / step
        return d, o, a, b, t

    def ragged(self, kind, rng, d0, d1, o0, o1, piece):
        """A band cut into overlapping pieces whose edges wander a little."""
        d0, d1 = self.line.station(d0), self.line.station(d1)
        count = max(1, math.ceil((d1 - d0) / piece))
        step = (d1 - d0) / count
        pieces = []
        for i in range(count):
            a, b = d0 + i * step - (6 if i else 0), d0 + (i + 1) * step + (6 if i < count - 1 else 0)
            pieces.append(self.band(kind, a, b, o0 + rng.uniform(-3, 3), o1 + rng.uniform(-3, 3)))
        return pieces

    def build(self, seed):
        h, length = self.hole, self.line.length
        rng = random.Random(seed)
        tee, flag = self.point(0, 0), self.point(length, 0)
        for d0, d1, left, right in h.rough:
            self.ragged(ROUGH, rng, d0, d1, left, right, ROUGH_PIECE[h.par])
        for d0, d1, o0, o1 in h.deep:
            self.ragged(DEEP, rng, d0, d1, o0, o1, DEEP_PIECE)
        beaches = []
        for d0, d1, o0, o1 in h.beaches:
            beaches += self.ragged(SAND, rng, d0, d1, o0, o1, DEEP_PIECE)
        for d0, d1, w0, w1, shift in h.fairway:
            self.capsule(CUT, d0 - 2, d1 + 2, w0 + 2, w1 + 2, shift)
        for d0, d1, w0, w1, shift in h.fairway:
            self.capsule(FAIRWAY, d0, d1, w0, w1, shift)
        forward = h.forward_tee
        self.band(CUT, -6, 8, -6, 6)
        self.band(CUT, forward[0] - 5, forward[0] + 5, forward[1] - 5, forward[1] + 5)
        tee_box = self.band(FAIRWAY, -5, 7, -5, 5)
        forward_box = self.band(FAIRWAY, forward[0] - 4, forward[0] + 4, forward[1] - 4, forward[1] + 4)
        gl, gw, gd, go = h.green
        self.ellipse(CUT, pin(gd), go, gl + 4, gw + 4, 0, 12)  # the fringe
        near_green = [self.greenside(b, h.green) if isinstance(b[0], pin) else b for b in h.bunkers]
        bunkers = [self.ellipse(SAND, *b) for b in near_green]
        green = self.ellipse(FAIRWAY, pin(gd), go, gl, gw, 0, 14)
        water = [self.band(WATER, d0, d1, o0, o1) for d0, d1, o0, o1 in h.water]
        water += [self.ellipse(WATER, d, o, a, b, t, 12) for d, o, a, b, t in h.ponds]
        for d0, d1, o0, o1 in h.sea:
            water += self.ragged(WATER, rng, d0, d1, o0, o1, DEEP_PIECE)
        assert inside(tee_box, tee) and inside(green, flag), "tee or pin off its ground"
        for hazard in bunkers + beaches + water:
            assert not overlap(green, hazard), "a hazard covers the green"
            assert not overlap(tee_box, hazard) and not overlap(forward_box, hazard), "a hazard on a tee"
        self.trees = self.plant(rng, tee, flag)
        return tee, flag

    def plant(self, rng, tee, flag):
        h = self.hole
        spots = []
        for d0, d1, offset, spacing in h.tree_lines:
            d = d0 + rng.uniform(0, spacing / 2)
            while d <= self.line.station(d1):
                spots.append((d, offset + rng.uniform(-4, 4)))
                d += spacing * rng.uniform(0.75, 1.25)
        for d, o, count, radius in h.tree_clusters:
            d = self.line.station(d)
            for _ in range(count):
                a, r = rng.uniform(0, 2 * math.pi), radius * math.sqrt(rng.uniform(0.1, 1))
                spots.append((d + r * math.cos(a), o + r * math.sin(a)))
        trees = []
        for d, o in spots:
            p = self.point(d, o)
            on_play = any(inside(c, p) for k, c in self.shapes if k not in TREE_GROUND)
            near = any(math.dist(p, q) < 9 * UNITS_PER_YARD for q in trees + [tee, flag])
            if not on_play and not near and not in_sight_line(tee, flag, p):
                trees.append(p)
        return trees



def hole_text(course, number, hole, layout, tee, flag):
    yards = round(layout.line.length)
    lines = [f"; {course} hole {number}. par {hole.par}. {yards} yards.", f"; {hole.idea}.",
             f"b {tee[0]} {tee[1]}", f"h {flag[0]} {flag[1]}"]
    for kind, corners in layout.shapes:
        (x0, y0), (x1, y1) = corners[0], corners[1]
        lines.append(f"p {x0} {y0} {x1} {y1} {kind}")
        lines += [f"u {x} {y}" for x, y in corners[2:-1]]
        lines.append(f"e {corners[-1][0]} {corners[-1][1]}")
    lines += [f"t {x} {y}" for x, y in layout.trees]
    for line in lines:
        assert len(line) < 80 and set(line) <= set("abcdefghijklmnopqrstuvwxyz0123456789-. ;"), line
    return "\n".join(lines) + "\n"


def write_course(course):
    """Writes the course's holes to the folder given on the command line, or to courses/<name>."""
    root = Path(__file__).resolve().parents[2]
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "courses" / course.name
    out.mkdir(parents=True, exist_ok=True)
    assert len(course.holes) == 18 and sum(h.par for h in course.holes) == course.par
    total = 0
    for number, hole in enumerate(course.holes, 1):
        layout = Layout(hole)
        tee, flag = layout.build(seed=course.seed + number)
        yards = round(layout.line.length)
        lo, hi = course.par_yards[hole.par]
        assert lo <= yards <= hi, f"hole {number}: {yards} yards for a par {hole.par}"
        assert course.trees[0] <= len(layout.trees) <= course.trees[1] and \
            course.shapes[0] <= len(layout.shapes) <= course.shapes[1], \
            f"hole {number}: {len(layout.shapes)} shapes, {len(layout.trees)} trees"
        (out / f"hole{number}.txt").write_text(hole_text(course.name, number, hole, layout, tee, flag))
        total += yards
        print(f"hole {number:2}: par {hole.par} {yards:3} yards {len(layout.shapes):2} shapes {len(layout.trees):2} trees")
    assert course.yards[0] <= total <= course.yards[1], f"{total} yards in all"
    print(f"total {total} yards")
