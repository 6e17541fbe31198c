// The page's cost against a bare page, side by side in one run: CPU of
// Chromium's renderer and GPU processes over 20 s of the game's opening
// scene, against the same for bench/web/bare.html (a 320 x 200 canvas given
// a new picture with putImageData at 60 Hz); and the first frame after
// navigation. Each run is a fresh headless Chromium with one 1280 x 800 tab
// that visits the page twice (the first visit keeps the site in the service
// worker and the player's files in storage, the second lets the browser make
// its caches of the scripts) and is measured on the third, as a returning
// player meets it; nothing is asked of the page until its first frame is
// due. The game and the bare page alternate, and the medians are printed,
// with what the game's first frame is made of: when each step of the page's
// start ended.
//
//   node bench/web_bench.mjs SITE_DIR [RUNS]
import fs from 'node:fs';
import http from 'node:http';
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(HERE, '../tests/web/package.json'));
const {chromium} = require('playwright-core');

const SITE = path.resolve(process.argv[2] || 'build-web/site');
const RUNS = Number(process.argv[3] || 3);
const SECONDS = 20;
const SETTLE_SECONDS = 3;
const VIEW = {width: 1280, height: 800};
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.png': 'image/png'};
const MEASURED = new Set(['renderer', 'GPU']);
const GAME_MARK = 'divotcraft-first-frame';

// The site, with the bare page beside it.
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const site = path.join(SITE, name === '/' ? 'index.html' : path.normalize(name));
    const file = name === '/bare.html' ? path.join(HERE, 'web/bare.html') : site;
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((ready) => server.listen(0, '127.0.0.1', () => ready(server)));
}

// The steps of the game page's start, timed from navigation by hooks the
// bench puts into the page before its scripts run (the page itself is as
// served): each is when that step ended, in the order the page takes them.
const STEPS = [
  ['document', 'the document arrived'],
  ['scripts', 'the page\'s modules loaded and run'],
  ['compiled', 'WebAssembly compiled'],
  ['worker', 'the service worker answered'],
  ['opened', 'the store opened'],
  ['read', 'the player\'s files read'],
  ['created', 'the game\'s instance created'],
  ['main', 'main() called'],
  ['frame', 'the first frame drawn'],
];
const STORE_DB = '/divotcraft';

function hookStart() {
  const ends = window.divotcraftStart = {};
  const end = (step) => { if (!(step in ends)) ends[step] = performance.now(); };
  for (const name of ['compileStreaming', 'compile']) {
    const compile = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      const compiled = compile.apply(this, args);
      compiled.then(() => end('compiled'), () => {});
      return compiled;
    };
  }
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (name, ...rest) {
    const request = open.call(this, name, ...rest);
    if (name === STORE_DB) request.addEventListener('success', () => end('opened'));
    return request;
  };
  const getAll = IDBObjectStore.prototype.getAll;
  IDBObjectStore.prototype.getAll = function (...args) {
    const request = getAll.apply(this, args);
    request.addEventListener('success', () => end('read'));
    return request;
  };
  // A service worker's answer comes on a channel the page made.
  const Channel = window.MessageChannel;
  const post = ServiceWorker.prototype.postMessage;
  let asked = null;
  ServiceWorker.prototype.postMessage = function (message, transfer) {
    asked = transfer && transfer[0];
    return post.call(this, message, transfer);
  };
  window.MessageChannel = class extends Channel {
    constructor() {
      super();
      this.port1.addEventListener('message', () => {
        if (asked === this.port2) end('worker');
      });
    }
  };
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (made) => {
    module = made;
    end('created');
    made.onRuntimeInitialized = () => end('main');
  }});
}

async function startSteps(page) {
  return page.evaluate((mark) => {
    const [navigation] = performance.getEntriesByType('navigation');
    const [frame] = performance.getEntriesByName(mark);
    return {...window.divotcraftStart, document: navigation.responseEnd,
            scripts: navigation.domContentLoadedEventStart, frame: frame.startTime};
  }, GAME_MARK);
}

async function measure(url, mark) {
  const args = ['--disable-dev-shm-usage'];
  if (process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true, args});
  const cdp = await browser.newBrowserCDPSession();
  const cpu = async () => (await cdp.send('SystemInfo.getProcessInfo')).processInfo
      .filter(({type}) => MEASURED.has(type)).reduce((sum, {cpuTime}) => sum + cpuTime, 0);
  const page = await (await browser.newContext({viewport: VIEW})).newPage();
  const isGame = mark === GAME_MARK;
  if (isGame) await page.addInitScript(`const STORE_DB = ${JSON.stringify(STORE_DB)}; (${hookStart})();`);
  // Looked for only once it is due: a question to the page while it starts
  // would take its time.
  const firstFrame = async () => {
    await page.goto(url, {waitUntil: 'commit'});
    await new Promise((done) => setTimeout(done, SETTLE_SECONDS * 1000));
    return page.evaluate((name) => new Promise((done) => {
      const look = () => {
        const [entry] = performance.getEntriesByName(name);
        if (entry) done(entry.startTime); else setTimeout(look, 50);
      };
      look();
    }), mark);
  };
  await firstFrame();
  await firstFrame();
  const first = await firstFrame();
  const steps = isGame ? await startSteps(page) : null;
  const before = await cpu();
  await new Promise((done) => setTimeout(done, SECONDS * 1000));
  const used = (await cpu()) - before;
  await browser.close();
  return {cpu: (used / SECONDS) * 100, first, steps};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}/`;
const game = [];
const bare = [];
for (let run = 0; run < RUNS; ++run) {
  game.push(await measure(base, GAME_MARK));
  bare.push(await measure(`${base}bare.html`, 'bare-first-frame'));
}
server.close();

const row = (label, pick, digits) => {
  const g = median(game.map(pick));
  const b = median(bare.map(pick));
  console.log(`${label.padEnd(52)} ${g.toFixed(digits).padStart(8)} ${b.toFixed(digits).padStart(8)} ` +
              `${(g / b).toFixed(2).padStart(8)}`);
};
console.log(`${`median of ${RUNS} runs each`.padEnd(52)} ${'game'.padStart(8)} ` +
            `${'bare'.padStart(8)} ${'ratio'.padStart(8)}`);
row(`CPU, renderer and GPU, ${SECONDS} s of the opening (% of a core)`, ({cpu}) => cpu, 1);
row('first frame after navigation (ms)', ({first}) => first, 0);

console.log(`\nthe game's first frame, step by step (median ms after navigation; - : not taken)`);
for (const [step, label] of STEPS) {
  const times = game.map(({steps}) => steps[step]).filter((time) => time !== undefined);
  const shown = times.length === RUNS ? median(times).toFixed(0) : '-';
  console.log(`  ${label.padEnd(50)} ${shown.padStart(8)}`);
}
