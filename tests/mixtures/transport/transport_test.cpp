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

using namespace id;

TComposition Air(double water = 0.0) { return WithWater(sample::DryAir(), water); }

// Lemmon and Jacobsen (2004) for air; Friend, Ely and Ingham (1989) for methane.
TEST(GasTransport, MatchesPublishedValues) {
  const struct {
    TComposition gas;
    double p, T, viscosity, conductivity;
  } kStates[] = {
      {Air(), 1, 300, 18.54e-6, 0.0264},
      {Air(), 1, 500, 27.09e-6, 0.0399},
      {Air(), 100, 300, 20.6e-6, 0.0311},
      {Pure(kCH4), 100, 300, 13.9e-6, 0.0447},
  };
  for (auto [gas, p, T, viscosity, conductivity] : kStates) {
    EXPECT_NEAR(gas.ViscGas(p, Celsius(T)) / viscosity, 1.0, 0.04) << p << " bar, " << T << " K";
    EXPECT_NEAR(gas.LambdaGas(p, Celsius(T)) / conductivity, 1.0, 0.04) << p << " bar, " << T << " K";
  }
  // A polar gas with a quantum gas: the worked example of Lucas's method in Poling, Prausnitz and O'Connell.
  EXPECT_NEAR(Mixture({{kNH3, 0.677}, {kH2, 0.323}}).ViscGas(1, 33), 11.6e-6, 0.1e-6);
}

TEST(GasTransport, OnlyARealShareOfALightGasBringsTheHeavyLightFactor) {
  const auto viscosity = [](double helium) {
    return Mixture({{kN2, 0.74}, {kCO2, 0.1}, {kH2O, 0.12}, {kO2, 0.04}, {kHe, helium}}).ViscGas(1, 300);
  };
  EXPECT_NEAR(viscosity(5e-6) / viscosity(0), 1.0, 1e-4);
  EXPECT_NEAR(viscosity(0.00101) / viscosity(0.00099), 1 - 0.01 * std::pow(44.01 / 4.003, 0.87), 1e-3);
}

TEST(GasTransport, HumidAirConductsFromFrostToFlame) {
  EXPECT_NEAR(Air(0.002).LambdaGas(1, -10), 0.0235, 0.0005);
  EXPECT_GT(Air(0.1).LambdaGas(1, 1800), Air(0.1).LambdaGas(1, 1000));
  EXPECT_FALSE(SuppressCompoundErrors);
}

TEST(GasTransport, LeavesOutSulphurAndRefusesALiquid) {
  EXPECT_DOUBLE_EQ(Mixture({{kN2, 0.9}, {kS2, 0.1}}).ViscGas(1, 600), Pure(kN2).ViscGas(1, 600));
  EXPECT_RAISES(Pure(kS8).ViscGas(1, 600), "Invalid unnormalised composition");
  EXPECT_RAISES(Mixture({{kCO2, 0.99}, {kN2, 0.01}}).ViscGas(100, 20), "REAL VARIABLE RANGE CHECK");
}

// CRC Handbook. Pentane and hexane at 25 C: 0.224 and 0.300 mPa s.
TEST(LiquidTransport, AMixtureLiesBetweenItsCompounds) {
  TComposition liquid = Mixture({{kNPentane, 0.5}, {kNHexane, 0.5}});
  EXPECT_NEAR(liquid.ViscLiq(2, 25), 0.259e-3, 0.01e-3);
  // Li's rule is nearly linear in the volume fractions; the critical volumes are 304 and 370 cm3/mol.
  const double byVolume =
      (304 * Compound(kNPentane).Lambdaptl(2, 25) + 370 * Compound(kNHexane).Lambdaptl(2, 25)) / 674;
  EXPECT_NEAR(liquid.LambdaLiq(2, 25), byVolume, 2e-4);
  EXPECT_RAISES(liquid.ViscLiq(1, 90), "ViscLiq-function: Temperature above Bubble point");
  EXPECT_RAISES(liquid.LambdaLiq(1, 90), "LambdaLiq-function: Temperature above Bubble point");
  // It boils at 49 C, where its compounds have 12.9 and 15.4 mN/m.
  EXPECT_NEAR(liquid.Sigmapx(Basis::PerKmol, kAtmosphere, 0.001), 0.0141, 0.0015);
  // Methane has 13.3 mN/m at its boiling point, which a little nitrogen lowers by a few kelvin.
  EXPECT_NEAR(Mixture({{kCH4, 0.99}, {kN2, 0.01}}).SigmaMixpx(Basis::PerKmol, kAtmosphere, 0.01), 0.0137, 0.002);
}

