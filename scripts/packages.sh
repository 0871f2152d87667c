# shellcheck shell=bash
# Sourced by the other scripts: goes to the project's root and installs the Debian packages that are missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

native_packages=(g++ cmake ninja-build)
windows_packages=(g++-mingw-w64-i686-posix)
test_packages=(libgtest-dev googletest libbenchmark-dev)

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }

need_packages() {
  local package missing=()
  command -v dpkg-query >/dev/null || return 0 # Not Debian: the tools are the user's to install.
  for package in "$@"; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing the Debian packages ${missing[*]}"
  [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET TESTS [TARGET...]: configures with the tests ON or OFF, and builds the targets or everything.
build() {
  local preset=$1 tests=$2
  shift 2
  cmake --preset "$preset" -DKALVOR_TESTS="$tests" --log-level=WARNING >/dev/null
  echo "Building $preset"
  cmake --build --preset "$preset" ${1:+--target "$@"} -- --quiet
}
