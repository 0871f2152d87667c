// R123, 2,2-dichloro-1,1,1-trifluoroethane.
// refrigerant_data.h gives the forms and the units.
#pragma once

#include "compounds/compound_ids.h"
#include "refrigerants/refrigerant_data.h"

namespace kalvor::data {

// n, t, d, k. A term n tau^t (exp(-delta^2) - 1) stands as two rows with d = 0.
// clang-format off
inline constexpr ResidualTerm kR123Residual[] = {
    {-0.28437940866, 0, 1, 0},
    {5.9392806273, 0.5, 1, 0},
    {-9.3656031448, 1, 1, 0},
    {4.1666076029, 2, 1, 0},
    {-1.7402327901, 3, 1, 0},
    {0.17701988347, 0, 2, 0},
    {-1.5472167313, 1, 2, 0},
    {1.6182047558, 2, 2, 0},
    {2.8890349365, 3, 2, 0},
    {-0.11849385247, 0, 3, 0},
    {1.3095224158, 1, 3, 0},
    {-1.1730808165, 2, 3, 0},
    {-0.12812510167, 1, 4, 0},
    {-0.078608704212, 2, 5, 0},
    {-0.081600014077, 3, 5, 0},
    {0.053645082587, 2, 6, 0},
    {-0.0068007783859, 2, 7, 0},
    {0.0070126369723, 3, 7, 0},
    {-0.00090176179589, 3, 8, 0},
    {10.024260419, 3, 0, 2},
    {-10.024260419, 3, 0, 0},
    {0.28060780091, 4, 0, 2},
    {-0.28060780091, 4, 0, 0},
    {-0.020681663555, 5, 0, 2},
    {0.020681663555, 5, 0, 0},
    {7.9892347527, 3, 2, 2},
    {-0.54797182413, 4, 2, 2},
    {-0.020681663555, 5, 2, 2},
    {2.4914256043, 3, 4, 2},
    {-0.27398591206, 4, 4, 2},
    {0.23600169709, 5, 4, 2},
    {0.54052783233, 3, 6, 2},
    {-0.060045729028, 4, 6, 2},
    {0.078667232362, 5, 6, 2},
    {0.070808526299, 3, 8, 2},
    {-0.015011432257, 4, 8, 2},
    {0.0018220502133, 5, 8, 2},
    {0.0031497826875, 3, 10, 2},
    {0.0078445481067, 4, 10, 2},
    {0.00036441004265, 5, 10, 2},
};
// clang-format on

inline constexpr PowerTerm kR123IdealPowers[] = {{-11.1159955, -1}, {1.94308183, -2}, {-0.22430542, -3}};
// The terms are in x = 1 - T/Tc, and their sum times Tc/T is ln(p/pc). At Tb, x = 0.3412 and the
// sum is -2.364, so ln(p/pc) = -3.588 and p = 1.013 bar. At Tc the sum is zero, which leaves the
// critical pressure itself.
inline constexpr PowerTerm kR123VapourPressure[] = {
    {-7.7976657, 1}, {1.5785306, 1.25}, {-1.8326329, 2.75}, {-3.2323211, 4.75}};
// In the same x, these add to the 542.57 kg/m3 in the saturation entry, which is thus the density
// at Tc and differs from CritDensity. At Tb they add 914.1, which makes 1456.6 kg/m3.
inline constexpr PowerTerm kR123LiquidDensity[] = {
    {1071.622, 1.0 / 3}, {141.14, 2.0 / 3}, {271.449, 1}, {122.756, 3.25}};

// The 40 residual rows fill HelmholtzEquation::kMaxTerms, so one more row does not compile until
// that limit is raised. The limits tLow and tHigh are in C, but Tb, Tc and the conductivity table
// are in K. The ideal part gives cp/R = 1 + 1.046 + 22.232 - 11.658 + 2.692 = 15.31 at Tc.
inline constexpr RefrigerantData kRefrigerantR123{
    .identity = {id::kR123, "R123", "C2HCl2F3"},
    .M = 152.931,
    .Tb = 300.97,
    .Tc = 456.831,
    .pc = 36.62,
    .CritPressureEOS = 36.621,
    .CritDensity = 550,
    .GWP = 85,
    .tLow = -107.15,
    .tHigh = 251.85,
    .pLow = 0.00121,
    .pHigh = 180,
    .equation = {{-13.23249393, 10.94800494, 1.046009, kR123IdealPowers}, kR123Residual},
    .saturation = {kR123VapourPressure, 542.57, kR123LiquidDensity},
    .gasViscosity = {GasViscosityMethod::Polynomial, {-205.89, 1145.7, -2064.6, 1269.1}},
    .liquidViscosity = {LiquidViscosityMethod::Kinematic, 5.166, -34.218, 84.71, -76.973, -107.15, 226.85},
    .gasConductivity = {.Method = GasConductivityMethod::Table,
                        .PointCount = 9,
                        .T = {210, 255, 301, 325, 350, 375, 400, 425, 447},
                        .Lambda = {6.61, 8.41, 10.41, 11.56, 12.83, 14.23, 15.78, 17.6, 19.05}},
    .liquidConductivity = {LiquidConductivityMethod::Cubic, 154.5, -226.01, -143.0, 129.36},
};

}  // namespace kalvor::data
