# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the benchmark scripts (sourced): wall-clock timing of whole
# processes and the statistics they print. The machine may be shared, so
# every figure is a median with its min–max, and the load is noted.

# The runs measured keep their history as a teacher's would, but in a folder
# of the benchmarks' own: the user's history is not filled with them.
export XDG_STATE_HOME="${here:?source this from a script that sets here}/build/bench-state"

# Milliseconds a command takes, from fork to exit (bash's own clock: no
# extra process in the measurement). The command's output is discarded.
time_ms() {
  local start end
  start="$EPOCHREALTIME"
  "$@" >/dev/null
  end="$EPOCHREALTIME"
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }'
}

# Median of the numbers given.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# "median min max" of the numbers given, with $DECIMALS decimals (1).
summary() {
  printf '%s\n' "$@" | sort -g | awk -v d="${DECIMALS:-1}" '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          f = "%9." d "f"; printf f " " f " " f, m, v[1], v[NR] }'
}

# "median (min–max)" of ratios, three decimals.
summary_ratio() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.3f (%.3f–%.3f, %d pairs)", m, v[1], v[NR], NR }'
}

# The machine's load when a benchmark starts and ends.
load_note() {
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
}

# CPU milliseconds (all threads) one run of a command takes, from perf
# stat's task clock; "-" where perf does not work. Less sensitive to the
# other processes on the machine than the wall clock, though not immune.
cpu_ms() {
  local out
  if out="$(perf stat -x, -e task-clock "$@" 2>&1 >/dev/null)"; then
    awk -F, '$3 == "task-clock" { printf "%.1f", $1; found = 1 } END { if (!found) print "-" }' <<<"$out"
  else
    echo "-"
  fi
}

# class_set_problems HISSAN FILE: the class set's 600 problems (two seeded
# sets of three-digit ÷ one-digit) as a problems file, the same every time.
class_set_problems() {
  {
    echo "divisor,dividend"
    for seed in 1 2; do "$1" generate 3-3q-any --seed "$seed" | awk -F, 'NR > 1 { print $2 "," $3 }'; done
  } | head -601 >"$2"
  (($(wc -l <"$2") == 601)) || { echo "could not generate the 600 problems of the class set" >&2; return 1; }
}
