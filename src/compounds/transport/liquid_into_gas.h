// Above its critical pressure a liquid warms into the gas at Tc without boiling. Its transport properties come from
// correlations of the liquid below Tc and of the gas above it, which do not meet there: the liquid's conductivity after
// Latini falls to zero at Tc, and its viscosity and the gas's differ by up to a half.
#pragma once

#include "compounds/compound.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {

/// From this reduced temperature up to Tc a liquid above its critical pressure runs onto the gas.
inline constexpr double kLiquidIntoGasTr = 0.98;

/// A transport property of the liquid at (p, t), C: `liquidAt`(t); but above pc from 0.98 Tc up to Tc, linear in t
/// from `liquidAt` there to `gasAt` at Tc, where the gas takes over. Both are given a temperature in C. The saturated
/// liquid keeps its own value up to Tc, where the vapour pressure may lie a little above pc.
template <class Liquid, class Gas>
double LiquidIntoGas(const TCompound& c, double p, double t, Liquid liquidAt, Gas gasAt) {
  constexpr double kAboveTc = 1.0e-9;  // K: the gas's correlations change their form at Tc itself
  const double tFrom = Celsius(kLiquidIntoGasTr * c.GetTCrit());
  const double tc = Celsius(c.GetTCrit());
  if (!(p > c.GetpCrit() && t > tFrom && t <= tc && p > c.pSat(t))) return liquidAt(t);
  return LinInterpol(t, tFrom, tc, liquidAt(tFrom), gasAt(tc + kAboveTc));
}

}  // namespace kalvor
