/*
 * Tests that a guarded call turns non-finite inputs, exceptions and a non-finite result into the
 * caller's error result, hands back the floating-point environment as it found it, and starts the
 * library without an explicit call.
 */
#include "worksheet/export_guard.h"

#include <cfenv>

#include "kalvor/kalvor.h"
#include "library/life_cycle.h"
#include "tests/support/errors.h"
#include "tests/support/variants.h"

namespace kalvor {
namespace {

double Fail() { throw ESimError("failed"); }

TEST(ExportGuard, TurnsEveryFailureIntoTheErrorResult) {
  volatile double zero = 0.0;
  EXPECT_EQ(Guarded(-1, {1.0, 2.0}, [] { return 3.0; }), 3);
  EXPECT_EQ(Guarded(-1, {1.0, kNaN}, [] { return 3.0; }), -1);
  EXPECT_EQ(Guarded(-1, {-kInfinity}, [] { return 3; }), -1);
  // The inputs are empty, so only the infinite quotient can cause the -1.
  EXPECT_EQ(Guarded(-1, {}, [&] { return 1.0 / zero; }), -1);
  EXPECT_EQ(Guarded(-1, {}, []() -> int { throw 5; }), -1);
  EXPECT_EQ(Guarded([] { return -2.0; }, {}, Fail), -2);
  // When the error callback throws as well, the result falls back to 0.
  EXPECT_EQ(Guarded(Fail, {}, Fail), 0);

  const auto textExport = [](KalvorVariant* result, double x) {
    const auto onError = [] { return "NON-EXISTENT"; };
    return GuardedVariant(result, onError, {x}, [] { return std::string("Air"); });
  };
  EXPECT_EQ(TextResult(textExport, 1.0), "Air");
  EXPECT_EQ(TextResult(textExport, kNaN), "NON-EXISTENT");
  EXPECT_EQ(textExport(nullptr, 1.0), nullptr);
}

TEST(ExportGuard, RoundsToNearestAndLeavesTheHostItsModeWithNoFlagRaised) {
  volatile double one = 1.0;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_UPWARD);
  const double third = Guarded(0, {}, [&] { return one / 3.0; });
  // Read before the next division, which is inexact and would raise a flag itself.
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  const volatile double hostsThird = one / 3.0;
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(third, 1.0 / 3.0);
  EXPECT_GT(hostsThird, third);
}

TEST(ExportGuard, StartsTheLibraryOnFirstUse) {
  SetToggleVar(2.5);
  SetToggleVar(kNaN);
  // The NaN was not stored: 2.5 is still there to be negated.
  EXPECT_EQ(Toggle(), -2.5);
  StopLibrary();
  EXPECT_EQ(Toggle(), -1);
  EXPECT_EQ(Toggle(), 1);
  EXPECT_EQ(IsDirty(), 0);
}

}  // namespace
}  // namespace kalvor
