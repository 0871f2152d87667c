#include "mixtures/equilibrium/split_equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "foundation/guarded_math.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

/// Within this factor of the least fraction of a phase, a compound is taken as held there, its phases normalised.
constexpr double kHeldAtLeastFraction = 2.0;

/// Whether the K values of the phases are settled on their fugacity coefficients: then ln f differs between the phases
/// by one amount for every compound, that of phases whose fractions sum to other than 1 off the root.
bool Settled(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  const PositionVector gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  const PositionVector liquid = Liq.FugCoefs(MixPhase::Liquid, p, t);
  double least = std::numeric_limits<double>::infinity(), most = -least;
  for (const int i : feed.Present()) {
    const double apart = ELog(Vap[i] * gas[i]) - ELog(Liq[i] * liquid[i]);
    least = std::min(least, apart);
    most = std::max(most, apart);
  }
  return most - least < kUnequalFugacity;
}

/// Of the vapour fraction, on either side of a split, within which the split in a step is sought.
/// Within a split of less of one phase than twice the window, the window is half of that phase, down to this.
constexpr double kStepWindow = 0.005;
constexpr double kNarrowestStepWindow = 2.5e-4;

/// The most by which the liquid's coefficients step in ln K of a gas far above its critical point (`kLargestStep` for
/// the other compounds). Below the tables the pressure term of the liquid's coefficients
/// takes the largest root of Soave's cubic, which steps where the liquid's cubic loses its vapour-like root, and ln
/// phi of each compound steps by that root's jump times the compound's sensitivity through the pseudo-critical
/// pressure. Such a gas, whose critical pressure lies far under the liquid's, has the greatest: helium in the liquid of
/// CO2 at 37 bar, -15.65 C, where the root falls from 0.458 to 0.083, steps from a coefficient of 12900 to 18990 (ln K
/// by 0.39). No split held there, and the fluid read its liquid, 27 kJ/kg over the splits beside it (with 5 % of
/// helium), or its gas, 224 kJ/kg over them (with 10 %). Across the window in which the step is told, the sides' K of
/// helium differ by more than the step itself, as the split's vapour changes: by 0.51 with 1 % of helium at 27 bar,
/// -39.49 C, where the step is 0.42.
constexpr double kLargestStepOfFarSupercriticalGas = 1.0;

/// The most by which the liquid's coefficients step in ln K of the compound at the position, at t, where that of a
/// compound no gas far above its critical point is `largest`.
double LargestStep(int position, double t, double largest) {
  return FarAboveItsCriticalPoint(position, t) ? kLargestStepOfFarSupercriticalGas : largest;
}

/// The K values of the liquid against the vapour by their fugacity coefficients.
PositionVector KOfPhases(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  PositionVector K{};
  SetKValues(K, feed, {Liq.FugCoefs(MixPhase::Liquid, p, t), Vap.FugCoefs(MixPhase::Gas, p, t)}, Liq, Vap, p, t);
  return K;
}

/// The passes of the substitution of K at x over which a swing is watched, and the sets of K of its last passes.
constexpr int kSwingPasses = 24;
constexpr int kWatched = 12;
using WatchedSets = std::array<PositionVector, kWatched>;

/// The sets of K of the last passes of the substitution at the vapour fraction x, from the phases of a split.
WatchedSets LastSetsOfK(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                        const TComposition& Liq) {
  TComposition passVap = Vap, passLiq = Liq;
  WatchedSets sets{};
  for (int pass = 0; pass < kSwingPasses; ++pass) {
    const PositionVector K = KOfPhases(feed, p, t, passVap, passLiq);
    feed.LVCompositions(K, passLiq, x, passVap);
    if (pass >= kSwingPasses - kWatched) sets[pass - (kSwingPasses - kWatched)] = K;
  }
  return sets;
}

/// Of the sets, the compound whose ln K swings the widest, how wide, and the sets of its least and greatest K.
struct Swing {
  int compound = -1;
  double width = 0.0;
  int low = 0, high = 0;
};

