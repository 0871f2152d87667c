#include <gtest/gtest.h>

#include <cmath>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler.h"
#include "compounds/eos/lkp_model.h"
#include "compounds/eos/pc_saft_model.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using enum FluidSide;

TEST(LeeKesler, ReproducesThePublishedTables) {  // Lee and Kesler (1975), Z(0) and Z(1)
  const struct {
    FluidSide side;
    double Tr, pr, Z0, Z1;
  } kStates[] = {{Gas, 0.9, 0.4, 0.7800, -0.1118},    {Gas, 0.95, 0.6, 0.6967, -0.1110},
                 {Gas, 1.1, 2.0, 0.3953, 0.0698},     {Gas, 2.0, 10.0, 1.1516, 0.3096},
                 {Liquid, 0.6, 1.0, 0.1842, -0.0803}, {Liquid, 0.95, 5.0, 0.7092, -0.1943}};
  const TCompound& propane = Compound(id::kC3H8);
  for (const auto& [side, Tr, pr, Z0, Z1] : kStates) {
    const double p = pr * propane.GetpCrit();
    const double T = Tr * propane.GetTCrit();
    const double V = side == Gas ? LKPModel->Vptg(propane, p, T, 1.0) : LKPModel->Vptl(propane, p, T);
    EXPECT_NEAR(kKJPerBarM3 * p * V / (kGasConstantKJ * T), Z0 + propane.Estimates().OmegaLK * Z1, 1e-4)
        << "Tr " << Tr << ", pr " << pr;
  }
}

TEST(LeeKesler, FugacityAgreesWithEnthalpyAndEntropy) {
  const double Tr = 0.9, Vr = 1.5;
  const lee_kesler::Isotherm octane(lee_kesler::kReferenceFluid, Tr);
  const double Z = octane.ZFunc(Vr);
  EXPECT_NEAR(octane.FiFunc(Vr, Z), octane.SFunc(Vr, Z) - octane.HFunc(Vr, Z) / Tr, 1e-12);
}

// CO2 in a transcritical gas cooler passes close to its critical point, where the isotherms are flattest.
TEST(LeeKesler, FindsTheRootsAroundTheCriticalPoint) {
  const TCompound& co2 = Compound(id::kCO2);
  for (const double t : {29.0, 33.0, 40.0}) {
    double previous = 0.0;
    for (int step = 0; step <= 40; ++step) {
      const double p = 70.0 + 0.2 * step;
      const double density = 1.0 / co2.Vpt(Basis::PerKg, p, t).value;
      EXPECT_GT(density, previous) << p << " bar, " << t << " C";
      previous = density;
    }
  }
  double previous = -kInfinity;
  for (int step = 0; step <= 60; ++step) {
    const double t = 30.0 + 0.1 * step;
    const double h = co2.Hpt(Basis::PerKg, 75.0, t).value;
    EXPECT_GT(h, previous) << t << " C";
    previous = h;
  }

  // Where the searches change, the volume is the same on both sides.
  const double pc = co2.GetpCrit(), Tc = co2.GetTCrit();
  const auto jump = [](double below, double above) { return std::abs(above / below - 1.0); };
  for (const double Tr : {1.0, 1.005}) {
    for (const double pr : {0.98, 1.02}) {
      const auto gas = [&](double factor) { return LKPModel->Vptg(co2, factor * pr * pc, Tr * Tc, 1.0); };
      EXPECT_LT(jump(gas(1.0 - 1e-9), gas(1.0 + 1e-9)), 1e-6) << "gas at Tr " << Tr << ", pr " << pr;
    }
  }
  for (const double Tr : {0.993, 0.999}) {
    const auto liquid = [&](double factor) { return LKPModel->Vptl(co2, factor * 1.01 * pc, Tr * Tc); };
    EXPECT_LT(jump(liquid(1.0 - 1e-9), liquid(1.0 + 1e-9)), 1e-6) << "liquid at Tr " << Tr;
  }
  // Far enough below its saturation pressure the equation has no liquid.
  EXPECT_RAISES(LKPModel->Vptl(co2, 0.9 * pc, 0.9995 * Tc), "Too many iterations");
}

