// The plan: the hole from above in its own coordinates (x down, y across, as
// on the overhead map), with a grid, every shape in its kind's colours in
// drawing order, the trees, the tee and the pin, and what the editor and the
// checks mark on it. Pure drawing: the editor says what to show.
import {kindInfo, BARE_GROUND} from './kinds.js';
import {UNITS_PER_YARD} from './course-model.js';

const GRID_YARDS = [5, 10, 25, 50, 100, 250];
const MIN_GRID_PIXELS = 28;
const HANDLE = 4;
const FAULT = '#ff3b3b', SELECTED = '#ffffff', DRAFT = '#ffff55';

// World <-> canvas. (x0, y0) is the world point at the canvas's top left.
export class PlanTransform {
  constructor() {
    this.scale = 0.1;
    this.x0 = 0;
    this.y0 = 0;
  }
  toCanvas([x, y]) { return [(y - this.y0) * this.scale, (x - this.x0) * this.scale]; }
  toWorld(cx, cy) { return [this.x0 + cy / this.scale, this.y0 + cx / this.scale]; }
  // Zooms by factor about a canvas point, which stays over the same world point.
  zoom(factor, cx, cy) {
    const [x, y] = this.toWorld(cx, cy);
    this.scale = Math.min(40, Math.max(0.005, this.scale * factor));
    this.x0 = x - cy / this.scale;
    this.y0 = y - cx / this.scale;
  }
  pan(dx, dy) {
    this.x0 -= dy / this.scale;
    this.y0 -= dx / this.scale;
  }
  // Fits the world box [minX, maxX] x [minY, maxY] into a canvas with a margin.
  fit(box, width, height) {
    const margin = 0.08;
    const spanX = Math.max(box.maxX - box.minX, 120), spanY = Math.max(box.maxY - box.minY, 120);
    this.scale = Math.min(width / spanY, height / spanX) * (1 - 2 * margin);
    this.x0 = (box.minX + box.maxX) / 2 - height / 2 / this.scale;
    this.y0 = (box.minY + box.maxY) / 2 - width / 2 / this.scale;
  }
}

export function holeBox(hole) {
  const points = [hole.tee, hole.pin, ...hole.trees, ...hole.shapes.flatMap((s) => s.corners)];
  const xs = points.map((p) => p[0]), ys = points.map((p) => p[1]);
  return {minX: Math.min(...xs), maxX: Math.max(...xs), minY: Math.min(...ys),
          maxY: Math.max(...ys)};
}

const patterns = new Map();
function kindFill(context, kind) {
  const {colours} = kindInfo(kind);
  if (colours.length === 1) return colours[0];
  const key = colours.join();
  if (!patterns.has(key)) {
    // Alternating pixels as the game's fill bytes lay them, two screen pixels each.
    const tile = new OffscreenCanvas(4, 4);
    const t = tile.getContext('2d');
    for (let i = 0; i < 4; ++i) {
      t.fillStyle = colours[i % 2];
      t.fillRect(i, 0, 1, 4);
    }
    patterns.set(key, context.createPattern(tile, 'repeat'));
  }
  return patterns.get(key);
}

function outline(context, transform, corners) {
  context.beginPath();
  corners.forEach((corner, i) => {
    const [cx, cy] = transform.toCanvas(corner);
    if (i === 0) context.moveTo(cx, cy); else context.lineTo(cx, cy);
  });
  context.closePath();
}

function drawGrid(context, transform, width, height) {
  const yards = GRID_YARDS.find((y) => y * UNITS_PER_YARD * transform.scale >= MIN_GRID_PIXELS) ||
                GRID_YARDS.at(-1);
  const step = yards * UNITS_PER_YARD;
  const [x0, y0] = transform.toWorld(0, 0), [x1, y1] = transform.toWorld(width, height);
  context.lineWidth = 1;
  context.strokeStyle = 'rgba(255, 255, 255, 0.16)';
  context.beginPath();
  for (let x = Math.ceil(x0 / step) * step; x <= x1; x += step) {
    const cy = Math.round(transform.toCanvas([x, 0])[1]) + 0.5;
    context.moveTo(0, cy);
    context.lineTo(width, cy);
  }
  for (let y = Math.ceil(y0 / step) * step; y <= y1; y += step) {
    const cx = Math.round(transform.toCanvas([0, y])[0]) + 0.5;
    context.moveTo(cx, 0);
    context.lineTo(cx, height);
  }
  context.stroke();
  return yards;
}

function drawTree(context, transform, tree, colour) {
  const [cx, cy] = transform.toCanvas(tree);
  const r = Math.max(3, 10 * transform.scale);
  context.fillStyle = colour || '#003300';
  context.beginPath();
  context.arc(cx, cy, r, 0, 2 * Math.PI);
  context.fill();
  context.fillStyle = '#aa00aa';
  context.fillRect(cx - 1, cy - 1, 2, 2);
}

function drawTee(context, transform, tee) {
  const [cx, cy] = transform.toCanvas(tee);
  context.fillStyle = '#ffffff';
  context.strokeStyle = '#000000';
  context.fillRect(cx - 5, cy - 5, 10, 10);
  context.strokeRect(cx - 5.5, cy - 5.5, 11, 11);
}

function drawPin(context, transform, pin) {
  const [cx, cy] = transform.toCanvas(pin);
  context.strokeStyle = '#ffffff';
  context.lineWidth = 2;
  context.beginPath();
  context.moveTo(cx, cy);
  context.lineTo(cx, cy - 18);
  context.stroke();
  context.fillStyle = '#ff5555';
  context.beginPath();
  context.moveTo(cx, cy - 18);
  context.lineTo(cx + 11, cy - 14);
  context.lineTo(cx, cy - 10);
  context.fill();
  context.fillStyle = '#000000';
  context.beginPath();
  context.arc(cx, cy, 3, 0, 2 * Math.PI);
  context.fill();
}

