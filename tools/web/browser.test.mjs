// The page in headless Chromium on a phone's screen with touch: what only a browser shows.
// The rules and the game are tested natively; these check the page around them.
//   node --test tools/web/browser.test.mjs   (after tools/web.sh build and the desktop build)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveFolder } from './static-server.mjs';
import {
  PHONE, RATIO, STEP_TIMEOUT, ask, buttonShown, buttons, cssPoint, firstFrame, frames, intoLevel1,
  launchBrowser, openPhone as openPhoneAt, root, sceneIs, tapUntil, waitForButton,
} from './page_driver.mjs';

const DESKTOP = process.env.SKARNWELL_DESKTOP ?? join(root, 'build/test/skarnwell');

let server;
let browser;

before(async () => {
  server = await serveFolder(join(root, 'build/web'));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const openPhone = (options) => openPhoneAt(browser, server.url, options);

const heroAt = async (page, cell) =>
  (await ask(page, 'position Hero')) === (await ask(page, `position MovingPositions/MovePoint${cell}`));

// Moves until the hero stands on `cell`: a move made while the last one still plays is
// ignored by the game, so it is made again.
async function moveTo(page, cell, move) {
  const deadline = Date.now() + STEP_TIMEOUT;
  while (!(await heroAt(page, cell))) {
    assert.ok(Date.now() < deadline, `the hero did not reach ${cell}`);
    await move();
    await frames(page, 30);
  }
}

async function tapCell(page, cell) {
  const box = await ask(page, `rect MovingPositions/MovePoint${cell}/#0/#1/#0`);
  // The board hides its cells while a turn plays out.
  if (box === 'none') return;
  const [x, y, width, height] = box.split(' ').map(Number);
  await page.touchscreen.tap(...(await cssPoint(page, { x, y, width, height })));
}

// A finger over the sky, clear of the board's cells and the buttons, a fifth of the screen's
// width to the right, a frame a step.
async function swipeRight(page, client) {
  const from = { x: PHONE.width * 0.3, y: PHONE.height * 0.35 };
  const touch = (type, x) =>
    client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: from.y }] });
  await touch('touchStart', from.x);
  for (let step = 1; step <= 6; ++step) {
    await frames(page, 1);
    await touch('touchMove', from.x + (PHONE.width * 0.2 * step) / 6);
  }
  await frames(page, 1);
  await touch('touchEnd');
}

const LEVEL1_PATH = ['C01', 'C02', 'C03', 'C04', 'C05', 'C06'];
// Apple's and Google's smallest comfortable target for a finger.
const SMALLEST_TAP = 44;

// Every button shown is big enough for a finger and lies on the screen.
async function assertTappable(page, where) {
  const [width, height] = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return [canvas.width, canvas.height];
  });
  for (const button of await buttons(page)) {
    const side = Math.min(button.width, button.height) / RATIO;
    assert.ok(side >= SMALLEST_TAP, `${where}: ${button.name} is ${side} CSS pixels across`);
    assert.ok(button.x >= 0 && button.y >= 0 && button.x < width && button.y < height,
      `${where}: ${button.name} is off the screen`);
  }
}

async function assertWon(page) {
  await waitForButton(page, 'ButtonPlayNext');
  assert.equal(await ask(page, 'store LevelFinishedData_1'), '1');
}

