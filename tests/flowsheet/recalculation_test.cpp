// What all equipment has in common: names and signs, error texts, recycles, and a sheet that is being edited.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "compounds/compound.h"
#include "flowsheet/flowsheet.h"
#include "foundation/units.h"
#include "tests/flowsheet/plant.h"
#include "tests/flowsheet/streams.h"
#include "tests/support/errors.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

using Recalculation = Plant;
using Texts = std::vector<std::string>;

// The sign tells a sheet that a stream was calculated anew. Valve 12 gives + and then -; the
// failed call uses up the next +, so the call after it gives - again.
TEST_F(Recalculation, TheSignChangesAtEveryCallEvenAFailedOne) {
  const Cell& steam = cells.Add(PCFeed_, 1, " h2o ", 2.0, 10.0, 3000.0);
  EXPECT_EQ(steam.Value(), "FLUID_PCFEED1+");
  // An inlet name is matched whatever its case, the spaces around it or its sign: the feed's cell
  // holds FLUID_PCFEED1+, yet the lower-case name with a minus finds the same stream.
  EXPECT_EQ(Call(Valve_, 12, " fluid_pcfeed1- ", 5.0), "FLUID_VALVE12+");
  EXPECT_EQ(TextResult(Valve_, 12, CellRange(Arg("FLUID_PCFEED1")), 5.0), "FLUID_VALVE12-");
  EXPECT_EQ(Call(Valve_, 12, "nothing", 5.0), "CompositionNotFound12");
  EXPECT_EQ(Call(Valve_, 12, steam.Value(), 5.0), "FLUID_VALVE12-");
  // The valve may take its own outlet when the name carries a sign, as in a loop on the sheet; the
  // bare name is refused with IdenticalNames in the next test.
  EXPECT_EQ(Call(Valve_, 12, "FLUID_VALVE12-", 4.0), "FLUID_VALVE12+");
  // 100000 is the highest equipment number that is accepted; 100001 gives NoEquip_OutOfBounds in
  // the next test.
  EXPECT_EQ(Call(Valve_, 100000, steam.Value(), 5.0), "FLUID_VALVE100000+");
  EXPECT_EQ(messages.texts, Texts{});
}

