# The site: the game on the web backend (divotcraft.js, .wasm, and .data with
# the courses packed in), the synthesiser as a module of its own for the
# page's AudioWorklet, and the page. DIVOTCRAFT_COURSES is a course directory
# made by a native build (its `courses` target scrambles the sources).
set(DIVOTCRAFT_COURSES "" CACHE PATH "Scrambled courses, from a native build")
if(NOT IS_DIRECTORY "${DIVOTCRAFT_COURSES}")
  message(FATAL_ERROR "Set DIVOTCRAFT_COURSES to the courses directory of a native build")
endif()

# DIVOTCRAFT_APP_ICONS holds the app icons the native build draws (its
# `app-icons` target).
set(DIVOTCRAFT_APP_ICONS "" CACHE PATH "The page's app icons, from a native build")
if(NOT EXISTS "${DIVOTCRAFT_APP_ICONS}/icon-512.png")
  message(FATAL_ERROR "Set DIVOTCRAFT_APP_ICONS to the app-icons directory of a native build")
endif()

set(WEB_DIR ${PROJECT_SOURCE_DIR}/src/platform/web)
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)

# The game ends a headless run by unwinding to its console exit (ProgramEnd);
# Emscripten's exceptions are off unless asked for.
foreach(library divotcraft_platform divotcraft_game divotcraft_hole_checks)
  target_compile_options(${library} PUBLIC -fexceptions)
  target_link_options(${library} PUBLIC -fexceptions)
endforeach()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp)
list(REMOVE_ITEM WEB_SOURCES ${WEB_DIR}/speaker_worklet.cpp)
add_library(platform_web STATIC ${WEB_SOURCES})
target_link_libraries(platform_web PUBLIC divotcraft_platform)

