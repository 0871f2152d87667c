// The internal energy of a mixture in a closed vessel, and the temperature at which it has a given one.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "compounds/gas_constant.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/liquid_route.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/energy_search.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/stepping_search.h"
#include "mixtures/state/vessel.h"
#include "steam/steam.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr int kMaxPasses = 50;
constexpr double kEnergyTolerance = 0.01;  // kJ/kg for the secant; in the unit of the call for stepping
/// Where the search of a gas starts, degrees Celsius.
constexpr double kGasStart = 60.0;
/// The work that the search of a dry gas may take before the search on the vessel takes over: some thirty flashes.
constexpr double kGasWork = WorkLimit::kFlashes / 10.0;
/// A pressure at which a gas is nearly ideal, bar.
constexpr double kReferencePressure = 1.01;
/// The search for the pressure at the vessel's volume and a temperature.
constexpr double kVolumeTolerance = 1e-4;  // relative
constexpr std::string_view kPressureLimit = "Too many iteration in determining pressure in TMixvu.";

/// A solution's vessel is mostly its water: the heat capacity of liquid water where the search on the vessel starts,
/// kJ/(kmol K), sizes that search's first step from a vessel that falls short of its energy, which would otherwise take
/// a second trial in the cold liquid, where a solution's vessel is dearest.
double SolutionHeatCapacity() { return steam::Cpptl(kAtmosphere, kVesselStart) * Compound(id::kH2O).GetMW(); }

/// A liquid's volume and energy at a pressure and a temperature, per kmol.
struct LiquidHeld {
  double v, u;
};

/// Newton's step in (p, t) towards the volume v and the energy u, from a liquid's state and its neighbours dp higher
/// and dt warmer, and the liquid's heat capacity at a fixed volume there. Empty where the volume does not fall with the
/// pressure, or the energy and the volume do not pin the state (a liquid's does).
struct LiquidStep {
  double ofT, ofP, heatCapacity;
};
std::optional<LiquidStep> NewtonStepOfLiquid(const LiquidHeld& here, const LiquidHeld& higher, const LiquidHeld& warmer,
                                             double dp, double dt, double v, double u) {
  const double vp = (higher.v - here.v) / dp, vt = (warmer.v - here.v) / dt;
  const double up = (higher.u - here.u) / dp, ut = (warmer.u - here.u) / dt;
  const double determinant = vp * ut - vt * up;
  if (!(vp < 0.0 && determinant < 0.0)) return std::nullopt;
  const double rv = v - here.v, ru = u - here.u;
  // At a fixed volume the liquid's pressure rises with its temperature by -vt/vp.
  return LiquidStep{(vp * ru - up * rv) / determinant, (ut * rv - vt * ru) / determinant, ut - up * vt / vp};
}

}  // namespace

