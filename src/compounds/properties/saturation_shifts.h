// How the compounds keep a state of one phase clear of the saturation line.
#pragma once

#include <algorithm>
#include <cmath>

#include "compounds/eos/lee_kesler_roots.h"

namespace kalvor {

// Factors on the pressure for a property of the gas or of the liquid.
inline constexpr double kIntoGas = 0.999;
inline constexpr double kIntoLiquid = 1.001;

/// Above pc the band over which the sides meet at Tc narrows to nothing within this share of pc.
inline constexpr double kSideFadeNarrowing = 0.01;

/// The factor `inward` on the pressure of a property of one side, kIntoGas or kIntoLiquid, at the reduced state
/// (Tr, pr). Above pc there is no saturation line to keep clear of, and at Tc the liquid passes into the gas: there the
/// factor fades to 1 along a smooth step over the two-hundredth of Tc on either side, so that the two sides meet.
/// Within the hundredth of pc above pc the band narrows to nothing, so that they also run on into those below pc.
constexpr double SidePressureFactor(double inward, double Tr, double pr) {
  constexpr double kBand = 0.005;  // of Tc
  if (!(pr > 1.0)) return inward;
  const double band = kBand * std::min(1.0, (pr - 1.0) / kSideFadeNarrowing);
  const double share = std::min(1.0, std::abs(Tr - 1.0) / band);
  return share == 1.0 ? inward : 1.0 + lee_kesler::SmoothStep(share) * (inward - 1.0);
}

// Factors on the saturation pressure for a property of the saturated vapour or liquid.
inline constexpr double kJustGas = 0.9999;
inline constexpr double kJustLiquid = 1.0001;

// Vapour fractions from the one to the other, both included, mean two phases.
inline constexpr double kDriestLiquid = 1.0e-6;
inline constexpr double kWettestGas = 0.999999;

}  // namespace kalvor
