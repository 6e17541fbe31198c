// Rounds in the address and watching's controls, in Debian's Chromium: a
// damaged link says so and plays nothing, a round on a course the page lacks
// names it, and a watched round runs at 16 times and stands still paused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';

import {encodeRound} from '../../web/round-link.js';
import {followWatch, openGame, siteForTests} from './support.mjs';

const site = siteForTests();

const DEMO = fs.readFileSync(new URL('../../courses/pompano/demo.txt', import.meta.url));

test('a damaged link says so and plays nothing; a round on a missing course names it', async () => {
  const context = await site.browser.newContext();
  await context.addInitScript(followWatch);
  const good = await encodeRound(DEMO);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(`${site.server.url}?speed=0#round=${good.slice(0, good.length / 2)}`);
  await page.waitForFunction(() => window.Module && Module.divotcraftWeb && Module.divotcraftWeb.firstFrame > 0);
  assert.match(await page.textContent('#notes'), /holds a round, but the link is damaged.*nothing is played/);
  assert.equal(await page.evaluate(() => Module.divotcraftWeb.scratch), false);

  // The full edition's course list names a course no page has; its first
  // hole is looked for when the round starts.
  const list = Buffer.from('NOWHERE POMPANO\n').toString('base64');
  const nowhere = `# divotcraft 1.0.0 recording\nedition full\nfile COURSES.LK\n${list}\nend\n` +
      'idle\nkey space\nidle\nkey 3\nidle\nkey 1 enter\nidle\nkey 0\nidle\nkey enter\nidle\n' +
      'key 3\nidle\nkey enter\nidle\nkey 3\nidle\nkey enter\nidle\nkey 1\nidle\nkey enter\nidle\n' +
      'key 0\nwait 600\n';
  await page.evaluate((encoded) => { location.hash = `round=${encoded}`; }, await encodeRound(nowhere));
  await page.evaluate(() => window.watchOver);
  assert.match(await page.textContent('#notes'), /played on NOWHERE, a course this page does not have/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a watched round runs 16 times as fast, and stands still while paused', async () => {
  const context = await site.browser.newContext();
  const page = await openGame(context, site.server.url, {speed: 1});
  await page.click('#watch-demo');
  await page.waitForFunction(() => Module.divotcraftWeb.scratch && Module.divotcraftWeb.retraces > 0);
  await page.selectOption('#watch-speed', '16');
  const retraces = () => page.evaluate(() => Module.divotcraftWeb.retraces);
  const rate = async () => {
    const start = await retraces();
    await new Promise((done) => setTimeout(done, 1000));
    return (await retraces()) - start;
  };
  const fast = await rate();
  console.log(`${fast} retraces a second at 16 times`);
  assert.ok(fast > 400 && fast < 1100, `${fast} retraces a second`);
  await page.click('#watch-pause');
  await new Promise((done) => setTimeout(done, 100));
  assert.equal(await rate(), 0);
  await page.click('#watch-pause');
  await page.selectOption('#watch-speed', '1');
  const normal = await rate();
  assert.ok(normal > 40 && normal < 75, `${normal} retraces a second at speed 1`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
