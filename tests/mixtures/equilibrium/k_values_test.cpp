/*
 * Checks the split of a mixture into vapour and liquid against closed-form results, published data
 * and hand calculations, and checks searches for the same state against one another. K values come
 * first, then the fugacity iteration that produces an incipient phase, water saturation of a gas,
 * pure-liquid properties and single-compound dispatch. Compositions and K vectors are indexed by
 * compound id, and the calls write their results into the ones passed in. The model is chosen by
 * globals such as Thermodynamics and SoaveSwitch, so tests that change them hold a ScopedValue,
 * which puts the old value back at the end of its scope.
 */
#include "mixtures/equilibrium/k_values.h"

#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/equilibrium/fugacity_iteration.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/models/phase_model.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

TEST(PhaseSplit, SolvesTheRachfordRiceEquationOfTwoCompounds) {
  const struct {
    double z, KLight, KHeavy;
  } kCases[] = {
      {0.5, 2.0, 0.5},                                         // the start is the root
      {0.1, 9e4, 0.468},                                       // a full Newton step would cross the pole
      {0.98, 1e9, 1e-3},  {1e-6, 1e8, 0.03}, {0.1, 2.0, 0.5},  // subcooled
      {0.9, 2.0, 0.5},                                         // superheated
      {1e-25, 50.0, 0.5},                                      // subcooled, with the root all but on the pole
  };
  for (const auto& [z, KLight, KHeavy] : kCases) {
    const TComposition feed = Mixture({{id::kN2, z}, {id::kH2O, 1.0 - z}});
    PositionVector K;
    K[id::kN2] = KLight;
    K[id::kH2O] = KHeavy;
    // With two compounds the Rachford-Rice equation is linear in V once the denominators are
    // cleared, which gives this closed form. For z 0.5 and K 2 and 0.5 it is 0.5 / 0.5 - 0.5 / 1 =
    // 0.5. For z 0.9 it is 1.8 - 0.1 = 1.7, outside 0 to 1, and xVapFunc must then return the
    // limit 1.
    const double root = z / (1.0 - KHeavy) - (1.0 - z) / (KLight - 1.0);
    TComposition Vap, Liq;
    const double V = feed.xVapFunc(K, Vap, Liq);
    EXPECT_NEAR(V, std::clamp(root, 0.0, 1.0), 1e-6) << z;
    EXPECT_EQ(feed.xVapFuncRaoult(K), V);
    // Outside 0 to 1 there is one phase, so neither the balance over two phases nor the unclamped
    // root applies.
    if (root <= 0.0 || root >= 1.0) continue;
    // The tolerance scales with z, because an absolute 1e-6 would prove nothing for a feed with
    // 1e-6 of nitrogen.
    EXPECT_NEAR(V * Vap[id::kN2] + (1.0 - V) * Liq[id::kN2], z, 1e-6 * z);
    EXPECT_NEAR(feed.xVapFuncMix(K, 0.45), root, 1e-6) << z;
    // A search in steps of 0.001 can be half a step off the root, hence a tolerance just over
    // 0.0005.
    EXPECT_NEAR(feed.xVapFuncMixStepped(K, 0.001), root, 0.00051) << z;
  }
}

TEST(PhaseSplit, HasOnePhaseWhenAllKValuesLieOnOneSideOfOne) {
  const TComposition feed = Mixture({{id::kN2, 0.5}, {id::kO2, 0.5}});
  PositionVector K;
  // Both K above 1 give all vapour, and both below 1 all liquid, even with a K of 0. With both at
  // 1 any V solves the equation, and the expected answer is the middle, 0.5.
  for (const auto& [K_N2, K_O2, V] : {std::array{3.0, 1.2, 1.0}, {0.9, 0.0, 0.0}, {1.0, 1.0, 0.5}}) {
    K[id::kN2] = K_N2;
    K[id::kO2] = K_O2;
    TComposition Vap, Liq;
    EXPECT_EQ(feed.xVapFunc(K, Vap, Liq), V);
    // Both phases keep the two compounds even where one phase has vanished.
    EXPECT_EQ(Vap.Count, 2);
  }
  // K of nitrogen is still 1 from the last pass of the loop, so its term is zero and oxygen's is
  // negative at any V from 0 to 1. There is no root in that range, and the expected result is a
  // tenth of the 0.4 passed in.
  K[id::kO2] = 0.5;
  EXPECT_DOUBLE_EQ(feed.xVapFuncMix(K, 0.4), 0.04);
  // Of 1 kmol of fluid, 0.5 is vapour with 0.5 of fuel and 0.5 is clean liquid.
  EXPECT_DOUBLE_EQ(TComposition::xVapCleanToDirty(0.5, 0.5, 0.0), 1.0 / 1.5);
}

