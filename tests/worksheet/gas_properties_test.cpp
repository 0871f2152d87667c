#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "foundation/units.h"
#include "tests/worksheet/named_gases.h"

namespace kalvor {
namespace {

using GasProperties = NamedGases;

/// A gas of the workbook, by its name, at a state.
struct NamedState {
  const char* name;
  double p, t;  // bar, C
};

/// Checks each state by `check`(gas, p, t), tracing the gas and the state it checks.
template <class Check>
void AtEachState(std::span<const NamedState> states, const Check& check) {
  for (const auto& [name, p, t] : states) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    check(Arg(name), p, t);
  }
}

// Gasunie, Physical properties of natural gases (1988), at 25 C: 31.67 and 35.10 MJ/Nm3, 38.0 MJ/kg, Wobbe index 43.7.
TEST_F(GasProperties, GroningenGasHasItsPublishedHeatingValues) {
  EXPECT_NEAR(LHV_(groningen, Arg("[NM3]")), 31670, 60);
  EXPECT_NEAR(HHV_(groningen, Arg("[NM3]")), 35100, 70);
  EXPECT_NEAR(LHV_(groningen, Arg("[KG]")), 38000, 75);
  EXPECT_NEAR(WobbeIndex_(groningen, Arg("[HHV]")), 43700, 220);
  EXPECT_NEAR(WobbeIndex_(groningen, Arg("[LHV]")), 43700 * 31.67 / 35.10, 200);

  const Arg kg("[KG]");
  EXPECT_EQ(HHVSens_(groningen, kAtmosphere, 15, kg), HHV_(groningen, kg));
  EXPECT_NEAR(LHVSens_(groningen, kAtmosphere, 35, kg) - LHV_(groningen, kg),
              HGas_(groningen, 1, 35) - HGas_(groningen, 1, 15), 0.01);
  PublishPure("Propane", id::kR290);
  EXPECT_NEAR(LHV_(Arg("Propane"), kg), 46340, 50);  // ISO 6976
}

// Ammonia as a working fluid follows an equation of state of its own, without formation data, and burnt for nothing.
TEST_F(GasProperties, AWorkingFluidBurnsAsItsCompoundOrNotAtAll) {
  Build("Ammonia", {{"NH3", 1}});
  Build("Refrigerant", {{"RefrigerantNH3", 1}});
  Build("Blend", {{"RefrigerantNH3", 1}, {"CH4", 1}});
  Build("Fuel blend", {{"NH3", 1}, {"CH4", 1}});
  const Arg kg("[KG]"), ammonia("Ammonia"), refrigerant("Refrigerant");
  EXPECT_NEAR(HHV_(ammonia, kg), 22503, 1);
  EXPECT_EQ(HHV_(refrigerant, kg), HHV_(ammonia, kg));
  EXPECT_EQ(LHV_(refrigerant, kg), LHV_(ammonia, kg));
  EXPECT_NEAR(HHV_(Arg("Blend"), kg), HHV_(Arg("Fuel blend"), kg), 1e-5 * HHV_(ammonia, kg));
  Build("Flammable", {{"R152a", 1}});
  EXPECT_EQ(HHV_(Arg("Flammable"), kg), -9999) << "whose heating value the library lacks";
}

TEST_F(GasProperties, ExergyIsTheWorkToBeHadFromAFuelOrFromPressure) {
  const auto exergy = [](KalvorVariant gas, double p) { return ExGasph_(gas, p, HGas_(gas, p, 15)); };
  EXPECT_NEAR(exergy(methane, kAtmosphere), 831.65e3 / 16.043, 250) << "Szargut, at 25 C";
  EXPECT_NEAR(exergy(air, kAtmosphere), 0, 0.05);
  EXPECT_NEAR(exergy(air, 1.5), 8.3145 / MolGas_(air) * Kelvin(15) * std::log(1.5 / kAtmosphere), 0.05);
  Build("Mix", {{"C3H8", 1}});
  PublishPure("Propane", id::kR290);
  EXPECT_NEAR(exergy(Arg("Propane"), 5), exergy(mix, 5), 0.1);
}

TEST_F(GasProperties, AirHasThoseOfTheTextbooks) {  // Incropera and DeWitt, Table A.4, at 300 K
  const double t = Celsius(300);
  EXPECT_NEAR(CpGas_(simpleAir, 1, t), 1.007, 0.008);
  EXPECT_NEAR(1 / VGas_(simpleAir, 1, t), 1.1614, 0.006);
  EXPECT_NEAR(ViscGas_(simpleAir, 1, t), 184.6e-7, 2e-7);
  EXPECT_NEAR(CondGas_(simpleAir, 1, t), 0.0263, 0.0007);
  EXPECT_NEAR(PrGas_(simpleAir, 1, t), 0.707, 0.02);
  EXPECT_NEAR(KappaGas_(simpleAir, 1, t), 1.4, 0.003);
  EXPECT_NEAR(ZGas_(methane, 50, t), 0.9196, 0.003);  // Setzmann and Wagner: 34.97 kg/m3
}

TEST_F(GasProperties, EveryInverseFindsTheStateAgain) {
  PublishPure("Ammonia", id::kR717);
  PublishPure("Propane", id::kR290);
  for (const char* name : {"Air", "Methane", "WaterVapour", "Ammonia", "Propane"}) {
    SCOPED_TRACE(name);
    const Arg gas(name);
    const double p = 3, t = 150;
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), v = VGas_(gas, p, t), u = UGas_(gas, p, t);
    EXPECT_NEAR(u, h - 100 * p * v, 0.01);
    EXPECT_NEAR(ZGas_(gas, p, t), p * v * MolGas_(gas) / (0.0831445 * Kelvin(t)), 1e-4);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.05);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 0.1);
    EXPECT_NEAR(SGasph_(gas, p, h), s, 3e-4);
    EXPECT_NEAR(VGasph_(gas, p, h), v, 1e-4 * v);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 0.1 * CpGas_(gas, p, t));
    EXPECT_NEAR(XGasph_(gas, p, h), 1, 1e-5);
    EXPECT_NEAR(TGasvu_(gas, v, u), t, 0.1);
    // As a mixture, steam has its volume from one equation of state and its pressure from another.
    if (std::string_view(name) == "WaterVapour") continue;
    EXPECT_NEAR(pGasvt_(gas, v, t), p, 1e-3 * p);
    EXPECT_NEAR(UGasvt_(gas, v, t), u, 0.1);
  }
}

TEST_F(GasProperties, AWetFluidOfOneCompoundKeepsItsVapourFraction) {
  PublishPure("Steam", id::kH2O);
  for (const char* name : {"Steam", "WaterVapour"}) {  // IAPWS-IF97 at 0.1 bar, by the lever rule
    const double x = (2300 - 191.81) / 2392.07;
    EXPECT_NEAR(XGasph_(Arg(name), 0.1, 2300), x, 1e-4) << name;
    EXPECT_NEAR(VGasph_(Arg(name), 0.1, 2300), x * 14.671, 0.002) << name;
    EXPECT_NEAR(SGasph_(Arg(name), 0.1, 2300), 0.6492 + x * 7.4997, 0.001) << name;
    EXPECT_NEAR(HGasps_(Arg(name), 0.1, 0.6492 + x * 7.4997), 2300, 0.2) << name;
  }

  Build("Mix", {{"C3H8", 1}});
  const double t = TGasDew_(mix, 5);
  const auto quarter = [&](auto property) {
    return 0.75 * property(mix, 5, t - 0.1) + 0.25 * property(mix, 5, t + 0.1);
  };
  EXPECT_NEAR(XGasph_(mix, 5, quarter(HGas_)), 0.25, 0.002);
  EXPECT_NEAR(VGasph_(mix, 5, quarter(HGas_)), quarter(VGas_), 2e-4);
  EXPECT_NEAR(SGasph_(mix, 5, quarter(HGas_)), quarter(SGas_), 0.003);
  EXPECT_NEAR(HGasps_(mix, 5, quarter(SGas_)), quarter(HGas_), 1);
}

// A wet gas that holds no condensate is all of its mass as vapour: wet syngas above its dew point read
// 1.0000000000000002, the rounding of its vapour's molar mass against the feed's, at 157 of 1,442 states from 1 to 100
// bar.
TEST_F(GasProperties, AWetGasAboveItsDewPointIsAllVapour) {
  Build("Wet syngas", {{"H2", 0.45}, {"CO", 0.20}, {"CO2", 0.10}, {"H2O", 0.25}});
  const Arg gas("Wet syngas");
  for (const double p : {1.0, 10.0, 100.0}) {
    for (double t = TGasDew_(gas, p) + 1; t < 400; t += 7)
      EXPECT_EQ(XGas_(gas, p, t), 1.0) << p << " bar, " << t << " C";
  }
}

// Steam with a trace of gas boils over a band narrower than the temperature search resolves: whatever lies in the band,
// the functions of (p, h) and (p, s) give the state that has that h or s, which is wet steam by the lever rule.
TEST_F(GasProperties, WetSteamWithATraceOfGasFollowsTheLeverRule) {
  constexpr int kWater = 0;
  Build("Steam with N2", {{"H2O", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Steam with CO2", {{"H2O", 1 - 1e-5}, {"CO2", 1e-5}});
  Build("Steam with air", {{"H2O", 1 - 1e-5}, {"N2", 0.79e-5}, {"O2", 0.21e-5}});
  for (const char* name : {"Steam with N2", "Steam with CO2", "Steam with air"}) {
    const Arg gas(name);
    for (const double p : {0.05, 1.0, 100.0}) {
      for (const double x : {0.05, 0.5, 0.99}) {
        SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, x = " << x);
        const double h = HpxC(kWater, p, x), s = SpxC(kWater, p, x), v = VpxC(kWater, p, x);
        EXPECT_NEAR(TGasph_(gas, p, h), TphC(kWater, p, h), 0.02);
        EXPECT_NEAR(XGasph_(gas, p, h), x, 5e-4);
        EXPECT_NEAR(SGasph_(gas, p, h), s, 2e-4);
        EXPECT_NEAR(VGasph_(gas, p, h), v, 2e-3 * v);
        EXPECT_NEAR(HGasps_(gas, p, s), h, 0.05);
        EXPECT_NEAR(HGasps_(gas, p, SGasph_(gas, p, h)), h, 0.01);
      }
    }
  }
}

// At its saturated vapour steam with a trace of gas is that vapour, though the flash there may dew a little hotter than
// its dew point and its search for the temperature end a thousandth of a kelvin off: whatever follows from the state
// found is the vapour's, not that of a flash that splits it with a tenth of its vapour.
TEST_F(GasProperties, SteamWithATraceOfGasAtItsSaturatedVapourIsThatVapour) {
  constexpr int kWater = 0;
  Build("Steam with 1 ppm N2", {{"H2O", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Steam with 1 ppm CO2", {{"H2O", 1 - 1e-6}, {"CO2", 1e-6}});
  for (const char* name : {"Steam with 1 ppm N2", "Steam with 1 ppm CO2"}) {
    const Arg gas(name);
    for (const double p : {0.1, 30.0, 100.0, 170.0}) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
      const double h = HpSatgC(kWater, p), s = SpSatgC(kWater, p), v = VpSatgC(kWater, p);
      EXPECT_NEAR(XGasph_(gas, p, h), 1, 1e-5);
      EXPECT_NEAR(SGasph_(gas, p, h), s, 1e-4);
      EXPECT_NEAR(VGasph_(gas, p, h), v, 1e-3 * v);
      EXPECT_NEAR(HGasps_(gas, p, s), h, 0.01);
      for (const double below : {0.004, 0.008}) EXPECT_NEAR(XGasph_(gas, p, h - below), 1, 1e-5) << below;
      EXPECT_NEAR(HGasps_(gas, p, s - 6e-6), HpsC(kWater, p, s - 6e-6), 0.01);
      EXPECT_NEAR(HGasps_(gas, p, SGasph_(gas, p, h)), h, 0.01);
    }
  }
}

// From 100 bar up the enthalpy of steam bends sharply over the kelvins above its dew point, with a trace of gas as with
// a per cent: the state of the gas found at an h has that h, and the state at its entropy has it again.
TEST_F(GasProperties, SteamWithSomeGasJustAboveItsDewPointIsFoundAtItsEnthalpy) {
  const struct {
    const char* trace;
    double fraction, p, t;  // mole fraction; bar, C: 0.05 to 2.5 K above the dew point
  } kStates[] = {{"N2", 1e-6, 190, 362.471}, {"N2", 1e-4, 190, 362.462},  {"N2", 1e-4, 180, 359.282},
                 {"N2", 1e-4, 180, 357.032}, {"CO2", 1e-6, 130, 333.355}, {"CO2", 1e-4, 160, 347.848},
                 {"N2", 1e-2, 180, 358.662}, {"CO2", 1e-2, 190, 363.133}};
  for (const auto& [trace, fraction, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << "steam with " << fraction << " of " << trace << " at " << p << " bar, " << t
                                    << " C");
    const std::string name = std::string("Steam with ") + trace + " " + std::to_string(fraction);
    Build(name.c_str(), {{"H2O", 1 - fraction}, {trace, fraction}});
    const Arg gas(name.c_str());
    const double h = HGas_(gas, p, t);
    EXPECT_NEAR(HGas_(gas, p, TGasph_(gas, p, h)), h, 0.01);
    EXPECT_EQ(XGasph_(gas, p, h), 1.0);
    EXPECT_NEAR(HGasps_(gas, p, SGasph_(gas, p, h)), h, 0.01);
  }
}

// A trace of gas lowers the dew point of steam by what it takes off the water's partial pressure: by Raoult's law
// x / (d ln pSat / dT) under the boiling point of water. The flash condenses from there down.
TEST_F(GasProperties, ATraceOfGasLowersTheDewPointOfSteamByATrace) {
  constexpr int kWater = 0;
  const struct {
    const char* trace;
    double fraction;
  } kTraces[] = {{"N2", 1e-6}, {"CO2", 1e-6}, {"N2", 1e-4}};
  for (const auto& [trace, fraction] : kTraces) {
    const std::string name = std::string("Steam with ") + trace + " " + std::to_string(fraction);
    Build(name.c_str(), {{"H2O", 1 - fraction}, {trace, fraction}});
    const Arg gas(name.c_str());
    for (const double p : {1.0, 30.0, 100.0, 180.0}) {
      SCOPED_TRACE(testing::Message() << "steam with " << fraction << " of " << trace << " at " << p << " bar");
      const double tBoil = tSatC(kWater, p);
      const double slope = (std::log(pSatC(kWater, tBoil + 0.01)) - std::log(pSatC(kWater, tBoil - 0.01))) / 0.02;
      const double lowered = fraction / slope, dew = TGasDew_(gas, p);
      EXPECT_NEAR(tBoil - dew, lowered, 0.02 * lowered);
      EXPECT_EQ(XGas_(gas, p, dew + 1e-6), 1.0);
      EXPECT_LT(XGas_(gas, p, dew - 1e-5), 1.0);
    }
  }
}

// Up to 800 C a gas of one compound has the compound's own properties, and the phase models above.
TEST_F(GasProperties, AGasOfOneCompoundGoesOnWithoutAStepAt800C) {
  Build("Argon", {{"Ar", 1}});
  Build("Propane", {{"C3H8", 1}});
  for (const char* name : {"Oxygen", "Argon", "Methane", "Propane"}) {
    const Arg gas(name);
    for (const double p : {kAtmosphere, 40.0}) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
      for (const auto property : {HGas_, SGas_, VGas_, UGas_}) {
        // Across the switch the property changes as over the steps beside it.
        const double across = property(gas, p, 800.0) - property(gas, p, 799.9);
        const double beside = (property(gas, p, 800.1) - property(gas, p, 799.8)) / 3;
        EXPECT_NEAR(across, beside, 1e-3 * std::abs(beside));
      }
      EXPECT_NEAR(CpGas_(gas, p, 799.5), CpGas_(gas, p, 801), 1e-3 * CpGas_(gas, p, 801));
      EXPECT_NEAR(KappaGas_(gas, p, 799.5), KappaGas_(gas, p, 801), 1e-3);
      EXPECT_GT(KappaGas_(gas, p, 800), 1);
    }
  }
}

// A trace of anything, water or another compound, changes a dense gas by its own share and by little more, on every
// route: the gas neither leaves the properties of a compound alone nor those of the dry gas. The share is that of the
// trace as an ideal gas; its enthalpy of solution is a trace of it.
TEST_F(GasProperties, ATraceChangesAGasByATrace) {
  const std::pair<const char*, double> kNaturalGas[] = {{"CH4", 0.85},     {"C2H6", 0.07}, {"C3H8", 0.03},
                                                        {"n-C4H10", 0.02}, {"N2", 0.02},   {"CO2", 0.01}};
  // Next to the critical point, as ethane's at 48.7 bar and 32 C, a trace moves the volume more. Liquid methane with a
  // trace of ethane is just heavier than methane, whose liquid is taken as a simple fluid.
  const struct {
    const char *gas, *trace;
    double fraction, p, t, dh, dv;  // the trace's mole fraction; bar, C; kJ/kg; relative
  } kTraces[] = {{"CO2", "N2", 1e-6, 70, 35, 0.05, 1e-5},           {"CO2", "H2O", 1e-6, 150, 40, 0.05, 1e-5},
                 {"CO2", "H2O", 1e-6, 70, 35, 0.05, 1e-5},          {"C2H6", "N2", 1e-6, 60, 40, 0.05, 2e-5},
                 {"C2H6", "H2O", 1e-6, 100, 50, 0.05, 1e-5},        {"C3H8", "C2H6", 1e-6, 100, 200, 0.05, 1e-5},
                 {"CO2", "H2O", 1e-4, 150, 40, 0.5, 1e-3},          {"C2H6", "N2", 1e-4, 50, 30, 0.5, 3e-3},
                 {"Natural gas", "H2O", 1e-6, 150, 40, 0.05, 1e-5}, {"Natural gas", "H2O", 1e-4, 150, 40, 0.5, 1e-3},
                 {"CH4", "C2H6", 1e-6, 20, -118, 0.05, 1e-5},       {"CH4", "C2H6", 1e-4, 20, -118, 0.5, 1e-3}};
  for (int row = 0; const auto& [gas, trace, fraction, p, t, dh, dv] : kTraces) {
    SCOPED_TRACE(testing::Message() << gas << " with " << fraction << " of " << trace << " at " << p << " bar, " << t
                                    << " C");
    const std::string clean = "Gas " + std::to_string(row), traced = "Traced " + std::to_string(row++);
    const auto build = [&](const char* compound, double share) {
      Build(clean.c_str(), {{compound, share}});
      Build(traced.c_str(), {{compound, (1 - fraction) * share}});
    };
    if (std::string_view(gas) == "Natural gas") {
      for (const auto& [compound, share] : kNaturalGas) build(compound, share);
    } else {
      build(gas, 1);
    }
    Build(traced.c_str(), {{trace, fraction}});
    Build(trace, {{trace, 1}});
    const Arg without(clean), with(traced), alone(trace);
    const double mass = fraction * MolGas_(alone) / MolGas_(with);
    const double h = HGas_(without, p, t);
    EXPECT_NEAR(HGas_(with, p, t) - h, mass * (HGas_(alone, 0.01, t) - h), dh);
    const double v = VGas_(without, p, t);
    EXPECT_NEAR(VGas_(with, p, t), v, (mass + dv) * v);
  }
}

/// An isobar of a named fluid from one temperature to another.
struct Isobar {
  const char* name;
  double p, from, to;  // bar; C
};

constexpr double kIsobarStep = 0.05;  // K

/// Calls check(gas, p, t, x, dh) at each step along the isobars where the fluid is in one phase, x = 0 or 1, at both
/// t and t + step; dh is the rise of its enthalpy over the step.
template <class Check>
void AlongIsobarsInOnePhase(std::span<const Isobar> isobars, const Check& check) {
  for (const auto& [name, p, from, to] : isobars) {
    const Arg gas(name);
    for (double t = from; t < to; t += kIsobarStep) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double x = XGas_(gas, p, t);
      if ((x != 0.0 && x != 1.0) || XGas_(gas, p, t + kIsobarStep) != x) continue;
      check(gas, p, t, x, HGas_(gas, p, t + kIsobarStep) - HGas_(gas, p, t));
    }
  }
}

// Colder than its compound alone condenses at, a gas of nearly one compound takes the compound's saturated vapour
// continued along the isobar, whose own gas there is metastable and next to the critical point ends: its enthalpy
// rises smoothly with its temperature, and the temperature is found again from it.
TEST_F(GasProperties, AGasOfNearlyOneCompoundRunsOnBeyondTheSaturationOfItsCompound) {
  Build("CO2 with nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with more nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  Build("Propane with ethane", {{"C3H8", 0.99}, {"C2H6", 0.01}});
  const Isobar kIsobars[] = {{"CO2 with nitrogen", 65, 22.5, 25.5},
                             {"CO2 with more nitrogen", 65, 22, 25},
                             {"Propane with ethane", 40, 88, 93}};
  constexpr double kHighestHeatCapacity = 30;  // kJ/(kg K)
  AlongIsobarsInOnePhase(kIsobars, [](const Arg& gas, double p, double t, double x, double dh) {
    if (x != 1.0) return;
    EXPECT_GT(dh, 0.0);
    EXPECT_LT(dh, kHighestHeatCapacity * kIsobarStep);
    EXPECT_NEAR(TGasph_(gas, p, HGas_(gas, p, t)), t, 0.02);
  });
}

// A compound with a trace of another is a gas where the compound alone is, even where the phase model, whose
// saturation of the compound lies a kelvin or two hotter than the compound's own, would split it into a liquid that
// takes the compound's own liquid continued past saturation.
TEST_F(GasProperties, AGasOfOneCompoundButForATraceDoesNotCondenseWhereTheCompoundAloneWouldNot) {
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 0.999999}, {"N2", 1e-6}});
  Build("CO2 with 100 ppm of nitrogen", {{"CO2", 0.9999}, {"N2", 1e-4}});
  Build("Propane with 1 ppm of ethane", {{"C3H8", 0.999999}, {"C2H6", 1e-6}});
  const struct {
    const char* fluid;
    double p, from, to;  // bar, C
  } kBands[] = {{"CO2 with 1 ppm of nitrogen", 10, -38.870, -38.862},
                {"CO2 with 1 ppm of nitrogen", 60, 24.100, 24.120},
                {"CO2 with 1 ppm of nitrogen", 66, 28.222, 28.250},
                {"CO2 with 100 ppm of nitrogen", 40, 6.500, 6.570},
                {"Propane with 1 ppm of ethane", 10, 26.864, 26.870}};
  constexpr double kStep = 0.001;        // K
  constexpr double kLargestRise = 0.02;  // kJ/kg over the step: a heat capacity of 20 kJ/(kg K)
  for (const auto& [fluid, p, from, to] : kBands) {
    const Arg gas(fluid);
    double previous = HGas_(gas, p, from);
    for (double t = from + kStep; t <= to + 1e-9; t += kStep) {
      const double h = HGas_(gas, p, t);
      EXPECT_EQ(XGas_(gas, p, t), 1.0) << fluid << " at " << p << " bar, " << t << " C";
      EXPECT_GT(h - previous, 0.0) << fluid << " at " << p << " bar, " << t << " C";
      EXPECT_LT(h - previous, kLargestRise) << fluid << " at " << p << " bar, " << t << " C";
      previous = h;
    }
  }
}

/// CO2, ethane and propane, alone and with a trace of another compound.
struct CompoundsAloneAndWithATrace : NamedGases {
  static void Build() {
    NamedGases::Build("CO2", {{"CO2", 1}});
    NamedGases::Build("Ethane", {{"C2H6", 1}});
    NamedGases::Build("Propane", {{"C3H8", 1}});
    NamedGases::Build("CO2 with 1 ppm of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
    NamedGases::Build("CO2 with 100 ppm of nitrogen", {{"CO2", 1 - 1e-4}, {"N2", 1e-4}});
    NamedGases::Build("Ethane with 1 ppm of nitrogen", {{"C2H6", 1 - 1e-6}, {"N2", 1e-6}});
    NamedGases::Build("Propane with 1 ppm of ethane", {{"C3H8", 1 - 1e-6}, {"C2H6", 1e-6}});
  }
};

// Soave's dew point of such a fluid lies on the cold side of the compound's line, and next to the critical point some
// tenths of a kelvin under it or nowhere: from there up to the line the fluid read gas, up to 160 kJ/kg off the liquid
// that the compound alone is. On both sides of the line it is the phase of the compound alone, less the trace's share,
// and its temperature is found again from its enthalpy and its entropy, which were placed by those points too.
TEST_F(GasProperties, AGasOfOneCompoundButForATraceIsThePhaseThatTheCompoundAloneIs) {
  CompoundsAloneAndWithATrace::Build();
  const struct {
    const char *fluid, *compound;
    double p, from, to, step, dh, dv;  // bar, C, K; kJ/kg, relative
  } kIsobars[] = {{"CO2 with 1 ppm of nitrogen", "CO2", 40, 5.091, 5.0925, 0.0001, 0.05, 1e-5},
                  {"CO2 with 1 ppm of nitrogen", "CO2", 72, 29.6, 30, 0.01, 0.05, 1e-5},
                  {"CO2 with 1 ppm of nitrogen", "CO2", 73.75, 27.9, 31, 0.1, 0.05, 1e-5},
                  {"CO2 with 100 ppm of nitrogen", "CO2", 2, -76.05, -75.8, 0.01, 0.5, 1e-3},
                  {"CO2 with 100 ppm of nitrogen", "CO2", 40, 5.07, 5.1, 0.002, 0.5, 1e-3},
                  {"CO2 with 100 ppm of nitrogen", "CO2", 73.25, 27.6, 30.8, 0.1, 0.5, 1e-3},
                  {"Ethane with 1 ppm of nitrogen", "Ethane", 47, 30.3, 30.45, 0.01, 0.05, 1e-5},
                  {"Propane with 1 ppm of ethane", "Propane", 42.5, 93, 96.8, 0.1, 0.05, 1e-5}};
  constexpr double kHotter = 5;  // K: where both are gas, the trace's share of h and v
  for (const auto& [fluid, compound, p, from, to, step, dh, dv] : kIsobars) {
    const Arg traced(fluid), alone(compound);
    const double share = HGas_(traced, p, to + kHotter) - HGas_(alone, p, to + kHotter);
    const double volumeShare = VGas_(traced, p, to + kHotter) / VGas_(alone, p, to + kHotter) - 1;
    for (double t = from; t <= to + step / 2; t += step) {
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << t << " C");
      EXPECT_EQ(XGas_(traced, p, t), XGas_(alone, p, t));
      const double h = HGas_(traced, p, t);
      EXPECT_NEAR(h - HGas_(alone, p, t), share, dh);
      EXPECT_NEAR(VGas_(traced, p, t) / VGas_(alone, p, t) - 1, volumeShare, dv);
      EXPECT_NEAR(TGasph_(traced, p, h), t, 0.01);
      EXPECT_NEAR(TGasps_(traced, p, SGas_(traced, p, t)), t, 0.01);
    }
  }
}

// Such a fluid boils where its compound does, at one temperature: an enthalpy between those of its liquid and its gas
// there is the wet fluid by the lever rule, for the functions of (p, h) and (p, s) as for the compound alone.
TEST_F(GasProperties, AWetFluidOfOneCompoundButForATraceFollowsTheLeverRule) {
  Build("CO2", {{"CO2", 1}});
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  const Arg alone("CO2"), traced("CO2 with 1 ppm of nitrogen");
  constexpr double kBeside = 1e-4;  // K, either side of the saturation temperature
  for (const double p : {5.0, 40.0, 72.0}) {
    const double t = TGasDew_(alone, p);
    const auto wet = [&](auto property, double x) {
      const double liquid = property(alone, p, t - kBeside);
      return liquid + x * (property(alone, p, t + kBeside) - liquid);
    };
    for (const double x : {0.05, 0.5, 0.99}) {
      SCOPED_TRACE(testing::Message() << p << " bar, x = " << x);
      const double h = wet(HGas_, x), s = wet(SGas_, x), v = wet(VGas_, x);
      EXPECT_NEAR(TGasph_(traced, p, h), t, 1e-3);
      EXPECT_NEAR(XGasph_(traced, p, h), x, 5e-4);
      EXPECT_NEAR(SGasph_(traced, p, h), s, 2e-4);
      EXPECT_NEAR(VGasph_(traced, p, h), v, 2e-3 * v);
      EXPECT_NEAR(HGasps_(traced, p, SGasph_(traced, p, h)), h, 0.01);
    }
  }
}

// Right beside its compound's line such a fluid is that phase, and the functions of (p, h) and (p, s) find it so. A gas
// whose search ended a few millikelvin under the line was read as the liquid there (x 0, s up to 1.9 kJ/(kg K) low);
// the lever's state next to either end left out the lesser phase, and gave h or s of the other alone, so that
// HGasps_ of the entropy of the saturated vapour found the liquid.
TEST_F(GasProperties, AFluidOfOneCompoundButForATraceIsItsVapourOrItsLiquidRightBesideItsLine) {
  CompoundsAloneAndWithATrace::Build();
  const struct {
    const char *fluid, *compound;
    double p;  // bar
  } kIsobars[] = {{"CO2 with 1 ppm of nitrogen", "CO2", 4.13},        {"CO2 with 1 ppm of nitrogen", "CO2", 22.128},
                  {"CO2 with 100 ppm of nitrogen", "CO2", 21.1},      {"CO2 with 1 ppm of nitrogen", "CO2", 60.0},
                  {"Ethane with 1 ppm of nitrogen", "Ethane", 20},    {"Propane with 1 ppm of ethane", "Propane", 2.89},
                  {"Propane with 1 ppm of ethane", "Propane", 32.224}};
  constexpr double kBeside = 1e-5;  // K, the ends of the lever
  for (const auto& [fluid, compound, p] : kIsobars) {
    const Arg traced(fluid);
    const double tSat = TGasDew_(Arg(compound), p);
    for (const double offset : {-2e-3, -5e-4, -1e-4, 1e-4, 5e-4, 2e-3}) {
      const double t = tSat + offset, h = HGas_(traced, p, t), s = SGas_(traced, p, t);
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << offset << " K from the line");
      EXPECT_EQ(XGasph_(traced, p, h), offset > 0 ? 1.0 : 0.0);
      const double tolerance = 0.01 / Kelvin(t);  // that of h in the search, as T ds
      EXPECT_NEAR(SGasph_(traced, p, h), s, tolerance);
      EXPECT_NEAR(VGasph_(traced, p, h), VGas_(traced, p, t), 1e-4 * VGas_(traced, p, t));
      EXPECT_NEAR(HGasps_(traced, p, s), h, 0.01);
    }
    const auto wet = [&](auto property, double x) {
      const double liquid = property(traced, p, tSat - kBeside);
      return liquid + x * (property(traced, p, tSat + kBeside) - liquid);
    };
    for (const double x : {1e-6, 0.99999, 1 - 1e-7}) {
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, x = " << x);
      const double h = wet(HGas_, x), s = wet(SGas_, x);
      EXPECT_NEAR(XGasph_(traced, p, h), x, 1e-6);
      EXPECT_NEAR(SGasph_(traced, p, h), s, 1e-6);
      EXPECT_NEAR(HGasps_(traced, p, s), h, 1e-3);
    }
  }
}

