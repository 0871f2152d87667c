// The inverses against the state functions, for every sample mixture on both routes that callers set.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/energy_search.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr Basis kKg = Basis::PerKg;

struct Isobar {
  const char* name;
  TComposition (*make)();
  double p;
  std::vector<double> temperatures;  ///< besides those around the dew point
  double tolerance;                  ///< K
  /// How far under its dew point the mixture holds more than a trace of liquid, K. A gas with a little of a heavy
  /// compound condenses less than that for a while: this natural gas at 20 bar under a millionth for 1.05 K.
  double firstLiquid = 0.2;
};

// The search of a wet mixture stops within 0.1 kJ/kg or 0.01 K; that of a dry one, between its bubble and its dew
// point, on the flash itself within 0.001 K.
const std::vector<Isobar>& Isobars() {
  static const std::vector<Isobar> isobars = {
      {"dry air", sample::DryAir, 10, {-100, -10, 0, 25, 1500}, 0.01},
      {"humid air", sample::HumidAir, kAtmosphere, {-30, -1, -0.005, 1, 25, 600}, 0.025},
      {"flue gas", sample::Flue, kAtmosphere, {-20, -1, 0.005, 1, 30, 120, 1500}, 0.025},
      {"natural gas", sample::NaturalGas, 20, {-80, -10, 15, 300}, 0.01, 1.5},
      {"syngas", sample::Syngas, 20, {-10, 50, 900}, 0.01},
      {"propane/butane", sample::PropaneButane, 5, {-40, -10, 22, 25, 200, 1100}, 0.01},
      {"nearly pure steam", sample::NearlyPureSteam, 10, {-5, 1, 100, 170, 400}, 0.01},
      {"sour water", sample::SourWater, 2, {40, 110, 300}, 0.01},
  };
  return isobars;
}

template <class Check>
void ForEachIsobar(Check check) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const Isobar& isobar : Isobars()) {
      SCOPED_TRACE(testing::Message() << isobar.name << " on route " << static_cast<int>(route));
      TComposition mix = isobar.make();
      check(isobar, mix);
    }
  }
}

/// How closely a vessel gives back a state: its pressure (relative), vapour fraction and energy (kJ/kg).
struct VesselTolerances {
  double p, x, u;
};

/// Holds the vessel at the volume that (p, t) has to that state, and gives that volume and energy.
std::pair<double, double> ExpectTheVesselOfTheState(TComposition& mix, double p, double t, VesselTolerances within) {
  MixState state{p, t};
  const double v = mix.VMix(kKg, state, StateKey::Temperature);
  const double u = mix.HMix(kKg, p, t) - 100 * p * v;
  const MixState found = mix.pvtMix(kKg, v, t);
  EXPECT_NEAR(found.p, p, within.p * p);
  EXPECT_NEAR(found.xVapour, state.xVapour, within.x);
  EXPECT_NEAR(mix.UMixvt(kKg, v, t), u, within.u);
  return {v, u};
}

/// A state of a mixture, at p in bar and t in C.
struct MixtureState {
  const TComposition& mix;
  double p, t;
};

/// Holds the vessel of each state, as `ExpectTheVesselOfTheState`, on a copy of its mixture.
void ExpectTheVesselsOfTheStates(std::initializer_list<MixtureState> states, VesselTolerances within) {
  for (const auto& [mixture, p, t] : states) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition mix = mixture;
    ExpectTheVesselOfTheState(mix, p, t, within);
  }
}

TEST(RoundTrip, EnthalpyAndEntropyGiveBackTheTemperatureThroughDewPointAndFreezing) {
  ForEachIsobar([](const Isobar& isobar, TComposition& mix) {
    const double p = isobar.p;
    const double tDew = mix.TDewMix(p).t;
    std::vector<double> temperatures = isobar.temperatures;
    temperatures.insert(temperatures.end(), {tDew - 0.5, tDew + 0.5});
    for (const double t : temperatures) {
      EXPECT_NEAR(mix.TMixph(kKg, p, mix.HMix(kKg, p, t)).t, t, isobar.tolerance) << "from h";
      EXPECT_NEAR(mix.TMixps(kKg, p, mix.SMix(kKg, p, t)).t, t, isobar.tolerance) << "from s";
    }
  });
}

TEST(RoundTrip, LiquidAppearsAtTheDewPoint) {
  ForEachIsobar([](const Isobar& isobar, TComposition& mix) {
    const double p = isobar.p;
    const double tDew = mix.TDewMix(p).t;
    EXPECT_EQ(mix.XMixph(kKg, p, mix.HMix(kKg, p, tDew + 0.2)), 1.0);
    EXPECT_LT(mix.XMixps(kKg, p, mix.SMix(kKg, p, tDew - isobar.firstLiquid)), 1.0);
  });
}

TEST(RoundTrip, AResultDoesNotDependOnEarlierCalls) {
  std::vector<std::function<double()>> calls;
  std::vector<std::unique_ptr<TComposition>> mixtures;
  ForEachIsobar([&](const Isobar& isobar, TComposition& sample) {
    TComposition* mix = mixtures.emplace_back(std::make_unique<TComposition>(sample)).get();
    const double p = isobar.p;
    const double t = sample.TDewMix(p).t - 2.0;
    const double cold = isobar.temperatures.front();
    const auto add = [&](auto call) {
      calls.push_back([call, route = Thermodynamics] {
        const ScopedValue scoped(Thermodynamics, route);
        return call();
      });
    };
    add([=] { return mix->HMix(kKg, p, t); });
    add([=, h = sample.HMix(kKg, p, cold)] { return mix->SMixph(kKg, p, h); });
    add([=] { return mix->TDewMix(p / 2).t; });
    add([=, s = sample.SMix(kKg, p, t)] { return mix->HMixps(kKg, p, s); });
    add([=] { return mix->CpGas(kKg, p, 400); });
  });

  std::vector<double> forwards;
  for (const auto& call : calls) forwards.push_back(call());
  for (size_t i = calls.size(); i-- > 0;) EXPECT_EQ(calls[i](), forwards[i]) << "call " << i;
}

TEST(RoundTrip, ASearchThatFindsNothingRaises) {
  ForEachIsobar([](const Isobar& isobar, TComposition& mix) {
    for (const double y : {1e9, -1e9, kNaN}) {
      EXPECT_THROW(mix.TMixph(kKg, isobar.p, y), ESimError) << y;
      EXPECT_THROW(mix.TMixps(kKg, isobar.p, y), ESimError) << y;
    }
    EXPECT_THROW(mix.TMixpv(kKg, isobar.p, -1), ESimError);
  });
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition flue = sample::Flue();
  for (const double y : {1e9, -1e9, kNaN}) {
    EXPECT_THROW(flue.TMixvu(kKg, 0.5, y), ESimError) << y;
    EXPECT_THROW(flue.pMixhs(kKg, 500, y), ESimError) << y;
  }
  for (const double v : {1e-6, 0.0, -1.0, kNaN}) EXPECT_THROW(flue.pvtMix(kKg, v, 40), ESimError) << v;
  // Pressed into a litre a kilogram, the liquid and the gas alike would lie far above 500 bar.
  for (const auto& [co2, t] : {std::pair{70.0, -40.0}, {30.0, -30.0}}) {
    TComposition mix = Mixture({{id::kCO2, co2}, {id::kN2, 100 - co2}});
    EXPECT_RAISES(mix.pvtMix(kKg, 0.001, t), "Pressure out of range");
    EXPECT_LT(mix.pvtMix(kKg, 0.002, t).p, 500);
  }
}

// Whole degrees are where the steps of the search land exactly on the target.
TEST(RoundTrip, NearlyPureWaterAtEveryDegreeBelowFreezing) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition mix = sample::NearlyPureSteam();
  EXPECT_NEAR(mix.TMixps(kKg, 200, mix.SMix(kKg, 200, -40)).t, -40, 0.001);
  for (int t = -20; t < 0; ++t) {
    EXPECT_NEAR(mix.TMixph(kKg, 10, mix.HMix(kKg, 10, t)).t, t, 0.001);
    EXPECT_NEAR(mix.TMixps(kKg, 10, mix.SMix(kKg, 10, t)).t, t, 0.001);
  }
}

// Steam of the steam tables, searched on the enthalpy that gave it, to within the stop of 0.01 kJ/kg.
TEST(RoundTrip, SteamGivesBackItsTemperatureFromItsEnthalpy) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition water = Pure(id::kH2O);
    for (const double p : {1.0, 10.0, 100.0}) {
      for (double t = 150; t <= 700; t += 50) {
        EXPECT_NEAR(water.TMixph(kKg, p, water.HMix(kKg, p, t)).t, t, 0.01) << p << " bar, " << t << " C";
      }
    }
  }
}

