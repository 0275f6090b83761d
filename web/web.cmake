# The WebAssembly build (emcmake): the same targets, with the flags the browser and node need.
# The page itself (web/index.html and friends) is copied beside the linked game by `./dev web`.

# Exceptions are off by default there: a cut save would end the program instead of being caught.
target_compile_options(engine PUBLIC -fexceptions
  # libc++ 13 has coroutines only under std::experimental, which clang 14 still accepts.
  -Wno-deprecated-experimental-coroutine)
target_link_options(engine PUBLIC -fexceptions -sALLOW_MEMORY_GROWTH=1)
# Debian's emscripten ships its system libraries prebuilt without their link-time-optimised
# copies, and its cache is read-only: the release's cross-file optimisation stays off here.
set_target_properties(engine engine_sdl game brindlemoor PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
# Every byte is downloaded before the first frame: the engine is built for size here too.
target_compile_options(engine PRIVATE -Os)
target_compile_options(engine_sdl PRIVATE -Os)

# The site's game: content and typeface packed beside it, the data folder in the browser's
# storage. The typeface is the pixel font, cut to the Latin letters and the symbols a text of the
# game may use (the whole face, with its Japanese glyphs, is 4 MB); it sits where the game looks
# for it on Debian, so the desktop's font lookup finds it unchanged.
set(BRINDLEMOOR_WEB_FONT /usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf)
if(NOT EXISTS ${BRINDLEMOOR_WEB_FONT})
  message(FATAL_ERROR "${BRINDLEMOOR_WEB_FONT} is missing: install fonts-dotgothic16")
endif()
set(BRINDLEMOOR_WEB_FONT_CUT ${CMAKE_BINARY_DIR}/web-font/DotGothic16-Regular.ttf)
add_custom_command(OUTPUT ${BRINDLEMOOR_WEB_FONT_CUT}
  COMMAND /usr/bin/python3 -m fontTools.subset ${BRINDLEMOOR_WEB_FONT}
    "--unicodes=U+0020-007E,U+00A0-017F,U+2010-205E,U+20AC,U+2122,U+2190-23FF,U+25A0-27BF"
    --output-file=${BRINDLEMOOR_WEB_FONT_CUT}
  DEPENDS ${BRINDLEMOOR_WEB_FONT}
  COMMENT "Cutting the pixel font down for the web")
add_custom_target(web_font DEPENDS ${BRINDLEMOOR_WEB_FONT_CUT})
add_dependencies(brindlemoor web_font)
set_property(TARGET brindlemoor APPEND PROPERTY LINK_DEPENDS ${BRINDLEMOOR_WEB_FONT_CUT})
target_link_options(brindlemoor PRIVATE
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${BRINDLEMOOR_WEB_FONT_CUT}@${BRINDLEMOOR_WEB_FONT}"
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  # SDL's audio calls these JavaScript helpers; the names start with a dollar, so from a file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_functions.json
  # The final optimisation of the whole program for size: a tenth less to download on a phone's
  # network, the frame's cost unchanged to the eye.
  -Oz)
# The page only plays: the other commands are a terminal's, and a twentieth of the download.
set_property(TARGET brindlemoor PROPERTY COMPILE_DEFINITIONS BRINDLEMOOR_CONTENT_DIR="/content"
  BRINDLEMOOR_PLAY_ONLY)

# The same game for node, on the machine's own files: the headless runs the tests compare.
add_executable(brindlemoor_node ${APP_SOURCES})
target_link_libraries(brindlemoor_node PRIVATE game engine_sdl CLI11::CLI11)
target_compile_definitions(brindlemoor_node PRIVATE ${BRINDLEMOOR_CONTENT_DEFINITION})
target_link_options(brindlemoor_node PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# CMake knows no whole-archive link for this platform; wasm-ld takes the usual flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Unit tests under node: one ctest per suite (a node start per case would cost minutes). A case
# that cannot run in a browser's sandbox says so in its name, which starts with NativeOnly
# (`TEST_F(StorageTest, NativeOnlyAFifoInPlaceOfAFileNeverBlocks)`, the reason beside it): such
# cases are a ctest of their own per suite, labelled native-only, that `./dev test` leaves out.
set(BRINDLEMOOR_WEB_NATIVE_ONLY_FILTER "*.NativeOnly*")
# Every scenario, kill case and simulator case starts the game as a child process: those suites
# are the desktop's alone, and the cross-platform run plays the same paths inside node.
set(BRINDLEMOOR_WEB_NATIVE_ONLY_SUITES scenario_tests kill_tests sim_tests)
function(brindlemoor_web_test_suite name)
  if(name IN_LIST BRINDLEMOOR_WEB_NATIVE_ONLY_SUITES)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  set(filter ${BRINDLEMOOR_WEB_NATIVE_ONLY_FILTER})
  set(node node --no-experimental-fetch $<TARGET_FILE:${name}>)
  set(environment "BRINDLEMOOR_DATA_DIR=${CMAKE_BINARY_DIR}/test-data")
  add_test(NAME ${name} COMMAND ${node} --gtest_filter=-${filter})
  add_test(NAME ${name}_native_only COMMAND ${node} --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  set_tests_properties(${name}_native_only PROPERTIES LABELS native-only
    ENVIRONMENT "${environment}")
endfunction()