// Below the critical temperature of its compound a gas's enthalpy and entropy need not rise with t, and the gas's own
// search, which knows nothing of where the state was placed above the gas, could end on another root there: argon with
// 1 % N2 at 40.25 bar, 8 K above its dew point, was found 78 K colder as its liquid, and at 37.5 bar refused.
TEST_F(GasProperties, AGasAboveTheTemperatureThatPlacesItIsFoundThere) {
  Build("Argon with 1 % of nitrogen", {{"Ar", 0.99}, {"N2", 0.01}});
  Build("Argon with 1 ppm of nitrogen", {{"Ar", 1 - 1e-6}, {"N2", 1e-6}});
  const NamedState kStates[] = {{"Argon with 1 % of nitrogen", 40.25, -119.47},
                                {"Argon with 1 % of nitrogen", 37.5, -119.29},
                                {"Argon with 1 ppm of nitrogen", 37.5, -119.29},
                                {"Argon with 1 ppm of nitrogen", 40.25, -119.47}};
  AtEachState(kStates, [](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01);
    EXPECT_EQ(XGasph_(gas, p, h), 1.0);
    EXPECT_NEAR(SGasph_(gas, p, h), s, 0.01 / Kelvin(t));
    EXPECT_NEAR(TGasps_(gas, p, s), t, 0.01);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 0.01);
  });
}

/// A state of a gas of the workbook, by its name, its pressure and how far it lies above its dew point.
struct AboveDewPoint {
  const char* name;
  double p;      // bar
  double above;  // K
};

/// Checks each state by `check`(gas, p, t), tracing the gas and the state it checks.
template <class Check>
void AtEachState(std::span<const AboveDewPoint> states, const Check& check) {
  for (const auto& [name, p, above] : states) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << above << " K above its dew point");
    const Arg gas(name);
    check(gas, p, TGasDew_(gas, p) + above);
  }
}

/// Argon with half a percent to one and a half of nitrogen.
struct ArgonWithNitrogen : NamedGases {
  static void Build() {
    NamedGases::Build("Argon with 0.5 % of nitrogen", {{"Ar", 0.995}, {"N2", 0.005}});
    NamedGases::Build("Argon with 1 % of nitrogen", {{"Ar", 0.99}, {"N2", 0.01}});
    NamedGases::Build("Argon with 1.5 % of nitrogen", {{"Ar", 0.985}, {"N2", 0.015}});
  }
};

// Where the gas's own inverse fails, argon with a percent of N2 a few kelvin above its dew point, the gas is sought on
// the gas alone, walking up from the dew point by 1, 2, 4 ... K until it lies above the value, and a state that the
// walk lands on has the value there exactly: such states, 1, 3 and 7 K above the dew point, were refused by (p, s).
TEST_F(GasProperties, AGasSoughtUpFromItsDewPointIsFoundWhereTheWalkLandsOnIt) {
  ArgonWithNitrogen::Build();
  const AboveDewPoint kStates[] = {
      {"Argon with 1 % of nitrogen", 34, 1},      {"Argon with 1 % of nitrogen", 36, 3},
      {"Argon with 1 % of nitrogen", 35.75, 7},   {"Argon with 1 % of nitrogen", 38.75, 3},
      {"Argon with 0.5 % of nitrogen", 34, 3},    {"Argon with 0.5 % of nitrogen", 35.5, 7},
      {"Argon with 1.5 % of nitrogen", 38.75, 1}, {"Argon with 1.5 % of nitrogen", 36, 7}};
  AtEachState(kStates, [](const Arg& gas, double p, double t) {
    ASSERT_EQ(XGas_(gas, p, t), 1.0);
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t);
    // s to what a miss costs an isentrope as T ds, 0.001 kJ/kg
    EXPECT_NEAR(TGasps_(gas, p, s), t, 1e-3);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 1e-3);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01);
    EXPECT_NEAR(SGasph_(gas, p, h), s, 1e-3 / Kelvin(t));
  });
}

// Next to its dew point such a gas bends, its heat capacity several times the chord over the last kelvins, and the
// gas's own inverse, ending on a step along that chord, left states up to 0.07 K off, h up to 0.38 kJ/kg off.
TEST_F(GasProperties, AGasNextToItsDewPointIsFoundByItsEnthalpyWithinTheSearchsTolerance) {
  ArgonWithNitrogen::Build();
  Build("CO2 with 1 % of nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  const AboveDewPoint kStates[] = {
      {"Argon with 1.5 % of nitrogen", 41.55, 0.33}, {"Argon with 1.5 % of nitrogen", 36, 2.26},
      {"Argon with 1 % of nitrogen", 41.9, 0.27},    {"Argon with 1 % of nitrogen", 43, 1.26},
      {"Argon with 0.5 % of nitrogen", 39.15, 3.04}, {"CO2 with 1 % of nitrogen", 70, 4.91}};
  constexpr double kTolerance = 0.01;  // kJ/kg
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), found = TGasph_(gas, p, h);
    EXPECT_NEAR(HGas_(gas, p, found), h, kTolerance);
    EXPECT_NEAR(found, t, kTolerance / CpGas_(gas, p, t));
    EXPECT_NEAR(SGasph_(gas, p, h), SGas_(gas, p, t), kTolerance / Kelvin(t));
    EXPECT_EQ(XGasph_(gas, p, h), 1.0);
  });
}

// CO2 with a percent of another gas at 55 to 70 bar, whose search on the flash ends on the gas a few tenths of a kelvin
// to a few kelvin above its dew point, bends there as well: the gas's own inverse, ending on a step along its chord,
// left such states up to 0.03 K off, h up to 0.27 kJ/kg off. They are sought again on the gas alone from where the
// flash gave the gas, to a hundredth of the search's tolerance.
TEST_F(GasProperties, NearlyPureCO2WhoseFlashEndsOnTheGasIsFoundByItsEnthalpy) {
  Build("CO2 with 0.5 % of nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with 1 % of nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  Build("CO2 with 1.5 % of nitrogen", {{"CO2", 0.985}, {"N2", 0.015}});
  Build("CO2 with 1 % of methane", {{"CO2", 0.99}, {"CH4", 0.01}});
  const AboveDewPoint kStates[] = {{"CO2 with 1 % of nitrogen", 65, 2.2},   {"CO2 with 1 % of nitrogen", 62.5, 0.7},
                                   {"CO2 with 0.5 % of nitrogen", 65, 0.5}, {"CO2 with 0.5 % of nitrogen", 65, 2.85},
                                   {"CO2 with 1.5 % of nitrogen", 60, 1.6}, {"CO2 with 1 % of methane", 67.5, 0.43},
                                   {"CO2 with 1 % of methane", 62.5, 0.8}};
  constexpr double kTolerance = 1e-3;  // kJ/kg
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ASSERT_EQ(XGas_(gas, p, t), 1.0);
    const double h = HGas_(gas, p, t), found = TGasph_(gas, p, h);
    EXPECT_NEAR(HGas_(gas, p, found), h, kTolerance);
    EXPECT_NEAR(found, t, kTolerance / CpGas_(gas, p, t));
    EXPECT_EQ(XGasph_(gas, p, h), 1.0);
  });
}

// Argon alone just above its dew point, where the gas root of the equation's reference fluid appears, has h and s fall
// by a thousandth over a millikelvin, and the secant on its gas circled over the fall without end: such states were
// refused.
TEST_F(GasProperties, ArgonAloneOverTheFallOfItsGasIsFoundByEnthalpyAndEntropy) {
  Build("Argon", {{"Ar", 1}});
  const AboveDewPoint kStates[] = {{"Argon", 38.55, 0.14}, {"Argon", 40.25, 0.09}};
  AtEachState(kStates, [](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 1e-3);
    EXPECT_NEAR(SGasph_(gas, p, h), s, 1e-3 / Kelvin(t));
    EXPECT_NEAR(TGasps_(gas, p, s), t, 1e-3);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 1e-3);
  });
}

/// A state of a fluid of nearly one compound: the compound, the fraction of the others, a pressure in bar.
struct NearlyPureState {
  const char* fluid;
  int compound;
  double others, p;
};
constexpr int kCO2 = 6, kPropane = 8;

/// The fluids of nearly one compound whose dew points are followed below.
struct NearlyPureFluids : NamedGases {
  static void Build() {
    NamedGases::Build("CO2 with 0.1 % of nitrogen", {{"CO2", 0.999}, {"N2", 0.001}});
    NamedGases::Build("CO2 with 0.5 % of nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
    NamedGases::Build("CO2 with 1 % of nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
    NamedGases::Build("Propane with 0.5 % of ethane", {{"C3H8", 0.995}, {"C2H6", 0.005}});
  }
};

// With 0.1 to 0.5 % of another compound the phase model's band of two phases lay beyond the compound's own saturation
// line, where the compound alone is a gas: the fluid went gas, mostly liquid, gas as t rose, h falling by some
// 150 kJ/kg. The band now lies next to the compound's own line, on its liquid side, and h rises across it. So it does
// where Soave's dew point, by which the flash places the state, lies under the fluid's own bubble point (CO2 with 0.1 %
// N2 at 63 bar, propane with 0.5 % ethane at 36 bar): the fluid was a gas from there up to the band; and where that
// search finds no dew point (CO2 with 0.5 % N2 at 70 bar): the band stayed the model's, and the fluid was a liquid
// above it, 1.5 K into CO2's gas. Closer to the critical pressure (72.2 bar) the model's two roots have nearly one
// Gibbs energy above the band, and the fluid was a liquid again from 0.6 K above its top, h falling by 69 kJ/kg. From
// 98 % of that pressure up the band is the model's, and lies a little beyond the compound's line, and Soave's bubble
// point, 8 K above the line, placed the fluid above the band as a liquid: h fell by some 70 kJ/kg from the band's top.
TEST_F(GasProperties, AGasOfNearlyOneCompoundCondensesNextToTheCompoundsOwnSaturationLine) {
  Build("CO2 with 0.1 % of nitrogen", {{"CO2", 0.999}, {"N2", 0.001}});
  Build("CO2 with 0.3 % of nitrogen", {{"CO2", 0.997}, {"N2", 0.003}});
  Build("CO2 with 0.5 % of nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("Propane with 0.5 % of ethane", {{"C3H8", 0.995}, {"C2H6", 0.005}});
  const struct {
    const char* fluid;
    int compound;
    double p;        // bar
    double gasFrom;  // K above the compound's line, from where the fluid is all gas
  } kIsobars[] = {{"CO2 with 0.1 % of nitrogen", kCO2, 10, 0},       {"CO2 with 0.1 % of nitrogen", kCO2, 40, 0},
                  {"CO2 with 0.1 % of nitrogen", kCO2, 60, 0},       {"CO2 with 0.1 % of nitrogen", kCO2, 63, 0},
                  {"CO2 with 0.1 % of nitrogen", kCO2, 70, 0},       {"CO2 with 0.5 % of nitrogen", kCO2, 20, 0},
                  {"CO2 with 0.5 % of nitrogen", kCO2, 55, 0},       {"CO2 with 0.5 % of nitrogen", kCO2, 60, 0},
                  {"CO2 with 0.5 % of nitrogen", kCO2, 70, 0},       {"CO2 with 0.5 % of nitrogen", kCO2, 72.2, 0},
                  {"CO2 with 0.5 % of nitrogen", kCO2, 72.28, 0},    {"CO2 with 0.5 % of nitrogen", kCO2, 72.3, 0},
                  {"CO2 with 0.3 % of nitrogen", kCO2, 72.3, 0.3},   {"CO2 with 0.3 % of nitrogen", kCO2, 72.5, 0.3},
                  {"Propane with 0.5 % of ethane", kPropane, 10, 0}, {"Propane with 0.5 % of ethane", kPropane, 30, 0},
                  {"Propane with 0.5 % of ethane", kPropane, 36, 0}};
  constexpr double kReach = 3.0, kStep = 0.01;  // K
  for (const auto& [fluid, compound, p, gasFrom] : kIsobars) {
    const Arg gas(fluid);
    const double tSaturated = tSatC(compound, p);
    double previous = HGas_(gas, p, tSaturated - kReach);
    for (double t = tSaturated - kReach + kStep; t <= tSaturated + kReach; t += kStep) {
      const double h = HGas_(gas, p, t);
      EXPECT_GT(h, previous) << fluid << " at " << p << " bar, " << t << " C";
      if (t > tSaturated + gasFrom) {
        EXPECT_EQ(XGas_(gas, p, t), 1.0) << fluid << " at " << p << " bar, " << t << " C";
      }
      previous = h;
    }
  }
}

// At the foot of the band next to the critical point, where Soave's search finds no bubble point, the split starts
// from Wilson's K values, which are trivial there, and took single states amid the liquid for a gas (CO2 with 1 % CH4
// at 62 bar and 21.9113 C: 97.3 kJ/kg over the liquid's -30.28).
TEST_F(GasProperties, TheLiquidAtTheFootOfTheBandOfNearlyOneCompoundStaysALiquid) {
  Build("CO2 with 1 % of methane", {{"CO2", 0.99}, {"CH4", 0.01}});
  const Arg fluid("CO2 with 1 % of methane");
  const struct {
    double p, t;  // bar, C
  } kStates[] = {{62, 21.9113}, {63, 22.606}, {64, 23.2956}, {65, 23.9885}};
  constexpr double kStep = 0.002;    // K
  constexpr double kMostRise = 0.1;  // kJ/kg over the step, some ten times the liquid's
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    EXPECT_EQ(XGas_(fluid, p, t), 0.0);
    EXPECT_NEAR(HGas_(fluid, p, t), HGas_(fluid, p, t - kStep), kMostRise);
  }
}

// The moved band of a fluid of nearly one compound next to the critical point, where the phase model's two roots and
// its split are hard to tell apart, along three isobars of each kind:
// - At the foot of the band of CO2 with 1.5 % N2 the model's split from Soave's K values ended on its liquid at one
//   state, and at the next, where its secant circled, Soave's own split stood, of up to 0.75 vapour, which the model's
//   tangent-plane test finds no instability for: h fell by up to 13 kJ/kg, by turns over thousandths of a kelvin.
// - Above that band the model has the liquid the stabler single phase over 2 K but for a patch of less than a tenth of
//   a kelvin at the band's top, which the look for a colder gas in steps of 0.1 K hit or missed: the fluid was a
//   liquid, 26 to 50 kJ/kg under the gas, by turns every tenth of a kelvin up to the gas beyond CO2's line.
// - The split's residual is so flat in the vapour fraction that within the search's tolerance the fraction lay some
//   0.01 off, and h jittered (CO2 with 1 % N2 at 66.94 bar, 25.979 C: x 0.943 and 0.911, h falling by 3.7 kJ/kg); the
//   search to a tighter residual can fail to settle (66.98 bar, 25.922 C).
TEST_F(GasProperties, TheMovedBandOfNearlyOneCompoundRunsSmoothlyNextToTheCriticalPoint) {
  Build("CO2 with 1.5 % of nitrogen", {{"CO2", 0.985}, {"N2", 0.015}});
  Build("CO2 with 1 % of nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  const struct {
    const char* fluid;
    double p, from, to, step;     // bar, C, C, K
    std::optional<double> phase;  // the vapour fraction throughout, if one phase
  } kIsobars[] = {{"CO2 with 1.5 % of nitrogen", 72.2, 26.5, 27.9, 0.005, 0.0},  // up to the model's own band
                  {"CO2 with 1.5 % of nitrogen", 72.25, 26.5, 27.9, 0.005, 0.0},
                  {"CO2 with 1.5 % of nitrogen", 72.2, 28.7, 31.0, 0.01, 1.0},  // from the band's top at 28.6 C
                  {"CO2 with 1.5 % of nitrogen", 72.25, 28.7, 31.0, 0.01, 1.0},
                  {"CO2 with 1 % of nitrogen", 66.94, 25.85, 26.05, 0.001, std::nullopt},
                  {"CO2 with 1 % of nitrogen", 66.98, 25.9, 25.95, 0.001, std::nullopt},
                  {"CO2 with 1 % of nitrogen", 67.9, 25.85, 26.05, 0.001, std::nullopt}};
  for (const auto& [name, p, from, to, step, phase] : kIsobars) {
    const Arg fluid(name);
    double previous = HGas_(fluid, p, from);
    for (double t = from + step; t <= to; t += step) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double h = HGas_(fluid, p, t);
      EXPECT_GT(h, previous);
      if (phase) {
        EXPECT_EQ(XGas_(fluid, p, t), *phase);
      }
      previous = h;
    }
  }
}

// Next to its dew point the band of CO2 with 1 % N2 is so narrow that its vapour fraction rises from 0.98 to 1 within
// 4 mK (1 bar, -87.75 C), and h by 2.4 kJ/kg per mK. The search by entropy ended on a thousandth of a kelvin with its
// target still up to 0.007 kJ/(kg K) away, a different end for entropies a trace apart: h jumped by up to 0.3 kJ/kg for
// 2e-6 kJ/(kg K) at 1 bar, and by 100 kJ/kg at 6.67 bar, where the state by (p, h) came back 0.1 K cold with x 0.3
// low. A state by (p, s) has that s, and a trace more of s gives a trace more of h, by T ds.
TEST_F(GasProperties, InTheNarrowBandNextToItsDewPointAGasOfNearlyOneCompoundFollowsTds) {
  NearlyPureFluids::Build();
  const Arg gas("CO2 with 1 % of nitrogen");
  const struct {
    double p, t;  // bar, C
  } kStates[] = {{1, -87.75}, {1, -87.748}, {3, -67.91}, {20.0 / 3, -50.0973}, {30, -5.4}};
  constexpr double kTrace = 2e-6;  // kJ/(kg K)
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 1e-5);
    EXPECT_NEAR(XGasph_(gas, p, h), XGas_(gas, p, t), 1e-5);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 1e-5);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 1e-3);
    double before = HGasps_(gas, p, s);
    for (int step = 1; step <= 4; ++step) {
      const double after = HGasps_(gas, p, s + step * kTrace);
      EXPECT_NEAR(SGasph_(gas, p, after), s + step * kTrace, 1e-6);
      EXPECT_NEAR(after - before, Kelvin(t) * kTrace, 1e-3) << "step " << step;
      before = after;
    }
  }
}

