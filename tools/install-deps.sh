#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Skarnwell needs, if any are missing.
# With --web, the browser build's packages instead (tools/web.sh); with --browser, the headless
# browser its tests run the page in.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core xvfb xauth
)
# clang-16 and its WebAssembly libraries compile the game for wasm32-wasi; node runs that build
# headless under its WASI.
web_packages=(
  clang-16 lld-16 wasi-libc libc++-16-dev-wasm32 libc++abi-16-dev-wasm32 libclang-rt-16-dev-wasm32
  cmake ninja-build nodejs
)
# Debian's own headless Chromium, driven by playwright-core (npm, tools/web/package.json).
browser_packages=(chromium-headless-shell nodejs)
if [ "${1:-}" = "--web" ]; then packages=("${web_packages[@]}"); fi
if [ "${1:-}" = "--browser" ]; then
  packages=("${browser_packages[@]}")
  # Debian's nodejs comes without npm; other builds of node bring their own.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
