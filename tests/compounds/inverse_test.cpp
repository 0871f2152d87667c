#include <gtest/gtest.h>

#include <string>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/units.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

constexpr Basis kKg = Basis::PerKg;
constexpr ExtraOutput kNone = ExtraOutput::None;

const TCompound& CO2() { return Compound(id::kCO2); }

TEST(Inverse, ReachesDenseAndVeryHotCarbonDioxideInEitherBasis) {
  const TCompound& c = CO2();
  for (const Basis basis : {Basis::PerKg, Basis::PerKmol}) {
    EXPECT_NEAR(c.Tpv(basis, 100, c.Vpt(basis, 100, 60), kNone, kNone), 60, 0.01);
    EXPECT_NEAR(c.Tph(basis, 1, c.Hpt(basis, 1, 950), kNone, kNone), 950, 0.01);
  }
  EXPECT_NEAR(c.Cppt(kKg, 100, 20), 2.5, 0.1);
  EXPECT_NEAR(c.Uvt(kKg, 0.55145, 20).p, 1.0, 0.005);
}

TEST(Inverse, EndsInsideTheJumpsOfTheModel) {
  // Above the critical pressure the liquid turns into the gas at Tc.
  const TCompound& c = CO2();
  const double p = 75.0;
  const double t = Celsius(c.GetTCrit());
  const auto inJump = [&](auto property) {
    return ((c.*property)(kKg, p, t - 0.001) + (c.*property)(kKg, p, t + 0.001)) / 2;
  };
  EXPECT_NEAR(c.Tph(kKg, p, inJump(&TCompound::Hpt), ExtraOutput::S, kNone), t, 0.01);
  EXPECT_NEAR(c.Tps(kKg, p, inJump(&TCompound::Spt), ExtraOutput::H, kNone), t, 0.01);
  EXPECT_NEAR(c.Tpv(kKg, p, inJump(&TCompound::Vpt), ExtraOutput::H, kNone), t, 0.01);

  // A gas just beyond the saturated volume is found where the gas has that volume, not held at saturation.
  const double v = 1.0005 * c.VpSatg(kKg, 20).value;
  EXPECT_NEAR(c.Vptg(kKg, 20, c.Tpv(kKg, 20, v, kNone, kNone).value), v, 1e-9 * v);
}

TEST(Inverse, DerivativesStayOnOneSideOfTheEdgesOfTheShiftOfTheGasRoot) {
  // The gas's root is shifted between 0.96 and 1 Tc. The shift grows smoothly over the fiftieth of Tc above 0.96 Tc
  // and fades so over the hundredth below Tc.
  for (const auto& [compound, p] :
       {std::pair{id::kCO2, 5.0}, {id::kCO2, 30.0}, {id::kC2H6, 10.0}, {id::kToluene, 17.51}}) {
    const TCompound& gas = Compound(compound);
    for (const double Tr : {0.96, 1.0}) {
      const double edge = Celsius(Tr * gas.GetTCrit());
      if (Tr == 0.96) {
        // Along the isentrope the exponent runs on into the growth, as an expansion across the edge does.
        for (const double from : {-0.102, -0.002, 0.098, 0.198, 0.498, 0.898}) {
          EXPECT_NEAR(gas.Kappaptg(p, edge + from + 0.004) / gas.Kappaptg(p, edge + from), 1.0, 0.001)
              << gas.Name << ", " << edge + from << " C";
        }
      } else {
        const double clear = gas.Kappaptg(p, edge + 1);
        // An expansion cools the gas by 0.3 to 0.4 K: from nearer the edge it reaches past the step.
        for (const double above : {0.1, 0.2, 0.3}) {
          EXPECT_NEAR(gas.Kappaptg(p, edge + above), clear, 0.01 * clear) << gas.Name << ", " << edge + above << " C";
        }
      }
      EXPECT_NEAR(gas.Cpptg(kKg, p, edge + 0.05) / gas.Cpptg(kKg, p, edge + 0.2), 1.0, 0.005) << gas.Name;
      // A central difference that would reach across the edge.
      const double cp = gas.Cppt(kKg, p, edge - 0.002).value;
      EXPECT_NEAR(cp / gas.Cppt(kKg, p, edge + 0.05).value, 1.0, 0.05) << gas.Name << ", " << edge << " C";
    }
  }
  EXPECT_NEAR(CO2().Cppt(kKg, 200, Celsius(CO2().GetTCrit())) / CO2().Cppt(kKg, 200, 30.9), 1.0, 0.005);

  // Nearer the critical pressure, where the shift fades, the exponent runs on into that above Tc.
  const double tc = Celsius(CO2().GetTCrit());
  for (const double p : {0.8 * CO2().GetpCrit(), 0.9 * CO2().GetpCrit()}) {
    EXPECT_NEAR(CO2().Kappaptg(p, tc - 0.002) / CO2().Kappaptg(p, tc + 0.002), 1.0, 0.01) << p << " bar";
    const double clear = CO2().Kappaptg(p, tc + 1);
    for (const double above : {0.1, 0.3}) {
      EXPECT_NEAR(CO2().Kappaptg(p, tc + above), clear, 0.02 * clear) << p << " bar, " << tc + above << " C";
    }
  }
}

