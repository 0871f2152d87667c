#include "mixtures/equilibrium/two_phase.h"

#include <algorithm>
#include <cmath>

#include "compounds/secant.h"
#include "foundation/error.h"

namespace kalvor {
namespace {

constexpr int kMaxSplitSteps = 200;
/// The least that either phase holds during the search.
constexpr double kSmallestPhase = 1e-6;

}  // namespace

DewAttempt AttemptDewPoint(TComposition& feed, double p, TComposition& Liq, PositionVector& K) {
  try {
    return {feed.TDewSoave(p, Liq, K), nullptr};
  } catch (const ESimError&) {
    Liq.Assign(feed);
    return {{}, std::current_exception()};
  }
}

double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K) {
  const auto estimate = [&] { return LimitToRange(0.01, 0.99, feed.xVapFunc(K, Vap, Liq)); };
  const auto residual = [&](double x) { return feed.DeterminekVec(Liq, Vap, p, t, x, K); };
  residual(estimate());
  const double start = estimate();
  Secant secant(residual, start, 1.001 * start);

  int stalls = 0;
  bool converged = false;
  while (!converged && stalls <= search.max_stalls && secant.Steps() <= kMaxSplitSteps) {
    const double lowest = std::max(search.step_down * secant.X(), kSmallestPhase);
    const double highest = std::min(search.step_up * secant.X(), 1.0 - kSmallestPhase);
    secant.StepTo(LimitToRange(lowest, highest, secant.Proposal()), search.noise);
    if (secant.Step() < search.stall) ++stalls;
    converged = std::abs(secant.F()) < search.tolerance && secant.Steps() >= search.min_steps;
  }
  if (!search.failure.empty()) GeneralIntRangeCheck(search.failure, secant.Steps(), 0, kMaxSplitSteps - 1);
  return TComposition::xVapCleanToDirty(secant.X(), Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
}

double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap,
                        TComposition& Liq) {
  return xVapour * Vap.FluidProp(MixPhase::Gas, property, p, t, Basis::PerKmol) +
         (1.0 - xVapour) * Liq.FluidProp(MixPhase::Liquid, property, p, t, Basis::PerKmol);
}

void CheckFlashPressure(double p, double t) {
  if (!(p <= kMaxMixturePressure)) CompositionError(CompositionFault::PressureOutOfRange, {p, t});
}

}  // namespace kalvor
