// The game's storage in this browser: the IndexedDB database its directory
// is kept in (Emscripten's IDBFS, mounted at /divotcraft; web_backend.js).
// The architect puts a custom course there as the game's own files, and adds
// its name to the course list, so the full edition's course screen offers
// it the next time the game starts.
import {SHIPPED_COURSES} from './course-model.js';

const HOME = '/divotcraft';
const DATABASE = HOME, VERSION = 21, STORE = 'FILE_DATA';
const FILE_MODE = 0o100644, FOLDER_MODE = 0o40755;
const COURSE_LIST = 'COURSES.LK';
const MAX_COURSES = 10;

function openStore() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE) :
                                                          db.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', {unique: false});
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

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
      const request = db.transaction(STORE).objectStore(STORE).get(`${HOME}/${name}`);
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
    const transaction = db.transaction(STORE, 'readwrite');
    const finished = done(transaction);
    const store = transaction.objectStore(STORE);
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
