// Ammonia, R717. The equation of state is that of Tillner-Roth, Harms-Watzenberg and Baehr, DKV-Tagungsbericht 20
// (1993) 167.
// refrigerant_data.h gives the forms and the units.
#pragma once

#include "compounds/compound_ids.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor::data {

// n, t, d, k.
// clang-format off
inline constexpr ResidualTerm kNH3Residual[] = {
    {0.7238548, 0.5, 1, 0},
    {-1.858814, 1.5, 1, 0},
    {0.04554431, -0.5, 2, 0},
    {0.0122947, 1, 4, 0},
    {2.141882e-11, 3, 15, 0},
    {-0.2873571, 4, 1, 1},
    {-0.03497111, 5, 2, 1},
    {-0.0143002, 0, 3, 1},
    {0.3441324, 3, 3, 1},
    {2.352589e-05, 4, 8, 1},
    {0.02397852, 3, 1, 2},
    {-0.04085375, 6, 1, 2},
    {0.2379275, 8, 2, 2},
    {-0.1823729, 10, 2, 2},
    {-0.03548972, 8, 3, 2},
    {0.02281556, 10, 4, 2},
    {0.001831117, 5, 8, 2},
    {-0.008847486, 7.5, 1, 3},
    {0.002272635, 15, 2, 3},
    {-0.006663444, 5, 3, 3},
    {-0.0005588655, 30, 4, 3},
};
// clang-format on

inline constexpr PowerTerm kNH3IdealPowers[] = {{11.47434, 1.0 / 3}, {-1.296211, -1.5}, {0.5706757, -1.75}};
// Each pair is a coefficient and its exponent. The array takes its length from the list, so a term
// can be added without changing a count.
inline constexpr PowerTerm kNH3VapourPressure[] = {{-6.731962, 1},     {-3.5015526, 1.25}, {9.3251383, 1.5},
                                                   {-6.1478322, 1.75}, {-2.8277491, 4.5},  {2.0853131, 8.5}};
// The exponents are written 1.0 / 3 and 11.0 / 3 because 1 / 3 in integers would be 0, which would
// turn the term into a constant.
inline constexpr PowerTerm kNH3LiquidDensity[] = {
    {199.132, 1.0 / 3}, {440.676, 0.5}, {229.581, 11.0 / 3}, {-593.315, 6}};

// The inner braces without names are filled by position, so two numbers swapped there would still
// compile; check them against the types in refrigerant_data.h. Tb and Tc are absolute
// temperatures, while tLow is negative and so cannot be on that scale. The two critical pressures
// differ, 113.61 in pc and 113.3926 in CritPressureEOS, and must not be merged.
inline constexpr RefrigerantData kRefrigerantNH3{
    .identity = {id::kR717, "RefrigerantNH3", "NH3"},
    .M = 17.0305,
    .Tb = 239.56,
    .Tc = 405.4,
    .pc = 113.61,
    .CritPressureEOS = 113.3926,
    .CritDensity = 225,
    .omega = 0.25,
    .dipole = 1.5,
    .tLow = -77.65,
    .tHigh = 446.85,
    .pLow = 0.00609,
    .pHigh = 1000,
    .equation = {{-15.81502, 4.255726, -1, kNH3IdealPowers}, kNH3Residual},
    .saturation = {kNH3VapourPressure, 246.734, kNH3LiquidDensity},
    .gasViscosity = {GasViscosityMethod::Polynomial, {11.149, -37.783, 63.979, 0}},
    .liquidViscosity = {LiquidViscosityMethod::Kinematic, 4.3252, -29.7, 75.222, -68.73, -100, 500},
    .gasConductivity = {.Method = GasConductivityMethod::PowerLaw, .TMax = 426.9, .C = {0.0216, 1.41}},
    .liquidConductivity = {LiquidConductivityMethod::Cubic, 1153.6, -2249.4, -17.712, 0},
};

}  // namespace kalvor::data
