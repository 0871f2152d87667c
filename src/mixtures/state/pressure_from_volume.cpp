// The pressure of a mixture in a closed vessel. The volume is first placed against the saturated volumes at the
// temperature; between them the pressure is sought on a logarithmic scale.

#include <cmath>
#include <utility>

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
  /// steam tables; and a gas of one compound has that compound's own volume. The pressure of the gas is then sought on
  /// the volume that its properties are given with.
  bool ownGasVolume = false;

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
    if (!ownGasVolume || phase != MixPhase::Gas) return ofModel;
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

// ---- The aqueous routes ----

double VolumeAtLnP(const Vessel& vessel, double lnp, MixState& state) {
  KALVOR_ROUTINE("TComposition.pvtDef.VolumeAtLnP");
  state = {std::exp(lnp), vessel.t};
  return vessel.mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, vessel.split);
}

/// Mixes the phases of two flashes in the shares `first` and `second` of the feed, which each of them splits whole.
void BlendPhases(const Temporary& fromVap, const Temporary& fromLiq, double xFrom, double first, TComposition& Vap,
                 TComposition& Liq, double xTo, double second) {
  const auto blend = [](const TComposition& from, double a, TComposition& to, double b) {
    if (!(a > 0.0)) return;
    const double mixed = a + b;
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) to[i] = (a * from[i] + b * to[i]) / mixed;
    to.SelfNormalise();
  };
  blend(*fromVap, first * xFrom, Vap, second * xTo);
  blend(*fromLiq, first * (1.0 - xFrom), Liq, second * (1.0 - xTo));
}

/// Where the pressure is fixed closer than the flash can tell, the volume may still jump across it: a solution that
/// takes up a gas which keeps no vapour of its own condenses whole at one pressure. The vessel then holds the states on
/// either side of the jump side by side, in the shares that fill it.
StateAtVolume AcrossJump(const Vessel& vessel, double lnpBelow, double fBelow, double fAbove, const MixState& above) {
  const double share = fBelow / (fBelow - fAbove);  // of the state above
  const TemporaryPhases below(vessel.mixture);
  MixState state{std::exp(lnpBelow), vessel.t};
  vessel.mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, below);
  BlendPhases(below.Vap, below.Liq, state.xVapour, 1.0 - share, vessel.split.Vap, vessel.split.Liq, above.xVapour,
              share);
  const double x = (1.0 - share) * state.xVapour + share * above.xVapour;
  return {{above.p, vessel.t, x, above.xIce}};
}

StateAtVolume CondenseWater(const Vessel& vessel, double pDew) {
  constexpr double kFirstRatio = 1.5;
  constexpr double kTolerance = 1e-5;
  constexpr double kResolution = 1e-7;  // in ln p: narrower than any boiling range of a solution
  constexpr double kKept = 0.9;         // of the change of volume across the bracket, as it narrows
  constexpr double kWidestMean = 0.01;  // in ln p
  constexpr int kMaxSteps = 50;

  ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  MixState last;
  double xBefore = 1.0;
  const auto residual = [&](double lnp) {
    xBefore = last.xVapour;
    return vessel.RelativeExcess(VolumeAtLnP(vessel, lnp, last));
  };
  SteppingSearch search(residual, ELog(pDew), kMaxSteps, "Too many iterations in pVtmix");
  // The dew-point search and the flash agree only to their tolerances.
  if (search.Near().f <= 0.0) return {last};
  search.Bracket(std::log(kFirstRatio));
  // A boiling liquid is steep, its volume rising fast with its first bubbles, but the change of volume across the
  // bracket falls with its width; across a jump it stays.
  double spread = std::abs(search.Near().f - search.Far().f);
  do {
    search.Narrow(3.0);
    const double wider = std::exchange(spread, std::abs(search.Near().f - search.Far().f));
    if (search.Width() < kResolution && spread > kKept * wider && !(std::abs(search.Far().f) < kTolerance)) {
      return AcrossJump(vessel, search.Near().x, search.Near().f, search.Far().f, last);
    }
  } while (!(std::abs(search.Far().f) < kTolerance));
  // A step that hits the volume while the bracket is still wide is better than the mean of its ends.
  if (search.Width() > kWidestMean) return {last};
  return {{std::exp(search.Middle()), vessel.t, (last.xVapour + xBefore) / 2.0, last.xIce}};
}

// ---- The equation of state ----

