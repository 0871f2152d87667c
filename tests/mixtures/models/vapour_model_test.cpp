#include "mixtures/models/vapour_model.h"

#include <cmath>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/models/lee_kesler_phase.h"
#include "mixtures/models/pair_parameters.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr MixPhase kGas = MixPhase::Gas;
constexpr MixPhase kLiquid = MixPhase::Liquid;
constexpr Basis kKmol = Basis::PerKmol;

TComposition ThreeGasAir() { return Mixture({{id::kN2, 0.7812}, {id::kO2, 0.2096}, {id::kAr, 0.0092}}); }

// Gas 1 of ISO 12213-2, Annex C.
TComposition PipelineGas() {
  return Mixture({{id::kCO2, 0.006},
                  {id::kN2, 0.003},
                  {id::kCH4, 0.965},
                  {id::kC2H6, 0.018},
                  {id::kC3H8, 0.0045},
                  {id::kIButane, 0.001},
                  {id::kNButane, 0.001},
                  {id::kIPentane, 0.0005},
                  {id::kNPentane, 0.0003},
                  {id::kNHexane, 0.0007}});
}

TComposition BottledGas() { return Mixture({{id::kC3H8, 0.6}, {id::kNButane, 0.4}}); }

double Compressibility(TComposition& mix, MixPhase phase, double p, double t) {
  return mix.FluidProp(phase, MixProperty::V, p, t, kKmol) * p * kPascalPerBar / (kGasConstant * Kelvin(t));
}

TEST(VapourModel, GivesPublishedCompressibilitiesOnEveryRoute) {
  TComposition air = ThreeGasAir();
  TComposition gas = PipelineGas();
  const struct {
    TComposition& mix;
    double p, t, Z;
  } kStates[] = {
      // Vasserman, Kazavchinskii and Rabinovich (1966), as in Perry's Handbook.
      {air, 10, 26.85, 0.9974},
      {air, 100, 26.85, 0.9930},
      {air, 200, 26.85, 1.0326},
      {air, 100, 226.85, 1.0393},
      // ISO 12213-2, Table C.2.
      {gas, 60, -3.15, 0.84053},
      {gas, 60, 56.85, 0.93011},
      {gas, 120, 16.85, 0.79317},
  };
  // Lee-Kesler-Ploecker is good to 1 % for such gases, the two-parameter Redlich-Kwong equation to 2 %.
  const struct {
    Thermo route;
    double tolerance;
  } kRoutes[] = {{Thermo::EquationOfState, 0.01}, {Thermo::DefaultThermo, 0.02}, {Thermo::FastThermodynamics, 0.02}};
  for (const auto& [route, tolerance] : kRoutes) {
    const ScopedValue mode(Thermodynamics, route);
    for (const auto& [mix, p, t, Z] : kStates) {
      EXPECT_NEAR(Compressibility(mix, kGas, p, t), Z, tolerance * Z)
          << int(route) << ": " << p << " bar, " << t << " C";
    }
  }
  const ScopedValue ideal(Thermodynamics, Thermo::IdealGas);
  EXPECT_DOUBLE_EQ(Compressibility(gas, kGas, 60, 0), 1.0);
}

TEST(VapourModel, LiquidCarbonDioxideWithATraceKeepsItsDensity) {  // Span and Wagner (1996): 1040 kg/m3
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition liquid = Mixture({{id::kCO2, 0.999}, {id::kN2, 0.001}});
  EXPECT_NEAR(1.0 / liquid.FluidProp(kLiquid, MixProperty::V, 40, -20, Basis::PerKg), 1040.0, 0.02 * 1040.0);
}

