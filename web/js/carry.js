// The player's files carried in and out as one zip in the play directory's
// layout (SETUP.LK, SCORE.LK, COURSES.LK, SAVED.LK, ORDER.FRM at the top,
// a course of one's own as NAME/NAME.1 to NAME.18), so it also unpacks into
// a desktop play directory. An import is read whole and every file checked
// with the game's own readers before anything is stored; one damaged file
// refuses all of it, and storage is left as it was.
import {readZip, writeZip, ZipError} from '../zip.js';
import {currentGame, restartGame} from './game.js';

export const GAME_FILES = ['SETUP.LK', 'SCORE.LK', 'COURSES.LK', 'SAVED.LK', 'ORDER.FRM'];
const HOLE_FILE = /^([A-Za-z0-9_]+)\/\1\.([1-9]|1[0-8])$/;
// A zip of a player's files is small; anything far larger is not one.
const MAX_IMPORT_BYTES = 32 << 20;

// The checker, WebAssembly of its own, loads with the first import, not
// with the page.
let checker = null;
const problemOf = async (name, bytes) => {
  checker = checker || import('../file-check.js').then(({loadFileChecker}) => loadFileChecker());
  return (await checker)(name, bytes);
};

// The game's own files and the courses of the player's own (not those the
// site brings), by their names in the play directory.
export function playerFiles(files, siteCourses) {
  const kept = {};
  for (const [name, bytes] of Object.entries(files)) {
    const hole = HOLE_FILE.exec(name);
    if (GAME_FILES.includes(name) || (hole && !siteCourses.includes(hole[1]))) kept[name] = bytes;
  }
  return kept;
}

function download(bytes, name, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

const today = () => new Date().toISOString().slice(0, 10);

export async function exportFiles(say) {
  const game = currentGame();
  if (!game || !game.web) {
    say('The game has not started yet: there is nothing to export.');
    return;
  }
  const {files, courses} = await game.web.playerFiles();
  const kept = playerFiles(files, courses);
  const names = Object.keys(kept).sort();
  if (names.length === 0) {
    say('There are no files to export yet: the game writes them when a setup is complete.');
    return;
  }
  download(await writeZip(names.map((name) => ({name, bytes: kept[name]}))),
           `divotcraft-files-${today()}.zip`, 'application/zip');
}

// The zip's files the game keeps, each checked; throws with the message the
// player is shown. A folder the zip was made around (divotcraft/SCORE.LK)
// is looked through.
export async function checkedImport(bytes, siteCourses) {
  if (bytes.length > MAX_IMPORT_BYTES) throw new Error('This file is too large to be an export of the game\'s files.');
  let entries;
  try {
    entries = await readZip(bytes);
  } catch (error) {
    if (error instanceof ZipError) throw new Error(`This is not an export of the game's files: ${error.message}.`);
    throw error;
  }
  entries = entries.filter((entry) => !entry.name.endsWith('/'));
  const top = entries.length > 0 && entries.every((e) => e.name.includes('/')) &&
      new Set(entries.map((e) => e.name.split('/')[0])).size === 1 &&
      !HOLE_FILE.test(entries[0].name) ? entries[0].name.split('/')[0] + '/' : '';
  const files = {};
  for (const {name, bytes: content} of entries) {
    const inside = top ? name.slice(top.length) : name;
    const upper = inside.toUpperCase();
    if (GAME_FILES.includes(upper) || HOLE_FILE.test(upper)) files[upper] = content;
  }
  const kept = playerFiles(files, siteCourses);
  if (Object.keys(kept).length === 0) throw new Error('This zip holds none of the game\'s files.');
  for (const [name, content] of Object.entries(kept)) {
    const problem = await problemOf(name, content);
    if (problem) throw new Error(`The import was refused: ${problem}. Nothing was changed.`);
  }
  return kept;
}

// Replaces the player's files with the zip's (the game's files it lacks are
// removed; courses of one's own it lacks stay), then starts the game again
// on them.
export async function importFiles(file, say) {
  let game = currentGame();
  if (!game || !game.web) {
    say('The game has not started yet: try the import again in a moment.');
    return;
  }
  let files;
  try {
    files = await checkedImport(new Uint8Array(await file.arrayBuffer()), game.web.siteCourses);
  } catch (error) {
    say(error.message);
    return;
  }
  if (game.web.inRound &&
      !window.confirm('Importing starts the game again on the imported files: leave the round being played?')) {
    return;
  }
  if (game.web.scratch) game = await restartGame();
  if (!game) return;
  const replacing = Object.fromEntries(GAME_FILES.map((name) => [name, null]));
  if (!await game.web.replaceFiles(Object.assign(replacing, files))) {
    say('The imported files could not be stored in this browser: nothing was changed.');
    return;
  }
  say(`Imported ${Object.keys(files).length} files; the game starts again on them.`);
  await restartGame();
}
