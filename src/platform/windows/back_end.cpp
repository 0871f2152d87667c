/*
 * Implements the message box, the text allocation and the reading of a cell on Win32 and OLE
 * Automation. A CellValue fetches its object's default property into a variant of its own when it
 * is built and clears that variant when it is destroyed.
 */
#include "platform/back_end.h"

#include <windows.h>

#include <oleauto.h>

#include <stdexcept>

#include "platform/windows/win32.h"

namespace kalvor::back_end {
namespace {

// CellValue hands its KalvorVariant to OLE by a cast, so a difference in size must stop the build.
static_assert(sizeof(VARIANT) == sizeof(KalvorVariant));

UINT Icon(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return MB_ICONWARNING;
    case MessageKind::Error: return MB_ICONERROR;
    default: return 0;
  }
}

}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind) {
  // MB_TASKMODAL still blocks this thread's windows when GetActiveWindow gives null.
  MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_TASKMODAL | Icon(kind));
}

char16_t* AllocateText(std::u16string_view text) {
  const auto* characters = reinterpret_cast<const wchar_t*>(text.data());
  return reinterpret_cast<char16_t*>(SysAllocStringLen(characters, static_cast<UINT>(text.size())));
}

CellValue::CellValue(void* range) {
  const IID reserved{};
  DISPPARAMS noArguments{};
  const HRESULT outcome =
      static_cast<IDispatch*>(range)->Invoke(DISPID_VALUE, reserved, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                             &noArguments, reinterpret_cast<VARIANT*>(&value_), nullptr, nullptr);
  if (FAILED(outcome)) throw std::invalid_argument("The object has no value");
}

CellValue::~CellValue() { VariantClear(reinterpret_cast<VARIANT*>(&value_)); }

}  // namespace kalvor::back_end
