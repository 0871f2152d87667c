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
// `Comp` of a fuel or a factor list: 1 CH4, 2 C2H6, 3 C3H8, 4 i-C4H10, 5 n-C4H10, 6 n-C5H12, 7 i-C5H12, 8 neo-C5H12,
// 9 C6+, 10 C2H4, 11 C3H6, 12 C6H6, 13 C7H8, 14 CO2, 15 SO2, 16 O2, 17 N2, 18 Ar, 19 He, 20 H2, 21 CO, 22 H2S, 23 COS,
// 24 NH3, 25 HCN, 26 H2O. Of an oxidant: 1 O2, 2 N2, 3 Ar, 4 CO2, 5 SO2, 6 H2O, 7 CO, 8 NO.
//
// On failure a count gives -1 and a name "NON-EXISTENT". A setter gives 0, or -1 on failure; what no function could
// use it refuses with a code of its own and leaves as it was, except that a refused name still takes its place in the
// list, where no function finds it, so that the entries written after it keep their indices:
//
// | code | refused |
// |---|---|
// | -10003 | a new name that holds a "+" or a "-", at which the functions end a name |
// | -10004 | a new name that the list holds already, without regard to case |
// | -10005 | a separation factor outside 0 to 100 % |
// | -10006 | air data from which no humid air can be made (see below) |
//
// Humid air is made for a pressure above 0.00611657 and below 220.64 bar, a temperature above -50 and below
// 100.796 C, and a relative humidity above 0 and at most 100 %.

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
// `Comp` is the fluid index: 0 H2O, 1 R717 (ammonia), 2 R22, 3 R134a, 4 R152a, 5 R123, 6 R744 (carbon dioxide), 7 R170
// (ethane), 8 R290 (propane), 9 RC2H4 (ethylene), 10 R1270 (propylene), 11 R600a (isobutane), 12 RToluene. No workbook
// is needed, and a failure gives -9999.
//
// A name spells the property, the given state and the phase. x is the vapour fraction by mass and dT a difference in K;
// h and u are in kJ/kg, s in kJ/(kg K), v in m3/kg. A function for the liquid or the gas fails where the other is
// stable. In the `ptx` functions x = 0 chooses the liquid and x = 1 the gas at p and t, and any x between them two
// phases at p. For water they also answer where the liquid is superheated or the gas subcooled, where the liquid or the
// gas function fails: `HptxC`(0, 1, 120, 0) is 503.7, `HptlC`(0, 1, 120) -9999. The superheated liquid ends at 350 C
// or where its equation stops giving a stable phase, the subcooled gas at the enthalpy of wet steam with 5 % moisture;
// beyond, they fail too: `HptxC`(0, 1, 50, 1) is -9999.
//
// Enthalpy and entropy are those of the steam tables for water; 200 kJ/kg and 1 kJ/(kg K) for the saturated liquid at
// 0 C for the fluids 1 to 5; and zero at 0 C and 1.01325 bar for the fluids 6 to 12.
//
// The fluids 6 to 12 follow a generalised equation and are good to a few per cent. Their compressibility factor comes
// from a simpler one and is up to 20 % above p v / (R T) in the liquid and the dense gas. Within 0.5 % of the critical
// temperature up to 5 % below the critical pressure (for R744 29.5 to 32.5 C at 70 to 74 bar), and at the critical
// temperature within 2 % of the critical pressure, they are not to be relied on. Within 1 % of the critical temperature
// from 2 % below to 2.5 % above the critical pressure, their heat capacity, speed of sound, isentropic exponent and
// Joule-Thomson coefficient give -9999 where they lie more than 2 % from the slopes of their own h, s and v.

