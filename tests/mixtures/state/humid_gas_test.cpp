#include <gtest/gtest.h>

#include "compounds/compound.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "steam/steam.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

TComposition AirAt(double t, double humidity) {
  return WithWater(sample::DryAir(), humidity * steam::pSat(t) / kAtmosphere);
}

TEST(HumidGas, WetBulbTemperaturesMatchThePsychrometricChart) {
  const struct {
    double t, humidity, wetBulb;
  } kStates[] = {{15, 0.90, 14.0}, {15, 0.95, 14.5}, {20, 0.50, 13.8}, {30, 0.50, 22.0}, {40, 0.20, 22.0}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const auto& [t, humidity, wetBulb] : kStates) {
      EXPECT_NEAR(AirAt(t, humidity).TWetBulb(kAtmosphere, t).value, wetBulb, 0.1) << t << " C, " << humidity;
    }
  }
}

// ASHRAE Fundamentals: saturated air holds 0.02017 kg of water per kg of dry air at 25 C, and 0.01069 at 15 C. The gas
// is saturated where the dew point of the search lies at t; that point lies within 1e-4 of the water's saturation in
// ln p, 1.7 mK at 25 C, of the dew point that the worksheet gives.
TEST(HumidGas, SaturationInjectsWhatIsMissingAndDrainsWhatIsTooMuch) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition saturated;
    const SaturatedGas humidified = sample::DryAir().HSatGas(Basis::PerKg, kAtmosphere, 25, &saturated);
    EXPECT_NEAR(humidified.xInject, 0.02017, 1e-4);
    TComposition liquid;
    PositionVector K;
    EXPECT_NEAR(saturated.TDewBasic(kAtmosphere, liquid, K).t, 25, 1e-4);
    EXPECT_NEAR(saturated.TDewMix(kAtmosphere).t, 25, 2e-3);
    EXPECT_EQ(humidified.value, saturated.HGas(Basis::PerKg, kAtmosphere, 25));
    EXPECT_NEAR(saturated.HSatGas(Basis::PerKg, kAtmosphere, 15).xInject, (0.01069 - 0.02017) / 1.02017, 1e-4);
  }
}

TEST(HumidGas, AFogIsAtItsWetBulbTemperature) {
  TComposition fog = AirAt(20, 1.5);
  TComposition gas;
  const SaturatedGas wetBulb = fog.TWetBulb(kAtmosphere, 20, &gas);
  EXPECT_EQ(wetBulb.value, 20);
  EXPECT_NEAR(gas.TDewMix(kAtmosphere).t, 20, 0.05);
  EXPECT_NEAR(fog[id::kH2O] + wetBulb.xInject, (1 + wetBulb.xInject) * gas[id::kH2O], 1e-6);
}

// Water cannot raise the dew point of steam, so it cools the steam to saturation, and evaporates by what that gives up.
TEST(HumidGas, SteamHasTheWetBulbOfItsSaturationTemperature) {
  const struct { double p, t; } kStates[] = {{kAtmosphere, 150}, {kAtmosphere, 300}, {10, 500}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const auto& [p, t] : kStates) {
      SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C on route " << static_cast<int>(route));
      TComposition steam = Pure(id::kH2O);
      TComposition saturated;
      const SaturatedGas wetBulb = steam.TWetBulb(p, t, &saturated);
      EXPECT_NEAR(wetBulb.value, steam::tSat(p), 1e-9);
      const double hVapour = steam::HpSatg(p).value, hLiquid = steam::HpSatl(p).value;
      EXPECT_NEAR(wetBulb.xInject, (steam::Hptg(p, t) - hVapour) / (hVapour - hLiquid), 1e-4);
      EXPECT_TRUE(saturated.IsPureWater());
    }
  }
}

