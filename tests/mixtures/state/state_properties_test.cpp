#include <gtest/gtest.h>

#include <cmath>

#include "compounds/compound.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "steam/steam.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr Basis kKg = Basis::PerKg;
constexpr Basis kKmol = Basis::PerKmol;

TEST(StateProperties, EnthalpyDifferencesMatchPublishedTables) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    // Keenan and Kaye, Gas Tables: air has 300.19, 1046.04 and 1635.97 kJ/kg at 300, 1000 and 1500 K.
    TComposition air = sample::DryAir();
    const auto hAir = [&](double T) { return air.HMix(kKg, 1, Celsius(T)); };
    EXPECT_NEAR(hAir(1000) - hAir(300), 745.85, 7.4);
    EXPECT_NEAR(hAir(1500) - hAir(300), 1335.78, 13.3);
    EXPECT_NEAR(air.CpGas(kKg, 1, Celsius(300)), 1.005, 0.01);

    // JANAF, H(1000 K) - H(400 K) in kJ/kmol: N2 18492, O2 19678, Ar 12472, CO2 29394, H2O 22548.
    const double expected = 0.715 * 18492 + 0.025 * 19678 + 0.009 * 12472 + 0.081 * 29394 + 0.17 * 22548;
    TComposition flue = sample::Flue();
    EXPECT_NEAR(flue.HMix(kKmol, 1, Celsius(1000)) - flue.HMix(kKmol, 1, Celsius(400)), expected, 0.01 * expected);
  }
}

TEST(StateProperties, CondensationReleasesTheHeatOfVaporisation) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition flue = sample::Flue();
    MixState state{1, 30};
    const double released = flue.HGas(kKg, 1, 30) - flue.HMix(kKg, state, StateKey::Temperature);
    EXPECT_NEAR(released / (1 - state.xVapour), 2429.8, 12);  // IAPWS-IF97 at 30 C
    // T ds = dh along an isobar, latent heat included.
    const double ds = flue.SMix(kKg, 1, 30) - flue.SMix(kKg, 1, 29.9);
    EXPECT_NEAR(Kelvin(29.95) * ds / 0.1 / flue.CpMixpt(kKg, 1, 30), 1, 0.01);
  }
}

TEST(StateProperties, ColdWaterTakesUpLittleOfTheAirOverIt) {
  MixState state{20, 3};
  WithWater(sample::DryAir(), 0.8).VMix(kKmol, state, StateKey::Temperature);
  EXPECT_NEAR(state.xVapour, 0.2, 1e-3);
}

TEST(StateProperties, AVapourFractionFixesTheSameStateInEitherUnit) {
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {{sample::PropaneButane, 5, 24}, {sample::Flue, 1, 40}};
  for (const auto& [make, p, t] : kStates) {
    for (const Basis unit : {kKmol, kKg}) {
      TComposition mix = make();
      MixState byT{p, t};
      const double g = mix.GMix(unit, byT, StateKey::Temperature);
      MixState byX{.p = p, .xVapour = byT.xVapour};
      EXPECT_NEAR(mix.GMix(unit, byX, StateKey::VapourFraction), g, 1e-3 * std::abs(g));
      EXPECT_NEAR(byX.t, t, 0.02);
    }
  }
  EXPECT_EQ(Pure(id::kH2O).CpMixpx(kKg, 1, 0.5), 1e19);
}

TEST(StateProperties, AGasKeepsItsAmountsAndAnErrorLeavesTheRoute) {
  TComposition air = sample::HumidAir();
  const double h = air.HGas(kKg, 1, 100);
  const double nitrogen = air[id::kN2];
  air.ScaleComposition(2);
  EXPECT_NEAR(air.HGas(kKg, 1, 100), h, 1e-10);
  EXPECT_NEAR(air[id::kN2], 2 * nitrogen, 1e-14);

  EXPECT_RAISES(sample::DryAir().HMix(kKg, 501, 20), "Pressure out of range");
  EXPECT_RAISES(sample::Flue().HMix(kKg, 1001, 20), "Pressure out of range");
  EXPECT_RAISES(sample::Flue().HMix(kKg, 1, 3501), "Temperature out of range");
  EXPECT_EQ(Thermodynamics, Thermo::DefaultThermo);
  EXPECT_FALSE(ThermodynamicsChosen);
}

