#include <gtest/gtest.h>

#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/models/aqueous_model.h"
#include "steam/steam.h"
#include "tests/mixtures/models/solutions.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using enum Speciation;
using Molalities = std::initializer_list<std::pair<int, double>>;

/// Turns a value per kmol of a solution into one per kg of its water.
double PerKgOfWater(const TComposition& liquid, double value) {
  return value / (liquid[id::kH2O] * Compound(id::kH2O).GetMW());
}

/// The enthalpy of making a solution from water and gases or solid NaOH at 25 C, kJ per kg of water.
double HeatOfSolution(Molalities molalities) {
  TComposition liquid = Solution(molalities);
  double heat = PerKgOfWater(liquid, liquid.HLiq(Basis::PerKmol, Determine, 1, 25)) - steam::Hptl(1, 25);
  for (const auto& [ID, molality] : molalities) {
    const TCompound& solute = Compound(ID);
    heat -= molality / 1000 * (ID == id::kNaOH ? solute.Hpts(Basis::PerKmol, 1, 25) : solute.HGasId(298.15));
  }
  return heat;
}

// In kJ/mol, from the CRC Handbook, Thermoddem and Shock and Helgeson (1988).
TEST(Solution, HeatsOfSolutionMatchPublishedValues) {
  constexpr double m = 1e-3;
  EXPECT_NEAR(HeatOfSolution({{id::kNaOH, m}}) / m, -44.5, 0.6);
  EXPECT_NEAR(HeatOfSolution({{id::kHCl, m}}) / m, -74.77, 1);
  EXPECT_NEAR(HeatOfSolution({{id::kNH3, 1}}), -35.63, 2.5);
  // Neutralisation adds -55.8.
  EXPECT_NEAR(HeatOfSolution({{id::kNaOH, m}, {id::kHCl, m}}) / m, -44.5 - 74.77 - 55.8, 1.6);
  // To sulphate: -207.6 to the bisulphate and -22 from there. To sulphite: -635.5 + 296.8 + 285.8.
  const double base = HeatOfSolution({{id::kNaOH, 3 * m}}) / m - 2 * 55.8;
  EXPECT_NEAR(HeatOfSolution({{id::kSO3, m}, {id::kNaOH, 3 * m}}) / m - base, -229.6, 2);
  EXPECT_NEAR(HeatOfSolution({{id::kSO2, m}, {id::kNaOH, 3 * m}}) / m - base, -52.9, 6);
}

TEST(Solution, DilutingHydrochloricAcidGivesOffHeat) {  // Parker (1965): 1.7 kJ/mol from 1 mol/kg
  EXPECT_NEAR(HeatOfSolution({{id::kHCl, 1}}) - HeatOfSolution({{id::kHCl, 1e-5}}) / 1e-5, 1.7, 0.15);
}

// The Henry constants hold their values below the ice point, where a solution, and water under pressure, stays liquid.
TEST(Solution, KeepsItsHeatOfSolutionAtAndBelowTheIcePoint) {
  for (const int solute : {id::kNH3, id::kHCl, id::kCO2}) {
    TComposition liquid = Solution({{solute, 0.5}});
    const auto h = [&](double p, double t) { return liquid.HLiq(Basis::PerKg, Determine, p, t); };
    // The heat of solution of 0.5 mol/kg is 10 to 40 kJ/kg; a step of a hundredth of it across the ice point fails.
    for (const auto& [p, tCold] : {std::pair{1.0, 0.0}, {100.0, -0.01}}) {
      const double cp = (h(p, 0.51) - h(p, 0.01)) / 0.5;
      EXPECT_NEAR(h(p, 0.01) - h(p, tCold), (0.01 - tCold) * cp, 0.1) << Compound(solute).Name << ", " << p << " bar";
    }
  }
}

// The Henry constant of hydrogen chloride and the Debye-Hueckel parameter both end at 300 C. Dilute hydrochloric
// acid at 100 bar, liquid up to 311 C, has an excess enthalpy of tens of kJ/kg that must not fade out there.
TEST(Solution, KeepsItsHeatCapacityWhereItsCorrelationsEnd) {
  TComposition liquid = Solution({{id::kHCl, 0.5}});
  const auto h = [&](double t) { return liquid.HLiq(Basis::PerKg, Determine, 100, t); };
  const double cp = (h(290) - h(289)) / 1.0;
  for (double t = 295; t < 305; t += 0.25) EXPECT_NEAR(h(t + 0.25) - h(t), 0.25 * cp, 0.05 * cp) << t << " C";
}

