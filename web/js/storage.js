// The site's storage: the player's files as this browser keeps them, read for
// each start of the game, and asking the browser to keep them through its
// clean-ups; where it will not (or in a private window), the player hears so
// once.
import {openStore, readEntries} from '../file-store.js';
import {say} from './notes.js';

// Earlier builds opened this database to find out whether IndexedDB works,
// and some left it behind; it holds nothing (tests/web pins the name).
export const PROBE_DB = 'divotcraft-probe';

// The directory's entries by path, or null where IndexedDB is missing,
// refused or failing (private modes): then the game plays without storage.
async function readStore() {
  let db;
  try {
    db = await openStore();
  } catch (error) {
    return null;
  }
  try {
    return await readEntries(db);
  } catch (error) {
    return null;
  } finally {
    db.close();
  }
}

// The first start's read begins with the page, beside the loading of the
// game's files; every later start reads again, as the game has stored since.
let early = null;
export function startReadingStore() {
  early = early || readStore();
}

export function storedEntries() {
  const read = early || readStore();
  early = null;
  return read;
}

export function forgetProbe() {
  try {
    indexedDB.deleteDatabase(PROBE_DB);
  } catch (error) {
    // no storage: nothing was left
  }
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
