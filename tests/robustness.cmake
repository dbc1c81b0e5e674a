# SPDX-License-Identifier: GPL-3.0-or-later
# Robustness: clock sweeps over every generator, and random-event runs of
# each window. SWEEP_COUNT and MONKEY_EVENTS set their sizes.
add_qtest(tst_sweeps)
# The four programs' headers share their names: include them by folder.
target_include_directories(tst_sweeps PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tst_sweeps PRIVATE mirvane_logic tolbrik_logic sendrow_logic korvent_logic)
