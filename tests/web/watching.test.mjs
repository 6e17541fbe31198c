// The recordings of tests/recordings watched in the page, in Debian's
// Chromium (the demo as a link, the others opened or dropped): each ends on
// its native screen and files and leaves the player's own as they were.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {encodeRound} from '../../web/round-link.js';
import {
  canvasPixels, differingPixels, followWatch, GAME_FILES, gameFiles, pageWithFiles,
  playerFilesAfterRestart, pngPixels, recordings, siteForTests,
} from './support.mjs';

const site = siteForTests();

// The player's own files, which no watched round may change (the files a
// recording starts from, which it puts in its scratch copy).
const PLAYER = {'SETUP.LK': 'someone 4\n', 'COURSES.LK': 'POMPANO MAUI\n'};

const expectedFiles = (files) => Object.fromEntries(GAME_FILES.map(
    (name) => [name, files[name] === undefined ? null : Buffer.from(files[name])]));

// Each recording is opened one of the page's three ways in turn: as a link,
// with the file picker, dropped on the page. One that carries the files it
// started from is watched beside the player's own files; one that does not
// (the caddie's) would play on them, so it is watched in a fresh profile.
const OPENINGS = ['picker', 'drop'];
const THE_DEMO = 'pompano-limited-demo.txt';

async function openRecording(page, how, name, script) {
  if (how === 'link') {
    await page.goto(`${site.server.url}?speed=0#round=${await encodeRound(script)}`);
    await page.waitForFunction(() => window.Module && Module.divotcraftWeb && Module.divotcraftWeb.scratch);
  } else if (how === 'picker') {
    await page.setInputFiles('#open-recording', {name, mimeType: 'text/plain', buffer: Buffer.from(script)});
  } else {
    const dropped = await page.evaluateHandle(([file, text]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], file, {type: 'text/plain'}));
      return transfer;
    }, [name, script]);
    await page.dispatchEvent('#frame', 'dragover', {dataTransfer: dropped});
    await page.dispatchEvent('#frame', 'drop', {dataTransfer: dropped});
  }
}

let turn = 0;
for (const {name, script, expected} of recordings()) {
  const how = name === THE_DEMO ? 'link' : OPENINGS[turn++ % OPENINGS.length];
  const own = /^(file|nofile) /m.test(script) ? PLAYER : {};
  test(`${name}, opened by ${how}, ends in the page on its native screen and files`, async () => {
    const context = await site.browser.newContext();
    await context.addInitScript(followWatch);
    const page = await pageWithFiles(context, site.server.url, own);
    await openRecording(page, how, name, script);
    const over = await page.evaluate(() => window.watchOver);
    assert.equal(over, expected('state.txt') ? 'watched' : 'ended');
    if (expected('screen.png')) {
      const screen = await pngPixels(page, expected('screen.png'));
      assert.equal(differingPixels(await canvasPixels(page), screen), 0, 'the final screen');
    }
    const files = await gameFiles(page);
    for (const file of GAME_FILES) assert.deepEqual(files[file], expected(file), file);
    if (over === 'ended') {
      const frame = await page.evaluate(() => Module.divotcraftWeb.retraces);
      assert.match(expected('end.txt').toString(), new RegExp(`game exited at frame ${frame}\n`));
      assert.match(await page.textContent('#console'), /Use the file ORDER\.FRM/);
    }
    assert.deepEqual(await playerFilesAfterRestart(page), expectedFiles(own));
    await context.close();
  });
}
