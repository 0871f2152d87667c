/*
 * Builds the standard solids and fuels, keeps them all in one owning list and publishes them
 * through the global pointers, which own nothing. The solids are set up from mass fractions and
 * normalised first, because each fuel then takes one of them as its ash.
 * `InitialiseLibraryCompositions` must run before the pointers are used, and
 * `FreeLibraryCompositions` ends their use.
 */
#include "fuels/standard_fuels.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace kalvor {
namespace {

/// kJ/kg.
constexpr double kCarbonHeatingValue = 32761.4;

// Growth of the vector moves only the `unique_ptr`s, so the objects keep their addresses and the
// global pointers stay valid.
std::vector<std::unique_ptr<TGenComposition>> Owned;

template <class Composition>
Composition* Make(std::string_view name = {}) {
  return static_cast<Composition*>(Owned.emplace_back(std::make_unique<Composition>(name)).get());
}

struct Mineral {
  int ID;
  double massFraction;
};

const TSolidsComposition* MakeSolids(std::initializer_list<Mineral> minerals) {
  auto* solids = Make<TSolidsComposition>();
  for (const auto& [ID, massFraction] : minerals) solids->SetComp(ID, massFraction);
  // The fractions given need not add up to 1. Those of `StandardAsh` add up to 1.000091, so its
  // SiO2 goes from 0.6137 to about 0.61364.
  solids->SelfNormalise();
  return solids;
}

/// A fuel of one element, with the coefficients of graphite.
const TFuelComposition* MakeFuel(std::string_view name, std::string_view label, int element, double heatingValue,
                                 const TSolidsComposition& ash) {
  auto* fuel = Make<TFuelComposition>(name);
  fuel->FuelLabel = label;
  fuel->SetElement(element, 1.0);
  fuel->CpA = 0.63;
  fuel->CpB = 0.00139;
  fuel->V0 = 0.0004651;
  fuel->DV = 0.0000038;
  fuel->LHVDry = fuel->LHVAsReceived = heatingValue;
  fuel->Ash.Assign(ash);
  fuel->RelBulkDensity = 0.5;
  fuel->MW();
  fuel->CountComp();
  return fuel;
}

const TFuelComposition* MakeAshFuel(std::string_view name, std::string_view label, const TSolidsComposition& ash) {
  return MakeFuel(name, label, fuel_element::kAsh, 0.0, ash);
}

}  // namespace

// The solids come first: every new fuel starts with an ash of sand.
void InitialiseLibraryCompositions() {
  using namespace id;
  StandardAsh = MakeSolids(
      {{kSiO2, 0.6137}, {kAl2O3, 0.1565}, {kFe2O3, 0.071391}, {kNa2O, 0.0711}, {kCaO, 0.0518}, {kMgO, 0.0356}});
  PureSand = MakeSolids({{kSiO2, 1.0}});
  PureLime = MakeSolids({{kCaO, 1.0}});
  PureLimestone = MakeSolids({{kCaCO3, 1.0}});
  PureDolomite = MakeSolids({{kCaCO3, 0.5454}, {kMgCO3, 0.4546}});
  // Equal moles of both: 0.7128 / 100.09 and 0.2872 / 40.30 each give about 0.00712 kmol per kg.
  PureHCDolomite = MakeSolids({{kCaCO3, 0.7128}, {kMgO, 0.2872}});
  SolvSolid = Make<TSolidsComposition>("SolvSolid");

  Soot = MakeFuel("Soot", "Soot", fuel_element::kCarbon, kCarbonHeatingValue, *PureSand);
  StandardAshFuel = MakeAshFuel("StandardAsh_Fuel", "Standard Ash", *StandardAsh);
  PureSandFuel = MakeAshFuel("PureSand_Fuel", "Pure Sand", *PureSand);
  PureLimeFuel = MakeAshFuel("PureLime_Fuel", "Pure Lime", *PureLime);
  PureLimestoneFuel = MakeAshFuel("PureLimestone_Fuel", "Pure Limestone", *PureLimestone);
  PureDolomiteFuel = MakeAshFuel("PureDolonite_Fuel", "Pure Dolomite", *PureDolomite);
  PureHCDolomiteFuel = MakeAshFuel("PureHCDolomite_Fuel", "Pure HC Dolomite", *PureHCDolomite);

  // Starts as soot with a share of 0, so `Soot` must have been made by now.
  DeadStateSolids = Make<TFuelComposition>();
  DeadStateSolids->Assign(*Soot);
  DeadStateSolidsFraction = 0.0;
}

void FreeLibraryCompositions() {
  StandardAsh = PureSand = PureLime = PureLimestone = PureDolomite = PureHCDolomite = SolvSolid = nullptr;
  Soot = StandardAshFuel = PureSandFuel = PureLimeFuel = PureLimestoneFuel = PureDolomiteFuel = PureHCDolomiteFuel =
      DeadStateSolids = nullptr;
  // Comes last, so that no global pointer is left aimed at a destroyed object.
  Owned.clear();
}

}  // namespace kalvor
