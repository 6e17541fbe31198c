// Makes the browser guide's pictures of the game in Chromium:
//   DIVOTCRAFT_SITE=... DIVOTCRAFT_BUILD=... node screenshots.mjs OUT_DIR
import fs from 'node:fs';
import path from 'node:path';

import {gameDirectory, launchBrowser, nativeReplay, openGame, serveSite, walk} from './support.mjs';

const out = process.argv[2];
const TO_FIRST_TEE = ['Space', 'Space', 'Space', '3', '1', 'Enter', '0', 'Enter', 'Enter', 'Enter',
                      '1', 'x', '0'];
const VIEW = {width: 1000, height: 820};

const round = gameDirectory();
nativeReplay(round, fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8'));
const board = Array.from(fs.readFileSync(path.join(round, 'SCORE.LK')));

const server = await serveSite();
const browser = await launchBrowser();
const context = await browser.newContext({viewport: VIEW});
const page = await openGame(context, server.url);
const shoot = (name) => page.screenshot({path: path.join(out, name), clip: {x: 0, y: 0, ...VIEW}});

await walk(page, []);
await shoot('web-title.png');
await page.evaluate((bytes) => Module.divotcraftWeb.writeFile('SCORE.LK', new Uint8Array(bytes)),
                    board);
await walk(page, TO_FIRST_TEE);
await shoot('web-first-tee.png');
await walk(page, ['Escape']);
await shoot('web-leader-board.png');
await browser.close();
await server.close();
