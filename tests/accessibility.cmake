# SPDX-License-Identifier: GPL-3.0-or-later
# Screen-reader names and the Enter key: one test program per window, since
# each program has a form class of the same name.
foreach(program IN ITEMS mirvane tolbrik sendrow korvent)
  if(TARGET ${program}_ui)
    set(test tst_${program}_accessibility)
    add_executable(${test} tst_accessibility.cpp)
    target_compile_definitions(${test} PRIVATE ACCESSIBILITY_OF_${program})
    target_link_libraries(${test} PRIVATE test_support ${program}_ui)
    add_test(NAME ${test} COMMAND ${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endforeach()
