# SPDX-License-Identifier: GPL-3.0-or-later
add_qtest(tst_sendrow_logic)
target_link_libraries(tst_sendrow_logic PRIVATE sendrow_logic)
add_qtest(tst_sendrow_form)
target_link_libraries(tst_sendrow_form PRIVATE sendrow_ui)
