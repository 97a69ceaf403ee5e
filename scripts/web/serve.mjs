#!/usr/bin/env node
// serve.mjs: a static file server for the web build's folder, for playing and testing on this
// machine or on a phone on the same network. Node 18 or later, no packages.
//
//   node scripts/web/serve.mjs [--dir build/web/dist] [--port 8080] [--host 127.0.0.1] [--verbose]
//
// - Types the browser insists on: application/wasm, application/manifest+json, text/javascript.
// - X.gz beside X (and not older than X) is sent as X with "Content-Encoding: gzip" to a client
//   that accepts gzip; text, wasm and .data files without one are gzipped on the fly.
// - index.html, sw.js, precache.json and the manifest are sent with "Cache-Control: no-cache"
//   (the service worker versions everything else).
// - Any path ending in /probe answers 204 with "Cache-Control: no-store": the game's
//   connectivity check.
// - Nothing outside the folder is served: a ".." segment (plain or encoded) is refused with 403,
//   and so is a file or folder whose real path (symbolic links resolved) leaves the folder.
// - One log line per request with --verbose. Stops on SIGINT and SIGTERM.
// It does not know what is in the folder; it is not meant to face the internet.
import { createReadStream, promises as fs } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { createGzip } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
  ".mp3": "audio/mpeg",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
};
const FALLBACK_TYPE = "application/octet-stream";
/// Extensions gzipped on the fly when no .gz sits beside them.
const COMPRESSIBLE = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".data", ".svg", ".txt"]);
/// Files that must be revalidated at every load: the page, the worker and the lists that version the rest.
const NO_CACHE = new Set(["index.html", "sw.js", "precache.json", "manifest.webmanifest"]);

export function contentType(path) {
  return TYPES[extname(path).toLowerCase()] || FALLBACK_TYPE;
}

/// True when the Accept-Encoding header allows gzip (and does not give it q=0).
export function acceptsGzip(header) {
  if (!header) return false;
  for (const part of header.split(",")) {
    const [coding, ...params] = part.trim().toLowerCase().split(";");
    if (coding !== "gzip" && coding !== "*") continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    return !q || Number(q.slice(2)) > 0;
  }
  return false;
}

/// The decoded path segments of a request target, or null when it must be refused (malformed
/// escapes, "..", NUL bytes, backslashes).
export function safeSegments(target) {
  const raw = target.split("?")[0].split("#")[0];
  if (!raw.startsWith("/")) return null;
  const segments = [];
  for (const piece of raw.split("/")) {
    let part;
    try {
      part = decodeURIComponent(piece);
    } catch {
      return null;
    }
    if (part === ".." || part.includes("\0") || part.includes("\\")) return null;
    // An encoded slash would smuggle a separator (and ".." after it) into one segment.
    if (part.includes("/")) {
      if (part.split("/").includes("..")) return null;
    }
    if (part === "" || part === ".") continue;
    segments.push(part);
  }
  return segments;
}

function inside(root, real) {
  return real === root || real.startsWith(root + sep);
}

/// Starts serving `dir`; resolves to the listening server.
export async function startServer({ dir, port = 8080, host = "127.0.0.1", verbose = false, log = console.log }) {
  const root = await fs.realpath(resolve(dir));
  if (!(await fs.stat(root)).isDirectory()) throw new Error(`${dir} is not a folder`);

  /// The real path of a file under the root, null if there is none, false if it leaves the root.
  async function locate(segments) {
    let real;
    try {
      real = await fs.realpath(join(root, ...segments));
    } catch {
      return null;
    }
    return inside(root, real) ? real : false;
  }

  async function handle(req, res) {
    const target = req.url || "/";
    const query = target.includes("?") ? new URLSearchParams(target.slice(target.indexOf("?") + 1)) : null;
    const segments = safeSegments(target);
    if (!segments) return plain(res, 403, "Forbidden\n");
    if (segments.length && segments[segments.length - 1] === "probe") {
      res.writeHead(204, { "Cache-Control": "no-store" });
      return res.end();
    }
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.setHeader("Allow", "GET, HEAD");
      return plain(res, 405, "Method Not Allowed\n");
    }
    let served = segments; // the segments of the file sent: a folder's index.html for a folder
    let real = await locate(served);
    if (real === false) return plain(res, 403, "Forbidden\n");
    if (real === null) return plain(res, 404, "Not Found\n");
    let stat = await fs.stat(real);
    if (stat.isDirectory()) {
      const path = target.split("?")[0];
      if (!path.endsWith("/")) {
        res.writeHead(301, { Location: path + "/" + target.slice(path.length) });
        return res.end();
      }
      served = [...segments, "index.html"];
      real = await locate(served);
      if (real === false) return plain(res, 403, "Forbidden\n");
      if (real === null) return plain(res, 404, "Not Found\n");
      stat = await fs.stat(real);
    }
    if (!stat.isFile()) return plain(res, 404, "Not Found\n");

    const name = served[served.length - 1];
    const headers = {
      "Content-Type": contentType(real),
      "Last-Modified": stat.mtime.toUTCString(),
      ETag: `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`,
      "Accept-Ranges": "bytes",
      Vary: "Accept-Encoding",
    };
    if (NO_CACHE.has(name)) headers["Cache-Control"] = "no-cache";
    if (query && query.has("probe")) headers["Cache-Control"] = "no-store";

    const range = req.headers.range;
    const gzip = !range && acceptsGzip(req.headers["accept-encoding"]);
    let body = real;
    let encoded = false;
    if (gzip) {
      const sibling = await locate([...served.slice(0, -1), name + ".gz"]);
      const gzStat = sibling ? await fs.stat(sibling) : null;
      // A .gz older than its original is left over from an earlier build: not sent.
      if (gzStat && gzStat.isFile() && gzStat.mtimeMs >= stat.mtimeMs) {
        body = sibling;
        encoded = true;
        headers["Content-Encoding"] = "gzip";
        headers["Content-Length"] = gzStat.size;
        headers.ETag = `"gz-${gzStat.size.toString(16)}-${Math.floor(gzStat.mtimeMs).toString(16)}"`;
      }
    }
    if (req.headers["if-none-match"] === headers.ETag) {
      res.writeHead(304, { ETag: headers.ETag, ...(headers["Cache-Control"] ? { "Cache-Control": headers["Cache-Control"] } : {}) });
      return res.end();
    }
    if (range) return sendRange(req, res, real, stat.size, range, headers);
    const onTheFly = gzip && !encoded && COMPRESSIBLE.has(extname(real).toLowerCase());
    if (onTheFly) headers["Content-Encoding"] = "gzip";
    else if (!encoded) headers["Content-Length"] = stat.size;
    for (const [key, value] of Object.entries(headers)) res.setHeader(key, value);
    res.writeHead(200);
    if (req.method === "HEAD") return res.end();
    const stream = createReadStream(body);
    stream.on("error", () => res.destroy());
    if (onTheFly) stream.pipe(createGzip()).pipe(res);
    else stream.pipe(res);
  }

  const server = createServer((req, res) => {
    const started = process.hrtime.bigint();
    if (verbose) {
      res.on("finish", () => {
        const ms = Number(process.hrtime.bigint() - started) / 1e6;
        const enc = res.getHeader("content-encoding") ? ` ${res.getHeader("content-encoding")}` : "";
        log(`${req.method} ${req.url} ${res.statusCode}${enc} ${ms.toFixed(1)} ms`);
      });
    }
    handle(req, res).catch((error) => {
      if (verbose) log(`serve: ${req.method} ${req.url}: ${error.message}`);
      if (!res.headersSent) plain(res, 500, "Internal Server Error\n");
      else res.destroy();
    });
  });
  await new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => {
      server.off("error", fail);
      ok();
    });
  });
  return server;
}