MixState EnergySearch::Run() const {
  const RouteChoice route(mixture, RouteChoice::kNestedCallsChooseAgain);
  if (!OnAqueousRoute()) {
    // The search of a gas answers a dry gas in a few flashes. Where it settles badly it is given up soon: the search
    // on the vessel finds every state.
    const EnergySearch asGas{mixture, split, v, u, tolerance, WorkLimit("Too many iterations in TMixvu", kGasWork)};
    // A dense dry gas whose volume falls nearly twice as fast as the ideal gas's makes the pressure iteration swing for
    // more than its passes, and a vessel in two phases holds what no flash at its pressure gives: both are found on the
    // vessel's own energy. A gas that its search finds condensing far above the vessel's temperature, as the trace of
    // CO2 in air does from -157.4 C at 2 bar where the vessel lies at -185 C, has the rest of that search's trials,
    // each as dear as some 170 flashes of the gas there, still before it: where they would take more than the work
    // left, the search gives up on its first such flash, rather than once it has overrun.
    bool gaveUpEarly = false;
    if (MayBeGas()) {
      const auto state = Attempt([&] { return asGas.AsGas(Persistence::GivesUp, &gaveUpEarly); });
      if (state) return Single(*state);
    }
    // A fluid of nearly one compound has that compound's own volumes, which only the vessel filled from its dew point
    // takes. Where the vessels filled from nearby pressures mislead the search, it takes its course again on those
    // filled from their dew points, with the work that it had left.
    int largest = 0;
    if (mixture.IsPureCompound() != nullptr || mixture.NearlyOneCompound(largest)) return Single(OnVessel());
    // A vessel full of liquid, as of LPG at 45 bar and 30 C, holds below its temperature the liquid with a bubble of
    // vapour, whose flash jumps across the vessel's volume next to the bubble point: the search from 10 C filled two
    // such vessels, nearly nine tenths of its call. Newton's steps in (p, t) on the liquid's own flash reach the
    // vessel's temperature from the warm side of that bubble point in a few cheap flashes, and the search on the vessel
    // then starts there. Where that finds no liquid alone, the search takes its course as if it had not been tried.
    const std::int64_t beforeLiquid = FugacityWork;
    if (const auto liquid = Attempt([this] { return AsDryLiquid(); }); liquid && *liquid) {
      if (const auto state = Attempt([&] { return OnVessel(**liquid); })) return Single(*state);
    }
    const EnergySearch rest{mixture, split, v, u, tolerance, work.Sparing(beforeLiquid)};
    return rest.OnVesselFromItsStart(gaveUpEarly);
  }
  // Over a solution every flash solves its speciation, and the search of a gas, which starts where the solution
  // condenses, seldom answers: the search on the vessel's own energy takes the fewest of them.
  if (DissolvesStrongly(mixture)) {
    const double start = BelowAllGas();
    // A vessel of the solution's liquid: its search starts where the liquid holds the energy, from which Newton's
    // steps on the vessel's own energy stay in the liquid, away from the cold trials whose vessels hold a trace of
    // vapour over the liquid, the dearest of all. Where a trial finds vapour in the vessel, the liquid alone was none
    // of its states, and the search takes its course as for any vessel of the solution.
    const auto liquid = start == kVesselStart ? Attempt([this] { return AsLiquid(); }) : std::nullopt;
    if (liquid && *liquid) {
      if (const auto state = Attempt([&] { return OnVessel(**liquid); })) return *state;
    }
    return OnVessel(SolutionHeatCapacity(), start);
  }
  if (!MayBeGas()) return ByStepping();
  // The pressure iteration diverges where water condenses from less gas than there is steam, if only at the start.
  if (const auto state = Attempt([this] { return AsGas(Persistence::GivesUp); })) return *state;
  // Where stepping fails too, as in a vessel of a gas rich in steam near the critical point of water, the iteration
  // presses on. A dense gas whose volume falls nearly twice as fast as the ideal gas's, as a natural gas with a trace
  // of water at 150 bar and -50 C, makes it swing at every start; the search on the vessel finds it.
  if (const auto state = Attempt([this] { return ByStepping(); })) return *state;
  if (const auto state = Attempt([this] { return AsGas(Persistence::PressesOn); })) return *state;
  return OnVessel();
}

MixState EnergySearch::OnVesselFromItsStart(bool gaveUpEarly) const {
  const std::int64_t before = FugacityWork;
  // The search on the vessel, which would have taken over the search of that gas only once that had overrun its
  // allowance, fills its vessels as it would then: from pressures nearby as soon as it has them.
  const Filling filling = gaveUpEarly ? Filling::FromNearbyPressureAtOnce : Filling::FromNearbyPressure;
  const auto nearby = Attempt([&] { return OnVessel(0.0, kVesselStart, filling); });
  if (nearby) return Single(*nearby);
  bool gap = false;
  EnergySearch onVessels{mixture, split, v, u, tolerance, work.Sparing(before)};
  onVessels.gapBesideBurst = &gap;
  std::optional<MixState> state;
  try {
    state = onVessels.OnVessel();
  } catch (const ESimError&) {
    if (!gap) throw;
  }
  if (state) return Single(*state);
  // A cold liquid whose flash has no state over tens of kelvin, as one rich in HF below -160 C, may hold its energy
  // between that gap and the warmer temperature at which it would burst the vessel, where the trials that halve
  // towards the cold end of the bracket never go: a few of them go towards the warm end instead. Such a search finds
  // its answer in 0.13 to 0.46 million units of the flashes' work (HF with 5 % n-pentane at 38.3 bar and -156.67 C:
  // 0.17 million); where it finds none it is given up after 1.7 million, some 0.05 s, rather than after as much again
  // as the search before it, up to 15 million more for a vessel that had no state either way.
  constexpr int kTowardsBurst = 4;
  constexpr double kWarmSideWork = WorkLimit::kFlashes / 2.0;
  EnergySearch warmSide{mixture, split, v, u, tolerance, WorkLimit("Too many iterations in TMixvu", kWarmSideWork)};
  warmSide.towardsBurst = kTowardsBurst;
  return Single(warmSide.OnVessel());
}