# The script driver and the recorder (src/replay), for the page's recording
# and the replay tool; this build writes no PNG.
file(GLOB WEB_SCRIPT_SOURCES CONFIGURE_DEPENDS src/replay/*.cpp ${WEB_DIR}/replay/*.cpp)
add_library(web_script STATIC ${WEB_SCRIPT_SOURCES})
target_link_libraries(web_script PUBLIC divotcraft_game)

add_executable(divotcraft src/web_main.cpp)
target_link_libraries(divotcraft PRIVATE web_script platform_web)
target_compile_definitions(divotcraft PRIVATE DIVOTCRAFT_VERSION="${PROJECT_VERSION}")
# Asyncify turns every retrace wait into a yield to the browser; the deepest
# wait needs well under 64 KB of saved stack. The page creates a fresh
# instance for every run of the game (MODULARIZE), so playing again starts
# from start-up without a reload.
target_link_options(divotcraft PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web -lidbfs.js
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createDivotcraft
  "SHELL:--pre-js ${WEB_DIR}/web_backend.js")
include(${PROJECT_SOURCE_DIR}/cmake/course_words.cmake)
foreach(course_word IN LISTS COURSE_WORDS)
  target_link_options(divotcraft PRIVATE
    "SHELL:--preload-file ${DIVOTCRAFT_COURSES}/${course_word}@/courses/${course_word}")
endforeach()
set_target_properties(divotcraft PROPERTIES LINK_DEPENDS ${WEB_DIR}/web_backend.js)

add_executable(speaker ${WEB_DIR}/speaker_worklet.cpp src/platform/speaker_synth.cpp)
target_include_directories(speaker PRIVATE src)
target_link_options(speaker PRIVATE -sSTANDALONE_WASM --no-entry
  -sEXPORTED_FUNCTIONS=_speaker_post,_speaker_render)
set_target_properties(speaker PROPERTIES SUFFIX ".wasm")

# The course architect's module: the loader, the checks and the renderer on
# no backend at all, called by the page with a hole's text.
set(ARCHITECT_EXPORTS _malloc _free _architect_load _architect_report _architect_draw
  _architect_convert _architect_output _architect_output_length)
list(JOIN ARCHITECT_EXPORTS "," ARCHITECT_EXPORTS)
add_executable(architect tools/architect/architect_module.cpp)
target_link_libraries(architect PRIVATE divotcraft_hole_checks)
target_link_options(architect PRIVATE -sMODULARIZE -sEXPORT_NAME=createArchitect
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sEXPORTED_FUNCTIONS=${ARCHITECT_EXPORTS}
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)

# The pages and their modules (everything in web/, the architect's in
# web/architect/), the demo round, the app icons, the architect's module and
# the courses' hole files in one zip for it to open; then the service worker
# that keeps all of them. The game page's modules go into one file in place
# of js/main.js: a request each, answered one by one by the service worker,
# held up the game's start. The file checker stays apart (it finds its
# WebAssembly beside itself) and loads when files are imported.
find_program(ESBUILD esbuild REQUIRED)
file(GLOB_RECURSE PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(DEMO ${PROJECT_SOURCE_DIR}/courses/pompano/demo.txt)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy
    $<TARGET_FILE_DIR:divotcraft>/divotcraft.js $<TARGET_FILE_DIR:divotcraft>/divotcraft.wasm
    $<TARGET_FILE_DIR:divotcraft>/divotcraft.data $<TARGET_FILE:speaker>
    $<TARGET_FILE_DIR:divotcraft-files>/divotcraft-files.js
    $<TARGET_FILE_DIR:divotcraft-files>/divotcraft-files.wasm
    $<TARGET_FILE_DIR:architect>/architect.js $<TARGET_FILE_DIR:architect>/architect.wasm
    ${WEB_DIR}/speaker-worklet.js ${DEMO}
    ${DIVOTCRAFT_APP_ICONS}/icon-192.png ${DIVOTCRAFT_APP_ICONS}/icon-512.png
    ${SITE_DIR}
  COMMAND ${ESBUILD} ${PROJECT_SOURCE_DIR}/web/js/main.js --bundle --format=esm
    --external:../file-check.js --log-level=warning --outfile=${SITE_DIR}/js/main.js
  COMMAND ${CMAKE_COMMAND} -E chdir ${DIVOTCRAFT_COURSES} ${CMAKE_COMMAND} -E tar cf
    ${SITE_DIR}/courses.zip --format=zip --mtime=1980-01-01 -- ${COURSE_WORDS}
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DVERSION=${PROJECT_VERSION}
    -DTEMPLATE=${WEB_DIR}/service-worker.js.in -P ${PROJECT_SOURCE_DIR}/cmake/site_files.cmake
  DEPENDS divotcraft speaker divotcraft-files architect ${WEB_DIR}/speaker-worklet.js
    ${PAGE_FILES} ${DEMO} ${WEB_DIR}/service-worker.js.in
    ${PROJECT_SOURCE_DIR}/cmake/site_files.cmake
  COMMENT "Assembling the site in ${SITE_DIR}")

# divotcraft-replay as WebAssembly under Node, on the real file system, for
# the check that both builds play a round to the same files and state.
file(GLOB WEB_REPLAY_SOURCES CONFIGURE_DEPENDS tools/replay/*.cpp src/replay/headless/*.cpp
  src/cli/*.cpp src/platform/headless/*.cpp)
add_executable(divotcraft-replay ${WEB_REPLAY_SOURCES})
target_link_libraries(divotcraft-replay PRIVATE web_script)
target_compile_definitions(divotcraft-replay PRIVATE DIVOTCRAFT_VERSION="${PROJECT_VERSION}")
target_link_options(divotcraft-replay PRIVATE -sNODERAWFS -sENVIRONMENT=node -sEXIT_RUNTIME)

# The game's file readers alone, for the page's check of imported files (its
# tests hand it the wasm's bytes to run it under Node).
add_executable(divotcraft-files src/web_file_check.cpp)
target_link_libraries(divotcraft-files PRIVATE divotcraft_game)
target_link_options(divotcraft-files PRIVATE
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createFileChecker -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,HEAPU8)
