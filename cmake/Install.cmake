# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the suite as a desktop installs its programs: each executable with
# a menu entry, icons in the hicolor theme and AppStream metadata, all under
# one reverse-DNS prefix; and packs it into one .deb with CPack.
include(GNUInstallDirs)

set(EXERCISES_ID_PREFIX "tj.maktab")
set(EXERCISES_PACKAGE "tajik-exercises")
set(EXERCISES_SCREENSHOTS_URL "https://maktab.example/tajik-exercises/screenshots"
    CACHE STRING "Web address where docs/screenshots is published, for the AppStream metadata")
set(EXERCISES_MAINTAINER "Tajik school exercises maintainers <maintainers@maktab.example>"
    CACHE STRING "Maintainer of the .deb, as Name <address>")

set(data_dir ${CMAKE_CURRENT_LIST_DIR}/../data)
cmake_path(NORMAL_PATH data_dir)
set(freedesktop OFF)
if(UNIX AND NOT APPLE)
  set(freedesktop ON)
endif()

# Each program's own: its menu entry, metadata and icons, in
# <program>/data/ under their installed names, and the phrase its metadata
# gives the package's description.
set(icon_sizes 16 22 24 32 48 64 128 256)
set(program_phrases "")
# The exercises, and the teacher's journal, which is none.
set(SUITE_PROGRAMS ${EXERCISE_PROGRAMS} daftar)
foreach(program IN LISTS SUITE_PROGRAMS)
  set(id ${EXERCISES_ID_PREFIX}.${program})
  exercise_piece(desktop ${program} data/${id}.desktop "menu entry")
  exercise_piece(metainfo ${program} data/${id}.metainfo.xml.in "AppStream metadata")
  exercise_piece(svg ${program} ${program}.svg "icon picture")
  set(icons "")
  foreach(size IN LISTS icon_sizes)
    exercise_piece(png ${program} data/icons/hicolor/${size}x${size}/apps/${id}.png
                   "${size}x${size} icon (tools/render-icons.sh renders it)")
    list(APPEND icons ${png})
  endforeach()
  file(STRINGS ${metainfo} phrase REGEX "<!-- In the package's description: .* -->" ENCODING UTF-8)
  if(NOT phrase)
    message(FATAL_ERROR "${program} has no phrase for the package's description: expected a line "
                        "<!-- In the package's description: ${program} ... --> in ${program}/data/${id}.metainfo.xml.in")
  endif()
  string(REGEX REPLACE ".*<!-- In the package's description: (.*) -->.*" "\\1" phrase "${phrase}")
  list(APPEND program_phrases "${phrase}")

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(NOT freedesktop)
    continue()
  endif()
  install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Installed without the line for the package's description.
  file(READ ${metainfo} text)
  string(REGEX REPLACE "\n[ ]*<!-- In the package's description: [^\n]* -->" "" text "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/data/${id}.metainfo.xml CONTENT "${text}" @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/data/${id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
  foreach(size png IN ZIP_LISTS icon_sizes icons)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

if(freedesktop)
  # Debian's place for the licence and the changelog, which the .deb must carry.
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${EXERCISES_PACKAGE})
  set(changelog ${CMAKE_BINARY_DIR}/data/changelog.Debian.gz)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${data_dir}/debian/changelog)
  # -n: no name or time stamp inside, so the same changelog packs the same.
  execute_process(COMMAND gzip -9 -n -c ${data_dir}/debian/changelog
                  OUTPUT_FILE ${changelog} RESULT_VARIABLE gzip_result)
  if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip could not pack data/debian/changelog")
  endif()
  install(FILES ${data_dir}/debian/copyright ${changelog} DESTINATION ${doc_dir})
else()
  set(doc_dir ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir})
endif()
# The teacher's guide, which the journal also carries, for reading or
# printing outside it; its pictures beside it, where its text looks for them.
install(FILES ${GUIDE_FILE} DESTINATION ${doc_dir})
install(FILES ${GUIDE_PICTURES} DESTINATION ${doc_dir}/screenshots)

# cpack -G DEB (from the build folder) makes the .deb; on Windows, cpack
# makes the installer and the zip (WindowsPackage.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${EXERCISES_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${EXERCISES_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tajik school exercises in physics, IT and mathematics")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of the release: data/debian/changelog names the same.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${EXERCISES_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries' packages come from dpkg-shlibdeps; Qt's windowing plugins
# are a package of their own that no library pulls in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The long description under the summary, the programs' phrases joined
# into its last sentence, wrapped at 75 columns; CPack indents it for the
# control file.
list(LENGTH EXERCISE_PROGRAMS count)
math(EXPR count "${count} - 1")
set(count_words One Two Three Four Five Six Seven Eight Nine Ten)
list(GET count_words ${count} count_word)
# The phrases' semicolons would split a CMake list: "<semicolon>" until wrapped.
list(JOIN program_phrases "<semicolon> " phrases)
set(description "${count_word} small exercise programs for school pupils, every text in Tajik. Each \
is one window: a press composes a fresh variant from the clock, the pupil types the answers, and a \
press checks them, colours the boxes and shows a school mark. ${phrases}.")
string(REPLACE " " ";" words "${description}")
set(CPACK_PACKAGE_DESCRIPTION "")
set(line "")
foreach(word IN LISTS words)
  if(line STREQUAL "")
    set(line "${word}")
  else()
    string(REPLACE "<semicolon>" ";" joined "${line} ${word}")
    string(LENGTH "${joined}" width)
    if(width GREATER 75)
      string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endif()
endforeach()
string(APPEND CPACK_PACKAGE_DESCRIPTION "${line}")
string(REPLACE "<semicolon>" ";" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsMsi.cmake)
endif()
include(CPack)
