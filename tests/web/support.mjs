// Shared pieces of the browser tests: the site on a local server, Debian's
// Chromium through playwright-core, the game's key waits as the page reports
// them, and the native replay tool for the screens to compare with.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before} from 'node:test';

import {chromium} from 'playwright-core';

export const SITE = process.env.DIVOTCRAFT_SITE && path.resolve(process.env.DIVOTCRAFT_SITE);
export const NATIVE_BUILD = process.env.DIVOTCRAFT_BUILD && path.resolve(process.env.DIVOTCRAFT_BUILD);
const CHROMIUM = process.env.DIVOTCRAFT_CHROMIUM || '/usr/bin/chromium';
if (!SITE || !NATIVE_BUILD) {
  throw new Error('set DIVOTCRAFT_SITE (the built site) and DIVOTCRAFT_BUILD (a native build)');
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// Scratch directories and profiles, all removed when the tests end.
const scratch = [];
process.on('exit', () => {
  for (const dir of scratch) fs.rmSync(dir, {recursive: true, force: true});
});

// A static server for the site (or a copy of it) on a free port of this machine.
export async function serveSite(site = SITE) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  return {
    url: `http://localhost:${server.address().port}/`,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

function browserOptions(extraArgs) {
  // Chromium's sandbox cannot start as root; as any other user it stays on.
  const args = ['--disable-dev-shm-usage', ...extraArgs];
  if (process.getuid() === 0) args.push('--no-sandbox');
  return {executablePath: CHROMIUM, headless: true, args};
}

export function launchBrowser(extraArgs = []) {
  return chromium.launch(browserOptions(extraArgs));
}

// A fresh profile of its own (a context of launchBrowser's is incognito,
// where Chromium offers no install); it goes when the tests end.
export function launchProfile(extraArgs = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'divotcraft-profile-'));
  scratch.push(dir);
  return chromium.launchPersistentContext(dir, browserOptions(extraArgs));
}

// The site on a local server and a browser for the tests of one file, started
// before its first test and closed after its last.
export function siteForTests() {
  const site = {};
  before(async () => {
    site.server = await serveSite();
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser.close();
    await site.server.close();
  });
  return site;
}

// Opens the game; speed is the test-only clock factor (0: unthrottled),
// query more of the page's parameters.
export async function openGame(context, url, {speed = 0, query = ''} = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(`${url}?speed=${speed}${query}`);
  // The first frame comes from the game, so its files are loaded by then.
  await page.waitForFunction(() => window.Module && Module.divotcraftWeb &&
                                   Module.divotcraftWeb.firstFrame > 0);
  return page;
}

// Browser keys and the replay's names for them: from the title to the main
// menu, and on to the first tee of a round for one player.
export const TO_MENU = [['Space', 'space'], ['Space', 'space'], ['Space', 'space']];
export const TO_FIRST_TEE = [
  ...TO_MENU, ['3', '3'], ['1', '1'], ['Enter', 'enter'], ['0', '0'], ['w', 'w'], ['e', 'e'],
  ['b', 'b'], ['Enter', 'enter'], ['Enter', 'enter'], ['Enter', 'enter'], ['1', '1'], ['x', 'x'],
  ['0', '0'],
];
export const browserKeys = (steps) => steps.map(([key]) => key);
export const replayKeys = (steps) => steps.map(([, key]) => key);

const keyWaits = (page) => page.evaluate(() => Module.divotcraftWeb.keyWaits);

// Every key code the running game takes from the page, kept in
// window.gameKeys (the repeats of a held control too).
export function recordGameKeys(page) {
  return page.evaluate(() => {
    const GAME_CODE = 512;
    window.gameKeys = [];
    const web = Module.divotcraftWeb;
    const take = web.takeKey;
    web.takeKey = () => {
      const event = take();
      if (event) window.gameKeys.push(event.bits & GAME_CODE ? event.bits & 0xFF : event.key);
      return event;
    };
  });
}

// Runs until the game waits for a key (again, after `since` waits).
export async function idle(page, since) {
  const after = since ?? 0;
  await page.waitForFunction(
      (n) => Module.divotcraftWeb.keyWaits > n && Module.divotcraftWeb.waiting, after,
      {polling: 5, timeout: 60000});
  return keyWaits(page);
}

// Presses keys one at a time, each once the game waits for it: the same
// walk as a replay script of `key K` and `idle` lines.
export async function walk(page, keys) {
  let waits = await idle(page);
  for (const key of keys) {
    await page.keyboard.press(key);
    waits = await idle(page, waits);
  }
  return waits;
}

// Presses keys at exact retraces, counted from now, as a script's `wait`
// lines do: steps are [KeyboardEvent.code, KeyboardEvent.key, frames before].
export function pressOnRetraces(page, steps) {
  return page.evaluate((keys) => new Promise((done) => {
    const web = Module.divotcraftWeb;
    const sleep = web.sleep;
    let due = web.retraces;
    let next = 0;
    web.sleep = (milliseconds, frame) => {
      while (next < keys.length && web.retraces >= due + keys[next][2]) {
        due += keys[next][2];
        const [code, key] = keys[next++];
        document.dispatchEvent(new KeyboardEvent('keydown', {code, key, bubbles: true}));
      }
      if (next === keys.length) {
        web.sleep = sleep;
        done();
      }
      return sleep(milliseconds, frame);
    };
  }), steps);
}

