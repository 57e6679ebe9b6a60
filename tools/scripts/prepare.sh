# Shared by ./play and ./check. Both run it from the top of the repository.

# install_missing_packages [EXTRA...]
install_missing_packages() {
    local missing=() as_root=() package
    for package in $(sed 's/#.*//' packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build TARGET...
build() {
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build build --target "$@"
}
