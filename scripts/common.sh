# Shared by the scripts beside this file.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the given sections of the list.
listed_packages() {
    local section
    for section in "$@"; do
        sed -n "/^\[$section\]/,/^\[/{/^[a-z0-9]/p}" scripts/packages
    done
}

is_debian() {
    grep -qs '^ID=debian' /etc/os-release
}

# Installs what is missing of the given sections; on other systems it only names it.
need_packages() {
    local package missing=()
    for package in $(listed_packages "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! is_debian; then
        echo "This is not Debian, so nothing is installed. The build needs your system's equivalents of:" >&2
        echo "  ${missing[*]}" >&2
        return 0
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}