/// The index of a fluid name, or -1 for any other text. A number is returned as the nearest integer, unchecked. A cell
/// counts as a number when `CellValue` is set and as a name when it is not. An omitted argument gives 0.
KALVOR_API int32_t KALVOR_CALL FindCompD(KalvorVariant Comp, KalvorFlag16 CellValue);
/// Molar mass, kg/kmol, of any compound known by name ("CH4", "C6+", "R22"). A failure gives the last error code.
KALVOR_API double KALVOR_CALL MolComp_(KalvorVariant Name);
/// Compressibility factor of the liquid at p and t.
KALVOR_API double KALVOR_CALL ZptlC(int32_t Comp, double p, double t);
/// Compressibility factor of the gas at p and t.
KALVOR_API double KALVOR_CALL ZptgC(int32_t Comp, double p, double t);
/// Compressibility factor of the phase that is stable at p and t.
KALVOR_API double KALVOR_CALL ZptC(int32_t Comp, double p, double t);
/// Compressibility factor at p, dT above the saturation temperature.
KALVOR_API double KALVOR_CALL ZpUnsatC(int32_t Comp, double p, double dT);
/// Compressibility factor at the saturation pressure of t and the temperature t + dT.
KALVOR_API double KALVOR_CALL ZtUnsatC(int32_t Comp, double t, double dT);
/// Compressibility factor of the saturated vapour at p.
KALVOR_API double KALVOR_CALL ZpSatgC(int32_t Comp, double p);
/// Compressibility factor of the saturated liquid at p.
KALVOR_API double KALVOR_CALL ZpSatlC(int32_t Comp, double p);
/// Compressibility factor of the saturated vapour at t.
KALVOR_API double KALVOR_CALL ZtSatgC(int32_t Comp, double t);
/// Compressibility factor of the saturated liquid at t.
KALVOR_API double KALVOR_CALL ZtSatlC(int32_t Comp, double t);
/// Compressibility factor of liquid and vapour together at p.
KALVOR_API double KALVOR_CALL ZpxC(int32_t Comp, double p, double x);
/// Compressibility factor of liquid and vapour together at t.
KALVOR_API double KALVOR_CALL ZtxC(int32_t Comp, double t, double x);
/// Compressibility factor of the phase or phases that x chooses.
KALVOR_API double KALVOR_CALL ZptxC(int32_t Comp, double p, double t, double x);
/// Gibbs energy of the liquid at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL GptlC(int32_t Comp, double p, double t);
/// Gibbs energy of the gas at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL GptgC(int32_t Comp, double p, double t);
/// Gibbs energy of the phase that is stable at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL GptC(int32_t Comp, double p, double t);
/// Gibbs energy at p, dT above the saturation temperature, kJ/kg.
KALVOR_API double KALVOR_CALL GpUnsatC(int32_t Comp, double p, double dT);
/// Gibbs energy at the saturation pressure of t and the temperature t + dT, kJ/kg.
KALVOR_API double KALVOR_CALL GtUnsatC(int32_t Comp, double t, double dT);
/// Gibbs energy of the saturated vapour at p, kJ/kg.
KALVOR_API double KALVOR_CALL GpSatgC(int32_t Comp, double p);
/// Gibbs energy of the saturated liquid at p, kJ/kg.
KALVOR_API double KALVOR_CALL GpSatlC(int32_t Comp, double p);
/// Gibbs energy of the saturated vapour at t, kJ/kg.
KALVOR_API double KALVOR_CALL GtSatgC(int32_t Comp, double t);
/// Gibbs energy of the saturated liquid at t, kJ/kg.
KALVOR_API double KALVOR_CALL GtSatlC(int32_t Comp, double t);
/// Gibbs energy of liquid and vapour together at p, kJ/kg.
KALVOR_API double KALVOR_CALL GpxC(int32_t Comp, double p, double x);
/// Gibbs energy of liquid and vapour together at t, kJ/kg.
KALVOR_API double KALVOR_CALL GtxC(int32_t Comp, double t, double x);
/// Gibbs energy of the phase or phases that x chooses, kJ/kg.
KALVOR_API double KALVOR_CALL GptxC(int32_t Comp, double p, double t, double x);
/// Enthalpy of the liquid at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL HptlC(int32_t Comp, double p, double t);
/// Enthalpy of the gas at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL HptgC(int32_t Comp, double p, double t);
/// Enthalpy of the phase that is stable at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL HptC(int32_t Comp, double p, double t);
/// Enthalpy at p, dT above the saturation temperature, kJ/kg.
KALVOR_API double KALVOR_CALL HpUnsatC(int32_t Comp, double p, double dT);
/// Enthalpy at the saturation pressure of t and the temperature t + dT, kJ/kg.
KALVOR_API double KALVOR_CALL HtUnsatC(int32_t Comp, double t, double dT);
/// Enthalpy of the saturated vapour at p, kJ/kg.
KALVOR_API double KALVOR_CALL HpSatgC(int32_t Comp, double p);
/// Enthalpy of the saturated liquid at p, kJ/kg.
KALVOR_API double KALVOR_CALL HpSatlC(int32_t Comp, double p);
/// Enthalpy of the saturated vapour at t, kJ/kg.
KALVOR_API double KALVOR_CALL HtSatgC(int32_t Comp, double t);
/// Enthalpy of the saturated liquid at t, kJ/kg.
KALVOR_API double KALVOR_CALL HtSatlC(int32_t Comp, double t);
/// Enthalpy of liquid and vapour together at p, kJ/kg.
KALVOR_API double KALVOR_CALL HpxC(int32_t Comp, double p, double x);
/// Enthalpy of liquid and vapour together at t, kJ/kg.
KALVOR_API double KALVOR_CALL HtxC(int32_t Comp, double t, double x);
/// Enthalpy of the phase or phases that x chooses, kJ/kg.
KALVOR_API double KALVOR_CALL HptxC(int32_t Comp, double p, double t, double x);
/// Entropy of the liquid at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL SptlC(int32_t Comp, double p, double t);
/// Entropy of the gas at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL SptgC(int32_t Comp, double p, double t);
/// Entropy of the phase that is stable at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL SptC(int32_t Comp, double p, double t);
/// Entropy at p, dT above the saturation temperature, kJ/(kg K).
KALVOR_API double KALVOR_CALL SpUnsatC(int32_t Comp, double p, double dT);
/// Entropy at the saturation pressure of t and the temperature t + dT, kJ/(kg K).
KALVOR_API double KALVOR_CALL StUnsatC(int32_t Comp, double t, double dT);
/// Entropy of the saturated vapour at p, kJ/(kg K).
KALVOR_API double KALVOR_CALL SpSatgC(int32_t Comp, double p);
/// Entropy of the saturated liquid at p, kJ/(kg K).
KALVOR_API double KALVOR_CALL SpSatlC(int32_t Comp, double p);
/// Entropy of the saturated vapour at t, kJ/(kg K).
KALVOR_API double KALVOR_CALL StSatgC(int32_t Comp, double t);
/// Entropy of the saturated liquid at t, kJ/(kg K).
KALVOR_API double KALVOR_CALL StSatlC(int32_t Comp, double t);
/// Entropy of liquid and vapour together at p, kJ/(kg K).
KALVOR_API double KALVOR_CALL SpxC(int32_t Comp, double p, double x);
/// Entropy of liquid and vapour together at t, kJ/(kg K).
KALVOR_API double KALVOR_CALL StxC(int32_t Comp, double t, double x);
/// Entropy of the phase or phases that x chooses, kJ/(kg K).
KALVOR_API double KALVOR_CALL SptxC(int32_t Comp, double p, double t, double x);
/// Specific volume of the liquid at p and t, m3/kg.
KALVOR_API double KALVOR_CALL VptlC(int32_t Comp, double p, double t);
/// Specific volume of the gas at p and t, m3/kg.
KALVOR_API double KALVOR_CALL VptgC(int32_t Comp, double p, double t);
/// Specific volume of the phase that is stable at p and t, m3/kg.
KALVOR_API double KALVOR_CALL VptC(int32_t Comp, double p, double t);
/// Specific volume at p, dT above the saturation temperature, m3/kg.
KALVOR_API double KALVOR_CALL VpUnsatC(int32_t Comp, double p, double dT);
/// Specific volume at the saturation pressure of t and the temperature t + dT, m3/kg.
KALVOR_API double KALVOR_CALL VtUnsatC(int32_t Comp, double t, double dT);
/// Specific volume of the saturated vapour at p, m3/kg.
KALVOR_API double KALVOR_CALL VpSatgC(int32_t Comp, double p);
/// Specific volume of the saturated liquid at p, m3/kg.
KALVOR_API double KALVOR_CALL VpSatlC(int32_t Comp, double p);
/// Specific volume of the saturated vapour at t, m3/kg.
KALVOR_API double KALVOR_CALL VtSatgC(int32_t Comp, double t);
/// Specific volume of the saturated liquid at t, m3/kg.
KALVOR_API double KALVOR_CALL VtSatlC(int32_t Comp, double t);
/// Specific volume of liquid and vapour together at p, m3/kg.
KALVOR_API double KALVOR_CALL VpxC(int32_t Comp, double p, double x);
/// Specific volume of liquid and vapour together at t, m3/kg.
KALVOR_API double KALVOR_CALL VtxC(int32_t Comp, double t, double x);
/// Specific volume of the phase or phases that x chooses, m3/kg.
KALVOR_API double KALVOR_CALL VptxC(int32_t Comp, double p, double t, double x);
/// Internal energy of the liquid at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL UptlC(int32_t Comp, double p, double t);
/// Internal energy of the gas at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL UptgC(int32_t Comp, double p, double t);
/// Internal energy of the phase that is stable at p and t, kJ/kg.
KALVOR_API double KALVOR_CALL UptC(int32_t Comp, double p, double t);
/// Internal energy of the saturated vapour at p, kJ/kg.
KALVOR_API double KALVOR_CALL UpSatgC(int32_t Comp, double p);
/// Internal energy of the saturated liquid at p, kJ/kg.
KALVOR_API double KALVOR_CALL UpSatlC(int32_t Comp, double p);
/// Internal energy of the saturated vapour at t, kJ/kg.
KALVOR_API double KALVOR_CALL UtSatgC(int32_t Comp, double t);
/// Internal energy of the saturated liquid at t, kJ/kg.
KALVOR_API double KALVOR_CALL UtSatlC(int32_t Comp, double t);
/// Isobaric heat capacity of the liquid at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL CpptlC(int32_t Comp, double p, double t);
/// Isobaric heat capacity of the gas at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL CpptgC(int32_t Comp, double p, double t);
/// Isobaric heat capacity of the phase that is stable at p and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL CpptC(int32_t Comp, double p, double t);
/// Isobaric heat capacity of the saturated vapour at p, kJ/(kg K).
KALVOR_API double KALVOR_CALL CppSatgC(int32_t Comp, double p);
/// Isobaric heat capacity of the saturated liquid at p, kJ/(kg K).
KALVOR_API double KALVOR_CALL CppSatlC(int32_t Comp, double p);
/// Isobaric heat capacity of the saturated vapour at t, kJ/(kg K).
KALVOR_API double KALVOR_CALL CptSatgC(int32_t Comp, double t);
/// Isobaric heat capacity of the saturated liquid at t, kJ/(kg K).
KALVOR_API double KALVOR_CALL CptSatlC(int32_t Comp, double t);
/// Isobaric heat capacity of liquid and vapour together at p: 1E19, which stands for infinity.
KALVOR_API double KALVOR_CALL CppxC(int32_t Comp, double p, double x);
/// Isobaric heat capacity of liquid and vapour together at t: 1E19, which stands for infinity.
KALVOR_API double KALVOR_CALL CptxC(int32_t Comp, double t, double x);
/// Isobaric heat capacity of the phase or phases that x chooses, kJ/(kg K); 1E19 for two phases.
KALVOR_API double KALVOR_CALL CpptxC(int32_t Comp, double p, double t, double x);
/// Speed of sound of the liquid at p and t, m/s. For the fluids 6 to 12 it scatters below 0.5 bar, and below half the
/// critical temperature it is far too high or fails. So does `KappaptlC`.
KALVOR_API double KALVOR_CALL WptlC(int32_t Comp, double p, double t);
/// Speed of sound of the gas at p and t, m/s.
KALVOR_API double KALVOR_CALL WptgC(int32_t Comp, double p, double t);
/// Speed of sound of the phase that is stable at p and t, m/s.
KALVOR_API double KALVOR_CALL WptC(int32_t Comp, double p, double t);
/// Speed of sound of the saturated vapour at p, m/s.
KALVOR_API double KALVOR_CALL WpSatgC(int32_t Comp, double p);
/// Speed of sound of the saturated liquid at p, m/s.
KALVOR_API double KALVOR_CALL WpSatlC(int32_t Comp, double p);
/// Speed of sound of the saturated vapour at t, m/s.
KALVOR_API double KALVOR_CALL WtSatgC(int32_t Comp, double t);
/// Speed of sound of the saturated liquid at t, m/s.
KALVOR_API double KALVOR_CALL WtSatlC(int32_t Comp, double t);
/// Speed of sound of liquid and vapour together at p, m/s.
KALVOR_API double KALVOR_CALL WpxC(int32_t Comp, double p, double x);
/// Speed of sound of liquid and vapour together at t, m/s.
KALVOR_API double KALVOR_CALL WtxC(int32_t Comp, double t, double x);
/// Speed of sound of the phase or phases that x chooses, m/s.
KALVOR_API double KALVOR_CALL WptxC(int32_t Comp, double p, double t, double x);
/// Isentropic exponent of the liquid at p and t.
KALVOR_API double KALVOR_CALL KappaptlC(int32_t Comp, double p, double t);
/// Isentropic exponent of the gas at p and t.
KALVOR_API double KALVOR_CALL KappaptgC(int32_t Comp, double p, double t);
/// Isentropic exponent of the phase that is stable at p and t.
KALVOR_API double KALVOR_CALL KappaptC(int32_t Comp, double p, double t);
/// Isentropic exponent of the saturated vapour at p.
KALVOR_API double KALVOR_CALL KappapSatgC(int32_t Comp, double p);
/// Isentropic exponent of the saturated liquid at p.
KALVOR_API double KALVOR_CALL KappapSatlC(int32_t Comp, double p);
/// Isentropic exponent of the saturated vapour at t.
KALVOR_API double KALVOR_CALL KappatSatgC(int32_t Comp, double t);
/// Isentropic exponent of the saturated liquid at t.
KALVOR_API double KALVOR_CALL KappatSatlC(int32_t Comp, double t);
/// Isentropic exponent of liquid and vapour together at p.
KALVOR_API double KALVOR_CALL KappapxC(int32_t Comp, double p, double x);
/// Isentropic exponent of liquid and vapour together at t.
KALVOR_API double KALVOR_CALL KappatxC(int32_t Comp, double t, double x);
/// Isentropic exponent of the phase or phases that x chooses.
KALVOR_API double KALVOR_CALL KappaptxC(int32_t Comp, double p, double t, double x);
/// Joule-Thomson coefficient of the liquid at p and t, K/bar.
KALVOR_API double KALVOR_CALL JTCoefptlC(int32_t Comp, double p, double t);
/// Joule-Thomson coefficient of the gas at p and t, K/bar.
KALVOR_API double KALVOR_CALL JTCoefptgC(int32_t Comp, double p, double t);
/// Joule-Thomson coefficient of the phase that is stable at p and t, K/bar.
KALVOR_API double KALVOR_CALL JTCoefptC(int32_t Comp, double p, double t);
/// Joule-Thomson coefficient of the phase or phases that x chooses, K/bar.
KALVOR_API double KALVOR_CALL JTCoefptxC(int32_t Comp, double p, double t, double x);
/// Dynamic viscosity of the liquid at p and t, Pa s. Above the critical pressure it runs straight from its value at
/// 0.98 Tc onto the gas's at Tc.
KALVOR_API double KALVOR_CALL ViscptlC(int32_t Comp, double p, double t);
/// Dynamic viscosity of the gas at p and t, Pa s. That of R152a is 15 % high at 25 C and 30 % at -30 C.
KALVOR_API double KALVOR_CALL ViscptgC(int32_t Comp, double p, double t);
/// Dynamic viscosity of the phase that is stable at p and t, Pa s.
KALVOR_API double KALVOR_CALL ViscptC(int32_t Comp, double p, double t);
/// Dynamic viscosity of the saturated vapour at p, Pa s.
KALVOR_API double KALVOR_CALL ViscpSatgC(int32_t Comp, double p);
/// Dynamic viscosity of the saturated liquid at p, Pa s.
KALVOR_API double KALVOR_CALL ViscpSatlC(int32_t Comp, double p);
/// Dynamic viscosity of the saturated vapour at t, Pa s.
KALVOR_API double KALVOR_CALL VisctSatgC(int32_t Comp, double t);
/// Dynamic viscosity of the saturated liquid at t, Pa s.
KALVOR_API double KALVOR_CALL VisctSatlC(int32_t Comp, double t);
/// Thermal conductivity of the liquid at p and t, W/(m K). Above the critical pressure it runs straight from its value
/// at 0.98 Tc onto the gas's at Tc.
KALVOR_API double KALVOR_CALL LambdaptlC(int32_t Comp, double p, double t);
/// Thermal conductivity of the gas at p and t, W/(m K).
KALVOR_API double KALVOR_CALL LambdaptgC(int32_t Comp, double p, double t);
/// Thermal conductivity of the phase that is stable at p and t, W/(m K).
KALVOR_API double KALVOR_CALL LambdaptC(int32_t Comp, double p, double t);
/// Thermal conductivity of the saturated vapour at p, W/(m K).
KALVOR_API double KALVOR_CALL LambdapSatgC(int32_t Comp, double p);
/// Thermal conductivity of the saturated liquid at p, W/(m K).
KALVOR_API double KALVOR_CALL LambdapSatlC(int32_t Comp, double p);
/// Thermal conductivity of the saturated vapour at t, W/(m K).
KALVOR_API double KALVOR_CALL LambdatSatgC(int32_t Comp, double t);
/// Thermal conductivity of the saturated liquid at t, W/(m K).
KALVOR_API double KALVOR_CALL LambdatSatlC(int32_t Comp, double t);
/// Molar mass, kg/kmol.
KALVOR_API double KALVOR_CALL MWC(int32_t Comp);
/// Specific gas constant, J/(kg K).
KALVOR_API double KALVOR_CALL RGasC(int32_t Comp);
/// Critical pressure, bar.
KALVOR_API double KALVOR_CALL pCritC(int32_t Comp);
/// Critical temperature, in kelvin.
KALVOR_API double KALVOR_CALL TCritC(int32_t Comp);
/// Critical volume, m3/kg.
KALVOR_API double KALVOR_CALL VCritC(int32_t Comp);
/// Compressibility factor at the critical point.
KALVOR_API double KALVOR_CALL ZCritC(int32_t Comp);
/// Saturation pressure at t.
KALVOR_API double KALVOR_CALL pSatC(int32_t Comp, double t);
/// Saturation temperature at p.
KALVOR_API double KALVOR_CALL tSatC(int32_t Comp, double p);
/// Melting temperature of ice at p; there is no fluid index.
KALVOR_API double KALVOR_CALL tMeltC(double p);
/// Pressure of the state dT above saturation at t: the saturation pressure of t.
KALVOR_API double KALVOR_CALL pUnsatC(int32_t Comp, double t, double dT);
/// Saturation temperature at p, plus dT.
KALVOR_API double KALVOR_CALL TUnsatC(int32_t Comp, double p, double dT);
/// Vapour fraction dT above saturation: 1 from dT = 0 upwards, 0 below.
KALVOR_API double KALVOR_CALL XUnsatC(int32_t Comp, double dT);
/// Vapour fraction at p and t: 0 for a liquid, 1 for a gas.
KALVOR_API double KALVOR_CALL XptC(int32_t Comp, double p, double t);
/// Surface tension of the saturated liquid at t, N/m. The fluids 1 to 12 fail below 0.01 bar of vapour pressure.
KALVOR_API double KALVOR_CALL SigmatC(int32_t Comp, double t);
/// Temperature at p and h.
KALVOR_API double KALVOR_CALL TphC(int32_t Comp, double p, double h);
/// Temperature at p and s.
KALVOR_API double KALVOR_CALL TpsC(int32_t Comp, double p, double s);
/// Temperature at p and v. In a gas the fluids 1 to 12 give 0.1 % of the absolute temperature too little.
KALVOR_API double KALVOR_CALL TpvC(int32_t Comp, double p, double v);
/// Vapour fraction at p and h.
KALVOR_API double KALVOR_CALL XphC(int32_t Comp, double p, double h);
/// Vapour fraction at p and s.
KALVOR_API double KALVOR_CALL XpsC(int32_t Comp, double p, double s);
/// Vapour fraction at p and v.
KALVOR_API double KALVOR_CALL XpvC(int32_t Comp, double p, double v);
/// Entropy at p and h, kJ/(kg K).
KALVOR_API double KALVOR_CALL SphC(int32_t Comp, double p, double h);
/// Enthalpy at p and s, kJ/kg.
KALVOR_API double KALVOR_CALL HpsC(int32_t Comp, double p, double s);
/// Specific volume at p and h, m3/kg.
KALVOR_API double KALVOR_CALL VphC(int32_t Comp, double p, double h);
/// Specific volume at p and s, m3/kg.
KALVOR_API double KALVOR_CALL VpsC(int32_t Comp, double p, double s);
/// Pressure at h and s. These hardly fix the pressure of a liquid, which for the fluids 1 to 12 may be a bar or two
/// off. Near the critical point those fluids may be 30 % off.
KALVOR_API double KALVOR_CALL PhsC(int32_t Comp, double h, double s);
/// Vapour fraction at h and s.
KALVOR_API double KALVOR_CALL XhsC(int32_t Comp, double h, double s);
/// Pressure at v and t.
KALVOR_API double KALVOR_CALL pvtC(int32_t Comp, double v, double t);
/// Internal energy at v and t, kJ/kg.
KALVOR_API double KALVOR_CALL UvtC(int32_t Comp, double v, double t);
/// Entropy at v and t, kJ/(kg K).
KALVOR_API double KALVOR_CALL SvtC(int32_t Comp, double v, double t);
/// Vapour fraction at v and t.
KALVOR_API double KALVOR_CALL XvtC(int32_t Comp, double v, double t);
/// Isochoric heat capacity at v and t, kJ/(kg K). The fluids 6 to 12 have no model for it and give 0.
KALVOR_API double KALVOR_CALL CvvtC(int32_t Comp, double v, double t);
/// Temperature at v and u.
KALVOR_API double KALVOR_CALL TvuC(int32_t Comp, double v, double u);
/// Pressure at v and u.
KALVOR_API double KALVOR_CALL pvuC(int32_t Comp, double v, double u);
/// Vapour fraction at v and u.
KALVOR_API double KALVOR_CALL XvuC(int32_t Comp, double v, double u);
/// The number of stages of `HExpanSmallC`, and of `PolyToIs_` for a pure fluid; 10 at first.
KALVOR_API int32_t KALVOR_CALL GetNStages(void);
/// Sets the number of stages, limited to 0 to 100, and returns it. With 0 the staged functions fail.
KALVOR_API int32_t KALVOR_CALL SetNStages(int32_t N);
/// The efficiency that a wet stage loses for each unit of its mean wetness; 0.8 at first.
KALVOR_API double KALVOR_CALL GetXCorr(void);
/// Sets that loss, limited to 0 to 1, and returns it.
KALVOR_API double KALVOR_CALL SetXCorr(double X);
/// Outlet enthalpy of an expansion or a compression from p1 and h1 to p2 with the isentropic efficiency Eta. Here and
/// in the three functions below an efficiency is a fraction above 0 and at most 1; any other fails.
KALVOR_API double KALVOR_CALL HIsExpanC(int32_t Comp, double p1, double h1, double p2, double Eta);
/// The same in stages of equal pressure ratio, each with the efficiency Eta less the loss for wetness.
KALVOR_API double KALVOR_CALL HExpanSmallC(int32_t Comp, double p1, double h1, double p2, double Eta);
/// Isentropic from polytropic efficiency, as for an ideal gas with the isentropic exponent of the inlet, which must be
/// dry.
KALVOR_API double KALVOR_CALL PolToIsC(int32_t Comp, double EtaPol, double p1, double h1, double p2);
/// Polytropic from isentropic efficiency: the inverse of `PolToIsC`.
KALVOR_API double KALVOR_CALL IsToPolC(int32_t Comp, double EtaIs, double p1, double h1, double p2);

