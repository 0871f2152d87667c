/*
 * Keeps the open workbooks in a registry by name, with ActiveWorkbook pointing at one of its
 * entries or at nothing. The open, activate and close exports go through LifeCycleExport, which
 * reads the name, runs the action and reports a failure. StartWorkbooks and the standard lists
 * must come before the first opening, since a new workbook fills its lists from Standards().
 */
#include "worksheet/workbook.h"

#include "foundation/error.h"
#include "foundation/owning_list.h"
#include "kalvor/kalvor.h"
#include "platform/message_box.h"
#include "worksheet/error_value.h"
#include "worksheet/export_guard.h"
#include "worksheet/recalculation.h"
#include "worksheet/standard_lists.h"

namespace kalvor {
namespace {

/// The names are not trimmed.
TFO_StringList<TGenKalvorForExcelWorkBook> WorkbookRegistry;

TGenKalvorForExcelWorkBook* FindWorkbook(std::string_view name) {
  const auto* workbook = WorkbookRegistry.Find(name);
  return workbook != nullptr ? workbook->get() : nullptr;
}

void OpenWorkbook(std::string_view name) {
  // A name already registered is left alone, and ActiveWorkbook does not move to it.
  if (FindWorkbook(name) != nullptr) return;
  WorkbookRegistry.Add(name, WorkbookClass(name));
  ActiveWorkbook = FindWorkbook(name);
}

void ActivateWorkbook(std::string_view name) {
  if (auto* workbook = FindWorkbook(name)) {
    ActiveWorkbook = workbook;
  } else {
    // The workbook that was active before stays active.
    ShowMessage(Format("%s Not found.", name));
  }
}

void CloseWorkbook(std::string_view name) {
  // Without the null test, an unknown name would match an ActiveWorkbook that is null too, and the
  // deletion would run for a name that has no entry.
  if (ActiveWorkbook == nullptr || FindWorkbook(name) != ActiveWorkbook) return;
  // Cleared before the entry goes, so that the pointer never outlives its workbook.
  ActiveWorkbook = nullptr;
  WorkbookRegistry.Delete(WorkbookRegistry.IndexOf(name));
}

/// A macro cannot see a failure of these exports, so the user is told.
void LifeCycleExport(const KalvorVariant& name, void (&action)(std::string_view), std::string_view failure) {
  // Declared outside the guarded action so that the message can still append the name after a
  // failure; it stays empty if reading the name is what failed.
  std::string text;
  const auto tell = [&] { ShowMessage(std::string(failure) + text); };
  Guarded(tell, {}, [&] { action(text = TextOf(name)); });
}

}  // namespace

TGenKalvorForExcelWorkBook::TGenKalvorForExcelWorkBook(std::string_view name)
    : Name(name), Fuels(Standards().Fuels), Oxidants(Standards().Oxidants) {}

TGenKalvorForExcelWorkBook& Workbook() {
  if (ActiveWorkbook == nullptr) throw ESimError("No active workbook.");
  return *ActiveWorkbook;
}

void StartWorkbooks() {
  InstallWorkbookClass<TGenKalvorForExcelWorkBook>();
  LastErrorCode = ErrorCode::None;
  ErrorName.clear();
  ErrorMessageSwitch = true;
  ResetToggle();
}

void StopWorkbooks() {
  ActiveWorkbook = nullptr;
  WorkbookRegistry.Clear();
}

}  // namespace kalvor

using namespace kalvor;

void KALVOR_CALL KalvorWorkBookOpen_(KalvorVariant Name) {
  LifeCycleExport(Name, OpenWorkbook, "Error in opening workbook ");
}

void KALVOR_CALL KalvorWorkBookActivate_(KalvorVariant Name) {
  LifeCycleExport(Name, ActivateWorkbook, "Error found in activating workbook named: ");
}

void KALVOR_CALL KalvorWorkBookDeactivate_(KalvorVariant /*Name*/) {
  // ActiveWorkbook keeps its value until another workbook is activated or opened, or this one is
  // closed.
  Guarded({}, [] {});
}

void KALVOR_CALL KalvorWorkBookClose_(KalvorVariant Name) {
  LifeCycleExport(Name, CloseWorkbook, "Error found in closing workbook named: ");
}

int32_t KALVOR_CALL IsActivated(KalvorVariant Name) {
  return Guarded(0, {}, [&] {
    const auto* workbook = FindWorkbook(TextOf(Name));
    // Activated is a flag of its own, set by SetActivated; being the ActiveWorkbook does not set
    // it. An unknown name gives 0, as a failure does.
    return workbook != nullptr && workbook->Activated ? 1 : 0;
  });
}

void KALVOR_CALL SetActivated(KalvorVariant Name) {
  Guarded({}, [&] {
    if (auto* workbook = FindWorkbook(TextOf(Name))) workbook->Activated = true;
  });
}

int32_t KALVOR_CALL IsDirty() {
  return Guarded(0, {}, [] { return 0; });
}

void KALVOR_CALL SaveCopyOfData() {
  Guarded({}, [] {});
}
