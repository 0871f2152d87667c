// The solids and fuels that exist from load on.
#pragma once

#include "fuels/fuel_composition.h"

namespace kalvor {

/// A typical coal ash: what an ash is taken to be when nothing is known of it.
inline const TSolidsComposition* StandardAsh = nullptr;
inline const TSolidsComposition* PureSand = nullptr;
inline const TSolidsComposition* PureLime = nullptr;
inline const TSolidsComposition* PureLimestone = nullptr;
inline const TSolidsComposition* PureDolomite = nullptr;
/// Half-calcined dolomite.
inline const TSolidsComposition* PureHCDolomite = nullptr;
/// Empty, for a caller's own use.
inline TSolidsComposition* SolvSolid = nullptr;

/// Pure carbon.
inline const TFuelComposition* Soot = nullptr;
// The solids above as fuels that are all ash.
inline const TFuelComposition* StandardAshFuel = nullptr;
inline const TFuelComposition* PureSandFuel = nullptr;
inline const TFuelComposition* PureLimeFuel = nullptr;
inline const TFuelComposition* PureLimestoneFuel = nullptr;
inline const TFuelComposition* PureDolomiteFuel = nullptr;
inline const TFuelComposition* PureHCDolomiteFuel = nullptr;

/// The solids of the dead state and their share of its mass. Each exergy calculation sets both afresh, and leaves its
/// residue in them.
inline TFuelComposition* DeadStateSolids = nullptr;
inline double DeadStateSolidsFraction = 0.0;

/// Makes them all. No other solids or fuels can be made before it, or after `FreeLibraryCompositions`.
void InitialiseLibraryCompositions();
void FreeLibraryCompositions();

}  // namespace kalvor
