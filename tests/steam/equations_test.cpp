/*
 * Checks the steam equations against published values, against each other through derivatives and
 * round trips, and at the limits of the regions. Each published row goes through one dispatcher,
 * which picks the function by the row's equation name, turns MPa and kelvin into the library's bar
 * and Celsius, and turns the answer back. The other tests call the library in bar and Celsius
 * directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "steam/engine/backward.h"
#include "steam/engine/members.h"
#include "steam/engine/regions.h"
#include "steam/engine/transport.h"
#include "steam/steam.h"
#include "tests/steam/published_values.h"

namespace kalvor::steam {
namespace {

using enum SteamPropertyCode;

/// The library's answer for a published point, in the publication's units.
double Calculate(const PublishedValue& point) {
  static const std::map<std::string_view, SteamPropertyCode> kCodes = {
      {"p", Pressure}, {"v", Volume}, {"h", Enthalpy},  {"u", InternalEnergy},
      {"s", Entropy},  {"cp", Cp},    {"w", SoundSpeed}};
  const auto& [equation, quantity, megapascal, T, rho, y, value, tolerance] = point;
  const double p = 10.0 * megapascal;
  const double t = Celsius(T);
  const bool pressure = quantity == "p";

  // Region 3 is explicit in density, so it has to be picked before the prefix test below, which
  // "region3" would pass too. Only a pressure needs the factor 10 from bar to MPa.
  if (equation == "region3") return Region3Property(kCodes.at(quantity), rho, t) / (pressure ? 10.0 : 1.0);
  if (equation.starts_with("region")) return PropertyPtSub(kCodes.at(quantity), p, t);
  if (equation.starts_with("backward")) {
    static const std::map<std::string_view, double (*)(double, double)> kBackward = {
        {"backward-1-ph", T1ph}, {"backward-2a-ph", T2aph}, {"backward-2b-ph", T2bph}, {"backward-2c-ph", T2cph},
        {"backward-1-ps", T1ps}, {"backward-2a-ps", T2aps}, {"backward-2b-ps", T2bps}, {"backward-2c-ps", T2cps}};
    // The last two letters of the name tell whether y is an enthalpy or an entropy. A name that
    // the map lacks throws.
    return Kelvin(kBackward.at(equation)(p, y));
  }
  if (equation == "saturation") return pressure ? pSat(t) / 10.0 : Kelvin(tSat(p));
  if (equation == "b23") return pressure ? B23Pressure(t) / 10.0 : Kelvin(B23Temperature(p));
  if (equation == "b2bc") return B2bcPressure(y) / 10.0;
  if (equation == "viscosity") return Xpt(p, t) > 0.0 ? Viscptg(p, t) : Viscptl(p, t);
  if (equation == "conductivity") return Xpt(p, t) > 0.0 ? Lambdaptg(p, t) : Lambdaptl(p, t);
  if (equation == "tension") return SurfaceTension(t);
  // A new kind of row needs its branch above, since each name that matches none ends here.
  return DielectricConstantRhoT(rho, t);
}

TEST(SteamEquations, MatchThePublishedValues) {
  for (const PublishedValue& point : kPublishedValues) {
    EXPECT_NEAR(Calculate(point), point.value, point.tolerance)
        << point.equation << " " << point.quantity << " at " << point.p << " MPa, " << point.T << " K";
  }
}

TEST(SteamEquations, Region3FindsThePublishedDensities) {  // IAPWS-IF97, Table 33
  EXPECT_NEAR(Vpt(255.837018, 376.85), 1.0 / 500.0, 2e-7);
  EXPECT_NEAR(Vpt(222.930643, 376.85), 1.0 / 200.0, 2e-7);
  EXPECT_NEAR(Vpt(783.095639, 476.85), 1.0 / 500.0, 2e-7);
}

TEST(SteamEquations, Region3VolumesGiveTheirPressureBack) {
  const struct {
    double p, t, tolerance;
  } kStates[] = {{200, 360, 1e-8},    {970, 370, 1e-8},      {1000, 360, 1e-4},
                 {200, 367, 1e-6},    {221, 374, 1e-10},     {441.28, 378.946, 1e-10},
                 {500, 487.5, 1e-10}, {720.7, 375.5, 1e-10}, {1000, 550, 1e-10}};
  for (const auto& [p, t, tolerance] : kStates) {
    // The volume found from p and t goes back as a density into the equation that gives p
    // directly. The tolerance is relative: 1e-8 at 200 bar allows 2e-6 bar.
    EXPECT_NEAR(Region3Property(Pressure, 1.0 / Vpt(p, t), t), p, tolerance * p) << p << " bar, " << t << " C";
  }
}

TEST(SteamEquations, ObeyTheThermodynamicIdentities) {
  const struct {
    double p, t;
  } kStates[] = {{30, 60}, {500, 300}, {0.1, 80}, {100, 400}, {200, 358}, {50, 1200}, {400, 440}, {720.7, 375.5}};
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const auto at = [&](SteamPropertyCode code) { return PropertyPtSub(code, p, t).value; };
    // Comparing the ratio lets quantities of very different size share one tolerance, but the
    // expected value must not be zero.
    const auto expectClose = [](double found, double expected) { EXPECT_NEAR(found / expected, 1.0, 1e-4); };
    const double T = Kelvin(t);
    // In J/kg, hence the division by 1000 wherever it meets kJ/kg: 30 bar times 0.001 m3/kg is
    // 3000 J/kg, or 3 kJ/kg.
    const double pv = p * kPascalPerBar * at(Volume);
    // A state must lie more than 0.01 K from a phase or region boundary, or this difference would
    // span a jump.
    const double dvdT = (Vpt(p, t + 0.01) - Vpt(p, t - 0.01)) / 0.02;

    expectClose(at(Gibbs), at(Enthalpy) - T * at(Entropy));
    expectClose(at(InternalEnergy), at(Enthalpy) - pv / 1000.0);
    expectClose(at(Compressibility), pv / (kGasConstantSI * T));
    expectClose(at(Cp), (Hpt(p, t + 0.01) - Hpt(p, t - 0.01)) / 0.02);
    expectClose(at(DvDp), (Vpt(1.0001 * p, t) - Vpt(0.9999 * p, t)) / (0.0002 * p * kPascalPerBar));
    // The triple product rule: dp/dT at constant volume is minus dv/dT over dv/dp.
    expectClose(at(DpDt), -dvdT / at(DvDp));
    expectClose(at(Cp) - at(Cv), T * dvdT * at(DpDt) / 1000.0);
    expectClose(at(Kappa), at(SoundSpeed) * at(SoundSpeed) / pv);
  }
}

TEST(SteamEquations, RegionsEndWhereTheFormulationSays) {
  using enum Region;
  // Rows sit on a limit or just past it: 1000 bar is still Liquid, 1000.0001 bar is out of range.
  // On the saturation line the state counts as liquid, and failed lookups report the vapour side.
  const struct {
    double p, t;
    Region region;
    Side side;
  } kStates[] = {
      {kTriplePressure, 20, Vapour, Side::Vapour},
      {0.006, 20, PressureOutOfRange, Side::Vapour},
      {1000, 350, Liquid, Side::Liquid},
      {1000.0001, 20, PressureOutOfRange, Side::Vapour},
      {1, -5, Liquid, Side::Liquid},
      {SatPressure(360), 360, NearCritical, Side::Liquid},
      {SatPressure(360) - 0.01, 360, NearCritical, Side::Vapour},
      {B23Pressure(360), 360, Vapour, Side::Vapour},
      {1000, 400, NearCritical, Side::Vapour},
      {1000, 800, Vapour, Side::Vapour},
      {100, 800.0001, HighTemperature, Side::Vapour},
      {100.0001, 800.0001, TemperatureOutOfRange, Side::Vapour},
      {1, 2000.0001, TemperatureOutOfRange, Side::Vapour},
  };
  for (const auto& [p, t, region, side] : kStates) {
    const Location found = IF97Region(p, t);
    EXPECT_TRUE(found.region == region && found.side == side) << p << " bar, " << t << " C";
    // Read straight after the lookup, as the flag is shared. Failing and valid rows alternate, so
    // a flag left over from the row before would show.
    EXPECT_EQ(SteamErrorFlag, Failed(region));
  }
}

}  // namespace
}  // namespace kalvor::steam
