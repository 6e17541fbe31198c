// The page's manners, in Debian's Chromium: a clear message and a retry when
// the game cannot load, playing again without a reload through the page's
// one way of restarting the game, a warning before leaving only mid-round,
// the sound's controls remembered, and the storage's names kept.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {
  NATIVE_BUILD, browserKeys, expectNativePicture, openGame, replayKeys, siteForTests,
  TO_FIRST_TEE, TO_MENU, walk, walkScript,
} from './support.mjs';

const site = siteForTests();

const failure = (page) => page.locator('#failure-text');

test('a game that cannot load says what failed, and tries again', async () => {
  const cases = [
    ['**/divotcraft.wasm', /divotcraft\.wasm is missing on the server/],
    ['**/divotcraft.data', /divotcraft\.data is missing on the server/],
    ['**/divotcraft.js*', /divotcraft\.js is missing on the server/],
  ];
  for (const [file, message] of cases) {
    const context = await site.browser.newContext();
    await context.route(file, (route) => route.fulfill({status: 404, body: ''}));
    const page = await context.newPage();
    await page.goto(`${site.server.url}?speed=0`);
    await page.locator('#failure').waitFor({state: 'visible'});
    assert.match(await failure(page).textContent(), message);
    await context.unroute(file);
    await page.click('#retry');
    await page.waitForFunction(() => window.Module?.divotcraftWeb?.firstFrame > 0);
    assert.equal(await page.isVisible('#failure'), false);
    await context.close();
  }

  const context = await site.browser.newContext();
  await context.addInitScript(() => { delete window.WebAssembly; });
  const page = await context.newPage();
  await page.goto(site.server.url);
  await page.locator('#failure').waitFor({state: 'visible'});
  assert.match(await failure(page).textContent(), /cannot run WebAssembly/);
  await context.close();
});

test('play again starts the game from start-up without a reload', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  await walk(page, browserKeys(TO_MENU));
  await page.keyboard.press('4');
  await page.locator('#again').waitFor({state: 'visible'});
  await page.evaluate(() => { window.beforeAgain = Module; });
  await page.click('#again');
  await page.waitForFunction(() => Module !== window.beforeAgain &&
                                   Module.divotcraftWeb.firstFrame > 0);
  assert.equal(await page.isVisible('#again'), false);
  await walk(page, browserKeys(TO_MENU));
  await expectNativePicture(page, TO_MENU);
  assert.equal(await page.evaluate(() => performance.getEntriesByType('navigation').length), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a restart in a scratch copy plays a script and leaves the player\'s files be', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  const script = walkScript(browserKeys(TO_FIRST_TEE), replayKeys(TO_FIRST_TEE));
  const setup = await page.evaluate(async (text) => {
    const game = await window.divotcraft.restartGame({
      storage: 'scratch', files: {'NOTES/A.TXT': 'kept\n'}, script: text,
    });
    await game.script;
    const read = (name) => new TextDecoder().decode(game.web.readFile(name));
    return {setup: read('SETUP.LK'), note: read('NOTES/A.TXT'), scratch: game.web.scratch};
  }, script);
  assert.deepEqual(setup, {setup: 'web 0\n', note: 'kept\n', scratch: true});
  await page.evaluate(() => window.divotcraft.restartGame());
  await page.waitForFunction(() => Module.divotcraftWeb.firstFrame > 0);
  assert.equal(await page.evaluate(() => Module.divotcraftWeb.readFile('SETUP.LK')), null);
  assert.deepEqual(page.errors, []);
  await context.close();
});

const leavingAsks = (page) => page.evaluate(() => {
  const event = new Event('beforeunload', {cancelable: true});
  window.dispatchEvent(event);
  return event.defaultPrevented;
});

test('leaving asks first mid-round, and at no other time', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  await walk(page, browserKeys(TO_MENU));
  assert.equal(await leavingAsks(page), false, 'at the menu');
  await walk(page, browserKeys(TO_FIRST_TEE).slice(TO_MENU.length));
  assert.equal(await leavingAsks(page), true, 'at the first tee');
  // Closing the tab for real brings up the browser's question.
  const [dialog] = await Promise.all([page.waitForEvent('dialog'),
                                      page.close({runBeforeUnload: true})]);
  assert.equal(dialog.type(), 'beforeunload');
  await dialog.accept();
  await context.close();

  const fresh = await site.browser.newContext();
  const again = await openGame(fresh, site.server.url);
  await walk(again, browserKeys(TO_FIRST_TEE));
  // Esc leaves the round; with no board yet to show, the game ends.
  await again.keyboard.press('Escape');
  await again.locator('#again').waitFor({state: 'visible'});
  assert.equal(await leavingAsks(again), false, 'after the round was left');
  await fresh.close();
});

test('mute and the volume are remembered and reach the speaker', async () => {
  const context = await site.browser.newContext();
  let page = await openGame(context, site.server.url);
  const volume = () => page.evaluate(() => Module.divotcraftWeb.volume);
  assert.equal(await volume(), 1);
  await page.click('#mute');
  assert.equal(await volume(), 0);
  assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'true');
  await page.close();

  page = await openGame(context, site.server.url);
  assert.equal(await volume(), 0);
  assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'true');
  await page.locator('#volume').fill('40');
  assert.equal(await volume(), 0.4);
  assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'false');
  await context.close();
});

