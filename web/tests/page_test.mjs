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

import { launch, open, serve, waitForEvent } from './browser.mjs';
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

// The problems a page reported, its own (page.js) among them.
async function problemsOf(page, problems) {
  const own = await page.evaluate(() => window.evac.errors);
  return [...problems, ...own];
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
  const first = await waitForEvent(page, (e) => e.event === 'scene_loaded', 30000);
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

test('the built-in player wins level 1 in the page, and a reload keeps the progress', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await open(context, server.url + '?scene=0&autoplay&trace=-');
  const won = await waitForEvent(page, (e) => e.event === 'level_won' || e.event === 'level_failed', 8 * 60000);
  assert.equal(won.event, 'level_won');
  assert.equal(await exitStatus(page, 30000), 0);
  const summary = (await page.evaluate(() => window.evac.lines)).map((l) => JSON.parse(l)).find((e) => e.event === 'summary');
  assert.equal(summary.max_level, 1);
  // The saves reach the browser's storage after the write (a write-back after every change).
  await page.waitForFunction(() => window.evac.savesSynced > 0, null, { timeout: 10000 });
  assert.deepEqual(await problemsOf(page, problems), []);

  // Short runs on the same store, the page loaded anew and then reloaded: their summaries tell what the
  // store held.
  await page.goto(server.url + '?frames=20&trace=-');
  assert.equal((await waitForEvent(page, (e) => e.event === 'summary', 30000)).max_level, 1);
  await page.reload();
  assert.equal((await waitForEvent(page, (e) => e.event === 'summary', 30000)).max_level, 1);
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
});

test('a picture taken in the page is the native game\'s, pixel for pixel', async () => {
  const nativeShot = join(work, 'native.png');
  execFileSync(native, ['--scene', '0', '--screenshot', nativeShot, '--at', '20', '--store', join(work, 'native-store.json')],
    { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const { page, problems } = await open(context, server.url + '?scene=0&screenshot=/tmp/shot.png&at=20');
  assert.equal(await exitStatus(page, 5 * 60000), 0);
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

test('a phone plays level 1 by touch alone to its first kill', async () => {
  const viewport = { width: 844, height: 390 };
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const { page, problems } = await open(context, server.url + '?scene=0&trace=-');
  await waitForEvent(page, (e) => e.event === 'level_started', 30000);
  await page.waitForTimeout(500);
  const picture = await pictureOf(page);
  const point = (name, id) => ({
    x: picture.x + CONTROLS[name][0] * picture.width,
    y: picture.y + CONTROLS[name][1] * picture.height,
    id,
  });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const hold = async (name, ms) => {
    await touch('touchStart', [point(name, 1)]);
    await page.waitForTimeout(ms);
    await touch('touchEnd', []);
  };
  const seen = async (names) => {
    const lines = await page.evaluate(() => window.evac.lines);
    return lines.map((l) => JSON.parse(l)).find((e) => names.includes(e.event));
  };
  // Zombies come from both sides and bite from up close: run a few steps one way, turn back and fire two
  // bursts, then the other way.
  let kill = null;
  let death = null;
  const deadline = Date.now() + 3 * 60000;
  for (let turn = 0; !kill && !death && Date.now() < deadline; turn++) {
    const [away, back] = turn % 2 ? ['left', 'right'] : ['right', 'left'];
    await hold(away, 600);
    await hold(back, 60);
    // Short taps: a zombie goes down under fire and is hit as it gets up between them.
    for (let burst = 0; burst < 4; burst++) {
      await hold('fire', 150);
      await page.waitForTimeout(350);
    }
    kill = await seen(['zombie_killed']);
    death = await seen(['player_dead', 'level_failed']);
  }
  assert.ok(kill, death ? 'the soldier died before his first kill' : 'no zombie killed');
  console.log(`# first kill by touch at ${kill.time} s of game time`);
  assert.deepEqual(await problemsOf(page, problems), []);
  await context.close();
});
