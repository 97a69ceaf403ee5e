// Playing for everyone in phone-shaped Chromium by touch: with the system asking for reduced
// motion a refused word does not shake its row and the win's coins do not fly, and the page's
// hidden live region says each warning, each accepted word and the win; the high-contrast switch
// turns the board at once and is kept over a reload; the text size chosen by touch grows the
// labels at once, keeps every one inside its rectangle and is there again after a reload. Needs a
// built bundle, Chromium and playwright-core; skips with one line when any is missing.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import path from 'node:path';

import {
  field, inspect, loadPlaywright, missingForBrowser, openOnHome, openOnLevelOne, tap, waitActive, waitField,
} from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web accessibility test');
const DEVICE = 'phone-390x844';
const PUZZLE = 'GamePlayManager/Rungle';
const EXPECTED_WARNINGS = [/no app key configured/, /GPU stall due to ReadPixels/];

async function submit(page, word) {
  for (const letter of word) await tap(page, 'Key_' + letter.toUpperCase());
  await tap(page, 'Button_Submit');
}

async function waitSaid(page, text) {
  await page.waitForFunction((t) => document.getElementById('announce').textContent === t, text, { timeout: 5000 });
}

describe(`accessibility on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    ({ server, browser, page, seen } = await openOnLevelOne(chromium, DEVICE,
      (p) => p.emulateMedia({ reducedMotion: 'reduce' })));
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('the live region says the warnings, the accepted words and the win; nothing shakes or flies', async () => {
    const region = await page.$eval('#announce', (e) => [e.getAttribute('aria-live'), e.getBoundingClientRect().width]);
    assert.deepEqual(region, ['polite', 1]);
    await submit(page, 'mist');
    await waitSaid(page, 'NOTHING CHANGED');
    assert.equal(await field(page, 'Canvas/PanelManager/GameUI/Board', 'shaking'), false);
    for (let i = 0; i < 4; ++i) await tap(page, 'Key_Delete');
    await submit(page, 'mitt');
    await waitSaid(page, 'MITT accepted.');
    await submit(page, 'mite');
    await waitSaid(page, 'MITE accepted.');
    await submit(page, 'bite');
    await waitSaid(page, 'BITE accepted. Solved in 3 moves; the best is 3.');
    await waitActive(page, 'WinUI', 5000);
    // The coins would set off 1.1 s after the win screen opens; with reduced motion the balance
    // just changes then.
    await page.waitForTimeout(2500);
    assert.equal(await field(page, 'CoinAddEffectUI', 'inFlight'), 0);
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.warnings.filter((w) => !EXPECTED_WARNINGS.some((re) => re.test(w))), []);
  });
});

describe(`high contrast on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    ({ server, browser, page, seen } = await openOnLevelOne(chromium, DEVICE));
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('the switch turns the board at once by touch, and the look is back after a reload', async () => {
    const BOARD = 'Canvas/PanelManager/GameUI/Board/Chain/Content/Row';
    await submit(page, 'mitt');
    await waitField(page, BOARD + '/Box1', 'picture', 'BoxCorrect');
    await tap(page, 'Canvas/PanelManager/GameUI/Button_Setting');
    await waitActive(page, 'SettingUI');
    await page.waitForTimeout(600);
    await tap(page, 'Canvas/PanelManager/SettingUI/Card/Top/Button_Accessibility');
    await waitActive(page, 'AccessibilityUI');
    await page.waitForTimeout(600);
    await tap(page, 'Button_Contrast');
    await waitField(page, BOARD + '/Box1', 'picture', 'BoxCorrectContrast');
    assert.equal(await field(page, 'Canvas/PanelManager/GameUI', 'color'), '#FFFFFFFF');
    assert.equal(await field(page, 'Canvas/PanelManager/GameUI/KeyBoard/Key_Q', 'outline'), 'tile_ring');
    if (process.env.RUNGLE_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.RUNGLE_WEB_SHOTS, 'web-contrast-access.png') });
    await page.reload();
    await waitActive(page, 'HomeUI', 30000);
    assert.equal(await field(page, 'Canvas/PanelManager/HomeUI', 'color'), '#FFFFFFFF');
    assert.equal(await field(page, 'Canvas/PanelManager/HomeUI/Button_PlayNow', 'outline'), 'pill_ring');
    await tap(page, 'Button_PlayNow');
    await waitField(page, BOARD + '/Box1', 'picture', 'BoxCorrectContrast', 10000);
    if (process.env.RUNGLE_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.RUNGLE_WEB_SHOTS, 'web-contrast-gameplay.png') });
    assert.deepEqual(seen.errors, []);
  });
});

/// Paths of the shown labels under the object whose text leaves its rectangle.
function overflowing(object, found = []) {
  if (!object.activeInHierarchy) return found;
  if (object.components.some((c) => c.overflow)) found.push(object.path);
  for (const child of object.children) overflowing(child, found);
  return found;
}

describe(`text size on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    ({ server, browser, page, seen } = await openOnHome(chromium, DEVICE));
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('130 % grows the labels at once, keeps them inside their rectangles and survives a reload', async () => {
    const TAGLINE = 'Canvas/PanelManager/HomeUI/Tagline';
    const shot = async (name) => {
      if (process.env.RUNGLE_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.RUNGLE_WEB_SHOTS, name) });
    };
    assert.equal(await field(page, TAGLINE, 'drawnSize'), 54);
    await tap(page, 'Canvas/PanelManager/HomeUI/Button_Setting');
    await waitActive(page, 'SettingUI');
    await page.waitForTimeout(600);
    await tap(page, 'Canvas/PanelManager/SettingUI/Card/Top/Button_Accessibility');
    await waitActive(page, 'AccessibilityUI');
    await page.waitForTimeout(600);
    await tap(page, 'Button_TextSize130');
    await waitField(page, 'Button_TextSize130', 'on', true);
    assert.equal(await field(page, TAGLINE, 'drawnSize'), 66.2);
    assert.deepEqual(overflowing(await inspect(page, 'Canvas')), []);
    await shot('web-text130-access.png');
    await page.reload();
    await waitActive(page, 'HomeUI', 30000);
    assert.equal(await field(page, TAGLINE, 'drawnSize'), 66.2);
    assert.deepEqual(overflowing(await inspect(page, 'Canvas')), []);
    await shot('web-text130-home.png');
    assert.deepEqual(seen.errors, []);
  });
});