//= Gas mixtures
// `Mix` names, in any case, a mixture built with `SetMixData_`, or else a fuel, an oxidant or a stream of the active
// workbook; the name of one of the last three ends at a "+" or a "-". The functions calculate on a normalised copy.
// Compounds have the names listed under [Compound names](#compound-names). Volumes are in m3/kg, energies in kJ/kg and
// entropies in kJ/(kg K).
//
// Enthalpies count from N2, O2, CO2, SO2 and HCl as ideal gases and liquid water at 0 C and 1.01325 bar, so that a
// fuel's holds its heating value: `HGas_`("GroningenGas", 1.01325, 15) is 42237 kJ/kg, against an `HHV_` of 42144, and
// that of Air at 15 C is 30.8. The h that `Feed_` asks for is `HGas_` of its mixture at the feed's p and t.
//
// A normal cubic metre (0 C, 1.01325 bar) is 1/22.41 kmol in `SetMixData_`, `CmpGas_` and `WobbeIndex_`, and the real
// gas in `Nm3Gas_`, `kgGas_` and the heating values per Nm3. The two differ by 0.06 % for Air, 0.11 % for methane and
// 0.22 % for GroningenGas.
//
// On failure the result is the error code: -9993 for a name or a keyword that is not text, -9994 for an unknown
// keyword, -9997 for an unknown name, -10001 for a mixture that lacks a compound which `SetMixData_` could not give it,
// and otherwise -9999. A function that has neither looked in the lists nor read a
// keyword gives the code that an earlier call has left.
//
// Water alone, such as WaterVapour, follows the steam tables. So whatever takes it as a gas fails where it is liquid:
// `PrGas_`, `CondGas_`, the sensible heating values and everything per normal cubic metre.
// Its inverses end at 0 C, 800 C and the critical pressure. A wet gas with NH3, HCl or SO3 fails below 0 C.

