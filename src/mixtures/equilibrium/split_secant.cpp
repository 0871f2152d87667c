// The secant and the substitution by which a flash splits a mixture into two phases at a vapour fraction.

#include "mixtures/equilibrium/split_secant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/superheated_liquid.h"

namespace kalvor {

bool IsTrivial(const TComposition& feed, const PositionVector& K, double within) {
  return std::ranges::all_of(feed.Present(), [&](int i) { return std::abs(K[i] - 1.0) < within; });
}

namespace {

constexpr int kMaxSplitSteps = 200;
/// A secant that has turned back more often than this is circling a jump of its residual, not closing in on a root.
constexpr int kMaxTurns = 20;
/// The least that either phase holds during the secant search.
constexpr double kSmallestPhase = 1e-6;

/// Tells a secant that circles a jump of its residual from one that closes in on a root. Next to the critical point the
/// K values that one trial leaves to the next can carry the secant back and forth across such a jump, its residual
/// stepping from a few hundredths below zero to tenths above, and a few such circles can still end on a root beyond.
/// One that has kept crossing the jump with neither the smallest residual above zero nor that below shrinking for some
/// turns has found no root there, and waiting out the limit on its turns only repeats the same residuals.
class JumpWatch {
 public:
  JumpWatch(double tolerance, double f) : large_(kJumpResidual * tolerance) { Shrinks(f); }

  /// Takes the residual `f` of a step from one of `before`, with the secant's count of turns so far.
  bool Circles(double before, double f, int turns) {
    if (Shrinks(f)) lastShrink_ = turns;
    return Crosses(before, f) && turns - lastShrink_ >= kStagnantTurns;
  }

  /// Whether a step from the residual `before` to `f` crosses a jump: a change of sign, far from zero on both sides.
  bool Crosses(double before, double f) const {
    return before * f < 0.0 && std::min(std::abs(before), std::abs(f)) > large_;
  }

 private:
  static constexpr double kJumpResidual = 10.0;  // times the tolerance, on either side of the change of sign
  static constexpr double kShrink = 0.9;         // by which the smallest residual of a side must fall to count
  static constexpr int kStagnantTurns = 8;
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  struct Side {
    double least = kNone;  ///< the smallest residual of the side so far
    double mark = kNone;   ///< its value when it last shrank
  };

  bool Shrinks(double f) {
    Side& side = f > 0.0 ? above_ : below_;
    side.least = std::min(side.least, std::abs(f));
    if (!(side.least < kShrink * side.mark)) return false;
    side.mark = side.least;
    return true;
  }

  double large_;
  Side above_, below_;
  int lastShrink_ = 0;
};

/// Whether a run with the saturated liquid's coefficients circles where it cannot end on a split that stands. Where
/// they stand in for a trial liquid below its boiling pressure, the K values stay near 1, and the run's split stands
/// only if its liquid ends above that pressure. A run that gets there leaves the stand-in before its residual jumps,
/// or across the jump itself, where the liquid reaches its own root. A jump with the liquid below its boiling pressure
/// on both sides, and at every trial before, lies within the stand-in: the secant only circles it, and the run gives
/// way to the one with the saturated fugacities, as it would at the end of its turns.
class StandInWatch {
 public:
  StandInWatch(const TComposition& Liq, double p, double t) : p_(p), t_(t) { Takes(Liq); }

  /// Takes the trial liquid of a step, and whether the step `crossesJump`.
  bool AstrayAfter(const TComposition& Liq, bool crossesJump) {
    const bool astray = Takes(Liq) && crossesJump;
    if (astray) ++SaturatedLiquidStandIns;
    return astray;
  }

 private:
  bool Takes(const TComposition& Liq) {
    belowBoiling_ = belowBoiling_ && IsSuperheated(Liq, p_, t_);
    return belowBoiling_;
  }

