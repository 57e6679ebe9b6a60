# Shared by ./play and ./check. Both run it from the top of the repository.

# install_missing_packages [EXTRA...]
install_missing_packages() {
    local missing=() as_root=() package
    for package in $(sed 's/#.*//' packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root, then try again:" >&2
            echo "    su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build TARGET...
build() {
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target "$@"
}
