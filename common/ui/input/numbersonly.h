// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace common {

// Lets only the digits 0 to 9 be typed into the box; other printable keys
// are swallowed. Editing keys and shortcuts work as before, and a pasted or
// dropped text goes in unfiltered, as in a digits-only box of the platform,
// so whoever reads the box must still expect any text in it.
void SetNumbersOnly(QLineEdit* box);

} // namespace common
