#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts and stops what the tests need outside the program: a private CUPS
# scheduler (its own config, spool and socket under build/cups) with a
# cups-pdf queue, and no default printer: a test names the queue or sets a
# default of its own (lpoptions in a private HOME). Writes build/services.env
# for ./test to source.
#
#   scripts/services.sh start   # idempotent: a running scheduler is reused
#   scripts/services.sh stop    # stops only what start launched; after n
#                               # starts it takes n stops (the last one stops)
#   scripts/services.sh revive  # after a test broke them on purpose: starts
#                               # the scheduler again if it is gone, and puts
#                               # the queue back, enabled and accepting
#
# The cups-pdf backend reads its settings from /etc/cups only; the queue's
# device URI cups-pdf:/hissan-<checkout> points it at
# /etc/cups/cups-pdf-hissan-<checkout>.conf, which sends the PDFs to
# build/cups-pdf instead of a home folder.
set -euo pipefail
# lpadmin, cupsenable and cupsaccept live in sbin, which a user's PATH may lack.
export PATH="$PATH:/usr/sbin:/sbin"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
env_file="$build/services.env"
cups="$build/cups"
socket="$cups/cups.sock"
pdf_out="$build/cups-pdf"
queue=hissan-pdf
# cups-pdf reads its settings from /etc/cups only: each checkout gets an
# instance of its own, so two checkouts can test side by side.
instance="hissan-$(printf '%s' "$here" | md5sum | cut -c1-8)"
instance_conf="/etc/cups/cups-pdf-$instance.conf"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
users="$cups/users"   # how many starts share the running services
conf_mark="$cups/wrote-instance-conf"   # the last stop removes $instance_conf

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo -n)

# For a user cupsd runs as root: only the same sudo may probe or signal it,
# a plain kill fails with EPERM.
alive() { [[ -f "$1" ]] && "${sudo[@]}" kill -0 "$(cat "$1")" 2>/dev/null; }

# The filters run as the unprivileged user lp and read the spool, the
# queue's PPD and the temporary folder. Where a folder above the checkout
# keeps others out (Debian 12 makes homes mode 700, root's always is), the
# scheduler's folder is made in /tmp and build/cups points at it.
others_can_enter() {
  local dir="$1"
  while [[ "$dir" != / ]]; do
    [[ "$(stat -c %A "$dir")" == *[xt] ]] || return 1
    dir="$(dirname "$dir")"
  done
}

make_cups_dir() {
  # A link to a folder that /tmp has lost since (a restart) is made again.
  if [[ -L "$cups" && ! -e "$cups" ]]; then rm -f "$cups"; fi
  if [[ ! -e "$cups" ]] && ! others_can_enter "$build"; then
    local away
    away="$(mktemp -d /tmp/hissan-cups.XXXXXX)"
    chmod 755 "$away"
    ln -s "$away" "$cups"
  fi
  mkdir -p "$cups"
}

write_cups_config() {
  mkdir -p "$cups"/{spool,cache,state,tmp,log,ppd,pdf-spool} "$pdf_out"
  # The scheduler and the filters are given the folder's own path, not
  # the link's, which lp may not be able to follow.
  local cups
  cups="$(readlink -f "$build/cups")"
  cat >"$cups/cupsd.conf" <<EOF
LogLevel warn
# The documents a job was submitted with stay in the spool (d<job>-001), so
# that the tests can look at what the program sent.
PreserveJobFiles Yes
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
DefaultPolicy hissan
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy hissan>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
FileDevice No
Sandboxing Relaxed
EOF
  # Label 1: every job's file starts with its job id, so sheets never
  # overwrite one another.
  "${sudo[@]}" tee "$instance_conf" >/dev/null <<EOF
Out $pdf_out
AnonDirName $pdf_out
Spool $cups/pdf-spool
Log $cups/log
Label 1
Grp root
EOF
  touch "$conf_mark"
  chmod 755 "$build" "$cups" "$pdf_out"
  # Filters run as the unprivileged user lp and need a temporary folder.
  chmod 1777 "$cups/tmp"
}