TEST(LiquidTransport, ASolutionIsTakenAsWaterWhateverWasAskedBefore) {
  TComposition liquid = Mixture({{kH2O, 0.99}, {kCO2, 0.01}});
  liquid.FugCoefs(MixPhase::Liquid, 30, 40);
  EXPECT_EQ(liquid.ViscLiq(30, 40), steam::Viscptl(30, 40));
  EXPECT_EQ(liquid.LambdaLiq(30, 40), steam::Lambdaptl(30, 40));
  const RouteChoice route(liquid);
  EXPECT_NEAR(liquid.SigmaMixpx(Basis::PerKg, kAtmosphere, 0.5), 0.05891, 1e-5);  // IAPWS 1994, 100 C
}

// Marrero and Mason (1972), at 1.013 bar and 25 C.
TEST(Diffusion, MatchesPublishedValuesAndDoesNotDependOnTheOwnFraction) {
  EXPECT_NEAR(Air().DiffusionCoef(kCH4, 1.013, 25), 2.15e-5, 0.15e-5);
  const double trace = Pure(kN2).DiffusionCoef(kCO2, 1.013, 25);
  EXPECT_NEAR(trace, 1.6e-5, 0.15e-5);
  EXPECT_DOUBLE_EQ(Mixture({{kN2, 0.5}, {kCO2, 0.5}}).DiffusionCoef(kCO2, 2.026, 25), trace / 2);
  EXPECT_DOUBLE_EQ(Mixture({{kN2, 1}, {kNe, 2e-5}}).DiffusionCoef(kCO2, 1.013, 25), trace);
  EXPECT_EQ(Pure(kN2).DiffusionCoef(kN2, 1.013, 25), 0.0);
  EXPECT_RAISES(Air().DiffusionCoef(kNe, 1.013, 25), "ERROR IN DivDbl ROUTINE");
}

TEST(KappaMix, OfAirFollowsItsHeatCapacity) {  // cp / cv of air: Hilsenrath et al., NBS Circular 564
  const struct {
    double T, kappa;
  } kStates[] = {{300, 1.400}, {400, 1.395}, {500, 1.387}, {600, 1.376}, {700, 1.364}, {800, 1.354}, {900, 1.344}};
  for (const Thermo route : {Thermo::DefaultThermo, Thermo::FastThermodynamics}) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto& [T, kappa] : kStates) {
      EXPECT_NEAR(Air().KappaMix(1, Celsius(T)), kappa, 0.005) << T << " K, dry";
      EXPECT_NEAR(Air(0.005).KappaMix(1, Celsius(T)), kappa, 0.005) << T << " K, humid";
    }
  }
  EXPECT_RAISES(Air().KappaMix(600, 20), "Pressure out of range");
}