// The bubble temperature's search starts with a compound of K 1 where it is; the other searches count it as heavy.
TEST(KValues, ASpreadStartLeavesAKOfOneWhereTheBubbleTemperatureAsksIt) {
  const TComposition feed = Mixture({{id::kCH4, 1}, {id::kC2H6, 1}, {id::kC3H8, 1}});
  for (const auto& [unit, kept] : {std::pair{UnitK::Lowered, 0.2}, {UnitK::Kept, 1.0}}) {
    PositionVector K;
    K[id::kCH4] = 2.0;
    K[id::kC2H6] = 1.0;
    K[id::kC3H8] = 0.5;
    // A factor of 5 drives the K values away from 1: 2 becomes 10 and 0.5 becomes 0.1. The K of
    // exactly 1 lies on neither side, so the last argument decides whether it is divided as well,
    // to 0.2, or stays.
    SpreadKValues(feed, 5.0, K, unit);
    EXPECT_EQ(K[id::kCH4], 10.0);
    EXPECT_EQ(K[id::kC2H6], kept);
    EXPECT_EQ(K[id::kC3H8], 0.1);
  }
}

TEST(KValues, OfPropaneAndButaneFollowTheDePriesterChartOnBothEquations) {  // 5 bar, 20 C
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const TComposition feed = Mixture({{id::kC3H8, 0.6}, {id::kNButane, 0.4}});
  for (const bool soave : {true, false}) {
    const ScopedValue equation(SoaveSwitch, soave);
    TComposition Liq(feed), Vap(feed);
    PositionVector K;
    feed.DeterminekVec(Liq, Vap, 5, 20, 0.5, K);
    // The pressure term of Lee-Kesler-Ploecker has the gas's Z for the liquid too, which costs it some 5 % here.
    const double tolerance = soave ? 0.04 : 0.08;
    EXPECT_NEAR(K[id::kC3H8], 1.58, tolerance * 1.58) << soave;
    EXPECT_NEAR(K[id::kNButane], 0.46, tolerance * 0.46) << soave;
  }
}

TEST(KValues, OfAirOverWaterFollowHenryAndRaoultAndLeaveTheLiquidModelAlone) {
  const TComposition feed = Mixture({{id::kN2, 0.4}, {id::kO2, 0.1}, {id::kH2O, 0.5}});
  TComposition Liq = Mixture({{id::kN2, 1e-5}, {id::kO2, 1e-5}, {id::kH2O, 1.0}});
  TComposition Vap(feed);
  PositionVector K;
  // At 1 bar K equals Henry's constant in bar for a dissolved gas, and the vapour pressure in bar
  // for water, so the expected values below need no division by p.
  feed.DeterminekVec_pH(Liq, Vap, 1, 25, 0.5, K, 9);
  // Henry's constants at 25 C after IAPWS G7-04, bar.
  EXPECT_NEAR(K[id::kN2], 85600, 0.04 * 85600);
  EXPECT_NEAR(K[id::kO2], 43640, 0.04 * 43640);
  EXPECT_NEAR(K[id::kH2O], 0.0317, 0.01 * 0.0317);
  EXPECT_EQ(Liq.LiquidModel, pmVapour);
}