TEST(LeeKeslerTables, AgreeWithTheEquationOnAndBetweenTheGridPoints) {
  // On the grid the entries are rounded to four decimals; between, a straight line misses the curvature.
  const struct {
    MixPhase phase;
    double pr, Tr, tolerance;
  } kStates[] = {
      {kGas, 2.0, 1.05, 1e-4},    {kGas, 0.8, 1.5, 1e-4},      {kLiquid, 0.8, 0.7, 1e-4}, {kLiquid, 7.0, 0.3, 1e-4},
      {kGas, 0.75, 1.23, 3e-3},   {kGas, 9.0, 3.7, 2e-3},      {kGas, 0.005, 0.9, 1e-3},  {kGas, 0.72, 0.96, 0.05},
      {kLiquid, 4.0, 0.83, 2e-3}, {kLiquid, 0.8, 0.955, 4e-3},
  };
  for (const auto& [phase, pr, Tr, tolerance] : kStates) {
    const lee_kesler::ReducedState state(pr, Tr, 1.0, 1.0);
    const auto solved = [&](const lee_kesler::Fluid& fluid) {
      const lee_kesler::Isotherm isotherm(fluid, Tr);
      const bool dense = phase == kLiquid || (pr > 1.0 && Tr < 1.1);
      // Bisection between volumes that enclose only the root of the phase.
      double low = dense ? 0.05 : 0.4 * state.IdealVr();
      double high = dense ? 0.2 : 1.5 * state.IdealVr();
      for (int n = 0; n < 50; ++n) {
        const double Vr = 0.5 * (low + high);
        (Vr / state.IdealVr() > isotherm.ZFunc(Vr) ? high : low) = Vr;
      }
      return high / state.IdealVr();
    };
    const LeeKeslerRoots read = LKPTableInterpolation(phase, pr, Tr);
    EXPECT_NEAR(read.simple.Z, solved(lee_kesler::kSimpleFluid), tolerance) << pr << ", " << Tr;
    EXPECT_NEAR(read.reference.Z, solved(lee_kesler::kReferenceFluid), tolerance) << pr << ", " << Tr;
  }
  EXPECT_RAISES(LKPTableInterpolation(kGas, 10.0, 2.0), "Lee-Kesler table column");
  EXPECT_RAISES(LKPTableInterpolation(kGas, 2.0, 4.0), "Lee-Kesler table row");
}

TEST(LeeKeslerTables, MoveAStateOnTheWrongSideOntoTheSaturationCurve) {
  // The saturated simple fluid at pr = 0.8, by hand from the fits of its two branches.
  EXPECT_NEAR(LKPTableInterpolation(kGas, 0.8, 0.8).simple.Z, 0.55406, 1e-5);
  EXPECT_NEAR(LKPTableInterpolation(kLiquid, 0.8, 0.96013).simple.Z, 0.14424, 1e-5);
  // A liquid below its saturation pressure is the saturated liquid of its own temperature at any pressure, one above
  // the critical isobar's saturation point the fluid on that isobar, and one above the critical temperature the fluid
  // at the critical point.
  const struct {
    double Tr, pr, saturatedBelow;
  } kStates[] = {{0.95, 0.70, 0.74}, {0.97, 0.75, 0.85}, {0.99, 0.8, 0.95}, {1.2, 0.7, 0.99}};
  for (const auto& [Tr, pr, saturatedBelow] : kStates) {
    const LeeKeslerRoots low = LKPTableInterpolation(kLiquid, pr, Tr);
    const LeeKeslerRoots high = LKPTableInterpolation(kLiquid, saturatedBelow, Tr);
    EXPECT_EQ(low.simple.Z, high.simple.Z) << Tr;
    EXPECT_EQ(low.reference.Z, high.reference.Z) << Tr;
  }
  EXPECT_NEAR(LKPTableInterpolation(kLiquid, 0.99, 0.999).simple.Z,
              LKPTableInterpolation(kLiquid, 1.0001, 0.999).simple.Z, 1e-4);
  EXPECT_DOUBLE_EQ(LKPTableInterpolation(kLiquid, 0.8, 1.2).simple.Z, 0.2901);
}

TEST(LeeKeslerPhase, SolvesToTheTabulatedValuesOutsideTheRangeOfTheTables) {  // Lee and Kesler (1975)
  const PseudoCritical fluid = {.TcMix = 400, .pcMix = 40, .VcMix = 0.227, .ZcMix = 0.2735, .OmegaMix = 0.2};
  const auto Z = [&](MixPhase phase, double pr, double Tr) {
    return LeeKeslerPhase(fluid, phase, 40 * pr, 400 * Tr).Z();
  };
  EXPECT_NEAR(Z(kGas, 0.4, 1.0), 0.8509 - 0.2 * 0.0285, 1e-4);
  EXPECT_NEAR(Z(kGas, 10.0, 4.0), 1.1773 + 0.2 * 0.2994, 1e-4);
  EXPECT_NEAR(Z(kGas, 0.6, 0.95), 0.6967 - 0.2 * 0.1110, 1e-4);  // by the scan for the largest root
  EXPECT_NEAR(Z(kLiquid, 0.05, 0.55), 0.0098 - 0.2 * 0.0043, 1e-4);
  for (const double Tr : {0.9995, 1.0, 1.5}) EXPECT_DOUBLE_EQ(Z(kLiquid, 0.5, Tr), 1.01 * fluid.ZcMix) << Tr;
}

