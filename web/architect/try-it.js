// Try it: the hole being edited played in the game, in this page, without an
// export. The game starts again (the page's one way to start it) in the full
// edition on a scratch copy of the player's storage that holds a course of
// the edited hole and the holes after it, with the setup keys typed for one
// player; its keyboard is the game's until the player comes back.
import {gameEvents, restartGame, stopGame} from '../js/game.js';
import {HOLES} from './course-model.js';
import {scrambledHoles} from './course-files.js';
import {readGameFile} from './game-store.js';

const DEFAULT_SETUP = 'golfer 4\n';  // one player, medium speed and slice
const TREE_KEYS = {palm: '0', pine: '1'};
// From start-up: the opening hurried by the arrow keys, the main menu's
// "start game", one player, the first course of the list, the player's setup
// as it stands, the sound screen as it is, then the trees.
const SETUP_SCRIPT = [
  'wait 5', 'key right right right right right right right right right right', 'idle',
  'key space', 'idle', 'key 3', 'idle', 'key 1 enter', 'idle', 'key 0', 'idle',
  'key enter', 'idle', 'key enter', 'idle', 'key enter', 'idle', 'key 1', 'idle',
  'key enter', 'idle',
].join('\n');

// The scratch files: NAME/NAME.1 is the hole edited, NAME.2 the next, and on.
export async function tryItFiles(engine, course, hole) {
  const stored = scrambledHoles(engine, course).map((h) => h.stored);
  const files = {'COURSES.LK': `${course.name}\n`};
  for (let k = 0; k < HOLES; ++k) {
    files[`${course.name}/${course.name}.${k + 1}`] = stored[(hole + k) % HOLES];
  }
  if (!(await readGameFile('SETUP.LK'))) files['SETUP.LK'] = DEFAULT_SETUP;
  return files;
}

export function trySetupScript(trees) {
  return `${SETUP_SCRIPT}\nkey ${TREE_KEYS[trees]}\nidle\n`;
}

// Keys to the running game while the panel is open; the browser keeps its
// own shortcuts.
function forwardKeys(game) {
  const forward = (released) => (event) => {
    if (event.metaKey || event.ctrlKey || /^F\d+$/.test(event.code)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!released) game.web.startAudio();
    game.web.pressKey(event, released);
  };
  const down = forward(false), up = forward(true);
  window.addEventListener('keydown', down, true);
  window.addEventListener('keyup', up, true);
  return () => {
    window.removeEventListener('keydown', down, true);
    window.removeEventListener('keyup', up, true);
  };
}

// Plays until stopTrying; resolves with the game once it runs (null when
// another start came first).
let release = null;
export async function startTrying(engine, course, hole, {canvas, trees}) {
  const game = await restartGame({
    edition: 'full', storage: 'scratch', canvas,
    files: await tryItFiles(engine, course, hole), script: trySetupScript(trees),
  });
  if (game) release = forwardKeys(game);
  return game;
}

export const tryEvents = gameEvents;

export function stopTrying() {
  if (release) release();
  release = null;
  stopGame();
}