// The limit lies 10 R T below the enthalpy of the warm gas: more than half the heat of vaporisation of water.
bool EnergySearch::MayBeGas() const {
  return u >= mixture.HMix(Basis::PerKmol, kReferencePressure, kGasStart) - Kelvin(kGasStart) * kGasConstant / 100.0;
}

// A fixed-point iteration on the compressibility factor, from the ideal gas. Where water condenses it may diverge; over
// a solution of ammonia or hydrogen chloride, where every flash is dear, it is given up as soon as its steps grow.
// Pressing on, it starts from the highest pressure of the mixtures where a vessel of condensing steam holds less than
// the ideal gas would there; and where, close to the critical point of water, it swings about the pressure that fills
// the vessel or leaves the range of the mixtures, the pressures it has tried on either side bracket the one sought,
// which is then found by bisection.
double EnergySearch::PressureFromVolume(double t, Persistence persistence, bool* condensed) const {
  KALVOR_ROUTINE("TComposition.TMixvu.PressureFromVolume");
  constexpr int kSettlingPasses = 3;
  const bool pressesOn = persistence == Persistence::PressesOn;
  const double idealGas = DivDbl(kGasConstant * Kelvin(t), v) / kPascalPerBar;
  MixState state{pressesOn ? std::min(idealGas, kMaxMixturePressure) : idealGas, t};
  const bool impatient = DissolvesStrongly(mixture);
  double lastChange = HUGE_VAL;
  double below = 0.0, above = kUnlimited;  // pressures at which the mixture fills more and less than the vessel
  for (int pass = 1;; ++pass) {
    if (pass > kMaxPasses) {
      if (!pressesOn) GeneralIntRangeCheck(kPressureLimit, pass, 0, kMaxPasses);
      return BisectPressure(t, below, above);
    }
    work.Check();
    const std::int64_t before = FugacityWork;
    const double volume = mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, split);
    // The trials still to come, two at least, take two flashes each or more: the pressure's passes and the energy's.
    constexpr double kFlashesAhead = 4.0;
    const double cost = static_cast<double>(FugacityWork - before);
    if (condensed != nullptr && state.xVapour < 1.0 && kFlashesAhead * cost > work.Left()) {
      *condensed = true;
      throw ESimError("Too many iterations in main iteration loop in Tmixvu.", {"The gas condenses."});
    }
    if (volume > v) below = std::max(below, state.p);
    if (volume < v) above = std::min(above, state.p);
    const double pBefore = std::exchange(state.p, state.p * volume / v);
    const double change = std::abs(DivDbl(state.p - pBefore, state.p));
    if (change < kVolumeTolerance) return state.p;
    if (pressesOn && state.p > kMaxMixturePressure && above < kUnlimited) return BisectPressure(t, below, above);
    if (impatient && pass > kSettlingPasses && state.xVapour < 1.0 && !(change < lastChange)) {
      GeneralIntRangeCheck(kPressureLimit, kMaxPasses + 1, 0, kMaxPasses);
    }
    lastChange = change;
  }
}

// Where the flash's volume jumps across that of the vessel, as that of nearly pure water at its boiling pressure, no
// pressure fills it, and the bisection gives up as the iteration does.
double EnergySearch::BisectPressure(double t, double below, double above) const {
  constexpr double kNarrowest = 1e-9;  // in ln p
  constexpr int kMaxHalvings = 50;
  if (!(below > 0.0 && below < above && above < kUnlimited)) {
    GeneralIntRangeCheck(kPressureLimit, kMaxPasses + 1, 0, kMaxPasses);
  }
  double lnBelow = std::log(below), lnAbove = std::log(above);
  for (int halving = 1;; ++halving) {
    // A bracket this narrow whose ends still miss the volume straddles a jump.
    CheckStepCount(kPressureLimit, lnAbove - lnBelow > kNarrowest ? halving : kMaxHalvings + 1, kMaxHalvings);
    work.Check();
    MixState state{std::exp((lnBelow + lnAbove) / 2.0), t};
    const double volume = mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, split);
    if (std::abs(volume / v - 1.0) < kVolumeTolerance) return state.p;
    (volume > v ? lnBelow : lnAbove) = std::log(state.p);
  }
}

