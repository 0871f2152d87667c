/*
 * Keeps the tables that lead from an ID, a flowsheet position or a name to a compound, and raises
 * the errors of failed lookups. The tables hold plain pointers and own nothing. A compound's
 * position is stored both in the position table and in the compound itself, and PlaceInFlowsheet
 * writes the two together.
 */
#include "compounds/registry.h"

#include "compounds/compound.h"
#include "compounds/switches.h"
#include "foundation/error.h"
#include "platform/text.h"

namespace kalvor {

KALVOR_UNIT("BasCompCalc");

constinit std::array<TCompound*, kMaxCompoundID + 1> registry_detail::ById{};
constinit std::array<TCompound*, kMaxFlowsheetCompounds + 1> registry_detail::ByPosition{};
TCompoundNameList CompoundNameList;

void registry_detail::RaiseIndexError(const char* name, int index, int last) {
  GeneralIntRangeCheck(name, index, 0, last);
  // Reached only for an index within range; it keeps the promise not to return.
  RaiseNoCompound(name, index);
}

void registry_detail::RaiseNoCompound(const char* name, int index) {
  throw ESimError("ERROR FOUND IN COMPOUND LIBRARY",
                  {Format("%s %4d does not represent a valid compound.", name, index)});
}

int FindCmp(int id) {
  KALVOR_ROUTINE("FindCmp");
  const TCompound* compound = CompoundByID(id);
  if (compound == nullptr) return 0;
  // Position 0 means not placed, which raises, while a missing compound gave 0 above.
  if (compound->FlowsheetPosition == 0) {
    throw ESimError("ERROR IN FINDCMP ROUTINE.",
                    {"Compound " + compound->Name + " not included as flowsheet compound."});
  }
  return compound->FlowsheetPosition;
}

double CompoundMolarMass(int id) {
  const TCompound* compound = CompoundByID(id);
  return compound != nullptr ? compound->GetMW() : 0.0;
}

void PlaceInFlowsheet(TCompound& compound, int position) {
  GeneralIntRangeCheck("Flowsheet position", position, FirstFlowsheetCompound, kMaxFlowsheetCompounds);
  registry_detail::ByPosition[static_cast<std::size_t>(position)] = &compound;
  compound.FlowsheetPosition = position;
  // The variant learns the position, but the table keeps pointing to the ordinary compound.
  if (compound.RefrigerantVariant != nullptr) compound.RefrigerantVariant->FlowsheetPosition = position;
}

const TGenCompound& GenericCompound() {
  static const TGenCompound generic;
  return generic;
}

const TGenCompound* TAllCompoundsList::operator[](int index) const {
  GeneralIntRangeCheck("List index", index, 0, kCount - 1);
  if (index == id::kNone) return &GenericCompound();
  // Indices above the highest compound ID are valid here but empty; CompoundByID would raise for
  // them.
  return index <= kMaxCompoundID ? CompoundByID(index) : nullptr;
}

std::optional<int> TCompoundNameList::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (SameText(entry.name, name)) return entry.id;
  }
  return std::nullopt;
}

void ResetCompoundRegistry() {
  CompoundNameList = {};
  // Positions appended earlier are given up. The pointer tables are not cleared here.
  LastFlowsheetCompound = kLastKernelCompound;
  Thermodynamics = Thermo::DefaultThermo;
  FormationEnthalpyBasis = true;
  SuppressCompoundErrors = false;
  QuickPSat = false;
  SoaveSwitch = false;
  WaterModelCode = WaterModel::SteamTables;
}

}  // namespace kalvor
