// Whatever a sheet passes, and in whatever order: no crash, no long wait, no NaN, and no harm to later calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "foundation/pile.h"
#include "library/life_cycle.h"
#include "platform/format.h"
#include "tests/support/call_maker.h"
#include "tests/support/message_log.h"

namespace kalvor {
namespace {

/// Calls in a workbook of their own, which use nothing that another workbook can change.
std::vector<Call> GoodCalls() {
  return {
      {"KalvorWorkBookOpen_", {"Good"}},
      {"HptC", {0.0, 100.0, 540.0}},
      {"TphC", {3.0, 10.0, 440.0}},
      {"SptC", {6.0, 30.0, 60.0}},
      {"HSolxt_", {55.0, 60.0}},
      {"SetMixData_", {"Fuel", "CH4", 90.0, "[KMOLES]"}},
      {"SetMixData_", {"Fuel", "C2H6", 10.0, "[KMOLES]"}},
      {"SetMixData_", {"Wet", "N2", 78.0, "[KMOLES]"}},
      {"SetMixData_", {"Wet", "O2", 21.0, "[KMOLES]"}},
      {"SetMixData_", {"Wet", "H2O", 3.0, "[KMOLES]"}},
      {"HGas_", {"Fuel", 50.0, 15.0}},
      {"HGas_", {"Wet", 1.0, 10.0}},
      {"TGasph_", {"Wet", 1.0, 400.0}},
      {"ViscGas_", {"Wet", 1.0, 100.0}},
      {"TCombLambda_", {"Fuel", "Wet", 1.2, 25.0, 25.0, 1.0, 0.0, 0.0}},
      {"Feed_", {1.0, "Wet", 1.0, 1.0, 100.0}},
      {"Compressor_", {2.0, "ISENTROPIC", "FLUID_FEED1", 0.85, 10.0}},
      {"PowerEquip_", {2.0}},
      {"KalvorWorkBookClose_", {"Good"}},
  };
}

/// CPU seconds after which a call is taken to hang: far above the slowest call on the slowest build, so that only a
/// search that never ends can reach it. What calls cost is measured in bench/.
constexpr double kHang = 30.0;

class Robustness : public testing::Test {
 protected:
  Robustness() {
    StopLibrary();
    for (const Call& call : GoodCalls()) {
      good_.push_back(CallLinked(call));
      EXPECT_GT(good_.back().number, -9000) << call.Text();
    }
  }

  void Make(const Call& call) {
    const std::clock_t start = std::clock();
    const Answer answer = CallLinked(call);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(seconds, kHang) << call.Text();
    if (seconds > slowest_) RecordProperty("slowest", Format("%f s: %s", slowest_ = seconds, call.Text()));
    EXPECT_TRUE(std::isfinite(answer.number)) << call.Text();
    EXPECT_EQ(IPile, 0) << call.Text();
    messages_.texts.clear();
  }

  void Restart(bool populated) {
    StopLibrary();
    for (const Call& call : populated ? PopulatingCalls() : std::vector<Call>()) Make(call);
  }

  void ExpectUnharmed() const {
    auto expected = good_.begin();
    for (const Call& call : GoodCalls()) EXPECT_TRUE(CallLinked(call) == *expected++) << call.Text();
  }

  /// Puts each hostile value into each argument of a plausible call in turn.
  void Attack(const Call& plausible) {
    for (size_t i = 0; i < plausible.arguments.size(); ++i) {
      for (const Argument& hostile : HostileArguments(plausible.function->parameters[i].kind)) {
        Call call = plausible;
        call.arguments[i] = hostile;
        Make(call);
      }
    }
  }

  /// Puts each hostile number into all real arguments at once.
  void AttackAllReals(Call call) {
    for (const Argument& hostile : HostileArguments(Parameter::Kind::Real)) {
      for (size_t i = 0; i < call.arguments.size(); ++i) {
        if (call.function->parameters[i].kind == Parameter::Kind::Real) call.arguments[i] = hostile;
      }
      Make(call);
    }
  }

 private:
  MessageLog messages_;
  std::vector<Answer> good_;
  double slowest_ = 0.0;
};

/// KALVOR_ROUNDS=1000 makes a long run of these tests.
int Rounds(int usual) {
  const char* rounds = std::getenv("KALVOR_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : usual;
}

TEST_F(Robustness, EveryExportWithstandsHostileArguments) {
  CallMaker maker(2);
  for (const Export& function : AllExports()) {
    SCOPED_TRACE(function.name);
    for (const bool populated : {false, true}) {
      Restart(populated);
      for (int round = 0; round < (populated ? Rounds(3) : 1); ++round) {
        const Call plausible = maker.Plausible(function);
        Make(plausible);
        Attack(plausible);
        AttackAllReals(plausible);
      }
      ExpectUnharmed();
    }
  }
}

TEST_F(Robustness, ARandomWalkOfCallsHarmsNothing) {
  constexpr int kCallsInAWalk = 1000;
  // The pure-fluid functions have no state, and are half of all.
  std::vector<Export> stateful = AllExports();
  std::erase_if(stateful, [](const Export& function) { return function.name.ends_with('C'); });

  for (int seed = 0; seed < Rounds(20); ++seed) {
    SCOPED_TRACE(seed);
    CallMaker maker(seed);
    Restart(true);
    for (int step = 0; step < kCallsInAWalk; ++step) {
      const Export& function = maker.OneOf(stateful);
      Call call = maker.Plausible(function);
      for (size_t i = 0; i < call.arguments.size(); ++i) {
        const auto& [name, kind] = function.parameters[i];
        if (maker.Below(25) == 0) call.arguments[i] = maker.OneOf(HostileArguments(kind));
        if (name == "NoEquip" && maker.Below(5) == 0) call.arguments[i] = static_cast<double>(maker.Below(25));
      }
      Make(call);
      // Without a populated workbook the walk would go nowhere.
      if (function.name.starts_with("KalvorWorkBook") && maker.Below(4) > 0) {
        Make({"KalvorWorkBookActivate_", {"Book"}});
        for (const Call& populating : PopulatingCalls()) Make(populating);
      }
    }
    ExpectUnharmed();
  }
}

}  // namespace
}  // namespace kalvor
