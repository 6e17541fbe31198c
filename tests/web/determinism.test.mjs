// A whole round played by the caddie, replayed by the native tool and by the
// same tool built as WebAssembly (under Node, on the real file system): the
// two builds end on the same state line, console lines and files.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {gameDirectory, nativeReplay} from './support.mjs';

const WEB_BUILD = process.env.DIVOTCRAFT_WEB_BUILD;
const FILES = ['SCORE.LK', 'SETUP.LK', 'ORDER.FRM'];

test('a caddie round gives the same state and files natively and as WebAssembly', () => {
  assert.ok(WEB_BUILD, 'set DIVOTCRAFT_WEB_BUILD to the Emscripten build');
  const script = fs.readFileSync(new URL('round.txt', import.meta.url), 'utf8');
  const native = gameDirectory();
  const web = gameDirectory();
  const nativeOut = nativeReplay(native, script);
  // Node's own fetch cannot load this Emscripten's wasm; its file reader can.
  const webOut = execFileSync(
      process.execPath,
      ['--no-experimental-fetch', path.join(WEB_BUILD, 'divotcraft-replay.js'), '--dir', web, '-'],
      {input: script, encoding: 'utf8', stdio: ['pipe', 'pipe', 'pipe']});

  const stateLines = nativeOut.split('\n').filter((line) => line.startsWith('state '));
  assert.equal(stateLines.length, 1);
  assert.match(stateLines[0], / current_hole=18 /);
  assert.equal(webOut, nativeOut);
  for (const name of FILES) {
    assert.deepEqual(fs.readFileSync(path.join(web, name)), fs.readFileSync(path.join(native, name)),
                     name);
  }
});
