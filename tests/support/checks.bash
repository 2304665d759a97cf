# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The failure counter of the test scripts and the checks that feed it.
# Sourced, never run on its own.
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# check DESCRIPTION COMMAND...: the command must succeed.
check() {
  local what="$1"
  shift
  "$@" || fail "$what"
}

# check_not DESCRIPTION COMMAND...: the command must fail.
check_not() {
  local what="$1"
  shift
  if "$@"; then fail "$what"; fi
}

# Ends the script: status 1 when anything failed.
finish() {
  if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "all passed"
}
