#!/usr/bin/env node
// Is a write made just before a reload ever lost? Counts lost rounds over many reloads.
//
//   node bench/web/durability.mjs [rounds]      (default 30 rounds of each kind)
//
// In level 1 of a fresh phone-shaped context (390x844 @3), each round takes back the word of the
// round before (Backspace held on the empty row), plays the other of two words by touch on the
// on-screen keyboard, taps Submit and reloads; after the reload it opens the level and checks the
// chain holds exactly that word. Two kinds of round:
//   tap then reload   page.reload() straight after the Submit tap: the game may not even have
//                     run a frame with the tap; only the page's pagehide flush can keep it;
//   0 ms after taken  the page reloads itself in the same task that first sees the game took the
//                     word (checked every frame), so nothing else runs between write and reload.
// A control round waits 2 s before the reload: a loss there is not a matter of timing.
// A last kind writes localStorage directly and reloads in the same task: localStorage.setItem
// is synchronous, so this is the floor the game's own storage path stands on.
// Needs a built bundle (bash scripts/web/build.sh), Chromium on PATH and playwright-core
// (npm ci --prefix tests/web). A benchmark: it prints figures and always exits 0.
import { field, launch, phoneContext, tap, waitActive } from '../../tests/web/harness.mjs';
import { PAGE_PROBE, browserOrReason, countingServer, fmt, report, runsArg, waitHome } from './common.mjs';

const ROUNDS = runsArg(30);
const DEVICE = 'phone-390x844';
const HOWTO_CLOSE = 'Canvas/PanelManager/HowtoplayUI/Card/Button_Close';
const PUZZLE = 'GamePlayManager/Rungle';
// Level 1 starts at mist; both are one letter away from it.
const WORDS = ['mitt', 'must'];

const index = (page) => field(page, PUZZLE, 'currentWordIndex');

async function waitIndex(page, want, timeout = 10000) {
  await page.waitForFunction(([p, w]) => {
    const o = window.rungle.inspect(p);
    return o && o.components.some((c) => c.currentWordIndex === w);
  }, [PUZZLE, want], { timeout });
}

async function openLevel(page) {
  await waitHome(page);
  await tap(page, 'Button_PlayNow');
  await waitActive(page, 'GameUI');
  await page.waitForTimeout(300);  // the screen's entrance
}

/// Takes back the chain's word, if any (Delete on the empty row), then deletes its letters, which
/// come back into the row for editing.
async function takeBack(page) {
  if ((await index(page)) === 0) return;
  await tap(page, 'Key_Delete');
  await waitIndex(page, 0);
  while ((await field(page, PUZZLE, 'currentWord')) !== '') {
    await tap(page, 'Key_Delete');
    await page.waitForTimeout(30);
  }
}

async function playAndReload(page, word, kind) {
  for (const letter of word) await tap(page, 'Key_' + letter.toUpperCase());
  await page.waitForTimeout(50);
  const loaded = page.waitForEvent('load');
  await tap(page, 'Button_Submit');
  if (kind === 'settled') await page.waitForTimeout(2000);
  if (kind === 'tap' || kind === 'settled') {
    await page.reload({ waitUntil: 'commit' });
    await loaded;
    return;
  }
  // Reloads from inside the page, in the frame callback that first sees the word taken.
  await page.evaluate((p) => new Promise((done) => {
    const check = () => {
      const o = window.rungle.inspect(p);
      if (o && o.components.some((c) => c.currentWordIndex === 1)) {
        location.reload();
        done();
      } else {
        requestAnimationFrame(check);
      }
    };
    check();
  }), PUZZLE).catch(() => { /* the page went away under the evaluation: that is the reload */ });
  await loaded;
}

async function gameRounds(browser, url, kind) {
  const context = await phoneContext(browser, DEVICE);
  await context.addInitScript(PAGE_PROBE);
  const page = await context.newPage();
  let lost = 0;
  const notes = [];
  try {
    await page.goto(url);
    await waitHome(page);
    await tap(page, 'Button_PlayNow');
    await waitActive(page, 'HowtoplayUI');
    await page.waitForTimeout(600);
    await tap(page, HOWTO_CLOSE);
    await page.waitForFunction(() => !window.rungle.inspect('HowtoplayUI').activeInHierarchy);
    for (let round = 0; round < ROUNDS; ++round) {
      const word = WORDS[round % 2];
      await takeBack(page);
      await playAndReload(page, word, kind);
      await openLevel(page);
      const [at, last] = [await index(page), await field(page, PUZZLE, 'lastAnswer')];
      if (at !== 1 || last !== word) {
        ++lost;
        notes.push(`round ${round + 1}: played ${word}, came back with index ${at}, last ${last}`);
      }
    }
  } finally {
    await context.close();
  }
  return { lost, notes };
}

async function storageRounds(browser, url) {
  const context = await phoneContext(browser, DEVICE);
  const page = await context.newPage();
  let lost = 0;
  try {
    await page.goto(url);
    await waitHome(page);
    for (let round = 0; round < ROUNDS; ++round) {
      const value = `round-${round}-${Date.now()}`;
      const loaded = page.waitForEvent('load');
      await page.evaluate((v) => { localStorage.setItem('bench/durability', v); location.reload(); }, value)
        .catch(() => { /* the reload took the page */ });
      await loaded;
      if ((await page.evaluate(() => localStorage.getItem('bench/durability'))) !== value) ++lost;
    }
    await page.evaluate(() => localStorage.removeItem('bench/durability'));
  } finally {
    await context.close();
  }
  return { lost, notes: [] };
}

async function main() {
  const { chromium, reason } = await browserOrReason();
  if (!chromium) return console.log(`web durability bench skipped: ${reason}`);
  const server = await countingServer();
  const browser = await launch(chromium);
  try {
    console.log(`\n== a write, then a reload at once: ${ROUNDS} rounds each, rounds lost / rounds ==`);
    const kinds = [
      ['chain, reload straight after the Submit tap', () => gameRounds(browser, server.url, 'tap')],
      ['chain, reload 0 ms after the game took it', () => gameRounds(browser, server.url, 'taken')],
      ['chain, reload 2 s after the tap (control)', () => gameRounds(browser, server.url, 'settled')],
      ['localStorage.setItem, reload in the same task', () => storageRounds(browser, server.url)],
    ];
    for (const [label, run] of kinds) {
      const { lost, notes } = await run();
      report(label, `${lost} / ${ROUNDS}`, '0 lost', lost === 0);
      for (const n of notes) console.log(`    ${n}`);
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  const os = await import('node:os');
  console.log(`\nmachine: ${os.cpus().length} cores, load average ${os.loadavg().map((v) => fmt(v, 1)).join(' ')}`);
}

await main();
