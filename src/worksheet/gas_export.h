// The frame of the exports that calculate with one named composition.
#pragma once

#include "compounds/switches.h"
#include "foundation/scoped_value.h"
#include "worksheet/error_value.h"
#include "worksheet/export_guard.h"
#include "worksheet/named_gas.h"

namespace kalvor {

/// `property(gas, arguments...)` of a normalised copy of the named composition, or else the `ErrorValue`.
template <class Property, class... Reals>
double GasExport(const Property& property, const KalvorVariant& name, Reals... arguments) {
  return Guarded(ErrorValue, {arguments...}, [&]() -> double {
    TComposition gas = NamedGas(name);
    return property(gas, arguments...);
  });
}

/// The same on the fast property route, with the error result that `OnError` gives.
template <double (&OnError)() = ErrorValue, class Property, class... Reals>
double FastGasExport(const Property& property, const KalvorVariant& name, Reals... arguments) {
  return Guarded(OnError, {arguments...}, [&]() -> double {
    const ScopedValue route(Thermodynamics, Thermo::FastThermodynamics);
    TComposition gas = NamedGas(name);
    return property(gas, arguments...);
  });
}

/// The error result of the few exports that do not report the error code.
inline double NoErrorCode() { return kErrorResult; }

}  // namespace kalvor
