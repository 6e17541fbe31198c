// The game's page: wires its parts together and starts the game.
import {toggleFullscreen} from './fullscreen.js';
import {currentGame, gameEvents, restartGame} from './game.js';
import {takeGamepads} from './gamepad.js';
import {takeKeyboard} from './keyboard.js';
import {warnBeforeLeavingARound} from './leaving.js';
import {say} from './notes.js';
import {keepOffline, startOffline} from './offline.js';
import {showPicture} from './picture.js';
import {roundControls, startFirstRun} from './rounds.js';
import {choose, settings} from './settings.js';
import {soundControls} from './sound.js';
import {askToKeepStorage, forgetProbe, startReadingStore} from './storage.js';
import {loadGame} from './loader.js';
import {makeTouchControls} from './touch.js';

const $ = (id) => document.getElementById(id);
const status = (text) => { $('status').textContent = text; };

// The game's console: its closing lines, or the hole-name error.
function showConsole() {
  const lines = [];
  gameEvents.addEventListener('print', ({detail: line}) => {
    lines.push(line);
    const shown = lines.join('\n').replace(/^\n+/, '');
    $('console').textContent = shown;
    $('console').hidden = shown.trim() === '';
  });
  gameEvents.addEventListener('start', () => {
    lines.length = 0;
    $('console').textContent = '';
    $('console').hidden = true;
  });
}

function showFailure(error) {
  $('failure-text').textContent = `The game could not start. ${error.message}`;
  $('failure').hidden = false;
  status('');
}

// Shown on their own on a touch device, or when the player asks for them.
function touchControlsShown() {
  const touchDevice = window.matchMedia('(any-pointer: coarse)').matches;
  const shown = settings.controls === 'shown' || (settings.controls === 'auto' && touchDevice);
  document.body.dataset.controls = shown ? 'shown' : 'hidden';
  $('controls').setAttribute('aria-pressed', String(shown));
}

function pageControls(picture) {
  $('fullscreen').addEventListener('click', toggleFullscreen);
  $('again').addEventListener('click', () => restartGame().catch(() => {}));
  $('retry').addEventListener('click', () => restartGame().catch(() => {}));
  $('controls').addEventListener('click', () => {
    choose('controls', document.body.dataset.controls === 'shown' ? 'hidden' : 'shown');
    touchControlsShown();
  });
  document.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    document.body.dataset.input = 'touch';
    if (settings.controls === 'auto' && document.body.dataset.controls !== 'shown') {
      document.body.dataset.controls = 'shown';
      $('controls').setAttribute('aria-pressed', 'true');
    }
  });
  $('scale').value = settings.scale;
  $('scale').addEventListener('change', () => {
    choose('scale', $('scale').value);
    picture.layout();
  });
  $('edition').value = settings.edition;
  $('edition').addEventListener('change', () => {
    const game = currentGame();
    if (game && game.web.inRound &&
        !window.confirm('Start the other edition and leave the round being played?')) {
      $('edition').value = game.options.edition;
      return;
    }
    choose('edition', $('edition').value);
    restartGame().catch(() => {});
  });
  $('order').addEventListener('click', (event) => {
    const game = currentGame();
    const bytes = game && game.web.readFile('ORDER.FRM');
    if (!bytes) {
      event.preventDefault();
      say('There is no order form yet: the game writes it when a setup is complete.');
      return;
    }
    const link = event.currentTarget;
    URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
  });
}

function followTheGame() {
  let asked = false;
  gameEvents.addEventListener('note', ({detail: text}) => say(text));
  gameEvents.addEventListener('start', ({detail: game}) => {
    $('failure').hidden = true;
    $('again').hidden = true;
    document.body.dataset.edition = game.options.edition;
    $('edition').value = game.options.edition;
    status('');
    if (!asked && game.web.kept) {
      asked = true;
      askToKeepStorage();
      forgetProbe();
    }
  });
  gameEvents.addEventListener('end', () => {
    status('The game has ended.');
    $('again').hidden = false;
  });
  gameEvents.addEventListener('watched', () => {
    status('The round has been watched.');
    $('again').hidden = false;
  });
  gameEvents.addEventListener('error', ({detail: error}) => showFailure(error));
}

// The game's files load first, and the player's are read beside them, while
// the page sets up and the service worker looks for a new build.
loadGame().catch(() => {});
startReadingStore();
const picture = showPicture($('frame'), $('screen'), $('play'));
takeKeyboard();
makeTouchControls({play: $('play-keys'), menu: $('menu-keys'), field: $('type-in'),
                   frame: $('frame')});
takeGamepads();
warnBeforeLeavingARound();
soundControls($('mute'), $('volume'));
showConsole();
pageControls(picture);
followTheGame();
touchControlsShown();
if (!window.isSecureContext) {
  say('Sound needs a secure page (https, or http on this computer): the game plays silently.');
}
// For other pages and tests: the one way to start the game again.
window.divotcraft = {restartGame, currentGame, gameEvents};
roundControls(say);
// The service worker may take a new build, which reloads the page before the
// game starts.
await startOffline(say);
startFirstRun(say).catch(() => {}).finally(() => keepOffline(say));
