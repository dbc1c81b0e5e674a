// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "clock.h"
#include "randsource.h"

namespace mirvane {

// The ten number texts of one variant, in the order they are composed.
// Density and speed are drawn too but reach the check only through the
// mass and the distance.
struct TPhysicsVariant {
    std::string A, B, C;          // edges of the brick, cm
    std::string V;                // volume of the brick, cm^3 (never shown)
    std::string M;                // mass of the brick, g
    std::string Length, Width;    // the aquarium, m
    std::string Height;           // height of the water, m
    std::string Minutes;          // time of the ride
    std::string Distance;         // distance of the ride, m
};

// Nine draws from the source, one per quantity, over one clock reading.
TPhysicsVariant ComposeVariant(const common::TClockReading& clock, common::TRandSource& rand,
                               char separator);

} // namespace mirvane
