#include <gtest/gtest.h>

#include "compounds/compound.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/equilibrium/two_phase.h"
#include "steam/steam.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using enum Basis;

TEST(Raoult, PressuresFollowTheLawAndTemperaturesInvertThem) {
  TComposition lpg = sample::PropaneButane();
  TComposition other;
  PositionVector K;
  const double propane = Compound(id::kC3H8).pSat(20), butane = Compound(id::kNButane).pSat(20);

  const double pBubble = lpg.pBubbleRaoult(20, other, K).p;
  EXPECT_NEAR(pBubble, (propane + butane) / 2, 1e-12);
  EXPECT_NEAR(other[id::kC3H8], propane / (propane + butane), 1e-12);
  const double pDew = lpg.pDewRaoult(20, other, K).p;
  EXPECT_NEAR(pDew, 2 / (1 / propane + 1 / butane), 1e-12);
  EXPECT_NEAR(other[id::kC3H8], butane / (propane + butane), 1e-12);
  EXPECT_NEAR(K[id::kNButane], butane / pDew, 1e-12);

  EXPECT_NEAR(lpg.TBubbleRaoult(pBubble, other, K).t, 20, 0.02);
  EXPECT_NEAR(lpg.TDewRaoult(pDew, other, K).t, 20, 0.1);
}

TEST(SaturationPoint, AirBoilsOverItsPublishedRange) {  // Lemmon et al., J. Phys. Chem. Ref. Data 29 (2000) 331
  TComposition air = Mixture({{id::kN2, 78.12}, {id::kO2, 20.96}, {id::kAr, 0.92}});
  EXPECT_NEAR(air.TBubbleMix(kAtmosphere).t, Celsius(78.90), 0.5);
  EXPECT_NEAR(air.TDewMix(kAtmosphere).t, Celsius(81.72), 0.5);
}

TEST(SaturationPoint, PressureAndTemperatureSearchesAgreeForADryMixture) {
  TComposition lpg = sample::PropaneButane();
  TComposition incipient;
  PositionVector K;
  for (const double p : {1.0, 10.0, 20.0}) {
    const SaturationPoint dew = lpg.TDewMix(p, &incipient, &K);
    EXPECT_EQ(dew.state, PhaseState::Found);
    EXPECT_GT(incipient[id::kNButane], 0.5);
    EXPECT_DOUBLE_EQ(K[id::kNButane], 0.5 / incipient[id::kNButane]);
    const SaturationPoint bubble = lpg.TBubbleMix(p, &incipient);
    EXPECT_GT(incipient[id::kC3H8], 0.5);
    EXPECT_LT(bubble.t, dew.t);
    // The temperatures rest on Soave's fugacities and the pressures on Lee and Kesler's.
    EXPECT_NEAR(lpg.pDewMix(dew.t).p, p, 0.05 * p);
    EXPECT_NEAR(lpg.pBubbleMix(bubble.t).p, p, 0.05 * p);
  }
}

// Next to the critical point a heavy compound's fugacity coefficient in the incipient vapour falls below the floor at
// which the flash holds Soave's, and with it the bubble point lay up to 9 K above the flash's own; and the search
// from the cold side met the trivial solution short of the bubble point, and gave it as one, or gave none.
TEST(SaturationPoint, ADryBubblePointNextToTheCriticalPointLiesByTheFlashsOwn) {
  const auto naturalGas = sample::NaturalGasOfSixCompounds;
  const auto methanePropane = [] { return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}}); };
  const auto nitrogenMethane = [] { return Mixture({{id::kN2, 30}, {id::kCH4, 70}}); };
  const auto ethanePropane = [] { return Mixture({{id::kC2H6, 50}, {id::kC3H8, 50}}); };
  const struct {
    TComposition (*make)();
    double p, liquid, twoPhase;
  } kCases[] = {
      {methanePropane, 75, -55, -40},    // -37.44 before, 9.0 K above the flash's
      {methanePropane, 70, -60, -45},    // -45.30 before
      {naturalGas, 60, -75, -60},        // -62.91 before
      {nitrogenMethane, 45, -115, -95},  // none before
      {ethanePropane, 46, 55, 70},       // none before
  };
  for (const auto& [make, p, liquid, twoPhase] : kCases) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    TComposition feed = make();
    const double flashBubble =
        BisectTemperature(liquid, twoPhase, [&](double t) { return feed.XptMix(PerKmol, p, t).xVapour > 0.0; });
    EXPECT_NEAR(feed.CheckSaturationPoint(feed.TBubbleMix(p)).t, flashBubble, 2.5);
  }
  // The trivial solution at 54.03 C, where the flash boils at 61.4; and for air just below 0.7 of its pseudo-critical
  // pressure at -146.62 C, where the flash boils at -150.16.
  TComposition mix = ethanePropane();
  EXPECT_RAISES(mix.CheckSaturationPoint(mix.TBubbleMix(45)), "no such bubble or dew point");
  TComposition air = Mixture({{id::kN2, 78.1}, {id::kO2, 20.95}, {id::kAr, 0.95}});
  EXPECT_RAISES(air.CheckSaturationPoint(air.TBubbleMix(25.5)), "no such bubble or dew point");
}

