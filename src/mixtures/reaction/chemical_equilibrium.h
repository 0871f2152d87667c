#pragma once

#include <span>

#include "mixtures/reaction/reactions_list.h"

namespace kalvor {

inline constexpr char kEquilibrateTitle[] = "ERROR IN TMixture.Equilibrate ROUTINE";

/// Finds the gas that holds the atoms of the feed and in which all the reactions, distinct and not empty, are in
/// equilibrium at p (bar) and t (C). `gas` comes in as the estimate, which may be empty, and receives the result.
void Equilibrate_Isothermal(const TComposition& feed, std::span<const ReactionSlot> reactions, double p, double t,
                            TComposition& gas);

}  // namespace kalvor