/// Sets the amount of a compound in the mixture `Mix`, which is made if it is new; the amounts need not sum to
/// anything. `Unit` is [KMOLES], [KMOLES/S], [KMOLES/H], [KMOL/KMOL], [MOLE%], [NM3], [NM3/S], [NM3/H], [PPMV],
/// [MG/NM3], [G], [G/S], [KG], [KG/S], [KG/H] or [T/H]. Gives the number of writes to the mixture so far, 1 or more. On
/// failure it gives -9999 for a negative amount, -10002 for one that is no number, -9993 or -9994 for a bad unit, and 0
/// for an unknown compound or without a workbook. The mixtures have room for every compound; should one be refused,
/// the call gives -10001, and so does every function of the mixture until it is given an amount 0 of that compound.
KALVOR_API int32_t KALVOR_CALL SetMixData_(KalvorVariant Mix, KalvorVariant Comp, double Value, KalvorVariant Unit);
/// Scales a stored fuel, oxidant or stream to a sum of 1. Gives 0, or -9999 on failure.
KALVOR_API int32_t KALVOR_CALL NormaliseMix_(KalvorVariant Name);
/// Sets every compound that a stored fuel, oxidant or stream holds to 1e-6. Gives 0, or -9999 on failure.
KALVOR_API int32_t KALVOR_CALL ZeroMix_(KalvorVariant Name);
/// The molar mass, kg/kmol.
KALVOR_API double KALVOR_CALL MolGas_(KalvorVariant Mix);
/// The content of a compound in [KMOL/KMOL], [MOLE%], [PPMV], [MG/NM3], [KG/KG] or [MA%]; with [G/KG DRY] or [PSYCHRO]
/// the grams of water per kg of dry gas, whatever `Comp` is. A stream of a pure fluid gives 1 for its own compound and
/// 0 for any other, whatever the unit.
KALVOR_API double KALVOR_CALL CmpGas_(KalvorVariant Mix, KalvorVariant Comp, KalvorVariant Unit);
/// The fraction of fuel component `I`, 1 to 26, as stored in a fuel, an oxidant, a factor list or a stream.
KALVOR_API double KALVOR_CALL CmpGasI_(KalvorVariant Name, int32_t I);
/// The normal cubic metres (0 C, 1.01325 bar) of a mass in kg, as a real gas.
KALVOR_API double KALVOR_CALL Nm3Gas_(KalvorVariant Mix, double Mass);
/// The mass in kg of a volume in normal cubic metres, as a real gas.
KALVOR_API double KALVOR_CALL kgGas_(KalvorVariant Mix, double Volume);
/// The lower heating value at 15 C: kJ/kg for [KG], kJ/Nm3 for [NM3]. In the heating values the working fluid
/// RefrigerantNH3 burns as NH3; R152a, whose heating values the library lacks, gives -9999.
KALVOR_API double KALVOR_CALL LHV_(KalvorVariant Mix, KalvorVariant Unit);
/// The higher heating value at 15 C: kJ/kg for [KG], kJ/Nm3 for [NM3].
KALVOR_API double KALVOR_CALL HHV_(KalvorVariant Mix, KalvorVariant Unit);
/// `LHV_` plus the enthalpy of the gas at (p, t) above that at 1.01325 bar and 15 C.
KALVOR_API double KALVOR_CALL LHVSens_(KalvorVariant Mix, double p, double t, KalvorVariant Unit);
/// `HHV_` plus the enthalpy of the gas at (p, t) above that at 1.01325 bar and 15 C.
KALVOR_API double KALVOR_CALL HHVSens_(KalvorVariant Mix, double p, double t, KalvorVariant Unit);
/// The Wobbe index, kJ/Nm3, from the lower ([LHV]) or the higher ([HHV]) heating value.
KALVOR_API double KALVOR_CALL WobbeIndex_(KalvorVariant Mix, KalvorVariant Kind);
/// The pressure at a specific volume and a temperature.
KALVOR_API double KALVOR_CALL pGasvt_(KalvorVariant Mix, double v, double t);
/// The internal energy at a specific volume and a temperature.
KALVOR_API double KALVOR_CALL UGasvt_(KalvorVariant Mix, double v, double t);
/// The compressibility factor pv/RT.
KALVOR_API double KALVOR_CALL ZGas_(KalvorVariant Mix, double p, double t);
/// The internal energy.
KALVOR_API double KALVOR_CALL UGas_(KalvorVariant Mix, double p, double t);
/// The enthalpy, with that of formation and with whatever has condensed.
KALVOR_API double KALVOR_CALL HGas_(KalvorVariant Mix, double p, double t);
/// The isobaric heat capacity, kJ/(kg K): the slope of `HGas_` at p, in the one phase of the state, whether gas or
/// liquid. In two phases, as in a wet gas whose water has condensed, it is that of the mixture taken as a gas.
KALVOR_API double KALVOR_CALL CpGas_(KalvorVariant Mix, double p, double t);
/// The entropy.
KALVOR_API double KALVOR_CALL SGas_(KalvorVariant Mix, double p, double t);
/// The specific volume.
KALVOR_API double KALVOR_CALL VGas_(KalvorVariant Mix, double p, double t);
/// The vapour fraction, kg/kg.
KALVOR_API double KALVOR_CALL XGas_(KalvorVariant Mix, double p, double t);
/// The isentropic exponent.
KALVOR_API double KALVOR_CALL KappaGas_(KalvorVariant Mix, double p, double t);
/// The Prandtl number; of a mixture, as a gas; of one compound, as its liquid where it is liquid.
KALVOR_API double KALVOR_CALL PrGas_(KalvorVariant Mix, double p, double t);
/// The temperature at a specific volume and an internal energy.
KALVOR_API double KALVOR_CALL TGasvu_(KalvorVariant Mix, double v, double u);
/// The temperature at a pressure and an enthalpy.
KALVOR_API double KALVOR_CALL TGasph_(KalvorVariant Mix, double p, double h);
/// The temperature at a pressure and an entropy.
KALVOR_API double KALVOR_CALL TGasps_(KalvorVariant Mix, double p, double s);
/// The entropy at a pressure and an enthalpy.
KALVOR_API double KALVOR_CALL SGasph_(KalvorVariant Mix, double p, double h);
/// The specific volume at a pressure and an enthalpy.
KALVOR_API double KALVOR_CALL VGasph_(KalvorVariant Mix, double p, double h);
/// The vapour fraction, kg/kg, at a pressure and an enthalpy; -9999 on any failure.
KALVOR_API double KALVOR_CALL XGasph_(KalvorVariant Mix, double p, double h);
/// The enthalpy at a pressure and an entropy.
KALVOR_API double KALVOR_CALL HGasps_(KalvorVariant Mix, double p, double s);
/// The dew temperature; of a gas with water, that of the water. Fails where there is none.
KALVOR_API double KALVOR_CALL TGasDew_(KalvorVariant Mix, double p);
/// The bubble temperature. Fails where there is none, as for a mixture of water with anything else.
KALVOR_API double KALVOR_CALL TGasBubble_(KalvorVariant Mix, double p);
/// The dew pressure; of a gas with water, that of the water, up to 218 bar. Fails where there is none.
KALVOR_API double KALVOR_CALL pGasDew_(KalvorVariant Mix, double t);
/// The bubble pressure. Fails where there is none.
KALVOR_API double KALVOR_CALL pGasBubble_(KalvorVariant Mix, double t);
/// The wet-bulb temperature, which is that of adiabatic saturation. Fails for a gas without any water.
KALVOR_API double KALVOR_CALL TGasWetBulb_(KalvorVariant Mix, double p, double t);
/// The relative humidity, %. With `Psychro` 0 it is that of the gas; otherwise that of its dry part with the water for
/// which a wet bulb reads `tWet`. A gas that holds condensate gives 100. A `tWet` more than 0.01 K above `t` gives
/// -9999; one too cold for any gas gives about 0. -9999 on any failure.
KALVOR_API double KALVOR_CALL RH_(KalvorVariant Mix, int32_t Psychro, double p, double t, double tWet);
/// Makes Air, for all workbooks, the humid air at (p, t) and a relative humidity above 0 %. Gives the next value of
/// `Toggle`, or -9999 on failure.
KALVOR_API double KALVOR_CALL SetAirComposition(double p, double t, double RH);
/// The dew point of sulphuric acid once `Conv` % of the SO2 has become SO3; that replaces any SO3 in the gas. Without
/// SO3 it is the water dew point, and for a dry gas -273.15. Fails for a `Conv` outside 0 to 100, and when the gas
/// lacks the oxygen for it.
KALVOR_API double KALVOR_CALL AcidDewPoint_(KalvorVariant Mix, double p, double Conv);
/// The dynamic viscosity as a gas, Pa s.
KALVOR_API double KALVOR_CALL ViscGas_(KalvorVariant Mix, double p, double t);
/// The thermal conductivity as a gas, W/(m K).
KALVOR_API double KALVOR_CALL CondGas_(KalvorVariant Mix, double p, double t);
/// The physical plus the chemical exergy, kJ/kg, against air of 15 C, 1.01325 bar and 60 % humidity; it resolves
/// 0.02 kJ/kg. Sulphur counts only as far as SO2 and chlorine as far as HCl, without the work of binding them in
/// minerals. So their compounds lie far below published tables (H2S 521 against 812 MJ/kmol, SO2 19 against 313), by an
/// amount per atom that cancels in the balance of a process. NO, NO2, N2O, SO3, Cl2 and HF do not react, and get only
/// the work of diluting them.
KALVOR_API double KALVOR_CALL ExGasph_(KalvorVariant Mix, double p, double h);
/// The isentropic efficiency from (p1, h1) to p2 for a polytropic one, both as fractions above 0 and at most 1, in this
/// function and the next. A pure fluid goes through
/// `GetNStages` stages; a mixture counts as an ideal gas, and gives -9999 when it is wet at the inlet.
KALVOR_API double KALVOR_CALL PolyToIs_(KalvorVariant Mix, double EtaPol, double p1, double h1, double p2);
/// The enthalpy after an expansion or a compression from (p1, h1) to p2. `Eta` is the isentropic efficiency when
/// `Polytropic` is 0, else the polytropic one.
KALVOR_API double KALVOR_CALL HGasExpan_(int32_t Polytropic, double Eta, KalvorVariant Mix, double p1, double h1,
                                         double p2);

