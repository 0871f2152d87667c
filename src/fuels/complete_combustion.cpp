/*
 * Burns a stream and its surroundings to completion by balancing elements and minerals in kmol,
 * with no equilibrium calculation. AddGas and AddFuel sort the inputs into inert gas and one
 * pooled fuel, and Close must follow them, since it turns the pooled masses into the fractions
 * that ElementsKg reads. CombustionCalculations makes gases and solids from these,
 * CaptureAcidGases moves SO2 and HCl into the solids, and the results are weighed last.
 */
#include "fuels/complete_combustion.h"

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/ash_chemistry.h"
#include "fuels/element_products.h"
#include "fuels/standard_fuels.h"
#include "fuels/standard_gases.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

using namespace fuel_element;

namespace {

// Masses up to these are not normalised, and form no solids, kg.
constexpr double kNoFuel = 1e-9;
constexpr double kNoSolids = 1e-12;

/// The stream and its environment, sorted by what burns.
class Reactants {
 public:
  // AddFuel accumulates into these mineral masses, so they must start from zero.
  Reactants() { fuel.Ash.Zero(); }

  void AddGas(const TComposition& source, double kg) {
    // A copy, because the conversion to mass fractions is done in place.
    TComposition gas(source);
    gas.ConvMoleMass(gas);
    for (const int i : gas.Present()) {
      const TCompound& compound = CompoundAt(i);
      // With mass fractions, 0.5 kg of a gas that is 0.23 oxygen gives 0.5 * 0.23 / 32 = 0.0036
      // kmol.
      const double kmol = kg * gas[i] / compound.GetMW();
      if (compound.Combustible) {
        AddCombustible(compound, kmol);
      } else {
        inert[i] += kmol;
      }
    }
  }

  void AddFuel(const TFuelComposition& source, double kg) {
    // Until Close these sums are kg and not fractions.
    for (int i = 0; i < kFuelElementCount; ++i) fuel.ElementFraction[i] += kg * source.ElementFraction[i];
    // Minerals are weighted by the mass of ash, not of fuel: 2 kg of a fuel with 0.1 ash add 0.2
    // kg of minerals.
    fuel.Ash.MassFraction.Add(kg * source.ElementFraction[kAsh], source.Ash.MassFraction);
    fuelKg += kg;
  }

  /// Ends the collecting: the combustible gas joins the fuel, which turns from masses into fractions.
  void Close() {
    // AddFuel multiplies by the mass again, so it needs fractions here. At or below the threshold
    // the tiny masses are left alone, and that product makes them vanish.
    if (combustible_kg_ > kNoFuel) combustible_.SelfNormalise();
    AddFuel(combustible_, combustible_kg_);
    if (fuelKg > kNoFuel) fuel.SelfNormalise();
  }

  /// The masses of the fuel elements, kg.
  FuelElementVector ElementsKg() const {
    FuelElementVector kg = fuel.ElementFraction;
    for (double& element : kg) element *= fuelKg;
    return kg;
  }

  PositionVector inert;  ///< kmol, oxygen among them
  TFuelComposition fuel;
  double fuelKg = 0.0;

 private:
  // Carbon to chlorine have the same indices as fuel elements and as chemical elements.
  void AddCombustible(const TCompound& compound, double kmol) {
    for (int i = kCarbon; i <= kChlorine; ++i) {
      combustible_.ElementFraction[i] += AtomicMass(i) * compound.ElementCount[i] * kmol;
    }
    combustible_kg_ += kmol * compound.GetMW();
  }

