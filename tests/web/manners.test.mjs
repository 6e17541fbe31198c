// The page's manners, in Debian's Chromium: a clear message and a retry when
// the game cannot load, playing again without a reload through the page's
// one way of restarting the game, a warning before leaving only mid-round,
// the sound's controls remembered, and the storage's names kept.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  browserKeys, expectNativePicture, openGame, replayKeys, siteForTests,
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

test('the store keeps its names, and the probe leaves nothing behind', async () => {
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
    const store = await page.evaluate(async () => {
      await Module.divotcraftWeb.store();
      const names = (await indexedDB.databases()).map(({name}) => name);
      const files = await new Promise((done) => {
        const request = indexedDB.open('/divotcraft');
        request.onsuccess = () => {
          const db = request.result;
          const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => {
            db.close();
            done(keys.result);
          };
        };
      });
      return {names, files, opened: window.opened, deleted: window.deleted};
    });
    // Renaming either name would lose every player's scores.
    assert.deepEqual(store.names, ['/divotcraft']);
    assert.deepEqual(store.opened.slice(0, 2), ['divotcraft-probe', '/divotcraft']);
    assert.deepEqual(store.deleted, ['divotcraft-probe']);
    assert.ok(store.files.includes('/divotcraft/SETUP.LK'), store.files.join(' '));
    const notes = await page.textContent('#notes');
    assert.equal(notes.split('scores may be forgotten').length - 1, persisted ? 0 : 1, notes);
    await context.close();
  }
});
