# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' own font configuration, where they use one: the texts of the
# windows keep to the bundled faces, other scripts fall back to the system's.
if(UNIX AND NOT APPLE)
  find_package(Fontconfig REQUIRED)
  add_qtest(tst_faces)
  target_link_libraries(tst_faces PRIVATE Fontconfig::Fontconfig)
endif()
