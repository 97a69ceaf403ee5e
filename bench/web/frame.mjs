#!/usr/bin/env node
// The web build's frame cost and its idle screens.
//
//   node bench/web/frame.mjs [runs]      (default 3 runs)
//
// Each run opens a fresh phone-shaped context (390x844 @3), waits for the home screen and counts
// the presents of an idle home screen (5 s after 3 s of rest); then plays: Play, closes the how-to
// popup, types a letter on the on-screen keyboard, and times the game's frame function while
// a letter comes and goes on the physical keyboard (a key every 100 ms, about 8 s; each
// one draws a single frame); last it counts the
// presents of the idle gameplay screen the same way.
// The frame function is the page global _rungle_web_frame that the page's loop calls each frame;
// bench/web/common.mjs wraps it with performance.now() before and after (Chromium rounds that
// clock to 0.1 ms outside a cross-origin-isolated page, so medians come in 0.1 ms steps; the
// mean is finer). Performance.getMetrics' ScriptDuration over the same stretch, divided by the
// frames, is the page's whole script time per frame (the loop and the event handlers included).
// Needs a built bundle (bash scripts/web/build.sh), Chromium on PATH and playwright-core
// (npm ci --prefix tests/web). A benchmark: it prints figures and always exits 0.
import { launch, phoneContext, tap, waitActive } from '../../tests/web/harness.mjs';
import { PAGE_PROBE, browserOrReason, countingServer, fmt, mmm, quantile, report, runsArg, waitHome } from './common.mjs';

const RUNS = runsArg(3);
const DEVICE = 'phone-390x844';
const HOWTO_CLOSE = 'Canvas/PanelManager/HowtoplayUI/Card/Button_Close';
const REST_MS = 3000, COUNT_MS = 5000, TYPE_MS = 8000, KEY_EVERY_MS = 100, HOLD_MS = 40;

/// Presents and frame calls over COUNT_MS after REST_MS of rest.
async function idle(page) {
  await page.waitForTimeout(REST_MS);
  const before = await page.evaluate(() => [window.rungle.presents(), window.__bench.calls]);
  await page.waitForTimeout(COUNT_MS);
  const after = await page.evaluate(() => [window.rungle.presents(), window.__bench.calls]);
  return { presentsPerSec: (after[0] - before[0]) / (COUNT_MS / 1000), callsPerSec: (after[1] - before[1]) / (COUNT_MS / 1000) };
}

async function scriptSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'ScriptDuration').value;
}

/// Frame times while letters are typed and taken back: [ms, drew] per call.
async function typing(page, cdp) {
  await page.evaluate(() => { window.__bench.frames = []; window.__bench.timing = true; });
  const script0 = await scriptSeconds(cdp);
  const until = Date.now() + TYPE_MS;
  for (let i = 0; Date.now() < until; ++i) {
    if (i % 2 === 0) {
      await page.keyboard.press('i');
      await page.waitForTimeout(KEY_EVERY_MS);
    } else {
      // Held across a frame: the delete key acts in its update while it is down, so a press whose
      // down and up land in the same frame deletes nothing.
      await page.keyboard.down('Backspace');
      await page.waitForTimeout(HOLD_MS);
      await page.keyboard.up('Backspace');
      await page.waitForTimeout(KEY_EVERY_MS - HOLD_MS);
    }
  }
  const script1 = await scriptSeconds(cdp);
  const frames = await page.evaluate(() => { window.__bench.timing = false; return window.__bench.frames; });
  return { frames, scriptMsPerFrame: ((script1 - script0) * 1000) / frames.length };
}

async function oneRun(browser, url) {
  const context = await phoneContext(browser, DEVICE);
  await context.addInitScript(PAGE_PROBE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  try {
    await page.goto(url);
    await waitHome(page);
    const home = await idle(page);
    await tap(page, 'Button_PlayNow');
    await waitActive(page, 'HowtoplayUI');
    await page.waitForTimeout(600);  // the popup's entrance
    await tap(page, HOWTO_CLOSE);
    await page.waitForFunction(() => !window.rungle.inspect('HowtoplayUI').activeInHierarchy);
    await tap(page, 'Key_M');
    const typed = await typing(page, cdp);
    const game = await idle(page);
    return { home, game, ...typed };
  } finally {
    await context.close();
  }
}

function frameFigures(frames) {
  const drawn = frames.filter(([, drew]) => drew).map(([ms]) => ms).sort((a, b) => a - b);
  const all = frames.map(([ms]) => ms).sort((a, b) => a - b);
  const mean = (list) => list.reduce((n, v) => n + v, 0) / list.length;
  return {
    n: all.length, drawnN: drawn.length,
    drawnMedian: quantile(drawn, 0.5), drawnP95: quantile(drawn, 0.95), drawnMax: drawn[drawn.length - 1], drawnMean: mean(drawn),
    allMedian: quantile(all, 0.5), allP95: quantile(all, 0.95), allMean: mean(all),
  };
}

async function main() {
  const { chromium, reason } = await browserOrReason();
  if (!chromium) return console.log(`web frame bench skipped: ${reason}`);
  const server = await countingServer();
  const browser = await launch(chromium);
  const runs = [];
  try {
    for (let i = 0; i < RUNS; ++i) runs.push(await oneRun(browser, server.url));
  } finally {
    await browser.close();
    await server.stop();
  }
  const figures = runs.map((r) => ({ ...frameFigures(r.frames), script: r.scriptMsPerFrame }));
  const pick = (key) => figures.map((f) => f[key]);
  console.log(`\n== gameplay frame, level 1, a key every ${KEY_EVERY_MS} ms for ${TYPE_MS / 1000} s: ${RUNS} runs, min / median / max of each run's figure ==`);
  console.log(`  frames per run: ${pick('n').join(', ')} (drawn: ${pick('drawnN').join(', ')})`);
  report('frame function, drawn frames, median', mmm(pick('drawnMedian'), 2, ' ms'), '<= 1 ms', Math.max(...pick('drawnMedian')) <= 1);
  report('frame function, drawn frames, p95', mmm(pick('drawnP95'), 2, ' ms'), '<= 1 ms', Math.max(...pick('drawnP95')) <= 1);
  report('frame function, drawn frames, mean', mmm(pick('drawnMean'), 3, ' ms'), '', undefined);
  report('frame function, drawn frames, max', mmm(pick('drawnMax'), 2, ' ms'), '', undefined);
  report('frame function, every call, median / p95', `${mmm(pick('allMedian'), 2)} / p95 ${fmt(Math.max(...pick('allP95')), 2)} ms`, '', undefined);
  report('page script per frame (getMetrics, mean)', mmm(pick('script'), 3, ' ms'), '', undefined);
  console.log('\n== idle screens, 5 s after 3 s of rest ==');
  for (const screen of ['home', 'game']) {
    const presents = runs.map((r) => r[screen].presentsPerSec);
    report(`presents per second, ${screen === 'home' ? 'home screen' : 'gameplay screen'}`, mmm(presents, 1, ' /s'), '0 /s', Math.max(...presents) === 0);
    report(`  frame calls per second (the idle timer)`, mmm(runs.map((r) => r[screen].callsPerSec), 1, ' /s'), '', undefined);
  }
  const os = await import('node:os');
  console.log(`\nmachine: ${os.cpus().length} cores, load average ${os.loadavg().map((v) => fmt(v, 1)).join(' ')}`);
}

await main();
