#include <gtest/gtest.h>

#include <vector>

#include "steam/engine/boundaries.h"
#include "steam/engine/conventions.h"
#include "steam/engine/regions.h"
#include "steam/steam.h"
#include "tests/support/errors.h"

namespace kalvor::steam {
namespace {

/// Temperatures of all regions on an isobar, crowded around its saturation point and the critical temperature.
std::vector<double> Isobar(double p) {
  std::vector<double> temperatures = {10, 60, 150, 280, 349.9, 350.1, 365, 373.9, 374, 374.2, 375, 390, 450, 600, 799};
  if (p <= kRegion5MaxPressure) temperatures.insert(temperatures.end(), {801, 1400, 1990});
  if (p <= kCriticalPressure) {
    for (const double offset : {-0.1, -0.001, 0.001, 0.1}) temperatures.push_back(tSat(p) + offset);
  }
  return temperatures;
}

TEST(SteamInverses, FindTheTemperatureBack) {
  for (const double p :
       {0.02, 1.0, 40.0, 41.0, 99.0, 165.3, 200.0, 220.5, 220.64, 221.2, 225.0, 235.0, 400.0, 1000.0}) {
    for (const double t : Isobar(p)) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      EXPECT_NEAR(Tph(p, Hpt(p, t)), t, 0.03);
      EXPECT_NEAR(Tps(p, Spt(p, t)), t, 0.03);
      EXPECT_NEAR(Tpv(p, Vpt(p, t)), t, 0.03);
    }
  }
}

TEST(SteamInverses, AgreeWithTheEquationsOfRegions1_2And5) {
  for (const double p : {0.01, 0.05, 1.0, 10.0, 40.0, 41.0, 100.0, 165.0, 166.0, 300.0, 1000.0}) {
    std::vector<double> temperatures = {0.02, 1.0, 4.0, 20.0, 100.0, 200.0, 300.0, 349.99, 500.0, 799.99, 800.0};
    if (p <= kRegion5MaxPressure) temperatures.insert(temperatures.end(), {801.0, 1200.0, 2000.0});
    if (p <= kRegion3Pressure) temperatures.insert(temperatures.end(), {tSat(p) - 1e-4, tSat(p) + 1e-4});
    for (const double t : temperatures) {
      if (NearCritical(p, t)) continue;
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = Hpt(p, t);
      const double s = Spt(p, t);
      EXPECT_NEAR(Hpt(p, Tph(p, h)), h, 1e-6);
      EXPECT_NEAR(Spt(p, Tps(p, s)), s, 1e-9);
      EXPECT_NEAR(Hps(p, s), h, 1e-6);
      EXPECT_NEAR(Sph(p, h), s, 1e-9);
    }
  }
}

TEST(SteamInverses, AgreeWithTheStatesOfRegion3) {
  // Around the critical point cp reaches thousands of kJ/(kg K), so that a thousandth of a kelvin is half a kJ/kg.
  for (double p = 215.0; p <= 230.0; p += 1.0) {
    for (double t = 370.0; t <= 380.0; t += 0.05) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
      const double h = Hpt(p, t);
      const double s = Spt(p, t);
      EXPECT_NEAR(Hps(p, s), h, 1e-6 * h);
      EXPECT_NEAR(Sph(p, h), s, 1e-6 * s);
    }
  }
  // Away from it, and where the temperature comes back too.
  const struct { double p, t; } kStates[] = {{221.1, 374.13}, {305, 401.2}, {490, 433}, {660, 471.4}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double h = Hpt(p, t);
    const double s = Spt(p, t);
    EXPECT_NEAR(Hpt(p, Tph(p, h)), h, 1e-6 * h);
    EXPECT_NEAR(Spt(p, Tps(p, s)), s, 1e-6 * s);
    EXPECT_NEAR(Hps(p, s), h, 1e-6 * h);
    EXPECT_NEAR(Sph(p, h), s, 1e-6 * s);
  }
}

TEST(SteamInverses, GiveTheSaturatedPhasesTheSaturationTemperature) {
  for (double p = 0.01; p < 220.0; p *= 1.1) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    // Below region 3 the saturated phases lie 1e-5 K off the line, and come back there.
    const double offset = p <= kRegion3Pressure ? 2e-5 : 0.0;
    const double ts = tSat(p);
    for (const double t : {Tph(p, HpSatl(p)).value, Tps(p, SpSatl(p)).value}) {
      EXPECT_LE(t, ts) << "the liquid";
      EXPECT_GE(t, ts - offset) << "the liquid";
    }
    for (const double t : {Tph(p, HpSatg(p)).value, Tps(p, SpSatg(p)).value}) {
      EXPECT_GE(t, ts) << "the vapour";
      EXPECT_LE(t, ts + offset) << "the vapour";
    }
  }
}