// Sprayed into hot air with 80 % steam under pressure, water evaporates until the gas is saturated a few kelvin short
// of the water's boiling point, where a hundredth of a kelvin changes the water taken up by a per cent. The adiabatic
// balance changes sign across the wet bulb found.
TEST(HumidGas, AGasRichInSteamHasAWetBulbShortOfTheBoilingPoint) {
  const ScopedValue fast(Thermodynamics, Thermo::FastThermodynamics);
  const struct { double p, t; } kStates[] = {{kAtmosphere, 1300}, {130, 800}, {130, 1200}};
  TComposition gas = WithWater(sample::DryAir(), 0.8);
  TComposition water = Pure(id::kH2O);
  for (const auto& [p, t] : kStates) {
    SCOPED_TRACE(testing::Message() << p << " bar, " << t << " C");
    const double hInlet = gas.HGas(Basis::PerKmol, p, t);
    const auto surplus = [&](double at) {
      const SaturatedGas saturated = gas.HSatGas(Basis::PerKmol, p, at);
      const double hLiquid = water.HLiq(Basis::PerKmol, Speciation::Determine, p, at);
      return (1 + saturated.xInject) * saturated.value - (hInlet + saturated.xInject * hLiquid);
    };
    const double wetBulb = gas.TWetBulb(p, t).value;
    EXPECT_GT(wetBulb, gas.TDewMix(p).t);
    EXPECT_LT(wetBulb, steam::tSat(p));
    EXPECT_LT(surplus(wetBulb - 0.02), 0.0);
    EXPECT_GT(surplus(wetBulb + 0.02), 0.0);
  }
}

// Below the triple point the saturator's water is ice, and the gas takes it up with its heat of fusion as well: a dry
// gas at 5 C and 10 % humidity cools to some -2.3 C over ice, half a kelvin below what liquid water's enthalpy gives.
// At 8 C the balance closes over water at 0.1 C too, but the bulb that can freeze is ice.
TEST(HumidGas, BelowTheTriplePointTheWetBulbIsThatOfAdiabaticSaturationOverIce) {
  const TCompound& water = Compound(id::kH2O);
  const struct { double t, humidity; } kStates[] = {{5, 0.1}, {8, 0.1}, {-5, 0.5}, {-15, 0.2}};
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    for (const auto& [t, humidity] : kStates) {
      SCOPED_TRACE(testing::Message() << t << " C, " << humidity << " on route " << static_cast<int>(route));
      TComposition gas = AirAt(t, humidity);
      const double hInlet = gas.HGas(Basis::PerKmol, kAtmosphere, t);
      const auto surplus = [&](double at, double hCondensate) {
        const SaturatedGas saturated = gas.HSatGas(Basis::PerKmol, kAtmosphere, at);
        return (1 + saturated.xInject) * saturated.value - (hInlet + saturated.xInject * hCondensate);
      };
      const auto overIce = [&](double at) { return surplus(at, water.Hpts(Basis::PerKmol, kAtmosphere, at)); };
      const double wetBulb = gas.TWetBulb(kAtmosphere, t).value;
      EXPECT_LT(wetBulb, 0.0);
      EXPECT_LT(overIce(wetBulb - 0.002), 0.0);
      EXPECT_GT(overIce(wetBulb + 0.002), 0.0);
      EXPECT_LT(surplus(wetBulb, water.Hptl(Basis::PerKmol, kAtmosphere, wetBulb)), 0.0) << "with liquid it is warmer";
    }
  }
  EXPECT_NEAR(AirAt(5, 0.1).TWetBulb(kAtmosphere, 5).value, -2.3, 0.05);
}

// Where the injection cannot move the dew point up to t, no amount of it saturates the gas there: superheated steam
// stays superheated whatever water is sprayed in.
TEST(HumidGas, AnInjectionThatCannotSaturateRaises) {
  for (const Thermo route : kCallerRoutes) {
    const ScopedValue scoped(Thermodynamics, route);
    TComposition air = sample::HumidAir();
    TComposition same = air;
    EXPECT_RAISES(air.HSatGas(Basis::PerKg, 1, 25, nullptr, &same), "does not move the dew point");
    for (const double t : {100.1, 150.0, 300.0}) {
      EXPECT_RAISES(Pure(id::kH2O).HSatGas(Basis::PerKg, kAtmosphere, t), "does not move the dew point") << t;
    }
    EXPECT_RAISES(WithWater(sample::DryAir(), 0.99).HSatGas(Basis::PerKg, kAtmosphere, 150),
                  "injection ratio too high");
    EXPECT_RAISES(air.HSatGas(Basis::PerKg, 1, 110), "injection ratio too high");
  }
  TComposition air = sample::HumidAir();
  const MessageLog log;
  EXPECT_RAISES(air.HSatGas(Basis::PerKg, 1, 25, &air), "identical composition objects");
}

}  // namespace
}  // namespace kalvor
