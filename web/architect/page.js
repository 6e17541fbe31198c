// The course architect's page (architect.html): the course in progress, its holes' plan,
// checks and previews, and the buttons around them. Each job has a module of
// its own; this one wires them together.
import {readZip} from '../zip.js';
import {startEngine} from './engine.js';
import {HOLES, clone, holeSource, nameProblem, newCourse, parseHole} from './course-model.js';
import {History} from './history.js';
import {loadCourse, loadSteps, saveCourse, saveSteps} from './course-store.js';
import {PlanTransform, drawPlan, holeBox} from './plan-view.js';
import {attachEditor} from './plan-editor.js';
import {createPreviews} from './previews.js';
import {showFindings} from './findings-panel.js';
import {KINDS} from './kinds.js';
import {exportCourse, importFiles, scrambledHoles} from './course-files.js';
import {installCourse} from './game-store.js';
import {startTrying, stopTrying, tryEvents, tryItFiles, trySetupScript} from './try-it.js';

const $ = (id) => document.getElementById(id);
const TOOLS = {v: 'select', s: 'shape', t: 'tree', b: 'brush'};

const engine = await startEngine();
const params = new URLSearchParams(location.search);
const app = {
  course: null,
  hole: 0,
  study: null,         // the name of a shipped course being looked at, read only
  selection: null,
  tool: 'select',
  history: new History(loadSteps() || undefined),
  before: null,        // the course as a gesture found it
  report: null,
  map: [],
  faults: [],
  trying: null,        // the game playing the hole: {web, scriptDone}
};
const transform = new PlanTransform();
const plan = $('plan');
const currentHole = () => app.course.holes[app.hole];

function persist() {
  if (app.study) return;
  saveCourse({course: app.course, hole: app.hole});
  saveSteps(app.history.steps);
}

// Each hole's button says whether the game loads it and whether the checks
// found anything: a hole that does not load is red, one with findings amber.
function markHole(n, report) {
  const button = $('holes').children[n];
  button.classList.toggle('bad', !report.loaded);
  button.classList.toggle('warned', report.loaded && report.findings.length > 0);
}

// Every hole but the current one, which check() marks (it loads last, so
// the previews draw it).
function markOtherHoles() {
  app.course.holes.forEach((hole, n) => {
    if (n !== app.hole) markHole(n, engine.load(holeSource(hole).text));
  });
}

// The engine's reading of the hole, then everything that shows it.
function check() {
  const started = performance.now();
  const source = holeSource(currentHole());
  app.map = source.map;
  app.report = engine.load(source.text);
  app.faults = showFindings($('findings'), app.report, app.map, currentHole(), (target) => {
    if (target && (target.type === 'shape' || target.type === 'tree')) app.selection = target;
    redraw();
  });
  const r = app.report;
  markHole(app.hole, r);
  $('length').textContent = r.loaded ? `${r.yards} yards, par ${r.par}` : 'does not load';
  $('counts').textContent = r.loaded ?
      `${r.shapes} shapes, ${r.trees} trees, ${r.corners} corners` : '';
  previews.show(currentHole(), started);
}

let planPending = false;
function redraw() {
  if (planPending) return;
  planPending = true;
  requestAnimationFrame(() => {
    planPending = false;
    const yards = drawPlan(plan, transform, currentHole(),
                           {selection: app.selection, faults: app.faults, spot: previews.spot,
                            ...editor.marks()});
    $('grid').textContent = `grid ${yards} yards`;
    showSelection();
  });
}

function refresh() {
  check();
  redraw();
}

// The selected shape's bar keeps its place, so the plan never moves under the mouse.
function showSelection() {
  const s = app.selection;
  const shape = s && s.type === 'shape' ? currentHole().shapes[s.index] : null;
  for (const id of ['selected-kind', 'lower', 'raise']) $(id).disabled = !shape || Boolean(app.study);
  $('delete').disabled = !s || Boolean(app.study);
  if (shape) {
    // A kind beyond the usual ones (imported) is offered as what it is.
    const select = $('selected-kind');
    if (![...select.options].some((o) => o.value === String(shape.kind))) {
      select.append(new Option(`sand (${shape.kind})`, String(shape.kind)));
    }
    select.value = String(shape.kind);
    $('shape-order').textContent = `shape ${s.index + 1} of ${currentHole().shapes.length}` +
        (s.corner >= 0 ? `, corner ${s.corner + 1} of ${shape.corners.length}` : '');
  } else {
    $('shape-order').textContent = s && s.type === 'tree' ? `tree ${s.index + 1}` :
                                   'nothing selected';
  }
}

