# Shared by effect.sh and music.sh, which run as `SCRIPT SOURCE OUTPUT METER`, METER being quillbrook-loudness.

source_file=$1
output=$2
meter=$3
rate=$("$meter" rate)

export LC_ALL=C
export SOX_OPTS='-R -V1 -D' # the same noise in every bake, no chatter, no dither

work=$(mktemp -d)
trap 'status=$?; rm -r "$work"; ((status == 0)) || echo "$source_file: cannot be baked" >&2' EXIT
mkdir -p "$(dirname "$output")"

# level FILE KIND SOX-OUTPUT...: writes the file at the loudness of its kind of sound, with its peaks under the
# ceiling.
level() {
    local channels
    channels=$(sox --i -c "$1")
    sox "$1" -t f32 - | "$meter" level "$2" "$channels" | sox -t f32 -r "$rate" -c "$channels" - "${@:3}"
}