TEST(SaturationPoint, WaterCondensesAtTheBoilingPointOfItsPartialPressure) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto make : {sample::HumidAir, sample::Flue, sample::NearlyPureSteam}) {
      TComposition gas = make();
      TComposition liquid;
      const SaturationPoint dew = gas.TDewMix(kAtmosphere, &liquid);
      EXPECT_EQ(dew.state, PhaseState::Found);
      EXPECT_NEAR(dew.t, steam::tSat(kAtmosphere * gas[id::kH2O]), 0.3);
      EXPECT_GT(liquid[id::kH2O], 0.999);
      EXPECT_NEAR(gas.pDewMix(dew.t).p, kAtmosphere, 0.015);
    }
    EXPECT_EQ(Pure(id::kH2O).TBubbleMix(10).t, steam::tSat(10));
    EXPECT_EQ(Pure(id::kH2O).pDewMix(100).p, steam::pSat(100));
  }
}

// The condensate's fugacity rests on the steam tables and that of the vapour on the gas model, which for a gas rich in
// steam would leave it less water than the vapour pressure allows. Over pure water the dew point is that of the water's
// partial pressure, to within the 1e-4 of the logarithm of the pressure at which the search stops; the air that the
// solution of the default route takes up raises it by a few thousandths of a kelvin at 30 bar.
TEST(SaturationPoint, AGasRichInSteamCondensesNoWarmerThanWaterAtItsPartialPressure) {
  const struct {
    Thermo route;
    double margin;  // K
  } kRoutes[] = {{Thermo::FastThermodynamics, 0.005}, {Thermo::DefaultThermo, 0.01}};
  for (const auto& [route, margin] : kRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const double xWater : {0.5, 0.8, 0.99, 0.999}) {
      for (const double p : {0.2, kAtmosphere, 10.0, 30.0}) {
        SCOPED_TRACE(testing::Message() << xWater << " water at " << p << " bar on route " << static_cast<int>(route));
        TComposition gas = WithWater(sample::DryAir(), xWater);
        const double tBoil = steam::tSat(p * gas[id::kH2O]);
        EXPECT_LE(gas.TDewMix(p).t, tBoil + margin);
        EXPECT_EQ(gas.XptMix(PerKmol, p, tBoil + 2 * margin).xVapour, 1.0);
      }
    }
  }
}

// At the dew point the gas is the whole feed, with the fugacity that it has there; the flash must find its first drop
// at the same temperature, or a gas would be saturated without condensing.
TEST(SaturationPoint, OfTheFastRouteIsWhereTheFlashFirstCondenses) {
  const ScopedValue mode(Thermodynamics, Thermo::FastThermodynamics);
  const struct {
    TComposition gas;
    double p;
  } kGases[] = {{sample::Flue(), 40},
                {sample::Flue(), 100},
                {WithWater(sample::DryAir(), 0.43), 100},
                {WithWater(sample::DryAir(), 0.43), 200},
                {WithWater(sample::DryAir(), 0.8), 150}};
  for (auto [gas, p] : kGases) {
    SCOPED_TRACE(testing::Message() << gas[id::kH2O] << " water at " << p << " bar");
    const double dew = gas.TDewMix(p).t;
    EXPECT_EQ(gas.XptMix(PerKmol, p, dew + 0.02).xVapour, 1.0);
    EXPECT_LT(gas.XptMix(PerKmol, p, dew - 0.02).xVapour, 1.0);
  }
}

TEST(SaturationPoint, ATraceOfAmmoniaLowersTheBoilingPointOfWater) {
  TComposition solution = Mixture({{id::kH2O, 99.9}, {id::kNH3, 0.1}});
  TComposition vapour;
  const SaturationPoint bubble = solution.TBubbleMix(kAtmosphere, &vapour);
  EXPECT_EQ(bubble.state, PhaseState::Found);
  EXPECT_GT(vapour[id::kNH3], 0.005);
  // The water boils at its partial pressure.
  EXPECT_NEAR(bubble.t, steam::tSat(kAtmosphere * vapour[id::kH2O] / 0.999), 0.3);
  EXPECT_NEAR(solution.pBubbleMix(bubble.t).p, kAtmosphere, 0.005);
}

