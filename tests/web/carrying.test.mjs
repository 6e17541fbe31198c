// The player's rounds and files in the page, in Debian's Chromium: a round
// played by keys saved as a recording that the native replay plays to the
// same board, and sent as a link (or shown in a field where the clipboard
// is refused); the player's files exported, imported into a fresh profile,
// and a damaged import refused with nothing changed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {recordingFromLink, roundInAddress} from '../../web/round-link.js';
import {readZip, writeZip} from '../../web/zip.js';
import {
  gameDirectory, gameFiles, NATIVE_BUILD, nativeReplay, openGame, pageWithFiles,
  playScript, siteForTests,
} from './support.mjs';

const site = siteForTests();

const ROUND = fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8');
const DEMO = fs.readFileSync(new URL('../../courses/pompano/demo.txt', import.meta.url));
const HOLE = fs.readFileSync(path.join(NATIVE_BUILD, 'courses', 'POMPANO', 'POMPANO.1'));

test('a round played by keys is saved as a recording the native replay plays to the same board', async () => {
  const context = await site.browser.newContext({permissions: ['clipboard-read', 'clipboard-write']});
  const page = await openGame(context, site.server.url);
  await playScript(page, ROUND);
  const board = (await gameFiles(page, ['SCORE.LK']))['SCORE.LK'];
  assert.ok(board);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-recording')]);
  const recording = fs.readFileSync(await download.path(), 'utf8');
  assert.match(recording, /^# divotcraft 1\.0\.0 recording, started /);
  const dir = gameDirectory();
  nativeReplay(dir, recording);
  assert.deepEqual(fs.readFileSync(path.join(dir, 'SCORE.LK')), board);

  // And as a link: the clipboard gets an address that gives the recording back.
  await page.click('#copy-link');
  await page.waitForFunction(() => /link to this round .* is copied/.test(document.querySelector('#notes').textContent));
  const link = await page.evaluate(() => navigator.clipboard.readText());
  const back = Buffer.from(await recordingFromLink(roundInAddress(new URL(link).hash))).toString();
  // Taken later, it differs only in how long the game ran on after the last key.
  const keys = (text) => text.replace(/(wait \d+\n)?# recorded up to frame \d+\n$/, '');
  assert.equal(keys(back), keys(recording));
  await context.close();
});

test('where the clipboard is refused, the link is shown in a field to copy', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url);
  await page.evaluate(() => {
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  });
  await page.click('#watch-demo');
  // The link is the demo's once its watching is under way.
  await page.waitForSelector('#watching', {state: 'visible'});
  await page.click('#copy-link');
  await page.waitForSelector('#link', {state: 'visible'});
  const link = await page.inputValue('#link');
  assert.deepEqual(Buffer.from(await recordingFromLink(roundInAddress(new URL(link).hash))), DEMO);
  assert.match(await page.textContent('#notes'), /copy it from the field/);
  await context.close();
});

test('an export imported into a fresh profile gives the same files; a damaged one changes nothing', async () => {
  const round = gameDirectory();
  nativeReplay(round, ROUND);
  const files = {
    'SETUP.LK': fs.readFileSync(path.join(round, 'SETUP.LK')),
    'SCORE.LK': fs.readFileSync(path.join(round, 'SCORE.LK')),
    'ORDER.FRM': fs.readFileSync(path.join(round, 'ORDER.FRM')),
    'COURSES.LK': 'POMPANO MYCOURSE\n',
  };
  for (let hole = 1; hole <= 18; ++hole) files[`MYCOURSE/MYCOURSE.${hole}`] = HOLE;
  const from = await site.browser.newContext();
  const page = await pageWithFiles(from, site.server.url, files);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-files')]);
  const zip = fs.readFileSync(await download.path());
  const names = (await readZip(zip)).map((entry) => entry.name).sort();
  assert.deepEqual(names, Object.keys(files).sort(), 'the play directory\'s layout, no site course');
  await from.close();

  const to = await site.browser.newContext();
  const fresh = await openGame(to, site.server.url);
  await fresh.setInputFiles('#import-files', {name: 'files.zip', mimeType: 'application/zip', buffer: zip});
  await fresh.waitForFunction(() => /Imported 22 files/.test(document.querySelector('#notes').textContent));
  await fresh.waitForFunction(() => Module.divotcraftWeb.firstFrame > 0);
  const imported = await gameFiles(fresh, Object.keys(files));
  for (const [name, bytes] of Object.entries(files)) assert.deepEqual(imported[name], Buffer.from(bytes), name);

  // One damaged file refuses the whole zip: nothing of it is stored.
  const board = Buffer.from(files['SCORE.LK']);
  board[board.length - 3] ^= 1;
  const damaged = await writeZip([{name: 'SETUP.LK', bytes: Buffer.from('other 1\n')},
                                  {name: 'SCORE.LK', bytes: board}]);
  await fresh.setInputFiles('#import-files', {name: 'bad.zip', mimeType: 'application/zip',
                                              buffer: Buffer.from(damaged)});
  await fresh.waitForFunction(() => /refused: SCORE\.LK is damaged/.test(document.querySelector('#notes').textContent));
  await fresh.reload();
  await fresh.waitForFunction(() => window.Module && Module.divotcraftWeb && Module.divotcraftWeb.firstFrame > 0);
  const after = await gameFiles(fresh, Object.keys(files));
  for (const [name, bytes] of Object.entries(files)) assert.deepEqual(after[name], Buffer.from(bytes), name);
  assert.deepEqual(fresh.errors, []);
  await to.close();
});