# Under sudo, $! is the pid of sudo, which hands on only some signals and
# not from every sender: keep cupsd's own pid, so that stop signals cupsd.
record_cupsd_pid() {
  local pid args
  while read -r pid args; do
    if [[ "$args" == "$1" ]]; then echo "$pid" >"$cups/cupsd.pid"; return; fi
  done < <(ps -C cupsd -o pid=,args=)
}

cups_running() {
  alive "$cups/cupsd.pid" && CUPS_SERVER="$socket" lpstat -r 2>/dev/null | grep -q "is running"
}

start_cups() {
  export CUPS_SERVER="$socket"
  write_cups_config
  local cmd=(/usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf")
  "${sudo[@]}" "${cmd[@]}" >"$cups/log/cupsd.out" 2>&1 &
  echo $! >"$cups/cupsd.pid"
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then
      ((${#sudo[@]} == 0)) || record_cupsd_pid "${cmd[*]}"
      return 0
    fi
    alive "$cups/cupsd.pid" || break
    sleep 0.1
  done
  echo "services.sh: the CUPS scheduler did not start; see $cups/log" >&2
  cat "$cups/log/cupsd.out" "$cups/log/error_log" 2>/dev/null | tail -20 >&2
  exit 1
}

add_queue() {
  export CUPS_SERVER="$socket"
  # lpadmin warns that printer drivers are deprecated; nothing to act on.
  local out
  out="$(lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -D "hissan test PDF printer" 2>&1)" ||
    { echo "services.sh: adding the queue failed: $out" >&2; exit 1; }
  # A default left by an older version of this script: only removing the
  # queue clears it. (Asked with no lpoptions and no LPDEST/PRINTER in the
  # way, so that only the scheduler's own default counts.)
  if env -u LPDEST -u PRINTER HOME="$cups" CUPS_SERVERROOT="$cups" LC_ALL=C lpstat -d 2>/dev/null |
    grep -q "system default destination"; then
    lpadmin -x "$queue" && lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -D "hissan test PDF printer" 2>/dev/null
  fi
  # Jobs left over from an earlier run would only hold up the tests.
  cancel -a "$queue" 2>/dev/null || true
  cupsenable "$queue" && cupsaccept "$queue"
}

write_env() {
  {
    echo "export CUPS_SERVER='$socket'"
    echo "export HISSAN_TEST_PRINTER='$queue'"
    echo "export HISSAN_CUPS_PDF_DIR='$pdf_out'"
  } >"$env_file"
}

stop_pid() {
  local file="$1"
  if alive "$file"; then
    local pid
    pid="$(cat "$file")"
    "${sudo[@]}" kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do alive "$file" || break; sleep 0.1; done
  fi
  rm -f "$file"
}

mkdir -p "$build"
case "${1:-}" in
  start)
    # The share is taken before anything can fail, so that one stop after a
    # start that failed half-way undoes exactly what that start did.
    make_cups_dir
    if cups_running; then
      echo $(( $(cat "$users" 2>/dev/null || echo 0) + 1 )) >"$users"
    else
      echo 0 >"$users"
      for tool in /usr/sbin/cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null || { echo "services.sh: $tool missing; run scripts/deps.sh test" >&2; exit 1; }
      done
      [[ -f "$ppd" ]] || { echo "services.sh: $ppd missing; run scripts/deps.sh test" >&2; exit 1; }
      start_cups
    fi
    add_queue
    write_env
    ;;
  revive)
    [[ -f "$users" ]] || { echo "services.sh: nothing started to revive" >&2; exit 1; }
    cups_running || start_cups
    add_queue
    ;;
  stop)
    count="$(cat "$users" 2>/dev/null || echo 0)"
    if (( count > 0 )); then
      echo $((count - 1)) >"$users"
      exit 0
    fi
    stop_pid "$cups/cupsd.pid"
    if [[ -f "$conf_mark" ]]; then "${sudo[@]}" rm -f "$instance_conf"; fi
    rm -f "$users" "$conf_mark"
    ;;
  *) echo "services.sh: start, stop or revive" >&2; exit 2 ;;
esac