TEST(SteamInverses, GiveTheSaturatedPhasesOfRegion3BackAsThemselves) {
  // Region 3's saturated phases are its own, of equal Gibbs energy, a few millikelvin off the saturation temperature:
  // the single phases at that temperature miss them by up to 0.3 kJ/kg, and the liquid there may lie a rounding past
  // its line, which happens on about two isobars in three. A trace into the wet steam meets them.
  for (double p = 165.3; p <= 220.6; p += 0.1) {
    SCOPED_TRACE(testing::Message() << p << " bar");
    for (const bool vapour : {false, true}) {
      const double h = vapour ? HpSatg(p) : HpSatl(p);
      const double s = vapour ? SpSatg(p) : SpSatl(p);
      const double v = vapour ? VpSatg(p) : VpSatl(p);
      const double inward = vapour ? -1.0 : 1.0;
      EXPECT_DOUBLE_EQ(Sph(p, h), s);
      EXPECT_DOUBLE_EQ(Vph(p, h), v);
      EXPECT_DOUBLE_EQ(Hps(p, s), h);
      EXPECT_DOUBLE_EQ(Vps(p, s), v);
      EXPECT_NEAR(Sph(p, h + inward * 1e-9), s, 1e-11);
      EXPECT_NEAR(Hps(p, s + inward * 1e-12), h, 1e-9);
    }
  }
}

TEST(SteamInverses, GiveAMachineItsIsentropicWork) {
  // dh = v dp along the isentrope: Simpson's rule over the volumes on it. A pump of liquid, and turbines in the dense
  // fluid above the critical pressure, where the density is found by a search at each state.
  const struct {
    double p1, t1, p2;
  } kMachines[] = {{10, 150, 20},  {441.28, 378.946, 432.454}, {600, 420, 590}, {1000, 500, 980}, {250, 380, 245},
                   {230, 376, 226}};
  for (const auto& [p1, t1, p2] : kMachines) {
    const double s = Spt(p1, t1);
    const double work = Hps(p2, s) - Hpt(p1, t1);
    const double integral = (Vps(p1, s) + 4.0 * Vps(0.5 * (p1 + p2), s) + Vps(p2, s)) / 6.0 * (p2 - p1) * 100.0;
    EXPECT_NEAR(work, integral, 1e-5) << p1 << " bar, " << t1 << " C to " << p2 << " bar";
  }
}

TEST(SteamInverses, ConvergeWhereTheIsobarIsNearlyAStep) {
  EXPECT_NEAR(Hpt(221.2, Tph(221.2, 2100.0)), 2100.0, 0.5);
  const auto [t, x] = Tph(200.0, 1827.09);
  EXPECT_EQ(x, 0.0);
  EXPECT_NEAR(Hptl(200.0, t), 1827.09, 0.5);
}

TEST(SteamInverses, ReportTheQuality) {
  for (const double p : {10.0, 200.0}) {
    EXPECT_NEAR(Tph(p, Hpx(p, 0.4)).x, 0.4, 1e-3);
    EXPECT_NEAR(Tps(p, Spx(p, 0.4)).x, 0.4, 1e-3);
    EXPECT_NEAR(Tpv(p, Vpx(p, 0.4)).x, 0.4, 1e-3);
    EXPECT_NEAR(pvt(Vpx(p, 0.4), tSat(p)).x, 0.4, 1e-3);
    EXPECT_NEAR(Sph(p, Hpx(p, 0.4)), Spx(p, 0.4), 1e-3);
  }
  EXPECT_EQ(Tph(300.0, 1700.0).x, 0.0);
  EXPECT_EQ(Tph(300.0, 2200.0).x, 1.0);
}

