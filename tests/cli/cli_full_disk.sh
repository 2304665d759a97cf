# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# print --pdf and --trace onto a disk that fills up during the run, or is
# full from the start (a small tmpfs): status 1, one line naming the file
# and the file system's reason, the file that was there before unchanged,
# nothing new left. Mounting needs root; skipped (77) otherwise.
source "$(dirname "$0")/../support/helpers.bash"

disk="$scratch/disk"
mount_small_disk "$disk" 256k

# Earlier files, small enough to fit with room to spare.
"$hissan" print 3/2 --pdf "$scratch/old.pdf" 2>/dev/null
"$hissan" print 3/2 --trace "$scratch/old.jsonl" --page 4800x6800 2>/dev/null

# output | disk already full (1) or filling up during the run (0) | an earlier file at the target
cases=("pdf|0|old.pdf" "pdf|1|-" "pdf|1|old.pdf" "trace|0|old.jsonl" "trace|1|-")

for case in "${cases[@]}"; do
  IFS='|' read -r output full earlier <<<"$case"
  label="$output, disk $([[ $full == 1 ]] && echo "full" || echo "filling up"), earlier file: $earlier"
  rm -rf "${disk:?}"/* "$disk"/.[!.]* 2>/dev/null
  target="$disk/sheets.$output"
  [[ $earlier == - ]] || cp "$scratch/$earlier" "$target"
  [[ $full == 1 ]] && dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
  args=(--pdf "$target")
  [[ $output == trace ]] && args=(--trace "$target" --page 4800x6800)
  run print "＊÷＊" --preset ８０題 --sheets 40 "${args[@]}"
  [[ $status -eq 1 ]] || fail "$label: status $status, expected 1"
  [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "$label: stderr is not one line: $(cat "$scratch/err")"
  grep -q "writing '$target' failed.*No space left on device" "$scratch/err" ||
    fail "$label: stderr: $(cat "$scratch/err")"
  if [[ $earlier == - ]]; then
    [[ ! -e "$target" ]] || fail "$label: a file was left at the target ($(stat -c %s "$target") bytes)"
  else
    cmp -s "$target" "$scratch/$earlier" || fail "$label: the earlier file was changed"
  fi
  left="$(ls -A "$disk" | grep -vx -e filler -e "sheets.$output")"
  [[ -z "$left" ]] || fail "$label: left behind: $left"
done

finish