Swing WidestSwing(const TComposition& feed, const WatchedSets& sets) {
  Swing widest;
  for (const int i : feed.Present()) {
    int low = 0, high = 0;
    for (int n = 1; n < kWatched; ++n) {
      if (sets[n][i] < sets[low][i]) low = n;
      if (sets[n][i] > sets[high][i]) high = n;
    }
    const double width = ELog(sets[high][i]) - ELog(sets[low][i]);
    if (width > widest.width) widest = {i, width, low, high};
  }
  return widest;
}

/// Whether a swing is one across a step of the liquid's coefficients, rather than a settling or a loss of a root.
bool AcrossStep(const Swing& swing, double t, double largest) {
  return swing.width > kUnequalFugacity && swing.compound >= 0 && swing.width < LargestStep(swing.compound, t, largest);
}

/// Whether the substitution of K at the split's own vapour fraction x swings, pass by pass, between sets of K across a
/// step of the liquid's fugacity coefficients, so that no set at x settles. The liquid of CO2 with 30 % N2 at
/// 40 bar steps as its N2 crosses 2.6 %, from a coefficient of N2 of 12.4 on the lean side to 14.7 on the rich (ln K by
/// 0.17), and the richer liquid has the larger K of N2, which makes the liquid leaner: from -13.4 C up to the split
/// that settles at -12.7 C every pass threw the liquid across the step, in cycles of two or three passes, for vapour
/// fractions from 0.83 to 0.99, far wider than the window of `LiesInStepOfTheLiquid`. The secant's split, the mean of
/// the last passes, has its liquid on the step and joins the equilibria beyond it on either side, while Soave's split,
/// 7 % more vapour, stood in below Soave's dew point, h 25 kJ/kg above them, and above it the gas, 22 kJ/kg above them.
bool SwingsAcrossStep(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                      const TComposition& Liq, double largest) {
  const auto swings =
      Attempt([&] { return AcrossStep(WidestSwing(feed, LastSetsOfK(feed, p, t, x, Vap, Liq)), t, largest); });
  return swings.value_or(false);
}

/// Whether the plain substitution of K from the phases of a split, at the vapour fraction x on the given side of the
/// split, rests on a set whose residual lies on that side and whose phases are settled, and that set.
bool RestsUndamped(const TComposition& feed, double p, double t, double x, double side, const TComposition& Vap,
                   const TComposition& Liq, PositionVector& K) {
  const auto rests = Attempt([&] {
    K = LastSetsOfK(feed, p, t, x, Vap, Liq).back();
    TComposition sideVap = Vap, sideLiq = Liq;
    const double f = feed.LVCompositions(K, sideLiq, x, sideVap);
    return side * f < 0.0 && Settled(feed, p, t, sideVap, sideLiq);
  });
  return rests.value_or(false);
}

}  // namespace

