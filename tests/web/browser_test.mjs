// The web build in phone-shaped Chromium, played by touch only: boot, the first Play with the
// how-to popup, level 1 solved on the on-screen keyboard, a reload in the middle of the level and
// after the win (coins, level and chain kept), an offline reload through the service worker, a
// rotation, the audio context after the first tap, and no console errors. Screenshots go to
// build/web/screens/web-*.png (docs/screens with RUNGLE_WEB_SHOTS=docs/screens). Needs a built bundle (scripts/web/build.sh), Chromium and playwright-core
// (tests/web/node_modules); skips with one line when any is missing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  DEVICES, ROOT, field, inspect, launch, loadPlaywright, phoneContext, serve, tap,
  waitActive, watchConsole,
  missingForBrowser,
} from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web browser tests');

// Screenshots land in the build tree; RUNGLE_WEB_SHOTS=docs/screens refreshes the documented ones.
const SHOTS = path.resolve(ROOT, process.env.RUNGLE_WEB_SHOTS || 'build/web/screens');
mkdirSync(SHOTS, { recursive: true });
const HOWTO_CLOSE = 'Canvas/PanelManager/HowtoplayUI/Card/Button_Close';
const PUZZLE = 'GamePlayManager/Rungle';
// Level 1 climbs mist → bite; its best chain is three moves.
const LEVEL_1 = ['mitt', 'mite', 'bite'];

// Console lines a healthy run may show: the game's own handled notes and the software GPU's.
const EXPECTED_WARNINGS = [/no app key configured/, /GPU stall due to ReadPixels/];

async function typeWord(page, word) {
  for (const letter of word) await tap(page, 'Key_' + letter.toUpperCase());
  await tap(page, 'Button_Submit');
}

async function waitField(page, name, key, want, timeout = 10000) {
  await page.waitForFunction(([n, k, w]) => {
    const o = window.rungle.inspect(n);
    return o && o.components.some((c) => k in c && String(c[k]) === String(w));
  }, [name, key, want], { timeout });
}

const pref = (page, key) => page.evaluate((k) => localStorage.getItem('rungle/pref/' + k), key);

async function boot(page, url) {
  await page.goto(url);
  await waitActive(page, 'HomeUI', 30000);
}

