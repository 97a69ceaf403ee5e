#!/usr/bin/env node
// make_precache.mjs: writes DIR/precache.json, the list of files the service worker precaches,
// and stamps its version into DIR/sw.js.
//
//   node tools/make_precache.mjs build/web/dist
//
// The list is "./" and then every file under DIR (paths relative to DIR, "/"-separated, URL
// encoded), except precache.json itself, sw.js, source maps (*.map), precompressed copies (*.gz,
// the server's business) and dot files. The version is the first 16 hex digits of a SHA-256 over
// each listed file's path and the SHA-256 of its contents, so it changes exactly when a listed
// file changes. sw.js's `const VERSION = "...";` line gets the version, which makes a new bundle a
// new worker to the browser. Running it again on the same folder writes the same bytes.
// Node 18 or later, no packages.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync, existsSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { pathToFileURL } from "node:url";

const LIST = "precache.json";
const WORKER = "sw.js";
const VERSION_LINE = /^const VERSION = "[^"\n]*";$/m;

/// True for a path (relative, "/"-separated) that stays out of the list.
export function isExcluded(path) {
  const name = path.split("/").pop();
  return path === LIST || path === WORKER || name.startsWith(".") || name.endsWith(".map") || name.endsWith(".gz");
}

function walk(dir, root, out) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const full = join(dir, entry.name);
    if (entry.isDirectory()) walk(full, root, out);
    else if (entry.isFile()) out.push(relative(root, full).split(sep).join("/"));
  }
  return out;
}

/// The list and version of `dir`: {version, files}.
export function makePrecache(dir) {
  const paths = walk(dir, dir, [])
    .filter((p) => !isExcluded(p))
    .sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  const total = createHash("sha256");
  for (const path of paths) {
    const digest = createHash("sha256").update(readFileSync(join(dir, path))).digest("hex");
    total.update(`${path}\0${digest}\n`);
  }
  const version = total.digest("hex").slice(0, 16);
  const urls = paths.map((p) => p.split("/").map(encodeURIComponent).join("/"));
  // index.html right after "./": the page first, then its files.
  urls.sort((a, b) => (a === "index.html" ? -1 : b === "index.html" ? 1 : 0));
  return { version, files: ["./", ...urls] };
}

function main(argv) {
  const dir = argv[0];
  if (!dir || argv.length > 1 || dir.startsWith("-")) {
    console.error("usage: node tools/make_precache.mjs DIR");
    return 2;
  }
  if (!existsSync(join(dir, "index.html"))) {
    console.error(`make_precache: ${dir} has no index.html; is it the dist folder?`);
    return 1;
  }
  const list = makePrecache(dir);
  writeFileSync(join(dir, LIST), JSON.stringify(list, null, 2) + "\n");
  const worker = join(dir, WORKER);
  if (existsSync(worker)) {
    const text = readFileSync(worker, "utf8");
    if (!VERSION_LINE.test(text)) {
      console.error(`make_precache: ${worker} has no 'const VERSION = "...";' line to stamp`);
      return 1;
    }
    writeFileSync(worker, text.replace(VERSION_LINE, `const VERSION = "${list.version}";`));
  } else {
    console.error(`make_precache: no ${WORKER} in ${dir}; the list is written but nothing will read it`);
  }
  console.log(`precache ${list.version}: ${list.files.length} entries`);
  return 0;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) process.exitCode = main(process.argv.slice(2));