TEST(RoundTrip, AGasHotterThanTheRangeIsNotPlacedAtItsEnd) {
  TComposition air = sample::DryAir();
  const double hottest = air.HGas(kKg, 1, kMaxMixtureTemperature);
  for (int excess = 1; excess < 200; ++excess) EXPECT_THROW(air.TGasph(kKg, 1, hottest + excess), ESimError) << excess;
}

// The gas's search starts at 25 C on the slope of the ideal gas, which is steep or shallow where the gas is dense, and
// next to the critical point its slope changes from step to step. At 25 C itself it takes no step.
TEST(RoundTrip, ADenseGasGivesBackItsTemperatureToAHundredthOfAKelvin) {
  const struct {
    std::initializer_list<Amount> amounts;
    double p, t;
  } kStates[] = {{{{id::kCH4, 80}, {id::kC3H8, 20}}, 30, 24.5},
                 {{{id::kN2, 30}, {id::kCH4, 70}}, 60, 25.5},
                 {{{id::kN2, 30}, {id::kCH4, 70}}, 50, -71},
                 {{{id::kCO2, 90}, {id::kN2, 10}}, 90, 42},
                 {{{id::kCO2, 90}, {id::kN2, 10}}, 50, 25}};
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  for (const auto& [amounts, p, t] : kStates) {
    TComposition gas = Mixture(amounts);
    EXPECT_NEAR(gas.TGasph(kKg, p, gas.HGas(kKg, p, t)), t, 0.01) << p << " bar, " << t << " C";
  }
}

// At 200 bar the iteration for the pressure of the vessel swings across the pressure sought, near the critical point of
// water, and a gas rich in steam can be denser than the phase model's gas, whose pressure starts the search. Mostly
// liquid, such a gas is found between its dew point and the melting point.
TEST(RoundTrip, ACondensingGasRichInSteamGivesBackItsEnthalpyAndItsVessel) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition mix = WithWater(sample::DryAir(), 0.8);
  for (const auto& [p, t] : {std::pair{20.0, 150.0}, {100.0, 250.0}, {200.0, 325.0}}) {
    EXPECT_NEAR(mix.HMixps(kKg, p, mix.SMix(kKg, p, t)), mix.HMix(kKg, p, t), 0.1) << p << " bar";
    const double v = mix.VMix(kKg, p, t);
    EXPECT_NEAR(mix.TMixvu(kKg, v, mix.UMixvt(kKg, v, t)).t, t, 0.05) << p << " bar";
  }
  const double v = mix.VMix(kKg, 1, 150);
  EXPECT_NEAR(mix.TMixvu(kKg, v, mix.UMixvt(kKg, v, 150)).t, 150, 0.05);
  TComposition hydrogen = Mixture({{id::kH2, 30}, {id::kH2O, 70}});
  EXPECT_NEAR(hydrogen.pvtMix(kKg, hydrogen.VMix(kKg, 100, 350), 350).p, 100, 1e-4 * 100);
  // Stepping down from the dew point, the search must not pass the melting point: the methane left as gas below it
  // would be liquid at -110 C.
  TComposition methane = Mixture({{id::kCH4, 10}, {id::kH2O, 90}});
  EXPECT_NEAR(methane.TMixps(kKg, 200, methane.SMix(kKg, 200, 2)).t, 2, 0.05);
}

// A solution of ammonia boils over many kelvin. Where the search at an enthalpy ends within its tolerance of it, the
// entropy there carried that miss into an isentrope: h at (p, s(p, h)) lay up to 0.1 kJ/kg off h.
TEST(RoundTrip, ASolutionGivesBackItsEnthalpyFromItsEntropyAtTheSamePressure) {
  const TComposition solutions[] = {sample::SourWater(), Mixture({{id::kH2O, 99}, {id::kNH3, 1}})};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (TComposition mix : solutions) {
      for (const double p : {2.0, 5.0}) {
        // From the liquid at 20 C through its boiling to the gas at 200 C.
        const double cold = mix.HMix(kKg, p, 20), hot = mix.HMix(kKg, p, 200);
        for (int step = 0; step <= 40; ++step) {
          const double h = cold + (hot - cold) * step / 40.0;
          EXPECT_NEAR(mix.HMixps(kKg, p, mix.SMixph(kKg, p, h)), h, 0.02)
              << p << " bar, " << h << " kJ/kg on route " << static_cast<int>(route);
        }
      }
    }
  }
}

// A subcooled solution's entropy rises with t by little more than the search's tolerance over its finest step, so the
// steps can end between two liquid trials without a hit; the state lies on their chord, not a kelvin's thousandth off.
TEST(RoundTrip, ASubcooledSolutionGivesBackItsEnthalpyFromItsEntropy) {
  const TComposition solutions[] = {sample::SourWater(), Mixture({{id::kH2O, 99}, {id::kNH3, 1}})};
  for (TComposition mix : solutions) {
    for (double t = 5; t <= 60; t += 1) {
      EXPECT_NEAR(mix.HMixps(kKg, 5, mix.SMix(kKg, 5, t)), mix.HMix(kKg, 5, t), 1e-3) << t << " C";
    }
  }
}

// A cold dry liquid's entropy rises with t as cp/T, far more steeply than from its bubble point, whose chord sends the
// liquid's search far below every state of the mixtures: there the phase model has no liquid, or one whose entropy
// does not lie under the states above it, and these states were refused by (p, s) while (p, h) found them.
TEST(RoundTrip, AColdDryLiquidGivesBackItsTemperatureAndEnthalpyFromItsEntropy) {
  using namespace id;
  const TComposition lpg = Mixture({{kC3H8, 70}, {kNButane, 20}, {kIButane, 10}});
  const TComposition ethanePropane = Mixture({{kC2H6, 50}, {kC3H8, 50}});
  const TComposition methanePropane = Mixture({{kCH4, 80}, {kC3H8, 20}});
  const struct {
    const TComposition& mixture;
    double p;
    std::vector<double> temperatures;
  } kIsobars[] = {{lpg, 1, {-190}},
                  {lpg, 10, {-200, -180, -172.5}},
                  {lpg, 30, {-195}},
                  {ethanePropane, 1, {-196}},
                  {ethanePropane, 10, {-185}},
                  {ethanePropane, 20, {-181}},
                  {methanePropane, 36, {-200}}};
  for (const auto& [mixture, p, temperatures] : kIsobars) {
    TComposition mix = mixture;
    for (const double t : temperatures) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double s = mix.SMix(kKg, p, t);
      EXPECT_NEAR(mix.TMixps(kKg, p, s).t, t, 1e-3);
      EXPECT_NEAR(mix.HMixps(kKg, p, s), mix.HMix(kKg, p, t), 1e-3);
    }
  }
}

// Methane 50, ethane 40, N2 10 at 6.1 to 6.25 bar steps between splits within a millikelvin, so that the chords of the
// search close in slowly on flashes of much work: where the search spends the call's work on them, the state it has
// reached holds the value within the tolerance and is the state, which these were refused.
TEST(RoundTrip, ASplitWhoseFlashStepsSteeplyGivesBackItsTemperatureWhereTheSearchSpendsItsWork) {
  using namespace id;
  TComposition mix = Mixture({{kCH4, 50}, {kC2H6, 40}, {kN2, 10}});
  // The state of 6.25 bar and -152.15 C is still refused by (p, s), whose search there spends its work farther off.
  const struct {
    double p, t;
    bool byEntropy;
  } kStates[] = {{6.25, -152.15, false}, {6.2, -152.45, true}, {6.2, -152.55, true},
                 {6.1, -152.7, true},    {6.1, -152.75, true}, {6.1, -152.8, true}};
  for (const auto& [p, t, byEntropy] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    EXPECT_NEAR(mix.TMixph(kKg, p, mix.HMix(kKg, p, t)).t, t, 1e-3);
    if (byEntropy) {
      EXPECT_NEAR(mix.TMixps(kKg, p, mix.SMix(kKg, p, t)).t, t, 1e-3);
    }
  }
}

// Near the critical pressure of water, steam with little else has a cp many times that of the ideal gas, and beyond
// the water's saturation line the gas's properties fall steeply: the searches must not be thrown out of range there.
TEST(RoundTrip, SteamWithATraceOfGasNearTheCriticalPressureGivesBackItsTemperature) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  for (const double y : {0.99, 1.0 - 1e-6}) {
    TComposition steam = Mixture({{id::kH2O, y}, {id::kN2, 1.0 - y}});
    for (const double t : {375.0, 390.0, 405.0}) {
      EXPECT_NEAR(steam.TMixph(kKg, 215, steam.HMix(kKg, 215, t)).t, t, 0.01) << y << " water at " << t << " C";
      EXPECT_NEAR(steam.TMixps(kKg, 215, steam.SMix(kKg, 215, t)).t, t, 0.01) << y << " water at " << t << " C";
    }
  }
}

