// The game's storage in this browser (../file-store.js).
// The architect puts a custom course there as the game's own files, and adds
// its name to the course list, so the full edition's course screen offers
// it the next time the game starts.
import {FILE_MODE, FOLDER_MODE, HOME, fileStore, openStore} from '../file-store.js';
import {SHIPPED_COURSES} from './course-model.js';

const COURSE_LIST = 'COURSES.LK';
const MAX_COURSES = 10;

const done = (transaction) => new Promise((resolve, reject) => {
  transaction.oncomplete = resolve;
  transaction.onerror = () => reject(transaction.error);
  transaction.onabort = () => reject(transaction.error || new Error('storage refused'));
});

// A file of the game's directory (NAME or FOLDER/NAME) as bytes, or null.
export async function readGameFile(name) {
  let db;
  try {
    db = await openStore();
  } catch {
    return null;
  }
  try {
    return await new Promise((resolve) => {
      const request = fileStore(db).get(`${HOME}/${name}`);
      request.onsuccess = () => resolve(request.result ? request.result.contents : null);
      request.onerror = () => resolve(null);
    });
  } finally {
    db.close();
  }
}

// files: [bytes of NAME.1, ..., NAME.18]. Resolves with 'listed' (added to
// the course list), 'already' (it was there) or 'full' (ten courses listed:
// the files are there, but the list has no room).
export async function installCourse(name, files) {
  const db = await openStore();
  try {
    const store = fileStore(db, 'readwrite');
    const finished = done(store.transaction);
    const timestamp = new Date();
    store.put({timestamp, mode: FOLDER_MODE}, `${HOME}/${name}`);
    files.forEach((contents, i) => {
      store.put({timestamp, mode: FILE_MODE, contents}, `${HOME}/${name}/${name}.${i + 1}`);
    });
    const listPath = `${HOME}/${COURSE_LIST}`;
    const outcome = await new Promise((resolve) => {
      const request = store.get(listPath);
      request.onsuccess = () => {
        const entry = request.result;
        const words = entry ? new TextDecoder().decode(entry.contents).split(/\s+/)
            .filter(Boolean).map((w) => w.slice(0, 8)) : [];
        const names = words.length ? words.slice(0, MAX_COURSES) : [...SHIPPED_COURSES];
        if (names.includes(name)) return resolve('already');
        if (names.length >= MAX_COURSES) return resolve('full');
        names.push(name);
        store.put({timestamp, mode: FILE_MODE,
                   contents: new TextEncoder().encode(names.map((n) => n + '\n').join(''))},
                  listPath);
        resolve('listed');
      };
    });
    await finished;
    return outcome;
  } finally {
    db.close();
  }
}
