// How soon the course architect's previews follow an edit, in Debian's
// Chromium: the heavy hole of render_bench.cpp (160 six-cornered patches,
// 120 trees) imported as a source, then one of its corners dragged step by
// step with real mouse events. For each step: the time from the edit to the
// three previews drawn (checks, the engine's loads and drawings, and the wait
// for the next frame), and the engine's part of it.
//
//   DIVOTCRAFT_SITE=build-web/site DIVOTCRAFT_BUILD=build \
//     node bench/architect_redraw.mjs [STEPS]     (run from tests/web's modules)
import {launchBrowser, serveSite} from '../tests/web/support.mjs';

const STEPS = Number(process.argv[2] || 200);
const KINDS = [0, 1, 2, 3, 4, 6, 10];  // the fill bytes of render_bench.cpp in order

function heavyHole() {
  const lines = ['b 0 0', 'h 1800 40'];
  for (let i = 0; i < 160; ++i) {
    const cx = 100 + Math.trunc(i / 8) * 100, cy = -350 + (i % 8) * 100, r = 70;
    const c = [[cx - r, cy], [cx - r / 2, cy - r], [cx + r / 2, cy - r], [cx + r, cy],
               [cx + r / 2, cy + r], [cx - r / 2, cy + r]];
    lines.push(`p ${c[0][0]} ${c[0][1]} ${c[1][0]} ${c[1][1]} ${KINDS[i % 7]}`);
    for (let k = 2; k < 6; ++k) lines.push(`${k === 5 ? 'e' : 'p'} ${c[k][0]} ${c[k][1]}`);
  }
  for (let i = 0; i < 120; ++i) {
    lines.push(`t ${150 + Math.trunc(i / 6) * 90} ${-300 + (i % 6) * 120}`);
  }
  return lines.join('\n') + '\n';
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const server = await serveSite();
const browser = await launchBrowser();
const page = await browser.newPage({viewport: {width: 1400, height: 900}});
await page.goto(`${server.url}architect.html`);
await page.waitForSelector('body.ready');
await page.setInputFiles('#import-file', {name: 'hole1.txt', mimeType: 'text/plain',
                                          buffer: Buffer.from(heavyHole())});
await page.waitForFunction(() => architect.app.course.holes[0].shapes.length === 160);
// The last patch drawn, selected; its first corner dragged about.
const last = await page.evaluate(() => architect.app.course.holes[0].shapes[159].corners);
const centre = [(last[0][0] + last[3][0]) / 2, last[0][1]];
const at = (p) => page.evaluate((q) => architect.toClient(q), p);
const [sx, sy] = await at(centre);
await page.mouse.click(sx, sy);
const [x0, y0] = await at(last[0]);
await page.evaluate(() => { architect.previews.timings.length = 0; });
await page.mouse.move(x0, y0);
await page.mouse.down();
for (let i = 1; i <= STEPS; ++i) {
  await page.mouse.move(x0 - (i % 20), y0 + (i % 7));
  await page.waitForFunction(() => !architect.previews.pending);
}
await page.mouse.up();
const timings = await page.evaluate(() => architect.previews.timings);
const latency = timings.map((t) => t.latency), work = timings.map((t) => t.work);
console.log(`${timings.length} redraws of the heavy hole (160 shapes, 120 trees)`);
console.log(`edit to previews drawn: median ${median(latency).toFixed(1)} ms, ` +
            `worst ${Math.max(...latency).toFixed(1)} ms`);
console.log(`drawing the three previews: median ${median(work).toFixed(1)} ms, ` +
            `worst ${Math.max(...work).toFixed(1)} ms`);
await browser.close();
await server.close();
