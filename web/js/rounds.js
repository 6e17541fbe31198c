// The page's controls for rounds and files: watching (the demo, a recording
// opened or dropped, a link in the address), its speed and pause, saving
// the round as a recording or a link, and carrying the player's files out
// and in.
import {exportFiles, importFiles} from './carry.js';
import {gameEvents, restartGame} from './game.js';
import {copyLink, saveRecording} from './record.js';
import {pauseWatching, setWatchSpeed, watchAddress, watchDemo, watchFile} from './watch.js';

const $ = (id) => document.getElementById(id);

function watchingControls() {
  const shown = (watching) => {
    $('watching').hidden = !watching;
    if (!watching) {
      pauseWatching(false);
      $('watch-pause').setAttribute('aria-pressed', 'false');
      $('watch-pause').textContent = 'Pause';
    }
  };
  gameEvents.addEventListener('watch', () => shown(true));
  gameEvents.addEventListener('watched', () => shown(false));
  gameEvents.addEventListener('end', () => shown(false));
  gameEvents.addEventListener('start', ({detail: game}) => {
    if (game.options.storage !== 'scratch') shown(false);
  });
  $('watch-speed').addEventListener('change', () => setWatchSpeed(Number($('watch-speed').value)));
  $('watch-pause').addEventListener('click', () => {
    const pause = $('watch-pause').getAttribute('aria-pressed') !== 'true';
    pauseWatching(pause);
    $('watch-pause').setAttribute('aria-pressed', String(pause));
    $('watch-pause').textContent = pause ? 'Go on' : 'Pause';
  });
  $('watch-stop').addEventListener('click', () => {
    shown(false);
    restartGame().catch(() => {});
  });
}

// A file dropped anywhere on the page is watched.
function takeDrops(say) {
  const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    document.body.classList.remove('dropping');
    const [file] = event.dataTransfer.files;
    if (file) watchFile(file, say).catch(() => {});
  });
}

// Whichever input's file it was, the input is ready for the same file again.
function onFile(input, act) {
  input.addEventListener('change', () => {
    const [file] = input.files;
    input.value = '';
    if (file) act(file).catch(() => {});
  });
}

export function roundControls(say) {
  watchingControls();
  takeDrops(say);
  $('watch-demo').addEventListener('click', () => watchDemo(say).catch(() => {}));
  onFile($('open-recording'), (file) => watchFile(file, say));
  $('save-recording').addEventListener('click', () => saveRecording(say));
  $('copy-link').addEventListener('click', () => copyLink($('link'), say));
  $('export-files').addEventListener('click', () => exportFiles(say));
  onFile($('import-files'), (file) => importFiles(file, say));
  window.addEventListener('hashchange', () => watchAddress(say).catch(() => {}));
}

// The page's first run: the round in the address, if it holds one.
export async function startFirstRun(say) {
  if (!await watchAddress(say)) await restartGame();
}
