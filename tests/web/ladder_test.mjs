// The ladder looked back on and taken back, in phone-shaped Chromium by touch: tapping an earlier
// word asks before taking back the words after it, the shorter chain survives a reload at once, a
// skip shows the skipped level's best ladder over the next one, and a win shows the player's chain
// beside a shortest one. Needs a built bundle, Chromium and playwright-core; skips with one line
// when any is missing.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { ROOT, field, loadPlaywright, missingForBrowser, openOnLevelOne, tap, waitActive } from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web ladder test');
const SHOTS = path.resolve(ROOT, process.env.RUNGLE_WEB_SHOTS || 'build/web/screens');
mkdirSync(SHOTS, { recursive: true });
const DEVICE = 'phone-390x844';
const PUZZLE = 'GamePlayManager/Rungle';
const EXPECTED_WARNINGS = [/no app key configured/, /GPU stall due to ReadPixels/];

async function typeWord(page, word) {
  const before = await field(page, PUZZLE, 'currentWordIndex');
  for (const letter of word) await tap(page, 'Key_' + letter.toUpperCase());
  await tap(page, 'Button_Submit');
  await page.waitForFunction(([n, was]) => {
    const o = window.rungle.inspect(n);
    return o && o.components.find((c) => 'currentWordIndex' in c)?.currentWordIndex !== was;
  }, [PUZZLE, before], { timeout: 5000 });
}

describe(`ladder on ${DEVICE}`, { skip: missing ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    ({ server, browser, page, seen } = await openOnLevelOne(chromium, DEVICE));
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('an earlier word tapped takes back the words after it, and a reload keeps that', async () => {
    // Level 1 climbs mist -> bite.
    for (const word of ['mitt', 'matt', 'mats']) await typeWord(page, word);
    await tap(page, 'Canvas/PanelManager/GameUI/Board/First');
    await waitActive(page, 'RewindUI');
    assert.equal(await field(page, 'Canvas/PanelManager/RewindUI/Card/Title', 'text'), 'Take back 3 words?');
    await page.waitForTimeout(400);  // the popup's entrance
    await tap(page, 'Canvas/PanelManager/RewindUI/Card/Button_No');
    await page.waitForFunction(() => !window.rungle.inspect('RewindUI').activeInHierarchy);
    assert.equal(await field(page, PUZZLE, 'chain'), 'mitt matt mats');
    await tap(page, 'Canvas/PanelManager/GameUI/Board/Chain/Content/Row1');
    await waitActive(page, 'RewindUI');
    assert.equal(await field(page, 'Canvas/PanelManager/RewindUI/Card/Title', 'text'), 'Take back 1 word?');
    await page.waitForTimeout(400);
    await tap(page, 'Canvas/PanelManager/RewindUI/Card/Button_Yes');
    await page.waitForFunction(() => !window.rungle.inspect('RewindUI').activeInHierarchy);
    assert.equal(await field(page, PUZZLE, 'chain'), 'mitt matt');
    await page.reload();
    await waitActive(page, 'HomeUI', 30000);
    await tap(page, 'Button_PlayNow');
    await waitActive(page, 'GameUI');
    // The level is set up a frame or two after the screen shows.
    await page.waitForFunction((n) => {
      const o = window.rungle.inspect(n);
      return o && o.components.some((c) => c.currentWordIndex === 2);
    }, PUZZLE, { timeout: 5000 });
    assert.equal(await field(page, PUZZLE, 'chain'), 'mitt matt');
  });

  test('a win sets the chain beside a shortest one', async () => {
    for (const word of ['mitt', 'mite', 'bite']) await typeWord(page, word);
    await waitActive(page, 'WinUI');
    const ladder = 'Canvas/PanelManager/WinUI/Card/Ladder';
    assert.equal(await field(page, ladder, 'player'), 'mist mitt matt mitt mite bite');
    assert.equal(await field(page, ladder, 'marks'), 'bdddd');
    assert.equal(await field(page, ladder, 'best'), 3);
    assert.equal(await field(page, ladder, 'count'), 4);
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(SHOTS, `web-win-ladder-${DEVICE}.png`), scale: 'css' });
    await tap(page, 'Canvas/PanelManager/WinUI/Button_Next');
    await waitActive(page, 'GameUI');
  });

  test('a skip shows the skipped level\'s best ladder until Continue', async () => {
    await typeWord(page, 'talk');  // level 2 climbs tale -> bank
    await tap(page, 'Button_Skip');  // paid with coins: the win left more than its price
    await waitActive(page, 'SkipLadderUI');
    const ladder = 'Canvas/PanelManager/SkipLadderUI/Card/Ladder';
    assert.equal(await field(page, ladder, 'player'), 'tale talk');
    assert.equal(await field(page, ladder, 'marks'), 'b');
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(SHOTS, `web-skip-${DEVICE}.png`), scale: 'css' });
    await tap(page, 'Canvas/PanelManager/SkipLadderUI/Card/Button_Continue');
    await page.waitForFunction(() => !window.rungle.inspect('SkipLadderUI').activeInHierarchy);
    assert.equal(await field(page, 'Canvas/PanelManager/GameUI/LevelTitle', 'text'), 'Level 3');
  });

  test('the page said nothing wrong', () => {
    assert.deepEqual(seen.errors, []);
    const unexpected = seen.warnings.filter((w) => !EXPECTED_WARNINGS.some((re) => re.test(w)));
    assert.deepEqual(unexpected, []);
  });
});
