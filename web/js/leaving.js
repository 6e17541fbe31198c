// Leaving the page mid-round asks first; at any other time it does not (and
// the page stays fit for the browser's back-forward cache).
import {gameEvents} from './game.js';

function warn(event) {
  event.preventDefault();
  event.returnValue = '';
}

export function warnBeforeLeavingARound() {
  gameEvents.addEventListener('round', ({detail: playing}) => {
    if (playing) {
      window.addEventListener('beforeunload', warn);
    } else {
      window.removeEventListener('beforeunload', warn);
    }
  });
}
