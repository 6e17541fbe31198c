// Makes the browser guide's pictures of the game in Chromium: the page on a
// desktop window, and on a phone in portrait and landscape with the touch
// controls:
//   DIVOTCRAFT_SITE=... DIVOTCRAFT_BUILD=... node screenshots.mjs OUT_DIR
import fs from 'node:fs';
import path from 'node:path';

import {gameDirectory, launchBrowser, nativeReplay, openGame, serveSite, walk} from './support.mjs';

const out = process.argv[2];
const TO_FIRST_TEE = ['Space', 'Space', 'Space', '3', '1', 'Enter', '0', 'Enter', 'Enter', 'Enter',
                      '1', 'x', '0'];
const VIEW = {width: 1000, height: 820};
// A phone's screen, at half its density to keep the pictures small.
const PHONE = {deviceScaleFactor: 2, isMobile: true, hasTouch: true};

const round = gameDirectory();
nativeReplay(round, fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8'));
const board = Array.from(fs.readFileSync(path.join(round, 'SCORE.LK')));

const server = await serveSite();
const browser = await launchBrowser();

async function shootPage(options, shots) {
  const context = await browser.newContext(options);
  const page = await openGame(context, server.url);
  await page.evaluate((bytes) => Module.divotcraftWeb.writeFile('SCORE.LK', new Uint8Array(bytes)),
                      board);
  for (const [keys, name] of shots) {
    await walk(page, keys);
    await page.screenshot({path: path.join(out, name)});
  }
  await context.close();
}

await shootPage({viewport: VIEW}, [
  [[], 'web-title.png'], [TO_FIRST_TEE, 'web-first-tee.png'], [['Escape'], 'web-leader-board.png'],
]);
await shootPage({...PHONE, viewport: {width: 390, height: 844}},
                [[TO_FIRST_TEE, 'web-phone-portrait.png']]);
await shootPage({...PHONE, viewport: {width: 844, height: 390}},
                [[TO_FIRST_TEE, 'web-phone-landscape.png']]);
await browser.close();
await server.close();
