// The page around the game: the command line from the address, the loading bar, the saves kept in the
// browser, the fullscreen button, and what the tests read (window.evac).
'use strict';

(function () {
  // Where the game keeps its progress and preferences ($XDG_DATA_HOME/evac/): a folder the browser keeps.
  const SAVES = '/saves';

  // ?scene=0&autoplay -> --scene 0 --autoplay: the game's own command line, for tests and for sharing a level.
  function argumentsFrom(search) {
    const args = [];
    for (const [key, value] of new URLSearchParams(search)) {
      if (!/^[a-z][a-z-]*$/.test(key)) continue;
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const text = loading.querySelector('.text');
  const canvas = document.getElementById('canvas');
  const fullscreen = document.getElementById('fullscreen');

  // A test may run the game on a clock of its own, set before this script runs (an init script):
  // window.evacTest = { clock: true, runUntil: 0 }. Each frame is then 1/60 s of the game's time whatever
  // the machine's clock says, and frames stop once evac.frames reaches evac.runUntil (null: they run on),
  // so that the test's touches land on the frames it chose. With the address's seed, a run is then the
  // same on a fast machine and on a slow one.
  const test = window.evacTest || {};

  // What the tests (and a curious player's console) read: every line the game printed, the errors, the
  // exit status once the game ends, whether the saves were written back, and how many frames ran (one
  // call of the game's frame each; a headless run or a picture steps several of its fixed frames in one).
  const evac = (window.evac = {
    lines: [],
    said: [], // the game's own warnings and errors (its standard error), among the lines
    firstLineAt: null,
    errors: [],
    exitStatus: null,
    running: false,
    savesSynced: 0,
    frames: 0,
    runUntil: test.runUntil ?? null,
    readFile: (path) => window.FS.readFile(path),
  });

  if (test.clock) {
    let now = 0;
    performance.now = () => now;
    evac.advanceClock = () => {
      now = (evac.frames * 1000) / 60;
    };
  }

  function showProgress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    if (total > 0) text.textContent = 'Loading… ' + (done / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB';
  }

  function fail(message) {
    evac.errors.push(message);
    loading.classList.remove('done');
    loading.classList.add('failed');
    text.textContent = message;
  }

  // The saves go back to the browser's storage after every change the game makes there: once the
  // game's call returns (a change is a temporary file renamed over the old one, all in one call), and
  // once more for a change made while a write-back runs. A write-back that fails (a file gone in the
  // middle of it) is tried again; only one that keeps failing is a problem.
  let syncing = false;
  let syncAgain = false;
  let scheduled = false;
  let failures = 0;
  function syncSaves() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    window.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        failures++;
        if (failures >= 3) evac.errors.push('saves: ' + err);
        else syncAgain = true;
      } else {
        failures = 0;
        evac.savesSynced++;
      }
      if (syncAgain) {
        syncAgain = false;
        scheduleSync();
      }
    });
  }
  function scheduleSync() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(() => {
      scheduled = false;
      syncSaves();
    }, 0);
  }
  function underSaves(path) {
    return typeof path === 'string' && (path === SAVES || path.startsWith(SAVES + '/'));
  }
  // Every write of the store ends in a rename (a damaged file set aside too), a new game in an unlink.
  function watchSaves(FS) {
    for (const name of ['rename', 'unlink', 'rmdir']) {
      const original = FS[name];
      FS[name] = function (path, ...rest) {
        const result = original.call(this, path, ...rest);
        if (underSaves(path) || underSaves(rest[0])) scheduleSync();
        return result;
      };
    }
  }

  window.Module = {
    arguments: argumentsFrom(location.search),
    canvas: canvas,
    print: (line) => {
      // When the first line came, in milliseconds since the page was asked for (the trace's first
      // event is the first scene loaded).
      if (evac.firstLineAt === null) evac.firstLineAt = performance.now();
      evac.lines.push(line);
    },
    printErr: (line) => {
      evac.lines.push(line);
      evac.said.push(line);
      console.warn(line);
    },
    setStatus: (status) => {
      // Emscripten reports the data's download as "... (done/total)".
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) showProgress(Number(m[1]), Number(m[2]));
    },
    preRun: [
      () => {
        const FS = window.FS;
        window.ENV.EVAC_DATA_DIR = '/data';
        window.ENV.XDG_DATA_HOME = SAVES;
        FS.mkdir(SAVES);
        FS.mount(window.IDBFS, {}, SAVES);
        window.addRunDependency('saves');
        FS.syncfs(true, (err) => {
          if (err) evac.errors.push('saves: ' + err);
          watchSaves(FS);
          window.removeRunDependency('saves');
        });
      },
    ],
    onRuntimeInitialized: () => {
      showProgress(1, 1);
      loading.classList.add('done');
      evac.running = true;
      canvas.focus();
    },
    // A frame runs only while the test lets it (see window.evacTest above).
    preMainLoop: () => evac.runUntil === null || evac.frames < evac.runUntil,
    postMainLoop: () => {
      evac.frames++;
      if (evac.advanceClock) evac.advanceClock();
    },
    onExit: (status) => {
      evac.exitStatus = status;
      evac.running = false;
    },
    onAbort: (what) => fail('The game stopped: ' + what),
  };

  // A tab put away pauses the game as a window losing the focus does (the game pauses on that); the
  // browser stops the frames meanwhile, so the game comes back paused.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) window.dispatchEvent(new FocusEvent('blur'));
  });

  window.addEventListener('error', (e) => evac.errors.push(String(e.message || e)));
  window.addEventListener('unhandledrejection', (e) => evac.errors.push(String(e.reason)));

  // Fullscreen from the page's button (the game's own F11 goes through the same browser call).
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }
  if (!document.fullscreenEnabled) fullscreen.hidden = true;
  fullscreen.addEventListener('click', toggleFullscreen);
  // The button must not keep the keyboard: the game's keys go to the canvas.
  fullscreen.addEventListener('mouseup', () => canvas.focus());
})();