// Along the isentrope a difference of volumes can come out rising with the pressure: in a cold liquid, whose volume
// hardly moves, and just above the critical pressure of a mixture lighter than methane, where its liquid passes on into
// the gas by the pressure too (exponents as low as -3000 along this isobar, and -7431 for the cold liquid).
TEST(KappaMix, IsRefusedRatherThanNotPositive) {
  TComposition feed = Mixture({{kN2, 30}, {kCH4, 70}});
  const PseudoCritical critical = feed.PseudoCriticals();
  const double p = 1.005 * critical.pcMix;
  int refused = 0;
  for (double Tr = 0.9; Tr < 1.0; Tr += 0.005) {
    const double t = Celsius(Tr * critical.TcMix);
    if (Raises([&] { (void)feed.KappaMix(p, t); }, "No isentropic exponent")) {
      ++refused;
    } else {
      EXPECT_GT(feed.KappaMix(p, t), 0) << t << " C";
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(feed.KappaMix(p, Celsius(0.85 * critical.TcMix)), 1);  // a cold liquid, which it does not reach
  EXPECT_RAISES(feed.KappaMix(30, -199.5), "No isentropic exponent");
}

// A liquid's volume hardly moves along the isentrope. Next to its bubble point it can boil along the expanding half of
// the pressure step alone, and the exponents over the two halves disagree. Its neighbour stands.
TEST(KappaMix, IsRefusedWhereTheVolumeOfALiquidAlongTheIsentropeIsNotResolved) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  TComposition ammoniaWater = Mixture({{kH2O, 99}, {kNH3, 1}});
  EXPECT_RAISES(ammoniaWater.KappaMix(5, 148), "not resolved");
  EXPECT_GT(ammoniaWater.KappaMix(5, 147), 1000);
}

// A solution's exponent runs on from its neighbours where it read 577 amid some 2000 (sour water at 12 bar, 25 C), 1.43
// next to its bubble point at 10 bar, 140 C, which boiled along the expanding half of the pressure step alone, and
// where the search along the isentrope ended a thousandth of a kelvin off a liquid's state: refused, or 1720 amid 2050
// for water with 1 ppm of nitrogen.
TEST(KappaMix, OfASolutionRunsOnFromItsNeighbours) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  const struct {
    TComposition liquid;
    double p, t;
  } kStates[] = {{sample::SourWater(), 12, 25},
                 {sample::SourWater(), 10, 140},
                 {sample::SourWater(), 10, 20},
                 {Mixture({{kH2O, 99}, {kNH3, 1}}), 12, 51},
                 {Mixture({{kH2O, 1.0 - 1e-6}, {kN2, 1e-6}}), 10, 7}};
  for (auto [liquid, p, t] : kStates) {
    const double kappa = liquid.KappaMix(p, t);
    EXPECT_NEAR(kappa, 2.0 * liquid.KappaMix(p, t - 1) - liquid.KappaMix(p, t - 2), 0.01 * kappa)
        << p << " bar, " << t << " C";
  }
}

// The isentropic exponent -v/p (dp/dv)_s of the slopes of the fluid's own s and v at fixed composition, over steps
// small enough to stay on the state's side of any bend of its properties.
double ExponentOfSlopes(TComposition& fluid, double p, double t) {
  const double dp = 1e-5 * p, dt = 1e-3;
  const auto v = [&](double pAt, double tAt) { return fluid.VMix(Basis::PerKmol, pAt, tAt); };
  const auto s = [&](double pAt, double tAt) { return fluid.SMix(Basis::PerKmol, pAt, tAt); };
  const double vByP = (v(p + dp, t) - v(p - dp, t)) / (2 * dp), vByT = (v(p, t + dt) - v(p, t - dt)) / (2 * dt);
  const double sByP = (s(p + dp, t) - s(p - dp, t)) / (2 * dp), sByT = (s(p, t + dt) - s(p, t - dt)) / (2 * dt);
  return -v(p, t) / p / (vByP - vByT * sByP / sByT);
}

