// The web page in headless Chromium: it loads, the built-in player wins level 1 in it, its picture of a
// moment equals the native game's, its saves outlive a reload, and a phone's touches alone play it.
// Run by `scripts/test web` (EVAC_SITE: the built site; EVAC_NATIVE: the native game, for its picture).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { eventsOf, launch, open, runFrames, serve, waitForEvent } from './browser.mjs';
import { decodePng, differingPixels } from './png.mjs';

const site = resolve(process.env.EVAC_SITE || 'build-web/site');
const native = process.env.EVAC_NATIVE || 'build-release/evac';
const MB = 1024 * 1024;

let server, browser, work;
before(async () => {
  server = await serve(site);
  browser = await launch();
  work = mkdtempSync(join(tmpdir(), 'evac-web-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The problems a page reported, its own (page.js) among them, and what the game said on its standard
// error (a sound it cannot decode, a refused file).
async function problemsOf(page, problems) {
  const { errors, said } = await page.evaluate(() => ({ errors: window.evac.errors, said: window.evac.said }));
  return [...problems, ...errors, ...said.map((line) => 'the game said: ' + line)];
}

async function exitStatus(page, timeoutMs) {
  await page.waitForFunction(() => window.evac && window.evac.exitStatus !== null, null, { timeout: timeoutMs });
  return page.evaluate(() => window.evac.exitStatus);
}

test('the page is at most 6 MB gzipped', () => {
  let total = 0;
  for (const name of readdirSync(site)) {
    const file = join(site, name);
    if (statSync(file).isFile()) total += gzipSync(readFileSync(file), { level: 9 }).length;
  }
  console.log(`# page size: ${(total / MB).toFixed(2)} MB gzipped`);
  assert.ok(total <= 6 * MB, `${(total / MB).toFixed(2)} MB`);
});

test('the page opens on the main menu, with the title and the icon', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await open(context, server.url + '?trace=-');
  const first = await waitForEvent(page, (e) => e.event === 'scene_loaded', 120000);
  assert.equal(first.scene, 'MainMenu');
  const at = await page.evaluate(() => window.evac.firstLineAt);
  console.log(`# main menu after ${Math.round(at)} ms`);
  assert.equal(await page.title(), 'Evac');
  assert.equal(await page.getAttribute('link[rel=icon]', 'href'), 'favicon.png');
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, hidden: document.getElementById('loading').classList.contains('done') };
  });
  assert.deepEqual(canvas, { w: 1280, h: 720, hidden: true });
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
});

// On the page's test clock with a seed: the same run however slowly the machine draws it, which the game
// itself ends after its time limit (the wall clock's limit is only for a page that stopped).
test('the built-in player wins level 1 in the page, and a reload keeps the progress', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await open(context, server.url + '?scene=0&autoplay&seed=1&seconds=300&trace=-',
    { testClock: true });
  const won = await waitForEvent(page, (e) => e.event === 'level_won' || e.event === 'level_failed', 30 * 60000);
  assert.equal(won.event, 'level_won');
  console.log(`# level 1 won by the built-in player at ${won.time} s of game time`);
  assert.equal(await exitStatus(page, 120000), 0);
  const summary = (await eventsOf(page)).find((e) => e.event === 'summary');
  assert.equal(summary.max_level, 1);
  // The saves reach the browser's storage after the write (a write-back after every change).
  await page.waitForFunction(() => window.evac.savesSynced > 0, null, { timeout: 60000 });
  assert.deepEqual(await problemsOf(page, problems), []);

  // Short runs on the same store, the page loaded anew and then reloaded: their summaries tell what the
  // store held.
  await page.goto(server.url + '?frames=20&trace=-');
  assert.equal((await waitForEvent(page, (e) => e.event === 'summary', 120000)).max_level, 1);
  await page.reload();
  assert.equal((await waitForEvent(page, (e) => e.event === 'summary', 120000)).max_level, 1);
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
});

