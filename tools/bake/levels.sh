# Shared by effect.sh and music.sh, which run as `SCRIPT SOURCE OUTPUT`.

source_file=$1
output=$2
rate=32000 # the mixer runs at this rate too, so that nothing is resampled in play

export LC_ALL=C
export SOX_OPTS='-R -V1 -D' # the same noise in every bake, no chatter, no dither

work=$(mktemp -d)
trap 'status=$?; rm -r "$work"; ((status == 0)) || echo "$source_file: cannot be baked" >&2' EXIT
mkdir -p "$(dirname "$output")"

# gain_for FILE MEASURE TARGET CEILING: the gain in dB that brings a line of sox's statistics to the
# target, or as near to it as keeps the peak under the ceiling.
# The padding lets sox's running mean settle before a short sound begins.
gain_for() {
    sox "$1" -n pad 0.3 0.3 stats -w 0.02 2>&1 | awk -v measure="$2" -v target="$3" -v ceiling="$4" '
        index($0, measure) == 1 { wanted = target - $4 }
        /^Pk lev dB/ { room = ceiling - $4 }
        END { print (wanted < room ? wanted : room) }'
}
