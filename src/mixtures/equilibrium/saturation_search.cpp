#include "mixtures/equilibrium/saturation_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "compounds/secant.h"
#include "foundation/error.h"

namespace kalvor {
namespace {

struct Sample {
  double x, f;
  double apart = 0.0;  ///< the largest |ln K|: how far the incipient phase lies from the known one
};

constexpr double kFlatSlope = 1e-9;
constexpr double kAqueousTrivialSolution = 0.1;

/// The part of a secant step that a damped search takes.
double DampingAfter(int steps) { return steps > 30 ? 0.1 : steps > 20 ? 0.2 : steps > 10 ? 0.5 : 1.0; }

/// The next value of the variable x, when the secant points at `root`.
double NextTrial(const SaturationSearch& search, double x, double root, int steps) {
  if (search.kelvinStep > 0.0) return LimitKelvinStep(x, root, search.kelvinStep, search.kelvinStep);
  const double weight = search.damped ? DampingAfter(steps) : 1.0;
  const double limited = LimitToRange(search.stepDown * x, search.stepUp * x, weight * root + (1.0 - weight) * x);
  return std::min(limited, search.highestTrialPressure);
}

/// The points at which a search has evaluated its residual, which show whether a point within the tolerance agrees
/// with the order of a residual that rises with the variable.
class Evaluated {
 public:
  void Add(double x, double f, double apart) {
    if (count_ < kCapacity) points_[count_++] = {x, f, apart};
  }

  /// The largest distance between the phases over the points.
  double FarthestApart() const {
    double farthest = 0.0;
    for (int i = 0; i < count_; ++i) farthest = std::max(farthest, points_[i].apart);
    return farthest;
  }

  /// Whether another point contradicts a rising residual at x by more than `margin`: the residual already positive
  /// at a lower x (the root lies below that point, beyond x), or negative at a higher one.
  bool Contradicts(double x, double f, double margin) const {
    for (int i = 0; i < count_; ++i) {
      const auto [xi, fi, apart] = points_[i];
      if ((xi < x && fi > std::max(f, 0.0) + margin) || (xi > x && fi < std::min(f, 0.0) - margin)) return true;
    }
    return false;
  }

  /// Whether two other points bracket the root away from x. A residual that barely leaves 0 on one side of the root,
  /// as that of a gas of nearly one compound does just below its compound's line, lets a search that started on the
  /// root walk off and stop within the tolerance kelvins away.
  bool BracketsElsewhere(double x) const {
    const auto bracket = Bracket();
    return bracket && (x < (*bracket)[0].x || x > (*bracket)[1].x);
  }

  /// The closest points below and above the root, a negative residual at the lower x: nothing where none bracket it.
  std::optional<std::array<Sample, 2>> Bracket() const {
    Sample below{-kUnlimited, 0.0, 0.0}, above{kUnlimited, 0.0, 0.0};
    for (int i = 0; i < count_; ++i) {
      const Sample& point = points_[i];
      if (point.f < 0.0 && point.x > below.x) below = point;
      if (point.f > 0.0 && point.x < above.x) above = point;
    }
    if (!(below.x < above.x) || below.x == -kUnlimited || above.x == kUnlimited) return std::nullopt;
    return std::array{below, above};
  }

