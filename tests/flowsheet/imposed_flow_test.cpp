/*
 * Checks what happens upstream when equipment imposes a mass flow on the stream it draws from.
 * Each test builds a small plant in cells, lets a consumer at the end set the flow, then reads
 * back the flows kept per equipment number and outlet. Cells are added upstream first, since each
 * one takes its inlet from a cell that already exists.
 */
#include "tests/flowsheet/plant.h"
#include "tests/flowsheet/streams.h"

namespace kalvor {
namespace {

class ImposedFlow : public Plant {
 protected:
  /// Draws the flow m from a stream, through a heat exchanger that adds 1 kJ/kg to the enthalpy h.
  void Draw(const Cell& stream, double m, double h, double p) {
    // Number 99 keeps this exchanger's results apart from those of the equipment under test.
    cells.Add(Heatex_, 99, "ENTH_DUTY", stream, h + 1.0, m, p);
  }
};

TEST_F(ImposedFlow, ReachesTheFeedThroughEquipmentInALine) {
  const Cell& pump = cells.Add(Pump_, 2, cells.Add(PCFeed_, 1, "H2O", 1.0, 1.0, 200.0), 0.8, 12.0);
  const Cell& valve = cells.Add(Valve_, 4, cells.Add(Heatex_, 3, "TEMPERATURE", pump, 100.0, 0.0, 12.0), 10.0);
  cells.Add(Evaporator_, 5, valve, 10.0, 10000.0);
  // The valve adds no duty, so the evaporator receives water with the enthalpy it had at 12 bar
  // and 100 C.
  const double m = 10000.0 / (HpSatgC(kWater, 10.0) - HptC(kWater, 12.0, 100.0));
  for (int equip = 1; equip <= 5; ++equip) EXPECT_NEAR(MEquip_(equip, 1), m, 1e-12) << equip;
  EXPECT_EQ(DutyEquip_(4), 0.0);
}

TEST_F(ImposedFlow, StopsAtTheOutletOfASplitter) {
  cells.Add(Fork_, 2, cells.Add(PCFeed_, 1, "H2O", 10.0, 5.0, 200.0), 1, "ABSOLUTE", 1.0);
  Draw(cells.Add(Valve_, 3, cells.Add(SecondStream_, 2), 5.0), 4.0, 200.0, 5.0);
  EXPECT_EQ(MEquip_(2, 2), 4.0);
  // Outlet 1 keeps its remainder of 10 - 1 = 9 although outlet 2 now carries 4, so the outlets no
  // longer add up to the feed.
  EXPECT_EQ(MEquip_(2, 1), 9.0);
  EXPECT_EQ(MEquip_(1, 1), 10.0);
}

TEST_F(ImposedFlow, EndsInACycleOfValves) {
  Cell& first = cells.Add(Valve_, 2, cells.Add(PCFeed_, 1, "H2O", 1.0, 5.0, 200.0), 5.0);
  const Cell& second = cells.Add(Valve_, 3, first, 5.0);
  // The ring can only be closed once the second valve exists; this also cuts off the feed, which
  // therefore keeps its flow of 1.
  first.Set(Valve_, 2, second, 5.0).Calculate();
  Draw(second, 4.0, 200.0, 5.0);
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_EQ(MEquip_(2, 1), 4.0);
  EXPECT_EQ(MEquip_(3, 1), 4.0);
  EXPECT_EQ(MEquip_(1, 1), 1.0);
}

TEST_F(ImposedFlow, LeavesTheOutletOfItsOriginAlone) {
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 10.0, 3200.0);
  // This cell first passes on the feed so that the desuperheater can calculate, and is then
  // pointed at its cooled outlet.
  Cell& spray = cells.Add(cells.Add(PCFeed_, 2, "H2O", 1.0, 10.0, 200.0));
  Cell& cooler = cells.Add(Desuperheater_, 3, steam, spray, 10.0, 250.0);
  spray.Set(cells.Add(Heatex_, 4, "TEMPERATURE", cooler, 50.0, 0.0, 10.0)).Calculate();
  cooler.Calculate();
  EXPECT_DOUBLE_EQ(MEquip_(3, 1), 10.0 + MEquip_(4, 1));
}

TEST_F(ImposedFlow, ACondenserAsksItsFirstInletForWhatTheSecondLacks) {
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 1.0, 2600.0);
  const Cell& drain = cells.Add(PCFeed_, 2, "H2O", 2.0, 1.0, 500.0);
  const Cell& condenser = cells.Add(Condenser_, 3, "FLOW", steam, drain, 1.0, 5.0, 0.0);
  Draw(condenser, 7.0, HEquip_(3, 1), 1.0);
  // The drain supplies 2 of the 7 drawn, leaving 5 for the steam.
  EXPECT_NEAR(MEquip_(1, 1), 5.0, 1e-9);
  EXPECT_EQ(MEquip_(2, 1), 2.0);
}

TEST_F(ImposedFlow, ADesuperheaterSharesItBetweenSteamAndWater) {
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 10.0, 3200.0);
  const Cell& water = cells.Add(PCFeed_, 2, "H2O", 0.0, 10.0, 200.0);
  Cell& cooler = cells.Add(Desuperheater_, 3, steam, water, 10.0, 250.0);
  const double h = HptC(kWater, 10.0, 250.0);
  // Solves 3200 s + 200 (1 - s) = h; with h near 2943 kJ/kg, s is about 0.914, or 18.3 of the 20
  // drawn.
  const double steamShare = (h - 200.0) / (3200.0 - 200.0);
  Draw(cooler, 20.0, h, 10.0);
  for (const char* when : {"after the push", "after its own calculation"}) {
    EXPECT_NEAR(MEquip_(1, 1), 20.0 * steamShare, 1e-9) << when;
    EXPECT_NEAR(MEquip_(2, 1), 20.0 * (1.0 - steamShare), 1e-9) << when;
    EXPECT_NEAR(MEquip_(3, 1), 20.0, 1e-9) << when;
    EXPECT_NEAR(DutyEquip_(3), 0.0, 1e-6) << when;
    cooler.Calculate();
  }
}

TEST_F(ImposedFlow, ADeaeratorKeepsItAndPassesNothingOn) {
  const Cell& condensate = cells.Add(PCFeed_, 1, "H2O", 10.0, 3.0, 250.0);
  Cell& deaerator = cells.Add(Deaerator_, 3, condensate, cells.Add(PCFeed_, 2, "H2O", 0.0, 3.0, 2865.0), 2.0);
  Draw(deaerator, 20.0, HEquip_(3, 1), 2.0);
  deaerator.Calculate();
  EXPECT_NEAR(MEquip_(3, 1), 20.0, 1e-9);
  EXPECT_EQ(MEquip_(1, 1), 10.0);
}

}  // namespace
}  // namespace kalvor
