/*
 * Checks the arithmetic functions that raise an error where the plain ones would give infinity or
 * NaN. The tests take each function to the last argument it accepts, then just past it or to NaN,
 * and finish with the clamping to a range.
 */
#include "foundation/guarded_math.h"

#include <numbers>

#include "tests/support/errors.h"

namespace kalvor {
namespace {

TEST(GuardedMath, ComputesUpToTheEdgeOfEachDomain) {
  // The divisor is subnormal but not zero, and the quotient of about 1e20 is finite.
  EXPECT_EQ(DivDbl(1e-300, 1e-320), 1e-300 / 1e-320);
  EXPECT_TRUE(std::isfinite(Expon(709)));
  EXPECT_EQ(Expon(-1000), 0);
  EXPECT_EQ(Power(0, -2), 0);
  EXPECT_NEAR(Power(8, 1.0 / 3), 2, 1e-15);
  EXPECT_EQ(PowInt(2, -3), 0.125);
  EXPECT_EQ(PowInt(0, 0), 1);
  EXPECT_EQ(SqrRoot(0), 0);
  EXPECT_EQ(ACos(1), 0);
  EXPECT_NEAR(ACos(0.5), std::numbers::pi / 3, 1e-15);
  // The coefficients rise from the constant: 1 + 10*2 + 100*4 + 1000*8 = 8421.
  EXPECT_EQ(CubicPolynomial(2, 1, 10, 100, 1000), 8421);
  EXPECT_EQ(Sign(0), 1);
}

TEST(GuardedMath, RaisesOutsideEachDomain) {
  EXPECT_RAISES(DivDbl(1, 0), "Nominator=                  1.00. Denominator=                 0.00.");
  // The very next double after 709 is refused, so the limit itself is included.
  EXPECT_RAISES(Expon(std::nextafter(709.0, 710.0)), "ERROR IN Expon FUNCTION");
  EXPECT_RAISES(PowInt(0, -1), "raised in routine: PowInt");
  EXPECT_RAISES(ACos(0), "ERROR IN DivDbl ROUTINE");
  EXPECT_RAISES(ELog(0), "ERROR IN ELog FUNCTION");
  EXPECT_RAISES(MaxOfDoubleArray({}), "INTEGER RANGE CHECK");
  // NaN compares false with everything, so a bare test for x < 0 would let it through.
  for (const double x : {-1.0, kNaN}) {
    EXPECT_RAISES(ELog(x), "ERROR IN ELog FUNCTION");
    EXPECT_RAISES(Log10(x), "ERROR IN Log10 FUNCTION");
    EXPECT_RAISES(SqrRoot(x), "ERROR IN SqrRoot FUNCTION");
    EXPECT_RAISES(Power(x, 2), "ERROR IN Power FUNCTION");
  }
}

TEST(GuardedMath, ClampsWithBoundsInEitherOrderAndNaNToTheLower) {
  EXPECT_EQ(LimitToRange(5, 1, 7), 5);
  EXPECT_EQ(LimitToRange(5, 1, 0), 1);
  EXPECT_EQ(LimitToRange(1, 5, 3), 3);
  EXPECT_EQ(LimitToRange(5, 1, kNaN), 1);
  EXPECT_EQ(LimitIntToRange(9, -2, -7), -2);
}

}  // namespace
}  // namespace kalvor
