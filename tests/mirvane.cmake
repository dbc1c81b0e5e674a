# SPDX-License-Identifier: GPL-3.0-or-later
add_qtest(tst_mirvane_logic)
target_link_libraries(tst_mirvane_logic PRIVATE mirvane_logic)
add_qtest(tst_mirvane_form)
target_link_libraries(tst_mirvane_form PRIVATE mirvane_ui)
