# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's guide and the pictures its text shows, read from the guide
# itself, so the journal's copy, the installed one and the package's check
# follow whatever pictures the guide gains or loses.
set(GUIDE_FILE ${PROJECT_SOURCE_DIR}/docs/teacher.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GUIDE_FILE})
file(READ ${GUIDE_FILE} guide_text)
# "(screenshots/x.png)" after a picture's "]"; the bracket itself is left out
# of the match, since CMake's lists do not split inside square brackets.
string(REGEX MATCHALL "\\(screenshots/[^)]+\\.png\\)" guide_links "${guide_text}")
set(GUIDE_PICTURES "")
foreach(link IN LISTS guide_links)
  string(REGEX REPLACE "^\\((.*)\\)$" "\\1" picture "${link}")
  list(APPEND GUIDE_PICTURES ${PROJECT_SOURCE_DIR}/docs/${picture})
endforeach()
list(REMOVE_DUPLICATES GUIDE_PICTURES)