//= Combustion
// `Fuel` and `Oxidant` are named like gas mixtures, and failures give the same error codes. `Lambda` is the excess-air
// ratio, 1 for stoichiometric combustion. The fuel burns completely but for `COppm` and `NOppm`, mole parts per million
// of the wet flue gas; a flue gas or a flame below `Lambda` 1 is for `Burner_`, and fails here. The NO takes
// its oxygen from the flue gas, so at `Lambda` 1 more NO than CO fails too.

/// The excess-air ratio of two mass flows; 1e8 without fuel.
KALVOR_API double KALVOR_CALL Lambda_(KalvorVariant Fuel, KalvorVariant Oxidant, double mFuel, double mOx);
/// The O2 in the wet flue gas, mol %.
KALVOR_API double KALVOR_CALL O2Flue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm,
                                      double NOppm);
/// The CO2 in the wet flue gas, mol %.
KALVOR_API double KALVOR_CALL CO2Flue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm,
                                       double NOppm);
/// The water in the wet flue gas, mol %.
KALVOR_API double KALVOR_CALL H2OFlue_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double COppm,
                                       double NOppm);
/// The excess-air ratio at which the wet flue gas holds `O2` mol %, to within 0.001 mol %.
KALVOR_API double KALVOR_CALL LambdaO2_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double COppm,
                                        double NOppm);
