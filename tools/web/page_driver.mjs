// Drives the page in headless Chromium as a player on a phone would, finding where to tap by
// asking the game where its widgets are (the page's test queries). Shared by the browser tests
// and the figures.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PHONE = { width: 844, height: 390 };
export const RATIO = 3;
// Long enough for the slowest step (the story's first page shows its button after 3 s).
export const STEP_TIMEOUT = 20000;

export function launchBrowser() {
  return chromium.launch({ executablePath: process.env.SKARNWELL_CHROMIUM ?? '/usr/bin/chromium-headless-shell' });
}

// A fresh phone (its own storage) with the page open; `problems` collects console errors and
// uncaught exceptions, `crashes` the exceptions alone.
export async function openPhone(browser, url, { viewport = PHONE, initScript, serviceWorkers } = {}) {
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: RATIO,
    hasTouch: true,
    isMobile: true,
    serviceWorkers: serviceWorkers ?? 'block',
  });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const problems = [];
  const crashes = [];
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  page.on('pageerror', (error) => {
    problems.push(error.message);
    crashes.push(error.message);
  });
  await page.goto(url);
  return { context, page, problems, crashes };
}

export async function firstFrame(page) {
  await page.waitForFunction(() => window.skarnwell?.firstFrameAt != null, null, { timeout: STEP_TIMEOUT });
}

export const ask = (page, question) => page.evaluate((q) => window.skarnwell.query(q), question);

export async function frames(page, count) {
  await page.evaluate(
    (n) => new Promise((done) => {
      const next = () => (n-- <= 0 ? done() : requestAnimationFrame(next));
      next();
    }),
    count,
  );
}

export async function buttons(page) {
  const lines = (await ask(page, 'buttons')).split('\n').filter(Boolean);
  return lines.map((line) => {
    const [name, x, y, width, height] = line.split(' ');
    return { name, x: +x, y: +y, width: +width, height: +height };
  });
}

// The middle of what shows of a widget (a player taps what they see), from device pixels of
// the canvas to CSS pixels of the page.
export async function cssPoint(page, box) {
  const canvas = await page.locator('#screen').boundingBox();
  const [width, height] = [canvas.width * RATIO, canvas.height * RATIO];
  const left = Math.max(0, box.x);
  const top = Math.max(0, box.y);
  const right = Math.min(width, box.x + box.width);
  const bottom = Math.min(height, box.y + box.height);
  return [canvas.x + (left + right) / 2 / RATIO, canvas.y + (top + bottom) / 2 / RATIO];
}

export async function waitForButton(page, name) {
  await page.waitForFunction(
    (n) => window.skarnwell.query('buttons').split('\n').some((line) => line.startsWith(n + ' ')),
    name,
    { timeout: STEP_TIMEOUT },
  );
  return (await buttons(page)).find((button) => button.name === name);
}

// Taps the button until `done`: a screen still coming in does not take taps yet.
// With `{ mouse: true }` a click of the mouse instead of a finger's tap.
export async function tapUntil(page, name, done, { mouse = false } = {}) {
  const deadline = Date.now() + STEP_TIMEOUT;
  while (!(await done())) {
    if (Date.now() >= deadline) throw new Error(`a tap on ${name} was not taken`);
    const button = (await buttons(page)).find((b) => b.name === name);
    if (button) {
      const [x, y] = await cssPoint(page, button);
      await (mouse ? page.mouse.click(x, y) : page.touchscreen.tap(x, y));
    }
    await frames(page, 20);
  }
}

export const sceneIs = (page, name) => async () => (await ask(page, 'scene')) === name;
export const buttonShown = (page, name) => async () => (await buttons(page)).some((b) => b.name === name);

// From the title into level 1, its story's pages and the tutorial tapped away: the level then
// takes the hero's moves.
export async function intoLevel1(page) {
  await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
  await tapUntil(page, 'TitleScreenButtonGameStart', sceneIs(page, 'LevelSelectionScreen'));
  await tapUntil(page, 'LevelSelectionButtonLevel01', sceneIs(page, 'Area1Level1'));
  const deadline = Date.now() + 4 * STEP_TIMEOUT;
  while (!(await buttons(page)).some((b) => b.name === 'UISTButtonClose')) {
    if (Date.now() >= deadline) throw new Error('the story did not reach the tutorial');
    const next = (await buttons(page)).find((b) => b.name === 'UISIButtonClose');
    if (next) await page.touchscreen.tap(...(await cssPoint(page, next)));
    await frames(page, 20);
  }
  await tapUntil(page, 'UISTButtonClose', buttonShown(page, 'PositionButton'));
}

