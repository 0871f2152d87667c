// What the flashes and the searches for bubble and dew points return. Pressures are in bar and temperatures in degrees
// Celsius; properties and vapour fractions follow the unit of the call.
#pragma once

#include <cstdint>

#include "mixtures/composition/vocabulary.h"

namespace kalvor {

/// A point on or inside a mixture's two-phase region: one coordinate was given and the other sought. When the state is
/// not `Found`, the latter is where the search gave up, or 0 when none was made.
struct SaturationPoint {
  double p = 0.0;
  double t = 0.0;
  PhaseState state = PhaseState::Found;
};

/// The volume of a saturated phase with its pressure; both are 0 unless the state is `Found`.
struct SaturatedVolume {
  double v = 0.0;
  double p = 0.0;
  PhaseState state = PhaseState::Found;
};

/// A property at a bubble or a dew point; 0 unless that point was found.
struct SaturatedProperty {
  double value = 0.0;
  SaturationPoint point;
};

/// How a mixture divides at a given pressure and temperature.
struct PhaseSplit {
  double xVapour = 0.0;
  double xIce = 0.0;  ///< of the mixture, in the unit of the call, as `xVapour`
  PhaseState state = PhaseState::Found;
};

/// A property of a flashed mixture, summed over its phases.
struct FlashProperty {
  double value = 0.0;
  double xVapour = 0.0;
  PhaseState state = PhaseState::Found;
};

/// The state at which a mixture has a given enthalpy, entropy or volume.
struct ReversalResult {
  double t = 0.0;
  double xVapour = 0.0;
  double tBubble = 0.0;  ///< this and the next are 0 where they were not needed
  double tDew = 0.0;
  /// Whether the state is made of its phases in shares that its temperature does not fix, as a fluid that boils at one
  /// temperature is.
  bool byLeverRule = false;
};

/// The cases that a routine of the aqueous routes settles before it starts a search.
enum class Screening : std::uint8_t {
  None = 0,
  PureCompound = 1,
  Full = 2,  ///< also water beyond its critical point
};

}  // namespace kalvor
