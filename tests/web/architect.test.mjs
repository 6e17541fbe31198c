// The course architect in Debian's Chromium: a hole built with the mouse
// exports files the course tool accepts and the game plays, the previews of
// shipped holes equal the course tool's pictures, faults are flagged, undo
// gives back what was there, an export imports as the same course, and try
// it plays the edited hole in the game.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {
  NATIVE_BUILD, differingPixels, gameDirectory, nativeReplay, openGame, pngPixels, siteForTests,
  walkScript,
} from './support.mjs';

const HOLES_TOOL = path.join(NATIVE_BUILD, 'divotcraft-holes');
const PREVIEWS = [['overhead', ['--view', 'overhead']], ['tee-palm', ['--view', 'tee']],
                  ['tee-pine', ['--view', 'tee', '--trees', 'pine']]];

const site = siteForTests();

async function openArchitect(context, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.setViewportSize({width: 1400, height: 900});
  await page.goto(`${site.server.url}architect.html${query}`);
  await page.waitForSelector('body.ready');
  return page;
}

// The previews have caught up with the last edit.
const settled = (page) => page.waitForFunction(() => !architect.previews.pending);

const client = (page, point) => page.evaluate((p) => architect.toClient(p), point);

async function click(page, point, options = {}) {
  const [x, y] = await client(page, point);
  await page.mouse.click(x, y, options);
}

async function drag(page, from, to) {
  const [x0, y0] = await client(page, from);
  const [x1, y1] = await client(page, to);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  await page.mouse.move((x0 + x1) / 2, (y0 + y1) / 2);
  await page.mouse.move(x1, y1);
  await page.mouse.up();
}

function canvasPixels(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return {width: canvas.width, height: canvas.height, data: Array.from(data)};
  }, id);
}

const hole = (page) => page.evaluate(() => architect.app.course.holes[architect.app.hole]);
const exported = async (page) => Buffer.from(await page.evaluate(
    async () => Array.from(await architect.exportCourse())));

// The files of an exported zip, unpacked by Info-ZIP into a scratch directory.
function unpack(zip, files = {}) {
  const dir = gameDirectory(files);
  fs.writeFileSync(path.join(dir, 'course.zip'), zip);
  execFileSync('unzip', ['-q', 'course.zip'], {cwd: dir});
  return dir;
}

test('a hole built with the mouse exports files the course tool accepts and the game plays',
     async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context);
  // From nothing: the new hole's fairway goes, a right click on it.
  await click(page, [2000, 0], {button: 'right'});
  assert.equal((await hole(page)).shapes.length, 0);

  await drag(page, [0, 0], [60, 24]);        // the tee
  await drag(page, [4560, 0], [4200, 120]);  // the pin
  await page.selectOption('#new-kind', '10');
  await page.keyboard.press('s');
  for (const corner of [[0, -240], [0, 240], [3900, 360], [3900, -120]]) await click(page, corner);
  await click(page, [0, -240]);  // back on the first corner: closed
  for (const corner of [[3950, 0], [4100, -60], [4400, 120], [4250, 330]]) await click(page, corner);
  await page.keyboard.press('Enter');
  await page.keyboard.press('t');
  for (let i = 0; i < 5; ++i) await click(page, [800 + 500 * i, 500]);
  await settled(page);

  const built = await hole(page);
  assert.deepEqual([built.tee, built.pin], [[60, 24], [4200, 120]]);
  assert.deepEqual(built.shapes.map((s) => [s.kind, s.corners.length]), [[10, 4], [10, 4]]);
  assert.equal(built.trees.length, 5);
  const report = await page.evaluate(() => architect.app.report);
  assert.equal(report.loaded, true);
  assert.equal(await page.textContent('#length'), `${report.yards} yards, par 4`);

  const dir = unpack(await exported(page));
  const name = 'MYCOURSE';
  const check = spawnSync(HOLES_TOOL, ['check', ...Array.from(
      {length: 18}, (_, i) => path.join(dir, name, `${name}.${i + 1}`))], {encoding: 'utf8'});
  assert.equal(check.status, 0, check.stdout);
  assert.match(check.stdout, new RegExp(`${name}\\.1: ok \\(2 shapes, 5 trees, 8 corners\\)`));
  assert.deepEqual(fs.readdirSync(dir).filter((f) => f === 'COURSES.LK'), []);
  assert.equal(fs.readFileSync(path.join(dir, name, 'source', 'hole1.txt'), 'utf8'),
               await page.evaluate(() => architect.source()));
  const yards = execFileSync(HOLES_TOOL, ['yards', path.join(dir, name, `${name}.1`)],
                             {encoding: 'utf8'});
  assert.equal(yards, `${report.yards} yards, par ${report.par}\n`);

  // Played as the first hole of the course the limited edition plays.
  fs.copyFileSync(path.join(dir, name, `${name}.1`), path.join(dir, 'POMPANO', 'POMPANO.1'));
  const keys = ['space', 'space', 'space', '3', '1', 'enter', '0', 'w', 'e', 'b', 'enter',
                'enter', 'enter', '1', 'x', '0'];
  const state = nativeReplay(dir, walkScript(keys, keys) + 'state\n');
  assert.match(state, /current_hole_file=POMPANO\.1 /);
  assert.match(state, / ball_x=60 ball_y=24 aim_x=4200 aim_y=120 /);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('for three shipped holes the previews equal the course tool\'s pictures', async () => {
  const context = await site.browser.newContext();
  for (const n of [1, 9, 16]) {
    const page = await openArchitect(context, `?course=POMPANO&hole=${n}`);
    await settled(page);
    const file = path.join(NATIVE_BUILD, 'courses', 'POMPANO', `POMPANO.${n}`);
    for (const [canvas, args] of PREVIEWS) {
      const png = path.join(gameDirectory(), 'preview.png');
      execFileSync(HOLES_TOOL, ['preview', file, '-o', png, ...args]);
      const expected = await pngPixels(page, fs.readFileSync(png));
      assert.equal(differingPixels(await canvasPixels(page, canvas), expected), 0,
                   `hole ${n}, ${canvas}`);
    }
    assert.equal(await page.textContent('#length'),
                 execFileSync(HOLES_TOOL, ['yards', file], {encoding: 'utf8'}).trim());
    assert.deepEqual(page.errors, []);
    await page.close();
  }
  await context.close();
});

