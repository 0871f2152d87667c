// The stability of a dry mixture as a single phase: its Gibbs energy as either root, the tangent-plane test, and the
// single phase that the flash takes where the model finds no split.

#include "mixtures/equilibrium/phase_stability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "compounds/secant.h"
#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// How far colder, in steps of K, a liquid that the model has the stabler single phase is checked for a gas that is
/// stabler still: next to the critical point the gas's lead above the band spans 0.3 K and more, and the liquid's that
/// follows it up to 1.1 K (CO2 with 0.5 % N2 at 72.28 bar).
constexpr double kColderStep = 0.1;
constexpr int kColderSteps = 20;
/// How far a lead of the liquid that still shrinks as the temperature falls is followed, in steps.
constexpr int kFurthestStep = 2 * kColderSteps;
/// Golden sections that narrow two steps to some 1e-3 K, in seeking the least lead of the liquid between them.
constexpr int kLeadSections = 12;

/// G / RT per kmol of a phase of `feed`'s compounds, against those compounds as ideal gases at (p, t): the sum of
/// w ln(w phi). Every phase is measured with the fugacity coefficients that the K values come from.
double ReducedGibbsEnergy(const TComposition& feed, TComposition& phase, MixPhase kind, double p, double t) {
  const PositionVector phi = phase.FugCoefs(kind, p, t);
  double g = 0.0;
  for (const int i : feed.Present()) g += phase[i] * ELog(phase[i] * phi[i]);
  return g;
}

}  // namespace

std::optional<double> SinglePhaseGibbsEnergy(const TComposition& feed, MixPhase kind, double p, double t) {
  TComposition single = feed;
  return Attempt([&] { return ReducedGibbsEnergy(feed, single, kind, p, t); });
}

SinglePhase StablerSinglePhase(const TComposition& feed, double p, double t, double near) {
  const auto gas = SinglePhaseGibbsEnergy(feed, MixPhase::Gas, p, t);
  const auto liquid = SinglePhaseGibbsEnergy(feed, MixPhase::Liquid, p, t);
  if (gas && liquid && *gas != *liquid) {
    return *gas < *liquid ? SinglePhase{1.0, gas, liquid} : SinglePhase{0.0, liquid, gas};
  }
  if (gas.has_value() != liquid.has_value()) return gas ? SinglePhase{1.0, gas, {}} : SinglePhase{0.0, liquid, {}};
  return {near > 0.5 ? 1.0 : 0.0, gas, liquid};
}

std::optional<double> SplitGibbsEnergy(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                                       TComposition& Liq) {
  return Attempt([&] {
    return x * ReducedGibbsEnergy(feed, Vap, MixPhase::Gas, p, t) +
           (1.0 - x) * ReducedGibbsEnergy(feed, Liq, MixPhase::Liquid, p, t);
  });
}

TrialStarts UnstableTrialK(const TComposition& feed, MixPhase reference, double p, double t) {
  constexpr int kMaxPasses = 100;
  constexpr double kTolerance = 1e-10;  // on the change of ln W
  constexpr double kTrivial = 1e-4;     // sum of (ln w - ln z) squared for a trial that has returned to the feed
  constexpr double kUnstable = 1e-8;    // by which the trial's sum must exceed 1
  TComposition single = feed;
  const PositionVector phiFeed = single.FugCoefs(reference, p, t);
  PositionVector d{};
  for (const int i : feed.Present()) d[i] = ELog(feed[i] * phiFeed[i]);
  const PositionVector wilson = WilsonKValues(feed, p, t);

  // A mixture of light gases alone that holds a quantum gas has a stationary point of the vapour-like trial next to the
  // feed, onto which the trial can fall from Wilson's start: near the mixture's critical point that start, a sixth of
  // it the gas, lies on a dense root. Nitrogen with 5 % of helium at 34 bar read its liquid from -171.7 to -161.31 C
  // between splits, its trial falling back to 6 % of helium, and at -161.30 C, where the trial rose to 40 % instead,
  // split with 1.4 % of vapour, h 1.4 kJ/kg under the liquid. Where the trial ends on no instability it starts again
  // from the square of Wilson's K values, richer in the gas.
  const bool startsAgain = !feed.CondensablePresent && HoldsGasFarAboveItsCriticalPoint(feed, t);
  TrialStarts starts;
  for (const MixPhase kind : {MixPhase::Gas, MixPhase::Liquid}) {
    const bool vapourLike = kind == MixPhase::Gas;
    PositionVector W{};
    for (const int i : feed.Present()) W[i] = vapourLike ? feed[i] * wilson[i] : DivDbl(feed[i], wilson[i]);
    const auto substituted = [&] {
      return Attempt([&] {
        TComposition trial = feed;
        double sum = 0.0;
        double distance = 0.0;
        for (int pass = 0; pass < kMaxPasses; ++pass) {
          sum = 0.0;
          for (const int i : feed.Present()) sum += W[i];
          for (const int i : feed.Present()) trial[i] = W[i] / sum;
          const PositionVector phi = trial.FugCoefs(kind, p, t);
          double change = 0.0;
          distance = 0.0;
          for (const int i : feed.Present()) {
            const double lnW = d[i] - ELog(phi[i]);
            change = std::max(change, std::abs(lnW - ELog(W[i])));
            W[i] = Expon(lnW);
            distance += Square(ELog(trial[i]) - ELog(feed[i]));
          }
          if (distance < kTrivial || change < kTolerance) break;
        }
        return distance >= kTrivial && sum > 1.0 + kUnstable;
      });
    };
    auto ends = substituted();
    if ((!ends || !*ends) && vapourLike && startsAgain) {
      for (const int i : feed.Present()) W[i] = feed[i] * Square(wilson[i]);
      ends = substituted();
    }
    if (!ends || !*ends) continue;
    PositionVector& K = starts.Add();
    for (const int i : feed.Present()) K[i] = vapourLike ? DivDbl(W[i], feed[i]) : DivDbl(feed[i], W[i]);
  }
  return starts;
}