/// The split in the step by K blended between the sets on its two sides, ln K = (1 - w) ln K(low) + w ln K(high),
/// whose liquid lies on the step. The set of the lower K of the swinging compound throws the liquid to the side of the
/// higher, and the other back, so one share w between them puts the liquid on the step; each side's set is then taken
/// anew from the liquid just on that side, against the vapour of the blend, until the blend rests. The step moves with
/// t: the liquid of CO2 with N2 at 15 bar lies on it from 1.76 % of N2 at -81.58 C to 1.40 % at -81.28 C, ten times
/// as fast as that of the equilibria beside the band, and the mean of the last passes of the substitution left it up
/// to 1e-4 off to one side or the other, which moved the vapour fraction by as much and h by up to 0.03 kJ/kg from
/// one state to the next. Where the substitution at x settles instead, as the natural gas's at 19.75 bar, the sets
/// are those on which it settles on either side, and the split that the secant left there lay 0.04 kJ/kg above those
/// held on the step at the states beside it. At the band's edges the set of one side comes to hold the liquid on its
/// own side, and the model's equilibrium there, whose liquid has just left the step, takes over from the split held
/// on it. It was the split at the step of the residual that took over, neither the one nor the other: CO2 80 N2 20 at
/// 45 bar, -4.172 C, had h 0.15 kJ/kg under the split held on the step a millikelvin colder, and the equilibrium
/// lies 0.018 above it, as the band's slope has it.
std::optional<double> PinnedToStep(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                                   TComposition& Liq, PositionVector& K, double largestStep) {
  constexpr int kHalvings = 48;
  constexpr int kRounds = 4;
  const auto pinned = Attempt([&]() -> std::optional<double> {
    WatchedSets sets = LastSetsOfK(feed, p, t, x, Vap, Liq);
    Swing swing = WidestSwing(feed, sets);
    const bool swingsAtX = AcrossStep(swing, t, largestStep);
    // Where the substitution at x settles, the sets are those on which it settles on the residual's two sides.
    if (!swingsAtX) {
      for (int n = 0; n < 2; ++n) {
        TComposition sideVap = Vap, sideLiq = Liq;
        feed.DeterminekVec(sideLiq, sideVap, p, t, x + (n == 0 ? -kStepWindow : kStepWindow), sets[n]);
      }
      std::fill(sets.begin() + 2, sets.end(), sets[0]);
      swing = WidestSwing(feed, sets);
    }
    if (swing.compound < 0 || !(swing.width > 0.0)) return std::nullopt;
    bool acrossStep = AcrossStep(swing, t, largestStep);
    const int i = swing.compound;
    PositionVector low = sets[swing.low], high = sets[swing.high];
    TComposition blendVap = Vap, blendLiq = Liq;
    PositionVector blendK{};
    double blendX = x;
    // The split at the share w, and whether its liquid lies on the side of the step of the higher K.
    const auto onHighSide = [&](double w) {
      for (const int j : feed.Present()) blendK[j] = std::exp((1.0 - w) * ELog(low[j]) + w * ELog(high[j]));
      blendX = feed.xVapFunc(blendK, blendVap, blendLiq);
      return ELog(KOfPhases(feed, p, t, blendVap, blendLiq)[i]) > 0.5 * (ELog(low[i]) + ELog(high[i]));
    };
    // Whether the substitution from the blend at the share w raises the K of the swinging compound. Within the band it
    // does wherever the blend's liquid lies on the side of the higher K and lowers it on the other; on a side's own
    // branch past the band's edge it does short of that side's equilibrium and lowers it beyond, so that the change of
    // sign lies at the step within the band and at the equilibrium past it, and the one runs on into the other.
    const auto raises = [&](double w) {
      for (const int j : feed.Present()) blendK[j] = std::exp((1.0 - w) * ELog(low[j]) + w * ELog(high[j]));
      blendX = feed.xVapFunc(blendK, blendVap, blendLiq);
      return ELog(KOfPhases(feed, p, t, blendVap, blendLiq)[i]) > ELog(blendK[i]);
    };
    // The model's equilibrium on the side whose set holds the liquid there, by K along the line through the sets, its
    // root sought next to that side's set, which is then renewed from the root's phases until it rests. Plain
    // substitution does not reach it: next to the step the liquid's coefficients change so steeply with its
    // composition that each pass throws the liquid across it. Where the substitution settles at x and on either side
    // of it on sets of one side, a few thousandths apart in ln K, just past the band's edge, the root is sought from
    // between them as far as moves ln K by the largest step, and any set that rests is the equilibrium: CO2 70 N2 30
    // at 30 bar, -33.575 C, took the split at the step of the residual there, 0.014 kJ/kg under the equilibrium a
    // millikelvin colder, and CO2 90 N2 10 at 40 bar, -12.754 C, 0.037.
    // The sets of the two sides of a step that the search beside it met instead of an equilibrium.
    std::optional<std::pair<PositionVector, PositionVector>> stepSides;
    const auto besideStep = [&](bool highSide) -> std::optional<double> {
      constexpr int kSideRounds = 16;
      constexpr double kRests = 1e-9;  // of ln K, between the root's set and that of its phases
      constexpr double kFirstReach = 1e-7;
      const double farthest = swingsAtX ? 0.5 : LargestStep(i, t, largestStep) / swing.width;
      const double stepLnK = 0.5 * (ELog(low[i]) + ELog(high[i]));
      for (int round = 0; round < kSideRounds; ++round) {
        const double anchor = highSide ? 1.0 : acrossStep || round > 0 ? 0.0 : 0.5;
        double reach = kFirstReach;
        while (reach < farthest && !(raises(anchor - reach) && !raises(anchor + reach))) reach *= 4.0;
        if (!(reach < farthest)) return std::nullopt;
        double below = anchor - reach, above = anchor + reach;
        for (int half = 0; half < kHalvings; ++half) {
          const double w = 0.5 * (below + above);
          (raises(w) ? below : above) = w;
        }
        raises(below);
        const PositionVector renewed = KOfPhases(feed, p, t, blendVap, blendLiq);
        if (const double across = std::abs(ELog(renewed[i] / blendK[i]));
            !acrossStep && !stepSides && AcrossStep(Swing{.compound = i, .width = across}, t, largestStep))
          stepSides = renewed[i] > blendK[i] ? std::pair{blendK, renewed} : std::pair{renewed, blendK};
        // Only the sets of a swing lie on the step's two sides, to tell which side the liquid lies on.
        if (swingsAtX && (ELog(renewed[i]) > stepLnK) != highSide) return std::nullopt;
        const bool rests =
            std::ranges::all_of(feed.Present(), [&](int j) { return std::abs(ELog(renewed[j] / blendK[j])) < kRests; });
        (highSide ? high : low) = renewed;
        if (rests) return blendX;
      }
      return std::nullopt;
    };
    // Sets that settle a few thousandths apart are no step's two sides. But where the root between them is the step
    // itself, the set of its phases lying across the step from its own, the split lies in the band, at its edge, and
    // those two sets are the step's sides: CO2 90 N2 10 at 15 bar, -81.586 and -81.585 C, whose substitution settles
    // on sets of one side, took the split at the step of the residual, its liquid 2e-4 of N2 off the step, and h fell
    // by 0.022 kJ/kg under the split held on the step a millikelvin colder.
    if (!acrossStep && !besideStep(false)) {
      if (!stepSides) return std::nullopt;
      std::tie(low, high) = *stepSides;
      swing.width = ELog(high[i] / low[i]);
      acrossStep = true;
    }
    for (int round = 0; acrossStep && round < kRounds; ++round) {
      // Past the band's edge the set of one side holds the liquid on its own side, and that side has an equilibrium.
      const bool lowHolds = !onHighSide(0.0);
      if (lowHolds || onHighSide(1.0)) {
        if (!besideStep(!lowHolds)) return std::nullopt;
        break;
      }
      double below = 0.0, above = 1.0;
      for (int half = 0; half < kHalvings; ++half) {
        const double w = 0.5 * (below + above);
        (onHighSide(w) ? below : above) = w;
      }
      onHighSide(above);
      TComposition lowLiq = blendLiq;
      TComposition lowVap = blendVap;
      onHighSide(below);
      low = KOfPhases(feed, p, t, lowVap, lowLiq);
      high = KOfPhases(feed, p, t, blendVap, blendLiq);
      if (!(high[i] > low[i])) return std::nullopt;
    }
    if (!(blendX > 0.0 && blendX < 1.0 && std::abs(blendX - x) < kStepWindow)) return std::nullopt;
    blendVap.AssignTo(Vap);
    blendLiq.AssignTo(Liq);
    K = blendK;
    return blendX;
  });
  return pinned.value_or(std::nullopt);
}

