/*
 * Checks the property methods of five refrigerants against tabulated values, against one another
 * and at the edges of their range. The table kCheckValues serves two tests: one compares the
 * methods with its numbers, the other takes its states for identities that tie the methods
 * together. Later tests cover saturation, volumes split between liquid and gas, metastable states,
 * the surroundings of the critical point, transport properties and lookup by name. Pressures are
 * in bar and temperatures in C, except where a value passes through Kelvin.
 */
#include "refrigerants/refrigerant.h"

#include <gtest/gtest.h>

#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "refrigerants/start_up.h"
#include "tests/support/errors.h"
#include "tests/support/transport.h"

namespace kalvor {
namespace {

constexpr int kRefrigerants[] = {id::kR717, id::kR22, id::kR134a, id::kR152a, id::kR123};
constexpr Basis kKg = Basis::PerKg;

// Casting to a reference throws std::bad_cast if the compound is of another class, so a wrong id
// cannot go on unnoticed.
const TRefrigerant& Refrigerant(int id) { return dynamic_cast<const TRefrigerant&>(Compound(id)); }

// Units are bar, C, kg/m3, kJ/kg for h, kJ/(kg K) for s and cp, and m/s for w.
struct CheckValue {
  int id;
  FluidSide side;
  double p, t, rho, h, s, cp, w;
};

// From an independent evaluation of the same equations, to six digits.
constexpr CheckValue kCheckValues[] = {
    {id::kR717, FluidSide::Gas, 1, 60, 0.618995, 1622.69, 6.84929, 2.18516, 457.074},
    {id::kR717, FluidSide::Liquid, 20, 0, 639.67, 201.013, 0.994712, 4.60514, 1538.74},
    {id::kR717, FluidSide::Gas, 100, 170, 63.8747, 1644.8, 4.85666, 4.43128, 443.165},
    {id::kR22, FluidSide::Gas, 1, 60, 3.15282, 453.091, 2.05887, 0.697299, 191.593},
    {id::kR22, FluidSide::Liquid, 20, 0, 1287.44, 200.326, 0.996916, 1.16646, 673.007},
    {id::kR22, FluidSide::Gas, 100, 170, 390.851, 461.813, 1.70058, 1.54847, 180.977},
    {id::kR134a, FluidSide::Gas, 1, 60, 3.73359, 455.283, 1.99915, 0.905218, 171.012},
    {id::kR134a, FluidSide::Liquid, 20, 0, 1301.34, 200.406, 0.996675, 1.33204, 635.922},
    {id::kR134a, FluidSide::Gas, 100, 170, 509.284, 479.248, 1.75359, 1.92515, 166.544},
    {id::kR152a, FluidSide::Gas, 1, 60, 2.41837, 578.285, 2.478, 1.12605, 215.245},
    {id::kR152a, FluidSide::Liquid, 20, 0, 963.247, 200.653, 0.99578, 1.69902, 783.196},
    {id::kR152a, FluidSide::Gas, 100, 170, 387.599, 569.775, 1.99228, 2.94624, 198.285},
    {id::kR123, FluidSide::Gas, 1, 60, 5.68659, 421.228, 1.7363, 0.728448, 136.659},
    {id::kR123, FluidSide::Liquid, 20, 0, 1530.48, 200.734, 0.997974, 0.987442, 809.261},
    {id::kR123, FluidSide::Gas, 100, 240, 771.381, 477.748, 1.69655, 1.42027, 185.304},
};

TEST(Refrigerant, MatchesTheCheckValues) {
  for (const auto& [id, side, p, t, rho, h, s, cp, w] : kCheckValues) {
    const TCompound& fluid = Compound(id);
    SCOPED_TRACE(fluid.Name + " at " + std::to_string(p));
    // The quality must be exactly 0 or 1. A state above the critical pressure counts as gas here:
    // R134a at 100 bar and 170 C has x = 1, though its critical pressure is near 40.6 bar.
    EXPECT_EQ(fluid.Hpt(kKg, p, t).x, side == FluidSide::Gas ? 1.0 : 0.0);
    EXPECT_NEAR(1.0 / fluid.Vpt(kKg, p, t), rho, 1e-5 * rho);
    EXPECT_NEAR(fluid.Hpt(kKg, p, t), h, 1e-5 * h);
    EXPECT_NEAR(fluid.Spt(kKg, p, t), s, 1e-5 * s);
    EXPECT_NEAR(fluid.Cppt(kKg, p, t), cp, 1e-5 * cp);
    EXPECT_NEAR(fluid.Wpt(p, t), w, 1e-5 * w);
    // The molar enthalpy divided by the molar mass must give the same table value.
    EXPECT_NEAR(fluid.Hpt(Basis::PerKmol, p, t) / fluid.GetMW(), h, 1e-5 * h);
  }
}

TEST(Refrigerant, ObeysTheThermodynamicIdentities) {
  for (const CheckValue& state : kCheckValues) {
    const TRefrigerant& fluid = Refrigerant(state.id);
    SCOPED_TRACE(fluid.Name + " at " + std::to_string(state.p));
    // The step d serves both differences, as 0.001 bar for dh/dp and as 0.001 K for du/dt.
    const double p = state.p, t = state.t, d = 1e-3;
    // Dividing by the molar mass puts RT in kJ/kg, the unit of h and g per kg.
    const double v = fluid.Vpt(kKg, p, t), RT = kGasConstantKJ / fluid.GetMW() * Kelvin(t);
    const double dhdp = (fluid.Hpt(kKg, p + d, t) - fluid.Hpt(kKg, p - d, t)) / (2 * d);
    const double dudt = (fluid.Uvt(kKg, v, t + d) - fluid.Uvt(kKg, v, t - d)) / (2 * d);
    // The factor 100 turns bar m3 into kJ. For R717 at 1 bar and 60 C, v = 1 / 0.618995 = 1.6155
    // m3/kg, so 100 p v = 161.55 kJ/kg.
    EXPECT_NEAR(fluid.Zpt(p, t), 100 * p * v / RT, 1e-7);
    // The Joule-Thomson coefficient is -(dh/dp) / cp at constant temperature.
    EXPECT_NEAR(fluid.JTCoefpt(p, t) / (-dhdp / state.cp), 1.0, 1e-4);
    // Here p v is wanted in J/kg to match w squared, hence 1e5. For R717 at 1 bar and 60 C,
    // 457.074 squared over 161552 gives 1.293.
    EXPECT_NEAR(fluid.Kappapt(p, t) / (state.w * state.w / (1e5 * p * v)), 1.0, 1e-4);
    EXPECT_NEAR(fluid.Cvvt(kKg, v, t) / dudt, 1.0, 1e-6);
    // The energy must not depend on whether the state is given by its volume or by its pressure.
    EXPECT_NEAR(fluid.Uvt(kKg, v, t), fluid.Upt(kKg, p, t), 1e-6);
    EXPECT_NEAR(fluid.pvt(Basis::PerKmol, v * fluid.GetMW(), t), p, 1e-6 * p);
    // GFunc has no dimension, so RT scales it to kJ/kg.
    EXPECT_NEAR(fluid.StateAtDensity(1.0 / v, t).GFunc() * RT, fluid.Gpt(kKg, p, t), 1e-8);
    // At 0.01 bar the gas is nearly ideal. CpGasId takes kelvins where Cpptg takes C.
    EXPECT_NEAR(fluid.CpGasId(Kelvin(100.0)) / fluid.Cpptg(Basis::PerKmol, 0.01, 100.0), 1.0, 5e-4);
  }
}

TEST(Refrigerant, HasTheIIRReferenceStateAndEqualGibbsEnergiesAtSaturation) {
  for (const int id : kRefrigerants) {
    const TCompound& fluid = Compound(id);
    SCOPED_TRACE(fluid.Name);
    // The reference state is the saturated liquid at 0 C, with h = 200 kJ/kg and s = 1 kJ/(kg K).
    EXPECT_NEAR(fluid.HtSatl(kKg, 0.0), 200.0, 0.005);
    EXPECT_NEAR(fluid.StSatl(kKg, 0.0), 1.0, 5e-5);
    // The ancillary vapour pressure lies within 0.08 % of the equation's, and dg = v dp.
    for (const double t : {-45.0, 0.0, 50.0, Celsius(0.99 * fluid.GetTCrit())}) {
      const double p = fluid.pSat(t);
      // The gas volume sets the tolerance because the liquid's is far smaller, and 100 turns bar
      // m3 into kJ.
      EXPECT_NEAR(fluid.Gptg(kKg, p, t), fluid.Gptl(kKg, p, t), 8e-4 * 100 * p * fluid.Vptg(kKg, p, t)) << t;
    }
    // Tb is in kelvins and TSat in C.
    EXPECT_NEAR(Kelvin(fluid.TSat(kAtmosphere)), fluid.Tb, 0.4);
  }
}

TEST(Refrigerant, SplitsAVolumeBetweenThePhases) {
  const TCompound& r134a = Compound(id::kR134a);
  const double v = r134a.Vtx(kKg, 0.0, 0.3);
  // Given a volume inside the two-phase region, Uvt also returns the pressure and quality it
  // found.
  const auto [u, p, x] = r134a.Uvt(kKg, v, 0.0);
  EXPECT_NEAR(p, 2.928, 5e-4);
  EXPECT_NEAR(x, 0.3, 1e-5);
  // The liquid is taken at the volume of x = 1e-6, and so stretched by 7e-8 m3/kg against 240 MPa of internal pressure.
  EXPECT_NEAR(u, r134a.Utx(kKg, 0.0, 0.3), 0.017);
  // Warming a wet mixture at fixed volume also shifts mass between the phases, so Cvvt is compared
  // with a difference taken over 1 K at the same v.
  const double dudt = (r134a.Uvt(kKg, v, 0.5) - r134a.Uvt(kKg, v, -0.5)) / 1.0;
  EXPECT_NEAR(r134a.Cvvt(kKg, v, 0.0), dudt, 0.01 * dudt);
  // This is the liquid density of the check value at 20 bar, so the quality must be exactly 0.
  EXPECT_EQ(r134a.pvt(kKg, 1.0 / 1301.34, 0.0).x, 0.0);
  EXPECT_RAISES(r134a.pvt(kKg, -0.01, 120.0), "Specific volume out of bounds");
}

TEST(Refrigerant, GivesAMetastablePhaseOnlyNearSaturationAndWhereItExists) {
  const TCompound& r134a = Compound(id::kR134a);  // boils at 32.44 bar at 90 C, and at 5.72 bar at 20 C
  // 33.5 bar is 3.3 % above saturation and still answers; 34.0 bar, 4.8 % above, does not.
  EXPECT_NEAR(1.0 / r134a.Vptg(kKg, 33.5, 90.0), 251.26, 0.01);
  EXPECT_RAISES(r134a.Vptg(kKg, 34.0, 90.0), "Phase Error");
  EXPECT_RAISES(r134a.Hptg(kKg, 6.1, 20.0), "Phase Error");
  EXPECT_RAISES(r134a.Lambdaptg(6.1, 20.0), "Phase Error");
  EXPECT_RAISES(Compound(id::kR22).Lambdaptg(1.0, -157.0), "Phase Error");  // where the fit is negative
  EXPECT_RAISES(r134a.Hptl(kKg, 5.0, 20.0), "Phase Error");

  // Holds to the end of the test. It lifts the phase error, so that the liquid at 5.0 bar, below
  // its 5.72 bar of saturation, gets a value; the range error at 701 bar is still raised.
  const ScopedValue suppressed(SuppressCompoundErrors, true);
  EXPECT_NEAR(r134a.Hptl(kKg, 5.0, 20.0), r134a.HtSatl(kKg, 20.0), 0.05);
  EXPECT_RAISES(r134a.Hptl(kKg, 701.0, 20.0), "Pressure out of range");
}

TEST(Refrigerant, AnswersAroundTheCriticalPointAndFarAboveIt) {
  EXPECT_NEAR(Compound(id::kR134a).Hpt(kKg, 10.0, 101.0), 484.26, 0.005);
  for (const int id : kRefrigerants) {
    const TCompound& fluid = Compound(id);
    SCOPED_TRACE(fluid.Name);
    const double tc = Celsius(fluid.GetTCrit()), pc = fluid.GetpCrit();
    EXPECT_NEAR(fluid.pSat(tc), pc, 0.002 * pc);
    // One thousandth of a kelvin above Tc must already be refused.
    EXPECT_RAISES(fluid.pSat(tc + 0.001), "supercritical");

    const struct {
      double p, t;
    } kStates[] = {{0.5 * pc, tc}, {0.5 * pc, tc - 0.03}, {0.9992 * pc, tc + 0.055}, {0.999 * fluid.pHigh, tc + 40.0}};
    // The volume found from p and t must lead back to p, whether just below Tc, just above it or
    // close to the upper pressure limit.
    for (const auto& [p, t] : kStates) EXPECT_NEAR(fluid.Uvt(kKg, fluid.Vpt(kKg, p, t), t).p, p, 1e-6 * p) << t;
    for (const double t : {tc - 30.0, tc + 30.0}) {
      const double p = 0.9992 * pc;
      // Inverts h back to t on one isobar just under pc, first on the liquid side, then on the gas
      // side.
      EXPECT_NEAR(fluid.Tph(kKg, p, fluid.Hpt(kKg, p, t), ExtraOutput::None, ExtraOutput::None), t, 0.1);
    }
  }
}

// Just above Tc, between the equation's vapour pressure there and pc, the isotherms are all but flat: a density whose Z
// is near the one sought may lie tens of kg/m3 from the root, and h and v stepped back and forth between neighbours.
TEST(Refrigerant, NextToTcHAndVRunOnAlongAnIsobarBetweenTheVapourPressureThereAndPc) {
  const struct {
    int id;
    double p;
  } kIsobars[] = {{id::kR717, 113.4964}, {id::kR717, 113.5191}, {id::kR717, 113.5646}, {id::kR134a, 40.5862},
                  {id::kR134a, 40.5943}, {id::kR152a, 45.2061}, {id::kR152a, 45.2603}};
  constexpr double kStep = 0.001;  // K
  for (const auto& [id, p] : kIsobars) {
    const TCompound& fluid = Compound(id);
    const double tc = Celsius(fluid.GetTCrit());
    double hBefore = fluid.Hpt(kKg, p, tc), vBefore = fluid.Vpt(kKg, p, tc);
    // 120 steps of 1 mK cover the first 0.12 K above Tc.
    for (int k = 1; k <= 120; ++k) {
      const double t = tc + k * kStep, h = fluid.Hpt(kKg, p, t), v = fluid.Vpt(kKg, p, t);
      // Equal neighbours pass, but the smallest drop fails. Comparing with the point before, not
      // with the value at Tc, catches a step back halfway along.
      EXPECT_GE(h, hBefore) << fluid.Name << " at " << p << " bar, " << t << " C";
      EXPECT_GE(v, vBefore) << fluid.Name << " at " << p << " bar, " << t << " C";
      hBefore = h;
      vBefore = v;
    }
  }
}

TEST(Refrigerant, HasTheTransportPropertiesOfTheHandbooks) {
  // Saturated at 25 C (ASHRAE Handbook, Fundamentals), in uPa s and mW/(m K). The fits are good to 10 %,
  // but for the viscosity of R152a gas, which is up to 20 % high.
  const struct {
    int id;
    double etaLiquid, etaGas, lambdaLiquid, lambdaGas;
  } kRows[] = {
      {id::kR717, 132, 9.8, 486, 26.2},
      {id::kR134a, 195, 11.7, 81.1, 13.8},
      {id::kR152a, 163, 10.1, 98.0, 14.8},
  };
  for (const auto& [id, etaLiquid, etaGas, lambdaLiquid, lambdaGas] : kRows) {
    const TCompound& fluid = Compound(id);
    SCOPED_TRACE(fluid.Name);
    // The methods return Pa s and W/(m K), hence the factors 1e6 and 1e3. The test is on the
    // ratio, so 0.1 means 10 %.
    EXPECT_NEAR(1e6 * fluid.VisctSatl(25.0) / etaLiquid, 1.0, 0.1);
    EXPECT_NEAR(1e6 * fluid.VisctSatg(25.0) / etaGas, 1.0, id == id::kR152a ? 0.2 : 0.1);
    EXPECT_NEAR(1e3 * fluid.LambdatSatl(25.0) / lambdaLiquid, 1.0, 0.1);
    EXPECT_NEAR(1e3 * fluid.LambdatSatg(25.0) / lambdaGas, 1.0, 0.1);
  }

  const TCompound& r123 = Compound(id::kR123);
  EXPECT_NEAR(r123.VisctSatl(25.0), 4.16e-4, 1e-6);
  // Sigmapx takes a pressure, so the 25 C go in by way of pSat.
  EXPECT_NEAR(r123.Sigmapx(r123.pSat(25.0), 0.5), 0.0156, 1e-4);

  // The ends of R22's table, and the straight lines of the hot liquids, which take over from the compound's method
  // where its value lies.
  const TCompound& r22 = Compound(id::kR22);
  EXPECT_NEAR(r22.Lambdaptg(0.01, -100.0), 0.0030, 1e-5);
  EXPECT_NEAR(r22.Lambdaptg(0.01, 251.85), 0.0239, 1e-5);
  EXPECT_RAISES(r22.Viscptg(0.004, -112.0), "Temperature out of range");
  // A change of 0.01 K may move the value by no more than 0.1 %, so a jump at 95 C would show.
  EXPECT_NEAR(r22.Lambdaptl(49.5, 95.0) / r22.Lambdaptl(49.5, 94.99), 1.0, 1e-3);
  EXPECT_NEAR(Compound(id::kR134a).Lambdaptl(40.3, 100.0), 0.05559, 1e-9);
}

TEST(Refrigerant, TransportRunsOnFromTheLiquidIntoTheGasAbovePc) {
  for (const int id : kRefrigerants) ExpectTransportRunsIntoTheGasAbovePc(Compound(id));
}

TEST(Refrigerant, CompressingTheLiquidRaisesItsViscosity) {
  for (const int id : kRefrigerants) {
    const TCompound& fluid = Compound(id);
    for (const double t : {0.0, 30.0}) {
      const double pSaturation = fluid.pSat(t);
      double below = fluid.VisctSatl(t);
      // For R134a at 0 C, which boils at 2.93 bar, the pressures are 7.93, 22.93 and 62.93 bar,
      // the last above its critical pressure.
      for (const double dp : {5.0, 20.0, 60.0}) {
        const double eta = fluid.Viscptl(pSaturation + dp, t);
        EXPECT_GT(eta, below) << fluid.Name << ", " << t << " C, " << dp << " bar above saturation";
        // The next pressure is measured against this one, so the rise must hold from step to step.
        below = eta;
      }
    }
  }
  // Nothing happens to a cold liquid at its critical pressure.
  const TCompound& ammonia = Compound(id::kR717);
  const double pc = ammonia.GetpCrit();
  // The two pressures straddle pc, where a change of method would show as a jump.
  EXPECT_NEAR(ammonia.Viscptl(1.01 * pc, 0.0) / ammonia.Viscptl(0.99 * pc, 0.0), 1.0, 0.03);
  // At Tc itself the liquid is the saturated one of just below, as at every pressure.
  for (const int id : kRefrigerants) {
    const TCompound& fluid = Compound(id);
    const double tc = Celsius(fluid.GetTCrit());
    // The largest double below tc, since tc is positive.
    const double justBelow = std::nextafter(tc, 0.0);
    EXPECT_NEAR(fluid.VisctSatl(tc) / fluid.VisctSatl(justBelow), 1.0, 1e-6) << fluid.Name;
    const double p = 1.1 * fluid.GetpCrit();
    EXPECT_NEAR(fluid.Viscptl(p, tc) / fluid.Viscptl(p, justBelow), 1.0, 1e-6) << fluid.Name;
  }
  // Below -118 C the vapour pressure of R22 lies under its range, but the liquid still has a viscosity.
  const TCompound& r22 = Compound(id::kR22);
  // Colder liquid is more viscous, so the value under the range must exceed the one at -115 C.
  EXPECT_GT(r22.Viscptl(1.0, -125.0), r22.Viscptl(1.0, -115.0));
}

TEST(Refrigerant, IsKnownByNameAndKind) {
  EXPECT_EQ(CompoundNameList.Find("REFRIGERANTNH3"), id::kR717);
  EXPECT_TRUE(IsRefrigerant(id::kR123));
  // Ammonia as an ordinary compound has an id of its own, apart from R717, and R290 is a variant
  // of propane, not one of the five fluids above.
  for (const int other : {id::kNone, id::kNH3, id::kR290}) EXPECT_FALSE(IsRefrigerant(other));
}

}  // namespace
}  // namespace kalvor
