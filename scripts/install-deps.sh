#!/usr/bin/env bash
# Installs the Debian packages a step needs, only those that are missing (via sudo when not root).
# Usage: scripts/install-deps.sh run|package|test   (package: what cpack needs to make the .deb)
set -euo pipefail

run_packages=(g++ cmake ninja-build pkg-config libpng-dev libsdl2-dev libx11-dev libcli11-dev nlohmann-json3-dev
  libcairo2-dev libcpp-httplib-dev)
package_packages=("${run_packages[@]}" dpkg-dev)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev clang-format
  xvfb xdotool imagemagick x11-apps python3 desktop-file-utils groff dpkg-dev
  poppler-utils libexpat1-dev lintian sgt-puzzles chromium chromium-driver python3-selenium)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