/// The excess-air ratio at which the wet flue gas holds `CO2` mol %, to within 0.001 mol %.
KALVOR_API double KALVOR_CALL LambdaCO2_(KalvorVariant Fuel, KalvorVariant Oxidant, double CO2, double COppm,
                                         double NOppm);
/// The oxidant per unit of fuel: kg/kg for the unit KG, Nm3/Nm3 for NM3, without brackets. A unit that cannot be read
/// gives -9991, any other unit -9992.
KALVOR_API double KALVOR_CALL MSpecOx_(KalvorVariant Unit, KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda);
/// The flue gas per unit of fuel, in the units of `MSpecOx_`. Below `Lambda` 1.0001 it is the value there scaled in
/// proportion to `Lambda`, and so no longer the sum of fuel and oxidant.
KALVOR_API double KALVOR_CALL MSpecFlue_(KalvorVariant Unit, KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda);
/// NOx in g per GJ of lower heating value, from mg per Nm3 of wet flue gas with `O2` mol %.
KALVOR_API double KALVOR_CALL NOx_g_GJ_from_mg_Nm3_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double NOx);
/// NOx in mg per Nm3 of wet flue gas with `O2` mol %, from g per GJ of lower heating value.
KALVOR_API double KALVOR_CALL NOx_mg_Nm3_from_g_GJ_(KalvorVariant Fuel, KalvorVariant Oxidant, double O2, double NOx);
/// With the mode ACT_TO_REF, converts NOx from mg per Nm3 of wet flue gas with `O2Actual` mol % to mg per Nm3 of dry
/// flue gas with `O2Reference` mol %. Any other mode converts back.
KALVOR_API double KALVOR_CALL NOxConv_(KalvorVariant Mode, KalvorVariant Fuel, KalvorVariant Oxidant, double NOx,
                                       double O2Actual, double O2Reference);
/// The adiabatic flame temperature, without dissociation, from the mass flows and the enthalpies that `HGas_` gives.
KALVOR_API double KALVOR_CALL TCombust_(KalvorVariant Fuel, KalvorVariant Oxidant, double mOx, double hOx, double mFuel,
                                        double hFuel, double p, double COppm, double NOppm);
/// The adiabatic flame temperature, without dissociation, from the excess-air ratio and the inlet temperatures.
KALVOR_API double KALVOR_CALL TCombLambda_(KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double tFuel,
                                           double tOx, double p, double COppm, double NOppm);

//= Atoms
// `Atom` is one of C, H, O, N, S, Cl, Br, F, Ar, Ne, He, Na, Si, Mg, Ca, Al, Fe and Cu, in any case. Compounds have the
// names listed under [Compound names](#compound-names). `AtomGas_` fails with the error codes of the gas mixtures; the
// others, like `MolComp_`, with the code that an earlier call has left, or -9999, also for a number given as a name.

/// The atomic mass, kg/kmol.
KALVOR_API double KALVOR_CALL MolAtom_(KalvorVariant Atom);
/// The number of atoms of the element in a molecule of the compound.
KALVOR_API double KALVOR_CALL StoechAtom_(KalvorVariant Compound, KalvorVariant Atom);
/// The mass fraction of the element in the compound.
KALVOR_API double KALVOR_CALL MassFracAtom_(KalvorVariant Compound, KalvorVariant Atom);
/// The element in a named composition: kmol of atoms per kmol with `Mode` 0, kg/kg with `Mode` 1.
KALVOR_API double KALVOR_CALL AtomGas_(KalvorVariant Mix, KalvorVariant Atom, int32_t Mode);

//= Absorption
// Lithium bromide in water, from charts for 40 to 70 % and 25 to 150 C (enthalpy) and for 0 to 68 % and a tH2O of 0 to
// 90 C (vapour pressure), read along straight lines between their points. x is the salt's share in % by mass, tSol the
// temperature of the solution, and tH2O the boiling temperature of pure water at the pressure p over it. Enthalpies
// and the heat q are in kJ per kg of entering solution.
//
// A failure gives -9999, and so does every value, given or found, beyond the ends of the charts: a regenerator whose
// outlet would be more concentrated than 68 %, too. A regenerator whose heat does not bring the solution to the boil
// gives -9998.

/// Enthalpy of the solution, kJ/kg.
KALVOR_API double KALVOR_CALL HSolxt_(double x, double t);
/// Heat capacity of the solution, kJ/(kg K): the mean from t - 5 to t + 5, or over as much of it as the chart holds.
KALVOR_API double KALVOR_CALL CpSolxt_(double x, double t);
/// Temperature of the solution from its enthalpy.
KALVOR_API double KALVOR_CALL TSolxh_(double x, double h);
/// Temperature at which pure water has the vapour pressure of the solution.
KALVOR_API double KALVOR_CALL TH2OxTSol_(double x, double tSol);
/// Vapour pressure of the solution.
KALVOR_API double KALVOR_CALL pH2OxTSol_(double x, double tSol);
/// Temperature at which the solution has the vapour pressure of water at tH2O.
KALVOR_API double KALVOR_CALL TSolxTH2O_(double x, double tH2O);
/// Temperature at which the solution boils at p.
KALVOR_API double KALVOR_CALL TSolxpH2O_(double x, double p);
/// Concentration of the solution that has at tSol the vapour pressure of water at tH2O: the one from which
/// `TSolxTH2O_` gives tSol.
KALVOR_API double KALVOR_CALL xTSolTH2O_(double tSol, double tH2O);
/// Concentration of the solution that boils at tSol and p.
KALVOR_API double KALVOR_CALL xTSolpH2O_(double tSol, double p);
/// Concentration after a regenerator that adds q to a solution entering with xIn and hIn.
KALVOR_API double KALVOR_CALL xOutRegTH2O_(double q, double xIn, double hIn, double tH2O);
/// As `xOutRegTH2O_`, with the pressure in place of tH2O.
KALVOR_API double KALVOR_CALL xOutRegpH2O_(double q, double xIn, double hIn, double p);
/// Vapour that this regenerator releases, kg per kg of entering solution.
KALVOR_API double KALVOR_CALL MassRatioRegTH2O_(double q, double xIn, double hIn, double tH2O);
/// As `MassRatioRegTH2O_`, with the pressure in place of tH2O.
KALVOR_API double KALVOR_CALL MassRatioRegpH2O_(double q, double xIn, double hIn, double p);
/// Concentration after an absorber that removes q from a solution entering with xIn. Each kg of vapour absorbed gives
/// off its enthalpy less h. `Unused` has no effect.
KALVOR_API double KALVOR_CALL xOutAbsTH2O_(double q, double xIn, double Unused, double h, double tH2O);
/// As `xOutAbsTH2O_`, with the pressure in place of tH2O.
KALVOR_API double KALVOR_CALL xOutAbspH2O_(double q, double xIn, double Unused, double h, double p);
/// Vapour that this absorber takes up, kg per kg of entering solution.
KALVOR_API double KALVOR_CALL MassRatioAbsTH2O_(double q, double xIn, double Unused, double h, double tH2O);
/// As `MassRatioAbsTH2O_`, with the pressure in place of tH2O.
KALVOR_API double KALVOR_CALL MassRatioAbspH2O_(double q, double xIn, double Unused, double h, double p);

