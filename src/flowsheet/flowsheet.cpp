/*
 * Finds equipment in the active workbook by number, by outlet name or by failure text, and creates
 * or replaces it in its numbered slot. Lookups by name go through the two outlet lists, while the
 * slots own the objects, so every pointer handed out here is borrowed and ends when its slot is
 * refilled with another kind.
 */
#include "flowsheet/flowsheet.h"

#include <cstdlib>

#include "foundation/error.h"
#include "platform/message_box.h"
#include "worksheet/error_value.h"
#include "worksheet/name_resolution.h"

namespace kalvor {
namespace {

void ShowRedefinition(const TEquip& old, const EquipKind& kind) {
  ShowMessage(Format("Redefinition of Equip No: %4d; Old equipment class name is: %s; New equipment class name is: %s",
                     old.NoEquip, old.Kind.ClassName, kind.ClassName));
}

}  // namespace

void StartFlowsheet() { InstallWorkbookClass<TKalvorForExcelWorkBook>(); }

// The cast is to a reference, so a workbook of another class raises std::bad_cast instead of
// giving null.
TKalvorForExcelWorkBook& FlowsheetWorkbook() { return dynamic_cast<TKalvorForExcelWorkBook&>(Workbook()); }

StreamOwner FindStreamOwner(std::string_view name) {
  const TKalvorForExcelWorkBook& workbook = FlowsheetWorkbook();
  const std::string key = StreamKey(name);
  // Outlet 1 is searched first and wins if both lists hold the key.
  if (const auto first = workbook.InvisibleEquips1.find(key); first != workbook.InvisibleEquips1.end()) {
    return {first->second, 1};
  }
  if (const auto second = workbook.InvisibleEquips2.find(key); second != workbook.InvisibleEquips2.end()) {
    return {second->second, 2};
  }
  return {};
}

const TEquip* EquipThatFailedWith(std::string_view result) {
  const std::string_view text = Trim(result);
  if (text.empty()) return nullptr;
  for (const auto& [number, equip] : FlowsheetWorkbook().FlowSheet.Equip) {
    if (equip->Failed() && SameText(equip->Failure, text)) return equip.get();
  }
  return nullptr;
}

TEquip* GetEquip(int NoEquip) {
  const auto& slots = FlowsheetWorkbook().FlowSheet.Equip;
  const auto slot = slots.find(NoEquip);
  return slot != slots.end() ? slot->second.get() : nullptr;
}

TEquip* GetEquipOfEitherSign(int NoEquip) {
  // The most negative integer has no absolute value.
  return NoEquip < -kLastEquipNumber ? nullptr : GetEquip(std::abs(NoEquip));
}

TEquip& UpdateEquipmentList(int NoEquip, const EquipKind& kind, EquipConstructor create, int CompoundID) {
  if (NoEquip < 1 || NoEquip > kLastEquipNumber) {
    // `EquipmentCall::Run` builds its result from this text, not from the exception's message:
    // number 0 gives "NoEquip_OutOfBounds0".
    ErrorName = "NoEquip_OutOfBounds";
    throw ESimError("Error in UpdateEquipmentList");
  }
  if (const TEquip* old = GetEquip(NoEquip); old != nullptr && &old->Kind != &kind) ShowRedefinition(*old, kind);

  TKalvorForExcelWorkBook& workbook = FlowsheetWorkbook();
  std::unique_ptr<TEquip>& equip = workbook.FlowSheet.Equip[NoEquip];
  // Kinds are compared by address, so each class must pass its one `kKind` object and never a
  // copy.
  const bool isNew = equip == nullptr || &equip->Kind != &kind;
  if (isNew) {
    equip.reset();  // First, because the two may have a name in common.
    equip = create({workbook, NoEquip});
  }
  equip->CompoundID = CompoundID;
  // At every call, since `RefreshCreatedGases` may have emptied the list.
  equip->RegisterOutlets();
  // Equipment that is kept goes on with the compositions of its last call.
  if (isNew) equip->ResetCompositions();
  return *equip;
}

}  // namespace kalvor
