// Watching a recorded round in the page: the demo, a recording opened or
// dropped on the page, or one in the address (#round=). It plays in a
// scratch copy of the storage, so the player's own files never change; the
// recording's files go into that copy only. Speeds 1 to 16 and a pause; the
// run stops when the recording is used up, on its last picture, as the
// window closes on the desktop.
import {readRecording, RecordingError} from '../recording.js';
import {LinkError, recordingFromLink, roundInAddress} from '../round-link.js';
import {currentGame, gameEvents, restartGame, stopGame} from './game.js';

export const SPEEDS = [1, 2, 4, 8, 16];
const DEMO = 'demo.txt';

let watched = null;  // {bytes, name, game} of the round being watched or last watched
let speed = 1;
let paused = false;

export const watchedRound = () => watched;

export function setWatchSpeed(factor) {
  speed = factor;
  const game = currentGame();
  if (watched && game === watched.game) game.web.setSpeed(factor);
}

export function pauseWatching(pause) {
  paused = pause;
  const game = currentGame();
  if (watched && game === watched.game) game.web.pause(pause);
}

// The course of a hole file the game looked for in vain (COURSE/COURSE.N,
// then COURSE.N in the play directory).
const HOLE_FILE = /(?:^|\/)([A-Za-z0-9_]+)\/\1\.\d+$/;
export function missingCourse(web) {
  for (const path of web.missingFiles) {
    const hole = HOLE_FILE.exec(path);
    if (hole) return hole[1].toUpperCase();
  }
  return null;
}

// Plays the recording's bytes (name: what the player calls it, "the demo
// round", a file's name); resolves with the game once it is under way (null
// when nothing plays). say(text) tells the player.
export async function watchRecording(bytes, name, say) {
  let round;
  try {
    round = readRecording(bytes);
  } catch (error) {
    if (!(error instanceof RecordingError)) throw error;
    say(`${name[0].toUpperCase()}${name.slice(1)} is not a recording the game can play: ${error.message}.`);
    return null;
  }
  const playing = currentGame();
  if (playing && !playing.web.scratch && playing.web.inRound &&
      !window.confirm(`Leave the round being played to watch ${name}?`)) {
    return null;
  }
  const game = await restartGame({
    storage: 'scratch', files: round.files, edition: round.edition, script: round.keys,
    speed: currentSpeed(), record: false,
  });
  if (!game) return null;
  watched = {bytes, name, game};
  game.web.pause(paused);
  gameEvents.dispatchEvent(new CustomEvent('watch', {detail: watched}));
  const over = (why) => {
    if (currentGame() !== game) return;
    if (why) say(why);
    stopGame();
    gameEvents.dispatchEvent(new CustomEvent('watched', {detail: watched}));
  };
  // A round on a course the page lacks stops where the course is looked for.
  const lookForCourse = ({detail: playing}) => {
    const course = !playing && missingCourse(game.web);
    if (course) over(`This round is played on ${course}, a course this page does not have.`);
  };
  gameEvents.addEventListener('round', lookForCourse);
  game.script.then(() => over(null));
  game.ended.then(() => {
    gameEvents.removeEventListener('round', lookForCourse);
    lookForCourse({detail: false});
  });
  return game;
}

// The page's ?speed (tests) is the clock of a watched run at speed 1.
function currentSpeed() {
  const page = Number.parseInt(new URLSearchParams(location.search).get('speed') ?? '1', 10);
  return page === 1 ? speed : page;
}

export async function watchDemo(say) {
  const response = await fetch(DEMO).catch(() => null);
  if (!response || !response.ok) {
    say('The demo round could not be loaded.');
    return null;
  }
  return watchRecording(new Uint8Array(await response.arrayBuffer()), 'the demo round', say);
}

export async function watchFile(file, say) {
  return watchRecording(new Uint8Array(await file.arrayBuffer()), file.name, say);
}

// The round in the address, if there is one: true when it was taken.
export async function watchAddress(say) {
  const encoded = roundInAddress(location.hash);
  if (encoded === null) return false;
  try {
    await watchRecording(await recordingFromLink(encoded), 'the round in this link', say);
  } catch (error) {
    if (!(error instanceof LinkError)) throw error;
    say(`This page's address holds a round, but ${error.message}: nothing is played.`);
    return false;
  }
  return true;
}
