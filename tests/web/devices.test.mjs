// The page on phones, tablets, pads and screens of every size, in Debian's
// Chromium with touch emulation: the game played by taps alone, the
// controls around the picture, the pad's buttons, and a sharp picture
// that fits without scrolling.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  canvasPixels, differingPixels, expectNativePicture, idle, openGame,
  recordGameKeys, siteForTests, TO_FIRST_TEE,
} from './support.mjs';

const PORTRAIT = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
                  hasTouch: true};
const LANDSCAPE = {...PORTRAIT, viewport: {width: 844, height: 390}};
const KEY_WITHOUT_CODE = 0xFE;

const site = siteForTests();

const control = (page, group, label) => page.locator(`#${group}-keys [aria-label="${label}"]`);

// Every visible touch control's box, by its label.
const controlBoxes = (page) => page.evaluate(() => [...document.querySelectorAll('.touch-keys > *')]
    .filter((element) => element.offsetParent !== null)
    .map((element) => {
      const {left, top, right, bottom} = element.getBoundingClientRect();
      return {label: element.getAttribute('aria-label'), left, top, right, bottom};
    }));

const pictureBox = (page) => page.evaluate(() => {
  const {left, top, right, bottom} = document.getElementById('screen').getBoundingClientRect();
  return {left, top, right, bottom};
});

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
    b.top < a.bottom;

// Touches through DevTools, as a finger gives them: down, moves, up.
async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const at = async (locator) => {
    const box = await locator.boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  };
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  return {
    down: async (locator) => touch('touchStart', [await at(locator)]),
    move: async (locator) => touch('touchMove', [await at(locator)]),
    up: () => touch('touchEnd', []),
  };
}

const afterRetraces = (page, count) => page.evaluate((n) => new Promise((done) => {
  const start = Module.divotcraftWeb.retraces;
  const check = () => (Module.divotcraftWeb.retraces >= start + n ? done() : setTimeout(check, 5));
  check();
}), count);

// Stops the game's clock at its next retrace, so that a tap arrives at a
// chosen one however slow the test is: runFor(n) lets n retraces pass.
async function stopClock(page) {
  await page.evaluate(() => {
    const web = Module.divotcraftWeb;
    const sleep = web.sleep;
    window.clock = {stopAt: web.retraces + 1, stopped: false, resume: null};
    web.sleep = (milliseconds, frame) => {
      const run = () => sleep(milliseconds, frame);
      if (frame < window.clock.stopAt) return run();
      window.clock.stopped = true;
      return new Promise((resume) => { window.clock.resume = resume; }).then(run);
    };
  });
  const stopped = () => page.waitForFunction(() => window.clock.stopped);
  await stopped();
  const go = (count) => page.evaluate((n) => {
    window.clock.stopAt = Module.divotcraftWeb.retraces + n;
    window.clock.stopped = false;
    window.clock.resume();
  }, count);
  return {
    runFor: async (count) => {
      if (count === 0) return;
      await go(count);
      await stopped();
    },
    release: () => go(Infinity),
  };
}

