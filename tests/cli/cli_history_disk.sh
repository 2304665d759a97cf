# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The history on a full disk and on a read-only one (a small tmpfs as
# XDG_STATE_HOME): the print still succeeds, one line says the run was not
# kept, the history is as it was and still reads. Mounting needs root;
# skipped (77) otherwise.
source "$(dirname "$0")/../support/helpers.bash"

disk="$scratch/state"
mount_small_disk "$disk" 64k

"$hissan" print 3/2 --seed 5 --pdf "$scratch/first.pdf" 2>/dev/null
history_file="$disk/hissan/history"
check "the first run is recorded" test "$(grep -c $'\t3/2\t5\t' "$history_file")" -eq 1
cp "$history_file" "$scratch/kept"
listed="$("$hissan" history)"

# disk: full | read-only
for disk_state in full read-only; do
  if [[ $disk_state == full ]]; then
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
  else
    rm -f "$disk/filler"
    mount -o remount,ro "$disk"
  fi
  run print 4/1 --sheets 2 --pdf "$scratch/$disk_state.pdf"
  check "$disk_state: status 0" test "$status" -eq 0
  check "$disk_state: the PDF is written" test "$(pdf_pages "$scratch/$disk_state.pdf")" = 2
  check "$disk_state: one line on stderr" test "$(wc -l <"$scratch/err")" -eq 1
  check "$disk_state: it says the run was not kept" grep -q "printed but not kept in the history" "$scratch/err"
  check "$disk_state: the history is as it was" cmp -s "$history_file" "$scratch/kept"
  check "$disk_state: and lists as before" test "$("$hissan" history)" = "$listed"
  left="$(ls -A "$disk/hissan" | grep -vx -e history -e history.lock)"
  check "$disk_state: nothing left beside it${left:+: $left}" test -z "$left"
done
mount -o remount,rw "$disk"

finish