MixState EnergySearch::AsGas(Persistence persistence, bool* gaveUpEarly) const {
  constexpr double kLongestStepDown = 10.0, kLongestStepUp = 100.0;  // K
  constexpr double kShortestChord = 0.1;                             // K
  MixState state;
  // Where the secant puts the answer. Steps down are no longer than 10 K: a trial more than that above it is followed
  // by at least two more below it, where a gas that condenses already in this one condenses too.
  double sought = NAN;
  const auto defectAt = [&](double t) {
    const bool farAbove = gaveUpEarly != nullptr && t - sought > kLongestStepDown;
    state = {PressureFromVolume(t, persistence, farAbove ? gaveUpEarly : nullptr), t};
    return u - (mixture.HMix(Basis::PerKmol, state, StateKey::Temperature, split) - kKJPerBarM3 * state.p * v);
  };
  Secant secant(defectAt, kGasStart, kGasStart + 1.0);
  int pass = 0;
  do {
    if (++pass > kMaxPasses) {
      GeneralIntRangeCheck("Too many iterations in main iteration loop in Tmixvu.", pass, 0, kMaxPasses);
    }
    // Held to its longest step down, the search walks a long step a trial, each at about the work that its trials
    // have taken so far: where the work left would not take it to where its secant points, as from 60 C to the rich
    // natural gas at 20 bar and -100 C, it gives up at once rather than at the end of its work, and the search on the
    // vessel fills as it would have after that end: CO2 with 30 % N2's at 10 bar and -142.5 C, filled from its dew
    // point until it had spent a quarter of a call, took more than twice as long.
    sought = secant.Proposal();
    if (sought < secant.X() - kLongestStepDown) {
      const double trialsLeft = (secant.X() - sought) / kLongestStepDown;
      const double perTrial = work.Spent() / (pass + 1);
      if (work.Spent() + trialsLeft * perTrial > work.Allowance()) {
        if (gaveUpEarly != nullptr) *gaveUpEarly = true;
        throw ESimError("Too many iterations in TMixvu", {"The gas's energy lies beyond the work of its search."});
      }
    }
    secant.MoveTo(LimitToRange(secant.X() - kLongestStepDown, secant.X() + kLongestStepUp, sought));
    if (secant.Step() > kShortestChord) secant.RenewSlope();
  } while (!(std::abs(secant.F()) < kEnergyTolerance * mixture.MW()));
  // Each trial took its energy at the pressure of its own iteration, which fills the vessel only to that iteration's
  // tolerance, and next to a saturation point may be another root than the vessel's: the answer stands where the
  // vessel itself holds the energy, and the search on the vessel takes over where it does not.
  if (!(std::abs(u - mixture.UMixvt(Basis::PerKmol, v, state.t, split)) < kEnergyTolerance * mixture.MW())) {
    throw ESimError("Too many iterations in main iteration loop in Tmixvu.",
                    {"The vessel does not hold the energy at the temperature of the gas."});
  }
  return state;
}

/// Whether the mixture as a liquid fills more than the vessel at the highest pressure of the mixtures.
bool EnergySearch::Overfilled(double t) const {
  const TemporaryCopy liquid(mixture);
  return v < liquid->VLiq(Basis::PerKmol, Speciation::Determine, kMaxMixturePressure, t);
}

