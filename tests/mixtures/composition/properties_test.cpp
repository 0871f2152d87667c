/*
 * Checks the calculated properties of mixtures against thermodynamic identities, published values
 * and each other. The ideal-gas tests tie enthalpy, entropy and Gibbs energy to one heat capacity
 * and one zero point, and work per kmol with temperatures in kelvins. The last test flashes a wet
 * flue gas once by pressure and temperature, then feeds the results to the inverse functions,
 * which must lead back to the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "compounds/compound.h"
#include "compounds/kinds/heat_capacity.h"
#include "compounds/kinds/solid_compound.h"
#include "compounds/registry.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "tests/mixtures/test_mixtures.h"

namespace kalvor {
namespace {

using namespace id;

TEST(IdealGasMixture, HasOneHeatCapacityBehindEnthalpyAndEntropy) {
  for (const auto& [name, make] : sample::kAll) {
    const TComposition mix = make();
    for (const double T : {250.0, 400.0, 1200.0}) {
      const double cp = mix.CpGasId(2, T);
      // At constant pressure cp is both dh/dT and T ds/dT. Each slope is a central difference over
      // 0.02 K, so enthalpy and entropy must come from the same coefficients as cp.
      EXPECT_NEAR((mix.HGasid(2, T + 0.01) - mix.HGasid(2, T - 0.01)) / 0.02, cp, 1e-6 * cp) << name << ", " << T;
      EXPECT_NEAR((mix.SGasId(2, T + 0.01) - mix.SGasId(2, T - 0.01)) / 0.02 * T, cp, 1e-6 * cp) << name << ", " << T;
    }
  }
}

// A mixture's heat capacity is looked at only above the temperature up to which that of every compound is positive
// from 25 C, where the fits start. Methanol's falls below zero from 2195 K, methane's from 3109 K.
TEST(IdealGasMixture, EveryCompoundHasAPositiveHeatCapacityUpToWhereMixturesAreLookedAt) {
  const double hottest = Kelvin(TComposition::kHeatCapacitiesPositive);
  int compounds = 0;
  for (int id = 1; id < TAllCompoundsList::kCount; ++id) {
    const auto* compound = dynamic_cast<const TCompound*>(AllCompounds[id]);
    // Empty places fail the cast and are skipped, and so are solids, which have no gas to look at.
    if (compound == nullptr || dynamic_cast<const TSolidCompound*>(compound) != nullptr) continue;
    ++compounds;
    for (double T = kStandardTemperature; T <= hottest; T += 1.0) {
      const CoefficientSet a = compound->CpCoefsAt(T);
      // The cubic in T has a further term in 1/T², which belongs to the heat capacity and must be
      // added before its sign is judged.
      ASSERT_GT(CubicHeatCapacityAt(a, T) + a[4] / (T * T), 0.0) << compound->Name << " at " << T << " K";
    }
  }
  // Keeps the loop from passing because it found next to nothing to check.
  EXPECT_GT(compounds, 100);
  const TComposition methane = Pure(kCH4);
  // Brackets the 3109 K at which methane's heat capacity changes sign.
  EXPECT_LT(methane.CpGasId(1, 3110), 0.0);
  EXPECT_GT(methane.CpGasId(1, 3108), 0.0);
}

TEST(IdealGasMixture, MatchesTheGasTablesForAir) {  // Keenan, Chao and Kaye: h = 300.19 and 1046.04 kJ/kg
  const TComposition air = sample::DryAir();
  EXPECT_NEAR(air.RGas(), 287.05, 0.1);
  // A difference of two enthalpies, 1046.04 - 300.19 = 745.85 kJ/kg, is free of the tables' zero
  // point and of the formation terms.
  EXPECT_NEAR(air.InUnit(Basis::PerKg, air.HGasid(1, 1000) - air.HGasid(1, 300)), 745.85, 0.01 * 745.85);
}

TEST(IdealGasMixture, StartsAt25CWithoutTheFormationTerms) {
  const TComposition mix = Mixture({{kCH4, 1}, {kCO2, 1}});
  const double h = mix.HGasid(kAtmosphere, 298.15), s = mix.SGasId(kAtmosphere, 298.15);
  // Two compounds in equal parts mix with R ln 2 = 5.763 kJ/(kmol K), which remains when the
  // formation terms are taken off.
  const double entropyOfMixing = 8.31434 * std::numbers::ln2;
  // HGasid is per kmol, so it is divided by the molar mass to suit PerKg.
  EXPECT_NEAR(mix.ChemToPhysBase(MixProperty::H, Basis::PerKg, h / mix.MW()), 0, 1e-6);
  EXPECT_NEAR(mix.ChemToPhysBase(MixProperty::S, Basis::PerKmol, s), entropyOfMixing, 1e-6);

  const ScopedValue physical(FormationEnthalpyBasis, false);
  EXPECT_NEAR(mix.HGasid(kAtmosphere, 298.15), 0, 1e-5);
  // With h at zero, g = h - T s leaves -298.15 * 5.763, about -1718 kJ/kmol.
  EXPECT_NEAR(mix.GGasid(kAtmosphere, 298.15), -298.15 * entropyOfMixing, 1e-3);
}

TEST(PseudoCriticalPoint, OfAirIsCloseToItsCriticalPoint) {  // Lemmon et al. (2000): 132.5 K, 37.9 bar
  TComposition air = sample::DryAir();
  EXPECT_NEAR(air.PseudoCriticals().TcMix, 132.5, 1.0);
  EXPECT_NEAR(air.PseudoCriticals().pcMix, 37.9, 1.5);
  EXPECT_TRUE(air.CondensablePresent) << "its CO2";
  EXPECT_FALSE(Mixture({{kN2, 1}, {kCH4, 1}}).CondensablePresent);
}

TEST(VapourFraction, GoesFromMassToMoles) {  // 1 kg of H2 and 1 kg of He are 0.49605 and 0.24984 kmol
  // Half the mass is H2 vapour: 0.49605 / (0.49605 + 0.24984) = 0.6650. With the two compositions
  // swapped it would be 0.3350.
  EXPECT_NEAR(TComposition::ConvertxVapMassMolar(Pure(kH2), Pure(kHe), 0.5, Basis::PerKg), 0.6650, 1e-3);
}

TEST(EntryPoints, AgreeOnAWetFlueGas) {
  constexpr Basis kg = Basis::PerKg;
  TComposition flue = sample::Flue(), vapour, liquid;
  const double p = 1.0, t = 40.0;
  MixState state;
  // One flash fills both phases and the state. The gas must be partly condensed here, since only
  // then does the vapour fraction x fix the temperature at a given pressure, as Tpx, Hpx and Spx
  // need.
  const double h = flue.Hpt(kg, p, t, {&vapour, &liquid}, &state), s = flue.Spt(kg, p, t), x = flue.Xpt(kg, p, t);
  EXPECT_NEAR(vapour[kH2O], 0.07385, 1e-3);  // the vapour pressure of water
  EXPECT_EQ(state.xVapour, x);

  // Each inverse is a search that ends within a tolerance, so the results are compared with a
  // margin and not exactly.
  for (const double found : {flue.Tph(kg, p, h), flue.Tps(kg, p, s), flue.Tpx(kg, p, x)}) EXPECT_NEAR(found, t, 0.1);
  for (const double found : {flue.Xph(kg, p, h), flue.Xps(kg, p, s)}) EXPECT_NEAR(found, x, 1e-3);
  for (const double found : {flue.Hps(kg, p, s), flue.Hpx(kg, p, x)}) EXPECT_NEAR(found, h, 0.5);
  for (const double found : {flue.Sph(kg, p, h), flue.Spx(kg, p, x)}) EXPECT_NEAR(found, s, 2e-3);
  EXPECT_NEAR(flue.Vph(kg, p, h), flue.VMix(kg, p, t), 1e-3);
  EXPECT_NEAR(flue.ZGas(p, 500), 1.0, 1e-3);
}

}  // namespace
}  // namespace kalvor
