// Kalvor: engineering thermodynamics for Excel. Every export is declared here, once.
//
// Pressures are in bar and temperatures in degrees Celsius unless stated; specific properties are per kg. No export
// raises, and none returns NaN or infinity: a failure gives the error result named in its section.
#pragma once

#include <stdint.h>

#include "kalvor/variant.h"

#ifdef _WIN32
#define KALVOR_CALL __stdcall
#else
#define KALVOR_CALL
#endif

#if !defined(KALVOR_BUILDING)
#define KALVOR_API extern
#elif defined(_WIN32)
#define KALVOR_API __declspec(dllexport)
#else
#define KALVOR_API __attribute__((visibility("default")))
#endif

/// A boolean in the low 8 or 16 bits of a 32-bit slot; the other bits are ignored.
typedef int32_t KalvorFlag8;
typedef int32_t KalvorFlag16;

#ifdef __cplusplus
extern "C" {
#endif

//= Workbooks
// Called by the workbook's macros.

/// Always 0: the library holds nothing that needs saving.
KALVOR_API int32_t KALVOR_CALL IsDirty(void);
/// Changes its sign at every call, starting with -1; a cell that depends on it is always recalculated.
KALVOR_API double KALVOR_CALL Toggle(void);
/// Sets the value that `Toggle` negates.
KALVOR_API void KALVOR_CALL SetToggleVar(double Value);

#ifdef __cplusplus
}
#endif