// Colder than any aqueous liquid is looked for, the search goes on below it.
TEST(RoundTrip, AWetGasColderThanAnyAqueousLiquidIsFoundBelowIt) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition hydrogen = Mixture({{id::kH2, 90}, {id::kH2O, 10}});
  EXPECT_NEAR(hydrogen.TMixps(kKg, kAtmosphere, hydrogen.SMix(kKg, kAtmosphere, -165)).t, -165, 0.01);
}

// The vessel's pressure is that whose flash at (p, t) fills it, also where the mixture has no dew point at t or is
// mostly liquid.
TEST(RoundTrip, ADryMixtureBetweenItsSaturationPointsGivesBackItsVessel) {
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {
      {[] {
         return Mixture({{id::kCO2, 70}, {id::kN2, 30}});
       },
       50, -20},  // 55.46 bar before
      {[] {
         return Mixture({{id::kCO2, 70}, {id::kN2, 30}});
       },
       100, -20},  // 71.33
      {[] {
         return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}});
       },
       70, -30},  // 57.80
      {[] {
         return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}});
       },
       20, -100},
  };
  for (const auto& [make, p, t] : kStates) {
    TComposition mix = make();
    const double x = mix.XptMix(kKg, p, t).xVapour;
    EXPECT_GT(x, 0.05) << p << " bar, " << t << " C";
    EXPECT_LT(x, 1.0) << p << " bar, " << t << " C";
    EXPECT_NEAR(mix.pvtMix(kKg, mix.VMix(kKg, p, t), t).p, p, 1e-3 * p) << p << " bar, " << t << " C";
  }
  TComposition tank = Mixture({{id::kNButane, 50}, {id::kNPentane, 50}});
  for (const double t : {0.0, 25.0}) {
    for (const double v : {0.003, 0.01, 0.02}) {
      EXPECT_NEAR(tank.VMix(kKg, tank.pvtMix(kKg, v, t).p, t), v, 0.02 * v) << v << " m3/kg, " << t << " C";
    }
  }
}

// Between its saturation points a dry mixture's vessel is filled on the flash at (p, t), and its energy is summed as
// the flash sums it, per kmol. At some temperatures the search for the bubble point of CH4 with 20 % C3H8 gives up, at
// -72.5 C whatever the pressure, and the vessel was refused; at -72.1 C the flash's phases close the balance of mass
// only to 2e-5, and a sum per kg was 0.9 kJ/kg off. Next to a mixture's critical point, as the rich natural gas's, the
// dew-point search finds none, and the vessel is filled on the flash from below the pressure of its gas, closing in
// between its first two flashes, whose phases the state must still be summed from.
TEST(RoundTrip, ADryMixtureWithTwoPhasesGivesBackItsVesselAndItsEnergy) {
  using namespace id;
  TComposition methanePropane = Mixture({{kCH4, 80}, {kC3H8, 20}});
  TComposition richGas = Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}});
  const struct {
    TComposition* mix;
    double p, t;
  } kStates[] = {{&methanePropane, 10, -72.5}, {&methanePropane, 10, -72.1}, {&methanePropane, 10, -72.0},
                 {&methanePropane, 30, -68.5}, {&methanePropane, 20, -90},   {&methanePropane, 45, -49},
                 {&richGas, 10, -20},          {&richGas, 20, -20},          {&richGas, 30, -20},
                 {&richGas, 70, -20},          {&richGas, 60, -50}};
  for (const auto& [mix, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    MixState state{p, t};
    const double v = mix->VMix(kKg, state, StateKey::Temperature);
    ASSERT_GT(state.xVapour, 0.05);
    ASSERT_LT(state.xVapour, 0.95);
    const double u = mix->HMix(kKg, p, t) - 100 * p * v;
    const auto vessel = mix->pvtMix(kKg, v, t);
    EXPECT_NEAR(vessel.p, p, 1e-6 * p);
    EXPECT_NEAR(vessel.xVapour, state.xVapour, 1e-6);
    EXPECT_NEAR(mix->UMixvt(kKg, v, t), u, 0.01);
  }
}

// The flash counts a phase down to a mere trace: just below its dew point air condenses a few parts in ten thousand
// of it, drops of its CO2, which the vessel left out under a ten-thousandth, reading the vapour alone short of them,
// 0.06 kJ/kg off at 5 bar and -155 C. Where the flash leaves out a still smaller trace, as the millionth of liquid of
// the natural gas at 80 bar and -10 C, its gas is the feed, as the vessel's is: it took the split's vapour, short of
// what the trace held, 0.03 kJ/kg off.
TEST(RoundTrip, AVesselNextToATraceOfAPhaseHasTheEnergyOfTheFlash) {
  const TComposition air = sample::AirOfFourCompounds();
  const TComposition naturalGas = sample::NaturalGasOfSixCompounds();
  ExpectTheVesselsOfTheStates({{air, 1, -161.194},
                               {air, 2, -157.768},
                               {air, 5, -155},
                               {air, 5, -154.9},
                               {air, 10, -150.162},
                               {naturalGas, 80, -10}},
                              {1e-6, 1e-6, 0.01});
}

// Once a search over a vessel's temperature grows dear it fills its vessels from the pressure of a trial close by: that
// vessel is the one filled from its dew point, reached from above or below, across the bubble point of a liquid and
// across a jump of the flash's volume between two splits, as the rich natural gas's at 70 bar has at -40.31 C.
TEST(RoundTrip, AVesselFilledFromAPressureNearbyIsTheOneFilledFromItsDewPoint) {
  using namespace id;
  TComposition richGas = Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}});
  const struct {
    double p, t;  ///< of the state whose volume the vessel has
    double tVessel, pNear;
  } kVessels[] = {{70, -40, -40, 60},  {70, -40, -40, 85},   {70, -40, -50, 110}, {70, -40, -40.3127793594, 60.7},
                  {70, -80, -85, 113}, {70, -80, -79.6, 35}, {20, -20, -20, 23},  {20, -40, -37, 26.8}};
  for (const auto& [p, t, tVessel, pNear] : kVessels) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C at " << tVessel << " C from " << pNear << " bar");
    const double v = richGas.VMix(kKg, p, t);
    const double pFromDewPoint = richGas.pvtLK(kKg, v, tVessel).p;
    EXPECT_NEAR(richGas.pvtLKNear(kKg, v, tVessel, pNear).p, pFromDewPoint, 1e-5 * pFromDewPoint);
    EXPECT_NEAR(richGas.UMixvtNear(kKg, v, tVessel, pNear), richGas.UMixvt(kKg, v, tVessel), 0.005);
  }
}

// Below the dew point of its CO2, -157.4 C at 2 bar, each flash of air takes as much as some 170 in its gas.
// The search of a gas steps down by 10 K at most: where its secant puts the answer farther below the first trial whose
// gas condenses, as at 2 bar and -185 C, it has more such trials ahead than its allowance pays for, and it gives up on
// that trial's first flash. It took that trial whole, four flashes, and overran its allowance before giving up. Where
// the answer lies within a step, as at 1 bar and -176 C, it goes on and finds it; and so it does where the flashes of
// the condensing gas are cheap, as the natural gas's at 10 bar, whose condensate at -50 C is no trace.
TEST(RoundTrip, TheSearchOfAGasGivesUpOnItsFirstFlashThatCondensesFarAboveTheAnswer) {
  const TComposition air = sample::AirOfFourCompounds();
  const TComposition naturalGas = sample::NaturalGasOfSixCompounds();
  // Whether the search answers, or gives up having found its gas condensing far above the answer.
  const struct {
    const TComposition& gas;
    double p, t;
    bool answers;
  } kVessels[] = {{air, 2, -185, false}, {air, 1, -176, true}, {naturalGas, 10, -50, true}};
  for (const auto& [gas, p, t, answers] : kVessels) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition mix = gas;
    const RouteChoice route(mix, RouteChoice::kNestedCallsChooseAgain);
    const TemporaryPhases split(mix);
    const double v = mix.VMix(Basis::PerKmol, p, t);
    const double u = mix.UMixvt(Basis::PerKmol, v, t);
    const WorkLimit allowance("Too many iterations in TMixvu", WorkLimit::kFlashes / 10.0);
    const EnergySearch search{mix, split, v, u, 0.01 * mix.MW(), allowance};
    bool gaveUpEarly = false;
    const std::int64_t before = FugacityWork;
    if (answers) {
      EXPECT_NEAR(search.AsGas(Persistence::GivesUp, &gaveUpEarly).t, t, 0.01);
    } else {
      EXPECT_THROW(search.AsGas(Persistence::GivesUp, &gaveUpEarly), ESimError);
      EXPECT_LT(static_cast<double>(FugacityWork - before), WorkLimit::kFlashes / 10.0);
    }
    EXPECT_EQ(gaveUpEarly, !answers);
  }
}

