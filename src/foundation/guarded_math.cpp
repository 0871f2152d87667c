/*
 * Builds the errors behind the guarded functions and computes the few results that are not inline.
 * The header's inline tests run first, and a refused argument ends in a refusal function, which
 * throws ESimError. The refusal functions open no frame, so the call trace still names the routine
 * that asked. PowInt and ACos rely on the same guards for their own divisions and roots.
 */
#include "foundation/guarded_math.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "foundation/error.h"

namespace kalvor {
KALVOR_UNIT("MATHLIB");

namespace {

// Six decimals are printed, so a refused argument such as -1e-9 reads as zero in the error.
std::string ArgumentLine(double x) { return Format("Value of argument: %20.6f.", x); }

[[noreturn]] void RefuseArgument(std::string_view title, std::string_view reason, double x) {
  throw ESimError(title, {reason, ArgumentLine(x), "", ""});
}

// std::ranges::max and min need at least one element, so the count is checked before the span is
// passed on.
template <class T>
std::span<const T> NotEmpty(std::span<const T> values) {
  GeneralIntRangeCheck("Number of array elements", static_cast<int>(values.size()), 1, INT_MAX);
  return values;
}

}  // namespace

void refusal::OfDivDbl(double numerator, double denominator) {
  throw ESimError(
      "ERROR IN DivDbl ROUTINE",
      {"Nominator underflow.", Format("Nominator=  %20f. Denominator= %20f.", numerator, denominator), "", ""});
}

void refusal::OfELog(double x) {
  RefuseArgument("ERROR IN ELog FUNCTION", "Negative or zero argument in ELog function.", x);
}

void refusal::OfLog10(double x) {
  RefuseArgument("ERROR IN Log10 FUNCTION", "Negative or zero argument in 10Log function.", x);
}

void refusal::OfExpon(double x) {
  RefuseArgument("ERROR IN Expon FUNCTION", "Argument in Expon function out of bounds x>709)", x);
}

void refusal::OfSqrRoot(double x) {
  RefuseArgument("ERROR IN SqrRoot FUNCTION", "Negative argument in SqrRoot function.", x);
}

void refusal::OfPower(double base, double exponent) {
  throw ESimError("ERROR IN Power FUNCTION", {"Negative argument in real power function.", ArgumentLine(base),
                                              Format("Value of exponent: %20.6f.", exponent), "", ""});
}

double PowInt(double x, int n) {
  KALVOR_ROUTINE("PowInt");
  double product = 1.0;
  // Widening to 64 bits before std::abs keeps n = INT_MIN from overflowing. For x = 2 and n = -3
  // the product is 8 and the result 0.125; n = 0 gives 1.
  for (int64_t factors = std::abs(int64_t{n}); factors > 0; --factors) product *= x;
  return n < 0 ? DivDbl(1.0, product) : product;
}

double ACos(double x) {
  KALVOR_ROUTINE("ACos");
  // The angle comes from its tangent: x = 0.5 gives atan(0.866 / 0.5) = 1.047. An x of 0 raises in
  // DivDbl, one above 1 in SqrRoot.
  return std::atan(DivDbl(SqrRoot(1.0 - x * x), x));
}

int MaxOfIntArray(std::span<const int> values) { return std::ranges::max(NotEmpty(values)); }
int MinOfIntArray(std::span<const int> values) { return std::ranges::min(NotEmpty(values)); }
double MaxOfDoubleArray(std::span<const double> values) { return std::ranges::max(NotEmpty(values)); }
double MinOfDoubleArray(std::span<const double> values) { return std::ranges::min(NotEmpty(values)); }

}  // namespace kalvor