// The texts are compared character by character because sheets may test for them, so their uneven
// spacing and colons count. The unit's number is appended at the end: "either 1 or 2" from unit 14
// reads "either 1 or 214".
TEST_F(Recalculation, AFailedStepGivesItsTextAndTheNextCallWorks) {
  const std::string steam = Call(PCFeed_, 1, "H2O", 2.0, 10.0, 3000.0);
  const std::string water = Call(PCFeed_, 2, "H2O", 2.0, 10.0, 200.0);
  const std::string air = Call(AirFeed_, 3, 1.0, 1.0, 15.0, 60.0);
  // A stream without flow, for the units that divide by the mass flow or need an enthalpy from it.
  const std::string still = Call(PCFeed_, 4, "H2O", 0.0, 10.0, 200.0);
  const std::string ammonia = Call(PCFeed_, 5, "R717", 1.0, 2.0, 1500.0);
  const std::string absurd = Call(Heatex_, 6, "DUTY", steam, 0.0, 0.0, 10.0);
  // The outlet is overwritten behind the unit's back, so that a unit reading it gets an enthalpy
  // for which no temperature or entropy can be found.
  GetEquip(6)->Out(1).h = 1e9;
  // An unknown compound such as R134 would otherwise also show a message, as "Oil" does in
  // AnInputOutOfBoundsIsReportedAndUsed, and the check for no messages below would fail.
  EnableErrorMessage(0);

  // The calls run in the order of the rows while the array is built, before the first comparison.
  // Rows with the same number therefore work on a unit that has just failed. The rows that give
  // hCondens.>hSteam or hWater>hSteam include equal enthalpies, so a difference of zero is refused
  // as well.
  const std::pair<std::string, std::string> kResults[] = {
      {Call(Valve_, 0, steam, 5.0), "NoEquip_OutOfBounds0"},
      {Call(Valve_, 100001, steam, 5.0), "NoEquip_OutOfBounds100001"},
      {Call(Valve_, 10, "Air", 5.0), "FLUID_VALVE10 : InletStreamNameNotFound10"},
      {Call(Valve_, 10, absurd, 5.0), "FLUID_VALVE10Valve:Tph_Error10"},
      {Call(Valve_, 10, "FLUID_VALVE10", 5.0), "Valve:IdenticalNames10"},
      {Call(Valve_, 10, steam, kNaN), "FLUID_VALVE10: InvalidInput10"},
      {TextResult(Feed_, 11, Arg(5.0), 1.0, 1.0, 1.0), "NoString11"},
      {Call(Feed_, 11, "Air", 1.0, 1.0, 1e9), "FLUID_FEED11: TMixph_Error11"},
      {Call(AirFeed_, 12, 1.0, 1.0, 15.0, 101.0), "AIR12: RH_Error12"},
      {Call(PCFeed_, 13, "R134", 1.0, 1.0, 1.0), "PCFeed:CompoundNotFound13"},
      {Call(PCFeed_, 13, "H2O", 1.0, 1.0, 1e9), "FLUID_PCFEED13: Tph_Error13"},
      {Call(Fork_, 14, steam, 3, "ABSOLUTE", 1.0), "FORK_1_14: OutAdapt must be either 1 or 214"},
      {Call(Fork_, 14, steam, 1, "half", 1.0), "FORK_1_14: invalid option14"},
      {Call(Fork_, 14, "Air", 1, "ABSOLUTE", 1.0), "FORK_1_14: InletStreamName NotFound14"},
      {Call(Junction_, 15, "Air", steam, 1.0), "FLUID_JUNCTION15: Mix1EquipNotFound15"},
      {Call(Junction_, 15, steam, "", 1.0), "FLUID_JUNCTION15: Mix2EquipNotFound15"},
      {Call(Junction_, 15, ammonia, ammonia, 1.0), "FLUID_JUNCTION15: NoMixingAllowed15"},
      {Call(Junction_, 15, steam, "FLUID_JUNCTION15", 1.0), "FLUID_JUNCTION15: IdenticalNames15"},
      {Call(Junction_, 15, still, still, 1.0), "-9999"},
      {Call(Flasher_, 16, "Boil ", steam, 1.0, 0.0), "VAPOUR_FLASHER16: UnknownCalcOption(Boil )16"},
      {Call(Flasher_, 16, "ISOTHERMAL", steam, 1.0, 50.0), "VAPOUR_FLASHER16: hMix_Error16"},
      {Call(Flasher_, 16, "DUTY", still, 1.0, 0.0), "VAPOUR_FLASHER16: Tph_Error16"},
      {Call(Flasher_, 16, "DUTY", "LIQUID_FLASHER16", 1.0, 0.0), "VAPOUR_FLASHER16: IdenticalNames16"},
      {Call(Pump_, 17, "Air", 0.8, 5.0), "FLUID_PUMP17: InletStreamNameNotFound17"},
      {Call(Pump_, 17, absurd, 0.8, 20.0), "FLUID_PUMP17: Sph_Error17"},
      {Call(Heatex_, 18, "DUTY", still, 1.0, 0.0, 5.0), "FLUID_HEATEX18: ZeroFlow18"},
      {Call(Heatex_, 18, "ENTH_DUTY", water, 200.0, 1.0, 5.0), "FLUID_HEATEX18: ZeroEnthDiff18"},
      {Call(Heatex_, 18, "TEMPERATURE", water, 9000.0, 0.0, 5.0), "FLUID_HEATEX18: Hpt_Error18"},
      {Call(Evaporator_, 19, air, 1.0, 100.0), "FLUID_EVAP19: HpSatg_Error19"},
      {Call(Condenser_, 20, "FLOW", air, "", 1.0, 0.0, 0.0), "Condenser:InletStream1NameNotFound20"},
      {Call(Condenser_, 20, "FLOW", ammonia, ammonia, 2.0, 0.0, 0.0), "Condenser:InletStream1NameNotFound20"},
      {Call(Deaerator_, 21, "", steam, 2.0), "Deaerator:CondensateInletStreamName not found21"},
      {Call(Deaerator_, 21, water, "Air", 2.0), "Deaerator:SteamInletStreamName not found21"},
      {Call(Deaerator_, 21, ammonia, steam, 2.0), "FLUID_DEAERATOR21 :No Mixing Allowed21"},
      {Call(Deaerator_, 21, steam, water, 2.0), "FLUID_DEAERATOR21 hCondens.>hSteam21"},
      {Call(Deaerator_, 21, water, still, 2.0), "FLUID_DEAERATOR21 hCondens.>hSteam21"},
      {Call(Desuperheater_, 22, steam, "", 5.0, 200.0), "Desuperheater:WaterInletStreamName not found22"},
      {Call(Desuperheater_, 22, steam, air, 5.0, 200.0), "FLUID_DESUP22No pure compound after mixing22"},
      {Call(Desuperheater_, 22, water, steam, 5.0, 200.0), "FLUID_DESUP22 hWater>hSteam22"},
      {Call(Desuperheater_, 22, steam, steam, 5.0, 200.0), "FLUID_DESUP22 hWater>hSteam22"},
      {Call(Desuperheater_, 22, steam, water, 5.0, 100.0), "Desuperheater:SteamInletStreamName not found22"},
      {Call(Humidifier_, 23, "ISOTHERMAL", ammonia, water, 2.0, 20.0, 50.0), "VAPOUR_HUMID23: NoMixingAllowed23"},
      {Call(Burner_, 24, "LAMBDA_ISOTHERMAL", ammonia, air, 1.2, 1.0, 200.0, 0.0, 0.0),
       "FLUE_BURNER24: NoMixingAllowed24"},
  };
  for (const auto& [result, expected] : kResults) EXPECT_EQ(result, expected);

  // The choice of thermodynamics is global. A failing unit that switched it and returned early
  // would change the results of whatever is calculated next.
  EXPECT_EQ(Thermodynamics, Thermo::DefaultThermo);
  EXPECT_EQ(messages.texts, Texts{});
  // Number 10 has failed several times above and still gives a stream. A valve keeps the enthalpy,
  // hence exactly the 3000 of the feed.
  EXPECT_TRUE(cells.Add(Valve_, 10, steam, 5.0).IsStream());
  EXPECT_EQ(HEquip_(10, 1), 3000.0);
}

