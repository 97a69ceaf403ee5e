// Shared by the browser tests and the web benchmarks: serves a built bundle on a free loopback
// port, starts the system's Chromium through playwright-core (no browser download), and talks to
// the game in the page through window.rungle (inspect, presents).
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const DIST = process.env.RUNGLE_WEB_DIST || path.join(ROOT, 'build/web/dist');

/// The phones and the tablet the tests play on: CSS size and device pixel ratio.
export const DEVICES = {
  'phone-390x844': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  'phone-412x915': { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625 },
  'tablet-820x1180': { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
};

/// Chromium from RUNGLE_CHROMIUM or PATH; null when there is none.
export function findChromium() {
  if (process.env.RUNGLE_CHROMIUM) return process.env.RUNGLE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim() || null;
    } catch { /* not this one */ }
  }
  return null;
}

export async function loadPlaywright() {
  try {
    return (await import('playwright-core')).chromium;
  } catch {
    return null;
  }
}

/// Serves DIST on a free loopback port; resolves to {url, stop}.
export async function serve(dir = DIST) {
  const { startServer } = await import(path.join(ROOT, 'scripts/web/serve.mjs'));
  const server = await startServer({ dir, port: 0, host: '127.0.0.1', log: () => {} });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, stop: () => new Promise((ok) => { server.closeAllConnections?.(); server.close(() => ok()); }) };
}

export async function launch(chromium, extraArgs = []) {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync', ...extraArgs],
  });
}

export function phoneContext(browser, device) {
  return browser.newContext({ ...DEVICES[device], isMobile: true, hasTouch: true });
}

/// Collects what the page says on its console; `errors` are console errors and uncaught ones.
export function watchConsole(page) {
  const seen = { errors: [], warnings: [], all: [] };
  page.on('console', (m) => {
    seen.all.push(m.type() + ': ' + m.text());
    if (m.type() === 'error') seen.errors.push(m.text());
    if (m.type() === 'warning') seen.warnings.push(m.text());
  });
  page.on('pageerror', (e) => seen.errors.push('uncaught: ' + e.message));
  return seen;
}

export const inspect = (page, name) => page.evaluate((n) => window.rungle && window.rungle.inspect(n), name);

/// Waits until the object is active in the scene (the game's own state, not a pixel).
export async function waitActive(page, name, timeout = 20000) {
  await page.waitForFunction((n) => {
    const o = window.rungle && window.rungle.inspect && window.rungle.inspect(n);
    return o && o.activeInHierarchy;
  }, name, { timeout });
}

/// Waits until the page's asynchronous check (a function returning a promise) comes true.
/// page.waitForFunction cannot: it takes the promise itself for a true value and returns at once.
export async function waitAsync(page, check, arg, timeout = 5000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(check, arg))) {
    if (Date.now() > end) throw new Error(`not true within ${timeout} ms: ${check}`);
    await new Promise((done) => setTimeout(done, 200));
  }
}

/// A field of some component of the object ("currentWordIndex"), as the driver's expect reads it.
export async function field(page, name, key) {
  const o = await inspect(page, name);
  if (!o) return undefined;
  for (const c of o.components) if (key in c) return c[key];
  return undefined;
}

/// Waits until a field of the object reads `value`: a screen fills its texts in a frame after it shows.
export async function waitField(page, name, key, value, timeout = 5000) {
  await page.waitForFunction(([n, k, v]) => {
    const o = window.rungle && window.rungle.inspect && window.rungle.inspect(n);
    return o && o.components.some((c) => c[k] === v);
  }, [name, key, value], { timeout });
}

/// Taps the object where the driver would, through the page's touch path (CSS pixels).
export async function tap(page, name) {
  const o = await inspect(page, name);
  if (!o || !o.tapPx) throw new Error('nothing to tap at ' + name);
  const dpr = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap(o.tapPx[0] / dpr, o.tapPx[1] / dpr);
}

/// From the home screen of a fresh install into level 1: Play, then the how-to popup's GOT IT once
/// its entrance is over, back on the board.
export async function playPastHowTo(page) {
  await tap(page, 'Button_PlayNow');
  await waitActive(page, 'HowtoplayUI');
  await page.waitForTimeout(600);
  await tap(page, 'Canvas/PanelManager/HowtoplayUI/Card/Button_Close');
  await page.waitForFunction(() => !window.rungle.inspect('HowtoplayUI').activeInHierarchy);
}

/// A fresh install served and opened on a phone, on its home screen. `prepare(page)` runs before
/// the page loads (to emulate a system setting, say). The caller closes `browser` and stops
/// `server`.
export async function openOnHome(chromium, device, prepare = async () => {}) {
  const server = await serve();
  const browser = await launch(chromium);
  const context = await phoneContext(browser, device);
  const page = await context.newPage();
  await prepare(page);
  const seen = watchConsole(page);
  await page.goto(server.url);
  await waitActive(page, 'HomeUI', 30000);
  return { server, browser, context, page, seen };
}

/// The same, played past the how-to popup onto level 1's board.
export async function openOnLevelOne(chromium, device, prepare = async () => {}) {
  const opened = await openOnHome(chromium, device, prepare);
  await playPastHowTo(opened.page);
  return opened;
}

export const distExists = () => existsSync(path.join(DIST, 'index.html'));

/// What a browser test needs that is not here, or null; `what` names the suite in the one line
/// printed when it is skipped.
export function missingForBrowser(chromium, what) {
  const missing = !distExists() ? 'no web bundle (bash scripts/web/build.sh)'
    : !chromium ? 'no playwright-core (npm ci --prefix tests/web)'
    : !findChromium() ? 'no chromium on PATH' : null;
  if (missing) console.log(`${what} skipped: ${missing}`);
  return missing;
}
