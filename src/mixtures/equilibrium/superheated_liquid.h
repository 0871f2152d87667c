// Searches with the Lee-Kesler fugacities, whose trial liquids can lie below their own boiling pressure.
//
// The equation has no root for such a liquid, and that of the saturated liquid stands in. Taking over its fugacity
// coefficients as well leaves the K values near 1, which does no harm on the way to a true equilibrium but can also
// hold a search at a false one. Taking over its fugacities cannot, and that is how a search is repeated when it fails.
#pragma once

#include <cstdint>
#include <utility>

#include "foundation/scoped_value.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/models/vapour_model.h"

namespace kalvor {

inline bool IsSuperheated(const TComposition& Liq, double p, double t) {
  return TVapourModel::LiquidSuperheated(Liq, p, Kelvin(t));
}

/// Whether a search is repeated with the saturated fugacities wherever its result does not stand, or only where a
/// stand-in took part in it. A search whose start rests on the K values alone, as the split's secant, which forms its
/// phases from them first, repeats step for step a run in which none did: its second run can only give the first's
/// result again, and next to the critical point, where it circles for dozens of steps before giving up, it took a
/// third of the time of the vessels there.
enum class Repeat { Always, WhereStoodIn };

/// The result of `search` with the saturated coefficients if it `stands`, else that with the saturated fugacities.
/// Both runs start from the K values that come in.
template <class Search, class Stands>
auto SearchPastSuperheat(PositionVector& K, const Search& search, const Stands& stands,
                         Repeat repeat = Repeat::Always) {
  const PositionVector start = K;
  const std::int64_t standInsBefore = SaturatedLiquidStandIns;
  const auto first = Attempt([&] {
    const ScopedValue coefficients(SaturatedLiquidCoefficients, true);
    const auto result = search();
    return std::pair{result, stands(result)};
  });
  const bool stoodIn = SaturatedLiquidStandIns != standInsBefore;
  if (first && (first->second || (repeat == Repeat::WhereStoodIn && !stoodIn))) return first->first;
  K = start;
  return search();
}

/// The same for a search that ends at a pressure and a temperature, with its liquid in `Liq`.
template <class Search>
SaturationPoint SearchPointPastSuperheat(const TComposition& Liq, PositionVector& K, const Search& search) {
  return SearchPastSuperheat(K, search, [&](const SaturationPoint& end) { return !IsSuperheated(Liq, end.p, end.t); });
}

}  // namespace kalvor