// The search by enthalpy or entropy across the band's edges: a value inside the flash's step at the band's vapour end,
// from a split with a trace of liquid to the gas, was taken for a gas and sought on the gas alone, which ended 6.5 mK
// into the band (1 bar); so was one the search found on the gas just above that end (20 bar); a value between the
// flashes at Soave's dew point and just above it, where the band reaches beyond that point, came back at the point
// itself (10 bar); next to the vapour end the chords crept and the search gave up (3 bar); and where Soave's bubble
// point lies colder than the mixtures have states, every state of the band was refused (2 bar). A natural gas at 5 bar
// steps by 0.06 kJ/kg where the flash begins to test its liquid below the bubble point, and a value inside the step
// came back 0.02 kJ/kg off. At the liquid end of the band of CO2 with 1.5 % N2 at 15 bar the flash splits the liquid
// below Soave's bubble point, and its split there lies under the liquid alone: a value between the two was taken for
// the liquid, 0.33 K cold. Each state by (p, h) has an entropy whose state by (p, s) is the same, and gives h back.
TEST_F(GasProperties, AStateInTwoPhasesHasItsEnthalpyAndItsEntropyAtTheEdgesOfTheFlash) {
  NearlyPureFluids::Build();
  Build("Natural gas", {{"CH4", 90}, {"C2H6", 5}, {"C3H8", 2}, {"n-C4H10", 1}, {"N2", 1}, {"CO2", 1}});
  Build("CO2 with 1.5 % of nitrogen", {{"CO2", 0.985}, {"N2", 0.015}});
  const struct {
    const char* fluid;
    double p, h;  // bar, kJ/kg
  } kStates[] = {{"CO2 with 0.5 % of nitrogen", 1, -70.5867},  {"CO2 with 0.5 % of nitrogen", 20, -50.5086},
                 {"CO2 with 0.5 % of nitrogen", 10, -187.94},  {"CO2 with 0.5 % of nitrogen", 3, -60.7787},
                 {"CO2 with 1 % of nitrogen", 2, -437.1},      {"Natural gas", 5, 51934.3155},
                 {"CO2 with 1.5 % of nitrogen", 15, -416.7172}};
  for (const auto& [fluid, p, h] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << h << " kJ/kg");
    const Arg gas(fluid);
    const double t = TGasph_(gas, p, h), s = SGasph_(gas, p, h), x = XGasph_(gas, p, h);
    EXPECT_NE(t, -9999);
    if (t == -9999) continue;
    EXPECT_GE(x, 0.0);
    EXPECT_LE(x, 1.0);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 1e-5);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 1e-3);
  }
}

// Just under 98 % of CO2's critical pressure the phase model's band of CO2 with 1.5 % N2 ends part-way down, where
// its gas reaches the composition at which the model's two roots are one; below that the search for the split stopped
// on phases of unequal fugacities, several of them close together, and the fluid passed between them over thousandths
// of a kelvin, h falling by up to 10.8 kJ/kg (72.25 bar, 28.37 C), and at the band's top by 0.5 kJ/kg (72.1 bar,
// 28.51 C); with 1.5 % CH4 by up to 4.6 kJ/kg (72.28 bar, 28.88 C). No split holds there and the gas is unstable: the
// fluid is its liquid up to where the band's own splits begin, and steps into them. Across the band h, s and the vapour
// fraction rise with t, h by T ds, across that step too.
TEST_F(GasProperties, WhereTheBandOfNearlyOneCompoundEndsPartWayTheFluidIsItsLiquid) {
  Build("CO2 with 1.5 % of nitrogen", {{"CO2", 0.985}, {"N2", 0.015}});
  Build("CO2 with 1.5 % of methane", {{"CO2", 0.985}, {"CH4", 0.015}});
  const struct {
    const char* fluid;
    double p, from, to;  // bar, C, C: from its liquid to its gas
  } kIsobars[] = {{"CO2 with 1.5 % of nitrogen", 72.1, 27.9, 28.7},
                  {"CO2 with 1.5 % of nitrogen", 72.15, 27.9, 28.7},
                  {"CO2 with 1.5 % of nitrogen", 72.2, 27.9, 28.7},
                  {"CO2 with 1.5 % of methane", 72.27, 28.5, 29.3},
                  {"CO2 with 1.5 % of methane", 72.28, 28.5, 29.3}};
  constexpr double kStep = 0.002;  // K
  for (const auto& [name, p, from, to] : kIsobars) {
    const Arg fluid(name);
    double h0 = HGas_(fluid, p, from), s0 = SGas_(fluid, p, from), x0 = XGas_(fluid, p, from);
    EXPECT_EQ(x0, 0.0) << name << " at " << p << " bar";
    for (double t = from + kStep; t <= to; t += kStep) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double h = HGas_(fluid, p, t), s = SGas_(fluid, p, t), x = XGas_(fluid, p, t);
      EXPECT_GT(h, h0);
      EXPECT_GT(s, s0);
      EXPECT_GE(x, x0);
      EXPECT_NEAR(h - h0, Kelvin(t - kStep / 2) * (s - s0), 0.02 * (h - h0));
      std::tie(h0, s0, x0) = std::tuple(h, s, x);
    }
    EXPECT_EQ(x0, 1.0) << name << " at " << p << " bar";
  }
}

// From 98 % of the compound's critical pressure up to it the phase model's saturation of the compound alone has ended,
// and its split of the fluid had no ground: CO2 with 0.5 % N2 at 72.4 bar split again amid its gas (h falling by 20.8
// kJ/kg at 30.80 C), with 1 % N2 at 72.3 to 72.5 bar and 1 % CH4 at 72.4 bar the split came and went over hundredths
// of a kelvin, and from 73.2 bar the fluid passed from its liquid to its gas at the mixture's pseudo-critical
// temperature, where the gas, CO2's saturated vapour continued far below its line, lay up to 27 kJ/kg under the
// liquid; just above CO2's critical pressure that gas took CO2's own gas where it appears, 0.03 K under Tc, and h
// stepped up and down by up to 11.6 kJ/kg. The fluid is now the phase of less Gibbs energy, and steps from its liquid
// to its gas where those cross, as CO2 alone does at its line: h and s rise with t, across the step by dh = T ds, and a
// state of (p, h) inside it holds both phases side by side in the shares of the lever rule. Far below the line, where
// the continued gas has less Gibbs energy than the liquid again, the fluid stays a liquid.
TEST_F(GasProperties, AFluidOfNearlyOneCompoundStepsFromLiquidToGasNextToTheCompoundsCriticalPressure) {
  Build("CO2 with 0.5 % of nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with 1 % of nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  Build("CO2 with 1 % of methane", {{"CO2", 0.99}, {"CH4", 0.01}});
  const struct {
    const char* fluid;
    double p, from, to;  // bar, C
    bool steps;          // from liquid to gas, else it runs from one into the other at Tc, above pc
  } kIsobars[] = {
      {"CO2 with 0.5 % of nitrogen", 72.4, 29.9, 31.1, true}, {"CO2 with 0.5 % of nitrogen", 72.61, 29.9, 30.5, true},
      {"CO2 with 0.5 % of nitrogen", 73.7, 29.9, 31.1, true}, {"CO2 with 0.5 % of nitrogen", 73.8, 30.6, 31.1, false},
      {"CO2 with 1 % of nitrogen", 72.4, 28.1, 30.4, true},   {"CO2 with 1 % of nitrogen", 73.5, 28.9, 31.1, true},
      {"CO2 with 1 % of methane", 72.47, 28.4, 30.8, true},   {"CO2 with 1 % of methane", 73.6, 29.4, 31.1, true}};
  constexpr double kStep = 0.002;    // K
  constexpr double kFarBelow = 8.0;  // K; the gas continued from saturation has less Gibbs energy there again
  for (const auto& [fluid, p, from, to, steps] : kIsobars) {
    const Arg gas(fluid);
    EXPECT_EQ(XGas_(gas, p, from - kFarBelow), 0.0) << fluid << " at " << p << " bar";
    EXPECT_LT(HGas_(gas, p, from - kFarBelow), HGas_(gas, p, from)) << fluid << " at " << p << " bar";
    double h0 = HGas_(gas, p, from), s0 = SGas_(gas, p, from), x0 = XGas_(gas, p, from);
    std::optional<double> stepAt;
    double hLiquid = 0.0, hGas = 0.0;
    for (double t = from + kStep; t <= to; t += kStep) {
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << t << " C");
      const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), x = XGas_(gas, p, t);
      EXPECT_GT(h, h0);
      EXPECT_GT(s, s0);
      EXPECT_NEAR(h - h0, Kelvin(t - kStep / 2) * (s - s0), 0.02 * (h - h0));
      if (x0 == 0.0 && x == 1.0) std::tie(stepAt, hLiquid, hGas) = std::tuple(t, h0, h);
      std::tie(h0, s0, x0) = std::tuple(h, s, x);
    }
    if (!steps) continue;
    if (!stepAt) {
      ADD_FAILURE() << fluid << " at " << p << " bar steps nowhere from its liquid to its gas";
      continue;
    }
    for (const double x : {0.1, 0.5, 0.9}) {
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, x = " << x);
      const double h = hLiquid + x * (hGas - hLiquid);
      EXPECT_NEAR(TGasph_(gas, p, h), *stepAt, kStep);
      EXPECT_NEAR(XGasph_(gas, p, h), x, 0.01);
      EXPECT_NEAR(HGasps_(gas, p, SGasph_(gas, p, h)), h, 0.01);
    }
  }
}

