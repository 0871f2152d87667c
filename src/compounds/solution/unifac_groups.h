#pragma once

// The group tables of the UNIFAC activity-coefficient method.

#include <span>
#include <string_view>

namespace kalvor {

constexpr int kUNIFACSubgroups = 108;
constexpr int kUNIFACMainGroups = 50;

/// A functional subgroup. Subgroups of one main group share their interaction parameters.
struct TUNIFACGroup {
  int MainGroup = 0;      ///< 1 to 50
  int SubGroup = 0;       ///< 1 to 108
  std::string_view Name;  ///< as used in group assignments: "CH3", "ACH" ...
  double R = 0.0;         ///< relative van der Waals volume
  double Q = 0.0;         ///< relative van der Waals surface area
};

/// The subgroup of that number, 1 to 108.
const TUNIFACGroup& UNIFACGroups(int subgroup);

/// The lowest-numbered subgroup of that name, ignoring case and surrounding blanks; null when there is none.
const TUNIFACGroup* FindUNIFACGroup(std::string_view name);

/// Interaction parameter a(m, n) of two main groups, K; 0 where none is published.
double UNIFACInteractions(int m, int n);

/// Enters a subgroup, replacing any of the same number. The text of `name` must outlive the table.
void InitUNIFACGroup(int mainGroup, int subgroup, std::string_view name, double R, double Q);

/// Enters a(row, firstColumn), a(row, firstColumn + 1) ...
void InitUNIFACInteractions(int row, int firstColumn, std::span<const double> values);

/// Loads the built-in tables and gives the compounds, which must exist, their groups.
void StartUNIFAC();

}  // namespace kalvor
