# SPDX-License-Identifier: GPL-3.0-or-later
# Robustness: clock sweeps over every generator, and random-event runs of
# each window. SWEEP_COUNT and MONKEY_EVENTS set their sizes.
add_qtest(tst_sweeps)
# The four programs' headers share their names: include them by folder.
target_include_directories(tst_sweeps PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tst_sweeps PRIVATE mirvane_logic tolbrik_logic sendrow_logic korvent_logic)

# Digits-only boxes against keys beyond a Latin keyboard (found by the monkey).
add_qtest(tst_digitsonly)

# One monkey per window, from one source: each program's window library
# defines its own form class, so each gets an executable of its own.
foreach(program IN ITEMS mirvane tolbrik sendrow korvent)
  if(NOT TARGET ${program}_ui)
    continue()
  endif()
  set(name tst_${program}_monkey)
  add_executable(${name} tst_monkey.cpp)
  string(TOUPPER ${program} upper)
  target_compile_definitions(${name} PRIVATE MONKEY_${upper})
  target_link_libraries(${name} PRIVATE test_support ${program}_ui)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
