// R152a, 1,1-difluoroethane.
// refrigerant_data.h gives the forms and the units.
#pragma once

#include "compounds/compound_ids.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor::data {

// n, t, d, k.
// clang-format off
inline constexpr ResidualTerm kR152aResidual[] = {
    {0.355226, 0, 1, 0},
    {-1.42566, 1.5, 1, 0},
    {-0.04631621, 3, 1, 0},
    {0.06903546, -0.5, 1.5, 0},
    {0.0197571, -0.5, 3, 0},
    {0.0007486977, -0.5, 6, 0},
    {0.0004642204, 1.5, 6, 0},
    {-0.2603396, 3, 1, 1},
    {-0.07624212, 4, 1, 1},
    {0.2233522, 3, 3, 1},
    {0.01992515, 2, 4, 1},
    {0.344904, 4, 1, 2},
    {-0.4963849, 5, 1, 2},
    {0.1290719, 6, 1, 2},
    {0.000976079, 5, 8, 2},
    {0.005066545, 12.5, 2, 3},
    {-0.0140202, 25, 3, 3},
    {0.005169918, 20, 5, 3},
    {0.0002679087, 25, 6, 3},
};
// clang-format on

inline constexpr PowerTerm kR152aIdealPowers[] = {{-20.78887, -0.25}, {-0.6539092, -2}, {0.03342831, -4}};
// The sum in x = 1 - T/Tc, times Tc/T, is ln(p/pc). At Tb, x = 0.3560 and the sum is -2.454, so
// ln(p/pc) = -3.810 and p = 1.000 bar.
inline constexpr PowerTerm kR152aVapourPressure[] = {
    {-7.4284069, 1}, {1.8245044, 1.5}, {-3.4110761, 2.5}, {2.3252755, 3}, {-3.5077925, 4.25}};
// Added to the 392.236 kg/m3 that holds at Tc. At Tb they come to 619.2, which makes 1011.4 kg/m3.
inline constexpr PowerTerm kR152aLiquidDensity[] = {{358.397, 1.0 / 3}, {594.808, 0.5}, {114.02, 7.0 / 3}};

// The logarithmic coefficient of -1 cancels the 1 in cp/R = 1 - tau^2 phi0'', so the power terms
// alone make up the heat capacity of the ideal gas: 6.497 + 3.923 - 0.669 = 9.75 at Tc. The
// conductivity table is in K and runs from -83.15 C to 104.85 C, which is less than tLow to tHigh.
inline constexpr RefrigerantData kRefrigerantR152a{
    .identity = {id::kR152a, "R152a", "C2H4F2"},
    .M = 66.051,
    .Tb = 248.84,
    .Tc = 386.41,
    .pc = 45.17,
    .CritPressureEOS = 45.1681,
    .CritDensity = 368,
    .GWP = 140,
    .tLow = -118.5,
    .tHigh = 176.85,
    .pLow = 0.0053,
    .pHigh = 300,
    .equation = {{10.87227, 6.839515, -1, kR152aIdealPowers}, kR152aResidual},
    .saturation = {kR152aVapourPressure, 392.236, kR152aLiquidDensity},
    // This fit is too flat. It is right near 100 C, but 15 % high at 25 C and about 30 % at -30 C.
    .gasViscosity = {GasViscosityMethod::Polynomial, {-3.3932, 44.956, -31.972, 0}},
    .liquidViscosity = {LiquidViscosityMethod::Kinematic, 3.5138, -23.192, 58.144, -56.833, -83.15, 126.85},
    .gasConductivity = {.Method = GasConductivityMethod::Table,
                        .PointCount = 9,
                        .T = {190, 220, 249.13, 270, 290, 310, 330, 350, 378},
                        .Lambda = {5.49, 7.9, 10.18, 11.69, 13.15, 15.16, 17.58, 20.08, 21.32}},
    .liquidConductivity = {LiquidConductivityMethod::Cubic, 242.46, -460.18, -0.2251, 0},
};

}  // namespace kalvor::data