test('a shape made concave is flagged at its corner, and mended again', async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context);
  const fairway = (await hole(page)).shapes[0].corners;
  await click(page, [2000, 0]);  // selects the fairway
  // Its third corner pulled in past the middle bends the outline inwards,
  // and leaves the pin on bare ground.
  await drag(page, fairway[2], [2000, -200]);
  await settled(page);
  const faults = await page.evaluate(() => architect.app.faults);
  assert.deepEqual(faults, [{type: 'shape', index: 0, corner: 2}, {type: 'pin'}]);
  const findings = await page.textContent('#findings');
  assert.match(findings, /shape 1 of 1, corner 3: Shape is not convex/);
  assert.match(findings, /the pin: The pin lies outside every shape/);
  await page.keyboard.press('Control+z');
  await settled(page);
  assert.deepEqual(await page.evaluate(() => architect.app.faults), []);
  assert.match(await page.textContent('#findings'), /loads this hole as drawn/);
  await context.close();
});

test('undo after ten edits gives back the export from before them; the course outlives a reload',
     async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context);
  const start = await exported(page);
  const corners = (await hole(page)).shapes[0].corners;
  await page.keyboard.press('t');
  for (let i = 0; i < 4; ++i) await click(page, [600 + 700 * i, -600]);  // 4 trees
  await page.keyboard.press('v');
  await drag(page, [0, 0], [-100, 40]);                                // the tee
  await drag(page, [4560, 0], [4400, -80]);                            // the pin
  await click(page, [2000, 0]);
  await drag(page, corners[0], [-300, -400]);                          // a corner
  const middle = [(corners[1][0] + corners[2][0]) / 2, (corners[1][1] + corners[2][1]) / 2];
  await drag(page, middle, [2000, 500]);                               // a new corner
  await page.selectOption('#selected-kind', '6');                      // its kind
  await click(page, [600, -600], {button: 'right'});                   // a tree less
  await settled(page);
  const edited = await exported(page);
  assert.notDeepEqual(edited, start);

  await page.reload();
  await page.waitForSelector('body.ready');
  assert.deepEqual(await exported(page), edited, 'the course after a reload');
  for (let i = 0; i < 10; ++i) await page.keyboard.press('Control+z');
  await settled(page);
  assert.deepEqual(await exported(page), start);
  for (let i = 0; i < 10; ++i) await page.keyboard.press('Control+y');
  assert.deepEqual(await exported(page), edited);
  assert.deepEqual(page.errors, []);
  await context.close();
});

async function importFiles(page, files) {
  await page.evaluate(() => { document.getElementById('message').textContent = ''; });
  await page.setInputFiles('#import-file', files.map(([name, buffer]) => ({
    name, mimeType: 'application/octet-stream', buffer})));
  await page.waitForFunction(() => /^Imported|^Nothing/.test(
      document.getElementById('message').textContent));
  return page.textContent('#message');
}

