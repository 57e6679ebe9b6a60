#!/usr/bin/env bash
# effect.sh RECIPE OUTPUT.wav METER: bakes one sound effect. docs/sound.md explains the words of a recipe.
set -euo pipefail
source "$(dirname "$0")/levels.sh"

synth_rate=$((rate * 3)) # squares and saws alias audibly at the final rate
group=plain
layers=()
finishing=()

# layer ENVELOPE AT LENGTH DB SYNTH...
layer() {
    local envelope=$1 at=$2 length=$3 level=$4 file=$work/${#layers[@]}.sox
    sox -r $synth_rate -c 1 -n -r $rate "$file" synth "$length" "${@:5}" \
        rate $rate norm $((level - 12)) $envelope pad "$at"
    layers+=("$file")
}

product() { awk "BEGIN { print $1 * $2 }"; }

hit() { layer "fade t 0.002 $2 $(product "$2" 0.9) fade t 0 $2 $(product "$2" 0.9)" "$@"; }
hold() { layer "fade h 0.008 $2 $(product "$2" 0.35)" "$@"; }
swell() { layer "fade h $(product "$2" 0.35) $2 $(product "$2" 0.6)" "$@"; }

# notes AT STEP LENGTH DB WAVE "PITCH..." EFFECT...
notes() {
    local at=$1 pitch
    for pitch in $6; do
        hit "$at" "$3" "$4" "$5" "$pitch" "${@:7}"
        at=$(awk "BEGIN { print $at + $2 }")
    done
}

finish() { finishing+=("$@"); }
room() { finish pad 0 "$1" reverb 45 50 60 100 0 -3 fade h 0 -0 "$1"; }
group() { group=$1; }

source "$source_file"

combine=sequence # sox refuses to mix a single file
((${#layers[@]} == 1)) || combine=mix-power
sox --combine $combine "${layers[@]}" "$work/mix.sox" "${finishing[@]}" highpass 35 fade h 0 -0 0.008
level "$work/mix.sox" "$group" "$work/leveled.sox"
sox "$work/leveled.sox" -b 16 "$output" fade h 0 -0 0.008 # what the gain raised must still end quietly