TEST(VapourModel, AGasRunsOnContinuouslyIntoAndOutOfTheShiftOfItsRoot) {
  // From 0.96 to 1 pseudo-critical Tc the gas's root is shifted outwards. The shift grows over the hundredth of Tc
  // above 0.96 Tc and fades over that below Tc: across either edge h and v rise no more than over as long a step beside
  // it, and the isentropic exponent, which expands the gas over about 0.1 K, runs on smoothly.
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const auto carbonDioxideNitrogen = [] { return Mixture({{id::kCO2, 90}, {id::kN2, 10}}); };
  const auto liquefiedGas = [] { return Mixture({{id::kC3H8, 70}, {id::kNButane, 20}, {id::kIButane, 10}}); };
  for (const auto make : {+carbonDioxideNitrogen, +liquefiedGas}) {
    TComposition gas = make();
    const double p = 20;
    const double Tc = gas.PseudoCriticals().TcMix;
    for (const double Tr : {0.96, 1.0}) {
      const double edge = Celsius(Tr * Tc);
      const double dt = 0.0001 * Tc;
      for (const auto property : {MixProperty::H, MixProperty::V}) {
        const auto at = [&](double steps) { return gas.FluidProp(kGas, property, p, edge - dt + steps * dt, kKmol); };
        SCOPED_TRACE(testing::Message() << Tc << " K, " << Tr << " Tc, property " << int(property));
        EXPECT_GT(at(2) - at(0), 0.0);
        EXPECT_LT(at(2) - at(0), 1.5 * (at(4) - at(2)));
        EXPECT_LT(at(2) - at(0), 1.5 * (at(0) - at(-2)));
      }
      double last = gas.KappaMix(p, edge - 1);
      for (double t = edge - 0.9; t < edge + 1; t += 0.1) {
        const double kappa = gas.KappaMix(p, t);
        EXPECT_NEAR(kappa, last, 0.02 * last) << Tc << " K, " << t << " C";
        last = kappa;
      }
    }
  }
}

// From 0.7 of the pseudo-critical pressure the tables take over from the equation, whose volumes lie up to 0.2 % off
// theirs in a cold liquid and 4 % near the critical temperature in a gas: v, h and s stepped there, and a liquid's
// volume rose with its pressure, so that its pressure was found again 25 bar too high.
TEST(VapourModel, PassesFromTheEquationIntoTheTablesWithoutAStep) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const auto methanePropane = [] { return Mixture({{id::kCH4, 80}, {id::kC3H8, 20}}); };
  const auto ethanePropane = [] { return Mixture({{id::kC2H6, 50}, {id::kC3H8, 50}}); };
  const auto nitrogenMethane = [] { return Mixture({{id::kN2, 30}, {id::kCH4, 70}}); };
  const struct {
    TComposition (*make)();
    MixPhase phase;
    double t;
  } kIsotherms[] = {{methanePropane, kLiquid, -176},
                    {methanePropane, kLiquid, -100},
                    {ethanePropane, kGas, 60},
                    {nitrogenMethane, kGas, -100},
                    {ThreeGasAir, kGas, 25}};
  constexpr double kStep = 0.0005;  // of the pseudo-critical pressure
  for (const auto& [make, phase, t] : kIsotherms) {
    TComposition mix = make();
    const double pc = mix.PseudoCriticals().pcMix;
    for (double pr = 0.68; pr < 0.82; pr += kStep) {
      SCOPED_TRACE(testing::Message() << t << " C, " << pr << " pc");
      const auto change = [&](MixProperty property, double steps) {
        const auto at = [&](double n) { return mix.FluidProp(phase, property, (pr + n * kStep) * pc, t, kKmol); };
        return at(steps + 1) - at(steps);
      };
      EXPECT_LT(change(MixProperty::V, 0), 0.0);
      EXPECT_LT(change(MixProperty::S, 0), 0.0);
      for (const auto property : {MixProperty::H, MixProperty::V}) {
        const double beside = std::max(std::abs(change(property, -1)), std::abs(change(property, 1)));
        EXPECT_LT(std::abs(change(property, 0)), 1.5 * beside + 1e-9) << int(property);
      }
    }
  }
  TComposition liquid = methanePropane();
  EXPECT_NEAR(liquid.FluidPressure(kLiquid, liquid.FluidProp(kLiquid, MixProperty::V, 10, -176, kKmol), -176, kKmol),
              10.0, 1e-3);
}