TEST(Inverse, GasRunsOnContinuouslyIntoAndOutOfTheShiftOfItsRoot) {
  for (const int compound : {id::kCO2, id::kC2H6, id::kToluene}) {
    const TCompound& c = Compound(compound);
    const double Tc = c.GetTCrit();
    // Across the edge h and v rise no more than over as long a step beside it. At 0.96 Tc the gas condenses from
    // about 0.7 pc.
    for (const auto& [Tr, pr] : {std::pair{0.96, 0.3}, {0.96, 0.6}, {1.0, 0.3}, {1.0, 0.68}, {1.0, 0.9}, {1.0, 0.98}}) {
      const double p = pr * c.GetpCrit();
      const double dt = 0.0001 * Tc;
      const double t = Celsius(Tr * Tc) - dt;
      for (const auto property : {&TCompound::Hptg, &TCompound::Vptg}) {
        const auto at = [&](double steps) { return (c.*property)(kKg, p, t + steps * dt); };
        const auto where = [&] { return c.Name + ", " + std::to_string(p) + " bar, " + std::to_string(t) + " C"; };
        EXPECT_GT(at(2) - at(0), 0.0) << where();
        EXPECT_LT(at(2) - at(0), 1.5 * (at(4) - at(2))) << where();
        EXPECT_LT(at(2) - at(0), 1.5 * (at(0) - at(-2))) << where();
      }
    }
    // The saturated vapour shrinks as it warms, into the shift and out of it at the critical point.
    double last = c.VtSatg(kKg, Celsius(0.955 * Tc)).value;
    for (double Tr = 0.9555; Tr < 0.99995; Tr += 0.0005) {
      const double v = c.VtSatg(kKg, Celsius(Tr * Tc)).value;
      EXPECT_LT(v, last) << c.Name << ", " << Tr << " Tc";
      last = v;
    }
    EXPECT_LT(c.VtSatg(kKg, Celsius(0.99999 * Tc)).value / c.VtSatg(kKg, Celsius(Tc)).value, 1.01) << c.Name;
  }
}

TEST(Inverse, LiquidDerivativesStayOnOneSideOfTheShiftOfItsRoot) {
  // From 0.98 Tc up below 1.05 pc the shift of the liquid's root grows in over the hundredth of Tc: its enthalpy and
  // volume run on, and its heat capacity, which carries the growth, follows the slope of its enthalpy.
  for (const auto& [compound, pr] : {std::pair{id::kCO2, 0.9}, {id::kCO2, 1.0}, {id::kToluene, 0.95}}) {
    const TCompound& liquid = Compound(compound);
    const double p = pr * liquid.GetpCrit();
    const double edge = Celsius(0.98 * liquid.GetTCrit());
    const auto where = [&](double t) { return liquid.Name + ", " + std::to_string(p) + " bar, " + std::to_string(t); };
    for (const double t : {edge - 0.05, edge, edge + 0.05, edge + 0.5}) {
      constexpr double kStep = 0.01;  // K, each way
      const auto slope = [&](auto property) { return (property(t + kStep) - property(t - kStep)) / (2.0 * kStep); };
      const double ofLiquid = slope([&](double at) { return liquid.Hptl(kKg, p, at); });
      EXPECT_NEAR(liquid.Cpptl(kKg, p, t) / ofLiquid, 1.0, 0.02) << where(t);
      if (t + kStep < liquid.TSat(std::min(p, 0.999 * liquid.GetpCrit()))) {
        const double stable = slope([&](double at) { return liquid.Hpt(kKg, p, at).value; });
        EXPECT_NEAR(liquid.Cppt(kKg, p, t).value / stable, 1.0, 0.02) << where(t);
      }
    }
    EXPECT_NEAR(liquid.JTCoefptl(p, edge - 0.002) / liquid.JTCoefptl(p, edge + 0.002), 1.0, 0.01) << where(edge);
    EXPECT_NEAR(liquid.Kappaptl(p, edge - 0.002) / liquid.Kappaptl(p, edge + 0.002), 1.0, 0.01) << where(edge);
    // A compression by a tenth warms the liquid by about a kelvin, across the edge from just below it.
    if (pr < 1.0) {
      const double below = liquid.Kappaptl(p, edge - 0.05);
      EXPECT_NEAR(below / liquid.Kappaptl(p, edge + 0.05), 1.0, 0.03) << where(edge);
      EXPECT_LT(liquid.Kappaptl(p, edge - 0.5), liquid.Kappaptl(p, edge - 2)) << where(edge - 0.5);
      EXPECT_GT(liquid.Kappaptl(p, edge - 0.5), below) << where(edge - 0.5);
    }
  }

  // Compressed from below 1.05 pc, the liquid above 0.98 Tc would leave the shift. Its exponent runs on with p, across
  // the edge as beside it; where the shift has half grown in, it carries the growth and falls to the unshifted one.
  for (const int compound : {id::kCO2, id::kToluene}) {
    const TCompound& liquid = Compound(compound);
    const double pc = liquid.GetpCrit();
    const double t = Celsius(0.985 * liquid.GetTCrit());
    double last = liquid.Kappaptl(0.95 * pc, t);
    for (const double pr : {0.96, 0.98, 1.0, 1.02, 1.04, 1.0485, 1.0489, 1.04895, 1.0495, 1.06}) {
      const double exponent = liquid.Kappaptl(pr * pc, t);
      const bool acrossEdge = pr > 1.0485 && pr < 1.05;
      EXPECT_GT(exponent, (acrossEdge ? 0.99 : 0.94) * last) << liquid.Name << ", " << pr << " pc";
      EXPECT_LT(exponent, (acrossEdge ? 1.01 : 1.15) * last) << liquid.Name << ", " << pr << " pc";
      last = exponent;
    }
    EXPECT_NEAR(liquid.JTCoefptl(1.04895 * pc, t) / liquid.JTCoefptl(1.0485 * pc, t), 1.0, 0.01) << liquid.Name;

    // From a little below 1.05 pc / 1.1 and 0.98 Tc the compression ends in the shifted liquid where its temperature
    // is found, one pressure shift short of where its volume is.
    const double pInBand = 1.05 / 1.1 / 1.0015 * pc;
    const double tBelow = Celsius(0.978 * liquid.GetTCrit());
    for (const double outside : {0.997, 1.003}) {
      EXPECT_NEAR(liquid.Wptl(pInBand, tBelow) / liquid.Wptl(outside * pInBand, tBelow), 1.0, 0.02) << liquid.Name;
    }
  }

  // Metastable CO2 within 0.6 % of Tc, whose compression would warm it past Tc.
  double last = CO2().Kappaptl(70.44, 29.2);
  for (double t = 29.25; t < 29.5; t += 0.05) {
    const double exponent = CO2().Kappaptl(70.44, t);
    EXPECT_LT(exponent, last) << t << " C";
    last = exponent;
  }
}

