#!/usr/bin/env node
// The web build's first screen: what a phone downloads before the home screen is up, and how long
// it takes to the first presented frame and to the home screen being active.
//
//   node bench/web/first_screen.mjs [runs]      (default 5 runs)
//
// Each run opens a fresh phone-shaped context (390x844 @3, no HTTP cache, no service worker) and
// loads the page twice: cold, then warm (a reload served by the service worker the first load
// installed). It does so twice: on this machine's full speed, and with the CPU slowed 4x on a
// 1.6 Mbit/s link with 150 ms latency (Chrome DevTools Protocol emulation).
// Bytes are the page's own network log (Network.loadingFinished encodedDataLength: body as sent,
// gzip, plus headers) up to the home screen being active; the music under late/ is left out when
// it was asked for after the first present and shown on its own line. The server's count of the
// bodies it sent shows what the service worker fetches on top (its precache), which the page's log
// does not see.
// Needs a built bundle (bash scripts/web/build.sh), Chromium on PATH and playwright-core
// (npm ci --prefix tests/web). A benchmark: it prints figures and always exits 0.
import { launch, phoneContext } from '../../tests/web/harness.mjs';
import { PAGE_PROBE, browserOrReason, countingServer, fmt, mmm, report, runsArg, waitHome } from './common.mjs';

const RUNS = runsArg(5);
const DEVICE = 'phone-390x844';
const GOAL_BYTES = 1.2e6;
const SLOW = { cpuRate: 4, latencyMs: 150, bytesPerSec: 1.6e6 / 8 };

/// The page's network log through CDP: one entry per request, in the order asked.
function networkLog(cdp) {
  const byId = new Map();
  cdp.on('Network.requestWillBeSent', (e) => {
    if (!byId.has(e.requestId)) byId.set(e.requestId, { url: e.request.url, askedWallMs: e.wallTime * 1000, bytes: 0, done: false });
  });
  cdp.on('Network.responseReceived', (e) => {
    const r = byId.get(e.requestId);
    if (r) Object.assign(r, { status: e.response.status, fromServiceWorker: !!e.response.fromServiceWorker, fromCache: !!e.response.fromDiskCache });
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = byId.get(e.requestId);
    if (r) Object.assign(r, { bytes: e.encodedDataLength, done: true });
  });
  return { entries: () => [...byId.values()], clear: () => byId.clear() };
}

async function slowDown(cdp, on) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: on ? SLOW.cpuRate : 1 });
  await cdp.send('Network.emulateNetworkConditions', on
    ? { offline: false, latency: SLOW.latencyMs, downloadThroughput: SLOW.bytesPerSec, uploadThroughput: SLOW.bytesPerSec }
    : { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

const bodies = (list) => list.reduce((n, s) => n + s.bytes, 0);
const fileOf = (url) => new URL(url).pathname.replace(/^\//, '') || 'index.html';

/// One load (goto or reload) measured: times from navigation start and what the page fetched.
async function measureLoad(page, log, server, reload) {
  log.clear();
  const serverFrom = server.sent.length;
  if (reload) await page.reload({ waitUntil: 'commit' });
  else await page.goto(server.url, { waitUntil: 'commit' });
  await waitHome(page);
  const probe = await page.evaluate(() => ({ ...window.__bench, frames: undefined, origin: performance.timeOrigin }));
  const firstPresentWall = probe.origin + probe.firstPresentMs;
  const entries = log.entries();
  // The music is late when it was asked for after the first present; anything else is first screen.
  const late = entries.filter((r) => fileOf(r.url).startsWith('late/') && r.askedWallMs >= firstPresentWall - 1);
  const first = entries.filter((r) => !late.includes(r));
  const served = server.sent.slice(serverFrom);
  const beforePresent = served.filter((s) => s.atMs < firstPresentWall);
  return {
    firstPresentMs: probe.firstPresentMs, homeMs: probe.homeMs, first, late, origin: probe.origin,
    serverBeforePresent: bodies(beforePresent),
    precacheBeforePresent: bodies(beforePresent.filter((s) => s.precache)),
    serverBeforeHome: bodies(served),
  };
}

/// Waits until the service worker controls the page and the late music has arrived.
async function settle(page, log, server, timeoutMs = 30000) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: timeoutMs });
  const until = Date.now() + timeoutMs;
  while (Date.now() < until && !log.entries().some((r) => fileOf(r.url).startsWith('late/') && r.done)) await page.waitForTimeout(100);
  await page.waitForTimeout(500);
  return server.sent.reduce((n, s) => n + s.bytes, 0);
}

