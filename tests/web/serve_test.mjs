// Tests of scripts/web/serve.mjs, the static server of the web build: it never serves outside its
// folder, sends the types browsers insist on, negotiates gzip, answers the connectivity probe and
// stops on SIGTERM. Runs the real script as a child process on a free port against a small folder.
//
//   node --test tests/web/                  (node 18 and 20; node 21 and later take no folder:)
//   node --test tests/web/serve_test.mjs
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import { gunzipSync, gzipSync } from "node:zlib";

const SERVER = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "scripts", "web", "serve.mjs");
const SECRET = "the secret outside the folder";
const SCRIPT = "console.log('rungle');\n".repeat(50);
const DATA = Buffer.from("word list and levels\n".repeat(200));

/// A folder like the web build's, inside a scratch folder that also holds what must never be served.
function makeFixture() {
  const scratch = mkdtempSync(join(tmpdir(), "rungle-serve-"));
  const dist = join(scratch, "dist");
  mkdirSync(join(dist, "sounds"), { recursive: true });
  mkdirSync(join(dist, "icons"));
  writeFileSync(join(scratch, "secret.txt"), SECRET);
  mkdirSync(join(scratch, "outside"));
  writeFileSync(join(scratch, "outside", "secret.txt"), SECRET);
  writeFileSync(join(dist, "index.html"), "<!doctype html><title>Rungle</title>\n");
  writeFileSync(join(dist, "rungle.js"), SCRIPT);
  writeFileSync(join(dist, "rungle.js.gz"), gzipSync(SCRIPT, { level: 9 }));
  writeFileSync(join(dist, "rungle.wasm"), Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]));
  writeFileSync(join(dist, "rungle.data"), DATA);
  writeFileSync(join(dist, "sw.js"), "self.addEventListener('fetch', () => {});\n");
  writeFileSync(join(dist, "sw.js.gz"), gzipSync("an older worker"));
  utimesSync(join(dist, "sw.js.gz"), new Date(2020, 0, 1), new Date(2020, 0, 1)); // left from an earlier build
  writeFileSync(join(dist, "precache.json"), '{"version":"x","files":["./"]}\n');
  writeFileSync(join(dist, "manifest.webmanifest"), '{"name":"Rungle"}\n');
  writeFileSync(join(dist, "icons", "icon-192.png"), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  writeFileSync(join(dist, "sounds", "theme.ogg"), Buffer.from("OggS fake"));
  symlinkSync(join(scratch, "secret.txt"), join(dist, "escape.txt"));
  symlinkSync(join(scratch, "outside"), join(dist, "escapedir"));
  symlinkSync(join(dist, "rungle.js"), join(dist, "alias.js")); // a link that stays inside is fine
  return { scratch, dist };
}

/// A raw request: the path is sent exactly as given (no normalisation of "..").
function fetchRaw(base, path, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = request(new URL(base), { method, path, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", reject);
    req.end();
  });
}

/// Starts the server on a free port; resolves to {child, base, firstLine}.
function startServer(dir, extra = []) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [SERVER, "--dir", dir, "--port", "0", "--host", "127.0.0.1", ...extra], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let out = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      const m = /^Rungle is served at (http:\/\/127\.0\.0\.1:\d+\/)$/m.exec(out);
      if (m) resolve({ child, base: m[1], firstLine: out.split("\n")[0] });
    });
    child.stderr.on("data", (chunk) => (out += chunk));
    child.on("exit", (code) => reject(new Error(`server exited (${code}) before listening: ${out}`)));
  });
}