//= Materials
// `Material` is one of these names, in any case: St35.8, St37.8, St45.8, St42.8, "H I", "H II", 15Mo3, 16Mo5, 13CrMo44,
// 10CrMo910, 14MoV63, X20CrMoV121, X8CrNiMoNb1616, Al, AlMg1SiCu, "AlMg1Si0,5", Cu, CuNi10Fe1Mn, CuNi30Mn1Fe, CuSn4,
// CuAl8Fe3, Ti. Beyond their ends the tables are extrapolated. A failure gives -9999.

/// Thermal conductivity, W/(m K).
KALVOR_API double KALVOR_CALL LambdaCM_(KalvorVariant Material, double t);
/// Heat capacity, kJ/(kg K).
KALVOR_API double KALVOR_CALL CpCM_(KalvorVariant Material, double t);
/// Mean coefficient of linear expansion, 1e-6 per K.
KALVOR_API double KALVOR_CALL LinExpanCM_(KalvorVariant Material, double t);
/// Density, kg/m3.
KALVOR_API double KALVOR_CALL DensityCM_(KalvorVariant Material, double t);

//= Equipment
// The flowsheet of the active workbook. Each equipment has a number, `NoEquip`, from 1 to 100000, and its function
// returns the name of its outlet: a prefix, that number, and a "+" or "-" that changes at every call so that Excel
// calculates the cells downstream. An inlet is the cell that holds such a result. Enthalpies are in kJ/kg; with mass
// flows in kg/s, duties and powers are in kW. Options may be written in any case.
//
// On failure the result is the text of the step that failed, followed by the number: "FLUID_PUMP7: Hps_Error7",
// "CompositionNotFound7". The equipment then shows no result: its readers give error values, its second outlet fails
// with the same text, and equipment that it feeds fails at InletFailed, with the first failure upstream in brackets. An
// inlet that names the equipment's own outlet without its sign fails at the step IdenticalNames, with the code -9998;
// with its sign the equipment reads its own last outlet. The functions with a number as their result give the last
// error code, or -9999. Only a compressor and a pump raise a pressure: every other equipment fails at
// OutletPressureAboveInlet for an outlet above the lowest inlet that carries flow. Where an outlet pressure may lie
// only on one side of an inlet's, one within a millionth of it counts as the same. A feed refuses a negative flow. An
// efficiency above 1, or of 0 or less, fails at EfficiencyOutOfBounds.
//
// An input out of range shows the message "Error in CheckData" and is used all the same: a pressure outside 0.007 to
// 1000 bar (for the evaporator, condenser, deaerator and desuperheater, above the critical pressure of water), an
// efficiency below 0.01, an excess-air ratio outside 0.025 to 1000, a humidifier's RH outside -10 to 100 % and a
// reformer's temperature outside 200 to 2000 C.
//
// Equipment that finds its own inlet flow imposes it upstream, through valves, machines, heat exchangers and reactors,
// as far as the next feed, splitter or mixer. A recycle needs a `Junction_` or a `Humidifier_` in its loop, and
// iterative calculation in Excel: only these two stop changing their sign, once their outlet repeats, so that Excel's
// iteration can end. The signs of all others, `Fork_` and `SecondStream_` among them, change at every call, and a loop
// without either of the two goes on until Excel's limit of iterations. A mixer or humidifier reads a recycled stream
// whose equipment has failed as that equipment left it when it last worked, so that the loop settles again once the
// failure is mended. When a workbook with a recycle is opened, its first calculation can fail at the mixer, whose
// recycled inlet does not exist yet; the next iteration recovers.
// Equipment with two inlets refuses R717, R22, R134A, R152A and R123, which have no mixture model; a condenser takes
// them through its first inlet alone.

/// A feed of a named mixture, fuel, oxidant or stream, with mass flow, pressure and enthalpy. Outlet FLUID_FEED.
KALVOR_API KalvorVariant* KALVOR_CALL Feed_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Composition, double m,
                                            double p, double h);
/// A feed of humid air with the relative humidity RH in %, from 0 for dry air up to 100, as long as its water's partial
/// pressure stays below p. It also rebuilds the oxidant Air, which all workbooks share. Outlet AIR.
KALVOR_API KalvorVariant* KALVOR_CALL AirFeed_(KalvorVariant* Result, int32_t NoEquip, double m, double p, double t,
                                               double RH);
/// A feed of a pure fluid: H2O, R717, R22, R134A, R152A, R123, R744, R170, R290, RC2H4, R1270, R600A or RTOLUENE.
/// Outlet FLUID_PCFEED.
KALVOR_API KalvorVariant* KALVOR_CALL PCFeed_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Compound, double m,
                                              double p, double h);
/// Splits a stream. The outlet OutAdapt, 1 or 2, takes the remainder; the other takes Value as a share of the inlet
/// from 0 to 1 (Option FRACTIONAL), or as a flow of 0 or more (ABSOLUTE); beyond these it fails at ShareOutOfBounds
/// or FlowOutOfBounds. A flow above the inlet's leaves the remainder negative, as a recycle may on its way to
/// settling. Outlets FORK_1_ and FORK_2_.
KALVOR_API KalvorVariant* KALVOR_CALL Fork_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet,
                                            int32_t OutAdapt, KalvorVariant Option, double Value);
/// Mixes two streams adiabatically at p, which may not lie above the pressure of an inlet that carries flow. Its sign
/// stops changing once the outlet repeats, or has not done so in 1000 calls; in a recycle it then fails at
/// RecycleNotConverged. Without any flow it gives the number -9999. Outlet FLUID_JUNCTION.
KALVOR_API KalvorVariant* KALVOR_CALL Junction_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet1,
                                                KalvorVariant Inlet2, double p);
/// Throttles a stream to p, at most its own pressure, at constant enthalpy. Outlet FLUID_VALVE.
KALVOR_API KalvorVariant* KALVOR_CALL Valve_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p);
/// Splits a stream into vapour and liquid at p. CalcOption DUTY: Value is the heat added. ISOTHERMAL, for mixtures
/// only: Value is the temperature. Outlets VAPOUR_FLASHER and LIQUID_FLASHER.
KALVOR_API KalvorVariant* KALVOR_CALL Flasher_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                               KalvorVariant Inlet, double p, double Value);
/// Compresses a stream to p2, at least its own pressure, with an ISENTROPIC or a POLYTROPIC efficiency. Outlet
/// FLUID_COMPRESSOR.
KALVOR_API KalvorVariant* KALVOR_CALL Compressor_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                                  KalvorVariant Inlet, double Efficiency, double p2);
/// Pumps a stream to p2, at least its own pressure, with an isentropic efficiency. Outlet FLUID_PUMP.
KALVOR_API KalvorVariant* KALVOR_CALL Pump_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet,
                                            double Efficiency, double p2);
