#include "mixtures/equilibrium/two_phase.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/scoped_value.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/superheated_liquid.h"

namespace kalvor {
namespace {

constexpr int kMaxSplitSteps = 200;
/// A secant that has turned back more often than this is circling a jump of its residual, not closing in on a root.
constexpr int kMaxTurns = 20;
/// The least that either phase holds during the secant search.
constexpr double kSmallestPhase = 1e-6;

/// Whether all K values are so close to 1 that the two phases are one.
bool IsTrivial(const TComposition& feed, const PositionVector& K) {
  return std::ranges::all_of(feed.Present(), [&](int i) { return std::abs(K[i] - 1.0) < 0.01; });
}

/// The vapour fraction of the fluid, unless the secant ends on something other than an equilibrium.
std::optional<double> SecantSplit(const SplitSearch& search, const TComposition& feed, double p, double t,
                                  TComposition& Vap, TComposition& Liq, PositionVector& K) {
  const auto estimate = [&] { return LimitToRange(0.01, 0.99, feed.xVapFunc(K, Vap, Liq)); };
  const auto residual = [&](double x) { return feed.DeterminekVec(Liq, Vap, p, t, x, K); };
  residual(estimate());
  const double start = estimate();
  Secant secant(residual, start, 1.001 * start);

  int stalls = 0;
  int turns = 0;
  bool converged = false;
  while (!converged && stalls <= search.maxStalls && turns <= kMaxTurns && secant.Steps() < kMaxSplitSteps) {
    const double lowest = std::max(search.stepDown * secant.X(), kSmallestPhase);
    const double highest = std::min(search.stepUp * secant.X(), 1.0 - kSmallestPhase);
    const double next = LimitToRange(lowest, highest, secant.Proposal());
    if ((next - secant.X()) * (secant.X() - secant.PreviousX()) < 0.0) ++turns;
    secant.StepTo(next, search.noise);
    if (secant.Step() < search.stall) ++stalls;
    converged = std::abs(secant.F()) < search.tolerance && secant.Steps() >= search.minSteps;
  }

  // The saturation points are Soave's and these fugacities Lee and Kesler's, so next to one the root can lie beyond it.
  const bool pressedToEnd = secant.F() > 0.0 ? secant.X() >= 1.0 - kSmallestPhase : secant.X() <= kSmallestPhase;
  if (!(converged || pressedToEnd) || IsTrivial(feed, K) || !CanBeLiquid(Liq, Vap, p, t)) return std::nullopt;
  return secant.X();
}

/// The fluid's vapour fraction by successive substitution of Soave's fugacities.
double SoaveSplit(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq,
                  PositionVector& K) {
  constexpr int kMaxPasses = 300;
  constexpr double kTolerance = 1e-6;
  const ScopedValue soave(SoaveSwitch, true);
  const auto split = [&] {
    const double x = feed.xVapFunc(K, Vap, Liq);
    feed.LVCompositions(K, Liq, x, Vap);
    return x;
  };
  double x = split();
  // Only next to the critical point is the limit reached, and there the phases hardly differ.
  for (int pass = 0; pass < kMaxPasses && !IsTrivial(feed, K); ++pass) {
    const PositionVector previous = K;
    SetKValues(K, feed, {Liq.FugCoefs(MixPhase::Liquid, p, t), Vap.FugCoefs(MixPhase::Gas, p, t)}, Liq, Vap, p, t);
    x = split();
    if (std::ranges::all_of(feed.Present(), [&](int i) { return std::abs(K[i] - previous[i]) < kTolerance * K[i]; })) {
      break;
    }
  }
  return x;
}

double WithFuel(double xVapour, const TComposition& Vap, const TComposition& Liq) {
  return TComposition::xVapCleanToDirty(xVapour, Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
}

}  // namespace

double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K) {
  const auto split = [&] { return SecantSplit(search, feed, p, t, Vap, Liq, K); };
  const auto stands = [&](std::optional<double> x) { return x && !IsSuperheated(Liq, p, t); };
  const auto x = Attempt([&] { return SearchPastSuperheat(K, split, stands); }).value_or(std::nullopt);
  return x ? WithFuel(*x, Vap, Liq) : SplitWithoutEstimate(search, feed, p, t, Vap, Liq, K);
}

double SplitWithoutEstimate(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                            TComposition& Liq, PositionVector& K) {
  CopyToBothPhases(feed, Vap, Liq);
  K = WilsonKValues(feed, p, t);
  const double ideal = feed.xVapFuncRaoult(K);
  const double soave = SoaveSplit(feed, p, t, Vap, Liq, K);

  if (const bool trivial = IsTrivial(feed, K); trivial || soave == 0.0 || soave == 1.0) {
    CopyToBothPhases(feed, Vap, Liq);
    const PseudoCritical critical = feed.PseudoCriticals();
    const bool evaporates = trivial ? p < critical.pcMix && ideal > 0.5 : soave == 1.0;
    return evaporates || Kelvin(t) > critical.TcMix ? 1.0 : 0.0;
  }

  // From so close a start the secant seldom fails, and its result joins on to those of the neighbouring states.
  const PositionVector soaveK = K;
  const auto x = Attempt([&] { return SecantSplit(search, feed, p, t, Vap, Liq, K); }).value_or(std::nullopt);
  if (x) return WithFuel(*x, Vap, Liq);
  K = soaveK;
  feed.LVCompositions(K, Liq, soave, Vap);
  return WithFuel(soave, Vap, Liq);
}

double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap,
                        TComposition& Liq) {
  const double gas = xVapour > 0.0 ? Vap.FluidProp(MixPhase::Gas, property, p, t, Basis::PerKmol) : 0.0;
  const double liquid = xVapour < 1.0 ? Liq.FluidProp(MixPhase::Liquid, property, p, t, Basis::PerKmol) : 0.0;
  return xVapour * gas + (1.0 - xVapour) * liquid;
}

void CheckFlashPressure(double p, double t) {
  if (!(p >= kMinMixturePressure && p <= kMaxMixturePressure))
    CompositionError(CompositionFault::PressureOutOfRange, {p, t});
}

}  // namespace kalvor
