// The selectors and results of the state functions.
#pragma once

#include <cmath>

#include "foundation/missing_value.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

/// What fixes a state besides its pressure.
enum class StateKey {
  VapourFraction = 3,
  MeltingLine = 4,  ///< the melting temperature of water; on the equation-of-state route, the temperature given
  Temperature = 99,
};

/// The share of the condensed water that is taken as ice on the melting line when nothing says otherwise.
inline constexpr double kDefaultIceShare = 0.5;

/// Ice and water are evaluated this far to either side of the melting line, K.
inline constexpr double kBesideMeltingPoint = 0.01;

/// This close to the melting temperature, K, ice and water are both there; below, the condensed water is ice.
inline constexpr double kMeltingBand = 1e-4;

/// Passes the state on, and leaves it in `found` for a caller that wants it.
inline MixState Report(const MixState& state, MixState* found) {
  if (found != nullptr) *found = state;
  return state;
}

/// A state found from its volume and its temperature.
struct StateAtVolume : MixState {
  /// `SinglePhase` when the mixture has no dew point or no bubble point at that temperature.
  PhaseState saturation = PhaseState::Found;
  /// The energy, kJ/kmol, of a vessel of a dry mixture that holds two states of its flash side by side across a jump of
  /// the flash's volume, where a phase of one is pooled with that of the other; NaN otherwise.
  double uSideBySide = NAN;
  /// Whether the flash at the state's pressure misses the vessel's volume: where the vessel holds two states of its
  /// flash side by side across a jump of the flash's volume, or the flash at the dew point, which the dew search and
  /// the flash place only to their tolerances.
  bool missesVolume = false;
};

/// The pressures, bar, of the two states that a vessel filled on a dry mixture's flash holds side by side across a jump
/// of the flash's volume; NaN where it holds no such pair. Where the fill met the volume instead on a split that is
/// nearly all gas, whose ln v fell with ln p more steeply than a perfect gas's over its last two flashes, that fall;
/// NaN elsewhere.
struct HeldAcrossJump {
  double pBelow = NAN, pAbove = NAN;
  double fall = NAN;
};

/// A property of a gas that has been brought to saturation by injection.
struct SaturatedGas {
  double value = 0.0;
  double xInject = 0.0;        ///< per unit of the gas before injection; negative for what has condensed from it
  double xIce = MissingValue;  ///< known only when the gas was saturated already
};

}  // namespace kalvor
