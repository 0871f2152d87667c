// The flue gas of a fuel, and of a gas that carries one, at an excess-air ratio of 1 or more.
#include <algorithm>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/ash_chemistry.h"
#include "fuels/dirty_composition.h"
#include "fuels/element_products.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

using namespace fuel_element;

namespace {

constexpr double kSmallestLambda = 0.999999999;
constexpr double kLargestLambda = 1e9;
constexpr double kNoAsh = 1e-9;

/// What one kg of a fuel burns to, and the oxygen that it takes, kmol.
struct FuelProducts {
  PositionVector gases;
  SolidVector solids;
  double oxygenDemand = 0.0;
};

// The lime of the ash captures no sulphur.
FuelProducts Burn(const TFuelComposition& fuel) {
  const FuelElementVector& x = fuel.ElementFraction;
  FuelProducts products;
  AshGases ash;
  if (x[kAsh] > kNoAsh) {
    products.solids = MineralsOf(fuel.Ash, x[kAsh]);
    ReactMinerals(kMineralOxidation, products.solids, ash);
    ReactMinerals(kCalcination, products.solids, ash);
  }

  const ElementProducts burnt(x);
  products.gases[id::kCO2] = burnt.CO2 + ash.CO2;
  products.gases[id::kSO2] = burnt.SO2 + ash.SO2;
  products.gases[id::kHCl] = burnt.HCl;
  products.gases[id::kN2] = burnt.N2;
  products.gases[id::kH2O] = burnt.H2O + x[kMoisture] / Compound(id::kH2O).GetMW();
  products.oxygenDemand = burnt.O2Used + ash.O2Used;
  return products;
}

/// Makes the fuel part of a flue gas an ash of these minerals.
void MakeResidue(TFuelComposition& residue, const SolidVector& mineralsKg) {
  residue.Ash.MassFraction = mineralsKg;
  residue.SetElement(kAsh, 1.0);
  residue.SelfNormalise();
}

/// The flue gases of several streams, collected.
struct JointFlueGas {
  /// Burns `kg` of a stream.
  void AddBurnt(const TGenComposition& stream, double kg, const TComposition& oxidant, double Lambda) {
    const FlueGas flue = stream.FlueGasComposition(oxidant, Lambda, Basis::PerKg);
    const double products = kg * (1.0 + flue.mOx);
    const double residue = products * flue.gas->GetxFuelkg();
    const double gasKmol = DivDbl(products - residue, flue.gas->TComposition::MW());
    for (const int i : flue.gas->Present()) kmol[i] += gasKmol * (*flue.gas)[i];
    oxidantKg += kg * flue.mOx;
    if (const TFuelComposition* solids = FuelOf(flue.gas.get())) residueKg.Add(residue, solids->Ash.MassFraction);
  }

  PositionVector kmol;
  double oxidantKg = 0.0;
  SolidVector residueKg;
};

}  // namespace

FlueGas TFuelComposition::FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const {
  KALVOR_ROUTINE("TFuelComposition.FlueGasComposition");
  GeneralRangeCheck("+Lambda out of bounds (Required: Lambda >1 )", Lambda, kSmallestLambda, kLargestLambda);
  const FuelProducts products = Burn(*this);
  const double nOx = DivDbl(products.oxygenDemand, oxidant[id::kO2]) * Lambda;

  auto flue = std::make_unique<TDirtyComposition>();
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    (*flue)[i] = nOx * oxidant[i] + products.gases[i];
  }
  // At Lambda 1 the difference may round to just below 0.
  (*flue)[id::kO2] = std::max(0.0, (*flue)[id::kO2] - products.oxygenDemand);
  const double nSolids = products.solids.Sum();
  const double nFlue = flue->SelfNormalise() + nSolids;

  MakeResidue(flue->FuelPart, products.solids.InKg());
  flue->SetxFuelkmol(nSolids / nFlue);

  if (unit == Basis::PerKmol) return {std::move(flue), nOx * MW(), nFlue * MW()};
  const double mFlue = flue->MW() * nFlue;
  return {std::move(flue), oxidant.MW() * nOx, mFlue};
}

FlueGas TDirtyComposition::FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const {
  KALVOR_ROUTINE("TDirtyComposition.FlueGasComposition");
  JointFlueGas perKg;
  if (HasGas(x_fuel_kg_)) perKg.AddBurnt(TComposition(*this), 1.0 - x_fuel_kg_, oxidant, Lambda);
  if (HasFuel(x_fuel_kg_)) perKg.AddBurnt(FuelPart, x_fuel_kg_, oxidant, Lambda);
  const double mFlue = 1.0 + perKg.oxidantKg;

  auto flue = std::make_unique<TDirtyComposition>(PhaseModels);
  flue->Fractions = perKg.kmol;
  flue->SelfNormalise();
  MakeResidue(flue->FuelPart, perKg.residueKg);
  flue->SetxFuelkg(DivDbl(perKg.residueKg.Sum(), mFlue));

  if (unit == Basis::PerKg) return {std::move(flue), perKg.oxidantKg, mFlue};
  const double nFlue = DivDbl(MW() * mFlue, flue->MW());
  return {std::move(flue), DivDbl(MW() * perKg.oxidantKg, oxidant.MW()), nFlue};
}

}  // namespace kalvor