// One undoable change made at once.
function edit(label, change) {
  if (app.study) return;
  const before = clone(app.course);
  change(currentHole());
  app.history.record(label, before, app.course);
  persist();
  refresh();
}

const editor = attachEditor({
  canvas: plan,
  transform,
  hole: currentHole,
  redraw: () => redraw(),
  tool: () => app.tool,
  readOnly: () => Boolean(app.study),
  selection: () => app.selection,
  select(selection) {
    app.selection = selection;
    redraw();
  },
  begin() { app.before = clone(app.course); },
  live: refresh,
  commit(label) {
    if (app.before) app.history.record(label, app.before, app.course);
    app.before = null;
    persist();
    refresh();
  },
  kindForNewShape: () => Number($('new-kind').value),
  brushRadius: () => Number($('brush').value) * 12,
});

const previews = createPreviews(engine, {
  overhead: $('overhead'), palm: $('tee-palm'), pine: $('tee-pine'), spot: $('spot'),
});

function fit() {
  transform.fit(holeBox(currentHole()), plan.width, plan.height);
  redraw();
}

function showHole(n) {
  editor.cancelDraft();
  app.hole = n;
  app.selection = null;
  document.querySelectorAll('#holes button').forEach((b, i) => {
    b.classList.toggle('current', i === n);
  });
  previews.viewFrom(null);
  persist();
  check();
  fit();
}

function showCourse() {
  markOtherHoles();
  $('course-name').value = app.course.name;
  $('course-name').disabled = Boolean(app.study);
  $('study').hidden = !app.study;
  $('study-name').textContent = app.study || '';
  document.body.classList.toggle('studying', Boolean(app.study));
  document.querySelectorAll('.edits').forEach((e) => { e.disabled = Boolean(app.study); });
  showHole(Math.min(app.hole, HOLES - 1));
}

function restore(course) {
  if (!course) return;
  app.course = course;
  app.selection = null;
  editor.cancelDraft();
  persist();
  showCourse();
}
const undo = () => !app.study && restore(app.history.undo());
const redo = () => !app.study && restore(app.history.redo());

// A course of the game's own, from the site's zip of them, to study or copy.
async function openShipped(name, hole) {
  const response = await fetch('courses.zip');
  if (!response.ok) throw new Error('the site has no courses.zip');
  const files = new Map((await readZip(new Uint8Array(await response.arrayBuffer())))
      .map((entry) => [entry.name, entry.bytes]));
  const holes = [];
  for (let n = 1; n <= HOLES; ++n) {
    const stored = files.get(`${name}/${name}.${n}`);
    if (!stored) throw new Error(`it has no hole ${n} here`);
    const plain = engine.unscramble(stored);
    if (plain.error) throw new Error(`${name}.${n}: ${plain.error}`);
    holes.push(parseHole(new TextDecoder().decode(plain.bytes)));
  }
  app.course = {name, holes};
  app.study = name;
  app.hole = hole;
}

function askName(why, suggestion) {
  for (;;) {
    const name = (prompt(why, suggestion) || '').trim().toUpperCase();
    if (!name) return null;
    const problem = nameProblem(name);
    if (!problem) return name;
    why = `${problem} Another name:`;
    suggestion = name;
  }
}

// A change to the player's own course as a whole, as one undo step; from the
// study of a shipped course it goes back to the player's own. change gets a
// copy of the course and returns the new one.
function changeCourse(label, change) {
  const saved = loadCourse();
  const mine = app.study ? (saved ? saved.course : newCourse()) : app.course;
  const after = change(clone(mine));
  if (app.study) {
    app.study = null;
    const url = new URL(location.href);
    url.search = '';
    history.replaceState(null, '', url);
  }
  app.history.record(label, mine, after);
  app.course = after;
  persist();
  showCourse();
}

function say(text) {
  $('message').textContent = text;
}

