// What stands of a split next to the critical point that the searches from Soave's K values ended on, or in place of
// Soave's split where they ended on none.
#pragma once

#include <optional>

#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {

/// The model's equilibrium from Soave's K values spread (`EquilibriumFromSpreadK`) in place of the split at x that a
/// search next to the critical point ended on, where x is no equilibrium, being a single phase or a split whose ln f
/// stand apart, and the equilibrium lies deeper than both x and the feed's stabler single phase; otherwise x. A split
/// that leaves a mere trace of a phase has been judged by the feed's stability, and stands as it is.
double DeeperEquilibriumNearCritical(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                     const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                                     PositionVector& K);

/// Whether next to the critical point and far above the pseudo-critical pressure the feed's two roots are one, and x,
/// a search's split whose phases Vap and Liq hold, leaves a mere trace of a phase or lies within a trace of G / RT of
/// the root, as a split into two all but equal phases does. The test counts no work against the searches' limits.
bool OnOneRootNearCritical(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                           TComposition& Liq);

/// The model's split that the secant reaches from Soave's K values raised a little further from 1, in place of the
/// split at x that a search next to the critical point ended on and judged, where x lies on the feed's one root
/// (`OnOneRootNearCritical`). The split so found stands where ln f of each compound stand within
/// `kUnequalFugacity` in its phases and it lies well under x and the root; otherwise x, and the phases and K are as
/// they came.
double DeeperSplitBesideOneRoot(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                const PositionVector& soaveK, TComposition& Vap, TComposition& Liq, PositionVector& K);

/// The model's own split that the tests of the feed's single phase lead to, where it lies under `ceiling` and ln f of
/// each compound stand within `kModelsSplitGap` in its phases; otherwise nothing, and the phases and K are as they
/// came. Next to the critical point the residual is so flat that within the secant's tolerance such a split lay up to
/// 2e-3 of vapour off and ln f up to 2e-3 apart, and from one state to the next the secant reached it or ended on none;
/// it is sought until the K values settle.
std::optional<double> ModelsSplitUnder(const SplitSearch& search, const TComposition& feed, double p, double t,
                                       double ceiling, const TrialStarts& trials, TComposition& Vap, TComposition& Liq,
                                       PositionVector& K);

/// Between Soave's split, of G / RT `soave`, which these fugacities do not hold, and the feed's single phase, of
/// `single`, above it: the G / RT under which the model's own split stands in its place. That is a split that lies
/// further under the phase than Soave's split lies under the split. One that lies only a little under the phase is not:
/// CO2 90 N2 10 at 80.5 bar has a split of under 1 % vapour, ln f within 3e-5, only 3e-5 under its liquid from 16.87 to
/// 17.86 C, where Soave's split lies 4.6e-3 under the liquid, and below 17.44 C a split of 0.22 vapour of its own 4e-3
/// under the liquid, whose h Soave's split carries on within 0.03 kJ/kg.
double CeilingOfModelsSplit(double single, double soave);

/// The model's own split in place of Soave's split at `soave`, whose phases Vap and Liq hold, where the search from
/// Soave's K values ended on none next to the critical point and Soave's split lies under the feed's single phase;
/// otherwise nothing, and the phases and K are as they came.
std::optional<double> ModelsSplitInPlaceOfSoaves(const SplitSearch& search, const TComposition& feed, double p,
                                                 double t, double soave, TComposition& Vap, TComposition& Liq,
                                                 PositionVector& K);

/// What stands next to the critical point of the split at x that a search from Soave's K values ended on and that
/// `StandingSplit` judged: the model's deeper equilibrium where x is none, else Soave's split where it lies under x.
double StandingNearCritical(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                            double soave, const PositionVector& soaveK, TComposition& Vap, TComposition& Liq,
                            PositionVector& K);

/// The model's equilibrium from Soave's start, his substitution from Wilson's K values and the secant from there, in
/// place of the split at x that the test of the feed's stability led to next to the critical point where the secant
/// from Soave's dew and bubble points ended on a trace of a phase, where it lies deeper than x; otherwise x. The model
/// can have two equilibria there, and the test's trial can lead to either: CO2 90 N2 10 at 80 bar has one of 0.29
/// vapour, 6.4e-3 of G / RT under its liquid, which the states from 16.69 C up reach from Soave's start, and one of
/// 0.24, 6.6e-4 above it, to which the test of the liquid led from 16.66 to 16.68 C (at 16.65 C to the first), h 4.4
/// kJ/kg above the states beside them.
double DeeperEquilibriumFromSoavesStart(const SplitSearch& search, const TComposition& feed, double p, double t,
                                        double x, TComposition& Vap, TComposition& Liq, PositionVector& K);

}  // namespace kalvor
