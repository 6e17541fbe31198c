// The built site in Debian's Chromium, served on localhost: the game plays
// from the title to a swing, its determined screens equal the native
// replay's pixel for pixel, and its files outlive a reload.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {
  browserKeys, canvasPixels, differingPixels, expectNativePicture, gameDirectory, idle,
  launchBrowser, nativeReplay, nativeShot, openGame, playScript, pngPixels, pressOnRetraces,
  replayKeys, siteForTests, TO_FIRST_TEE, TO_MENU, walk, walkScript,
} from './support.mjs';

const site = siteForTests();

test('at real speed the first frame comes at once and the clock keeps 60 Hz', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url, {speed: 1});
  await page.waitForFunction(() => Module.divotcraftWeb.firstFrame > 0);
  const firstFrame = await page.evaluate(
      () => performance.getEntriesByName('divotcraft-first-frame')[0].startTime);
  console.log(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
  assert.ok(firstFrame < 3000, `first frame after ${firstFrame} ms`);

  const count = () => page.evaluate(() => Module.divotcraftWeb.retraces);
  const start = await count();
  await new Promise((done) => setTimeout(done, 2000));
  const retraces = (await count()) - start;
  console.log(`${retraces} retraces in 2 s`);
  assert.ok(retraces >= 100 && retraces <= 126, `${retraces} retraces in 2 s`);
  // The opening scene takes half a minute at this speed: no key wait yet.
  assert.equal(await page.evaluate(() => Module.divotcraftWeb.keyWaits), 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('keys walk the notices, the menu and the setup to the first tee and a swing', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  await walk(page, ['Space']);
  await expectNativePicture(page, TO_MENU.slice(0, 1));
  await walk(page, ['Space', 'Space']);
  await expectNativePicture(page, TO_MENU);

  const waits = await walk(page, browserKeys(TO_FIRST_TEE).slice(TO_MENU.length));
  const tee = await canvasPixels(page);
  await page.keyboard.press('h');
  const help = await idle(page, waits);
  await expectNativePicture(page, [...TO_FIRST_TEE, ['h', 'h']]);
  await page.keyboard.press('x');
  const back = await idle(page, help);
  assert.equal(differingPixels(await canvasPixels(page), tee), 0, 'the tee after help');

  // Start, power, accuracy: the ball flies and the game waits for the next shot.
  await pressOnRetraces(page, [['Space', ' ', 0], ['Space', ' ', 27], ['Space', ' ', 23]]);
  await idle(page, back);
  assert.ok(differingPixels(await canvasPixels(page), tee) > 1000, 'the view after the shot');
  assert.equal(new TextDecoder().decode(await page.evaluate(
                   () => Module.divotcraftWeb.readFile('SETUP.LK'))), 'web 0\n');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the display test shows 16 colours at 640 x 350, then the menu screen', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  const toTest = [...TO_MENU, ['1', '1'], ['Space', 'space'], ['Space', 'space']];
  const waits = await walk(page, browserKeys(toTest));
  await page.evaluate(() => {
    const web = Module.divotcraftWeb;
    const show = web.show;
    web.show = (rgba, width, height) => {
      if (width === 640 && !window.egaFrame) {
        window.egaFrame = {width, height, data: Array.from(rgba)};
      }
      show(rgba, width, height);
    };
  });
  await page.keyboard.press('t');
  await idle(page, waits);
  const ega = await page.evaluate(() => window.egaFrame);
  const expected = await pngPixels(page, nativeShot(toTest, {more: 'key t\nwait 10\n'}));
  assert.deepEqual([ega.width, ega.height], [640, 350]);
  assert.equal(differingPixels(ega, expected), 0, 'pixels that differ from the native bars');
  await expectNativePicture(page, [...toTest, ['t', 't']]);
  await context.close();
});

const ROUND = fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8');
const FILES = ['SCORE.LK', 'SETUP.LK', 'ORDER.FRM'];

const readGameFile = (page, name) => page.evaluate((file) => {
  const bytes = Module.divotcraftWeb.readFile(file);
  return bytes && Array.from(bytes);
}, name).then((bytes) => bytes && Buffer.from(bytes));

test('a caddie round played in the page writes the files the native replay writes', async () => {
  const native = gameDirectory();
  nativeReplay(native, ROUND);
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  // The first tee, with the wind the keys' timing drew, as the replay shows it.
  const firstShot = ROUND.indexOf('# hole 1 shot 1');
  const script = ROUND.slice(0, firstShot) + 'shot tee.png\n' + ROUND.slice(firstShot);
  const tee = gameDirectory();
  nativeReplay(tee, script);
  const [shot] = await playScript(page, script);
  const expected = await pngPixels(page, fs.readFileSync(path.join(tee, 'tee.png')));
  assert.equal(differingPixels(shot, expected), 0, 'the first tee');
  for (const name of FILES) {
    assert.deepEqual(await readGameFile(page, name), fs.readFileSync(path.join(native, name)), name);
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('two tabs finishing rounds at once both reach the leader board', async () => {
  const native = gameDirectory();
  nativeReplay(native, ROUND);
  nativeReplay(native, ROUND);
  const context = await site.browser.newContext();
  const tabs = [await openGame(context, site.server.url), await openGame(context, site.server.url)];
  await Promise.all(tabs.map((tab) => playScript(tab, ROUND)));
  const later = await openGame(context, site.server.url);
  assert.deepEqual(await readGameFile(later, 'SCORE.LK'),
                   fs.readFileSync(path.join(native, 'SCORE.LK')));
  for (const tab of tabs) assert.deepEqual(tab.errors, []);
  await context.close();
});

test('a reload keeps the players and the leader board', async () => {
  const round = gameDirectory();
  nativeReplay(round, ROUND);
  const board = fs.readFileSync(path.join(round, 'SCORE.LK'));

  const context = await site.browser.newContext();
  let page = await openGame(context, site.server.url);
  await walk(page, browserKeys(TO_FIRST_TEE));
  // The page's link downloads the order form the game wrote.
  const nativeSetup = gameDirectory();
  nativeReplay(nativeSetup, walkScript(browserKeys(TO_FIRST_TEE), replayKeys(TO_FIRST_TEE)));
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#order')]);
  assert.equal(download.suggestedFilename(), 'ORDER.FRM');
  assert.deepEqual(fs.readFileSync(await download.path()),
                   fs.readFileSync(path.join(nativeSetup, 'ORDER.FRM')));

  await page.evaluate((bytes) => Module.divotcraftWeb.writeFile('SCORE.LK', new Uint8Array(bytes)),
                      Array.from(board));
  await page.close();

  page = await openGame(context, site.server.url);
  assert.equal((await readGameFile(page, 'SETUP.LK')).toString(), 'web 0\n');
  assert.deepEqual(await readGameFile(page, 'SCORE.LK'), board);
  assert.ok(await readGameFile(page, 'ORDER.FRM'));

  // The setup offers the saved player; Esc at the first tee shows the board.
  const files = {'SETUP.LK': 'web 0\n', 'SCORE.LK': board};
  const toSetup = TO_FIRST_TEE.slice(0, TO_MENU.length + 4);
  let waits = await walk(page, browserKeys(toSetup));
  await expectNativePicture(page, toSetup, {files});
  const accept = [['Enter', 'enter'], ['Enter', 'enter'], ['Enter', 'enter'], ['1', '1'],
                  ['x', 'x'], ['0', '0'], ['Escape', 'esc']];
  for (const key of browserKeys(accept)) {
    await page.keyboard.press(key);
    waits = await idle(page, waits);
  }
  await expectNativePicture(page, [...toSetup, ...accept], {files});
  await context.close();
});

test('the console lines and the end of the game show below the canvas', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  await walk(page, browserKeys(TO_MENU));
  await page.keyboard.press('4');
  await page.waitForSelector('#again', {state: 'visible'});
  assert.equal(await page.textContent('#status'), 'The game has ended.');
  const lines = await page.textContent('#console');
  assert.match(lines, /Use the file ORDER\.FRM to place your order/);
  assert.ok(await page.isVisible('#console'));
  await context.close();
});

test('without storage the game still plays and says once that scores are not kept', async () => {
  const context = await site.browser.newContext();
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      get() { throw new DOMException('storage is off', 'SecurityError'); },
    });
  });
  const page = await openGame(context, site.server.url);
  await walk(page, browserKeys(TO_FIRST_TEE));
  const notes = await page.textContent('#notes');
  assert.equal(notes.split('scores will not be kept').length - 1, 1, notes);
  assert.equal(new TextDecoder().decode(await page.evaluate(
                   () => Module.divotcraftWeb.readFile('SETUP.LK'))), 'web 0\n');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('sound starts with a key, rests while hidden, and the worklet plays the speaker', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  assert.equal(await page.evaluate(() => Module.divotcraftWeb.sound), 'waiting for a key');
  await page.keyboard.press('x');
  await page.waitForFunction(() => Module.divotcraftWeb.sound === 'running');

  // The site's own worklet and synthesiser: a divisor of 1193 is a 1 kHz tone.
  const heard = await page.evaluate(async () => {
    const audio = new AudioContext({sampleRate: 48000});
    await audio.audioWorklet.addModule('speaker-worklet.js');
    const wasm = await (await fetch('speaker.wasm')).arrayBuffer();
    const speaker = new AudioWorkletNode(audio, 'divotcraft-speaker',
                                         {numberOfInputs: 0, outputChannelCount: [1],
                                          processorOptions: {wasm}});
    const analyser = new AnalyserNode(audio, {fftSize: 2048});
    speaker.connect(analyser);
    analyser.connect(audio.destination);
    speaker.port.postMessage([0, 1, 1193]);
    await new Promise((done) => setTimeout(done, 400));
    const samples = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    let crossings = 0;
    let peak = 0;
    for (let i = 1; i < samples.length; ++i) {
      if ((samples[i - 1] < 0) !== (samples[i] < 0)) ++crossings;
      peak = Math.max(peak, Math.abs(samples[i]));
    }
    await audio.close();
    return {crossings, peak, seconds: samples.length / 48000};
  });
  // A hidden tab is silent, and sounds again when it is shown.
  const visibility = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  await page.waitForFunction(() => Module.divotcraftWeb.sound === 'suspended');
  await visibility(false);
  await page.waitForFunction(() => Module.divotcraftWeb.sound === 'running');

  const hertz = heard.crossings / 2 / heard.seconds;
  assert.ok(Math.abs(hertz - 1000) < 50, `${hertz} Hz`);
  assert.ok(heard.peak > 0.1 && heard.peak < 0.5, `peak ${heard.peak}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('away from this computer over plain http the game plays silently and says so', async () => {
  const remote = await launchBrowser(['--host-resolver-rules=MAP divotcraft.test 127.0.0.1']);
  const context = await remote.newContext();
  const url = site.server.url.replace('localhost', 'divotcraft.test');
  const page = await openGame(context, url);
  await walk(page, ['Space']);
  assert.equal(await page.evaluate(() => window.isSecureContext), false);
  assert.equal(await page.evaluate(() => Module.divotcraftWeb.sound), 'off');
  assert.match(await page.textContent('#notes'), /plays silently/);
  assert.deepEqual(page.errors, []);
  await remote.close();
});

test('the browser keeps its own keys; every other key goes to the game', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  const owners = (keys) => page.evaluate((list) => list.map(([code, ...modifiers]) => {
    // Down and up: a key the game takes does nothing in the page either way
    // (the space bar released over a focused button would press it).
    const owner = ['keydown', 'keyup'].map((type) => {
      const event = new KeyboardEvent(type, {
        code, key: code, cancelable: true, bubbles: true, ctrlKey: modifiers.includes('ctrl'),
        altKey: modifiers.includes('alt'), metaKey: modifiers.includes('meta'),
        shiftKey: modifiers.includes('shift'),
      });
      (document.activeElement || document).dispatchEvent(event);
      return event.defaultPrevented ? 'game' : 'browser';
    });
    return `${[...modifiers, code].join('+')} ${[...new Set(owner)].join('/')}`;
  }), keys);
  const browserKeeps = [
    ['KeyF', 'ctrl'], ['KeyL', 'ctrl'], ['KeyP', 'ctrl'], ['KeyS', 'ctrl'], ['KeyD', 'ctrl'],
    ['KeyO', 'ctrl'], ['KeyU', 'ctrl'], ['Equal', 'ctrl'], ['Minus', 'ctrl'], ['Digit0', 'ctrl'],
    ['KeyR', 'ctrl'], ['KeyW', 'ctrl'], ['KeyT', 'ctrl'], ['Tab', 'ctrl'], ['KeyA', 'ctrl'],
    ['ArrowLeft', 'alt'], ['F10', 'alt'], ['KeyC', 'meta'], ['Tab'], ['Tab', 'shift'], ['F1'],
    ['F3'], ['F5'], ['F6'], ['F7'], ['F11'], ['F12'],
  ];
  const gameTakes = [['KeyA'], ['KeyA', 'shift'], ['F2'], ['F10'], ['Escape'], ['ArrowUp'],
                     ['Space'], ['Enter'], ['Backspace'], ['Digit7'], ['Equal', 'shift']];
  assert.deepEqual(await owners(browserKeeps),
                   browserKeeps.map((key) => `${[...key.slice(1), key[0]].join('+')} browser`));
  assert.deepEqual(await owners(gameTakes),
                   gameTakes.map((key) => `${[...key.slice(1), key[0]].join('+')} game`));

  // A focused page control keeps the keys that work it; Esc gives them back.
  await page.focus('#fullscreen');
  assert.deepEqual(await owners([['Space'], ['Enter'], ['KeyA']]),
                   ['Space browser', 'Enter browser', 'KeyA game']);
  await page.focus('#volume');
  assert.deepEqual(await owners([['ArrowLeft'], ['Home'], ['Space']]),
                   ['ArrowLeft browser', 'Home browser', 'Space game']);
  assert.deepEqual(await owners([['Escape']]), ['Escape game']);
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  assert.deepEqual(await owners([['ArrowLeft'], ['Space']]), ['ArrowLeft game', 'Space game']);
  await context.close();
});

test('Tab moves the focus through the page controls, with a visible ring', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  const visited = [];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await page.evaluate(() => {
      const focused = document.activeElement;
      return {id: focused.id, ring: getComputedStyle(focused).outlineStyle};
    }));
  }
  assert.deepEqual(visited.map(({id}) => id), ['fullscreen', 'mute', 'volume', 'controls']);
  assert.ok(visited.every(({ring}) => ring === 'solid'), JSON.stringify(visited));
  // Space presses the focused button; a click on the picture gives the keys back.
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Space');
  assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'true');
  await page.click('#frame');
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  await context.close();
});

test('the fullscreen button and Alt+Enter show the picture alone and back', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  const full = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement);
  assert.equal(await full(), 'frame');
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => document.fullscreenElement);
  assert.equal(await full(), 'frame');
  await context.close();
});
