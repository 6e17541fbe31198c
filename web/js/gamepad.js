// Game pads through the Gamepad API's standard mapping, with the desktop's
// buttons: south swings, the d-pad aims and changes clubs, the shoulders the
// flight time, west the map, north help, Start Enter, Back Esc; any other
// button answers "press any key". Held d-pad and shoulder buttons repeat. A
// pad plugged in while playing is taken; the touch controls step aside
// while a pad is used.
import {currentGame} from './game.js';

const KEY_WITHOUT_CODE = 0xFE;
const code = (character) => character.charCodeAt(0);

// Standard-mapping button index: [game code, repeats].
const BUTTONS = new Map([
  [0, [0x20, false]],       // south: swing
  [2, [code('o'), false]],  // west: overhead map
  [3, [code('?'), false]],  // north: help
  [4, [code('-'), true]],   // left shoulder: shorter flight time
  [5, [code('+'), true]],   // right shoulder: longer flight time
  [8, [0x1B, false]],       // back
  [9, [0x0D, false]],       // start
  [12, [0xC8, true]],       // d-pad up: next club
  [13, [0xD0, true]],       // d-pad down: previous club
  [14, [0xCB, true]],       // d-pad left: aim
  [15, [0xCD, true]],       // d-pad right
]);

const pads = () => [...(navigator.getGamepads ? navigator.getGamepads() : [])].filter(Boolean);

export function takeGamepads() {
  const pressed = new Map();  // "pad index/button index" -> true while down
  let held = null;
  let polling = false;

  function press(key, button) {
    const running = currentGame();
    document.body.dataset.input = 'pad';
    if (!running) return;
    const [gameCode, repeats] = BUTTONS.get(button) ?? [KEY_WITHOUT_CODE, false];
    running.web.startAudio();
    if (repeats) {
      running.web.holdCode(gameCode);
      held = key;
    } else {
      running.web.pressCode(gameCode);
    }
  }

  function release(key) {
    if (held !== key) return;
    held = null;
    const running = currentGame();
    if (running) running.web.releaseCode();
  }

  function poll() {
    const now = pads();
    for (const pad of now) {
      pad.buttons.forEach((button, index) => {
        const key = `${pad.index}/${index}`;
        if (button.pressed && !pressed.has(key)) {
          pressed.set(key, true);
          press(key, pad.mapping === 'standard' ? index : -1);
        } else if (!button.pressed && pressed.has(key)) {
          pressed.delete(key);
          release(key);
        }
      });
    }
    if (now.length === 0) {
      [...pressed.keys()].forEach(release);
      pressed.clear();
      polling = false;
      return;
    }
    requestAnimationFrame(poll);
  }

  function start() {
    if (polling) return;
    polling = true;
    requestAnimationFrame(poll);
  }

  window.addEventListener('gamepadconnected', start);
  if (pads().length > 0) start();
}
