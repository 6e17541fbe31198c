// The page as an app in Debian's Chromium: it passes Chromium's installability
// check, plays to the first tee with the network gone after one visit, and
// takes a new build at the next start with no other tab open, never mixing
// the files of two builds.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {browserKeys, launchProfile, openGame, serveSite, SITE, TO_FIRST_TEE, walk} from './support.mjs';

// The site's service worker has every file in its cache and runs the page.
const workerReady = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.ready;
  return registration.active && navigator.serviceWorker.controller !== null;
});

const notes = (page) => page.textContent('#notes');

test('the page is installable, and after one visit it plays with the network gone', async () => {
  const server = await serveSite();
  const context = await launchProfile();
  let page = await openGame(context, server.url);
  await workerReady(page);
  const cdp = await context.newCDPSession(page);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.match(manifest.data, /"display": "standalone"/);
  await page.close();

  await server.close();
  await context.setOffline(true);
  page = await openGame(context, server.url);
  await walk(page, browserKeys(TO_FIRST_TEE));
  assert.equal(new TextDecoder().decode(await page.evaluate(
                   () => Module.divotcraftWeb.readFile('SETUP.LK'))), 'web 0\n');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A copy of the site as the next build: one file changed, and the worker
// with that file's hash and a version of its own.
function nextBuild(site, dir) {
  fs.cpSync(site, dir, {recursive: true});
  const changed = Buffer.concat([fs.readFileSync(path.join(site, 'demo.txt')), Buffer.from('# next\n')]);
  fs.writeFileSync(path.join(dir, 'demo.txt'), changed);
  const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
  const hash = crypto.createHash('sha256').update(changed).digest('hex');
  const next = worker.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'")
                   .replace(/('demo\.txt': ')[0-9a-f]+/, `$1${hash}`);
  assert.notEqual(next, worker);
  fs.writeFileSync(path.join(dir, 'service-worker.js'), next);
}

test('a new build is downloaded in the background and taken at the next start alone', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'divotcraft-site-'));
  fs.cpSync(SITE, dir, {recursive: true});
  const server = await serveSite(dir);
  const context = await launchProfile();
  const demo = (page) => page.evaluate(() => fetch('demo.txt').then((r) => r.text()));
  try {
    let page = await openGame(context, server.url);
    await workerReady(page);
    const first = await demo(page);
    await page.close();

    fs.rmSync(dir, {recursive: true});
    nextBuild(SITE, dir);
    // The old build plays on and its files stay its own; the new one waits.
    // (At the real speed: a game run flat out leaves the page little time
    // for the worker's messages.)
    const old = await openGame(context, server.url, {speed: 1});
    await old.waitForFunction(() => /has been downloaded/.test(document.querySelector('#notes').textContent));
    assert.match(await notes(old), /A new version of the game \(.*-next\) has been downloaded: it starts the next time/);
    assert.equal(await demo(old), first);
    // Another tab of the site keeps the old build for both.
    page = await openGame(context, server.url, {speed: 1});
    assert.equal(await demo(page), first);
    assert.doesNotMatch(await notes(page), /updated/);
    await old.close();

    // The next start alone takes it (the closed tab may take the browser a
    // moment to forget: then the start after).
    const updated = () => page.waitForFunction(() => {
      const web = window.Module && Module.divotcraftWeb;
      return /updated to version/.test(document.querySelector('#notes').textContent) ||
          (web && web.firstFrame > 0);
    }, null, {timeout: 60000});
    await page.reload();
    await updated();
    if (!/updated/.test(await notes(page))) {
      await page.reload();
      await updated();
    }
    assert.match(await notes(page), /The game was updated to version .*-next\./);
    assert.equal(await demo(page), first + '# next\n');
    await page.waitForFunction(() => Module.divotcraftWeb && Module.divotcraftWeb.firstFrame > 0);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
