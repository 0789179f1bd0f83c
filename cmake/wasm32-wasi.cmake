# Cross-compiles for the browser with Debian's clang-16 and WASI packages. Debian spreads the WASI
# sysroot over /usr/include/wasm32-wasi and /usr/lib/wasm32-wasi, so tools/web.sh gathers them
# behind links in SKARNWELL_WASI_SYSROOT, the layout clang looks for.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")  # Platform/WASI.cmake
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

if(NOT SKARNWELL_WASI_SYSROOT)
  set(SKARNWELL_WASI_SYSROOT "$ENV{SKARNWELL_WASI_SYSROOT}")
endif()
if(NOT SKARNWELL_WASI_SYSROOT)
  message(FATAL_ERROR "SKARNWELL_WASI_SYSROOT is not set: build the web version with tools/web.sh")
endif()
# Try-compiles run in their own projects and must see the sysroot too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SKARNWELL_WASI_SYSROOT)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT "${SKARNWELL_WASI_SYSROOT}")

# No exceptions and no threads on this target: the engine is written to need neither.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")

set(CMAKE_FIND_ROOT_PATH "${SKARNWELL_WASI_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
