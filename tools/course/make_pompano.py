#!/usr/bin/env python3
"""Writes the eighteen POMPANO hole sources, courses/pompano/hole1.txt .. hole18.txt.

Each hole is laid out in yards along its centre line: a station d (yards from
the tee along the line) and an offset o (yards to the right of it).  The line
is a chain of straight legs; a dogleg is a turn between two legs.  Every ground
piece is the convex hull of a few such points, so it is convex by
construction; the script still checks every shape the way the loader will
read it before anything is written.

Ground kinds and why:
  rough 6       green and magenta stripes: darker than fairway, never mistaken
                for water (cyan) or sand (grey)
  deep rough 0  solid magenta waste ground at the corridor's edges
  first cut 2   grey and green stripes framing fairways and greens
  fairway 10    solid green, the best lie; also the tee boxes and greens
  sand 4        solid light grey
  water 1       solid cyan, drawn last so that it is the topmost shape

Usage: make_pompano.py [OUTPUT_DIR]   (default: courses/pompano next to tools/)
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

# Lengths in yards of the pieces that rough and deep rough bands are cut into.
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


HOLES = [
    Hole(4, "a gentle opener drifting right past a fairway bunker", 8,
         [(235, 0), (155, 8)],
         fairway=[(35, 130, 12, 16, 0), (115, 215, 16, 18, -2), (200, 290, 18, 17, 1), (275, 372, 16, 13, 0)],
         rough=[(-18, 160, -40, 40), (140, 300, -42, 40), (280, 420, -40, 40)],
         deep=[(120, 260, 40, 48), (300, 400, -48, -40)],
         bunkers=[(250, 22, 10, 5, 15), (pin(-6), -19, 7, 4, 20), (pin(3), 19, 8, 4, -15)],
         tree_lines=[(60, 410, -44, 24), (60, 410, 44, 26)],
         tree_clusters=[(pin(28), 0, 6, 14)]),
    Hole(4, "dogleg left round a stand of trees with sand at the far corner", 184,
         [(260, 0), (160, -35)],
         fairway=[(35, 150, 13, 16, 0), (135, 245, 16, 18, 0), (230, 300, 18, 19, 2), (285, 400, 16, 13, 0)],
         rough=[(-18, 170, -42, 40), (150, 290, -44, 46), (270, 445, -40, 40)],
         deep=[(230, 320, 46, 56), (60, 200, -50, -42)],
         bunkers=[(278, 25, 11, 6, 20), (pin(-9), 15, 8, 4, -20), (pin(2), -18, 6, 4, 30)],
         tree_lines=[(60, 230, -46, 22), (60, 260, 44, 24), (300, 440, -42, 24), (300, 440, 42, 24)],
         tree_clusters=[(245, -36, 8, 13), (pin(26), 4, 5, 12)]),
    Hole(3, "a short iron over a pond to a green guarded front and back", 160,
         [(170, 0)],
         fairway=[(132, pin(-13), 7, 9, 0)],
         rough=[(-18, 200, -40, 40)],
         deep=[(150, 200, 40, 48), (40, 120, -48, -40), (130, 200, -48, -40)],
         ponds=[(78, -2, 50, 34, 0)],
         bunkers=[(pin(14), -8, 8, 4, 70), (pin(-2), 18, 7, 4, 0), (pin(-4), -18, 6, 4, -20)],
         tree_lines=[(40, 200, -44, 16), (40, 200, 42, 16), (20, 200, -56, 20), (20, 200, 54, 20)],
         tree_clusters=[(pin(30), 6, 6, 12)]),
    Hole(5, "a double dogleg with a cross bunker short of the green", 350,
         [(270, 0), (150, 22), (120, -20)],
         fairway=[(35, 150, 13, 16, 0), (135, 280, 16, 18, 0), (265, 420, 17, 18, 0), (405, 465, 16, 16, 0),
                  (478, 527, 14, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 300, -42, 46), (280, 430, -44, 42), (410, 570, -40, 40)],
         deep=[(200, 290, -52, -42), (430, 520, 42, 52)],
         bunkers=[(255, -20, 10, 5, 10), (412, 21, 11, 5, -10), (470, -2, 4, 13, 0), (pin(-8), -17, 8, 4, 15),
                  (pin(-4), 18, 7, 4, -25)],
         tree_lines=[(60, 260, -44, 24), (60, 250, 44, 24), (290, 420, -45, 24), (300, 400, 44, 24),
                     (430, 570, -42, 24), (440, 570, 42, 24)],
         tree_clusters=[(290, 36, 6, 12), (pin(28), 0, 5, 12)]),
    Hole(4, "a lake hugs the left side all the way to the landing area", 20,
         [(230, 0), (180, -10)],
         fairway=[(35, 140, 12, 15, 1), (125, 235, 15, 17, 1), (220, 320, 17, 16, 2), (305, 393, 15, 13, 0)],
         rough=[(-18, 130, -40, 40), (110, 365, -80, 42), (345, 440, -40, 40)],
         ponds=[(250, -48, 95, 24, 0)],
         bunkers=[(245, 21, 10, 5, -15), (pin(-7), 17, 8, 4, -20), (pin(4), -17, 7, 4, 25)],
         tree_lines=[(60, 440, 44, 22), (40, 130, -44, 22), (350, 440, -42, 22)],
         tree_clusters=[(pin(28), -4, 5, 12)]),
    Hole(4, "a short dogleg right where sand pinches the corner", 196,
         [(230, 0), (120, 40)],
         fairway=[(35, 140, 13, 15, 0), (125, 215, 15, 17, 0), (200, 265, 16, 16, -2), (250, 337, 14, 12, 0)],
         rough=[(-18, 170, -40, 40), (150, 280, -46, 42), (260, 380, -40, 40)],
         deep=[(200, 300, -56, -44)],
         green=(13, 11, 0, 0),
         bunkers=[(222, 18, 8, 5, 20), (245, 23, 7, 4, 40), (262, -22, 10, 5, -30), (pin(-7), -15, 7, 4, 20),
                  (pin(-2), 14, 7, 4, -20), (pin(10), 8, 6, 3, 60)],
         tree_lines=[(60, 200, -44, 24), (60, 190, 44, 22), (280, 380, -42, 22), (290, 380, 40, 22)],
         tree_clusters=[(200, 42, 8, 12), (pin(26), 0, 5, 10)]),
    Hole(3, "a long par three between three bunkers", 92,
         [(205, 0)],
         fairway=[(120, pin(-14), 7, 10, 0)],
         rough=[(-18, 235, -40, 40)],
         deep=[(60, 140, -48, -40), (150, 230, 40, 48), (40, 120, 40, 48)],
         bunkers=[(pin(-6), -18, 9, 4, 15), (pin(-12), 18, 8, 4, -20), (pin(8), 16, 6, 3, -40)],
         tree_lines=[(50, 235, -44, 16), (50, 235, 42, 16), (20, 235, -56, 20), (20, 235, 54, 20)],
         tree_clusters=[(pin(30), 0, 6, 12)]),
    Hole(4, "a long straight four with sand on both sides of the landing area", 356,
         [(300, 0), (140, -6)],
         fairway=[(35, 150, 13, 16, 0), (135, 260, 16, 17, 0), (245, 330, 17, 17, 1), (315, 424, 16, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 320, -42, 42), (300, 470, -40, 40)],
         deep=[(180, 300, -50, -42), (330, 420, 40, 48)],
         bunkers=[(268, -21, 10, 5, 10), (292, 22, 11, 5, -10), (pin(-7), 18, 8, 4, -20), (pin(-3), -18, 7, 4, 20)],
         tree_lines=[(60, 470, -46, 24), (60, 470, 46, 24)],
         tree_clusters=[(pin(28), 0, 5, 12)]),
    Hole(5, "dogleg left with a pond waiting short left of the green", 170,
         [(280, 0), (240, -25)],
         fairway=[(35, 150, 13, 16, 0), (135, 270, 16, 18, 0), (255, 330, 18, 17, 2), (315, 440, 16, 15, 0),
                  (425, 503, 15, 13, 2)],
         rough=[(-18, 170, -40, 40), (150, 300, -42, 44), (280, 430, -42, 40), (410, 550, -44, 40)],
         deep=[(240, 330, 44, 54)],
         ponds=[(pin(-24), -26, 20, 12, 10)],
         bunkers=[(262, 22, 10, 5, -10), (380, -20, 9, 5, 0), (pin(2), 18, 8, 4, -20), (pin(-12), 16, 6, 3, 0)],
         tree_lines=[(60, 250, -44, 24), (60, 280, 44, 24), (310, 550, 42, 24), (310, 440, -44, 24)],
         tree_clusters=[(265, -38, 7, 12), (pin(28), 0, 5, 12)]),
    Hole(4, "dogleg right with trees crowding the inside of the turn", 4,
         [(250, 0), (150, 30)],
         fairway=[(35, 150, 13, 16, 0), (135, 240, 16, 18, -1), (225, 300, 18, 17, -2), (285, 383, 15, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 290, -46, 44), (270, 430, -40, 40)],
         deep=[(230, 320, -58, -46)],
         bunkers=[(262, -22, 10, 5, -20), (pin(-8), -16, 8, 4, 20), (pin(-2), 17, 7, 4, -20)],
         tree_lines=[(60, 230, -44, 24), (60, 220, 44, 24), (290, 430, -42, 24), (300, 430, 42, 24)],
         tree_clusters=[(235, 34, 9, 13), (pin(28), 0, 5, 12)]),
    Hole(5, "a long five crossed by a creek in front of the second shot", 186,
         [(300, 0), (255, 12)],
         fairway=[(35, 150, 13, 16, 0), (135, 280, 16, 18, 0), (265, 412, 18, 17, 0), (438, 540, 16, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 320, -42, 42), (300, 450, -42, 42), (430, 585, -40, 40)],
         deep=[(180, 280, -52, -42), (330, 420, 42, 52)],
         water=[(420, 432, -50, 50)],
         bunkers=[(285, 21, 10, 5, 0), (470, -20, 9, 5, 10), (pin(-8), 17, 8, 4, -20), (pin(-3), -18, 8, 4, 15)],
         tree_lines=[(60, 410, -44, 24), (60, 410, 44, 24), (445, 585, -42, 24), (445, 585, 42, 24)],
         tree_clusters=[(pin(28), 0, 5, 12)]),
    Hole(3, "a short hole to a green with a pond tight on its right", 12,
         [(150, 0)],
         fairway=[(95, pin(-13), 6, 8, 0)],
         rough=[(-18, 180, -40, 52)],
         deep=[(30, 100, -48, -40), (110, 180, -48, -40)],
         ponds=[(pin(-2), 33, 24, 14, -10)],
         green=(13, 12, 0, 0),
         bunkers=[(pin(-6), -16, 7, 4, 20), (pin(6), -15, 6, 3, -20), (pin(14), 4, 6, 3, 80)],
         tree_lines=[(40, 180, -44, 15), (40, 120, 48, 15), (20, 180, -56, 18), (20, 110, 60, 18)],
         tree_clusters=[(pin(28), -6, 5, 10)]),
    Hole(4, "dogleg left with bunkers cut into the inside corner", 176,
         [(240, 0), (135, -35)],
         fairway=[(35, 140, 13, 16, 0), (125, 230, 16, 18, 1), (215, 285, 18, 18, 2), (270, 360, 15, 13, 0)],
         rough=[(-18, 170, -42, 40), (150, 280, -44, 46), (260, 400, -40, 40)],
         deep=[(230, 300, 46, 56)],
         bunkers=[(222, -21, 9, 5, 20), (242, -18, 7, 4, 40), (pin(-7), 16, 8, 4, -20), (pin(2), -17, 6, 3, 30)],
         tree_lines=[(60, 200, -46, 22), (60, 250, 44, 24), (290, 400, -42, 22), (290, 400, 42, 22)],
         tree_clusters=[(228, -40, 7, 11), (pin(26), 0, 5, 11)]),
    Hole(4, "the drive must carry a pond that spans the fairway", 350,
         [(280, 0), (150, 8)],
         fairway=[(175, 290, 15, 17, 0), (275, 413, 16, 13, 0)],
         rough=[(-18, 200, -54, 54), (180, 330, -40, 42), (310, 460, -40, 40)],
         ponds=[(114, -1, 56, 50, 0)],
         bunkers=[(300, 21, 10, 5, -10), (pin(-7), -17, 8, 4, 20), (pin(-1), 18, 7, 4, -20)],
         tree_lines=[(30, 460, -48, 24), (30, 460, 48, 24)],
         tree_clusters=[(pin(28), 0, 5, 12)]),
    Hole(5, "a reachable five bending right past sand at the turn", 14,
         [(270, 0), (230, 25)],
         fairway=[(35, 150, 13, 16, 0), (135, 260, 16, 18, 0), (245, 320, 18, 17, -2), (305, 410, 16, 16, 0),
                  (395, 484, 15, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 300, -46, 42), (280, 420, -40, 40), (400, 530, -40, 40)],
         deep=[(220, 320, -56, -46)],
         bunkers=[(260, 20, 9, 5, 0), (282, -22, 10, 5, -20), (420, 19, 8, 4, 0), (pin(-8), -17, 8, 4, 20),
                  (pin(-3), 17, 7, 4, -20)],
         tree_lines=[(60, 250, -44, 24), (60, 240, 44, 24), (300, 530, -42, 24), (300, 530, 42, 24)],
         tree_clusters=[(248, 36, 7, 12), (pin(28), 0, 5, 12)]),
    Hole(3, "a long iron to a green with a lake along its left", 196,
         [(195, 0)],
         fairway=[(120, pin(-17), 7, 10, 0)],
         rough=[(-18, 120, -46, 40), (100, 240, -62, 40)],
         deep=[(40, 130, 40, 48), (150, 230, 40, 48)],
         ponds=[(pin(-10), -34, 45, 14, 0)],
         bunkers=[(pin(-4), 18, 8, 4, -20), (pin(12), 12, 6, 3, -50)],
         tree_lines=[(50, 225, 42, 16), (50, 140, -44, 16), (20, 225, 54, 20), (20, 100, -56, 20)],
         tree_clusters=[(pin(30), 0, 6, 12)]),
    Hole(4, "a long four drifting left with waste ground on the right", 90,
         [(260, 0), (190, -12)],
         fairway=[(35, 150, 13, 16, 0), (135, 260, 16, 17, 0), (245, 340, 17, 17, 1), (325, 434, 16, 13, 0)],
         rough=[(-18, 170, -40, 40), (150, 320, -42, 40), (300, 480, -40, 40)],
         deep=[(150, 330, 30, 40), (330, 430, -46, -36)],
         bunkers=[(270, -21, 10, 5, 10), (pin(-6), -18, 8, 4, 20), (pin(-2), 18, 8, 4, -20)],
         tree_lines=[(60, 480, -44, 24), (60, 480, 46, 26)],
         tree_clusters=[(pin(28), 0, 5, 12)]),
    Hole(4, "the closing hole with a lake down the right side to the green", 180,
         [(250, 0), (175, -8)],
         fairway=[(35, 150, 13, 16, -1), (135, 250, 16, 17, -1), (235, 330, 17, 16, -2), (315, 408, 15, 13, -1)],
         rough=[(-18, 170, -40, 42), (150, 330, -42, 72), (310, 455, -40, 60)],
         ponds=[(215, 46, 110, 22, 0), (pin(-24), 34, 26, 12, 0)],
         bunkers=[(260, -20, 10, 5, 10), (pin(-8), -17, 8, 4, 20), (pin(4), -14, 7, 3, -30)],
         tree_lines=[(60, 455, -44, 22), (40, 110, 44, 22)],
         tree_clusters=[(pin(28), -6, 6, 12)]),
]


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
        for i in range(count):
            a, b = d0 + i * step - (6 if i else 0), d0 + (i + 1) * step + (6 if i < count - 1 else 0)
            self.band(kind, a, b, o0 + rng.uniform(-3, 3), o1 + rng.uniform(-3, 3))

    def build(self, seed):
        h, length = self.hole, self.line.length
        rng = random.Random(seed)
        tee, flag = self.point(0, 0), self.point(length, 0)
        for d0, d1, left, right in h.rough:
            self.ragged(ROUGH, rng, d0, d1, left, right, ROUGH_PIECE[h.par])
        for d0, d1, o0, o1 in h.deep:
            self.ragged(DEEP, rng, d0, d1, o0, o1, DEEP_PIECE)
        for d0, d1, w0, w1, shift in h.fairway:
            self.capsule(CUT, d0 - 2, d1 + 2, w0 + 2, w1 + 2, shift)
        for d0, d1, w0, w1, shift in h.fairway:
            self.capsule(FAIRWAY, d0, d1, w0, w1, shift)
        forward = h.forward_tee
        self.band(CUT, -6, 8, -6, 6)
        self.band(CUT, forward[0] - 5, forward[0] + 5, forward[1] - 5, forward[1] + 5)
        tee_box = self.band(FAIRWAY, -5, 7, -5, 5)
        self.band(FAIRWAY, forward[0] - 4, forward[0] + 4, forward[1] - 4, forward[1] + 4)
        gl, gw, gd, go = h.green
        self.ellipse(CUT, pin(gd), go, gl + 4, gw + 4, 0, 12)  # the fringe
        near_green = [self.greenside(b, h.green) if isinstance(b[0], pin) else b for b in h.bunkers]
        bunkers = [self.ellipse(SAND, *b) for b in near_green]
        green = self.ellipse(FAIRWAY, pin(gd), go, gl, gw, 0, 14)
        water = [self.band(WATER, d0, d1, o0, o1) for d0, d1, o0, o1 in h.water]
        water += [self.ellipse(WATER, d, o, a, b, t, 12) for d, o, a, b, t in h.ponds]
        assert inside(tee_box, tee) and inside(green, flag), "tee or pin off its ground"
        for hazard in bunkers + water:
            assert not overlap(green, hazard), "a hazard covers the green"
        for pond in water:
            assert not overlap(tee_box, pond), "water on the tee"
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


def hole_text(number, hole, layout, tee, flag):
    yards = round(layout.line.length)
    lines = [f"; pompano hole {number}. par {hole.par}. {yards} yards.", f"; {hole.idea}.",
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


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "courses" / "pompano"
    out.mkdir(parents=True, exist_ok=True)
    assert len(HOLES) == 18 and sum(h.par for h in HOLES) == 72
    assert sorted(h.par for h in HOLES).count(3) == 4 and sorted(h.par for h in HOLES).count(5) == 4
    limits = {3: (140, 220), 4: (330, 470), 5: (480, 580)}
    total = 0
    for number, hole in enumerate(HOLES, 1):
        layout = Layout(hole)
        tee, flag = layout.build(seed=number)
        yards = round(layout.line.length)
        lo, hi = limits[hole.par]
        assert lo <= yards <= hi, f"hole {number}: {yards} yards for a par {hole.par}"
        assert 20 <= len(layout.trees) <= 80 and 20 <= len(layout.shapes) <= 60, \
            f"hole {number}: {len(layout.shapes)} shapes, {len(layout.trees)} trees"
        (out / f"hole{number}.txt").write_text(hole_text(number, hole, layout, tee, flag))
        total += yards
        print(f"hole {number:2}: par {hole.par} {yards:3} yards {len(layout.shapes):2} shapes {len(layout.trees):2} trees")
    assert 6400 <= total <= 7000, f"{total} yards in all"
    print(f"total {total} yards")


if __name__ == "__main__":
    main()
