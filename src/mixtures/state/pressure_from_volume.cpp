// The pressure of a mixture in a closed vessel. The volume is first placed against the saturated volumes at the
// temperature; between them the pressure is sought on a logarithmic scale.

#include <cmath>

#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/secant.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/stepping_search.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// A molar volume, m3/kmol, to be met at a temperature, and the phases that meet it. The states have molar fractions.
struct Vessel {
  TComposition& mixture;
  const TemporaryPhases& split;
  double v;
  double t;

  /// On the routes of a wet gas its volume is not that of the phase model alone: water by itself, for one, follows the
  /// steam tables. The pressure of the gas is then sought on the volume that its properties are given with.
  bool wet = false;

  double RelativeExcess(double volume) const { return (volume - v) / v; }

  /// A gas lies at or below its dew pressure `highest`.
  StateAtVolume SinglePhase(MixPhase phase, PhaseState saturation = PhaseState::Found,
                            double highest = kUnlimited) const {
    CopyToBothPhases(mixture, split.Vap, split.Liq);
    const double p = Pressure(phase, highest);
    // A fluid pressed into a small volume soon lies beyond the range of the mixtures.
    CheckFlashPressure(p, t);
    return {{p, t, phase == MixPhase::Gas ? 1.0 : 0.0}, saturation};
  }

  double Pressure(MixPhase phase, double highest) const {
    const double ofModel = mixture.FluidPressure(phase, v, t, Basis::PerKmol);
    if (!wet || phase != MixPhase::Gas) return ofModel;
    const auto volumeAt = [this](double p) { return split.Vap->VGas(Basis::PerKmol, p, t); };
    return lee_kesler::SolvePressure(v, Kelvin(t), volumeAt, ofModel, highest);
  }

  /// The state of a gas that fills the vessel, if the dew point allows one.
  std::optional<StateAtVolume> AsGas(const SaturatedVolume& dew) const {
    if (dew.state == PhaseState::SinglePhase) return SinglePhase(MixPhase::Gas, PhaseState::SinglePhase);
    if (v >= dew.v)
      return SinglePhase(MixPhase::Gas, PhaseState::Found, dew.state == PhaseState::Found ? dew.p : kUnlimited);
    return std::nullopt;
  }

  StateAtVolume InUnit(Basis unit, StateAtVolume state) const {
    if (unit == Basis::PerKg) state.xVapour = DivDbl(state.xVapour * split.Vap->MW(), mixture.MW());
    return state;
  }
};

double MolarVolume(const TComposition& mixture, Basis unit, double v) {
  if (!(v > 0.0)) CompositionError(CompositionFault::Stated, {}, "The volume given is not positive.");
  return ToPerKmol(mixture, unit, v);
}

// ---- Between the dew and the bubble point ----

double VolumeAtLnP(const Vessel& vessel, double lnp, MixState& state) {
  KALVOR_ROUTINE("TComposition.pvtDef.VolumeAtLnP");
  state = {std::exp(lnp), vessel.t};
  return vessel.mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, vessel.split);
}

/// The state in which the flash at pressure and temperature gives the vessel's volume, sought from `pFrom` in steps of
/// the factor `ratio` on the pressure, until the bracket is at most `narrowest` wide in ln p.
StateAtVolume SearchOnFlash(const Vessel& vessel, double pFrom, double ratio, double narrowest = kUnlimited) {
  constexpr double kTolerance = 1e-5;
  constexpr double kWidestMean = 0.01;  // in ln p
  constexpr int kMaxSteps = 50;
  constexpr int kMaxRounds = 30;

  ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  MixState last;
  double xBefore = 1.0;
  const auto residual = [&](double lnp) {
    xBefore = last.xVapour;
    return vessel.RelativeExcess(VolumeAtLnP(vessel, lnp, last));
  };
  SteppingSearch search(residual, ELog(pFrom), kMaxSteps, "Too many iterations in pVtmix");
  // From a dew point: the dew-point search and the flash agree only to their tolerances.
  if (search.Near().f * (ratio - 1.0) <= 0.0) return {last};
  search.Bracket(std::log(ratio));
  // Each narrowing of the bracket of the equation of state has a count of its own; a bracket that closes in on a jump
  // of the flash's volume never meets it.
  const bool byPressure = narrowest < kUnlimited;
  int rounds = 0;
  do {
    if (byPressure) {
      GeneralIntRangeCheck("Too many iterations in pVtmix", ++rounds, 1, kMaxRounds);
      search.RestartCount(kMaxSteps);
    }
    search.Narrow(3.0);
  } while (!(std::abs(search.Far().f) < kTolerance && search.Width() <= narrowest));
  // A step that hits the volume while the bracket is still wide is better than the mean of its ends.
  if (search.Width() > kWidestMean) return {last};
  return {{std::exp(search.Middle()), vessel.t, (last.xVapour + xBefore) / 2.0, last.xIce}};
}