describe("serve.mjs", () => {
  let fixture;
  let server;

  before(async () => {
    fixture = makeFixture();
    server = await startServer(fixture.dist);
  });

  after(() => {
    server?.child.kill("SIGTERM");
    rmSync(fixture.scratch, { recursive: true, force: true });
  });

  test("says where it serves", () => {
    assert.match(server.firstLine, /^Rungle is served at http:\/\/127\.0\.0\.1:\d+\/$/);
  });

  describe("never serves outside its folder", () => {
    const attempts = [
      ["plain ..", "/../secret.txt"],
      ["deep plain ..", "/sounds/../../secret.txt"],
      ["encoded dots", "/%2e%2e/secret.txt"],
      ["encoded dots, upper case", "/%2E%2E/secret.txt"],
      ["encoded slash", "/..%2fsecret.txt"],
      ["all encoded", "/%2e%2e%2fsecret.txt"],
      ["encoded backslash", "/..%5csecret.txt"],
      ["double-encoded is only a strange name", "/%252e%252e/secret.txt"],
      ["NUL byte", "/index.html%00.png"],
      ["malformed escape", "/%e0%a4%a"],
      ["symlink to a file outside", "/escape.txt"],
      ["symlink to a folder outside", "/escapedir/secret.txt"],
    ];
    for (const [name, path] of attempts) {
      test(name, async () => {
        const res = await fetchRaw(server.base, path);
        assert.ok(res.status === 403 || res.status === 404, `${path}: expected 403 or 404, got ${res.status}`);
        assert.ok(!res.body.toString().includes(SECRET), `${path}: the secret was served`);
      });
    }
    test("traversal is refused outright, not looked up", async () => {
      for (const path of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/escape.txt", "/escapedir/secret.txt"]) {
        assert.equal((await fetchRaw(server.base, path)).status, 403, path);
      }
    });
    test("a symlink that stays inside is served", async () => {
      const res = await fetchRaw(server.base, "/alias.js");
      assert.equal(res.status, 200);
      assert.equal(res.body.toString(), SCRIPT);
    });
  });

  describe("content types", () => {
    const types = [
      ["/rungle.wasm", "application/wasm"],
      ["/rungle.js", "text/javascript; charset=utf-8"],
      ["/rungle.data", "application/octet-stream"],
      ["/manifest.webmanifest", "application/manifest+json; charset=utf-8"],
      ["/precache.json", "application/json; charset=utf-8"],
      ["/index.html", "text/html; charset=utf-8"],
      ["/", "text/html; charset=utf-8"],
      ["/icons/icon-192.png", "image/png"],
      ["/sounds/theme.ogg", "audio/ogg"],
    ];
    for (const [path, type] of types) {
      test(`${path} is ${type}`, async () => {
        const res = await fetchRaw(server.base, path);
        assert.equal(res.status, 200);
        assert.equal(res.headers["content-type"], type);
      });
    }
  });

  describe("gzip", () => {
    test("the .gz beside a file is sent, byte for byte, to a client that accepts gzip", async () => {
      const res = await fetchRaw(server.base, "/rungle.js", { headers: { "Accept-Encoding": "gzip, deflate, br" } });
      assert.equal(res.headers["content-encoding"], "gzip");
      assert.equal(res.headers["content-type"], "text/javascript; charset=utf-8");
      assert.deepEqual(res.body, gzipSync(SCRIPT, { level: 9 }));
      assert.equal(Number(res.headers["content-length"]), res.body.length);
      assert.match(res.headers.vary, /Accept-Encoding/);
    });
    const identity = [
      ["no Accept-Encoding", {}],
      ["gzip refused with q=0", { "Accept-Encoding": "gzip;q=0, br" }],
      ["only br", { "Accept-Encoding": "br" }],
    ];
    for (const [name, headers] of identity) {
      test(`plain bytes with ${name}`, async () => {
        const res = await fetchRaw(server.base, "/rungle.js", { headers });
        assert.equal(res.headers["content-encoding"], undefined);
        assert.equal(res.body.toString(), SCRIPT);
      });
    }
    test("a .data file without a .gz is gzipped on the fly", async () => {
      const res = await fetchRaw(server.base, "/rungle.data", { headers: { "Accept-Encoding": "gzip" } });
      assert.equal(res.headers["content-encoding"], "gzip");
      assert.deepEqual(gunzipSync(res.body), DATA);
    });
    test("a .gz older than its original is not sent", async () => {
      const res = await fetchRaw(server.base, "/sw.js", { headers: { "Accept-Encoding": "gzip" } });
      assert.equal(res.headers["content-encoding"], "gzip");
      assert.equal(gunzipSync(res.body).toString(), "self.addEventListener('fetch', () => {});\n");
    });
    test("a PNG is never gzipped", async () => {
      const res = await fetchRaw(server.base, "/icons/icon-192.png", { headers: { "Accept-Encoding": "gzip" } });
      assert.equal(res.headers["content-encoding"], undefined);
    });
  });

  describe("probe and caching", () => {
    for (const path of ["/probe", "/some/where/probe", "/probe?t=123"]) {
      test(`${path} answers 204, not stored`, async () => {
        const res = await fetchRaw(server.base, path);
        assert.equal(res.status, 204);
        assert.equal(res.headers["cache-control"], "no-store");
        assert.equal(res.body.length, 0);
      });
    }
    for (const path of ["/", "/index.html", "/sw.js", "/precache.json", "/manifest.webmanifest"]) {
      test(`${path} must be revalidated`, async () => {
        assert.equal((await fetchRaw(server.base, path)).headers["cache-control"], "no-cache");
      });
    }
    test("a missing file is 404", async () => {
      assert.equal((await fetchRaw(server.base, "/nothing.js")).status, 404);
    });
    test("a folder without its slash is redirected", async () => {
      const res = await fetchRaw(server.base, "/sounds");
      assert.equal(res.status, 301);
      assert.equal(res.headers.location, "/sounds/");
    });
    test("a range of the music is sent as 206", async () => {
      const res = await fetchRaw(server.base, "/sounds/theme.ogg", { headers: { Range: "bytes=0-3" } });
      assert.equal(res.status, 206);
      assert.equal(res.body.toString(), "OggS");
      assert.equal(res.headers["content-range"], "bytes 0-3/9");
    });
  });

  test("stops on SIGTERM", async () => {
    const own = await startServer(fixture.dist);
    const exited = new Promise((resolve) => own.child.on("exit", (code, signal) => resolve({ code, signal })));
    own.child.kill("SIGTERM");
    assert.deepEqual(await exited, { code: 0, signal: null });
  });

  test("logs one line per request only with --verbose", async () => {
    const quiet = await startServer(fixture.dist);
    const loud = await startServer(fixture.dist, ["--verbose"]);
    let quietOut = "";
    let loudOut = "";
    quiet.child.stdout.on("data", (c) => (quietOut += c));
    loud.child.stdout.on("data", (c) => (loudOut += c));
    await fetchRaw(quiet.base, "/rungle.wasm");
    await fetchRaw(loud.base, "/rungle.wasm");
    // The line is written once the answer has gone out, which on a busy machine can be after the
    // client has it all: wait for it (a few seconds at most) before stopping the servers.
    for (const until = Date.now() + 5000; !/^GET \/rungle\.wasm 200 /m.test(loudOut) && Date.now() < until;) {
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    // Everything a child printed has arrived once its output has closed.
    const closed = [quiet, loud].map(({ child }) => new Promise((resolve) => child.on("close", resolve)));
    quiet.child.kill("SIGTERM");
    loud.child.kill("SIGTERM");
    await Promise.all(closed);
    assert.equal(quietOut, "");
    assert.match(loudOut, /^GET \/rungle\.wasm 200 /m);
  });
});
