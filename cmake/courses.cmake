# Course sources are plain text, one file per hole: courses/<name>/hole<N>.txt
# with N = 1..18. The build scrambles each with divotcraft-holes into the
# course directory the game reads: courses/<NAME>/<NAME>.<N> in the build tree.
include(${CMAKE_CURRENT_LIST_DIR}/course_words.cmake)

# A folder the sources no longer have (the practice course, a test fixture
# now) leaves the build tree, which the game run from there stages from.
file(GLOB built_entries LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/courses/*)
foreach(entry IN LISTS built_entries)
  get_filename_component(entry_name ${entry} NAME)
  if(IS_DIRECTORY ${entry} AND NOT entry_name IN_LIST COURSE_WORDS)
    file(REMOVE_RECURSE ${entry})
  endif()
endforeach()

set(COURSE_FILES)
foreach(course_dir course_word IN ZIP_LISTS COURSE_SOURCE_DIRS COURSE_WORDS)
  # Globbing the directory's holes makes the build notice a new hole file.
  file(GLOB course_holes CONFIGURE_DEPENDS ${course_dir}/hole*.txt)
  set(out_dir ${CMAKE_BINARY_DIR}/courses/${course_word})
  foreach(n RANGE 1 18)
    set(plain ${course_dir}/hole${n}.txt)
    if(NOT EXISTS ${plain})
      continue()
    endif()
    set(scrambled ${out_dir}/${course_word}.${n})
    add_custom_command(
      OUTPUT ${scrambled}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND divotcraft-holes scramble ${plain} -o ${scrambled}
      DEPENDS ${plain} divotcraft-holes
      COMMENT "Scrambling ${course_word}.${n}"
      VERBATIM)
    list(APPEND COURSE_FILES ${scrambled})
  endforeach()
endforeach()

# The demo round ships beside the courses: `divotcraft --demo` watches it.
set(demo_script ${CMAKE_BINARY_DIR}/courses/demo.txt)
add_custom_command(
  OUTPUT ${demo_script}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/courses/pompano/demo.txt ${demo_script}
  DEPENDS ${PROJECT_SOURCE_DIR}/courses/pompano/demo.txt
  COMMENT "Copying the demo round"
  VERBATIM)
list(APPEND COURSE_FILES ${demo_script})

add_custom_target(courses ALL DEPENDS ${COURSE_FILES})
