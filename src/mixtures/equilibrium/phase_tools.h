// Small steps that the flashes and the searches for bubble and dew points have in common.
#pragma once

#include <limits>
#include <optional>
#include <type_traits>

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "steam/engine/conventions.h"

namespace kalvor {

inline constexpr double kWaterCriticalTemperature = steam::kCriticalTemperature;  ///< degrees Celsius
inline constexpr double kWaterCriticalPressure = steam::kCriticalPressure;        ///< bar
/// The coldest aqueous liquid that is looked for, degrees Celsius.
inline constexpr double kColdestAqueousLiquid = -80.0;

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// The least mole fraction that a split leaves a compound in either phase, so that each keeps its fugacity
/// coefficients, and the widest K values from which the phases are formed (`LVCompositions`).
inline constexpr double kLeastPhaseFraction = 1e-10;
inline constexpr double kSmallestSplitK = 1e-10, kLargestSplitK = 1e10;

/// Temperatures are sought in u = 1/T, in which the logarithm of a vapour pressure is nearly linear.
inline double InverseKelvin(double t) { return DivDbl(1.0, Kelvin(t)); }
inline double CelsiusOfInverse(double u) { return Celsius(DivDbl(1.0, u)); }

/// Limits a step from u to `target` to so many kelvin downward and upward.
inline double LimitKelvinStep(double u, double target, double down, double up) {
  return LimitToRange(1.0 / (1.0 / u + up), 1.0 / (1.0 / u - down), target);
}

/// The highest critical temperature, in degrees Celsius, of the compounds whose mole fraction exceeds `threshold`.
double HighestCriticalTemperature(const TComposition& mix, double threshold = 0.0);

/// Makes both phases copies of the feed.
void CopyToBothPhases(const TComposition& feed, TComposition& Vap, TComposition& Liq);
/// Gives both phases the fuel that the feed carries, if any.
void ShareFuel(const TComposition& feed, TComposition& Vap, TComposition& Liq);

/// Makes `Liq` the condensate of the fast route: water alone.
void CondensePureWater(TComposition& Liq);
/// Turns a copy of the feed into a first guess of its aqueous liquid: mostly water.
void EnrichWithWater(TComposition& Liq);

/// Wilson's estimate of the K value of a compound in an ideal mixture, from its critical point and acentric factor.
double WilsonK(const TCompound& compound, double p, double t);
/// Those of the compounds of `mix`.
PositionVector WilsonKValues(const TComposition& mix, double p, double t);

/// Whether the water that condenses from `mix` takes so much ammonia or hydrogen chloride with it that the fast route,
/// which condenses water alone, does not hold.
bool DissolvesStrongly(const TComposition& mix);

/// What becomes of a K value of exactly 1 when the K values are spread.
enum class UnitK { Lowered, Kept };

/// Multiplies the K values above 1 by `factor` and divides those below it. An iteration that starts with the phases
/// too far apart is less likely to end with two identical ones.
void SpreadKValues(const TComposition& mix, double factor, PositionVector& K, UnitK unit = UnitK::Lowered);

/// Sets K = y/x for the compounds of `mix`, each within a factor `limit` of 1, and returns the root of the sum of
/// (1 - K)^2, which is small when the phases are alike. Unless the state is `Found`, all K are 1.
double FormKValues(const TComposition& mix, const TComposition& Vap, const TComposition& Liq, PhaseState state,
                   PositionVector& K, double limit = kUnlimited);

/// Well below the vapour pressure of the one fluid that stands for it, the Lee-Kesler equation has no liquid, and the
/// fugacities that it gives instead mean nothing. A true liquid boils at a higher pressure than that fluid.
/// Above its critical point the equation is the same for both phases, and the liquid is the one that is less volatile.
bool CanBeLiquid(const TComposition& Liq, const TComposition& Vap, double p, double t);
/// Whether a split has its phases the wrong way about: its liquid lies above its own pseudo-critical temperature,
/// where the equation has one root for both phases, and is the more volatile of the two.
bool PhasesSwapped(const TComposition& Liq, const TComposition& Vap, double t);

/// Raises where a compound other than water would condense from `gas` on the aqueous routes, which keep every other
/// volatile compound in the gas: where the gas without its water meets Wilson's dew condition and a flash of it, as the
/// dry gas, has a liquid.
void RefuseOtherCondensates(const TComposition& gas, double p, double t);
/// The same for the vapour of a split that is the share `xVapour` of the mixture. A trace of vapour over a liquid is
/// left out of the properties, and so is what would condense from it: over a solution that is all liquid it is mostly
/// the gases that the water gives off, whose dry part means nothing.
void RefuseOtherCondensatesFrom(const TComposition& Vap, double xVapour, double p, double t);
/// The same on the route that `mixture` takes, for a caller that has not chosen one.
void RefuseOtherCondensatesOn(TComposition& mixture, double p, double t);
/// The same at a state that a search has found. Where its vapour is a trace, it is a solution with nothing else to
/// condense.
void RefuseOtherCondensatesOn(TComposition& mixture, const MixState& state);
/// Cleared while a search tries states where more than water may condense although it does not at its result, which
/// alone is checked.
inline bool CheckOtherCondensates = true;

/// The result of a search whose trials are not checked for other condensates.
template <class Search>
std::invoke_result_t<Search> WithTrialsUnchecked(const Search& search) {
  const ScopedValue unchecked(CheckOtherCondensates, false);
  return search();
}

/// The result of a search, or nothing when it raises: for a caller that has another way to its answer.
template <class Search>
std::optional<std::invoke_result_t<Search>> Attempt(const Search& search) {
  try {
    return search();
  } catch (const ESimError&) {
    return std::nullopt;
  }
}

}  // namespace kalvor
