/*
 * Solves for the composition of an incipient gas or liquid by deriving K values from fugacity
 * coefficients, applying them to the known phase and repeating until the sum settles. One object
 * per call refers to the caller's two phases and keeps the coefficients, the K values and the
 * running sum, so each step works on what the step before left there. Without electrolytes this is
 * a single loop. With them three searches are nested: ionic strength outermost, then pH, then the
 * K values at that pH. Both phases need coefficients before the first K values are formed.
 */
#include "mixtures/equilibrium/fugacity_iteration.h"

#include <cmath>

#include "compounds/switches.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/ph_bracket.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// A known and an incipient phase at one pressure and temperature.
class FugacityIteration {
 public:
  FugacityIteration(Incipient direction, TComposition& Liq, TComposition& Vap, double p, double t)
      : finds_gas_(direction == Incipient::Gas),
        Liq_(Liq),
        Vap_(Vap),
        known_(finds_gas_ ? Liq : Vap),
        incipient_(finds_gas_ ? Vap : Liq),
        p_(p),
        t_(t) {
    incipient_.AcceptSetOfPhaseModels(known_.PhaseModels);
  }

  // Both return the sum of the incipient phase.
  double IterateFugsNonElectrolytes(double tolerance, const PositionVector* KStart);
  double IterateFugsElectrolytes(const PositionVector* KStart);

 private:
  // Only the pH search passes a trial, which carries the pH in and the charge balance out.
  void EvaluateLiquid(TrialPH* trial = nullptr) { Liq_.FugCoefs(phi_.liquid, MixPhase::Liquid, p_, t_, trial); }
  void EvaluateGas() { Vap_.FugCoefs(phi_.gas, MixPhase::Gas, p_, t_); }
  void EvaluateIncipientPhase() { finds_gas_ ? EvaluateGas() : EvaluateLiquid(); }
  void StartFromKnownPhase(const PositionVector* KStart);
  /// Sets the K values from the fugacity coefficients, held between 1 / limit and limit.
  void UpdateKValues(double limit);
  /// Gives the incipient phase the composition that follows from the K values. Returns the relative change of its sum.
  double Substitute(const PositionVector& K);

  // Returns the slope of the charge balance from the bracket, not the pH; the composition and sum_
  // stay behind as results.
  double CalculatepH(const PHStart& start);
  /// Brings the gas into equilibrium with the liquid at a pH, and returns the liquid's charge balance.
  double SumElectro(TrialPH& trial, double pH);

  // Must stay declared ahead of known_ and incipient_, whose initialisers read it: members are
  // initialised in order of declaration.
  const bool finds_gas_;
  TComposition& Liq_;
  TComposition& Vap_;
  TComposition& known_;
  TComposition& incipient_;
  const double p_, t_;
  FugacityCoefficients phi_;
  PositionVector K_;
  // Taken before normalisation. Starting from 0 makes the first relative change 1, so one pass
  // cannot count as converged at a tolerance below 1.
  double sum_ = 0.0;
};

void FugacityIteration::StartFromKnownPhase(const PositionVector* KStart) {
  finds_gas_ ? EvaluateLiquid() : EvaluateGas();
  // KStart has no effect when the liquid is incipient.
  if (finds_gas_ && KStart != nullptr) {
    for (const int i : Liq_.Present()) Vap_[i] = Liq_[i] * (*KStart)[i];
    Vap_.SelfNormalise();
  }
  known_.CountComp();
}

void FugacityIteration::UpdateKValues(double limit) {
  SetKValues(K_, known_, phi_, Liq_, Vap_, p_, t_);
  // Keeps one extreme coefficient ratio from swamping the sum or, for an incipient liquid, from
  // dividing by a vanishing K.
  for (const int i : known_.Present()) K_[i] = LimitToRange(1.0 / limit, limit, K_[i]);
}

double FugacityIteration::Substitute(const PositionVector& K) {
  const double previous = sum_;
  sum_ = 0.0;
  for (const int i : known_.Present()) {
    // K is gas over liquid, hence the division for a liquid. Known fractions 0.4 and 0.6 with K of
    // 2 and 0.5 give a gas sum of 0.8 + 0.3 = 1.1, but a liquid sum of 0.2 + 1.2 = 1.4.
    incipient_[i] = finds_gas_ ? known_[i] * K[i] : known_[i] / K[i];
    sum_ += incipient_[i];
  }
  incipient_.SelfNormalise();
  return std::abs(DivDbl(previous - sum_, sum_));
}

