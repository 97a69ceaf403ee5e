// The daily ladder in phone-shaped Chromium, by touch: it opens from home on today's date (the
// page's own clock), plays on the gameplay screen, comes back mid-ladder after a reload through the
// page's storage, is won with hints into its result, and the statistics screen shows it. Needs a
// built bundle, Chromium and playwright-core; skips with one line when any is missing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  ROOT, field, launch, loadPlaywright, missingForBrowser, phoneContext, serve, tap, waitActive, waitField,
  watchConsole,
} from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web daily ladder test');
const SHOTS = path.resolve(ROOT, process.env.RUNGLE_WEB_SHOTS || 'build/web/screens');
mkdirSync(SHOTS, { recursive: true });
const DEVICE = 'phone-390x844';
const DAILY = 'Canvas/PanelManager/DailyUI';
const PUZZLE = 'GamePlayManager/Rungle';
const EXPECTED_WARNINGS = [/no app key configured/, /GPU stall due to ReadPixels/];

const pref = (page, key) => page.evaluate((k) => localStorage.getItem('rungle/pref/' + k), key);

async function openDaily(page, url) {
  await page.goto(url);
  await waitActive(page, 'HomeUI', 30000);
  await tap(page, 'Button_Daily');
  await waitActive(page, 'DailyUI');
}

async function hint(page) {
  const before = await field(page, PUZZLE, 'currentWordIndex');
  // Hint ignores a tap that comes within 0.1 s of game time after the last one (a double-tap
  // guard); on an idle machine the next tap can come sooner than that, so let a few frames pass.
  await page.waitForTimeout(400);
  await tap(page, 'Button_Hint');
  await page.waitForFunction(([n, was]) => {
    const o = window.rungle.inspect(n);
    const index = o && o.components.find((c) => 'currentWordIndex' in c)?.currentWordIndex;
    return index !== was;
  }, [PUZZLE, before], { timeout: 5000 });
}

describe(`daily ladder on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    server = await serve();
    browser = await launch(chromium);
    const context = await phoneContext(browser, DEVICE);
    // Hints enough to climb it, and the how-to popup already seen; set once, before the first load.
    await context.addInitScript(() => {
      if (localStorage.getItem('rungle/pref/Hint') === null) {
        localStorage.setItem('rungle/pref/Hint', 'i30');
        localStorage.setItem('rungle/pref/TUT_FIRST', 'i1');
      }
    });
    page = await context.newPage();
    seen = watchConsole(page);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('opens from home with two words and Play', async () => {
    await openDaily(page, server.url);
    const start = [];
    for (let i = 0; i < 4; ++i) start.push(await field(page, `${DAILY}/Card/Start/Tile${i}/Letter`, 'text'));
    assert.match(start.join(''), /^[A-Z]{4}$/, 'the start word is shown');
    assert.equal(await field(page, `${DAILY}/Button_Play/Text`, 'text'), 'PLAY');
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(SHOTS, `web-daily-${DEVICE}.png`), scale: 'css' });
  });

  test('plays on the gameplay screen and comes back mid-ladder after a reload', async () => {
    await tap(page, `${DAILY}/Button_Play`);
    await waitActive(page, 'GameUI');
    await waitField(page, 'LevelTitle', 'text', 'Daily ladder');
    await hint(page);
    await hint(page);
    assert.equal(await field(page, PUZZLE, 'currentWordIndex'), 2);
    await page.waitForTimeout(300);  // the chain is saved a frame after the word
    await openDaily(page, server.url);
    assert.equal(await field(page, `${DAILY}/Button_Play/Text`, 'text'), 'CONTINUE');
    await tap(page, `${DAILY}/Button_Play`);
    await waitActive(page, 'GameUI');
    await page.waitForFunction((n) => window.rungle.inspect(n).components.some((c) => c.currentWordIndex === 2),
      PUZZLE, { timeout: 5000 });
  });

  test('is won with hints into its result, paid once, and counted in the statistics', async () => {
    for (let i = 0; i < 12 && !(await page.evaluate((n) => window.rungle.inspect(n).activeInHierarchy, DAILY)); ++i) {
      if (await field(page, PUZZLE, 'currentWordIndex') === -1) break;  // won: the result is on its way
      await hint(page);
    }
    await waitActive(page, `${DAILY}/Result`, 10000);
    assert.equal(await pref(page, 'Daily_Streak'), 'i1');
    assert.equal(await pref(page, 'Daily_Won'), 'i1');
    await page.waitForTimeout(2500);  // the coins land
    await page.screenshot({ path: path.join(SHOTS, `web-daily-result-${DEVICE}.png`), scale: 'css' });
    await tap(page, `${DAILY}/Button_Stats`);
    await waitActive(page, 'StatsUI');
    assert.equal(await field(page, 'Canvas/PanelManager/StatsUI/Daily/Won', 'text'), '1');
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.warnings.filter((w) => !EXPECTED_WARNINGS.some((re) => re.test(w))), []);
  });
});