// Each unit works once, fails with other inputs and works again. What it stores must come through
// the failure unchanged, while its worksheet readers must give error values in the meantime.
TEST_F(Recalculation, AFailedCallKeepsTheUnitAsItWasAndShowsNoResult) {
  const std::string air = Call(AirFeed_, 1, 1.0, kAtmosphere, 15.0, 60.0);
  const std::string water = Call(PCFeed_, 2, "H2O", 1.0, 10.0, 200.0);
  // With 1e-6 kg/s the specific quantities become extreme or the water runs short, which makes the
  // evaporator and both humidifiers fail after their inlets were accepted.
  const std::string drops = Call(PCFeed_, 3, "H2O", 1e-6, kAtmosphere, 60.0);
  BuildMixture("Wet methane", {{id::kCH4, 25.0}, {id::kH2O, 75.0}});
  // The chlorine in HCl is what the reformer refuses, with OtherElementsPresent.
  BuildMixture("Acid", {{id::kCH4, 25.0}, {id::kH2O, 70.0}, {id::kHCl, 5.0}});
  const std::string methane = Call(Feed_, 4, "Wet methane", 1.0, 30.0, HGas_(Arg("Wet methane"), 30.0, 500.0));
  const std::string acid = Call(Feed_, 5, "Acid", 1.0, 30.0, HGas_(Arg("Acid"), 30.0, 500.0));
  // What the unit keeps, from which a recycle goes on, and what its readers give.
  const auto kept = [](int unit, const std::string& outlet) {
    const TEquip& equip = *GetEquip(unit);
    // The order matters further down: duty, power and the water fraction come first, then m, p, t,
    // h and x of outlet 1, then the same of outlet 2. Index 3 is thus the mass flow of outlet 1.
    std::vector<double> values{equip.Duty(), equip.Power(), MoleFraction(outlet, id::kH2O)};
    for (const int k : {1, 2}) {
      const StreamState& out = equip.Out(k);
      values.insert(values.end(), {out.m, out.p, out.t, out.h, out.x});
    }
    return values;
  };
  // The same kind of quantities through the worksheet functions, which look at whether the unit
  // has failed; the values read directly from the equipment do not show that.
  const auto results = [](int unit) {
    std::vector<double> values{DutyEquip_(unit), PowerEquip_(unit), XHumidInject_(Arg(""), unit)};
    for (const int k : {1, 2}) {
      values.insert(values.end(),
                    {MEquip_(unit, k), pEquip_(unit, k), TEquip_(unit, k), HEquip_(unit, k), XEquip_(unit, k)});
    }
    return values;
  };
  const struct {
    int unit;
    std::string outlet;
    // The calls are stored, not made, when the table is built. The loop decides when each one
    // runs, so that the unit can be looked at between the good call and the failed one.
    std::function<std::string()> good, failed;
    std::string failure;
  } kUnits[] = {
      {10, "FLUID_HEATEX10", [&] { return Call(Heatex_, 10, "DUTY", air, 100.0, 0.0, 1.0); },
       [&] { return Call(Heatex_, 10, "DUTY", water, -1e6, 0.0, 1.0); }, "FLUID_HEATEX10: Tph_Error10"},
      {11, "FLUID_EVAP11", [&] { return Call(Evaporator_, 11, water, 10.0, 5000.0); },
       [&] { return Call(Evaporator_, 11, drops, 1.0, -5000.0); }, "FLUID_EVAP11: ZeroEnthDiff11"},
      {12, "VAPOUR_HUMID12", [&] { return Call(Humidifier_, 12, "ADIABATIC", air, water, kAtmosphere, 0.0, 80.0); },
       [&] { return Call(Humidifier_, 12, "ADIABATIC", air, drops, kAtmosphere, 0.0, 30.0); },
       "VAPOUR_HUMID12: TLocalIteration_Error12"},
      {13, "VAPOUR_HUMID13", [&] { return Call(Humidifier_, 13, "ISOTHERMAL", air, water, kAtmosphere, 30.0, 50.0); },
       [&] { return Call(Humidifier_, 13, "ISOTHERMAL", air, drops, kAtmosphere, 25.0, -1.0); },
       "VAPOUR_HUMID13: TooLittleWater13"},
      {14, "SYNGAS_REF14", [&] { return Call(Reformer_, 14, methane, 30.0, 850.0); },
       [&] { return Call(Reformer_, 14, acid, 20.0, 800.0); }, "SYNGAS_REF14: OtherElementsPresent14"},
  };
  for (const auto& [unit, outlet, good, failed, failure] : kUnits) {
    // Just the start is compared, since the sign follows the name. An assertion stops the test
    // here, because without a first good result there is nothing to keep.
    ASSERT_EQ(good().substr(0, outlet.size()), outlet);
    const std::vector<double> before = kept(unit, outlet);
    EXPECT_EQ(failed(), failure);
    EXPECT_EQ(kept(unit, outlet), before) << failure;
    // The error values lie around -9999, so a limit of -9990 catches the different codes and
    // leaves room for real negative results.
    for (const double result : results(unit)) EXPECT_LT(result, -9990.0) << failure;
    if (outlet.starts_with("SYNGAS")) {
      // The soot check reads the reformer's outlet, so it has to pass on the reformer's own text
      // instead of judging the outlet that was kept.
      EXPECT_EQ(Call(CheckSootFormation_, unit, "OUTLET"), failure);
    }

    const std::string again = good();
    EXPECT_TRUE(again.ends_with('+') || again.ends_with('-')) << again;
    // Exact equality is intended: a starting value or composition left over from the failed call
    // would show up in the last digits.
    EXPECT_EQ(kept(unit, outlet), before) << failure;
    EXPECT_EQ(MEquip_(unit, 1), before[3]) << failure;
  }
}

// These bounds warn but do not refuse: the message appears and the calculation goes on with the
// number as it was given.
TEST_F(Recalculation, AnInputOutOfBoundsIsReportedAndUsed) {
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 2.0, 10.0, 3000.0);
  EXPECT_EQ(Call(Valve_, 2, steam.Value(), 0.0065), "FLUID_VALVE2+");
  EXPECT_EQ(pEquip_(2, 1), 0.0065);
  EXPECT_EQ(Call(Expander_, 3, "ISENTROPIC", steam.Value(), 0.005, 5.0), "FLUID_EXPANDER3+");
  // A bound itself is accepted.
  Call(Valve_, 2, steam.Value(), 1000.0);
  Call(PCFeed_, 4, "Oil", 1.0, 1.0, 1.0);
  // Two messages come from the pressures 0.0065 and 0.005 and one from the unknown fluid. The
  // valve at 1000.0 adds none, which is how its bound is seen to be accepted.
  EXPECT_EQ(messages.texts,
            (Texts{"Error in CheckData", "Error in CheckData", "Error in PCFeed routine with equipment number: 4"}));
}

TEST_F(Recalculation, EachBoundIsAcceptedAndTheNextNumberBeyondIt) {
  const std::string steam = Call(PCFeed_, 1, "H2O", 2.0, 10.0, 3000.0);
  const std::string water = Call(PCFeed_, 2, "H2O", 2.0, 10.0, 200.0);
  const std::string air = Call(AirFeed_, 3, 1.0, 1.0, 15.0, 60.0);
  BuildMixture("Gas", {{id::kCH4, 1.0}});
  const std::string gas = Call(Feed_, 4, "Gas", 0.05, 1.0, HGas_(Arg("Gas"), 1.0, 15.0));
  // Above an efficiency of 1 a machine is refused, without a message.
  const struct {
    std::function<void(double)> call;
    // NaN marks a side that is not tried, as for the compressor's efficiency above 1.
    double lower, upper;
  } kBounds[] = {
      {[&](double eta) { Call(Compressor_, 5, "ISENTROPIC", steam, eta, 20.0); }, 0.01, kNaN},
      {[&](double Lambda) { Call(Burner_, 6, "LAMBDA_ISOTHERMAL", gas, air, Lambda, 1.0, 1000.0, 0.0, 0.0); }, 0.025,
       1000.0},
      {[&](double RH) { Call(Humidifier_, 7, "ISOTHERMAL", air, water, 1.0, 20.0, RH); }, -10.0, 100.0},
      {[&](double p) { Call(Evaporator_, 8, water, p, 1000.0); }, 0.007, Compound(id::kH2O).GetpCrit()},
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const auto& [call, lower, upper] : kBounds) {
    // The direction goes with the bound: nextafter moves from the lower one towards minus infinity
    // and from the upper one towards plus infinity, by the smallest step a double can make.
    for (const auto& [bound, outwards] : {std::pair{lower, -kInfinity}, {upper, kInfinity}}) {
      if (std::isnan(bound)) continue;
      // Messages pile up over the whole test, so they are cleared before each bound; otherwise the
      // one from the previous bound would be counted here.
      messages.texts.clear();
      call(bound);
      EXPECT_EQ(messages.texts, Texts{}) << bound;
      call(std::nextafter(bound, outwards));
      EXPECT_EQ(messages.texts, Texts{"Error in CheckData"}) << bound;
    }
  }
}

