// Drives a run of the game by a replay script with divotcraft-replay's
// timing: keys reach the game at the same retrace and key poll as there, so
// the game draws the same random numbers and ends on the same screen and
// files. Takes `idle`, `wait N`, `key K...` and `type TEXT`; `shot` takes the
// canvas; other commands are left to the page that starts the run.

const NAMED_KEYS = {
  space: 0x20, enter: 0x0D, esc: 0x1B, backspace: 0x08, tab: 0x09, up: 0xC8, down: 0xD0,
  left: 0xCB, right: 0xCD, home: 0xC7, end: 0xCF, pgup: 0xC9, pgdn: 0xD1,
};

// The game code of a script's key: a name, one printable character, or a
// number (201, 0xC9).
export function scriptKeyCode(word) {
  if (word in NAMED_KEYS) return NAMED_KEYS[word];
  if (/^(0x[0-9a-f]+|[0-9]{2,3})$/i.test(word)) {
    const code = Number(word);
    if (code <= 0xFF) return code;
  }
  if (word.length === 1 && word > ' ' && word <= '~') return word.charCodeAt(0);
  throw new Error(`not a key: ${word}`);
}

export function scriptLines(text) {
  return text.split('\n').map((line) => line.trim())
      .filter((line) => line && !line.startsWith('#'));
}

// Plays the script on a run (its Module.divotcraftWeb and canvas); start it
// before the game's first key wait. Resolves with the pictures of its shots
// once the script is used up; the game then plays on.
export function playScript(web, canvas, text) {
  const lines = scriptLines(text);
  return new Promise((done) => {
    const sleep = web.sleep;
    const setWaiting = web.setWaiting;
    const shots = [];
    let next = 0;
    let mode = 'done';
    let until = 0;
    // frame: the retrace the game is at. A wait for a key that is already
    // under way counts its polls from now: it ends at the next retrace the
    // polls make, or the one after when the count restarts at such a one.
    const advance = (frame, atPollRetrace) => {
      let pressed = false;
      while (next < lines.length) {
        const line = lines[next++];
        const [command, ...words] = line.split(' ');
        if (command === 'key') {
          words.forEach((word) => web.pressCode(scriptKeyCode(word)));
          pressed = true;
        } else if (command === 'type') {
          [...line.slice(5)].forEach((character) => web.pressCode(character.charCodeAt(0)));
          pressed = true;
        } else if (command === 'wait' && Number(words[0]) > 0) {
          mode = 'frames';
          until = frame + Number(words[0]);
          return;
        } else if (command === 'shot') {
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          shots.push({width: canvas.width, height: canvas.height, data: Array.from(data)});
        } else if (command === 'idle') {
          mode = pressed || !web.waiting ? 'idle' : atPollRetrace ? 'idle-skip' : 'idle-next';
          return;
        }
      }
      mode = 'done';
      web.sleep = sleep;
      web.setWaiting = setWaiting;
      done(shots);
    };
    web.sleep = (milliseconds, frame) => {
      if (mode === 'idle-skip') {
        mode = 'idle-next';
      } else if (mode === 'idle-next' || (mode === 'frames' && frame >= until)) {
        advance(frame, false);
      }
      return sleep(milliseconds, frame);
    };
    web.setWaiting = (now) => {
      setWaiting(now);
      if (now && mode === 'idle') advance(web.retraces, true);
    };
    advance(web.retraces, false);
  });
}