// Plays a replay script in the page with the replay tool's timing, through
// the page's own script driver (web/js/script.js): `idle`, `wait N`, `key K`
// and `type TEXT`, and `shot` takes the canvas then. Start it before the
// game's first key wait; it resolves with the pictures of its shots.
export function playScript(page, script) {
  return page.evaluate(async (text) => {
    const {playScript: play} = await import('./js/script.js');
    return play(Module.divotcraftWeb, Module.canvas, text);
  }, script);
}

// The canvas as the player sees it: size and RGBA bytes.
export function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = Module.canvas;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return {width: canvas.width, height: canvas.height, data: Array.from(data)};
  });
}

// Pixels of a PNG, decoded by the browser itself.
export function pngPixels(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    return {width: image.width, height: image.height, data: Array.from(data)};
  }, png.toString('base64'));
}

// Pixels that differ between two pictures (all of them when the sizes do).
export function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return a.width * a.height;
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] ||
        a.data[i + 2] !== b.data[i + 2]) {
      ++count;
    }
  }
  return count;
}

// A scratch directory with the native courses, as the game's directory.
export function gameDirectory(files = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'divotcraft-web-'));
  scratch.push(dir);
  const courses = path.join(NATIVE_BUILD, 'courses');
  for (const course of fs.readdirSync(courses, {withFileTypes: true})) {
    if (course.isDirectory()) {
      fs.cpSync(path.join(courses, course.name), path.join(dir, course.name), {recursive: true});
    }
  }
  for (const [name, contents] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), contents);
  return dir;
}

// Runs the native replay tool on a script in dir; returns its standard output.
export function nativeReplay(dir, script) {
  return execFileSync(path.join(NATIVE_BUILD, 'divotcraft-replay'), ['--dir', dir, '-'],
                      {input: script, encoding: 'utf8', stdio: ['pipe', 'pipe', 'pipe']});
}

// The replay script of the same walk: `idle`, then `key K` and `idle` per key.
export function walkScript(keys, replayKeys) {
  return 'idle\n' + keys.map((key, i) => `key ${replayKeys[i]}\nidle\n`).join('');
}

// The recordings of tests/recordings, each with the folder of what it
// replays to (its README says how they are made).
const RECORDINGS = new URL('../recordings/', import.meta.url);
export const GAME_FILES = ['SETUP.LK', 'SCORE.LK', 'COURSES.LK', 'SAVED.LK', 'ORDER.FRM'];
export function recordings() {
  return fs.readdirSync(RECORDINGS).filter((name) => name.endsWith('.txt')).sort().map((name) => {
    const expected = new URL(name.replace(/\.txt$/, '/'), RECORDINGS);
    const read = (file) => {
      const at = new URL(file, expected);
      return fs.existsSync(at) ? fs.readFileSync(at) : null;
    };
    return {name, script: fs.readFileSync(new URL(name, RECORDINGS), 'utf8'), expected: read};
  });
}

// The native replay's picture after the same walk (with lines before it,
// and any further lines).
export function nativeShot(steps, {files = {}, first = '', more = ''} = {}) {
  const dir = gameDirectory(files);
  const walk = walkScript(browserKeys(steps), replayKeys(steps));
  nativeReplay(dir, first + walk + more + 'shot out.png\n');
  return fs.readFileSync(path.join(dir, 'out.png'));
}

export async function expectNativePicture(page, steps, options) {
  const expected = await pngPixels(page, nativeShot(steps, options));
  const seen = await canvasPixels(page);
  assert.deepEqual([seen.width, seen.height], [expected.width, expected.height]);
  assert.equal(differingPixels(seen, expected), 0, 'pixels that differ from the native screen');
}

// The files of the running game's directory (a scratch copy while watching).
export const gameFiles = (page, names = GAME_FILES) => page.evaluate((files) => Object.fromEntries(
    files.map((name) => {
      const bytes = Module.divotcraftWeb.readFile(name);
      return [name, bytes && Array.from(bytes)];
    })), names).then((files) => Object.fromEntries(Object.entries(files).map(
    ([name, bytes]) => [name, bytes && Buffer.from(bytes)])));

export async function pageWithFiles(context, url, files) {
  const page = await openGame(context, url);
  for (const [name, bytes] of Object.entries(files)) {
    await page.evaluate(([file, data]) => Module.divotcraftWeb.writeFile(file, new Uint8Array(data)),
                        [name, Array.from(Buffer.from(bytes))]);
  }
  return page;
}

// The player's files as a fresh run of the game finds them in storage.
export async function playerFilesAfterRestart(page) {
  await page.evaluate(() => window.divotcraft.restartGame());
  await page.waitForFunction(() => !Module.divotcraftWeb.scratch && Module.divotcraftWeb.firstFrame > 0);
  return gameFiles(page);
}


// In every page of a context: window.watchOver resolves when the round
// watched there is over, its script used up ('watched') or the game ended.
export function followWatch() {
  addEventListener('DOMContentLoaded', () => {
    window.watchOver = new Promise((done) => {
      const follow = () => {
        if (!window.divotcraft) return setTimeout(follow, 5);
        const events = window.divotcraft.gameEvents;
        events.addEventListener('watched', () => done('watched'), {once: true});
        events.addEventListener('end', () => done('ended'), {once: true});
      };
      follow();
    });
  });
}
