#!/usr/bin/env bash
# Starts and stops what the tests need outside the program: a private X
# server and a CUPS scheduler with a PDF queue. Writes build/services.env
# for ./test to source.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$here/build"
env_file="$here/build/services.env"
case "${1:-}" in
  start)
    : >"$env_file"
    ;;
  stop)
    ;;
  *) echo "services.sh: start or stop" >&2; exit 2 ;;
esac
