// R22, chlorodifluoromethane.
// refrigerant_data.h gives the forms and the units.
#pragma once

#include "compounds/compound_ids.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor::data {

// n, t, d, k.
// clang-format off
inline constexpr ResidualTerm kR22Residual[] = {
    {0.2959920181, 0, 1, 0},
    {-1.151392173, 1.5, 1, 0},
    {0.5259746924, 0, 2, 0},
    {-0.6644393736, 0.5, 2, 0},
    {0.1723481086, 1.5, 2, 0},
    {-0.0001158525163, 3, 5, 0},
    {0.0003803104348, 0, 7, 0},
    {4.119291557e-06, 2.5, 8, 0},
    {-0.2267374456, 2.5, 1, 1},
    {0.01433024764, 3.5, 3, 1},
    {-0.1392978451, 1.5, 4, 1},
    {-0.1172221416, -0.5, 5, 1},
    {0.2003394173, 0, 5, 1},
    {-0.2097857448, 4, 1, 2},
    {0.01284497611, 6, 1, 2},
    {0.001724693488, 4, 9, 2},
    {-0.0005663447308, 2, 10, 2},
    {1.485459957e-05, 2, 12, 2},
    {-0.0005691734346, 12, 1, 3},
    {0.008341057068, 15, 3, 3},
    {-0.02526287501, 18, 3, 3},
    {0.001185506149, 36, 6, 4},
};
// clang-format on

inline constexpr PlanckTerm kR22Planck[] = {
    {3.9321463, 4.82421333}, {1.1007467, 11.392964}, {1.8712909, 2.82862148}, {2.2270666, 1.55580861}};
// The sum in x = 1 - T/Tc, times Tc/T, is ln(p/pc). At Tb, x = 0.3716 and the sum is -2.457, so
// ln(p/pc) = -3.910 and p = 1.000 bar.
inline constexpr PowerTerm kR22VapourPressure[] = {
    {-7.1394518, 1}, {2.1352753, 1.5}, {-1.7610879, 2}, {-3.016996, 4.25}};
// The terms partly cancel, so none can be changed alone. At Tb they are 1413.7 - 670.8 + 102.2 +
// 0.9 = 846.0, which with the 563.604 kg/m3 at Tc makes 1409.6.
inline constexpr PowerTerm kR22LiquidDensity[] = {
    {2319.228, 0.5}, {-1297.809, 2.0 / 3}, {382.565, 4.0 / 3}, {65.957, 13.0 / 3}};

// The empty braces in the ideal part stand for no power terms; the Planck terms take their place.
// With them cp/R rises with T from 4.007 towards 4.007 + 9.131 = 13.14. The hot points carry on
// the cubic of the liquid's conductivity: with T = 0.355 thousand K, or 81.85 C, the cubic gives
// 43.87 mW/(m K), the same as the first point, so a change to one needs a change to the other.
inline constexpr RefrigerantData kRefrigerantR22{
    .identity = {id::kR22, "R22", "CHClF2"},
    .M = 86.469,
    .Tb = 232.07,
    .Tc = 369.28,
    .pc = 49.89,
    .CritPressureEOS = 49.8844,
    .CritDensity = 520,
    .GWP = 1500,
    .tLow = -157.42,
    .tHigh = 251.85,
    .pLow = 0.00313,
    .pHigh = 1000,
    .equation = {{-11.882967, 8.092478, 3.0067158, {}, kR22Planck}, kR22Residual},
    .saturation = {kR22VapourPressure, 563.604, kR22LiquidDensity},
    // These cubics, and that of the conductivity of the liquid, run away below about -40 C.
    .gasViscosity = {GasViscosityMethod::Polynomial, {-358.76, 1920.1, -3361.0, 1996.0}},
    .liquidViscosity = {LiquidViscosityMethod::Kinematic, 12.492, -119.16, 388.05, -423.83, -100, 500},
    // The first and the last point are from the VDI Heat Atlas.
    .gasConductivity = {.Method = GasConductivityMethod::Table,
                        .PointCount = 10,
                        .T = {173.15, 250, 265, 280, 295, 310, 325, 340, 355, 525},
                        .Lambda = {3.0, 8.22, 9.1, 10.1, 11.2, 12.4, 14.0, 16.0, 18.8, 23.9}},
    .liquidConductivity = {LiquidConductivityMethod::Cubic, 1731.9, -15988.0, 53206.0, -60743.0},
    .hotLiquidConductivity = HotLiquidConductivity{81.85, 0.043872, 96.15, 0.0319},
};

}  // namespace kalvor::data