// Next to the compound's critical point the incipient liquid of Soave's dew point can come close to the gas itself,
// and the residual of the search dip towards 0 kelvins away from the root, or run onto the gas, where the residual is
// 0 too: the dew point was taken there, under the fluid's own bubble point (CO2 with 0.5 % N2 at 62 bar: 19.86 C,
// 3.3 K under CO2's line; at 68 bar 24.15 C, 3.1 K under it). It lies next to the compound's line, a little below it,
// and above the bubble point.
TEST_F(GasProperties, TheDewPointOfNearlyOneCompoundLiesNextToTheCompoundsOwnSaturationLine) {
  NearlyPureFluids::Build();
  Build("CO2 with a trace of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("CO2 with 100 ppm of nitrogen", {{"CO2", 1 - 1e-4}, {"N2", 1e-4}});
  constexpr double kReach = 150.0;  // K, times the fraction of the other compound
  const NearlyPureState kStates[] = {
      {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 62},       {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 62.2},
      {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 64},       {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 65},
      {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 66},       {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 68},
      {"CO2 with 0.1 % of nitrogen", kCO2, 0.001, 64.5},     {"CO2 with 1 % of nitrogen", kCO2, 0.01, 64},
      {"CO2 with 1 % of nitrogen", kCO2, 0.01, 66},          {"Propane with 0.5 % of ethane", kPropane, 0.005, 37},
      {"Propane with 0.5 % of ethane", kPropane, 0.005, 39}, {"CO2 with a trace of nitrogen", kCO2, 1e-6, 67.3},
      {"CO2 with 100 ppm of nitrogen", kCO2, 1e-4, 65.9},    {"CO2 with 0.1 % of nitrogen", kCO2, 0.001, 63.5}};
  for (const auto& [fluid, compound, others, p] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar");
    const Arg gas(fluid);
    const double dew = TGasDew_(gas, p), own = tSatC(compound, p), bubble = TGasBubble_(gas, p);
    EXPECT_LT(dew, own);
    EXPECT_GT(dew, own - kReach * others);
    if (bubble != -9999) {
      EXPECT_GE(dew, bubble);
    }
  }
}

// A gas of nearly one compound reaches its dew point by pressure where it does by temperature: just above its
// compound's saturation pressure, which a trace of a lighter compound raises by about its fraction. With another
// model's coefficients for the gas than for its liquid, the dew pressure lay 1 to 4 % under the compound's own, and
// next to the critical point, where the search from the compound's line met only the gas, it still did.
TEST_F(GasProperties, TheDewPressureOfNearlyOneCompoundIsThePressureOfItsDewTemperature) {
  NearlyPureFluids::Build();
  Build("CO2 with a trace of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  constexpr double kRise = 3.0;  // the largest rise over the compound's pressure, times the fraction of the other
  const NearlyPureState kStates[] = {
      {"CO2 with a trace of nitrogen", kCO2, 1e-6, 25},      {"CO2 with a trace of nitrogen", kCO2, 1e-6, 60},
      {"CO2 with 0.1 % of nitrogen", kCO2, 0.001, 45},       {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 20},
      {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 61},       {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 65},
      {"CO2 with 1 % of nitrogen", kCO2, 0.01, 50},          {"Propane with 0.5 % of ethane", kPropane, 0.005, 10},
      {"Propane with 0.5 % of ethane", kPropane, 0.005, 30}, {"CO2 with 0.5 % of nitrogen", kCO2, 0.005, 70.5},
      {"CO2 with 1 % of nitrogen", kCO2, 0.01, 71}};
  for (const auto& [fluid, compound, others, p] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar");
    const Arg gas(fluid);
    const double dew = TGasDew_(gas, p);
    const double pressure = pGasDew_(gas, dew), own = pSatC(compound, dew);
    EXPECT_NEAR(pressure, p, 0.01);
    EXPECT_GT(pressure, own);
    EXPECT_LT(pressure, own * (1.0 + kRise * others));
  }
}

// Within a few kelvins of the compound's critical point Soave's search for the dew pressure, started on the compound's
// line, can run onto the gas itself, or end on a root whose phases the test of the K values calls alike. The dew
// pressure of the other fugacities then stood in, 0.2 to 0.3 bar under that of the dew temperature (methane with
// 0.5 % ethane from 40.5 bar, whose heavier trace puts the root under the line; propane with 0.5 % ethane from 40.9).
// And where the gas's saturation changes but slowly with t, the dew temperature's tolerance spans up to half a
// kelvin: propane with 0.5 % ethane at 36 bar came out 0.55 K under Soave's dew point and the flash's, CO2 with 0.1 %
// N2 at 63 bar 0.44 K, their dew pressures 0.35 and 0.62 bar low. Both searches are settled onto the root, so that
// each gives the other back within 1e-4 bar, where their own tolerances left up to 2.2e-4. Where the temperature's
// search meets only the gas (CO2 with 1 ppm N2 from 71.25 bar) but the pressure's holds Soave's liquid, the dew
// temperature is the one whose dew pressure is p; it was refused.
TEST_F(GasProperties, TheDewPressureOfNearlyOneCompoundIsThatOfItsDewTemperatureNextToTheCriticalPoint) {
  NearlyPureFluids::Build();
  Build("Methane with 0.5 % of ethane", {{"CH4", 0.995}, {"C2H6", 0.005}});
  Build("CO2 with a trace of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  const struct {
    const char* fluid;
    double p;  // bar
  } kStates[] = {{"Methane with 0.5 % of ethane", 41},    {"Methane with 0.5 % of ethane", 43},
                 {"Methane with 0.5 % of ethane", 44.75}, {"Propane with 0.5 % of ethane", 41.25},
                 {"Propane with 0.5 % of ethane", 36},    {"CO2 with 0.1 % of nitrogen", 63},
                 {"CO2 with 1 % of nitrogen", 68.75},     {"CO2 with a trace of nitrogen", 72},
                 {"CO2 with 0.1 % of nitrogen", 72.5},    {"Propane with 0.5 % of ethane", 41.5}};
  for (const auto& [fluid, p] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar");
    const Arg gas(fluid);
    EXPECT_NEAR(pGasDew_(gas, TGasDew_(gas, p)), p, 1e-4);
  }
}

// Within a kelvin or two of the compound's critical point Soave's liquid exists only in a band of a few tenths of a
// percent of the pressure, where the starts 0.5 % apart missed it, and the dew pressure of the other fugacities stood
// in: up to 0.9 bar under CO2's own line for CO2 with 0.1 % N2, falling as t rose for CO2 with 0.5 % N2 at 30.5 to
// 30.75 C, a step of 0.43 bar for propane with 0.5 % ethane at 96 C. The dew pressure is now Soave's root, sought
// from starts also between those, or refused.
TEST_F(GasProperties, NextToTheCriticalPointTheDewPressureOfNearlyOneCompoundIsSoavesOrNone) {
  NearlyPureFluids::Build();
  // Soave's equation with CO2's and nitrogen's critical data, acentric factors and interaction parameter, solved for
  // the pressure at which the gas is saturated with a liquid of its own: bar.
  const struct {
    const char* fluid;
    double t, soave;
  } kFound[] = {{"CO2 with 0.1 % of nitrogen", 30, 72.367}, {"CO2 with 0.1 % of nitrogen", 30.25, 72.768}};
  for (const auto& [fluid, t, soave] : kFound) {
    EXPECT_NEAR(pGasDew_(Arg(fluid), t), soave, 0.02) << fluid << " at " << t << " C";
  }
  const struct {
    const char* fluid;
    double t;
  } kRefused[] = {{"CO2 with 0.5 % of nitrogen", 30.75}, {"Propane with 0.5 % of ethane", 96}};
  for (const auto& [fluid, t] : kRefused) EXPECT_EQ(pGasDew_(Arg(fluid), t), -9999) << fluid << " at " << t << " C";
}

// Next to the critical region the incipient liquid at the first start of the dew temperature search, hotter than the
// dew point, can run onto the gas itself, and the search then ended on that trivial solution, 3 to 4 K hot (ethane
// and propane 50/50 at 36.5 to 39.5 bar, the LPG at 29.5 to 36.5 bar, methane with 0.5 % ethane at 35 to 39.5 bar).
// The dew point is sought colder, and lies where the flash begins to condense the gas.
TEST_F(GasProperties, TheDewTemperatureNextToTheCriticalRegionIsWhereTheFlashCondenses) {
  Build("Ethane and propane", {{"C2H6", 0.5}, {"C3H8", 0.5}});
  Build("LPG", {{"C3H8", 0.7}, {"n-C4H10", 0.2}, {"i-C4H10", 0.1}});
  Build("Methane with 0.5 % of ethane", {{"CH4", 0.995}, {"C2H6", 0.005}});
  const struct {
    const char* fluid;
    double p;  // bar
  } kStates[] = {{"Ethane and propane", 37},           {"Ethane and propane", 39.5},        {"LPG", 30}, {"LPG", 35},
                 {"Methane with 0.5 % of ethane", 36}, {"Methane with 0.5 % of ethane", 39}};
  constexpr double kModels = 1.0;  // K, between Soave's dew point and the flash's
  for (const auto& [fluid, p] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar");
    const Arg gas(fluid);
    const double dew = TGasDew_(gas, p);
    EXPECT_LT(XGas_(gas, p, dew - kModels), 1.0);
    EXPECT_EQ(XGas_(gas, p, dew + kModels), 1.0);
  }
}

// Where the incipient liquid runs onto the gas at every start, within a kelvin or two of the compound's critical point,
// there is no dew point to give: the search's end on the gas itself lay up to 0.3 K under the compound's line or off
// the run of its neighbours.
TEST_F(GasProperties, ADewTemperatureWhoseSearchFindsOnlyTheGasIsRefused) {
  NearlyPureFluids::Build();
  Build("CO2 with a trace of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  const NearlyPureState kStates[] = {{"Propane with 0.5 % of ethane", kPropane, 0.005, 42},
                                     {"CO2 with a trace of nitrogen", kCO2, 1e-6, 73},
                                     {"CO2 with 0.1 % of nitrogen", kCO2, 0.001, 73}};
  for (const auto& [fluid, compound, others, p] : kStates) {
    EXPECT_EQ(TGasDew_(Arg(fluid), p), -9999) << fluid << " at " << p << " bar";
  }
}

// A liquid of nearly one compound boils at Raoult's temperature, but its bubble pressure came from Soave's search with
// the other fugacities of the pressure: 4 % under the compound's own line with 1 ppm of N2 in CO2, and not the
// pressure of its bubble temperature (1.5 % under it for propane with 0.5 % ethane at 10 bar). Raoult's search could
// also run onto a second root above the compound's critical temperature (CO2 with 0.5 % N2 at 70 bar: 37.3 C, where
// CO2 boils at 28.7 C).
TEST_F(GasProperties, ALiquidOfNearlyOneCompoundBoilsAtThePressureOfItsBubbleTemperature) {
  NearlyPureFluids::Build();
  Build("CO2 with a trace of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Methane with 0.5 % of ethane", {{"CH4", 0.995}, {"C2H6", 0.005}});
  const struct {
    const char* fluid;
    double p;  // bar
  } kStates[] = {{"CO2 with a trace of nitrogen", 30}, {"CO2 with 0.5 % of nitrogen", 60},
                 {"CO2 with 0.5 % of nitrogen", 70},   {"Propane with 0.5 % of ethane", 10},
                 {"Propane with 0.5 % of ethane", 40}, {"Methane with 0.5 % of ethane", 45}};
  for (const auto& [fluid, p] : kStates) {
    const Arg liquid(fluid);
    EXPECT_NEAR(pGasBubble_(liquid, TGasBubble_(liquid, p)), p, 1e-4) << fluid << " at " << p << " bar";
  }
  for (const double t : {-5.0, 20.0}) {
    EXPECT_NEAR(pGasBubble_(Arg("CO2 with a trace of nitrogen"), t), pSatC(kCO2, t), 1e-3) << t << " C";
  }
}

// A liquid of nearly one compound boils at Raoult's temperature, which beyond the compound's critical point is read
// off a pseudo vapour pressure: 9 to 11 K above the compound's line, and on to any pressure (propane with 0.5 % ethane
// 107.4 C at 43 bar, 114.9 C at 50 bar; CO2 with 0.5 % N2 47.5 C at 90 bar).
TEST_F(GasProperties, ALiquidOfNearlyOneCompoundHasNoBubblePointBeyondTheCompoundsCriticalPoint) {
  NearlyPureFluids::Build();
  const struct {
    const char* fluid;
    double p;  // bar
  } kStates[] = {
      {"Propane with 0.5 % of ethane", 43}, {"Propane with 0.5 % of ethane", 50}, {"CO2 with 0.5 % of nitrogen", 90}};
  for (const auto& [fluid, p] : kStates) EXPECT_EQ(TGasBubble_(Arg(fluid), p), -9999) << fluid << " at " << p << " bar";
  EXPECT_NEAR(TGasBubble_(Arg("Propane with 0.5 % of ethane"), 40), tSatC(kPropane, 40), 1.0);
}

// Next to its compound's critical point a fluid of nearly one compound takes the compound's own steep rise of h, less
// that of the model for the compound alone at the fluid's reduced state: at the fluid's temperature instead, where
// the model's tables for the two have their rows a kelvin apart, h fell as t rose. Where the compound's side fails
// just below its critical temperature, the other side stands in.
TEST_F(GasProperties, TheEnthalpyOfAFluidOfNearlyOneCompoundRisesWithItsTemperatureNextToTheCriticalPoint) {
  Build("CO2 with nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with more nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  Build("Methane with ethane", {{"CH4", 0.99}, {"C2H6", 0.01}});
  const Isobar kIsobars[] = {{"CO2 with nitrogen", 70, 27, 35},
                             {"CO2 with nitrogen", 72, 27, 35},
                             {"CO2 with more nitrogen", 72, 27, 31},
                             {"CO2 with more nitrogen", 76, 29.5, 31},
                             {"Methane with ethane", 50, -86, -82}};
  AlongIsobarsInOnePhase(kIsobars, [](const Arg&, double, double, double, double dh) { EXPECT_GT(dh, 0.0); });
}

// Where it takes a share of the compound's own properties, next to where the compound alone would be liquid or
// below its critical temperature above its critical pressure, a gas of nearly one compound is still found again; so
// is it just under the compound's critical pressure, where Soave's search finds no dew point and the model's split
// comes and goes.
TEST_F(GasProperties, TheInversesOfAGasOfNearlyOneCompoundFindItsState) {
  Build("CO2 with water", {{"CO2", 0.995}, {"H2O", 0.005}});
  Build("CO2 with nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with a trace", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("CO2 with more nitrogen", {{"CO2", 0.99}, {"N2", 0.01}});
  Build("CO2 with less nitrogen", {{"CO2", 0.997}, {"N2", 0.003}});
  const NamedState kStates[] = {{"CO2 with water", 100, 33},
                                {"CO2 with water", 100, 38},
                                {"CO2 with nitrogen", 200, 30},
                                {"CO2 with nitrogen", 200, 31},
                                {"CO2 with nitrogen", 100, 30},
                                {"CO2 with a trace", 70, 35},
                                {"CO2 with more nitrogen", 40, -40},
                                {"CO2 with nitrogen", 70, 28.3},
                                {"CO2 with nitrogen", 71, 29.5},
                                {"CO2 with more nitrogen", 72.4, 28.5},
                                {"CO2 with less nitrogen", 72.3, 30.25},
                                {"CO2 with less nitrogen", 72.4, 30.35},
                                {"CO2 with nitrogen", 73.02, 30.14},
                                {"CO2 with nitrogen", 73.8, 30.5},
                                {"CO2 with nitrogen", 75, 30.6}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), v = VGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 0.01);
    EXPECT_NEAR(pGasvt_(gas, v, t), p, 1e-3 * p);
  });
}

// Under pressure the water of a gas rich in steam lies beyond the saturation line of the steam tables, whose share the
// gas then continues along the isobar: dh = T ds still holds there, on steps of 1 K.
TEST_F(GasProperties, AGasRichInSteamIsOneFluidBeyondTheSaturationOfItsWater) {
  Build("Steam and CO2", {{"H2O", 0.7}, {"CO2", 0.3}});
  Build("Steam and more CO2", {{"H2O", 0.8}, {"CO2", 0.2}});
  for (const char* name : {"Steam and CO2", "Steam and more CO2"}) {
    const Arg gas(name);
    for (const double p : {150.0, 200.0}) {
      for (double t = 300; t <= 360; ++t) {
        SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
        if (!(XGas_(gas, p, t) == 1.0)) continue;
        const double dh = HGas_(gas, p, t + 1) - HGas_(gas, p, t);
        EXPECT_NEAR(dh, Kelvin(t + 0.5) * (SGas_(gas, p, t + 1) - SGas_(gas, p, t)), 2e-3 * dh);
      }
    }
  }
}

// In two phases dh - T ds and dg - v dp are what the condensing water takes over from the gas's chemical potential to
// the liquid's, which the equilibrium makes equal. They vanish where the gas's properties are those of the route that
// its fugacities come from, also where its vapour has kept only some hundred ppm of its water, as at high pressure.
TEST_F(GasProperties, AHumidGasThatCondensesAtHighPressureHoldsTheThermodynamicIdentities) {
  Build("Humid air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 3}});
  Build("Flue gas", {{"N2", 71.5}, {"O2", 2.5}, {"Ar", 0.9}, {"CO2", 8.1}, {"H2O", 17}});
  Build("Biogas", {{"CH4", 60}, {"CO2", 40}, {"H2O", 3}});
  const NamedState kStates[] = {{"Humid air", 200, 31}, {"Humid air", 200, 26}, {"Humid air", 50, 18},
                                {"Flue gas", 200, 31},  {"Flue gas", 50, 18},   {"Biogas", 200, 32},
                                {"Biogas", 100, 21}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ASSERT_LT(XGas_(gas, p, t + 1), 1) << "holds condensate";
    const double dh = HGas_(gas, p, t + 1) - HGas_(gas, p, t);
    EXPECT_NEAR(dh, Kelvin(t + 0.5) * (SGas_(gas, p, t + 1) - SGas_(gas, p, t)), 2e-3 * dh);
    const double dp = 0.01 * p, T = Kelvin(t);
    const auto g = [&](double at) { return HGas_(gas, at, t) - T * SGas_(gas, at, t); };
    const double vdp = 100 * dp * (VGas_(gas, p, t) + VGas_(gas, p + dp, t)) / 2;  // kJ/kg
    EXPECT_NEAR(g(p + dp) - g(p), vdp, 2e-3 * vdp);
  });
}

// A vessel of a solution holds its state in every phase: its liquid, whose pressure is sought on the liquid's own
// volume and whose temperature first on the liquid alone; a liquid with a little vapour over it next to its bubble
// point; its two phases; and its gas. Sour water at 90 bar, 290 C, 96 bar, 276 C and 110 bar, 285 C lies below
// pressures at which its flash gives no state (from 110.3 bar at 285 C), which the search from its dew point must not
// pass into. The hot liquid's volume hardly moves with its pressure while its energy does, by 0.26 kJ/kg per bar at
// 145 bar and 275 C: a liquid that meets the volume only to the fill's tolerance there lies 0.05 bar and 0.014 kJ/kg
// off.
TEST_F(GasProperties, AVesselOfASolutionGivesBackItsState) {
  Build("Sour water", {{"H2O", 95}, {"NH3", 3}, {"H2S", 1}, {"CO2", 1}});
  Build("Carbamate", {{"H2O", 96}, {"NH3", 2}, {"CO2", 2}});
  const NamedState kStates[] = {{"Sour water", 20, 80},     {"Sour water", 1.01325, 10}, {"Sour water", 2, 90},
                                {"Sour water", 5, 120},     {"Sour water", 5, 200},      {"Sour water", 90, 290},
                                {"Sour water", 96, 276},    {"Sour water", 110, 285},    {"Carbamate", 70, 120},
                                {"Carbamate", 10, 90},      {"Carbamate", 5, 140},       {"Carbamate", 2, 150},
                                {"Sour water", 192.5, 250}, {"Sour water", 145, 275},    {"Carbamate", 190, 240}};
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg, that of the searches
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double v = VGas_(gas, p, t), u = UGas_(gas, p, t), x = XGas_(gas, p, t);
    EXPECT_NEAR(UGasvt_(gas, v, t), u, kEnergyTolerance);
    // The volume of a liquid hardly moves with its pressure: the fill meets it to 1e-5, some 0.2 bar. That of a vessel
    // with vapour in it does.
    EXPECT_NEAR(pGasvt_(gas, v, t), p, x > 0 ? 1e-4 * p : 0.3) << "x " << x;
    const double found = TGasvu_(gas, v, u);
    EXPECT_NEAR(found, t, 0.01);
    EXPECT_NEAR(UGasvt_(gas, v, found), u, kEnergyTolerance);
  });
}

// A dense dry fluid, whose volume falls nearly twice as fast as an ideal gas's with the pressure, is found in its
// vessel too, where the pressure iteration of its trials swings for longer than it may.
TEST_F(GasProperties, AVesselOfADenseDryFluidFindsItsTemperature) {
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  Build("Moist natural gas",
        {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}, {"H2O", 0.01}});
  Build("CO2 with nitrogen", {{"CO2", 0.7}, {"N2", 0.3}});
  Build("CO2 with a trace", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  const NamedState kStates[] = {
      {"Natural gas", 150, -50},       {"Natural gas", 80, -40},       {"Moist natural gas", 150, -60},
      {"Moist natural gas", 200, -40}, {"CO2 with nitrogen", 40, -30}, {"CO2 with a trace", 40, -10},
      {"CO2 with a trace", 100, 60},   {"Natural gas", 200, -10},      {"Natural gas", 200, 10}};
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg, that of the search
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double v = VGas_(gas, p, t), u = UGas_(gas, p, t), found = TGasvu_(gas, v, u);
    EXPECT_NEAR(found, t, 0.02);
    // The search of a gas fills the vessel on an iteration of its own: the answer holds the energy in the vessel
    // itself.
    EXPECT_NEAR(UGasvt_(gas, v, found), u, kEnergyTolerance);
  });
}

// Where the natural gas's liquid steps in its fugacity coefficient of N2, the residual of a trial of the split's
// secant depends on the side from which its K values came. The last trials of the two signs can end the wrong way
// round, a ten-millionth of the vapour fraction apart: at 20 bar, -106.053 C, Soave's split stood in then, h 1.8 kJ/kg
// above the states a thousandth of a kelvin to either side and found again 0.11 K warmer, and the vessel of the state
// at -106.14 C was refused. Below the bubble point the secant of the liquid's test can circle a jump of the residual
// just beyond the root: at 19.46 bar, -107.27 C, the fluid was its liquid, 9.6 kJ/kg under the splits beside it.
TEST_F(GasProperties, NaturalGasSplitsAsItsNeighboursDoWhereItsSecantMissesTheRoot) {
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  const Arg gas("Natural gas");
  const struct {
    double p, t, dt;
  } kStates[] = {{20, -106.053, 0.001},
                 {20, -106.052, 0.001},
                 {20, -106.048, 0.001},
                 {19.46, -107.27, 0.01},
                 {19.46, -107.25, 0.01}};
  for (const auto& [p, t, dt] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = HGas_(gas, p, t);
    EXPECT_GT(h, HGas_(gas, p, t - dt));
    EXPECT_LT(h, HGas_(gas, p, t + dt));
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01);
    EXPECT_NEAR(TGasps_(gas, p, SGas_(gas, p, t)), t, 0.01);
  }
  const double v = VGas_(gas, 20, -106.14), u = UGas_(gas, 20, -106.14);
  EXPECT_NEAR(TGasvu_(gas, v, u), -106.14, 0.01);
}

// Amid Soave's band of the natural gas at 13 to 20 bar, where the flash steps between splits at single states, the
// search on the flash that goes on past a thousandth of a kelvin can spend the call's work before it resolves the step:
// the state it had reached there, which gives back the temperature within a few millikelvin, was refused instead.
TEST_F(GasProperties, NaturalGasIsFoundByItsEnthalpyAndEntropyWhereItsFlashStepsBetweenSplits) {
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  const NamedState kStates[] = {{"Natural gas", 14.5, -109.45},
                                {"Natural gas", 16, -108.1},
                                {"Natural gas", 17, -106.9},
                                {"Natural gas", 18, -106.2}};
  AtEachState(kStates, [&](const Arg& fluid, double p, double t) {
    EXPECT_NEAR(TGasph_(fluid, p, HGas_(fluid, p, t)), t, 0.01);
    EXPECT_NEAR(TGasps_(fluid, p, SGas_(fluid, p, t)), t, 0.01);
  });
}

// Where the flash steps between splits at single states more finely than the search on it can part within the call's
// work, a value inside such a step is held by the splits on either side of it, in the shares that give it. Methane 50,
// ethane 40, N2 10 at 6.5 bar was found at the state that the search had reached, whose enthalpy or entropy lay up to
// some 0.02 kJ/kg (as T ds) off the value, and the natural gas at 19 bar by its entropy, and at 19.5 bar by its
// enthalpy, was refused. Along an isobar dh = T ds, so the state at the enthalpy of a state has that state's entropy,
// to the tolerance on h over T.
TEST_F(GasProperties, AValueInAStepOfTheFlashBetweenSplitsIsHeldByTheSplitsOnEitherSide) {
  Build("Ternary", {{"CH4", 50}, {"C2H6", 40}, {"N2", 10}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  constexpr double kEnthalpy = 0.01;  // kJ/kg
  const NamedState kStates[] = {{"Ternary", 6.5, -149.84}, {"Ternary", 6.5, -149.46},    {"Ternary", 6.5, -149.35},
                                {"Ternary", 6.5, -149.3},  {"Natural gas", 19, -106.05}, {"Natural gas", 19.5, -105.6}};
  AtEachState(kStates, [&](const Arg& fluid, double p, double t) {
    const double h = HGas_(fluid, p, t), s = SGas_(fluid, p, t);
    EXPECT_NEAR(TGasph_(fluid, p, h), t, 0.005);
    EXPECT_NEAR(TGasps_(fluid, p, s), t, 0.005);
    EXPECT_NEAR(SGasph_(fluid, p, h), s, kEnthalpy / Kelvin(t));
    EXPECT_NEAR(HGasps_(fluid, p, s), h, kEnthalpy);
  });
}

// Next to its critical point a trial of the split's secant can take K values so far from settled that its residual is
// none of its vapour fraction, and the secant stopped on it: CH4 with 20 % C3H8 at 43 bar, -73.71 C, at 1.00 % of
// vapour for 0.76 %, h 0.35 kJ/kg above the state a thousandth of a kelvin warmer, and at 46 bar, -70.618 C, 1.6 kJ/kg,
// found again 0.09 K off. Within the secant's tolerance on its residual the split of the states beside them lies a
// little off still, a few hundredths of a kJ/kg.
TEST_F(GasProperties, MethaneWithPropaneKeepsWarmingJustAboveItsBubblePoint) {
  Build("Methane with propane", {{"CH4", 80}, {"C3H8", 20}});
  const Arg gas("Methane with propane");
  const struct {
    double p, t, dt;
  } kStates[] = {{43, -73.71, 0.001},  {46, -70.873, 0.001},  {46, -70.618, 0.001},
                 {47, -69.963, 0.001}, {45.2, -71.57, 0.005}, {48.5, -68.52, 0.005}};
  constexpr double kFall = 0.05;  // kJ/kg, that the tolerance on the residual leaves
  for (const auto& [p, t, dt] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = HGas_(gas, p, t);
    EXPECT_GT(h, HGas_(gas, p, t - dt) - kFall);
    EXPECT_LT(h, HGas_(gas, p, t + dt) + kFall);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01);
  }
}

// A trace of nitrogen changes a vessel of CO2 by a trace. Its flash goes from the liquid to the gas within a bracket as
// narrow as it can tell, where the vessel took the mean of their vapour fractions (u 120 kJ/kg high at -16 C) or was
// refused; and over the phase model's bubble volume, which lies a bar below where CO2 boils, it took the bubble point
// for a liquid compressed to 37.7 bar (at -10.25 C).
//
// Its phase model's dew point is no guide to where it boils either: the model found none at single temperatures, so
// that a vessel with a few per cent of vapour was refused (0.0013 m3/kg at 2.75 and 19.25 C), and next to CO2's
// critical point the flash splits over a sliver of pressure at that dew point, which the vessel took for its state (at
// 0.005 m3/kg and 24.7 C u -187.7 kJ/kg for -106.7 of a gas). And where the vessel holds its liquid and its gas side by
// side, its temperature is found on its own energy, not on that of the flash at its pressure, which is one side alone
// (0.004 m3/kg at -50 C came back at -39.3 C).
TEST_F(GasProperties, AVesselOfNearlyOneCompoundHoldsWhatTheCompoundAloneWould) {
  Build("CO2", {{"CO2", 1}});
  Build("CO2 with a trace", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  const Arg pure("CO2"), traced("CO2 with a trace");
  const struct {
    double v, from, to, step;                       // m3/kg, C
  } kIsochores[] = {{0.0010068715, -18, -8, 0.25},  // two phases with little vapour below -11.6 C, a liquid above
                    {0.0013, 2.7, 2.85, 0.05},
                    {0.0013, 19.2, 19.7, 0.05},
                    {0.005, 24.6, 24.95, 0.05}};
  for (const auto& [v, from, to, step] : kIsochores) {
    for (double t = from; t <= to + step / 2; t += step) {
      SCOPED_TRACE(testing::Message() << v << " m3/kg, " << t << " C");
      EXPECT_NEAR(UGasvt_(traced, v, t), UGasvt_(pure, v, t), 0.5);
      EXPECT_NEAR(pGasvt_(traced, v, t), pGasvt_(pure, v, t), 0.01);
    }
  }
  for (const double v : {0.0015849, 0.0039811, 0.01}) {
    for (const double t : {-75.0, -50.0, -25.0}) {
      EXPECT_NEAR(TGasvu_(traced, v, UGasvt_(traced, v, t)), t, 0.02) << v << " m3/kg, " << t << " C";
    }
  }
}

// Such a fluid's phase model has its dew point above the compound's vapour pressure next to the critical point (with 1
// ppm of nitrogen by 0.12 bar at 71 bar), and the vessel of its liquid between the two was filled at that dew point, up
// to 0.17 % off in pressure and 0.33 kJ/kg in energy. Within about a kelvin below the critical temperature, from just
// below the critical pressure up, the compound's own liquid volume rises with the pressure over part of an isotherm,
// so that a volume there belongs to more than one pressure: the vessel took one of them, up to 1.2 % off, where the
// compound alone refuses the volume, and refuses it now too; so does the vessel of CO2 with 0.5 % N2, whose liquid is
// taken as CO2's there (73.8 bar, 30.7 C: 74.38 bar).
TEST_F(GasProperties, AVesselOfOneCompoundButForATraceHasItsStatesPressureOrNone) {
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("CO2 with 0.5 % of nitrogen", {{"CO2", 0.995}, {"N2", 0.005}});
  Build("CO2 with 100 ppm of nitrogen", {{"CO2", 1 - 1e-4}, {"N2", 1e-4}});
  Build("CO2 with 1 ppm of methane", {{"CO2", 1 - 1e-6}, {"CH4", 1e-6}});
  const struct {
    const char* fluid;
    double p, from, to;  // bar, C
    bool answered;       // whether every state comes back
  } kIsobars[] = {{"CO2 with 1 ppm of nitrogen", 71, 29.28, 29.33, true},
                  {"CO2 with 100 ppm of nitrogen", 72, 29.9, 29.94, true},
                  // Liquids on CO2's line, filled from its dew point by a walk that ends across the jump to the
                  // liquid: the vessel held half of each, 60 kJ/kg high.
                  {"CO2 with 1 ppm of methane", 62.75, 23.7188, 23.7188, true},
                  {"CO2 with 1 ppm of methane", 66, 25.9578, 25.9578, true},
                  {"CO2 with 1 ppm of nitrogen", 73.75, 30.85, 30.99, false},
                  {"CO2 with 1 ppm of nitrogen", 74, 30.4, 30.95, false},
                  {"CO2 with 100 ppm of nitrogen", 74.5, 30.4, 30.95, false},
                  {"CO2 with 0.5 % of nitrogen", 73.8, 30.4, 30.93, false},
                  {"CO2 with 0.5 % of nitrogen", 74, 30.4, 30.72, false}};
  constexpr double kStep = 0.01;  // K
  for (const auto& [fluid, p, from, to, answered] : kIsobars) {
    const Arg gas(fluid);
    for (double t = from; t <= to + 1e-9; t += kStep) {
      SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << t << " C");
      const double v = VGas_(gas, p, t), u = UGas_(gas, p, t);
      const double found = pGasvt_(gas, v, t), energy = UGasvt_(gas, v, t), warmth = TGasvu_(gas, v, u);
      if (answered || found != -9999) {
        EXPECT_NEAR(found, p, 1e-5 * p);
      }
      if (answered || energy != -9999) {
        EXPECT_NEAR(energy, u, 0.01);
      }
      if (answered || warmth != -9999) {
        EXPECT_NEAR(warmth, t, 0.05);
      }
    }
  }
  // Volumes of the liquid that CO2 has at more than one pressure: the vessel gave 74.55, 73.59 and 73.41 bar, and
  // 73.59 bar for a liquid that it held as wet at CO2's vapour pressure.
  const Arg traced("CO2 with 1 ppm of nitrogen");
  for (const auto& [p, t] : {std::pair{73.75, 30.89}, {74.0, 30.9}, {74.0, 30.79}, {73.96, 30.896}}) {
    EXPECT_EQ(pGasvt_(traced, VGas_(traced, p, t), t), -9999) << p << " bar, " << t << " C";
  }
}

// The pressure that fills a vessel can pass from one root to another, as next to the critical point of a fluid of
// nearly one compound, or in a dense gas with a trace of water, and the vessel's energy then jumps within a
// microkelvin. The temperature found for an energy holds that energy in its own vessel, or none is given.
TEST_F(GasProperties, AVesselHoldsTheEnergyAtTheTemperatureFound) {
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 0.999999}, {"N2", 1e-6}});
  Build("Propane with 1 ppm of ethane", {{"C3H8", 0.999999}, {"C2H6", 1e-6}});
  Build("Moist natural gas",
        {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}, {"H2O", 0.01}});
  const struct {
    const char* fluid;
    double p, from, to;  // bar, C
  } kIsobars[] = {
      {"Moist natural gas", 150, -50.02, -49.98},        {"CO2 with 1 ppm of nitrogen", 70, 25.97, 26.03},
      {"CO2 with 1 ppm of nitrogen", 70, 27.0, 27.08},   {"Propane with 1 ppm of ethane", 30, 74.35, 74.47},
      {"Propane with 1 ppm of ethane", 35, 82.78, 82.9}, {"Propane with 1 ppm of ethane", 40, 90.86, 90.96}};
  constexpr double kStep = 0.01;             // K
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg, that of the search
  int answered = 0, states = 0;
  for (const auto& [fluid, p, from, to] : kIsobars) {
    const Arg gas(fluid);
    for (double t = from; t <= to + 1e-9; t += kStep, ++states) {
      const double v = VGas_(gas, p, t), u = UGasvt_(gas, v, t), found = TGasvu_(gas, v, u);
      if (found == -9999) continue;
      ++answered;
      EXPECT_NEAR(UGasvt_(gas, v, found), u, kEnergyTolerance)
          << fluid << ", the vessel at " << p << " bar, " << t << " C";
    }
  }
  EXPECT_GT(answered, states / 4) << "the jumps take only some of these states";
}

