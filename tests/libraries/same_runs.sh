#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The seeded runs of two builds of seeded_run (one per C++ library) agree
# byte for byte: every category's set and the trace of printing it, for a
# few seeds. Usage: same_runs.sh REFERENCE_SEEDED_RUN SEEDED_RUN
set -euo pipefail
reference="${1:?usage: same_runs.sh REFERENCE_SEEDED_RUN SEEDED_RUN}"
candidate="${2:?usage: same_runs.sh REFERENCE_SEEDED_RUN SEEDED_RUN}"
[[ -x "$reference" ]] || { echo "no reference build at $reference (build it first: scripts/build.sh release)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for seed in 0 7 12345 18446744073709551615; do
  "$reference" all "$seed" >"$work/reference"
  "$candidate" all "$seed" >"$work/candidate"
  categories="$(grep -c '^== ' "$work/reference" || true)"
  ((categories > 0)) || { echo "seed $seed: the reference printed no category" >&2; exit 1; }
  if cmp -s "$work/reference" "$work/candidate"; then
    echo "seed $seed: $categories categories, $(wc -l <"$work/reference") lines, same"
  else
    echo "seed $seed: DIFFERENT"
    diff "$work/reference" "$work/candidate" | head -n 20
    status=1
  fi
done
exit "$status"
