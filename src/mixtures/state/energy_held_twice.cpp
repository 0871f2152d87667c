// Whether the temperature that a vessel's search found is the only one at which the vessel holds its energy.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/state/energy_search.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

// A liquid vessel's energy need not rise with its temperature everywhere. In the cold liquid of a dry mixture the phase
// model's heat capacity at constant volume falls below zero, its pressure rising by 50 bar and more a kelvin there
// (methane with 20 % propane below -177 C, ethane with propane below -160 C): from the vessel's bubble point, where
// the vapour over its liquid has gone, its energy falls with its temperature before it rises. Next to the critical
// point a liquid read at its own saturation pressure dips likewise (air's at 0.00165 m3/kg, 0.9 kJ/kg over -148.7 to
// -148 C). An energy is then held at two temperatures or three, and the search finds one of them, not always that of
// the state which had it. Down to the bubble point, where the saturated liquid fills the vessel, the vessel holds the
// liquid alone, whose energy at the vessel's volume is read along the way; where it comes back up to the energy sought
// after falling below it, or falls as the answer warms, the vessel has no single temperature for it.
MixState EnergySearch::Single(const MixState& state) const {
  constexpr double kColder = 1.0;       // K, the second point of the secant on the bubble volume
  constexpr double kResolution = 1e-4;  // K
  constexpr int kMaxSecantSteps = 8;
  constexpr double kStep = 0.1;  // K, finer than the dips
  constexpr int kMaxSamples = 400;
  // A fluid of one compound or nearly one has that compound's own liquid, not the phase model's.
  int largest = 0;
  if (!(state.xVapour == 0.0) || mixture.IsPureCompound() != nullptr || mixture.NearlyOneCompound(largest)) {
    HeldOnceAcrossTheCriticalPressure(state);
    return state;
  }
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  const auto liquidEnergy = [this](double t) {
    const double p = mixture.FluidPressure(MixPhase::Liquid, v, t, Basis::PerKmol);
    return mixture.FluidProp(MixPhase::Liquid, MixProperty::U, p, t, Basis::PerKmol);
  };
  const auto fallsAsItWarms = Attempt([&] { return liquidEnergy(state.t + kStep) < liquidEnergy(state.t); });
  // Next to the critical point the search for the bubble point can fail; the walk then goes on while the liquid has a
  // pressure, or for as many steps as it may take.
  const auto tBubble = Attempt([&] {
    const auto excess = [&](double t) {
      const Temporary vapour(mixture);
      PositionVector K;
      const SaturatedVolume bubble = mixture.vBubbleLK(Basis::PerKmol, t, vapour, K);
      if (bubble.state != PhaseState::Found) CompositionError(CompositionFault::Stated, {}, "No bubble point.");
      return bubble.v / v - 1.0;
    };
    Secant secant(excess, state.t, state.t - kColder);
    for (int step = 0; step < kMaxSecantSteps && !(secant.Step() < kResolution); ++step) {
      secant.MoveTo(secant.Proposal());
      secant.RenewSlope();
    }
    return secant.X();
  });
  const double step = tBubble ? std::max(kStep, (state.t - *tBubble) / kMaxSamples) : kStep;
  // A temperature at which the liquid has no state at the vessel's volume tells nothing.
  const auto heldColder = [&] {
    bool fellBelow = false;
    for (int sample = 1; sample <= kMaxSamples; ++sample) {
      const double t = tBubble ? std::max(state.t - sample * step, *tBubble) : state.t - sample * step;
      const auto energy = Attempt([&] {
        const double p = mixture.FluidPressure(MixPhase::Liquid, v, t, Basis::PerKmol);
        return p > 0.0 ? mixture.FluidProp(MixPhase::Liquid, MixProperty::U, p, t, Basis::PerKmol) : NAN;
      });
      if (energy && *energy < u - tolerance) fellBelow = true;
      if (energy && *energy >= u - tolerance && fellBelow) return true;
      if (tBubble && t == *tBubble) return false;
    }
    return false;
  };
  if (fallsAsItWarms.value_or(false) || heldColder()) {
    throw ESimError("Too many iterations in TMixvu", {"The vessel holds the energy at more than one temperature."});
  }
  HeldOnceAcrossTheCriticalPressure(state);
  return state;
}