// A vessel of a fluid of nearly one compound just above 98 % of its compound's critical pressure is checked for its
// energy at a second temperature on vessels filled from the pressure of the step before: filled each from its dew
// point, some landed across the jump of the flash at 72.262 bar, where the model's saturation of CO2 alone ends, and
// held the energy sought there, so that the vessel was refused; and methane with 0.5 % ethane next to methane's
// critical point came back up to 1.1 K off. The temperature found holds the state, or none is given.
TEST_F(GasProperties, AVesselOfNearlyOneCompoundNextToItsCriticalPointGivesBackItsTemperatureOrNone) {
  Build("CO2 with 1.5 % N2", {{"CO2", 98.5}, {"N2", 1.5}});
  Build("CO2 with 1.5 % CH4", {{"CO2", 98.5}, {"CH4", 1.5}});
  Build("Methane with 0.5 % ethane", {{"CH4", 99.5}, {"C2H6", 0.5}});
  const struct {
    const char* fluid;
    double p, t;  // bar, C
    bool answered;
  } kStates[] = {{"CO2 with 1.5 % N2", 72.35, 29.8, true},
                 {"CO2 with 1.5 % CH4", 75, 31, true},
                 {"Methane with 0.5 % ethane", 43, -86, false},
                 {"Methane with 0.5 % ethane", 44, -85, false},
                 {"Methane with 0.5 % ethane", 45, -85, false}};
  for (const auto& [fluid, p, t, answered] : kStates) {
    SCOPED_TRACE(testing::Message() << fluid << " at " << p << " bar, " << t << " C");
    const Arg gas(fluid);
    const double found = TGasvu_(gas, VGas_(gas, p, t), UGas_(gas, p, t));
    if (answered || found != -9999) {
      EXPECT_NEAR(found, t, 0.01);
    }
  }
}

// A vessel of a wet gas over its condensate holds the state of the flash at the pressure that fills it. In two phases
// its energy moves with the share of the vapour, some 2000 kJ/kg for each unit of it in wet syngas, so a state set
// between two flashes, at a pressure and a vapour fraction that neither gave, held up to 0.05 kJ/kg more or less than
// the gas at (p, t), though its pressure came within 1e-4. Where steam is most of the vapour, the energy moves with the
// vessel's volume by nearly the heat of vaporisation of water, and a flash that met the volume to 1e-5 missed the
// energy by 0.019 kJ/kg (steam with 1 % N2 just under its dew point).
TEST_F(GasProperties, AVesselOfAWetGasOverItsCondensateHoldsTheEnergyOfItsState) {
  Build("Wet syngas", {{"H2", 45}, {"CO", 20}, {"CO2", 10}, {"H2O", 25}});
  Build("Wet biogas", {{"CH4", 60}, {"CO2", 35}, {"H2O", 5}});
  Build("Steam with 1 % N2", {{"H2O", 99}, {"N2", 1}});
  const NamedState kStates[] = {{"Wet syngas", 1, 30},
                                {"Wet syngas", 2, 80},
                                {"Wet syngas", 10, 120},
                                {"Wet syngas", 20, 60},
                                {"Wet biogas", 1, 20},
                                {"Wet biogas", 20, 80},
                                {"Steam with 1 % N2", 1, 99.32493},
                                {"Steam with 1 % N2", 5, 151.457598}};
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ASSERT_LT(XGas_(gas, p, t), 0.9995) << "holds condensate";
    const double v = VGas_(gas, p, t), found = pGasvt_(gas, v, t), u = UGasvt_(gas, v, t);
    EXPECT_NEAR(found, p, 1e-4 * p);
    EXPECT_NEAR(u, UGas_(gas, p, t), kEnergyTolerance);
    EXPECT_NEAR(u, UGas_(gas, found, t), 1e-6) << "the energy of the state at the pressure found";
  });
}

// The search for a wet vessel's temperature steps across its energy in ever shorter steps. Where a step hits the
// energy, that step's temperature is the answer: the mean of the step's ends, which it took in a bracket of some
// hundredths of a kelvin, lay up to 0.065 K off where the vessel's energy rises by 1.5 to 9 kJ/(kg K), and held up to
// 0.4 kJ/kg less than the energy sought (steam with 1 % N2 over a little of its water at 1 bar).
TEST_F(GasProperties, AVesselOfAWetGasGivesBackTheTemperatureAtWhichItHoldsItsEnergy) {
  Build("Steam with 1 % N2", {{"H2O", 99}, {"N2", 1}});
  Build("Wet syngas", {{"H2", 45}, {"CO", 20}, {"CO2", 10}, {"H2O", 25}});
  const NamedState kStates[] = {{"Steam with 1 % N2", 1, 95.82493},
                                {"Steam with 1 % N2", 1, 104.32493},
                                {"Steam with 1 % N2", 5, 157.457598},
                                {"Steam with 1 % N2", 20, 212.876938},
                                {"Wet syngas", 1, 65.963301}};
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg, that of the search
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double v = VGas_(gas, p, t), u = UGas_(gas, p, t), found = TGasvu_(gas, v, u);
    EXPECT_NEAR(found, t, 0.01);
    EXPECT_NEAR(UGasvt_(gas, v, found), u, kEnergyTolerance);
  });
}

// Below about -148 C the water of humid air with 2 % of it has a dew pressure under the lowest pressure of the
// mixtures, 1e-12 bar (4.6e-13 bar at -150 C): at any pressure the vessel can hold, its frost is already out, as the
// functions at (p, t) have it. The vessel gives those states back; one whose pressure would lie below that lowest
// pressure is still refused.
TEST_F(GasProperties, AVesselOfAColdHumidGasWhoseFrostIsOutGivesBackItsState) {
  Build("Humid air", {{"N2", 78.09}, {"O2", 20.95}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 2}});
  Build("Wet nitrogen", {{"N2", 98}, {"H2O", 2}});
  const NamedState kStates[] = {{"Humid air", 1.01325, -150},
                                {"Humid air", 1.01325, -165},
                                {"Humid air", 5, -152},
                                {"Humid air", 20, -149},
                                {"Wet nitrogen", 1.01325, -160}};
  constexpr double kEnergyTolerance = 0.01;  // kJ/kg, that of the search over the temperature
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ASSERT_LT(pGasDew_(gas, t), 1e-12);
    ASSERT_LT(XGas_(gas, p, t), 1.0) << "its frost is out";
    const double v = VGas_(gas, p, t), u = UGas_(gas, p, t);
    EXPECT_NEAR(pGasvt_(gas, v, t), p, 1e-5 * p);
    EXPECT_NEAR(UGasvt_(gas, v, t), u, kEnergyTolerance);
    const double found = TGasvu_(gas, v, u);
    EXPECT_NEAR(found, t, 0.02);
    EXPECT_NEAR(UGasvt_(gas, v, found), u, kEnergyTolerance);
  });
  // Some 7e-13 bar: between the water's dew pressure and the lowest pressure of the mixtures.
  EXPECT_EQ(pGasvt_(Arg("Humid air"), 5e11, -150), -9999);
}

// The fill of a wet gas walks up from its water's dew pressure in steps of ln 1.5, and from 1e-11 bar to 20 bar it
// takes some 75 of them before it narrows onto the volume.
TEST_F(GasProperties, AVesselOfAWetGasFarAboveItsWatersDewPressureIsFilledAllTheWayUp) {
  Build("Humid air", {{"N2", 78.09}, {"O2", 20.95}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 2}});
  Build("Air with 0.5 % water", {{"N2", 78.09}, {"O2", 20.95}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 0.5}});
  const NamedState kStates[] = {
      {"Humid air", 20, -141.5}, {"Humid air", 20, -147.94}, {"Air with 0.5 % water", 5, -151}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ASSERT_LT(pGasDew_(gas, t), 1e-10);
    const double v = VGas_(gas, p, t);
    EXPECT_NEAR(pGasvt_(gas, v, t), p, 1e-5 * p);
    EXPECT_NEAR(UGasvt_(gas, v, t), UGas_(gas, p, t), 0.01);
  });
}

TEST_F(GasProperties, TheInversesOfAGasOfOneCompoundFindItsState) {
  Build("Argon", {{"Ar", 1}});
  Build("Hydrogen", {{"H2", 1}});
  Build("Ethane", {{"C2H6", 1}});
  const NamedState kStates[] = {{"Argon", kAtmosphere, 700},   {"Argon", kAtmosphere, 975}, {"Argon", 10, 500},
                                {"Oxygen", kAtmosphere, 1000}, {"Hydrogen", 40, 1200},      {"Methane", 100, -50},
                                {"Methane", kAtmosphere, 800}, {"Ethane", 40, 25},          {"Hydrogen", 0.05, 1500}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), v = VGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 1e-3);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 1e-3);
    EXPECT_NEAR(HGasps_(gas, p, s), h, 1e-3 * CpGas_(gas, p, t));
    EXPECT_NEAR(pGasvt_(gas, v, t), p, 1e-6 * p);
  });
}

