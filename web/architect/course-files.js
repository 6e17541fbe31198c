// A course as one file: a zip in the play directory's layout, NAME/NAME.1 to
// NAME/NAME.18 as the game reads them and the plain sources in NAME/source/
// (no COURSES.LK, which would replace the player's own list). Imported from
// such a zip, or from divotcraft-holes sources or hole files one by one.
import {readZip, writeZip} from '../zip.js';
import {HOLES, holeSource, parseHole} from './course-model.js';

// A fixed stamp: the same course always makes the same archive.
const ARCHIVE_DATE = new Date(1980, 0, 1);
const encoder = new TextEncoder(), decoder = new TextDecoder();

export const sourceName = (name, n) => `${name}/source/hole${n}.txt`;
export const holeFileName = (name, n) => `${name}/${name}.${n}`;

// The course's holes as the game reads them: [{text, stored}] for holes 1..18.
export function scrambledHoles(engine, course) {
  return course.holes.map((hole, i) => {
    const text = holeSource(hole).text;
    const stored = engine.scramble(encoder.encode(text));
    if (stored.error) throw new Error(`hole ${i + 1}: ${stored.error}`);
    return {text, stored: stored.bytes};
  });
}

export async function exportCourse(engine, course) {
  const holes = scrambledHoles(engine, course);
  const entries = [{name: `${course.name}/`},
                   ...holes.map((h, i) => ({name: holeFileName(course.name, i + 1), bytes: h.stored})),
                   {name: `${course.name}/source/`},
                   ...holes.map((h, i) => ({name: sourceName(course.name, i + 1),
                                            bytes: encoder.encode(h.text)}))];
  return writeZip(entries, {date: ARCHIVE_DATE});
}

// Hole number and course word of a file name: NAME.N, holeN.txt.
function holeOf(path) {
  const base = path.split('/').pop();
  let m = /^([A-Za-z0-9]{1,8})\.(\d{1,2})$/.exec(base);
  if (m) return {n: Number(m[2]), course: m[1].toUpperCase(), stored: true};
  m = /^hole(\d{1,2})\.txt$/i.exec(base);
  if (m) return {n: Number(m[1]), course: path.split('/').at(-3)?.toUpperCase(), stored: false};
  return null;
}

// A hole file's plain text, whether it came scrambled or plain.
function plainText(engine, bytes, stored) {
  const back = engine.unscramble(bytes);
  const looksPlain = (text) => /^[bh] -?\d/m.test(text);
  if (!back.error && looksPlain(decoder.decode(back.bytes)) &&
      (stored || !looksPlain(decoder.decode(bytes)))) {
    return decoder.decode(back.bytes);
  }
  return decoder.decode(bytes);
}

// files: [{name, bytes}] as chosen. Returns {name, holes: {n: hole}} with
// the course word found (or null) and the holes found, sources before
// hole files of the same number.
export async function importFiles(engine, files) {
  const found = {};
  let name = null;
  const take = (path, bytes) => {
    const what = holeOf(path);
    if (!what || what.n < 1 || what.n > HOLES) return;
    if (found[what.n] && found[what.n].fromSource && what.stored) return;
    found[what.n] = {hole: parseHole(plainText(engine, bytes, what.stored)),
                     fromSource: !what.stored};
    if (what.course) name = name || what.course;
  };
  for (const file of files) {
    const zipped = file.bytes[0] === 0x50 && file.bytes[1] === 0x4b;
    if (zipped) {
      for (const entry of await readZip(file.bytes)) {
        if (!entry.name.endsWith('/')) take(entry.name, entry.bytes);
      }
    } else {
      take(file.name, file.bytes);
    }
  }
  const holes = {};
  for (const [n, {hole}] of Object.entries(found)) holes[n] = hole;
  return {name, holes};
}
