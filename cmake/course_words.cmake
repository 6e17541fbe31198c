# The courses the game ships are the folders of courses/: COURSE_WORDS lists
# their words in upper case (the names of the folders the game reads) and
# COURSE_SOURCE_DIRS the folders in the same order.
file(GLOB course_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/courses/*)
set(COURSE_WORDS)
set(COURSE_SOURCE_DIRS)
foreach(entry IN LISTS course_entries)
  if(IS_DIRECTORY ${entry})
    get_filename_component(course_name ${entry} NAME)
    string(TOUPPER ${course_name} course_word)
    list(APPEND COURSE_WORDS ${course_word})
    list(APPEND COURSE_SOURCE_DIRS ${entry})
  endif()
endforeach()
