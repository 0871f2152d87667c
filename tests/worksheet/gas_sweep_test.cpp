// The gases of a power plant over the states of a power plant: every function answers, and every inverse comes back.
#include "tests/worksheet/named_gases.h"

namespace kalvor {
namespace {

class GasSweep : public NamedGases {
 protected:
  GasSweep() {
    Build("Flue gas", {{"N2", 72}, {"O2", 3}, {"CO2", 9}, {"Ar", 1}, {"H2O", 16}});
    Build("Natural gas", {{"CH4", 90}, {"C2H6", 5}, {"C3H8", 1.5}, {"N2", 2}, {"CO2", 1.5}});
    Build("Syngas", {{"H2", 35}, {"CO", 40}, {"CO2", 12}, {"CH4", 3}, {"N2", 10}});
    Build("Wet syngas", {{"H2", 35}, {"CO", 40}, {"CO2", 12}, {"CH4", 3}, {"N2", 10}, {"H2O", 40}});
  }

  /// Calls `check(gas, p, t)` for the corners of the range and for states within it, with and without condensate.
  template <class Check>
  static void Sweep(const Check& check) {
    const struct {
      double p, t;
    } kStates[] = {{0.05, -40}, {0.05, 1500}, {1, 5}, {5, 100}, {60, -15}, {20, 500}, {200, 25}, {200, 1500}};
    for (const char* name : {"Simple air", "Air", "Flue gas", "Natural gas", "GroningenGas", "Syngas", "Wet syngas"}) {
      for (const auto& [p, t] : kStates) {
        SCOPED_TRACE(testing::Message() << name << " at " << p << " bar, " << t << " C");
        check(Arg(name), p, t);
      }
    }
  }
};

TEST_F(GasSweep, EveryInverseComesBack) {
  Sweep([](const Arg& gas, double p, double t) {
    const double h = HGas_(gas, p, t), s = SGas_(gas, p, t), v = VGas_(gas, p, t);
    EXPECT_NEAR(TGasph_(gas, p, h), t, 0.1);
    EXPECT_NEAR(TGasps_(gas, p, s), t, 0.1);
    EXPECT_NEAR(XGasph_(gas, p, h), XGas_(gas, p, t), 2e-3);
    // A wet gas has its volume from one equation of state and its pressure from another.
    EXPECT_NEAR(pGasvt_(gas, v, t), p, (p < 50 ? 0.01 : 0.06) * p);
    EXPECT_NEAR(TGasvu_(gas, v, UGas_(gas, p, t)), t, 3);
  });
}

TEST_F(GasSweep, HeatCapacityAndTransportAreThoseOfAGas) {
  Sweep([](const Arg& gas, double p, double t) {
    if (XGas_(gas, p, t) < 1) return;
    const double cp = CpGas_(gas, p, t);
    EXPECT_NEAR(cp, (HGas_(gas, p, t + 0.5) - HGas_(gas, p, t - 0.5)), 0.005 * cp);
    EXPECT_GT(KappaGas_(gas, p, t), 1);
    EXPECT_NEAR(PrGas_(gas, p, t), 0.75, 0.4);
  });
}

TEST_F(GasSweep, TheWetBulbOfNearlySaturatedAirGivesItsHumidityBack) {
  const struct {
    double p, t, RH;
  } kStates[] = {{1, 66, 90}, {0.3, 36, 90}, {1, -12, 99.9},  {1, 30, 99.99},
                 {1, 2, 100}, {1, 60, 100},  {0.3, 60, 99.9}, {1.01325, 96, 90}};
  for (const auto& [p, t, RH] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C, " << RH << " %");
    SetAirComposition(p, t, RH);
    const double wetBulb = TGasWetBulb_(air, p, t);
    EXPECT_GE(wetBulb, TGasDew_(air, p) - 0.001);
    EXPECT_LE(wetBulb, t + 0.001);
    EXPECT_NEAR(RH_(simpleAir, 1, p, t, wetBulb), RH, 1) << "the searches resolve 0.02 K";
  }
}

}  // namespace
}  // namespace kalvor