// The temperature of a dry mixture's vessel is sought on the vessel's own energy, which rises with it in every phase,
// where the search of a gas gives up: it refused the LPG at 20 bar and 150 C, superheated, every liquid below, and
// CH4 with 20 % C3H8 in two phases at 20 bar and -90 C.
TEST(RoundTrip, ADryMixtureGivesBackTheTemperatureOfItsVesselInEveryPhase) {
  using namespace id;
  const struct {
    TComposition mix;
    double p, t;
  } kStates[] = {{Mixture({{kC3H8, 70}, {kNButane, 20}, {kIButane, 10}}), 20, 150},
                 {Mixture({{kC3H8, 70}, {kNButane, 20}, {kIButane, 10}}), 30, -115},
                 {Mixture({{kC2H6, 50}, {kC3H8, 50}}), 60, 100},
                 {sample::NaturalGasOfSixCompounds(), 100, -55},
                 {Mixture({{kCH4, 80}, {kC3H8, 20}}), 20, -90},
                 {Mixture({{kCH4, 80}, {kC3H8, 20}}), 10, -155},
                 {Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}}), 70, -40},
                 {Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}}), 70, -80},
                 {Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}}), 20, -40}};
  for (auto [mix, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double v = mix.VMix(kKg, p, t);
    ASSERT_NEAR(mix.pvtMix(kKg, v, t).p, p, 1e-4 * p);
    EXPECT_NEAR(mix.TMixvu(kKg, v, mix.UMixvt(kKg, v, t)).t, t, 0.01);
  }
}

// A search on the vessel's energy that has come within a fraction of a kelvin of the answer, on the same side, steps
// onto it along its secant. A first step of 10 K from the dense natural gas at 100 bar and -29.7 C, 0.55 kJ/kg over
// its energy at -30 C, tried the vessel at -39.7 C, whose flash jumps between two splits across its volume: that one
// fill took thirty times the work of the whole search.
TEST(RoundTrip, ASearchCloseToTheEnergyOfItsVesselStepsOntoItAlongTheSecant) {
  TComposition mix = sample::NaturalGasOfSixCompounds();
  const double v = mix.VMix(kKg, 100, -30);
  const double u = mix.UMixvt(kKg, v, -30);
  const std::int64_t before = FugacityWork;
  const MixState state = mix.TMixvu(kKg, v, u);
  const std::int64_t work = FugacityWork - before;
  EXPECT_NEAR(state.t, -30, 0.01);
  EXPECT_NEAR(mix.UMixvt(kKg, v, state.t), u, 0.01);
  // Less than one fill across a jump of the flash: some hundred ordinary two-phase flashes.
  EXPECT_LT(work, WorkLimit::kFlashes / 4.0);
}

// Where the search of a gas gives up before the end of its work, the search on the vessel fills its vessels as it would
// have after that end, from pressures nearby: CO2 with 30 % N2 at 10 bar and -142.5 C, whose first vessels were
// filled from their dew points until a quarter of a call was spent, took more than twice the work.
TEST(RoundTrip, AVesselWhoseGasSearchGaveUpEarlyIsFilledFromNearbyPressures) {
  TComposition mix = Mixture({{id::kCO2, 70}, {id::kN2, 30}});
  const double v = mix.VMix(kKg, 10, -142.5);
  const double u = mix.HMix(kKg, 10, -142.5) - 100 * 10 * v;
  const std::int64_t before = FugacityWork;
  const MixState state = mix.TMixvu(kKg, v, u);
  const std::int64_t work = FugacityWork - before;
  EXPECT_NEAR(state.t, -142.5, 0.01);
  EXPECT_NEAR(mix.UMixvt(kKg, v, state.t), u, 0.01);
  // Under a tenth of what a call may take: it took 1.15 tenths, now 0.43.
  EXPECT_LT(work, WorkLimit::kFlashes);
}

// Cold dry air just below its own dew point, where the trace of CO2 condensed some 25 K above: each flash there is as
// dear as some hundred of the gas. The search that fills its vessels from pressures nearby checks its answer on the
// vessel filled from its dew point at that temperature, whose walk up from the CO2's dew pressure comes to the flash
// that the fill from nearby met the volume with, and takes it: at 2 bar and -185 C the chords of that walk were some
// 490,000 of the call's 2.77 million. Where the fill from nearby gives up on its dear flashes, that from the dew point
// closes on the bracket they drew (2 bar, -175.5 C: 2.96 million before). So does the check of a search that fills from
// nearby only once it has grown dear (1 bar, -188 C: 0.54 of a call before). A trial far from the energy, three such
// flashes when filled to the full, is filled to a thousandth of its volume, which misses its energy by less than the
// tolerance where the vessel's energy follows its volume as little as a gas's (2 bar, -185 C: 0.76 of a call before).
// Where the fill from nearby met the volume, the walk's step that would pass its flash above the volume lands on that
// flash, and closes its bracket without a flash beyond it (2 bar, -185 C: 0.61 of a call before, 1 bar, -188 C: 0.44).
// A fill from nearby whose chords have come within a ten-thousandth of the volume when its allowance runs out takes one
// flash more, where the fill from the dew point that followed walked round a jump of the flash's volume at 1.213 bar
// (1 bar, -193 C: 2.5 calls before; 2 bar, -175.5 C: 0.55 before either). A fill from nearby that starts where the gas
// with its trace of CO2 condensed fills many times the vessel strides up as the fill from the dew point does (air's
// liquid at 4 bar, -183 C, whose trial at -165 C started from 1.7 bar: 0.30 of a call before). A fill from nearby whose
// chords have closed onto a jump of the flash's volume between two splits when its allowance runs out closes on it in a
// few flashes more, where the fill from the dew point that followed walked onto the same jump and looked below it (5
// bar, -174.5 C, whose trial at -175.83 C meets such a jump at 4.817 bar: 1.44 calls before).
// A trial next to a vessel with only the trace condensed starts from the pressure at which its gas alone fills it, and
// the search goes once along the line of the energy above the kink at air's own dew point; the check's walk lands on
// a flash that met the volume in one step, and just past it where that flash fills more than the vessel (2 bar, -185
// C: 0.59 of a call before; 2 bar, -175.5 C: 0.43; 1 bar, -193 C: 0.57; 5 bar, -174.5 C: 0.83; 1.5 bar, -182 C: 0.47;
// 4.5 bar, -177 C: 1.21). A trial filled roughly and then to the full takes up the flash at which its rough fill
// stopped (1.5 bar, -185 C: 0.46 of a call before). Once the trial along that line has fallen short below the kink,
// the search goes once where the line and the energy's excess over it, an exponential through the two ends below, meet
// the energy sought, in place of the chord across the kink (2 bar, -185 C: 0.44 of a call before; 4 bar, -177 C: 0.75;
// 5 bar, -174.5 C, with the flash taken up: 0.71).
TEST(RoundTrip, AirBelowItsOwnDewPointIsCheckedOnTheFlashThatFilledItFromNearby) {
  TComposition air = sample::AirOfFourCompounds();
  const struct {
    double p, t;
    double calls;  ///< the work allowed, in calls
  } kVessels[] = {{2, -185, 0.39},    {2, -175.5, 0.38}, {1, -188, 0.43},  {1, -193, 0.5},  {4, -183, 0.25},
                  {5, -174.5, 0.695}, {1.5, -182, 0.42}, {4.5, -177, 0.9}, {4, -177, 0.68}, {1.5, -185, 0.43}};
  for (const auto& [p, t, calls] : kVessels) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double v = air.VMix(kKg, p, t);
    const double u = air.UMixvt(kKg, v, t);
    const std::int64_t before = FugacityWork;
    const double found = air.TMixvu(kKg, v, u).t;
    EXPECT_LT(static_cast<double>(FugacityWork - before), calls * WorkLimit::kFlashes);
    EXPECT_NEAR(found, t, 0.01);
    EXPECT_NEAR(air.UMixvt(kKg, v, found), u, 0.01);
  }
}

// A fluid of nearly one compound keeps to a first step however close its secant runs: CO2 with 1.5 % N2 at 75 bar and
// 31 C, next to CO2's critical point, whose secant's short step moved its answer by 0.0065 K, was then walked across
// 98 % of CO2's critical pressure through twice the work.
TEST(RoundTrip, AFluidOfNearlyOneCompoundKeepsToAFirstStepNextToItsAnswer) {
  TComposition mix = Mixture({{id::kCO2, 98.5}, {id::kN2, 1.5}});
  const double v = mix.VMix(kKg, 75, 31);
  const double u = mix.HMix(kKg, 75, 31) - 100 * 75 * v;
  const std::int64_t before = FugacityWork;
  const MixState state = mix.TMixvu(kKg, v, u);
  const std::int64_t work = FugacityWork - before;
  EXPECT_NEAR(state.t, 31, 0.01);
  EXPECT_NEAR(mix.UMixvt(kKg, v, state.t), u, 0.01);
  // Under half of what a call may take: it took 0.84 of it.
  EXPECT_LT(work, 5.0 * WorkLimit::kFlashes);
}

