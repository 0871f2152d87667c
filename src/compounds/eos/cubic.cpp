#include "compounds/eos/cubic.h"

#include <algorithm>
#include <cmath>

#include "foundation/guarded_math.h"

namespace kalvor {

CubicRoots SolveRedlichKwong(double A, double B, double two27ths) {
  constexpr double kThird = 1.0 / 3.0;
  constexpr double kThirdOfATurn = 2.094395103;

  // Z = y + 1/3 reduces the equation to y^3 + p y + q = 0.
  const double linear = A - B - B * B;
  const double p = linear - kThird;
  const double q = linear / 3.0 - A * B - two27ths;
  const double qTerm = q * q / 4.0;
  const double pTerm = p * p * p / 27.0;
  const double discriminant = qTerm + pTerm;

  if (discriminant >= 0.0) {  // One real root, by Cardano's formula.
    const double root = std::sqrt(discriminant);
    const double Z = std::cbrt(-q / 2.0 + root) + std::cbrt(-q / 2.0 - root) + kThird;
    return {Z, Z};
  }

  const double angle = ACos(SqrRoot(qTerm / -pTerm)) / 3.0;
  const double radius = -Sign(q) * 2.0 * std::sqrt(-p / 3.0);
  const auto root = [=](int k) { return radius * std::cos(angle + k * kThirdOfATurn) + kThird; };
  const auto [smallest, largest] = std::minmax({root(0), root(1), root(2)});
  return {smallest, largest};
}

double RedlichKwongLiquidRoot(double A, double B, double estimate) {
  constexpr int kMaxSteps = 50;
  constexpr double kTolerance = 1.0e-13;  // relative

  // Where the cubic is concave, a step from either side of the root ends to the left of it, and the next ones close in.
  const double linear = A - B - B * B;
  double Z = std::max(estimate, B);
  for (int step = 1; step <= kMaxSteps; ++step) {
    const double residual = ((Z - 1.0) * Z + linear) * Z - A * B;
    const double slope = (3.0 * Z - 2.0) * Z + linear;
    const double change = DivDbl(residual, slope);
    Z -= change;
    if (!(std::abs(change) > kTolerance * Z)) break;
  }
  return Z;
}

double SoaveAlpha(double Tr, double omega) {
  const double m = 0.48 + 1.574 * omega - 0.176 * omega * omega;
  return Square(1.0 + m * (1.0 - SqrRoot(Tr)));
}

}  // namespace kalvor
