# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The files print writes (--pdf, --trace) get the permissions a user
# expects: a replaced file keeps its own, a new one follows the umask; and
# every name the file system takes works, up to its longest (the version
# written beside the target must not need a longer one). Nothing else is
# left in the folder.
source "$(dirname "$0")/../support/helpers.bash"

long_name() { printf "%0$(($1 - 1 - ${#2}))d.%s" 0 "$2"; }  # a name of $1 bytes ending in .$2

# output | umask | mode of an existing file ("-": none) | name | expected mode
cases=(
  "pdf|022|600|sheets.pdf|600"
  "pdf|077|-|sheets.pdf|600"
  "pdf|022|-|sheets.pdf|644"
  "pdf|002|664|sheets.pdf|664"
  "trace|022|640|run.jsonl|640"
  "trace|077|-|run.jsonl|600"
  "pdf|022|-|$(long_name 250 pdf)|644"
  "pdf|022|644|$(long_name 255 pdf)|644"
  "trace|022|-|$(long_name 255 trace)|644"
)

for case in "${cases[@]}"; do
  IFS='|' read -r output mask existing name want <<<"$case"
  label="$output, umask $mask, existing $existing, name of ${#name} bytes"
  dir="$scratch/case"
  rm -rf "$dir" && mkdir "$dir"
  target="$dir/$name"
  if [[ "$existing" != - ]]; then
    echo "old" >"$target"
    chmod "$existing" "$target"
  fi
  if [[ "$output" == pdf ]]; then
    args=(--pdf "$target")
  else
    args=(--trace "$target" --page 4800x6800)
  fi
  (umask "$mask" && exec "$hissan" print 3/2 --sheets 2 "${args[@]}") >"$scratch/out" 2>"$scratch/err"
  status=$?
  [[ $status -eq 0 ]] || fail "$label: status $status: $(cat "$scratch/err")"
  [[ ! -s "$scratch/err" ]] || fail "$label: said $(cat "$scratch/err")"
  mode="$(stat -c %a "$target" 2>/dev/null)"
  [[ "$mode" == "$want" ]] || fail "$label: mode $mode, expected $want"
  [[ "$(head -c 4 "$target")" != old ]] || fail "$label: not replaced"
  [[ "$(ls -A "$dir")" == "$name" ]] || fail "$label: the folder holds more: $(ls -A "$dir")"
done

finish