// So does it on every route: a dry gas and a gas of one compound answered beyond it, air 204 kJ/kg at 6000 C, below
// its 3822 at 3500 C, and the search for an enthalpy of CO2 above that at 3500 C 3525 C. A state that a search finds
// a trace beyond the range lies at its end.
TEST(StateProperties, EveryGasHasStatesOnlyWithinTheRangeOfTemperature) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    const sample::Named kGases[] = {{"dry air", sample::DryAir},
                                    {"humid air", sample::HumidAir},
                                    {"nitrogen", [] { return Pure(id::kN2); }},
                                    {"CO2", [] { return Pure(id::kCO2); }}};
    for (const auto& [name, make] : kGases) {
      SCOPED_TRACE(testing::Message() << name << " on route " << static_cast<int>(route));
      TComposition gas = make();
      for (const double t : {-273.0, -200.5, 3500.5, 6000.0}) {
        EXPECT_RAISES(gas.HMix(kKg, 1, t), "Temperature out of range") << t;
        EXPECT_RAISES(gas.SMix(kKg, 10, t), "Temperature out of range") << t;
      }
      const double h = gas.HMix(kKg, 1, 3500);
      EXPECT_NEAR(gas.TMixph(kKg, 1, h).t, 3500, 0.01);
      EXPECT_EQ(gas.TMixph(kKg, 1, h + 0.001).t, 3500);
      EXPECT_THROW(gas.TMixph(kKg, 1, h + 10), ESimError);
    }
  }
}

// Methane's heat capacity as an ideal gas falls below zero from 2836 C, and so does that of a natural gas further up:
// an enthalpy that falls as the gas warms is no state of it. Up to there the enthalpy rises, and its search, which
// found none of the natural gas's from 2540 C up, finds the state again.
TEST(StateProperties, AGasHasNoStateWhereItsHeatCapacityIsNotPositive) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    const sample::Named kGases[] = {{"methane", [] { return Pure(id::kCH4); }}, {"natural gas", sample::NaturalGas}};
    for (const auto& [name, make] : kGases) {
      SCOPED_TRACE(testing::Message() << name << " on route " << static_cast<int>(route));
      TComposition gas = make();
      double hBelow = -kInfinity;
      for (double t = 2500; t <= 3500; t += 10) {
        if (gas.CpGasId(1, Kelvin(t)) > 0.0) {
          const double h = gas.HMix(kKg, 1, t);
          EXPECT_GT(h, hBelow) << t;
          EXPECT_NEAR(gas.TMixph(kKg, 1, h).t, t, 0.01);
          hBelow = h;
        } else {
          EXPECT_RAISES(gas.HMix(kKg, 1, t), "heat capacity") << t;
        }
      }
      EXPECT_RAISES(gas.HMix(kKg, 1, 3500), "heat capacity");
    }
  }
}

TEST(StateProperties, AnInverseLeavesOnlyThePropertiesAskedFor) {
  for (const auto make : {sample::Flue, sample::NaturalGas}) {
    TComposition mix = make();
    const double h = mix.HMix(kKg, 2, 40);
    const double t = mix.TMixph(kKg, 2, h, {}, ExtraOutput::S, ExtraOutput::G).t;
    const ExtraOutputValues outputs = ExtraOutputs;
    EXPECT_EQ(outputs.S, mix.SMix(kKg, 2, t));
    EXPECT_EQ(outputs.G, mix.GMix(kKg, 2, t));
    EXPECT_EQ(mix.VMixph(kKg, 2, h), mix.VMix(kKg, 2, t));
    mix.TMixph(kKg, 2, h, {}, ExtraOutput::H);
    for (const double value : {ExtraOutputs.G, ExtraOutputs.H, ExtraOutputs.S, ExtraOutputs.V}) EXPECT_EQ(value, 0);
  }
}