TEST(SteamInverses, ReachTheColdestWater) {
  for (const double p :
       {0.01, 1.0, 200.0, 1000.0}) {  // the triple point's temperature, as the (p, t) functions give it
    EXPECT_NEAR(Tph(p, Hpt(p, kTripleTemperature)), kTripleTemperature, 1e-8) << p;
    EXPECT_NEAR(Tps(p, Spt(p, kTripleTemperature)), kTripleTemperature, 1e-8) << p;
  }
  EXPECT_NEAR(Vph(1.0, 0.12), Vptl(1.0, 0.014), 1e-8);
  EXPECT_NEAR(Tpv(200.0, Vptl(200.0, 0.011)), 0.011, 1e-4);
  EXPECT_RAISES(Hps(1.0, -0.1), "out of bounds");
}

// Water is densest near 4 C: up to 189 bar the liquid has each volume no larger than its triple point's at two
// temperatures, and below 0.0108 bar the other is the saturation temperature, as wet steam with a trace of vapour.
TEST(SteamInverses, RefuseAVolumeThatTheLiquidHasAtTwoTemperatures) {
  for (const double p : {0.0062, 0.01, 1.0, 100.0, 180.0}) {
    EXPECT_RAISES(Tpv(p, Vptl(p, kTripleTemperature)), "ROUTINE: Tpv") << p;
    EXPECT_RAISES(Tpv(p, Vptl(p, 0.02)), "ROUTINE: Tpv") << p;
  }
  // The same volume at 8.09 C, and the first volumes that only one temperature has.
  EXPECT_RAISES(Tpv(1.0, Vptl(1.0, 8.09)), "ROUTINE: Tpv");
  EXPECT_NEAR(Tpv(1.0, Vptl(1.0, 8.1)), 8.1, 1e-4);
  EXPECT_NEAR(Tpv(190.0, Vptl(190.0, 0.02)), 0.02, 1e-4);
}

TEST(SteamInverses, FindThePressureFromEnthalpyAndEntropy) {
  const struct { double p, t; } kStates[] = {{0.05, 100}, {10, 300}, {250, 550}, {5, 1200}};
  for (const auto& [p, t] : kStates) {
    const auto found = phs(Hpt(p, t), Spt(p, t));
    EXPECT_NEAR(found.value, p, 0.001 + 2e-4 * p);
    EXPECT_NEAR(found.t, t, 0.05);
  }
  EXPECT_NEAR(phs(Hpx(2.0, 0.8), Spx(2.0, 0.8)).x, 0.8, 1e-4);
  EXPECT_RAISES(phs(3000.0, 4.0), "Enthalpy out of bounds");
  EXPECT_RAISES(phs(9000.0, 7.0), "Enthalpy out of bounds");
}

// At a condenser's pressures too, where a halving on a grid of 0.002 bar alone put 0.01 bar 10 % off; a liquid's s
// hardly changes with p there, and the quality that the search for t gives wet steam is a trace off the lever rule's.
TEST(SteamInverses, FindThePressureFromEnthalpyAndEntropyAtEveryPressure) {
  for (const double p : {0.0061166, 0.0062, 0.008, 0.01, 0.05, 1.0, 10.0, 100.0, 165.0, 400.0, 1000.0}) {
    for (const double t : Isobar(p)) {
      if (t < kTripleTemperature) continue;  // supercooled
      EXPECT_NEAR(phs(Hpt(p, t), Spt(p, t)).value, p, 1e-5 * p) << p << " bar, " << t << " C";
    }
    if (p > kCriticalPressure) continue;
    for (const double x : {0.0, 0.5, 0.9, 1.0}) {
      const auto found = phs(Hpx(p, x), Spx(p, x));
      EXPECT_NEAR(found.value, p, 1e-5 * p) << p << " bar, x " << x;
      EXPECT_NEAR(found.x, x, 1e-5) << p << " bar, x " << x;
    }
  }
  // Wetter than the driest steam of its enthalpy at the triple pressure, and hotter than 800 C above 100 bar.
  EXPECT_RAISES(phs(Hpx(0.0062, 0.9), Spx(0.0062, 0.9) + 0.02), "out of");
  EXPECT_RAISES(phs(4160.0, 7.45), "out of");
}

