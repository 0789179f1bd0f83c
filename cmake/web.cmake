# The browser build: the rules kernel, the engine and the game for wasm32-wasi. The page's front
# end joins them here as it is written.
add_custom_target(skarnwell_web_libraries ALL DEPENDS skarnwell_rules skarnwell_platform skarnwell_game)
