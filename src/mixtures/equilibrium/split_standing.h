// The judgements that the flash's searches share of a split that a search ended on, and the tests of a feed's single
// phase for the phase that forms from it.
#pragma once

#include <optional>

#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {

/// The vapour fraction of the whole mixture from that of its fluid at a split, the fuel shared as the phases hold it.
double WithFuel(double xVapour, const TComposition& Vap, const TComposition& Liq);

/// Whether the split at x that the secant ended on can stand: one that leaves a mere trace of a phase is judged by the
/// feed's stability instead (`StandingSplit`), any other must be an equilibrium.
bool CanStand(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq);

/// Whether a split at x has no less G / RT than the feed's stabler single phase (within `kAnotherSplit`, as the
/// secant's tolerance leaves a split at the band's edges a few 1e-8 above it): though each compound has one fugacity
/// in both phases, it is no equilibrium.
bool NoDeeperThanSinglePhase(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                             TComposition& Liq);

/// Whether a split at x that the secant ended on, away from the critical point, is no equilibrium though each compound
/// has one fugacity in both phases: its volatilities are the wrong way about and it lies no deeper than the feed's
/// stabler single phase. n-Heptane with 50 % of benzene at 5 bar has such a solution from Soave's bubble point up,
/// next to the gas: at 149.5 C a vapour of 49.9 % benzene over a liquid of 53.4 %, G / RT 0.0156 over the liquid, on
/// which the vapour fraction fell from 1 at 149.47 C to 0.008 at 150.27 C as the fluid warmed, and h by 289 kJ/kg
/// (at 1 bar from 85.66 to 85.70 C, up to 300 kJ/kg over its neighbours). Of two compounds that keep their order of
/// volatility, the vapour fraction rises with t at a given p; passed over, the split is Soave's, as at the states
/// beside it.
bool SpuriousSplit(const TComposition& feed, double p, double t, double x, TComposition& Vap, TComposition& Liq);

/// The split that the tangent-plane test of the feed as the phase `single` leads to, from its trials; nothing where
/// that phase is stable or no split of its trials holds.
std::optional<double> SplitOfUnstableFeed(const SplitSearch& search, const TComposition& feed, double p, double t,
                                          double single, TComposition& Vap, TComposition& Liq, PositionVector& K);

/// The split of the feed's instability as the phase that all but fills it at x, a vapour fraction that leaves a mere
/// trace of the other; x itself where the feed is stable so. Away from the critical point x stood before the test was
/// asked, and a test that fails leaves it. Given `formsPhase`, it tells whether the test found the feed unstable as
/// that phase, whatever split the test led to.
double TraceOrSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                    TComposition& Vap, TComposition& Liq, PositionVector& K, bool* formsPhase = nullptr);

/// Whether, next to the critical point and below the pseudo-critical pressure of a mixture of light gases alone, whose
/// flash has Soave's fugacities, his cubic has the feed's two roots as one while the gas of the properties' own model
/// has the less Gibbs energy. Soave's substitution from Wilson's start then ends on the liquid or the gas as it
/// happens, and the fluid takes its properties as that phase: nitrogen with 1 % of helium at 30.5 bar, a gas from the
/// dew end of its split at -149.8 C up, read its liquid at states scattered over -149.70 to -149.52 C (at 31.5 bar
/// -149.17 to -148.91 C), h 35 to 50 kJ/kg under the gas beside them.
bool PropertiesGasStablerOverOneRoot(const TComposition& feed, double p, double t);

/// What stands of the split at x that the secant ended on. Near the critical point, where the tangent-plane test leads
/// to a split of less Gibbs energy, that one. Where x leaves a mere trace of one phase, the split of the feed's
/// instability as the other: a secant pressed against the end of its range has not shown that no phase forms, and next
/// to a dew point where the liquid is a trace of the heaviest compound it ends there at one state and on the split at
/// the next. Otherwise x.
double StandingSplit(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                     TComposition& Vap, TComposition& Liq, PositionVector& K);

}  // namespace kalvor
