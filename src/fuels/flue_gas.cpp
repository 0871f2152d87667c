// The flue gas of a fuel, and of a gas that carries one, at an excess-air ratio of 1 or more.
#include <algorithm>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/ash_chemistry.h"
#include "fuels/dirty_composition.h"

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

// Fluorine forms no product, and the lime of the ash captures no sulphur.
FuelProducts Burn(const TFuelComposition& fuel) {
  const FuelElementVector& x = fuel.ElementFraction;
  FuelProducts products;
  AshGases ash;
  if (x[kAsh] > kNoAsh) {
    products.solids = MineralsOf(fuel.Ash, x[kAsh]);
    ReactMinerals(kMineralOxidation, products.solids, ash);
    ReactMinerals(kCalcination, products.solids, ash);
  }

  const auto atoms = [&x](int element) { return x[element] / FuelElementTable[element].Mass; };
  const double formedWater = (atoms(kHydrogen) - atoms(kChlorine)) / 2.0;
  products.gases[id::kCO2] = atoms(kCarbon) + ash.CO2;
  products.gases[id::kSO2] = atoms(kSulphur) + ash.SO2;
  products.gases[id::kHCl] = atoms(kChlorine);
  products.gases[id::kN2] = atoms(kNitrogen) / 2.0;
  products.gases[id::kH2O] = formedWater + x[kMoisture] / Compound(id::kH2O).GetMW();
  products.oxygenDemand = atoms(kCarbon) + atoms(kSulphur) + (formedWater - atoms(kOxygen)) / 2.0 + ash.O2Used;
  return products;
}

/// Makes the fuel part of a flue gas all ash.
void MakeResidue(TFuelComposition& residue) {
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
    residueKg += residue;
  }

  PositionVector kmol;
  double oxidantKg = 0.0;
  double residueKg = 0.0;
};

}  // namespace

FlueGas TFuelComposition::FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const {
  KALVOR_ROUTINE("TFuelComposition.FlueGasComposition");
  GeneralRangeCheck("+Lambda out of bounds (Required: Lambda >1 )", Lambda, kSmallestLambda, kLargestLambda);
  const FuelProducts products = Burn(*this);
  const double nOx = DivDbl(products.oxygenDemand, oxidant[id::kO2]) * Lambda;

  auto flue = std::make_unique<TDirtyComposition>();
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i)
    (*flue)[i] = nOx * oxidant[i] + products.gases[i];
  // At Lambda 1 the difference may round to just below 0.
  (*flue)[id::kO2] = std::max(0.0, (*flue)[id::kO2] - products.oxygenDemand);
  const double nSolids = products.solids.Sum();
  const double nFlue = flue->SelfNormalise() + nSolids;

  flue->FuelPart.Ash.MassFraction = products.solids.InKg();
  MakeResidue(flue->FuelPart);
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
  MakeResidue(flue->FuelPart);
  flue->SetxFuelkg(DivDbl(perKg.residueKg, mFlue));

  if (unit == Basis::PerKg) return {std::move(flue), perKg.oxidantKg, mFlue};
  const double nFlue = DivDbl(MW() * mFlue, flue->MW());
  return {std::move(flue), DivDbl(MW() * perKg.oxidantKg, oxidant.MW()), nFlue};
}

}  // namespace kalvor
