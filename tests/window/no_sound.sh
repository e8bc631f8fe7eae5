#!/usr/bin/env bash
# Without a sound device the game plays silently: one WARN line in the log says so, each
# distinct message of SFML's and of ALSA's goes to the log once, and the terminal hears
# nothing but the game's digest at its end. OpenAL is pointed at ALSA, and ALSA at a sound card that is not there, as on a
# machine without one.
# shellcheck source=lib/window.bash
source "$(dirname "$0")/lib/window.bash"
zv_init "$@"

if [[ -n $ZV_WINE ]]; then
  zv_note "SKIPPED under Wine: its OpenAL chooses Wine's own sound driver"
  exit 0
fi

zv_start_xvfb 960x600
zv_start_game ALSOFT_DRIVERS=alsa ALSA_CARD=no-such-card
zv_wait_window 60
zv_wait_log "Started Up!" 60
zv_focus
zv_key p
sleep 2
zv_key q
zv_seconds 15
zv_expect_exit "$ZV_SECONDS" 0

warning="WARN  No sound device could be opened: the game plays without sound"
count=$(zv_log_messages | grep -cxF -- "$warning" || true)
((count == 1)) || zv_fail "the log has $count lines '$warning', expected 1"
zv_log_has "WARN  SFML: Failed to open the audio device"
zv_log_has "WARN  ALSA: Unknown PCM default"
repeated=$(zv_log_messages | grep -E '^WARN  (SFML|ALSA): ' | sort | uniq -d)
[[ -z $repeated ]] || zv_fail "SFML's messages are in the log more than once:"$'\n'"$repeated"
# The terminal hears the game's digest at its end, and nothing else.
[[ $(grep -vc '^digest: ' "$ZV_RUN/game.out") == 0 && $(wc -l <"$ZV_RUN/game.out") == 1 ]] ||
  zv_fail "the terminal heard more than the game's digest:"$'\n'"$(head -n 20 "$ZV_RUN/game.out")"
zv_log_has_no_errors
zv_note "passed: $(zv_log_messages | grep -cE '^WARN  (SFML|ALSA): ') distinct SFML and ALSA messages in the log, a quiet terminal"