// Equipment belongs to a workbook. Once that is closed, units give a text and readers -9999, even
// though the air feed was calculated just before.
TEST_F(Recalculation, NothingWorksWithoutAWorkbook) {
  cells.Add(AirFeed_, 1, 1.0, 1.0, 15.0, 60.0);
  KalvorWorkBookClose_(Arg("Book"));
  EXPECT_EQ(Call(Valve_, 2, "AIR1+", 1.0), "FLUID_VALVE2: no active workbook");
  EXPECT_EQ(Call(SecondStream_, 1), "No Second Stream1");
  EXPECT_EQ(MEquip_(1, 1), -9999.0);
  EXPECT_EQ(ET_(1, Arg("AIR1+")), -9999.0);
}

TEST_F(Recalculation, EachWorkbookHasItsOwnEquipment) {
  cells.Add(AirFeed_, 1, 1.0, 1.0, 15.0, 60.0);
  KalvorWorkBookOpen_(Arg("Other"));
  // The air feed exists in Book, while Other is now the active workbook and has no stream of that
  // name.
  EXPECT_EQ(Call(Valve_, 2, "AIR1+", 1.0), "CompositionNotFound2");
  // The sign starts again at + because this is the first call of feed 1 in this workbook. The flow
  // of 7 instead of 1 shows later which of the two feeds the valve read.
  EXPECT_EQ(Call(AirFeed_, 1, 7.0, 1.0, 15.0, 60.0), "AIR1+");
  KalvorWorkBookClose_(Arg("Other"));
  KalvorWorkBookActivate_(Arg("Book"));
  // The failed call of valve 2 was counted in Other, so in Book this is its first call and gives
  // +.
  EXPECT_EQ(Call(Valve_, 2, "AIR1+", 1.0), "FLUID_VALVE2+");
  EXPECT_EQ(MEquip_(2, 1), 1.0);
}

TEST_F(Recalculation, SecondOutletsAreNamedWithTheChangingSign) {
  const Cell& wet = cells.Add(PCFeed_, 1, "H2O", 2.0, 10.0, 1500.0);
  cells.Add(Fork_, 12, wet, 1, "FRACTIONAL", 0.5);
  cells.Add(Flasher_, 4, "DUTY", wet, 5.0, 0.0);
  // A unit and its second outlet share one sign. Fork 12 gave + when its cell was added,
  // SecondStream_ gives - and then +, and the refused Liquid_ between them does not count. In the
  // same way the refused request to feed 1 leaves its next sign at -.
  const std::pair<std::string, std::string> kResults[] = {
      {Call(SecondStream_, 12), "FORK_2_12-"},
      {Call(Liquid_, 12), "Equipment numbered   12 does not have a liquid outlet flow."},
      {Call(SecondStream_, 12), "FORK_2_12+"},
      {Call(Liquid_, 4), "LIQUID_FLASHER4-"},
      {Call(SecondStream_, 4), "LIQUID_FLASHER4+"},
      {Call(FluidRem_, 4), "Equipment numbered    4 is not a component splitter."},
      {Call(SecondStream_, 17), "Equipment numbered   17 does not exists."},
      {Call(SecondStream_, 1), "No Second Stream1"},
      {Call(PCFeed_, 1, "H2O", 2.0, 10.0, 1500.0), "FLUID_PCFEED1-"},
      {Call(Liquid_, -4), "No Liquid stream-4"},
      {Call(FluidRem_, 0), "No Separated stream0"},
  };
  for (const auto& [result, expected] : kResults) EXPECT_EQ(result, expected);
}

// These are the names that the equipment itself holds, without a sign. Here a fork answers Liquid
// with its first outlet, whereas the worksheet function Liquid_ refuses a fork in the test before.
TEST_F(Recalculation, AnEquipmentNamesItsOutletsByTheirRole) {
  const Cell& wet = cells.Add(PCFeed_, 1, "H2O", 2.0, 10.0, 1500.0);
  cells.Add(Fork_, 2, wet, 1, "FRACTIONAL", 0.5);
  cells.Add(Flasher_, 3, "DUTY", wet, 5.0, 0.0);
  EXPECT_EQ(GetEquip(1)->Liquid(), "");
  EXPECT_EQ(GetEquip(2)->Liquid(), "FORK_1_2");
  EXPECT_EQ(GetEquip(2)->FluidString2(), "FORK_2_2");
  EXPECT_EQ(GetEquip(3)->Vapour(), "VAPOUR_FLASHER3");
  EXPECT_EQ(GetEquip(3)->Liquid(), "LIQUID_FLASHER3");
  EXPECT_EQ(GetEquip(3)->FluidRem(), "Invalid use of FluidRem");
}

