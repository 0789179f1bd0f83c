#!/usr/bin/env bash
# The browser build, with Debian's clang-16 and WASI packages:
#   tools/web.sh [serve] builds, then serves the page on this machine and its network
#   tools/web.sh build   compiles the rules, engine and game for wasm32-wasi and lays out the
#                        page in build/web/ (a folder to host on any static web server)
#   tools/web.sh check   builds, then plays the title screen's first seconds of that build
#                        headless under node's WASI and saves progress there (what the test
#                        command runs)
set -euo pipefail
cd "$(dirname "$0")/.."

page=build/web
dir=build/web-build
port=${SKARNWELL_PORT:-8640}

usage() {
  echo "usage: tools/web.sh [serve | build | check]" >&2
  exit 2
}

# Debian spreads the WASI sysroot over /usr/include/wasm32-wasi, /usr/lib/wasm32-wasi and
# llvm-16's libc++ headers; clang wants them under one root, so gather them behind links.
make_sysroot() {
  local root=$1
  mkdir -p "$root/include/c++" "$root/lib"
  ln -sfn /usr/include/wasm32-wasi "$root/include/wasm32-wasi"
  ln -sfn /usr/lib/llvm-16/include/wasm32-wasi/c++/v1 "$root/include/c++/v1"
  ln -sfn /usr/lib/wasm32-wasi "$root/lib/wasm32-wasi"
}

build() {
  tools/install-deps.sh --web
  make_sysroot "$PWD/$dir/sysroot"
  cmake -S . -B "$dir/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/wasm32-wasi.cmake" \
    -DSKARNWELL_WASI_SYSROOT="$PWD/$dir/sysroot" -DSKARNWELL_BENCHMARKS=OFF
  cmake --build "$dir/cmake" -j "${SKARNWELL_JOBS:-8}"
  make_page
}

# The page: the host's files, the game, its data, the font, icons drawn from the hero's art.
make_page() {
  [ -d tools/web/node_modules/@bjorn3/browser_wasi_shim ] || (cd tools/web && npm ci --silent)
  mkdir -p "$dir/icons"
  python3 tools/art/contact_sheet.py "$dir/icons/icon-200.png" 5 1 Sprites/Hero/Idle >/dev/null
  python3 tools/art/contact_sheet.py "$dir/icons/icon-560.png" 14 1 Sprites/Hero/Idle >/dev/null
  node tools/web/make-page.mjs "$page" "$dir/cmake/skarnwell.wasm" "$dir/icons"
}

serve() {
  build
  local lan
  lan=$(hostname -I 2>/dev/null | awk '{print $1}')
  echo "Skarnwell: http://localhost:$port/"
  [ -n "$lan" ] && echo "on a phone on the same network: http://$lan:$port/"
  exec python3 -m http.server "$port" --bind 0.0.0.0 --directory "$page"
}

# The game's data folder is seen by the program at the path it was built with.
first_frames() {
  node --no-warnings tools/web/run-wasi.mjs "$dir/cmake/skarnwell-first-frames.wasm" / \
    "$PWD/data" "$@"
}

# The title screen's first seconds, then the progress file through WASI's calls: saved, read
# back by a second run, and a damaged one kept aside.
check() {
  build
  first_frames
  local scratch
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  first_frames "$scratch/progress" >/dev/null
  first_frames "$scratch/progress" >/dev/null
  grep -qx "gameLaunchCountData 2" "$scratch/progress" ||
    { echo "web check: the second run did not read the first one's progress" >&2; return 1; }
  sed -i 's/^SoundData .*/SoundData 7/' "$scratch/progress"
  first_frames "$scratch/progress" >/dev/null
  [ -f "$scratch/progress.damaged-1" ] ||
    { echo "web check: a damaged progress file was not kept aside" >&2; return 1; }
  echo "progress saved, read back and a damaged copy kept aside"
}

case "${1:-serve}" in
  serve) serve ;;
  build) build ;;
  check) check ;;
  *) usage ;;
esac
