// The one way to start the game in the page: restartGame() runs the program
// again from start-up in a fresh instance, with the player's storage or a
// scratch copy of it, optionally driven by a replay script. Playing again,
// watching a round, a link and the architect's "try it" all start it here.
// The page's other modules follow the running game through gameEvents.
import {LoadError, loadGame, loadedFiles} from './loader.js';
import {playScript} from './script.js';
import {settings} from './settings.js';
import {storedEntries} from './storage.js';

export {LoadError};

// Events: 'start' (detail: the game), 'print' (a console line), 'note' (a
// line for the player), 'round' (true while a round is being played), 'end'
// (the program ended), 'error' (it could not start or stopped: an Error).
export const gameEvents = new EventTarget();
const emit = (type, detail) => gameEvents.dispatchEvent(new CustomEvent(type, {detail}));

// Test only: ?speed=N runs the retrace clock N times faster (0: as fast as
// the browser allows); the game sees the same retraces, only sooner.
const requested = Number.parseInt(new URLSearchParams(location.search).get('speed') ?? '1', 10);
const PAGE_SPEED = requested >= 0 ? requested : 1;

let current = null;
let starts = 0;
let frameShown = null;

export const currentGame = () => current;

// One listener for every picture the running game shows (the smooth look
// copies it); an event a frame would cost more.
export function onFrame(listener) {
  frameShown = listener;
}

// Starts the game again from start-up; the run before it stops where it is
// (what it stored stays stored). Options:
//   edition  'limited' or 'full' (default: the page's choice)
//   storage  'player' (the player's own files, kept) or 'scratch' (a copy of
//            them in memory, thrown away with the run)
//   files    {NAME or FOLDER/NAME: bytes, text or null to remove}, written
//            into the scratch copy before the game starts
//   script   a replay script that drives the run (game.script resolves with
//            its shots when it is used up)
//   speed    the clock factor (default: the page's ?speed, else 1)
//   canvas   where the picture goes (default: the page's #screen)
//   record   whether the run is recorded for the page to save (default:
//            true; a watched round is not)
// Resolves with the game ({module, web, options, script, ended}) once it
// runs, or null when another start came first; rejects with a LoadError
// naming what failed when the game cannot load.
export async function restartGame(options = {}) {
  const generation = ++starts;
  const stopped = stopGame();
  const opts = {
    edition: settings.edition, storage: 'player', files: {}, script: null, speed: PAGE_SPEED,
    canvas: document.getElementById('screen'), ...options,
  };
  let loaded;
  try {
    loaded = await loadGame();
  } catch (error) {
    if (generation === starts) emit('error', error);
    throw error;
  }
  // What the stopped run wrote is in the store before this one reads it.
  await stopped;
  const stored = await storedEntries();
  if (generation !== starts) return null;

  let endRun;
  const ended = new Promise((resolve) => { endRun = resolve; });
  const game = {options: opts, ended, script: null, module: null, web: null};
  const ifCurrent = (act) => (...args) => { if (current === game) act(...args); };
  const module = {
    ...loadedFiles(loaded),
    canvas: opts.canvas,
    speed: opts.speed,
    storage: opts.storage,
    stored,
    files: opts.storage === 'scratch' ? opts.files : {},
    record: opts.record ?? true,
    volume: settings.volume,
    arguments: opts.edition === 'full' ? ['--edition', 'full'] : [],
    print: ifCurrent((line) => emit('print', line)),
    printErr: (line) => console.warn(line),
    onNote: ifCurrent((text) => emit('note', text)),
    onFrame: ifCurrent((canvas) => { if (frameShown) frameShown(canvas); }),
    onRoundInPlay: ifCurrent((playing) => emit('round', playing)),
    onEnded: ifCurrent(() => {
      endRun();
      emit('end', game);
    }),
    onAbort: ifCurrent((what) => emit('error', new Error(`The game stopped: ${what}`))),
  };
  game.module = module;
  current = game;
  window.Module = module;  // the running game, for tests and the console
  const ready = loaded.create(module);
  game.web = module.divotcraftWeb;
  if (opts.script) game.script = playScript(game.web, opts.canvas, opts.script);
  try {
    await ready;
  } catch (error) {
    if (current === game) emit('error', error);
    throw error;
  }
  if (current !== game) return null;
  emit('start', game);
  return game;
}

// Stops the running game, if any, where it is; resolves once what it wrote
// is stored.
export function stopGame() {
  if (!current) return Promise.resolve();
  const game = current;
  current = null;
  const stored = game.web ? game.web.stop() : Promise.resolve();
  emit('round', false);
  return stored;
}