// The liquid root of a compound whose Rackett factor is small lies far above the Rackett volume next to its critical
// point: that of hydrogen cyanide's reference fluid 1.87 times above it at 0.996 Tc and pc.
TEST(LeeKesler, FindsTheLiquidOfACompoundFarFromItsRackettVolumeAroundTheCriticalPoint) {
  const TCompound& hcn = Compound(id::kHCN);
  const double pc = hcn.GetpCrit(), Tc = hcn.GetTCrit();
  const auto liquid = [&](double pr, double Tr) { return LKPModel->Vptl(hcn, pr * pc, Tr * Tc); };
  const auto jump = [](double below, double above) { return std::abs(above / below - 1.0); };
  for (const double Tr : {0.992, 0.996}) {
    double previous = kInfinity;
    for (int step = 0; step <= 24; ++step) {
      const double pr = 0.985 + 0.00125 * step;
      const double V = liquid(pr, Tr);
      EXPECT_LT(V, previous) << "Tr " << Tr << ", pr " << pr;
      previous = V;
    }
    // Where the scan takes over from the secant, the volume is the same on both sides.
    for (const double pr : {0.99, 1.01}) {
      EXPECT_LT(jump(liquid(pr * (1.0 - 1e-9), Tr), liquid(pr * (1.0 + 1e-9), Tr)), 1e-6)
          << "Tr " << Tr << ", pr " << pr;
    }
  }
}

// Above its critical pressure a compound no heavier than methane is one fluid, liquid below Tc and gas above. Its
// liquid is a simple fluid and its gas has the reference fluid, so the two took the enthalpy of two fluids there:
// nitrogen at twice its critical pressure fell by 4.3 kJ/kg, carbon monoxide at five times by 7.0.
TEST(LeeKesler, TheLiquidOfALightCompoundRunsOnIntoItsGasAboveThePressureOfItsCriticalPoint) {
  for (const int id : {id::kN2, id::kCO, id::kCH4}) {
    const TCompound& c = Compound(id);
    const double tc = Celsius(c.GetTCrit());
    for (const double pr : {1.05, 2.0, 5.0}) {
      double previous = -kInfinity;
      for (int step = -20; step <= 20; ++step) {
        const double t = tc + 0.025 * step;
        const double h = c.Hpt(Basis::PerKg, pr * c.GetpCrit(), t).value;
        EXPECT_GT(h, previous) << c.Name << " at " << pr << " pc, " << t << " C";
        previous = h;
      }
    }
  }
  // The reference fluid's liquid of hydrogen and neon, lighter still, is found from that fluid's own volume.
  for (const int id : {id::kH2, id::kNe}) {
    const TCompound& c = Compound(id);
    for (const double pr : {1.02, 1.2}) {
      double previous = -kInfinity;
      for (double Tr = 0.9; Tr < 0.995; Tr += 0.005) {
        const double h = c.Hpt(Basis::PerKg, pr * c.GetpCrit(), Celsius(Tr * c.GetTCrit())).value;
        EXPECT_GT(h, previous) << c.Name << " at " << pr << " pc, " << Tr << " Tc";
        previous = h;
      }
    }
  }
}