// The state on the melting line that holds an enthalpy holds its entropy too. Just beside the line, where the flashes
// that bracket it lie, the condensate is all ice or all water, at its own temperature.
TEST(StateProperties, OnTheMeltingLineLessEnthalpyMeansMoreIce) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition flue = sample::Flue();
    const double tMelt = steam::tMelt(1);
    const double h = 0.75 * flue.HMix(kKg, 1, tMelt - 0.01) + 0.25 * flue.HMix(kKg, 1, tMelt + 0.01);
    const MixState state = flue.TMixph(kKg, 1, h);
    EXPECT_EQ(state.t, tMelt);
    EXPECT_GT(state.xIce, flue.TMixph(kKg, 1, h + 1).xIce);
    EXPECT_LT(state.xIce, 1 - state.xVapour);
    EXPECT_NEAR(flue.HMixps(kKg, 1, flue.SMixph(kKg, 1, h)), h, 1e-4);  // a millionth of the heat of fusion

    const double t = tMelt - 0.005, hIce = flue.HMix(kKg, 1, t), sIce = flue.SMix(kKg, 1, t);
    EXPECT_NEAR(flue.TMixph(kKg, 1, hIce).t, t, 1e-5);
    EXPECT_NEAR(flue.SMixph(kKg, 1, hIce), sIce, 1e-7);
    EXPECT_NEAR(flue.HMixps(kKg, 1, sIce), hIce, 1e-3);
  }
}

TEST(StateProperties, BelowTheMeltingPointTheCondensateIsIce) {
  const TCompound& water = Compound(id::kH2O);
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition flue = sample::Flue();
    const double tMelt = steam::tMelt(1), thawed = tMelt + 0.01, frozen = tMelt - 0.01;
    const double condensed = 1 - flue.Xpt(kKg, 1, frozen);
    // The heat and the entropy of fusion of water, 333.4 kJ/kg at 273.15 K, beside 0.02 K of the mixture's own.
    const double fusion = water.Hptl(kKg, 1, thawed) - water.Hpts(kKg, 1, frozen);
    EXPECT_NEAR(fusion, 333.4, 0.01 * 333.4);
    EXPECT_NEAR(flue.HMix(kKg, 1, thawed) - flue.HMix(kKg, 1, frozen), condensed * fusion, 0.01 * condensed * fusion);
    EXPECT_NEAR(flue.SMix(kKg, 1, thawed) - flue.SMix(kKg, 1, frozen), condensed * fusion / Kelvin(tMelt),
                0.01 * condensed * fusion / Kelvin(tMelt));

    // Colder, the gas over the ice holds what the ice's vapour pressure allows.
    TComposition Vap, Liq;
    MixState state{.p = 1, .t = -20};
    const double h = flue.HMix(kKg, state, StateKey::Temperature, {&Vap, &Liq});
    EXPECT_NEAR(state.xIce, 1 - state.xVapour, 1e-12);
    EXPECT_NEAR(h, state.xVapour * Vap.HGas(kKg, 1, -20) + state.xIce * water.Hpts(kKg, 1, -20), 1e-9 * std::abs(h));
    EXPECT_NEAR(Vap[id::kH2O], water.pSat(-20), 0.02 * Vap[id::kH2O]);

    // The melting line's band, in which ice and water are both there, begins where all is ice.
    for (const double t : {tMelt - kMeltingBand, std::nextafter(tMelt - kMeltingBand, tMelt)}) {
      MixState edge{.p = 1, .t = t};
      flue.HMix(kKg, edge, StateKey::Temperature);
      EXPECT_GT(edge.xIce, 0) << t - tMelt << " K from the melting point";
    }
  }
}

TEST(StateProperties, TheLeverRuleSplitsNearlyPureSteam) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    // IAPWS-IF97 at 10 bar: 179.89 C, 762.7 and 2777.1 kJ/kg, 2.1384 and 6.5850 kJ/(kg K).
    TComposition steam = WithWater(sample::DryAir(), 0.9999);
    EXPECT_NEAR(steam.XMixph(kKg, 10, (762.7 + 2777.1) / 2), 0.5, 0.02);
    EXPECT_NEAR(steam.XMixps(kKg, 10, (2.1384 + 6.5850) / 2), 0.5, 0.02);
    const double t = WithWater(sample::DryAir(), 0.99).TMixph(kKg, 10, 1800).t;
    EXPECT_GT(t, 170);
    EXPECT_LT(t, 181);
  }
}

