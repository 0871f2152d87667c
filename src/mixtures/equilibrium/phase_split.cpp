// The vapour fraction and the two phases of a mixture whose K values are known (Rachford and Rice, 1952).
#include <algorithm>
#include <cmath>
#include <limits>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_tools.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

struct Residual {
  double value = 0.0, slope = 0.0;
};

/// The sum of y - x at the vapour fraction V. It falls with V, and has a pole at 1 / (1 - K) for each compound.
Residual RachfordRice(const TComposition& feed, const PositionVector& K, double V) {
  Residual sum;
  for (const int i : feed.Present()) {
    const double term = DivDbl(K[i] - 1.0, 1.0 + V * (K[i] - 1.0));
    sum.value += feed[i] * term;
    sum.slope -= feed[i] * term * term;
  }
  return sum;
}

/// The root between the two poles that enclose 0 to 1, by Newton's method. It lies outside 0 to 1 for a mixture that
/// has one phase.
double xCalcMethodEdmisterLee(const TComposition& feed, const PositionVector& K) {
  KALVOR_ROUTINE("TComposition.xVapFunc.xCalcMethodEdmisterLee");
  constexpr double kTolerance = 1e-7;
  constexpr int kMaxSteps = 50;
  // The root next to the pole of a mere trace lies closer to it than the residual can be resolved.
  constexpr double kPoleDistance = 1e-12;
  double V = 0.5;
  Residual F = RachfordRice(feed, K, V);
  if (std::abs(F.value) < kTolerance) return V;

  double KLowest = std::numeric_limits<double>::max();
  double KHighest = 0.0;
  for (const int i : feed.Present()) {
    KLowest = std::min(KLowest, K[i]);
    KHighest = std::max(KHighest, K[i]);
  }
  if (KLowest >= 1.0) return 1.0;
  if (KHighest <= 1.0) return 0.0;
  const double lowerPole = 1.0 / (1.0 - KHighest);
  const double upperPole = 1.0 / (1.0 - KLowest);
  const auto at = [&V](double pole) { return std::abs(V - pole) < kPoleDistance * std::max(1.0, std::abs(pole)); };

  int steps = 0;
  bool stalled = false;
  do {
    const double newton = V - DivDbl(F.value, F.slope);
    stalled = newton == V;
    V = newton <= lowerPole ? 0.5 * (V + lowerPole) : newton >= upperPole ? 0.5 * (V + upperPole) : newton;
    F = RachfordRice(feed, K, V);
  } while (++steps <= kMaxSteps && !(std::abs(F.value) < kTolerance || stalled || at(lowerPole) || at(upperPole)));
  GeneralIntRangeCheck("Too many iterations in xCalcMethodEdmisterLee routine", steps, 1, kMaxSteps);
  return V;
}

/// The sum of y, less 1, at the vapour fraction V. It is 0 at V = 1 as well as at the root that is sought.
double VapourSumResidual(const TComposition& feed, const PositionVector& K, double V) {
  double sum = -1.0;
  for (const int i : feed.Present()) sum += DivDbl(feed[i] * K[i], 1.0 - V + V * K[i]);
  return sum;
}

constexpr double kLeastVapourFraction = 1e-10;

}  // namespace

double TComposition::LVCompositions(const PositionVector& K, TComposition& Liq, double V, TComposition& Vap) const {
  KALVOR_ROUTINE("TComposition.LVCompositions");
  // Every compound stays present in both phases, so that it keeps its fugacity coefficients.
  double sumDifference = 0.0;
  for (const int i : Present()) {
    const double K_i = LimitToRange(kSmallestSplitK, kLargestSplitK, K[i]);
    const double x = DivDbl(Fractions[i], (K_i - 1.0) * V + 1.0);
    Liq[i] = std::max(x, kLeastPhaseFraction);
    Vap[i] = std::max(K_i * x, kLeastPhaseFraction);
    sumDifference += Vap[i] - Liq[i];
  }
  Liq.SelfNormalise();
  Vap.SelfNormalise();
  return sumDifference;
}

// V y + (1 - V) x = z for each compound before normalising, so V sum(y) + (1 - V) sum(x) = 1 and the normalised vapour
// holds V sum(y) = V (1 + (1 - V) residual) of the feed. Taken at V itself the phases miss the feed's compounds by up
// to V (1 - V) times the residual, which with enthalpies of formation of 1e5 to 1e6 kJ/kmol moves h by up to 0.9 kJ/kg;
// and as a search's last step changes from one temperature to the next, h steps where s, with its smaller absolute
// values, hardly does.
double VapourHeld(double V, double residual) { return V * (1.0 + (1.0 - V) * residual); }

double TComposition::xVapFunc(const PositionVector& K, TComposition& Vap, TComposition& Liq) const {
  KALVOR_ROUTINE("TComposition.xVapFunc");
  const double V = xCalcMethodEdmisterLee(*this, K);
  LVCompositions(K, Liq, V, Vap);
  return LimitToRange(0.0, 1.0, V);
}

double TComposition::xVapFuncRaoult(const PositionVector& K) const {
  KALVOR_ROUTINE("TComposition.xVapFuncRaoult");
  return LimitToRange(0.0, 1.0, xCalcMethodEdmisterLee(*this, K));
}

double TComposition::xVapFuncMix(const PositionVector& K, double V0) const {
  KALVOR_ROUTINE("TComposition.xVapFuncMix");
  constexpr double kTolerance = 1e-10;
  constexpr double kSlopeInterval = 1e-9;  // after a shorter step the slope is kept
  constexpr int kStepsBack = 10;
  constexpr int kMaxPasses = 51;
  const auto residual = [&](double V) { return VapourSumResidual(*this, K, V); };
  const double step = V0 / kStepsBack;
  if (BelowBubblePoint(K)) return step;

  // A start below the root keeps the secant away from the false one at V = 1.
  double start = V0;
  for (int n = 0; n < kStepsBack && residual(start) <= 0.0; ++n) start -= step;
  Secant search(residual, start, LimitToRange(1e-7, 1.1, 1.01 * start));
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    search.MoveWithinFactors(0.5, 2.0);
    if (std::abs(search.F()) < kTolerance) break;
    if (search.Step() > kSlopeInterval) search.RenewSlope();
  }
  return LimitToRange(kLeastVapourFraction, 1.0 - kLeastVapourFraction, search.X());
}

bool TComposition::BelowBubblePoint(const PositionVector& K) const { return VapourSumResidual(*this, K, 0.0) < 0.0; }

double TComposition::xVapFuncMixStepped(const PositionVector& K, double step) const {
  KALVOR_ROUTINE("TComposition.xVapFuncMixStepped");
  GeneralRangeCheck("Step in vapour fraction", step, 1e-7, 1.0);
  double V = kLeastVapourFraction;
  const int firstSign = Sign(VapourSumResidual(*this, K, V));
  do {
    V += step;
  } while (V <= 1.0 && Sign(VapourSumResidual(*this, K, V)) == firstSign);
  return V - 0.5 * step;
}

double TComposition::xVapCleanToDirty(double V, double fV, double fL) {
  KALVOR_ROUTINE("TComposition.xVapCleanToDirty");
  const double vapour = DivDbl(V, 1.0 - fV);
  const double liquid = DivDbl(1.0 - V, 1.0 - fL);
  return DivDbl(vapour, vapour + liquid);
}

}  // namespace kalvor
