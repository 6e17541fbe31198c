// Asks the browser to keep the site's storage through its clean-ups; where
// it will not (or in a private window), the player hears so once.
import {say} from './notes.js';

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