TEST(Solution, EnthalpyAndGibbsEnergyAgree) {  // Gibbs-Helmholtz
  // The solutions that use up no water; the sums count that of a hydrate as free water too.
  for (const int solute : {id::kN2, id::kH2S, id::kHCl, id::kNaOH}) {
    TComposition liquid = Solution({{solute, 0.5}});
    const auto gibbs = [&](double t) {
      TAqueousModel::DetermineAqueousCompounds(liquid, 10, Kelvin(t));
      return liquid.GLiq(Basis::PerKg, Held, 10, t);
    };
    const double entropy = gibbs(59.5) - gibbs(60.5);
    EXPECT_NEAR(liquid.SLiq(Basis::PerKg, Determine, 10, 60), entropy, 2e-4) << Compound(solute).Name;
  }
}

TEST(Solution, ASoluteIsInEquilibriumWithItsGasAtTheHenryPressure) {
  // The chemical potential of nitrogen at its solubility under 50 bar is that of the ideal gas at 50 bar.
  const double solubility = 50 / AqueousSolute(aq::kN2).FugPureSpecies({}, 0.034, 50, 298.15);
  const auto gibbs = [](double molality) {
    TComposition liquid = Solution({{id::kN2, molality}});
    TAqueousModel::DetermineAqueousCompounds(liquid, 50, 298.15);
    return PerKgOfWater(liquid, liquid.GLiq(Basis::PerKmol, Held, 50, 25));
  };
  const double potential = (gibbs(1.01 * solubility) - gibbs(0.99 * solubility)) / (0.02e-3 * solubility);
  EXPECT_NEAR(potential, Compound(id::kN2).GGasId(50, 298.15), 15.0);  // 2 cm3/mol of partial volume is 10 kJ/kmol.
}

TEST(Solution, DensityOfBrineAndHeatCapacityOfWater) {  // 1 mol/kg NaCl at 25 C: 1036.2 kg/m3, CRC Handbook
  // The water that neutralisation forms is not counted as solvent, so it is left out of the mass too.
  TComposition brine = Solution({{id::kNaOH, 1}, {id::kHCl, 1}});
  const double volume = PerKgOfWater(brine, brine.VLiq(Basis::PerKmol, Determine, 1, 25));
  EXPECT_NEAR(1.05844 / volume, 1036.2, 1.0);
  EXPECT_NEAR(Solution({{id::kN2, 1e-4}}).CpLiq(Basis::PerKg, 1, 25), 4.182, 0.002);
}

TEST(Solution, WaterIsEvaluatedAsALiquidJustAboveItsBoilingPoint) {
  const double t = steam::tSat(10) + 0.5;
  const double h = steam::Htx(t, 0), v = steam::Vtx(t, 0);
  for (const Thermo route : {Thermo::DefaultThermo, Thermo::FastThermodynamics}) {
    const ScopedValue mode(Thermodynamics, route);
    for (TComposition liquid : {Solution({}), Solution({{id::kHCl, 1e-4}})}) {
      EXPECT_NEAR(liquid.HLiq(Basis::PerKg, Determine, 10, t), h, 0.05);
      EXPECT_NEAR(liquid.HSolution(Basis::PerKg, Determine, 10, t), h, 0.05);
      EXPECT_NEAR(liquid.VLiq(Basis::PerKg, Determine, 10, t), v, 1e-7);
      EXPECT_NEAR(liquid.SLiq(Basis::PerKg, Determine, 10, t), steam::Stx(t, 0), 1e-3);
      EXPECT_NEAR(liquid.ULiq(Basis::PerKg, Determine, 10, t), h - 1000 * v, 0.05);
    }
  }
}

TEST(Liquid, ADryLiquidTakesTheEquationOfState) {
  // Saturated at 20 C, propane has 500 and n-butane 579 kg/m3, and their volumes add.
  TComposition lpg = Mixture({{id::kC3H8, 0.5}, {id::kNButane, 0.5}});
  EXPECT_NEAR(lpg.VLiq(Basis::PerKmol, Determine, 10, 20), 0.5 * (44.1 / 500 + 58.12 / 579), 0.003);
  EXPECT_NEAR(lpg.CpLiq(Basis::PerKg, 10, 20), 2.52, 0.15);
  EXPECT_EQ(Thermodynamics, Thermo::DefaultThermo);
  EXPECT_RAISES(lpg.HLiq(Basis::PerKg, Determine, 600, 20), "Pressure out of range");
  EXPECT_RAISES(lpg.HLiq(Basis::PerKg, Determine, 10, -250), "Temperature out of range");
  EXPECT_RAISES(lpg.HSolution(Basis::PerKg, Determine, 10, 20), "ERROR IN DivDbl ROUTINE");
}

}  // namespace
}  // namespace kalvor