async function download(bytes, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/zip'}));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function wire() {
  const holes = $('holes');
  for (let n = 0; n < HOLES; ++n) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = String(n + 1);
    button.addEventListener('click', () => showHole(n));
    holes.append(button);
  }
  for (const select of [$('new-kind'), $('selected-kind')]) {
    for (const k of KINDS) select.append(new Option(`${k.name} (${k.kind})`, String(k.kind)));
  }
  $('new-kind').value = '10';
  document.querySelectorAll('[data-tool]').forEach((button) => {
    button.addEventListener('click', () => setTool(button.dataset.tool));
  });
  $('selected-kind').addEventListener('change', () => {
    const s = app.selection;
    edit('change kind', (hole) => { hole.shapes[s.index].kind = Number($('selected-kind').value); });
  });
  const order = (step) => () => {
    const s = app.selection;
    const to = s.index + step;
    if (to < 0 || to >= currentHole().shapes.length) return;
    edit(step > 0 ? 'raise shape' : 'lower shape', (hole) => {
      const [shape] = hole.shapes.splice(s.index, 1);
      hole.shapes.splice(to, 0, shape);
    });
    app.selection = {...s, index: to};
    redraw();
  };
  $('raise').addEventListener('click', order(1));
  $('lower').addEventListener('click', order(-1));
  $('delete').addEventListener('click', () => editor.deleteSelection());
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('fit').addEventListener('click', fit);
  $('course-name').addEventListener('change', () => {
    const name = $('course-name').value.trim().toUpperCase();
    const problem = nameProblem(name);
    if (problem) {
      say(problem);
      $('course-name').value = app.course.name;
      return;
    }
    say('');
    const before = clone(app.course);
    app.course.name = name;
    app.history.record('rename course', before, app.course);
    persist();
    $('course-name').value = name;
  });
  $('new-course').addEventListener('click', () => {
    if (!confirm('Start a new course? It replaces the course in progress (Undo brings that ' +
                 'back).')) return;
    changeCourse('new course', () => newCourse());
  });
  $('copy-course').addEventListener('click', () => {
    const name = askName(`A name for your copy of ${app.study} (1 to 8 letters or digits):`,
                         'MYCOURSE');
    const copy = {...clone(app.course), name};
    if (name && confirm('Replace the course in progress with this copy (Undo brings it back)?')) {
      changeCourse('copy course', () => copy);
    }
  });
  $('copy-hole').addEventListener('click', () => {
    const hole = clone(currentHole());
    const n = app.hole;
    changeCourse('copy hole', (mine) => {
      mine.holes[n] = hole;
      return mine;
    });
    showHole(n);
    say(`Hole ${n + 1} of your course is now a copy of this hole.`);
  });
  $('view-from').addEventListener('change', () => {
    if (!$('view-from').checked) previews.viewFrom(null);
    redraw();
    plan.classList.toggle('aiming', $('view-from').checked);
  });
  plan.addEventListener('click', (event) => {
    if (!$('view-from').checked) return;
    const box = plan.getBoundingClientRect();
    const [x, y] = transform.toWorld((event.clientX - box.left) * plan.width / box.width,
                                     (event.clientY - box.top) * plan.height / box.height);
    previews.viewFrom(Math.round(x), Math.round(y), $('spot-style').value);
    redraw();
  });
  $('spot-style').addEventListener('change', () => {
    if (!$('spot').hidden) previews.drawNow();
  });
  $('export').addEventListener('click', async () => {
    try {
      download(await exportCourse(engine, app.course), `${app.course.name}.zip`);
      say(`Exported ${app.course.name}.zip.`);
    } catch (error) {
      say(`The course could not be exported: ${error.message}`);
    }
  });
  $('install').addEventListener('click', async () => {
    const name = app.course.name;
    try {
      const outcome = await installCourse(name, scrambledHoles(engine, app.course).map((h) => h.stored));
      say(outcome === 'full' ?
          `${name} is in the game's storage, but its course list is full (ten courses): delete ` +
          `one on the course screen, then add ${name} with a.` :
          `${name} is in the game's storage: start the game (or reload its page) and choose it ` +
          'on the full edition\'s course screen.');
    } catch (error) {
      say(`The course could not be put into the game's storage: ${error.message || error}`);
    }
  });
  $('try').addEventListener('click', tryIt);
  $('try-back').addEventListener('click', endTry);
  tryEvents.addEventListener('end', () => {
    if (app.trying) $('try-state').textContent = 'The game has ended.';
  });
  $('import').addEventListener('click', () => $('import-file').click());
  $('import-file').addEventListener('change', async () => {
    const chosen = [...$('import-file').files];
    $('import-file').value = '';
    try {
      await importChosen(await Promise.all(chosen.map(async (f) => ({
        name: f.name, bytes: new Uint8Array(await f.arrayBuffer())}))));
    } catch (error) {
      say(`Nothing was imported: ${error.message}`);
    }
  });
  window.addEventListener('keydown', onKey);
}

