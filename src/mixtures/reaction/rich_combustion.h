// Combustion and reforming with too little oxygen: the atoms are first put into a few simple compounds, from which the
// chemical equilibrium is then found.
#pragma once

#include <array>
#include <stdexcept>

#include "compounds/data/gas_reactions.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

/// The reactions that settle the products of a rich flame.
inline constexpr std::array kRichCombustionReactions = {
    reaction::kMethaneReforming, reaction::kEthaneReforming,  reaction::kEthaneCracking, reaction::kWaterGasShift,
    reaction::kCOOxidation,      reaction::kAmmoniaSynthesis, reaction::kHCNHydrolysis,  reaction::kH2SFormation,
    reaction::kCOSHydrolysis,    reaction::kS8Dissociation,   reaction::kClaus};

/// The carbon that the oxygen leaves over cannot be held in a gas.
class ETooLittleHydrogen : public std::runtime_error {
 public:
  ETooLittleHydrogen() : std::runtime_error("Too little hydrogen present") {}
};

/// Makes `start` the normalised mixture of H2, O2, N2, S2, H2O, CO, CO2, CH4, C2H4, Ar and He that holds the atoms of
/// the amounts given; other elements are lost. Raises `ETooLittleHydrogen`.
void RegroupAtoms(const PositionVector& amounts, TComposition& start);

/// Regroups the atoms of a fuel and its oxidant at the excess-air ratio Lambda into `start`, and gives that the
/// `kRichCombustionReactions`: it is ready for `EquilibrateIsothermal`.
void StartRichCombustion(const TComposition& fuel, const TComposition& oxidant, double Lambda, TComposition& start);

/// Raises when fuel and oxidant stand for the same pure compound.
void CheckStreamsDiffer(const TComposition& fuel, const TComposition& oxidant);

}  // namespace kalvor
