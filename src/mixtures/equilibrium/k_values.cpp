// The K values of a mixture that is split at a given vapour fraction.
#include "mixtures/equilibrium/k_values.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/switches.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"
#include "mixtures/models/aqueous_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// Steps the pH up from `start` until the liquid's charge balance changes sign, then again from the last point before
/// that with a quarter of the step, and so on. Returns the liquid's fugacity coefficients at the last pH tried.
PositionVector SubLoop(TComposition& Liq, double p, double t, double start, double step) {
  KALVOR_ROUTINE("TComposition.DeterminekVec_pH.DeterminepH.SubLoop");
  constexpr double kTolerance = 1e-4;
  constexpr int kMaxSteps = 50;
  constexpr int kMaxRefinements = 20;
  TrialPH trial;
  PositionVector phi;
  const auto chargeBalance = [&](double pH) {
    trial.pH = pH;
    phi = Liq.FugCoefs(MixPhase::Liquid, p, t, &trial);
    trial.reuse = true;
    return trial.chargeBalance;
  };

  double pH = start;
  double balance = chargeBalance(pH);
  for (int refinement = 1; refinement <= kMaxRefinements; ++refinement, step /= 4.0) {
    int steps = 1;
    for (; steps <= kMaxSteps; ++steps) {
      const double next = chargeBalance(pH + step);
      if (next == 0.0) return phi;
      if (balance * next < 0.0) break;
      pH += step;
      balance = next;
    }
    GeneralIntRangeCheck("Too many iterations in determining pH", steps, 1, kMaxSteps);
    if (std::abs(balance) < kTolerance) break;
  }
  return phi;
}

/// One substitution, with the liquid at the pH and the ionic strength that belong to its present composition.
void DeterminepH(const TComposition& feed, TComposition& Liq, TComposition& Vap, double p, double t, double V,
                 PositionVector& K) {
  KALVOR_ROUTINE("TComposition.DeterminekVec_pH.DeterminepH");
  constexpr int kMaxPasses = 16;
  // Its scan only rises: after the first pass it starts this far below the last pH, in these steps.
  constexpr double kLookBack = 7.0, kFineStep = 2.0;
  FugacityCoefficients phi;
  const auto findPH = [&](const PHStart& start) {
    phi.liquid = start.fromBelow ? SubLoop(Liq, p, t, start.pH, start.step)
                                 : SubLoop(Liq, p, t, start.pH - kLookBack, kFineStep);
    return 0.0;
  };
  const int passes = TAqueousModel::IterateIonicStrength(Liq, p, Kelvin(t), kMaxPasses, kRoughIonicStrength, findPH);
  GeneralIntRangeCheck("Too many iterations in determining ionic strength", passes, 1, kMaxPasses);
  phi.gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  SetKValues(K, feed, phi, Liq, Vap, p, t);
  feed.LVCompositions(K, Liq, V, Vap);
}

// The condensate's fugacity rests on the steam tables and that of the vapour on the gas model, whose steam is more
// nearly ideal than the tables'. Over a gas rich in steam the two do not meet, and would have the gas hold less water
// than the vapour pressure of the solution allows, so that it condensed above the boiling point of water.
void LetTheGasHoldTheVapourPressure(PositionVector& K, const TComposition& feed, TComposition& Liq, double p,
                                    double t) {
  if (!OnAqueousRoute() || Thermodynamics == Thermo::IdealGas || !(feed[id::kH2O] > 0.0)) return;
  PhaseState state = PhaseState::Found;
  const double pSaturated = Liq.LiquidModelInUse().pSatPureLiq(id::kH2O, state, Kelvin(t));
  if (state != PhaseState::Found) return;
  K[id::kH2O] = std::max(K[id::kH2O], DivDbl(pSaturated * Liq.Aqueous().Gamma[aq::kH2O], p));
}

}  // namespace

bool HasElectrolytes(const TComposition& mix, double trace) {
  const auto has = [&](int compound) { return mix[compound] > trace; };
  const bool acidGas = has(id::kCO2) || has(id::kH2S) || has(id::kSO2);
  return (acidGas && has(id::kNH3)) || has(id::kHCl) || has(id::kSO3) || has(id::kNaOH);
}

void SetKValues(PositionVector& K, const TComposition& feed, const FugacityCoefficients& phi, TComposition& Liq,
                const TComposition& Vap, double p, double t) {
  for (const int i : feed.Present()) K[i] = DivDbl(phi.liquid[i], phi.gas[i]);
  LetTheGasHoldTheVapourPressure(K, feed, Liq, p, t);
  if (Thermodynamics != Thermo::DefaultThermo && Thermodynamics != Thermo::IdealGas) return;
  const double waterFugacity = Vap[id::kH2O] * p * phi.gas[id::kH2O];
  for (const int i : feed.Present()) {
    if (CompoundAt(i).SolubleGas) K[i] *= Liq.LiquidModelInUse().MolalityFactor(Liq, i, Kelvin(t), waterFugacity);
  }
}

// Only the compounds of the feed are kept and read, each pass in the same order.
void KValueHistory::Add(const PositionVector& K) {
  PositionArray& entry = entries_[passes_++ % kDepth];
  for (const int i : feed_.Present()) entry[i] = K[i];
}

const PositionVector& KValueHistory::Mean() {
  const int count = std::min(passes_, kDepth);
  for (const int i : feed_.Present()) {
    double sum = 0.0;
    for (int n = 0; n < count; ++n) sum += entries_[n][i];
    mean_[i] = sum / count;
  }
  return mean_;
}

double TComposition::DeterminekVec(TComposition& Liq, TComposition& Vap, double p, double t, double V,
                                   PositionVector& K, TrialPH* trial, int maxPasses) const {
  KALVOR_ROUTINE("TComposition.DeterminekVec");
  constexpr double kTolerance = 1e-6;
  constexpr int kUndampedPasses = 5;
  K = {};
  if (CondensablePresent) {
    for (TComposition* phase : {&Liq, &Vap}) {
      phase->CountComp();
      phase->DeterminePseudoCriticalProperties();
    }
  }
  KValueHistory history(*this);
  double sumDifference = 0.0;
  FugacityCoefficients phi;  // filled afresh by each pass
  for (int pass = 1; pass <= maxPasses; ++pass) {
    Liq.FugCoefs(phi.liquid, MixPhase::Liquid, p, t, trial);
    Vap.FugCoefs(phi.gas, MixPhase::Gas, p, t, trial);
    SetKValues(K, *this, phi, Liq, Vap, p, t);
    history.Add(K);
    const double previous = sumDifference;
    sumDifference = LVCompositions(pass <= kUndampedPasses ? K : history.Mean(), Liq, V, Vap);
    if (std::abs(sumDifference - previous) < kTolerance) break;
  }
  return sumDifference;
}

void TComposition::DeterminekVec_pH(TComposition& Liq, TComposition& Vap, double p, double t, double V,
                                    PositionVector& K, int passes) const {
  KALVOR_ROUTINE("TComposition.DeterminekVec_pH");
  if (Thermodynamics == Thermo::EquationOfState || NonElectrolyteRoute || !HasElectrolytes(*this, kElectrolyteTrace)) {
    DeterminekVec(Liq, Vap, p, t, V, K);
    return;
  }
  K = {};
  for (int pass = 0; pass < passes; ++pass) DeterminepH(*this, Liq, Vap, p, t, V, K);
}

}  // namespace kalvor