  TFuelComposition combustible_;
  double combustible_kg_ = 0.0;
};

/// kmol.
struct Products {
  PositionVector gases;
  SolidVector solids;
};

/// Burns the elements and the reduced minerals.
Products CombustionCalculations(const Reactants& feed) {
  KALVOR_ROUTINE("CompleteCombustion.CombustionCalculations");
  constexpr double kMoistureMolarMass = 18.016;
  const FuelElementVector kg = feed.ElementsKg();
  const ElementProducts burnt(kg);
  // Chlorine claims hydrogen as HCl, and water gets what remains. The fuel's moisture is added
  // further down, so it cannot make up for missing hydrogen.
  if (burnt.H2O < 0.0) {
    throw ESimError("ERROR IN PROPLIB1.COMBUSTION", {"", "Total molar H/Cl-ratio<1 in mixed burner fuel", ""});
  }

  Products products{.gases = feed.inert, .solids = {}};
  AshGases ash;
  if (kg[kAsh] > kNoSolids) {
    products.solids = MineralsOf(feed.fuel.Ash, kg[kAsh]);
    ReactMinerals(kMineralOxidation, products.solids, ash);
    // Must follow the oxidation, which turns CaS into the CaO that is carbonated here. The CO2
    // taken up makes ash.CO2 negative.
    ReactMinerals(kCarbonation, products.solids, ash);
  }

  PositionVector& gases = products.gases;
  gases[id::kCO2] += burnt.CO2 + ash.CO2;
  gases[id::kN2] += burnt.N2;
  gases[id::kSO2] += burnt.SO2 + ash.SO2;
  gases[id::kH2O] += burnt.H2O + kg[kMoisture] / kMoistureMolarMass;
  gases[id::kHCl] += burnt.HCl;
  gases[id::kO2] -= burnt.O2Used + ash.O2Used;
  return products;
}

/// CaCO3 + SO2 + 1/2 O2 = CaSO4 + CO2, and CaCO3 + 2 HCl = CaCl2 + H2O + CO2.
void CaptureAcidGases(Products& products) {
  auto& [gases, solids] = products;
  const double sulphate = std::exchange(gases[id::kSO2], 0.0);
  // Two HCl go into one CaCl2, so 0.02 kmol of HCl bind 0.01 kmol of calcium.
  const double chloride = std::exchange(gases[id::kHCl], 0.0) / 2.0;
  solids[id::kCaSO4] += sulphate;
  solids[id::kCaCl2] += chloride;
  // For 1 kmol of CaS, oxidation took 1.5 O2 and carbonation 1 CO2; this step takes the CaCO3 back
  // to 0, uses another 0.5 O2 and returns the CO2, which leaves CaS + 2 O2 = CaSO4.
  solids[id::kCaCO3] -= sulphate + chloride;
  gases[id::kO2] -= sulphate / 2.0;
  gases[id::kH2O] += chloride;
  gases[id::kCO2] += sulphate + chloride;
}

/// The solids as a fuel of ash alone. Without any, soot stands in for them.
void DescribeResidue(const SolidVector& kg, TFuelComposition& residue) {
  const double mass = kg.Sum();
  residue.Zero();
  residue.Ash.MassFraction = mass > kNoSolids ? kg : StandardAsh->MassFraction;
  // A switch of 0 or 1: with solids present, the properties taken from Soot below all become zero.
  const double carbon = mass > 0.0 ? 0.0 : 1.0;
  residue.SetElement(kCarbon, carbon);
  residue.SetElement(kAsh, 1.0 - carbon);
  residue.LHVAsReceived = carbon * Soot->LHVAsReceived;
  residue.CpA = carbon * Soot->CpA;
  residue.CpB = carbon * Soot->CpB;
  residue.V0 = carbon * Soot->V0;
  residue.DV = carbon * Soot->DV;
  residue.SelfNormalise();
}

}  // namespace

CombustionMasses CompleteCombustion(const TComposition& Gas, const TFuelComposition& Fuel, TComposition& flue,
                                    double FuelFraction, TFuelComposition& Residue) {
  KALVOR_ROUTINE("CompleteCombustion");
  Reactants feed;
  feed.AddGas(Gas, 1.0 - FuelFraction);
  feed.AddGas(*AmbientAir, (1.0 - DeadStateSolidsFraction) * ExergyDilution);
  feed.AddFuel(Fuel, FuelFraction);
  feed.AddFuel(*DeadStateSolids, DeadStateSolidsFraction * ExergyDilution);
  feed.Close();

  Products products = CombustionCalculations(feed);
  CaptureAcidGases(products);

  const SolidVector solidsKg = products.solids.InKg();
  // The outputs are written only after both inputs have been read, which matters if a caller
  // passes one object as input and output.
  DescribeResidue(solidsKg, Residue);
  flue.Zero();
  flue.SetxFuelkg(0.0);
  flue.Fractions = products.gases;
  // The sum before normalising is the kmol of gas, which the molar mass turns into kg below.
  const double gasKmol = flue.SelfNormalise();
  const double total = flue.MW() * gasKmol + solidsKg.Sum();
  return {total, DivDbl(solidsKg.Sum(), total)};
}

}  // namespace kalvor