MixState EnergySearch::ByStepping() const {
  constexpr double kStart = 10.0;                      // degrees Celsius
  constexpr double kStepUp = 100.0, kStepDown = -4.0;  // K
  constexpr double kResolution = 0.01;                 // K
  constexpr double kWidestMean = 1.0;                  // K
  constexpr int kMaxBracketSteps = 200;
  MixState state;
  const auto defectAt = [&](double t) {
    work.Check();
    try {
      return u - mixture.UMixvt(Basis::PerKmol, v, t, split, &state);
    } catch (const ESimError&) {
      // A liquid that has no state there because it would burst the vessel lies above the energy sought.
      if (t > kStart && Overfilled(t)) return -HUGE_VAL;
      throw;
    }
  };
  SteppingSearch search(defectAt, kStart, kMaxBracketSteps, "Too many iterations in TMixvu");
  search.Bracket(search.Near().f > 0.0 ? kStepUp : kStepDown);
  search.TurnUpwards();
  search.RestartCount(kMaxPasses);
  do {
    search.Narrow(3.0);
  } while (!(std::abs(search.Far().f) < tolerance || search.Width() < kResolution));
  // An energy that the vessel reaches only beyond the highest pressure has no state: the trial there gives its error.
  if (std::isinf(search.Far().f) && !(std::abs(search.Near().f) < tolerance)) {
    mixture.UMixvt(Basis::PerKmol, v, search.Far().x, split, &state);
  }
  // A step that hits the energy is the answer, and its vessel the state. The mean of the ends stands where no step hit,
  // as in a bracket narrowed to the resolution, or where the chord across them puts it within the tolerance too: in a
  // vessel of wet steam, whose energy rises by some 6 kJ/(kg K), the mean of a bracket of 0.05 K missed by 0.13 kJ/kg.
  const bool hit = std::abs(search.Far().f) < tolerance;
  const bool meanHolds = std::abs(search.Near().f + search.Far().f) / 2.0 < tolerance;
  if (search.Width() <= kWidestMean && (!hit || meanHolds)) state.t = search.Middle();
  return state;
}

// What condenses in a vessel gives up its heat of vaporisation, and a real gas holds less energy than the ideal gas: at
// any temperature the vessel holds no more than its whole content would as a gas at low pressure. Where that gas needs
// more than the start of the search to hold the vessel's energy, the vessel's own temperature lies above the one at
// which it does, and the search starts there: the vessel of a gas then takes only trials in the gas, where each of a
// solution's trials in the cold would fill the vessel with its condensate.
double EnergySearch::BelowAllGas() const {
  constexpr double kFirstStep = 100.0;  // K
  constexpr double kResolution = 0.1;   // K
  constexpr int kMaxSteps = 20;
  const auto start = Attempt([this] {
    const auto defectAt = [this](double t) { return u - mixture.UGas(Basis::PerKmol, kReferencePressure, t); };
    if (!(defectAt(kVesselStart) > 0.0)) return kVesselStart;
    Secant secant(defectAt, kVesselStart, kVesselStart + kFirstStep);
    for (int step = 0; step < kMaxSteps && !(secant.Step() < kResolution); ++step) {
      secant.MoveTo(LimitToRange(kVesselStart, kMaxMixtureTemperature, secant.Proposal()));
      secant.RenewSlope();
    }
    return secant.X();
  });
  return start && std::isfinite(*start) ? *start : kVesselStart;
}

// Newton's method in (p, t) on the liquid's own volume and energy, each of which takes one speciation, from a
// pressure in the middle of the range of the vessels and the temperature that water's heat capacity gives from the
// start of the search. Below the boiling pressure of water the liquid's volume no longer falls with the pressure, and
// the steps leave the liquid: then it has none.
std::optional<EnergySearch::AsLiquidAt> EnergySearch::AsLiquid() const {
  constexpr double kStartPressure = 10.0;   // bar
  constexpr double dp = 0.1, dt = 0.01;     // bar, K
  constexpr double kLongestStepOfP = 0.5;   // of the pressure
  constexpr double kLongestStepOfT = 20.0;  // K
  constexpr double kHottestLiquid = 370.0;  // degrees Celsius
  constexpr double kSettled = 1e-6;         // K
  constexpr int kMaxSteps = 12;
  const TemporaryCopy liquid(mixture);
  const LiquidRoute route(*liquid);
  const auto at = [&](double p, double t) {
    work.Check();
    const double volume = liquid->VLiq(Basis::PerKmol, Speciation::Determine, p, t);
    return LiquidHeld{volume, liquid->ULiq(Basis::PerKmol, Speciation::Held, p, t)};
  };
  double p = kStartPressure, t = kVesselStart;
  t += (u - at(p, t).u) / SolutionHeatCapacity();
  for (int step = 0; step < kMaxSteps; ++step) {
    if (!(t > kVesselStart - kLongestStepOfT && t < kHottestLiquid && p >= kMinMixturePressure &&
          p <= kMaxMixturePressure)) {
      return std::nullopt;
    }
    const LiquidHeld here = at(p, t), higher = at(p + dp, t), warmer = at(p, t + dt);
    const auto newton = NewtonStepOfLiquid(here, higher, warmer, dp, dt, v, u);
    if (!newton) return std::nullopt;
    const double stepOfT = std::clamp(newton->ofT, -kLongestStepOfT, kLongestStepOfT);
    const double stepOfP = std::clamp(newton->ofP, -kLongestStepOfP * p, kLongestStepOfP * p);
    p += stepOfP;
    t += stepOfT;
    if (std::abs(stepOfT) < kSettled) return AsLiquidAt{t, newton->heatCapacity};
  }
  return std::nullopt;
}

