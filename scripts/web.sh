#!/usr/bin/env bash
# Builds the web bundle into build/web/dist and serves it:
#
#   bash scripts/web.sh [--port 8080] [--host 127.0.0.1]
#
# --host 0.0.0.0 serves it on every interface and prints the machine's addresses, so a phone on
# the same network can open it (a service worker, and so installing and playing offline, needs
# https or localhost: over a plain LAN address the game runs but does not install).
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080
host=127.0.0.1
while [[ $# -gt 0 ]]; do
  case $1 in
    --port) port=${2:?--port needs a value}; shift 2 ;;
    --host) host=${2:?--host needs a value}; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (takes --port N and --host H)" >&2; exit 2 ;;
  esac
done
if ! command -v node >/dev/null; then
  echo "web.sh: needs node 18 or later (apt-get install nodejs)" >&2
  exit 1
fi
if [[ ! -f scripts/web/build.sh ]]; then
  echo "web.sh: scripts/web/build.sh is not there yet; the web build cannot be made" >&2
  exit 1
fi
bash scripts/web/build.sh
exec node scripts/web/serve.mjs --dir build/web/dist --port "$port" --host "$host"
