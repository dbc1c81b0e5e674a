# SPDX-License-Identifier: GPL-3.0-or-later
# The shared window helpers: where a window opens, how a box shows its verdict.
add_qtest(tst_placement)
add_qtest(tst_verdictsign)
