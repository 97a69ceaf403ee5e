// sw.js: the service worker that makes the web build play offline. It precaches one version of
// the bundle (the files listed by precache.json, written by tools/make_precache.mjs), serves
// same-origin GETs cache-first with a network fallback, caches what is fetched later (the music),
// and updates without breaking a game in progress. It knows nothing of the game.
//
// Versions. tools/make_precache.mjs stamps the bundle's version into the VERSION line below in the
// dist folder's copy, so a new bundle is a new sw.js byte for byte and the browser installs it as a
// new worker. Each version has its own cache, "rungle-<version>".
//
// Updates. A new worker precaches into its own cache and then waits: it never skips waiting by
// itself, so a page that is running keeps being served by the old worker from the old cache. It
// becomes active when every page of the old version has closed, or when a page posts
// {type: "activate-update"} to it (registration.waiting.postMessage(...)); the page then reloads
// on "controllerchange". Old caches are deleted only when the new version activates.
//
// Not cached: anything but a GET, other origins, and the connectivity check (a path ending in
// "/probe" or a "probe" query parameter), which always goes to the network so that it sees a
// real offline.

/// The bundle's version; the placeholder stays in an unstamped copy (then the cache is
/// "rungle-unversioned" and precache.json's list is used as it is).
const VERSION = "__RUNGLE_PRECACHE_VERSION__";
const UNSTAMPED = VERSION.startsWith("__");
const CACHE_PREFIX = "rungle-";
const CACHE = CACHE_PREFIX + (UNSTAMPED ? "unversioned" : VERSION);
const PRECACHE_LIST = "precache.json";

/// A URL inside this worker's scope, for a path relative to it ("./", "rungle.js").
function inScope(path) {
  return new URL(path, self.registration.scope).href;
}

function isProbe(url) {
  return url.pathname.endsWith("/probe") || url.searchParams.has("probe");
}

self.addEventListener("install", (event) => {
  event.waitUntil(precache());
});

async function precache() {
  const reply = await fetch(inScope(PRECACHE_LIST), { cache: "no-store" });
  if (!reply.ok) throw new Error(`sw: cannot read ${PRECACHE_LIST} (HTTP ${reply.status}), not installing`);
  const list = await reply.json();
  if (!UNSTAMPED && list.version !== VERSION) {
    // The folder changed between this sw.js and its list (a deploy in progress): install nothing,
    // the browser tries again at its next update check.
    throw new Error(`sw: ${PRECACHE_LIST} is version ${list.version}, this worker is ${VERSION}; not installing`);
  }
  const cache = await caches.open(CACHE);
  // cache: "no-cache" revalidates with the server: a file the page has just downloaded answers
  // 304 and is taken from the browser's cache (the first visit does not download the bundle
  // twice), while a file of the previous version is never taken for this one. addAll stores all
  // or nothing: a failed file fails the install.
  await cache.addAll(list.files.map((path) => new Request(inScope(path), { cache: "no-cache" })));
}

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const names = await caches.keys();
      await Promise.all(names.filter((n) => n.startsWith(CACHE_PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
      // The very first install controls the page that registered it, so the files that page
      // fetches later are cached too. After an update no page of the old version is left
      // uncontrolled, so this changes nothing then.
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("message", (event) => {
  const type = event.data && event.data.type;
  if (type === "activate-update") {
    // Only a waiting worker has anything to skip; an active one ignores it.
    self.skipWaiting();
  } else if (type === "version") {
    const reply = { type: "version", version: VERSION, cache: CACHE, state: self.serviceWorker ? self.serviceWorker.state : "" };
    if (event.ports && event.ports[0]) event.ports[0].postMessage(reply);
    else if (event.source) event.source.postMessage(reply);
  }
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (isProbe(url)) return; // not answered here: the browser's own network request
  if (request.mode === "navigate") {
    event.respondWith(navigate(request));
  } else {
    event.respondWith(cacheFirst(request));
  }
});

/// A page load: the cached page of this version (so the page and its files always match), else
/// the network, else (offline) the cached index.html.
async function navigate(request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(request, { ignoreSearch: true, ignoreVary: true });
  if (cached) return cached;
  try {
    return await fetch(request);
  } catch (error) {
    const page = (await cache.match(inScope("index.html"), { ignoreVary: true })) || (await cache.match(inScope("./"), { ignoreVary: true }));
    if (page) return page;
    throw error;
  }
}

/// Any other same-origin GET: this version's cache, else the network, keeping a good answer.
async function cacheFirst(request) {
  const cache = await caches.open(CACHE);
  const range = request.headers.get("range");
  // A range request (an <audio> element) is matched against the whole file.
  const whole = range ? new Request(request.url, { credentials: request.credentials }) : request;
  let response = await cache.match(whole, { ignoreVary: true });
  if (!response) {
    response = await fetch(whole);
    if (response.ok && response.status === 200 && response.type === "basic" && !noStore(response)) {
      await cache.put(whole, response.clone());
    }
  }
  return range && response.status === 200 ? slice(response, range) : response;
}

function noStore(response) {
  return /(^|,)\s*no-store\b/i.test(response.headers.get("cache-control") || "");
}

/// The part of a whole response that a "Range: bytes=a-b" header asks for, as a 206.
async function slice(response, range) {
  const body = await response.arrayBuffer();
  const size = body.byteLength;
  const m = /^bytes=(\d*)-(\d*)$/.exec(range.trim());
  let start = 0;
  let end = size - 1;
  if (m && m[1] !== "") {
    start = Number(m[1]);
    if (m[2] !== "") end = Math.min(Number(m[2]), size - 1);
  } else if (m && m[2] !== "") {
    start = Math.max(0, size - Number(m[2])); // "bytes=-n": the last n bytes
  }
  if (!m || start > end) {
    return new Response(null, { status: 416, headers: { "Content-Range": `bytes */${size}` } });
  }
  const headers = new Headers(response.headers);
  headers.delete("content-encoding");
  headers.set("Content-Range", `bytes ${start}-${end}/${size}`);
  headers.set("Content-Length", String(end - start + 1));
  return new Response(body.slice(start, end + 1), { status: 206, statusText: "Partial Content", headers });
}
