// The gases that exist from load on. `SteamVapour`, `IsoAir` and `DefaultOxidant`, which the mixture routines read too,
// are declared with those.
#pragma once

#include "foundation/units.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

inline TComposition* DryAir = nullptr;
/// Humid air as `CompositionAir` last built it, shared by all workbooks.
inline TComposition* Air = nullptr;
inline TComposition* SlochterenGas = nullptr;
inline TComposition* EkoFiskGas = nullptr;

// The dead state of exergy.
inline TComposition* AmbientAir = nullptr;
inline constexpr double AmbientPressure = kAtmosphere;  ///< bar
inline constexpr double AmbientTemperature = 15.0;      ///< degrees Celsius
inline constexpr double AmbientHumidity = 60.0;         ///< per cent
/// The mass of dead state into which a kg of a stream is released.
inline constexpr double ExergyDilution = 1e10;

// Humid air lies strictly between these: the triple and critical pressures of water, bar, and degrees Celsius. Its
// relative humidity lies above 0 and at most at 100 %.
inline constexpr double kLowestAirPressure = 0.00611657;
inline constexpr double kHighestAirPressure = 220.64;
inline constexpr double kLowestAirTemperature = -50.0;
inline constexpr double kHighestAirTemperature = 100.796;

/// Rebuilds `Air` for a relative humidity in per cent and returns it. When it raises, `Air` is as it was.
const TComposition& CompositionAir(double p, double t, double RH);
/// The same for a stream of air, which may be dry (RH 0) and as hot as it likes, as long as the partial pressure of its
/// water, RH / 100 of the vapour pressure at t, stays below p.
const TComposition& CompositionAirStream(double p, double t, double RH);

/// Makes the gases, all but `AmbientAir`.
void Initialise_Props();
void MakeAmbientAir();
/// Frees them all.
void FreeStandardGases();

}  // namespace kalvor