TEST_F(Recalculation, ResultsAreReadWithANumberOfEitherSign) {
  cells.Add(Fork_, 5, cells.Add(AirFeed_, 1, 10.0, 1.0, 15.0, 60.0), 1, "ABSOLUTE", 3.0);
  // ET_ turns a stream's text into the unit's number with the sign of that text, so that a
  // reader's arguments change whenever the stream does. A number in place of a text gives 0.
  EXPECT_EQ(ET_(5, Arg(7.0)), 0.0);
  // The last character decides: the minus inside is ignored and the plus at the end gives 5. A
  // text without a sign counts as minus.
  EXPECT_EQ(ET_(5, Arg("A-B+")), 5.0);
  EXPECT_EQ(ET_(5, Arg("no sign")), -5.0);
  EXPECT_EQ(ET_(5, Arg("FORK_1_5-")), -5.0);
  EXPECT_EQ(ET_(6, Arg("+")), -9999.0);
  // Outlet 1 is the one that adapts: of 10 kg/s the fixed 3 go to outlet 2 and 10 - 3 = 7 remain.
  // Outlet number 3 is read as the second outlet.
  EXPECT_EQ(MEquip_(-5, 1), 7.0);
  EXPECT_EQ(MEquip_(5, 3), 3.0);
  // INT_MIN has no positive counterpart in an int, so making it positive would overflow. It has to
  // be answered like a unit that does not exist.
  EXPECT_EQ(MEquip_(INT_MIN, 1), -9999.0);
  Call(Valve_, 7, "nothing", 1.0);
  // A unit that exists but has failed gives -9997, unlike the -9999 for a number without
  // equipment.
  EXPECT_EQ(DutyEquip_(7), -9997.0);
}

// A unit that fails shows nothing as if it had worked: neither its readers nor its second outlet, nor what that feeds,
// nor a name of its outlets typed with a sign. Once it works again, so do they.
TEST_F(Recalculation, AFailedUnitFailsItsSecondOutletAndWhatItFeeds) {
  // The cells below read these fields through lambdas at each calculation, so assigning to data is
  // the test's way of editing input cells.
  struct Data {
    double pValve;
    std::string flash;
    double RH;
  } data{9.0, "DUTY", 50.0};
  const Cell& steam = cells.Add(PCFeed_, 1, "H2O", 10.0, 10.0, 2900.0);
  const Cell& fork =
      cells.Add(Fork_, 3, cells.Add(Valve_, 2, steam, [&] { return data.pValve; }), 1, "FRACTIONAL", 0.4);
  // SecondStream_ takes just the number 3, from which the sheet cannot tell that it depends on the
  // fork. After states that order; without it the cell could be calculated before the fork.
  const Cell& split = cells.Add(SecondStream_, 3).After(fork);
  const Cell& flasher = cells.Add(
      Flasher_, 5, [&] { return data.flash; }, steam, 5.0, -2000.0);
  const Cell& liquid = cells.Add(Liquid_, 5).After(flasher);
  const Cell& air = cells.Add(AirFeed_, 10, 1.0, 1.0, 20.0, 20.0);
  const Cell& water = cells.Add(PCFeed_, 11, "H2O", 1e-4, 1.0, 80.0);
  const Cell& humidifier = cells.Add(Humidifier_, 7, "ISOTHERMAL", air, water, 1.0, 30.0, [&] { return data.RH; });
  const Cell& drain = cells.Add(Liquid_, 7).After(humidifier);
  const struct {
    const Cell& unit;
    int NoEquip;
    const Cell& second;
    const Cell& downstream;
    int downstreamNo;
  } kUnits[] = {
      {fork, 3, split, cells.Add(Heatex_, 4, "DUTY", split, 100.0, 0.0, 1.0), 4},
      {flasher, 5, liquid, cells.Add(Heatex_, 6, "DUTY", liquid, 0.0, 0.0, 1.0), 6},
      {humidifier, 7, drain, cells.Add(Heatex_, 8, "DUTY", drain, 0.0, 0.0, 1.0), 8},
  };
  ASSERT_EQ(cells.Errors(), "");
  // The number is taken from the cell's text through ET_, as a user's sheet would do it, and may
  // therefore be negative.
  const auto readers = [](const Cell& cell, int NoEquip) {
    const int n = static_cast<int>(ET_(NoEquip, Arg(cell.Value())));
    return std::vector{MEquip_(n, 1), MEquip_(n, 2), TEquip_(n, 1), HEquip_(n, 2), DutyEquip_(n), PowerEquip_(n)};
  };
  const std::vector<double> sound = readers(kUnits[0].unit, 3);

  // The fork fails through the valve before it, whose outlet pressure of 20 is above the inlet's
  // 10. The flasher and the humidifier fail by themselves.
  data = {20.0, "ISOTHERMAL", -1.0};
  cells.Recalculate();
  const std::string kCauses[] = {"FLUID_VALVE2: OutletPressureAboveInlet2", "VAPOUR_FLASHER5: hMix_Error5",
                                 "VAPOUR_HUMID7: TooLittleWater7"};
  // A failure that comes from an inlet is wrapped once in InletFailed, with the text of the unit
  // where it began.
  EXPECT_EQ(fork.Value(), "FORK_1_3: InletFailed(" + kCauses[0] + ")3");
  EXPECT_EQ(flasher.Value(), kCauses[1] + "");
  EXPECT_EQ(humidifier.Value(), kCauses[2] + "");
  for (int i = 0; i < 3; ++i) {
    const auto& [unit, NoEquip, second, downstream, downstreamNo] = kUnits[i];
    EXPECT_EQ(second.Value(), unit.Value());
    // The first cause is passed on without nesting. Heat exchanger 4 behind the fork shows
    // "FLUID_HEATEX4: InletFailed(FLUID_VALVE2: OutletPressureAboveInlet2)4", not the fork's text
    // inside another InletFailed.
    EXPECT_EQ(downstream.Value(),
              Numbered(Numbered("FLUID_HEATEX", downstreamNo) + ": InletFailed(" + kCauses[i] + ")", downstreamNo));
    for (const int n : {NoEquip, downstreamNo}) {
      for (const double result : readers(n == NoEquip ? unit : downstream, n)) EXPECT_LT(result, -9990.0) << n;
    }
  }
  EXPECT_LT(XHumidInject_(Arg(humidifier.Value()), 7), -9990.0);
  // A typed name does not get round the failure: the fork's kept second outlet still exists, but
  // must not be used as a result.
  EXPECT_EQ(Call(Valve_, 9, "fork_2_3+", 1.0), "FLUID_VALVE9: InletFailed(" + kCauses[0] + ")9");
  // The first inlet is sound here, so the failure has to be noticed at the second one.
  EXPECT_EQ(Call(Condenser_, 12, "FLOW", steam.Value(), "FORK_2_3-", 1.0, 5.0, 0.0),
            "FLUID_COND12: InletFailed(" + kCauses[0] + ")12");

  data = {9.0, "DUTY", 50.0};
  cells.Recalculate();
  EXPECT_EQ(cells.Errors(), "");
  // Equal to the last digit to the values before the failure.
  EXPECT_EQ(readers(fork, 3), sound);
  // The refused call of valve 9 above used up its +.
  EXPECT_EQ(Call(Valve_, 9, "FORK_2_3+", 1.0), "FLUID_VALVE9-");
}