TEST(SaturationPoint, OneThatDoesNotExistIsNotPassedOnAsANumber) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  constexpr std::string_view kNone = "no such bubble or dew point";
  TComposition air = sample::DryAir();
  TComposition humid = sample::HumidAir();
  TComposition dampLpg = WithWater(sample::PropaneButane(), 0.001);
  TComposition co2 = Pure(id::kCO2);
  EXPECT_RAISES(air.CheckSaturationPoint(air.TDewMix(400)), kNone);
  EXPECT_RAISES(co2.CheckSaturationPoint(co2.pDewMix(50)), kNone);
  EXPECT_RAISES(dampLpg.CheckSaturationPoint(dampLpg.TBubbleMix(5)), kNone);
  EXPECT_EQ(humid.pDewMix(200).state, PhaseState::OutOfRange);
  EXPECT_EQ(humid.pDewMix(380).state, PhaseState::SinglePhase);

  // Propane and propylene are too much alike to count as two phases, but they do condense.
  TComposition closeBoiling = Mixture({{id::kC3H8, 50}, {id::kC3H6, 50}});
  const SaturationPoint dew = closeBoiling.TDewMix(10);
  EXPECT_EQ(dew.state, PhaseState::SinglePhase);
  EXPECT_NEAR(closeBoiling.CheckSaturationPoint(dew).t, 23, 4);  // between their boiling points, 19 and 27 C
  // At 0 C they boil at 4.7 and 5.8 bar.
  EXPECT_NEAR(closeBoiling.CheckSaturationPoint(closeBoiling.pDewMix(0)).p, 5.25, 0.55);
}

TEST(SaturationPoint, RefusalsLeaveTheSwitchesAsTheyWere) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  EXPECT_RAISES(sample::Flue().TBubbleMix(1), "does not allow Tbubble");
  EXPECT_RAISES(sample::Flue().pBubbleMix(50), "does not allow pBubble");
  EXPECT_RAISES(Mixture({{id::kH2O, 9}, {id::kNaOH, 1}}).TDewMix(1), "Non-volatile(s):");
  EXPECT_RAISES(sample::DryAir().TDewMix(501), "Pressure out of range");
  EXPECT_RAISES(sample::PropaneButane().TBubbleMix(500), "TBubbleRaoult: iteration failed");
  EXPECT_RAISES(sample::NaturalGas().pDewMix(-44.5), "Lower Bound =            2. Upper Bound =           50 .");
  EXPECT_EQ(Thermodynamics, Thermo::FastThermodynamics);
  EXPECT_FALSE(ThermodynamicsChosen || SoaveSwitch || QuickPSat);
}

TEST(SaturatedStates, AreThoseOfTheSteamTablesForWater) {
  TComposition water = Pure(id::kH2O);
  const double t = steam::tSat(10);
  EXPECT_NEAR(water.HpDew(PerKg, 10).value, steam::HpSatg(10), 0.5);
  EXPECT_NEAR(water.StDew(PerKg, t).value, steam::SpSatg(10), 0.002);
  EXPECT_NEAR(water.HMixpUnsat(PerKg, 10, 50), steam::Hptg(10, t + 50), 0.5);
  EXPECT_NEAR(water.HMixtUnsat(PerKg, t, -50), steam::Hptl(10, t - 50), 0.5);
  EXPECT_EQ(water.HtDew(PerKg, 380).value, 0.0);
}

TEST(SaturatedStates, OfADryMixtureLieOnEitherSideOfItsHeatOfVaporisation) {
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  TComposition lpg = sample::PropaneButane();
  TComposition other;
  PositionVector K;
  // At 1 bar propane takes 426 and butane 386 kJ/kg, and some 25 more warm the mixture from bubble to dew point.
  EXPECT_NEAR(lpg.HpDew(PerKg, 1).value - lpg.HpBubble(PerKg, 1).value, 425, 15);
  // At 20 C the liquids weigh 500 and 579 kg/m3.
  const SaturatedVolume liquid = lpg.vBubbleLK(PerKg, 20, other, K);
  EXPECT_NEAR(1 / liquid.v, 542, 15);
  EXPECT_EQ(lpg.vBubbleMix(PerKg, 20, other, K).v, liquid.v);
  const SaturatedVolume vapour = lpg.VDewLK(PerKmol, 20, other, K);
  EXPECT_NEAR(vapour.p * vapour.v / (0.08314 * Kelvin(20)), 0.92, 0.03);
  EXPECT_EQ(lpg.VDewLK(PerKg, 140, other, K).state, PhaseState::SinglePhase);
}

}  // namespace
}  // namespace kalvor
