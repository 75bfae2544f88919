#!/usr/bin/env bash
# Installs every Debian package Tiptoe needs to build, test, benchmark and fuzz (clang, with
# libFuzzer and the sanitizer runtimes in libclang-rt-14-dev). Safe to run again:
# packages already installed are left alone, and nothing runs when all of them are there.
set -euo pipefail

readonly PACKAGES=(
    build-essential cmake g++ git clang-format
    nlohmann-json3-dev libglm-dev libbullet-dev librecast-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
)

fail() {
    echo "install-deps: error: $*" >&2
    exit 1
}

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
    fail "apt-get and dpkg-query were not found; this script needs Debian or a derivative." \
        "Elsewhere install these by hand: ${PACKAGES[*]}"
fi

missing=()
for package in "${PACKAGES[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    echo "install-deps: all ${#PACKAGES[@]} packages are already installed"
    exit 0
fi

if [[ "$(id -u)" -eq 0 ]]; then
    asRoot=()
elif command -v sudo >/dev/null 2>&1; then
    asRoot=(sudo)
else
    fail "installing needs root: run this script as root, or install sudo. Missing: ${missing[*]}"
fi

log="$(mktemp -t tiptoe-install-deps.XXXXXX)"
trap 'rm -f "$log"' EXIT

# Runs one quiet apt-get step; on failure shows the end of its output and stops.
run_apt() {
    local what="$1"
    shift
    if ! "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >"$log" 2>&1; then
        echo "install-deps: error: $what failed; last lines of apt-get's output:" >&2
        tail -n 25 "$log" >&2
        fail "$what failed; fix the problem shown above (network, apt sources, a held lock) and run again"
    fi
}

echo "install-deps: updating the package lists..."
run_apt "apt-get update" -q update
echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}..."
run_apt "installing ${missing[*]}" -q -y --no-install-recommends install "${missing[@]}"
echo "install-deps: done"