// The vessel of CO2 with `nitrogen` % N2 at each state, next to CO2's critical point, gives back its temperature to
// 0.01 K and its energy to 0.01 kJ/kg within the work of `most` of a call's flashes.
struct VesselWithinWork {
  double p, t, most;
};
void ExpectVesselsGiveBackTheirStatesWithinTheirWork(std::initializer_list<VesselWithinWork> states,
                                                     double nitrogen = 1.5) {
  TComposition mix = Mixture({{id::kCO2, 100 - nitrogen}, {id::kN2, nitrogen}});
  for (const auto& [p, t, most] : states) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double v = mix.VMix(kKg, p, t);
    const double u = mix.HMix(kKg, p, t) - 100 * p * v;
    const std::int64_t before = FugacityWork;
    const MixState state = mix.TMixvu(kKg, v, u);
    EXPECT_LT(static_cast<double>(FugacityWork - before), most * WorkLimit::kFlashes);
    EXPECT_NEAR(state.t, t, 0.01);
    EXPECT_NEAR(mix.UMixvt(kKg, v, state.t), u, 0.01);
  }
}

// The answer of CO2 with 1.5 % N2 next to CO2's critical point is walked towards its liquid's pseudo-critical pressure
// and across 98 % of CO2's critical pressure. Where the first walk stops, its energy 2 kJ/kg from the one sought,
// short of that pressure, the second walks on from the answer over the same ground: at its own strides it filled a
// second row of vessels a few hundredths of a kelvin off the first, each next to the step of the flash there as dear
// as the first, for two to ten times the work of the walk's own steps; over the steps of the first it fills only those
// beyond.
TEST(RoundTrip, TheWalkAcrossTheUnsplitPressureFillsTheVesselsOfTheWalkBeforeOnce) {
  ExpectVesselsGiveBackTheirStatesWithinTheirWork({{70, 28.75, 0.5}, {70.75, 27.75, 1.5}, {75.75, 30.5, 1.75}});
}

// Walked from its answer towards its liquid's pseudo-critical pressure, the vessel of CO2 with 1.5 % N2 next to CO2's
// critical point passes through splits that are nearly all gas, 0.02 bar apart a hundredth of a kelvin, whose volume
// falls with the pressure nearly thirty times as steeply as a perfect gas's: each filled from the pressure of the one
// before by a first step as long as a perfect gas's went half a bar past it, and came back in six flashes more.
TEST(RoundTrip, AVesselNextToItsCriticalPointIsFilledFromTheOneBeforeAsSteeplyAsItFell) {
  ExpectVesselsGiveBackTheirStatesWithinTheirWork({{73.25, 29.75, 1.5}, {74, 30, 1.9}, {74.25, 30, 1.95}});
}

// Held across the step of its flash at 72.262 bar, the vessel of CO2 with 1.5 % N2 walked from its answer keeps one
// pair of pressures over tenths of a kelvin, and where the flash changes sign across it but a trace away, the pair next
// to it, its energy moving by that trace. At 74 bar and 30 C a fall of 0.013 kJ/kmol between two vessels held at the
// very same pressure, 57 kJ/kmol from the energy sought, was walked again at every hundredth of a kelvin, eighteen
// vessels at two dear flashes each: the call took 6.19 M. At 76.5 bar and 30.75 C four such falls in a row, 99 kJ/kmol
// from it, took 7.64 M, and at 77 bar and 31 C one, 108 kJ/kmol from it, 5.81 M.
TEST(RoundTrip, AVesselHeldAtOnePressureAcrossTheStepOfItsFlashIsNotWalkedFinerForItsNoise) {
  ExpectVesselsGiveBackTheirStatesWithinTheirWork({{74, 30, 1.6}, {76.5, 30.75, 1.2}, {77, 31, 1.25}});
}

// The gas of CO2 with 1.5 % N2 at 68.5 to 69 bar, a few kelvins below CO2's critical temperature, lies some 4 K short
// of the step onto CO2's own liquid. Its fluid has a tenth of CO2's own properties, and its vessel, whose energy runs
// 2.7 kJ/kg past the one sought on the way, holds no energy twice at the step. Walked on to CO2's critical pressure, it
// was filled all the way through the flash's jump at 72.262 bar, each vessel there a few million of work: the call
// took 24.6 M at 69 bar and 27.5 C, thirty times the 0.78 M of the walk that stops short.
TEST(RoundTrip, AVesselOfAFluidWithAPartOfItsCompoundsOwnPropertiesIsNotWalkedAcrossTheStep) {
  ExpectVesselsGiveBackTheirStatesWithinTheirWork({{68.5, 27, 0.5}, {69, 27.5, 0.5}, {69, 28, 0.5}});
}

// CO2 with 0.1 % N2 has CO2's own properties all but whole, but its split at 68.25 bar and 27.25 C, nearly all liquid,
// fills a vessel narrower than CO2's critical volume, which turns into CO2's liquid at the step and falls there by
// 30 kJ/kmol, 430 kJ/kmol past the energy sought. Walked across the step, it took 1.84 M, three times the 0.59 M of
// the walk that stops short.
TEST(RoundTrip, AVesselNarrowerThanItsCompoundsCriticalVolumeIsNotWalkedAcrossTheStep) {
  ExpectVesselsGiveBackTheirStatesWithinTheirWork({{68.25, 27.25, 0.3}}, 0.1);
}

// Next to CO2's critical point the pressure that fills the vessel of CO2 with 1.5 % N2 can pass from one root to
// another within a millionth of a kelvin: the vessel of its state at 70 bar and 26 C holds a split at 69.9 bar up to
// 25.944951 C and the liquid at 72.29 bar from there, its energy jumping by 47 kJ/kmol across the one sought. No
// temperature holds that energy, and the search, closing on the jump, refuses it; its chords crept along the jump,
// each trial a vessel filled next to the step of its flash, until they had spent the call's work.
TEST(RoundTrip, AVesselWhoseEnergyJumpsAcrossTheOneSoughtIsRefusedWithinTheCallsWork) {
  TComposition mix = Mixture({{id::kCO2, 98.5}, {id::kN2, 1.5}});
  const struct { double p, t; } kStates[] = {{70, 26}, {72, 28.5}, {73.75, 30}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double v = mix.VMix(kKg, p, t);
    const double u = mix.HMix(kKg, p, t) - 100 * p * v;
    const std::int64_t before = FugacityWork;
    EXPECT_RAISES(mix.TMixvu(kKg, v, u), "jumps across the one sought");
    EXPECT_LT(static_cast<double>(FugacityWork - before), 6.0 * WorkLimit::kFlashes);
  }
}

// The search of a gas walks down from 60 C by at most 10 K a trial. Where the work that it has left would not take it
// as far as its secant points, it gives up at once: from the rich natural gas's liquid at 20 bar and -100 C it spent
// all of its work first, some 350,000 of a call of 670,000, before the search on the vessel found the state.
TEST(RoundTrip, ASearchOfAGasThatCannotReachItsEnergyGivesUpAtOnce) {
  using namespace id;
  TComposition richGas = Mixture({{kCH4, 70}, {kC2H6, 12}, {kC3H8, 10}, {kNButane, 5}, {kN2, 3}});
  const double v = richGas.VMix(kKg, 20, -100);
  const double u = richGas.UMixvt(kKg, v, -100);
  const std::int64_t before = FugacityWork;
  EXPECT_NEAR(richGas.TMixvu(kKg, v, u).t, -100, 0.01);
  EXPECT_LT(FugacityWork - before, WorkLimit::kFlashes / 6.0);
}

