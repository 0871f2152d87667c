// Brackets on a residual of one variable, drawn together by chords and secants, for the fills of a vessel.

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kalvor {

/// A bracket on a residual: its ends and their residuals, the first end where the search started.
struct Bracket {
  double xFirst, fFirst, xSecond, fSecond;
  double Width() const { return std::abs(xSecond - xFirst); }
};

/// How a chord's end that stays put twice running has its residual scaled, so that the next chord reaches past the
/// root: halved (the Illinois rule), or by as much as the moving end's fell (Anderson and Bjorck), which lands next to
/// the root of a residual that runs nearly straight; where the moving end's did not fall, as at a kink, it is halved.
enum class StayingEnd { Halved, ScaledByFall };

/// What chords do with a bracket that straddles a jump of the residual: draw it together onto the jump, or give it
/// back as soon as it shows one, where the caller finds the jump otherwise and has no use for a bracket drawn onto it.
enum class AtJump { CloseOnIt, GiveUp };

/// Where the residual is a flash's volume, the vapour fractions of the flashes at the bracket's ends, and the caller's
/// record of that of the flash made last, which the residual sets. Across a step of the flash from a split onto a
/// single phase, as onto the liquid of a fluid of nearly one compound, the fraction jumps by more than half; across a
/// kink, as at a bubble point, it runs on.
struct FractionsAtEnds {
  const double* ofLast = nullptr;
  double first = 0.0, second = 0.0;
  bool straddledStep = false;  ///< set once the ends have lain on either side of such a step
  bool halving = false;        ///< set once the chords creep across it, and halve the bracket
  bool StraddleStep() const {
    constexpr double kStepOfFraction = 0.5;
    const auto split = [](double x) { return x > 0.0 && x < 1.0; };
    return std::abs(first - second) > kStepOfFraction && (split(first) || split(second));
  }
};

/// Draws the ends of a bracket on a smooth residual together by chords, scaling a staying end as `staying` says. Where
/// the residual has a kink, as a solution's volume at its bubble point, chords creep along the flat side: after
/// `stallsBeforeHalving` stays of one end running the bracket is halved instead, from then on. Where it steps and is
/// flat on either side, as the volume of a fluid of nearly one compound next to its critical point, from its split onto
/// its liquid, each chord lands next to an end and moves its residual by a trace. The scaling of a staying end puts a
/// chord beside it within two chords, which closes on a step that lies there; where `fractions` tells a step between
/// the ends and the chords have still moved an end by a trace three times, the bracket is halved from then on. Empty
/// once a residual falls within `tolerance`, which the point evaluated last then has; else the bracket it has drawn
/// together.
template <class Residual>
std::optional<Bracket> CloseByChords(const Residual& residual, Bracket bracket, double tolerance, double narrowest,
                                     StayingEnd staying, int stallsBeforeHalving = std::numeric_limits<int>::max(),
                                     AtJump atJump = AtJump::CloseOnIt, FractionsAtEnds* fractions = nullptr) {
  constexpr int kMaxChords = 40;
  // Across a smooth residual the change from one end of the bracket to the other falls with its width; across a jump
  // it stays, and both ends miss the root by much more than the tolerance.
  constexpr double kNarrowing = 10.0;
  constexpr double kKeptAcrossJump = 0.9;  // of the change across the bracket
  constexpr double kFarFromRoot = 1e-5;
  constexpr double kTraceOfResidual = 0.1;  // of the moved end's
  constexpr int kTracesBeforeHalving = 3;
  int traces = 0;
  if (fractions != nullptr) fractions->straddledStep = fractions->StraddleStep();
  const auto spread = [&bracket] { return std::abs(bracket.fFirst - bracket.fSecond); };
  double widthBefore = bracket.Width(), spreadBefore = spread();
  enum class End { None, First, Second } kept = End::None;
  double weightFirst = 1.0, weightSecond = 1.0;
  int stalls = 0;
  for (int chord = 0; chord < kMaxChords && bracket.Width() > narrowest; ++chord) {
    if (atJump == AtJump::GiveUp && bracket.Width() < widthBefore / kNarrowing) {
      if (spread() > kKeptAcrossJump * spreadBefore &&
          std::min(std::abs(bracket.fFirst), std::abs(bracket.fSecond)) > kFarFromRoot) {
        return bracket;
      }
      widthBefore = bracket.Width();
      spreadBefore = spread();
    }
    const double fFirst = weightFirst * bracket.fFirst, fSecond = weightSecond * bracket.fSecond;
    const double x = (fractions != nullptr && fractions->halving) || stalls >= stallsBeforeHalving
                         ? (bracket.xFirst + bracket.xSecond) / 2.0
                         : bracket.xFirst + fFirst * (bracket.xSecond - bracket.xFirst) / (fFirst - fSecond);
    const double f = residual(x);
    if (std::abs(f) < tolerance) return std::nullopt;
    const End stays = f * bracket.fFirst < 0.0 ? End::First : End::Second;
    double& fMoved = stays == End::First ? bracket.fSecond : bracket.fFirst;
    const double share = 1.0 - f / fMoved;
    if (fractions != nullptr) {
      if (fractions->StraddleStep() && std::abs(share) < kTraceOfResidual) ++traces;
      fractions->halving = traces >= kTracesBeforeHalving;
      (stays == End::First ? fractions->second : fractions->first) = *fractions->ofLast;
      fractions->straddledStep = fractions->straddledStep || fractions->StraddleStep();
    }
    (stays == End::First ? bracket.xSecond : bracket.xFirst) = x;
    fMoved = f;
    (stays == End::First ? weightSecond : weightFirst) = 1.0;
    const bool byFall = staying == StayingEnd::ScaledByFall && share > 0.0;
    if (stays == kept) (stays == End::First ? weightFirst : weightSecond) *= byFall ? share : 0.5;
    if (stalls < stallsBeforeHalving) stalls = stays == kept ? stalls + 1 : 0;
    kept = stays;
  }
  return bracket;
}

/// Draws a bracket together on a residual that runs nearly straight on either side of a kink, as the volume of a dry
/// mixture's flash does on either side of the pressure at which the bulk of it begins to condense beside a trace that
/// condensed below (air beside its CO2): chords across the kink creep, each end's residual scaled or not. The end that
/// moves is drawn on along the secant through it and where it stood before, on the same side of the kink, wherever
/// that lies inside the bracket, else along the chord. Empty once a residual falls within `tolerance`, which the point
/// evaluated last then has; else the bracket it has drawn together. Secants on such a residual meet the root in two or
/// three steps: a bracket that takes more straddles a jump of the residual, or a bend, which the caller then seeks
/// otherwise.
template <class Residual>
std::optional<Bracket> CloseBySecants(const Residual& residual, Bracket bracket, double tolerance, double narrowest) {
  constexpr int kMaxSteps = 4;
  struct Point {
    double x, f;
  };
  std::optional<Point> moved, before;  // the end that moved last, and where it stood before
  for (int step = 0; step < kMaxSteps && bracket.Width() > narrowest; ++step) {
    double x =
        bracket.xFirst + bracket.fFirst * (bracket.xSecond - bracket.xFirst) / (bracket.fFirst - bracket.fSecond);
    if (moved && before && moved->f != before->f) {
      const double secant = moved->x - moved->f * (moved->x - before->x) / (moved->f - before->f);
      if (secant > std::min(bracket.xFirst, bracket.xSecond) && secant < std::max(bracket.xFirst, bracket.xSecond)) {
        x = secant;
      }
    }
    const double f = residual(x);
    if (std::abs(f) < tolerance) return std::nullopt;
    const bool first = f * bracket.fFirst > 0.0;
    before = first ? Point{bracket.xFirst, bracket.fFirst} : Point{bracket.xSecond, bracket.fSecond};
    moved = Point{x, f};
    (first ? bracket.xFirst : bracket.xSecond) = x;
    (first ? bracket.fFirst : bracket.fSecond) = f;
  }
  return bracket;
}

/// Below some 1e-6 a solution's flash counts no vapour in its volume, which there jumps to the liquid's; from this
/// vapour fraction up, its volume runs on to the split's.
constexpr double kLeastVapourThatRunsOn = 2e-6;

inline bool RunsOnToBubblePoint(double x) { return x >= kLeastVapourThatRunsOn && x < 1.0; }

/// A flash of a solution at ln p, whose vapour runs on to the bubble point, and its residual f of the volume.
struct SplitPoint {
  double lnp, f;
};

/// Draws a bracket of a solution's fill that ends in a split or in the gas at its dew point, at the first end, and in a
/// split or a liquid, at the second, together on the side of the split. Next to the bubble point the vapour fraction
/// falls nearly straight in p, and the vapour's volume as 1/p, so that f p runs nearly straight in p: its secant
/// through the last two split flashes meets the root in a few steps, where chords towards the liquid, whose volume runs
/// on another line, creep along the kink at the bubble point, and chords from the gas along the kink at the dew point.
/// A secant that falls outside the bracket gives way to a halving in ln p, and so does the step after one that did not
/// halve the residual of the last split flash or met no split. A liquid that still fills more than the vessel puts the
/// root on the liquid's own line, across which chords meet it. `residual` is ln(1 + f), as on the chords, and records
/// the split flashes in `before` and `last`; `liquid` tells whether the flash just made left the solution all liquid.
template <class Residual, class Liquid>
std::optional<Bracket> CloseOnTheSplitSide(const Residual& residual, const Liquid& liquid, Bracket bracket,
                                           const std::optional<SplitPoint>& before,
                                           const std::optional<SplitPoint>& last, double tolerance, double narrowest) {
  constexpr int kMaxSteps = 60;
  bool halve = false, onLiquid = false;
  for (int step = 0; step < kMaxSteps && bracket.Width() > narrowest; ++step) {
    const double lowest = std::min(bracket.xFirst, bracket.xSecond),
                 highest = std::max(bracket.xFirst, bracket.xSecond);
    double lnp = NAN;
    if (onLiquid) {
      lnp = bracket.xFirst + bracket.fFirst * (bracket.xSecond - bracket.xFirst) / (bracket.fFirst - bracket.fSecond);
    } else if (!halve && before && last && before->lnp != last->lnp) {
      const double pBefore = std::exp(before->lnp), pLast = std::exp(last->lnp);
      const double hBefore = before->f * pBefore, hLast = last->f * pLast;
      const double p = pLast - hLast * (pLast - pBefore) / (hLast - hBefore);
      if (p > 0.0) lnp = std::log(p);
    }
    const bool secant = lnp > lowest && lnp < highest;
    if (!secant) lnp = (lowest + highest) / 2.0;
    const double fBefore = last ? last->f : NAN;
    const double f = residual(lnp);
    if (std::abs(f) < tolerance) return std::nullopt;
    (f * bracket.fFirst > 0.0 ? bracket.xFirst : bracket.xSecond) = lnp;
    (f * bracket.fFirst > 0.0 ? bracket.fFirst : bracket.fSecond) = f;
    if (f > 0.0 && liquid()) onLiquid = true;
    const bool metSplit = last && last->lnp == lnp;
    halve = secant && !(metSplit && std::abs(last->f) < std::abs(fBefore) / 2.0);
  }
  return bracket;
}

}  // namespace kalvor