 private:
  static constexpr int kCapacity = 160;  // more than the steps of any search and of the bracket after it
  std::array<Sample, kCapacity> points_;
  int count_ = 0;
};

/// The part of the tolerance by which another point must contradict the order of the residual: more than the noise
/// of the incipient phase's iteration.
constexpr double kOrderMargin = 0.02;
constexpr int kBracketSteps = 40;

}  // namespace

SearchOutcome SearchSaturation(const SaturationSearch& search, SaturationPoint start, TComposition& Liq,
                               TComposition& Vap, const PositionVector* KStart, double ceiling) {
  const bool byPressure = search.sought == Sought::Pressure;
  SaturationPoint point = start;  // always the last one evaluated
  const auto evaluate = [&] {
    const IncipientPhase phase =
        IterateFugs(search.direction, Liq, Vap, point.p, point.t, search.fugacityTolerance, KStart);
    point.state = phase.state;
    return search.logarithmic ? ELog(phase.sum) : phase.sum - 1.0;
  };
  Evaluated evaluated;
  const auto apart = [&] {
    if (!search.risesWithVariable) return 0.0;
    return search.direction == Incipient::Liquid ? MostApart(Vap, Liq) : MostApart(Liq, Vap);
  };
  const auto residualAt = [&](double x) {
    (byPressure ? point.p : point.t) = byPressure ? x : CelsiusOfInverse(x);
    const double f = evaluate();
    if (search.risesWithVariable) evaluated.Add(x, f, apart());
    return f;
  };
  const auto ended = [&](PhaseState state) { return SaturationPoint{point.p, point.t, state}; };

  PhasesApart phases;
  if (search.settlesStart) {
    evaluate();
    phases.unsettled = apart();
  }
  const double first = byPressure ? start.p : InverseKelvin(start.t);
  const double firstResidual = evaluate();
  phases.start = apart();
  if (!search.settlesStart) phases.unsettled = phases.start;
  if (search.risesWithVariable) evaluated.Add(first, firstResidual, phases.start);
  const auto outcome = [&](SaturationPoint end, bool tooHot = false, bool collapsed = false) {
    phases.end = apart();
    phases.farthest = std::max(phases.unsettled, evaluated.FarthestApart());
    return SearchOutcome{end, tooHot, collapsed, phases, firstResidual};
  };
  Secant secant(residualAt, first, firstResidual, search.secondPoint * first);

  while (true) {
    const bool stalled = search.endsWhenStalled && secant.Steps() > 0 && secant.Step() <= search.noise;
    const bool flat = search.endsWhenFlat && std::abs(secant.Slope()) < kFlatSlope;
    if (stalled || flat) return outcome(ended(PhaseState::SinglePhase));

    const double next = NextTrial(search, secant.X(), secant.Proposal(), secant.Steps());
    if (!byPressure && CelsiusOfInverse(next) > ceiling) return outcome(ended(PhaseState::Supercritical), true);
    secant.StepTo(next, search.noise);

    if (byPressure ? point.p > search.highestPressure : point.t < search.lowestTemperature) {
      return outcome(ended(PhaseState::OutOfRange));
    }
    if (secant.Steps() > search.maxSteps) {
      if (!search.failure.empty()) {
        GeneralIntRangeCheck(search.failure, secant.Steps(), search.failureFloor, search.maxSteps);
      }
      return outcome(point);
    }
    if (std::abs(secant.F()) < search.tolerance && secant.Steps() >= search.minSteps) {
      const double margin = kOrderMargin * search.tolerance;
      if (!search.risesWithVariable) return outcome(point);
      if (search.refusesCollapse && apart() < kCollapsed * evaluated.FarthestApart()) {
        return outcome(ended(PhaseState::SinglePhase), false, true);
      }
      if (!evaluated.Contradicts(secant.X(), secant.F(), margin) && !evaluated.BracketsElsewhere(secant.X())) {
        return outcome(point);
      }
      // A dip of the residual or a walk away from the root: seek the root between the points that bracket it, or find
      // none.
      const auto bracket = evaluated.Bracket();
      const auto root = bracket ? IllinoisRoot(residualAt, (*bracket)[0].x, (*bracket)[0].f, (*bracket)[1].x,
                                               (*bracket)[1].f, search.tolerance, kBracketSteps)
                                : std::nullopt;
      return outcome(root ? point : ended(PhaseState::SinglePhase));
    }
    if (search.endsWithoutLiquid && point.state == PhaseState::Supercritical) return outcome(point);
  }
}

double MostApart(const TComposition& known, const TComposition& incipient) {
  double farthest = 0.0;
  for (const int i : known.Present()) {
    if (known[i] > 0.0 && incipient[i] > 0.0)
      farthest = std::max(farthest, std::abs(std::log(known[i] / incipient[i])));
  }
  return farthest;
}

SaturationPoint NoSaturationPoint(Sought sought, double given, PhaseState state) {
  return sought == Sought::Pressure ? SaturationPoint{0.0, given, state} : SaturationPoint{given, 0.0, state};
}

std::optional<SaturationPoint> PureSaturationPoint(const TComposition& mix, Sought sought, double given,
                                                   TComposition& incipient, PositionVector& K) {
  int position = 0;
  if (!mix.PureCompound(position)) return std::nullopt;
  SaturationPoint point = NoSaturationPoint(sought, given, PhaseState::Found);
  if (sought == Sought::Pressure) {
    point.p = TComposition::pSatPureLiq(position, point.state, given);
  } else {
    point.t = TComposition::TSatPureLiq(position, point.state, given);
  }
  K = {};
  K[position] = 1.0;
  incipient.Assign(mix);
  return point;
}

void EstimateIncipient(Incipient phase, const TComposition& known, const PositionVector& K, TComposition& incipient) {
  for (const int i : known.Present()) incipient[i] = phase == Incipient::Gas ? known[i] * K[i] : DivDbl(known[i], K[i]);
  incipient.SelfNormalise();
  // Normalising passes over a phase that is practically one compound.
  if (known.CondensablePresent && !incipient.CondensablePresent) incipient.DeterminePseudoCriticalProperties();
}

SaturationPoint ConcludeAqueous(const TComposition& mix, SaturationPoint point, const TComposition& Vap,
                                const TComposition& Liq, PositionVector& K) {
  const bool trivial = PhasesAlike(mix, FormKValues(mix, Vap, Liq, point.state, K), kAqueousTrivialSolution);
  if (trivial && point.state != PhaseState::OutOfRange) point.state = PhaseState::SinglePhase;
  return point;
}

}  // namespace kalvor
