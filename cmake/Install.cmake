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

foreach(program IN LISTS EXERCISE_PROGRAMS)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(NOT freedesktop)
    continue()
  endif()

  set(id ${EXERCISES_ID_PREFIX}.${program})
  install(FILES ${data_dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${data_dir}/${id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/${id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/data/${id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The program's own picture, and the sizes rendered from it (data/render-icons.sh).
  install(FILES ${CMAKE_SOURCE_DIR}/${program}/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${data_dir}/icons/hicolor/${size}x${size}/apps/${id}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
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
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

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
# The long description under the summary; CPack indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION "Four small exercise programs for school pupils, every text in Tajik. Each
is one window: a press composes a fresh variant from the clock, the pupil
types the answers, and a press checks them, colours the boxes and shows a
school mark. mirvane is a grade-7 physics test on density, volume and
speed; tolbrik drills the units of information, from bits to gigabytes;
sendrow the derivative of a polynomial; korvent grade-4 one-step equations.")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
endif()
include(CPack)
