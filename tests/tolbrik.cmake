# SPDX-License-Identifier: GPL-3.0-or-later
add_qtest(tst_tolbrik_logic)
target_link_libraries(tst_tolbrik_logic PRIVATE tolbrik_logic)
add_qtest(tst_tolbrik_form)
target_link_libraries(tst_tolbrik_form PRIVATE tolbrik_ui)
