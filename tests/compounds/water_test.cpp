/*
 * Compares the water compound with the steam library that it draws on and with published values.
 * Between the two lie a conversion from kg to kmol and, by a switch, a shift of the zero of
 * enthalpy, which the inverse functions have to undo. Further tests go to the edges: the critical
 * point, the ends of the tables, metastable phases, supercooled water and ice. The switches are
 * global, so a test sets them through a ScopedValue, and before it computes anything that depends
 * on them.
 */
#include <gtest/gtest.h>

#include "compounds/compound_ids.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "compounds/water/water_compound.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "steam/steam.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using enum Basis;
using enum ExtraOutput;

const TGenCompound& Water() { return Compound(id::kH2O); }

TEST(WaterCompound, GivesTheSteamTablesInTheBasis) {  // IAPWS-IF97, Table 5
  const double M = Water().GetMW();
  EXPECT_NEAR(M, 18.015, 0.001);
  // The published check point is 300 K and 3 MPa, which is 26.85 C and 30 bar.
  EXPECT_NEAR(Water().Hpt(PerKg, 30.0, 26.85), 115.331273, 1e-6);
  EXPECT_NEAR(Water().Sptl(PerKmol, 30.0, 26.85), 0.392294792 * M, 1e-7);
  EXPECT_NEAR(Water().Wptl(30.0, 26.85), 1507.73921, 1e-5);

  const auto [v, t] = Water().Vpx(PerKmol, 10.0, 0.5);
  EXPECT_EQ(t, steam::tSat(10.0));
  EXPECT_NEAR(Water().Xvt(PerKmol, v, t), 0.5, 1e-6);
  EXPECT_EQ(Water().Hptx(PerKg, PtxMode::PressureQuality, 10.0, 0.0, 0.5).value, steam::Hpx(10.0, 0.5).value);
  EXPECT_EQ(Water().Sigmapx(10.0, 0.3), steam::Sigmat(t));
  // Water boils at 180 C at 10 bar, so there is no liquid at 200 C; the error carries the name of
  // the steam routine.
  EXPECT_RAISES(Water().Hptl(PerKg, 10.0, 200.0), "STEAM LIBRARY ROUTINE: Hptl");
}

TEST(WaterCompound, InversesUndoTheBasisAndTheShift) {
  for (const bool formation : {true, false}) {
    for (const Basis basis : {PerKg, PerKmol}) {
      // Set before h is computed, so that h and the functions that invert it count from the same
      // zero.
      const ScopedValue zero(FormationEnthalpyBasis, formation);
      const double h = Water().Hptg(basis, 10.0, 300.0);
      const double s = Water().Sptg(basis, 10.0, 300.0);
      const double v = Water().Vptg(basis, 10.0, 300.0);
      EXPECT_NEAR(Water().Tph(basis, 10.0, h, S, None), 300.0, 0.01);
      // ExtraOutputs is global and filled by the Tph call above, which asked for S, so it is read
      // before another call is made.
      EXPECT_NEAR(ExtraOutputs.S, steam::Sptg(10.0, 300.0), 1e-4) << "per kg in either basis";
      EXPECT_NEAR(Water().Tps(basis, 10.0, s, None, None), 300.0, 0.01);
      // Compared as a ratio, because a volume per kmol is 18 times that per kg and one absolute
      // tolerance would not suit both.
      EXPECT_NEAR(Water().Vph(basis, 10.0, h) / v, 1.0, 1e-4);
      EXPECT_NEAR(Water().phs(basis, h, s), 10.0, 0.003);
      EXPECT_NEAR(Water().pvt(basis, v, 300.0), 10.0, 1e-4);
      EXPECT_NEAR(Water().tvu(basis, v, Water().Upt(basis, 10.0, 300.0)), 300.0, 1e-6);
    }
  }
}

TEST(WaterCompound, WithoutFormationValuesTheVapourAt25CHasNoEnthalpy) {
  const ScopedValue zero(FormationEnthalpyBasis, false);
  EXPECT_NEAR(Water().Hptg(PerKg, 0.01, 25.0), 0.0, 0.5);
  // With the vapour at zero, the liquid lies lower by the heat of vaporisation. The entropy below
  // is not shifted.
  EXPECT_NEAR(Water().HtSatl(PerKg, 25.0), -2441.7, 1.0) << "the heat of vaporisation";
  EXPECT_EQ(Water().Sptg(PerKg, 0.01, 25.0), steam::Sptg(0.01, 25.0));
}