// Every function of a gas at (p, t) has the range of the mixtures, -200 to 3500 C, whichever route it takes: air gave
// 204 kJ/kg at 6000 C, below its 3822 at 3500 C, and a viscosity at -273 C; CO2 alone a heat capacity at -200.5 C,
// and the temperature 3525 C for an enthalpy above that at 3500 C. Nor has a gas a state where its heat capacity as
// an ideal gas is not positive: methane's falls below zero from 2836 C, and the natural gas's at 3500 C was -3.9
// kJ/(kg K).
TEST_F(GasProperties, EveryFunctionOfAGasKeepsToTheRangeOfTemperature) {
  Build("CO2", {{"CO2", 1}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  Build("Humid air", {{"N2", 78}, {"O2", 21}, {"H2O", 1}});
  using Function = double(KALVOR_CALL*)(KalvorVariant, double, double);
  const Function kFunctions[] = {HGas_,    SGas_, VGas_, CpGas_, KappaGas_, ViscGas_,
                                 CondGas_, XGas_, ZGas_, UGas_,  PrGas_};
  const NamedState kOutside[] = {{"Simple air", 1, -273},  {"Simple air", 1, -200.5}, {"Simple air", 10, 3500.5},
                                 {"Simple air", 1, 6000},  {"CO2", 1, -200.5},        {"CO2", 50, 3500.5},
                                 {"Humid air", 1, 3500.5}, {"Methane", 1, 2900},      {"Natural gas", 1, 3500}};
  AtEachState(kOutside, [&](const Arg& gas, double p, double t) {
    for (const Function function : kFunctions) EXPECT_EQ(function(gas, p, t), -9999);
  });
  const NamedState kInside[] = {{"Simple air", 1, -200}, {"Simple air", 10, 3500}, {"CO2", 1, -200},
                                {"CO2", 50, 3500},       {"Humid air", 1, 3500},   {"Methane", 1, 2800}};
  AtEachState(kInside, [&](const Arg& gas, double p, double t) {
    for (const Function function : {HGas_, CpGas_, ViscGas_, CondGas_}) EXPECT_NE(function(gas, p, t), -9999) << t;
    const double h = HGas_(gas, p, t);
    EXPECT_EQ(TGasph_(gas, p, h + (t > 0 ? 10 : -10)), -9999);
  });
}

// In two phases a dry mixture's heat capacity is that of the whole mixture taken as a gas. Next to its pseudo-critical
// point that gas lies past the end of its root, which jumps, and the slope of its enthalpy came out at -316 to -19
// kJ/(kg K) for ethane with propane at 49 C: no heat capacity, and refused.
TEST_F(GasProperties, TheHeatCapacityOfAGasIsPositiveOrRefused) {
  Build("Ethane and propane", {{"C2H6", 50}, {"C3H8", 50}});
  const Arg gas("Ethane and propane");
  for (const double p : {34.5, 35.0, 35.5, 36.0, 36.25}) {
    const double cp = CpGas_(gas, p, 49.02);
    EXPECT_TRUE(cp > 0.0 || cp == -9999) << cp << " at " << p << " bar";
  }
}

TEST_F(GasProperties, TheHeatCapacityIsTheSlopeOfTheEnthalpyInThePhaseOfTheState) {
  Build("CO2", {{"CO2", 1}});
  Build("Ethane", {{"C2H6", 1}});
  Build("Propane", {{"C3H8", 1}});
  Build("Water", {{"H2O", 1}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  Build("Moist CO2", {{"CO2", 1 - 1e-4}, {"H2O", 1e-4}});
  const NamedState kStates[] = {
      {"Moist CO2", 100, 50},   {"Moist CO2", 70, 35},    {"Moist CO2", 150, 40},  // dense gases with water
      {"CO2", 200, 25},         {"CO2", 400, 25},         {"CO2", 80, 30.7},       // dense liquids
      {"CO2", 60, 21.7},        {"CO2", 60, 21.8},                                 // on either side of saturation
      {"Ethane", 50, 32.5},     {"Propane", 1, -42.5},    {"Water", 1, 20},          {"Water", 100, 200},
      {"Natural gas", 100, 0},  {"Natural gas", 200, 25}, {"Natural gas", 500, -50}, {"Simple air", 200, 25},
      {"Simple air", 500, -50}, {"Water", 1, -20},        {"Water", 100, -45},  // ice
  };
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    constexpr double dt = 0.005;
    ASSERT_EQ(XGas_(gas, p, t - dt), XGas_(gas, p, t + dt));
    const double slope = (HGas_(gas, p, t + dt) - HGas_(gas, p, t - dt)) / (2 * dt);
    EXPECT_NEAR(CpGas_(gas, p, t), slope, 0.005 * slope);
  });
  // The Prandtl number of a liquid takes the heat capacity, viscosity and conductivity of that liquid.
  const Arg co2("CO2");
  const int fluid = FindCompD(Arg("R744"), 0);
  for (const auto& [p, t] : {std::pair{60.0, 10.0}, std::pair{100.0, 20.0}}) {
    EXPECT_NEAR(PrGas_(co2, p, t), 1000 * CpptC(fluid, p, t) * ViscptC(fluid, p, t) / LambdaptC(fluid, p, t), 1e-9)
        << p << " bar, " << t << " C";
  }
}

// A liquid or wet mixture taken as a gas conducts as its gas does where its equation has a gas at the pressure, if
// only a metastable one, no denser than 2.8 times the critical density. Where it has none, the dense-gas term read
// the liquid's root, or where the search for the gas's root gave up: -0.0098 W/(m K) for a liquid LPG at 30 bar,
// -45 C, and 2.8e16 for a liquid natural gas.
TEST_F(GasProperties, TheConductivityAsAGasIsThatOfAGasOrRefused) {
  Build("LPG", {{"C3H8", 70}, {"n-C4H10", 20}, {"i-C4H10", 10}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  Build("Methane and propane", {{"CH4", 80}, {"C3H8", 20}});
  Build("Propane", {{"C3H8", 1}});
  Build("Wet CO2", {{"CO2", 80}, {"H2O", 20}});
  Build("Steam and CO2", {{"H2O", 80}, {"CO2", 20}});
  const NamedState kWithoutGas[] = {
      {"LPG", 30, -45},
      {"LPG", 30, -43.5},
      {"LPG", 30, -100},
      {"Natural gas", 10, -179},
      {"Natural gas", 10, -179.5},
      {"Methane and propane", 5, -190},  // where the search for the gas's root gave up amid the unstable states
      {"Propane", 10, -30.45},           // the liquid's root
      {"Wet CO2", 60, 40},               // whose only root, taken whole as a gas, is a liquid's
      {"Steam and CO2", 200, 285},       // denser than the dense-gas term is fitted to, where it gave 1.35 W/(m K)
  };
  AtEachState(kWithoutGas, [](const Arg& gas, double p, double t) {
    ASSERT_LT(XGas_(gas, p, t), 1);
    EXPECT_EQ(CondGas_(gas, p, t), -9999);
  });
  EXPECT_EQ(PrGas_(Arg("LPG"), 30, -45), -9999);
  // A liquid of one compound has the Prandtl number of that liquid.
  EXPECT_GT(PrGas_(Arg("Propane"), 10, -30.45), 1);

  const NamedState kWithGas[] = {
      {"Propane", 10, -30.4},  // its metastable gas
      {"LPG", 1, 20},         {"LPG", 1, -20}, {"Natural gas", 10, -100}, {"Methane and propane", 5, -100},
      {"Wet CO2", 60, 50},
  };
  AtEachState(kWithGas, [](const Arg& gas, double p, double t) {
    const double k = CondGas_(gas, p, t);
    EXPECT_GT(k, 0.005);
    EXPECT_LT(k, 0.04);
  });
}

// kappa = -(v/p) (dp/dv) along the isentrope, where (dv/dp)s = (dv/dp)T + T (dv/dT)p^2 / cp; at the top of the range
// the difference in p is taken from below.
TEST_F(GasProperties, TheIsentropicExponentFollowsTheVolumeAndTheEnthalpyUpToTheTopOfTheRange) {
  Build("CO2", {{"CO2", 1}});
  const NamedState kStates[] = {{"Simple air", 500, 50}, {"Simple air", 499, -20}, {"Methane", 500, 0},
                                {"Methane", 495, 0},     {"CO2", 500, 300},        {"CO2", 498, 50}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    constexpr double dt = 0.05, dp = 0.05;
    const double v = VGas_(gas, p, t);
    const double dvdT = (VGas_(gas, p, t + dt) - VGas_(gas, p, t - dt)) / (2 * dt);
    const double dvdp = (3 * v - 4 * VGas_(gas, p - dp, t) + VGas_(gas, p - 2 * dp, t)) / (2 * dp * 1e5);
    const double cp = 1e3 * (HGas_(gas, p, t + dt) - HGas_(gas, p, t - dt)) / (2 * dt);
    const double kappa = -v / (1e5 * p) / (dvdp + Kelvin(t) * dvdT * dvdT / cp);
    // The searches along the isentrope end within about 1e-3 of it for a gas of one compound.
    EXPECT_NEAR(KappaGas_(gas, p, t), kappa, 2e-3 * kappa);
  });
}

TEST_F(GasProperties, TheExponentOfAGasOfOneCompoundRunsOnAcrossHalfItsCriticalPressure) {
  // The compound's own gas steps there from 0.96 Tc to Tc, and the difference along the isentrope keeps to one side.
  for (const auto& [name, fluid] : {std::pair{"CO2", 6}, std::pair{"C2H6", 7}, std::pair{"C3H8", 8}}) {
    Build(name, {{name, 1}});
    const Arg gas(name);
    const double pc = pCritC(fluid), t = 0.985 * TCritC(fluid) - 273.15;
    const double below = KappaGas_(gas, 0.496 * pc, t);
    for (const double pr : {0.4985, 0.4995, 0.501, 0.5025}) {
      EXPECT_NEAR(KappaGas_(gas, pr * pc, t) / below, 1.0, 0.01) << name << " at " << pr << " pc";
    }
  }
}

// From 0.96 Tc to Tc the Lee-Kesler gas of a mixture steps at half its pseudo-critical pressure, and a compound's own
// gas at half the compound's; a gas that is nearly one compound has both. Its exponent keeps to the slopes of its own
// s and v, kappa = -(v/p) / ((dv/dp)T - (dv/dT)p (ds/dp)T / (ds/dT)p), on the side of the state that is free of them,
// and is refused between two steps too close for a difference to fit.
// The isentropic exponent -v/p (dp/dv)_s of the slopes of the gas's own s and v at fixed composition.
double ExponentOfSlopes(const Arg& gas, double p, double t) {
  const double dt = 0.01, dp = 1e-4 * p;
  const auto slope = [](const auto& f, double x, double dx) { return (f(x + dx) - f(x - dx)) / (2 * dx); };
  const auto vAtT = [&](double tAt) { return VGas_(gas, p, tAt); };
  const auto vAtP = [&](double pAt) { return VGas_(gas, pAt, t); };
  const auto sAtT = [&](double tAt) { return SGas_(gas, p, tAt); };
  const auto sAtP = [&](double pAt) { return SGas_(gas, pAt, t); };
  const double dvdps = slope(vAtP, p, dp) - slope(vAtT, t, dt) * slope(sAtP, p, dp) / slope(sAtT, t, dt);
  return -VGas_(gas, p, t) / p / dvdps;
}

TEST_F(GasProperties, TheExponentOfAGasAtHalfItsCriticalPressureKeepsOffTheStepsOfItsProperties) {
  Build("CO2 with 1 % N2", {{"CO2", 99}, {"N2", 1}});
  Build("CO2 with 5 % N2", {{"CO2", 95}, {"N2", 5}});
  Build("Propane with 1 % ethane", {{"C3H8", 99}, {"C2H6", 1}});
  const struct {
    const char* name;
    int fluid;
    double Tr, pr;  // of the largest compound
  } kStates[] = {
      {"CO2 with 1 % N2", 6, 0.985, 0.489},
      {"CO2 with 1 % N2", 6, 0.985, 0.4925},  // the model's step
      {"CO2 with 1 % N2", 6, 0.985, 0.4985},
      {"CO2 with 1 % N2", 6, 0.985, 0.502},  // the compound's
      {"CO2 with 5 % N2", 6, 0.95, 0.48},
      {"CO2 with 5 % N2", 6, 0.95, 0.483},
      {"Propane with 1 % ethane", 8, 0.985, 0.4985},
      {"Propane with 1 % ethane", 8, 0.985, 0.506},
  };
  for (const auto& [name, fluid, Tr, pr] : kStates) {
    const Arg gas(name);
    const double p = pr * pCritC(fluid), t = Tr * TCritC(fluid) - 273.15;
    const double kappa = ExponentOfSlopes(gas, p, t);
    EXPECT_NEAR(KappaGas_(gas, p, t), kappa, 0.02 * kappa) << name << " at " << pr << " pc, " << Tr << " Tc";
  }
  // Its model's step lies 0.36 % of the pressure above the compound's.
  EXPECT_EQ(KappaGas_(Arg("Propane with 1 % ethane"), 0.5025 * pCritC(8), 0.985 * TCritC(8) - 273.15), -9999);
}

// Where the Lee-Kesler tables end at four times the pseudo-critical temperature the gas's Z kinks, and the isentrope
// over the exponent's pressure step moves the temperature across it by a kelvin or so.
TEST_F(GasProperties, TheDerivativesOfADenseGasKeepOffTheEdgeOfItsModelsTables) {
  Build("Air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}});
  Build("Syngas", {{"H2", 60}, {"CO", 25}, {"CO2", 10}, {"CH4", 5}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  Build("Moist air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 0.001}});
  const struct {
    const char* name;
    double p, t;  // bar, C; the edge lies near 253.0, 83.9 and 574.4 C
  } kStates[] = {
      {"Air", 150, 252.5},   {"Air", 150, 253.5},         {"Air", 200, 253.3},         {"Syngas", 100, 83.6},
      {"Syngas", 100, 84.2}, {"Natural gas", 200, 574.1}, {"Natural gas", 200, 574.7},
  };
  for (const auto& [name, p, t] : kStates) {
    const Arg gas(name);
    const double kappa = ExponentOfSlopes(gas, p, t);
    EXPECT_NEAR(KappaGas_(gas, p, t), kappa, 0.02 * kappa) << name << " at " << p << " bar, " << t << " C";
  }
  // h steps there by a tenth of a kJ/kg; the heat capacity is its slope on the side of the state, on the route of a
  // wet gas too, whose share of the dry route's model has the same edge.
  for (const auto& [name, p, t] : {std::tuple{"Air", 150.0, 253.035},
                                   {"Syngas", 100.0, 83.895},
                                   {"Natural gas", 200.0, 574.375},
                                   {"Moist air", 150.0, 253.03}}) {
    const Arg gas(name);
    const double cp = (HGas_(gas, p, t) - HGas_(gas, p, t - 0.01)) / 0.01;
    EXPECT_NEAR(CpGas_(gas, p, t), cp, 0.02 * cp) << name << " at " << p << " bar, " << t << " C";
  }
}

// A fluid that is one compound but for a trace has that compound's own enthalpy but for the trace's share, and so its
// heat capacity. Next to the compound's critical point that changes by some per cent over a hundredth of a kelvin, in
// the dense liquid below the critical temperature as in the gas above it.
TEST_F(GasProperties, ATraceChangesTheHeatCapacityNextToTheCompoundsCriticalPointByATrace) {
  Build("CO2", {{"CO2", 1}});
  Build("Ethane", {{"C2H6", 1}});
  Build("Propane", {{"C3H8", 1}});
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Ethane with 1 ppm of nitrogen", {{"C2H6", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Propane with 1 ppm of ethane", {{"C3H8", 1 - 1e-6}, {"C2H6", 1e-6}});
  const struct {
    const char *traced, *alone;
    double p, t;
  } kStates[] = {
      {"CO2 with 1 ppm of nitrogen", "CO2", 74, 30.5},     {"CO2 with 1 ppm of nitrogen", "CO2", 74, 31.5},
      {"CO2 with 1 ppm of nitrogen", "CO2", 76, 31.5},     {"Ethane with 1 ppm of nitrogen", "Ethane", 50, 33},
      {"Propane with 1 ppm of ethane", "Propane", 44, 98}, {"Propane with 1 ppm of ethane", "Propane", 44, 99},
  };
  for (const auto& [traced, alone, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << traced << " at " << p << " bar, " << t << " C");
    const Arg gas(traced);
    constexpr double dt = 0.002;
    ASSERT_EQ(XGas_(gas, p, t - dt), XGas_(gas, p, t + dt));
    const double slope = (HGas_(gas, p, t + dt) - HGas_(gas, p, t - dt)) / (2 * dt);
    const double cp = CpGas_(gas, p, t);
    EXPECT_NEAR(cp, slope, 1e-3 * slope);
    EXPECT_NEAR(cp, CpGas_(Arg(alone), p, t), 1e-5 * cp);
  }
}

// Within a few hundredths of a kelvin of the compound's critical point the compound refuses its own heat capacity,
// where its difference over 0.01 K misses the slope of its enthalpy, and a fluid that is that compound but for a trace
// takes the slope of the compound's own enthalpy in its share: h bends sharply there, but smoothly, so that its slope
// over a few microkelvin is sound. The chord over 0.01 K read CO2 with 1 ppm of nitrogen at 73.8 bar three times it at
// 31.01 C and a quarter of it at 31.02 C.
TEST_F(GasProperties, ATraceOfAnotherNextToTheCriticalPointHasTheSlopeOfItsEnthalpyWhereTheCompoundRefusesItsOwn) {
  Build("CO2 with 1 ppm of nitrogen", {{"CO2", 1 - 1e-6}, {"N2", 1e-6}});
  Build("CO2 with 100 ppm of nitrogen", {{"CO2", 1 - 1e-4}, {"N2", 1e-4}});
  Build("Ethane with 1 ppm of nitrogen", {{"C2H6", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Propane with 1 ppm of ethane", {{"C3H8", 1 - 1e-6}, {"C2H6", 1e-6}});
  const struct {
    const char* name;
    double p, t;
  } kStates[] = {
      {"CO2 with 1 ppm of nitrogen", 73.8, 31.01},       {"CO2 with 1 ppm of nitrogen", 73.8, 31.02},
      {"CO2 with 100 ppm of nitrogen", 73.8, 31.01},     {"Ethane with 1 ppm of nitrogen", 48.752, 32.182},
      {"Ethane with 1 ppm of nitrogen", 48.432, 31.882},  // gas, 0.5 mK above its dew point
      {"Propane with 1 ppm of ethane", 42.532, 96.75},
  };
  for (const auto& [name, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
    const Arg fluid(name);
    constexpr double dt = 2e-6;  // K
    ASSERT_EQ(XGas_(fluid, p, t - dt), XGas_(fluid, p, t + dt));
    const double slope = (HGas_(fluid, p, t + dt) - HGas_(fluid, p, t - dt)) / (2 * dt);
    EXPECT_NEAR(CpGas_(fluid, p, t), slope, 1e-3 * slope);
  }
  // At CO2's critical temperature above its critical pressure the fluid is its gas, CO2 alone its liquid, which runs on
  // into the gas there; the slope is that into the gas.
  for (const double p : {73.77, 73.8, 73.9}) {
    const Arg fluid("CO2 with 1 ppm of nitrogen");
    constexpr double tc = 31.0, dt = 1e-7;  // C, K
    const double slope = (HGas_(fluid, p, tc + dt) - HGas_(fluid, p, tc)) / dt;
    EXPECT_NEAR(CpGas_(fluid, p, tc), slope, 1e-3 * slope) << p << " bar";
  }
}

// Inside the tables their rows bend h, so that the heat capacity changes at once: that of the natural gas at 150 bar
// from 3.82 to 4.41 kJ/(kg K) at 1.1 times its pseudo-critical temperature (-40.08 C), that of liquid air at 40 bar
// from 2.07 to 2.37 at 0.93 of it (-150.81 C). Within a hundredth of a kelvin below such a row the slope of h is the
// colder side's, where the forward slope over the row gave up to 13 % more.
TEST_F(GasProperties, TheHeatCapacityOfADenseFluidIsTheSlopeOnItsSideOfTheRowsOfItsModelsTables) {
  Build("Air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}});
  Build("Natural gas", {{"CH4", 85}, {"C2H6", 7}, {"C3H8", 3}, {"n-C4H10", 2}, {"N2", 2}, {"CO2", 1}});
  for (const auto& [name, p, t] : {std::tuple{"Natural gas", 150.0, -40.085}, {"Air", 40.0, -150.816}}) {
    const Arg fluid(name);
    const double cp = (HGas_(fluid, p, t) - HGas_(fluid, p, t - 0.001)) / 0.001;
    EXPECT_NEAR(CpGas_(fluid, p, t), cp, 0.005 * cp) << name << " at " << p << " bar, " << t << " C";
  }
}

TEST_F(GasProperties, DewAndBubblePointsAreFoundOrFail) {
  Build("Mix", {{"C3H8", 1}, {"n-C4H10", 1}});
  const double dew = TGasDew_(mix, 5), bubble = TGasBubble_(mix, 5);
  EXPECT_NEAR(dew, 33, 2.5);  // Raoult's law with the measured vapour pressures
  EXPECT_NEAR(bubble, 19, 2.5);
  // The temperatures rest on Soave's fugacities and the pressures on Lee and Kesler's, which differ by up to 5 %.
  EXPECT_NEAR(pGasDew_(mix, dew), 5, 0.25);
  EXPECT_NEAR(pGasBubble_(mix, bubble), 5, 0.25);
  EXPECT_NEAR(XGas_(mix, 5, (dew + bubble) / 2), 0.45, 0.15);

  PublishPure("Steam", id::kH2O);
  for (const char* name : {"Steam", "WaterVapour"}) {  // IAPWS-IF97
    EXPECT_NEAR(TGasDew_(Arg(name), 10), 179.886, 0.01) << name;
    EXPECT_NEAR(TGasBubble_(Arg(name), 10), 179.886, 0.01) << name;
    EXPECT_NEAR(pGasDew_(Arg(name), 100), 1.01418, 1e-4) << name;
    EXPECT_NEAR(pGasBubble_(Arg(name), 100), 1.01418, 1e-4) << name;
    EXPECT_EQ(TGasDew_(Arg(name), 300), -9999) << name;
    EXPECT_NEAR(TGasWetBulb_(Arg(name), 10, 300), 179.886, 0.01) << name;
  }

  Build("Dry gas", {{"CH4", 90}, {"C2H6", 6}, {"C3H8", 3}, {"N2", 1}});
  EXPECT_NEAR(TGasDew_(Arg("Dry gas"), 20), -52, 8);
  EXPECT_EQ(TGasDew_(simpleAir, 400), -9999);
  EXPECT_EQ(pGasBubble_(simpleAir, 20), -9999);
  EXPECT_EQ(TGasBubble_(air, 1), -9999);
}

// A mixture has states from -200 C up, and a dew or bubble point that Soave's search finds colder is none: CO2 with
// 30 % N2 boiled at -214 C at 1 bar, below the melting point of CO2, and from 6 bar up colder the higher the pressure.
// Its dew point, and the bubble point of a liquid that boils within the range, still stand.
TEST_F(GasProperties, ADewOrBubblePointFoundBelowTheMixturesRangeIsRefused) {
  Build("CO2 with 30 % of nitrogen", {{"CO2", 70}, {"N2", 30}});
  Build("CO2 with 10 % of nitrogen", {{"CO2", 90}, {"N2", 10}});
  for (const char* name : {"CO2 with 30 % of nitrogen", "CO2 with 10 % of nitrogen"}) {
    for (double p = 1; p <= 10; p += 0.5) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
      const double bubble = TGasBubble_(Arg(name), p);
      if (bubble != -9999) {
        EXPECT_GE(bubble, -200);
      }
      EXPECT_GT(TGasDew_(Arg(name), p), -100);
    }
  }
  EXPECT_EQ(TGasBubble_(Arg("CO2 with 30 % of nitrogen"), 1), -9999);
  EXPECT_NEAR(TGasBubble_(simpleAir, 1), -194.2, 1.0);
}

// A liquid starts to boil as it warms through its bubble point. Above its pseudo-critical pressure CO2 with 10 % N2 has
// a second root of Soave's equations on the cold side, where the gas would come out of the liquid on cooling and the
// bubble temperature falls with the pressure (-43.7 C at 77.5 bar, -93.7 C at 100 bar): the flash holds that liquid
// whole for tens of kelvins above it. With 5 % N2 the search ran onto that branch from 42 bar (-67.4 C, where the
// flash's liquid boils at -36 C) and at 50 bar onto the flash's cold split, whose vapour dwindles as it warms. Such a
// root is no bubble point.
TEST_F(GasProperties, ABubblePointIsWhereTheLiquidBoilsOnWarming) {
  Build("CO2 with 10 % of nitrogen", {{"CO2", 90}, {"N2", 10}});
  Build("CO2 with 5 % of nitrogen", {{"CO2", 95}, {"N2", 5}});
  for (const auto& [name, p] : {std::pair{"CO2 with 10 % of nitrogen", 77.5},
                                {"CO2 with 10 % of nitrogen", 80.0},
                                {"CO2 with 10 % of nitrogen", 90.0},
                                {"CO2 with 10 % of nitrogen", 100.0},
                                {"CO2 with 5 % of nitrogen", 42.0},
                                {"CO2 with 5 % of nitrogen", 50.0},
                                {"CO2 with 5 % of nitrogen", 76.0}}) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
    const Arg liquid(name);
    const double bubble = TGasBubble_(liquid, p);
    if (bubble == -9999) continue;
    EXPECT_EQ(XGas_(liquid, p, bubble - 1), 0);
    // Next to the critical point the envelope closes within a few kelvins above it.
    EXPECT_GT(std::max({XGas_(liquid, p, bubble + 0.5), XGas_(liquid, p, bubble + 1), XGas_(liquid, p, bubble + 3)}),
              0);
  }
}

// Above the root on the colder branch the liquid is whole again, up to Soave's root on the warm branch, where it boils
// as it warms. That is its bubble point where the flash's own fugacities agree within the models' difference: CO2 with
// 5 % N2 at 56.54 to 68.92 bar (at 57 bar -6.05 C, 2.4 K under where the flash boils it), with 10 % N2 at 83.46 to
// 87.62 bar. Nearer the lowest pressure of the warm branch Soave's root falls far under the flash's (with 5 % N2 at 42
// bar -62.4 C, where the flash holds the liquid whole up to -36 C; at 50 bar 4.5 K under), and with 10 % N2 from 87.63
// bar it lies over 1 K above, where the flash has already split the liquid: those stay refused.
TEST_F(GasProperties, ABubblePointOnTheWarmBranchIsWhereTheFlashBoilsTheLiquid) {
  Build("CO2 with 10 % of nitrogen", {{"CO2", 90}, {"N2", 10}});
  Build("CO2 with 5 % of nitrogen", {{"CO2", 95}, {"N2", 5}});
  const struct {
    const char* name;
    double p;
    bool given;
  } kCases[] = {{"CO2 with 5 % of nitrogen", 42.0, false}, {"CO2 with 5 % of nitrogen", 50.0, false},
                {"CO2 with 5 % of nitrogen", 57.0, true},  {"CO2 with 5 % of nitrogen", 62.0, true},
                {"CO2 with 5 % of nitrogen", 68.0, true},  {"CO2 with 10 % of nitrogen", 84.0, true},
                {"CO2 with 10 % of nitrogen", 87.0, true}, {"CO2 with 10 % of nitrogen", 90.0, false}};
  for (const auto& [name, p, given] : kCases) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
    const Arg liquid(name);
    const double bubble = TGasBubble_(liquid, p);
    if (!given) {
      EXPECT_EQ(bubble, -9999);
      continue;
    }
    ASSERT_NE(bubble, -9999);
    EXPECT_EQ(XGas_(liquid, p, bubble - 1), 0);
    EXPECT_GT(XGas_(liquid, p, bubble + 2.5), 0);
    // On the warm branch the bubble temperature rises with the pressure.
    EXPECT_GT(TGasBubble_(liquid, p + 0.5), bubble);
  }
}

// Air condenses first the CO2 it holds, on a liquid rich in CO2; from about 23.6 bar its own dew point, on a liquid of
// nearly its own composition, lies above that one, and the gas condenses there. The dew point of the CO2 lay up to
// 2.5 K lower, inside the envelope, by 25 bar under the bubble point, where the flash holds air all liquid. The dew
// point rises with the pressure there, and the flash's own envelope begins within 0.35 K above it.
TEST_F(GasProperties, AirWithCO2CondensesAtTheWarmerOfItsDewPoints) {
  Build("Air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}});
  double below = -9999;
  for (const double p : {24.0, 24.5, 25.0, 25.5}) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const double dew = TGasDew_(air, p), bubble = TGasBubble_(air, p);
    EXPECT_GT(dew, below);
    EXPECT_GT(dew, bubble);
    EXPECT_GT(XGas_(air, p, dew), 0.9);
    EXPECT_EQ(XGas_(air, p, dew + 0.4), 1);
    below = dew;
  }
  EXPECT_GT(TGasDew_(air, 20), TGasBubble_(air, 20));
  // Below that pressure the CO2's dew point is the warmer; the search could end on air's own under it, 1.4 K colder.
  EXPECT_NEAR(TGasDew_(air, 22.53), TGasDew_(air, 22.52), 0.02);
}

// Under 1 ppm of water a gas takes the route of a dry one, where water has no dew point of its own.
TEST_F(GasProperties, ATraceOfWaterHasADewPointFrom1Ppm) {
  Build("Traces", {{"O2", 21}, {"N2", 79 - 0.9999e-4}, {"H2O", 0.9999e-4}});
  Build("Ppm", {{"O2", 21}, {"N2", 79 - 1.0001e-4}, {"H2O", 1.0001e-4}});
  const Arg traces("Traces"), ppm("Ppm");
  EXPECT_EQ(TGasDew_(traces, kAtmosphere), -9999);
  EXPECT_EQ(pGasDew_(traces, -73.76), -9999);
  const double frostPoint = TGasDew_(ppm, kAtmosphere);
  EXPECT_NEAR(pGasDew_(ppm, frostPoint), kAtmosphere, 1e-3);
  EXPECT_NEAR(RH_(ppm, 0, kAtmosphere, frostPoint, 0), 100, 0.01);

  Build("Gas", {{"CH4", 90}, {"C2H6", 5}, {"C3H8", 3}, {"n-C4H10", 2}, {"H2O", 0.5e-4}});
  Build("Dry gas", {{"CH4", 90}, {"C2H6", 5}, {"C3H8", 3}, {"n-C4H10", 2}});
  EXPECT_NEAR(TGasDew_(Arg("Gas"), 10), TGasDew_(Arg("Dry gas"), 10), 0.01) << "that of the hydrocarbons";
}

// With any water a gas condenses only that; where its other compounds would condense, the functions fail. The
// searches try states on their way where these condense and the result does not: a wet bulb starts at the dew point
// of the water, and a vessel's pressure steps past the one sought.
TEST_F(GasProperties, AWetGasFailsWhereMoreThanItsWaterCondenses) {
  Build("LPG", {{"C3H8", 60}, {"n-C4H10", 40}});
  Build("Wet LPG", {{"C3H8", 60}, {"n-C4H10", 40}, {"H2O", 2e-4}});
  const Arg lpg("Wet LPG");
  EXPECT_EQ(XGas_(lpg, 10, 20), -9999);  // the dry gas is liquid here
  EXPECT_EQ(TGasDew_(lpg, 5), -9999);    // that of the water, -62 C, where the dry gas's is 29 C
  EXPECT_EQ(TGasWetBulb_(lpg, 10, 20), -9999);
  EXPECT_EQ(XGas_(lpg, 10, 80), 1);
  EXPECT_NEAR(TGasph_(lpg, 10, HGas_(lpg, 10, 80)), 80, 0.01);
  const double wetBulb = TGasWetBulb_(lpg, kAtmosphere, 300);
  EXPECT_GT(wetBulb, TGasDew_(Arg("LPG"), kAtmosphere));
  EXPECT_LT(wetBulb, 100);

  // Gases that dissolve in the water condense by themselves too: the CO2 of a biogas under pressure.
  Build("Biogas", {{"CH4", 60}, {"CO2", 36.5}, {"H2O", 3}, {"N2", 0.5}});
  const Arg biogas("Biogas");
  EXPECT_EQ(HGasExpan_(0, 1, biogas, 60, HGas_(biogas, 60, -40), 30), -9999) << "an outlet at -77 C";
  EXPECT_EQ(XGas_(biogas, 40, -40), -9999);
  EXPECT_LT(HGasExpan_(0, 1, biogas, 60, HGas_(biogas, 60, 20), 30), HGas_(biogas, 60, 20));
  // Next to its critical point CO2 condenses where its own vapour pressure says, a few hundredths of a kelvin from
  // where Wilson's does: at 72 bar from 29.95 C.
  Build("Moist CO2", {{"CO2", 1 - 1e-6}, {"H2O", 1e-6}});
  const Arg moist("Moist CO2");
  EXPECT_EQ(XGas_(moist, 72, 29.93), -9999);
  EXPECT_EQ(XGas_(moist, 72, 29.96), 1);
  // Hydrochloric acid is all liquid, although hydrogen chloride by itself condenses at 40 bar and 5 C.
  Build("Acid", {{"HCl", 5}, {"H2O", 95}});
  const Arg acid("Acid");
  ASSERT_LT(XGas_(acid, 40, 5), 1e-5);
  EXPECT_NEAR(HGas_(acid, 40, 5) - HGas_(acid, 20, 5), VGas_(acid, 20, 5) * 2000, 0.1) << "dh = v dp, kJ/kg";
  // So is a sour water, although the H2S and CO2 of the trace of vapour over it condense by themselves at 80 bar, 65 C.
  Build("Sour water", {{"H2O", 95}, {"NH3", 3}, {"H2S", 1}, {"CO2", 1}});
  const Arg sour("Sour water");
  ASSERT_LT(XGas_(sour, 80, 65), 1e-5);
  const double h80 = HGas_(sour, 80, 65), h60 = HGas_(sour, 60, 65);
  EXPECT_NEAR(h80 - h60, h60 - HGas_(sour, 40, 65), 0.01) << "a liquid's h runs straight in p";
  EXPECT_NEAR(TGasph_(sour, 80, h80), 65, 0.01);
  const double v = VGas_(sour, 80, 10);  // a vessel of it, as full as at 80 bar, 10 C
  EXPECT_NEAR(TGasvu_(sour, v, UGasvt_(sour, v, 10)), 10, 0.01);

  EXPECT_NEAR(TGasph_(groningen, 5, HGas_(groningen, 5, -40)), -40, 0.01);
  EXPECT_NEAR(pGasvt_(groningen, VGas_(groningen, 70, -40), -40), 70, 0.01);
  EXPECT_NEAR(pGasDew_(groningen, TGasDew_(groningen, 70)), 70, 0.01);
}

TEST_F(GasProperties, HumidAirFollowsThePsychrometricChart) {  // ASHRAE chart 1
  const struct {
    double t, RH, wetBulb, dew, gramsPerKg;
  } kStates[] = {
      {20, 60, 15.1, 12.0, 8.75}, {25, 50, 17.9, 13.9, 9.9}, {40, 20, 22.0, 12.8, 9.2}, {35, 80, 31.8, 31.0, 29.0}};
  double toggle = 1;
  for (const auto& [t, RH, wetBulb, dew, gramsPerKg] : kStates) {
    SCOPED_TRACE(t);
    EXPECT_EQ(SetAirComposition(kAtmosphere, t, RH), toggle = -toggle);
    EXPECT_NEAR(CmpGas_(air, Arg(""), Arg("[PSYCHRO]")), gramsPerKg, 0.01 * gramsPerKg);
    EXPECT_NEAR(TGasWetBulb_(air, kAtmosphere, t), wetBulb, 0.1);
    EXPECT_NEAR(TGasDew_(air, kAtmosphere), dew, 0.1);
    EXPECT_NEAR(RH_(air, 0, kAtmosphere, t, 0), RH, 0.01);
    EXPECT_NEAR(RH_(simpleAir, 1, kAtmosphere, t, wetBulb), RH, 0.5);
    EXPECT_NEAR(RH_(air, -1, kAtmosphere, 10, 6), 55.0, 0.2) << "the water of the gas named does not count";
  }
  EXPECT_EQ(RH_(simpleAir, 0, 1, 20, 0), 0);
  for (const auto& [p, t] : {std::pair{1, 2}, {1, 20}, {1, 40}, {1, 60}, {1, 90}, {10, 20}}) {
    for (const double depression : {-0.001, 0.0, 0.01}) {
      EXPECT_NEAR(RH_(air, 1, p, t, t - depression), 100, 1) << p << " " << t << " " << depression;
    }
  }
  for (const double tWet : {20.011, 30.0, 40.0}) EXPECT_EQ(RH_(air, 1, 1, 20, tWet), -9999) << "above the dry bulb";
  EXPECT_EQ(RH_(air, 0, 1, 20, 30), RH_(air, 0, 1, 20, 0)) << "without a wet bulb the reading counts for nothing";
  EXPECT_EQ(SetAirComposition(1, 20, -5), -9999);
  EXPECT_EQ(SetAirComposition(1, 20, 150), -toggle);
  EXPECT_NEAR(RH_(air, 0, 1, 20, 0), 100, 0.01);
}

TEST_F(GasProperties, AGasThatHoldsCondensateIsSaturated) {
  Build("Mix", {{"CO2", 8.6}, {"H2O", 17}, {"O2", 2.6}, {"N2", 71}, {"Ar", 0.8}});
  for (const auto& [p, t] : {std::pair{kAtmosphere, 40.0}, {10.0, 60.0}}) {
    ASSERT_LT(XGas_(mix, p, t), 1) << p << " bar, " << t << " C";
    EXPECT_EQ(RH_(mix, 0, p, t, 0), 100) << p << " bar, " << t << " C";
  }
  EXPECT_EQ(RH_(mix, 1, kAtmosphere, 40, 40), 100) << "a reading in mist";
  SetAirComposition(kAtmosphere, 20, 60);
  EXPECT_EQ(RH_(air, 0, kAtmosphere, 5, 0), 100) << "below the dew point";
}

namespace {

// The state is found again from its enthalpy and from its entropy, and its exponent from its isentrope.
void ExpectFoundAgain(const Arg& gas, double p, double t) {
  const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), x = XGas_(gas, p, t);
  EXPECT_NEAR(TGasph_(gas, p, h), t, 0.1);
  EXPECT_NEAR(TGasps_(gas, p, s), t, 0.01);
  EXPECT_NEAR(XGasph_(gas, p, h), x, 1e-4);
  EXPECT_NEAR(SGasph_(gas, p, h), s, 0.1 / Kelvin(t));  // that of a temperature found to 0.1 kJ/kg
  EXPECT_NEAR(HGasps_(gas, p, s), h, 0.01);
  // kappa = -(v/p) (dp/dv) along the isentrope through the state, whose volumes at p +- dp come from two searches
  // each, to 1e-4 of v or so
  const double dp = 0.02 * p;
  const auto onIsentrope = [&](double at) { return VGasph_(gas, at, HGasps_(gas, at, s)); };
  const double kappa = -VGas_(gas, p, t) / p * 2 * dp / (onIsentrope(p + dp) - onIsentrope(p - dp));
  EXPECT_NEAR(KappaGas_(gas, p, t), kappa, 0.02 * kappa);
}

// The expansion takes the inlet's entropy from one search and the outlet's enthalpy from another, each of which ends
// within 0.1 kJ/kg of its target in a gas that holds condensate; below 220 bar they differ alike.
void ExpectExpansionAgrees(const Arg& gas, double p, double t) {
  EXPECT_NEAR(HGasExpan_(0, 1, gas, p, HGas_(gas, p, t), p / 2), HGasps_(gas, p / 2, SGas_(gas, p, t)), 0.3);
}

}  // namespace

// Above 220.64 bar water no longer boils, but the water of a gas at a lower partial pressure still condenses: the
// state of such a gas is found from its enthalpy or entropy, and its exponent from its isentrope, as below it.
TEST_F(GasProperties, AWetGasAboveTheCriticalPressureOfWaterFindsItsStateAndExponent) {
  Build("Flue gas", {{"N2", 71.5}, {"O2", 2.5}, {"Ar", 0.9}, {"CO2", 8.1}, {"H2O", 17}});
  Build("Humid air", {{"N2", 78.09}, {"O2", 20.94}, {"Ar", 0.93}, {"CO2", 0.03}, {"H2O", 1}});
  const NamedState kStates[] = {{"Flue gas", 220, 100}, {"Flue gas", 221, 25},  {"Flue gas", 300, 100},
                                {"Flue gas", 490, 200}, {"Flue gas", 210, 30},  {"Flue gas", 260, 40},
                                {"Humid air", 250, 25}, {"Humid air", 400, 100}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t);
    ASSERT_LT(XGas_(gas, p, t), 1) << "holds condensate";
    ExpectFoundAgain(gas, p, t);
    // Found to 0.01 kJ/kg, as the search finds it at lower pressures, where water's evaporation is wide
    EXPECT_NEAR(HGas_(gas, p, TGasph_(gas, p, h)), h, 0.01);
    EXPECT_NEAR(SGasph_(gas, p, h), SGas_(gas, p, t), 0.01 / Kelvin(t));
    ExpectExpansionAgrees(gas, p, t);
  });
}

// Where the search for h steps coarsely, as it does for water with a trace of gas, a gas whose h has no step there ends
// within the search's 0.01 kJ/kg too: steam-rich CO2 below water's critical pressure, hydrogen with a trace of water
// that freezes out, whose h rises by 0.14 kJ/kg over the coarse steps' 0.01 K, and gases rich in water, which condense
// over bands of their own.
TEST_F(GasProperties, AWetGasThatTheSearchStepsCoarselyIsFoundAtItsEnthalpy) {
  Build("CO2 with half water", {{"CO2", 50}, {"H2O", 50}});
  Build("N2 with 60 % water", {{"N2", 40}, {"H2O", 60}});
  Build("H2 with 100 ppm water", {{"H2", 1 - 1e-4}, {"H2O", 1e-4}});
  // Rich in water, condensing over bands of their own.
  Build("CO2 with 80 % water", {{"CO2", 20}, {"H2O", 80}});
  Build("Steam with 1 % CO2", {{"CO2", 1}, {"H2O", 99}});
  const NamedState kStates[] = {
      {"CO2 with half water", 150, 65},    {"N2 with 60 % water", 100, 40},     {"H2 with 100 ppm water", 150, -15},
      {"H2 with 100 ppm water", 400, -15}, {"CO2 with 80 % water", 1, 92.5},    {"CO2 with 80 % water", 1, 93.2},
      {"CO2 with 80 % water", 70, 240.2},  {"CO2 with 80 % water", 120, 135.5}, {"CO2 with 80 % water", 210, 272.7},
      {"Steam with 1 % CO2", 30, 87.8},    {"Steam with 1 % CO2", 150, 161.9},
  };
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t);
    ASSERT_LT(XGas_(gas, p, t), 1) << "holds condensate";
    EXPECT_NEAR(HGas_(gas, p, TGasph_(gas, p, h)), h, 0.01);
    EXPECT_NEAR(SGasph_(gas, p, h), SGas_(gas, p, t), 0.01 / Kelvin(t));
  });
}

// A wet gas holding condensate is found at its entropy to within what the miss would cost an isentrope in enthalpy,
// T ds, of 0.001 kJ/kg: the search's last step of the temperature left flue gas, humid air and biogas, which condense
// over kelvins, up to 0.015 kJ/kg off, and CO2 with 67 % water 0.02, so that an isentrope came back short of its inlet.
TEST_F(GasProperties, AWetGasHoldingCondensateIsFoundAtItsEntropy) {
  Build("Flue gas", {{"N2", 72}, {"CO2", 9}, {"H2O", 16}, {"O2", 3}});
  Build("Humid air", {{"N2", 76}, {"O2", 20}, {"H2O", 4}});
  Build("Biogas", {{"CH4", 60}, {"CO2", 35}, {"H2O", 5}});
  Build("CO2 with 67 % water", {{"CO2", 33}, {"H2O", 67}});
  const NamedState kStates[] = {
      {"Flue gas", 40, 26}, {"Flue gas", 70, 24},           {"Humid air", 20, 10},           {"Humid air", 100, 25},
      {"Biogas", 10, 8},    {"CO2 with 67 % water", 1, 85}, {"CO2 with 67 % water", 20, 185}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t);
    ASSERT_LT(XGas_(gas, p, t), 1) << "holds condensate";
    EXPECT_NEAR(HGasps_(gas, p, SGas_(gas, p, t)), h, 0.002);
    EXPECT_NEAR(HGasps_(gas, p, SGasph_(gas, p, h)), h, 0.01);
  });
}

