// The search over the temperature on the energy of a mixture in a closed vessel, each trial filling the vessel.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "compounds/gas_constant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/energy_search.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// Whether some compound makes up less than `share` of the mixture, as CO2 does of air.
bool HoldsATrace(const TComposition& mixture, double share) {
  const double sum = SumOfFractions(mixture);
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    if (mixture[i] > 0.0 && mixture[i] < share * sum) return true;
  }
  return false;
}

}  // namespace

// The energy of a vessel rises with its temperature, in one phase or two, so a search on the vessel's own energy that
// keeps to the bracket it has found answers wherever the vessel has a state. Across the bracket it draws a chord. An
// end that stays put has its residual scaled down by as much as the moving end's fell (Anderson and Bjorck), or halved
// where it did not fall, as at the kink of a saturation point: where the energy runs nearly straight, as it does
// through a liquid's bubble point, the chord then lands next to the root, where halving would throw it back across into
// the cold side, whose vessels, a liquid with a trace of vapour, are the dearest. Next to a saturation point a vessel
// may have no state over some tenths of a kelvin, and a trial there moves half way to the end of the bracket that lies
// closer to the energy sought. Where the warm end is a liquid that would burst the vessel, that is always the cold one;
// a search told to do so sends its first few such trials towards the warm end instead.
//
// Next to a mixture's critical point a vessel filled from its dew point takes a dozen flashes, some of them dear, and
// one whose flash's volume jumps across the vessel's some seventy; filled from the pressure of a trial close by in
// temperature it takes a few.
MixState EnergySearch::OnVessel(double heatCapacity, double start, Filling filling) const {
  return OnVessel(heatCapacity, start, filling, nullptr);
}

MixState EnergySearch::OnVessel(const AsLiquidAt& liquid) const {
  return OnVessel(liquid.heatCapacity, liquid.t, Filling::FromDewPoint, &liquid);
}