// Newton's method in (p, t) on the volume and the energy of the dry mixture's own flash, each derivative taken across a
// small step of each, from the liquid at 40 bar and the start of the search on the vessel. From a lower start, as 10
// bar, the steps from the cold liquid, whose volume follows its temperature far more than its pressure, ran down
// into the bubble point on their way to the liquid of 15 bar and 40 C. A vessel of a liquid alone is filled at the
// pressure at which that liquid fills it. A step whose flash leaves any vapour is halved; one that still does, a start
// at which the mixture is no liquid, and a step that leaves the range of the mixtures give up.
std::optional<EnergySearch::AsLiquidAt> EnergySearch::AsDryLiquid() const {
  constexpr double kStartPressure = 40.0;                               // bar
  constexpr double dp = 0.1, dt = 0.01;                                 // bar, K
  constexpr double kLongestStepDownOfP = 0.5, kLongestStepUpOfP = 2.0;  // of the pressure
  constexpr double kLongestStepOfT = 20.0;                              // K
  constexpr double kSettled = 1e-3;  // K: the search on the vessel takes the last steps on its own energy
  constexpr int kMaxSteps = 12, kMaxHalvings = 3;
  const auto at = [&](double p, double t) -> std::optional<LiquidHeld> {
    work.Check();
    MixState state{p, t};
    const double volume = mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, split);
    if (!(state.xVapour == 0.0)) return std::nullopt;
    return LiquidHeld{volume, TComposition::UMixed(split.Vap, split.Liq, state, Basis::PerKmol)};
  };
  double p = kStartPressure, t = kVesselStart;
  auto here = at(p, t);
  for (int step = 0; here && step < kMaxSteps; ++step) {
    const auto higher = at(p + dp, t), warmer = at(p, t + dt);
    if (!higher || !warmer) return std::nullopt;
    const auto newton = NewtonStepOfLiquid(*here, *higher, *warmer, dp, dt, v, u);
    if (!newton) return std::nullopt;
    double stepOfT = std::clamp(newton->ofT, -kLongestStepOfT, kLongestStepOfT);
    double stepOfP = std::clamp(newton->ofP, -kLongestStepDownOfP * p, kLongestStepUpOfP * p);
    // A liquid that holds its energy below the start of the search on the vessel is reached from there through
    // vessels of liquid alone, each filled in a few cheap flashes: that search takes it as it comes.
    if (step == 0 && !(t + stepOfT > kVesselStart)) return std::nullopt;
    if (std::abs(stepOfT) < kSettled) return AsLiquidAt{t + stepOfT, newton->heatCapacity};
    // A step that leaves the liquid, as one that runs down to the bubble point of the liquid of a vessel nearly full,
    // is halved until it stays in the liquid.
    std::optional<LiquidHeld> next;
    for (int halving = 0; !next && halving <= kMaxHalvings; ++halving, stepOfP /= 2.0, stepOfT /= 2.0) {
      if (!(t + stepOfT > kMinMixtureTemperature && t + stepOfT < kMaxMixtureTemperature &&
            p + stepOfP >= kMinMixturePressure && p + stepOfP + dp <= kMaxMixturePressure)) {
        continue;
      }
      next = at(p + stepOfP, t + stepOfT);
      if (next) {
        p += stepOfP;
        t += stepOfT;
      }
    }
    here = next;
  }
  return std::nullopt;
}

