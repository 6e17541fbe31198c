// Which key events are the game's. Outside fullscreen the browser keeps its
// own shortcuts (every combination with Ctrl, Alt or Meta but Alt+Enter,
// and the function keys it uses) and Tab moves the focus through the page's
// controls; a focused control keeps the keys that work it, and Esc or a
// click on the picture gives the keys back to the game. In fullscreen the
// game takes what the browser lets a page take.
import {toggleFullscreen} from './fullscreen.js';
import {currentGame} from './game.js';

const BROWSER_KEYS = new Set(['F1', 'F3', 'F5', 'F6', 'F7', 'F11', 'F12']);
// Reload, fullscreen, developer tools, and the tab and window keys stay the
// browser's even in fullscreen (some no page can take anyway).
const FULLSCREEN_BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
const FULLSCREEN_BROWSER_CTRL_KEYS = new Set(['KeyR', 'KeyW', 'KeyT', 'KeyN', 'Tab']);
// What a focused control does with keys of its own.
const ACTIVATE_KEYS = new Set(['Space', 'Enter', 'NumpadEnter']);
const SLIDER_KEYS = new Set([
  'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp', 'PageDown',
]);
const CHOICE_KEYS = new Set([...ACTIVATE_KEYS, 'ArrowUp', 'ArrowDown']);

// The game's own text field types into the game by itself (touch.js).
const typesByItself = (element) => element && element.dataset && 'typesIntoGame' in element.dataset;

// AltGr (Ctrl+Alt on some systems) typing a character is typing, not a shortcut.
const altGraph = (event) => event.getModifierState && event.getModifierState('AltGraph');

function browserKeeps(event) {
  if (event.isComposing || event.metaKey) return true;
  const shortcut = (event.ctrlKey || event.altKey) && !altGraph(event);
  if (document.fullscreenElement) {
    return FULLSCREEN_BROWSER_KEYS.has(event.code) ||
        (shortcut && event.ctrlKey && FULLSCREEN_BROWSER_CTRL_KEYS.has(event.code));
  }
  return shortcut || event.code === 'Tab' || BROWSER_KEYS.has(event.code);
}

// The keys the focused page control works with, if one has the focus.
function controlKeeps(event) {
  const focused = document.activeElement;
  if (!focused || focused === document.body || focused.tagName === 'CANVAS') return false;
  if (focused.type === 'range') return SLIDER_KEYS.has(event.code);
  if (focused.tagName === 'SELECT') return CHOICE_KEYS.has(event.code);
  return ACTIVATE_KEYS.has(event.code);
}

// The keys go back to the game.
export function giveKeysToGame() {
  const focused = document.activeElement;
  if (focused && focused !== document.body) focused.blur();
}

function onKeyDown(event) {
  if (typesByItself(event.target)) return;
  const enter = event.code === 'Enter' || event.code === 'NumpadEnter';
  if (event.altKey && enter && !event.metaKey && !event.ctrlKey) {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
    return;
  }
  if (browserKeeps(event) || controlKeeps(event)) return;
  event.preventDefault();
  if (event.code === 'Escape' && document.activeElement &&
      document.activeElement !== document.body) {
    giveKeysToGame();
    return;
  }
  const game = currentGame();
  if (!game) return;
  game.web.startAudio();
  game.web.pressKey(event, false);
}

// A key the game takes does nothing in the page when let go either (the
// space bar would press a focused button); releasing Alt ends a character
// code typed on the keypad.
function onKeyUp(event) {
  if (typesByItself(event.target) || browserKeeps(event) || controlKeeps(event)) return;
  event.preventDefault();
  const game = currentGame();
  if (game && (event.code === 'AltLeft' || event.code === 'AltRight')) {
    game.web.pressKey(event, true);
  }
}

// A control used with the mouse or a finger hands the keys straight back
// (the space bar would press it again, a slider would take the arrows); one
// reached with Tab keeps them.
function handBackAfterPointer(event) {
  const control = event.target.closest && event.target.closest('button, input[type="range"]');
  if (control && !typesByItself(control)) setTimeout(() => control.blur());
}
function handBackAfterChoice(event) {
  if (event.target.tagName === 'SELECT' && !event.target.matches(':focus-visible')) {
    event.target.blur();
  }
}

export function takeKeyboard() {
  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('keyup', onKeyUp);
  document.addEventListener('pointerup', handBackAfterPointer);
  document.addEventListener('change', handBackAfterChoice);
}
