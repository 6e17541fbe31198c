// The recordings of tests/recordings replayed by divotcraft-replay built as
// WebAssembly (under Node, on the real file system): each ends on the state
// line, screen and files the native replay gave when it was made. The
// native suite (tests/replay/recordings_test.cpp) and the page
// (page.test.mjs) replay the same ones.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {GAME_FILES, gameDirectory, recordings} from './support.mjs';

const WEB_BUILD = process.env.DIVOTCRAFT_WEB_BUILD;
// As the native suite's, without the picture: this build writes no PNG.
const TRAILER = '\nstate\ndump screen.bin\n';

for (const {name, script, expected} of recordings()) {
  test(`${name} replays as WebAssembly to its state, screen and files`, () => {
    assert.ok(WEB_BUILD, 'set DIVOTCRAFT_WEB_BUILD to the Emscripten build');
    const dir = gameDirectory();
    // Node's own fetch cannot load this Emscripten's wasm; its file reader can.
    const run = spawnSync(
        process.execPath,
        ['--no-experimental-fetch', path.join(WEB_BUILD, 'divotcraft-replay.js'), '--dir', dir, '-'],
        {input: script + TRAILER, encoding: 'utf8'});
    assert.equal(run.status, 0, run.stderr);
    assert.equal(run.stderr.slice(run.stderr.lastIndexOf('replay: ')), expected('end.txt').toString());
    const states = run.stdout.split('\n').filter((line) => line.startsWith('state '));
    const state = expected('state.txt');
    assert.equal(states.length > 0, state !== null);
    if (state) {
      assert.equal(states.at(-1) + '\n', state.toString());
      assert.deepEqual(fs.readFileSync(path.join(dir, 'screen.bin')), expected('screen.bin'));
    }
    for (const file of GAME_FILES) {
      const made = path.join(dir, file);
      assert.deepEqual(fs.existsSync(made) ? fs.readFileSync(made) : null, expected(file), file);
    }
  });
}
