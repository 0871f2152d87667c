// Viscosity, thermal conductivity and surface tension of pure compounds. The methods are estimates, so the tolerances
// against measurements are those that their authors state; worked examples hold them to their digits.
#include <gtest/gtest.h>

#include <cmath>

#include "compounds/kinds/kernel_compound.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "tests/support/errors.h"
#include "tests/support/transport.h"

namespace kalvor {
namespace {

// The pressure p is in bar and t in C; the tolerance is a fraction of the value, so 17.9e-6 with
// 0.03 allows 0.54e-6 either way.
struct Measurement {
  int compound;
  double p, t, value, tolerance;
};

// Property is deduced as a pointer to a member function of (p, t), so one loop serves viscosity
// and conductivity of gas and liquid alike.
template <class Property>
void ExpectMeasurements(std::initializer_list<Measurement> table, Property property) {
  for (const auto& [compound, p, t, value, tolerance] : table) {
    const TCompound& fluid = Compound(compound);
    EXPECT_NEAR((fluid.*property)(p, t), value, tolerance * value) << fluid.Name << ", " << p << " bar, " << t << " C";
  }
}

/// A compound with the data of another, whose methods a test may change.
struct Copy : TKernelCompound {
  explicit Copy(int base) {
    // Each copy takes the same ID, and Init refuses one that is in use, so only one Copy may exist
    // at a time. Its destruction at the end of a test frees the ID for the next.
    Init(kMaxCompoundID);
    AssignCompound(Compound(base));
  }
};

TEST(Transport, GasViscosityMatchesMeasurements) {  // rounded handbook values
  // The second row tests the rise with density: at 200 bar nitrogen is about 30 % more viscous
  // than at 1 bar.
  ExpectMeasurements({{id::kN2, 1, 26.85, 17.9e-6, 0.03},
                      {id::kN2, 200, 26.85, 23.3e-6, 0.05},
                      {id::kHe, 1, 26.85, 19.9e-6, 0.05},
                      {id::kH2, 1, 26.85, 8.95e-6, 0.05},
                      {id::kSO2, 1, 300, 24.6e-6, 0.03},
                      {id::kNH3, 1, 200, 16.5e-6, 0.05},
                      {id::kC3H8, 1, 25, 8.15e-6, 0.05}},
                     &TCompound::Viscptg);
}

TEST(Transport, LucasReproducesTheWorkedExampleOfDenseAmmonia) {  // Poling et al., 420 K and 300 bar: 603 uP
  Copy ammonia(id::kNH3);
  // The example's digits depend on its own critical constants, so these replace the ones copied
  // from the database.
  ammonia.SetCriticalData(239.8, 405.5, 113.53, 0.244, 0.25, 1.47);
  // One micropoise is 1e-7 Pa s, so the tolerance is 0.5 % of the result.
  EXPECT_NEAR(ammonia.Viscptg(300, Celsius(420)), 603e-7, 3e-7);
}

TEST(Transport, GasConductivityMatchesMeasurements) {  // rounded handbook values
  // Toluene at -10 C is a vapour only at a pressure as low as the 2 mbar of the last row.
  ExpectMeasurements({{id::kN2, 1, 26.85, 0.0260, 0.02},
                      {id::kN2, 200, 26.85, 0.0380, 0.08},
                      {id::kNe, 1, 25, 0.0493, 0.01},
                      {id::kCO2, 1, 300, 0.0391, 0.04},
                      {id::kBenzene, 1, 150, 0.0210, 0.10},
                      {id::kToluene, 0.002, -10, 0.0072, 0.02}},
                     &TCompound::Lambdaptg);
  // The three polynomials at 400 K, by hand.
  ExpectMeasurements({{id::kHF, 0.01, 126.85, 0.028516, 0.002},
                      {id::kSO3, 0.01, 126.85, 0.019280, 0.002},
                      {id::kNO2, 0.01, 126.85, 0.025508, 0.002}},
                     &TCompound::Lambdaptg);
}

TEST(Transport, LiquidsMatchMeasurements) {  // rounded handbook values
  // The pressures keep each fluid liquid: heptane boils near 98 C at 1 atm, so its row at 150 C
  // needs the 5 bar.
  ExpectMeasurements({{id::kNHeptane, 1, 25, 0.39e-3, 0.03},
                      {id::kToluene, 1, 25, 0.555e-3, 0.03},
                      {id::kToluene, 500, 25, 0.79e-3, 0.10},
                      {id::kH2S, 3, -40, 0.253e-3, 0.01},
                      {id::kNHeptane, 5, 150, 0.138e-3, 0.15}},  // beyond its fit
                     &TCompound::Viscptl);
  // Carbon dioxide at 0 C is liquid only above about 35 bar, hence the 40 bar of its row.
  ExpectMeasurements({{id::kNHeptane, 1, 25, 0.123, 0.05},
                      {id::kBenzene, 1, 20, 0.144, 0.05},
                      {id::kEthanol, 1, 25, 0.167, 0.10},
                      {id::kCO2, 40, 0, 0.108, 0.01}},
                     &TCompound::Lambdaptl);
  // The surface tension is taken on the saturation line, here at benzene's normal boiling point of
  // about 80 C.
  EXPECT_NEAR(Compound(id::kBenzene).Sigmapx(kAtmosphere, 0), 0.0212, 0.001);
}

// Toluene at 383 K by hand: V = 118.079 and V0 = 94.569 cm3/mol, E = 17.681. That is 9 % below the measured 0.25 cP.
TEST(Transport, FreeVolumeEstimateFollowsItsEquations) {
  Copy toluene(id::kToluene);
  toluene.SetCriticalData(383.8, 591.8, 41.0, 0.263, 0.263, 0.4);
  toluene.LiquidViscosity = {LiquidViscosityMethod::PrzezdzieckiSridhar, 178, 0.867, 293};
  // The quotient is in cP, and 1e-3 turns it into Pa s: 94.569 / (17.681 * 23.51) = 0.2275 cP.
  EXPECT_NEAR(toluene.VisctSatl(Celsius(383)), 1e-3 * 94.569 / (17.681 * (118.079 - 94.569)), 1e-8);
}

TEST(Transport, EveryDatabaseCompoundIsPlausibleAtItsBoilingPoint) {
  // Compound raises for an ID without a compound, so the database range must have no gaps.
  for (int compound = kFirstDBCompound; compound <= kLastDBCompound; ++compound) {
    const TCompound& fluid = Compound(compound);
    const auto expectWithin = [&](double value, double low, double high) {
      EXPECT_TRUE(value > low && value < high) << fluid.Name << ": " << value;
    };
    // The bands for liquid and vapour do not overlap, for viscosity or for conductivity, so a
    // function that took the wrong phase would fail here.
    expectWithin(fluid.ViscpSatl(1), 1e-4, 1e-3);
    expectWithin(fluid.ViscpSatg(1), 5e-6, 2e-5);
    expectWithin(fluid.LambdapSatl(1), 0.04, 0.25);
    expectWithin(fluid.LambdapSatg(1), 0.007, 0.04);
    expectWithin(fluid.Sigmapx(1, 0), 0.005, 0.06);
  }
}

TEST(Transport, LiquidViscosityIsContinuousWhereLewisAndSquiresTakeOver) {
  const TCompound &heptane = Compound(id::kNHeptane), &methylPentane = Compound(72);
  // The pair type is spelled out to hold references; deduced from the compounds, it would hold
  // copies of them.
  const std::pair<const TCompound&, double> kJoints[] = {
      {heptane, -90}, {heptane, 100}, {methylPentane, Celsius(0.55 * methylPentane.GetTCrit())}};
  for (const auto& [liquid, t] : kJoints) {
    // Liquid viscosity falls as temperature rises, so over 0.02 K the ratio must lie just above 1.
    // A step down of more than 0.1 % at the joint, or a step up that outweighs the fall, fails.
    const double ratio = liquid.Viscptl(5, t - 0.01) / liquid.Viscptl(5, t + 0.01);
    EXPECT_TRUE(ratio > 1.0 && ratio < 1.001) << liquid.Name << " at " << t << ": " << ratio;
  }
}

TEST(Transport, PressureCorrectionReproducesTheWorkedExample) {  // Poling et al., methyl cyclohexane at 300 K, 500 bar
  Copy liquid(100);
  liquid.SetCriticalData(374.1, 572.2, 34.7, 0.268, 0.236, 0);
  liquid.LiquidViscosity = {LiquidViscosityMethod::PowerLaw, 300.0, -1.0, 0, 0, 0, 100};  // 1 cP
  const double t = Celsius(300), pSaturation = liquid.pSat(t);
  // The correction counts pressure from the saturation line, so at that line the plain 1 cP of the
  // power law must come back. The next check adds 500 bar and expects it to grow by a factor of
  // 1.57114.
  EXPECT_NEAR(liquid.Viscptl(pSaturation, t), 1e-3, 1e-12);
  EXPECT_NEAR(liquid.Viscptl(pSaturation + 500, t), 1.57114e-3, 1e-8);
}

TEST(Transport, HardSpheresGiveTheViscosityOfArgon) {  // Lennard-Jones constants; 0.18 cP measured at 100 K
  Copy argon(id::kAr);
  argon.LiquidViscosity.Method = LiquidViscosityMethod::HardSphere;
  argon.HardSphere = {3.405, 119.8, {1.0, 0.0, 0.0}};
  // Argon at 100 K boils at a little over 3 bar, so 4 bar keeps it liquid.
  EXPECT_NEAR(argon.Viscptl(4, Celsius(100)), 0.18e-3, 0.03e-3);
}

TEST(Transport, FittedMethodsFollowTheirCoefficients) {
  Copy fluid(id::kC3H8);
  fluid.GasViscosity = {GasViscosityMethod::Polynomial, {1, 2, 4, 8}};
  EXPECT_NEAR(fluid.Viscptg(1, Celsius(250)), 4e-6, 1e-15);

  fluid.LiquidViscosity = {LiquidViscosityMethod::Kinematic, 0.5, 2, 0, 0};  // 1e-6 m2/s at 250 K
  const double pSaturation = fluid.pSat(Celsius(250));
  // Dynamic viscosity times the volume per kg is the kinematic viscosity. The volume must be that
  // of the same saturated liquid, hence the pSat of 250 K.
  EXPECT_NEAR(fluid.VisctSatl(Celsius(250)) * fluid.VpSatl(Basis::PerKg, pSaturation), 1e-6, 1e-15);

  // At 250 K, with T/1000 = 0.25, the terms are 100 + 40 * 0.25 + 160 * 0.0625 + 640 * 0.015625 =
  // 130 mW/(m K).
  fluid.LiquidConductivity = {LiquidConductivityMethod::Cubic, 100, 40, 160, 640};
  EXPECT_NEAR(fluid.Lambdaptl(10, Celsius(250)), 0.130, 1e-12);

  // Naming TCompound in the call bypasses any override in the derived class. At 1e-4 bar the
  // dense-gas term is negligible, which leaves the fitted value.
  const auto dilute = [&](double T) { return fluid.TCompound::Lambdaptg(1e-4, Celsius(T)); };
  fluid.GasConductivity = {GasConductivityMethod::Table, 0, {}, 3, {300, 400, 500}, {10, 20, 40}};
  // Between the points the table is interpolated linearly, 350 K giving 15 mW/(m K). Outside them
  // the end segment is extended: 10 - 5 = 5 at 250 K and 40 + 20 = 60 at 600 K.
  for (const auto& [T, lambda] : {std::pair{250, 0.005}, {350, 0.015}, {450, 0.030}, {600, 0.060}}) {
    EXPECT_NEAR(dilute(T), lambda, 1e-7) << T;
  }
  fluid.GasConductivity = {GasConductivityMethod::PowerLaw, kZeroCelsius, {0.01, 1, 1, 0, 0}};
  // Twice the reference temperature makes the temperature ratio exactly 2.
  EXPECT_NEAR(dilute(2 * kZeroCelsius), 0.04, 1e-7);
  // In the liquid's region the dense-gas term stays that of the saturated vapour.
  EXPECT_EQ(fluid.TCompound::Lambdaptg(20, 0), fluid.TCompound::Lambdaptg(30, 0));
}

TEST(Transport, RunsOnFromTheLiquidIntoTheGasAbovePc) {
  for (const int compound : {id::kCO2, id::kC2H6, id::kC3H8, id::kToluene}) {
    ExpectTransportRunsIntoTheGasAbovePc(Compound(compound));
  }
}

TEST(Transport, ThePhaseIsFoundOrRefused) {
  // Propane boils at about 8.4 bar at 20 C, so it is liquid at 20 bar and gas at 2 bar. The
  // functions that find the phase must give the same bits as those for that phase.
  const TCompound& propane = Compound(id::kC3H8);
  EXPECT_EQ(propane.Viscpt(20, 20).value, propane.Viscptl(20, 20));
  EXPECT_EQ(propane.Viscpt(20, 20).x, 0.0);
  EXPECT_EQ(propane.Lambdapt(2, 20).value, propane.Lambdaptg(2, 20));
  EXPECT_EQ(propane.Lambdapt(2, 20).x, 1.0);
  // LambdatSatg also returns the saturation pressure, which leads the functions of p back to the
  // same state.
  const auto [saturated, pSaturation] = propane.LambdatSatg(20);
  EXPECT_NEAR(propane.LambdapSatg(pSaturation), saturated, 1e-6);
  EXPECT_NEAR(propane.LambdapSatl(pSaturation), propane.LambdatSatl(20), 1e-6);
  EXPECT_NEAR(propane.ViscpSatg(pSaturation), propane.VisctSatg(20), 1e-10);

  EXPECT_RAISES(propane.Viscptg(100, 20), "Phase Error");
  EXPECT_RAISES(propane.Viscptl(2, 20), "Phase Error");
  EXPECT_RAISES(propane.Lambdaptl(2, 20), "Phase Error");
  EXPECT_RAISES(Compound(id::kToluene).Lambdaptg(1, 20), "Phase Error");
  EXPECT_RAISES(propane.ViscpSatl(0.009), "Pressure is supercritical");
  // Propane's critical temperature is 96.7 C, so 97 C lies just past the end of its saturation
  // line.
  EXPECT_RAISES(propane.VisctSatl(97), "Temperature is supercritical");
  // With the switch set, a liquid asked for on the gas side is given as the saturated liquid at
  // that temperature. A pressure outside the range raises all the same.
  const ScopedValue quiet(SuppressCompoundErrors, true);
  EXPECT_EQ(propane.Viscptl(2, 20), propane.VisctSatl(20));
  EXPECT_RAISES(propane.Viscptl(2000, 20), "Pressure out of range");
}

TEST(Transport, IsentropicExponentOfTheWetAndTheDryState) {
  const TCompound& propane = Compound(id::kC3H8);
  // Propane at 5 bar boils near 2 C, so 0 C is close to its saturation line but not on it, hence
  // the tolerance. At a quality of 1 the value is exactly that of the gas.
  EXPECT_NEAR(propane.Kappaptx(5, 0, 0.5), propane.Kappapx(5, 0.5), 0.01);
  EXPECT_EQ(propane.Kappaptx(1, 20, 1), propane.Kappaptg(1, 20));
}

}  // namespace
}  // namespace kalvor