// Below the temperature of a vessel full of liquid the liquid leaves a bubble of vapour, whose flash jumps across the
// vessel's volume next to the bubble point: the search on the vessel from 10 C filled two such vessels of the LPG,
// some 900,000 of a call of 1,030,000. From the liquid's own answer it fills only the liquid. At 10 bar and 30 C the
// liquid lies just above its bubble point.
TEST(RoundTrip, AVesselFullOfADryLiquidIsFoundWithoutItsColdVesselsWithABubble) {
  using namespace id;
  TComposition lpg = Mixture({{kC3H8, 70}, {kNButane, 20}, {kIButane, 10}});
  const struct { double p, t; } kStates[] = {{45, 30}, {20, 40}, {10, 30}, {50, 60}};
  for (const auto [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double v = lpg.VMix(kKg, p, t);
    const double u = lpg.UMixvt(kKg, v, t);
    const std::int64_t before = FugacityWork;
    const MixState state = lpg.TMixvu(kKg, v, u);
    const std::int64_t work = FugacityWork - before;
    EXPECT_NEAR(state.t, t, 0.01);
    EXPECT_EQ(state.xVapour, 0.0);
    EXPECT_NEAR(lpg.UMixvt(kKg, v, state.t), u, 0.01);
    EXPECT_LT(work, WorkLimit::kFlashes / 10.0);
  }
}

// A vessel needs no dew point at its temperature where the search for one fails: air's failed from -148.75 to -141.75
// C, next to its critical point, and methane with 20 % propane's below -178 C, where its dew pressure lies below 1e-6
// bar; their vessels were refused, plain gas at 1 bar among them. A liquid is told by its bubble point; a vessel of
// mostly liquid, at a volume where the gas has no pressure, is filled from below its bubble point.
TEST(RoundTrip, AVesselWhoseDewPointIsNotFoundGivesBackItsState) {
  using namespace id;
  const TComposition air = sample::AirOfFourCompounds();
  const TComposition methanePropane = Mixture({{kCH4, 80}, {kC3H8, 20}});
  const TComposition naturalGas = sample::NaturalGasOfSixCompounds();
  ExpectTheVesselsOfTheStates({{air, 1, -145},
                               {air, 30, -145},
                               {air, 100, -145},
                               {air, 50, -147},
                               {methanePropane, 1, -180},
                               {methanePropane, 0.103918, -182},
                               {naturalGas, 1, -170},
                               {naturalGas, 50, -190}},
                              {1e-4, 1e-4, 0.01});
}

// A vessel's pressure is one at which the flash fills it. A liquid holding a few parts in ten thousand of a gas that
// keeps its vapour over it, C3H6 and SO3 with 0.06 % of helium, is filled from the pressure of its gas down, in steps
// by what the flash lacks in ln v, which fall short where its volume moves less than a perfect gas's: at 134.7 bar it
// came back at 164.1 bar, 0.17 % short of its volume. And the phase model's bubble point can tell a liquid where
// the flash holds a gas or a split, above the fluid's critical pressure or near its critical point: CO and argon at
// 48.4 bar came back as the model's liquid at 52.6 bar, where the flash fills 0.5 % less. Last, the flash of a mixture
// of several compounds can read as all liquid a band of pressures between two of its splits, its liquid there far
// smaller than the split on either side; the fill upwards from the dew point meets the jump onto that liquid first:
// methanol with 6 % of ethylene at 70.4 bar and 117.2 C was held across it at 27.8 bar, the band's liquid 14 % smaller
// than the vessel. The vessel is the split above the band.
TEST(RoundTrip, AVesselIsAStateOfTheFlashThatFillsIt) {
  using namespace id;
  const ScopedValue route(Thermodynamics, Thermo::FastThermodynamics);  // as the worksheet's functions take them
  const TComposition helium = Mixture({{kHe, 0.00058803101}, {kC3H6, 0.00777891049}, {kSO3, 0.223050162}});
  const TComposition argon =
      Mixture({{kCO, 0.172332918}, {kAr, 0.257277852}, {kN2, 0.000209133569}, {kNHeptane, 0.00035467483}});
  const TComposition propene = Mixture({{kC3H6, 0.00046504893}, {kHCl, 0.000174927747}, {kMethanol, 0.000195237471}});
  const TComposition butane = Mixture({{kCO, 0.599866453}, {kNButane, 0.0521878584}, {kR152a, 0.0529732999}});
  const TComposition sulphur = Mixture({{kNO2, 0.376415235}, {kSO2, 0.129331161}, {kC2H4, 0.191581633}});
  const TComposition methanol = Mixture({{kMethanol, 0.934822334}, {kNHeptane, 0.000406245917}, {kC2H4, 0.0593921944}});
  ExpectTheVesselsOfTheStates({{helium, 134.677246, -119.19098},
                               {argon, 48.3969833, -144.2252},
                               {propene, 101.082247, 18.194484},
                               {butane, 126.097172, -134.315234},
                               {sulphur, 72.5912539, -21.5449491},
                               {methanol, 70.447856, 117.189723}},
                              {1e-4, 1e-4, 0.01});
}

// Hydrogen far above its critical point hardly dissolves in a liquid by the phase model, so a liquid that holds a
// trace of it, and which the flash reads all liquid, boils by that model far above, or not at all. Its vessel was
// filled where the liquid's volume is some tenths of a per cent less: n-pentane and n-heptane with 1 ppm each of
// hydrogen and water, all liquid at 0.352 bar and -117.8 C, from the pressure of the vapour model's gas at 40.07 bar,
// its energy coming back 0.6 K warm; H2S and n-butane with 1 ppm of hydrogen at 0.364 bar at that bubble point, 1.057
// bar; HCN with 1.2 % N2 and 1 ppm of hydrogen at 12.3 bar and 0 C at 19.3 bar, where its flash steps from a split
// to the liquid. A kelvin colder the vapour model has no gas at the alkanes' volume, and their vessel was refused, as
// was that of n-hexane with 1.5 % argon and 3.5 ppm of hydrogen at -103 C, whose own dew point is not found.
TEST(RoundTrip, ALiquidWithATraceOfHydrogenGivesBackItsVessel) {
  using namespace id;
  const TComposition alkanes = Mixture({{kNPentane, 48.587485}, {kNHeptane, 55.707705}, {kH2, 1e-4}, {kH2O, 1e-4}});
  const TComposition sour = Mixture({{kH2S, 61.787843}, {kNButane, 52.28488}, {kH2, 1e-4}, {kH2O, 1e-4}, {kCOS, 1e-4}});
  const TComposition cyanide = Mixture(
      {{kHCN, 70.809772}, {kN2, 0.894633}, {kH2, 1e-4}, {kC2H2, 1e-4}, {kC3H6, 1e-4}, {kC3H8, 1e-4}, {kIButane, 1e-4}});
  const TComposition hexane = Mixture({{kNHexane, 28.137369}, {kAr, 0.43639}, {kH2, 1e-4}});
  const struct {
    const TComposition& mix;
    double p, t;
  } kStates[] = {{alkanes, 0.35217867, -117.815018},
                 {alkanes, 0.35217867, -118.815018},
                 {sour, 0.36403809, -79.394647},
                 {cyanide, 12.306719, 0.0},
                 {hexane, 7.474409, -102.989371}};
  for (const auto& [mixture, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition liquid = mixture;
    const auto [v, u] = ExpectTheVesselOfTheState(liquid, p, t, {1e-4, 0.0, 1e-3});
    EXPECT_NEAR(liquid.TMixvu(kKg, v, u).t, t, 0.01);
  }
}

// By its phase model the cold liquid of methane with 20 % propane has a heat capacity at constant volume below zero
// from its bubble point up to some -178 C: at the volume of its liquid at 1 bar and -180 C its vessel holds the same
// energy at -175.8 C and 219 bar, which TGasvu_ gave. Air's liquid at 0.00165 m3/kg dips by 0.9 kJ/kg from -148.7 to
// -148 C, next to its critical point, where it is read at its own saturation pressure: its energy at -150 C came back
// at -147.9 C. Where a liquid's pressure passes its pseudo-critical one the vessel's energy falls by up to 1.7 kJ/kg
// over a few tenths of a kelvin: ethane with propane at 45 bar and 67.5 C came back at 66.98 C, methane with 1 ppm of
// nitrogen at 44 bar and -84.6 C at -83.7 C, both holding the energy there. CO2 with 1.5 % of nitrogen is unsplit from
// 0.98 of CO2's critical pressure, across which its vessel's energy falls by several kJ/kg: its gas at 72.2 bar and
// 29.67 C came back at 31.19 C, 74.8 bar, and at 72.25 bar and 28.81 C at 27.95 C; at 72.2 bar and 29.59 C, at 31.07
// C, where the walk from there strode to -2.9e6 C from two vessels at CO2's critical pressure. Such an energy has no
// single temperature, and the search refuses it; where the energy rises with the temperature, the vessel gives back
// its own, as at 71.75 bar and 28 C and at 75.75 and 76 bar and 31.5 C, whose walks across the jump of the flash at
// 72.262 bar had spent the call's work. HCN with 0.1 % of a light gas is, just under HCN's critical pressure, its gas
// up to the flash's step onto HCN's own liquid, and its vessel between the two holds both at the step: along the
// isochore the split's energy falls as it warms, by up to some 30 kJ/kg over the last half kelvin, to the kink where
// its last liquid goes. The energy of its gas just past the kink is held by the split colder too, 0.6 to 5.6 K off,
// which the search found (53.6 bar and 183 C with ethane at 181.67 C, 53.85 bar and 183.1 C with nitrogen at 177.6 C);
// at 53.55 bar and 182.9 C the energy comes back only at the kink, a hundredth of a kelvin from the walk's samples
// either side.
TEST(RoundTrip, AVesselWhoseEnergyFallsWithItsTemperatureHasNoSingleTemperature) {
  using namespace id;
  const TComposition air = sample::AirOfFourCompounds();
  const TComposition methanePropane = Mixture({{kCH4, 80}, {kC3H8, 20}});
  const TComposition ethanePropane = Mixture({{kC2H6, 50}, {kC3H8, 50}});
  const TComposition methaneWithATrace = Mixture({{kCH4, 1.0}, {kN2, 1e-6}});
  const TComposition nearlyCO2 = Mixture({{kCO2, 98.5}, {kN2, 1.5}});
  const TComposition hcnEthane = Mixture({{kHCN, 99.9}, {kC2H6, 0.1}});
  const TComposition hcnNitrogen = Mixture({{kHCN, 99.9}, {kN2, 0.1}});
  const TComposition hcnCO2 = Mixture({{kHCN, 99.9}, {kCO2, 0.1}});
  const struct {
    const TComposition& mix;
    double p, t;
    bool single;
  } kStates[] = {{methanePropane, 1, -180, false},   {methanePropane, 1, -184, false},
                 {methanePropane, 10, -190, false},  {air, 30, -150, false},
                 {ethanePropane, 45, 67.5, false},   {methaneWithATrace, 44, -84.6, false},
                 {methanePropane, 50, -150, true},   {methanePropane, 50, -170, true},
                 {methanePropane, 10, -120, true},   {air, 30, -160, true},
                 {ethanePropane, 45, 60, true},      {methaneWithATrace, 40, -90, true},
                 {nearlyCO2, 72.2, 29.6682, false},  {nearlyCO2, 72.25, 28.8124, false},
                 {nearlyCO2, 72.2, 29.5942, false},  {nearlyCO2, 72.2, 30.5, true},
                 {nearlyCO2, 74, 31.5, true},        {nearlyCO2, 71.75, 28, true},
                 {nearlyCO2, 75.75, 31.5, true},     {nearlyCO2, 76, 31.5, true},
                 {hcnEthane, 53.6, 183, false},      {hcnEthane, 53.7, 183, false},
                 {hcnNitrogen, 53.85, 183.1, false}, {hcnCO2, 53.55, 182.9, false},
                 {hcnCO2, 53.75, 183.2, false},      {hcnEthane, 52, 183, true},
                 {hcnEthane, 54, 182, true},         {hcnNitrogen, 55, 184, true},
                 {hcnCO2, 53.3, 182, true}};
  for (const auto& [mixture, p, t, single] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition mix = mixture;
    const double v = mix.VMix(kKg, p, t);
    const double u = mix.UMixvt(kKg, v, t);
    if (single) {
      EXPECT_NEAR(mix.TMixvu(kKg, v, u).t, t, 0.01);
    } else {
      EXPECT_RAISES(mix.TMixvu(kKg, v, u), "more than one temperature");
    }
  }
}

// The vessel's flashes give their ice per kmol, and the energy per kg took it so: a wet natural gas at 5 bar and -30 C
// was 0.27 kJ/kg low.
TEST(RoundTrip, AVesselOfAGasOverIceHasTheEnergyOfItsState) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition mix =
      WithWater(Mixture({{id::kCH4, 87}, {id::kC2H6, 7}, {id::kC3H8, 3}, {id::kN2, 2}, {id::kCO2, 1}}), 0.03);
  for (const auto& [p, t] : {std::pair{5.0, -30.0}, {1.0, -40.0}, {5.0, -10.0}}) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    MixState state{p, t};
    const double v = mix.VMix(kKg, state, StateKey::Temperature);
    ASSERT_GT(state.xIce, 0.01);
    EXPECT_NEAR(mix.pvtMix(kKg, v, t).xIce, state.xIce, 1e-6);
    EXPECT_NEAR(mix.UMixvt(kKg, v, t), mix.HMix(kKg, p, t) - 100 * p * v, 0.01);
  }
}