/// Whether each compound has one fugacity in both phases of a split, as at equilibrium. The K values that a trial of
/// the secant substitutes at a fixed vapour fraction can swing from one pass to the next where the liquid loses a root
/// of its equation, and the mean of the last passes, which damps them, comes to rest where no pass does: its phases
/// are no equilibrium, though the secant's residual on them is within its tolerance. CO2 with 30 % N2 at 7.5 bar and
/// -129.85 C, where the K of N2 swung between 8.9 and 73, split so into 17.0 % of vapour by mass, ln f of N2 1.4 apart
/// in the phases, against 21.1 % a twentieth of a kelvin warmer, and h fell by 1.5 kJ/kg. Next to the critical point,
/// where the phases differ little and the substitution settles slowly, a split is judged by its Gibbs energy instead
/// (`StandingSplit`): CO2 with 30 % N2 at 110 bar has splits of 73 to 80 % vapour with ln f up to 1.4 % apart.
bool HoldsEquilibrium(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  if (NearCritical(feed, p, t)) return true;
  return FugacityGap(feed, p, t, Vap, Liq) < kUnequalFugacity;
}

/// Next to the critical point a split is judged by its Gibbs energy (`StandingSplit`), and one in a step of the
/// liquid's coefficients stood as the secant left it, the mean of the last passes of a substitution that swings across
/// the step: CO2 90 N2 10 at 50 bar, from 2.89 to 3.49 C, where its liquid's N2 falls from 2.6 to 2.15 %, ended so
/// with ln f of N2 1e-2 to 6e-2 apart in the phases, each state on passes of its own, and h stepped up and down by up
/// to 0.11 kJ/kg from one millikelvin to the next. A split whose ln f stand further apart than any that holds away
/// from the critical point, and that lies in such a step, is taken with its liquid on the step as it is there, or,
/// where the set of one side holds the liquid on that side, as the model's equilibrium there; h then rises through the
/// band by 0.015 kJ/kg a millikelvin.
double HeldOnStepNearCritical(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                              TComposition& Liq, PositionVector& K) {
  if (!NearCritical(feed, p, t) || !(x > 0.0 && x < 1.0)) return x;
  const auto gap = Attempt([&] { return FugacityGap(feed, p, t, Vap, Liq); });
  if (!(gap && *gap > kUnequalFugacity) || !LiesInStepOfTheLiquid(feed, p, t, x, Vap, Liq)) return x;
  return PinnedToStep(feed, p, t, x, Vap, Liq, K).value_or(x);
}

