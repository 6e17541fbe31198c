// A recording's start, as the page needs it to watch one: the edition it
// plays and the files it puts in place (`edition`, `file ... end` and
// `nofile` before the game starts), taken out of the script so that only
// the keys are left to drive the game. The files go into the scratch copy
// the round is watched in, never into the player's storage.
//
//   readRecording(bytes) -> {edition, files: {NAME: bytes or null}, keys: text}
//   throws a RecordingError saying why it is not a recording (naming the
//   line that is wrong).

export class RecordingError extends Error {}

// The game's own files, the only ones a recording may put in place.
const GAME_FILES = new Set(['SETUP.LK', 'SCORE.LK', 'COURSES.LK', 'SAVED.LK', 'ORDER.FRM']);
// The commands that drive the game; the game's own rules for their words
// are the script driver's, as on the desktop.
const KEY_COMMANDS = new Set(['wait', 'idle', 'key', 'type', 'shot', 'dump', 'state']);
const EDITIONS = new Set(['limited', 'full']);
const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;
const MAX_FILE_BYTES = 1 << 20;

function decodeBase64(text, line) {
  if (text.length % 4 !== 0 || !BASE64.test(text)) {
    throw new RecordingError(`line ${line}: the file is not base64`);
  }
  const binary = atob(text);
  if (binary.length > MAX_FILE_BYTES) throw new RecordingError(`line ${line}: the file is too large`);
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

export function readRecording(bytes) {
  if (bytes.includes(0)) throw new RecordingError('it is not text');
  const lines = new TextDecoder('latin1').decode(bytes).split('\n');
  const files = {};
  let edition = 'limited';
  let started = false;
  const keys = [];
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i].replace(/\r$/, '');
    const words = line.trim().split(/[ \t]+/);
    const command = line.trim().startsWith('#') ? '#' : words[0];
    const before = (what) => {
      if (started) throw new RecordingError(`line ${i + 1}: ${what} comes after the game has started`);
    };
    if (command === 'edition') {
      before('the edition');
      if (!EDITIONS.has(words[1]) || words.length !== 2) {
        throw new RecordingError(`line ${i + 1}: no such edition`);
      }
      edition = words[1];
    } else if (command === 'file' || command === 'nofile') {
      before('a file');
      const name = (words[1] || '').toUpperCase();
      if (!GAME_FILES.has(name) || words.length !== 2) {
        throw new RecordingError(`line ${i + 1}: '${words[1] ?? ''}' is not one of the game's files`);
      }
      if (command === 'nofile') {
        files[name] = null;
        continue;
      }
      const start = i + 1;
      let encoded = '';
      for (++i; i < lines.length && lines[i].trim() !== 'end'; ++i) encoded += lines[i].trim();
      if (i === lines.length) throw new RecordingError(`line ${start}: file ${name} has no end`);
      files[name] = decodeBase64(encoded, start);
    } else if (command === '#' || command === '' || KEY_COMMANDS.has(command)) {
      if (command === 'wait' || command === 'idle') started = true;
      keys.push(line);
    } else {
      throw new RecordingError(`line ${i + 1} is not a command of a recording`);
    }
  }
  if (!keys.some((line) => KEY_COMMANDS.has(line.trim().split(/[ \t]+/)[0]))) {
    throw new RecordingError('it holds no keys');
  }
  return {edition, files, keys: keys.join('\n')};
}