// Next to its pseudo-critical point, where its pressure passes 0.99 to 1.01 of its pseudo-critical pressure, a
// liquid's energy at a fixed volume by the phase model falls as it warms, by up to 1.7 kJ/kg over a few tenths of a
// kelvin: methane with 30 % nitrogen at 0.00274 m3/kg from -113.2 to -112.9 C (42.1 to 42.9 bar), ethane with
// propane at 0.00694 m3/kg, a little vapour over its liquid, from 67.25 to 67.65 C (44.7 to 45.2 bar), methane with 1
// ppm of nitrogen at 0.00459 m3/kg from -83.9 to -83.75 C (46.0 to 46.4 bar). Such a vessel holds an energy just below
// the fall, or just above it, at a second temperature a kelvin or so away, and the search finds either one. A vessel
// whose liquid's pressure lies near that band is therefore walked from the answer towards it, and on through it until
// its energy has run past the one sought: where it comes back to that energy, the vessel has no single temperature for
// it.
//
// A fluid of nearly one compound, with more of the others than a trace, is unsplit from 0.98 of its compound's critical
// pressure below the compound's critical temperature, where its gas or its two phases pass at once into the single
// phase of the flash, and its energy at a fixed volume falls across that pressure by several kJ/kg: CO2 with 1.5 % of
// nitrogen at 0.0030 m3/kg from 29.6 to 30.1 C and from 30.2 to 30.7 C (72.1 to 73.8 bar), so that the energy of its
// gas at 29.67 C is held again at 31.2 C, 74.8 bar. From that pressure up to the compound's critical pressure the
// flash steps from the fluid's gas onto the compound's own liquid, and a vessel between the two holds both at the step,
// the gas of the phase model and the liquid of the compound, which do not meet at a critical point of their own: the
// gas at the step shrinks and loses energy fast as it warms, the liquid hardly moves, and the vessel's energy falls by
// up to some 30 kJ/kg over half a kelvin. HCN with 0.1 % of ethane at 0.0082434 m3/kg: 24453.7 kJ/kg at 182.5 C,
// 24439.3 at 182.9 C, and 24443.25 again in its gas at 183.0 C and 53.6 bar, which its split holds at 181.67 C too.
// Its vessel is walked across the whole of that band, and on through the falls, however far its energy first runs from
// the one sought.
void EnergySearch::HeldOnceAcrossTheCriticalPressure(const MixState& state) const {
  // Of the liquid's pseudo-critical pressure, about the band: the fall begins at 0.987 (ethane with propane) and ends
  // by 1.01.
  constexpr double kBelowBand = 0.98, kAboveBand = 1.02;
  constexpr double kDeepestFall = 2.0;  // kJ/kg
  constexpr double kEverywhere = std::numeric_limits<double>::infinity();
  WalkedVessels walked;
  const bool passed = HeldOnceAcross(state,
                                     {.compound = nullptr,
                                      .below = kBelowBand,
                                      .above = kAboveBand,
                                      .deepestFall = kDeepestFall,
                                      .warmest = kEverywhere,
                                      .reach = kEverywhere,
                                      .warmerPast = kAboveBand,
                                      .warmerReach = kEverywhere,
                                      .narrowsDips = false},
                                     walked);
  int largest = 0;
  if (!mixture.NearlyOneCompound(largest) || mixture[largest] > 1.0 - kTraceOfOthers) return;
  // Of the compound's critical pressure, about the pressure from which the fluid is unsplit, which it is only below
  // the compound's critical temperature. The energies held twice across it lie up to 1.6 K apart; a vessel whose
  // pressure at the rate it runs would meet that pressure farther from the answer, as the two phases at 67 bar do, is
  // not walked. A walk that has passed the band about the pseudo-critical pressure on its way has passed this one too,
  // where the one holds the other.
  //
  // On from there up to the critical pressure the vessel holds the split at the step onto the compound's own liquid.
  // Where the fluid has the compound's own properties all but whole, a walk towards the warmer states goes on across
  // the falls of that split. The energies held twice there lie up to 5.6 K apart (HCN with 0.1 % ethane in its gas at
  // 53.85 bar and 183.1 C, and in its split at 177.55 C). A walk towards the colder states from above the band passes
  // them on its way. Where that share is partial, no such walk has met an energy held again: CO2 with 1 to 1.5 % N2 on
  // grids of 0.25 bar and 0.25 K at 68 to 78 bar and 24 to 34 C, whose calls it made up to 31 times as dear (1.5 % N2
  // at 69 bar and 27.5 C, its gas walked on through the flash's jump at 72.262 bar, a split whose pressure stands as
  // its vapour fraction falls from 0.99 to 0.71 over a kelvin, at 6 to 11 M of work a vessel). The falls are those of
  // the gas at the step, into which a vessel wider than the compound's critical volume turns as it warms; a narrower
  // one turns into the compound's liquid, its split nearly all liquid, and falls little: CO2 with 0.1 % N2 at 68.25 bar
  // and 27.25 C, 0.77 of CO2's critical volume, by 30 kJ/kmol at 73.3 to 73.7 bar, 430 kJ/kmol past the energy sought,
  // walked across for three times the work of the call. Such a vessel is walked as one of a partial share.
  constexpr double kAcross = 0.005;
  constexpr double kReach = 2.0, kReachAcrossTheStep = 8.0;  // K
  constexpr double kAllButWhole = 0.99;                      // of the compound's own properties: 0.2 % of others
  const TCompound& compound = TComposition::GetCompound(largest);
  constexpr double kPerKmol = 1e-3;  // m3/kmol of a cm3/mol
  const bool acrossTheStep = OwnPropertiesWeight(mixture[largest]) > kAllButWhole && v > compound.GetVCrit() * kPerKmol;
  const FallingBand unsplit{.compound = &compound,
                            .below = kDewOnLineUpTo - kAcross,
                            .above = kDewOnLineUpTo + kAcross,
                            .deepestFall = kEverywhere,
                            .warmest = compound.GetTCrit(),
                            .reach = kReach,
                            .warmerPast = acrossTheStep ? kUpToCriticalPressure + kAcross : kDewOnLineUpTo + kAcross,
                            .warmerReach = acrossTheStep ? kReachAcrossTheStep : kReach,
                            .narrowsDips = acrossTheStep};
  const double pc = mixture.PseudoCriticals().pcMix / unsplit.compound->GetpCrit();
  if (!(passed && kBelowBand * pc < unsplit.below && kAboveBand * pc > unsplit.above))
    HeldOnceAcross(state, unsplit, walked);
}

