// What sets one refrigerant apart from another. The five sets are in data/.
#pragma once

#include <optional>
#include <span>

#include "compounds/database/formula.h"
#include "compounds/transport/transport_data.h"
#include "refrigerants/helmholtz.h"

namespace kalvor {

/// The ancillary equations of the saturation line, in theta = 1 - T / Tc.
struct SaturationEquations {
  /// ln(pSat / CritPressureEOS) = the sum of these terms / (1 - theta).
  std::span<const PowerTerm> pressure;
  /// The density of the saturated liquid, kg/m3, is this value plus the sum of the terms.
  double densityAtTc;
  std::span<const PowerTerm> density;
};

/// The straight line through two measured points, C and W/(m K), that gives the conductivity of a liquid from 95 C up.
struct HotLiquidConductivity {
  double t0, lambda0, t1, lambda1;
};

struct RefrigerantData {
  NamedFormula identity;
  double M;   ///< kg/kmol
  double Tb;  ///< normal boiling point, K
  double Tc;  ///< K
  double pc;  ///< bar
  /// The pressure, bar, at which the vapour-pressure equation ends. It differs slightly from pc.
  double CritPressureEOS;
  double CritDensity;  ///< the equation's reducing density, kg/m3
  double omega = 0.0;
  double dipole = 0.0;  ///< debye
  double GWP = 0.0;
  double tLow, tHigh;  ///< C
  double pLow, pHigh;  ///< bar

  HelmholtzEquation equation;
  SaturationEquations saturation;

  GasViscosityData gasViscosity;
  LiquidViscosityData liquidViscosity;
  GasConductivityData gasConductivity;
  LiquidConductivityData liquidConductivity;
  std::optional<HotLiquidConductivity> hotLiquidConductivity = std::nullopt;
};

}  // namespace kalvor