TEST(KValues, TheThreeSearchesForThePHAgree) {
  const TComposition sour = Mixture({{id::kH2O, 0.985}, {id::kNH3, 0.01}, {id::kCO2, 0.003}, {id::kH2S, 0.002}});
  ASSERT_TRUE(HasElectrolytes(sour, kElectrolyteTrace));
  // Carbon dioxide in water without a base does not count as an electrolyte solution here.
  EXPECT_FALSE(HasElectrolytes(Mixture({{id::kH2O, 0.9}, {id::kCO2, 0.1}}), kElectrolyteTrace));

  TComposition byModel(sour);
  // The first search: the liquid's fugacity coefficients are evaluated for the feed itself, and
  // the pH is read from the aqueous state that this leaves behind.
  byModel.FugCoefs(MixPhase::Liquid, 1, 50);
  const double pH = byModel.Aqueous().pH;

  TComposition Liq(sour), Vap(sour);
  PositionVector K;
  sour.DeterminekVec_pH(Liq, Vap, 1, 50, 0.0, K, 1);
  // The stepping search ends up to one of its last steps, here 1/128, above the root: 2 % in undissociated H2S.
  EXPECT_NEAR(Liq.Aqueous().pH, pH + 0.004, 0.005);
  double sum = 0.0;
  // With no vapour the liquid is the feed, so the sum of K times the feed's fractions is the total
  // of the incipient vapour before normalising, the quantity IterateFugs returns as its sum.
  for (const int i : sour.Present()) sum += K[i] * sour[i];

  TComposition known(sour), gas(sour);
  const IncipientPhase bubble = IterateFugs(Incipient::Gas, known, gas, 1, 50, 1e-5);
  EXPECT_NEAR(known.Aqueous().pH, pH, 0.005);
  EXPECT_NEAR(bubble.sum, sum, 0.01 * sum);
  EXPECT_EQ(known.Fractions, sour.Fractions);
  EXPECT_NEAR(gas[id::kH2S], Vap[id::kH2S], 0.02 * Vap[id::kH2S]);
}

TEST(IterateFugs, GivesTheIncipientPhaseTheFugacitiesOfTheKnownOne) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const TComposition feed = Mixture({{id::kC2H6, 0.2}, {id::kC3H8, 0.5}, {id::kNButane, 0.3}});
  for (const bool soave : {true, false}) {
    for (const Incipient direction : {Incipient::Liquid, Incipient::Gas}) {
      const ScopedValue equation(SoaveSwitch, soave);
      TComposition Liq(feed), Vap(feed);
      const auto [sum, state] = IterateFugs(direction, Liq, Vap, 8, 20, 1e-10);
      EXPECT_EQ(state, PhaseState::Found);
      EXPECT_EQ((direction == Incipient::Gas ? Liq : Vap).Fractions, feed.Fractions);
      const PositionVector phiLiquid = Liq.FugCoefs(MixPhase::Liquid, 8, 20);
      const PositionVector phiGas = Vap.FugCoefs(MixPhase::Gas, 8, 20);
      for (const int i : feed.Present()) {
        // Equal fugacities up to a common factor: the incipient phase is normalised, so x phiL /
        // (y phiG) is the same number for the three compounds, namely the sum before normalising.
        // When the liquid is the incipient phase the ratio is inverted.
        const double ratio = Liq[i] * phiLiquid[i] / (Vap[i] * phiGas[i]);
        EXPECT_NEAR(direction == Incipient::Gas ? ratio : 1.0 / ratio, sum, 1e-6);
      }
    }
  }
  // The iteration must not leave this global switched on for later callers.
  EXPECT_FALSE(NonElectrolyteRoute);

  TComposition hot(feed), gas(feed);
  EXPECT_EQ(IterateFugs(Incipient::Gas, hot, gas, 8, 150, 1e-4).state, PhaseState::Supercritical);
  // A tolerance of zero cannot be met, which forces the iteration limit.
  EXPECT_RAISES(IterateFugs(Incipient::Gas, hot, gas, 8, 20, 0.0), "Too many iterations in Iteratefugs routine.");
}

TEST(WaterSaturation, HasTheEnhancementOfMoistAirAndCondensesTheExcess) {
  const TComposition wet = Mixture({{id::kN2, 0.711}, {id::kO2, 0.189}, {id::kH2O, 0.1}});
  const double pSteam = Compound(id::kH2O).pSat(20);
  // To first order ln(enhancement) = (v water - 2 B12 + B11) p / (R T). By hand, with the Redlich-Kwong coefficients
  // B = b - a / (R T^1.5) of air and water, that is (0.018 + 2 * 0.091 - 0.013) m3/kmol. Measurement gives half of it.
  // The pressures are high enough for the gas to be nearly dry.
  for (const double p : {5.0, 10.0}) {
    TComposition saturated;
    const auto [pWater, condensed] = wet.pSatMix(Basis::PerKmol, p, 20, &saturated);
    // The factor 100 turns bar into kPa, to match the gas constant in kJ. At 5 bar this is 0.187 *
    // 500 / (8.314 * 293.15) = 0.038, so the water's pressure is some 4 % above that of pure
    // steam.
    EXPECT_NEAR(std::log(pWater / pSteam), 0.187 * 100 * p / (kGasConstantKJ * Kelvin(20)), 2e-4 * p) << p;
    EXPECT_NEAR(p * saturated[id::kH2O], pWater, 1e-12);
    // Water balance per kmol of wet gas: the condensate plus what the remaining gas still holds
    // must give back the feed's 0.1.
    EXPECT_NEAR(condensed + (1.0 - condensed) * saturated[id::kH2O], 0.1, 1e-12);
    // The condensed share is per unit of feed, so going from kmol to kg multiplies by the molar
    // mass of water over that of the wet gas.
    EXPECT_NEAR(wet.pSatMix(Basis::PerKg, p, 20).condensed, condensed * Compound(id::kH2O).GetMW() / wet.MW(), 1e-12);
    // Taken as it is, the saturated gas is at its dew point.
    EXPECT_NEAR(saturated.pSatMixFixedGas(p, 20), pWater, 1e-6 * pWater);
  }
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  // With an ideal gas just the Poynting factor of the liquid is left: v (p - pSat) / (R T) in SI
  // units per kg, 10018 / 135289 = 0.074, an enhancement of about 1.077 at 100 bar.
  EXPECT_NEAR(wet.pSatMix(Basis::PerKmol, 100, 20).p / pSteam, std::exp(0.001002 * 99.98e5 / (461.5 * 293.15)), 1e-3);
}