// Dense over its condensate, a flue gas's vessel lies many steps of the search above its dew point: at 200 bar and
// -40 C it was refused.
TEST(RoundTrip, ADenseGasOverItsCondensateGivesBackItsVessel) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition flue = sample::Flue();
  for (const auto& [p, t] : {std::pair{200.0, -40.0}, {150.0, -60.0}, {20.0, -60.0}}) {
    const double v = flue.VMix(kKg, p, t);
    EXPECT_NEAR(flue.pvtMix(kKg, v, t).p, p, 3e-3 * p) << p << " bar, " << t << " C";
  }
}

// At -50 C the flash of CO2 with 10 % N2 jumps from 14.3 to 14.5 bar, where its volume rises by a quarter with p, and
// a search across it can close on the jump. The vessel's pressure is one whose flash fills it, from the dew point on.
TEST(RoundTrip, AVesselIsNotFilledByAJumpOfTheFlash) {
  TComposition mix = Mixture({{id::kCO2, 90}, {id::kN2, 10}});
  for (const double v : {0.0057, 0.0058, 0.0059}) {
    const double p = mix.pvtMix(kKg, v, -50).p;
    EXPECT_NEAR(mix.VMix(kKg, p, -50), v, 1e-5 * v) << v << " m3/kg";  // 18 % off at 14.33 bar before
  }
}

// Just below 0.98 of CO2's critical pressure the flash of CO2 with 1.5 % N2 at 28.5 to 28.63 C has no state of 0.00219
// m3/kg: its band's split or its gas steps at 72.259 to 72.263 bar onto a denser liquid, above which lie a sliver of
// gas or split, from 72.281 bar, and the unsplit liquid, from 72.2848. The vessel holds the two states at the lowest
// such step side by side, and so their energy in the shares that fill it. Reckoned on their phases pooled, a liquid of
// the band's pooled with the whole feed's, it stepped by 3 kJ/kg from one millionth of a kelvin to the next; and fills
// whose walk stepped into the sliver closed on the step at 72.2848 bar, 0.6 kJ/kg off those a millikelvin away.
TEST(RoundTrip, AVesselHeldAcrossAStepOfTheFlashHasTheEnergyOfItsTwoStates) {
  TComposition mix = Mixture({{id::kCO2, 98.5}, {id::kN2, 1.5}});
  constexpr double kVolume = 0.00219027;  // m3/kg
  constexpr double kBelowStep = 1e-8;     // relative: the two states lie a trace apart in pressure
  for (const double t : {28.50894, 28.508948, 28.50895, 28.50896, 28.622, 28.627, 28.629}) {
    SCOPED_TRACE(testing::Message() << t << " C");
    const double p = mix.pvtMix(kKg, kVolume, t).p;
    EXPECT_LT(p, 72.27);
    const double pBelow = p * (1.0 - kBelowStep);
    const double vBelow = mix.VMix(kKg, pBelow, t), vAbove = mix.VMix(kKg, p, t);
    ASSERT_GT(vBelow, kVolume);
    ASSERT_LT(vAbove, kVolume);
    const double share = (vBelow - kVolume) / (vBelow - vAbove);  // of the state above
    const double uBelow = mix.HMix(kKg, pBelow, t) - 100 * pBelow * vBelow,
                 uAbove = mix.HMix(kKg, p, t) - 100 * p * vAbove;
    EXPECT_NEAR(mix.UMixvt(kKg, kVolume, t), (1.0 - share) * uBelow + share * uAbove, 0.01);
  }
}

// Just under 98 % of CO2's critical pressure the flash of CO2 with 1.5 % N2 steps from its split onto its liquid, at
// 72.25 bar and 28.47 C, the step moving down by 0.0025 bar a hundredth of a kelvin; each flash of the liquid just
// above it costs as much as twenty of the split's. A walk over the vessel's temperature in hundredths of a kelvin fills
// each vessel from the pressure of the one before, which holds the two states at that step side by side: that fill
// gave up on its allowance, its chords creeping along the flat liquid, and the vessel was filled from its dew point
// instead, which walks onto the same step three or four times over.
TEST(RoundTrip, AVesselHeldAtAStepOfTheFlashIsFilledFromTheOneBeforeForLessThanFromItsDewPoint) {
  TComposition mix = Mixture({{id::kCO2, 98.5}, {id::kN2, 1.5}});
  const double v = mix.VMix(kKg, 77.75, 30.0);
  HeldAcrossJump jump;
  double p = mix.pvtLK(kKg, v, 28.48).p;
  for (const double t : {28.47, 28.46, 28.45, 28.44}) {
    SCOPED_TRACE(testing::Message() << t << " C");
    std::int64_t before = FugacityWork;
    const StateAtVolume fromDewPoint = mix.pvtLK(kKg, v, t);
    const double dewWork = static_cast<double>(FugacityWork - before);
    ASSERT_GT(fromDewPoint.xVapour, 0.2);
    ASSERT_LT(fromDewPoint.xVapour, 0.5);
    before = FugacityWork;
    const StateAtVolume nearby = mix.pvtLKNear(kKg, v, t, p, {}, &jump);
    EXPECT_LT(static_cast<double>(FugacityWork - before), dewWork / 2.0);
    EXPECT_NEAR(nearby.p, fromDewPoint.p, 1e-5 * fromDewPoint.p);
    EXPECT_NEAR(nearby.xVapour, fromDewPoint.xVapour, 0.001);
    EXPECT_NEAR(mix.UMixvtNear(kKg, v, t, p), mix.UMixvt(kKg, v, t), 0.005);
    p = nearby.p;
  }
}