// The two-phase band of steam with a trace of gas is narrower than the search resolves, and inside it a flash leaves
// far too little vapour. The state found is its phases in the shares that give the enthalpy or the entropy, with the
// trace in all of its vapour: that of the steam tables by the lever rule, at every pressure.
TEST(StateProperties, SteamWithATraceOfGasIsSplitByTheLeverRule) {
  const struct { double p, x; } kStates[] = {{0.1, 0.5}, {1, 0.05}, {1, 0.99}, {10, 0.5}, {100, 0.05}, {100, 0.75}};
  constexpr double kTrace = 1e-6;
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition steam = Mixture({{id::kH2O, 1 - kTrace}, {id::kN2, kTrace}});
    for (const auto [p, x] : kStates) {
      SCOPED_TRACE(testing::Message() << p << " bar, x = " << x << " on route " << static_cast<int>(route));
      const double h = steam::Hpx(p, x).value, s = steam::Spx(p, x).value;
      TComposition Vap, Liq;
      const MixState found = steam.TMixph(kKg, p, h, {&Vap, &Liq});
      EXPECT_NEAR(found.t, steam::HpSatg(p).t, 0.02);
      EXPECT_NEAR(found.xVapour, x, 1e-4);
      EXPECT_NEAR(TComposition::HMixed(Vap, Liq, found, kKg), h, 1e-3);
      const double vapour = found.xVapour * steam.MW() / Vap.MW();  // kmol per kmol
      EXPECT_NEAR(vapour * Vap[id::kN2] + (1 - vapour) * Liq[id::kN2], kTrace, 1e-3 * kTrace);

      EXPECT_NEAR(steam.SMixph(kKg, p, h), s, 1e-4);
      EXPECT_NEAR(steam.VMixph(kKg, p, h), steam::Vpx(p, x).value, 1e-3 * steam::Vpx(p, x).value);
      EXPECT_NEAR(steam.XMixps(kKg, p, s), x, 1e-4);
      EXPECT_NEAR(steam.HMixps(kKg, p, s), h, 0.05);
      EXPECT_NEAR(steam.HMixps(kKg, p, steam.SMixph(kKg, p, h)), h, 0.01);
    }
  }
}

// Next to the saturated vapour the band of steam with a trace of gas is narrowest, 1e-3 K from all vapour to a tenth of
// it, and its dew point lies within that of the steam tables' vapour line. A state there is nearly all vapour, and its
// phases hold the enthalpy or the entropy given, to the rounding of the search: also where the last flash of the
// search lies a little colder than the state, and where the condensate is less than the sums over the phases count.
TEST(StateProperties, SteamWithATraceOfGasNextToItsSaturatedVapourHoldsItsEnthalpyAndEntropy) {
  const struct {
    int gas;
    double p, dh, ds;
  } kStates[] = {{id::kN2, 30, 0, 0},           {id::kN2, 100, 0, -6e-6},       {id::kN2, 100, -0.004, 0},
                 {id::kN2, 100, -0.008, -1e-5}, {id::kN2, 170, -0.0012, -1e-5}, {id::kCO2, 170, 0, -2e-6}};
  constexpr double kTrace = 1e-6;
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const auto [gas, p, dh, ds] : kStates) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << dh << " kJ/kg and " << ds
                                      << " kJ/(kg K) off the vapour line on route " << static_cast<int>(route));
      TComposition steam = Mixture({{id::kH2O, 1 - kTrace}, {gas, kTrace}});
      const double h = steam::HpSatg(p).value + dh, s = steam::SpSatg(p).value + ds;
      TComposition Vap, Liq;
      const MixState atH = steam.TMixph(kKg, p, h, {&Vap, &Liq});
      EXPECT_GT(atH.xVapour, 1 - 1e-5);
      EXPECT_LE(atH.xVapour, 1);
      EXPECT_NEAR(TComposition::HMixed(Vap, Liq, atH, kKg), h, 1e-3);
      EXPECT_NEAR(steam.SMixph(kKg, p, h), steam::SpSatg(p).value, 2e-5);
      const MixState atS = steam.TMixps(kKg, p, s, {&Vap, &Liq});
      EXPECT_GT(atS.xVapour, 1 - 1e-5);
      EXPECT_NEAR(TComposition::SMixed(Vap, Liq, atS, kKg), s, 1e-6);
      EXPECT_NEAR(steam.HMixps(kKg, p, s), steam::HpSatg(p).value, 0.02);
    }
  }
}