// Redlich-Kwong and IAPWS-IF97, worked separately: the fixed point of the substitution. At 1 atm the search meets it;
// at 20 bar it stops one pass short, where the fugacity coefficient changes by less than 1e-4: 2.6e-8 bar and 1.2e-9
// kmol/kmol away.
TEST(WaterSaturation, OfAFlueGasMatchesAHandCalculation) {
  const struct {
    double p, t, pWater, condensed, pTolerance, condensedTolerance;
  } kStates[] = {{1.01325, 40, 0.0742633088, 0.1043563153, 1e-9, 1e-9},
                 {20, 100, 1.0972081326, 0.1218228441, 4e-8, 2e-9}};
  for (const auto& [p, t, pWater, condensed, pTolerance, condensedTolerance] : kStates) {
    const WaterSaturation saturation = sample::Flue().pSatMix(Basis::PerKmol, p, t);
    EXPECT_NEAR(saturation.p, pWater, pTolerance) << p;
    EXPECT_NEAR(saturation.condensed, condensed, condensedTolerance) << p;
  }
}

TEST(WaterSaturation, LeavesAnUnsaturatedOrHotGasAlone) {
  const TComposition wet = Mixture({{id::kN2, 0.9}, {id::kH2O, 0.1}});
  // The water's partial pressure is 0.1 bar, well under saturation from 80 C up. The other two
  // temperatures lie just below and far above the critical point of water, where a saturation
  // pressure must still be returned.
  for (const double t : {80.0, 373.7, 900.0}) {
    TComposition saturated;
    const auto [pWater, condensed] = wet.pSatMix(Basis::PerKmol, 1, t, &saturated);
    EXPECT_GT(pWater, 0.4) << t;
    EXPECT_EQ(condensed, 0.0) << t;
    EXPECT_EQ(saturated.Fractions, wet.Fractions) << t;
  }
  // Far above the critical temperature the pressure is held at its value near 373.7 C and not
  // extrapolated.
  EXPECT_NEAR(wet.pSatMix(Basis::PerKmol, 1, 900).p / wet.pSatMix(Basis::PerKmol, 1, 373.699).p, 1.0, 1e-3);

  const TComposition water = Pure(id::kH2O);
  // Pure water at 1 bar boils at about 99.6 C, so one degree takes it from wholly condensed to not
  // at all.
  EXPECT_EQ(water.pSatMix(Basis::PerKg, 1, 99).condensed, 1.0);
  EXPECT_EQ(water.pSatMix(Basis::PerKg, 1, 100).condensed, 0.0);
}

