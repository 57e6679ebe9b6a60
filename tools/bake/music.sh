#!/usr/bin/env bash
# music.sh SCORE.abc OUTPUT.ogg METER: renders a score into a loop without a seam, as loud as every other.
set -euo pipefail
source "$(dirname "$0")/levels.sh"

soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
tail_seconds=2.5

# abc2midi exits with 0 after a bar of the wrong length, which would put one voice out of step.
abc2midi "$source_file" -o "$work/score.mid" >"$work/report"
if grep -E 'Warning|Error' "$work/report" >&2; then exit 1; fi

# The loop's length in samples: every voice must end on the same beat.
loop=$(mftext "$work/score.mid" | awk -v rate=$rate '
    /^Header/ { sub(/.*division=/, ""); division = $1 }
    /Tempo/ { sub(/.*=/, ""); beatSeconds = $1 / 1e6 }
    /Note on/ { sounding = 1 }
    /end of track/ && sounding {
        sub(/Time=/, "")
        end = int($1 / division * 2 + 0.5) / 2
        if (beats && end != beats) { print "voices of " beats " and " end " beats" >"/dev/stderr"; exit 1 }
        beats = end
    }
    END { printf "%d", beats * beatSeconds * rate }')

fluidsynth -niq -R 0 -C 0 -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -F "$work/dry.wav" $soundfont "$work/score.mid"
sox "$work/dry.wav" "$work/wet.sox" pad 0 $tail_seconds reverb 45 55 80 100 12 -5

# What still rings after the last bar is laid over the first, as it would be by a band that played on.
sox -m "|sox $work/wet.sox -p trim 0 ${loop}s" "|sox $work/wet.sox -p trim ${loop}s $tail_seconds fade h 0 -0 1" \
    "$work/loop.sox"
level "$work/loop.sox" music -C 3 "$output"