TEST(WaterAlone, FollowsTheSteamTablesFromMeltingToSuperheat) {
  TComposition water = Pure(id::kH2O);
  for (const double t : {20.0, 170.0, 300.0, 700.0}) {
    EXPECT_NEAR(water.TMixph(kKg, 10, steam::Hpt(10, t)).t, t, 0.5);
    EXPECT_NEAR(water.TMixps(kKg, 10, water.SMix(kKg, 10, t)).t, t, 0.01);
  }
  const double hWet = steam::Hpx(10, 0.3);
  EXPECT_NEAR(water.XMixph(kKg, 10, hWet), 0.3, 1e-3);
  EXPECT_NEAR(water.SMixph(kKg, 10, hWet), steam::Spx(10, 0.3), 2e-3);
  EXPECT_NEAR(water.SLiqph(10, hWet), steam::Spx(10, 0.3), 2e-3);
  EXPECT_NEAR(water.VMixph(kKg, 10, hWet), steam::Vpx(10, 0.3), 1e-4);
  EXPECT_NEAR(water.TMixph(kKg, 1, -0.25 * 333.4).xIce, 0.25, 2e-3);  // the heat of fusion
  EXPECT_NEAR(water.pvtMix(kKg, 0.2580, 300).p, 10, 0.1);
  EXPECT_RAISES(water.TMixpv(kKg, 10, 0.001), "not yet programmed");
}

TEST(WaterAlone, ItsVapourContinuesBelowTheTriplePointAsAnIdealGas) {
  TComposition water = Pure(id::kH2O);
  const double p = 0.00612;  // where the steam tables still hold vapour at 0.02 C
  EXPECT_NEAR(water.HVapour(kKg, p, 10) - water.HVapour(kKg, p, -10), 20 * 1.86, 0.2);
  EXPECT_NEAR(water.SVapour(kKg, p, 10) - water.SVapour(kKg, p, -10), 1.86 * std::log(283.15 / 263.15), 1e-3);
  const double pv = 0.4615 * 263.15;
  EXPECT_NEAR(100 * p * water.VVapour(kKg, p, -10), pv, 0.1);
  EXPECT_NEAR(water.HVapour(kKg, p, -10) - water.UVapour(kKg, p, -10), pv, 0.1);
}

