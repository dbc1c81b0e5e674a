# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop gives and what the programs set over it; then each window
# under a dark scheme, one test program per window, since each program has a
# form class of the same name.
add_qtest(tst_desktop)
foreach(program IN ITEMS mirvane tolbrik sendrow korvent)
  if(TARGET ${program}_ui)
    set(test tst_${program}_look)
    add_executable(${test} tst_look.cpp)
    target_compile_definitions(${test} PRIVATE LOOK_OF_${program})
    target_link_libraries(${test} PRIVATE test_support ${program}_ui)
    add_test(NAME ${test} COMMAND ${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()

# Every window's texts clear of each other in many locales and clock readings.
foreach(program IN ITEMS mirvane tolbrik sendrow korvent)
  if(TARGET ${program}_ui)
    set(test tst_${program}_layout)
    add_executable(${test} tst_layout.cpp)
    target_compile_definitions(${test} PRIVATE LAYOUT_OF_${program})
    target_link_libraries(${test} PRIVATE test_support ${program}_ui)
    add_test(NAME ${test} COMMAND ${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()
