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
// Each open workbook has its own fuels, oxidants, mixtures and flowsheet; functions that take names work on the active
// one. The workbook's macros pass its name, which is compared without regard to case. A failure shows a message box.

/// Registers a workbook and makes it the active one. A name that is registered already changes nothing.
KALVOR_API void KALVOR_CALL KalvorWorkBookOpen_(KalvorVariant Name);
/// Makes a registered workbook the active one.
KALVOR_API void KALVOR_CALL KalvorWorkBookActivate_(KalvorVariant Name);
/// Does nothing: a workbook stays active until another is activated.
KALVOR_API void KALVOR_CALL KalvorWorkBookDeactivate_(KalvorVariant Name);
/// Frees the workbook if it is the active one, and then leaves none active.
KALVOR_API void KALVOR_CALL KalvorWorkBookClose_(KalvorVariant Name);
/// 1 once `SetActivated` has been called for the workbook, else 0.
KALVOR_API int32_t KALVOR_CALL IsActivated(KalvorVariant Name);
/// Sets a flag that the workbook's macros can use to do something only once.
KALVOR_API void KALVOR_CALL SetActivated(KalvorVariant Name);
/// Always 0: the library holds nothing that needs saving.
KALVOR_API int32_t KALVOR_CALL IsDirty(void);
/// Changes its sign at every call, starting with -1; a cell that depends on it is always recalculated.
KALVOR_API double KALVOR_CALL Toggle(void);
/// Sets the value that `Toggle` negates.
KALVOR_API void KALVOR_CALL SetToggleVar(double Value);
/// Whether `PCFeed_` shows its failures in a message box; it does at first.
KALVOR_API void KALVOR_CALL EnableErrorMessage(KalvorFlag8 Enable);
/// Does nothing.
KALVOR_API void KALVOR_CALL SaveCopyOfData(void);

//= Lists
// For macros that keep the active workbook's fuels, oxidants and separation factors in cells. `Index` counts the
// entries from 1. A new workbook has the fuel GroningenGas and the oxidants Air, Oxygen and WaterVapour, which all
// workbooks share.
//
// `Comp` of a fuel or a factor list: 1 CH4, 2 C2H6, 3 C3H8, 4 iC4H10, 5 nC4H10, 6 nC5H12, 7 iC5H12, 8 neoC5H12, 9 C6+,
// 10 C2H4, 11 C3H6, 12 C6H6, 13 C7H8, 14 CO2, 15 SO2, 16 O2, 17 N2, 18 Ar, 19 He, 20 H2, 21 CO, 22 H2S, 23 COS, 24 NH3,
// 25 HCN, 26 H2O. Of an oxidant: 1 O2, 2 N2, 3 Ar, 4 CO2, 5 SO2, 6 H2O, 7 CO, 8 NO.
//
// On failure a count gives -1 and a name "NON-EXISTENT". A setter gives 0, or -1 on failure.

/// The number of fuels.
KALVOR_API int32_t KALVOR_CALL GetFuelsCount_(void);
/// The number of oxidants.
KALVOR_API int32_t KALVOR_CALL GetOxidantsCount_(void);
/// The number of separation-factor lists.
KALVOR_API int32_t KALVOR_CALL GetFactorsCount_(void);
/// The number of streams that the equipment publishes.
KALVOR_API int32_t KALVOR_CALL GetInvisibleGasesCount_(void);
/// The name of a fuel.
KALVOR_API KalvorVariant* KALVOR_CALL GetFuelsName_(KalvorVariant* Result, int32_t Index);
/// The name of an oxidant.
KALVOR_API KalvorVariant* KALVOR_CALL GetOxidantsName_(KalvorVariant* Result, int32_t Index);
/// The name of a separation-factor list.
KALVOR_API KalvorVariant* KALVOR_CALL GetFactorsName_(KalvorVariant* Result, int32_t Index);
/// The name of a stream.
KALVOR_API KalvorVariant* KALVOR_CALL GetInvisibleGasesName_(KalvorVariant* Result, int32_t Index);
/// A component of a fuel as stored, mol %; -9999 on failure.
KALVOR_API double KALVOR_CALL GetFuelsCompData_(int32_t Index, int32_t Comp);
/// A component of an oxidant as stored, mol %; -1 on failure.
KALVOR_API double KALVOR_CALL GetOxidantsCompData_(int32_t Index, int32_t Comp);
/// The separation factor of a component, %; -9999 on failure.
KALVOR_API double KALVOR_CALL GetFactorsCompData_(int32_t Index, int32_t Comp);
/// The pressure from which the dialog makes Air, bar.
KALVOR_API double KALVOR_CALL GetAirPressure_(void);
/// The temperature from which the dialog makes Air, degrees Celsius.
KALVOR_API double KALVOR_CALL GetAirTemperature_(void);
/// The relative humidity from which the dialog makes Air, %.
KALVOR_API double KALVOR_CALL GetAirRH_(void);
/// Stores that pressure; Air itself changes only through the dialog or `SetAirComposition`.
KALVOR_API int32_t KALVOR_CALL SetAirPressure_(double Value);
/// Stores that temperature; Air itself changes only through the dialog or `SetAirComposition`.
KALVOR_API int32_t KALVOR_CALL SetAirTemperature_(double Value);
/// Stores that relative humidity; Air itself changes only through the dialog or `SetAirComposition`.
KALVOR_API int32_t KALVOR_CALL SetAirRH_(double Value);
/// Appends an empty fuel, named in upper case, when the list has fewer than `Index` entries.
KALVOR_API int32_t KALVOR_CALL SetFuelsName(KalvorVariant Name, int32_t Index);
/// Appends an empty oxidant when the list has fewer than `Index` entries.
KALVOR_API int32_t KALVOR_CALL SetOxidantsName(KalvorVariant Name, int32_t Index);
/// Appends an empty separation-factor list when there are fewer than `Index`.
KALVOR_API int32_t KALVOR_CALL SetFactorsName(KalvorVariant Name, int32_t Index);
/// Sets a component of a fuel, mol %. Setting component 26 normalises the fuel.
KALVOR_API int32_t KALVOR_CALL SetFuelsCompData(double Value, int32_t Index, int32_t Comp);
/// Sets a component of an oxidant, mol %. Setting component 8 normalises the oxidant.
KALVOR_API int32_t KALVOR_CALL SetOxidantsCompData(double Value, int32_t Index, int32_t Comp);
/// Sets the separation factor of a component, %.
KALVOR_API int32_t KALVOR_CALL SetFactorsCompData(double Value, int32_t Index, int32_t Comp);
/// Forgets the names of all streams; each equipment publishes its own again when it is next calculated.
KALVOR_API void KALVOR_CALL RefreshCreatedGases(void);

//= Pure fluids

//= Gas mixtures

//= Combustion

//= Atoms

//= Absorption

//= Materials

//= Equipment

//= Dialog

/// Opens the modal dialog for the active workbook's fuels, oxidants and separation factors and for the air. Gives 0
/// when it has closed, and -1 where no window can be shown.
KALVOR_API int32_t KALVOR_CALL ShowDialog(void);

#ifdef __cplusplus
}
#endif