// Water in a gas is the vapour of the steam tables, however little else the gas holds; pure water has them itself, and
// above 800 C goes on from them along the phase model.
TEST(WaterInAGas, RunsIntoTheSteamTablesAsTheGasBecomesWater) {
  const struct {
    double p, t;
  } kStates[] = {{kAtmosphere, 150}, {10, 250}, {40, 300}, {100, 400}, {100, 790}, {100, 850}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    TComposition water = Pure(id::kH2O);
    TComposition trace = Mixture({{id::kH2O, 1.0 - 1e-6}, {id::kN2, 1e-6}});
    for (const auto& [p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C on route " << static_cast<int>(route));
      EXPECT_NEAR(trace.HGas(kKg, p, t), water.HGas(kKg, p, t), 0.01);
      EXPECT_NEAR(trace.UGas(kKg, p, t), water.UGas(kKg, p, t), 0.01);
      EXPECT_NEAR(trace.SGas(kKg, p, t), water.SGas(kKg, p, t), 1e-5);
      EXPECT_NEAR(trace.GGas(kKg, p, t), water.GGas(kKg, p, t), 0.01);
      EXPECT_NEAR(trace.VGas(kKg, p, t), water.VGas(kKg, p, t), 1e-5 * water.VGas(kKg, p, t));
    }
  }
}

// What the steam tables add enters through one Gibbs energy, so a gas rich in water stays one fluid, also where its
// share of the tables fades in (half water) and where its water lies beyond its own saturation line: just beyond it
// (CO2 with 80 % water at 199 bar and 336 C, whose volume missed the pressure derivative of the Gibbs energy by 2 %),
// within twice its vapour pressure (air with 80 % water at 200 bar and 345 C) and far beyond (that CO2 at 20 bar and
// 150 C).
TEST(WaterInAGas, KeepsThePropertiesOfOneFluid) {
  const struct {
    TComposition gas;
    double p, t;
  } kStates[] = {
      {WithWater(sample::DryAir(), 0.5), 10, 200},         {Mixture({{id::kCH4, 1}, {id::kH2O, 3}}), 30, 300},
      {Mixture({{id::kCO2, 1}, {id::kH2O, 4}}), 199, 336}, {WithWater(sample::DryAir(), 0.8), 200, 345},
      {Mixture({{id::kCO2, 1}, {id::kH2O, 4}}), 20, 150},  {WithWater(sample::DryAir(), 0.8), 10, 900}};
  const ScopedValue mode(Thermodynamics, Thermo::FastThermodynamics);
  for (auto [gas, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << gas[id::kH2O] << " water at " << p << " bar, " << t << " C");
    const double h = gas.HGas(kKmol, p, t), s = gas.SGas(kKmol, p, t), v = gas.VGas(kKmol, p, t);
    EXPECT_NEAR(gas.UGas(kKmol, p, t), h - 100 * p * v, 1e-9 * std::abs(h));
    EXPECT_NEAR(gas.GGas(kKmol, p, t), h - Kelvin(t) * s, 1e-9 * std::abs(h));
    // The temperature and the pressure derivatives of the Gibbs energy, by central differences.
    const double dt = 0.01, dp = 1e-3 * p;
    EXPECT_NEAR(gas.HGas(kKmol, p, t + dt) - gas.HGas(kKmol, p, t - dt),
                Kelvin(t) * (gas.SGas(kKmol, p, t + dt) - gas.SGas(kKmol, p, t - dt)), 1e-4 * gas.CpGas(kKmol, p, t));
    EXPECT_NEAR(gas.GGas(kKmol, p + dp, t) - gas.GGas(kKmol, p - dp, t), 100 * v * 2 * dp,
                1e-4 * std::abs(100 * v * 2 * dp));
    EXPECT_NEAR(gas.TGasph(kKmol, p, h), t, 0.01);
    EXPECT_NEAR(gas.TGasps(kKmol, p, s), t, 0.01);
  }
}

// Beyond its water's saturation line a gas rich in water takes the tables' volume there and its slope in p, so that
// its heat capacity runs on across the line: CO2 with 80 % water at 199 bar had 7.7 kJ/(kg K) short of it and 4.2
// beyond. The last gas meets the line at 350.1 C, where the tables change equations.
TEST(WaterInAGas, KeepsItsHeatCapacityAcrossItsWatersSaturationLine) {
  const struct {
    TComposition gas;
    double p;
  } kIsobars[] = {{Mixture({{id::kCO2, 1}, {id::kH2O, 4}}), 199},
                  {Mixture({{id::kCO2, 1}, {id::kH2O, 4}}), 100},
                  {Mixture({{id::kN2, 1}, {id::kH2O, 9}}), 180},
                  {Mixture({{id::kCO2, 0.168}, {id::kH2O, 0.832}}), 199}};
  const ScopedValue mode(Thermodynamics, Thermo::FastThermodynamics);
  for (auto [gas, p] : kIsobars) {
    const double tLine = steam::tSat(gas[id::kH2O] * p);
    SCOPED_TRACE(testing::Message() << gas[id::kH2O] << " water at " << p << " bar, " << tLine << " C");
    const auto cp = [&](double t) { return (gas.HGas(kKg, p, t + 2e-3) - gas.HGas(kKg, p, t - 2e-3)) / 4e-3; };
    EXPECT_NEAR(cp(tLine - 5e-3), cp(tLine + 5e-3), 0.01 * cp(tLine + 5e-3));
  }
}

// Where the tables change equations, at 350 C, their saturated vapour steps by a trace, and so would a gas continued
// from it: CO2 with 86 % water at 199 bar, its water beyond its line, read h 184 kJ/kg high over a millikelvin.
TEST(WaterInAGas, RunsSmoothlyWhereTheSteamTablesChangeEquations) {
  TComposition gas = Mixture({{id::kCO2, 0.14}, {id::kH2O, 0.86}});
  const ScopedValue mode(Thermodynamics, Thermo::FastThermodynamics);
  const double p = 199, chord = gas.HGas(kKg, p, 350.5) - gas.HGas(kKg, p, 349.5);
  for (const double t : {350.0305, 350.031, 350.1655, 350.166}) {
    SCOPED_TRACE(testing::Message() << t << " C");
    EXPECT_NEAR(1e3 * (gas.HGas(kKg, p, t + 1e-3) - gas.HGas(kKg, p, t)), chord, 0.1 * chord);
  }
}

TEST(DryLiquid, FindsItsOwnBubblePointToStartFrom) {
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  TComposition lpg = sample::PropaneButane();
  const auto speciation = Speciation::Determine;
  EXPECT_NEAR(lpg.TLiqph(kKg, 10, lpg.HLiq(kKg, speciation, 10, 0)).t, 0, 0.01);
  EXPECT_NEAR(lpg.TLiqps(kKg, 10, lpg.SLiq(kKg, speciation, 10, 0)).t, 0, 0.01);
  EXPECT_NEAR(lpg.TLiqpv(kKg, 10, lpg.VLiq(kKg, speciation, lpg.pBubbleMix(0).p, 0)).t, 0, 0.5);
}

}  // namespace
}  // namespace kalvor
