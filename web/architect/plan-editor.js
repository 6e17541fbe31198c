// Editing the plan with the mouse. Tools: select (pick a shape, a tree, the
// tee or the pin; drag corners, edge middles to add a corner, whole shapes,
// trees, tee and pin; drag empty ground to pan), shape (click its corners,
// click the first one again or press Enter to close it), tree (click to plant,
// click one to pick it), brush (drag to plant a stand, Shift+drag to clear
// one). The wheel zooms about the cursor. Every gesture is one undo step.
import {MIN_CORNERS, point} from './course-model.js';
import {HANDLE_RADIUS, edgeMiddles} from './plan-view.js';

const TREE_PICK = 14;        // canvas pixels
const BRUSH_SPACING = 0.55;  // of the brush's radius between planted trees
const WHEEL_ZOOM = 1.0015;

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

// Whether world point p lies inside the outline (crossings of a ray).
function inside(corners, p) {
  let odd = false;
  for (let i = 0, j = corners.length - 1; i < corners.length; j = i++) {
    const [xi, yi] = corners[i], [xj, yj] = corners[j];
    if ((yi > p[1]) !== (yj > p[1]) && p[0] < xi + (xj - xi) * (p[1] - yi) / (yj - yi)) odd = !odd;
  }
  return odd;
}

