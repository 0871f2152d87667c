#include "mixtures/equilibrium/saturation_search.h"

#include <algorithm>
#include <cmath>

#include "compounds/secant.h"
#include "foundation/error.h"

namespace kalvor {
namespace {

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
  const auto residualAt = [&](double x) {
    (byPressure ? point.p : point.t) = byPressure ? x : CelsiusOfInverse(x);
    return evaluate();
  };
  const auto ended = [&](PhaseState state) { return SaturationPoint{point.p, point.t, state}; };

  if (search.settlesStart) evaluate();
  const double first = byPressure ? start.p : InverseKelvin(start.t);
  const double firstResidual = evaluate();
  Secant secant(residualAt, first, firstResidual, search.secondPoint * first);

  while (true) {
    const bool stalled = search.endsWhenStalled && secant.Steps() > 0 && secant.Step() <= search.noise;
    const bool flat = search.endsWhenFlat && std::abs(secant.Slope()) < kFlatSlope;
    if (stalled || flat) return {ended(PhaseState::SinglePhase)};

    const double next = NextTrial(search, secant.X(), secant.Proposal(), secant.Steps());
    if (!byPressure && CelsiusOfInverse(next) > ceiling) return {ended(PhaseState::Supercritical), true};
    secant.StepTo(next, search.noise);

    if (byPressure ? point.p > search.highestPressure : point.t < search.lowestTemperature) {
      return {ended(PhaseState::OutOfRange)};
    }
    if (secant.Steps() > search.maxSteps) {
      if (!search.failure.empty()) {
        GeneralIntRangeCheck(search.failure, secant.Steps(), search.failureFloor, search.maxSteps);
      }
      return {point};
    }
    if (std::abs(secant.F()) < search.tolerance && secant.Steps() >= search.minSteps) return {point};
    if (search.endsWithoutLiquid && point.state == PhaseState::Supercritical) return {point};
  }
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
