// Matter below the level of compounds: the chemical elements, and the constituents by which solid and liquid fuels
// are specified.
#pragma once

#include <array>
#include <string_view>

#include "compounds/compound_ids.h"

namespace kalvor {

/// Indices of ElementTable, of a compound's ElementCount and of an atomic composition.
namespace element {
enum Index : int { kC, kH, kO, kN, kS, kCl, kBr, kF, kAr, kNe, kHe, kNa, kSi, kMg, kCa, kAl, kFe, kCu };
}
inline constexpr int kElementCount = element::kCu + 1;

/// A chemical element and what complete combustion does with it.
struct TElement {
  int Index;
  std::string_view Name;
  double Mass;            ///< kg/kmol
  double OxygenDemand;    ///< oxygen atoms needed per atom; negative for atoms supplied
  double HydrogenDemand;  ///< hydrogen atoms needed per atom to form the product
  int Product;            ///< compound ID of the combustion product, or id::kNone
  bool ProductIsSolid;
};

inline constexpr std::array<TElement, kElementCount> ElementTable = {{
    {element::kC, "Carbon", 12.0111, 2, 0, id::kCO2, false},
    {element::kH, "Hydrogen", 1.00797, 0.5, 0, id::kH2O, false},
    {element::kO, "Oxygen", 15.9994, -1, 0, id::kNone, false},
    {element::kN, "Nitrogen", 14.0067, 0, 0, id::kNone, false},
    {element::kS, "Sulphur", 32.064, 2, 0, id::kSO2, false},
    {element::kCl, "Chlorine", 35.453, 0, 1, id::kHCl, false},
    {element::kBr, "Bromine", 79.904, 0, 0, id::kNone, false},
    {element::kF, "Fluorine", 18.998, 0, 0, id::kNone, false},
    {element::kAr, "Argon", 39.948, 0, 0, id::kNone, false},
    {element::kNe, "Neon", 20.183, 0, 0, id::kNone, false},
    {element::kHe, "Helium", 4.0026, 0, 0, id::kNone, false},
    {element::kNa, "Sodium", 22.9898, 0.5, 0, id::kNa2O, true},
    {element::kSi, "Silicon", 28.086, 2, 0, id::kSiO2, true},
    {element::kMg, "Magnesium", 24.3127, 1, 0, id::kMgO, true},
    {element::kCa, "Calcium", 40.08, 1, 0, id::kCaO, true},
    {element::kAl, "Aluminum", 26.9815, 1.5, 0, id::kAl2O3, true},
    {element::kFe, "Iron", 55.847, 1.5, 0, id::kFe2O3, true},
    {element::kCu, "Copper", 63.546, 0, 0, id::kNone, false},
}};

/// The atomic mass in kg/kmol. Raises for an index outside 0 to 17.
double AtomicMass(int index);

/// Indices of FuelElementTable and of a fuel's amounts.
namespace fuel_element {
enum Index : int { kCarbon, kHydrogen, kOxygen, kNitrogen, kSulphur, kChlorine, kFluorine, kAsh, kMoisture };
}
inline constexpr int FirstFuelElement = fuel_element::kCarbon;
inline constexpr int LastFuelElement = fuel_element::kMoisture;
inline constexpr int kFuelElementCount = LastFuelElement + 1;

/// A constituent of a fuel's ultimate analysis.
struct TFuelElement {
  int Index;
  std::string_view Name;
  std::array<double, kElementCount> Atoms;  ///< atoms of each chemical element; none for the ash
  int Product;                              ///< compound ID of the combustion product, or id::kNone
  double ProductFactor;                     ///< kmol of product per kmol

  bool IsAsh = Index == fuel_element::kAsh;
  /// kg/kmol. 0 for the ash, whose molar mass follows from the solids it is made of.
  double Mass = SumOverAtoms(&TElement::Mass);
  double OxygenDemand = SumOverAtoms(&TElement::OxygenDemand);
  double HydrogenDemand = SumOverAtoms(&TElement::HydrogenDemand);

  constexpr double SumOverAtoms(double TElement::*property) const {
    double sum = 0.0;
    for (const TElement& row : ElementTable) sum += Atoms[row.Index] * row.*property;
    return sum;
  }
};

inline constexpr std::array<TFuelElement, kFuelElementCount> FuelElementTable = {{
    // Atoms in the order C, H, O, N, S, Cl, Br, F.
    {fuel_element::kCarbon, "Carbon", {1}, id::kCO2, 1},
    {fuel_element::kHydrogen, "Hydrogen", {0, 1}, id::kH2O, 0.5},
    {fuel_element::kOxygen, "Oxygen", {0, 0, 1}, id::kNone, 0},
    {fuel_element::kNitrogen, "Nitrogen", {0, 0, 0, 1}, id::kNone, 0},
    {fuel_element::kSulphur, "Sulphur", {0, 0, 0, 0, 1}, id::kSO2, 1},
    {fuel_element::kChlorine, "Chlorine", {0, 0, 0, 0, 0, 1}, id::kHCl, 1},
    {fuel_element::kFluorine, "Fluorine ", {0, 0, 0, 0, 0, 0, 0, 1}, id::kHF, 1},
    {fuel_element::kAsh, "Ash", {}, id::kNone, 0},
    {fuel_element::kMoisture, "Moisture", {0, 2, 1}, id::kH2O, 1},
}};

}  // namespace kalvor
