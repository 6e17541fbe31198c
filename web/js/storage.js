// The site's storage: whether IndexedDB can be used at all, and asking the
// browser to keep it through its clean-ups; where it will not (or in a
// private window), the player hears so once.
import {say} from './notes.js';

// Opened and removed to find out whether IndexedDB works here. Renaming it
// would leave a stray database in every player's browser (tests/web pins it).
export const PROBE_DB = 'divotcraft-probe';

// IndexedDB can be missing, refused or failing (private modes); resolves
// with whether it opens, and leaves no probe behind.
function probeStorage() {
  return new Promise((done) => {
    let request;
    try {
      request = indexedDB.open(PROBE_DB);
    } catch (error) {
      done(false);
      return;
    }
    request.onsuccess = () => {
      request.result.close();
      try {
        indexedDB.deleteDatabase(PROBE_DB);
      } catch (error) {
        // the probe stays; it holds nothing
      }
      done(true);
    };
    request.onerror = (event) => {
      event.preventDefault();
      done(false);
    };
  });
}

// Whether storage can be used, probed once a page (it costs about as much as
// opening the store): the page starts it beside the loading of the game's
// files, and every start of the game waits for it.
let probe = null;
export function knowStorage() {
  probe = probe || probeStorage();
  return probe;
}

export async function askToKeepStorage() {
  let kept = false;
  try {
    kept = (await navigator.storage.persisted()) || (await navigator.storage.persist());
  } catch (error) {
    // no such thing here: as good as a refusal
  }
  if (!kept) {
    say('This browser may clear the site\u2019s storage when it needs room: your scores may be ' +
        'forgotten.');
  }
  return kept;
}