function handle(context, [cx, cy], colour, round) {
  context.fillStyle = colour;
  context.strokeStyle = '#000000';
  context.lineWidth = 1;
  context.beginPath();
  if (round) {
    context.arc(cx, cy, HANDLE - 1, 0, 2 * Math.PI);
  } else {
    context.rect(cx - HANDLE, cy - HANDLE, 2 * HANDLE, 2 * HANDLE);
  }
  context.fill();
  context.stroke();
}

export const HANDLE_RADIUS = HANDLE + 2;

// Edge middles, where dragging adds a corner.
export function edgeMiddles(corners) {
  return corners.map((c, i) => {
    const d = corners[(i + 1) % corners.length];
    return [(c[0] + d[0]) / 2, (c[1] + d[1]) / 2];
  });
}

// marks: {selection: {type, index, corner}, faults: [{type, index, corner}],
// draft: [[x, y]...], cursor: [x, y], brush: radius in units, spot: the
// point the extra preview looks from}.
export function drawPlan(canvas, transform, hole, marks) {
  const context = canvas.getContext('2d');
  const {width, height} = canvas;
  context.fillStyle = BARE_GROUND;
  context.fillRect(0, 0, width, height);
  hole.shapes.forEach((shape) => {
    outline(context, transform, shape.corners);
    context.fillStyle = kindFill(context, shape.kind);
    context.fill();
    context.strokeStyle = 'rgba(0, 0, 0, 0.45)';
    context.lineWidth = 1;
    context.stroke();
  });
  const yards = drawGrid(context, transform, width, height);

  // The straight line the hole's length is measured along.
  const [tx, ty] = transform.toCanvas(hole.tee), [px, py] = transform.toCanvas(hole.pin);
  context.setLineDash([6, 5]);
  context.strokeStyle = 'rgba(255, 255, 255, 0.7)';
  context.beginPath();
  context.moveTo(tx, ty);
  context.lineTo(px, py);
  context.stroke();
  context.setLineDash([]);

  const faultTrees = new Set(marks.faults.filter((f) => f.type === 'tree').map((f) => f.index));
  hole.trees.forEach((tree, i) => drawTree(context, transform, tree, faultTrees.has(i) && FAULT));
  drawTee(context, transform, hole.tee);
  drawPin(context, transform, hole.pin);
  if (marks.spot) {
    // A ball where the extra view stands, and its line of sight.
    const [sx, sy] = transform.toCanvas(marks.spot);
    context.strokeStyle = 'rgba(255, 255, 85, 0.8)';
    context.setLineDash([2, 4]);
    context.beginPath();
    context.moveTo(sx, sy);
    context.lineTo(px, py);
    context.stroke();
    context.setLineDash([]);
    handle(context, [sx, sy], '#ffffff', true);
  }

  for (const fault of marks.faults) {
    context.strokeStyle = FAULT;
    context.lineWidth = 3;
    if (fault.type === 'shape' && hole.shapes[fault.index]) {
      outline(context, transform, hole.shapes[fault.index].corners);
      context.setLineDash([7, 4]);
      context.stroke();
      context.setLineDash([]);
      const corner = hole.shapes[fault.index].corners[fault.corner];
      if (corner) {
        const [cx, cy] = transform.toCanvas(corner);
        context.beginPath();
        context.arc(cx, cy, 9, 0, 2 * Math.PI);
        context.stroke();
      }
    } else if (fault.type === 'tee' || fault.type === 'pin') {
      const [cx, cy] = transform.toCanvas(fault.type === 'tee' ? hole.tee : hole.pin);
      context.beginPath();
      context.arc(cx, cy, 11, 0, 2 * Math.PI);
      context.stroke();
    }
  }

  const selection = marks.selection;
  if (selection && selection.type === 'shape' && hole.shapes[selection.index]) {
    const corners = hole.shapes[selection.index].corners;
    outline(context, transform, corners);
    context.strokeStyle = SELECTED;
    context.lineWidth = 2;
    context.stroke();
    edgeMiddles(corners).forEach((m) => handle(context, transform.toCanvas(m), '#55ff55', true));
    corners.forEach((c, i) => handle(context, transform.toCanvas(c),
                                     i === selection.corner ? DRAFT : SELECTED, false));
  } else if (selection && selection.type === 'tree' && hole.trees[selection.index]) {
    const [cx, cy] = transform.toCanvas(hole.trees[selection.index]);
    context.strokeStyle = SELECTED;
    context.lineWidth = 2;
    context.beginPath();
    context.arc(cx, cy, Math.max(6, 12 * transform.scale), 0, 2 * Math.PI);
    context.stroke();
  }

  if (marks.draft && marks.draft.length > 0) {
    context.strokeStyle = DRAFT;
    context.lineWidth = 2;
    context.beginPath();
    [...marks.draft, ...(marks.cursor ? [marks.cursor] : [])].forEach((corner, i) => {
      const [cx, cy] = transform.toCanvas(corner);
      if (i === 0) context.moveTo(cx, cy); else context.lineTo(cx, cy);
    });
    context.stroke();
    marks.draft.forEach((c) => handle(context, transform.toCanvas(c), DRAFT, false));
  }
  if (marks.brush && marks.cursor) {
    const [cx, cy] = transform.toCanvas(marks.cursor);
    context.strokeStyle = DRAFT;
    context.lineWidth = 1;
    context.beginPath();
    context.arc(cx, cy, marks.brush * transform.scale, 0, 2 * Math.PI);
    context.stroke();
  }
  return yards;
}
