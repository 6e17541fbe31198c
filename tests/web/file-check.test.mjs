// The game's file readers as WebAssembly, as the page loads them, under
// Node: a player's files pass, a damaged leader board or hole file is named
// with what is wrong, and a file that is not the game's is refused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {gameDirectory, nativeReplay, NATIVE_BUILD, SITE} from './support.mjs';

const {loadFileChecker} = await import(path.join(SITE, 'file-check.js'));
const problem = await loadFileChecker(
    {wasmBinary: fs.readFileSync(path.join(SITE, 'divotcraft-files.wasm'))});

test('the game\'s readers pass its own files and name what is damaged', () => {
  const dir = gameDirectory();
  nativeReplay(dir, fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8'));
  const board = fs.readFileSync(path.join(dir, 'SCORE.LK'));
  const hole = fs.readFileSync(path.join(NATIVE_BUILD, 'courses', 'POMPANO', 'POMPANO.3'));
  const changed = (bytes, at) => {
    const copy = Buffer.from(bytes);
    copy[at] = copy[at] === 0x31 ? 0x32 : 0x31;
    return copy;
  };
  // A round of the full edition saved at its first tee.
  const full = gameDirectory({'SETUP.LK': 'ann 8\n'});
  nativeReplay(full, 'edition full\nidle\nkey space\nidle\nkey 3\nidle\nkey 1 enter\nidle\n' +
                     'key 0\nidle\nkey enter\nidle\nkey enter\nidle\nkey enter\nidle\nkey 1\nidle\n' +
                     'key enter\nidle\nkey 0\nidle\nkey s\nidle\n');
  const saved = fs.readFileSync(path.join(full, 'SAVED.LK'));
  const digit = board.findIndex((b, i) => i > 40 && b >= 0x30 && b <= 0x39);
  const cases = [
    ['SCORE.LK', board, ''],
    ['score.lk', board, ''],
    ['SETUP.LK', fs.readFileSync(path.join(dir, 'SETUP.LK')), ''],
    ['ORDER.FRM', fs.readFileSync(path.join(dir, 'ORDER.FRM')), ''],
    ['COURSES.LK', Buffer.from('POMPANO MYCOURSE\n'), ''],
    ['POMPANO/POMPANO.3', hole, ''],
    ['SAVED.LK', saved, ''],
    ['SAVED.LK', saved.subarray(0, saved.length - 3), /^SAVED\.LK is damaged/],
    ['SCORE.LK', changed(board, digit), /^SCORE\.LK is damaged/],
    ['SCORE.LK', board.subarray(0, board.length / 2), /^SCORE\.LK is damaged/],
    ['MYCOURSE/MYCOURSE.3', hole.subarray(0, 40), /^MYCOURSE\/MYCOURSE\.3 is damaged \(/],
    ['POMPANO/POMPANO.19', hole, /^POMPANO\/POMPANO\.19 is not one of the game's files/],
    ['MYCOURSE/OTHER.1', hole, /is not one of the game's files/],
    ['../SCORE.LK', board, /is not one of the game's files/],
    ['SETUP.LK', Buffer.alloc((1 << 20) + 1, 0x41), /^SETUP\.LK is larger than the game reads/],
  ];
  for (const [name, bytes, expected] of cases) {
    const found = problem(name, bytes);
    if (expected === '') assert.equal(found, '', name);
    else assert.match(found, expected, name);
  }
});