double EnergyOfDryFlash(const MixState& state, const TemporaryPhases& split) {
  constexpr double kLeftOutOfSum = 1e-4;  // the share of a phase under which the sum over phases leaves it out
  const double x = state.xVapour;
  if (x > 0.0 && x < 1.0 && std::min(x, 1.0 - x) < kLeftOutOfSum) {
    return TwoPhaseProperty(MixProperty::U, state.p, state.t, WithoutTracePhase(x), *split.Vap, *split.Liq);
  }
  return TComposition::UMixed(split.Vap, split.Liq, state, Basis::PerKmol);
}

namespace {

/// The energy in the vessel of a dry mixture in the state `state` (per kmol), whose phases `split` holds. The flash of
/// a dry mixture sums its phases per kmol and gives that per kg of the feed. Its phases close the balance of mass only
/// to its tolerance, so a sum per kg would weigh them otherwise, by up to 1 kJ/kg near the critical point; the energy
/// in the vessel is summed as the flash sums the energy at its pressure. That counts a phase down to a mere trace, as
/// the first drops of CO2 that air condenses below its dew point, where the sum over the phases of a state leaves out
/// one under a ten-thousandth: the energy of the vapour alone, short of the liquid's CO2, stood for the whole by up to
/// 0.06 kJ/kg.
///
/// Where the vessel holds two states of the flash side by side across a jump of its volume and pools a phase of one
/// with that of the other, the pooled phase is no phase of either flash: next to a critical point the model's root
/// for it can be another than theirs, and its energy stepped by 3 kJ/kg from one millionth of a kelvin to the next
/// (CO2 with 1.5 % N2 at 0.00219 m3/kg and 28.509 C, where the band's split at 72.259 bar lies beside the liquid above
/// it), and it could lie outside the energies of both, by 8 kJ/kg at 0.00271 m3/kg and 29.62 C. The vessel's energy is
/// then that of the two states, in the shares that fill it.
double EnergyOfDryVessel(const TComposition& mixture, Basis unit, StateAtVolume state, const TemporaryPhases& split,
                         MixState* found) {
  const double x = state.xVapour;
  const bool twoPhases = x > 0.0 && x < 1.0;
  const bool sideBySide = std::isfinite(state.uSideBySide);
  const double perKmol = sideBySide ? state.uSideBySide : twoPhases ? EnergyOfDryFlash(state, split) : 0.0;
  if (unit == Basis::PerKg) state.xVapour = DivDbl(x * split.Vap->MW(), mixture.MW());
  Report(state, found);
  return twoPhases || sideBySide ? mixture.InUnit(unit, perKmol)
                                 : TComposition::UMixed(split.Vap, split.Liq, state, unit);
}

}  // namespace

double TComposition::UMixvt(Basis unit, double v, double t, Phases phases, MixState* found) {
  KALVOR_ROUTINE("TComposition.UMixvt");
  const TemporaryPhases split(*this, phases);
  const RouteChoice route(*this, RouteChoice::kNestedCallsChooseAgain);
  if (OnAqueousRoute()) return UMixed(split.Vap, split.Liq, Report(pvtDef(unit, v, t, split), found), unit);
  return EnergyOfDryVessel(*this, unit, pvtLK(Basis::PerKmol, ToPerKmol(*this, unit, v), t, split), split, found);
}

double TComposition::UMixvtNear(Basis unit, double v, double t, double pNear, Phases phases, MixState* found,
                                HeldAcrossJump* jump) {
  KALVOR_ROUTINE("TComposition.UMixvtNear");
  const TemporaryPhases split(*this, phases);
  const RouteChoice route(*this, RouteChoice::kNestedCallsChooseAgain);
  const StateAtVolume state = pvtLKNear(Basis::PerKmol, ToPerKmol(*this, unit, v), t, pNear, split, jump);
  return EnergyOfDryVessel(*this, unit, state, split, found);
}

MixState TComposition::TMixvu(Basis unit, double v, double u, Phases phases) {
  KALVOR_ROUTINE("TComposition.TMixvu");
  const TemporaryPhases split(*this, phases);
  const EnergySearch search{*this, split, ToPerKmol(*this, unit, v), ToPerKmol(*this, unit, u),
                            kEnergyTolerance * ToPerKmol(*this, unit, 1.0)};
  MixState state = search.Run();
  if (unit == Basis::PerKg && state.xVapour > 0.0) state.xVapour *= split.Vap->MW() / MW();
  return state;
}

}  // namespace kalvor