// Next to its critical point a liquid's pressure may lie below the saturation pressure by which the tables part their
// branches, yet above the bubble point of the mixture's own phase split. Read there at its pressure, on the saturation
// curve, a hotter saturated liquid at each higher pressure, its volume and entropy rose with the pressure by up to 1 %
// a step, and its h and s missed dh = T ds by 7 %.
TEST(VapourModel, ANearCriticalLiquidShrinksAndLosesEntropyUnderPressure) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition liquid = Mixture({{id::kC3H8, 70}, {id::kNButane, 20}, {id::kIButane, 10}});
  const PseudoCritical critical = liquid.PseudoCriticals();
  constexpr double kStep = 0.001;  // of the pseudo-critical pressure
  for (const double Tr : {0.96, 0.97, 0.975}) {
    const double t = Celsius(Tr * critical.TcMix);
    for (double pr = 0.72; pr < 0.95; pr += kStep) {
      SCOPED_TRACE(testing::Message() << Tr << " Tc, " << pr << " pc");
      const auto change = [&](MixProperty property) {
        const auto at = [&](double r) { return liquid.FluidProp(kLiquid, property, r * critical.pcMix, t, kKmol); };
        return at(pr + kStep) - at(pr);
      };
      EXPECT_LT(change(MixProperty::V), 0.0);
      EXPECT_LT(change(MixProperty::S), 0.0);
    }
  }
  // Along an isobar over the first quarter of a bar below the saturation pressure.
  const double p = 0.8 * critical.pcMix;
  for (double Tr = 0.955; Tr < 0.9635; Tr += 0.0005) {
    const double t = Celsius(Tr * critical.TcMix), dt = 0.0005 * critical.TcMix;
    const auto change = [&](MixProperty property) {
      return liquid.FluidProp(kLiquid, property, p, t + dt, kKmol) - liquid.FluidProp(kLiquid, property, p, t, kKmol);
    };
    const double dh = change(MixProperty::H);
    EXPECT_NEAR(Kelvin(t + dt / 2) * change(MixProperty::S), dh, 2e-3 * dh) << Tr << " Tc";
  }
}

TEST(VapourModel, ObeysTheThermodynamicIdentities) {
  TComposition gas = PipelineGas();
  TComposition liquid = BottledGas();
  // A gas without water has the dry route's properties on every route: Redlich-Kwong's are those of a gas with water.
  TComposition humid = PipelineGas();
  humid[id::kH2O] = 0.01;
  humid.SelfNormalise();
  const struct {
    Thermo route;
    TComposition& mix;
    MixPhase phase;
    double p, t;
  } kStates[] = {{Thermo::DefaultThermo, humid, kGas, 80, 10},
                 {Thermo::IdealGas, gas, kGas, 80, 10},
                 {Thermo::EquationOfState, gas, kGas, 25, 10},
                 {Thermo::EquationOfState, liquid, kLiquid, 20, 10}};
  for (const auto& [route, mix, phase, p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << int(route) << ", " << p << " bar");
    const ScopedValue mode(Thermodynamics, route);
    const auto at = [&](MixProperty property, double dp = 0.0, double dt = 0.0) {
      return mix.FluidProp(phase, property, p + dp, t + dt, kKmol);
    };
    using enum MixProperty;
    constexpr double d = 0.01;
    EXPECT_NEAR(at(G), at(H) - Kelvin(t) * at(S), 1e-6);
    EXPECT_NEAR(at(U), at(H) - 100 * p * at(V), 1e-6);
    EXPECT_NEAR((at(G, 0, -d) - at(G, 0, d)) / (2 * d), at(S), 1e-3);
    // The ideal-gas entropy has a gas constant that is 3e-5 smaller.
    EXPECT_NEAR((at(G, d) - at(G, -d)) / (2 * d), 100 * at(V), 4e-5 * kGasConstantKJ * Kelvin(t) / p);
  }
}

