# The browser build: the rules kernel, the engine and the game for wasm32-wasi.
# skarnwell-first-frames runs the game headless on the virtual clock under a WASI host
# (tools/web.sh check runs it with node); skarnwell.wasm is the game the page runs.
add_executable(skarnwell-first-frames src/web/first_frames_main.cpp)
target_link_libraries(skarnwell-first-frames PRIVATE skarnwell_game)
# The game's coroutines and scene trees want more than the linker's 64 KiB default stack.
target_link_options(skarnwell-first-frames PRIVATE -Wl,-z,stack-size=1048576)

# A reactor: the page calls into it frame after frame instead of running a main to its end.
file(GLOB WEB_FRONT_END_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(skarnwell-page src/web/page_main.cpp ${WEB_FRONT_END_SOURCES})
target_link_libraries(skarnwell-page PRIVATE skarnwell_game)
target_link_options(skarnwell-page PRIVATE -mexec-model=reactor -Wl,-z,stack-size=1048576)
set_target_properties(skarnwell-page PROPERTIES OUTPUT_NAME skarnwell)