MixState EnergySearch::OnVessel(double heatCapacity, double start, Filling filling, const AsLiquidAt* liquid) const {
  constexpr double kFirstStep = 10.0;  // K
  // From a liquid's temperature the steps are Newton's, as short as they come.
  const double shortestStep = liquid != nullptr ? 1e-3 : kFirstStep;
  constexpr double kLongestStepDown = 50.0, kLongestStepUp = 100.0;  // K
  constexpr double kResolution = 1e-6;                               // K
  constexpr int kMaxTrials = 60;
  // In a search that fills its vessels from pressures nearby, the vessel filled from its dew point at a trial's
  // temperature, as the one that checks the answer, takes up the flashes with which the fill from nearby met its volume
  // there, or drew a bracket on it before it gave up: next to air's dew point each flash that it takes up saves one of
  // some hundred flashes of the gas, of which the chords of its walk took five.
  NearbyRoot nearbyRoot;
  const ScopedValue leftRoots(NearbyRoots, filling != Filling::FromDewPoint ? &nearbyRoot : nullptr);
  struct Trial {
    double t, f;
  };
  MixState state;
  // The last two trials whose vessels held a liquid, with ln p: the pressure that fills the vessel at a temperature
  // close by runs on from theirs. A vessel of a gas alone is filled from its dew point in one flash, where the flashes
  // of a search from a pressure nearby, next to the critical point, are dear; cooled by more than a first step, the
  // gas condenses, and the search starts from its pressure.
  //
  // In the search that fills from pressures nearby from its first such trial, a vessel with no more than a trace
  // condensed, as air beside the drops of its CO2, lies at nearly the pressure at which its gas alone would fill it,
  // which takes no flash: air at 2 bar, 0.1181 m3/kg and -179.67 C fills at 2.1401 bar, its gas alone at 2.1406, where
  // the pressure of the trial at -186.24 C, 1.9176 bar, missed by 12 % and its fill took four flashes, each as dear as
  // some hundred of the gas. A trial within a first step of such a vessel starts from its own gas's pressure, shifted
  // by as much as that vessel's lay below its gas's; one between the only vessel filled, where that holds no more than
  // a few per cent condensed, and a warmer gas, from its gas's pressure. Further off, or next to a vessel with more
  // condensed (methane with 20 % propane at 20 bar and -45 C, whose trials hold a fifth of liquid), the vessel lies
  // well below its gas's pressure, and the trial runs on from the vessels filled.
  constexpr double kTraceCondensed = 1e-3;  // of the vapour fraction, and of the mixture
  const bool nearTrace = filling == Filling::FromNearbyPressureAtOnce && HoldsATrace(mixture, kTraceCondensed);
  struct Filled {
    double t, lnp;
    double belowGas = NAN;  ///< ln p less that of the gas alone, where no more than a trace condensed
    double xVapour = NAN;
  };
  std::optional<Filled> lastFilled, filledBefore, lastGas;
  const auto lnpOfGas = [&](double t) {
    const auto p = Attempt([&] { return mixture.FluidPressure(MixPhase::Gas, v, t, Basis::PerKmol); });
    return p && *p > 0.0 ? std::log(*p) : double{NAN};
  };
  const auto remember = [&](double t) {
    if (state.xVapour < 1.0) {
      Filled filled{t, std::log(state.p)};
      filled.xVapour = state.xVapour;
      if (nearTrace && state.xVapour > 1.0 - kTraceCondensed) filled.belowGas = filled.lnp - lnpOfGas(t);
      filledBefore = std::exchange(lastFilled, filled);
    }
    if (state.xVapour == 1.0) lastGas = Filled{t, std::log(state.p)};
  };
  const auto betweenFilledAndGas = [&](double t) {
    return nearTrace && lastFilled && lastGas && (!filledBefore || filledBefore->t == lastFilled->t) &&
           t > lastFilled->t && t < lastGas->t;
  };
  const auto startsNearby = [&](double t) { return lastFilled || (lastGas && t < lastGas->t - kFirstStep); };
  const auto pressureNear = [&](double t) {
    constexpr double kLongestRunOn = 0.405465108108164;  // ln 1.5
    if (!lastFilled) return std::exp(lastGas->lnp);
    if (std::isfinite(lastFilled->belowGas) || betweenFilledAndGas(t)) {
      const double gas = lnpOfGas(t);
      const double below = std::isfinite(lastFilled->belowGas) ? lastFilled->belowGas : 0.0;
      if (std::isfinite(gas)) return std::exp(gas + below);
    }
    double lnp = lastFilled->lnp;
    if (filledBefore && filledBefore->t != lastFilled->t) {
      const double slope = (lastFilled->lnp - filledBefore->lnp) / (lastFilled->t - filledBefore->t);
      lnp += std::clamp(slope * (t - lastFilled->t), -kLongestRunOn, kLongestRunOn);
    }
    return std::exp(lnp);
  };
  // A search that has not yet spent a quarter of what a call may take keeps to the vessels filled from their dew
  // points, each of which is the state of the vessel itself; so does a trial after one that came within some
  // tolerances of the energy, which is likely to be the answer, but in a search that fills from pressures nearby from
  // its first such trial: there the vessel that checks an answer so filled takes up the flash that filled it, and costs
  // less than one filled from its dew point afresh.
  constexpr double kDearSearch = WorkLimit::kFlashes / 12.0;
  constexpr double kNearAnswer = 20.0;  // tolerances
  bool filledNearby = false;            // whether the last trial's vessel was filled from a pressure nearby
  // A trial far from the energy sought guides the search only by how far it lies from it. In the search that fills
  // from pressures nearby from its first such trial, as next to air's dew point, where each flash costs some hundred
  // of the gas and a fill three of them, the vessel of such a trial is filled only to a few thousandths of its volume
  // wherever that misses its energy by less than the tolerance: at a fixed temperature the vessel's energy moves with
  // its volume by p v (T dln p/dT - 1), by the slope of its isochore, which the last two vessels filled give, and which
  // beside a trace condensed is nearly the gas's, so that air at 2 bar and -185 C misses by some 0.25 kJ/kmol. A dense
  // gas or a liquid, whose energy follows its volume closely, is filled to the full, as is the trial after one that
  // came within some tolerances of the energy, and any trial before the search has such a slope. Next to a vessel with
  // no more than a few per mille condensed, the vessel is filled to the share of its volume that misses the energy by
  // the tolerance, from a ten-thousandth to 2.5 thousandths, so that one whose slope is steeper, as across the kink at
  // air's own dew point, is still filled roughly: at 2 bar and -185 C the trial at -185.28 C met its volume to 4.9e-4,
  // to the tolerance there, in its second flash, and that at -184.77 C to 1.2e-3, where a thousandth took a third.
  // Between the only vessel filled and a warmer gas, the slope is that of the line through their two pressures.
  constexpr double kRoughFill = 1e-3, kRoughestFill = 2.5e-3, kLeastRoughFill = 1e-4;  // of the volume
  constexpr double kFewPerMille = 1e-2;  // condensed, of the last vessel filled
  const auto fewPerMille = [&] { return nearTrace && lastFilled && lastFilled->xVapour > 1.0 - kFewPerMille; };
  // The energy per unit of the relative volume, kJ/kmol, where the trial is filled roughly.
  const auto roughly = [&](double t, double pNear, double fBefore) -> std::optional<double> {
    if (filling != Filling::FromNearbyPressureAtOnce || !std::isfinite(fBefore) ||
        std::abs(fBefore) < kNearAnswer * tolerance || !lastFilled) {
      return std::nullopt;
    }
    const std::optional<Filled> other = filledBefore && filledBefore->t != lastFilled->t ? filledBefore
                                        : betweenFilledAndGas(t)                         ? lastGas
                                                                                         : std::nullopt;
    if (!other) return std::nullopt;
    const double slope = (lastFilled->lnp - other->lnp) / (lastFilled->t - other->t);
    const double movesBy = kKJPerBarM3 * pNear * v * std::abs(Kelvin(t) * slope - 1.0);
    if (!(movesBy * (fewPerMille() ? kLeastRoughFill : kRoughFill) < tolerance)) return std::nullopt;
    return movesBy;
  };
  // A liquid that would burst the vessel lies above the energy sought. A vessel that has no state at a temperature
  // for another reason tells nothing, and so does one whose liquid cannot be told to burst it: the search moves on
  // past such temperatures, as it does where a solution's dense gas has no pressure over a few kelvin.
  const auto trialAt = [&](double t, double fBefore) {
    work.Check();
    filledNearby = false;
    const bool dear = filling == Filling::FromNearbyPressureAtOnce ||
                      (filling == Filling::FromNearbyPressure && work.Spent() > kDearSearch);
    const bool nearAnswer = filling != Filling::FromNearbyPressureAtOnce && std::abs(fBefore) < kNearAnswer * tolerance;
    if (dear && startsNearby(t) && !nearAnswer) {
      const double pNear = pressureNear(t);
      const std::optional<double> movesBy = roughly(t, pNear, fBefore);
      nearbyRoot.volumeTolerance =
          movesBy ? (fewPerMille() ? std::min(kRoughestFill, tolerance / *movesBy) : kRoughFill) : NAN;
      auto energy = Attempt([&] { return mixture.UMixvtNear(Basis::PerKmol, v, t, pNear, split, &state); });
      nearbyRoot.volumeTolerance = NAN;
      // A trial filled roughly that may hold the energy sought, by as much as the volume that it met missed, or that
      // met none, is filled to the full from where it stands: the search takes its answer only on a vessel so filled.
      // One that met the volume to the tolerance of a full fill already is so filled: a fill from its pressure would
      // only flash it again.
      if (energy && movesBy) {
        const double missedVolume = nearbyRoot.met ? std::abs(nearbyRoot.met->v / v - 1.0) : HUGE_VAL;
        const double missed = missedVolume * *movesBy;
        if (!(missedVolume < kNearbyFillTolerance) && std::abs(u - *energy) < tolerance + missed) {
          const double pRough = state.p;
          energy = Attempt([&] { return mixture.UMixvtNear(Basis::PerKmol, v, t, pRough, split, &state); });
        }
      }
      if (energy) {
        filledNearby = true;
        remember(t);
        return Trial{t, u - *energy};
      }
    }
    const auto energy = Attempt([&] { return mixture.UMixvt(Basis::PerKmol, v, t, split, &state); });
    if (liquid != nullptr && !(energy && state.xVapour == 0.0)) {
      throw ESimError("Too many iterations in TMixvu", {"The vessel holds more than its liquid."});
    }
    if (energy) {
      remember(t);
      return Trial{t, u - *energy};
    }
    return Trial{t, Attempt([&] { return Overfilled(t); }).value_or(false) ? -HUGE_VAL : NAN};
  };
  int largest = 0;
  const bool oneCompound = mixture.IsPureCompound() != nullptr || mixture.NearlyOneCompound(largest);
  // Next to its compound's critical point the pressure that fills the vessel of a fluid of nearly one compound can pass
  // from one root to another within a millionth of a kelvin, and the vessel's energy jumps there by tens of its
  // tolerances: CO2 with 1.5 % N2 at 0.001525 m3/kg, its state at 70 bar and 26 C, holds a split at 69.9 bar up to
  // 25.944951 C and the liquid at 72.29 bar from there, 47 kJ/kmol lower. Chords across such a jump land beside one end
  // and move the other by a trace, each trial a vessel filled from its dew point next to the step of its flash, and
  // they spent the call's work before the ends came within the resolution. No vessel's energy rises smoothly by this
  // many tolerances a kelvin, over fifty times as fast as any that the search answered next to CO2's critical point:
  // ends that both miss the energy by more than the tolerance, and lie so steeply apart, are halved, which closes on
  // the jump, or on a root beside it, in a trial a halving.
  constexpr double kSteepest = 1e5;  // tolerances a kelvin
  const auto straddlesJump = [&](const Trial& below, const Trial& above) {
    return std::isfinite(below.f) && std::isfinite(above.f) &&
           std::min(std::abs(below.f), std::abs(above.f)) > tolerance &&
           std::abs(below.f - above.f) > kSteepest * tolerance * (above.t - below.t);
  };
  // The warmest trial whose energy fell short and the coldest that ran over, and the weights of their residuals.
  Trial shortEnd{-HUGE_VAL, HUGE_VAL}, overEnd{HUGE_VAL, -HUGE_VAL};
  double shortWeight = 1.0, overWeight = 1.0;
  enum class Moved { Neither, Short, Over } moved = Moved::Neither;
  // Next to air's own dew point the vessel's energy runs nearly straight above the kink, where only its CO2 has
  // condensed, at some 21.7 kJ/(kmol K) at 2 bar, and climbs far more steeply below it, by some 138 kJ/(kmol K) from
  // -186.24 C to -185.02 C: chords from a trial below it creep onto an answer just below the kink from the side above
  // it, four trials at 2 bar and -185 C. Once the end above has moved, and it and the end it moved from both held no
  // more than a trace condensed, the trial goes once along the line through those two, where that falls inside the
  // bracket: it lands at the answer where that lies above the kink, and just below the answer where it lies below,
  // since the vessel's energy there falls short of that line. At 2 bar and -185 C it lands at -185.28 C.
  Trial overBefore{HUGE_VAL, -HUGE_VAL};   // the end above before it last moved
  Trial shortBefore{-HUGE_VAL, HUGE_VAL};  // the end below before it last moved
  double xShort = NAN, xOver = NAN, xOverBefore = NAN, xShortBefore = NAN;
  bool alongGas = false, underGas = false;
  double gasSlope = NAN;  // of the residual along the line through the two ends above, kJ/(kmol K)
  Trial onGas{NAN, NAN};  // the end above through which that line runs
  // Of the residual of the end above before it moved: the line runs on only over a short way, where its gas's heat
  // capacity has not grown much (at 4 bar the line through -150 C and -163.3 C, -382 kJ/kmol off the energy, reached
  // -180.5 C, 2.5 K under the answer).
  constexpr double kAlongGasWithin = 0.25;
  const auto traceAtMost = [](double x) { return x > 1.0 - kTraceCondensed; };
  const auto onGasLine = [&]() -> std::optional<double> {
    if (!nearTrace || alongGas || moved != Moved::Over || !std::isfinite(overBefore.f) || !std::isfinite(overEnd.f) ||
        !std::isfinite(shortEnd.f) || !traceAtMost(xOver) || !traceAtMost(xOverBefore) || traceAtMost(xShort) ||
        !(std::abs(overEnd.f) < kAlongGasWithin * std::abs(overBefore.f))) {
      return std::nullopt;
    }
    const double t = overEnd.t - overEnd.f * (overEnd.t - overBefore.t) / (overEnd.f - overBefore.f);
    if (!(t > shortEnd.t && t < overEnd.t)) return std::nullopt;
    alongGas = true;
    gasSlope = (overEnd.f - overBefore.f) / (overEnd.t - overBefore.t);
    onGas = overEnd;
    return t;
  };
  // Below the kink the vessel's energy exceeds that line by what the air condensed takes, which falls off nearly as an
  // exponential of the temperature up to the kink: at 2 bar by a factor of some 12 from -186.24 C to -185.28 C, and of
  // 2.0 over the 0.28 K from there to the answer. The chord from the end below across the kink to the end above, on the
  // line, lands far past the answer, at -184.77 C, and the chords take two trials more to come back. Once the end below
  // has moved after the trial along the line, and it and the end it moved from both held more than a trace condensed,
  // the trial goes once to where the line and that excess, run on as an exponential through those two, meet the energy
  // sought: at 2 bar and -185 C to -185.0069 C, which holds it.
  const auto underGasLine = [&]() -> std::optional<double> {
    if (!alongGas || underGas || moved != Moved::Short || !std::isfinite(shortBefore.f) || !std::isfinite(shortEnd.f) ||
        !std::isfinite(overEnd.f) || traceAtMost(xShort) || traceAtMost(xShortBefore) || !(gasSlope < 0.0)) {
      return std::nullopt;
    }
    const auto line = [&](double t) { return onGas.f + gasSlope * (t - onGas.t); };
    const double excess = shortEnd.f - line(shortEnd.t), excessBefore = shortBefore.f - line(shortBefore.t);
    if (!(excess > 0.0 && excessBefore > excess && shortBefore.t < shortEnd.t)) return std::nullopt;
    underGas = true;
    const double decay = std::log(excessBefore / excess) / (shortEnd.t - shortBefore.t);  // 1/K
    const auto residual = [&](double t) { return line(t) + excess * std::exp(-decay * (t - shortEnd.t)); };
    // The residual so modelled falls with the temperature: halving finds where it crosses zero.
    double below = shortEnd.t, above = overEnd.t;
    if (!(residual(above) < 0.0)) return std::nullopt;
    constexpr int kHalvings = 60;
    for (int halving = 0; halving < kHalvings && above - below > kResolution; ++halving) {
      const double middle = (below + above) / 2.0;
      (residual(middle) > 0.0 ? below : above) = middle;
    }
    const double t = (below + above) / 2.0;
    return t > shortEnd.t && t < overEnd.t ? std::optional<double>{t} : std::nullopt;
  };
  // The share of its residual that an end keeps which stays put while the other moves from `before` to `after`.
  const auto kept = [](double after, double before) {
    const double share = 1.0 - after / before;
    return share > 0.0 ? share : 0.5;
  };
  std::optional<Trial> good, goodBefore;  // the last two trials with a state
  int refusedTowardsBurst = 0;            // trials with no state sent towards a warm end that bursts
  Trial last = trialAt(start, NAN);
  for (int trial = 1; !(std::abs(last.f) < tolerance); ++trial) {
    CheckStepCount("Too many iterations in TMixvu", trial, kMaxTrials);
    if (last.f > 0.0 && last.t > shortEnd.t) {
      if (moved == Moved::Short) overWeight *= kept(last.f, shortEnd.f);
      shortBefore = shortEnd;
      xShortBefore = xShort;
      shortEnd = last;
      xShort = state.xVapour;
      shortWeight = 1.0;
      moved = Moved::Short;
    } else if (last.f < 0.0 && last.t < overEnd.t) {
      if (moved == Moved::Over) shortWeight *= kept(last.f, overEnd.f);
      overBefore = overEnd;
      xOverBefore = xOver;
      overEnd = last;
      xOver = state.xVapour;
      overWeight = 1.0;
      moved = Moved::Over;
    }
    if (std::isfinite(last.f)) goodBefore = std::exchange(good, last);
    const bool bracketed = std::isfinite(shortEnd.t) && std::isfinite(overEnd.t);
    double next = 0.0;
    if (bracketed) {
      if (!(overEnd.t - shortEnd.t > kResolution)) {
        // Next to a temperature at which a liquid would burst the vessel: its error.
        if (!std::isfinite(overEnd.f)) mixture.UMixvt(Basis::PerKmol, v, overEnd.t, split, &state);
        // Ends this close that both miss the energy straddle a jump of the vessel's energy, as where the pressure that
        // fills it passes from one root to another next to a compound's critical point: the temperature between them
        // answers only where its own vessel holds the energy, and no temperature does otherwise.
        const double middle = (shortEnd.t + overEnd.t) / 2.0;
        if (!(std::abs(u - mixture.UMixvt(Basis::PerKmol, v, middle, split, &state)) < tolerance)) {
          throw ESimError("Too many iterations in TMixvu", {"The energy of the vessel jumps across the one sought."});
        }
        state.t = middle;
        return state;
      }
      const double fShort = shortWeight * shortEnd.f, fOver = overWeight * overEnd.f;
      if (std::isnan(last.f)) {
        const bool bursts = std::isinf(overEnd.f);
        if (bursts && gapBesideBurst != nullptr) *gapBesideBurst = true;
        const bool warmer =
            bursts ? refusedTowardsBurst++ < towardsBurst : !(std::abs(shortEnd.f) < std::abs(overEnd.f));
        next = (last.t + (warmer ? overEnd.t : shortEnd.t)) / 2.0;
      } else if (const auto alongLine = onGasLine()) {
        next = *alongLine;
      } else if (const auto underLine = underGasLine()) {
        next = *underLine;
      } else if (oneCompound && straddlesJump(shortEnd, overEnd)) {
        next = (shortEnd.t + overEnd.t) / 2.0;
      } else if (std::isfinite(fOver)) {
        next = shortEnd.t + fShort * (overEnd.t - shortEnd.t) / (fShort - fOver);
      } else {
        next = (shortEnd.t + overEnd.t) / 2.0;
      }
    } else if (std::isnan(last.f)) {
      const double known = good ? good->t : std::isfinite(overEnd.t) ? overEnd.t : shortEnd.t;
      next = std::isfinite(known) ? (known + last.t) / 2.0 : last.t - kFirstStep;
    } else if (std::isinf(last.f)) {
      next = last.t - kLongestStepDown;
    } else {
      // Not yet across: onwards along the secant, by no less than a first step and no more than a long one. Before
      // there is a secant, a vessel that falls short takes what it lacks at the heat capacity given, if any. A secant
      // whose last step cut the residual tenfold runs nearly straight onto the root, and its step stands however
      // short: a first step would throw the trial past the answer, as from a dense natural gas at 100 bar and -29.7 C,
      // 0.55 kJ/kg over its energy at -30 C, into a vessel at -39.7 C whose flash jumps between two splits and takes
      // thirty times the whole search.
      constexpr double kConverging = 0.1;  // of the residual before
      const double direction = last.f > 0.0 ? 1.0 : -1.0;
      const bool secant = goodBefore && good->f != goodBefore->f;
      next = secant ? good->t - good->f * (good->t - goodBefore->t) / (good->f - goodBefore->f)
             : (last.f > 0.0 || liquid != nullptr) && heatCapacity > 0.0 ? last.t + last.f / heatCapacity
                                                                         : NAN;
      // Not so for a fluid of nearly one compound, each of whose vessels is filled from its dew point and whose answer
      // is then walked across its compound's critical pressure: there the short step saved nothing over CO2 with 0.5
      // to 1.5 % of N2 next to CO2's critical point, and led the walk of the answer it moved to (CO2 with 1.5 % N2 at
      // 75 bar and 31 C) through twice the work.
      const bool converging = secant && !oneCompound && std::abs(good->f) < kConverging * std::abs(goodBefore->f);
      if (!((next - last.t) * direction >= shortestStep) && !(converging && (next - last.t) * direction > 0.0)) {
        next = last.t + direction * shortestStep;
      }
      next = LimitToRange(last.t - kLongestStepDown, last.t + kLongestStepUp, next);
    }
    next = LimitToRange(kMinMixtureTemperature, kMaxMixtureTemperature, next);
    if (next == last.t) TComposition::CheckTemperature(next + (next > kVesselStart ? 1.0 : -1.0));
    last = trialAt(next, last.f);
  }
  if (filledNearby) {
    // The answer is the vessel's own, filled from its dew point. Where that holds another state, at another pressure,
    // the vessels filled from pressures nearby followed another root of the flash, and the search takes its course
    // again on the vessels themselves.
    // Relative: a liquid filled to the tolerance of the fill from a pressure nearby may lie some 1e-4 off in pressure.
    constexpr double kSamePressure = 1e-3;
    const double pNearby = state.p;
    const double energy = mixture.UMixvt(Basis::PerKmol, v, last.t, split, &state);
    if (!(std::abs(u - energy) < tolerance && std::abs(state.p / pNearby - 1.0) < kSamePressure)) {
      throw ESimError("Too many iterations in TMixvu", {"The vessel filled from its dew point holds another state."});
    }
  }
  return state;
}

}  // namespace kalvor
