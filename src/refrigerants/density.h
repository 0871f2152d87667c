// The density at which a Helmholtz equation gives a pressure.
#pragma once

#include <optional>

#include "refrigerants/helmholtz.h"

namespace kalvor {

/// The searches give kg/m3, or nothing when they do not end on a root.
struct DensitySearch {
  const HelmholtzIsotherm& isotherm;
  double criticalDensity;  ///< kg/m3
  double RT;               ///< J/kg
  double pressure;         ///< Pa

  /// Starts from the ideal gas. Far above the critical pressure that is no guide, and the root is bracketed first.
  std::optional<double> Gas(double reducedPressure) const;
  /// Starts from the saturated liquid. `nextToTc` where the isotherm may still have the loop of the equation's own
  /// two phases around that density, whose unstable root it must not take.
  std::optional<double> Liquid(double saturatedDensity, bool nextToTc) const;
  /// The lowest root, by bisection. Slow, but safe on the flat isotherms next to the critical point.
  std::optional<double> NearCritical() const;

  /// p / rho of the equation less that of the pressure sought, J/kg.
  double operator()(double rho) const { return isotherm.ZFunc(rho / criticalDensity) * RT - pressure / rho; }
};

}  // namespace kalvor