test('an export imported again is the same course; sources and hole files import too',
     async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context);
  const answers = [];
  page.on('dialog', (dialog) => dialog.accept(answers.shift()));
  await page.keyboard.press('t');
  await click(page, [1000, 300]);
  await page.fill('#course-name', 'links7');
  await page.press('#course-name', 'Enter');
  const course = await page.evaluate(() => architect.app.course);
  assert.equal(course.name, 'LINKS7');
  const zip = await exported(page);

  await page.click('#new-course');
  assert.notDeepEqual(await page.evaluate(() => architect.app.course), course);
  assert.equal(await importFiles(page, [['LINKS7.zip', zip]]), 'Imported the course LINKS7.');
  assert.deepEqual(await page.evaluate(() => architect.app.course), course);
  assert.deepEqual(await exported(page), zip);

  // A course tool source and a scrambled hole file land on their holes.
  const study = await openArchitect(context, '?course=POMPANO&hole=5');
  const shipped = await study.evaluate(() => architect.app.course.holes);
  const source = fs.readFileSync(path.join(import.meta.dirname, '../../courses/pompano/hole5.txt'));
  const stored = fs.readFileSync(path.join(NATIVE_BUILD, 'courses', 'POMPANO', 'POMPANO.7'));
  assert.equal(await importFiles(page, [['hole5.txt', source], ['POMPANO.7', stored]]),
               'Imported holes 5, 7.');
  const holes = await page.evaluate(() => architect.app.course.holes);
  assert.deepEqual([holes[4], holes[6]], [shipped[4], shipped[6]]);
  assert.equal((await page.evaluate(() => architect.app.course)).name, 'LINKS7');

  // A whole course under a shipped course's name takes a new one.
  const pompano = await exported(study);
  answers.push('POMPANO', 'MY POMP', 'POMP2');
  assert.equal(await importFiles(page, [['POMPANO.zip', pompano]]), 'Imported the course POMP2.');
  assert.deepEqual(await page.evaluate(() => architect.app.course.holes), shipped);
  assert.deepEqual(answers, []);
  assert.deepEqual([...page.errors, ...study.errors], []);
  await context.close();
});

test('a course installed into the game is in its storage with its name on the course list',
     async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context);
  await page.fill('#course-name', 'HOME9');
  await page.press('#course-name', 'Enter');
  await page.click('#install');
  await page.waitForFunction(() => /game's storage/.test(
      document.getElementById('message').textContent));
  const zip = unpack(await exported(page));
  await page.close();

  const game = await openGame(context, site.server.url);
  const read = (name) => game.evaluate((n) => {
    const bytes = Module.divotcraftWeb.readFile(n);
    return bytes && Array.from(bytes);
  }, name);
  assert.equal(Buffer.from(await read('COURSES.LK')).toString(), 'POMPANO\nMALIBU\nMAUI\nHOME9\n');
  for (const n of [1, 18]) {
    assert.deepEqual(Buffer.from(await read(`HOME9/HOME9.${n}`)),
                     fs.readFileSync(path.join(zip, 'HOME9', `HOME9.${n}`)), `hole ${n}`);
  }
  assert.deepEqual(game.errors, []);
  await context.close();
});

test('try it plays the edited hole in the full edition and comes back with the edit intact',
     async () => {
  const context = await site.browser.newContext();
  const page = await openArchitect(context, '?speed=0');
  await page.click('#holes button:nth-child(5)');
  await drag(page, [0, 0], [120, 36]);  // the tee of hole 5
  await settled(page);
  const before = await exported(page);
  const files = await page.evaluate(async () => {
    const made = await architect.tryFiles();
    return Object.fromEntries(Object.entries(made).map(([k, v]) => [k, Array.from(
        typeof v === 'string' ? new TextEncoder().encode(v) : v)]));
  });
  await page.selectOption('#try-trees', 'pine');
  await page.click('#try');
  await page.waitForFunction(() => architect.trying && architect.trying.scriptDone &&
                                   architect.trying.web.waiting, null, {timeout: 60000});

  // The same start natively: the same files, keys and edition.
  const dir = gameDirectory();
  for (const [name, bytes] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), {recursive: true});
    fs.writeFileSync(path.join(dir, name), Buffer.from(bytes));
  }
  const script = await page.evaluate(() => architect.tryScript('pine'));
  const state = nativeReplay(dir, `edition full\n${script}state\nshot out.png\n`);
  assert.match(state, /current_hole_file=MYCOURSE\.1 /);
  assert.match(state, / ball_x=120 ball_y=36 /);
  const expected = await pngPixels(page, fs.readFileSync(path.join(dir, 'out.png')));
  assert.equal(differingPixels(await canvasPixels(page, 'try-screen'), expected), 0);

  await page.click('#try-back');
  assert.equal(await page.isVisible('#try-panel'), false);
  assert.deepEqual(await exported(page), before);
  assert.equal(await page.evaluate(() => architect.app.hole), 4);
  assert.deepEqual(page.errors, []);
  await context.close();
});
