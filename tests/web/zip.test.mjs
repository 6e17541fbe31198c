// The page's zip module under Node (the same streams as the browser's):
// what it writes Info-ZIP reads and tests, what Info-ZIP writes it reads, and
// a damaged archive is refused with the entry named.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {crc32, readZip, writeZip, ZipError} from '../../web/zip.js';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'divotcraft-zip-'));
process.on('exit', () => fs.rmSync(scratch, {recursive: true, force: true}));

const text = (s) => new TextEncoder().encode(s);
const FILES = [
  {name: 'SCORE.LK', bytes: text('1 2 3 4 5 6 7 8 9\n'.repeat(40))},
  {name: 'SETUP.LK', bytes: text('ab 3\n')},  // deflate would not make it smaller
  {name: 'EMPTY.TXT', bytes: new Uint8Array(0)},
  {name: 'MYCOURSE/', bytes: null},
  {name: 'MYCOURSE/MYCOURSE.1', bytes: Uint8Array.from({length: 3000}, (_, i) => (i * 7919) % 251)},
  {name: 'ÉTÉ/NOTE', bytes: text('named in UTF-8')},
];

let archives = 0;
function unzip(archive, options, members = []) {
  const file = path.join(scratch, `${++archives}.zip`);
  fs.writeFileSync(file, archive);
  return execFileSync('unzip', [...options, file, ...members], {stdio: ['ignore', 'pipe', 'pipe']});
}

async function expectRefused(archive, pattern) {
  await assert.rejects(readZip(archive), (error) => {
    assert.ok(error instanceof ZipError, String(error));
    assert.match(error.message, pattern);
    return true;
  });
}

test('CRC-32 is the one of zip and PNG', () => {
  assert.equal(crc32(text('123456789')), 0xcbf43926);
  assert.equal(crc32(new Uint8Array(0)), 0);
});

test('an archive it writes passes Info-ZIP\'s test and unpacks to the same bytes', async () => {
  const archive = await writeZip(FILES, {date: new Date(2024, 5, 30, 13, 45, 10)});
  assert.match(unzip(archive, ['-t']).toString(), /No errors detected/);
  const listing = unzip(archive, ['-Z', '-l']).toString();
  assert.match(listing, /defN.* SCORE\.LK/);
  assert.match(listing, /stor.* SETUP\.LK/);
  assert.match(listing, /24-Jun-30 13:45 MYCOURSE\/MYCOURSE\.1/);
  for (const {name, bytes} of FILES) {
    if (bytes) assert.deepEqual(new Uint8Array(unzip(archive, ['-p'], [name])), bytes, name);
  }
  assert.deepEqual(await readZip(archive),
                   FILES.map(({name, bytes}) => ({name, bytes: bytes ?? new Uint8Array(0)})));
});

test('it reads what Info-ZIP writes: deflated, stored, and streamed with data descriptors', async () => {
  const dir = fs.mkdtempSync(path.join(scratch, 'tree-'));
  fs.mkdirSync(path.join(dir, 'MYCOURSE'));
  fs.writeFileSync(path.join(dir, 'SCORE.LK'), FILES[0].bytes);
  fs.writeFileSync(path.join(dir, 'MYCOURSE', 'MYCOURSE.1'), FILES[4].bytes);
  const zip = (args, input) => execFileSync('zip', ['-q', '-X', ...args],
                                            {cwd: dir, input, stdio: ['pipe', 'pipe', 'pipe']});
  zip(['-r', 'deflated.zip', 'SCORE.LK', 'MYCOURSE']);
  zip(['-0', '-r', 'stored.zip', 'SCORE.LK', 'MYCOURSE']);
  const expected = [
    {name: 'SCORE.LK', bytes: FILES[0].bytes},
    {name: 'MYCOURSE/', bytes: new Uint8Array(0)},
    {name: 'MYCOURSE/MYCOURSE.1', bytes: FILES[4].bytes},
  ];
  for (const name of ['deflated.zip', 'stored.zip']) {
    assert.deepEqual(await readZip(fs.readFileSync(path.join(dir, name))), expected, name);
  }
  const streamed = zip(['-', '-'], Buffer.from(FILES[0].bytes));
  assert.deepEqual(await readZip(streamed), [{name: '-', bytes: FILES[0].bytes}]);
});

test('a damaged, cut or foreign archive is refused, naming the entry', async () => {
  const archive = await writeZip(FILES.slice(0, 2));
  const find = (name, from = 0) => Buffer.from(archive).indexOf(name, from);
  const scoreData = find('SCORE.LK') + 'SCORE.LK'.length;
  const setupData = find('SETUP.LK') + 'SETUP.LK'.length;
  const setupCentral = find('SETUP.LK', setupData) - 46;
  const changed = (at, value) => {
    const copy = archive.slice();
    copy[at] = value ?? copy[at] ^ 0x55;
    return copy;
  };
  const cases = [
    [changed(scoreData + 3), /SCORE\.LK is damaged/],
    [changed(setupData), /SETUP\.LK is damaged \(its CRC-32/],
    [changed(setupCentral + 10, 99), /SETUP\.LK is compressed in a way .* \(method 99\)/],
    [changed(setupCentral + 8, 1), /SETUP\.LK is encrypted/],
    [changed(setupData - 'SETUP.LK'.length - 30), /SETUP\.LK is damaged \(its header/],
    [archive.slice(0, setupCentral), /not a zip archive/],
    [archive.slice(0, archive.length - 1), /not a zip archive/],
    [changed(setupCentral), /directory is damaged/],
    [text('SCORE.LK is not an archive at all, only text.'), /not a zip archive/],
    [new Uint8Array(3), /not a zip archive/],
  ];
  for (const [bytes, pattern] of cases) await expectRefused(bytes, pattern);
});

test('an entry that inflates past its stated size, or past the limit, is refused', async () => {
  const big = {name: 'BIG', bytes: new Uint8Array(100000)};
  const archive = await writeZip([big]);
  await assert.rejects(readZip(archive, {maxBytes: 99999}), /holds more than this page takes/);
  // The directory's size says 10 bytes; the data inflates to 100,000.
  const lying = archive.slice();
  const view = new DataView(lying.buffer);
  const central = lying.length - 22 - (46 + 3);
  view.setUint32(central + 24, 10, true);
  await expectRefused(lying, /BIG holds more than the archive says/);
});
