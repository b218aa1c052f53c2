#!/usr/bin/env bash
# Builds the app and its services (no tests), starts the conversion and e-mail services in the
# background on 127.0.0.1:8787 (the app's default service addresses), prints where the data, the
# outbox and the log are, runs the app, and stops the services when the app exits. Arguments go to the app. TERM, INT (Ctrl-C) or HUP end the app and the
# services together; the exit status is the app's, or 128 + the signal's number (130 for Ctrl-C).
# When port 8787 is taken by another program, it says so and does not start the app.
# VELMORA_BIN_DIR=dir runs the programs already built in dir, with no setup or build.
#
# Without a mail relay, e-mailed reports are saved as .eml files in the outbox folder below.
# To send them for real, give the services a relay, for example:
#   VELMORA_SERVICES_ARGS="--smtp-url smtp://mail.example.com:587 --smtp-user me" \
#   VELMORA_SMTP_PASSWORD=... scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bin_dir="${VELMORA_BIN_DIR:-}"
if [ -z "$bin_dir" ]; then
  bash scripts/setup.sh
  # Only what runs: the tests and benchmarks are for scripts/test.sh.
  cmake --preset default
  cmake --build build --target velmora velmora-services
  bin_dir=build
fi

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Velmora"
rates_dir="$data_dir/rates"
outbox_dir="$data_dir/outbox"
log_file="$data_dir/services.log"
mkdir -p "$rates_dir" "$outbox_dir"
echo "run.sh: data   $data_dir/Velmora/VelmoraSS.db"
echo "run.sh: outbox $outbox_dir"
echo "run.sh: log    $log_file"
# The shipped snapshot seeds the rates folder once; replace the files there with current ones.
for name in eurofxref-daily.xml rates-per-eur.csv; do
  [ -e "$rates_dir/$name" ] || cp "server/data/$name" "$rates_dir/$name"
done

ready_file="$(mktemp)"
# shellcheck disable=SC2086 # VELMORA_SERVICES_ARGS is a list of options
"$bin_dir/server/velmora-services" --listen 127.0.0.1 --port 8787 \
  --rates "$rates_dir" --outbox "$outbox_dir" ${VELMORA_SERVICES_ARGS:-} \
  >"$ready_file" 2>>"$log_file" &
services_pid=$!
app_pid=""
stop_services() {
  kill "$services_pid" 2>/dev/null || true
  wait "$services_pid" 2>/dev/null || true
  rm -f "$ready_file"
}
trap stop_services EXIT
# A signal to this script goes on to the app, which closes its data cleanly; the wait for
# the app below then ends and the services stop with the script.
signal_status=""
forward() {
  if [ -z "$app_pid" ]; then exit "$1"; fi
  signal_status="$1"
  kill -TERM "$app_pid" 2>/dev/null || true
}
trap 'forward 143' TERM
trap 'forward 130' INT
trap 'forward 129' HUP

# The services print one line once they listen; give them a few seconds.
for _ in $(seq 50); do
  grep -q "listening on" "$ready_file" && break
  kill -0 "$services_pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "listening on" "$ready_file"; then
  services_status=0
  kill -0 "$services_pid" 2>/dev/null || { wait "$services_pid" || services_status=$?; }
  if [ "$services_status" -eq 3 ]; then
    # Whatever holds the port is not ours: the app would send its e-mails and conversions there.
    echo "run.sh: port 8787 is already in use by another program (perhaps another copy of the services," \
      "maybe another user's). Stop it and run again; the app is not started." >&2
    exit 1
  fi
  echo "run.sh: the services did not start (see $log_file); the app uses remembered rates" >&2
  tail -n 5 "$log_file" >&2 || true
fi

# In the background so this script can hear signals while the app runs.
"$bin_dir/velmora" "$@" &
app_pid=$!
# A signal interrupts the wait while the app still runs (or is not yet collected): wait again.
status=0
while :; do
  wait "$app_pid" && status=0 || status=$?
  kill -0 "$app_pid" 2>/dev/null || break
done
# Ended by a signal: the status says which (130 for Ctrl-C), not the app's own 143 for the TERM
# it was sent.
exit "${signal_status:-$status}"
