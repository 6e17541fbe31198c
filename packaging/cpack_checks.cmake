# Read by cpack before it packs: the Debian package needs dpkg-shlibdeps (its
# dependencies) and file (what to strip), and is never packed without them.
cmake_policy(SET CMP0109 NEW)  # a tool is found only where it may be run
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(DIVOTCRAFT_HAS_${tool} ${tool})
    if(NOT DIVOTCRAFT_HAS_${tool})
      message(FATAL_ERROR "${tool} is missing: install dpkg-dev and file to build the package")
    endif()
  endforeach()
endif()
