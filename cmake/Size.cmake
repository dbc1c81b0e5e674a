# SPDX-License-Identifier: GPL-3.0-or-later

# Smaller executables: on this kernel a freshly started executable is
# resident whole (the page cache maps the folios around every page touched),
# so its code unused is memory at every start. Each function and object in
# a section of its own, the unreferenced ones dropped at the link, and only
# the shared libraries a program calls recorded as needed. ELF only: the
# Windows build's PE linker keeps its own defaults.
if(NOT MSVC AND NOT WIN32 AND NOT APPLE)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections LINKER:-O1 LINKER:--as-needed)
endif()