for (const [name, device] of [['portrait', PORTRAIT], ['landscape', LANDSCAPE]]) {
  test(`by taps alone in ${name}: the title to the first tee and a swing`, async () => {
    const context = await site.browser.newContext(device);
    const page = await openGame(context, site.server.url);
    assert.ok(await control(page, 'play', 'Space').isVisible(), 'the controls show on their own');
    const picture = await pictureBox(page);
    for (const box of await controlBoxes(page)) {
      assert.ok(!overlaps(box, picture), `${box.label} overlaps the picture`);
    }
    // "Press any key" screens take a tap on the picture; the name is typed
    // into the text field; the rest are the menu controls.
    const taps = [];
    let waits = await idle(page);
    for (const [key] of TO_FIRST_TEE) {
      if (key === 'Space' || key === 'x') {
        await page.locator('#frame').tap({position: {x: 5, y: 5}});
        taps.push([key, String(KEY_WITHOUT_CODE)]);
      } else if (/^[a-z]$/.test(key)) {
        await page.locator('#type-in').tap();
        await page.keyboard.type(key);
        taps.push([key, key]);
      } else {
        await control(page, 'menu', key).tap();
        taps.push([key, key.toLowerCase()]);
      }
      waits = await idle(page, waits);
    }
    // The wind differs with the moments of the taps; the help screen does not.
    const tee = await canvasPixels(page);
    await control(page, 'play', 'h').tap();
    waits = await idle(page, waits);
    await expectNativePicture(page, [...taps, ['h', 'h']]);
    await page.locator('#frame').tap({position: {x: 5, y: 5}});
    waits = await idle(page, waits);
    assert.equal(differingPixels(await canvasPixels(page), tee), 0, 'the tee after help');

    // A tap on the picture mid-turn does nothing; three on the swing control
    // (start, power, accuracy) fly the ball.
    await page.locator('#frame').tap({position: {x: 5, y: 5}});
    waits = await idle(page, waits);
    assert.equal(differingPixels(await canvasPixels(page), tee), 0, 'a tap mid-turn');
    const clock = await stopClock(page);
    for (const wait of [0, 27, 23]) {
      await clock.runFor(wait);
      await control(page, 'play', 'Space').tap();
    }
    await clock.release();
    await idle(page, waits);
    assert.ok(differingPixels(await canvasPixels(page), tee) > 1000, 'the view after the shot');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a control presses on touch-down, repeats while held, and slides to the next', async () => {
  const context = await site.browser.newContext(PORTRAIT);
  const page = await openGame(context, site.server.url);
  await idle(page);
  await recordGameKeys(page);
  const keys = () => page.evaluate(() => window.gameKeys);
  const touch = await finger(page);

  // The swing goes as the finger comes down, once however long it stays.
  await touch.down(control(page, 'play', 'Space'));
  await page.waitForFunction(() => window.gameKeys.length > 0);
  await afterRetraces(page, 60);
  await touch.up();
  assert.deepEqual(await keys(), [0x20]);

  // Aim left held for a second repeats; sliding onto aim right presses that.
  await touch.down(control(page, 'play', 'Left'));
  await afterRetraces(page, 60);
  await touch.move(control(page, 'play', 'Right'));
  await page.waitForFunction(() => window.gameKeys.includes(0xCD));
  await touch.up();
  const held = await keys();
  const lefts = held.filter((key) => key === 0xCB).length;
  assert.ok(lefts >= 4, `${lefts} aim-left presses in a second held`);
  assert.deepEqual(held.slice(0, 2), [0x20, 0xCB]);
  // Let go: the repeats stop.
  const count = held.length;
  await afterRetraces(page, 60);
  assert.equal((await keys()).length, count, 'no repeats after the finger leaves');

  // The tab hidden mid-hold lets go too.
  await touch.down(control(page, 'play', 'Up'));
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {value: true, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const hidden = (await keys()).length;
  await afterRetraces(page, 60);
  assert.equal((await keys()).length, hidden, 'no repeats once the tab hides');
  await touch.up();
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('every control is a button labelled with its key; ?edition=full adds its keys', async () => {
  const context = await site.browser.newContext(PORTRAIT);
  const page = await openGame(context, site.server.url, {query: '&edition=full'});
  const labels = await page.evaluate(() => [...document.querySelectorAll('.touch-keys button')]
      .filter((button) => button.offsetParent !== null)
      .map((button) => button.getAttribute('aria-label')));
  assert.deepEqual(labels.sort(), [
    '+', '-', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'Backspace', 'Down', 'Enter', 'Esc',
    'Left', 'Right', 'Space', 'Up', 'a', 'a', 'd', 'h', 'o', 's', 't',
  ].sort());
  // The game plays the full edition.
  await idle(page);
  await expectNativePicture(page, [], {first: 'edition full\n'});
  await context.close();
});

test('nothing scrolls sideways at 320 pixels wide', async () => {
  const context = await site.browser.newContext({...PORTRAIT, viewport: {width: 320, height: 640},
                                            deviceScaleFactor: 2});
  const page = await openGame(context, site.server.url);
  const {scroll, width} = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, width: window.innerWidth,
  }));
  assert.equal(scroll, width);
  await context.close();
});

// A pad whose buttons the test presses, before the page's scripts run.
function scriptedPad(context, {connected}) {
  return context.addInitScript((plugged) => {
    const buttons = Array.from({length: 17}, () => ({pressed: false, value: 0}));
    window.pad = {index: 0, id: 'scripted', mapping: 'standard', connected: true, buttons,
                  axes: [0, 0, 0, 0], timestamp: 0};
    window.padPlugged = plugged;
    navigator.getGamepads = () => [window.padPlugged ? window.pad : null, null, null, null];
    window.pressPad = (index, pressed) => { buttons[index].pressed = pressed; };
  }, connected);
}

test('a pad plugged in while playing swings and answers "press any key"', async () => {
  const context = await site.browser.newContext(PORTRAIT);
  await scriptedPad(context, {connected: false});
  const page = await openGame(context, site.server.url);
  const waits = await idle(page);
  await recordGameKeys(page);
  await page.evaluate(() => {
    window.padPlugged = true;
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  // The page reads the pad once an animation frame.
  const afterFrames = () => page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(done)));
  }));
  const press = async (index) => {
    await page.evaluate((i) => window.pressPad(i, true), index);
    await afterFrames();
    await page.evaluate((i) => window.pressPad(i, false), index);
    await afterFrames();
  };
  // East has no job of its own: it answers the notice's "press any key".
  await press(1);
  await idle(page, waits);
  await press(0);
  await press(14);
  // A held d-pad repeats.
  await page.evaluate(() => window.pressPad(12, true));
  await afterFrames();
  await afterRetraces(page, 60);
  await page.evaluate(() => window.pressPad(12, false));
  await afterFrames();
  const keys = await page.evaluate(() => window.gameKeys);
  // (The clock runs unthrottled here, so even a short press of the d-pad repeats.)
  assert.deepEqual(keys.slice(0, 3), [KEY_WITHOUT_CODE, 0x20, 0xCB], JSON.stringify(keys));
  assert.deepEqual([...new Set(keys.slice(3))], [0xCB, 0xC8].slice(keys[3] === 0xCB ? 0 : 1));
  assert.ok(keys.filter((key) => key === 0xC8).length >= 4, JSON.stringify(keys));
  // The touch controls step aside while the pad plays.
  assert.equal(await control(page, 'play', 'Space').isVisible(), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Item 3's sizes: CSS pixels and device pixel ratio, with touch or not.
const SIZES = [
  [1280, 800, 1], [1920, 1080, 1], [3840, 2160, 1], [1024, 768, 1], [1366, 768, 1.25],
  [844, 390, 3, true], [390, 844, 3, true],
];

test('at every size the picture has whole device pixels and nothing needs scrolling', async () => {
  for (const [width, height, ratio, touch = false] of SIZES) {
    const context = await site.browser.newContext({viewport: {width, height}, deviceScaleFactor: ratio,
                                              isMobile: touch, hasTouch: touch});
    const page = await openGame(context, site.server.url);
    await idle(page);
    const seen = await page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const box = canvas.getBoundingClientRect();
      const shown = [canvas, ...document.querySelectorAll(
          '.touch-keys > *, #bar > *, #notes > p')].filter((element) => element.offsetParent);
      const outside = shown.filter((element) => {
        const {left, top, right, bottom} = element.getBoundingClientRect();
        return left < 0 || top < 0 || right > innerWidth + 0.5 || bottom > innerHeight + 0.5;
      });
      const root = document.scrollingElement;
      return {
        perPixel: [box.width * devicePixelRatio / canvas.width,
                   box.height * devicePixelRatio / canvas.height],
        outside: outside.map((element) => element.id || element.getAttribute('aria-label')),
        scrolls: root.scrollWidth > innerWidth ||
            document.getElementById('play').getBoundingClientRect().bottom > innerHeight + 0.5,
        notes: document.getElementById('notes').textContent,
      };
    });
    const size = `${width} x ${height} at ${ratio}`;
    for (const scale of seen.perPixel) {
      assert.ok(Math.abs(scale - Math.round(scale)) < 0.01 && scale >= 1, `${size}: ${seen.perPixel}`);
    }
    assert.deepEqual(seen.outside, [], `${size}: outside the window`);
    assert.equal(seen.scrolls, false, `${size}: the page scrolls`);
    assert.notEqual(seen.notes, '', `${size}: the notes`);
    await context.close();
  }
});

