// The page's preference store, run through the web build's headless driver under node (where a
// JSON file stands in for localStorage): a transaction the tab died inside is applied at the
// next start, and a value that cannot be read is left out with a line. Skips with one line when
// the web build is missing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { ROOT } from './harness.mjs';

const WEB = path.join(ROOT, 'build/web');
const DRIVER = path.join(WEB, 'rungle_node.js');
const missing = existsSync(DRIVER) ? null : 'no web build (bash scripts/web/build.sh)';
if (missing) console.log(`web store tests skipped: ${missing}`);

function run(store, script) {
  const data = mkdtempSync(path.join(os.tmpdir(), 'rungle-store-'));
  try {
    writeFileSync(path.join(data, 'prefs.db.json'), JSON.stringify(store));
    writeFileSync(path.join(data, 'script.rgs'), script);
    const r = spawnSync(process.execPath, [DRIVER, '--headless', '--quiet', '--data', data, '--script', path.join(data, 'script.rgs')],
      { env: { ...process.env, RUNGLE_ASSETS: path.join(WEB, 'assets') }, encoding: 'utf8' });
    return { status: r.status, out: r.stdout + r.stderr };
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

test('a transaction left half-done by a closed tab is applied at the next start', { skip: missing ?? false }, () => {
  const r = run({
    'pref/GEM': 'i100',
    'pref-journal': JSON.stringify([['GEM', 'i300'], ['LOCK_1_Rungle', 'i2'], ['start_coin', null]]),
    'pref/start_coin': 'i1',
  }, 'expect-pref GEM 300\nexpect-pref LOCK_1_Rungle 2\nexpect-pref start_coin (none)\nexpect-log unfinished transaction applied\n');
  assert.equal(r.status, 0, r.out);
});

test('a stored value that cannot be read is left out with a line, the others stay', { skip: missing ?? false }, () => {
  const r = run({ 'pref/GEM': 'i250', 'pref/Music': 'i99999999999', 'pref/SoundOn': 'x1' },
    'expect-pref GEM 250\nexpect-pref Music (none)\nexpect-log stored value of \'SoundOn\' is unreadable\n');
  assert.equal(r.status, 0, r.out);
});