// The Lee-Kesler tables are read linearly between their columns in the reduced pressure and their rows in the reduced
// temperature, so that the slopes of Z, and the exponent with them, change at once where the fluid passes from one
// cell of the tables to the next: the natural gas's from 12.83 to 10.31 at seven times its pseudo-critical pressure
// (332 bar, -50 C), from 7.44 to 8.54 at 1.1 times its pseudo-critical temperature (150 bar, -40.1 C). A difference
// about the state that reaches across such a bend gave it up to a third off.
TEST(KappaMix, KeepsToTheSideOfTheStateWhereItsModelsTablesBend) {
  const struct {
    TComposition fluid;
    double pr, Tr;  // of the pseudo-critical point
  } kStates[] = {
      {sample::NaturalGasOfSixCompounds(), 7 * 0.998, 1.0532},
      {sample::NaturalGasOfSixCompounds(), 7 * 1.002, 1.0532},
      {sample::NaturalGasOfSixCompounds(), 3.163, 1.1 * 0.9999},
      {sample::NaturalGasOfSixCompounds(), 3.163, 1.1 * 1.0001},
      {sample::AirOfFourCompounds(), 3 * 1.001, 1.315},
      {Mixture({{kCH4, 80}, {kC3H8, 20}}), 3 * 1.0003, 1.17},
      {sample::AirOfFourCompounds(), 0.8 * 0.999, 0.936},  // a liquid, which the tables read as well
  };
  for (auto [fluid, pr, Tr] : kStates) {
    const PseudoCritical critical = fluid.PseudoCriticals();
    const double p = pr * critical.pcMix, t = Celsius(Tr * critical.TcMix);
    const double kappa = ExponentOfSlopes(fluid, p, t);
    EXPECT_NEAR(fluid.KappaMix(p, t), kappa, 0.02 * kappa) << p << " bar, " << t << " C";
  }
  // Where only the side away from the bend is left, its ends keep to the state's phase: syngas at 100 bar lies between
  // its dew point, which the expanding side passes, and a row of the tables within reach of the compressing side.
  TComposition syngas = sample::Syngas();
  const double kappa = ExponentOfSlopes(syngas, 100, -59);
  double exponent = 0.0;
  if (!Raises([&] { exponent = syngas.KappaMix(100, -59); }, "No isentropic exponent")) {
    EXPECT_NEAR(exponent, kappa, 0.02 * kappa);
  }
  // The heat capacity of a gas losing its water, which has a share of the tables, is the slope of h on the state's side
  // of such a bend, a fiftieth of a kelvin below it, where the chords over the kelvin above gave 4.38 for 3.82.
  TComposition moist = WithWater(sample::NaturalGasOfSixCompounds(), 1e-5);
  const RouteChoice route(moist);
  const PseudoCritical critical = moist.PseudoCriticals();
  const double p = 150, t = Celsius(1.1 * critical.TcMix) - 0.02;
  const double cp = (moist.HGas(Basis::PerKg, p, t) - moist.HGas(Basis::PerKg, p, t - 1e-3)) / 1e-3;
  EXPECT_NEAR(moist.CpGas(Basis::PerKg, p, t), cp, 0.005 * cp);
}

// Next to its dew or bubble point a dry fluid splits at one end of the pressure step, whose volume is then the two
// phases', and a difference about the state that takes it gave the exponent of the gas up to 96 % low (methane with a
// fifth of propane at 101 bar, -10 C: 0.164 for 4.18; syngas at 63 bar, 0.13 K above its dew point: 1.455 for 1.541)
// and that of the liquid 15 % low (the same at 48.62 bar, 0.15 K below its bubble point: 43.9 for 51.4). It keeps to
// the phase's side; where that side bends, or a cold liquid's volume along it is not resolved, it is refused.
TEST(KappaMix, OfADryFluidNextToItsDewOrBubblePointIsThatOfItsPhase) {
  const TComposition lpg = Mixture({{kCH4, 80}, {kC3H8, 20}});
  const struct {
    TComposition fluid;
    double p, t;
  } kStates[] = {
      {lpg, 101, -10},
      {lpg, 1, -73.55},
      {lpg, 48.62, -69.1},
      {sample::Syngas(), 63, -63.1},
  };
  for (auto [fluid, p, t] : kStates) {
    const double kappa = ExponentOfSlopes(fluid, p, t);
    EXPECT_NEAR(fluid.KappaMix(p, t), kappa, 0.02 * kappa) << p << " bar, " << t << " C";
  }
  // Syngas at 100 bar, 0.3 K above its dew point, whose compressed side reaches a row of its model's tables; the cold
  // liquid at 1 bar, 0.03 K below its bubble point, where the difference from the compressed side gave 42,190 for
  // 39,560; the gas at 100 bar, -15.15 C, where it gave 6.52 for 5.63 between neighbours within 0.1 %.
  const struct {
    TComposition fluid;
    double p, t;
  } kRefusedOrNear[] = {{sample::Syngas(), 100, -59.3}, {lpg, 1, -159.7}, {lpg, 100, -15.15}};
  for (auto [fluid, p, t] : kRefusedOrNear) {
    const double kappa = ExponentOfSlopes(fluid, p, t);
    double exponent = 0.0;
    if (!Raises([&] { exponent = fluid.KappaMix(p, t); }, "No isentropic exponent")) {
      EXPECT_NEAR(exponent, kappa, 0.02 * kappa) << p << " bar, " << t << " C";
    }
  }
}

}  // namespace
}  // namespace kalvor
