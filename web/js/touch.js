// Touch controls around the picture: the keys a turn takes, and the keys of
// the menu screens with a text field that raises the phone's keyboard. A
// control presses its key when the finger comes down (the swing is a timing
// press); a held aim, club or flight control repeats as a held key does; a
// finger sliding onto the next control presses that one; every touch lets
// go when the finger leaves or the tab hides. Each control is a button
// whose aria-label is the key it presses.
import {currentGame} from './game.js';
import {giveKeysToGame} from './keyboard.js';

const KEY_WITHOUT_CODE = 0xFE;  // answers "press any key" and nothing else
const code = (character) => character.charCodeAt(0);

// [aria-label, what it shows, game code, repeats, full edition only]
const PLAY_KEYS = [
  ['Space', 'swing', 0x20, false],
  ['Left', '\u25C0 aim', 0xCB, true],
  ['Right', 'aim \u25B6', 0xCD, true],
  ['Up', 'club \u25B2', 0xC8, true],
  ['Down', 'club \u25BC', 0xD0, true],
  ['-', 'flight \u2212', code('-'), true],
  ['+', 'flight +', code('+'), true],
  ['o', 'map', code('o'), false],
  ['h', 'help', code('h'), false],
  ['Esc', 'Esc', 0x1B, false],
  ['a', 'all scores', code('a'), false, true],
  ['s', 'save', code('s'), false, true],
  ['t', 'sound', code('t'), false, true],
];
const MENU_KEYS = [
  ...'1234567890'.split('').map((digit) => [digit, digit, code(digit), false]),
  ['Enter', 'Enter', 0x0D, false],
  ['Backspace', '\u232B', 0x08, true],
  ['a', 'a add', code('a'), false, true],
  ['d', 'd delete', code('d'), false, true],
];

function makeButtons(group, keys) {
  for (const [label, shown, gameCode, repeats, full] of keys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = shown;
    button.setAttribute('aria-label', label);
    button.dataset.code = String(gameCode);
    if (repeats) button.dataset.repeats = '';
    if (full) button.dataset.full = '';
    group.append(button);
  }
}

// Which control each finger is on; the last one pressed is the one held.
function followFingers(container) {
  const fingers = new Map();
  let holder = null;
  const game = () => currentGame();

  const press = (pointer, button) => {
    fingers.set(pointer, button);
    const running = game();
    if (!running) return;
    running.web.startAudio();
    const gameCode = Number(button.dataset.code);
    if ('repeats' in button.dataset) {
      running.web.holdCode(gameCode);
      holder = pointer;
    } else {
      running.web.pressCode(gameCode);
      if (holder !== null) running.web.releaseCode();
      holder = null;
    }
  };
  // The finger lifted, or (still down) slid off every control.
  const lift = (pointer, stillDown = false) => {
    if (stillDown) {
      fingers.set(pointer, null);
    } else {
      fingers.delete(pointer);
    }
    if (holder !== pointer) return;
    holder = null;
    const running = game();
    if (running) running.web.releaseCode();
  };
  const liftAll = () => [...fingers.keys()].forEach(lift);

  container.addEventListener('pointerdown', (event) => {
    const button = event.target.closest('button[data-code]');
    if (!button) return;
    event.preventDefault();  // no focus, no text selection, no emulated mouse
    // A touch stays captured by the control it began on; let it go, so that
    // sliding reaches the next control.
    if (button.hasPointerCapture(event.pointerId)) button.releasePointerCapture(event.pointerId);
    press(event.pointerId, button);
  });
  container.addEventListener('pointerover', (event) => {
    if (!fingers.has(event.pointerId)) return;
    const button = event.target.closest('button[data-code]');
    if (!button || button === fingers.get(event.pointerId)) return;
    lift(event.pointerId, true);
    press(event.pointerId, button);
  });
  for (const type of ['pointerup', 'pointercancel']) {
    container.addEventListener(type, (event) => lift(event.pointerId));
  }
  container.addEventListener('pointerout', (event) => {
    const button = fingers.get(event.pointerId);
    if (button && !button.contains(event.relatedTarget)) lift(event.pointerId, true);
  });
  // A control reached with Tab is pressed with Space or Enter.
  container.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-code]');
    const running = game();
    if (!button || event.detail !== 0 || !running) return;
    running.web.pressCode(Number(button.dataset.code));
  });
  container.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('visibilitychange', () => { if (document.hidden) liftAll(); });
  window.addEventListener('blur', liftAll);
}

// The text field types every character into the game, Enter and Backspace
// too; a key that types nothing (an arrow, a function key) goes to the game
// as it is; Esc gives the keys back to the game.
function typeIntoGame(field) {
  const game = () => {
    const running = currentGame();
    if (running) running.web.startAudio();
    return running;
  };
  const flush = () => {
    const running = game();
    for (const character of field.value) {
      if (running) running.web.pressKey({code: '', key: character}, false);
    }
    field.value = '';
  };
  field.addEventListener('input', (event) => { if (!event.isComposing) flush(); });
  field.addEventListener('compositionend', flush);
  field.addEventListener('keydown', (event) => {
    const typesNothing = event.key.length > 1 && event.key !== 'Unidentified' &&
        event.key !== 'Process' && event.key !== 'Tab';
    if (event.isComposing || event.ctrlKey || event.altKey || event.metaKey || !typesNothing) {
      return;
    }
    event.preventDefault();
    if (event.key === 'Escape') {
      giveKeysToGame();
      return;
    }
    flush();
    const running = game();
    if (running) running.web.pressKey(event, false);
  });
}

// A tap (or a click) on the picture answers "press any key", and gives the
// keys back to the game.
function tapPicture(frame) {
  frame.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) return;
    giveKeysToGame();
    const running = currentGame();
    if (!running) return;
    running.web.startAudio();
    running.web.pressCode(KEY_WITHOUT_CODE);
  });
}

export function makeTouchControls({play, menu, field, frame}) {
  makeButtons(play, PLAY_KEYS);
  makeButtons(menu, MENU_KEYS);
  followFingers(play);
  followFingers(menu);
  typeIntoGame(field);
  tapPicture(frame);
}
