#pragma once

// The kernel compounds: formulas, critical constants and formation data.
// The keys of the sources are explained in README.md beside this file.

#include <array>

#include "compounds/database/formula.h"
#include "compounds/database/kernel_data.h"

namespace kalvor::data {

// clang-format off
/// ID, name and formula.
inline constexpr auto kKernelCompounds = std::to_array<NamedFormula>({
    {1,  "He",      "He"},
    {3,  "Ne",      "Ne"},
    {2,  "Ar",      "Ar"},
    {4,  "H2",      "H2"},
    {5,  "O2",      "O2"},
    {6,  "N2",      "N2"},
    {7,  "S2",      "S2"},
    {8,  "S4",      "S4"},
    {9,  "S6",      "S6"},
    {10, "S8",      "S8"},
    {11, "Cl2",     "Cl2"},
    {12, "H2O",     "H2O"},
    {13, "HCl",     "HCl"},
    {14, "HF",      "HF"},
    {15, "S",       "S"},
    {16, "H2S",     "H2S"},
    {17, "SO2",     "SO2"},
    {18, "SO3",     "SO3"},
    {19, "NH3",     "NH3"},
    {20, "N2O",     "N2O"},
    {21, "NO",      "NO"},
    {22, "NO2",     "NO2"},
    {23, "CO",      "CO"},
    {24, "CO2",     "CO2"},
    {25, "COS",     "COS"},
    {26, "CS2",     "CS2"},
    {27, "HCN",     "HCN"},
    {28, "CH4",     "CH4"},
    {29, "C2H6",    "C2H6"},
    {30, "C2H4",    "C2H4"},
    {31, "C2H2",    "C2H2"},
    {32, "C3H8",    "C3H8"},
    {33, "C3H6",    "C3H6"},
    {34, "n-C4H10", "C4H10"},
    {35, "i-C4H10", "C4H10"},
    {36, "n-C5H12", "C5H12"},
    {37, "n-C6H14", "C6H14"},
    {38, "NaOH",    "NaOH"},
});

/// Melting, normal boiling and critical temperature, K; critical pressure, bar. The melting point is mostly the triple
/// point; CO2 and C2H2 sublime at their Tb. The sulphur species carry the values of bulk sulphur, and NaOH, which never
/// evaporates, those of helium.
inline constexpr auto kKernelFixedPoints = std::to_array<Row<FixedPoints>>({
    {1,  {0,      4.25,   5.25,    2.29}},     // He: set
    {2,  {83.81,  87.3,   150.687, 48.63}},    // Ar: NIST
    {3,  {24.56,  27.1,   44.4,    26.616}},   // Ne: NIST
    {4,  {13.96,  20.37,  33.145,  12.964}},   // H2: NIST
    {5,  {54.36,  90.19,  154.581, 50.43}},    // O2: NIST
    {6,  {63.3,   77.35,  126.15,  33.94}},    // N2: set
    {7,  {388.4,  717.8,  1314,    207}},      // S2: estimated
    {8,  {388.4,  717.8,  1314,    207}},      // S4: estimated
    {9,  {388.4,  717.8,  1314,    207}},      // S6: estimated
    {10, {388.4,  717.8,  1314,    207}},      // S8: estimated
    {11, {172.17, 239.2,  416.865, 76.424}},   // Cl2: NIST
    {12, {273.2,  373.15, 647.096, 220.64}},   // H2O: set
    {13, {159.07, 188.17, 324.68,  83.135}},   // HCl: NIST
    {14, {190,    293,    461,     64.8}},     // HF: RPP
    {15, {388.4,  717.8,  1314,    207}},      // S: estimated
    {16, {187.7,  212.85, 373.1,   90}},       // H2S: NIST
    {17, {197.7,  263.14, 430.64,  78.866}},   // SO2: NIST
    {18, {290,    318,    491,     82.1}},     // SO3: RPP
    {19, {195.49, 239.83, 405.56,  113.634}},  // NH3: NIST
    {20, {182.33, 184.68, 309.52,  72.45}},    // N2O: NIST
    {21, {109.5,  121.4,  180,     64.8}},     // NO: RPP
    {22, {261.9,  294.3,  431,     101}},      // NO2: RPP
    {23, {68.16,  81.64,  132.86,  34.94}},    // CO: NIST
    {24, {216.6,  194.65, 304.15,  73.76}},    // CO2: set
    {25, {134.3,  222.99, 378.77,  63.7}},     // COS: NIST
    {26, {161.3,  319,    552,     79}},       // CS2: RPP
    {27, {259.9,  298.9,  456.7,   53.9}},     // HCN: RPP
    {28, {90.7,   111.66, 190.63,  46.17}},    // CH4: set
    {29, {90.37,  184.57, 305.322, 48.722}},   // C2H6: NIST
    {30, {103.99, 169.38, 282.35,  50.418}},   // C2H4: NIST
    {31, {191.75, 188.4,  308.3,   61.4}},     // C2H2: RPP+NIST
    {32, {85.53,  231.04, 369.89,  42.512}},   // C3H8: NIST
    {33, {87.95,  225.53, 364.211, 45.55}},    // C3H6: NIST
    {34, {134.9,  272.66, 425.125, 37.96}},    // n-C4H10: NIST
    {35, {113.73, 261.4,  407.81,  36.29}},    // i-C4H10: NIST
    {36, {143.47, 309.21, 469.7,   33.675}},   // n-C5H12: NIST
    {37, {177.83, 341.87, 507.82,  30.441}},   // n-C6H14: NIST
    {38, {0,      4.25,   5.25,    2.29}},     // NaOH: set
});

/// Critical volume, cm3/mol; Zc; acentric factor; dipole moment, debye.
inline constexpr auto kKernelMolecularConstants = std::to_array<Row<MolecularConstants>>({
    {1,  {57.3,  0.301, -0.365,  0}},    // He: set
    {2,  {74.6,  0.29,  -0.0022, 0}},    // Ar: NIST+RPP
    {3,  {41.5,  0.299, -0.0355, 0}},    // Ne: NIST+RPP
    {4,  {64.5,  0.303, -0.219,  0}},    // H2: NIST+RPP
    {5,  {73.4,  0.288, 0.0222,  0}},    // O2: NIST+RPP
    {6,  {89.5,  0.29,  0.045,   0}},    // N2: set
    {7,  {146.7, 0.278, 0.164,   0}},    // S2: estimated
    {8,  {146.7, 0.278, 0.164,   0}},    // S4: estimated
    {9,  {146.7, 0.278, 0.164,   0}},    // S6: estimated
    {10, {146.7, 0.278, 0.164,   0}},    // S8: estimated
    {11, {124.1, 0.274, 0.07,    0}},    // Cl2: NIST+RPP
    {12, {56,    0.229, 0.348,   1.8}},  // H2O: set
    {13, {84.2,  0.259, 0.129,   1.1}},  // HCl: NIST+RPP
    {14, {69.2,  0.117, 0.329,   1.9}},  // HF: RPP
    {15, {146.7, 0.278, 0.164,   0}},    // S: estimated
    {16, {98.1,  0.285, 0.1005,  0.9}},  // H2S: NIST+RPP
    {17, {123.8, 0.273, 0.256,   1.6}},  // SO2: NIST+RPP
    {18, {127.3, 0.256, 0.481,   0}},    // SO3: RPP
    {19, {73,    0.246, 0.256,   1.5}},  // NH3: NIST+RPP
    {20, {97.4,  0.274, 0.162,   0.2}},  // N2O: NIST+RPP
    {21, {57.7,  0.25,  0.588,   0.2}},  // NO: RPP
    {22, {82.5,  0.233, 0.834,   0.4}},  // NO2: RPP+Yaws
    {23, {92.2,  0.292, 0.0497,  0.1}},  // CO: NIST+RPP
    {24, {94,    0.274, 0.231,   0}},    // CO2: set
    {25, {135,   0.273, 0.0978,  0.7}},  // COS: NIST+RPP
    {26, {160,   0.275, 0.109,   0}},    // CS2: RPP
    {27, {138.8, 0.197, 0.388,   3}},    // HCN: RPP
    {28, {99,    0.288, 0.01,    0}},    // CH4: set
    {29, {145.8, 0.28,  0.0995,  0}},    // C2H6: NIST+RPP
    {30, {130.9, 0.281, 0.0866,  0}},    // C2H4: NIST+RPP
    {31, {112.7, 0.27,  0.19,    0}},    // C2H2: RPP
    {32, {200,   0.276, 0.1521,  0}},    // C3H8: NIST+RPP
    {33, {183.3, 0.276, 0.146,   0.4}},  // C3H6: NIST+RPP
    {34, {254.9, 0.274, 0.201,   0}},    // n-C4H10: NIST+RPP
    {35, {257.7, 0.276, 0.184,   0.1}},  // i-C4H10: NIST+RPP
    {36, {311.5, 0.269, 0.251,   0}},    // n-C5H12: NIST+RPP
    {37, {369.5, 0.266, 0.3,     0}},    // n-C6H14: NIST+RPP
});

/// Volume of the liquid near its boiling point or at 0 to 20 C, m3/kmol; for NaOH that of the solid.
inline constexpr auto kKernelLiquidVolumes = std::to_array<Row<double>>({
    {1,  0.02},    // He: set
    {2,  0.0291},  // Ar: RPP
    {3,  0.0168},  // Ne: RPP
    {4,  0.0284},  // H2: RPP
    {5,  0.0278},  // O2: RPP
    {6,  0.0324},  // N2: set
    {7,  0.0356},  // S2: estimated
    {8,  0.0713},  // S4: estimated
    {9,  0.107},   // S6: estimated
    {10, 0.143},   // S8: estimated
    {11, 0.0454},  // Cl2: RPP
    {12, 0.018},   // H2O: set
    {13, 0.0306},  // HCl: RPP
    {14, 0.0207},  // HF: RPP
    {15, 0.0178},  // S: estimated
    {16, 0.0343},  // H2S: RPP
    {17, 0.044},   // SO2: RPP
    {18, 0.045},   // SO3: RPP
    {19, 0.0267},  // NH3: RPP
    {20, 0.0359},  // N2O: RPP
    {21, 0.0234},  // NO: RPP
    {22, 0.0317},  // NO2: RPP
    {23, 0.0349},  // CO: RPP
    {24, 0.055},   // CO2: set
    {25, 0.0472},  // COS: RPP
    {26, 0.0589},  // CS2: RPP
    {27, 0.0393},  // HCN: RPP
    {28, 0.052},   // CH4: set
    {29, 0.0549},  // C2H6: RPP
    {30, 0.0486},  // C2H4: RPP
    {31, 0.0423},  // C2H2: RPP
    {32, 0.0758},  // C3H8: RPP
    {33, 0.0688},  // C3H6: RPP
    {34, 0.1},     // n-C4H10: RPP
    {35, 0.104},   // i-C4H10: RPP
    {36, 0.115},   // n-C5H12: RPP
    {37, 0.131},   // n-C6H14: RPP
    {38, 0.0188},  // NaOH: set
});

/// Combustible; Hf, kJ/kmol, and Sf, kJ/(kmol K), of the ideal gas at 25 C; their reference corrections. Those of a
/// combustible compound are replaced by CalcHeatingValues.
inline constexpr auto kKernelFormation = std::to_array<Row<FormationData>>({
    {1,  {false, 0,       0,       519.8,     1.82069}},    // He: set
    {2,  {false, 0,       0,       519.8,     1.82069}},    // Ar: set
    {3,  {false, 0,       0,       519.8,     1.82069}},    // Ne: set
    {4,  {true,  0,       0,       0,         0}},          // H2: set
    {5,  {false, 0,       0,       732.8,     2.56691}},    // O2: set
    {6,  {false, 0,       0,       727.8,     2.54966}},    // N2: set
    {7,  {true,  129100,  164.34,  0,         0}},          // S2: set
    {8,  {true,  146771,  183.105, 0,         0}},          // S4: set
    {9,  {true,  103422,  162.82,  0,         0}},          // S6: set
    {10, {true,  101900,  174.86,  0,         0}},          // S8: set
    {11, {false, 0,       0,       -101292.2, -183.0965}},  // Cl2: corrections from 2 HCl - H2
    {12, {false, -241830, -44.45,  287734.8,  169.3209}},   // H2O: set
    {13, {false, -92310,  10.08,   93038.1,   -7.52954}},   // HCl: set
    {14, {false, -273300, 7.043,   274028.5,  -4.4909}},    // HF: set
    {15, {true,  222100,  135.92,  297152.1,  -10.33748}},  // S: set
    {16, {true,  -20670,  43.02,   584520.5,  158.24356}},  // H2S: set
    {17, {false, -296900, 11.22,   297884.9,  -7.77057}},   // SO2: set
    {18, {false, -395200, -83.38,  298251.3,  -6.48711}},   // SO3: set
    {19, {true,  -46190,  -99.06,  0,         0}},          // NH3: set; Sf NASA
    {20, {false, 81550,   -74,     1094.2,    3.83312}},    // N2O: set
    {21, {false, 90370,   12.37,   730.3,     2.55829}},    // NO: set
    {22, {false, 33320,   -61,     1096.7,    3.84174}},    // NO2: set
    {23, {true,  -110500, 89.14,   0,         0}},          // CO: set
    {24, {false, -393500, 2.87,    394413.9,  0.33068}},    // CO2: set
    {25, {true,  -137200, 91.38,   0,         0}},          // COS: set
    {26, {true,  115300,  168.3,   0,         0}},          // CS2: set
    {27, {true,  129700,  34.94,   0,         0}},          // HCN: set
    {28, {true,  -74850,  -80.73,  0,         0}},          // CH4: set
    {29, {true,  -84670,  -174.7,  0,         0}},          // C2H6: set
    {30, {true,  52280,   -53.21,  0,         0}},          // C2H4: set
    {31, {true,  226700,  58.75,   0,         0}},          // C2H2: set
    {32, {true,  -103800, -269.7,  0,         0}},          // C3H8: set
    {33, {true,  20410,   -142.1,  0,         0}},          // C3H6: set
    {34, {true,  -124730, -365.9,  0,         0}},          // n-C4H10: set
    {35, {true,  -131600, -381.3,  0,         0}},          // i-C4H10: set
    {36, {true,  -146400, -463.8,  0,         0}},          // n-C5H12: set
    {37, {true,  -167300, -560.3,  0,         0}},          // n-C6H14: set; Sf NASA
    {38, {false, -426800, -159.49, 479874.3,  156.524}},    // NaOH: set
});

/// Heat of vaporisation at the normal boiling point, kJ/kmol, and two constants of the liquid.
inline constexpr auto kKernelVaporisation = std::to_array<Row<VaporisationData>>({
    {2, {6350.46, 0.00387, 14855}},  // Ar: set
    {5, {6848,    0.00376, 15639}},  // O2: set
    {6, {5632.02, 0.00486, 12398}},  // N2: set
});
// clang-format on

}  // namespace kalvor::data