constexpr double kFirstRatio = 1.5;
/// Next to the bubble point the volume hardly changes with the pressure, so the search of the equation of state closes
/// in on the pressure itself, in ln p.
constexpr double kNarrowestBracket = 1e-5;

StateAtVolume CondenseWater(const Vessel& vessel, double pDew) { return SearchOnFlash(vessel, pDew, kFirstRatio); }
StateAtVolume Condense(const Vessel& vessel, double pDew) {
  return SearchOnFlash(vessel, pDew, kFirstRatio, kNarrowestBracket);
}

/// The saturated volumes of the equation of state and its flash at pressure and temperature do not quite agree, and
/// where no dew point is found the mixture may still split. A state of one phase stands where the flash at its pressure
/// gives the vessel's volume; otherwise the pressure is sought on the flash, in the direction in which its volume
/// approaches the vessel's.
StateAtVolume AsFlashed(const Vessel& vessel, StateAtVolume state) {
  // The volume of a liquid hardly changes with its pressure, so it has to be met closely.
  constexpr double kTolerance = 1e-6;
  MixState flashed{state.p, vessel.t};
  const double excess = vessel.RelativeExcess(vessel.mixture.VMix(Basis::PerKmol, flashed, StateKey::Temperature));
  if (std::abs(excess) < kTolerance) return state;
  StateAtVolume split =
      SearchOnFlash(vessel, state.p, excess > 0.0 ? kFirstRatio : 1.0 / kFirstRatio, kNarrowestBracket);
  split.saturation = state.saturation;
  return split;
}

// ---- The equation of state ----

StateAtVolume StateByEquationOfState(const Vessel& vessel) {
  constexpr double kAtBoundary = 0.001;  // of the range between the saturated volumes
  TComposition& mixture = vessel.mixture;

  const Temporary dewLiquid(mixture);
  PositionVector KDew;
  const SaturatedVolume dew = mixture.VDewLK(Basis::PerKmol, vessel.t, dewLiquid, KDew);
  if (const auto gas = vessel.AsGas(dew)) return AsFlashed(vessel, *gas);

  const Temporary bubbleVapour(mixture);
  PositionVector KBubble;
  const SaturatedVolume bubble = mixture.vBubbleLK(Basis::PerKmol, vessel.t, bubbleVapour, KBubble);
  if (bubble.state != PhaseState::Found) {
    StateAtVolume state = Condense(vessel, dew.p);
    state.saturation = PhaseState::SinglePhase;
    return state;
  }
  if (vessel.v <= bubble.v) return AsFlashed(vessel, vessel.SinglePhase(MixPhase::Liquid));

  const auto isAt = [&](const SaturatedVolume& end) {
    return std::abs((vessel.v - end.v) / (dew.v - bubble.v)) < kAtBoundary;
  };
  if (isAt(bubble)) {
    vessel.split.Vap->Assign(*bubbleVapour);
    mixture.AssignTo(*vessel.split.Liq);
    return AsFlashed(vessel, {{bubble.p, vessel.t, 0.0}});
  }
  if (isAt(dew)) {
    mixture.AssignTo(*vessel.split.Vap);
    vessel.split.Liq->Assign(*dewLiquid);
    return AsFlashed(vessel, {{dew.p, vessel.t, 1.0}});
  }
  return Condense(vessel, dew.p);
}

}  // namespace

StateAtVolume TComposition::pvtMix(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtMix");
  const RouteChoice route(*this, RouteChoice::kNestedCallsChooseAgain);
  return OnAqueousRoute() ? pvtDef(unit, v, t, phases) : pvtLK(unit, v, t, phases);
}

StateAtVolume TComposition::pvtDef(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtDef");
  const TemporaryPhases split(*this, phases);
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t, true};
  const Temporary dewLiquid(*this);
  PositionVector K;
  const SaturatedVolume dew = VDewMix(Basis::PerKmol, t, dewLiquid, K);
  if (const auto gas = vessel.AsGas(dew)) return *gas;
  return vessel.InUnit(unit, CondenseWater(vessel, dew.p));
}

StateAtVolume TComposition::pvtLK(Basis unit, double v, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.pvtLK");
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const TemporaryPhases split(*this, phases);
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t};
  return vessel.InUnit(unit, StateByEquationOfState(vessel));
}

}  // namespace kalvor
