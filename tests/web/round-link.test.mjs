// Rounds as links, under Node (the browser's own streams): the demo round
// makes a link of about 2.3 KB that gives back its bytes, and a damaged link
// or one that holds no recording says so.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';
import {inflateRawSync} from 'node:zlib';

import {
  encodeRound, LinkError, MAX_LINK_CHARACTERS, recordingFromLink, roundInAddress, roundLink,
} from '../../web/round-link.js';

const DEMO = fs.readFileSync(new URL('../../courses/pompano/demo.txt', import.meta.url));
const PAGE = 'https://example.test/divotcraft/index.html?speed=1#old';

test('the demo round is a link of about 2.3 KB: raw deflate in base64url without padding', async () => {
  const address = await roundLink(PAGE, DEMO);
  assert.ok(address.startsWith('https://example.test/divotcraft/index.html?speed=1#round='));
  const encoded = roundInAddress(new URL(address).hash);
  console.log(`the demo round: ${DEMO.length} bytes, a link of ${address.length} characters`);
  assert.ok(encoded.length > 1800 && encoded.length < 2800, `${encoded.length} characters`);
  assert.match(encoded, /^[A-Za-z0-9_-]+$/);
  // Any inflater reads it: zlib's raw inflate gives the same bytes.
  const standard = Buffer.from(encoded, 'base64url');
  assert.deepEqual(inflateRawSync(standard), DEMO);
  assert.deepEqual(Buffer.from(await recordingFromLink(encoded)), DEMO);
});

test('a recording too long for a link gives none', async () => {
  // Random keys compress badly: far more than 32 KB of link.
  let script = 'idle\n';
  let seed = 1;
  while (script.length < 300000) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    script += `wait ${seed % 97}\nkey 0x${(seed >> 8 & 0x7f).toString(16)}\n`;
  }
  assert.ok((await encodeRound(script)).length > MAX_LINK_CHARACTERS);
  assert.equal(await roundLink(PAGE, script), null);
});

test('a damaged link, or one without a recording, is refused and says why', async () => {
  const good = await encodeRound(DEMO);
  const notRecording = await encodeRound('Dear friend,\nhere is my round.\n');
  const noEnd = await encodeRound('file SCORE.LK\nAAAA\n');
  const cases = [
    [good.slice(0, good.length / 2), /damaged: its text does not inflate/],
    [good.slice(0, 100) + 'A!' + good.slice(102), /damaged: its text is not base64url/],
    [good.slice(0, 400) + (good[400] === 'x' ? 'y' : 'x') + good.slice(401), /damaged|not hold a recording/],
    ['', /damaged/],
    [notRecording, /does not hold a recording: line 1 is not a command/],
    [await encodeRound('# only a comment\n'), /does not hold a recording: it holds no keys/],
    [noEnd, /does not hold a recording: line 1: file SCORE\.LK has no end/],
  ];
  for (const [encoded, pattern] of cases) {
    await assert.rejects(recordingFromLink(encoded), (error) => {
      assert.ok(error instanceof LinkError, String(error));
      assert.match(error.message, pattern);
      return true;
    }, encoded.slice(0, 40));
  }
  assert.equal(roundInAddress('#other=1'), null);
});
