// How compounds are found: by ID, by flowsheet position and by name.
//
// The registries only refer to compounds. A compound enters them in TCompound::Init and leaves them when its owner,
// the start-up step that built it, destroys it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compounds/compound_ids.h"

namespace kalvor {

class TCompound;
class TGenCompound;

/// The working fluids that follow equations of their own (id::kR717 to id::kR123); their variants of ordinary compounds
/// share the position of their compound.
inline constexpr int kWorkingFluidCount = 5;

/// Mixtures hold their fractions over the positions of the flowsheet compound list. It has room for every compound that
/// a mixture can hold, so that what one workbook puts in its mixtures never takes away what another's can hold.
inline constexpr int kMaxFlowsheetCompounds =
    kLastKernelCompound + (kLastDBCompound - kFirstDBCompound + 1) + kWorkingFluidCount;

/// The positions in use. The kernel compounds stand at their IDs; IncludeCompounds appends others, for good.
inline constexpr int FirstFlowsheetCompound = 1;
inline int LastFlowsheetCompound = kLastKernelCompound;

namespace registry_detail {

extern std::array<TCompound*, kMaxCompoundID + 1> ById;
extern std::array<TCompound*, kMaxFlowsheetCompounds + 1> ByPosition;

[[noreturn]] void RaiseIndexError(const char* name, int index, int last);
[[noreturn]] void RaiseNoCompound(const char* name, int index);

}  // namespace registry_detail

/// The compound with this ID, or null; null also for ID 0. Raises outside 0 to 20000.
inline TCompound* CompoundByID(int id) {
  if (id < 0 || id > kMaxCompoundID) registry_detail::RaiseIndexError("Compound ID", id, kMaxCompoundID);
  return registry_detail::ById[static_cast<std::size_t>(id)];
}

/// The compound at a flowsheet position, or null for position 0 and one not in use. Raises outside 0 to 60.
inline TCompound* CompoundAtPosition(int position) {
  if (position < 0 || position > kMaxFlowsheetCompounds) {
    registry_detail::RaiseIndexError("Flowsheet position", position, kMaxFlowsheetCompounds);
  }
  return registry_detail::ByPosition[static_cast<std::size_t>(position)];
}

/// CompoundByID for a compound that must exist: raises instead of giving null.
inline TCompound& Compound(int id) {
  TCompound* compound = CompoundByID(id);
  if (compound == nullptr) registry_detail::RaiseNoCompound("Compound ID", id);
  return *compound;
}

/// CompoundAtPosition for a position that must be in use: raises instead of giving null.
inline TCompound& CompoundAt(int position) {
  TCompound* compound = CompoundAtPosition(position);
  if (compound == nullptr) registry_detail::RaiseNoCompound("Flowsheet position", position);
  return *compound;
}

/// The flowsheet position of a compound, 0 for an ID without a compound. Raises for a compound that has no position.
int FindCmp(int id);

/// The molar mass in kg/kmol, 0 for an ID without a compound.
double CompoundMolarMass(int id);

/// Puts a compound at a position from 1 to 60 and tells it so. LastFlowsheetCompound is left to the caller.
void PlaceInFlowsheet(TCompound& compound, int position);

/// The compound with ID 0, which has no data and answers every property with 0.
const TGenCompound& GenericCompound();

/// All compounds by ID, with the generic compound at 0.
struct TAllCompoundsList {
  static constexpr int kCount = 30001;
  /// Null for an empty entry. Raises outside 0 to 30000.
  const TGenCompound* operator[](int index) const;
};

inline constexpr TAllCompoundsList AllCompounds;

/// The names by which worksheets know compounds, in the order of entry.
class TCompoundNameList {
 public:
  void Add(std::string_view name, int id) { entries_.push_back({std::string(name), id}); }
  /// The ID of the first entry of this name, compared untrimmed and without regard to case.
  std::optional<int> Find(std::string_view name) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  /// The name of an entry, from 0 to Count() - 1.
  const std::string& Name(int index) const { return entries_.at(index).name; }

 private:
  struct Entry {
    std::string name;
    int id;
  };
  std::vector<Entry> entries_;
};

extern TCompoundNameList CompoundNameList;

/// Empties the name list and gives the switches and LastFlowsheetCompound their values at load. The compound library
/// calls it before it builds its compounds and after it has destroyed them.
void ResetCompoundRegistry();

}  // namespace kalvor
