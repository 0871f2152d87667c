#pragma once

// The kernel compounds: viscosity, thermal conductivity and diffusion. A row of zeros holds no data.
// The keys of the sources are explained in README.md beside this file.

#include <array>

#include "compounds/database/kernel_data.h"

namespace kalvor::data {

using Eta = LiquidViscosityMethod;
using Gas = GasConductivityMethod;
using Latini = LatiniFamily;

// clang-format off
/// Method and coefficients A to D; range, C; a measured viscosity, cP, and its temperature, C.
inline constexpr auto kKernelLiquidViscosity = std::to_array<ViscosityRow>({
    {1, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {2, {Eta::ExtendedAndrade, -17.30931, 662.8246, 0.1386563, -0.0004897003}, {-189, -128, 0.261, -186}},  // fit VDI
    {3, {Eta::ExtendedAndrade, -24.81368, 268.5085, 0.6842497, -0.007765254},
     {-248, -231, 0.126, -246}},  // fit VDI+Perry
    {4, {Eta::ExtendedAndrade, -8.106676, 41.51031, 0.1439604, -0.002968092},
     {-259, -242, 0.0129, -253}},  // fit VDI+Perry
    {5, {Eta::ExtendedAndrade, -8.140276, 310.7307, 0.05365851, -0.0002250414}, {-210, -125, 0.186, -183}},  // fit VDI
    {6, {Eta::ExtendedAndrade, -27.95, 866, 0.2763, -0.001084}, {-205, -195, 0.18, -200}},  // set
    {7, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {8, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {9, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {10, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {11, {Eta::ExtendedAndrade, -2.63345, 456.62, 0, 0}, {-101, 60, 0.332, 25}},  // fit Perry
    {12, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {13, {Eta::ExtendedAndrade, -3.488, 448.1, 0.007062, -3.168e-5}, {-110, 50, 0.068, 25}},  // set
    {14, {Eta::ExtendedAndrade, -14.04, 1879, 0.02975, -3.06e-5}, {-80, 180, 0.2, 25}},  // set
    {15, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {16, {Eta::ExtendedAndrade, -4.59649, 772.222, -4.57217e-4, 2.89521e-7}, {-85, 77, 0, 0}},  // fit Perry
    {17, {Eta::ExtendedAndrade, 8.390926, -580.1662, -0.03178849, 1.914503e-5}, {-48, 60, 0.264, 25}},  // fit Perry
    {18, {Eta::ExtendedAndrade, -26.02104, 5316.192, 0.03523773, -1.931878e-5}, {17, 45, 1.82, 25}},  // fit Perry
    {19, {Eta::ExtendedAndrade, -15.07124, 1671.721, 0.04087273, -5.336288e-5}, {-75, 120, 0.132, 25}},  // fit VDI
    {20, {Eta::ExtendedAndrade, 1.937467, 13.42694, -0.01987616, 1.349883e-5}, {-63, 10, 0.206, -63}},  // fit Perry
    {21, {Eta::ExtendedAndrade, -18.01043, 839.295, 0.1320398, -0.0004227252}, {-163, -98, 0.275, -152}},  // fit Perry
    {22, {Eta::ExtendedAndrade, -12.55837, 1298.138, 0.04588306, -7.185597e-5}, {-11, 80, 0.402, 25}},  // fit VDI
    {23, {Eta::ExtendedAndrade, -2.451337, 129.3592, -0.01283063, 2.455251e-5},
     {-205, -165, 0.176, -192}},  // fit Perry
    {24, {Eta::ExtendedAndrade, -65.6484, 5564.691, 0.2585456, -0.0003706334}, {-56, 26, 0.057, 25}},  // fit VDI
    {25, {Eta::PrzezdzieckiSridhar, 134.3, 1.274, 174, 0}, {0, 0, 0, 0}},  // RPP
    {26, {Eta::Andrade, -3.398245, 703.01, 0, 0}, {-60, 150, 0.353, 25}},  // fit Perry
    {27, {Eta::PrzezdzieckiSridhar, 259.9, 0.688, 293, 0}, {0, 0, 0, 0}},  // RPP
    {28, {Eta::ExtendedAndrade, -26.87, 1150, 0.1871, -0.0005211}, {-180, -84, 0.14, -170}},  // set
    {29, {Eta::ExtendedAndrade, -7.440986, 531.7652, 0.0263251, -6.118805e-5}, {-160, 25, 0.0365, 25}},  // fit VDI
    {30, {Eta::ExtendedAndrade, -10.46994, 693.1222, 0.04340727, -9.449608e-5}, {-160, 1, 0.176, -104}},  // fit VDI
    {31, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
    {32, {Eta::ExtendedAndrade, -7.480834, 712.301, 0.02162781, -4.150822e-5}, {-140, 85, 0.0977, 25}},  // fit VDI
    {33, {Eta::ExtendedAndrade, -3.967093, 535.5279, -0.0006040926, -2.057234e-7}, {-120, 45, 0.0935, 25}},  // fit VDI
    {34, {Eta::Andrade, -4.353121, 740.7638, 0, 0}, {-80, 80, 0.159, 25}},  // fit VDI
    {35, {Eta::Andrade, -4.70837, 835.2743, 0, 0}, {-70, 70, 0.152, 25}},  // fit VDI
    {36, {Eta::Andrade, -4.049268, 744.762, 0, 0}, {-70, 100, 0.222, 25}},  // fit VDI+Perry
    {37, {Eta::Andrade, -4.187011, 880.1885, 0, 0}, {-70, 130, 0.3, 25}},  // fit VDI+Perry
    {38, {Eta::None, 0, 0, 0, 0}, {0, 0, 0, 0}},
});

/// Latini's family; a measured conductivity of the liquid, W/(m K), and its temperature, K.
inline constexpr auto kKernelLatini = std::to_array<Row<LatiniData>>({
    {1,  {Latini::None,                  0.0833, 1.9}},  // He: set
    {2,  {Latini::None,                  0.123,  87}},   // Ar: Perry
    {3,  {Latini::None,                  0.113,  27}},   // Ne: Perry
    {4,  {Latini::None,                  0.0988, 20}},   // H2: Perry
    {5,  {Latini::None,                  0.15,   90}},   // O2: Perry
    {6,  {Latini::None,                  0.115,  91}},   // N2: set
    {7,  {Latini::NoData,                0,      0}},    // S2
    {8,  {Latini::NoData,                0,      0}},    // S4
    {9,  {Latini::NoData,                0,      0}},    // S6
    {10, {Latini::NoData,                0,      0}},    // S8
    {11, {Latini::None,                  0.164,  239}},  // Cl2: Perry
    {12, {Latini::NoData,                0,      0}},    // H2O
    {13, {Latini::None,                  0.189,  293}},  // HCl: set
    {14, {Latini::None,                  0.402,  293}},  // HF: set
    {15, {Latini::NoData,                0,      0}},    // S
    {16, {Latini::NoData,                0,      0}},    // H2S: set
    {17, {Latini::None,                  0.218,  263}},  // SO2: Perry
    {18, {Latini::None,                  0.218,  318}},  // SO3: Perry
    {19, {Latini::None,                  0.614,  240}},  // NH3: Perry
    {20, {Latini::None,                  0,      0}},    // N2O
    {21, {Latini::None,                  0.174,  121}},  // NO: Perry
    {22, {Latini::None,                  0.145,  294}},  // NO2: VDI
    {23, {Latini::None,                  0.139,  82}},   // CO: Perry
    {24, {Latini::None,                  0.175,  218}},  // CO2: Perry
    {25, {Latini::NoData,                0,      0}},    // COS
    {26, {Latini::NoData,                0,      0}},    // CS2
    {27, {Latini::NoData,                0,      0}},    // HCN
    {28, {Latini::SaturatedHydrocarbons, 0.135,  153}},  // CH4: set
    {29, {Latini::SaturatedHydrocarbons, 0.167,  185}},  // C2H6: Perry
    {30, {Latini::Olefins,               0.188,  169}},  // C2H4: Perry
    {31, {Latini::NoData,                0,      0}},    // C2H2
    {32, {Latini::SaturatedHydrocarbons, 0.129,  231}},  // C3H8: Perry
    {33, {Latini::Olefins,               0.137,  226}},  // C3H6: Perry
    {34, {Latini::SaturatedHydrocarbons, 0.117,  273}},  // n-C4H10: Perry
    {35, {Latini::SaturatedHydrocarbons, 0.109,  261}},  // i-C4H10: Perry
    {36, {Latini::SaturatedHydrocarbons, 0.109,  309}},  // n-C5H12: Perry
    {37, {Latini::SaturatedHydrocarbons, 0.104,  342}},  // n-C6H14: Perry
    {38, {Latini::NoData,                0.0833, 1.9}},  // NaOH: set
});

/// A, B and C of lambda = A + B T + C T^2, W/(m K), for liquids of none of Latini's families.
inline constexpr auto kKernelLiquidConductivityFits = std::to_array<Row<std::array<double, 3>>>({
    {24, {0.4406, -0.0012175, 0}},  // CO2: fit Perry
});

/// Method, bound, L0, A, B and C of the dilute gas. SO3 and NO2 have their equations in TKernelCompound::Lambdaptg.
inline constexpr auto kKernelGasConductivity = std::to_array<Row<KernelGasConductivity>>({
    {1,  {Gas::PowerLaw,   1500,   1460.7,   0.68069,  2.8896e-5,   -7.8325e-9}},  // He: fit Svehla
    {2,  {Gas::PowerLaw,   1500,   164.34,   0.82745,  -0.0001456,  5.4021e-8}},   // Ar: fit Svehla
    {3,  {Gas::PowerLaw,   1500,   464.68,   0.67156,  -8.7143e-6,  5.3689e-9}},   // Ne: fit Svehla
    {4,  {Gas::PowerLaw,   1500,   1743.9,   0.71448,  -1.9969e-5,  3.6927e-8}},   // H2: fit Svehla
    {5,  {Gas::PowerLaw,   1500,   244.36,   0.87171,  -0.00011148, 4.6595e-8}},   // O2: fit Svehla
    {6,  {Gas::PowerLaw,   1126.9, 240,      0.8086,   -0.0001468,  5.092e-8}},    // N2: set
    {7,  {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // S2
    {8,  {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // S4
    {9,  {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // S6
    {10, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // S8
    {11, {Gas::PowerLaw,   727,    80.279,   1.1697,   -0.00033138, 1.692e-7}},    // Cl2: fit Perry
    {12, {Gas::PowerLaw,   1000,   172.28,   1.1202,   0.00050069,  -2.7885e-7}},  // H2O: fit Svehla
    {13, {Gas::PowerLaw,   300,    127,      1.01,     0,           0}},           // HCl: set
    {14, {Gas::Polynomial, 1670,   0.003857, 5.276e-5, 2.261e-8,    -9.841e-13}},  // HF: set
    {15, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // S
    {16, {Gas::PowerLaw,   1000,   134,      1.29,     0,           0}},           // H2S: set
    {17, {Gas::PowerLaw,   627,    84.326,   1.4086,   0.00010155,  -4.4459e-7}},  // SO2: fit Perry
    {18, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // SO3
    {19, {Gas::PowerLaw,   627,    222.33,   1.3799,   0,           0}},           // NH3: fit Perry
    {20, {Gas::PowerLaw,   1500,   152.01,   1.4515,   -0.00042353, 1.3062e-7}},   // N2O: fit Svehla
    {21, {Gas::PowerLaw,   1500,   237.59,   0.90364,  -1.8607e-5,  -4.6636e-9}},  // NO: fit Svehla
    {22, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // NO2
    {23, {Gas::PowerLaw,   1227,   231.45,   0.85338,  -0.00011882, 4.9036e-8}},   // CO: fit Perry
    {24, {Gas::PowerLaw,   1500,   146.06,   1.404,    -0.00038128, 1.1307e-7}},   // CO2: fit Svehla
    {25, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // COS
    {26, {Gas::PowerLaw,   0,      0,        0,        0,           0}},           // CS2
    {27, {Gas::PowerLaw,   400,    100.34,   1.9093,   -0.0008734,  0}},           // HCN: fit Perry
    {28, {Gas::PowerLaw,   500,    300,      1.26,     -0.000324,   1.42e-6}},     // CH4: set
    {29, {Gas::PowerLaw,   727,    183.56,   1.812,    -0.00032726, 1.6434e-7}},   // C2H6: fit Perry
    {30, {Gas::PowerLaw,   500,    180.09,   1.6639,   5.7813e-5,   0}},           // C2H4: fit Perry
    {31, {Gas::PowerLaw,   727,    192.3,    1.5436,   -0.00086127, 6.1947e-7}},   // C2H2: fit Perry
    {32, {Gas::PowerLaw,   727,    152.35,   1.8556,   -0.00024769, 1.2697e-7}},   // C3H8: fit Perry
    {33, {Gas::PowerLaw,   727,    149.62,   1.8027,   -0.00033071, 1.6994e-7}},   // C3H6: fit Perry
    {34, {Gas::PowerLaw,   727,    136.35,   1.9745,   -0.00038177, 1.6628e-7}},   // n-C4H10: fit Perry
    {35, {Gas::PowerLaw,   727,    138.66,   1.9462,   -0.00051705, 1.39e-7}},     // i-C4H10: fit Perry
    {36, {Gas::PowerLaw,   727,    128.79,   1.764,    0,           0}},           // n-C5H12: fit Perry
    {37, {Gas::PowerLaw,   727,    115.3,    1.8053,   0,           0}},           // n-C6H14: fit Perry
    {38, {Gas::PowerLaw,   1500,   1460.7,   0.68069,  2.8896e-5,   -7.8325e-9}},  // NaOH: as He
});

/// Relative collision diameter, its square, and the Schmidt number and the viscosity (uP) at 0 C. The estimates are
/// Chapman-Enskog theory with the Lennard-Jones constants of Poling, scaled to 2.9 for N2.
inline constexpr auto kKernelDiffusionConstants = std::to_array<Row<DiffusionConstants>>({
    {1,  {1.723, 2.97,  0.75,  185.5}},  // He: set
    {2,  {2.804, 7.86,  0.762, 212.4}},  // Ar: estimated
    {4,  {2.123, 4.51,  0.761, 83.2}},   // H2: estimated
    {5,  {2.797, 7.82,  0.762, 191}},    // O2: estimated
    {6,  {2.9,   8.41,  0.859, 166.3}},  // N2: set
    {7,  {5.174, 26.77, 0.772, 79}},     // S2: estimated
    {8,  {6.519, 42.5,  0.772, 70.4}},   // S4: estimated
    {9,  {7.462, 55.68, 0.772, 65.8}},   // S6: estimated
    {10, {8.213, 67.45, 0.772, 62.7}},   // S8: estimated
    {11, {4.279, 18.31, 0.752, 121.5}},  // Cl2: estimated
    {12, {3.37,  11.36, 0.771, 98.7}},   // H2O: estimated
    {13, {3.467, 12.02, 0.751, 132.7}},  // HCl: estimated
    {14, {3.231, 10.44, 0.751, 113.2}},  // HF: estimated
    {15, {4.107, 16.87, 0.772, 88.7}},   // S: estimated
    {16, {3.63,  13.18, 0.753, 117.1}},  // H2S: estimated
    {17, {4.239, 17.97, 0.751, 117.7}},  // SO2: estimated
    {18, {4.734, 22.41, 0.75,  105.5}},  // SO3: estimated
    {19, {3.409, 11.62, 0.756, 93.8}},   // NH3: estimated
    {20, {3.59,  12.89, 0.758, 136}},    // N2O: estimated
    {21, {2.856, 8.16,  0.763, 177.5}},  // NO: estimated
    {22, {4.086, 16.7,  0.751, 107.3}},  // NO2: estimated
    {23, {2.914, 8.49,  0.762, 164.6}},  // CO: estimated
    {24, {3.549, 12.6,  0.76,  139.1}},  // CO2: estimated
    {25, {4.259, 18.14, 0.751, 112.9}},  // COS: estimated
    {26, {5.042, 25.42, 0.752, 90.7}},   // CS2: estimated
    {27, {4.287, 18.38, 0.756, 74.7}},   // HCN: estimated
    {28, {3.081, 9.49,  0.757, 93.3}},   // CH4: set
    {29, {4.094, 16.76, 0.759, 86.5}},   // C2H6: estimated
    {30, {3.873, 15,    0.758, 93.3}},   // C2H4: estimated
    {31, {3.78,  14.29, 0.758, 94.4}},   // C2H2: estimated
    {32, {4.824, 23.27, 0.757, 75.4}},   // C3H8: estimated
    {33, {4.678, 21.88, 0.753, 78.3}},   // C3H6: estimated
    {34, {0,     0,     0,     68.9}},   // n-C4H10: set
    {35, {5.418, 29.35, 0.751, 68.6}},   // i-C4H10: estimated
    {36, {5.989, 35.87, 0.751, 62.6}},   // n-C5H12: estimated
    {37, {6.423, 41.25, 0.75,  59.5}},   // n-C6H14: estimated
    {38, {1.723, 2.97,  0.75,  185.5}},  // NaOH: set
});

/// D0, cm2/s, and a, b and c; estimated likewise.
inline constexpr auto kKernelSelfDiffusion = std::to_array<Row<SelfDiffusion>>({
    {1,  {1.385,   1.66,  -3e-6,     0}},         // He: set
    {2,  {0.156,   1.746, -7.42e-5,  2.56e-8}},   // Ar: estimated
    {4,  {1.22,    1.7,   -4.29e-5,  1.59e-8}},   // H2: estimated
    {5,  {0.176,   1.765, -8.66e-5,  2.95e-8}},   // O2: estimated
    {6,  {0.154,   1.753, -0.00013,  4e-8}},      // N2: set
    {7,  {0.0358,  2.009, 1.35e-5,   -2.67e-8}},  // S2: estimated
    {8,  {0.0159,  2.009, 1.35e-5,   -2.67e-8}},  // S4: estimated
    {9,  {0.00994, 2.009, 1.35e-5,   -2.67e-8}},  // S6: estimated
    {10, {0.0071,  2.009, 1.35e-5,   -2.67e-8}},  // S8: estimated
    {11, {0.0511,  1.996, -0.000187, 5.55e-8}},   // Cl2: estimated
    {12, {0.159,   2.012, 6.96e-6,   -2.45e-8}},  // H2O: estimated
    {13, {0.109,   2.011, -0.000183, 5.23e-8}},   // HCl: estimated
    {14, {0.169,   2.004, -0.000185, 5.4e-8}},    // HF: estimated
    {15, {0.0804,  2.009, 1.35e-5,   -2.67e-8}},  // S: estimated
    {16, {0.102,   1.986, -0.000188, 5.69e-8}},   // H2S: estimated
    {17, {0.0548,  2.006, -0.000184, 5.34e-8}},   // SO2: estimated
    {18, {0.0394,  2.025, -0.000175, 4.76e-8}},   // SO3: estimated
    {19, {0.163,   2.049, -0.000104, 1.62e-8}},   // NH3: estimated
    {20, {0.0914,  1.93,  -0.000179, 5.79e-8}},   // N2O: estimated
    {21, {0.174,   1.779, -9.61e-5,  3.26e-8}},   // NO: estimated
    {22, {0.0696,  2.005, -0.000185, 5.38e-8}},   // NO2: estimated
    {23, {0.173,   1.743, -7.27e-5,  2.52e-8}},   // CO: estimated
    {24, {0.0932,  1.889, -0.000162, 5.36e-8}},   // CO2: estimated
    {25, {0.0561,  2.007, -0.000184, 5.33e-8}},   // COS: estimated
    {26, {0.0355,  2.045, -0.000144, 3.26e-8}},   // CS2: estimated
    {27, {0.0819,  2.048, -9.91e-5,  1.42e-8}},   // HCN: estimated
    {28, {0.188,   1.87,  -0.00018,  0}},         // CH4: set
    {29, {0.0849,  1.912, -0.000172, 5.65e-8}},   // C2H6: estimated
    {30, {0.0983,  1.922, -0.000176, 5.74e-8}},   // C2H4: estimated
    {31, {0.107,   1.929, -0.000179, 5.79e-8}},   // C2H2: estimated
    {32, {0.0506,  1.935, -0.000181, 5.82e-8}},   // C3H8: estimated
    {33, {0.0554,  1.985, -0.000188, 5.7e-8}},    // C3H6: estimated
    {34, {0,       1.75,  0,         0}},         // n-C4H10: set
    {35, {0.0352,  2.004, -0.000185, 5.4e-8}},    // i-C4H10: estimated
    {36, {0.0259,  2.009, -0.000183, 5.27e-8}},   // n-C5H12: estimated
    {37, {0.0206,  2.032, -0.000168, 4.42e-8}},   // n-C6H14: estimated
    {38, {1.385,   1.66,  -3e-6,     0}},         // NaOH: set
});
// clang-format on

}  // namespace kalvor::data