test('a picture taken in the page is the native game\'s, pixel for pixel', async () => {
  const nativeShot = join(work, 'native.png');
  execFileSync(native, ['--scene', '0', '--screenshot', nativeShot, '--at', '20', '--store', join(work, 'native-store.json')],
    { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await open(context, server.url + '?scene=0&screenshot=/tmp/shot.png&at=20');
  assert.equal(await exitStatus(page, 10 * 60000), 0);
  const webShot = Buffer.from(await page.evaluate(() => Array.from(window.evac.readFile('/tmp/shot.png'))));
  const a = decodePng(readFileSync(nativeShot));
  const b = decodePng(webShot);
  assert.equal(differingPixels(a, b), 0);
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
});

// Where the game's picture is in the page, in CSS pixels: what is not the black of the bars around it.
async function pictureOf(page) {
  // The page's own button stands in the bars: out of the picture while it is taken.
  await page.evaluate(() => (document.getElementById('fullscreen').style.visibility = 'hidden'));
  const shot = decodePng(await page.screenshot());
  await page.evaluate(() => (document.getElementById('fullscreen').style.visibility = ''));
  const scale = await page.evaluate(() => window.devicePixelRatio);
  let left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (let y = 0; y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      const i = (y * shot.width + x) * 4;
      if (shot.rgba[i] > 8 || shot.rgba[i + 1] > 8 || shot.rgba[i + 2] > 8) {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
      }
    }
  }
  assert.ok(right > left && bottom > top, 'no picture in the page');
  return { x: left / scale, y: top / scale, width: (right + 1 - left) / scale, height: (bottom + 1 - top) / scale };
}

// The on-screen controls, as shares of the game's 16:9 picture in the window (the game's own layout).
const CONTROLS = {
  left: [0.07, 0.872],
  right: [0.178, 0.872],
  fire: [0.82, 0.872],
};

// Level 1 played by touch on a phone, on the page's test clock: the script counts frames of 1/60 s, so it
// means the same however fast the machine runs the page, and with a seed in the address a run is the
// same every time. Over several seeds, so that no one lucky run carries it.
//
// The soldier starts by the street's left end, so the zombies come from his right. He runs a few steps
// (the first zombie waits for that), then fires single shots well apart: a zombie ducks under a bullet
// that passes near it and gets up a second after the last one, so shots that close together keep it
// down, out of reach, while it crawls up to bite, and waste the pistol's few rounds; shots further apart
// meet it standing.
// (EVAC_TOUCH_SEEDS=1,2,3,4,... tries more.)
const TOUCH_SEEDS = (process.env.EVAC_TOUCH_SEEDS || '1,2,3').split(',').map(Number);
const FRAMES = 60; // a second of game time on the test clock
const TOUCH_GIVE_UP = 150 * FRAMES;

async function playByTouch(seed) {
  const viewport = { width: 844, height: 390 };
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const { page, problems } = await open(context, server.url + `?scene=0&seed=${seed}&trace=-`,
    { testClock: true, held: true });
  await runFrames(page, FRAMES / 2);
  assert.ok((await eventsOf(page)).some((e) => e.event === 'level_started'), 'level 1 did not start');
  const picture = await pictureOf(page);
  const point = (name) => ({
    x: picture.x + CONTROLS[name][0] * picture.width,
    y: picture.y + CONTROLS[name][1] * picture.height,
    id: 1,
  });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const hold = async (name, frames) => {
    await touch('touchStart', [point(name)]);
    await runFrames(page, frames);
    await touch('touchEnd', []);
  };
  const first = async (names) => (await eventsOf(page)).find((e) => names.includes(e.event));
  await hold('right', FRAMES * 0.6);
  let kill = null;
  let death = null;
  let shots = 0;
  while (!kill && !death && (await page.evaluate(() => window.evac.frames)) < TOUCH_GIVE_UP) {
    await hold('fire', FRAMES * 0.15);
    await runFrames(page, FRAMES * 1.5);
    kill = await first(['zombie_killed']);
    death = await first(['player_dead', 'level_failed']);
  }
  shots = (await eventsOf(page)).filter((e) => e.event === 'shot').length;
  assert.ok(shots > 0, 'no touch on the fire control fired');
  assert.ok(kill, death ? `seed ${seed}: the soldier died before his first kill` : `seed ${seed}: no zombie killed`);
  assert.ok(!death || death.time > kill.time, `seed ${seed}: the soldier died before his first kill`);
  console.log(`# seed ${seed}: first kill by touch at ${kill.time} s of game time, ${shots} shots`);
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
}

test('a phone plays level 1 by touch alone to its first kill', { concurrency: true }, async (t) => {
  await Promise.all(TOUCH_SEEDS.map((seed) => t.test(`seed ${seed}`, () => playByTouch(seed))));
});
