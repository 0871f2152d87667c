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
#include "mixtures/equilibrium/split_standing.h"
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
/// has it up to 178 K (2.17 K at 25 bar), and at 250 C its h fell by 16.9 kJ/kg over 0.05 bar at 22.4 bar, twice as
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

/// The part of the compound's critical pressure up to which a moved split may stand on a step of its liquid
/// (`HeldOnStepOfItsLiquid`). Next to the critical point the band's own end, where the gas's coefficients step, lies
/// in such a step too: CO2 with 1.5 % N2 at 72.15 bar (0.978 of CO2's), whose moved splits there hold ln f of CO2 up to
/// 2e-3 apart, stood so where the fluid is its liquid, its vapour falling as t rose.
constexpr double kHeldOnStepUpTo = 0.95;

/// The split at x of a fluid of nearly one compound held on a step of its liquid's coefficients
/// (`LiesInStepOfTheLiquid`), taken with its liquid on the step where that is found, the compound's own ln f no
/// further apart in its phases than a split may stand by (`kUnequalFugacity`); nothing for any other split. Up to the
/// tables the pressure term of the liquid's coefficients takes Soave's largest root, there or blended in from where
/// the tables begin, and that root jumps where the liquid's cubic gains or loses its vapour-like root as the gas
/// dissolved in it passes a fraction: ln phi of each compound steps by the jump times its sensitivity through the
/// pseudo-critical pressure, which the compound that makes up the liquid all but lacks. Ammonia with 1 % N2, its band
/// moved 2.2 K colder, has its liquid step so at 0.84 % of N2 at 110.5 C and 97.9 bar, N2's coefficient by 0.4 %
/// (19.54 to 19.62), and its moved split there held on the step with ln f of N2 up to 3e-3 apart and of NH3 within
/// 2e-5: it read its liquid from 97.87 to 97.95 bar, h 4.8 kJ/kg under the splits beside it, and at 112 C from 90.4
/// to 91.9 bar, 60 kJ/kg under, the vapour fraction rising from nothing to 12 % as p rose out of it; with 0.5 % N2
/// at 113.4 C it read its gas from 91.9 to 93.2 bar, 480 kJ/kg over its split of 0.5 % vapour. With 1 % CH4, whose
/// critical pressure lies nearer NH3's, NH3's own coefficient steps more, and on the step its ln f lie up to 1.9e-3
/// apart (111.1 C, 90 bar). The split that the search leaves in the step, the mean of its last passes, lies off the
/// step by enough to move its vapour fraction by 8e-4 from one hundredth of a bar to the next (112 C, 90.37 bar).
std::optional<double> HeldOnStepOfItsLiquid(const TComposition& feed, double p, double tSplit, double x,
                                            TComposition& Vap, TComposition& Liq) {
  int position = 0;
  if (!feed.NearlyOneCompound(position) || !(p < kHeldOnStepUpTo * CompoundAt(position).GetpCrit()) ||
      !LiesInStepOfTheLiquid(feed, p, tSplit, x, Vap, Liq, kLargestStepOfNearlyOneCompound))
    return std::nullopt;
  TComposition vapour = Vap, liquid = Liq;
  PositionVector K{};
  const auto pinned = PinnedToStep(feed, p, tSplit, x, vapour, liquid, K, kLargestStepOfNearlyOneCompound);
  const double gas = vapour.FugCoefs(MixPhase::Gas, p, tSplit)[position];
  const double ofLiquid = liquid.FugCoefs(MixPhase::Liquid, p, tSplit)[position];
  if (!(std::abs(ELog(vapour[position] * gas) - ELog(liquid[position] * ofLiquid)) < kUnequalFugacity))
    return std::nullopt;
  vapour.AssignTo(Vap);
  liquid.AssignTo(Liq);
  return pinned ? WithFuel(*pinned, Vap, Liq) : x;
}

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

bool StandsAt(const TComposition& feed, double t, double tSplit, double& x, TComposition& Vap, TComposition& Liq,
              double p) {
  const double counted = WithoutTracePhase(x);
  if (tSplit == t || counted == 0.0 || counted == 1.0) return true;
  const auto gap = Attempt([&] { return FugacityGap(feed, p, tSplit, Vap, Liq); });
  if (gap && *gap < kEquilibriumGap) return true;
  if (const auto held =
          Attempt([&] { return HeldOnStepOfItsLiquid(feed, p, tSplit, x, Vap, Liq); }).value_or(std::nullopt)) {
    x = *held;
    return true;
  }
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