TEST(Inverse, FindsDenseStatesWhoseIsochorePassesTheCriticalPoint) {
  const TCompound& c = CO2();
  for (const auto& [p, t] : {std::pair{100.0, 60.0}, {300.0, 310.0}}) {
    const double v = c.Vpt(kKg, p, t);
    EXPECT_NEAR(c.tvu(kKg, v, c.Uvt(kKg, v, t)), t, 0.15) << p;
  }
}

TEST(Inverse, LeavesTheSelectedPropertiesInExtraOutputs) {
  const TCompound& c = CO2();
  const double t = c.Tph(kKg, 20, c.Hpx(kKg, 20, 0.3), ExtraOutput::G, ExtraOutput::V);
  EXPECT_NEAR(ExtraOutputs.G, c.Gpx(kKg, 20, 0.3), 1e-9);
  EXPECT_NEAR(ExtraOutputs.V, c.Vpx(kKg, 20, 0.3), 1e-12);
  EXPECT_EQ(ExtraOutputs.H, t);
  EXPECT_EQ(ExtraOutputs.S, 0.0);
}

TEST(Inverse, FindsWetStatesFromTwoCaloricProperties) {
  const TCompound& c = CO2();
  const auto [h, t] = c.Hpx(kKg, 20, 0.3);
  const WithPressureAndTemperature fromHs = c.Xhs(kKg, h, c.Spx(kKg, 20, 0.3));
  EXPECT_NEAR(fromHs.value, 0.3, 1e-4);
  EXPECT_NEAR(fromHs.p, 20, 0.002);
  EXPECT_NEAR(fromHs.t, t, 0.01);

  // The search from volume and energy starts at the boiling point: that may be the answer, or far from it.
  for (const double tGiven : {Celsius(c.Tb), -20.0, 900.0}) {
    const WithPressureAndQuality given = c.Uvt(kKg, 0.01, tGiven);
    const WithPressureAndQuality found = c.tvu(kKg, 0.01, given.value);
    EXPECT_NEAR(found.value, tGiven, 0.15);
    EXPECT_NEAR(found.x, given.x, 0.001);
  }
}

TEST(Inverse, RefusesWhatNoStateHas) {
  const TCompound& c = CO2();
  for (const double y : {-1e6, 1e6, kNaN}) {
    EXPECT_RAISES(c.Tph(kKg, 1, y, kNone, kNone), "Enthalpy out of bounds");
    EXPECT_RAISES(c.Tps(kKg, 1, y, kNone, kNone), "Entropy out of bounds");
    EXPECT_RAISES(c.Tpv(kKg, 1, y, kNone, kNone), "Specific volume out of bounds");
    EXPECT_THROW(c.tvu(kKg, 0.5, y), ESimError);
  }
  EXPECT_RAISES(c.phs(kKg, c.Hpt(kKg, 0.001, 20), c.Spt(kKg, 0.001, 20)), "Pressure out of range");
}

}  // namespace
}  // namespace kalvor
