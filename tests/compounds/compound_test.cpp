/*
 * Holds a compound's property functions to measured values, to the thermodynamic relations between
 * them, and to each other where two calls describe the same state. Propane serves for most of
 * this; its saturation pressure of about 8.4 bar at 20 C decides which of the pressures used are
 * gas and which are liquid. Other tests cover refusals at the edges of the range, heating values,
 * UNIFAC groups, and copying or storing a compound. The state functions take bar and Celsius, the
 * ideal-gas ones kelvin.
 */
#include "compounds/compound.h"

#include <gtest/gtest.h>

#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/block_stream.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr Basis kKg = Basis::PerKg;

const TCompound& Propane() { return Compound(id::kC3H8); }

TEST(Compound, MatchesMeasuredPropertiesOfPropane) {  // Lemmon, McLinden and Wagner (2009), at 20 C
  const TCompound& c = Propane();
  const auto expect = [](double value, double measured, double share) {
    EXPECT_NEAR(value, measured, share * measured);
  };
  expect(c.pSat(20), 8.365, 0.015);
  // The functions give specific volumes in m3/kg, so the inverse is the measured density in kg/m3.
  expect(1 / c.VtSatl(kKg, 20), 500.1, 0.015);
  expect(1 / c.VtSatg(kKg, 20), 18.08, 0.015);
  // The heat of vaporisation; as a difference it does not depend on where the enthalpy has its
  // zero.
  expect(c.HtSatg(kKg, 20) - c.HtSatl(kKg, 20), 344.3, 0.015);
  expect(c.CptSatl(kKg, 20), 2.666, 0.05);
  expect(c.Cpptg(kKg, 1, 20), 1.66, 0.02);
  expect(c.Wptg(1, 20), 246, 0.015);
}

TEST(Compound, CompressibilityBelongsToTheStateAskedFor) {
  const TCompound& c = Propane();
  for (const double p : {0.1, 1.0, 5.0}) {
    // Z = p V / (R T), with the volume from a separate call. The factor turns bar m3 into kJ; 1
    // bar m3 is 100 kJ.
    EXPECT_NEAR(c.Zptg(p, 20), kKJPerBarM3 * p * c.Vptg(Basis::PerKmol, p, 20) / (kGasConstantKJ * Kelvin(20)), 0.01);
  }
}

TEST(Compound, DerivedPropertiesObeyTheirDefinitions) {
  const TCompound& c = Propane();
  const double t = 20;
  // At 20 C propane is a gas at 4 bar and a liquid at 40 bar, so both sides go through the same
  // relations.
  for (const double p : {4.0, 40.0}) {
    SCOPED_TRACE(p);
    // The declared return type keeps the value and drops the vapour fraction that comes with it.
    const auto v = [&](double pressure, double celsius) -> double { return c.Vpt(kKg, pressure, celsius); };
    const double cp = c.Cppt(kKg, p, t);
    const double dv_dT = (v(p, t + 0.1) - v(p, t - 0.1)) / 0.2;
    const double dv_dp = (v(p + 0.1, t) - v(p - 0.1, t)) / 0.2;
    // (dv/dp)s = (dv/dp)T + T (dv/dT)^2 / cp. The second term needs the unit factor because cp is
    // in kJ while the slopes are in m3 and bar.
    const double isentropicSlope = dv_dp + kKJPerBarM3 * Kelvin(t) * dv_dT * dv_dT / cp;
    EXPECT_NEAR(c.JTCoefpt(p, t) * cp / (kKJPerBarM3 * (Kelvin(t) * dv_dT - v(p, t))), 1.0, 0.005);
    EXPECT_NEAR(c.Kappapt(p, t) * p * isentropicSlope / -v(p, t), 1.0, 0.02);
    EXPECT_NEAR(c.Gpt(kKg, p, t), c.Upt(kKg, p, t) + kKJPerBarM3 * p * v(p, t) - Kelvin(t) * c.Spt(kKg, p, t), 1e-8);
    EXPECT_NEAR(c.Hpt(Basis::PerKmol, p, t) / c.Hpt(kKg, p, t), c.GetMW(), 1e-10);
  }
  // The slope of the saturation line, by Clapeyron's equation.
  const double p = c.pSat(t);
  // In the wet region pressure alone fixes the temperature, so the Joule-Thomson coefficient at
  // any quality between 0 and 1 is this slope, dv / ds.
  const double dT_dp = kKJPerBarM3 * (c.VpSatg(kKg, p) - c.VpSatl(kKg, p)) / (c.SpSatg(kKg, p) - c.SpSatl(kKg, p));
  EXPECT_NEAR(c.JTCoefpx(p, 0.5), dT_dp, 0.02 * dT_dp);
}