TEST(VapourModel, AFuelShareDilutesDepartureAndVolume) {
  struct GasWithFuel : TComposition {
    explicit GasWithFuel(const TComposition& gas) : TComposition(gas) {}
    double GetxFuelkmol() const override { return 0.3; }
    double SpecificVolumeFuel(double, double) const override { return 0.002; }
  };
  TComposition clean = PipelineGas();
  GasWithFuel dirty(clean);
  const auto departure = [](TComposition& mix) {
    return mix.FluidProp(kGas, MixProperty::H, 60, 0, kKmol) - mix.HGasid(60, Kelvin(0));
  };
  EXPECT_NEAR(departure(dirty), 0.7 * departure(clean), 1e-6);
  EXPECT_DOUBLE_EQ(dirty.FluidProp(kGas, MixProperty::V, 60, 0, kKmol),
                   0.7 * clean.FluidProp(kGas, MixProperty::V, 60, 0, kKmol) + 0.002);
}

TEST(VapourModel, FindsThePressureOfAVolume) {
  TComposition gas = PipelineGas();
  for (const Thermo route : {Thermo::DefaultThermo, Thermo::IdealGas, Thermo::EquationOfState}) {
    const ScopedValue mode(Thermodynamics, route);
    const double v = gas.FluidProp(kGas, MixProperty::V, 70, 20, Basis::PerKg);
    EXPECT_NEAR(gas.FluidPressure(kGas, v, 20, Basis::PerKg), 70.0, 1e-5) << int(route);
  }
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition liquid = BottledGas();
  EXPECT_NEAR(liquid.FluidPressure(kLiquid, liquid.FluidProp(kLiquid, MixProperty::V, 150, 20, kKmol), 20, kKmol),
              150.0, 1e-3);
  EXPECT_RAISES(gas.FluidPressure(kGas, kNaN, 20, kKmol), "");
}

TEST(VapourModel, FugacityCoefficientsAverageToThatOfThePhase) {
  TComposition gas = PipelineGas();
  TComposition liquid = BottledGas();
  const struct {
    Thermo route;
    TComposition& mix;
    MixPhase phase;
  } kCases[] = {{Thermo::DefaultThermo, gas, kGas},
                {Thermo::EquationOfState, gas, kGas},
                {Thermo::EquationOfState, liquid, kLiquid}};
  for (const auto& [route, mix, phase] : kCases) {
    const ScopedValue mode(Thermodynamics, route);
    const PositionVector phi = mix.FugCoefs(phase, 15, 20);
    double mean = 0.0;
    for (const int i : mix.Present()) mean += mix[i] * std::log(phi[i]);
    EXPECT_NEAR(mean, TVapourModel::LnFug(mix, phase, 15, Kelvin(20)), 1e-10) << int(route);
  }
}

TEST(VapourModel, ASuperheatedLiquidKeepsItsFugacity) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  TComposition liquid = BottledGas();  // boils at about 10 bar
  const auto lnFugacity = [&](double p) {
    const PositionVector phi = liquid.FugCoefs(kLiquid, p, 40);
    return 0.6 * std::log(phi[id::kC3H8] * p) + 0.4 * std::log(phi[id::kNButane] * p);
  };
  EXPECT_NEAR(lnFugacity(2.0), lnFugacity(10.0), 0.01);
  const ScopedValue coefficients(SaturatedLiquidCoefficients, true);
  EXPECT_NEAR(lnFugacity(4.0) - lnFugacity(2.0), std::log(2.0), 0.01);
}

TEST(VapourModel, ASearchIsRepeatedOnlyWhenItEndsOnASuperheatedLiquid) {
  const auto flash = [](double t) { return sample::PropaneButane().XptMix(kKmol, 5, t).xVapour; };
  const auto dewPressure = [] { return sample::PropaneButane().pDewMix(59.2).p; };
  const double x = flash(22), pDew = dewPressure();
  EXPECT_NEAR(pDew, 9.7, 0.4);  // Raoult's law with 20.8 and 6.3 bar

  const ScopedValue neverRepeated(SaturatedLiquidCoefficients, true);
  EXPECT_EQ(flash(22), x);
  EXPECT_LT(dewPressure(), 0.7 * pDew);
}

TEST(VapourModel, RedlichKwongCoefficientIsThePartialMolarOne) {
  const auto totalLnPhi = [](double water) {
    const TComposition gas = Mixture({{id::kN2, 0.9}, {id::kH2O, water}});
    return (0.9 + water) * TVapourModel::LnFug(gas, kGas, 30, Kelvin(200));
  };
  const TComposition gas = Mixture({{id::kN2, 0.9}, {id::kH2O, 0.1}});
  EXPECT_NEAR(std::log(gas.FugCoefH2O(30, 200)), (totalLnPhi(0.1001) - totalLnPhi(0.0999)) / 0.0002, 1e-7);
}

