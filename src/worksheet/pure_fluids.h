// How a worksheet names a pure fluid: the thirteen working fluids by their index, any other compound by its name.
#pragma once

#include <array>
#include <string_view>

#include "compounds/compound_ids.h"
#include "kalvor/variant.h"

namespace kalvor {

class TCompound;

struct PureFluid {
  std::string_view name;
  int id;
};

/// The working fluids by fluid index: water, the five refrigerants and the seven refrigerant variants.
inline constexpr auto PureFluidIDs = std::to_array<PureFluid>({
    {"H2O", id::kH2O},
    {"R717", id::kR717},
    {"R22", id::kR22},
    {"R134A", id::kR134a},
    {"R152A", id::kR152a},
    {"R123", id::kR123},
    {"R744", id::kR744},
    {"R170", id::kR170},
    {"R290", id::kR290},
    {"RC2H4", id::kRC2H4},
    {"R1270", id::kR1270},
    {"R600A", id::kR600a},
    {"RTOLUENE", id::kRToluene},
});

/// The compound of a fluid index; null for an index outside 0 to 12.
const TCompound* PureCompoundByIndex(int index);

/// PureCompoundByIndex for a fluid that must exist: raises instead of giving null.
const TCompound& PureFluidByIndex(int index);

/// The fluid index of a name, trimmed and in any case, or -1. Raises for a variant that has no text.
int PureCompoundIndexByName(const KalvorVariant& name);

/// The ID under which `CompoundNameList` holds a name, trimmed and in any case. Raises for a name that it lacks.
int CompoundIdByName(std::string_view name);

inline constexpr int kUnknownCompoundId = -9999;

/// CompoundIdByName of a text or a cell range. Never raises: anything else gives kUnknownCompoundId.
int CompoundIdOfVariant(const KalvorVariant& name);

/// Gives the heavier fuel components and the five refrigerants their flowsheet positions, and resets the stages.
void StartPureFluids();

}  // namespace kalvor
