# What ./run, ./test and scripts/fuzz share. Source it from the project's root.
# Everything it prints goes to standard error, so a program's own output stays clean.

# install_missing_packages [FURTHER_PACKAGE...]
install_missing_packages() {
    local packages missing=() package sudo=()
    mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)
    packages+=("$@")

    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12. Make sure you have the equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    # A download from the archive is tried again before it fails.
    "${sudo[@]}" apt-get -o Acquire::Retries=3 update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 \
        install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local targets=("${@:2}")
    ((${#targets[@]})) || targets=(all)
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >&2
    cmake --build "build/$1" --target "${targets[@]}" >&2
}