function sendRange(req, res, file, size, range, headers) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(range.trim());
  let start = 0;
  let end = size - 1;
  if (m && m[1] !== "") {
    start = Number(m[1]);
    if (m[2] !== "") end = Math.min(Number(m[2]), size - 1);
  } else if (m && m[2] !== "") {
    start = Math.max(0, size - Number(m[2]));
  }
  if (!m || start > end || start >= size) {
    res.writeHead(416, { "Content-Range": `bytes */${size}` });
    return res.end();
  }
  delete headers["Content-Encoding"];
  for (const [key, value] of Object.entries(headers)) res.setHeader(key, value);
  res.setHeader("Content-Range", `bytes ${start}-${end}/${size}`);
  res.setHeader("Content-Length", end - start + 1);
  res.writeHead(206);
  if (req.method === "HEAD") return res.end();
  createReadStream(file, { start, end }).on("error", () => res.destroy()).pipe(res);
}

function plain(res, status, text) {
  res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", "Content-Length": Buffer.byteLength(text) });
  res.end(text);
}

/// The machine's IPv4 addresses other than loopback, for a phone on the same network.
function lanAddresses() {
  const out = [];
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list || []) if ((a.family === "IPv4" || a.family === 4) && !a.internal) out.push(a.address);
  }
  return out;
}

function parseArgs(argv) {
  const options = { dir: "build/web/dist", port: 8080, host: "127.0.0.1", verbose: false };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${arg} needs a value`);
      return argv[++i];
    };
    if (arg === "--dir") options.dir = value();
    else if (arg === "--port") options.port = Number(value());
    else if (arg === "--host") options.host = value();
    else if (arg === "--verbose") options.verbose = true;
    else if (arg === "--help" || arg === "-h") options.help = true;
    else throw new Error(`unknown argument ${arg}`);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error("--port takes 0..65535");
  return options;
}

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}\nusage: node scripts/web/serve.mjs [--dir DIR] [--port N] [--host H] [--verbose]`);
    return 2;
  }
  if (options.help) {
    console.log("usage: node scripts/web/serve.mjs [--dir DIR] [--port N] [--host H] [--verbose]");
    return 0;
  }
  let server;
  try {
    server = await startServer(options);
  } catch (error) {
    const why = error.code === "ENOENT" ? `no folder ${options.dir} (build it first: bash scripts/web/build.sh)`
      : error.code === "EADDRINUSE" ? `port ${options.port} on ${options.host} is taken; pick another with --port`
      : error.message;
    console.error(`serve: ${why}`);
    return 1;
  }
  // The handlers come before the address is printed: whoever waits for that line may stop us at once.
  const stop = (signal) => {
    if (options.verbose) console.log(`serve: ${signal}, stopping`);
    server.close(() => process.exit(0));
    server.closeAllConnections?.();
  };
  process.once("SIGINT", stop);
  process.once("SIGTERM", stop);
  const port = server.address().port;
  const any = options.host === "0.0.0.0" || options.host === "::";
  const shown = any ? "127.0.0.1" : options.host.includes(":") ? `[${options.host}]` : options.host;
  console.log(`Rungle is served at http://${shown}:${port}/`);
  if (any) for (const address of lanAddresses()) console.log(`  on this network: http://${address}:${port}/`);
  return undefined;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  main().then((code) => {
    if (code !== undefined) process.exitCode = code;
  });
}
