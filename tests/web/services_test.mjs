// The page's services in Chromium on one phone: share lands on the clipboard where the browser
// has no share sheet and the log names what took it (the "copied" note only for the clipboard), the analytics store can be read from the console, a remote configuration
// is fetched from the address the page is given, the safe area of a notched phone reaches the
// layout, a browser without WebGL 2 still draws the game through WebGL 1, and a new release
// waits for the game in progress. Skips with one line when the bundle, Chromium or playwright-core is missing.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  DIST, ROOT, inspect, launch, loadPlaywright, phoneContext, serve, tap, waitActive, watchConsole,
  missingForBrowser, playPastHowTo, waitAsync,
} from './harness.mjs';

const chromium = await loadPlaywright();
const missing = missingForBrowser(chromium, 'web service tests');

const DEVICE = 'phone-390x844';
const CONFIG = 'remote-config-test.json';
const NOTICE = 'Canvas/PanelManager/GameUI/ShareNotice';

describe('web services', { skip: missing ?? false }, () => {
  let server, browser;
  before(async () => {
    // A configuration beside the page: a page may only fetch from its own site.
    writeFileSync(path.join(DIST, CONFIG), JSON.stringify({ AdSetting_time_reward: '42' }));
    server = await serve();
    browser = await launch(chromium);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    rmSync(path.join(DIST, CONFIG), { force: true });
  });

  test('share puts the result card on the clipboard; analytics can be exported', async () => {
    const context = await phoneContext(browser, DEVICE);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const page = await context.newPage();
    await page.goto(server.url);
    await waitActive(page, 'HomeUI', 30000);
    await playPastHowTo(page);
    await tap(page, 'Button_Share');
    await waitAsync(page, () => navigator.clipboard.readText().then((t) => t.length > 0), null, 5000);
    const text = await page.evaluate(() => navigator.clipboard.readText());
    // The game and level, the moves against the best, then the store link (no rungs yet).
    const lines = text.split('\n');
    assert.deepEqual(lines.slice(0, 2), ['Rungle \u00B7 Level 1', '0 moves so far, best 3'], text);
    assert.equal(lines.length, 3, text);
    assert.match(lines[2], /^https?:\/\//);
    await page.waitForFunction(() => /Share result: /.test(window.rungle.log()), null, { timeout: 5000 });
    assert.match(await page.evaluate(() => window.rungle.log()), /Share result: Completed, selected app: clipboard/);
    // The clipboard took it: the game says so itself.
    await waitActive(page, NOTICE, 2000);
    const events = await page.evaluate(() => window.rungle.analytics());
    assert.ok(events.some((e) => e.kind === 'analytics' && e.name === 'level_start'),
      'the level start is in the exported events: ' + JSON.stringify(events.map((e) => e.name)));
    await context.close();
  });

  test("the log says the browser's share sheet took the result, or that the player closed it; no clipboard note", async () => {
    // Headless Chromium has no share sheet: a stand-in answers as the system's sheet would,
    // with the chosen app (nothing said which) or, closed, an AbortError. Either way the text
    // never went to the clipboard, so the game's "copied" note stays hidden.
    for (const [answer, line] of [['done', 'Completed'], ['closed', 'Dismissed']]) {
      const context = await phoneContext(browser, DEVICE);
      await context.addInitScript((a) => {
        window.sharedTexts = [];
        navigator.share = (data) => {
          window.sharedTexts.push(data.text);
          return a === 'done' ? Promise.resolve() : Promise.reject(new DOMException('closed', 'AbortError'));
        };
      }, answer);
      const page = await context.newPage();
      await page.goto(server.url);
      await waitActive(page, 'HomeUI', 30000);
      await playPastHowTo(page);
      await tap(page, 'Button_Share');
      await page.waitForFunction(() => /Share result: /.test(window.rungle.log()), null, { timeout: 5000 });
      const log = await page.evaluate(() => window.rungle.log());
      assert.match(log, new RegExp(`Share result: ${line}, selected app: share sheet`), answer);
      assert.doesNotMatch(log, /selected app: clipboard/, answer);
      assert.match((await page.evaluate(() => window.sharedTexts))[0], /^Rungle \u00B7 Level 1\n/);
      await page.waitForTimeout(300);  // a few frames, were the note to show late
      assert.equal((await inspect(page, NOTICE)).activeInHierarchy, false, answer);
      await context.close();
    }
  });

  test('a remote configuration is fetched from the address the page is given', async () => {
    const context = await phoneContext(browser, DEVICE);
    const page = await context.newPage();
    const seen = watchConsole(page);
    await page.goto(server.url + '?remoteConfigUrl=' + CONFIG);
    await waitActive(page, 'HomeUI', 30000);
    await page.waitForFunction(() => localStorage.getItem('rungle/pref/AdSetting_time_reward') !== null, null, { timeout: 10000 });
    assert.match(await page.evaluate(() => window.rungle.log()), /AdSetting_time_reward: 42/, 'the fetched value is taken');
    assert.deepEqual(seen.errors, []);
    await context.close();
  });

  test('a hidden page is silent and runs no frames; shown again, it plays on', async () => {
    const context = await phoneContext(browser, DEVICE);
    const page = await context.newPage();
    await page.goto(server.url);
    await waitActive(page, 'HomeUI', 30000);
    await tap(page, 'Button_PlayNow');
    await page.waitForFunction(() => window.rungle.audioState() === 'running', null, { timeout: 5000 });
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForFunction(() => window.rungle.audioState() === 'suspended', null, { timeout: 5000 });
    const calls = () => page.evaluate(() => window.rungle.presents());
    const before = await calls();
    await page.waitForTimeout(1500);
    assert.equal(await calls(), before, 'no frame is drawn while the page is hidden');
    await setHidden(false);
    await page.waitForFunction(() => window.rungle.audioState() === 'running', null, { timeout: 5000 });
    await waitActive(page, 'HowtoplayUI');
    await context.close();
  });

  test("the home screen's top bar keeps clear of a phone's notch", async () => {
    const topBarY = async (insets) => {
      const context = await phoneContext(browser, DEVICE);
      const page = await context.newPage();
      if (insets) await (await context.newCDPSession(page)).send('Emulation.setSafeAreaInsetsOverride', { insets });
      await page.goto(server.url);
      await waitActive(page, 'HomeUI', 30000);
      const y = (await inspect(page, 'Button_Setting')).tapPx[1];
      await context.close();
      return y;
    };
    const plain = await topBarY(null);
    const notched = await topBarY({ top: 47, bottom: 34 });  // a notched phone's insets, CSS pixels
    // The button is 130 canvas units tall; the canvas is 1080 units across 390 CSS px at DPR 3.
    const halfPx = 65 * (390 * 3) / 1080;
    assert.ok(plain - halfPx < 47 * 3, 'without insets the bar sits higher than a notch would reach');
    assert.ok(notched - halfPx >= 47 * 3 - 2, `the settings button's top is at ${notched - halfPx} px, inside the 141 px notch`);
  });

  test('without WebGL 2 the game draws through WebGL 1', async () => {
    const webgl1 = await launch(chromium, ['--disable-webgl2']);
    try {
      const context = await phoneContext(webgl1, DEVICE);
      const page = await context.newPage();
      const seen = watchConsole(page);
      await page.goto(server.url);
      await waitActive(page, 'HomeUI', 30000);
      await page.waitForFunction(() => window.rungle.presents() > 0);
      assert.match(await page.evaluate(() => window.rungle.log()), /render: WebGL 1/, 'the page fell back to WebGL 1');
      const shot = await page.screenshot({ scale: 'css' });
      assert.ok(shot.length > 20000, 'the screen has something on it');
      assert.deepEqual(seen.errors, []);
    } finally {
      await webgl1.close();
    }
  });
});

describe('web updates', { skip: missing ?? false }, () => {
  let copy, server, browser;
  before(async () => {
    // A bundle of our own to change under a running game.
    copy = mkdtempSync(path.join(os.tmpdir(), 'rungle-update-'));
    cpSync(DIST, copy, { recursive: true });
    server = await serve(copy);
    browser = await launch(chromium);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    rmSync(copy, { recursive: true, force: true });
  });

  const version = (page) => page.evaluate(() => new Promise((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => done(e.data.version);
    navigator.serviceWorker.controller.postMessage({ type: 'version' }, [channel.port2]);
  }));

  /// Waits until a service worker of another version than `old` is the active one.
  const activated = async (context, old, timeout) => {
    const end = Date.now() + timeout;
    for (;;) {
      for (const worker of context.serviceWorkers()) {
        const [v, state] = await worker.evaluate(() => [VERSION, self.serviceWorker.state]).catch(() => []);
        if (v && v !== old && state === 'activated') return;
      }
      if (Date.now() > end) throw new Error(`no version other than ${old} activated within ${timeout} ms`);
      await new Promise((done) => setTimeout(done, 200));
    }
  };

  test('a new version waits while a game is played and takes over once the game is closed', async () => {
    const context = await phoneContext(browser, DEVICE);
    const page = await context.newPage();
    await page.goto(server.url);
    await waitActive(page, 'HomeUI', 30000);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 15000 });
    const first = await version(page);
    await playPastHowTo(page);
    await tap(page, 'Key_M');

    // A new release lands on the server while the level is being played.
    const index = path.join(copy, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8') + '<!-- the next release -->\n');
    execFileSync(process.execPath, [path.join(ROOT, 'tools/make_precache.mjs'), copy]);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await waitAsync(page, () => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), null, 15000);

    // The game goes on with the version it started with.
    await tap(page, 'Key_I');
    await page.waitForFunction(() => window.rungle.inspect('GamePlayManager/Rungle').components.some((c) => String(c.currentWord).toUpperCase() === 'MI'), null, { timeout: 10000 });
    assert.equal(await version(page), first);

    // The waiting version activates once no page of the old one is left. A page opened before the
    // browser has let the closed one go would be the old version's again, and hold the new one back.
    await page.close();
    await activated(context, first, 15000);
    const next = await context.newPage();
    await next.goto(server.url);
    await waitActive(next, 'HomeUI', 30000);
    await waitAsync(next, (old) => new Promise((done) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => done(e.data.version !== old);
      navigator.serviceWorker.controller.postMessage({ type: 'version' }, [channel.port2]);
    }), first, 15000);
    assert.notEqual(await version(next), first);
    await context.close();
  });
});