double FugacityGap(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  const PositionVector gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  const PositionVector liquid = Liq.FugCoefs(MixPhase::Liquid, p, t);
  // A gas far above its critical point can be so insoluble in a heavier liquid that its K value lies beyond those
  // from which the split forms its phases: helium over benzene at -40 C and 15 bar has 6.8e11, and the liquid kept
  // the least fraction, its ln f 4.2 above the gas's. It then holds less than that fraction at equilibrium, and the
  // split stands. So does the vapour of such a gas at its least fraction of a heavy compound (cyclohexane under
  // hydrogen at 73 bar, -140 C: ln f 0.23 above the liquid's). Only there: other splits that a compound so held kept
  // from standing, as in the cold states that a reversal passes, stay as they were.
  const bool overSuchAGas = HoldsGasFarAboveItsCriticalPoint(feed, t);
  const auto atLeast = [](double fraction) { return fraction < kHeldAtLeastFraction * kLeastPhaseFraction; };
  double widest = 0.0;
  for (const int i : feed.Present()) {
    const double apart = ELog(Vap[i] * gas[i]) - ELog(Liq[i] * liquid[i]);
    const bool insoluble = apart < 0.0 && atLeast(Liq[i]) && FarAboveItsCriticalPoint(i, t);
    if (insoluble || (overSuchAGas && apart > 0.0 && atLeast(Vap[i]))) continue;
    widest = std::max(widest, std::abs(apart));
  }
  return widest;
}

