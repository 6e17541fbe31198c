// The page's own choices, remembered in this browser: the edition, the
// picture's look, the sound and the touch controls. ?edition=full (or
// limited) chooses the edition for this visit.

const KEY = 'divotcraft-page';
const DEFAULTS = {edition: 'limited', scale: 'sharp', muted: false, level: 100, controls: 'auto'};
const CHOICES = {
  edition: ['limited', 'full'], scale: ['sharp', 'smooth'], controls: ['auto', 'shown', 'hidden'],
};
const MAX_LEVEL = 100;

function valid(name, value) {
  if (name in CHOICES) return CHOICES[name].includes(value);
  if (name === 'muted') return typeof value === 'boolean';
  if (name === 'level') return Number.isInteger(value) && value >= 0 && value <= MAX_LEVEL;
  return false;
}

function read() {
  let stored = {};
  try {
    stored = JSON.parse(localStorage.getItem(KEY)) || {};
  } catch (error) {
    // no storage, or not ours: the defaults
  }
  const chosen = {...DEFAULTS};
  for (const name of Object.keys(DEFAULTS)) {
    if (valid(name, stored[name])) chosen[name] = stored[name];
  }
  return chosen;
}

const remembered = read();
const asked = new URLSearchParams(location.search).get('edition');
const visit = valid('edition', asked) ? {edition: asked} : {};

export const settings = {
  get edition() { return visit.edition ?? remembered.edition; },
  get scale() { return remembered.scale; },
  get muted() { return remembered.muted; },
  get level() { return remembered.level; },
  get controls() { return remembered.controls; },
  // The speaker's gain: nothing when muted.
  get volume() { return remembered.muted ? 0 : remembered.level / MAX_LEVEL; },
};

export function choose(name, value) {
  if (!valid(name, value)) return;
  remembered[name] = value;
  if (name === 'edition') delete visit.edition;
  try {
    localStorage.setItem(KEY, JSON.stringify(remembered));
  } catch (error) {
    // kept for this visit only
  }
}
