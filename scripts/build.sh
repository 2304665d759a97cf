#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build tree incrementally; prints the compiler's
# output only when the build fails. A tree configured with other flags than
# these (an older checkout, a changed script) is configured again.
# Usage: scripts/build.sh release|asan|libcxx|web [TARGET...]
# libcxx: the Qt-free core and its tests, built with clang and LLVM's C++
# library (libc++); its seeded runs are compared with build/release's.
# web: the browser edition, build/web/hissan.html, with Debian's emscripten.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() { echo "usage: scripts/build.sh release|asan|libcxx|web [TARGET...]" >&2; exit 2; }
(($# >= 1)) || usage
kind="$1"; shift
build="$here/build/$kind"
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # Line tables only (-g1): the sanitizers' reports still name file and line,
  # and the tree builds a sixth faster than with full debug information.
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DHISSAN_SANITIZE=ON -DHISSAN_BENCHMARKS=OFF) ;;
  # libcxx: -O1, which takes a third off its build; what it checks (the
  # core builds and draws the same runs with another compiler and library)
  # does not depend on the level.
  libcxx)  flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DHISSAN_WITH_QT=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++
                  -DHISSAN_GTEST_SOURCES=/usr/src/googletest "-DHISSAN_REFERENCE_BUILD=$here/build/release"
                  -DHISSAN_BENCHMARKS=OFF) ;;
  # Debian's emscripten finds its JavaScript parser (node-acorn) only
  # through NODE_PATH when the node on the PATH is not Debian's own.
  web)     export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
           flags=(-DCMAKE_BUILD_TYPE=Release -DHISSAN_WITH_QT=OFF -DBUILD_TESTING=OFF
                  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake) ;;
  *) echo "build.sh: unknown build kind '$kind'" >&2; usage ;;
esac
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
stamp="$build/.hissan-configured-with"
if [[ ! -f "$build/build.ninja" || "$(cat "$stamp" 2>/dev/null)" != "${flags[*]}" ]]; then
  cmake -S "$here" -B "$build" -G Ninja "${flags[@]}" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
  echo "${flags[*]}" >"$stamp"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
