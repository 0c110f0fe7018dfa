// Screenshots of the page for a person to look at: node web/tests/shots.mjs SITE-DIR OUT-DIR
// (the main menu at 1280x720 and on a phone held upright and sideways, level 1 in play, Settings).
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { launch, open, serve, waitForEvent } from './browser.mjs';

const [site, out] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !out) {
  console.error('usage: node web/tests/shots.mjs SITE-DIR OUT-DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const server = await serve(site);
const browser = await launch();
const desktop = { viewport: { width: 1280, height: 720 } };
const phone = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const shots = [
  ['main-menu-1280x720', desktop, '?trace=-', 'scene_loaded', 1500],
  ['main-menu-phone-portrait', phone(390, 844), '?trace=-', 'scene_loaded', 1500],
  ['main-menu-phone-landscape', phone(844, 390), '?trace=-', 'scene_loaded', 1500],
  ['level-1-in-play', desktop, '?scene=0&autoplay&trace=-', 'zombie_spawned', 1500],
  ['level-1-phone-landscape', phone(844, 390), '?scene=0&autoplay&trace=-', 'zombie_spawned', 1500],
  ['settings-1280x720', desktop, '?scene=Settings&trace=-', 'scene_loaded', 1500],
];
for (const [name, options, query, event, settle] of shots) {
  const context = await browser.newContext(options);
  const { page, problems } = await open(context, server.url + query);
  await waitForEvent(page, (e) => e.event === event, 120000);
  await page.waitForTimeout(settle);
  await page.screenshot({ path: join(out, name + '.png') });
  console.log(name + (problems.length ? ': ' + problems.join('; ') : ': ok'));
  await context.close();
}
await browser.close();
await server.close();