TEST(VapourModel, HydrogenInALiquidHasItsPseudoSaturationPressure) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  const ScopedValue soave(SoaveSwitch, true);
  TComposition liquid = Mixture({{id::kH2, 0.01}, {id::kNButane, 0.99}});
  EXPECT_DOUBLE_EQ(liquid.FugCoefs(kLiquid, 10, 20)[id::kH2], 8.0 * Compound(id::kH2).GetpCrit() / 10.0);
}

TEST(VapourModel, ADissolvedGasTakesItsRaoultBoundSmoothlyAboveItsCriticalTemperature) {
  const ScopedValue mode(Thermodynamics, Thermo::EquationOfState);
  // The liquid of a natural gas at 3 bar next to nitrogen's critical temperature.
  TComposition liquid = Mixture({{id::kCH4, 90}, {id::kC2H6, 9}, {id::kN2, 1}});
  const TCompound& nitrogen = Compound(id::kN2);
  const double p = 3, Tc = nitrogen.GetTCrit();
  const auto phi = [&](double T) { return liquid.FugCoefs(kLiquid, p, Celsius(T))[id::kN2]; };
  const double raoultAtTc = PseudoSaturationPressure(nitrogen.GetpCrit(), 1.0) / p;
  ASSERT_GT(phi(Tc), 2 * raoultAtTc) << "the bound lies well under the equation's coefficient at Tc";
  EXPECT_NEAR(std::log(phi(Tc + 1e-4)), std::log(phi(Tc)), 1e-4);
  // It comes down onto the bound, which holds from 1.05 Tc, without a step: a jump was a factor of 2.6.
  for (double T = Tc + 0.5; T < 1.06 * Tc; T += 0.5) EXPECT_NEAR(std::log(phi(T) / phi(T - 0.5)), 0, 0.1) << T << " K";
  const double T = 1.06 * Tc;
  EXPECT_DOUBLE_EQ(phi(T), PseudoSaturationPressure(nitrogen.GetpCrit(), T / Tc) / p);
}

TEST(PairParameters, HoldTheInteractionDataInBothOrdersAlsoForAnIncludedCompound) {
  const TComposition pentanes = Mixture({{id::kIPentane, 0.5}, {id::kNPentane, 0.5}});
  const int isopentane = FindCmp(id::kIPentane);
  const struct {
    int i, j;
    double kSRK, kLKP;
  } kPairs[] = {
      {id::kCH4, id::kC2H6, -0.0078, 1.0544}, {id::kHe, id::kSO2, 0.0, 1.0}, {isopentane, id::kN2, 0.0867, 1.347}};
  for (const auto& [i, j, kSRK, kLKP] : kPairs) {
    const double Vc = std::pow(std::cbrt(CompoundAt(i).GetVCrit()) + std::cbrt(CompoundAt(j).GetVCrit()), 3) / 8;
    for (const CompoundPair& pair : {PairParameters(i, j), PairParameters(j, i)}) {
      EXPECT_EQ(pair.kSRK, kSRK);
      EXPECT_NEAR(pair.Tcij, kLKP * std::sqrt(CompoundAt(i).GetTCrit() * CompoundAt(j).GetTCrit()), 1e-9);
      EXPECT_NEAR(pair.Vcij, Vc, 1e-9);
    }
  }
  EXPECT_NEAR(pentanes.PseudoCriticals().TcMix, (460.4 + 469.7) / 2, 0.5);
}

TEST(PairParameters, WilkeTermHoldsWaterWhereItIsAGas) {
  EXPECT_NEAR(Funcij(id::kN2, id::kN2, 20), 4.0 / (2.828 * std::sqrt(2.0)), 1e-12);
  for (const double t : {-30.0, 1200.0}) {
    // Wilke's terms of a pair are related by the ratios of viscosity and molar mass.
    const double ratio = Compound(id::kH2O).Viscptg(kDiluteGasPressure, t < 0 ? 0.2 : 800.0) /
                         Compound(id::kN2).Viscptg(kDiluteGasPressure, t) * Compound(id::kN2).GetMW() /
                         Compound(id::kH2O).GetMW();
    EXPECT_NEAR(Funcij(id::kH2O, id::kN2, t) / Funcij(id::kN2, id::kH2O, t), ratio, 1e-10) << t;
  }
}

}  // namespace
}  // namespace kalvor
