// The page as an app that plays offline: registers the site's service worker,
// links the app's manifest, and takes a new build at start-up, before the
// game starts, when one was downloaded at an earlier visit and no other tab
// of the site is open.
const UPDATED = 'divotcraft-updated';
const MANIFEST = 'manifest.webmanifest';

// A question to a service worker, answered through a channel of its own.
function ask(worker, question) {
  return new Promise((answer) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => answer(event.data);
    worker.postMessage(question, [channel.port2]);
  });
}

function remember(key, value) {
  try {
    if (value === null) sessionStorage.removeItem(key);
    else sessionStorage.setItem(key, value);
  } catch {
    // No session storage: the update goes unsaid.
  }
}

function recalled(key) {
  try {
    return sessionStorage.getItem(key);
  } catch {
    return null;
  }
}

// Says once that a new build is in the cache, waiting for the next start.
function sayWhenDownloaded(registration, say) {
  const watched = new Set();
  const watch = (worker) => {
    if (!worker || watched.has(worker)) return;
    watched.add(worker);
    const installed = async () => {
      if (worker.state !== 'installed' || !navigator.serviceWorker.controller) return;
      worker.removeEventListener('statechange', installed);
      const version = await ask(worker, 'version');
      say(`A new version of the game (${version}) has been downloaded: it starts the next ` +
          'time you open this page with no other tab of it open.');
    };
    worker.addEventListener('statechange', installed);
    installed();
  };
  watch(registration.waiting);
  watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
}

// A page still loading holds the old build's worker busy, so the new one
// activates only once the page has loaded; it is given this long.
const TAKE_MILLISECONDS = 10000;

const loaded = () => new Promise((done) => {
  if (document.readyState === 'complete') done();
  else window.addEventListener('load', done, {once: true});
});

// Takes the waiting build and reloads into it; false when another tab keeps
// the old one.
async function takeNewBuild(container, waiting) {
  await loaded();
  // The new build claims this page as it activates, maybe before it answers.
  const changed = new Promise((done) => container.addEventListener('controllerchange', done, {once: true}));
  if (!await ask(waiting, 'take')) return false;
  await Promise.race([changed, new Promise((done) => setTimeout(done, TAKE_MILLISECONDS))]);
  location.reload();
  return true;
}

// The app's manifest is linked by the page once it is not taking a new
// build: the browser fetches the manifest's icons after the page has loaded,
// and in Chromium a fetch that reaches the old build's worker after the new
// one was told to take over holds the takeover up for good.
function linkManifest() {
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = MANIFEST;
  document.head.append(link);
}

async function takeAtStart(say) {
  if (!('serviceWorker' in navigator)) return;
  const container = navigator.serviceWorker;
  const existing = await container.getRegistration().catch(() => undefined);
  const before = recalled(UPDATED);
  remember(UPDATED, null);
  // The version is asked only when there is something to say or take: the
  // answer would hold up the game's start.
  if (container.controller && (before !== null || (existing && existing.waiting))) {
    const version = await ask(container.controller, 'version');
    if (before !== null && before !== version) say(`The game was updated to version ${version}.`);
    // Tried once a start: a build that will not activate leaves the old one.
    if (before === null && existing && existing.waiting) {
      remember(UPDATED, version);
      if (await takeNewBuild(container, existing.waiting)) return new Promise(() => {});
      remember(UPDATED, null);
    }
  }
}

// Resolves when the game may start; never, when the page reloads into a new
// build. say(text) shows a line to the player.
export async function startOffline(say) {
  await takeAtStart(say);
  linkManifest();
}

// Registers the site's worker and looks for a newer build in the background;
// called once the game has started, so that neither slows its start.
export function keepOffline(say) {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('service-worker.js').then((registration) => {
    sayWhenDownloaded(registration, say);
    // The browser's own look after a visit may come late; offline it fails.
    return registration.update();
  }, () => say('This browser does not keep the page for playing offline.')).catch(() => {});
}