async function oneRun(browser, slow) {
  const server = await countingServer();
  const context = await phoneContext(browser, DEVICE);
  await context.addInitScript(PAGE_PROBE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await slowDown(cdp, slow);
  const log = networkLog(cdp);
  try {
    const cold = await measureLoad(page, log, server, false);
    const totalServed = await settle(page, log, server);
    cold.serverAfterHome = totalServed - cold.serverBeforeHome;
    cold.lateServed = bodies(server.sent.filter((s) => s.path.startsWith('/late/')));
    await slowDown(cdp, slow);
    const warm = await measureLoad(page, log, server, true);
    return { cold, warm, served: server.sent.map((s) => ({ ...s })) };
  } finally {
    await context.close();
    await server.stop();
  }
}

const sum = (list) => list.reduce((n, r) => n + r.bytes, 0);

function printFiles(load) {
  const rows = [...load.first].sort((a, b) => b.bytes - a.bytes);
  for (const r of rows) {
    const how = r.fromServiceWorker ? ' (service worker)' : r.fromCache ? ' (HTTP cache)' : '';
    console.log(`    ${fileOf(r.url).padEnd(28)} ${String(r.bytes).padStart(9)} B  ${r.status ?? '?'}${how}`);
  }
  console.log(`    ${'total'.padEnd(28)} ${String(sum(load.first)).padStart(9)} B`);
  for (const r of load.late) console.log(`    late: ${fileOf(r.url).padEnd(22)} ${String(r.bytes).padStart(9)} B  (asked after the first present, not counted)`);
}

async function main() {
  const { chromium, reason } = await browserOrReason();
  if (!chromium) return console.log(`web first-screen bench skipped: ${reason}`);
  const browser = await launch(chromium);
  try {
    for (const slow of [false, true]) {
      const runs = [];
      for (let i = 0; i < RUNS; ++i) runs.push(await oneRun(browser, slow));
      const title = slow
        ? `4x CPU throttling, ${SLOW.bytesPerSec * 8 / 1e6} Mbit/s, ${SLOW.latencyMs} ms latency`
        : 'full speed, loopback';
      console.log(`\n== first screen, ${title}: ${RUNS} runs, min / median / max ==`);
      if (!slow) {
        console.log('  files of the first cold load (page network log, bytes on the wire incl. headers):');
        printFiles(runs[0].cold);
        console.log('  files of the first warm load:');
        printFiles(runs[0].warm);
      }
      const firstGoal = slow ? 5000 : 1000;
      for (const kind of ['cold', 'warm']) {
        const loads = runs.map((r) => r[kind]);
        const bytes = loads.map((l) => sum(l.first));
        report(`transfer to home active, ${kind}`, mmm(bytes, 0, ' B'), `<= ${GOAL_BYTES} B`, Math.max(...bytes) <= GOAL_BYTES);
        const present = loads.map((l) => l.firstPresentMs);
        report(`navigation -> first present, ${kind}`, mmm(present, 0, ' ms'), `<= ${firstGoal} ms`, Math.max(...present) <= firstGoal);
        report(`navigation -> home active, ${kind}`, mmm(loads.map((l) => l.homeMs), 0, ' ms'), '', undefined);
      }
      report('late music, sent by the server, cold', mmm(runs.map((r) => r.cold.lateServed), 0, ' B'), 'not counted', undefined);
      console.log('  the server\'s own count of bodies sent (page and service worker together; CDP throttles only the page):');
      report('  all, asked before the first present, cold', mmm(runs.map((r) => r.cold.serverBeforePresent), 0, ' B'), '', undefined);
      report('  precache, asked before the first present', mmm(runs.map((r) => r.cold.precacheBeforePresent), 0, ' B'), '', undefined);
      report('  all, asked before home active, cold', mmm(runs.map((r) => r.cold.serverBeforeHome), 0, ' B'), '', undefined);
      report('  all, after home active, cold', mmm(runs.map((r) => r.cold.serverAfterHome), 0, ' B'), '', undefined);
      if (!slow) {
        const { cold, served } = runs[0];
        console.log('  run 1 as the server saw it (ms after navigation start; * = skips the HTTP cache: the precache):');
        for (const s of served.filter((x) => x.bytes > 0)) {
          console.log(`    ${fmt(s.atMs - cold.origin).padStart(6)} ms ${s.precache ? '*' : ' '} ${s.path.padEnd(30)} ${String(s.bytes).padStart(9)} B ${s.encoding}`);
        }
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`\nmachine: ${(await import('node:os')).cpus().length} cores, load average ${(await import('node:os')).loadavg().map((v) => fmt(v, 1)).join(' ')}`);
}

await main();