// Each test has a phone of its own, so they run side by side.
describe('the page on a phone', { concurrency: true }, () => {
  test('loads and shows the title screen in device pixels; the first touch starts its music', async () => {
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    assert.equal(await ask(page, 'scene'), 'TitleScreen');
    assert.equal(await page.evaluate(() => window.skarnwell.playing()), 0, 'no sound before a touch');
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
    await page.waitForFunction(() => window.skarnwell.playing() > 0, null, { timeout: STEP_TIMEOUT });
    const size = await page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
    assert.deepEqual(size, [PHONE.width * RATIO, PHONE.height * RATIO]);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('level 1 is won by taps, and a reload keeps the progress', async () => {
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    await intoLevel1(page);
    assert.ok(Number(await ask(page, 'ratio')) >= 5, 'the whole-number pixel ratio fills the phone, not its CSS pixels');
    await assertTappable(page, 'level 1');
    for (const cell of LEVEL1_PATH) await moveTo(page, cell, () => tapCell(page, cell));
    await assertWon(page);
    assert.ok((await page.evaluate(() => localStorage.getItem('skarnwell:progress'))).includes('LevelFinishedData_1 1'));
    await page.reload();
    await firstFrame(page);
    assert.equal(await ask(page, 'store LevelFinishedData_1'), '1');
    assert.equal(await ask(page, 'saving'), 'ok');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a mouse clicks the menus as on the desktop', async () => {
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    const mouse = { mouse: true };
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'), mouse);
    await tapUntil(page, 'TitleScreenButtonGameStart', sceneIs(page, 'LevelSelectionScreen'), mouse);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('the keyboard works the menus with the desktop\'s keys', async () => {
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
    // The title takes keys once its entries have come in.
    await frames(page, 60);
    const sceneBecomes = (name) =>
      page.waitForFunction((n) => window.skarnwell.query('scene') === n, name, { timeout: STEP_TIMEOUT });
    // A direction with nothing selected selects the first entry (start); Enter takes it.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await sceneBecomes('LevelSelectionScreen');
    await waitForButton(page, 'LevelSelectionButtonLevel01');
    await frames(page, 60);
    await page.keyboard.press('Escape');
    await sceneBecomes('TitleScreen');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('upright, the screens and level 1 keep their buttons on the screen and big enough', async () => {
    const { context, page, problems } = await openPhone({ viewport: { width: PHONE.height, height: PHONE.width } });
    await firstFrame(page);
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
    await assertTappable(page, 'title');
    await tapUntil(page, 'TitleScreenButtonGameStart', sceneIs(page, 'LevelSelectionScreen'));
    await assertTappable(page, 'level selection');
    await tapUntil(page, 'LevelSelectionButtonLevel01', sceneIs(page, 'Area1Level1'));
    await waitForButton(page, 'UIPauseButton');
    await assertTappable(page, 'level 1');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a damaged stored save is kept aside and the game still starts', async () => {
    const first = await openPhone();
    const saved = await first.page.waitForFunction(() => localStorage.getItem('skarnwell:progress'), null, {
      timeout: STEP_TIMEOUT,
    });
    const damaged = (await saved.jsonValue()).replace(/^gameLaunchCountData \d+$/m, 'gameLaunchCountData 77');
    await first.context.close();
    const { context, page, problems } = await openPhone({
      initScript: `localStorage.setItem('skarnwell:progress', ${JSON.stringify(damaged)});`,
    });
    await firstFrame(page);
    assert.equal(await page.evaluate(() => localStorage.getItem('skarnwell:progress.damaged-1')), damaged);
    assert.equal(await ask(page, 'scene'), 'TitleScreen');
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
    assert.equal(await ask(page, 'store gameLaunchCountData'), '1', 'a fresh start, not the damaged count');
    assert.deepEqual(problems, []);
    await context.close();
  });

  // Storage that refuses every write (full), or that the browser does not give the page at all.
  const refusals = [
    ['full', `Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };`],
    ['blocked', `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('no', 'SecurityError'); } });`],
  ];
  for (const [kind, initScript] of refusals) {
    test(`with ${kind} storage the game plays on and says progress is not being saved`, async () => {
      const { context, page, crashes } = await openPhone({ initScript });
      await firstFrame(page);
      await page.waitForFunction(() => window.skarnwell.query('saving') === 'failed', null, { timeout: STEP_TIMEOUT });
      assert.match(await page.locator('#notice').innerText(), /not being saved/);
      await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
      await tapUntil(page, 'TitleScreenButtonGameStart', sceneIs(page, 'LevelSelectionScreen'));
      assert.deepEqual(crashes, []);
      await context.close();
    });
  }

  test('the page can be installed: its manifest names the game and icons that load', async () => {
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const found = await (await fetch(link.href)).json();
      const icons = await Promise.all(found.icons.map(async (icon) => {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        return { sizes: icon.sizes, drawn: `${image.naturalWidth}x${image.naturalHeight}` };
      }));
      return { name: found.name, display: found.display, icons };
    });
    assert.equal(manifest.name, 'Skarnwell');
    assert.equal(manifest.display, 'fullscreen');
    assert.ok(manifest.icons.length >= 2);
    for (const icon of manifest.icons) assert.equal(icon.drawn, icon.sizes, 'an icon is the size it says');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('once loaded, the page plays offline', async () => {
    const { context, page, problems } = await openPhone({ serviceWorkers: 'allow' });
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    await tapUntil(page, 'StartScreens', buttonShown(page, 'TitleScreenButtonGameStart'));
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a browser without WebAssembly gets a plain message', async () => {
    const { context, page } = await openPhone({ initScript: 'delete globalThis.WebAssembly;' });
    await page.locator('#problem').waitFor({ state: 'visible', timeout: STEP_TIMEOUT });
    assert.match(await page.locator('#problem').innerText(), /needs WebAssembly/);
    await context.close();
  });

  test('level 1 is won by swipes', async () => {
    const { context, page, problems } = await openPhone();
    const client = await context.newCDPSession(page);
    await firstFrame(page);
    await intoLevel1(page);
    for (const cell of LEVEL1_PATH) await moveTo(page, cell, () => swipeRight(page, client));
    await assertWon(page);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('level 1 at rest looks as the desktop draws it', async () => {
    const scratch = mkdtempSync(join(tmpdir(), 'skarnwell-look-'));
    const commands = join(scratch, 'into-level-1.txt');
    const story = 'wait 3\npress UISIButtonClose\n'.repeat(4);
    const script = `wait 6\npress TitleScreenButtonGameStart\npress LevelSelectionButtonLevel01\n${story}wait 3\npress UISTButtonClose\n`;
    execFileSync('sh', ['-c', `printf '%s' "$1" > "$2"`, 'sh', script, commands]);
    const picture = join(scratch, 'level1.png');
    execFileSync(DESKTOP, ['shot', '--commands', commands, '--out', picture,
      '--size', `${PHONE.width * RATIO}x${PHONE.height * RATIO}`]);
    const { context, page, problems } = await openPhone();
    await firstFrame(page);
    await intoLevel1(page);
    await frames(page, 60);
    const reference = `data:image/png;base64,${readFileSync(picture).toString('base64')}`;
    const share = await page.evaluate(async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const screen = document.getElementById('screen');
      const copy = document.createElement('canvas');
      copy.width = screen.width;
      copy.height = screen.height;
      const c = copy.getContext('2d');
      c.drawImage(image, 0, 0);
      const want = c.getImageData(0, 0, copy.width, copy.height).data;
      const got = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
      let differing = 0;
      for (let i = 0; i < want.length; i += 4) {
        const d = Math.max(Math.abs(want[i] - got[i]), Math.abs(want[i + 1] - got[i + 1]), Math.abs(want[i + 2] - got[i + 2]));
        if (d > 32) ++differing;
      }
      return differing / (want.length / 4);
    }, reference);
    console.log(`level 1: ${(share * 100).toFixed(3)} % of pixels differ from the desktop's picture`);
    // Idle animations and text edges differ a little; a wrong scale, order or picture does not.
    assert.ok(share < 0.03, `${(share * 100).toFixed(2)} % of the pixels differ`);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