// The flash of a fluid of nearly one compound steps onto its single phase at the one pressure from which it is unsplit,
// and a vessel held across that step keeps the same pair of pressures over tenths of a kelvin, its energy moving only
// with the shares of the two states beside the step. Where the flash changes sign across that pair but a trace away,
// the fill holds the vessel at the next pair instead, and its energy moves by that trace: CO2 with 1.5 % N2 at 74 bar
// and 30 C, held at 72.2621667 bar at 29.50 C and at 29.40 C, its energy 0.013 kJ/kmol nearer the one sought at the
// second, was held at 72.2627512 bar at every hundredth of a kelvin between, 0.1 to 0.3 kJ/kmol farther. Such a fall,
// between two vessels held at the very same pressure and by less than the tolerance, is that noise, as a rise by as
// much is: where both vessels lie more than twice the tolerance from the energy sought, none held between them within
// a tolerance of theirs comes within the tolerance of it, and the step is walked no finer than one that rises. That
// fall, 57 kJ/kmol from the energy sought, had been walked again in eighteen vessels, a fifth of the call's work. At
// 71 bar and 28 C the answer and the vessel a tenth of a kelvin colder are held at one pressure 0.04 kJ/kmol apart,
// within the tolerance of the energy sought, and that step is walked again.
bool EnergySearch::FallsByTheNoiseOfAJump(const MixState& before, double onwardsBefore, const MixState& at,
                                          double onwards) const {
  const auto split = [](const MixState& state) { return state.xVapour > 0.0 && state.xVapour < 1.0; };
  return split(before) && split(at) && at.p == before.p && onwardsBefore - onwards < tolerance &&
         onwards > 2.0 * tolerance;
}

