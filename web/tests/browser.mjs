// Headless Chromium (the system's, found on PATH or in EVAC_CHROMIUM) driven by playwright-core, and a
// static server for the site on 127.0.0.1: what the page's tests and screenshots share.
import { execFileSync } from 'node:child_process';
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

// Serves `root` on 127.0.0.1 (a free port unless given); resolves to { url, close }.
export function serve(root, port = 0) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    let size;
    try {
      const st = statSync(file);
      if (!st.isFile()) throw new Error('not a file');
      size = st.size;
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Content-Length': size,
      'Cache-Control': 'no-cache' });
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: p } = server.address();
      resolve({ url: `http://127.0.0.1:${p}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

export function chromiumPath() {
  if (process.env.EVAC_CHROMIUM) return process.env.EVAC_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set EVAC_CHROMIUM)');
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [
      // WebGL through the software rasteriser: no GPU here.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // This machine's network reaches nothing but itself.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run', '--disable-default-apps',
    ],
  });
}

// Opens `url` in a new page of `context` and gathers what the page reports: page errors and console errors.
// `testClock` runs the game on the page's test clock (see web/page.js): 1/60 s of game time a frame, and
// with `held` no frame until runFrames lets them.
export async function open(context, url, { testClock = false, held = false } = {}) {
  const page = await context.newPage();
  if (testClock) await page.addInitScript((t) => (window.evacTest = t), { clock: true, runUntil: held ? 0 : null });
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('crash', () => problems.push('page crashed'));
  await page.goto(url);
  return { page, problems };
}

// Waits until one of the game's printed lines (the trace with ?trace=-) passes `test`; returns it parsed.
export async function waitForEvent(page, test, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  let seen = 0;
  for (;;) {
    // The status and the lines in one look: a game that ends between two looks has printed all it will.
    const { lines, status } = await page.evaluate((from) => window.evac
      ? { lines: window.evac.lines.slice(from), status: window.evac.exitStatus }
      : { lines: [], status: null }, seen);
    seen += lines.length;
    for (const line of lines) {
      let event;
      try {
        event = JSON.parse(line);
      } catch {
        continue;
      }
      if (test(event)) return event;
    }
    if (status !== null && status !== undefined) throw new Error(`the game ended (status ${status}) before the event`);
    if (Date.now() > deadline) throw new Error(`no such event within ${timeoutMs} ms`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Lets a held game run `count` more frames and waits until they ran. The wait's limit is only there for a
// page that stopped: the frames themselves owe nothing to the clock.
export async function runFrames(page, count, timeoutMs = 120000) {
  const until = await page.evaluate((n) => (window.evac.runUntil = window.evac.frames + n), count);
  await page.waitForFunction((u) => window.evac.frames >= u || window.evac.exitStatus !== null, until,
    { timeout: timeoutMs, polling: 16 });
}

// The game's printed lines so far, parsed (lines that are not JSON, such as warnings, left out).
export async function eventsOf(page) {
  const lines = await page.evaluate(() => window.evac.lines);
  return lines.flatMap((line) => {
    try {
      return [JSON.parse(line)];
    } catch {
      return [];
    }
  });
}
