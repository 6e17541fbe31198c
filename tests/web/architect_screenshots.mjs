// Makes the courses guide's pictures of the course architect in Chromium:
//   DIVOTCRAFT_SITE=... DIVOTCRAFT_BUILD=... node architect_screenshots.mjs OUT_DIR
import path from 'node:path';

import {launchBrowser, serveSite} from './support.mjs';

const out = process.argv[2];
const VIEW = {width: 1400, height: 860};

const server = await serveSite();
const browser = await launchBrowser();
const context = await browser.newContext({viewport: VIEW});
const page = await context.newPage();
const open = async (query = '') => {
  await page.goto(`${server.url}architect.html${query}`);
  await page.waitForSelector('body.ready');
};
const settle = () => page.waitForFunction(() => !architect.previews.pending);
const shoot = async (name) => {
  await settle();
  await page.screenshot({path: path.join(out, name)});
};
const at = (p) => page.evaluate((q) => architect.toClient(q), p);
const click = async (p, options) => page.mouse.click(...await at(p), options);
async function drag(from, to) {
  await page.mouse.move(...await at(from));
  await page.mouse.down();
  await page.mouse.move(...await at(to), {steps: 4});
  await page.mouse.up();
}

await open('?course=POMPANO&hole=4');
await shoot('architect-shipped-hole.png');

// A new hole: a dogleg of two fairways, a green with sand beside it, a stand
// of trees, the pin moved onto the green, and the view from the corner.
await open();
await click([2000, 0], {button: 'right'});
await page.keyboard.press('s');
const shapes = [
  [10, [[-200, -300], [-200, 300], [2600, 350], [2700, -250]]],
  [10, [[2300, -250], [2500, 400], [3300, 1250], [3550, 950]]],
  [10, [[3200, 1100], [3300, 1500], [3700, 1450], [3650, 1050]]],
  [4, [[3750, 1500], [3900, 1620], [4000, 1400], [3850, 1300]]],
];
for (const [kind, corners] of shapes) {
  await page.selectOption('#new-kind', String(kind));
  for (const p of corners) await click(p);
  await page.keyboard.press('Enter');
}
await page.keyboard.press('v');
await drag([4560, 0], [3450, 1280]);
await page.keyboard.press('b');
await drag([1800, -900], [2300, -700]);
await page.keyboard.press('v');
await page.check('#view-from');
await click([2600, 100]);
await click([1200, 0]);
await shoot('architect-edit.png');

// A corner pulled inwards: the shape is flagged where it bends.
const fairway = await page.evaluate(() => architect.app.course.holes[0].shapes[0].corners[2]);
await page.evaluate(() => architect.previews.viewFrom(null));
await drag(fairway, [1500, 0]);
await shoot('architect-fault.png');
await browser.close();
await server.close();
