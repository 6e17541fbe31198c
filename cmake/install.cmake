# Installs like a desktop program: the game and its tools, the course files
# in the share directory the game finds relative to itself, a desktop entry
# and the icon; `cpack -G DEB` packs the same tree as a Debian package.
install(TARGETS divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Each course's folder by name, so that nothing else left in the build's
# courses/ is installed.
foreach(course_word IN LISTS COURSE_WORDS)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/courses/${course_word}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/divotcraft)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/courses/demo.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/divotcraft)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/divotcraft.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The logo icon is 136 pixels, a size no icon theme has a folder for.
install(FILES ${CMAKE_BINARY_DIR}/divotcraft.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(DIVOTCRAFT_MAINTAINER "divotcraft packagers <packagers@divotcraft.invalid>"
  CACHE STRING "The package's maintainer line")
set(CPACK_PACKAGE_NAME divotcraft)
set(CPACK_PACKAGE_VENDOR "divotcraft")
set(CPACK_PACKAGE_CONTACT "${DIVOTCRAFT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "golf game for an emulated CGA PC")
set(CPACK_PACKAGE_DESCRIPTION "Eighteen holes of golf in four colours, played from the keyboard\n"
  "or a game controller, with PC speaker sound; record, share and watch rounds.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
