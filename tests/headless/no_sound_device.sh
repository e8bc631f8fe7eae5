#!/usr/bin/env bash
# A headless replay opens no sound device: traced, the program opens nothing under
# /dev/snd, and neither its log nor its standard error holds a line of ALSA or OpenAL,
# whose null driver is not asked for.
#
#   no_sound_device.sh ZORVAN RECORDING
#
# Run in the game's run directory, where the replay finds its sprites and sounds. Exits
# 77 (skipped) when strace is not installed or may not trace here.
set -euo pipefail
zorvan=$1
recording=$2

note() { printf 'headless: %s\n' "$*"; }
fail() {
  printf 'headless: FAIL: %s\n' "$*" >&2
  exit 1
}

if ! command -v strace >/dev/null; then
  note "SKIP: strace is not installed"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! strace -o /dev/null true 2>/dev/null; then
  note "SKIP: strace may not trace processes here"
  exit 77
fi

note "replaying $recording headless under strace"
status=0
# LeakSanitizer cannot work under a tracer (a sanitizer build's other tests look for
# leaks).
env -u ALSOFT_DRIVERS ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -e trace=openat -o "$scratch/trace" \
  "$zorvan" --replay "$recording" --headless >"$scratch/out" 2>"$scratch/err" || status=$?
((status == 0)) || fail "the replay ended with exit code $status: $(cat "$scratch/err")"
grep -q '^digest: ' "$scratch/out" || fail "the replay printed no digest"
grep -q 'openat(' "$scratch/trace" || fail "strace saw no file opened"
if grep '/dev/snd' "$scratch/trace"; then
  fail "the headless replay opened a sound device"
fi
if grep -E 'ALSA|OpenAL|AL lib' "$scratch/out" "$scratch/err"; then
  fail "the headless replay's log speaks of the audio library"
fi
note "no sound device opened, no audio library's line in the log"
