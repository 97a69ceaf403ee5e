// The browser side of the web backend: storage that outlives the tab, fetch, audio, input and the
// page's services. Linked with --js-library; every function here is called from C++ through
// WebJs.h, and calls back into C++ only through the exported rungle_web_* functions.
//
// Runs in two places: a page (localStorage, the canvas, Web Audio) and node, where the headless
// driver runs the end-to-end scripts (a JSON file stands in for localStorage there).

mergeInto(LibraryManager.library, {
  // ---- storage -----------------------------------------------------------------------------
  // Values are byte strings (one char per byte) under "rungle/" keys. localStorage writes are
  // synchronous, so a value set just before the tab dies is kept.
  $RungleStore: {
    prefix: 'rungle/',
    node: null,  // {file, data} under node
    backend: function () {
      if (RungleStore.node) return RungleStore.node;
      try {
        if (typeof localStorage !== 'undefined' && localStorage) return null;
      } catch (e) { /* storage blocked (private mode): fall through to memory */ }
      RungleStore.node = {file: null, data: {}};
      return RungleStore.node;
    },
    get: function (key) {
      var b = RungleStore.backend();
      if (!b) return localStorage.getItem(RungleStore.prefix + key);
      return Object.prototype.hasOwnProperty.call(b.data, key) ? b.data[key] : null;
    },
    set: function (key, value) {
      var b = RungleStore.backend();
      if (!b) {
        localStorage.setItem(RungleStore.prefix + key, value);
        return;
      }
      b.data[key] = value;
      RungleStore.save();
    },
    remove: function (key) {
      var b = RungleStore.backend();
      if (!b) {
        localStorage.removeItem(RungleStore.prefix + key);
        return;
      }
      delete b.data[key];
      RungleStore.save();
    },
    keys: function (prefix) {
      var out = [];
      var b = RungleStore.backend();
      if (!b) {
        for (var i = 0; i < localStorage.length; ++i) {
          var k = localStorage.key(i);
          if (k && k.indexOf(RungleStore.prefix + prefix) === 0) out.push(k.substring(RungleStore.prefix.length));
        }
      } else {
        for (var key in b.data) if (key.indexOf(prefix) === 0) out.push(key);
      }
      return out.sort();
    },
    save: function () {
      var b = RungleStore.node;
      if (!b || !b.file) return;
      var fs = require('fs');
      fs.writeFileSync(b.file + '.tmp', JSON.stringify(b.data));
      fs.renameSync(b.file + '.tmp', b.file);
    },
    bytesToString: function (ptr, len) {
      var s = '';
      for (var i = 0; i < len; i += 8192)
        s += String.fromCharCode.apply(null, HEAPU8.subarray(ptr + i, ptr + Math.min(len, i + 8192)));
      return s;
    },
    stringToHeap: function (s, outPtr) {
      var ptr = _malloc(s.length + 1);
      for (var i = 0; i < s.length; ++i) HEAPU8[ptr + i] = s.charCodeAt(i) & 255;
      HEAPU8[ptr + s.length] = 0;
      HEAP32[outPtr >> 2] = ptr;
      return s.length;
    },
  },

  rungle_store_open__deps: ['$RungleStore'],
  rungle_store_open: function (nodeFile) {
    if (!ENVIRONMENT_IS_NODE) return;
    var file = UTF8ToString(nodeFile);
    var data = {};
    try {
      data = JSON.parse(require('fs').readFileSync(file, 'latin1'));
      if (!data || typeof data !== 'object' || Array.isArray(data)) throw new Error('not an object');
    } catch (e) {
      if (e.code !== 'ENOENT') console.error('store: ' + file + ' is unreadable (' + e.message + '); starting empty');
      data = {};
    }
    RungleStore.node = {file: file, data: data};
  },
  rungle_store_persistent__deps: ['$RungleStore'],
  rungle_store_persistent: function () {
    var b = RungleStore.backend();
    return !b || b.file ? 1 : 0;
  },
  rungle_store_get__deps: ['$RungleStore', 'malloc'],
  rungle_store_get: function (key, outPtr) {
    var v = RungleStore.get(UTF8ToString(key));
    if (v === null || v === undefined) return -1;
    return RungleStore.stringToHeap(v, outPtr);
  },
  rungle_store_set__deps: ['$RungleStore'],
  rungle_store_set: function (key, ptr, len) {
    try {
      RungleStore.set(UTF8ToString(key), RungleStore.bytesToString(ptr, len));
      return 1;
    } catch (e) {
      console.warn('store: cannot keep ' + UTF8ToString(key) + ' (' + e.message + ')');
      return 0;
    }
  },
  rungle_store_remove__deps: ['$RungleStore'],
  rungle_store_remove: function (key) {
    try { RungleStore.remove(UTF8ToString(key)); } catch (e) { /* nothing kept, nothing lost */ }
  },
  rungle_store_keys__deps: ['$RungleStore', 'malloc'],
  rungle_store_keys: function (prefix, outPtr) {
    return RungleStore.stringToHeap(RungleStore.keys(UTF8ToString(prefix)).join('\n'), outPtr);
  },

  // ---- fetch -------------------------------------------------------------------------------
  $RungleFetch: {next: 1, live: {}},
  rungle_fetch_start__deps: ['$RungleFetch', '$RunglePage'],
  rungle_fetch_start: function (urlPtr, bodyPtr, bodyLen, timeoutSec) {
    var id = RungleFetch.next++;
    var url = UTF8ToString(urlPtr);
    var controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var entry = {controller: controller, timer: 0};
    RungleFetch.live[id] = entry;
    var init = {cache: 'no-store', signal: controller ? controller.signal : undefined};
    if (bodyPtr) {
      init.method = 'POST';
      init.headers = {'Content-Type': 'application/json'};
      init.body = UTF8ToString(bodyPtr, bodyLen);
    }
    var finish = function (status, body, headers, error) {
      if (!RungleFetch.live[id]) return;
      delete RungleFetch.live[id];
      clearTimeout(entry.timer);
      var b = allocateUTF8(body || ''), h = allocateUTF8(headers || ''), e = allocateUTF8(error || '');
      _rungle_web_fetch_done(id, status, b, lengthBytesUTF8(body || ''), h, e);
      _free(b); _free(h); _free(e);
      if (typeof RunglePage !== 'undefined' && RunglePage.canvas) RunglePage.wake();
    };
    if (timeoutSec > 0 && controller)
      entry.timer = setTimeout(function () { controller.abort(); finish(0, '', '', 'timed out'); }, timeoutSec * 1000);
    var received = 0;
    try {
      fetch(new URL(url, typeof location !== 'undefined' ? location.href : undefined).href, init).then(function (response) {
        var headers = '';
        response.headers.forEach(function (value, name) { headers += name + ': ' + value + '\n'; });
        if (!response.body || !response.body.getReader) {
          return response.text().then(function (text) { finish(response.status, text, headers, ''); });
        }
        var reader = response.body.getReader(), chunks = [];
        var pump = function () {
          return reader.read().then(function (r) {
            if (r.done) {
              var text = new TextDecoder().decode(concatChunks(chunks, received));
              finish(response.status, text, headers, '');
              return;
            }
            chunks.push(r.value);
            received += r.value.length;
            if (RungleFetch.live[id]) _rungle_web_fetch_progress(id, received);
            return pump();
          });
        };
        var concatChunks = function (list, total) {
          var all = new Uint8Array(total), at = 0;
          list.forEach(function (c) { all.set(c, at); at += c.length; });
          return all;
        };
        return pump();
      }).catch(function (e) { finish(0, '', '', String(e && e.message || e)); });
    } catch (e) {
      setTimeout(function () { finish(0, '', '', String(e && e.message || e)); }, 0);
    }
    return id;
  },
  rungle_fetch_abort__deps: ['$RungleFetch'],
  rungle_fetch_abort: function (id) {
    var entry = RungleFetch.live[id];
    if (!entry) return;
    delete RungleFetch.live[id];
    clearTimeout(entry.timer);
    if (entry.controller) entry.controller.abort();
  },

  // ---- the page's services ------------------------------------------------------------------
  rungle_online: function () {
    return (typeof navigator === 'undefined' || navigator.onLine !== false) ? 1 : 0;
  },
  rungle_open_url: function (urlPtr) {
    if (typeof window === 'undefined') return 0;
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener,noreferrer');
    return 1;
  },
  // Web Share where the browser has it, else the clipboard. Both need the tap that asked for it,
  // which the browser still counts as recent when the game acts on it in the next frame. How it
  // ended goes back to the game as rungle_web_share_done(id, result, sheet): result 0 completed,
  // 1 dismissed, 2 failed; sheet 1 when the share sheet had it.
  rungle_share_text: function (textPtr, id) {
    var text = UTF8ToString(textPtr);
    if (typeof navigator === 'undefined') return 0;
    var answer = function (result, sheet) { _rungle_web_share_done(id, result, sheet); };
    var copy = function () {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return answer(2, 0);
      navigator.clipboard.writeText(text).then(function () { answer(0, 0); }, function (e) {
        console.warn('share: clipboard refused (' + e.message + ')');
        answer(2, 0);
      });
    };
    if (navigator.share) {
      navigator.share({text: text}).then(function () { answer(0, 1); }, function (e) {
        if (e && e.name === 'AbortError') answer(1, 1);
        else copy();
      });
      return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      copy();
      return 1;
    }
    return 0;
  },
  rungle_vibrate: function (ms) {
    if (typeof navigator !== 'undefined' && navigator.vibrate) return navigator.vibrate([ms]) ? 1 : 0;
    return 0;
  },
  // Shown only where the player already allowed notifications for this site; never asks.
  rungle_notify: function (titlePtr, bodyPtr) {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    try {
      new Notification(UTF8ToString(titlePtr), {body: UTF8ToString(bodyPtr), icon: 'icons/icon-192.png'});
      return 1;
    } catch (e) {
      return 0;
    }
  },
  rungle_now_ms: function () {
    return Date.now();
  },

  // ---- audio -------------------------------------------------------------------------------
  // The game's mixer runs on the main thread (no threads, no SharedArrayBuffer). An audio worklet
  // plays what it is handed and asks for more when its queue runs low; where there is no worklet
  // (an older browser, a page that is not a secure context) a script processor pulls instead.
  // The context starts suspended until the player's first gesture.
  $RungleAudio: {
    ctx: null, node: null, buffer: 0, frames: 2048, rate: 22050, pulled: 0,
    // Fills a Float32Array of `count` frames at the context's rate from the mixer.
    mix: function (count) {
      var a = RungleAudio, step = a.rate / a.ctx.sampleRate;
      var need = Math.min(a.frames, Math.ceil(count * step));
      _rungle_web_audio_pull(a.buffer, need);
      a.pulled += need;
      var src = HEAPF32.subarray(a.buffer >> 2, (a.buffer >> 2) + need);
      var out = new Float32Array(count);
      if (step === 1) out.set(src.subarray(0, count));
      else for (var i = 0; i < count; ++i) out[i] = src[Math.min(need - 1, Math.floor(i * step))];
      return out;
    },
    worklet: [
      'class RungleMixer extends AudioWorkletProcessor {',
      '  constructor() { super(); this.queue = []; this.offset = 0; this.queued = 0; this.asked = false;',
      '    this.port.onmessage = (e) => { this.queue.push(e.data); this.queued += e.data.length; this.asked = false; }; }',
      '  process(inputs, outputs) {',
      '    const out = outputs[0][0]; let i = 0;',
      '    while (i < out.length && this.queue.length) {',
      '      const c = this.queue[0], n = Math.min(out.length - i, c.length - this.offset);',
      '      out.set(c.subarray(this.offset, this.offset + n), i); i += n; this.offset += n; this.queued -= n;',
      '      if (this.offset >= c.length) { this.queue.shift(); this.offset = 0; }',
      '    }',
      '    if (!this.asked && this.queued < 2048) { this.asked = true; this.port.postMessage(1024); }',
      '    return true;',
      '  }',
      '}',
      "registerProcessor('rungle-mixer', RungleMixer);"].join('\n'),
    startWorklet: function () {
      var a = RungleAudio;
      var url = URL.createObjectURL(new Blob([a.worklet], {type: 'text/javascript'}));
      return a.ctx.audioWorklet.addModule(url).then(function () {
        URL.revokeObjectURL(url);
        a.node = new AudioWorkletNode(a.ctx, 'rungle-mixer', {numberOfInputs: 0, outputChannelCount: [1]});
        a.node.port.onmessage = function (e) {
          var chunk = a.mix(e.data);
          a.node.port.postMessage(chunk, [chunk.buffer]);
        };
        a.node.connect(a.ctx.destination);
      });
    },
    startProcessor: function () {
      var a = RungleAudio;
      a.node = a.ctx.createScriptProcessor(a.frames, 0, 1);
      a.node.onaudioprocess = function (ev) {
        var out = ev.outputBuffer.getChannelData(0);
        out.set(a.mix(out.length));
      };
      a.node.connect(a.ctx.destination);
    },
  },
  rungle_audio_start__deps: ['$RungleAudio', 'malloc'],
  rungle_audio_start: function (rate) {
    if (typeof window === 'undefined') return 0;
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return 0;
    var a = RungleAudio;
    a.rate = rate;
    try {
      try { a.ctx = new AC({sampleRate: rate, latencyHint: 'interactive'}); } catch (e) { a.ctx = new AC(); }
    } catch (e) {
      console.warn('audio: no Web Audio (' + e.message + '), running silent');
      return 0;
    }
    a.buffer = _malloc(a.frames * 4);
    if (a.ctx.audioWorklet && window.AudioWorkletNode) {
      a.startWorklet().catch(function (e) {
        console.warn('audio: no audio worklet (' + e.message + '); using a script processor');
        a.startProcessor();
      });
    } else {
      a.startProcessor();
    }
    var resume = function () { if (a.ctx.state !== 'running') a.ctx.resume(); };
    ['touchend', 'mousedown', 'keydown', 'pointerup'].forEach(function (type) {
      window.addEventListener(type, resume, {capture: true, passive: true});
    });
    window.rungle = window.rungle || {};
    window.rungle.audioState = function () { return a.ctx ? a.ctx.state : 'none'; };
    window.rungle.audioFramesPulled = function () { return a.pulled; };
    window.rungle.audioPath = function () { return a.node ? (a.node.port ? 'worklet' : 'script processor') : 'starting'; };
    return 1;
  },
  rungle_audio_suspend__deps: ['$RungleAudio'],
  rungle_audio_suspend: function (suspend) {
    var a = RungleAudio;
    if (!a.ctx) return;
    if (suspend) a.ctx.suspend();
    else if (a.ctx.state === 'suspended') a.ctx.resume();
  },

  // ---- the page: canvas, input, loop -------------------------------------------------------
  // The loop runs on requestAnimationFrame while the game says it is busy, on a timer until the
  // game's next timed wait once the picture stands still, and not at all while nothing is due,
  // until something happens (input, a resize, a fetch ending, posted work, the page showing again).
  $RunglePage: {
    canvas: null, rafId: 0, timerId: 0, pointerId: null,
    // waitMs as rungle_web_frame answers it: 0 the next animation frame, > 0 a timer, < 0 none.
    schedule: function (waitMs) {
      var p = RunglePage;
      if (p.rafId || p.timerId) return;
      if (waitMs === 0) {
        p.rafId = requestAnimationFrame(function (ts) { p.rafId = 0; p.tick(ts); });
      } else if (waitMs > 0) {
        p.timerId = setTimeout(function () { p.timerId = 0; p.tick(performance.now()); }, waitMs);
      }
    },
    wake: function () {
      var p = RunglePage;
      if (p.rafId) return;
      if (p.timerId) { clearTimeout(p.timerId); p.timerId = 0; }
      p.schedule(0);
    },
    tick: function (ts) {
      if (document.hidden) return;  // visibilitychange wakes the loop again
      RunglePage.schedule(_rungle_web_frame(ts));
    },
    measure: function () {
      var p = RunglePage, dpr = window.devicePixelRatio || 1;
      var rect = p.canvas.getBoundingClientRect();
      var w = Math.max(1, Math.round(rect.width * dpr)), h = Math.max(1, Math.round(rect.height * dpr));
      if (p.canvas.width !== w) p.canvas.width = w;
      if (p.canvas.height !== h) p.canvas.height = h;
      var probe = document.getElementById('safe-area');
      var inset = function (side) {
        if (!probe) return 0;
        return (parseFloat(getComputedStyle(probe).getPropertyValue('padding-' + side)) || 0) * dpr;
      };
      _rungle_web_resize(w, h, inset('left'), inset('top'), inset('right'), inset('bottom'));
      p.wake();
    },
  },
  rungle_page_wake__deps: ['$RunglePage'],
  rungle_page_wake: function () { if (RunglePage.canvas) RunglePage.wake(); },
  rungle_page_install__deps: ['$RunglePage', '$RungleStore', '$FS'],
  rungle_page_install: function () {
    var p = RunglePage;
    p.canvas = document.getElementById('canvas');
    var c = p.canvas;
    var toCanvas = function (e) {
      var r = c.getBoundingClientRect();
      return [(e.clientX - r.left) * c.width / r.width, (e.clientY - r.top) * c.height / r.height];
    };
    // Pointer events cover touch, mouse and pen; touch-action: none (in the page's CSS) keeps the
    // browser from scrolling, zooming or sending emulated mouse events.
    var pointer = function (phase) {
      return function (e) {
        if (phase === 0) {
          if (p.pointerId !== null) return;  // one finger plays; a second is ignored
          p.pointerId = e.pointerId;
          try { c.setPointerCapture(e.pointerId); } catch (err) { /* not capturable: fine */ }
        } else if (e.pointerId !== p.pointerId) {
          return;
        }
        var at = toCanvas(e);
        _rungle_web_pointer(phase, at[0], at[1]);
        if (phase === 2) p.pointerId = null;
        e.preventDefault();
        p.wake();
      };
    };
    c.addEventListener('pointerdown', pointer(0));
    c.addEventListener('pointermove', pointer(1));
    c.addEventListener('pointerup', pointer(2));
    c.addEventListener('pointercancel', pointer(2));
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // Shift and the arrows have no character: they go as the game's own key numbers.
    var SHIFT = 272;
    var named = {Backspace: 8, Tab: 9, Enter: 13, Escape: 27, Delete: 127, Shift: SHIFT,
                 ArrowUp: 273, ArrowDown: 274, ArrowLeft: 275, ArrowRight: 276};
    var keyCode = function (e) {
      if (e.ctrlKey || e.metaKey || e.altKey) return 0;
      if (e.key.length === 1) return e.key.charCodeAt(0);
      return named[e.key] || 0;
    };
    var key = function (down) {
      return function (e) {
        var code = keyCode(e);
        // Shift's own up can be lost to another window; each Tab says whether it is held.
        if (code === 9 && down) _rungle_web_key(SHIFT, e.shiftKey ? 1 : 0);
        // Taken keys (Tab among them) are the game's: the page's own focus never moves off it.
        if (code && _rungle_web_key(code, down ? 1 : 0)) {
          e.preventDefault();
          p.wake();
        }
      };
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    window.addEventListener('resize', p.measure);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', p.measure);
    window.addEventListener('orientationchange', function () { setTimeout(p.measure, 50); });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) _rungle_web_flush();
      _rungle_web_visibility(document.hidden ? 0 : 1);
      if (!document.hidden) p.wake();
    });
    window.addEventListener('pagehide', function () { _rungle_web_flush(); });
    window.addEventListener('focus', function () { _rungle_web_focus(1); p.wake(); });
    window.addEventListener('blur', function () { _rungle_web_focus(0); p.wake(); });
    c.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
    // The system's wish for less motion counts as the game's reduced-motion switch turned on.
    if (window.matchMedia) {
      var motion = window.matchMedia('(prefers-reduced-motion: reduce)');
      _rungle_web_reduced_motion(motion.matches ? 1 : 0);
      var onMotion = function () { _rungle_web_reduced_motion(motion.matches ? 1 : 0); p.wake(); };
      if (motion.addEventListener) motion.addEventListener('change', onMotion);
      else if (motion.addListener) motion.addListener(onMotion);
    }

    window.rungle = window.rungle || {};
    window.rungle.presents = function () { return _rungle_web_presents(); };
    window.rungle.wake = p.wake;
    // An object of the game by path or name, with where a tap on it lands (canvas pixels).
    window.rungle.inspect = function (path) {
      var ptr = allocateUTF8(path);
      var text = UTF8ToString(_rungle_web_inspect(ptr));
      _free(ptr);
      return text ? JSON.parse(text) : null;
    };
    // The game's whole log of this visit (the console shows only its warnings and errors).
    window.rungle.log = function () {
      try { return FS.readFile('/data/rungle.log', {encoding: 'utf8'}); } catch (e) { return ''; }
    };
    // The analytics store, newest last: rungle.analytics() in the console.
    window.rungle.analytics = function () {
      return RungleStore.keys('analytics/').map(function (k) { return JSON.parse(RungleStore.get(k)); });
    };
    p.measure();
  },

  // What a screen reader should say: the page's visually hidden live region. Emptied first, so
  // the same warning given twice is read twice.
  rungle_page_announce: function (textPtr) {
    var region = document.getElementById('announce');
    if (!region) return;
    var text = UTF8ToString(textPtr);
    region.textContent = '';
    setTimeout(function () { region.textContent = text; }, 50);
  },

  // Assets the first screen does not need (the music) come after it: fetched from late/, put
  // into the asset folder, and announced to the game.
  rungle_page_fetch_late__deps: ['$FS', '$RunglePage'],
  rungle_page_fetch_late: function (listPtr) {
    if (Module['onFirstPresent']) Module['onFirstPresent']();
    UTF8ToString(listPtr).split('\n').filter(Boolean).forEach(function (path) {
      fetch('late/' + path).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function (bytes) {
        var folder = '/assets/' + path.substring(0, path.lastIndexOf('/'));
        try { FS.mkdirTree(folder); } catch (e) { /* already there */ }
        FS.writeFile('/assets/' + path, new Uint8Array(bytes));
        var name = allocateUTF8(path);
        _rungle_web_asset_arrived(name);
        _free(name);
        RunglePage.wake();
      }).catch(function (e) {
        console.warn('assets: ' + path + ' did not arrive (' + e.message + '); playing without it');
      });
    });
  },
});