// dG = V dp - S dT holds for the departures as it does for the fluid.
TEST(PhaseModels, DeparturesAreTheDerivativesOfTheGibbsEnergy) {
  const TCompound& c = Compound(id::kC3H8);
  const double T = 300.0, dT = 0.1, dp = 0.01;
  for (const TPC_PhaseModel* model : std::initializer_list<TPC_PhaseModel*>{LKPModel.get(), PCSAFTModel.get()}) {
    for (const FluidSide side : {Gas, Liquid}) {
      SCOPED_TRACE(model->StreamName() + (side == Gas ? " gas" : " liquid"));
      const double p = side == Gas ? 8.0 : 30.0;
      const auto G = [&](double pressure, double kelvin) { return model->GExcess(c, side, pressure, kelvin); };
      const double H = model->HExcess(c, side, p, T);
      const double S = model->SExcess(c, side, p, T);
      EXPECT_NEAR(G(p, T), H - T * S, 1e-6);
      EXPECT_NEAR((G(p, T - dT) - G(p, T + dT)) / (2 * dT), S, 1e-4 * S);
      const double work = H - model->UExcess(c, side, p, T);
      EXPECT_NEAR(p * (G(p + dp, T) - G(p - dp, T)) / (2 * dp), work, 1e-4 * work);
    }
  }
}

TEST(PhaseModels, SaturationPressureHasEqualFugacitiesUnlessEstimated) {
  const TCompound& c = Compound(id::kC3H8);
  const VapourAndLiquid lnPhi = LKPModel->LnFug(LKPModel->FluidVolume(c, LKPModel->pSat(c, 300.0), 300.0));
  EXPECT_NEAR(lnPhi.vapour, lnPhi.liquid, 1e-6);

  const ScopedValue quick(QuickPSat, true);
  EXPECT_NEAR(LKPModel->pSat(c, c.Tb), kAtmosphere, 1e-12);
}

// The cubic's saturation pressure hands over to the estimate at low pressure and near the critical point.
TEST(PhaseModels, SaturationPressureRisesUpToTheCriticalPoint) {
  for (const int id : {id::kCO2, id::kC2H6, id::kC3H8, id::kC2H4, id::kC3H6, id::kIButane, id::kToluene}) {
    const TCompound& c = Compound(id);
    SCOPED_TRACE(c.Name);
    double previous = 0.0;
    for (int step = 0; step <= 1000; ++step) {
      const double Tr = step <= 800 ? 0.45 + 0.538 * step / 800 : 0.988 + 0.01194 * (step - 800) / 200;
      const double t = Celsius(Tr * c.GetTCrit());
      const double p = c.pSat(t);
      EXPECT_GT(p, previous) << "Tr " << Tr;
      previous = p;
      if (t < Celsius(c.GetTCrit()) - 0.1) {  // the saturation temperature stops short of Tc by that much
        EXPECT_NEAR(c.TSat(p), t, 0.05) << "Tr " << Tr;
      }
    }
  }
}

// A liquid's volume hardly moves with its pressure, so Z / p holds still along an isotherm, however small Z becomes.
TEST(PhaseModels, TheCompressibilityOfALiquidFallsInProportionWithItsPressure) {
  for (const int id : {id::kC3H8, id::kToluene}) {
    const TCompound& c = Compound(id);
    const double t = Celsius(0.35 * c.GetTCrit());
    const double atOneBar = c.Zptl(1.0, t);
    for (const double p : {3e-4, 1e-3, 0.01, 0.1}) {
      EXPECT_NEAR(c.Zptl(p, t) / p, atOneBar, 1e-3 * atOneBar) << c.Name << " at " << p << " bar, " << t << " C";
    }
  }
}

