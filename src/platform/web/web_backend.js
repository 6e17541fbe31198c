// The page half of the web backend (linked with --pre-js): the canvas, the
// key queue, the clock's yields, Web Audio and the game's storage. The C++
// half calls into Module.divotcraftWeb; the page (index.html) gives
// Module.canvas and listens through Module.onNote and Module.onEnded.
(function () {
  const HOME = '/divotcraft';
  const COURSES = '/courses';
  const STORE_DB_PROBE = 'divotcraft-probe';
  const MAX_QUEUED_KEYS = 32;
  const SAMPLE_RATE = 48000;  // the synthesiser's own rate
  // Keys the browser keeps: reload, fullscreen, developer tools, and the
  // tab and window keys (some of which no page can take anyway).
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
  const BROWSER_CTRL_KEYS = new Set(['KeyR', 'KeyW', 'KeyT', 'KeyN', 'Tab']);
  // Event bits, as dom_keys.h and web_platform.cpp read them.
  const SHIFT = 1, CTRL = 2, ALT = 4, NUM_LOCK = 8, CAPS_LOCK = 16, ALT_GRAPH = 32;
  const RELEASED = 256;

  const params = new URLSearchParams(location.search);
  // Test only: the retrace clock runs this many times faster (0: as fast as
  // the browser allows); the game sees the same retraces, only sooner.
  const requested = Number.parseInt(params.get('speed') ?? '1', 10);
  const speed = requested >= 0 ? requested : 1;

  const noted = new Set();
  function note(text) {
    if (noted.has(text)) return;
    noted.add(text);
    if (Module['onNote']) Module['onNote'](text);
  }

  // A yield that the browser does not clamp to 4 ms, for frames already due.
  const channel = new MessageChannel();
  const resumers = [];
  channel.port1.onmessage = () => resumers.shift()();
  function sleep(milliseconds, frame) {
    web.retraces = frame;
    return new Promise((resume) => {
      if (milliseconds >= 1) {
        setTimeout(resume, Math.ceil(milliseconds));
      } else {
        resumers.push(resume);
        channel.port2.postMessage(0);
      }
    });
  }

  let context2d = null;
  function show(rgba, width, height) {
    const canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      context2d = null;
    }
    context2d = context2d || canvas.getContext('2d', {alpha: false});
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    context2d.putImageData(new ImageData(pixels, width, height), 0, 0);
    if (!web.firstFrame) {
      web.firstFrame = performance.now();
      performance.mark('divotcraft-first-frame');
    }
  }

  const keys = [];
  const browserKeeps = (event) => event.isComposing || event.metaKey ||
      BROWSER_KEYS.has(event.code) || (event.ctrlKey && BROWSER_CTRL_KEYS.has(event.code));

  function onKeyDown(event) {
    const enter = event.code === 'Enter' || event.code === 'NumpadEnter';
    if (event.altKey && enter && !event.metaKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullscreen();
      return;
    }
    if (browserKeeps(event)) return;
    event.preventDefault();
    startAudio();
    if (keys.length === MAX_QUEUED_KEYS) return;
    keys.push({code: event.code, key: event.key, bits: eventBits(event)});
  }

  function eventBits(event) {
    const state = (name) => event.getModifierState && event.getModifierState(name);
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) | (event.altKey ? ALT : 0) |
        (state('NumLock') ? NUM_LOCK : 0) | (state('CapsLock') ? CAPS_LOCK : 0) |
        (state('AltGraph') ? ALT_GRAPH : 0);
  }

  // The game's keys do nothing in the page when let go either (the space bar
  // would press a focused button); releasing Alt ends a character code typed
  // on the keypad.
  function onKeyUp(event) {
    if (browserKeeps(event)) return;
    event.preventDefault();
    if (event.code !== 'AltLeft' && event.code !== 'AltRight') return;
    if (keys.length < MAX_QUEUED_KEYS) {
      keys.push({code: event.code, key: '', bits: eventBits(event) | RELEASED});
    }
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      const target = Module['fullscreenElement'] || Module['canvas'];
      target.requestFullscreen().catch(() => {});
    }
  }

  // Sound: the synthesiser runs in an AudioWorklet, fed with the speaker's
  // changes stamped with their retrace frame. Browsers allow audio only
  // after a key or a click, and worklets only on secure pages.
  let audio = null;
  let speakerPort = null;
  function startAudio() {
    if (audio) return;
    audio = 'none';
    if (!window.isSecureContext) return;  // said when the page started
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
      const node = new AudioWorkletNode(context, 'divotcraft-speaker', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: {wasm},
      });
      node.onprocessorerror = () => {
        speakerPort = null;
        note('The sound stopped: the game plays on silently.');
      };
      node.connect(context.destination);
      speakerPort = node.port;
      if (document.hidden) context.suspend();
    }).catch(() => note('The sound could not be started: the game plays silently.'));
  }

  function speaker(frame, on, divisor) {
    if (speakerPort) speakerPort.postMessage([frame, on ? 1 : 0, divisor]);
  }

  function onVisibility() {
    if (!audio || audio === 'none') return;
    if (document.hidden) {
      audio.suspend();
    } else {
      audio.resume();
    }
  }

  // Storage: the game's directory is an IndexedDB file system, loaded before
  // the game starts and stored after every write. Syncs run one at a time.
  let kept = false;
  let syncs = Promise.resolve();
  function sync(populate) {
    syncs = syncs.then(() => new Promise((done) => {
      FS.syncfs(populate, (error) => {
        if (error) note('Your scores could not be saved in this browser.');
        done();
      });
    }));
    return syncs;
  }
  function store() {
    return kept ? sync(false) : Promise.resolve();
  }

  // IndexedDB can be missing, refused or failing (private modes); probe it
  // before the file system relies on it.
  function probeStorage(done) {
    let request;
    try {
      request = indexedDB.open(STORE_DB_PROBE);
    } catch (error) {
      done(false);
      return;
    }
    request.onsuccess = () => {
      request.result.close();
      done(true);
    };
    request.onerror = (event) => {
      event.preventDefault();
      done(false);
    };
  }

  // The course is packed into the site under COURSES; the game reads it from
  // its own directory, so it is copied there when it differs.
  function stageCourses() {
    let changed = false;
    for (const name of FS.readdir(COURSES)) {
      if (name === '.' || name === '..') continue;
      const from = COURSES + '/' + name;
      const to = HOME + '/' + name;
      if (!FS.analyzePath(to).exists) FS.mkdir(to);
      for (const file of FS.readdir(from)) {
        if (file === '.' || file === '..') continue;
        const bytes = FS.readFile(from + '/' + file);
        const target = to + '/' + file;
        const old = FS.analyzePath(target).exists ? FS.readFile(target) : null;
        const same = old && old.length === bytes.length && old.every((b, i) => b === bytes[i]);
        if (!same) FS.writeFile(target, bytes);
        changed = changed || !same;
      }
    }
    if (changed) store();
  }

  function mountStorage() {
    FS.mkdir(HOME);
    addRunDependency('divotcraft-storage');
    // The packed course arrives on its own; both are in before main.
    addOnPreMain(stageCourses);
    const ready = (usable) => {
      kept = usable;
      if (!usable) note('This browser keeps no storage for this page: scores will not be kept.');
      removeRunDependency('divotcraft-storage');
    };
    probeStorage((usable) => {
      if (!usable) {
        ready(false);
        return;
      }
      FS.mount(IDBFS, {}, HOME);
      FS.syncfs(true, (error) => {
        if (error) {
          FS.unmount(HOME);
          ready(false);
        } else {
          ready(true);
        }
      });
    });
  }

  // The game's files, for the page's download link (and for tests).
  function readFile(name) {
    const path = HOME + '/' + name;
    return FS.analyzePath(path).exists ? FS.readFile(path) : null;
  }
  function writeFile(name, bytes) {
    FS.writeFile(HOME + '/' + name, bytes);
    return store();
  }

  // A shared file (the leader board) is read, merged and written under a
  // lock that every tab of this site shares, after loading what another tab
  // may have stored meanwhile.
  let releaseFiles = null;
  function lockFiles() {
    const held = new Promise((granted) => {
      if (!navigator.locks) {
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

  function ended() {
    document.removeEventListener('keydown', onKeyDown);
    document.removeEventListener('keyup', onKeyUp);
    if (audio && audio !== 'none') audio.close();
    audio = 'none';
    speakerPort = null;
    store();
    if (Module['onEnded']) Module['onEnded']();
  }

  const web = Module['divotcraftWeb'] = {
    home: HOME,
    speed,
    keyWaits: 0,  // how often the game has started waiting for a key
    retraces: 0,  // the game's retraces so far
    firstFrame: 0,
    get waiting() { return waiting; },
    get kept() { return kept; },
    // 'running' while the speaker sounds through the page, else why not.
    get sound() {
      if (speakerPort) return audio.state;
      return audio === 'none' ? 'off' : audio ? 'starting' : 'waiting for a key';
    },
    sleep, show, speaker, store, setWaiting, ended, readFile, writeFile, toggleFullscreen,
    takeKey: () => keys.shift(),
    lockFiles, unlockFiles,
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], mountStorage);
  document.addEventListener('keydown', onKeyDown);
  document.addEventListener('keyup', onKeyUp);
  document.addEventListener('pointerdown', startAudio);
  document.addEventListener('visibilitychange', onVisibility);
  window.addEventListener('pagehide', store);
  if (!window.isSecureContext) {
    note('Sound needs a secure page (https, or http on this computer): the game plays silently.');
  }
})();
