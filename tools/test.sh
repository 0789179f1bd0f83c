#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DSKARNWELL_BENCHMARKS=OFF "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== format =="
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

echo "== the browser build: rules, engine and game for wasm32-wasi, its title screen under WASI =="
SKARNWELL_JOBS="$jobs" tools/web.sh check

echo "== normal build =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== the plan of the fifty levels in docs/levels.md =="
python3 tools/levels_plan.py --check --binary build/test/skarnwell --jobs "$jobs"

echo "== a real window, on a virtual X display =="
SKARNWELL_REAL_DISPLAY=1 xvfb-run -a build/test/skarnwell_tests \
  --gtest_filter='WindowTest.OpensAndClosesOnARealDisplay'

echo "== the page in headless Chromium, on a phone's screen with touch =="
tools/install-deps.sh --browser
(cd tools/web && npm ci --silent --no-audit --no-fund)
node --test tools/web/browser.test.mjs

# Root reads and writes anything, so the store's permission cases only run as another user.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  echo "== store permission cases, as an unprivileged user =="
  scratch=$(mktemp -d)
  cp build/test/skarnwell_tests "$scratch/"
  chmod 755 "$scratch" "$scratch/skarnwell_tests"
  (cd "$scratch" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    ./skarnwell_tests --gtest_filter='StoreFileTest.*')
  rm -rf "$scratch"
fi
echo "== sanitizer build (ASan + UBSan) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSKARNWELL_SANITIZE=ON

# The system's display libraries keep some memory for the life of the process; the suppressions
# name them, and the slow unwinder gives LeakSanitizer whole stacks to match them against.
echo "== a real window, on a virtual X display, under the sanitizers =="
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 SKARNWELL_REAL_DISPLAY=1 \
  xvfb-run -a build/sanitize/skarnwell_tests --gtest_filter='WindowTest.OpensAndClosesOnARealDisplay'
