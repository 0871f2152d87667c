#pragma once

#include <initializer_list>
#include <utility>

#include "compounds/compound.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// Water with kernel compounds dissolved in it at these molalities, mol/kg.
inline TComposition Solution(std::initializer_list<std::pair<int, double>> molalities) {
  TComposition solution;
  solution[id::kH2O] = 1000.0 / Compound(id::kH2O).GetMW();
  for (const auto& [compound, molality] : molalities) solution[compound] = molality;
  solution.SelfNormalise();
  return solution;
}

}  // namespace kalvor