bool EnergySearch::HeldOnceAcross(const MixState& state, const FallingBand& band, WalkedVessels& walked) const {
  constexpr double kStep = 0.1;  // K
  // Where the energy falls back from one step to the next, the stretch about the later one is walked again in steps
  // finer than the falls' troughs, a tenth of a step.
  constexpr int kMaxSamples = 40;   // a side
  constexpr int kFineSamples = 20;  // over a step either way
  const double kBelowBand = band.below, kAboveBand = band.above;
  constexpr double kLowestPr = 0.85, kHighestPr = 1.15;
  constexpr double kLowestTr = 0.9, kHighestTr = 1.1;
  // A vessel in one phase holds the feed in both. The band about the pseudo-critical pressure is that of the state's
  // liquid.
  const auto reduced = [&band](const PseudoCritical& liquid, const MixState& at) {
    if (band.compound != nullptr) {
      return std::pair{at.p / band.compound->GetpCrit(), Kelvin(at.t) / band.compound->GetTCrit()};
    }
    return std::pair{at.p / liquid.pcMix, Kelvin(at.t) / liquid.TcMix};
  };
  const auto [pr, Tr] = reduced(band.compound == nullptr ? split.Liq->PseudoCriticals() : PseudoCritical{}, state);
  if (!(pr > kLowestPr && pr < kHighestPr && Tr > kLowestTr && Tr < kHighestTr)) return false;
  // Above its critical temperature the dense fluid that the vessel calls a gas runs on from the liquid. The gas of a
  // fluid of nearly one compound passes into the flash's single phase at the band.
  if (!(state.xVapour < 1.0 || Tr > 1.0 || band.compound != nullptr)) return false;
  const double pastAnyFall = band.deepestFall * mixture.MW();
  // The vessel of a fluid that is its compound but for a trace refuses a volume that the compound's liquid has at more
  // than one pressure, one of which, amid a fall, may hold the energy sought.
  const bool refusesRecurringVolumes = CompoundButForATrace(mixture) != nullptr;
  const TemporaryPhases probe(mixture);
  // A vessel in two phases next to the critical point filled from its dew point takes dozens of dear flashes, and
  // filled from the pressure of the step before it a few. One of a dry mixture that is not its compound but for a
  // trace is so filled; where that fill fails or would tell the energy held twice, the vessel is filled from its dew
  // point, whose state is the vessel's own. CO2 with 1.5 % N2's liquid at 74 bar and 30 C, whose walk holds 28 vessels
  // across the jump of the flash at 72.262 bar, each some forty flashes from its dew point, takes half as long so.
  const bool fillsNearby = mixture.IsPureCompound() == nullptr && CompoundButForATrace(mixture) == nullptr;
  MixState last = state;
  HeldAcrossJump lastJump;  // where the vessel of the step before, filled from the one before it, straddled a jump
  // Away from a jump the pressure that fills the vessel runs on nearly straight with the temperature, and the fill
  // from the pressure of the step before spends a flash or two on the way that the pressure ran over that step: where
  // the two steps before were so filled, neither across a jump, the fill starts from the pressure on their line
  // (ethane with propane at 45 bar: a seventh of the walk's work). Not so for a fluid of nearly one compound, whose
  // vessel next to the compound's critical point can be filled at more than one pressure: which one a fill meets
  // depends on where it starts, and a fill that keeps to the line of the steps before would pass over the others, as
  // CO2 with 1.5 % N2 at 69.5 bar and 27 C, whose walk meets a second fill 6 kJ/kg under the first at 28.43 C.
  int largest = 0;
  const bool startsOnLine = !mixture.NearlyOneCompound(largest);
  MixState beforeLast;
  bool lastOnLine = false, beforeLastOnLine = false;
  const auto startOfNearbyFill = [&](double t) {
    if (!(startsOnLine && lastOnLine && beforeLastOnLine && beforeLast.xVapour > 0.0 && beforeLast.xVapour < 1.0)) {
      return last.p;
    }
    const double onLine = last.p + (last.p - beforeLast.p) * (t - last.t) / (last.t - beforeLast.t);
    return std::isfinite(onLine) && onLine > 0.0 ? onLine : last.p;
  };
  // The walks about two falls a step apart share half their temperatures: a vessel filled from the pressure of the
  // step before is taken again there, as a fill from the dew point is.
  using NearbyFill = WalkedVessels::NearbyFill;
  auto& nearbyFills = walked.nearby;
  int& nearbyCount = walked.nearbyCount;
  // How far the vessel's energy at t has run on from the one sought, on the side of the answer that t lies, where it
  // has not come back to that energy after running farther; empty where the vessel has no state there.
  double farthest = 0.0;
  const auto heldTwice = [&](double onwards) {
    return onwards < -tolerance || (onwards < tolerance && farthest > 2.0 * tolerance);
  };
  // A fill from the dew point that a walk has made is taken again, with its work counted again, so that the limits on
  // the call's work end it where they did.
  PseudoCritical foundLiquid{};  // of the liquid of the state found last
  const bool readsLiquid = band.compound == nullptr;
  const auto fromDewPoint = [&](double t, MixState& found) {
    for (const WalkedVessels::Fill& fill : walked.kept) {
      if (fill.t == t && (fill.liquid || !readsLiquid || !fill.energy)) {
        FugacityWork += fill.work;
        found = fill.found;
        if (fill.liquid) foundLiquid = *fill.liquid;
        return fill.energy;
      }
    }
    const std::int64_t before = FugacityWork;
    WalkedVessels::Fill& fill = walked.kept[walked.count++ % WalkedVessels::kKept];
    fill = {};
    const std::optional<double> energy = Attempt([&] { return mixture.UMixvt(Basis::PerKmol, v, t, probe, &found); });
    std::optional<PseudoCritical> liquid;
    if (energy && readsLiquid) liquid = foundLiquid = probe.Liq->PseudoCriticals();
    fill = {t, energy, found, liquid, FugacityWork - before};
    return energy;
  };
  const auto onwardsAt = [&](double t, double side, MixState& found, bool amidFall) -> std::optional<double> {
    std::optional<double> energy;
    bool onLine = false;
    HeldAcrossJump jump = std::exchange(lastJump, HeldAcrossJump{});
    if (fillsNearby && last.xVapour > 0.0 && last.xVapour < 1.0) {
      const auto kept = std::ranges::find(nearbyFills, t, &NearbyFill::t);
      if (kept != nearbyFills.end()) {
        energy = kept->energy;
        found = kept->found;
        jump = kept->jump;
        if (readsLiquid) foundLiquid = kept->liquid;
      } else {
        const double pNear = startOfNearbyFill(t);
        energy = Attempt([&] { return mixture.UMixvtNear(Basis::PerKmol, v, t, pNear, probe, &found, &jump); });
        if (energy && readsLiquid) foundLiquid = probe.Liq->PseudoCriticals();
        if (energy) nearbyFills[nearbyCount++ % WalkedVessels::kKept] = {t, *energy, found, foundLiquid, jump};
      }
    }
    if (!energy || heldTwice(side * (*energy - u))) {
      energy = fromDewPoint(t, found);
    } else {
      lastJump = jump;
      onLine = std::isnan(jump.pBelow);
    }
    if (!energy && amidFall && refusesRecurringVolumes) {
      throw ESimError("Too many iterations in TMixvu", {"The vessel has no single pressure next to the answer."});
    }
    if (!energy) return std::nullopt;
    beforeLast = std::exchange(last, found);
    beforeLastOnLine = std::exchange(lastOnLine, onLine);
    const double onwards = side * (*energy - u);
    if (heldTwice(onwards)) {
      throw ESimError("Too many iterations in TMixvu", {"The vessel holds the energy at more than one temperature."});
    }
    farthest = std::max(farthest, onwards);
    return onwards;
  };
  // At a fixed volume the pressure rises with the temperature. Short of the band the walk strides half the way to it at
  // the rate at which the liquid's pressure ran over its last step; a stride that lands past the band is walked again
  // step by step.
  constexpr double kHalfWay = 0.5;
  // Where the pressure stands still over a step (a fluid of nearly one compound at the pressure from which it is
  // unsplit, or at its compound's critical pressure) that rate tells nothing of the way left; no stride goes farther.
  constexpr double kLongestStride = 2.0;  // K
  // The walk across the unsplit pressure goes over the ground of the walk towards the pseudo-critical pressure from the
  // same answer, and where that walk stopped short of it, two kJ/kg from the energy sought, walks on beyond. While the
  // walk before stepped no farther than this one would, this one takes the same steps, and so the same vessels, filled
  // as they were, rather than a second row of them a few thousandths of a kelvin or more off: CO2 with 1.5 % N2 at 75
  // bar and 29.25 C, whose first walk stopped at 28.35 C, filled nine vessels again by then, 4.9 M of the work.
  static_assert(WalkedVessels::Steps::kMost == kMaxSamples);
  // The lead over the energy sought can dip between two samples and come back, as where the vessel's split turns into
  // its gas next to the step of a fluid of nearly one compound onto its own liquid: the split's energy falls as it
  // warms, by some 10 kJ/kg over a tenth of a kelvin, to the kink where its last liquid goes, and the gas's rises as
  // steeply beyond. The vessel of HCN with 0.1 % of ethane at 0.0082434 m3/kg holds 24443.25 kJ/kg in its split at
  // 181.67 C and again at that kink, about 182.9 C, 0.26 kJ/kg from the nearest samples a hundredth of a kelvin
  // either side. Where three samples in a row lie lowest in the middle, and the dip could reach the energy sought at
  // the slopes beside it, it is narrowed by golden section down to the kink. The walk then goes on from its own last
  // vessel, as if it had not been narrowed. Only the walk across the step of a fluid that has the compound's own
  // properties all but whole meets such kinks.
  struct Sample {
    double t, onwards;
  };
  const auto narrowTrough = [&](double side, Sample a, Sample b, Sample c) {
    constexpr double kGoldenShare = 0.381966011250105;  // of the wider side, 2 less the golden ratio
    constexpr double kNarrowest = 1e-7;                 // K
    constexpr int kMaxNarrowings = 40;
    constexpr double kSteepening = 10.0;
    const MixState lastKept = last, beforeLastKept = beforeLast;
    const bool lastOnLineKept = lastOnLine, beforeLastOnLineKept = beforeLastOnLine;
    const HeldAcrossJump lastJumpKept = lastJump;
    // The steeper of the slopes beside the lowest sample, per kelvin, and how far the dip could fall at it.
    const auto steepest = [&] {
      return std::max((a.onwards - b.onwards) / std::abs(b.t - a.t), (c.onwards - b.onwards) / std::abs(c.t - b.t));
    };
    const double steepestFirst = steepest();
    MixState dip;
    for (int narrowing = 0; narrowing < kMaxNarrowings && std::abs(c.t - a.t) > kNarrowest; ++narrowing) {
      const double slope = steepest();
      if (!(b.onwards < slope * std::max(std::abs(b.t - a.t), std::abs(c.t - b.t)))) break;
      // A slope that steepens as the dip narrows is a jump of the vessel's energy, not a kink.
      if (slope > kSteepening * steepestFirst) break;
      const bool wider = std::abs(c.t - b.t) > std::abs(b.t - a.t);
      const double t = b.t + kGoldenShare * ((wider ? c.t : a.t) - b.t);
      const auto onwards = onwardsAt(t, side, dip, true);
      if (!onwards) break;
      const Sample inner{t, *onwards};
      if (inner.onwards < b.onwards) {
        (wider ? a : c) = b;
        b = inner;
      } else {
        (wider ? c : a) = inner;
      }
    }
    last = lastKept;
    beforeLast = beforeLastKept;
    lastOnLine = lastOnLineKept;
    beforeLastOnLine = beforeLastOnLineKept;
    lastJump = lastJumpKept;
  };
  bool passed = true;
  for (const double side : {-1.0, 1.0}) {
    const double reach = side > 0.0 ? band.warmerReach : band.reach;
    if (side > 0.0 ? !(pr < band.warmerPast) : !(pr > kBelowBand)) continue;
    WalkedVessels::Steps& steps = walked.steps[side > 0.0 ? 1 : 0];
    const WalkedVessels::Steps stepsBefore = std::exchange(steps, WalkedVessels::Steps{});
    bool follows = true;
    const auto nextStep = [&](double own) {
      follows = follows && steps.count < stepsBefore.count && stepsBefore.step[steps.count] <= own;
      return follows ? stepsBefore.step[steps.count] : own;
    };
    bool passedSide = false;
    farthest = 0.0;
    last = state;
    lastJump = {};
    // The answer's own state fills the vessel too, to the search's tolerance, and starts the line of a walk in two
    // phases.
    lastOnLine = state.xVapour > 0.0 && state.xVapour < 1.0;
    beforeLastOnLine = false;
    double tBefore = state.t, before = 0.0, prBefore = pr, step = kStep;
    MixState foundBefore = state;  // the vessel of the step before
    bool strides = true;
    // The last three samples in the order of the walk, the answer first.
    std::array<Sample, 3> row{};
    int inRow = 0;
    const auto walkedTo = [&](double t, double onwards) {
      if (inRow > 0 && !(side * (t - row[inRow - 1].t) > 0.0)) return;
      if (inRow == 3) {
        row = {row[1], row[2], Sample{}};
        inRow = 2;
      }
      row[inRow++] = {t, onwards};
      if (band.narrowsDips && inRow == 3 && row[1].onwards < row[0].onwards && row[1].onwards < row[2].onwards) {
        narrowTrough(side, row[0], row[1], row[2]);
      }
    };
    walkedTo(state.t, 0.0);
    for (int sample = 1; sample <= kMaxSamples; ++sample) {
      const double t = tBefore + side * step;
      if ((side > 0.0 && !(Kelvin(t) < band.warmest)) || !(std::abs(t - state.t) <= reach)) break;
      const double farthestBefore = farthest;
      MixState found;
      const auto onwards = onwardsAt(t, side, found, false);
      if (!onwards) {
        inRow = 0;
        steps.step[steps.count++] = step;
        tBefore = t;
        step = nextStep(kStep);
        continue;
      }
      const double prFound = reduced(foundLiquid, found).first;
      const bool pastBand = side > 0.0 ? prFound > band.warmerPast : prFound < kBelowBand;
      const double toBand = side > 0.0 ? kBelowBand - prFound : prFound - kAboveBand;
      if (pastBand && step > kStep) {
        strides = false;
        follows = false;
        step = kStep;
        farthest = farthestBefore;
        continue;
      }
      steps.step[steps.count++] = step;
      if (*onwards < before && !FallsByTheNoiseOfAJump(foundBefore, before, found, *onwards)) {
        MixState fine;
        for (int k = 1; k < kFineSamples; ++k) {
          if (2 * k == kFineSamples) {
            walkedTo(t, *onwards);
            continue;
          }
          const double tFine = tBefore + (t - tBefore) * 2.0 * k / kFineSamples;
          const auto fineOnwards = onwardsAt(tFine, side, fine, true);
          if (fineOnwards) walkedTo(tFine, *fineOnwards);
        }
      } else {
        walkedTo(t, *onwards);
      }
      passedSide = pastBand && *onwards > tolerance;
      if (*onwards > pastAnyFall || passedSide) break;
      const double towards = side * (prFound - prBefore) / std::abs(t - tBefore);  // per kelvin
      if (toBand > 0.0 && towards > 0.0 && std::abs(t - state.t) + toBand / towards > reach) break;
      step = nextStep(strides && toBand > 0.0 && towards > 0.0
                          ? std::clamp(kHalfWay * toBand / towards, kStep, kLongestStride)
                          : kStep);
      tBefore = t;
      foundBefore = found;
      before = *onwards;
      prBefore = prFound;
    }
    passed = passed && passedSide;
  }
  return passed;
}

}  // namespace kalvor