double GapOfAllButFarSupercriticalGases(const TComposition& feed, double p, double t, TComposition& Vap,
                                        TComposition& Liq) {
  const PositionVector gas = Vap.FugCoefs(MixPhase::Gas, p, t);
  const PositionVector liquid = Liq.FugCoefs(MixPhase::Liquid, p, t);
  double widest = 0.0;
  for (const int i : feed.Present()) {
    if (!FarAboveItsCriticalPoint(i, t))
      widest = std::max(widest, std::abs(ELog(Vap[i] * gas[i]) - ELog(Liq[i] * liquid[i])));
  }
  return widest;
}

double StepWindow(double x) { return std::min(kStepWindow, 0.5 * std::min(x, 1.0 - x)); }

/// Whether the split at x lies in a step of the liquid's fugacity coefficients, between equilibria of the model close
/// by on either side. The liquid of the natural gas at 15 bar steps, as its composition crosses a surface, from a
/// coefficient of N2 of 9.30 to one of 8.28 (ln K by 0.12); at -108.75 C the substitution of K at a vapour fraction of
/// 45.92 to 46.17 % finds no set that it settles on, and the residual steps across zero from +7e-3 to -1e-3 over that
/// window. The secant's split there, the mean of the last passes, joins the equilibria that the model has beyond the
/// step at -108.70 C and warmer, with dh = T ds, while Soave's split, which stood over 0.4 K, lay 11 kJ/kg above them.
/// Where the liquid loses a root instead, as CO2 with 30 % N2 at 7 and 7.5 bar, the substitution settles nowhere near
/// the split, or its K values on the two sides differ by a factor of several. Next to a bubble or dew point the window
/// narrows to half the lesser phase: the natural gas at 20.05 bar has its split in the step at under 0.5 % of vapour
/// from -106.34 to -106.265 C, where Soave's split stood up to 0.56 kJ/kg above it, and h fell by 0.39 kJ/kg into the
/// model's split at -106.26 C; at 19.8 to 20 bar the liquid stepped so by up to 1.5 kJ/kg into the split.
bool LiesInStepOfTheLiquid(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                           const TComposition& Liq, double largestStep) {
  const double window = StepWindow(x);
  if (!(window > kNarrowestStepWindow)) return false;
  std::array<PositionVector, 2> K{};
  for (int n = 0; n < 2; ++n) {
    const double side = n == 0 ? -1.0 : 1.0;
    const auto settles = Attempt([&] {
      TComposition sideVap = Vap, sideLiq = Liq;
      const double f = feed.DeterminekVec(sideLiq, sideVap, p, t, x + side * window, K[n]);
      return side * f < 0.0 && Settled(feed, p, t, sideVap, sideLiq);
    });
    if (settles.value_or(false)) continue;
    // Where the split lies at the edge of the swing, it is the side beyond the edge that swings.
    if (SwingsAcrossStep(feed, p, t, x, Vap, Liq, largestStep) ||
        SwingsAcrossStep(feed, p, t, x + side * window, Vap, Liq, largestStep))
      return true;
    // The damped substitution can stop on the step short of the set that its side rests on, its residual no longer
    // moving while K still does, where the plain substitution rests on that set: CO2 99 H2 1 at 38 bar, -14.82 C,
    // whose band is moved 0.74 K warmer, had its liquid's H2 so 2.52e-3 on the lean side, against 2.58e-3 on the
    // plain substitution's set, and read its liquid, 2.2 kJ/kg under the splits a millikelvin to either side. Only
    // over a gas far above its critical point, whose coefficient steps the most: elsewhere the sides are as they were.
    if (!HoldsGasFarAboveItsCriticalPoint(feed, t) ||
        !RestsUndamped(feed, p, t, x + side * window, side, Vap, Liq, K[n]))
      return false;
  }
  return std::ranges::all_of(feed.Present(),
                             [&](int i) { return std::abs(ELog(K[0][i] / K[1][i])) < LargestStep(i, t, largestStep); });
}

}  // namespace kalvor
