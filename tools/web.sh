#!/usr/bin/env bash
# The browser build, with Debian's clang-16 and WASI packages:
#   tools/web.sh build   compiles the rules, engine and game for wasm32-wasi into build/web/
#   tools/web.sh check   builds, then plays the title screen's first seconds of that build
#                        headless under node's WASI (what the test command runs)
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
check() {
  build
  node --no-warnings tools/web/run-wasi.mjs "$dir/cmake/skarnwell-first-frames.wasm" \
    "$PWD/data" "$PWD/data"
}

case "${1:-}" in
  build) build ;;
  check) check ;;
  *) usage ;;
esac
