// Whether a split of a dry mixture into two phases stands: as an equilibrium of the model, or as a split in a step of
// its liquid's fugacity coefficients, where the substitution of K at its vapour fraction settles on no set.
#pragma once

#include <optional>

#include "mixtures/composition/composition.h"

namespace kalvor {

/// By how much ln f of a compound may differ between the two phases of a split that stands. Where the secant has
/// closed in on an equilibrium its phases leave about a thousandth at most, as the K values of its last trial settle.
inline constexpr double kUnequalFugacity = 5e-3;

/// Of ln f of a compound between the phases, within which the split that a secant ends on counts as settled.
inline constexpr double kSettledGap = 3e-4;

/// Of ln K of a compound, the most by which the liquid's coefficients step between the two sides of a step, unless the
/// compound is a gas far above its critical point.
inline constexpr double kLargestStep = 0.25;

/// Whether each compound has one fugacity in both phases of the split, as at equilibrium (next to the critical point
/// a split is judged otherwise, and this holds).
bool HoldsEquilibrium(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq);

/// The window of the vapour fraction, on either side of a split at x, within which a split in a step of the liquid's
/// fugacity coefficients is told by the settled substitutions of K at its two ends.
double StepWindow(double x);

/// The widest difference of ln f of a compound between the phases of the split.
double FugacityGap(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq);

/// The widest difference of ln f between the phases of the split of a compound that is no gas far above its critical
/// point.
double GapOfAllButFarSupercriticalGases(const TComposition& feed, double p, double t, TComposition& Vap,
                                        TComposition& Liq);

/// Whether the split at the vapour fraction x lies in a step of the liquid's fugacity coefficients, between equilibria
/// of the model close by on either side, the liquid's coefficients of a compound stepping there by up to
/// `largestStep` in ln K (more for a gas far above its critical point).
bool LiesInStepOfTheLiquid(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                           const TComposition& Liq, double largestStep = kLargestStep);

/// The split at x in a step of the liquid's fugacity coefficients, taken with its liquid on the step, or, past the
/// band's edges where the set of one side holds the liquid on that side, the model's equilibrium there: its vapour
/// fraction, with its phases and K, or nothing where neither is found next to x.
std::optional<double> PinnedToStep(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                                   TComposition& Liq, PositionVector& K, double largestStep = kLargestStep);

/// The split at x, next to the critical point, where its phases' fugacities stand too far apart for an equilibrium and
/// it lies in a step of the liquid's fugacity coefficients, with its liquid on the step; otherwise x, as it came.
double HeldOnStepNearCritical(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                              TComposition& Liq, PositionVector& K);

}  // namespace kalvor
