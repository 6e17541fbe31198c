// Every round played in the page is recorded from start-up (the game's own
// recorder, in memory); it can be saved as a file at any moment, in the
// replay script language with its starting files, or sent as a link. A
// watched round is offered the same way, as it was opened.
import {roundLink} from '../round-link.js';
import {currentGame} from './game.js';
import {watchedRound} from './watch.js';

// The recording to save or send: the round being watched (or last watched
// and not left since), else the one being played.
export function currentRecording() {
  const game = currentGame();
  const watched = watchedRound();
  if (watched && (!game || game === watched.game)) return watched.bytes;
  const text = game && game.web.recording();
  return text ? new TextEncoder().encode(text) : null;
}

const stamp = () => new Date().toISOString().slice(0, 16).replace(/[-:]/g, '').replace('T', '-');

export function saveRecording(say) {
  const bytes = currentRecording();
  if (!bytes) {
    say('There is no round to save yet.');
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
  link.download = `divotcraft-round-${stamp()}.txt`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Copies the link; where the clipboard is refused, the field shows it to be
// copied by hand. A round too long for a link is saved as a file instead.
export async function copyLink(field, say) {
  const bytes = currentRecording();
  if (!bytes) {
    say('There is no round to make a link of yet.');
    return;
  }
  const link = await roundLink(location.href, bytes);
  if (!link) {
    say('This round is too long for a link: it is saved as a file to send instead.');
    saveRecording(say);
    return;
  }
  field.value = link;
  try {
    await navigator.clipboard.writeText(link);
    field.hidden = true;
    say(`The link to this round (${link.length.toLocaleString('en')} characters) is copied.`);
  } catch {
    field.hidden = false;
    field.focus();
    field.select();
    say('The browser did not let the page copy the link: copy it from the field.');
  }
}
