#include "tests/support/variants.h"

#ifdef _WIN32
#define CINTERFACE
#include <windows.h>

#include <oleauto.h>
#endif

namespace kalvor {

#ifdef _WIN32

void ClearVariant(KalvorVariant& variant) { VariantClear(reinterpret_cast<VARIANT*>(&variant)); }

CellRange::CellRange(KalvorVariant value) : value_(value) {
  // Only the default member is there: the library has no business with any other method.
  struct DefaultMember {
    static HRESULT STDMETHODCALLTYPE Get(IDispatch* self, DISPID member, REFIID, LCID, WORD kind, DISPPARAMS*,
                                         VARIANT* result, EXCEPINFO*, UINT*) {
      if (member != DISPID_VALUE || (kind & DISPATCH_PROPERTYGET) == 0) return DISP_E_MEMBERNOTFOUND;
      return VariantCopy(result, reinterpret_cast<VARIANT*>(&reinterpret_cast<CellRange*>(self)->value_));
    }
  };
  static IDispatchVtbl methods{};
  methods.Invoke = DefaultMember::Get;
  methods_ = &methods;
}

CellRange::operator KalvorVariant() const { return RawVariant(KALVOR_CELL_RANGE, this); }

#else

void ClearVariant(KalvorVariant& variant) { KalvorVariantClear(&variant); }

CellRange::CellRange(KalvorVariant value) : value_(value) {}

CellRange::operator KalvorVariant() const { return RawVariant(KALVOR_CELL_RANGE, &value_); }

#endif

}  // namespace kalvor
