// The course in progress in the browser's storage, so a reload (or the next
// day) finds it again; its undo steps for as long as the tab lives.
const COURSE_KEY = 'divotcraft-architect-course';
const STEPS_KEY = 'divotcraft-architect-steps';

function read(storage, key) {
  try {
    const text = storage.getItem(key);
    return text ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

// False when the browser refuses (storage full or switched off).
function write(storage, key, value) {
  try {
    storage.setItem(key, JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}

export const loadCourse = () => read(localStorage, COURSE_KEY);
export const saveCourse = (state) => write(localStorage, COURSE_KEY, state);

export const loadSteps = () => read(sessionStorage, STEPS_KEY);
// Older steps go first when the tab's storage is full.
export function saveSteps(steps) {
  const kept = {done: steps.done.slice(), undone: steps.undone.slice()};
  while (!write(sessionStorage, STEPS_KEY, kept) && kept.done.length > 0) kept.done.shift();
}
