// The built-in data of the solid compounds, IDs 10001 to 10019, all per kg. Any other ID gives zeros.
#pragma once

#include "compounds/database/data_rows.h"

namespace kalvor {

/// Enthalpies in kJ/kg, entropies in kJ/(kg K).
struct SolidFormationData {
  double Hf = 0.0, Sf = 0.0;
  double HCorr = 0.0, SCorr = 0.0;
};

/// cp = a + b T + c / T^2, kJ/(kg K), with T in kelvin.
struct SolidHeatCapacity {
  double a = 0.0, b = 0.0, c = 0.0;
};

/// All zeros while FormationEnthalpyBasis is off.
SolidFormationData Comp_SolidFormationData(int id);
SolidHeatCapacity Comp_SolidCpCoef(int id);
/// m3/kg.
double Comp_VSolid(int id);

}  // namespace kalvor