double FugacityIteration::IterateFugsNonElectrolytes(double tolerance, const PositionVector* KStart) {
  KALVOR_ROUTINE("IterateFugs.IterateFugsNonElectrolytes");
  constexpr double kLargestK = 1e8;
  constexpr int kUndampedPasses = 10;
  constexpr int kMaxPasses = 199;
  // Among permanent gases the coefficients of the estimate serve throughout. An aqueous liquid needs this evaluation in
  // any case, because it keeps the activity coefficients that it has with its solutes dissociated.
  const bool followsComposition = known_.CondensablePresent || SoaveSwitch;
  // Has to precede the switch to the non-electrolyte route below, or the liquid would be evaluated
  // as undissociated here too.
  if (!followsComposition || (!finds_gas_ && OnAqueousRoute())) EvaluateIncipientPhase();
  const ScopedValue undissociated(NonElectrolyteRoute, NonElectrolyteRoute || !finds_gas_);
  StartFromKnownPhase(KStart);

  KValueHistory history(known_);
  int pass = 0;
  double change = 0.0;
  do {
    ++pass;
    if (followsComposition) EvaluateIncipientPhase();
    UpdateKValues(kLargestK);
    history.Add(K_);
    // From pass 11 on, the mean from the history replaces the latest K values, which damps an
    // iteration that swings between compositions.
    change = pass <= kUndampedPasses ? Substitute(K_) : Substitute(history.Mean());
    incipient_.DeterminePseudoCriticalProperties();
  } while (pass <= kMaxPasses && !(change < tolerance));
  GeneralRangeCheck("Too many iterations in Iteratefugs routine.", pass, 1.0, kMaxPasses);
  return sum_;
}

double FugacityIteration::IterateFugsElectrolytes(const PositionVector* KStart) {
  KALVOR_ROUTINE("IterateFugs.IterateFugsElectrolytes");
  constexpr int kMaxPasses = 25;
  constexpr int kReportedLimit = 16;
  // Only a gas is sought on this path. Its coefficients are computed once, from the estimate as it
  // came in, and held through the whole search; SumElectro renews just the liquid's.
  EvaluateGas();
  StartFromKnownPhase(KStart);
  const auto findPH = [this](const PHStart& start) { return CalculatepH(start); };
  const int passes = TAqueousModel::IterateIonicStrength(Liq_, p_, Kelvin(t_), kMaxPasses, kRoughIonicStrength, findPH);
  // The limit of 25 decides, so 17 to 25 passes are accepted although the check is given 16 as its
  // upper bound.
  if (passes > kMaxPasses) {
    GeneralIntRangeCheck("Too many iteration in determining ionic strength", passes, 1, kReportedLimit);
  }
  return sum_;
}

double FugacityIteration::CalculatepH(const PHStart& start) {
  KALVOR_ROUTINE("IterateFugs.IterateFugsElectrolytes.CalculatepH");
  constexpr double kHighestPH = 20.0;
  constexpr double kTolerance = 1e-4;
  constexpr int kMaxSteps = 100;
  TrialPH trial;
  PHBracket bracket([&](double pH) { return SumElectro(trial, pH); }, start);
  // The bracket's function holds the trial by reference, so evaluations made by Widen and Narrow
  // see this setting.
  trial.reuse = true;
  int steps = 0;
  for (; !bracket.EnclosesRoot(); ++steps) {
    bracket.Widen();
    // Both ends are checked after each widening, as this loop has no step limit of its own.
    GeneralRangeCheck("pH out of range", bracket.Upper(), -5.0, kHighestPH);
    GeneralRangeCheck("pH out of range", bracket.Lower(), -5.0, kHighestPH);
  }
  bracket.Narrow();
  double balance = 0.0;
  do {
    balance = bracket.Narrow().balance;
  } while (++steps <= kMaxSteps && !(std::abs(balance) < kTolerance));
  GeneralIntRangeCheck("Too many iterations in determining pH-value", steps, 1, kMaxSteps);
  return bracket.Slope();
}

double FugacityIteration::SumElectro(TrialPH& trial, double pH) {
  KALVOR_ROUTINE("IterateFugs.IterateFugsElectrolytes.SumElectro");
  constexpr double kLargestK = 1e6;
  constexpr double kTolerance = 1e-12;
  constexpr int kMaxPasses = 100;
  trial.pH = pH;
  // Forgets the sum of the previous pH, which could otherwise match the first new one and end the
  // loop after one pass.
  sum_ = 0.0;
  int passes = 0;
  double change = 0.0;
  do {
    EvaluateLiquid(&trial);
    UpdateKValues(kLargestK);
    change = Substitute(K_);
  } while (++passes <= kMaxPasses && !(change < kTolerance));
  GeneralIntRangeCheck("Too many iterations in determining K-values", passes, 1, kMaxPasses);
  // Belongs to the liquid evaluation of the last pass.
  return trial.chargeBalance;
}

}  // namespace

IncipientPhase IterateFugs(Incipient direction, TComposition& Liq, TComposition& Vap, double p, double t,
                           double tolerance, const PositionVector* KStart) {
  KALVOR_ROUTINE("IterateFugs");
  FugacityIteration iteration(direction, Liq, Vap, p, t);
  // An incipient liquid takes the non-electrolyte loop even on the aqueous route, and its state
  // stays Found.
  if (direction == Incipient::Liquid) return {iteration.IterateFugsNonElectrolytes(tolerance, KStart)};

  const bool electrolytes = OnAqueousRoute() && !NonElectrolyteRoute && HasElectrolytes(Liq, kElectrolyteTrace);
  // The electrolyte search works to its own fixed tolerances, so the caller's tolerance does not
  // reach it.
  const double sum = electrolytes ? iteration.IterateFugsElectrolytes(KStart)
                                  : iteration.IterateFugsNonElectrolytes(tolerance, KStart);
  const bool noLiquid = Liq.LiquidModelInUse().LiquidAboveCritical(Liq, Kelvin(t));
  return {sum, noLiquid ? PhaseState::Supercritical : PhaseState::Found};
}

}  // namespace kalvor