test('the smooth look fills a 4:3 box and follows the game\'s picture', async () => {
  const context = await site.browser.newContext({viewport: {width: 1280, height: 800}});
  await context.addInitScript(() => localStorage.setItem('divotcraft-page',
                                                         JSON.stringify({scale: 'smooth'})));
  const page = await openGame(context, site.server.url);
  await idle(page);
  const shown = await page.evaluate(() => {
    const smooth = document.getElementById('smooth-screen');
    const {width, height} = smooth.getBoundingClientRect();
    const data = smooth.getContext('2d').getImageData(0, 0, smooth.width, smooth.height).data;
    const game = document.getElementById('screen');
    const pixel = game.getContext('2d').getImageData(100, 100, 1, 1).data;
    const times = smooth.width / game.width;
    const at = ((100 * times) * smooth.width + 100 * times) * 4;
    return {shape: width / height, hidden: game.hidden, times,
            same: [0, 1, 2].every((i) => data[at + i] === pixel[i])};
  });
  assert.ok(Math.abs(shown.shape - 4 / 3) < 0.01, `shape ${shown.shape}`);
  assert.equal(shown.hidden, true);
  assert.ok(Number.isInteger(shown.times) && shown.times >= 2, `times ${shown.times}`);
  assert.ok(shown.same, 'the enlarged picture is the game\'s');
  await context.close();
});