TEST(Compound, NearSaturationAnswersForTheSideAskedFor) {
  const TCompound& c = Propane();
  // Saturation is near 8.37 bar. At 8.6 bar the state is just liquid and the gas side still
  // answers; 8.2 bar is just gas and the liquid side gives its saturated value. At 9.5 and 7.0
  // bar, some 14 and 16 % away, the wrong side is refused.
  EXPECT_NEAR(c.Vptg(kKg, 8.6, 20), 0.0533, 0.0002);
  EXPECT_NEAR(c.Vptl(kKg, 8.2, 20), c.VtSatl(kKg, 20), 1e-6);
  EXPECT_RAISES(c.Vptg(kKg, 9.5, 20), "liquid phase found; gas phase expected");
  EXPECT_RAISES(c.Hptl(kKg, 7.0, 20), "gas phase found; liquid phase expected");

  // Suppression lifts the refusal of the wrong phase but not the limits of the range: 1001 bar
  // still raises. The switch is global, so it must return to its old value when the test ends.
  const ScopedValue suppress(SuppressCompoundErrors, true);
  EXPECT_GT(c.Vptg(kKg, 9.5, 20), 0.04);
  EXPECT_RAISES(c.Vptg(kKg, 1001, 20), "Pressure out of range");
}

// Above pc next to Tc a side's properties are read at a pressure that fades towards the state's own; where the gas
// is said to be there it must give a state (CO2 at 76 bar, 30.15 C was said to have one and refused it).
TEST(Compound, ASideSaidToBeThereAboveThePressureGivesAState) {
  for (const int id : {id::kCO2, id::kCH4, id::kC2H6, id::kC3H8, id::kC2H4}) {
    const TCompound& c = Compound(id);
    for (double pr = 1.01; pr < 1.05; pr += 0.002) {
      for (double Tr = 0.995; Tr < 1.0; Tr += 0.0001) {
        const double p = pr * c.GetpCrit(), t = Celsius(Tr * c.GetTCrit());
        // Whether the gas side answers is found by trying it. `ESimGeneric` alone counts as a
        // refusal; another exception leaves the test as a failure.
        bool answers = true;
        try {
          (void)c.Hptg(kKg, p, t);
        } catch (const ESimGeneric&) {
          answers = false;
        }
        EXPECT_EQ(c.HasSide(FluidSide::Gas, p, t), answers) << c.Name << " at " << p << " bar, " << t << " C";
      }
    }
  }
}

TEST(Compound, FamiliesAgreeOnTheStateTheyDescribe) {
  const TCompound& c = Propane();
  const auto [hGas, tSaturation] = c.HpSatg(kKg, 10);
  const double hLiquid = c.HpSatl(kKg, 10);
  const double hWet = 0.25 * hGas + 0.75 * hLiquid;
  // Each row pairs two ways to one state. Qualities beyond 0 to 1 are cut off, so 1.5 gives the
  // saturated gas. `Hmptx` ignores its temperature when wet; with a quality next to 0 or 1 it is
  // single-phase, read 0.1 % off the pressure, at 10.01 bar for liquid and 9.99 for gas. The
  // `Unsat` functions take degrees from saturation, negative for subcooled liquid.
  const double kSame[][2] = {
      {c.Hpx(kKg, 10, 1.5), hGas},
      {c.Hpx(kKg, 10, -0.2), hLiquid},
      {c.Htx(kKg, tSaturation, 0.25), hWet},
      {c.Hmptx(kKg, 10, 500, 0.25), hWet},
      {c.Hmptx(kKg, 10, 0, 5e-7), c.Hptl(kKg, 10.01, 0)},
      {c.Hmptx(kKg, 10, 60, 0.9999995), c.Hptg(kKg, 9.99, 60)},
      {c.HpUnsat(kKg, 10, -5), c.Hptl(kKg, 10, tSaturation - 5)},
      {c.HtUnsat(kKg, tSaturation, 5), c.Hptg(kKg, 10, tSaturation + 5)},
      {c.Hptx(kKg, PtxMode::PressureQuality, 10, 0, 0.25), hWet},
      {c.Hptx(kKg, PtxMode::PressureQuality, 10, 0, 0.25).t, tSaturation},
      {c.Hptx(kKg, PtxMode::PressureTemperature, 10, 60, 0).x, 1},
      {c.Uptx(kKg, PtxMode::PressureQuality, 10, 0, 0.25), c.Utx(kKg, tSaturation, 0.25)},
      {c.Umptx(kKg, 10, tSaturation, 0), c.Uptl(kKg, 10, tSaturation - 0.01)},
  };
  for (const auto& pair : kSame) EXPECT_NEAR(pair[0], pair[1], 1e-4) << "row " << &pair - kSame;
}

