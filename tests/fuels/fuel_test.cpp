/*
 * Tests the properties of a solid fuel made of elements, ash and moisture. Heating values and
 * blends are checked against sums worked out by hand, and the moisture against the steam tables.
 * Forward calls at a known temperature supply the h, v and u from which the inverse searches must
 * find it again. The failing cases show when a search gives up and what an empty fuel may do.
 */
#include "foundation/scoped_value.h"
#include "fuels/moisture.h"
#include "steam/steam.h"
#include "tests/fuels/test_fuels.h"

namespace kalvor {
namespace {

using namespace fuel_element;

TEST(Fuel, HeatingValuesFollowTheMoisture) {
  TFuelComposition soot;
  soot.Normalise(*Soot);
  // The result is the new mass per kg before: 1 kg of dry soot becomes 1 / (1 - 0.1) = 1.111 kg.
  EXPECT_NEAR(soot.SetMoisture(0.1), 1.0 / 0.9, 1e-12);
  // 0.9 * 32761.4 for the soot, less 0.1 * 2440 to evaporate the moisture, is 29241 kJ/kg.
  EXPECT_NEAR(soot.LHVC(kKg), 29241.0, 0.5);

  TFuelComposition coal = Coal();
  coal.SetMoisture(0.0);
  EXPECT_DOUBLE_EQ(coal.LowerHeatingValue(kKg, 200.0), coal.LHVDry);
  // Without the 8 % moisture the same carbon is spread over 0.92 kg, so its share rises to 0.717.
  EXPECT_NEAR(coal.GetElement(kCarbon), 0.66 / 0.92, 1e-12);
  coal.RestoreMoisture();
  EXPECT_NEAR(coal.LHVC(kKmol), Coal().LHVAsReceived * Coal().MW(), 1e-6);
  EXPECT_EQ(coal.HigherHeatingValue(kKg, 25.0), 0.0);
  // Pure moisture would leave no dry matter to scale.
  EXPECT_RAISES(coal.SetMoisture(1.0), "xMoisture out of bounds");
}

TEST(Fuel, AnEmptyOneIsRefusedUnlessAllowed) {
  TFuelComposition empty;
  EXPECT_FALSE(empty.EmptyComposition());
  EXPECT_RAISES(empty.HFuel(kKg, 1.0, 25.0), "DivDbl");
  const ScopedValue allowed(EmptyFuelAllowed, true);
  EXPECT_TRUE(empty.EmptyComposition());
  EXPECT_EQ(empty.SelfNormalise(), 0.0);
  EXPECT_EQ(empty.GFuel(kKg, 1.0, 25.0), 0.0);
  // Even when empty fuels are allowed, no pressure can be found for one, so this still raises.
  EXPECT_RAISES(empty.pvtFuel(kKg, 0.001, 25.0), "DivDbl");

  // The permission covers a fuel with nothing in it, not a negative amount.
  empty.SetElement(kFluorine, -1.0);
  EXPECT_RAISES(empty.SelfNormalise(), "Fluorine               -1.00000.");
}

TEST(Fuel, ABlendHasTheMeanPropertiesOfItsParts) {
  const TFuelComposition coal = Coal();
  TFuelComposition lignite = Fuel({0.3, 0.02, 0.08, 0, 0, 0, 0, 0.3, 0.3}, *PureLime);
  lignite.LHVAsReceived = 10000.0;
  TFuelComposition blend(coal);
  // The air is no fuel and adds nothing, so the sum is 2 kg. The blend is both source and target.
  EXPECT_NEAR(blend.Join(std::array<const TGenComposition*, 3>{&blend, IsoAir, &lignite}), 2.0, 1e-12);
  // The coal brings 0.10 kg of ash and the lignite 0.30 kg, so the shares are 0.25 and 0.75. The
  // lignite's ash is all lime.
  EXPECT_NEAR(blend.Ash.GetComp(id::kCaO), 0.25 * StandardAsh->GetComp(id::kCaO) + 0.75, 1e-12);
  // The mean moisture is (0.08 + 0.30) / 2 = 0.19.
  EXPECT_NEAR(blend.LHVAsReceived, 0.81 * blend.LHVDry - 0.19 * 2440.0, 1e-8);
  EXPECT_NEAR(2.0 * blend.HFuel(kKg, kAtmosphere, 200.0),
              coal.HFuel(kKg, kAtmosphere, 200.0) + lignite.HFuel(kKg, kAtmosphere, 200.0), 1e-7);

  blend.Join(std::array<const TGenComposition*, 2>{Soot, Soot});  // no ash at all
  EXPECT_NEAR(blend.MW(), 12.011, 1e-9);

  std::array<const TGenComposition*, 13> tooMany{};
  // The list is refused for its length of 13, although twelve entries are null.
  tooMany.back() = &coal;
  EXPECT_RAISES(blend.Join(tooMany), "INTEGER RANGE CHECK");
}

TEST(Fuel, MoistureFollowsTheSteamTables) {
  for (const double t : {20.0, 100.0, 200.0, 280.0}) {
    const double p = steam::pSat(t);
    EXPECT_NEAR(HFuelMois(t), steam::HpSatl(p), 4.0) << t;
    EXPECT_NEAR(SMois(t), steam::SpSatl(p), 0.02) << t;
    EXPECT_NEAR(VMois(t) / steam::VpSatl(p), 1.0, 0.01) << t;
  }
  // At exactly 0 C the moisture is still ice, and just above it is liquid.
  EXPECT_NEAR(HFuelMois(1e-9) - HFuelMois(0.0), 333.4, 2.5);  // the heat of fusion
}

TEST(Fuel, HeatCapacityIsTheSlopeOfTheEnthalpy) {
  const TFuelComposition coal = Coal();
  for (const double t : {-20.0, 5.0, 80.0, 250.0}) {  // frozen moisture too
    // The two points lie 1 K apart, so the difference is the slope itself.
    const double slope = coal.HFuel(kKg, kAtmosphere, t + 0.5) - coal.HFuel(kKg, kAtmosphere, t - 0.5);
    EXPECT_NEAR(coal.CpFuel(kKg, t), slope, 0.01) << t;
  }
}

TEST(Fuel, InversesRoundTrip) {
  const double p = 30.0;
  for (const TFuelComposition& fuel : {Coal(), *Soot, *PureDolomiteFuel}) {
    for (const Basis unit : {kKg, kKmol}) {
      for (const double t : {-20.0, 15.0, 120.0, 800.0}) {
        SCOPED_TRACE(testing::Message() << fuel.FuelLabel << " at " << t);
        const double h = fuel.HFuel(unit, p, t);
        EXPECT_NEAR(fuel.TFuelph(unit, p, h), t, 0.02);
        EXPECT_NEAR(fuel.SFuelph(unit, p, h), fuel.SFuel(unit, p, t), 1e-3);
        EXPECT_NEAR(fuel.GFuelph(unit, p, h), fuel.GFuel(unit, p, t), 1.0);
      }
    }
  }
  const TFuelComposition coal = Coal();
  for (const double t : {15.0, 120.0}) {
    const double v = coal.VFuel(kKg, p, t);
    EXPECT_NEAR(coal.pvtFuel(kKg, v, t), p, 0.01);
    EXPECT_NEAR(coal.TFuelvu(kKg, v, coal.UFuel(kKg, p, t)), t, 0.001);
  }
}

TEST(Fuel, InversesGiveUpWhereThereIsNoAnswer) {
  const TFuelComposition coal = Coal();
  // Melting the 0.08 kg of moisture takes about 27 kJ in one jump at 0 C. Half of that lies inside
  // the jump, where no temperature has this enthalpy, so the search cannot converge.
  const double halfMolten = coal.HFuel(kKg, 1.0, 0.0) + 0.08 * 166.0;
  EXPECT_RAISES(coal.TFuelph(kKg, 1.0, halfMolten), "Too many iterations in TFuelph");
  // No comparison with NaN holds, so only the iteration limit ends this search.
  EXPECT_RAISES(coal.pvtFuel(kKg, kNaN, 25.0), "Too many iterations in pvtFuel");
}

}  // namespace
}  // namespace kalvor
