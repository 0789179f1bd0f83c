#!/usr/bin/env bash
# The browser build, with Debian's clang-16 and WASI packages:
#   tools/web.sh build   compiles the rules, engine and game for wasm32-wasi into build/web/
#   tools/web.sh check   builds, then plays the title screen's first seconds of that build
#                        headless under node's WASI and saves progress there (what the test
#                        command runs)
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build/web

usage() {
  echo "usage: tools/web.sh build | check" >&2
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

case "${1:-}" in
  build) build ;;
  check) check ;;
  *) usage ;;
esac
