#include "mixtures/equilibrium/split_equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// By how much ln f of a compound may differ between the two phases of a split that stands. Where the secant has
/// closed in on an equilibrium its phases leave about a thousandth at most, as the K values of its last trial settle.
constexpr double kUnequalFugacity = 5e-3;

/// Whether the K values of the phases are settled on their fugacity coefficients: then ln f differs between the phases
/// by one amount for every compound, that of phases whose fractions sum to other than 1 off the root.
bool Settled(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  const PositionVector gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  const PositionVector liquid = Liq.FugCoefs(MixPhase::Liquid, p, t);
  double least = std::numeric_limits<double>::infinity(), most = -least;
  for (const int i : feed.Present()) {
    const double apart = ELog(Vap[i] * gas[i]) - ELog(Liq[i] * liquid[i]);
    least = std::min(least, apart);
    most = std::max(most, apart);
  }
  return most - least < kUnequalFugacity;
}

/// Of ln K of a compound, the most by which the liquid's coefficients step between the two sides of a step.
constexpr double kLargestStep = 0.25;

/// Whether the substitution of K at the split's own vapour fraction x swings, pass by pass, between sets of K across a
/// step of the liquid's fugacity coefficients, so that no set at x settles. The liquid of CO2 with 30 % N2 at
/// 40 bar steps as its N2 crosses 2.6 %, from a coefficient of N2 of 12.4 on the lean side to 14.7 on the rich (ln K by
/// 0.17), and the richer liquid has the larger K of N2, which makes the liquid leaner: from -13.4 C up to the split
/// that settles at -12.7 C every pass threw the liquid across the step, in cycles of two or three passes, for vapour
/// fractions from 0.83 to 0.99, far wider than the window of `LiesInStepOfTheLiquid`. The secant's split, the mean of
/// the last passes, has its liquid on the step and joins the equilibria beyond it on either side, while Soave's split,
/// 7 % more vapour, stood in below Soave's dew point, h 25 kJ/kg above them, and above it the gas, 22 kJ/kg above them.
bool SwingsAcrossStep(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                      const TComposition& Liq) {
  constexpr int kPasses = 24;
  constexpr int kWatched = 12;  // the last passes, over which the swing of each K is measured
  const auto swings = Attempt([&] {
    TComposition passVap = Vap, passLiq = Liq;
    PositionVector K{}, lowest{}, highest{};
    for (const int i : feed.Present()) {
      lowest[i] = std::numeric_limits<double>::infinity();
      highest[i] = -lowest[i];
    }
    for (int pass = 1; pass <= kPasses; ++pass) {
      SetKValues(K, feed, {passLiq.FugCoefs(MixPhase::Liquid, p, t), passVap.FugCoefs(MixPhase::Gas, p, t)}, passLiq,
                 passVap, p, t);
      feed.LVCompositions(K, passLiq, x, passVap);
      if (pass <= kPasses - kWatched) continue;
      for (const int i : feed.Present()) {
        lowest[i] = std::min(lowest[i], ELog(K[i]));
        highest[i] = std::max(highest[i], ELog(K[i]));
      }
    }
    double widest = 0.0;
    for (const int i : feed.Present()) widest = std::max(widest, highest[i] - lowest[i]);
    return widest > kUnequalFugacity && widest < kLargestStep;
  });
  return swings.value_or(false);
}

}  // namespace

/// Whether each compound has one fugacity in both phases of a split, as at equilibrium. The K values that a trial of
/// the secant substitutes at a fixed vapour fraction can swing from one pass to the next where the liquid loses a root
/// of its equation, and the mean of the last passes, which damps them, comes to rest where no pass does: its phases
/// are no equilibrium, though the secant's residual on them is within its tolerance. CO2 with 30 % N2 at 7.5 bar and
/// -129.85 C, where the K of N2 swung between 8.9 and 73, split so into 17.0 % of vapour by mass, ln f of N2 1.4 apart
/// in the phases, against 21.1 % a twentieth of a kelvin warmer, and h fell by 1.5 kJ/kg. Next to the critical point,
/// where the phases differ little and the substitution settles slowly, a split is judged by its Gibbs energy instead
/// (`StandingSplit`): CO2 with 30 % N2 at 110 bar has splits of 73 to 80 % vapour with ln f up to 1.4 % apart.
bool HoldsEquilibrium(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  if (NearCritical(feed, p, t)) return true;
  const PositionVector gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  const PositionVector liquid = Liq.FugCoefs(MixPhase::Liquid, p, t);
  return std::ranges::all_of(feed.Present(), [&](int i) {
    return std::abs(ELog(Vap[i] * gas[i]) - ELog(Liq[i] * liquid[i])) < kUnequalFugacity;
  });
}

/// Whether the split at x lies in a step of the liquid's fugacity coefficients, between equilibria of the model close
/// by on either side. The liquid of the natural gas at 15 bar steps, as its composition crosses a surface, from a
/// coefficient of N2 of 9.30 to one of 8.28 (ln K by 0.12); at -108.75 C the substitution of K at a vapour fraction of
/// 45.92 to 46.17 % finds no set that it settles on, and the residual steps across zero from +7e-3 to -1e-3 over that
/// window. The secant's split there, the mean of the last passes, joins the equilibria that the model has beyond the
/// step at -108.70 C and warmer, with dh = T ds, while Soave's split, which stood over 0.4 K, lay 11 kJ/kg above them.
/// Where the liquid loses a root instead, as CO2 with 30 % N2 at 7 and 7.5 bar, the substitution settles nowhere near
/// the split, or its K values on the two sides differ by a factor of several.
bool LiesInStepOfTheLiquid(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                           const TComposition& Liq) {
  constexpr double kStepWindow = 0.005;  // of the vapour fraction, on either side of the split
  if (!(x > kStepWindow && x < 1.0 - kStepWindow)) return false;
  std::array<PositionVector, 2> K{};
  for (int n = 0; n < 2; ++n) {
    const double side = n == 0 ? -1.0 : 1.0;
    const auto settles = Attempt([&] {
      TComposition sideVap = Vap, sideLiq = Liq;
      const double f = feed.DeterminekVec(sideLiq, sideVap, p, t, x + side * kStepWindow, K[n]);
      return side * f < 0.0 && Settled(feed, p, t, sideVap, sideLiq);
    });
    // Where the split lies at the edge of the swing, it is the side beyond the edge that swings.
    if (!settles.value_or(false))
      return SwingsAcrossStep(feed, p, t, x, Vap, Liq) ||
             SwingsAcrossStep(feed, p, t, x + side * kStepWindow, Vap, Liq);
  }
  return std::ranges::all_of(feed.Present(), [&](int i) { return std::abs(ELog(K[0][i] / K[1][i])) < kLargestStep; });
}

}  // namespace kalvor