// Near the critical point, where a state at (p, t) comes from a search for its density, the coefficient is still the
// slope of the enthalpy; a difference over 2 % of p stands for it.
TEST(WaterCompound, TheJouleThomsonCoefficientIsTheSlopeOfTheEnthalpy) {
  const struct { double p, t; } kStates[] = {{250, 380}, {300, 400}, {200, 360}, {200, 370}, {600, 450}, {900, 600}};
  for (const auto& [p, t] : kStates) {
    const WithQuality h1 = Water().Hpt(PerKg, 1.01 * p, t), h2 = Water().Hpt(PerKg, 0.99 * p, t);
    // Both points must lie in the same phase; a difference across the saturation line would
    // contain the heat of vaporisation.
    ASSERT_EQ(h1.x, h2.x) << p << " bar, " << t << " C";
    // The coefficient is -(dh/dp) / cp; at 250 bar the difference runs from 247.5 to 252.5 bar,
    // which is 0.02 p.
    const double slope = -(h1.value - h2.value) / (0.02 * p) / Water().Cppt(PerKg, p, t).value;
    EXPECT_NEAR(Water().JTCoefpt(p, t).value, slope, 0.02 * std::abs(slope)) << p << " bar, " << t << " C";
  }
}

TEST(WaterCompound, ReachesTheEndsOfTheSteamTables) {
  constexpr double kTriplePressure = 0.00611657;
  for (const double t : {0.01, 0.012}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Water().pUnsat(t, 0.0), steam::pSat(t));
    // Liquid and vapour in equilibrium have the same Gibbs energy, so the mixture has that of the
    // liquid at any quality.
    EXPECT_NEAR(Water().Gtx(PerKg, t, 0.5).value, Water().GtSatl(PerKg, t).value, 0.005) << "equal Gibbs energies";
    // Heat added to a boiling mixture at constant pressure does not warm it, so its heat capacity
    // is infinite; 1e19 stands for that.
    EXPECT_EQ(Water().Cptx(PerKg, t, 0.5).value, 1e19);
    EXPECT_NEAR(Water().HtUnsat(PerKg, t, 0.0), Water().HtSatg(PerKg, t).value, 1e-3);
  }
  for (const double p : {kTriplePressure, 0.0065}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Water().TUnsat(p, 5.0), steam::tSat(p) + 5.0);
    EXPECT_EQ(Water().HpUnsat(PerKg, p, 5.0), steam::Hpt(p, steam::tSat(p) + 5.0).value);
  }
  // At the top they run on along their isotherm. The Joule-Thomson coefficient takes a difference over 1e-5 of p
  // below 999.99 bar.
  using Property = WithQuality (TGenCompound::*)(double p, double t) const;
  const struct {
    Property property;
    double tolerance;
  } kProperties[] = {{&TGenCompound::JTCoefpt, 1e-5}, {&TGenCompound::Viscpt, 1e-7}, {&TGenCompound::Lambdapt, 1e-7}};
  for (const auto& entry : kProperties) {
    for (const double t : {20.0, 300.0, 500.0}) {
      SCOPED_TRACE(testing::Message() << "property " << &entry - kProperties << ", " << t << " C");
      const auto at = [&](double p) { return (Water().*entry.property)(p, t).value; };
      // Extends the line through 999.8 and 999.9 bar to 1000 bar, so a jump at the top of the
      // tables would show.
      EXPECT_NEAR(at(1000.0), 2.0 * at(999.9) - at(999.8), entry.tolerance * std::abs(at(999.9)));
    }
  }
  EXPECT_RAISES(Water().JTCoefpt(1000.1, 20.0), "Pressure");
}

TEST(WaterCompound, GivesAMetastablePhaseItsJouleThomsonCoefficient) {
  const struct {
    // The quality x selects the phase even where it is not the stable one: {1, 120, 0} is liquid
    // 20 K above its boiling point, {1, 70, 1} vapour 30 K below it.
    double p, t, x;
  } kStates[] = {{1, 120, 0}, {1, 300, 0},   {1, 70, 1},     {200, 365.5, 1}, {1, 20, 0},
                 {1, 200, 1}, {1000, 20, 0}, {1000, 300, 0}, {0.0062, 20, 1}, {0.0062, 0.5, 1}};
  for (const auto& [p, t, x] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C, x " << x);
    const double dp = 1e-4 * p;
    // At 1000 bar dp is 0.1, so the difference runs from 999.8 to 1000 instead of up to 1000.1,
    // which the tables refuse. Its width stays 2 dp.
    const double high = std::min(p + dp, 1000.0);  // the top of the tables
    const double dhdp = (Water().Hmptx(PerKg, high, t, x) - Water().Hmptx(PerKg, high - 2.0 * dp, t, x)) / (2.0 * dp);
    const double slope = -dhdp / Water().Cpmptx(PerKg, p, t, x);
    // A stable phase is taken 0.1 % into its side of the saturation line, as for every compound.
    EXPECT_NEAR(Water().JTCoefmptx(p, t, x), slope, 1e-3 * std::abs(slope));
  }
  EXPECT_RAISES(Water().JTCoefmptx(1.0, 50.0, 1.0), "vapour phase expected") << "past the end of the vapour";
}