  double p_, t_;
  bool belowBoiling_ = SaturatedLiquidCoefficients;
};

}  // namespace

/// The vapour fraction of the fluid, unless the secant ends on something other than an equilibrium. Where `bracket`
/// is given, it takes the trials on either side of the root.
std::optional<double> SecantSplit(const SplitSearch& search, const TComposition& feed, double p, double t,
                                  TComposition& Vap, TComposition& Liq, PositionVector& K, SplitBracket* bracket) {
  const auto estimate = [&] { return LimitToRange(0.01, 0.99, feed.xVapFunc(K, Vap, Liq)); };
  const auto residual = [&](double x) { return feed.DeterminekVec(Liq, Vap, p, t, x, K); };
  residual(estimate());
  const double start = estimate();
  Secant secant(residual, start, 1.001 * start);

  JumpWatch jump(search.tolerance, secant.F());
  StandInWatch standIn(Liq, p, t);
  int stalls = 0;
  int turns = 0;
  const auto within = [&](double tolerance) {
    return std::abs(secant.F()) < tolerance && secant.Steps() >= search.minSteps;
  };
  bool converged = false;
  bool circling = false;
  bool polished = false;
  // A polish within the tolerance turns back and forth about the root as the K values that each trial leaves to the
  // next settle, and is not held to the turns of a secant that circles. It can also fail to settle, carried back and
  // forth by slopes taken between trials whose K values have moved on (CO2 with 1 % N2 at 66.98 bar, 25.922 C), and
  // it keeps the trial of least residual, so that it leaves the split no worse than it found it.
  std::optional<SplitTrial> best;
  // Next to the critical point the K values that a trial leaves to the next can lie so far from settled after a long
  // way down that the trial's residual is no residual of its vapour fraction, and the secant took one within the
  // tolerance for the root: CH4 with 20 % C3H8 at 43 bar, -73.71 C, stopped on -2.5e-7 at 1.00 % of vapour, where the
  // residual is -2.8e-4 and its root lies at 0.76 %, h 0.35 kJ/kg above the state 0.001 K warmer (at 46 bar, -70.618 C,
  // 1.6 kJ/kg). A residual within the tolerance stands where another substitution at the same vapour fraction, on
  // copies of the phases, gives it again within the tolerance; otherwise the trial is taken again, and the search goes
  // on.
  const bool checksRepeat = NearCritical(feed, p, t);
  const auto repeats = [&](double x, double f) {
    if (!checksRepeat) return true;
    TComposition againVap = Vap, againLiq = Liq;
    PositionVector againK = K;
    const auto again = Attempt([&] { return feed.DeterminekVec(againLiq, againVap, p, t, x, againK); });
    return again && std::abs(*again - f) < search.tolerance;
  };
  while (!polished && !circling && stalls <= search.maxStalls && (converged || turns <= kMaxTurns) &&
         secant.Steps() < kMaxSplitSteps) {
    const double lowest = std::max(search.stepDown * secant.X(), kSmallestPhase);
    const double highest = std::min(search.stepUp * secant.X(), 1.0 - kSmallestPhase);
    const double proposal = secant.Proposal();
    const double next = LimitToRange(lowest, highest, proposal);
    const bool bounded = next != proposal;
    if ((next - secant.X()) * (secant.X() - secant.PreviousX()) < 0.0) ++turns;
    const double before = secant.F();
    secant.StepTo(next, search.noise);
    if (bracket != nullptr) bracket->Take(secant.X(), secant.F());
    if (secant.Step() < search.stall) ++stalls;
    converged = within(search.tolerance);
    if (converged && !repeats(secant.X(), secant.F())) {
      secant.Retreat(secant.X());
      converged = false;
    }
    const bool polishable = converged && search.polish != 0.0 && !(bounded && !search.stopsOnBoundedStep);
    if (polishable && !(best && !(std::abs(secant.F()) < std::abs(best->f))))
      best.emplace(SplitTrial{secant.X(), secant.F(), K, Vap, Liq});
    polished = converged &&
               (search.polish == 0.0 || (polishable && within(search.polish)) || secant.Steps() >= search.polishSteps);
    circling = !converged &&
               (jump.Circles(before, secant.F(), turns) || standIn.AstrayAfter(Liq, jump.Crosses(before, secant.F())));
  }

  if (best) {
    K = best->K;
    best->Vap.AssignTo(Vap);
    best->Liq.AssignTo(Liq);
  }
  const double x = best ? best->x : secant.X(), f = best ? best->f : secant.F();
  converged = converged || best;
  // The saturation points are Soave's and these fugacities Lee and Kesler's, so next to one the root can lie beyond it.
  const bool pressedToEnd = f > 0.0 ? x >= 1.0 - kSmallestPhase : x <= kSmallestPhase;
  if (!(converged || pressedToEnd) || IsTrivial(feed, K) || !CanBeLiquid(Liq, Vap, p, t)) return std::nullopt;
  return converged ? VapourHeld(x, f) : x;
}

namespace {

/// Of the vapour fraction, within which a step of the residual is pinned.
constexpr double kStepWidth = 1e-9;

/// The vapour fraction at which the residual steps across zero without coming within the tolerance of it, where the
/// secant and the chords close on neither side: a split in a step of the liquid's fugacity coefficients, where the
/// substitution of K settles on no set (`LiesInStepOfTheLiquid`), or a jump of the residual. Halving the bracket pins
/// the step; the phases are those of its last half.
template <class Residual>
std::optional<double> RootAtStep(const Residual& residual, const SplitBracket& bracket) {
  constexpr int kHalvings = 60;
  double below = bracket.Below().x, above = bracket.Above().x;
  double x = below;
  for (int half = 0; half < kHalvings && above - below > kStepWidth; ++half) {
    x = 0.5 * (below + above);
    const double f = residual(x);
    if (!(f == f)) return std::nullopt;
    (f > 0.0 ? below : above) = x;
  }
  if (!(above - below <= kStepWidth)) return std::nullopt;
  return x;
}

}  // namespace

/// The vapour fraction of the fluid by regula falsi between the trials of a secant that did not close on either side of
/// the root, unless it ends on something other than an equilibrium. Where the heaviest compound is a trace, as CO2 in
/// air, its K value is so small that the residual falls steeply to a pole just beyond a vapour fraction of 1, and the
/// secant, sent by the bounds of its step to the end of the range, takes its slope across that fall: its steps shrink
/// below the noise in which it renews the slope, and it creeps towards the root until its limit. Where the chords close
/// on neither side either, the split is pinned at the step of the residual, and `atStep` is set; where no split in a
/// step of the liquid can stand there (`LiesInStepOfTheLiquid`), nothing is.
std::optional<double> BracketedSplit(const SplitSearch& search, const TComposition& feed, double p, double t,
                                     const SplitBracket& bracket, TComposition& Vap, TComposition& Liq,
                                     PositionVector& K, bool& atStep) {
  constexpr int kMaxChords = 60;
  if (!bracket.Encloses()) return std::nullopt;
  double f = 0.0;
  const auto residual = [&](double x) { return f = feed.DeterminekVec(Liq, Vap, p, t, x, K); };
  // Chords that have closed onto a step of the residual without coming within the tolerance of zero find no root
  // there. Where the liquid's coefficients step by more than a split in the step can stand across, as where the bound
  // of a dissolved gas's solubility ends, the step is not pinned either: each further trial there is a substitution of
  // K that settles on no set, and CO2 with 30 % N2 at 7 to 12 bar spent two thirds of its flash on them before Soave's
  // split stood.
  double below = bracket.Below().x, above = bracket.Above().x, last = below;
  bool closedOnStep = false, noStandingStep = false;
  const auto chord = [&](double x) {
    if (!closedOnStep && !(above - below > kStepWidth)) {
      closedOnStep = true;
      noStandingStep = !LiesInStepOfTheLiquid(feed, p, t, last, Vap, Liq, search.largestStep);
    }
    if (noStandingStep) return std::numeric_limits<double>::quiet_NaN();
    last = x;
    const double r = residual(x);
    (r > 0.0 ? below : above) = x;
    return r;
  };
  auto x = IllinoisRoot(chord, bracket.Above().x, bracket.Above().f, bracket.Below().x, bracket.Below().f,
                        search.tolerance, kMaxChords);
  atStep = !x;
  if (noStandingStep) return std::nullopt;
  if (atStep) x = RootAtStep(residual, bracket);
  if (!x || IsTrivial(feed, K) || !CanBeLiquid(Liq, Vap, p, t)) return std::nullopt;
  return VapourHeld(*x, f);
}

/// The fluid's vapour fraction by successive substitution of the fugacities: Soave's where `soave` is on, else those
/// of the route.
double SubstitutionSplit(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq,
                         PositionVector& K, bool soave) {
  constexpr int kMaxPasses = 300;
  constexpr double kTolerance = 1e-6;
  const ScopedValue coefficients(SoaveSwitch, soave || SoaveSwitch);
  const auto split = [&] {
    const double x = feed.xVapFunc(K, Vap, Liq);
    feed.LVCompositions(K, Liq, x, Vap);
    return x;
  };
  double x = split();
  // Only the compounds present are compared, so only theirs are kept.
  PositionArray previous;
  // Only next to the critical point is the limit reached, and there the phases hardly differ.
  for (int pass = 0; pass < kMaxPasses && !IsTrivial(feed, K); ++pass) {
    for (const int i : feed.Present()) previous[i] = K[i];
    SetKValues(K, feed, {Liq.FugCoefs(MixPhase::Liquid, p, t), Vap.FugCoefs(MixPhase::Gas, p, t)}, Liq, Vap, p, t);
    x = split();
    if (std::ranges::all_of(feed.Present(), [&](int i) { return std::abs(K[i] - previous[i]) < kTolerance * K[i]; })) {
      break;
    }
  }
  return x;
}

}  // namespace kalvor
