# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's guide and the pictures its text shows, read from the guide
# itself, so the journal's copy, the installed one and the package's check
# follow whatever pictures the guide gains or loses.
set(GUIDE_FILE ${PROJECT_SOURCE_DIR}/docs/teacher.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GUIDE_FILE})
file(STRINGS ${GUIDE_FILE} guide_picture_lines REGEX "\\]\\(screenshots/[^)]+\\.png\\)")
set(GUIDE_PICTURES "")
foreach(line IN LISTS guide_picture_lines)
  string(REGEX MATCHALL "\\]\\(screenshots/[^)]+\\.png\\)" found "${line}")
  foreach(link IN LISTS found)
    string(REGEX REPLACE "^\\]\\((.*)\\)$" "\\1" picture "${link}")
    list(APPEND GUIDE_PICTURES ${PROJECT_SOURCE_DIR}/docs/${picture})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES GUIDE_PICTURES)