// A compound's flash at (p, t) is one phase or the other, so a vessel between its saturated volumes holds both at its
// saturation pressure, in the shares of the lever rule.
TEST(RoundTrip, ACompoundBetweenItsSaturatedVolumesIsAtItsSaturationPressure) {
  TComposition co2 = Pure(id::kCO2);
  for (const double t : {-70.0, -50.0, 0.0}) {
    for (const double v : {0.002, 0.006}) {
      SCOPED_TRACE(testing::Message() << v << " m3/kg, " << t << " C");
      const StateAtVolume state = co2.pvtMix(kKg, v, t);  // the liquid's volume or no pressure before
      const double pSat = Compound(id::kCO2).pSat(t);
      EXPECT_NEAR(state.p, pSat, 1e-3 * pSat);
      const auto volume = [&](MixPhase phase) { return co2.FluidProp(phase, MixProperty::V, state.p, t, kKg); };
      const double x = state.xVapour;
      EXPECT_NEAR(x * volume(MixPhase::Gas) + (1.0 - x) * volume(MixPhase::Liquid), v, 1e-3 * v);
    }
  }
}

// A gas of one compound has the compound's own volume, in its liquid too; the pressure was sought on the phase model's,
// 14 % high for nitrogen at 67.9 bar and -166 C, 44 % for CO2 at its saturation pressure at 0 C.
TEST(RoundTrip, ACompoundInItsLiquidGivesBackItsPressureFromItsVolume) {
  const struct {
    int id;
    double p, t;
  } kStates[] = {{id::kN2, 1, -200},  {id::kN2, 67.9, -166}, {id::kCO2, 35.1, 0},
                 {id::kCO2, 150, 25}, {id::kC3H8, 20, 20},   {id::kNButane, 5, 0}};
  for (const auto& [id, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << Compound(id).Name << " at " << p << " bar, " << t << " C");
    TComposition liquid = Pure(id);
    MixState state{p, t};
    const double v = liquid.VMix(kKg, state, StateKey::Temperature);
    ASSERT_EQ(state.xVapour, 0.0);
    EXPECT_NEAR(liquid.pvtMix(kKg, v, t).p, p, 1e-4 * p);
    EXPECT_NEAR(liquid.UMixvt(kKg, v, t), liquid.HMix(kKg, p, t) - 100 * p * v, 1e-4);
  }
}

// Water by itself follows the steam tables, and in a gas it has a volume of its own.
TComposition Water() { return Pure(id::kH2O); }
TComposition SteamWithNitrogen() { return Mixture({{id::kH2O, 50}, {id::kN2, 50}}); }

TEST(RoundTrip, VolumeAndInternalEnergyGiveBackTheState) {
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {{sample::DryAir, 50, 300},
                 {sample::HumidAir, 1, 25},
                 {sample::Flue, 1, 800},
                 {sample::Flue, 2, 40},
                 {sample::Flue, 20, 120},
                 {sample::NaturalGas, 50, 15},
                 {sample::PropaneButane, 2, 25},
                 {sample::PropaneButane, 5, 25},
                 {Water, 10, 300},
                 {Water, 100, 320},
                 {SteamWithNitrogen, 10, 200},
                 {SteamWithNitrogen, 30, 250}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const auto& [make, p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C on route " << static_cast<int>(route));
      TComposition mix = make();
      const auto [v, u] = ExpectTheVesselOfTheState(mix, p, t, {1e-3, 1e-3, 0.2});
      if (mix.IsPureWater()) continue;  // its temperature is sought on the steam tables' own inverses
      EXPECT_NEAR(mix.TMixvu(kKg, v, u).t, t, 0.05);
      EXPECT_NEAR(mix.TMixpv(kKg, p, v).t, t, 0.05);
    }
  }
}

// Hydrochloric acid keeps no vapour of its own over its solution, so at one temperature the whole gas condenses at a
// single pressure: a vessel between the volumes of the liquid and the gas holds both, side by side. Dense ammonia water
// at 300 bar and 430 C is found past the temperatures a few kelvin below, at which its vessel has no pressure.
TEST(RoundTrip, AVesselOfAGasThatDissolvesInItsWaterGivesBackTheState) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  const auto acid = [] { return Mixture({{id::kH2O, 99}, {id::kHCl, 1}}); };
  const auto ammonia = [] { return Mixture({{id::kH2O, 99}, {id::kNH3, 1}}); };
  const auto sour = [] { return Mixture({{id::kH2O, 95}, {id::kNH3, 3}, {id::kH2S, 1}, {id::kCO2, 1}}); };
  const struct {
    TComposition (*make)();
    double p, t;
  } kStates[] = {
      {acid, kAtmosphere, 900}, {ammonia, 5, 60}, {ammonia, kAtmosphere, 400}, {ammonia, 300, 430}, {sour, 5, 60}};
  for (const auto& [make, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    TComposition mix = make();
    const double v = mix.VMix(kKg, p, t);
    const double u = mix.HMix(kKg, p, t) - 100 * p * v;
    EXPECT_NEAR(mix.TMixvu(kKg, v, u).t, t, 0.01);
  }

  TComposition mix = acid();
  const double t = 10;
  const double v = 1.0;  // m3/kg: the gas at 10 C fills a hundred times more, the liquid a thousand times less
  const MixState found = mix.pvtMix(kKg, v, t);
  ASSERT_GT(found.xVapour, 0.0);
  ASSERT_LT(found.xVapour, 1.0);
  const auto energy = [&](double p, double& volume) {
    volume = mix.VMix(kKg, p, t);
    return mix.HMix(kKg, p, t) - 100 * p * volume;
  };
  double vGas, vLiquid;
  const double uGas = energy(0.999 * found.p, vGas), uLiquid = energy(1.001 * found.p, vLiquid);
  const double x = (v - vLiquid) / (vGas - vLiquid);
  EXPECT_NEAR(found.xVapour, x, 0.002);
  EXPECT_NEAR(mix.UMixvt(kKg, v, t), x * uGas + (1 - x) * uLiquid, 0.5);
}

// Dilute ammonia that has just begun to boil: its volume rises a thousand times faster than its pressure, yet one
// state fills the vessel, not two side by side.
TEST(RoundTrip, AVesselOfABoilingSolutionIsFilledByOneState) {
  TComposition mix = Mixture({{id::kH2O, 99}, {id::kNH3, 1}});
  const struct { double v, t; } kVessels[] = {{0.0011, 5}, {0.0011, 28.7}, {0.00209, 5}};
  for (const auto& [v, t] : kVessels) {
    const MixState found = mix.pvtMix(kKg, v, t);
    EXPECT_NEAR(mix.VMix(kKg, found.p, t), v, 1e-4 * v) << v << " m3/kg, " << t << " C";
  }
}

// Heated in a small vessel, sour water's pressure passes the top of the range a little above 200 C: an energy below
// that is found, one above it has no state.
TEST(RoundTrip, AVesselOfLiquidHasNoStateBeyondTheHighestPressure) {
  TComposition mix = Mixture({{id::kH2O, 95}, {id::kNH3, 3}, {id::kH2S, 1}, {id::kCO2, 1}});
  const double v = 0.00105;  // m3/kg
  EXPECT_NEAR(mix.TMixvu(kKg, v, mix.UMixvt(kKg, v, 196)).t, 196, 0.01);
  const double u = mix.UMixvt(kKg, v, 200);
  for (const double more : {100.0, 200.0}) EXPECT_THROW(mix.TMixvu(kKg, v, u + more), ESimError) << more << " kJ/kg";
  // Warm enough that no ice can form, the liquid has its state beyond the end of the melting line, at 659 bar, within
  // the 0.01 K to which the search resolves its temperature.
  const MixState beyondMeltingLine = mix.TMixvu(kKg, v, u + 20);
  EXPECT_GT(beyondMeltingLine.p, 659);
  EXPECT_LT(mix.UMixvt(kKg, v, beyondMeltingLine.t - 0.01), u + 20);
  EXPECT_GT(mix.UMixvt(kKg, v, beyondMeltingLine.t + 0.01), u + 20);
}

TEST(RoundTrip, AVesselOfMostlyLiquidIsSteppedToFromEitherSide) {
  TComposition mix = Mixture({{id::kNButane, 50}, {id::kNPentane, 50}});
  const double v = 0.005;
  for (const double t : {6.0, 14.0}) {  // the first step down lands on 6 C exactly
    EXPECT_NEAR(mix.TMixvu(kKg, v, mix.UMixvt(kKg, v, t)).t, t, 0.01);
  }
}

TEST(RoundTrip, EnthalpyAndEntropyGiveBackThePressure) {
  for (const auto make : {sample::DryAir, sample::Flue}) {
    TComposition mix = make();
    const MixState found = mix.pMixhs(kKg, mix.HMix(kKg, 25, 400), mix.SMix(kKg, 25, 400));
    EXPECT_NEAR(found.p, 25, 0.005);
    EXPECT_NEAR(found.t, 400, 0.01);
  }
}

}  // namespace
}  // namespace kalvor
