// The band of two phases of a fluid of nearly one compound, moved onto that compound's own saturation line, and
// where the fluid is placed without Soave's dew point.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// The phase model's saturation temperature, C, of `alone`, a fluid of its one compound at `position`, at p: where its
/// liquid and its gas have one fugacity, sought between `cold` and `warm` by regula falsi with the Illinois rule.
/// Nothing where those do not enclose it.
std::optional<double> ModelSaturation(TComposition& alone, int position, double p, double cold, double warm) {
  constexpr double kTolerance = 1e-9;  // on ln(phi liquid / phi gas), some 1e-7 K
  constexpr int kMaxSteps = 60;
  const auto gap = [&](double t) {
    return ELog(alone.FugCoefs(MixPhase::Liquid, p, t)[position]) - ELog(alone.FugCoefs(MixPhase::Gas, p, t)[position]);
  };
  const double fCold = gap(cold), fWarm = gap(warm);
  if (!(fCold < 0.0 && fWarm > 0.0)) return std::nullopt;
  return IllinoisRoot(gap, cold, fCold, warm, fWarm, kTolerance, kMaxSteps);
}

/// How far from the compound's own saturation temperature the phase model's may lie, K.
constexpr double kSaturationOffset = 5.0;
/// How far from the compound's own saturation temperature Soave's dew point of a fluid nearly of it lies at most, K
/// per mole fraction of the other compounds, where the flash's placing of the state follows that line. Such a fluid
/// has it 20 to 90 K times that fraction below the line (CO2 with N2 from 6 to 63 bar, propane with ethane up to 35
/// bar), and ammonia with 1 % N2 up to 155 K (1.30 K at 95 bar, 1.55 K at 104.9 bar, where the search ends short of
/// it): held to 150 K, that fluid kept the model's band where it was from 103.4 bar on, and read its gas at 121.9 C
/// between splits of 44 % and 29 % vapour at 103.3 and 105 bar; so, with 1 % N2, did sulphur dioxide from 70.5 to 73.6
/// bar (1.63 K off at 73.5 bar), its vapour at 149.5 C halved there and rising again at 74 bar; n-heptane with 1.2 % CO
/// has it up to 178 K (2.17 K at 25 bar), and at 250 C its h fell by 16.9 kJ/kmol over 0.05 bar at 22.4 bar, twice as
/// much as beside it, where the band was left the model's. Next to the critical point the dew point can pass to another
/// root, kelvins off the line (CO2 with 0.5 % N2 from 62 bar: 3.3 K below it, 660 K times the fraction, and below the
/// bubble point).
constexpr double kDewOffLine = 200.0;
/// However little there is of the other compounds, a dew point this close to the compound's own line, K, is still on
/// the line's root, up to this part of the compound's critical pressure (`kDewOnLineUpTo`, in two_phase.h). Next to the
/// critical point the dew search's residual is so flat in t that its tolerance leaves the point some tenths of a kelvin
/// off (CO2 with 0.1 % N2 at 63 bar 0.5 K under the line, at 70 bar 0.17 K; propane with 0.5 % ethane at 36 bar 0.8 K),
/// while the other roots lie 2 to 5 K off it. Closer still to the critical pressure the phase model's band of the fluid
/// no longer lies next to its line of the compound alone, and moved by their difference it would land kelvins under the
/// compound's (CO2 with 0.1 % N2 at 72.5 bar: 1.7 K under it, amid the liquid).
constexpr double kDewOnLine = 1.0;

/// On ln f, by which the phases of a split of a moved band may differ: the band's own splits lie within 6e-5, and
/// those that are no equilibrium 2e-3 or more apart.
constexpr double kEquilibriumGap = 1e-4;
/// The same for the compounds other than a gas far above its critical point, of a split held on a step of the
/// liquid's coefficient of that gas: the blend of K that puts the liquid on the step leaves them up to 2.3e-4 apart
/// (CO2 with 1 % of hydrogen at 40 bar, -11.13 C, whose coefficient of hydrogen steps from 116 to 135).
constexpr double kHeldOnStepGap = 1e-3;

}  // namespace

double SplitTemperature(const TComposition& feed, double p, double t, const std::optional<SaturationPoint>& dew) {
  int position = 0;
  if (!feed.NearlyOneCompound(position) || feed[position] > 1.0 - kTraceOfOthers) return t;
  const TCompound& compound = CompoundAt(position);
  if (!(p < compound.GetpCrit())) return t;
  const auto own = Attempt([&] { return compound.TSat(p); });
  const double reach = p < kDewOnLineUpTo * compound.GetpCrit() ? kDewOnLine : 0.0;
  if (!own || !dew) return t;
  if (!PlacedWithoutDewPoint(feed, p, *dew) &&
      !(std::abs(dew->t - *own) < std::max(kDewOffLine * (1.0 - feed[position]), reach)))
    return t;
  TComposition alone(feed.PhaseModels);
  alone[position] = 1.0;
  alone.SelfNormalise();
  alone.CondensablePresent = feed.CondensablePresent;
  const auto model = Attempt([&] {
                       return ModelSaturation(alone, position, p, *own - kSaturationOffset, *own + kSaturationOffset);
                     }).value_or(std::nullopt);
  if (!model) return t;
  return t + OwnPropertiesWeight(feed[position]) * (*model - *own);
}

bool StandsAt(const TComposition& feed, double t, double tSplit, double x, TComposition& Vap, TComposition& Liq,
              double p) {
  const double counted = WithoutTracePhase(x);
  if (tSplit == t || counted == 0.0 || counted == 1.0) return true;
  const auto gap = Attempt([&] { return FugacityGap(feed, p, tSplit, Vap, Liq); });
  if (gap && *gap < kEquilibriumGap) return true;
  if (!HoldsGasFarAboveItsCriticalPoint(feed, tSplit)) return false;
  const auto held = Attempt([&] {
    return GapOfAllButFarSupercriticalGases(feed, p, tSplit, Vap, Liq) < kHeldOnStepGap &&
           LiesInStepOfTheLiquid(feed, p, tSplit, x, Vap, Liq);
  });
  return held.value_or(false);
}

bool PlacedWithoutDewPoint(const TComposition& feed, double p, const SaturationPoint& dew, double upTo) {
  int position = 0;
  if (dew.state == PhaseState::Found || !feed.NearlyOneCompound(position) || feed[position] > 1.0 - kTraceOfOthers)
    return false;
  return p < upTo * CompoundAt(position).GetpCrit();
}

bool SplitsNoMoreNearCriticalPoint(const TComposition& feed, double p) {
  int position = 0;
  if (!feed.NearlyOneCompound(position) || feed[position] > 1.0 - kTraceOfOthers) return false;
  return !(p < kDewOnLineUpTo * CompoundAt(position).GetpCrit());
}

}  // namespace kalvor