double StablerSinglePhaseOf(const TComposition& feed, double p, double t, double near) {
  const SinglePhase single = StablerSinglePhase(feed, p, t, near);
  return single.xVapour == 0.0 && single.other && GasStablerColder(feed, p, t) ? 1.0 : single.xVapour;
}

// By Gibbs and Helmholtz, d(G/RT)/dT = -H/(RT^2) at constant p: the liquid root, of less enthalpy than the gas root,
// gains on it as the temperature falls, so a liquid that is the stabler at t is so at every colder temperature. Next to
// the critical point the model's two roots differ by a few parts in 1e4 of G/RT or less, and there its fugacities,
// which are not quite those of its own Gibbs energy, can cross a second time above the band: CO2 with 0.5 % N2 at 72.2
// bar has the gas the stabler from the band's top up to 0.6 K above it, then the liquid by up to 3.6e-5 over another
// 0.5 K, and the fluid was a liquid amid its gas, h falling by 69 kJ/kg. Where the gas is the stabler a little colder,
// the liquid's lead at t is the model's own error, and the fluid is the gas of its colder side.
//
//
// The gas's lead there can be narrower than a step: CO2 with 1.5 % N2 at 72.2 bar has the liquid the stabler from the
// band's top at 28.4 C up to 30.4 C, except for 0.07 K at 28.4 C, and a fluid whose steps missed that patch was a
// liquid, some 30 kJ/kg under the gas beside it, by turns over every tenth of a kelvin. A liquid's lead that shrinks
// as the temperature falls is itself against the rule: where it still shrinks at the last step it is followed further,
// and where it shrinks towards a step and grows beyond it, the least lead between the steps next to that one is sought.
bool GasStablerColder(const TComposition& feed, double p, double t) {
  // G / RT of the gas less that of the liquid; none where either root is missing.
  const auto gasLead = [&](double at) {
    const auto gas = SinglePhaseGibbsEnergy(feed, MixPhase::Gas, p, at);
    const auto liquid = SinglePhaseGibbsEnergy(feed, MixPhase::Liquid, p, at);
    return gas && liquid ? *gas - *liquid : std::numeric_limits<double>::infinity();
  };
  std::array<double, kFurthestStep + 2> lead{};
  int least = 1;
  int step = 1;
  for (; step <= kFurthestStep; ++step) {
    lead[step] = gasLead(t - step * kColderStep);
    if (lead[step] < 0.0) return true;
    if (lead[step] < lead[least]) least = step;
    if (step >= kColderSteps && !(lead[step] < lead[step - 1])) break;
  }
  if (least == kFurthestStep || !(lead[least] < lead[least + 1])) return false;
  if (least == 1) lead[0] = gasLead(t);
  if (!(lead[least] < lead[least - 1])) return false;
  const double warm = t - (least - 1) * kColderStep, cold = t - (least + 1) * kColderStep;
  return ExtremeValue(gasLead, cold, warm, 1.0, kLeadSections) < 0.0;
}

bool GasRootStabler(const TComposition& feed, double p, double t) {
  return p < feed.PseudoCriticals().pcMix && StablerSinglePhase(feed, p, t, 0.0).xVapour == 1.0;
}

bool LiquidRootStabler(const TComposition& feed, double p, double t) {
  if (!(p < feed.PseudoCriticals().pcMix)) return false;
  const SinglePhase single = StablerSinglePhase(feed, p, t, 1.0);
  return single.xVapour == 0.0 && single.other.has_value();
}

bool GasRootStablerNearCritical(const TComposition& feed, double p, double t) {
  return NearCritical(feed, p, t) && GasRootStabler(feed, p, t);
}

}  // namespace kalvor