// Where the water of a gas alone lies above 220.64 bar, or within a few bar of it, the gas is one phase hotter than
// water's critical temperature, and colder holds condensate as long as its vapour's water stays under that pressure. In
// between the gas would be water's vapour continued far beyond any saturation line, which joins nothing at the critical
// temperature: there the mixture has no state, and no enthalpy of that range has one either.
TEST_F(GasProperties, AGasWhoseWaterAloneLiesAboveItsCriticalPressureIsFoundAgainOrRefused) {
  Build("Wet CO2", {{"CO2", 20}, {"H2O", 80}});
  Build("CO2 and steam", {{"CO2", 40}, {"H2O", 60}});
  Build("Steam with nitrogen", {{"N2", 5}, {"H2O", 95}});
  const NamedState kStates[] = {{"Wet CO2", 300, 250},
                                {"Wet CO2", 300, 400},
                                {"Wet CO2", 480, 600},
                                {"CO2 and steam", 400, 280},
                                {"Steam with nitrogen", 230, 300},
                                {"Steam with nitrogen", 250, 390},
                                {"Steam with nitrogen", 480, 450}};
  AtEachState(kStates, [&](const Arg& gas, double p, double t) {
    ExpectFoundAgain(gas, p, t);
    if (XGas_(gas, p, t) == 1) ExpectExpansionAgrees(gas, p, t);
  });
  const Arg wet("Wet CO2");
  ASSERT_LT(XGas_(wet, 300, 330), 1);
  EXPECT_EQ(HGas_(wet, 300, 340), -9999);
  EXPECT_EQ(KappaGas_(wet, 300, 373.9), -9999);
  const double between = 0.5 * (HGas_(wet, 300, 330) + HGas_(wet, 300, 374));
  EXPECT_EQ(TGasph_(wet, 300, between), -9999);
  EXPECT_EQ(ViscGas_(wet, 300, 340), -9999);
  EXPECT_EQ(CondGas_(wet, 300, 340), -9999);
  // A vessel of such a gas whose state is that gas has none either: its searches took the continued values, 399 bar
  // and 930.6 kJ/kg at 340 C for the volume that the gas of 40 % CO2 has at 500 bar, 380 C.
  const Arg steam("CO2 and steam");
  const double v = VGas_(steam, 500, 380);
  EXPECT_EQ(pGasvt_(steam, v, 340), -9999);
  EXPECT_EQ(UGasvt_(steam, v, 340), -9999);
  EXPECT_EQ(TGasvu_(steam, v, 930.636), -9999);
  EXPECT_NEAR(pGasvt_(steam, VGas_(steam, 300, 400), 400), 300, 1e-4);
}

// On the melting line the temperature does not fix how much of the condensate is ice; the enthalpy and the entropy do.
TEST_F(GasProperties, ACondensateThatFreezesIsFoundOnTheMeltingLine) {
  Build("Mix", {{"O2", 21}, {"N2", 77}, {"H2O", 2}});
  const double tMelt = tMeltC(kAtmosphere);
  const auto quarter = [&](auto property) {
    return 0.75 * property(mix, kAtmosphere, tMelt - 0.01) + 0.25 * property(mix, kAtmosphere, tMelt + 0.01);
  };
  const double h = quarter(HGas_), s = quarter(SGas_);
  ASSERT_GT(HGas_(mix, kAtmosphere, tMelt + 0.01) - HGas_(mix, kAtmosphere, tMelt - 0.01), 2) << "the heat of fusion";
  EXPECT_NEAR(TGasph_(mix, kAtmosphere, h), tMelt, 1e-9);
  EXPECT_NEAR(SGasph_(mix, kAtmosphere, h), s, 1e-4);  // the entropy of 0.02 K of the gas
  EXPECT_NEAR(HGasps_(mix, kAtmosphere, s), h, 0.01);
  EXPECT_NEAR(VGasph_(mix, kAtmosphere, h), quarter(VGas_), 1e-4 * quarter(VGas_));
}

// Wet syngas expanded without loss onto the melting line, where its enthalpy and entropy run along a plateau as the
// condensate freezes: the share of ice fixes the state, and that which holds the entropy is the lever between the
// line's ends. Within a hundredth of a kelvin of the line the condensate is all water or all ice, at its own
// temperature.
TEST_F(GasProperties, AnIsentropeOntoTheMeltingLineEndsAtTheShareOfIceThatHoldsItsEntropy) {
  Build("Mix", {{"H2", 45}, {"CO", 20}, {"CO2", 10}, {"H2O", 25}});
  const double p1 = 70, p2 = 40, h1 = HGas_(mix, p1, 20), s1 = SGas_(mix, p1, 20), tMelt = tMeltC(p2);
  const double kEdge = 2e-4;  // K, just outside the band in which a flash finds both ice and water
  const double hIce = HGas_(mix, p2, tMelt - kEdge), hWater = HGas_(mix, p2, tMelt + kEdge);
  const double share =
      (s1 - SGas_(mix, p2, tMelt + kEdge)) / (SGas_(mix, p2, tMelt - kEdge) - SGas_(mix, p2, tMelt + kEdge));
  ASSERT_GT(hWater - hIce, 90) << "the heat of fusion of the condensate";
  ASSERT_GT(share, 0.05);
  ASSERT_LT(share, 0.95);
  const double h2 = HGasps_(mix, p2, s1);
  EXPECT_NEAR(h2, hWater + share * (hIce - hWater), 1e-3);  // within the sensible heat of 2e-4 K
  EXPECT_NEAR(SGasph_(mix, p2, h2), s1, 1e-7);
  EXPECT_EQ(TGasps_(mix, p2, s1), tMelt);
  // The expansion takes its own route, on which the gases dissolve in the water, and comes back along it.
  EXPECT_NEAR(HGasExpan_(0, 1, mix, p2, HGasExpan_(0, 1, mix, p1, h1, p2), p1), h1, 0.01);
  for (const double dt : {-0.01, -0.005, 0.005, 0.01}) {
    SCOPED_TRACE(testing::Message() << dt << " K from the melting line");
    const double h = HGas_(mix, p2, tMelt + dt), s = SGas_(mix, p2, tMelt + dt);
    EXPECT_NEAR(TGasph_(mix, p2, h), tMelt + dt, 1e-5);
    EXPECT_NEAR(SGasph_(mix, p2, h), s, 1e-7);
    EXPECT_NEAR(HGasps_(mix, p2, s), h, 1e-3);
  }
  // Where the target rounds to the value of the flash beside the line, whose chord to it has no length.
  const double sWater = SGas_(mix, 1, tMeltC(1) + 0.01);
  for (const double ds : {1e-16, 1e-15, 1e-14}) EXPECT_NEAR(TGasps_(mix, 1, sWater + ds), tMeltC(1) + 0.01, 1e-9) << ds;
}

TEST_F(GasProperties, TheWetBulbIsFoundAcrossTheJumpsOfTheDewPoint) {
  for (const auto& [t, RH] : {std::pair{0.28, 95},
                              {2.0, 80},
                              {3.04, 50},
                              {8.76, 50},
                              {8.2, 80},
                              {35.1, 20},
                              {5.0, 10},
                              {8.0, 10},
                              {-5.0, 50}}) {
    SetAirComposition(kAtmosphere, t, RH);
    EXPECT_NEAR(RH_(air, 1, kAtmosphere, t, TGasWetBulb_(air, kAtmosphere, t)), RH, 0.05) << t;
  }
  EXPECT_NEAR(RH_(air, 1, kAtmosphere, 3, 0), RH_(air, 1, kAtmosphere, 3, -0.05), 1);
  EXPECT_NEAR(RH_(air, 1, kAtmosphere, 3, 0.01), RH_(air, 1, kAtmosphere, 3, 0.05), 1);
  // Below the triple point the bulb is ice, which takes the heat of fusion too, so a wetter gas cools it as far.
  EXPECT_GT(RH_(air, 1, kAtmosphere, 3, 0), RH_(air, 1, kAtmosphere, 3, 0.05) + 2);
}