TEST(PhaseModels, RegionTestRefusesTheWrongSideUnlessSuppressed) {
  const TCompound& c = Compound(id::kC3H8);
  const double pSaturation = LKPModel->pSat(c, 300.0);
  const struct {
    FluidSide side;
    double p, T;
    FluidRegion region;
    CompoundError error;
    const char* text;
  } kCases[] = {
      {Gas, 1.10 * pSaturation, 300, FluidRegion::Liquid, CompoundError::LiquidFound, "liquid phase found"},
      {Gas, 50, 300, FluidRegion::CompressedLiquid, CompoundError::LiquidFound, "liquid phase found"},
      {Liquid, 0.90 * pSaturation, 300, FluidRegion::Gas, CompoundError::GasFound, "gas phase found"},
      {Liquid, 50, 400, FluidRegion::Gas, CompoundError::SupercriticalTemperature, "t =      126.9"},
      {Saturated, 50, 400, FluidRegion::Gas, CompoundError::NoSaturationAtTemperature, "specified: temperature"},
      {Saturated, 50, 300, FluidRegion::CompressedLiquid, CompoundError::NoSaturationAtPressure, "specified: pressure"},
  };
  for (const auto& row : kCases) {
    EXPECT_RAISES(LKPModel->DetRegion(c, row.side, row.p, row.T), row.text);
    const ScopedValue suppress(SuppressCompoundErrors, true);
    const RegionTest test = LKPModel->DetRegion(c, row.side, row.p, row.T);
    EXPECT_EQ(test.region, row.region) << row.text;
    EXPECT_EQ(test.error, row.error) << row.text;
  }
  EXPECT_TRUE(LKPModel->DetRegion(c, Gas, 1.04 * pSaturation, 300).nearSaturation);
}

TEST(PhaseModels, CorrelationsBoilAtTheBoilingPointAndContinueAsLines) {
  for (const int id : {55, 59, 68}) {  // Wagner, Frost-Kalkwarf, Antoine
    TCompound c;
    c.Init(5000);
    c.AssignCompound(Compound(id));
    c.HasVPCorrelation = true;
    EXPECT_NEAR(c.pSat(Celsius(c.Tb)), kAtmosphere, 0.03) << c.Name;

    const auto slope = [&](double T) {
      return std::log(LKPModel->pSat(c, T) / LKPModel->pSat(c, c.VPTMin)) / (1 / T - 1 / c.VPTMin);
    };
    EXPECT_NEAR(slope(c.VPTMin - 40) / slope(c.VPTMin + 1), 1.0, 1e-6) << c.Name;
  }
}

TEST(PcSaft, MatchesMeasuredSaturationStates) {  // NIST reference equations, to which the parameters were fitted
  const struct {
    int id;
    double T, p, liquidDensity;
  } kStates[] = {{id::kCH4, 150.0, 10.40, 22.31}, {id::kC3H8, 300.0, 9.977, 11.10}};
  for (const auto& [id, T, p, liquidDensity] : kStates) {
    EXPECT_NEAR(PCSAFTModel->pSat(Compound(id), T), p, 0.01 * p);
    EXPECT_NEAR(PCSAFTModel->Zpt(Compound(id), Liquid, p, T).density, liquidDensity, 0.01 * liquidDensity);
  }
  EXPECT_RAISES(PCSAFTModel->Zpt(Compound(id::kCH4), Any, 1.0, 300.0), "must be liquid or vapour");
  EXPECT_RAISES(PCSAFTModel->Zpt(Compound(id::kCH4), Gas, kNaN, 300.0), "(>100) for vapour phase");
}

TEST(LeeKesler, AGasOfOneCompoundWarmsSmoothlyThroughItsCriticalTemperatureAbovePc) {
  constexpr double dt = 0.0005;  // K, either side of Tc
  for (const int id : {id::kCH4, id::kN2, id::kO2, id::kAr, id::kCO2}) {
    const TCompound& fluid = Compound(id);
    const double tc = Celsius(fluid.GetTCrit());
    for (const double pr : {1.005, 1.03, 1.2}) {
      const double p = pr * fluid.GetpCrit();
      const auto h = [&](double t) { return fluid.Hpt(Basis::PerKg, p, t).value; };
      // Across Tc by no more than twice as much as over the next interval as wide.
      EXPECT_LT(std::abs(h(tc + dt) - h(tc - dt)), 2.0 * std::abs(h(tc + 3.0 * dt) - h(tc + dt)))
          << fluid.Name << " at " << pr << " pc";
      EXPECT_NEAR(fluid.Vpt(Basis::PerKg, p, tc + dt) / fluid.Vpt(Basis::PerKg, p, tc - dt), 1.0, 1.0e-3)
          << fluid.Name << " at " << pr << " pc";
    }
  }
}

}  // namespace
}  // namespace kalvor
