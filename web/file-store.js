// The game's directory as this browser keeps it: the IndexedDB database of
// Emscripten's IDBFS, which names it after the mount point (/divotcraft, as
// web_backend.js mounts it) and keeps an entry {timestamp, mode, contents}
// under each full path. Renaming the database or its store would lose every
// player's scores (tests/web pins the name).
export const HOME = '/divotcraft';
export const STORE_DB = HOME;
const VERSION = 21;
const STORE = 'FILE_DATA';
export const FILE_MODE = 0o100644;
export const FOLDER_MODE = 0o40755;

// Opens the database as IDBFS does, making its store on the first visit.
export function openStore() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(STORE_DB, VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE) :
                                                          db.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', {unique: false});
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = (event) => {
      event.preventDefault();
      reject(request.error);
    };
  });
}

export const fileStore = (db, mode = 'readonly') => db.transaction(STORE, mode).objectStore(STORE);

// Every entry of the directory, by its full path, read in one go.
export function readEntries(db) {
  return new Promise((resolve, reject) => {
    const store = fileStore(db);
    const keys = store.getAllKeys();
    const values = store.getAll();
    values.onsuccess = () => {
      const entries = {};
      keys.result.forEach((path, i) => { entries[path] = values.result[i]; });
      resolve(entries);
    };
    store.transaction.onerror = (event) => {
      event.preventDefault();
      reject(store.transaction.error);
    };
    store.transaction.onabort = () => {
      reject(store.transaction.error || new Error('storage refused'));
    };
  });
}