TEST(Compound, RefusesStatesOutsideItsRange) {
  const TCompound& c = Propane();
  // The upper limits belong to the range.
  EXPECT_NO_THROW(c.Hpt(kKg, c.pHigh, c.tHigh));
  // NaN is neither below nor above a limit, so a check that merely asks for those two would let it
  // through.
  for (const double p : {0.0, 1000.1, kNaN}) EXPECT_RAISES(c.Hpt(kKg, p, 20), "Upper bound = 1000.00000 bar");
  for (const double t : {-251.0, 1500.1, kNaN}) EXPECT_RAISES(c.Hpt(kKg, 1, t), "Temperature out of range");
  EXPECT_RAISES(c.HpSatg(kKg, 50), "Pressure is supercritical");
  EXPECT_RAISES(c.HtSatg(kKg, 100), "Critical temperature =       96.7 C.");
  EXPECT_RAISES(c.FluidProp(FluidSide::Gas, FluidProperty{2}, 1, 20), "Unknown property code");
  for (const double v : {0.0, -9999.0, kNaN}) EXPECT_RAISES(c.pvt(kKg, v, 200), "Specific volume out of bounds");
  EXPECT_THROW(Compound(id::kSiO2).Hpt(kKg, 1, 20), ESimError);
  EXPECT_THROW(GenericCompound().MolarBasisFactor(kKg), ESimError);
}

TEST(Compound, EnthalpyAtZeroCelsiusIsTheHigherHeatingValue) {  // ISO 6976, kJ/mol
  const struct {
    int id;
    double lowerAt25, higherAt0;
  } kFuels[] = {{id::kCH4, 802.6, 892.97}, {id::kH2, 241.8, 286.63}, {id::kCO, 283.0, 282.8}, {id::kH2S, 518.0, 562.9}};
  for (const auto& [id, lowerAt25, higherAt0] : kFuels) {
    EXPECT_NEAR(Compound(id).LHV / 1000, lowerAt25, 0.002 * lowerAt25) << id;
    // The enthalpies have their zero at the combustion products at 0 C, so a fuel's own enthalpy
    // there is its heating value. Hydrogen gains about 45 kJ/mol over the lower value as its water
    // condenses; carbon monoxide forms no water and hardly changes.
    EXPECT_NEAR(Compound(id).HGasId(kZeroCelsius) / 1000, higherAt0, 0.002 * higherAt0) << id;
  }
}

TEST(Compound, ACopyOrAStoredRecordHasTheSameEquationOfState) {
  const TCompound& heptane = Compound(id::kNHeptane);
  TBlockStream stream;
  // The qualified call writes the plain `TCompound` record, whatever the class of heptane, because
  // a plain `TCompound` reads it back.
  heptane.TCompound::Store(stream);
  TCompound loaded, copied;
  loaded.Init(5000);
  loaded.Load(stream);
  copied.Init(5001);
  copied.AssignCompound(heptane);
  for (const TCompound* c : {&loaded, &copied}) {
    EXPECT_EQ(c->Name, heptane.Name);
    EXPECT_EQ(c->GetVCrit(), heptane.GetVCrit());
    // Exact equality is meant: the same stored parameters must lead to the same result to the last
    // bit.
    EXPECT_EQ(c->VtSatl(kKg, 100).value, heptane.VtSatl(kKg, 100).value);
    EXPECT_EQ(c->Viscptl(1, 20), heptane.Viscptl(1, 20));
  }
}

TEST(Compound, SumsItsUnifacGroups) {  // Butane in Fredenslund's tables: r = 3.151, q = 2.776
  TCompound c;
  // Names match whatever their case and leading blanks, and an unknown one is passed over with its
  // count. That leaves two CH3 and two CH2: r = 2 x 0.9011 + 2 x 0.6744 = 3.151.
  const std::string_view names[] = {" ch3", "CH2", "unknown", "", "", ""};
  const std::uint8_t counts[] = {2, 2, 1};
  c.SetUniFacData(true, std::span(names).first(3), counts);
  EXPECT_NEAR(c.UnifacR, 3.151, 1e-9);
  EXPECT_NEAR(c.UnifacQ, 2.776, 1e-9);
  EXPECT_EQ(c.UnifacGroups.count(), 2U);
  EXPECT_RAISES(c.SetUniFacData(true, {}, {}), "No unifac groups given");
  // Six names also disagree with the three counts, so this message shows that the limit is checked
  // first.
  EXPECT_RAISES(c.SetUniFacData(true, names, counts), "To many unifac groups");
  EXPECT_RAISES(c.SetUniFacData(true, std::span(names).first(2), counts), "must match");
}

}  // namespace
}  // namespace kalvor