TEST(WaterCompound, ContinuesBelowTheTriplePoint) {
  // The liquid is that of the steam tables, supercooled, whichever function gives it, and cp is the slope of its h.
  for (const double t : {-0.5, -20.0, -35.9}) {
    EXPECT_EQ(Water().Hptl(PerKg, 1.0, t), Water().Hpt(PerKg, 1.0, t).value) << t;
    EXPECT_EQ(Water().Sptl(PerKg, 1.0, t), Water().Spt(PerKg, 1.0, t).value) << t;
    EXPECT_EQ(Water().Vptl(PerKg, 1.0, t), Water().Vpt(PerKg, 1.0, t).value) << t;
    // The lowest point, -35.95 C, still lies above -36 C, where the heat capacity becomes
    // constant, so the difference does not straddle that change.
    const double slope = (Water().Hptl(PerKg, 1.0, t + 0.05) - Water().Hptl(PerKg, 1.0, t - 0.05)) / 0.1;
    EXPECT_NEAR(slope, Water().Cpptl(PerKg, 1.0, t), 1e-3) << t;
  }
  // Colder, it goes on with the heat capacity that it has at -36 C.
  const double cp = steam::Cpptl(1.0, -36.0);
  EXPECT_NEAR(Water().Hptl(PerKg, 1.0, -50.0) - Water().Hptl(PerKg, 1.0, -36.0), -14.0 * cp, 1e-9);
  // With cp constant the entropy changes by cp ln(T2/T1), here from 237.15 K to 223.15 K.
  EXPECT_NEAR(Water().Sptl(PerKg, 1.0, -50.0) - Water().Sptl(PerKg, 1.0, -36.0), cp * std::log(223.15 / 237.15), 1e-9);
  EXPECT_EQ(Water().Vptl(PerKg, 1.0, -50.0), steam::Vptl(1.0, -36.0));
  // The ideal gas law with R in kJ/(kg K) and p in kPa: 0.00612 bar is 0.612 kPa, which gives
  // about 202 m3/kg.
  EXPECT_NEAR(Water().Vptg(PerKg, 0.00612, -5.0), 0.461526 * 268.15 / 0.612, 0.2) << "nearly an ideal gas";
}

TEST(WaterCompound, IceMeltsAtZeroAndHasItsHeatCapacity) {  // IAPWS (2006): 916.7 kg/m3; 2.02 kJ/(kg K) at -10 C
  EXPECT_NEAR(1.0 / Water().Vpts(PerKg, kAtmosphere, 0.0), 916.7, 4.0);
  // At the melting point ice and liquid are in equilibrium, so their Gibbs energies must agree.
  EXPECT_NEAR(Water().Gpts(PerKg, kAtmosphere, 0.0), steam::Gpt(kAtmosphere, 0.0), 0.1);
  const double dh = Water().Hpts(PerKg, 1.0, -9.5) - Water().Hpts(PerKg, 1.0, -10.5);
  const double ds = Water().Spts(PerKg, 1.0, -9.5) - Water().Spts(PerKg, 1.0, -10.5);
  EXPECT_NEAR(dh, 2.02, 0.06);
  // At constant pressure dh = T ds, with T at the middle of the step, 263.15 K. As the step is 1
  // K, dh is also the heat capacity.
  EXPECT_NEAR(263.15 * ds, dh, 0.03);
  const double v = Water().Vpts(PerKg, 1.0, -10.0);
  const double dg = Water().Gpts(PerKg, 501.0, -10.0) - Water().Gpts(PerKg, 1.0, -10.0);
  // The factor 100 turns bar into kPa, and kJ/kg per kPa is m3/kg.
  EXPECT_NEAR(dg / (500.0 * 100.0), v, 1e-4 * v) << "(dg/dp) at constant T is the volume";

  // A quarter of the mass is ice, so the mixture lies 0.25 * 332 = 83 kJ/kg below the liquid.
  const auto [slush, t] = Water().Hpxs(PerKg, 11.0, 0.25);
  EXPECT_EQ(t, steam::tMelt(11.0));
  EXPECT_NEAR(slush - Water().Hptl(PerKg, 11.0, t), -0.25 * 332.0, 0.1);
}

TEST(WaterCompound, AnotherModelCodeChoosesTheEquationOfState) {
  const ScopedValue model(WaterModelCode, WaterModel::EquationOfState);
  const double z = Water().Zptg(10.0, 300.0);
  // The two values must differ, or the switch would have had no effect.
  EXPECT_NE(z, steam::Zptg(10.0, 300.0));
  EXPECT_NEAR(z, steam::Zptg(10.0, 300.0), 0.01);
  EXPECT_EQ(Water().Uptg(PerKg, 10.0, 300.0), 0.0);
}

}  // namespace
}  // namespace kalvor