TEST(SteamInverses, FindTheStateFromVolumeAndTemperature) {
  const struct {
    double p, t;
  } kStates[] = {
      {0.0064, 1}, {1, 200},  {99, tSat(99) + 0.001}, {50, 100},       {200, 360}, {200, 368}, {300, 400}, {20, 1500},
      {100, 2000}, {1, 0.02}, {0.0061166, 0.02},      {0.0061166, 100}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const auto [v, x] = Vpt(p, t);
    const auto u = Uvt(v, t);
    EXPECT_NEAR(u.p, p, 1e-4 * p);
    EXPECT_EQ(u.x, x);
    EXPECT_NEAR(u.value, Upt(p, t), 0.01);
    EXPECT_NEAR(Svt(v, t), Spt(p, t), 1e-4);
  }
  EXPECT_NEAR(Cvvt(0.25, 300.0), (Uvt(0.25, 301.0) - Uvt(0.25, 299.0)) / 2.0, 1e-3);
  EXPECT_RAISES(pvt(0.01, 900.0), "Specific Volume out of bounds");
}

TEST(SteamInverses, FindTheStateFromVolumeAndInternalEnergy) {
  // The pressure of a liquid hangs on its volume's last digits; that of the dense fluid comes as coarse as from pvt.
  const struct {
    double p, t, tolerance;
  } kStates[] = {{0.084, 25, 1e-8},      {1, 20, 1e-8},       {1000, 0.02, 1e-8},          {1000, 1.02, 1e-8},
                 {200, 360, 1e-8},       {0.0062, 383, 1e-5}, {0.01, 800, 1e-5},           {50, 1200, 1e-5},
                 {100, 2000, 1e-5},      {300, 400, 1e-4},    {10, tSat(10) + 1e-3, 1e-5}, {0.00613, 0.019, 1e-6},
                 {0.0061166, 0.02, 1e-5}};
  for (const auto& [p, t, tolerance] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const auto [v, x] = Vpt(p, t);
    const auto found = tvu(v, Upt(p, t));
    EXPECT_NEAR(found.value, t, 1e-3);
    EXPECT_NEAR(found.p, p, tolerance * p);
    EXPECT_EQ(found.x, x);
  }
  // Up to 0.034 C water boils below the pressure down to which the searches used to look.
  for (const double p : {10.0, pSat(0.02)}) {
    const auto wet = tvu(Vpx(p, 0.3), Uvt(Vpx(p, 0.3), tSat(p)));
    EXPECT_NEAR(wet.value, tSat(p), 1e-8) << p;
    EXPECT_NEAR(wet.x, 0.3, 1e-8) << p;
  }
  EXPECT_RAISES(tvu(Vpt(1.0, 20.0), 1e4), "ROUTINE: tvu");
}

TEST(SteamInverses, FindThePressureOfEveryDenseSupercriticalVolume) {  // Region 3 is explicit in it.
  for (double v = 0.0019; v < 0.003; v *= 1.01) {
    EXPECT_NEAR(pvt(v, 400.0) / Region3Property(SteamPropertyCode::Pressure, 1.0 / v, 400.0), 1.0, 3e-4) << v;
  }
}

TEST(SteamInverses, GiveAVolumeBetweenThoseOfRegions2And3ThePressureOfTheirBoundary) {
  // Where the two equations meet their volumes differ by up to 1e-6 m3/kg, and no pressure has a volume between them.
  for (const double t : {424.0, 440.0}) {
    const double boundary = B23Pressure(t);
    const double v = 0.5 * (Vpt(boundary * (1.0 - 1e-12), t).value + Vpt(boundary * (1.0 + 1e-12), t).value);
    EXPECT_NEAR(pvt(v, t), boundary, 1e-6 * boundary) << t;
    EXPECT_NEAR(Uvt(v, t), Upt(boundary, t), 0.1) << t;
  }
}

TEST(SteamInverses, LeaveTheExtraOutputs) {
  using enum ExtraOutput;
  const auto wet = Tph(10.0, 2000.0, H, S);
  EXPECT_EQ(ExtraOutputs.H, wet.value) << "the given property's slot holds the temperature";
  EXPECT_EQ(ExtraOutputs.S, Spx(10.0, wet.x).value);
  EXPECT_EQ(ExtraOutputs.V, 0.0);

  const double t = Tps(10.0, 7.0, G, V);
  EXPECT_EQ(ExtraOutputs.G, Gpt(10.0, t).value);
  EXPECT_EQ(ExtraOutputs.V, Vptg(10.0, t));
  EXPECT_EQ(ExtraOutputs.H, 0.0);

  EXPECT_RAISES(Tpv(10.0, 1e3, H, None), "ROUTINE: Tpv");
  EXPECT_EQ(ExtraOutputs.S, t) << "a failure leaves them alone";
}

}  // namespace
}  // namespace kalvor::steam