/// A feed, a mixer, a heater and a splitter that sends a share of its flow back to the mixer.
class Recycle : public Plant {
 protected:
  // Share is the fraction of the splitter's inlet that goes back through its second outlet; outlet
  // 1 takes the rest.
  void Close(double share) {
    const Cell& feed = cells.Add(PCFeed_, 1, "H2O", 1.0, 5.0, 100.0);
    // The returning stream does not exist yet, so this cell first repeats the feed and gives the
    // mixer a valid second inlet. Set below then points it at the splitter, which closes the loop.
    Cell& back = cells.Add(feed);
    mixer = &cells.Add(Junction_, 2, feed, back, 5.0);
    const Cell& fork =
        cells.Add(Fork_, 4, cells.Add(Heatex_, 3, "DUTY", *mixer, 300.0, 0.0, 5.0), 1, "FRACTIONAL", share);
    back.Set(cells.Add(SecondStream_, 4).After(fork));
  }

  // Null until Close has run; points to a cell that belongs to the sheet.
  Cell* mixer = nullptr;
};

TEST_F(Recycle, SettlesWithItsBalancesClosed) {
  Close(0.6);
  EXPECT_LT(cells.Recalculate(), 50);
  EXPECT_EQ(cells.Errors(), "");
  // The mixer's flow is m = 1 + 0.6 m, hence 1 / 0.4 = 2.5 kg/s.
  EXPECT_NEAR(MEquip_(2, 1), 1.0 / (1.0 - 0.6), 1e-5);
  // What leaves the loop is 1 kg/s with the feed's 100 and the whole duty of 300, so 400. Inside,
  // the mixer is at (100 + 1.5 * 400) / 2.5 = 280 and the heater adds 300 / 2.5 = 120.
  EXPECT_NEAR(HEquip_(4, 1), 100.0 + 300.0, 1e-3);

  const std::string settled = mixer->Value();
  RefreshCreatedGases();
  cells.Recalculate();
  EXPECT_EQ(cells.Errors(), "");
  // A settled mixer repeats its text with the same sign, unlike other units. The streams were
  // discarded and built again in between, and that must not set the loop moving.
  EXPECT_EQ(mixer->Value(), settled);
}

// A workbook that is opened again has the texts in its cells, but no equipment behind them.
TEST_F(Recycle, StartsByItselfWhenItsMixerFallsBackOnAFeed) {
  // The mixer takes the feed twice while the splitter does not exist.
  const Cell& feed = cells.Add(PCFeed_, 1, "H2O", 1.0, 5.0, 100.0);
  Cell& back = cells.Add(feed);
  Cell& forkResult = cells.Add(feed);
  // ET_ gives -9999 as long as unit 4 does not exist, and the feed is taken then. Once the
  // splitter is there, the mixer gets the recycled stream.
  const auto backOrFeed = [&] { return ET_(4, Arg(forkResult.Value())) > -9999.0 ? back.Value() : feed.Value(); };
  // The lambda reads two cells out of the sheet's sight, so both are named here as what the mixer
  // depends on.
  const Cell& mixed = cells.Add(Junction_, 2, feed, backOrFeed, 5.0).After(back).After(forkResult);
  const Cell& fork = cells.Add(Fork_, 4, cells.Add(Heatex_, 3, "DUTY", mixed, 300.0, 0.0, 5.0), 1, "FRACTIONAL", 0.6);
  forkResult.Set(fork);
  back.Set(cells.Add(SecondStream_, 4).After(fork));
  cells.Recalculate();

  // The cells keep their texts while the equipment goes with the workbook, which leaves recycled
  // names that belong to nothing.
  KalvorWorkBookClose_(Arg("Book"));
  KalvorWorkBookOpen_(Arg("Book"));
  EXPECT_LT(cells.Recalculate(), 50);
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_NEAR(MEquip_(2, 1), 1.0 / (1.0 - 0.6), 1e-5);
}

TEST_F(Recycle, IsGivenUpAfterAThousandChangesAndSaysSo) {
  // Of 0.999 sent back the mixer would settle at 1000 kg/s, but gets only some way in a thousand changes.
  Close(0.999);
  // The first change was the entering of the mixer; the next calculation gives up, and ends the iteration.
  EXPECT_EQ(cells.Recalculate(), 1001);
  EXPECT_EQ(mixer->Value(), "FLUID_JUNCTION2: RecycleNotConverged2");
  // The reader would give an error value after the failure, hence KeptOutlet. The mixer starts at
  // 2 kg/s and goes on as m = 1 + 0.999 m, which after a thousand steps is about 1000 - 998 *
  // 0.368 = 633.
  EXPECT_LT(KeptOutlet(2, 1).m, 700.0);

  // Calculated once more, as after an edit in the loop, it starts again from where it stopped.
  mixer->Calculate();
  EXPECT_TRUE(mixer->IsStream());
  EXPECT_GT(cells.Recalculate(), 1000);
  // Another thousand steps from there lead to about 865. Starting again from the feed would end
  // near 633 once more and stay below 700.
  EXPECT_GT(KeptOutlet(2, 1).m, 700.0);
}

