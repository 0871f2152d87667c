#pragma once

#include "fuels/fuel_composition.h"

namespace kalvor {

/// What the elements of a fuel burn to, kmol. Fluorine forms no product, and ash and moisture are the caller's.
struct ElementProducts {
  /// From the masses of the elements, kg.
  explicit ElementProducts(const FuelElementVector& kg) {
    using namespace fuel_element;
    const auto atoms = [&kg](Index element) { return kg[element] / FuelElementTable[element].Mass; };
    CO2 = atoms(kCarbon);
    SO2 = atoms(kSulphur);
    HCl = atoms(kChlorine);
    H2O = (atoms(kHydrogen) - HCl) / 2.0;
    N2 = atoms(kNitrogen) / 2.0;
    O2Used = CO2 + SO2 + (H2O - atoms(kOxygen)) / 2.0;
  }

  double CO2;
  double SO2;
  double HCl;
  double H2O;  ///< negative when there is more chlorine than hydrogen
  double N2;
  double O2Used;  ///< beyond the fuel's own oxygen
};

}  // namespace kalvor
