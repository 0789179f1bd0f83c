# The browser build: the rules kernel, the engine and the game for wasm32-wasi, and the game run
# headless on the virtual clock under a WASI host (tools/web.sh check runs it with node).
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/web/*.cpp)
add_executable(skarnwell-first-frames ${WEB_SOURCES})
target_link_libraries(skarnwell-first-frames PRIVATE skarnwell_game)
# The game's coroutines and scene trees want more than the linker's 64 KiB default stack.
target_link_options(skarnwell-first-frames PRIVATE -Wl,-z,stack-size=1048576)
