// What the web benchmarks share: a server that counts the bytes it sends (the service worker's
// fetches included, which the page's own network log never shows), a page script that times the
// game's frame function and notes the first present, small statistics and the table printer.
// Benchmarks print figures beside their goals; they never fail a build.
import { startServer } from '../../scripts/web/serve.mjs';
import { DIST, distExists, findChromium, loadPlaywright } from '../../tests/web/harness.mjs';

/// Serves DIST on a free loopback port and counts every body byte sent, per request, in order.
/// sent: [{path, bytes, encoding, atMs, precache}] in arrival order; atMs is the wall clock
/// (Date.now()) when the request came in; precache marks a fetch that skips the HTTP cache
/// (cache: "reload" sends Pragma: no-cache), which is how the service worker fills its cache.
export async function countingServer(dir = DIST) {
  const server = await startServer({ dir, port: 0, host: '127.0.0.1', log: () => {} });
  const sent = [];
  server.prependListener('request', (req, res) => {
    const entry = { path: req.url, bytes: 0, encoding: '', atMs: Date.now(), precache: req.headers.pragma === 'no-cache' };
    sent.push(entry);
    const write = res.write.bind(res), end = res.end.bind(res);
    const count = (chunk) => { if (chunk && typeof chunk !== 'function') entry.bytes += Buffer.byteLength(chunk); };
    res.write = (chunk, ...rest) => { count(chunk); return write(chunk, ...rest); };
    res.end = (chunk, ...rest) => { count(chunk); entry.encoding = String(res.getHeader('content-encoding') || ''); return end(chunk, ...rest); };
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const stop = () => new Promise((ok) => { server.closeAllConnections?.(); server.close(() => ok()); });
  return { url, sent, stop };
}

/// Runs in the page before rungle.js. The bundle's exports are page globals that replace
/// themselves on their first call (a stub that looks the wasm export up), so the frame function is
/// wrapped on every assignment. window.__bench then holds:
///   firstPresentMs  performance.now() (ms since navigation start) at the end of the frame that
///                   presented first;
///   frames          [ms, drew] per call while `timing` is on.
export const PAGE_PROBE = `(() => {
  const b = window.__bench = { firstPresentMs: null, homeMs: null, timing: false, frames: [], calls: 0 };
  let current;
  const presents = () => (typeof _rungle_web_presents === 'function' ? _rungle_web_presents() : 0);
  const wrap = (fn) => {
    if (typeof fn !== 'function' || fn.benched) return fn;
    const timed = function (ts) {
      const before = b.timing || b.firstPresentMs === null ? presents() : 0;
      const t0 = performance.now();
      const busy = fn.apply(this, arguments);
      const t1 = performance.now();
      b.calls++;
      const after = b.timing || b.firstPresentMs === null ? presents() : 0;
      if (b.firstPresentMs === null && after > 0) b.firstPresentMs = t1;
      if (b.timing) b.frames.push([t1 - t0, after > before ? 1 : 0]);
      return busy;
    };
    timed.benched = true;
    return timed;
  };
  Object.defineProperty(window, '_rungle_web_frame', {
    configurable: true, get() { return current; }, set(v) { current = wrap(v); },
  });
})();`;

/// Waits for the home screen and notes when the page first saw it active (checked every frame).
export async function waitHome(page, timeout = 60000) {
  await page.waitForFunction(() => {
    const o = window.rungle && window.rungle.inspect && window.rungle.inspect('HomeUI');
    if (!(o && o.activeInHierarchy)) return false;
    if (window.__bench && window.__bench.homeMs === null) window.__bench.homeMs = performance.now();
    return true;
  }, null, { timeout, polling: 'raf' });
}

/// Chromium and playwright-core, or a line saying what is missing (the caller prints it and ends).
export async function browserOrReason() {
  const chromium = await loadPlaywright();
  if (!distExists()) return { reason: 'no web bundle (bash scripts/web/build.sh)' };
  if (!chromium) return { reason: 'no playwright-core (npm ci --prefix tests/web)' };
  if (!findChromium()) return { reason: 'no chromium on PATH' };
  return { chromium };
}

export function quantile(sorted, q) {
  if (!sorted.length) return NaN;
  const at = (sorted.length - 1) * q, lo = Math.floor(at), hi = Math.ceil(at);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - lo);
}

/// {min, median, max, n} of a list of numbers.
export function spread(values) {
  const s = [...values].sort((a, b) => a - b);
  return { min: s[0], median: quantile(s, 0.5), max: s[s.length - 1], n: s.length };
}

export const fmt = (v, digits = 0) => (Number.isFinite(v) ? v.toFixed(digits) : '-');

/// "min / median / max" of a list with a unit.
export function mmm(values, digits = 0, unit = '') {
  const s = spread(values);
  return `${fmt(s.min, digits)} / ${fmt(s.median, digits)} / ${fmt(s.max, digits)}${unit}`;
}

/// One figure beside its goal: "  first frame, cold      412 / 450 / 530 ms   goal <= 1000 ms   met".
export function report(label, shown, goal, met) {
  const verdict = met === undefined ? '' : met ? 'met' : 'NOT met';
  console.log(`  ${label.padEnd(44)} ${shown.padEnd(30)} ${goal.padEnd(18)} ${verdict}`);
}

/// How many runs: the first argument, else the default.
export function runsArg(fallback) {
  const n = Number(process.argv[2]);
  return Number.isInteger(n) && n > 0 ? n : fallback;
}