TEST_F(Recycle, SettlesAgainOnceAFailureInOrBeforeItIsMended) {
  // The mixer reads a recycled stream whose splitter has failed as the splitter left it when it last worked.
  double h = 100.0, share = 0.6;
  const Cell& feed = cells.Add(PCFeed_, 1, "H2O", 1.0, 5.0, [&] { return h; });
  Cell& back = cells.Add(feed);
  const Cell& mixed = cells.Add(Junction_, 2, feed, back, 5.0);
  const Cell& fork = cells.Add(Fork_, 4, cells.Add(Heatex_, 3, "DUTY", mixed, 300.0, 0.0, 5.0), 1, "FRACTIONAL",
                               [&] { return share; });
  back.Set(cells.Add(SecondStream_, 4).After(fork));
  cells.Recalculate();
  ASSERT_EQ(cells.Errors(), "");

  // The first row breaks the splitter inside the loop, and the mixer goes on with the stream it
  // kept. The second breaks the feed, so the mixer fails too and its cause reaches the fork
  // through the heater.
  const struct {
    double h, share;
    std::string fork, mixer;
  } kFailures[] = {
      {100.0, 1.5, "FORK_1_4: ShareOutOfBounds4", "FLUID_JUNCTION2"},
      {1e9, 0.6, "FORK_1_4: InletFailed(FLUID_PCFEED1: Tph_Error1)4",
       "FLUID_JUNCTION2: InletFailed(FLUID_PCFEED1: Tph_Error1)2"},
  };
  for (const auto& failure : kFailures) {
    h = failure.h;
    share = failure.share;
    // A broken loop must come to rest as well, instead of running until it is given up.
    EXPECT_LT(cells.Recalculate(), 50);
    EXPECT_EQ(fork.Value(), failure.fork);
    EXPECT_EQ(back.Value(), failure.fork);
    EXPECT_EQ(mixed.Value().substr(0, failure.mixer.size()), failure.mixer);
    EXPECT_LT(MEquip_(4, 2), -9990.0);

    h = 100.0;
    share = 0.6;
    EXPECT_LT(cells.Recalculate(), 50);
    EXPECT_EQ(cells.Errors(), "");
    // Back at 2.5 kg/s, so nothing from the failed state was taken into the solution.
    EXPECT_NEAR(MEquip_(2, 1), 1.0 / (1.0 - 0.6), 1e-5);
  }
}

// A loop entered with a split that fails at once has no recycled stream yet: the mixer goes on from the feed that it
// took in its place, and the loop settles once the split is mended. A splitter that returns more than the feed brings
// splits off more than comes in at first, and settles all the same.
TEST_F(Recycle, SettlesFromAFailureOnItsFirstPassAndThroughANegativeRemainder) {
  // Share is what the splitter reads now and mended what it gets later; m is the mixer's flow at
  // the end. For the fixed return of 2.5 that is 1 + 2.5 = 3.5. On the first pass the mixer has
  // twice the feed, and 2 - 2.5 leaves -0.5 for outlet 1.
  struct Loop {
    const char* option;
    double share, mended, m;
  } loops[] = {{"FRACTIONAL", 1.5, 0.6, 1.0 / (1.0 - 0.6)}, {"ABSOLUTE", 2.5, 2.5, 1.0 + 2.5}};
  std::vector<Cell*> forks;
  for (int k = 0; k < 2; ++k) {
    Loop& loop = loops[k];
    // The two loops share a sheet, with units 11 to 14 and 21 to 24.
    const int n = 10 * (k + 1);
    const Cell& feed = cells.Add(PCFeed_, n + 1, "H2O", 1.0, 5.0, 100.0);
    Cell& back = cells.Add(feed);
    Cell& forkResult = cells.Add(feed);
    // The number is copied since it ends with this turn of the for loop, while the lambda is
    // called later. The captured references lead to cells of the sheet, which outlive it.
    const auto backOrFeed = [&, n] {
      return ET_(n + 4, Arg(forkResult.Value())) > -9999.0 ? back.Value() : feed.Value();
    };
    const Cell& mixed = cells.Add(Junction_, n + 2, feed, backOrFeed, 5.0).After(back).After(forkResult);
    Cell& fork = cells.Add(Fork_, n + 4, cells.Add(Heatex_, n + 3, "DUTY", mixed, 300.0, 0.0, 5.0), 1, loop.option,
                           [&loop] { return loop.share; });
    forkResult.Set(fork);
    back.Set(cells.Add(SecondStream_, n + 4).After(fork));
    forks.push_back(&fork);
  }
  cells.Recalculate();

  for (int k = 0; k < 2; ++k) {
    loops[k].share = loops[k].mended;
    // Changing the share does not by itself tell the sheet that something was edited, so the
    // splitter is calculated by hand to start the change.
    forks[k]->Calculate();
  }
  EXPECT_LT(cells.Recalculate(), 100);
  EXPECT_EQ(cells.Errors(), "");
  for (int k = 0; k < 2; ++k) {
    const int n = 10 * (k + 1);
    EXPECT_NEAR(MEquip_(n + 2, 1), loops[k].m, 1e-5) << loops[k].option;
    // Whatever goes round, outlet 1 must carry off the 1 kg/s that the feed brings: 2.5 - 1.5 and
    // 3.5 - 2.5.
    EXPECT_NEAR(MEquip_(n + 4, 1), 1.0, 1e-5) << loops[k].option;
  }
}

TEST_F(Recycle, OnlyALoopIsGivenUp) {
  // A mixer that is fed new streams at every call, as in a table of cases, has no recycle to settle.
  const std::string other = Call(PCFeed_, 2, "H2O", 1.0, 5.0, 100.0);
  // More calls than the thousand changes after which a loop is given up.
  for (int call = 0; call < 1100; ++call) {
    const std::string mixed = Call(Junction_, 3, Call(PCFeed_, 1, "H2O", 1.0 + call, 5.0, 100.0), other, 5.0);
    // The name has 15 characters and the sign is the 16th, so the length rules out an error text
    // that begins with the same name.
    ASSERT_TRUE(mixed.starts_with("FLUID_JUNCTION3") && mixed.size() == 16) << mixed;
  }
}

TEST_F(Recycle, AMixerThatFailsHasNotSettled) {
  // A failed mixer gets its last good outlet back, which would repeat; but a loop that fails in its mixer between its
  // changes has not settled, and is given up all the same. Water has no temperature below 0.006 bar.
  const std::string other = Call(PCFeed_, 2, "H2O", 1.0, 5.0, 100.0);
  std::string last;
  int changes = 0;
  for (int pair = 0; pair < 1100; ++pair) {
    const std::string fed = Call(PCFeed_, 1, "H2O", 1.0 + pair, 5.0, 100.0);
    const std::string mixed = Call(Junction_, 3, fed, other, 5.0);
    ASSERT_TRUE(mixed.starts_with("FLUID_JUNCTION3") && mixed.size() == 16) << mixed;
    ASSERT_EQ(Call(Junction_, 3, fed, other, 0.001), "FLUID_JUNCTION3: Tph_Error3");
    // The exchange stores the new text and returns the one before, so this counts how often the
    // good result differs from the previous good one. The first pair counts too, as last is empty.
    changes += mixed != std::exchange(last, mixed);
  }
  EXPECT_LE(changes, 1000);
  // The mixer still calculates with its newest inlets although its text has stopped changing: the
  // last feed is 1 + 1099 = 1100 kg/s and the other stream adds 1. The failed call that came last
  // did not disturb this.
  EXPECT_EQ(KeptOutlet(3, 1).m, 1100.0 + 1.0);
}

