#include "platform/back_end.h"

#include <windows.h>

#include <oleauto.h>

#include <stdexcept>

#include "platform/text.h"

namespace kalvor::back_end {
namespace {

static_assert(sizeof(VARIANT) == sizeof(KalvorVariant));

const wchar_t* Wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

UINT Icon(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return MB_ICONINFORMATION;
    case MessageKind::Warning: return MB_ICONWARNING;
    case MessageKind::Error: return MB_ICONERROR;
    default: return 0;
  }
}

}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind) {
  MessageBoxW(GetActiveWindow(), Wide(ToUtf16(text)), Wide(ToUtf16(caption)), MB_OK | MB_TASKMODAL | Icon(kind));
}

char16_t* AllocateText(std::u16string_view text) {
  return reinterpret_cast<char16_t*>(SysAllocStringLen(Wide(text), static_cast<UINT>(text.size())));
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
