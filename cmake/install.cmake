# Installs like a desktop program: the game and its tools, the course files
# in the share directory the game finds relative to itself, the manual pages,
# the desktop entry with its metainfo and icons, the licence, the changelog
# and the guides; `cpack -G DEB` packs the same tree as a Debian package.

find_program(GZIP_PROGRAM gzip REQUIRED)
set(DIVOTCRAFT_MAINTAINER "divotcraft packagers <packagers@divotcraft.invalid>"
  CACHE STRING "The package's maintainer line")
set(DIVOTCRAFT_COPYRIGHT "2026 the divotcraft developers")

# The newest release of CHANGELOG.md is this version; its date dates the pages.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md DIVOTCRAFT_RELEASE REGEX "^## " LIMIT_COUNT 1)
if(NOT DIVOTCRAFT_RELEASE MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$"
    OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md must open with ## ${PROJECT_VERSION} (YYYY-MM-DD)")
endif()
set(DIVOTCRAFT_RELEASE_DATE ${CMAKE_MATCH_2})

# Made at build time from the programs' own tables and CHANGELOG.md, each
# compressed as Debian ships them.
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
set(MANUAL_PAGES divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie)
set(PAGE_FILES)
foreach(page ${MANUAL_PAGES})
  list(APPEND PAGE_FILES ${GENERATED}/man/${page}.6)
endforeach()
add_custom_command(OUTPUT ${PAGE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED}/man
  COMMAND divotcraft-manual pages ${GENERATED}/man ${DIVOTCRAFT_RELEASE_DATE}
  DEPENDS divotcraft-manual
  COMMENT "Writing the manual pages"
  VERBATIM)
add_custom_command(OUTPUT ${GENERATED}/changelog
  COMMAND divotcraft-manual changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${DIVOTCRAFT_MAINTAINER}
    ${GENERATED}/changelog
  DEPENDS divotcraft-manual ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Writing the package's changelog"
  VERBATIM)
set(METAINFO ${GENERATED}/${DIVOTCRAFT_APP_ID}.metainfo.xml)
set(METAINFO_TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/${DIVOTCRAFT_APP_ID}.metainfo.xml.in)
add_custom_command(OUTPUT ${METAINFO}
  COMMAND divotcraft-manual metainfo ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${METAINFO_TEMPLATE}
    ${METAINFO}
  DEPENDS divotcraft-manual ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${METAINFO_TEMPLATE}
  COMMENT "Writing the metainfo"
  VERBATIM)
set(COMPRESSED)
foreach(file ${PAGE_FILES} ${GENERATED}/changelog)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${file}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND COMPRESSED ${file}.gz)
endforeach()

# The icon at every size of the icon themes.
set(ICON_SIZES 16 32 48 64 128 256 512)
set(ICON_FILES)
foreach(size ${ICON_SIZES})
  set(icon ${GENERATED}/icons/hicolor/${size}x${size}/apps/${DIVOTCRAFT_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED}/icons/hicolor/${size}x${size}/apps
    COMMAND divotcraft-icon ${icon} ${size}
    DEPENDS divotcraft-icon
    VERBATIM)
  list(APPEND ICON_FILES ${icon})
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${COMPRESSED} ${METAINFO} ${ICON_FILES})

# The package's copyright file, in Debian's machine-readable form, holds LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE LICENSE_TEXT)
string(FIND "${LICENSE_TEXT}" "Permission is hereby" LICENSE_START)
string(SUBSTRING "${LICENSE_TEXT}" ${LICENSE_START} -1 LICENSE_TEXT)
string(STRIP "${LICENSE_TEXT}" LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "\n" "\n " DIVOTCRAFT_LICENSE_TEXT " ${LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${GENERATED}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

# In /usr (the package) the programs go to games/, where Debian keeps games;
# under any other prefix (~/.local, /usr/local) to bin/, which is on PATH.
# Either way the share directory is ../share/divotcraft from them.
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(DIVOTCRAFT_GAMES_DIR games)
  else()
    set(DIVOTCRAFT_GAMES_DIR bin)
  endif()
]])
install(TARGETS divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie
  RUNTIME DESTINATION \${DIVOTCRAFT_GAMES_DIR})
# Each course's folder by name, so that nothing else left in the build's
# courses/ is installed.
foreach(course_word IN LISTS COURSE_WORDS)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/courses/${course_word}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/divotcraft)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/courses/demo.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/divotcraft)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${DIVOTCRAFT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GENERATED}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
foreach(page ${MANUAL_PAGES})
  install(FILES ${GENERATED}/man/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${GENERATED}/copyright ${GENERATED}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The guides and the course books beside the README as in the source tree,
# so that their relative links resolve where they are installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(course_dir IN LISTS COURSE_SOURCE_DIRS)
  get_filename_component(course_name ${course_dir} NAME)
  # A course's caddie round, where it has one, is a recording to watch.
  file(GLOB course_book ${course_dir}/README.md ${course_dir}/round.txt)
  install(FILES ${course_book} DESTINATION ${CMAKE_INSTALL_DOCDIR}/courses/${course_name})
  install(DIRECTORY ${course_dir}/previews DESTINATION ${CMAKE_INSTALL_DOCDIR}/courses/${course_name})
endforeach()

set(CPACK_PACKAGE_NAME divotcraft)
set(CPACK_PACKAGE_VENDOR "the divotcraft developers")
set(CPACK_PACKAGE_CONTACT "${DIVOTCRAFT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "golf game for an emulated CGA PC")
set(CPACK_PACKAGE_DESCRIPTION [[
Eighteen holes of golf in four colours on an emulated IBM PC with a CGA
display, played from the keyboard or a game controller, with PC speaker
sound, in a window of any size with sharp pixels. The full edition adds two
more courses, rounds of up to ten players and saved games.

Rounds can be recorded, shared and watched; divotcraft-replay plays them
without a window, divotcraft-holes writes and checks course files, and
divotcraft-caddie plays a round by itself.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Without dpkg-shlibdeps cpack would pack no dependencies at all, and
# without file it cannot tell what to strip: neither may pass quietly.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_checks.cmake)
include(CPack)