// host: {hole(), transform, canvas, redraw(), begin(), live(), commit(label),
// select(selection), selection(), kindForNewShape(), brushRadius(), tool()}.
export function attachEditor(host) {
  const canvas = host.canvas;
  const state = {gesture: null, draft: [], cursor: null};

  const canvasPoint = (event) => {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / box.width,
            (event.clientY - box.top) * canvas.height / box.height];
  };
  const near = (world, c, pixels = HANDLE_RADIUS) =>
    distance(host.transform.toCanvas(world), c) <= pixels;

  // What lies under canvas point c, the handles of the selection first.
  function pick(c) {
    const hole = host.hole();
    const selection = host.selection();
    if (selection && selection.type === 'shape' && hole.shapes[selection.index]) {
      const corners = hole.shapes[selection.index].corners;
      const corner = corners.findIndex((k) => near(k, c));
      if (corner >= 0) return {type: 'shape', index: selection.index, corner};
      const edge = edgeMiddles(corners).findIndex((m) => near(m, c));
      if (edge >= 0) return {type: 'edge', index: selection.index, corner: edge};
    }
    if (near(hole.pin, c, 10)) return {type: 'pin'};
    if (near(hole.tee, c, 9)) return {type: 'tee'};
    for (let i = hole.trees.length - 1; i >= 0; --i) {
      if (near(hole.trees[i], c, TREE_PICK / 2 + 10 * host.transform.scale)) {
        return {type: 'tree', index: i};
      }
    }
    const world = host.transform.toWorld(...c);
    for (let i = hole.shapes.length - 1; i >= 0; --i) {
      if (inside(hole.shapes[i].corners, world)) return {type: 'shape', index: i, corner: -1};
    }
    return null;
  }

  function move(target, world, from) {
    const hole = host.hole();
    const [dx, dy] = [world[0] - from[0], world[1] - from[1]];
    const shift = (p) => point(p[0] + dx, p[1] + dy);
    if (target.type === 'tee') hole.tee = shift(target.start);
    if (target.type === 'pin') hole.pin = shift(target.start);
    if (target.type === 'tree') hole.trees[target.index] = shift(target.start);
    if (target.type === 'shape' && target.corner >= 0) {
      hole.shapes[target.index].corners[target.corner] = shift(target.start);
    } else if (target.type === 'shape') {
      hole.shapes[target.index].corners = target.start.map(shift);
    }
  }

  function startDrag(target, world) {
    const hole = host.hole();
    host.begin();
    if (target.type === 'edge') {
      // A new corner in the middle of the edge, dragged from there.
      const corners = hole.shapes[target.index].corners;
      const at = target.corner + 1;
      corners.splice(at, 0, point(...edgeMiddles(corners)[target.corner]));
      target = {type: 'shape', index: target.index, corner: at};
      host.live();
    }
    const start = target.type === 'tee' ? hole.tee : target.type === 'pin' ? hole.pin :
                  target.type === 'tree' ? hole.trees[target.index] :
                  target.corner >= 0 ? hole.shapes[target.index].corners[target.corner] :
                  hole.shapes[target.index].corners;
    host.select(target.type === 'tee' || target.type === 'pin' ? null : target);
    state.gesture = {kind: 'drag', target: {...target, start: structuredClone(start)}, from: world,
                     label: target.type === 'shape' && target.corner < 0 ? 'move shape' :
                            `move ${target.type === 'shape' ? 'corner' : target.type}`};
  }

  function plantTree(world) {
    const hole = host.hole();
    hole.trees.push(point(...world));
    host.live();
  }

  // The brush plants where no tree stands within its spacing, or clears.
  function brush(world, clearing) {
    const hole = host.hole();
    const radius = host.brushRadius();
    if (clearing) {
      const before = hole.trees.length;
      hole.trees = hole.trees.filter((t) => distance(t, world) > radius);
      if (hole.trees.length !== before) host.live();
      return;
    }
    const spacing = radius * BRUSH_SPACING;
    for (let i = 0; i < 3; ++i) {
      const angle = Math.random() * 2 * Math.PI, r = Math.sqrt(Math.random()) * radius;
      const spot = [world[0] + r * Math.cos(angle), world[1] + r * Math.sin(angle)];
      if (hole.trees.every((t) => distance(t, spot) >= spacing)) {
        hole.trees.push(point(...spot));
        host.live();
      }
    }
  }

  function closeDraft() {
    if (state.draft.length >= MIN_CORNERS) {
      host.begin();
      const hole = host.hole();
      hole.shapes.push({kind: host.kindForNewShape(), corners: state.draft.map((c) => point(...c))});
      host.commit('add shape');
      host.select({type: 'shape', index: hole.shapes.length - 1, corner: -1});
    }
    state.draft = [];
    host.redraw();
  }

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('pointerdown', (event) => {
    const c = canvasPoint(event);
    const world = host.transform.toWorld(...c);
    canvas.setPointerCapture(event.pointerId);
    const tool = host.tool();
    if (event.button === 1 || event.button === 2) {
      // Right button: delete what is under it; middle: pan.
      const target = event.button === 2 ? pick(c) : null;
      if (target) {
        host.select(target);
        deleteSelection();
      } else {
        state.gesture = {kind: 'pan', last: c};
      }
      return;
    }
    if (host.readOnly()) {
      state.gesture = {kind: 'pan', last: c};
      return;
    }
    if (tool === 'shape') {
      if (state.draft.length >= MIN_CORNERS && near(state.draft[0], c)) {
        closeDraft();
      } else {
        state.draft.push(world);
        host.redraw();
      }
      return;
    }
    if (tool === 'brush') {
      host.begin();
      state.gesture = {kind: 'brush', clearing: event.shiftKey,
                       label: event.shiftKey ? 'clear trees' : 'plant trees'};
      brush(world, event.shiftKey);
      return;
    }
    const target = pick(c);
    if (tool === 'tree' && (!target || target.type !== 'tree')) {
      host.begin();
      plantTree(world);
      host.commit('plant tree');
      host.select({type: 'tree', index: host.hole().trees.length - 1});
      return;
    }
    if (target) {
      startDrag(target, world);
    } else {
      host.select(null);
      state.gesture = {kind: 'pan', last: c};
    }
  });

  canvas.addEventListener('pointermove', (event) => {
    const c = canvasPoint(event);
    const world = host.transform.toWorld(...c);
    state.cursor = world;
    const gesture = state.gesture;
    if (gesture && gesture.kind === 'pan') {
      host.transform.pan(c[0] - gesture.last[0], c[1] - gesture.last[1]);
      gesture.last = c;
      host.redraw();
    } else if (gesture && gesture.kind === 'drag') {
      move(gesture.target, world, gesture.from);
      gesture.moved = true;
      host.live();
    } else if (gesture && gesture.kind === 'brush') {
      brush(world, gesture.clearing);
    } else if (state.draft.length > 0 || host.tool() === 'brush') {
      host.redraw();
    }
  });

  const endGesture = () => {
    const gesture = state.gesture;
    state.gesture = null;
    if (gesture && (gesture.kind === 'drag' || gesture.kind === 'brush')) host.commit(gesture.label);
  };
  canvas.addEventListener('pointerup', endGesture);
  canvas.addEventListener('pointercancel', endGesture);
  canvas.addEventListener('pointerleave', () => {
    state.cursor = null;
    host.redraw();
  });
  canvas.addEventListener('dblclick', () => {
    if (host.tool() === 'shape') closeDraft();
  });
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    host.transform.zoom(WHEEL_ZOOM ** -event.deltaY, ...canvasPoint(event));
    host.redraw();
  }, {passive: false});

  // Deletes the selected corner (a shape keeps at least three), shape or tree.
  function deleteSelection() {
    const selection = host.selection();
    const hole = host.hole();
    if (!selection || host.readOnly()) return;
    host.begin();
    let label = null;
    if (selection.type === 'tree' && hole.trees[selection.index]) {
      hole.trees.splice(selection.index, 1);
      label = 'delete tree';
    } else if (selection.type === 'shape' && hole.shapes[selection.index]) {
      const corners = hole.shapes[selection.index].corners;
      if (selection.corner >= 0 && corners.length > MIN_CORNERS) {
        corners.splice(selection.corner, 1);
        label = 'delete corner';
      } else if (selection.corner < 0) {
        hole.shapes.splice(selection.index, 1);
        label = 'delete shape';
      }
    }
    if (!label) return;
    host.select(null);
    host.commit(label);
  }

  return {
    marks: () => ({draft: state.draft, cursor: state.cursor,
                   brush: host.tool() === 'brush' ? host.brushRadius() : 0}),
    closeDraft,
    cancelDraft() {
      state.draft = [];
      host.redraw();
    },
    drafting: () => state.draft.length > 0,
    deleteSelection,
  };
}