// The devices play at the same time, each in a browser of its own: much of a run is the game's own
// waiting (the loading screen, the coins' flight), which leaves the processor to the others. Each
// device's tests still run one after the other, in order.
describe('web on every device', { concurrency: true, skip: missing ?? false }, () => {
  for (const device of Object.keys(DEVICES)) {
    describe(`web on ${device}`, { concurrency: 1 }, () => {
      let server, browser, context, page, seen;
      before(async () => {
        server = await serve();
        browser = await launch(chromium);
        context = await phoneContext(browser, device);
        page = await context.newPage();
        seen = watchConsole(page);
      });
      after(async () => {
        await browser?.close();
        await server?.stop();
      });

      test('boots to the home screen and the first tap starts the sound', async () => {
        await boot(page, server.url);
        // Phones keep it suspended until a gesture; headless Chromium's autoplay rules vary, so only
        // the state after the first tap is checked.
        assert.notEqual(await page.evaluate(() => window.rungle.audioState()), 'none', 'the page has Web Audio');
        await page.screenshot({ path: path.join(SHOTS, `web-home-${device}.png`), scale: 'css' });
        await tap(page, 'Button_PlayNow');
        await waitActive(page, 'HowtoplayUI');
        await page.waitForFunction(() => window.rungle.audioState() === 'running', null, { timeout: 5000 });
        assert.equal(await page.evaluate(() => window.rungle.audioPath()), 'worklet');
        await page.waitForFunction(() => window.rungle.audioFramesPulled() > 22050, null, { timeout: 5000 });
        await page.waitForTimeout(600);  // the popup's entrance
        await page.screenshot({ path: path.join(SHOTS, `web-howto-${device}.png`), scale: 'css' });
        await tap(page, HOWTO_CLOSE);
        await page.waitForFunction((n) => !window.rungle.inspect(n).activeInHierarchy, 'HowtoplayUI');
      });

      test('a word played by touch survives a reload in the middle of the level', async () => {
        await typeWord(page, LEVEL_1[0]);
        await waitField(page, PUZZLE, 'currentWordIndex', 1);
        await page.reload();
        await waitActive(page, 'HomeUI', 30000);
        await tap(page, 'Button_PlayNow');
        await waitActive(page, 'GameUI');
        await waitField(page, PUZZLE, 'currentWordIndex', 1);
        assert.equal(await field(page, PUZZLE, 'lastAnswer'), LEVEL_1[0]);
        await page.screenshot({ path: path.join(SHOTS, `web-gameplay-${device}.png`), scale: 'css' });
      });

      test('a word submitted just before a reload is kept', async () => {
        // The reload follows the tap at once: the page's pagehide must play and save it.
        await typeWord(page, LEVEL_1[1]);
        await page.reload();
        await waitActive(page, 'HomeUI', 30000);
        await tap(page, 'Button_PlayNow');
        await waitActive(page, 'GameUI');
        await waitField(page, PUZZLE, 'currentWordIndex', 2);
        assert.equal(await field(page, PUZZLE, 'lastAnswer'), LEVEL_1[1]);
      });

      test('level 1 is won by touch, and a reload keeps the coins and the next level', async () => {
        await typeWord(page, LEVEL_1[2]);
        await waitActive(page, 'WinUI');
        await page.waitForTimeout(3500);  // the coins fly to the counter and land
        await page.screenshot({ path: path.join(SHOTS, `web-win-${device}.png`), scale: 'css' });
        const coins = Number((await pref(page, 'GEM')).slice(1));
        assert.ok(coins > 200, `the win paid nothing: ${coins} coins`);
        await page.reload();
        await waitActive(page, 'HomeUI', 30000);
        assert.equal(await pref(page, 'GEM'), 'i' + coins);
        assert.equal(await pref(page, 'LOCK_1_Rungle'), 'i2', 'level 1 is kept as won');
        assert.equal(await pref(page, 'LOCK_2_Rungle'), 'i1', 'level 2 is kept open');
      });

      test('an offline reload comes from the service worker and still plays', async () => {
        await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: 10000 });
        await context.setOffline(true);
        try {
          await page.reload();
          await waitActive(page, 'HomeUI', 30000);
          await tap(page, 'Button_PlayNow');
          await waitActive(page, 'GameUI');
          await tap(page, 'Key_A');
          // The letter has landed, so the rotation's shot after this shows it on every run.
          await page.waitForFunction((n) => window.rungle.inspect(n).components.some(
            (c) => String(c.currentWord).toUpperCase() === 'A'), PUZZLE, { timeout: 10000 });
          await page.waitForFunction(() => window.rungle.presents() > 0);
        } finally {
          await context.setOffline(false);
        }
      });

      test('a rotation keeps the layout', async () => {
        const before = await inspect(page, 'Button_Submit');
        const { width, height } = DEVICES[device].viewport;
        await page.setViewportSize({ width: height, height: width });
        await page.waitForTimeout(500);
        await page.screenshot({ path: path.join(SHOTS, `web-rotated-${device}.png`), scale: 'css' });
        const turned = await inspect(page, 'Button_Submit');
        const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
        assert.ok(turned.tapPx[0] > 0 && turned.tapPx[0] < canvas[0] && turned.tapPx[1] > 0 && turned.tapPx[1] < canvas[1],
          'Submit stays on the turned screen');
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(500);
        const back = await inspect(page, 'Button_Submit');
        assert.deepEqual(back.tapPx.map(Math.round), before.tapPx.map(Math.round), 'turning back puts Submit where it was');
      });

      test('the page said nothing wrong', () => {
        assert.deepEqual(seen.errors, []);
        const unexpected = seen.warnings.filter((w) => !EXPECTED_WARNINGS.some((re) => re.test(w)));
        assert.deepEqual(unexpected, []);
      });
    });
  }
});
