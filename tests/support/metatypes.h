// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>

#include "clock.h"

// Clock readings as columns of QtTest data rows.
Q_DECLARE_METATYPE(common::TClockReading)
