// R134a, 1,1,1,2-tetrafluoroethane. The equation of state is that of Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data
// 23 (1994) 657.
// refrigerant_data.h gives the forms and the units.
#pragma once

#include "compounds/compound_ids.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor::data {

// n, t, d, k.
// clang-format off
inline constexpr ResidualTerm kR134aResidual[] = {
    {0.05586817, -0.5, 2, 0},
    {0.498223, 0, 1, 0},
    {0.02458698, 0, 3, 0},
    {0.0008570145, 0, 6, 0},
    {0.0004788584, 1.5, 6, 0},
    {-1.800808, 1.5, 1, 0},
    {0.2671641, 2, 1, 0},
    {-0.04781652, 2, 2, 0},
    {0.01423987, 1, 5, 1},
    {0.3324062, 3, 2, 1},
    {-0.007485907, 5, 2, 1},
    {0.0001017263, 1, 4, 2},
    {-0.5184567, 5, 1, 2},
    {-0.08692288, 5, 4, 2},
    {0.2057144, 6, 1, 2},
    {-0.005000457, 10, 2, 2},
    {0.0004603262, 10, 4, 2},
    {-0.003497836, 10, 1, 3},
    {0.006995038, 18, 5, 3},
    {-0.01452184, 22, 3, 3},
    {-0.0001285458, 50, 10, 4},
};
// clang-format on

inline constexpr PowerTerm kR134aIdealPowers[] = {{-9.723916, -0.5}, {-3.92717, -0.75}};
// The sum in x = 1 - T/Tc, times Tc/T, is ln(p/pc). At Tb, x = 0.3405 and the sum is -2.443, so
// ln(p/pc) = -3.703 and p = 1.000 bar: this Tb belongs to 1 bar, not to 1 atm.
inline constexpr PowerTerm kR134aVapourPressure[] = {
    {-7.7057291, 1}, {2.4186313, 1.5}, {-2.1848312, 2}, {-3.4530733, 4}};
// Added to the 518.236 kg/m3 that holds at Tc. At Tb they come to 859.4, which makes 1377.6 kg/m3.
inline constexpr PowerTerm kR134aLiquidDensity[] = {{885.538, 1.0 / 3}, {482.517, 2.0 / 3}, {192.157, 3.25}};

// The last residual row has t = 50, which is just ResidualTerm::kHighestT. The cubic for the
// liquid's conductivity, with T in thousands of K, falls from 50.5 mW/(m K) at 95 C to 48.2 at 100
// C, while the hot points rise from 51.2 to 55.6 as Tc, 101.03 C, comes near. The ideal part gives
// cp/R = 11.82 at Tc.
inline constexpr RefrigerantData kRefrigerantR134a{
    .identity = {id::kR134a, "R134a", "C2H2F4"},
    .M = 102.032,
    .Tb = 246.79,
    .Tc = 374.18,
    .pc = 40.57,
    .CritPressureEOS = 40.56318,
    .CritDensity = 508,
    .GWP = 1200,
    .tLow = -103.3,
    .tHigh = 181.85,
    .pLow = 0.00152,
    .pHigh = 700,
    .equation = {{-1.019535, 9.047135, -1.629789, kR134aIdealPowers}, kR134aResidual},
    .saturation = {kR134aVapourPressure, 518.236, kR134aLiquidDensity},
    .gasViscosity = {GasViscosityMethod::Polynomial, {-106.36, 590.03, -1038.5, 647.92}},
    .liquidViscosity = {LiquidViscosityMethod::Kinematic, 3.8224, -28.735, 83.904, -94.373, -100, 500},
    .gasConductivity = {.Method = GasConductivityMethod::Table,
                        .PointCount = 9,
                        .T = {238.15, 253.15, 273.15, 293.15, 308.15, 323.15, 338.15, 348.15, 363.15},
                        .Lambda = {8.63, 9.96, 11.64, 12.81, 14.04, 16.04, 17.78, 19.32, 23.57}},
    .liquidConductivity = {LiquidConductivityMethod::Cubic, 208.62, -397.02, -88.267, 0},
    .hotLiquidConductivity = HotLiquidConductivity{95.0, 0.05121, 100.0, 0.05559},
};

}  // namespace kalvor::data
