#!/usr/bin/env bash
# Configures (once) and builds one build tree incrementally; prints the
# compiler's output only when the build fails.
# Usage: scripts/build.sh release|asan [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="$1"; shift
build="$here/build/$kind"
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DHISSAN_SANITIZE=ON) ;;
  *) echo "build.sh: unknown build kind '$kind' (release or asan)" >&2; exit 2 ;;
esac
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