// Imported holes replace those of the course in progress (a whole course
// replaces it whole); one undo step takes them back.
async function importChosen(files) {
  const found = await importFiles(engine, files);
  const numbers = Object.keys(found.holes).map(Number);
  if (numbers.length === 0) throw new Error('no hole files or sources among them.');
  const whole = numbers.length === HOLES;
  let name = found.name && !nameProblem(found.name) ? found.name : null;
  if (whole && !name) {
    name = askName(`${found.name ? nameProblem(found.name) + ' ' : ''}A name for the imported ` +
                   'course (1 to 8 letters or digits):', 'MYCOURSE');
    if (!name) return;
  }
  const apply = (course) => {
    if (whole) course.name = name;
    for (const n of numbers) course.holes[n - 1] = found.holes[n];
  };
  changeCourse('import', (course) => {
    apply(course);
    return course;
  });
  showHole(numbers[0] - 1);
  say(whole ? `Imported the course ${name}.` :
      `Imported hole${numbers.length > 1 ? 's' : ''} ${numbers.join(', ')}.`);
}

// Try it: the hole in the game, in a panel over the page; the course stays
// as it is.
async function tryIt() {
  editor.cancelDraft();
  if (!app.report || !app.report.loaded) {
    say('The game would not load this hole: see the checks.');
    return;
  }
  $('try-panel').hidden = false;
  $('try-state').textContent = `Hole ${app.hole + 1} of ${app.course.name} as the first hole of ` +
      'a scratch course; the setup keys are typed for you, nothing is kept.';
  try {
    const game = await startTrying(engine, app.course, app.hole,
                                   {canvas: $('try-screen'), trees: $('try-trees').value});
    if (!game) return;
    app.trying = {web: game.web, scriptDone: false};
    game.script.then(() => { if (app.trying) app.trying.scriptDone = true; });
  } catch (error) {
    $('try-state').textContent = `The game could not start: ${error.message}`;
  }
}

function endTry() {
  stopTrying();
  app.trying = null;
  $('try-panel').hidden = true;
}

function setTool(tool) {
  if (app.tool === 'shape' && tool !== 'shape') editor.cancelDraft();
  app.tool = tool;
  document.querySelectorAll('[data-tool]').forEach((b) => {
    b.classList.toggle('current', b.dataset.tool === tool);
  });
  plan.dataset.tool = tool;
  redraw();
}

function onKey(event) {
  if (event.target.closest('input, select, textarea')) return;
  const key = event.key.toLowerCase();
  const ctrl = event.ctrlKey || event.metaKey;
  if (ctrl && (key === 'y' || (key === 'z' && event.shiftKey))) {
    redo();
  } else if (ctrl && key === 'z') {
    undo();
  } else if (ctrl) {
    return;
  } else if (key === 'delete' || key === 'backspace') {
    editor.deleteSelection();
  } else if (key === 'escape') {
    if (editor.drafting()) editor.cancelDraft(); else app.selection = null;
    redraw();
  } else if (key === 'enter' && editor.drafting()) {
    editor.closeDraft();
  } else if (TOOLS[key] && !app.study) {
    setTool(TOOLS[key]);
  } else if (key === 'f') {
    fit();
  } else {
    return;
  }
  event.preventDefault();
}

// The plan's canvas has the pixels of its place on the page.
function sizePlan() {
  const box = plan.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(box.width * ratio));
  const height = Math.max(1, Math.round(box.height * ratio));
  if (plan.width === width && plan.height === height) return;
  plan.width = width;
  plan.height = height;
  redraw();
}

async function start() {
  wire();
  const shipped = (params.get('course') || '').toUpperCase();
  const n = Math.min(HOLES, Math.max(1, Number.parseInt(params.get('hole') || '1', 10) || 1));
  if (shipped) {
    try {
      await openShipped(shipped, n - 1);
    } catch (error) {
      say(`The course ${shipped} could not be opened: ${error.message}`);
    }
  }
  if (!app.course) {
    const saved = loadCourse();
    app.course = saved ? saved.course : newCourse();
    app.hole = saved ? saved.hole : 0;
  }
  setTool('select');
  showCourse();
  sizePlan();
  fit();
  new ResizeObserver(sizePlan).observe(plan);
  document.body.classList.add('ready');
}

// For the tests and the curious: the page's state and its own export.
window.architect = {
  app, transform, engine, previews,
  exportCourse: () => exportCourse(engine, app.course),
  tryFiles: () => tryItFiles(engine, app.course, app.hole),
  tryScript: trySetupScript,
  get trying() { return app.trying; },
  importFiles: importChosen,
  source: () => holeSource(currentHole()).text,
  // Where a world point is on the page, for pointer events.
  toClient(p) {
    const box = plan.getBoundingClientRect();
    const [cx, cy] = transform.toCanvas(p);
    return [box.left + cx * box.width / plan.width, box.top + cy * box.height / plan.height];
  },
};

await start();
