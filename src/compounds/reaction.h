#pragma once

#include <array>

#include "compounds/compound_ids.h"

namespace kalvor {

/// A reaction among at most four ideal gases. Its properties are per kmol of reaction, at t in degrees Celsius; a
/// compound ID without a compound makes them raise. The built-in ones are `GasReactions` in data/gas_reactions.h.
class TReaction {
 public:
  static constexpr int kTerms = 4;
  /// Helium reacts with nothing, so its ID fills the terms that are not used, whatever their coefficient.
  static constexpr int kFiller = id::kHe;

  int Number;
  std::array<int, kTerms> IDs;
  /// Negative for reactants, positive for products.
  std::array<int, kTerms> Coefficients;

  /// Calls visit(ID, coefficient) for the terms that take part.
  template <class Visit>
  constexpr void ForEachTerm(Visit visit) const {
    for (int term = 0; term < kTerms; ++term) {
      if (IDs[term] != kFiller) visit(IDs[term], Coefficients[term]);
    }
  }
  constexpr bool IsEmpty() const { return IDs == std::array{kFiller, kFiller, kFiller, kFiller}; }

  /// The reaction enthalpy, kJ/kmol.
  double dHReac(double t) const;
  /// The Gibbs energy of reaction at 1 bar, kJ/kmol.
  double dGReac(double t) const;
  /// The equilibrium constant for partial pressures in bar, held between exp(-70) and exp(70).
  double KpReac(double t) const;
};

}  // namespace kalvor
