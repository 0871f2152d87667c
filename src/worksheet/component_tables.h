#pragma once

#include <array>
#include <span>
#include <string_view>

#include "compounds/compound_ids.h"
#include "foundation/error.h"

// The compounds that the list functions address by number, from 1, and that the dialog shows as rows.
namespace kalvor {

struct Component {
  std::string_view name;
  int id;
};

using ComponentTable = std::span<const Component>;

/// Also the components of a separation-factor list. The unsaturated hydrocarbons are indented in the dialog.
inline constexpr auto kFuelComponents = std::to_array<Component>({
    {"CH4", id::kCH4},
    {"C2H6", id::kC2H6},
    {"C3H8", id::kC3H8},
    {"iC4H10", id::kIButane},
    {"nC4H10", id::kNButane},
    {"nC5H12", id::kNPentane},
    {"iC5H12", id::kIPentane},
    {"neoC5H12", id::kNeoPentane},
    {"C6+", id::kNHexane},
    {"      C2H4", id::kC2H4},
    {"      C3H6", id::kC3H6},
    {"      C6H6", id::kBenzene},
    {"      C7H8", id::kToluene},
    {"CO2", id::kCO2},
    {"SO2", id::kSO2},
    {"O2", id::kO2},
    {"N2", id::kN2},
    {"Ar", id::kAr},
    {"He", id::kHe},
    {"H2", id::kH2},
    {"CO", id::kCO},
    {"H2S", id::kH2S},
    {"COS", id::kCOS},
    {"NH3", id::kNH3},
    {"HCN", id::kHCN},
    {"H2O", id::kH2O},
});

inline constexpr auto kOxidantComponents = std::to_array<Component>({
    {"O2", id::kO2},
    {"N2", id::kN2},
    {"Ar", id::kAr},
    {"CO2", id::kCO2},
    {"SO2", id::kSO2},
    {"H2O", id::kH2O},
    {"CO", id::kCO},
    {"NO", id::kNO},
});

/// The compound ID of a component. Raises for a number outside the table.
inline int ComponentID(ComponentTable table, int number) {
  GeneralIntRangeCheck("Component number", number, 1, static_cast<int>(table.size()));
  return table[number - 1].id;
}

}  // namespace kalvor
