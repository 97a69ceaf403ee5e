// Playing by the keyboard alone in phone-shaped Chromium: Tab and Shift+Tab move the game's own
// focus (the browser's focus stays on the canvas), Enter presses, letters type, Esc pauses, an
// arrow moves on; a touch clears the focus. Shoots web-focus-*.png. Needs a built bundle,
// Chromium and playwright-core; skips with one line when any is missing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  field, loadPlaywright, missingForBrowser, openOnHome, ROOT, tap, waitActive,
} from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web keyboard test');
const DEVICE = 'phone-390x844';
const SHOTS = path.resolve(ROOT, process.env.RUNGLE_WEB_SHOTS || 'build/web/screens');
mkdirSync(SHOTS, { recursive: true });
const EXPECTED_WARNINGS = [/no app key configured/, /GPU stall due to ReadPixels/];

/// The path of the object holding the focus among those named, or null.
async function focusedOf(page, names) {
  for (const name of names) if (await field(page, name, 'focused')) return name;
  return null;
}

async function waitFocused(page, name) {
  await page.waitForFunction((n) => {
    const o = window.rungle.inspect(n);
    return o && o.components.some((c) => c.focused === true);
  }, name, { timeout: 5000 });
}

async function press(page, key) {
  await page.keyboard.press(key);
  await page.waitForTimeout(100);  // frames for the game to take it: two presses in one frame count once
}

/// Presses the key and waits until the focus is on that object.
async function move(page, key, name) {
  await page.keyboard.press(key);
  await waitFocused(page, name);
}

describe(`the keyboard on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    ({ server, browser, page, seen } = await openOnHome(chromium, DEVICE));
    await page.focus('#canvas');
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('Tab moves the game focus, Enter presses, letters type and win, Esc pauses', async () => {
    const HOME = 'Canvas/PanelManager/HomeUI/';
    assert.equal(await focusedOf(page, [HOME + 'Button_PlayNow', HOME + 'LabelCoin/Body/Button_Plus']), null);
    for (const name of ['LabelCoin/Body/Button_Plus', 'Button_Stats', 'Button_Setting', 'Button_PlayNow'])
      await move(page, 'Tab', HOME + name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the page kept Tab');
    await page.screenshot({ path: path.join(SHOTS, `web-focus-home-${DEVICE}.png`), scale: 'css' });
    await move(page, 'Shift+Tab', HOME + 'Button_Setting');
    await move(page, 'Tab', HOME + 'Button_PlayNow');
    await press(page, 'Enter');
    await waitActive(page, 'HowtoplayUI');
    await waitFocused(page, 'Canvas/PanelManager/HowtoplayUI/Card/Button_Close');
    await page.waitForTimeout(600);  // its entrance
    await press(page, 'Enter');
    await page.waitForFunction(() => !window.rungle.inspect('HowtoplayUI').activeInHierarchy);
    for (const [i, word] of ['mitt', 'mite', 'bite'].entries()) {
      await page.keyboard.type(word, { delay: 100 });
      await press(page, 'Enter');
      if (i < 2) await page.waitForFunction((n) => window.rungle.inspect('GamePlayManager/Rungle').components
        .some((c) => c.currentWordIndex === n), i + 1, { timeout: 5000 });
    }
    await waitActive(page, 'WinUI', 5000);
    await move(page, 'Tab', 'Canvas/PanelManager/WinUI/LabelCoin/Body/Button_Plus');
    await move(page, 'Shift+Tab', 'Canvas/PanelManager/WinUI/Button_Next');
    await page.screenshot({ path: path.join(SHOTS, `web-focus-win-${DEVICE}.png`), scale: 'css' });
    await press(page, 'Enter');
    await page.waitForFunction(() => !window.rungle.inspect('WinUI').activeInHierarchy, null, { timeout: 5000 });
    await press(page, 'Escape');
    await waitActive(page, 'SettingUI');
    await waitFocused(page, 'Canvas/PanelManager/SettingUI/Card/Top/Button_Close');
    await move(page, 'ArrowDown', 'Canvas/PanelManager/SettingUI/Card/Top/Button_Sound');
    // A touch is a tapping player: the ring goes.
    await tap(page, 'Canvas/PanelManager/SettingUI/Card/Top/Button_Close');
    await page.waitForFunction(() => !window.rungle.inspect('SettingUI').activeInHierarchy, null, { timeout: 5000 });
    assert.equal(await focusedOf(page, ['Canvas/PanelManager/GameUI/Button_Setting', 'Canvas/PanelManager/GameUI/Button_Home']), null);
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.warnings.filter((w) => !EXPECTED_WARNINGS.some((re) => re.test(w))), []);
  });
});
