/*
 * Keeps the UNIFAC subgroups and the main-group interactions in two process-wide tables, numbered
 * from 1 outside and from 0 inside. StartUNIFAC fills both from the built-in rows and then hands
 * the listed compounds their groups. Entry and lookup by number go through the same checked
 * accessors, so the shift by one is made in one place for each table.
 */
#include "compounds/solution/unifac_groups.h"

#include <array>
#include <cstdint>
#include <type_traits>

#include "compounds/compound.h"
#include "compounds/data/unifac_assignments.h"
#include "compounds/data/unifac_parameters.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "platform/text.h"

namespace kalvor {
namespace {

std::array<TUNIFACGroup, kUNIFACSubgroups> subgroups;
// Row m, column n holds a(m, n), a separate entry from a(n, m); both are 0 until entered.
std::array<std::array<double, kUNIFACMainGroups>, kUNIFACMainGroups> interactions;

TUNIFACGroup& Subgroup(int number) {
  GeneralIntRangeCheck("UNIFAC subgroup", number, 1, kUNIFACSubgroups);
  return subgroups[number - 1];
}

double& Interaction(int m, int n) {
  GeneralIntRangeCheck("UNIFAC main group", m, 1, kUNIFACMainGroups);
  GeneralIntRangeCheck("UNIFAC main group", n, 1, kUNIFACMainGroups);
  return interactions[m - 1][n - 1];
}

void Assign(const UnifacAssignment& assignment) {
  constexpr std::size_t kMostGroups = std::extent_v<decltype(assignment.groups)>;
  std::array<std::string_view, kMostGroups> names;
  std::array<std::uint8_t, kMostGroups> counts{};
  std::size_t n = 0;
  // A list ends at its first zero count or with the array; the bound is tested first, so a full
  // list needs no end mark.
  for (; n < kMostGroups && assignment.groups[n].count != 0; ++n) {
    names[n] = assignment.groups[n].name;
    counts[n] = assignment.groups[n].count;
  }
  // The spans point into the local arrays and hold only during this call.
  Compound(assignment.compound).SetUniFacData(true, std::span(names).first(n), std::span(counts).first(n));
}

}  // namespace

const TUNIFACGroup& UNIFACGroups(int subgroup) { return Subgroup(subgroup); }

const TUNIFACGroup* FindUNIFACGroup(std::string_view name) {
  name = Trim(name);
  for (const TUNIFACGroup& group : subgroups) {
    // A slot without an entry still has SubGroup 0 and must not match a blank name.
    if (group.SubGroup != 0 && SameText(Trim(group.Name), name)) return &group;
  }
  return nullptr;
}

double UNIFACInteractions(int m, int n) { return Interaction(m, n); }

void InitUNIFACGroup(int mainGroup, int subgroup, std::string_view name, double R, double Q) {
  Subgroup(subgroup) = {mainGroup, subgroup, name, R, Q};
}

void InitUNIFACInteractions(int row, int firstColumn, std::span<const double> values) {
  int column = firstColumn;
  for (const double value : values) Interaction(row, column++) = value;
}

void StartUNIFAC() {
  for (const auto& row : kUNIFACSubgroupRows) InitUNIFACGroup(row.MainGroup, row.SubGroup, row.Name, row.R, row.Q);
  for (int m = 1; m <= kUNIFACMainGroups; ++m) InitUNIFACInteractions(m, 1, kUNIFACInteractionRows[m - 1]);
  for (const UnifacAssignment& assignment : kUnifacAssignments) Assign(assignment);
}

}  // namespace kalvor