TEST(PureLiquid, ContinuesTheSaturationLineOnTheIdealGasRouteOnly) {
  const double Tc = Compound(id::kN2).GetTCrit();
  const double pc = Compound(id::kN2).GetpCrit();
  PhaseState state{};
  EXPECT_EQ(TComposition::TSatPureLiq(id::kN2, state, 5), Compound(id::kN2).TSat(5));
  EXPECT_EQ(TComposition::pSatPureLiq(id::kN2, state, -180), Compound(id::kN2).pSat(-180));
  EXPECT_EQ(state, PhaseState::Found);
  // Nitrogen at 20 C is far above its critical temperature: off the ideal-gas route the answer is
  // 0, with the reason in state, so callers must look at state before using the number.
  EXPECT_EQ(TComposition::pSatPureLiq(id::kN2, state, 20), 0.0);
  EXPECT_EQ(state, PhaseState::Supercritical);

  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  // The two continuations are not inverses of each other: at Tc the pressure is 0.765 pc, while
  // the temperature at pc is Tc itself.
  EXPECT_NEAR(TComposition::pSatPureLiq(id::kN2, state, Celsius(Tc)), pc * 0.5738 / 0.75, 1e-9);
  EXPECT_NEAR(TComposition::pSatPureLiq(id::kN2, state, Celsius(6.38 * Tc)), 16 * pc, 1e-9);
  EXPECT_NEAR(TComposition::TSatPureLiq(id::kN2, state, pc), Celsius(Tc), 1e-9);
  EXPECT_NEAR(TComposition::TSatPureLiq(id::kN2, state, 7 * pc), Celsius(2.6 * Tc), 1e-9);
  // State was Supercritical before these calls, so this also shows that they overwrite it.
  EXPECT_EQ(state, PhaseState::Found);
}

TEST(PureLiquid, NitrogenMatchesItsReferenceEquation) {  // Span et al. (2000), saturated at 100 K and 7.783 bar
  const double t = Celsius(100);
  EXPECT_NEAR(1.0 / TComposition::VPureLiq(id::kN2, Basis::PerKg, t), 689.4, 0.04 * 689.4);
  const double dHv = TComposition::dHVapPureLiq(id::kN2, Basis::PerKg, t);
  EXPECT_NEAR(dHv, 161.0, 0.03 * 161.0);
  EXPECT_EQ(TComposition::dHVapPureLiq(id::kN2, Basis::PerKg, 20), 0.0);
  EXPECT_NEAR(TComposition::FugSatPure(id::kN2, t), 0.85, 0.01);
  PhaseState state{};
  // HGasId takes kelvin and gives a molar value, so 100 here is the same temperature as t, and the
  // division brings it to kg.
  const double hGas = Compound(id::kN2).HGasId(100) / Compound(id::kN2).GetMW();
  // The liquid's enthalpy is that of the ideal gas less the heat of vaporisation.
  EXPECT_NEAR(TComposition::HPureLiq(id::kN2, Basis::PerKg, 7.783, t, state), hGas - dHv, 0.05);
}

TEST(FluidProp, TakesASingleCompoundsOwnPropertiesUpToTheEndOfTheSteamTables) {
  TComposition steam = Pure(id::kH2O);
  const TCompound& water = Compound(id::kH2O);
  EXPECT_EQ(steam.FluidProp(MixPhase::Liquid, MixProperty::H, 10, 50, Basis::PerKg), water.Hptl(Basis::PerKg, 10, 50));
  EXPECT_DOUBLE_EQ(steam.FluidProp(MixPhase::Gas, MixProperty::U, 10, 799, Basis::PerKmol),
                   water.Uptg(Basis::PerKg, 10, 799) * water.GetMW());
  // Beyond, the equation of state takes over: IAPWS-IF97, Table 42.
  EXPECT_NEAR(steam.FluidProp(MixPhase::Gas, MixProperty::V, 5, 1226.85, Basis::PerKg), 1.38455, 1e-3);
  EXPECT_RAISES(TComposition().FluidProp(MixPhase::Gas, MixProperty::H, 1, 20, Basis::PerKg), "no composition given");
}

TEST(FluidProp, TellsAPureCompoundAndNamesWhatDoesNotEvaporate) {
  int position = 0;
  EXPECT_TRUE(Mixture({{id::kAr, 5e-10}, {id::kN2, 1.0}}).PureCompound(position));
  EXPECT_EQ(position, id::kN2);
  const TComposition lye = Mixture({{id::kH2O, 0.5}, {id::kNaOH, 0.5}});
  EXPECT_FALSE(lye.PureCompound(position));
  // The position is written even when the answer is false, so it must not be read as a sign of a
  // pure compound.
  EXPECT_EQ(position, id::kH2O);
  std::string names;
  EXPECT_TRUE(lye.ListNonVolatiles(names));
  EXPECT_EQ(names, " " + Compound(id::kNaOH).Name + " ");
  EXPECT_FALSE(Pure(id::kH2O).ListNonVolatiles(names));
}

}  // namespace
}  // namespace kalvor
