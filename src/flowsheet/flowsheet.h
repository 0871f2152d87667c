// A workbook's store of numbered equipment. The routines here work on the active workbook and raise when there is none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "flowsheet/equipment.h"
#include "worksheet/workbook.h"

namespace kalvor {

/// Equipment is numbered from 1 to this.
inline constexpr int kLastEquipNumber = 100000;

/// Only the numbers in use take room.
struct TFlowsheet {
  std::unordered_map<int, std::unique_ptr<TEquip>> Equip;
  /// The last result of `ET_` for each number.
  std::unordered_map<int, int> TriggerValue;
};

class TKalvorForExcelWorkBook : public TGenKalvorForExcelWorkBook {
 public:
  using TGenKalvorForExcelWorkBook::TGenKalvorForExcelWorkBook;
  /// Spares each equipment the search for its own streams.
  ~TKalvorForExcelWorkBook() override { InvisibleGases.Clear(); }

  /// The equipment by the name of its outlet 1, and of its outlet 2.
  std::unordered_map<std::string, TEquip*> InvisibleEquips1;
  std::unordered_map<std::string, TEquip*> InvisibleEquips2;
  /// Declared last, because an equipment takes its names out of the lists when it ends.
  TFlowsheet FlowSheet;
};

/// Makes every workbook that is opened from now on one with a flowsheet.
void StartFlowsheet();

TKalvorForExcelWorkBook& FlowsheetWorkbook();

/// A text followed by an equipment number, as in stream names and error results.
inline std::string Numbered(std::string_view text, int NoEquip) { return std::string(text) + std::to_string(NoEquip); }

/// The equipment that publishes a stream, and through which outlet. It is valid until `UpdateEquipmentList` runs.
struct StreamOwner {
  TEquip* equip = nullptr;
  int outlet = 0;

  OutletStream& Stream() const { return equip->Out(outlet); }
};

/// The name may be in any case and carry a sign. No equipment and outlet 0 when nothing publishes it.
StreamOwner FindStreamOwner(std::string_view name);

/// The equipment whose last call failed with this result, which a cell may pass on as the name of an inlet; or null.
const TEquip* EquipThatFailedWith(std::string_view result);

/// Null for a number that is out of range or not in use.
TEquip* GetEquip(int NoEquip);
/// The same for a number of either sign, as `ET_` gives it.
TEquip* GetEquipOfEitherSign(int NoEquip);

using EquipConstructor = std::unique_ptr<TEquip> (*)(EquipSlot slot);

/// The equipment of that kind with that number, now carrying `CompoundID` and with its outlets published. It is created
/// if need be; one of another kind makes way for it after a message to the user.
TEquip& UpdateEquipmentList(int NoEquip, const EquipKind& kind, EquipConstructor create, int CompoundID);

template <class Class>
Class& UpdateEquipmentList(int NoEquip, int CompoundID) {
  const auto create = [](EquipSlot slot) -> std::unique_ptr<TEquip> {
    return std::make_unique<Class>(Class::kKind, slot);
  };
  return static_cast<Class&>(UpdateEquipmentList(NoEquip, Class::kKind, create, CompoundID));
}

}  // namespace kalvor
