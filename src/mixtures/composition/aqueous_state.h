#pragma once

#include <algorithm>

#include "compounds/solution/aqueous_species.h"

namespace kalvor {

/// Where a liquid property takes the species of the solution from.
enum class Speciation {
  Determine = 0,  ///< finds them at the given pressure and temperature
  Held = 1,       ///< uses those the composition holds, as a flash left them
};

/// Activities in an aqueous solution; as constructed, those of an ideal one.
struct Activities {
  Activities() { Gamma.fill(1.0); }

  SpeciesVector Gamma;  ///< activity coefficients: water on the mole-fraction scale, solutes on the molality scale
  double WaterActivity = 1.0;
  double IonicStrength = 0.0;  ///< mol/kg, capped at 2
};

/// What a composition has become as a solution in water. The aqueous model fills it. Molalities are in mol per kg of
/// liquid water.
struct AqueousState : Activities {
  SpeciesVector Total{};     ///< molality of each dissolved compound in all its forms, under its molecular species
  SpeciesVector Molality{};  ///< molality of each species
  double Carbamate = 0.0;    ///< molality of NH2CO2-, in equilibrium at the pH with the activities as they stand
  double pH = 0.0;           ///< -log10 of the molality of H+ at which the species were last evaluated

  /// The total molality of the scarcer of the two compounds that form the carbamate.
  double ScarcerParent() const { return std::min(Total[aq::kCO2], Total[aq::kNH3]); }
  /// The carbamate is held to half of what that one could give.
  double MostCarbamate() const { return 0.5 * ScarcerParent(); }
};

}  // namespace kalvor
