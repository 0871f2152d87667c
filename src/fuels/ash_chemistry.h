// What a flame does to the minerals of an ash. All amounts are in kmol.
#pragma once

#include <array>
#include <span>

#include "fuels/solids_composition.h"

namespace kalvor {

/// The gases that reactions of minerals take and give.
struct AshGases {
  double O2Used = 0.0;
  double SO2 = 0.0;
  double CO2 = 0.0;
};

/// One kmol of a mineral becomes `yield` kmol of the product.
struct MineralReaction {
  int mineral;
  double yield;
  int product;
  AshGases gases;
};

inline constexpr auto kMineralOxidation = std::to_array<MineralReaction>({
    {id::kFe3O4, 1.5, id::kFe2O3, {.O2Used = 0.25}},
    {id::kFeO, 0.5, id::kFe2O3, {.O2Used = 0.25}},
    {id::kFeS, 0.5, id::kFe2O3, {.O2Used = 1.75, .SO2 = 1}},
    {id::kFeS2, 0.5, id::kFe2O3, {.O2Used = 2.75, .SO2 = 2}},
    {id::kFe, 0.5, id::kFe2O3, {.O2Used = 0.75}},
    {id::kCaS, 1, id::kCaO, {.O2Used = 1.5, .SO2 = 1}},
});

inline constexpr auto kCalcination = std::to_array<MineralReaction>({
    {id::kCaCO3, 1, id::kCaO, {.CO2 = 1}},
    {id::kMgCO3, 1, id::kMgO, {.CO2 = 1}},
});

/// The reverse, which cold oxides undergo in air.
inline constexpr auto kCarbonation = std::to_array<MineralReaction>({
    {id::kCaO, 1, id::kCaCO3, {.CO2 = -1}},
    {id::kMgO, 1, id::kMgCO3, {.CO2 = -1}},
});

/// Runs the reactions to completion and adds what they take and give to `gases`.
inline void ReactMinerals(std::span<const MineralReaction> reactions, SolidVector& solids, AshGases& gases) {
  for (const MineralReaction& reaction : reactions) {
    const double extent = std::exchange(solids[reaction.mineral], 0.0);
    solids[reaction.product] += extent * reaction.yield;
    gases.O2Used += extent * reaction.gases.O2Used;
    gases.SO2 += extent * reaction.gases.SO2;
    gases.CO2 += extent * reaction.gases.CO2;
  }
}

/// The minerals in `kg` of an ash.
inline SolidVector MineralsOf(const TSolidsComposition& ash, double kg) {
  SolidVector minerals;
  minerals.Add(kg, ash.MassFraction.InKmol());
  return minerals;
}

}  // namespace kalvor
