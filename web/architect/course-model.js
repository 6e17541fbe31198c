// The course being designed, as plain data, and its holes as the game's plain
// hole text. A hole is {tee: [x, y], pin: [x, y], shapes: [{kind, corners:
// [[x, y], ...]}], trees: [[x, y], ...]} in world units (12 to the yard; x
// runs down the overhead map, y across it); shapes in drawing order.
export const HOLES = 18;
export const UNITS_PER_YARD = 12;
export const MIN_CORNERS = 3;
export const LIMIT = 32767;

// A first hole to edit: a tee, a pin 380 yards on and a fairway between.
export function newHole() {
  const length = 380 * UNITS_PER_YARD, half = 25 * UNITS_PER_YARD;
  return {
    tee: [0, 0],
    pin: [length, 0],
    shapes: [{kind: 10, corners: [[-120, -half], [-120, half], [length + 240, half],
                                  [length + 240, -half]]}],
    trees: [],
  };
}

export function newCourse(name = 'MYCOURSE') {
  return {name, holes: Array.from({length: HOLES}, newHole)};
}

export const clone = (value) => structuredClone(value);

const clamp = (v) => Math.max(-LIMIT, Math.min(LIMIT, Math.round(v)));
export const point = (x, y) => [clamp(x), clamp(y)];

// The hole's plain text, and for every line what it was written for:
// {what: 'tee' | 'pin' | 'tree' | 'shape', index, corner} (corner of a shape
// line: the first corner written on it).
export function holeSource(hole) {
  const lines = [];
  const map = [null];  // lines count from 1
  const add = (text, what) => {
    lines.push(text);
    map.push(what);
  };
  add(`b ${hole.tee[0]} ${hole.tee[1]}`, {what: 'tee'});
  add(`h ${hole.pin[0]} ${hole.pin[1]}`, {what: 'pin'});
  hole.shapes.forEach((shape, index) => {
    const c = shape.corners;
    if (c.length < MIN_CORNERS) return;
    add(`p ${c[0][0]} ${c[0][1]} ${c[1][0]} ${c[1][1]} ${shape.kind}`,
        {what: 'shape', index, corner: 0});
    for (let i = 2; i < c.length; ++i) {
      add(`${i === c.length - 1 ? 'e' : 'p'} ${c[i][0]} ${c[i][1]}`,
          {what: 'shape', index, corner: i});
    }
  });
  hole.trees.forEach((tree, index) => add(`t ${tree[0]} ${tree[1]}`, {what: 'tree', index}));
  return {text: lines.join('\n') + '\n', map};
}

// A hole from plain hole text, leniently: what the model cannot hold
// (comments, unknown lines, a shape left open) is skipped; the checks of the
// text written back say what the game would make of the rest.
export function parseHole(text) {
  const hole = {tee: [0, 0], pin: [0, 0], shapes: [], trees: []};
  let open = null;
  for (const raw of text.split('\n')) {
    const line = raw.replace(/\r/g, '');
    const words = line.trim().split(/\s+/);
    const numbers = words.slice(1).map(Number).filter(Number.isInteger);
    const letter = line[0];
    if (letter === 'b' && numbers.length >= 2) hole.tee = point(numbers[0], numbers[1]);
    if (letter === 'h' && numbers.length >= 2) hole.pin = point(numbers[0], numbers[1]);
    if (letter === 't' && numbers.length >= 2) hole.trees.push(point(numbers[0], numbers[1]));
    if ((letter === 'p' || letter === 'u') && !open && numbers.length >= 5) {
      open = {kind: numbers[4], corners: [point(numbers[0], numbers[1]),
                                          point(numbers[2], numbers[3])]};
    } else if ((letter === 'p' || letter === 'u') && open && numbers.length >= 2) {
      open.corners.push(point(numbers[0], numbers[1]));
    } else if (letter === 'e' && open && numbers.length >= 2) {
      open.corners.push(point(numbers[0], numbers[1]));
      hole.shapes.push(open);
      open = null;
    }
  }
  return hole;
}

// Course names as the course screen takes them: 1 to 8 letters or digits.
export const NAME_PATTERN = /^[A-Z0-9]{1,8}$/;
// The game's own courses, and its course list when COURSES.LK is missing.
export const SHIPPED_COURSES = ['POMPANO', 'MALIBU', 'MAUI'];

// Why a name cannot be a custom course's, or null when it can.
export function nameProblem(name) {
  if (!NAME_PATTERN.test(name)) return 'A course name is 1 to 8 letters or digits.';
  if (SHIPPED_COURSES.includes(name)) return `${name} is a course of the game's own.`;
  return null;
}
