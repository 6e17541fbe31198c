// The page half of the web backend (linked with --pre-js), one per run of
// the game: the canvas, the key queue, the clock's yields, Web Audio and the
// game's storage. The C++ half calls into Module.divotcraftWeb; the page
// (web/js/game.js) creates the module with its options (canvas, speed,
// storage, stored, files, volume, record) and hears from it through Module.onNote,
// onFrame, onRoundInPlay and onEnded.
(function () {
  const HOME = '/divotcraft';
  // The IndexedDB database the player's files live under: the file system's
  // store is named after its mount point, and the page reads it by that name
  // (web/file-store.js). Renaming it loses every player's scores (tests/web
  // pins it).
  const STORE_DB = HOME;
  const COURSES = '/courses';
  const MAX_QUEUED_KEYS = 32;
  const SAMPLE_RATE = 48000;  // the synthesiser's own rate
  // A held touch control or pad button repeats as a held key does on the
  // desktop: after half a second, ten times a second.
  const REPEAT_DELAY_FRAMES = 30;
  const REPEAT_FRAMES = 6;
  // Event bits, as dom_keys.h and web_platform.cpp read them.
  const SHIFT = 1, CTRL = 2, ALT = 4, NUM_LOCK = 8, CAPS_LOCK = 16, ALT_GRAPH = 32;
  const RELEASED = 256, GAME_CODE = 512;

  // The clock's factor, which the game reads at every retrace: a watched
  // round changes it as it plays, and can pause.
  let speed = Module['speed'] ?? 1;
  let paused = false;
  let pausedResume = null;
  const scratch = Module['storage'] === 'scratch';
  let stopped = false;

  function note(text) {
    if (Module['onNote']) Module['onNote'](text);
  }

  // A yield that the browser does not clamp to 4 ms, for frames already due.
  const channel = new MessageChannel();
  const resumers = [];
  channel.port1.onmessage = () => resumers.shift()();
  function sleep(milliseconds, frame) {
    web.retraces = frame;
    repeatHeld(frame);
    return new Promise((resume) => {
      if (stopped) return;  // a stopped run stays in its wait for good
      const go = () => {
        if (milliseconds >= 1) {
          setTimeout(resume, Math.ceil(milliseconds));
        } else {
          resumers.push(resume);
          channel.port2.postMessage(0);
        }
      };
      if (paused) {
        pausedResume = go;
      } else {
        go();
      }
    });
  }

  // Sound plays at the real speed only, as the window's does.
  function setSpeed(factor) {
    if (factor !== 1) speaker(web.retraces, false, 0);
    speed = factor;
  }
  function pause(now) {
    paused = now;
    if (paused || !pausedResume) return;
    const go = pausedResume;
    pausedResume = null;
    go();
  }

  let context2d = null;
  let image = null;  // over the game's picture in its memory, made once a size
  function show(rgba, width, height) {
    const canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      context2d = null;
    }
    // Desynchronized: the picture goes to the screen without waiting on the
    // page's own frames, which costs the renderer less (bench/web.sh).
    context2d = context2d || canvas.getContext('2d', {alpha: false, desynchronized: true});
    if (!image || image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset ||
        image.width !== width || image.height !== height) {
      image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                            width, height);
    }
    context2d.putImageData(image, 0, 0);
    if (!web.firstFrame) {
      web.firstFrame = performance.now();
      performance.mark('divotcraft-first-frame');
    }
    if (Module['onFrame']) Module['onFrame'](canvas);
  }

  // Keys: the page decides which events are the game's and passes them on.
  const keys = [];
  function queue(event) {
    if (!stopped && keys.length < MAX_QUEUED_KEYS) keys.push(event);
  }

  function eventBits(event) {
    const state = (name) => event.getModifierState && event.getModifierState(name);
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) | (event.altKey ? ALT : 0) |
        (state('NumLock') ? NUM_LOCK : 0) | (state('CapsLock') ? CAPS_LOCK : 0) |
        (state('AltGraph') ? ALT_GRAPH : 0);
  }

  // A key pressed (or, with released, let go: releasing Alt ends a
  // character code typed on the keypad), as a KeyboardEvent describes it.
  function pressKey(event, released) {
    queue({code: event.code || '', key: event.key || '', bits: eventBits(event) |
           (released ? RELEASED : 0)});
  }

  // A game key code of its own, from a control that is not a keyboard.
  function pressCode(code) {
    queue({code: '', key: '', bits: GAME_CODE | code});
  }

  let held = null;
  function holdCode(code) {
    pressCode(code);
    held = {code, due: web.retraces + REPEAT_DELAY_FRAMES};
  }
  function releaseCode() {
    held = null;
  }
  function repeatHeld(frame) {
    if (!held || frame < held.due) return;
    pressCode(held.code);
    held.due = frame + REPEAT_FRAMES;
  }

  // Sound: the synthesiser runs in an AudioWorklet, fed with the speaker's
  // changes stamped with their retrace frame, through a gain for the page's
  // volume. Browsers allow audio only after a key or a click, and worklets
  // only on secure pages.
  let audio = null;
  let speakerPort = null;
  let gain = null;
  let volume = Module['volume'] ?? 1;
  function startAudio() {
    if (audio || stopped) return;
    audio = 'none';
    if (!window.isSecureContext) return;  // the page says so
    try {
      if (typeof AudioWorkletNode === 'undefined') throw new Error('no AudioWorklet');
      audio = new AudioContext({sampleRate: SAMPLE_RATE, latencyHint: 'interactive'});
    } catch (error) {
      note('This browser gives the page no sound: the game plays silently.');
      return;
    }
    const context = audio;
    Promise.all([
      context.audioWorklet.addModule('speaker-worklet.js'),
      fetch('speaker.wasm').then((response) => {
        if (!response.ok) throw new Error(response.statusText);
        return response.arrayBuffer();
      }),
    ]).then(([, wasm]) => {
      if (context.state === 'closed') return;
      const node = new AudioWorkletNode(context, 'divotcraft-speaker', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: {wasm},
      });
      node.onprocessorerror = () => {
        speakerPort = null;
        note('The sound stopped: the game plays on silently.');
      };
      gain = new GainNode(context, {gain: volume});
      node.connect(gain).connect(context.destination);
      speakerPort = node.port;
      if (document.hidden) context.suspend();
    }).catch(() => note('The sound could not be started: the game plays silently.'));
  }

  function setVolume(level) {
    volume = level;
    if (gain) gain.gain.value = level;
  }

  function speaker(frame, on, divisor) {
    if (speakerPort && (speed === 1 || !on)) speakerPort.postMessage([frame, on ? 1 : 0, divisor]);
  }

  function onVisibility() {
    if (!audio || audio === 'none') return;
    if (document.hidden) {
      audio.suspend();
    } else {
      audio.resume();
    }
  }

  function closeAudio() {
    if (audio && audio !== 'none') audio.close();
    audio = 'none';
    speakerPort = null;
  }

  // Storage: the game's directory is an IndexedDB file system, loaded before
  // the game starts and stored after every write. Syncs run one at a time.
  // A scratch run plays in memory on a copy of it and stores nothing.
  let kept = false;
  let syncs = Promise.resolve();
  // Resolves with the error, if any.
  function sync(populate) {
    syncs = syncs.then(() => new Promise((done) => {
      FS.syncfs(populate, (error) => {
        if (error) note('Your scores could not be saved in this browser.');
        done(error);
      });
    }));
    return syncs;
  }
  function store() {
    return kept ? sync(false) : Promise.resolve();
  }

  const entries = (dir) => FS.readdir(dir).filter((name) => name !== '.' && name !== '..');
  const isDir = (path) => FS.isDir(FS.stat(path).mode);

  // Every file under dir, by its path below it.
  function snapshot(dir, prefix = '', into = {}) {
    for (const name of entries(dir)) {
      const path = dir + '/' + name;
      if (isDir(path)) {
        snapshot(path, prefix + name + '/', into);
      } else {
        into[prefix + name] = FS.readFile(path);
      }
    }
    return into;
  }

  // Writes a file below HOME, making its folders; null removes it.
  function putFile(name, bytes) {
    const path = HOME + '/' + name;
    const folders = name.split('/').slice(0, -1);
    for (let i = 1; i <= folders.length; ++i) {
      const folder = HOME + '/' + folders.slice(0, i).join('/');
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    if (bytes === null) {
      if (FS.analyzePath(path).exists) FS.unlink(path);
    } else {
      FS.writeFile(path, typeof bytes === 'string' ? new TextEncoder().encode(bytes) : bytes);
    }
  }

  // The site's courses, packed under COURSES, are linked into the directory
  // at every start, where the game reads them, and the store never keeps
  // them: it holds the player's own files only, so a start neither reads nor
  // copies the courses. A folder of a course's name found there (stores of
  // earlier builds kept copies) gets the site's files copied in, and the
  // store that follows removes the copies.
  let siteFolders = [];
  const isSiteFile = (path) =>
    siteFolders.some((folder) => path === folder || path.startsWith(folder + '/'));
  function stageCourses() {
    const courses = entries(COURSES);
    siteFolders = courses.map((course) => HOME + '/' + course);
    let copied = false;
    for (const course of courses) {
      if (!FS.analyzePath(HOME + '/' + course).exists) {
        FS.symlink(COURSES + '/' + course, HOME + '/' + course);
        continue;
      }
      const files = snapshot(COURSES + '/' + course, course + '/');
      Object.keys(files).forEach((name) => putFile(name, files[name]));
      copied = true;
    }
    if (kept && copied) store();
  }
  function leaveSiteFilesOutOfStore() {
    const localSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = (mount, callback) => localSet(mount, (error, set) => {
      if (!error) {
        for (const path of Object.keys(set.entries).filter(isSiteFile)) delete set.entries[path];
      }
      callback(error, set);
    });
  }

  // The player's files as the page read them from the store: entries by full
  // path (IDBFS's own), or null where the page keeps no storage.
  const stored = Module['stored'] || null;

  // An entry the game's directory can hold: under HOME, by a plain path.
  const inHome = (path) => path.startsWith(HOME + '/') &&
      !path.slice(HOME.length + 1).split('/').some((part) => ['', '.', '..'].includes(part));

  // Into the mounted store, as the file system's own load would put them
  // (folders before the files in them, each with its time, so that the next
  // store writes only what changed); false when an entry cannot be. Entries
  // outside the directory are left out, and the next store removes them.
  function loadStored() {
    for (const path of Object.keys(stored).filter(inHome).sort()) {
      const entry = stored[path];
      let failed = !entry || typeof entry !== 'object';
      if (!failed) IDBFS.storeLocalEntry(path, entry, (error) => { failed = Boolean(error); });
      if (failed) return false;
    }
    return true;
  }

  // A scratch run: the player's files copied into memory, then the run's own.
  // The copy of the player's is kept as it was, for the page's export.
  let playerCopy = {};
  function copyIntoScratch() {
    for (const path of Object.keys(stored || {}).filter(inHome)) {
      const entry = stored[path];
      if (entry && FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents)) {
        playerCopy[path.slice(HOME.length + 1)] = entry.contents;
      }
    }
    const putAll = (files) => Object.keys(files).forEach((name) => putFile(name, files[name]));
    putAll(playerCopy);
    putAll(Module['files'] || {});
  }

  // The files the game looked for and did not find (a watched round on a
  // course this page lacks), by the path it asked for.
  const missing = new Set();
  const NO_SUCH_FILE = 44;  // ENOENT, as this Emscripten numbers it
  function noteMissingFiles() {
    const open = FS.open;
    FS.open = function (path) {
      try {
        return open.apply(FS, arguments);
      } catch (error) {
        if (typeof path === 'string' && error && error.errno === NO_SUCH_FILE) missing.add(path);
        throw error;
      }
    };
  }

  function mountStorage() {
    noteMissingFiles();
    FS.mkdir(HOME);
    // The packed course arrives on its own; both are in before main.
    addOnPreMain(stageCourses);
    if (scratch) {
      copyIntoScratch();
      return;
    }
    if (stored) {
      leaveSiteFilesOutOfStore();
      FS.mount(IDBFS, {}, HOME);
      kept = loadStored();
      if (!kept) FS.unmount(HOME);
    }
    if (!kept) note('This browser keeps no storage for this page: scores will not be kept.');
  }

  // The game's files, for the page's download link (and for tests).
  function readFile(name) {
    const path = HOME + '/' + name;
    return FS.analyzePath(path).exists ? FS.readFile(path) : null;
  }
  function writeFile(name, bytes) {
    putFile(name, bytes);
    return store();
  }

  // The page's own turns with the player's files, under the lock the game's
  // writes take, after loading what another tab stored meanwhile.
  function withPlayerFiles(action) {
    const run = async () => {
      if (kept) await sync(true);
      return action();
    };
    return navigator.locks ? navigator.locks.request('divotcraft-files', run) : run();
  }
  const siteCourses = () => entries(COURSES);

  // The player's files (in a scratch run, as they were when it started),
  // and the courses the site brings.
  function playerFiles() {
    if (scratch) return Promise.resolve({files: Object.assign({}, playerCopy), courses: siteCourses()});
    return withPlayerFiles(() => ({files: snapshot(HOME), courses: siteCourses()}));
  }

  // Puts files in place ({NAME or FOLDER/NAME: bytes, or null to remove})
  // and stores them all at once (one IndexedDB transaction); true when they
  // are stored, or the page keeps no storage and they are in memory.
  function replaceFiles(files) {
    if (scratch) return Promise.resolve(false);
    return withPlayerFiles(async () => {
      Object.keys(files).forEach((name) => putFile(name, files[name]));
      return !kept || !await sync(false);
    });
  }

  // A shared file (the leader board) is read, merged and written under a
  // lock that every tab of this site shares, after loading what another tab
  // may have stored meanwhile.
  let releaseFiles = null;
  function lockFiles() {
    const held = new Promise((granted) => {
      if (!navigator.locks || !kept) {
        granted();
        return;
      }
      navigator.locks.request('divotcraft-files', () => new Promise((release) => {
        releaseFiles = release;
        granted();
      }));
    });
    return held.then(() => (kept ? sync(true) : undefined));
  }
  function unlockFiles() {
    const release = releaseFiles;
    releaseFiles = null;
    if (release) release();
  }

  let waiting = false;
  function setWaiting(now) {
    waiting = now;
    if (now) ++web.keyWaits;
  }

  let inRound = false;
  function roundInPlay(playing) {
    inRound = playing;
    if (Module['onRoundInPlay']) Module['onRoundInPlay'](playing);
  }

  function quiet() {
    stopped = true;
    keys.length = 0;
    held = null;
    closeAudio();
    unlockFiles();
    document.removeEventListener('visibilitychange', onVisibility);
    window.removeEventListener('pagehide', store);
  }

  function ended() {
    quiet();
    if (inRound) roundInPlay(false);
    web.hasEnded = true;
    store();
    if (Module['onEnded']) Module['onEnded']();
  }

  // The page starts another run: this one freezes in its wait, stores what
  // it has written, and is let go. Resolves once that is stored.
  function stop() {
    if (!stopped) {
      quiet();
      store();
    }
    return syncs;
  }

  const web = Module['divotcraftWeb'] = {
    home: HOME,
    storeNames: {files: STORE_DB},
    keyWaits: 0,  // how often the game has started waiting for a key
    retraces: 0,  // the game's retraces so far
    firstFrame: 0,
    hasEnded: false,
    get waiting() { return waiting; },
    get kept() { return kept; },
    get scratch() { return scratch; },
    get inRound() { return inRound; },
    get volume() { return volume; },
    // 'running' while the speaker sounds through the page, else why not.
    get sound() {
      if (speakerPort) return audio.state;
      return audio === 'none' ? 'off' : audio ? 'starting' : 'waiting for a key';
    },
    get speed() { return speed; },
    get paused() { return paused; },
    get records() { return Module['record'] !== false; },
    get missingFiles() { return Array.from(missing); },
    get siteCourses() { return siteCourses(); },
    // The round recorded since start-up, as a replay script ('' when none).
    recording: () => (Module['_web_recording'] ? UTF8ToString(Module['_web_recording']()) : ''),
    sleep, show, speaker, store, setWaiting, ended, readFile, writeFile, stop,
    setSpeed, pause, playerFiles, replaceFiles,
    takeKey: () => keys.shift(),
    pressKey, pressCode, holdCode, releaseCode, startAudio, setVolume,
    lockFiles, unlockFiles, roundInPlay,
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], mountStorage);
  document.addEventListener('visibilitychange', onVisibility);
  window.addEventListener('pagehide', store);
})();