/// The two-phase states at the vessel's temperature, flashed by successive substitution.
class Isotherm {
 public:
  Isotherm(const Vessel& vessel, const PositionVector& KDew) : vessel_(vessel), K_dew_(KDew) {
    ShareFuel(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
    ResetKValues();
  }

  /// A secant from the geometric mean of the dew and the bubble pressure, and stepping where that fails.
  MixState Between(double pDew, double pBubble);
  /// Steps up from the dew pressure by `step` in ln p.
  MixState StepFrom(double pDew, double step);

 private:
  void ResetKValues();
  void DampKValues(const PositionVector& KBefore);
  double Sub(double lnp);
  double Residual(double lnp) { return vessel_.RelativeExcess(Sub(lnp)); }
  MixState StateAt(double lnp) const { return {std::exp(lnp), vessel_.t, xVapour_}; }

  const Vessel& vessel_;
  const PositionVector& K_dew_;
  PositionVector K_;
  double xVapour_ = 0.0;
};

void Isotherm::ResetKValues() {
  KALVOR_ROUTINE("TComposition.pvtLK.ResetKValues");
  constexpr double kSpread = 5.0;
  K_ = K_dew_;
  SpreadKValues(vessel_.mixture, kSpread, K_);
}

void Isotherm::DampKValues(const PositionVector& KBefore) {
  KALVOR_ROUTINE("TComposition.pvtLK.DampKValues");
  for (const int i : vessel_.mixture.Present()) K_[i] = 0.5 * K_[i] + 0.5 * KBefore[i];
}

/// The molar volume at a pressure.
double Isotherm::Sub(double lnp) {
  KALVOR_ROUTINE("TComposition.pvtLK.Sub");
  constexpr double kTolerance = 1e-5;
  constexpr double kLeastVapour = 5e-4, kMostVapour = 0.9995;
  constexpr int kMaxPasses = 100;
  TComposition& mixture = vessel_.mixture;
  TComposition& Vap = vessel_.split.Vap;
  TComposition& Liq = vessel_.split.Liq;
  const double p = std::exp(lnp);

  double x = 0.5;
  for (int pass = 1;; ++pass) {
    CheckStepCount("Too many iteration in pvtLK.Sub. ", pass, kMaxPasses);
    const PositionVector KBefore = K_;
    const double xBefore = std::exchange(x, mixture.xVapFunc(K_, Vap, Liq));
    mixture.DeterminekVec(Liq, Vap, p, vessel_.t, x, K_);
    DampKValues(KBefore);
    if (std::abs(xBefore - x) < kTolerance || x < kLeastVapour || x > kMostVapour) break;
  }
  xVapour_ = mixture.xVapCleanToDirty(x, Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
  return TwoPhaseProperty(MixProperty::V, p, vessel_.t, WithoutTracePhase(xVapour_), Vap, Liq);
}

MixState Isotherm::Between(double pDew, double pBubble) {
  constexpr double kFirstChord = 0.01;
  constexpr double kNearBoundary = 0.1, kShortening = 0.4;
  constexpr double kTolerance = 1e-4;
  constexpr int kMaxPasses = 25;
  const double longestStep = ELog(DivDbl(pBubble, pDew)) / 10.0;

  double lnp = ELog(SqrRoot(pDew * pBubble));
  const double fMean = Residual(lnp);
  lnp += kFirstChord;
  double f = Residual(lnp);
  double slope = (f - fMean) / kFirstChord;
  for (int pass = 1; pass <= kMaxPasses && slope != 0.0; ++pass) {
    double next = lnp - f / slope;
    const bool nearBoundary =
        std::abs(next - ELog(pBubble)) < kNearBoundary || std::abs(next - ELog(pDew)) < kNearBoundary;
    const double limit = nearBoundary ? kShortening * longestStep : longestStep;
    next = LimitToRange(lnp - limit, lnp + limit, next);
    next = LimitToRange(ELog(1.0001 * pDew), ELog(0.9999 * pBubble), next);
    const double fBefore = std::exchange(f, Residual(next));
    if (std::abs(f) < kTolerance) return StateAt(next);
    slope = next == lnp ? 0.0 : (f - fBefore) / (next - lnp);
    lnp = next;
  }
  return StepFrom(pDew, longestStep);
}

MixState Isotherm::StepFrom(double pDew, double step) {
  constexpr int kMaxSteps = 200;
  constexpr int kRounds = 4;
  // The first flash takes the K values as they stand; each later one starts afresh.
  const auto residual = [this](double lnp) {
    const double excess = Residual(lnp);
    ResetKValues();
    return excess;
  };
  SteppingSearch search(residual, ELog(pDew), kMaxSteps, "Too many iterations in pvtLK");
  search.Bracket(step);
  for (int round = 0; round < kRounds; ++round) {
    search.RestartCount(kMaxSteps);
    search.Narrow(10.0);
  }
  return StateAt(search.Far().x);
}

StateAtVolume StateByEquationOfState(const Vessel& vessel) {
  constexpr double kRatioWithoutBubblePoint = 1.1;
  constexpr double kAtBoundary = 0.001;  // of the range between the saturated volumes
  TComposition& mixture = vessel.mixture;

  const Temporary dewLiquid(mixture);
  PositionVector KDew;
  const SaturatedVolume dew = mixture.VDewLK(Basis::PerKmol, vessel.t, dewLiquid, KDew);
  if (const auto gas = vessel.AsGas(dew)) return *gas;

  const Temporary bubbleVapour(mixture);
  PositionVector KBubble;
  const SaturatedVolume bubble = mixture.vBubbleLK(Basis::PerKmol, vessel.t, bubbleVapour, KBubble);
  if (bubble.state != PhaseState::Found) {
    return {Isotherm(vessel, KDew).StepFrom(dew.p, std::log(kRatioWithoutBubblePoint)), PhaseState::SinglePhase};
  }
  if (vessel.v <= bubble.v) return vessel.SinglePhase(MixPhase::Liquid);

  const auto isAt = [&](const SaturatedVolume& end) {
    return std::abs((vessel.v - end.v) / (dew.v - bubble.v)) < kAtBoundary;
  };
  if (isAt(bubble)) {
    vessel.split.Vap->Assign(*bubbleVapour);
    mixture.AssignTo(*vessel.split.Liq);
    return {{bubble.p, vessel.t, 0.0}};
  }
  if (isAt(dew)) {
    mixture.AssignTo(*vessel.split.Vap);
    vessel.split.Liq->Assign(*dewLiquid);
    return {{dew.p, vessel.t, 1.0}};
  }
  return {Isotherm(vessel, KDew).Between(dew.p, bubble.p)};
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
  const Vessel vessel{*this, split, MolarVolume(*this, unit, v), t, IsPureCompound() != nullptr};
  return vessel.InUnit(unit, StateByEquationOfState(vessel));
}

}  // namespace kalvor