/// Expands a stream to p2, at most its own pressure, with an ISENTROPIC or a POLYTROPIC efficiency. Outlet
/// FLUID_EXPANDER.
KALVOR_API KalvorVariant* KALVOR_CALL Expander_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                                KalvorVariant Inlet, double Efficiency, double p2);
/// One side of a heat exchanger, with the outlet at p2. CalcOption DUTY: Value1 is the heat added. TEMPERATURE: Value1
/// is the outlet temperature. ENTH_DUTY: Value1 is the outlet enthalpy and Value2 the heat added, and the flow that
/// follows is imposed upstream; a heat that would take a negative flow fails. Outlet FLUID_HEATEX.
KALVOR_API KalvorVariant* KALVOR_CALL Heatex_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                              KalvorVariant Inlet, double Value1, double Value2, double p2);
/// Turns a pure fluid into saturated vapour at p. The flow that takes up Duty is imposed upstream; a Duty that would
/// take a negative flow fails. Outlet FLUID_EVAP.
KALVOR_API KalvorVariant* KALVOR_CALL Evaporator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p,
                                                  double Duty);
/// Turns one or two streams of a pure fluid into liquid, Subcooling kelvin below saturation at p; Inlet2 may be empty.
/// CalcOption FLOW finds the heat removed, and fails where the inlets would take up heat. DUTY finds the flow of Inlet1
/// that gives off Duty, and does not impose it. Outlet FLUID_COND.
KALVOR_API KalvorVariant* KALVOR_CALL Condenser_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                                 KalvorVariant Inlet1, KalvorVariant Inlet2, double p,
                                                 double Subcooling, double Duty);
/// Heats condensate to saturation at p, and imposes the steam flow needed upstream. Condensate hotter than saturation
/// at p fails. Outlet FLUID_DEAERATOR.
KALVOR_API KalvorVariant* KALVOR_CALL Deaerator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Condensate,
                                                 KalvorVariant Steam, double p);
/// Cools steam to t at p by injection, and imposes the water flow needed upstream. A t above that of the steam at p
/// fails. Outlet FLUID_DESUP.
KALVOR_API KalvorVariant* KALVOR_CALL Desuperheater_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Steam,
                                                     KalvorVariant Water, double p, double t);
/// Splits a mixture by the separation-factor list SepFactors, which gives for each compound the share, short of 100 %,
/// that is taken out. Outlets SEP_SEP, what is taken out, at pSep and tSep, and SEP_REM, the remainder, at pRem and
/// tRem.
KALVOR_API KalvorVariant* KALVOR_CALL Separator_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet,
                                                 KalvorVariant SepFactors, double pSep, double tSep, double pRem,
                                                 double tRem);
/// Lets Gas take up water from Liquid at p, with CalcOption ADIABATIC, or ISOTHERMAL at t. An RH of 0 to 100 % is the
/// humidity to reach, and the water flow needed is imposed upstream; only ISOTHERMAL can also dry a gas. With an RH of
/// -10 up to 0 the water flow is that of Liquid, and ISOTHERMAL saturates the gas, or fails when Liquid brings too
/// little water for that. The sign stops changing once the outlet repeats, or has not done so in 500 calls; in a
/// recycle it then fails at RecycleNotConverged. Outlets VAPOUR_HUMID and LIQUID_HUMID, the water left over.
KALVOR_API KalvorVariant* KALVOR_CALL Humidifier_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                                  KalvorVariant Gas, KalvorVariant Liquid, double p, double t,
                                                  double RH);
/// Burns the stream Fuel with the stream Oxidant at p. CalcOption LAMBDA_DUTY: DutyOrT is the heat removed.
/// LAMBDA_ISOTHERMAL: it is the outlet temperature. Both take the fuel's flow and as much oxidant as the excess-air
/// ratio Lambda, at least 0.25, asks for; a rich flame comes to equilibrium. DUTY_ISOTHERMAL takes the oxidant's flow
/// and as much fuel as gives the adiabatic flame temperature DutyOrT. The flow found is not imposed upstream. COppm and
/// NOppm are the CO and NO in a lean flue gas, mol ppm. Outlet FLUE_BURNER.
KALVOR_API KalvorVariant* KALVOR_CALL Burner_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                              KalvorVariant Fuel, KalvorVariant Oxidant, double Lambda, double p,
                                              double DutyOrT, double COppm, double NOppm);
/// Brings a mixture to chemical equilibrium as synthesis gas at p and t. A mixture in which elements other than C, H,
/// O, N, S, Ar and He make more than 0.01 % of the mass fails. Outlet SYNGAS_REF.
KALVOR_API KalvorVariant* KALVOR_CALL Reformer_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Inlet, double p,
                                                double t);
/// Brings the CO shift and the hydrolysis of HCN and COS to equilibrium at p. CalcOption DUTY: DutyOrT is the heat
/// added. ISOTHERMAL: it is the outlet temperature. The shift stops at the equilibrium of a temperature DevT kelvin
/// above the outlet's. Outlet SHIFTGAS.
KALVOR_API KalvorVariant* KALVOR_CALL ShiftReactor_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant CalcOption,
                                                    KalvorVariant Inlet, double p, double DutyOrT, double DevT);
/// The name of outlet 2 of a fork, a flasher or a humidifier.
KALVOR_API KalvorVariant* KALVOR_CALL SecondStream_(KalvorVariant* Result, int32_t NoEquip);
/// The name of the liquid outlet of a flasher or a humidifier.
KALVOR_API KalvorVariant* KALVOR_CALL Liquid_(KalvorVariant* Result, int32_t NoEquip);
/// The name of the remainder of a separator.
KALVOR_API KalvorVariant* KALVOR_CALL FluidRem_(KalvorVariant* Result, int32_t NoEquip);
/// A line of text on whether the gas at the INLET or the OUTLET of a reformer, a shift reactor or a burner can deposit
/// soot. It can when FactorBD, for 2 CO = CO2 + C, or FactorMD, for CH4 = C + 2 H2, is below 1. A factor is -9999 for a
/// gas without CO or without CH4, and at a burner's inlet.
KALVOR_API KalvorVariant* KALVOR_CALL CheckSootFormation_(KalvorVariant* Result, int32_t NoEquip, KalvorVariant Side);
/// The equipment number with the sign of Trigger, the cell that holds the equipment's result. Passed as `NoEquip` to
/// the functions below, it makes Excel calculate them after the equipment. -9999 on failure.
KALVOR_API double KALVOR_CALL ET_(int32_t NoEquip, KalvorVariant Trigger);
/// The water that a humidifier's gas took up when it was last given a humidity, kg/kg. Trigger is the humidifier's
/// cell; `NoEquip` must be positive.
KALVOR_API double KALVOR_CALL XHumidInject_(KalvorVariant Trigger, int32_t NoEquip);
/// The mass flow of outlet 1, or with any other Outlet of outlet 2.
KALVOR_API double KALVOR_CALL MEquip_(int32_t NoEquip, int32_t Outlet);
/// The pressure of an outlet, bar.
KALVOR_API double KALVOR_CALL pEquip_(int32_t NoEquip, int32_t Outlet);
/// The temperature of an outlet, degrees Celsius.
KALVOR_API double KALVOR_CALL TEquip_(int32_t NoEquip, int32_t Outlet);
/// The enthalpy of an outlet, kJ/kg.
KALVOR_API double KALVOR_CALL HEquip_(int32_t NoEquip, int32_t Outlet);
/// The vapour mass fraction of an outlet.
KALVOR_API double KALVOR_CALL XEquip_(int32_t NoEquip, int32_t Outlet);
/// The heat added to the streams; for a condenser, the heat removed; for a feed, its m h.
KALVOR_API double KALVOR_CALL DutyEquip_(int32_t NoEquip);
/// The shaft power that a compressor or a pump takes, or that an expander gives.
KALVOR_API double KALVOR_CALL PowerEquip_(int32_t NoEquip);

//= Dialog

/// Opens the modal dialog for the active workbook's fuels, oxidants and separation factors and for the air. Gives 0
/// when it has closed, and -1 where no window can be shown.
KALVOR_API int32_t KALVOR_CALL ShowDialog(void);

#ifdef __cplusplus
}
#endif
