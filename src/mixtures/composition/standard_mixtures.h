// The mixtures and the switches that the mixture routines read and the fuels library sets up. It owns the mixtures.
#pragma once

namespace kalvor {

class TComposition;

/// Water alone: the liquid that condenses on the fast route, and what is injected to saturate a gas.
inline TComposition* SteamVapour = nullptr;
/// Air of 15 C, 1.01325 bar and 60 % humidity: the reference of the Wobbe index.
inline TComposition* IsoAir = nullptr;
/// What a fuel burns with when no oxidant is named.
inline TComposition* DefaultOxidant = nullptr;

/// On: the flash refuses electrolytes below the melting point of water.
inline bool IcePointCheck = false;

/// On: the fuel that a gas carries may be all zero.
inline bool EmptyFuelAllowed = false;

inline void AllowEmptyFuel() { EmptyFuelAllowed = true; }
inline void DisallowEmptyFuel() { EmptyFuelAllowed = false; }

/// Turns `EmptyFuelAllowed` off when the scope ends, whatever it was before.
class DisallowEmptyFuelOnExit {
 public:
  DisallowEmptyFuelOnExit() = default;
  DisallowEmptyFuelOnExit(const DisallowEmptyFuelOnExit&) = delete;
  DisallowEmptyFuelOnExit& operator=(const DisallowEmptyFuelOnExit&) = delete;
  ~DisallowEmptyFuelOnExit() { DisallowEmptyFuel(); }
};

}  // namespace kalvor
