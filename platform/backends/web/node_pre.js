// Under node the wasm file is read from beside this script: the emscripten of Debian 12 would
// otherwise hand its path to node's fetch(), which takes no file paths.
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'rungle_node.wasm'));
// The driver reads its settings from the environment (RUNGLE_ASSETS, RUNGLE_NET*…) as the native
// one does; emscripten starts from an environment of its own, so node's is copied in.
Module['preRun'] = [function () {
  for (var name in process.env) ENV[name] = process.env[name];
}];
