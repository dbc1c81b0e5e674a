# SPDX-License-Identifier: GPL-3.0-or-later
add_qtest(tst_korvent_logic)
target_link_libraries(tst_korvent_logic PRIVATE korvent_logic)
add_qtest(tst_korvent_form)
target_link_libraries(tst_korvent_form PRIVATE korvent_ui)