using Editing = Plant;

// Units 10 to 12 are used again for one fluid after another and compared with units on fresh
// numbers. A property or starting value left from the previous fluid would make the two differ.
TEST_F(Editing, AnotherFluidGivesWhatAFreshWorkbookGives) {
  BuildMixture("LPG", {{id::kC3H8, 1.0}, {id::kNButane, 1.0}});
  const auto results = [](const std::string& feed, int first) {
    const std::string heater = Call(Heatex_, first, "DUTY", feed, 10.0, 0.0, 4.0);
    const std::string drum = Call(Flasher_, first + 1, "DUTY", heater, 3.0, 0.0);
    Call(Condenser_, first + 2, "FLOW", drum, "", 3.0, 1.0, 0.0);
    return std::vector{TEquip_(first, 1), MEquip_(first + 1, 1), HEquip_(first + 1, 1), HEquip_(first + 1, 2)};
  };
  int unused = 100;
  // Water comes twice, so that it is also calculated on units that held another fluid before.
  for (const int fluid : {kWater, kR134a, kR290, kWater}) {
    const double h = HpxC(fluid, 4.0, 0.5);
    const std::string feed = Call(PCFeed_, 1, PureFluidIDs[fluid].name, 1.0, 4.0, h);
    EXPECT_EQ(results(feed, 10), results(feed, unused += 10)) << fluid;
    // The feed is half evaporated and 10 kW on 1 kg/s does not finish the evaporation, so the
    // heater's outlet stays at the saturation temperature of 4 bar.
    EXPECT_NEAR(TEquip_(10, 1), tSatC(fluid, 4.0), 0.01) << fluid;
    EXPECT_NEAR(TEquip_(12, 1), tSatC(fluid, 3.0) - 1.0, 1e-9) << fluid;

    // The mixture goes through the same numbers, so the units also change from a pure fluid to a
    // gas mixture and back on the next turn.
    const std::string mixture = Call(Feed_, 2, "LPG", 1.0, 4.0, HGas_(Arg("LPG"), 4.0, 15.0));
    EXPECT_EQ(results(mixture, 10), results(mixture, unused += 10)) << fluid;
  }
}

TEST_F(Editing, AnotherClassOnAUsedNumberReplacesTheOld) {
  const std::string water = Call(PCFeed_, 1, "H2O", 2.0, 10.0, 200.0);
  Call(Fork_, 5, water, 1, "ABSOLUTE", 1.0);
  // The inlet of the new equipment is an outlet of the one that it replaces.
  EXPECT_EQ(Call(Valve_, 5, "FORK_2_5", 5.0), "FLUID_VALVE5 : InletStreamNameNotFound5");
  EXPECT_EQ(messages.texts, Texts{"Redefinition of Equip No:    5; Old equipment class name is: TFork; New equipment "
                                  "class name is: TValve"});
  EXPECT_EQ(Call(Valve_, 6, "FORK_1_5", 5.0), "CompositionNotFound6");
  EXPECT_EQ(GetInvisibleGasesCount_(), 2);

  // An evaporator answers to the name of a heat exchanger too, but only as the owner of a stream.
  Call(Heatex_, 5, "DUTY", water, 1.0, 0.0, 10.0);
  Call(Evaporator_, 5, water, 10.0, 100.0);
  // The stream's owner is found under the heat exchanger's name, but there is no composition under
  // it, so the valve below cannot take it as an inlet.
  EXPECT_EQ(FindStreamOwner("FLUID_HEATEX5").equip, GetEquip(5));
  EXPECT_EQ(Call(Valve_, 6, "FLUID_HEATEX5", 5.0), "CompositionNotFound6");
  Call(Fork_, 5, water, 1, "FRACTIONAL", 0.5);
  EXPECT_EQ(FindStreamOwner("FLUID_HEATEX5").equip, nullptr);
  // The third call of valve 6: the two refused ones used up + and -.
  EXPECT_EQ(Call(Valve_, 6, "FORK_2_5", 5.0), "FLUID_VALVE6+");
}

TEST_F(Editing, RefreshedStreamsComeBackWithTheirEquipment) {
  cells.Add(Valve_, 2, cells.Add(AirFeed_, 1, 1.0, 2.0, 15.0, 60.0), 1.0);
  const double t = TEquip_(2, 1);
  RefreshCreatedGases();
  // Refreshing removes the streams but leaves the formulas, so a unit finds no inlet until the
  // feed has been calculated again.
  EXPECT_EQ(Call(Valve_, 2, "AIR1", 1.0), "CompositionNotFound2");
  cells.Recalculate();
  EXPECT_EQ(cells.Errors(), "");
  EXPECT_EQ(TEquip_(2, 1), t);
  // A feed and a valve have one outlet each, so two means that the streams came back without
  // duplicates.
  EXPECT_EQ(GetInvisibleGasesCount_(), 2);
}

TEST_F(Editing, AnOutletNeverOverwritesTheUsersOxidant) {
  SetOxidantsName(Arg("Air2"), 4);
  SetOxidantsCompData(100.0, 4, 1);
  // The outlet of air feed 2 would be named AIR2, which is the user's Air2 apart from case. The
  // feed has to refuse, or it would replace the composition entered above.
  EXPECT_EQ(Call(AirFeed_, 2, 1.0, 1.0, 15.0, 60.0), "AIR2: IdenticalNames2");
  EXPECT_EQ(MEquip_(3, 1), -9998.0);
  EXPECT_EQ(GetOxidantsCompData_(4, 1), 100.0);
}

}  // namespace
}  // namespace kalvor