TEST_F(GasProperties, TheAcidDewPointFollowsTheSulphurThatIsOxidised) {
  Build("Mix", {{"N2", 74.98}, {"CO2", 12}, {"H2O", 10}, {"O2", 3}, {"SO2", 0.02}, {"SO3", 0.01}});
  EXPECT_NEAR(AcidDewPoint_(mix, kAtmosphere, 5), 137, 1.5) << "Verhoff and Banchero: 10 ppm SO3, 10 % water";
  EXPECT_NEAR(AcidDewPoint_(mix, kAtmosphere, 0), 46.0, 0.2) << "that of the water";
  EXPECT_GT(AcidDewPoint_(mix, 1, 100), AcidDewPoint_(mix, 1, 99));
  for (const double Conv : {-5.0, -1e-9, 100.000001, 150.0}) EXPECT_EQ(AcidDewPoint_(mix, 1, Conv), -9999) << Conv;
}

TEST_F(GasProperties, AnExpansionAndACompressionFollowTheIdealGasRelations) {
  Build("Mix", {{"Ar", 1}, {"He", 1}});
  const double T1 = 600, h1 = HGas_(mix, 2, Celsius(T1));
  const auto outlet = [&](int polytropic, double p2) {
    return Kelvin(TGasph_(mix, p2, HGasExpan_(polytropic, 0.8, mix, 2, h1, p2)));
  };
  EXPECT_NEAR(outlet(1, 0.5), T1 * std::pow(0.25, 0.4 * 0.8), 0.5);
  EXPECT_NEAR(outlet(1, 4), T1 * std::pow(2, 0.4 / 0.8), 0.5);
  EXPECT_NEAR(outlet(0, 0.5), T1 * (1 - 0.8 * (1 - std::pow(0.25, 0.4))), 0.5);
  EXPECT_NEAR(outlet(0, 4), T1 * (1 + (std::pow(2, 0.4) - 1) / 0.8), 0.5);

  const double hWet = HGas_(air, 10, 20);
  EXPECT_EQ(PolyToIs_(air, 0.9, 10, hWet, 20), -9999);
  EXPECT_EQ(HGasExpan_(1, 0.9, air, 10, hWet, 20), -9999);
}

// The refrigerants of their own equations of state have no heat-capacity polynomial: in a mixture their ideal gas is
// their equation's. At 1 bar the gas is all but ideal, and 95 kg of one with 5 kg of nitrogen has nearly the
// mass-weighted heat capacity of the two alone. Where a fluid becomes the refrigerant alone its own properties end at
// the top of its equation's range, and the mixture's gas takes over on the refrigerant's own reference, without a step.
TEST_F(GasProperties, ARefrigerantOfItsOwnEquationIsAGasOfItsOwnHeatCapacityInAMixture) {
  const struct {
    const char* name;
    double top;  // C, of its own properties
  } kRefrigerants[] = {
      {"R134a", 181.85}, {"R152a", 176.85}, {"R22", 251.85}, {"R123", 251.85}, {"RefrigerantNH3", 446.85}};
  const Arg kg("[KG]"), nitrogen("Nitrogen alone");
  Build("Nitrogen alone", {{"N2", 1}});
  for (const auto& [name, top] : kRefrigerants) {
    SCOPED_TRACE(name);
    const std::string byItself = std::string(name) + " alone", withNitrogen = std::string(name) + " with nitrogen",
                      withATrace = std::string(name) + " with 1 ppm";
    Build(byItself.c_str(), {{name, 1}});
    ASSERT_GT(SetMixData_(Arg(withNitrogen.c_str()), Arg(name), 95, kg), 0);
    ASSERT_GT(SetMixData_(Arg(withNitrogen.c_str()), Arg("N2"), 5, kg), 0);
    Build(withATrace.c_str(), {{name, 1 - 1e-6}, {"N2", 1e-6}});
    const Arg alone(byItself.c_str()), gas(withNitrogen.c_str()), traced(withATrace.c_str());
    for (const double t : {60.0, 150.0}) {
      const double share = 0.95 * CpGas_(alone, 1, t) + 0.05 * CpGas_(nitrogen, 1, t);
      EXPECT_NEAR(CpGas_(gas, 1, t), share, 0.02 * share) << t;
      const double slope = (HGas_(gas, 1, t + 0.01) - HGas_(gas, 1, t - 0.01)) / 0.02;
      EXPECT_NEAR(CpGas_(gas, 1, t), slope, 1e-4 * slope) << t;
    }
    // The departures of the two descriptions at 1 bar differ by some hundredths of a kJ/kg.
    const double across = HGas_(traced, 1, top + 0.01) - HGas_(traced, 1, top - 0.01);
    EXPECT_NEAR(across, 0.02 * CpGas_(traced, 1, top - 0.05), 0.1);
  }
}

// A refrigerant condenses out of a gas where its partial pressure passes its own vapour pressure, and a pair of them is
// a liquid well below where either alone boils. Soave's equation, which places the state, has to have their acentric
// factors for that: with none it put the vapour pressure of R134a at 37 C 40 % above its own.
TEST_F(GasProperties, ARefrigerantCondensesWhereItsPartialPressurePassesItsVapourPressure) {
  constexpr int kR134a = 3;
  Build("R134a with nitrogen", {{"R134a", 95}, {"N2", 5}});
  Build("R134a with R152a", {{"R134a", 50}, {"R152a", 50}});
  const Arg withNitrogen("R134a with nitrogen"), pair("R134a with R152a");
  for (const double p : {5.0, 10.0}) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const double tOwn = tSatC(kR134a, 0.95 * p);  // where R134a alone would condense at its partial pressure
    EXPECT_LT(XGas_(withNitrogen, p, tOwn - 5), 0.95);
    EXPECT_EQ(XGas_(withNitrogen, p, tOwn + 5), 1.0);
  }
  // R134a boils at -26.1 C and R152a at -24.0 C at 1 atm.
  EXPECT_EQ(XGas_(pair, kAtmosphere, -40), 0.0);
  EXPECT_EQ(XGas_(pair, kAtmosphere, -15), 1.0);
}

// Raoult's start of the temperature searches reads every vapour pressure 2 K under -250 C, where the lines of these
// refrigerants have ended, and every mixture that held one was refused its dew and bubble temperatures. A refrigerant
// with a little of a light gas condenses next to where its partial pressure meets its vapour pressure, the gas being
// all but insoluble (a few tenths of a kelvin either way at 1 and 3 bar), and the flash's own dew pressure there lies
// within some per cent of the pressure (R152a's by 8 to 10 %). A pair of them condenses between where each alone would,
// and boils below that.
TEST_F(GasProperties, ARefrigerantMixtureHasTheDewPointOfItsPartialPressure) {
  const struct {
    const char* refrigerant;
    int fluid;  // its index among the pure fluids
    const char* gas;
    double percent;
  } kGases[] = {{"R134a", 3, "N2", 5},
                {"R22", 2, "Ar", 5},
                {"RefrigerantNH3", 1, "N2", 1},
                {"R123", 5, "N2", 5},
                {"R152a", 4, "CO2", 5}};
  for (const auto& [refrigerant, fluid, gas, percent] : kGases) {
    const std::string name = std::string(refrigerant) + " with " + gas;
    Build(name.c_str(), {{refrigerant, 100 - percent}, {gas, percent}});
    const Arg mixture(name.c_str());
    for (const double p : {1.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
      const double tDew = TGasDew_(mixture, p);
      EXPECT_NEAR(tDew, tSatC(fluid, (1 - percent / 100) * p), 0.5);
      EXPECT_NEAR(pGasDew_(mixture, tDew), p, 0.11 * p);
    }
  }

  constexpr int kR22 = 2, kR134a = 3;
  Build("R134a with R22", {{"R134a", 50}, {"R22", 50}});
  const Arg pair("R134a with R22");
  for (const double p : {1.0, 3.0, 10.0}) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    const double tBubble = TGasBubble_(pair, p), tDew = TGasDew_(pair, p);
    EXPECT_GT(tBubble, tSatC(kR22, p));
    EXPECT_LT(tBubble, tDew);
    EXPECT_LT(tDew, tSatC(kR134a, p));
  }
}

TEST_F(GasProperties, ARefrigerantVariantIsCompressedOnItsOwnEnthalpyScale) {
  constexpr int kPropane = 8;
  const Arg propane("Propane");
  PublishPure("Propane", id::kR290);
  const double h1 = HptC(kPropane, 2, 0);
  EXPECT_EQ(HGas_(propane, 2, 0), h1);
  EXPECT_NEAR(HGasExpan_(0, 0.8, propane, 2, h1, 12), HIsExpanC(kPropane, 2, h1, 12, 0.8), 1e-9);
  EXPECT_NEAR(HGasExpan_(1, 0.8, propane, 2, h1, 12), HExpanSmallC(kPropane, 2, h1, 12, 0.8), 1e-9);
}

// Just above the dew line from 0.96 Tc, from about 0.77 to 0.84 pc, the equation's reference fluid has no gas root,
// only the end of its gas branch, short of the pressure. Its liquid root there moved the gas's h by 0.7 kJ/kg in argon
// (falling as the gas warmed) and by 5 in oxygen and methane, up to 0.09 K above the dew line. Argon with a percent of
// nitrogen takes about half of argon's own properties and half of the mixture's equation, which meets the same end
// below 0.8 of its pseudo-critical pressure, where it is still blended with its tables: its reference fluid's liquid
// root put h up to 0.034 kJ/kg above the gas's a millikelvin warmer, and its heat capacity went negative.
TEST_F(GasProperties, AGasOfOneCompoundWarmsSmoothlyFromItsDewPointBelowTc) {
  Build("Argon", {{"Ar", 1}});
  Build("Argon with 1 ppm of nitrogen", {{"Ar", 1 - 1e-6}, {"N2", 1e-6}});
  Build("Argon with 1 % of nitrogen", {{"Ar", 99}, {"N2", 1}});
  Build("Pure oxygen", {{"O2", 1}});
  const struct {
    const char* gas;
    double p, span;  // bar, K
  } kIsobars[] = {{"Argon", 40.0, 0.2},
                  {"Argon", 39.39, 0.2},
                  {"Argon with 1 ppm of nitrogen", 40.0, 0.2},
                  {"Argon with 1 % of nitrogen", 37.75, 0.6},
                  {"Argon with 1 % of nitrogen", 37.875, 0.6},
                  {"Argon with 1 % of nitrogen", 37.9314, 0.6},
                  {"Argon with 1 % of nitrogen", 38.0, 0.6},
                  {"Pure oxygen", 40.34, 0.2},
                  {"Methane", 36.94, 0.2}};
  constexpr double kStep = 0.001;  // K
  for (const auto& [name, p, span] : kIsobars) {
    SCOPED_TRACE(testing::Message() << name << " at " << p << " bar");
    const Arg gas(name);
    const double tDew = TGasDew_(gas, p);
    double hColder = HGas_(gas, p, tDew + kStep);
    for (double t = tDew + 2 * kStep; t < tDew + span; t += kStep) {
      const double h = HGas_(gas, p, t);
      // cp is 2 to 12 kJ/(kg K) here: a millikelvin raises h by some hundredths at most.
      EXPECT_GT(h, hColder) << t;
      EXPECT_LT(h - hColder, 0.05) << t;
      const double cp = CpGas_(gas, p, t);
      if (cp != -9999) {
        EXPECT_GT(cp, 1.0) << t;
      }
      EXPECT_NEAR(TGasph_(gas, p, h), t, 0.01) << t;
      hColder = h;
    }
  }
}

// A refrigerant with a few per cent of helium condenses to a liquid of all but the refrigerant alone, under a gas that
// holds the helium: from its bubble point to its dew point, some 20 K above, it is mostly liquid, and its h rises with
// t. The flash took the gas, untested, from 20 K below the dew point up, and the liquid's own properties, whose h
// stands on the refrigerant's reference, 390 kJ/kg over the gas's, made the split's h fall as the liquid gave way to
// the gas; with 1 % of helium the fluid has half of R134a's own properties, and so has each phase of its split. With a
// mere trace of helium the fluid is the refrigerant, liquid where R134a is, with R134a's own h.
TEST_F(GasProperties, ARefrigerantWithALittleHeliumIsMostlyLiquidBelowItsDewPoint) {
  Build("R134a with 5 % He", {{"R134a", 95}, {"He", 5}});
  Build("R134a with 2.2 % He", {{"R134a", 97.8}, {"He", 2.2}});
  Build("R22 with 5 % He", {{"R22", 95}, {"He", 5}});
  Build("R134a with 1 % He", {{"R134a", 99}, {"He", 1}});
  const struct {
    const char* name;
    double p, tFrom, tTo;  // bar, C: up to some 1 K under the dew point
  } kIsobars[] = {{"R134a with 5 % He", 3.37, -20, 0},
                  {"R134a with 2.2 % He", 3.37, -20, 0},
                  {"R134a with 5 % He", 1.0, -45, -30},
                  {"R22 with 5 % He", 3.37, -30, -14},
                  {"R134a with 1 % He", 5.0, 12, 14.5}};  // half of R134a's own properties
  for (const auto& [name, p, tFrom, tTo] : kIsobars) {
    const Arg fluid(name);
    double hColder = -HUGE_VAL;
    for (double t = tFrom; t <= tTo; t += 0.5) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double x = XGas_(fluid, p, t), h = HGas_(fluid, p, t);
      EXPECT_GT(x, 0.0);
      EXPECT_LT(x, 1.0);
      EXPECT_GT(h, hColder);
      EXPECT_NEAR(TGasph_(fluid, p, h), t, 0.01);
      hColder = h;
    }
  }
  // The vessel of such a split: the phase model's dew point of R134a with 1 % of helium lies at 3.34 bar at -18 C,
  // where the flash splits from 1.47 bar up, and the split's volume came back as a gas at 1.70 bar.
  const Arg one("R134a with 1 % He");
  for (const auto& [p, t] : {std::pair{1.5, -18.0}, {2.0, -11.0}, {3.5, 4.0}, {5.5, 18.0}, {7.0, 26.0}}) {
    SCOPED_TRACE(testing::Message() << "R134a with 1 % He at " << p << " bar, " << t << " C");
    const double v = VGas_(one, p, t);
    EXPECT_NEAR(pGasvt_(one, v, t), p, 1e-6 * p);
    EXPECT_NEAR(TGasvu_(one, v, UGas_(one, p, t)), t, 0.01);
  }
  Build("Pure R134a", {{"R134a", 1}});
  Build("R134a with 10 ppm He", {{"R134a", 1 - 1e-5}, {"He", 1e-5}});
  const Arg own("Pure R134a"), traced("R134a with 10 ppm He");
  for (const auto& [p, t] : {std::pair{5.0, 0.0}, {3.37, -15.0}, {1.0, 0.0}}) {
    EXPECT_NEAR(HGas_(traced, p, t), HGas_(own, p, t), 0.01) << p << " bar, " << t << " C";
  }
}

// A refrigerant with a lighter gas condenses to a liquid rich in the refrigerant, and its split runs on to its own dew
// point: the vapour fraction rises to 1, and h rises by a little more from each step to the next as the last of the
// liquid evaporates, and by less where the gas begins. Soave's substitution from Wilson's start ended on the gas alone
// a little short of that point, and the flash took the gas untested: R134a with 5 % of N2 at 10 bar stepped from 0.87
// of vapour at 36.55 C onto the gas at 36.6 C, h 22 kJ/kg higher, and R123 with 1 % of CO2 at 10 bar from 0.34 at 110
// C, where a vessel of the split filled from the model's dew pressure up found no state; and a vessel of R123 with 1 %
// of N2 at 20 bar and 147.07 C, a split of 0.95 vapour above the model's dew point, came back as its gas at 20.55 bar.
TEST_F(GasProperties, ARefrigerantWithALighterGasSplitsUpToItsOwnDewPoint) {
  Build("R134a with 5 % N2", {{"R134a", 95}, {"N2", 5}});
  Build("R22 with 5 % N2", {{"R22", 95}, {"N2", 5}});
  Build("R134a with 50 % N2", {{"R134a", 50}, {"N2", 50}});
  Build("R123 with 1 % CO2", {{"R123", 99}, {"CO2", 1}});
  Build("R123 with 1 % N2", {{"R123", 99}, {"N2", 1}});
  const struct {
    const char* name;
    double p, tFrom, tTo, tVessel;  // bar, C: from within the split into the gas, and a state of the split's end
  } kIsobars[] = {{"R134a with 5 % N2", 10, 36.4, 37.1, 36.8},
                  {"R22 with 5 % N2", 10, 20.7, 21.2, 21.0},
                  {"R134a with 50 % N2", 20, 33.0, 37.0, 35.0},
                  {"R123 with 1 % CO2", 10, 109.8, 111.4, 110.5},
                  {"R123 with 1 % N2", 20, 146.6, 147.5, 147.07}};
  constexpr double kStep = 0.01;  // K
  // The most by which the rise of h over one step exceeds that over the step before.
  constexpr double kSmoothRise = 1.2;
  for (const auto& [name, p, tFrom, tTo, tVessel] : kIsobars) {
    const Arg fluid(name);
    double xColder = XGas_(fluid, p, tFrom), hColder = HGas_(fluid, p, tFrom), riseColder = NAN;
    EXPECT_LT(xColder, 0.9) << name;
    const int steps = static_cast<int>(std::lround((tTo - tFrom) / kStep));
    for (int i = 1; i <= steps; ++i) {
      const double t = tFrom + i * kStep;
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double x = XGas_(fluid, p, t), h = HGas_(fluid, p, t);
      EXPECT_GE(x, xColder);
      EXPECT_GT(h, hColder);
      if (i > 1) {
        EXPECT_LT(h - hColder, kSmoothRise * riseColder);
      }
      riseColder = h - hColder;
      xColder = x;
      hColder = h;
    }
    EXPECT_EQ(xColder, 1.0) << name;
    SCOPED_TRACE(testing::Message() << "the vessel of " << name << " at " << p << " bar, " << tVessel << " C");
    EXPECT_LT(XGas_(fluid, p, tVessel), 1.0);
    const double v = VGas_(fluid, p, tVessel);
    EXPECT_NEAR(pGasvt_(fluid, v, tVessel), p, 1e-6 * p);
    EXPECT_NEAR(TGasvu_(fluid, v, UGas_(fluid, p, tVessel)), tVessel, 0.01);
  }
}

// Helium with a few per cent of a heavier compound condenses that compound's liquid below some 10 bar. Soave's liquid,
// which takes helium by Raoult's law with its pseudo vapour pressure of some 18 bar, dissolved half of it there, a
// liquid at one and a half times its own pseudo-critical temperature that the properties' model read at a saturation
// pressure continued past the critical point: h rose to 1.6e9 kJ/kg over some 60 K of the isobar and fell back at its
// end, while x and v ran smoothly, and the search by enthalpy gave back states 10 to 45 K off. Each state along these
// isobars is either refused or lies within the heat of its neighbours, and is found again by its enthalpy or not at
// all.
TEST_F(GasProperties, HeliumOverAHeavierCompoundKeepsItsEnthalpyAlongAnIsobar) {
  Build("He with 5 % n-C4H10", {{"He", 95}, {"n-C4H10", 5}});
  Build("He with 5 % C3H8", {{"He", 95}, {"C3H8", 5}});
  Build("He with 5 % CO2", {{"He", 95}, {"CO2", 5}});
  Build("He with 10 % C2H6", {{"He", 90}, {"C2H6", 10}});
  Build("He with 1 % i-C4H10", {{"He", 99}, {"i-C4H10", 1}});
  const struct {
    const char* name;
    double p, tFrom, tTo;  // bar, C
  } kIsobars[] = {{"He with 5 % n-C4H10", 10.0, -115, -35},
                  {"He with 5 % n-C4H10", 12.0, -160, -85},
                  {"He with 5 % C3H8", 10.0, -128, -75},
                  {"He with 5 % CO2", 10.0, -160, -122},
                  {"He with 10 % C2H6", 10.0, -150, -120},
                  {"He with 1 % i-C4H10", 9.0, -70, -55}};  // where the feed tested as a gas still ends on such a split
  constexpr double kStep = 0.5;                             // K
  constexpr double kMostHeat = 10.0;                        // kJ/kg over a step, some six times the gas's own cp
  for (const auto& [name, p, tFrom, tTo] : kIsobars) {
    const Arg fluid(name);
    std::optional<std::pair<double, double>> colder;  // h and s of the last state answered, one step colder
    int answered = 0;
    for (double t = tFrom; t <= tTo; t += kStep) {
      SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
      const double h = HGas_(fluid, p, t), s = SGas_(fluid, p, t);
      if (h == -9999) {
        EXPECT_EQ(s, -9999);
        colder.reset();
        continue;
      }
      ++answered;
      if (colder) {
        EXPECT_NEAR(h, colder->first, kMostHeat);
        EXPECT_NEAR(s, colder->second, kMostHeat / Kelvin(t));
      }
      // The search by enthalpy may cross the refused states and refuse in turn, but gives back no other state.
      if (const double found = TGasph_(fluid, p, h); found != -9999) {
        EXPECT_NEAR(found, t, 0.01);
      }
      colder = {h, s};
    }
    EXPECT_GT(answered, 0) << name << " at " << p << " bar";
  }
}

}  // namespace
// A split of a vapour below its own boiling point gives way to the liquid only where that liquid lies under the split
// in enthalpy, as a condensate must: methanol with 43 % of O2 and a trace of pentane at 5 bar, far below methanol's
// melting point, has a liquid some 170 kJ/kg over its split of O2 as a vapour, and taking it below O2's boiling point
// made h fall by 135 kJ/kg where the split began.
TEST_F(GasProperties, ASplitStandsWhereTheLiquidOfItsCondensingVapourWouldLieAboveIt) {
  Build("Methanol with oxygen", {{"Methanol", 86.29}, {"O2", 64.32}, {"n-C5H12", 0.193}});
  const Arg fluid("Methanol with oxygen");
  double hColder = -HUGE_VAL;
  for (double t = -195; t <= -150; t += 1) {
    SCOPED_TRACE(testing::Message() << "5.02 bar, " << t << " C");
    const double h = HGas_(fluid, 5.02, t);
    EXPECT_GT(h, hColder);
    hColder = h;
  }
}

}  // namespace kalvor