// The store's database names and what it holds, by path.
const storeNow = (page) => page.evaluate(async () => {
  const names = (await indexedDB.databases()).map(({name}) => name);
  const entries = await new Promise((done) => {
    const request = indexedDB.open('/divotcraft');
    request.onsuccess = () => {
      const db = request.result;
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      values.onsuccess = () => {
        db.close();
        done(Object.fromEntries(keys.result.map((key, i) => {
          const value = values.result[i];
          return [key, value && value.contents ? Array.from(value.contents) : value];
        })));
      };
    };
  });
  return {names, entries};
});

test('the store keeps its name and the player\'s own files, and no probe is left behind', async () => {
  for (const persisted of [false, true]) {
    const context = await site.browser.newContext();
    await context.addInitScript((granted) => {
      window.opened = [];
      window.deleted = [];
      const open = indexedDB.open.bind(indexedDB);
      const remove = indexedDB.deleteDatabase.bind(indexedDB);
      indexedDB.open = (name, ...rest) => (window.opened.push(name), open(name, ...rest));
      indexedDB.deleteDatabase = (name) => (window.deleted.push(name), remove(name));
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => granted;
    }, persisted);
    const page = await openGame(context, site.server.url);
    await walk(page, browserKeys(TO_FIRST_TEE));
    await page.evaluate(() => Module.divotcraftWeb.store());
    const {names, entries} = await storeNow(page);
    // Renaming either name would lose every player's scores, or leave a
    // stray database in their browsers.
    assert.deepEqual(names, ['/divotcraft']);
    const {opened, deleted} = await page.evaluate(() => ({opened: window.opened, deleted: window.deleted}));
    assert.equal(opened[0], '/divotcraft');
    assert.ok(!opened.includes('divotcraft-probe'), opened.join(' '));
    assert.deepEqual(deleted, ['divotcraft-probe']);
    // The site's courses are the site's: the store holds the player's files.
    assert.deepEqual(Object.keys(entries), ['/divotcraft/ORDER.FRM', '/divotcraft/SETUP.LK']);
    const notes = await page.textContent('#notes');
    assert.equal(notes.split('scores may be forgotten').length - 1, persisted ? 0 : 1, notes);
    await context.close();
  }
});

test('a store an earlier build kept loses its course copies; a damaged one is left as it was', async () => {
  const site1 = fs.readFileSync(path.join(NATIVE_BUILD, 'courses', 'POMPANO', 'POMPANO.1'));
  const old = Array.from(Buffer.from('an older copy of the hole\n'));
  const setup = Array.from(Buffer.from('web 0\n'));
  const file = (contents) => ({mode: 0o100644, contents});
  const cases = [
    {name: 'earlier build', stored: {
      '/divotcraft/POMPANO': {mode: 0o40755}, '/divotcraft/POMPANO/POMPANO.1': file(old),
      '/divotcraft/SETUP.LK': file(setup)},
     kept: {'/divotcraft/SETUP.LK': setup}, note: false},
    {name: 'damaged entry', stored: {'/divotcraft/SETUP.LK': file(setup), '/divotcraft/SCORE.LK': null},
     kept: {'/divotcraft/SETUP.LK': setup, '/divotcraft/SCORE.LK': null}, note: true},
  ];
  for (const {name, stored, kept, note} of cases) {
    const context = await site.browser.newContext();
    const seeding = await context.newPage();
    await seeding.goto(`${site.server.url}manifest.webmanifest`);
    await seeding.evaluate((entries) => new Promise((done) => {
      const request = indexedDB.open('/divotcraft', 21);
      request.onupgradeneeded = () => {
        request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      };
      request.onsuccess = () => {
        const db = request.result;
        const transaction = db.transaction('FILE_DATA', 'readwrite');
        const store = transaction.objectStore('FILE_DATA');
        const timestamp = new Date(2026, 0, 1);
        for (const [path, entry] of Object.entries(entries)) {
          store.put(entry && {timestamp, mode: entry.mode,
                              ...(entry.contents && {contents: new Uint8Array(entry.contents)})}, path);
        }
        transaction.oncomplete = () => {
          db.close();
          done();
        };
      };
    }), stored);
    await seeding.close();
    const page = await openGame(context, site.server.url);
    assert.deepEqual(Buffer.from(await page.evaluate(
        () => Module.divotcraftWeb.readFile('POMPANO/POMPANO.1'))), site1, name);
    await walk(page, browserKeys(TO_MENU));
    await page.evaluate(() => Module.divotcraftWeb.store());
    assert.deepEqual((await storeNow(page)).entries, kept, name);
    const notes = await page.textContent('#notes');
    assert.equal(notes.includes('scores will not be kept'), note, `${name}: ${notes}`);
    assert.deepEqual(page.errors, [], name);
    await context.close();
  }
});
