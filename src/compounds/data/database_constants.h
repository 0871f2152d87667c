#pragma once

// The database compounds: formulas, critical constants and formation data.
// The keys of the sources are explained in README.md beside this file.

#include <array>

#include "compounds/database/database_loading.h"
#include "compounds/database/formula.h"

namespace kalvor::data {

// clang-format off
/// ID, name, formula and CAS number. Worksheets name a compound by this text, so its spelling must stay.
inline constexpr auto kDatabaseCompounds = std::to_array<NamedFormula>({
    {55,  "n-Heptane",                    "C7H16"},   // 142-82-5
    {56,  "n-Octane",                     "C8H18"},   // 111-65-9
    {57,  "n-Nonane",                     "C9H20"},   // 111-84-2
    {58,  "n-Decane",                     "C10H22"},  // 124-18-5
    {59,  "n-Undecane",                   "C11H24"},  // 1120-21-4
    {60,  "n-Dodecane",                   "C12H26"},  // 112-40-3
    {61,  "n-Tridecane",                  "C13H28"},  // 629-50-5
    {62,  "n-Tetradecane",                "C14H30"},  // 629-59-4
    {63,  "n-Pentadecane",                "C15H32"},  // 629-62-9
    {64,  "n-Hexadecane",                 "C16H34"},  // 544-76-3
    {65,  "n-Heptadecane",                "C17H36"},  // 629-78-7
    {66,  "n-Octadecane",                 "C18H38"},  // 593-45-3
    {67,  "n-Nonadecane",                 "C19H40"},  // 629-92-5
    {68,  "n-Eicosane",                   "C20H42"},  // 112-95-8
    {69,  "i-C5H12",                      "C5H12"},   // 78-78-4
    {70,  "neo-C5H12",                    "C5H12"},   // 463-82-1
    {71,  "2-Methyl pentane",             "C6H14"},   // 107-83-5
    {72,  "3-Methyl pentane",             "C6H14"},   // 96-14-0
    {73,  "2,2-Dimethyl butane",          "C6H14"},   // 75-83-2
    {74,  "2,3 Dimethyl butane",          "C6H14"},   // 79-29-8
    {75,  "1-Butene",                     "C4H8"},    // 106-98-9
    {76,  "1-Pentene",                    "C5H10"},   // 109-67-1
    {77,  "1-Hexene",                     "C6H12"},   // 592-41-6
    {78,  "1-Heptene",                    "C7H14"},   // 592-76-7
    {79,  "1-Octene",                     "C8H16"},   // 111-66-0
    {80,  "Propadiene",                   "C3H4"},    // 463-49-0
    {81,  "1,2-Butadiene",                "C4H6"},    // 590-19-2
    {82,  "1,3-Butadiene",                "C4H6"},    // 106-99-0
    {83,  "1,2-Pentadiene",               "C5H8"},    // 591-95-7
    {84,  "1,3-Pentadiene,trans",         "C5H8"},    // 2004-70-8
    {85,  "1,4-Pentadiene",               "C5H8"},    // 591-93-5
    {86,  "2-Methyl 1,3-butadiene",       "C5H8"},    // 78-79-5
    {87,  "Methyl acetylene",             "C3H4"},    // 74-99-7
    {88,  "1-Butyne",                     "C4H6"},    // 107-00-6
    {89,  "2-Butyne",                     "C4H6"},    // 503-17-3
    {90,  "Cyclopropane",                 "C3H6"},    // 75-19-4
    {91,  "Cyclobutane",                  "C4H8"},    // 287-23-0
    {92,  "Cyclopentane",                 "C5H10"},   // 287-92-3
    {93,  "Methyl cyclopentane",          "C6H12"},   // 96-37-7
    {94,  "Ethyl cyclopentane",           "C7H14"},   // 1640-89-7
    {95,  "n-Propyl cyclopentane",        "C8H16"},   // 2040-96-2
    {96,  "1,1-Dimethyl cyclohexane",     "C8H16"},   // 590-66-9
    {97,  "1,2-Dimethyl cyclohexane-cis", "C8H16"},   // 2207-01-4
    {98,  "n-Hexyl cyclopentane",         "C11H22"},  // 4457-00-5
    {99,  "Cyclohexane",                  "C6H12"},   // 110-82-7
    {100, "Methyl cyclohexane",           "C7H14"},   // 108-87-2
    {101, "Ethyl cyclohexane",            "C8H16"},   // 1678-91-7
    {102, "n-Propyl cyclohexane",         "C9H18"},   // 1678-92-8
    {103, "n-Butyl cyclohexane",          "C10H20"},  // 1678-93-9
    {104, "1-Undecene",                   "C11H22"},  // 821-95-4
    {105, "n-Heptyl cyclopentane",        "C12H24"},  // 5617-42-5
    {106, "3-Methyl-1,2-butadiene",       "C5H8"},    // 598-25-4
    {107, "Cyclohexene",                  "C6H10"},   // 110-83-8
    {108, "C6H6",                         "C6H6"},    // 71-43-2
    {109, "C7H8",                         "C7H8"},    // 108-88-3
    {110, "Ethyl benzene",                "C8H10"},   // 100-41-4
    {111, "n-Propyl benzene",             "C9H12"},   // 103-65-1
    {112, "n-Butyl benzene",              "C10H14"},  // 104-51-8
    {113, "sec-Butyl benzene",            "C10H14"},  // 135-98-8
    {114, "tert-Butyl benzene",           "C10H14"},  // 98-06-6
    {115, "o-Xylene",                     "C8H10"},   // 95-47-6
    {116, "m-Xylene",                     "C8H10"},   // 108-38-3
    {117, "p-Xylene",                     "C8H10"},   // 106-42-3
    {118, "1,2,3-Trimethyl benzene",      "C9H12"},   // 526-73-8
    {119, "1,2,4-Trimethyl benzene",      "C9H12"},   // 95-63-6
    {120, "1,3,5-Trimethyl benzene",      "C9H12"},   // 108-67-8
    {121, "1,4-Diethyl benzene",          "C10H14"},  // 105-05-5
    {122, "1,2,3,5-Tetramethyl Benzene",  "C10H14"},  // 527-53-7
    {123, "1,2,4,5-Tetramethyl benzene",  "C10H14"},  // 95-93-2
    {124, "Styrene",                      "C8H8"},    // 100-42-5
    {125, "Isopropyl benzene",            "C9H12"},   // 98-82-8
    {126, "Diphenyl",                     "C12H10"},  // 92-52-4
    {127, "Naphtalene",                   "C10H8"},   // 91-20-3
    {128, "1-Methyl naphtalene",          "C11H10"},  // 90-12-0
    {129, "2-Methyl naphtalene",          "C11H10"},  // 91-57-6
    {130, "Dimethyl ether",               "C2H6O"},   // 115-10-6
    {131, "Diethyl ether",                "C4H10O"},  // 60-29-7
    {132, "Dipropyl ether",               "C6H14O"},  // 111-43-3
    {133, "Methyl propyl ether",          "C4H10O"},  // 557-17-5
    {134, "Tert-butyl methyl ether",      "C5H12O"},  // 1634-04-4
    {135, "Ethylene oxyde",               "C2H4O"},   // 75-21-8
    {136, "Furan",                        "C4H4O"},   // 110-00-9
    {137, "1,4-Dioxane",                  "C4H8O2"},  // 123-91-1
    {138, "Acetone",                      "C3H6O"},   // 67-64-1
    {139, "Methanol",                     "CH4O"},    // 67-56-1
    {140, "Ethanol",                      "C2H6O"},   // 64-17-5
    {141, "Glycol",                       "C2H6O2"},  // 107-21-1
    {142, "Formic_Acid",                  "CH2O2"},   // 64-18-6
    {143, "Acetic Acid",                  "C2H4O2"},  // 64-19-7
});

/// Tb and Tc, K; pc, bar; Zc; acentric factor; dipole moment, debye. The sources are those of Tb, of the critical
/// point, of the acentric factor and of the dipole moment.
inline constexpr auto kDatabaseCritical = std::to_array<Row<CriticalData>>({
    {55,  {371.58, 540.14, 27.41, 0.263, 0.35,  0}},     // set
    {56,  {398.83, 568.7,  24.9,  0.259, 0.4,   0}},     // Yaws, IUPAC, Yaws, ChemSep
    {57,  {423.97, 594.6,  22.9,  0.257, 0.444, 0}},     // Yaws, IUPAC, Yaws, ChemSep
    {58,  {447.3,  617.7,  21.1,  0.256, 0.491, 0}},     // Yaws, ChemSep, ChemSep, ChemSep
    {59,  {469.04, 638.73, 19.45, 0.24,  0.513, 0}},     // set
    {60,  {489.47, 658,    18.2,  0.251, 0.576, 0}},     // Yaws, IUPAC, Yaws, ChemSep
    {61,  {508.62, 675,    16.8,  0.246, 0.617, 0}},     // Yaws, IUPAC, Yaws, ChemSep
    {62,  {526.73, 693,    15.7,  0.244, 0.644, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {63,  {543.83, 708,    14.8,  0.243, 0.685, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {64,  {560.01, 723,    14,    0.241, 0.717, 0}},     // Yaws, IUPAC, Yaws, ChemSep
    {65,  {574.56, 736,    13.4,  0.242, 0.754, 0}},     // ChemSep, IUPAC, derived, ChemSep
    {66,  {588.3,  747,    12.9,  0.247, 0.8,   0}},     // ChemSep, IUPAC, derived, ChemSep
    {67,  {603.05, 756,    11.6,  0.224, 0.834, 0}},     // Yaws, CRC, derived, ChemSep
    {68,  {617,    767,    11.1,  0.22,  0.907, 0}},     // set
    {69,  {300.99, 460.4,  33.8,  0.27,  0.229, 0.13}},  // Yaws, IUPAC, ChemSep, CCCBDB
    {70,  {282.65, 433.8,  31.96, 0.272, 0.197, 0}},     // Yaws, IUPAC, ChemSep, CCCBDB
    {71,  {333.41, 497.7,  30.4,  0.27,  0.278, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {72,  {336.43, 504.35, 31.24, 0.267, 0.274, 0}},     // set
    {73,  {322.88, 489,    31,    0.273, 0.233, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {74,  {331.13, 500,    31.5,  0.274, 0.248, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {75,  {266.9,  419.5,  40.2,  0.278, 0.19,  0.36}},  // Yaws, IUPAC, derived, CCCBDB
    {76,  {303.11, 464.8,  35.6,  0.275, 0.237, 0.39}},  // Yaws, IUPAC, ChemSep, CCCBDB
    {77,  {336.63, 504,    32.1,  0.272, 0.289, 0.45}},  // Yaws, IUPAC, derived, ChemSep
    {78,  {366.79, 537.3,  29.2,  0.267, 0.343, 0.63}},  // Yaws, IUPAC, ChemSep, ChemSep
    {79,  {394.44, 567,    26.8,  0.266, 0.393, 0.42}},  // Yaws, IUPAC, ChemSep, ChemSep
    {80,  {238.77, 394,    52.5,  0.279, 0.137, 0}},     // ChemSep, ChemSep, derived, CCCBDB
    {81,  {284,    452,    43.6,  0.255, 0.166, 0.4}},   // Yaws, ChemSep (unreviewed), ChemSep, CCCBDB
    {82,  {268.55, 425,    43.2,  0.27,  0.195, 0}},     // CRC, IUPAC, ChemSep, ChemSep
    {83,  {318.01, 500,    38,    0.252, 0.154, 0.4}},   // Yaws, Yaws (unreviewed), Yaws, estimated
    {84,  {315.17, 500,    37.4,  0.248, 0.112, 0.58}},  // Yaws, Yaws (unreviewed), derived, CCCBDB
    {85,  {299.11, 479,    37.4,  0.285, 0.084, 0.3}},   // Yaws, Yaws (unreviewed), Yaws, estimated
    {86,  {307.21, 484,    38.5,  0.264, 0.158, 0.25}},  // Yaws, ChemSep (unreviewed), ChemSep, CCCBDB
    {87,  {249.94, 402.4,  56.3,  0.275, 0.212, 0.78}},  // Yaws, IUPAC, Yaws, CCCBDB
    {88,  {281.22, 440,    46,    0.262, 0.245, 0.78}},  // Yaws, IUPAC, ChemSep, CCCBDB
    {89,  {300.13, 473.2,  48.7,  0.274, 0.239, 0}},     // Yaws, ChemSep (unreviewed), ChemSep, CCCBDB
    {90,  {240.37, 398,    55.4,  0.271, 0.127, 0}},     // Yaws, IUPAC, Yaws, CCCBDB
    {91,  {285.66, 459.93, 49.8,  0.273, 0.187, 0}},     // Yaws, ChemSep (unreviewed), derived, ChemSep
    {92,  {322.4,  511.7,  45.1,  0.275, 0.194, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {93,  {344.96, 532.79, 37.84, 0.272, 0.23,  0}},     // Yaws, ChemSep, Yaws, ChemSep
    {94,  {376.59, 569.5,  34,    0.269, 0.27,  0}},     // ChemSep, IUPAC, ChemSep, ChemSep
    {95,  {404.11, 596,    30.2,  0.261, 0.327, 0}},     // Yaws, ChemSep (unreviewed), ChemSep, ChemSep
    {96,  {392.7,  591.15, 29.38, 0.269, 0.233, 0}},     // Yaws, ChemSep (unreviewed), Yaws, ChemSep
    {97,  {402.94, 606.15, 29.38, 0.268, 0.232, 0}},     // Yaws, ChemSep (unreviewed), Yaws, ChemSep
    {98,  {476.26, 667.67, 22.81, 0.243, 0.446, 0}},     // Yaws, Yaws (unreviewed), derived, estimated
    {99,  {353.87, 553.5,  40.73, 0.273, 0.208, 0}},     // Yaws, ChemSep, Yaws, ChemSep
    {100, {374.05, 572.1,  34.8,  0.27,  0.235, 0}},     // CRC, IUPAC, ChemSep, ChemSep
    {101, {404.95, 606.9,  32.7,  0.279, 0.293, 0}},     // Yaws, CRC, derived, ChemSep
    {102, {429.9,  630.8,  28.7,  0.268, 0.328, 0}},     // Yaws, CRC, derived, ChemSep
    {103, {454.13, 653.1,  25.7,  0.259, 0.372, 0}},     // Yaws, CRC, derived, ChemSep
    {104, {465.82, 637.8,  20.44, 0.253, 0.522, 0.54}},  // Yaws, ChemSep (unreviewed), ChemSep, ChemSep
    {105, {497.3,  679,    19.4,  0.223, 0.515, 0}},     // Yaws, Yaws (unreviewed), Yaws, estimated
    {106, {314,    490,    38.3,  0.274, 0.187, 0.55}},  // Yaws, Yaws (unreviewed), Yaws, CCCBDB
    {107, {356.12, 560.45, 44.3,  0.276, 0.219, 0.55}},  // Yaws, CRC, derived, ChemSep
    {108, {353.25, 562.6,  49.24, 0.271, 0.212, 0}},     // set
    {109, {383.78, 591.75, 41.08, 0.264, 0.264, 0.36}},  // Yaws, IUPAC, ChemSep, ChemSep
    {110, {409.35, 617.15, 36.09, 0.263, 0.304, 0.59}},  // Yaws, IUPAC, ChemSep, CCCBDB
    {111, {432.39, 638.35, 32,    0.265, 0.345, 0.37}},  // Yaws, IUPAC, ChemSep, ChemSep
    {112, {456.46, 660.5,  28.9,  0.262, 0.393, 0.37}},  // Yaws, IUPAC, ChemSep, ChemSep
    {113, {446.48, 664.54, 29.5,  0.265, 0.272, 0.39}},  // Yaws, Yaws (unreviewed), derived, ChemSep
    {114, {442.3,  648,    30,    0.264, 0.352, 0.7}},   // Yaws, CRC, derived, ChemSep
    {115, {417.58, 630.3,  37.32, 0.263, 0.312, 0.63}},  // Yaws, IUPAC, ChemSep, ChemSep
    {116, {412.27, 617,    35.41, 0.259, 0.327, 0.3}},   // Yaws, IUPAC, ChemSep, ChemSep
    {117, {411.51, 616.2,  35.11, 0.259, 0.322, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {118, {449.27, 664.4,  34.5,  0.264, 0.367, 0.56}},  // Yaws, CRC, ChemSep, ChemSep
    {119, {442.53, 649.1,  32.32, 0.261, 0.377, 0.3}},   // Yaws, ChemSep, ChemSep, ChemSep
    {120, {437.89, 637.31, 31.3,  0.257, 0.399, 0}},     // Yaws, CRC, ChemSep, ChemSep
    {121, {456.94, 657.9,  28,    0.253, 0.403, 0}},     // Yaws, CRC, ChemSep, ChemSep
    {122, {471.15, 679,    29.7,  0.254, 0.424, 0.3}},   // Yaws, Yaws (unreviewed), Yaws, estimated
    {123, {469.99, 676,    29,    0.252, 0.423, 0}},     // Yaws, CRC, ChemSep, ChemSep
    {124, {418.45, 635,    39,    0.264, 0.309, 0.13}},  // CRC, CRC, derived, ChemSep
    {125, {425.56, 631,    32,    0.258, 0.326, 0.39}},  // Yaws, CRC, ChemSep, ChemSep
    {126, {528.15, 773,    33.8,  0.261, 0.403, 0}},     // Yaws, IUPAC, Yaws, ChemSep
    {127, {491.14, 748.4,  40.5,  0.265, 0.304, 0}},     // Yaws, IUPAC, ChemSep, ChemSep
    {128, {517.83, 771,    35.6,  0.266, 0.348, 0.51}},  // Yaws, CRC, ChemSep, ChemSep
    {129, {514.26, 761,    33.7,  0.247, 0.353, 0.42}},  // Yaws, CRC, derived, ChemSep
    {130, {248.31, 400.2,  53.4,  0.27,  0.197, 1.3}},   // Yaws, IUPAC, derived, CCCBDB
    {131, {307.58, 466.7,  36.44, 0.264, 0.281, 1.15}},  // Yaws, IUPAC, ChemSep, CCCBDB
    {132, {363.23, 530.6,  30.28, 0.262, 0.369, 1.21}},  // Yaws, Yaws, Yaws, CCCBDB
    {133, {312.2,  476.2,  38,    0.27,  0.277, 1.24}},  // Yaws, CRC, ChemSep, ChemSep
    {134, {328.25, 497,    34.1,  0.276, 0.264, 1.36}},  // CRC, CRC, derived, ChemSep
    {135, {283.55, 469,    72,    0.262, 0.2,   1.89}},  // CRC, IUPAC, derived, CCCBDB
    {136, {304.5,  490.2,  53,    0.283, 0.185, 0.66}},  // Yaws, IUPAC, derived, CCCBDB
    {137, {374.47, 588,    52.1,  0.254, 0.272, 0}},     // Yaws, IUPAC, derived, ChemSep
    {138, {329.23, 508.1,  47,    0.237, 0.307, 2.88}},  // CRC, IUPAC, ChemSep, CCCBDB
    {139, {337.7,  512.6,  80.9,  0.224, 0.556, 1.7}},   // set
    {140, {351.44, 514,    61.37, 0.241, 0.645, 1.69}},  // Yaws, IUPAC, Yaws, ChemSep
    {141, {470.45, 719,    81,    0.244, 0.509, 2.41}},  // Yaws, CRC, derived, ChemSep
    {142, {373.65, 588,    58.1,  0.149, 0.317, 1.41}},  // Yaws, Yaws (unreviewed), Yaws, CCCBDB
    {143, {391.05, 590.7,  57.8,  0.201, 0.475, 1.7}},   // CRC, IUPAC, derived, CCCBDB
});

/// Combustible; enthalpy and Gibbs energy of formation of the ideal gas at 25 C and 1.01325 bar, kJ/kmol.
inline constexpr auto kDatabaseFormation = std::to_array<Row<StandardFormation>>({
    {55,  {true, -187900, 8000}},     // n-Heptane: set
    {56,  {true, -208500, 16340}},    // n-Octane: CRC; S Yaws
    {57,  {true, -228740, 24810}},    // n-Nonane: ChemSep; S Yaws
    {58,  {true, -249500, 32970}},    // n-Decane: CRC; S Yaws
    {59,  {true, -270500, 41620}},    // n-Undecane: set
    {60,  {true, -290720, 49530}},    // n-Dodecane: ChemSep; S Yaws
    {61,  {true, -311770, 57290}},    // n-Tridecane: ChemSep; S Yaws
    {62,  {true, -332440, 65520}},    // n-Tetradecane: ChemSep; S Yaws
    {63,  {true, -353110, 73770}},    // n-Pentadecane: ChemSep; S Yaws
    {64,  {true, -374170, 81630}},    // n-Hexadecane: ChemSep; S Yaws
    {65,  {true, -393900, 90810}},    // n-Heptadecane: ChemSep; S Yaws
    {66,  {true, -414600, 99030}},    // n-Octadecane: CRC; S Yaws
    {67,  {true, -435140, 107410}},   // n-Nonadecane: ChemSep; S Yaws
    {68,  {true, -456100, 117400}},   // n-Eicosane: set
    {69,  {true, -153600, -13960}},   // i-C5H12: CRC; S Yaws
    {70,  {true, -168000, -17060}},   // neo-C5H12: CRC; S Yaws
    {71,  {true, -174600, -5290}},    // 2-Methyl pentane: CRC; S Yaws
    {72,  {true, -171700, -2140}},    // 3-Methyl pentane: set
    {73,  {true, -184680, -8680}},    // 2,2-Dimethyl butane: ChemSep; S Yaws
    {74,  {true, -176800, -3100}},    // 2,3 Dimethyl butane: ChemSep; S Yaws
    {75,  {true, -500,    70300}},    // 1-Butene: ChemSep; S Yaws
    {76,  {true, -21100,  78670}},    // 1-Pentene: CRC; S Yaws
    {77,  {true, -41670,  87770}},    // 1-Hexene: ChemSep; S Yaws
    {78,  {true, -62300,  95400}},    // 1-Heptene: CRC; S Yaws
    {79,  {true, -81940,  104630}},   // 1-Octene: ChemSep; S Yaws
    {80,  {true, 190500,  200870}},   // Propadiene: CRC; S Yaws
    {81,  {true, 162300,  198730}},   // 1,2-Butadiene: CRC; S Yaws
    {82,  {true, 110000,  150530}},   // 1,3-Butadiene: CRC; S Yaws
    {83,  {true, 140700,  205100}},   // 1,2-Pentadiene: CRC; S Yaws
    {84,  {true, 76100,   146200}},   // 1,3-Pentadiene,trans: CRC; S Yaws
    {85,  {true, 105700,  170400}},   // 1,4-Pentadiene: CRC; S Yaws
    {86,  {true, 75500,   145900}},   // 2-Methyl 1,3-butadiene: CRC; S Yaws
    {87,  {true, 184900,  193870}},   // Methyl acetylene: CRC; S Yaws
    {88,  {true, 165200,  202330}},   // 1-Butyne: CRC; S Yaws
    {89,  {true, 145700,  184930}},   // 2-Butyne: CRC; S Yaws
    {90,  {true, 53300,   104330}},   // Cyclopropane: CRC; S Yaws
    {91,  {true, 27700,   111300}},   // Cyclobutane: CRC; S Yaws
    {92,  {true, -77030,  38940}},    // Cyclopentane: ChemSep; S Yaws
    {93,  {true, -106200, 36340}},    // Methyl cyclopentane: CRC; S Yaws
    {94,  {true, -126900, 44900}},    // Ethyl cyclopentane: CRC; S Yaws
    {95,  {true, -148100, 52290}},    // n-Propyl cyclopentane: ChemSep; S Yaws
    {96,  {true, -180900, 35470}},    // 1,1-Dimethyl cyclohexane: CRC; S Yaws
    {97,  {true, -172100, 41470}},    // 1,2-Dimethyl cyclohexane-cis: CRC; S Yaws
    {98,  {true, -209700, 78770}},    // n-Hexyl cyclopentane: Yaws; S Yaws
    {99,  {true, -123400, 31840}},    // Cyclohexane: CRC; S Yaws
    {100, {true, -154700, 27410}},    // Methyl cyclohexane: CRC; S Yaws
    {101, {true, -171500, 39470}},    // Ethyl cyclohexane: CRC; S Yaws
    {102, {true, -193300, 47290}},    // n-Propyl cyclohexane: ChemSep; S Yaws
    {103, {true, -213170, 56250}},    // n-Butyl cyclohexane: ChemSep; S Yaws
    {104, {true, -144900, 128310}},   // 1-Undecene: ChemSep; S Yaws
    {105, {true, -230300, 87140}},    // n-Heptyl cyclopentane: Yaws; S Yaws
    {106, {true, 129100,  197500}},   // 3-Methyl-1,2-butadiene: Yaws; S Yaws
    {107, {true, -5000,   107370}},   // Cyclohexene: CRC; S Yaws
    {108, {true, 82980,   129700}},   // C6H6: set
    {109, {true, 50170,   122170}},   // C7H8: ChemSep; S Yaws
    {110, {true, 29900,   130570}},   // Ethyl benzene: CRC; S Yaws
    {111, {true, 7900,    137930}},   // n-Propyl benzene: CRC; S Yaws
    {112, {true, -13140,  145240}},   // n-Butyl benzene: ChemSep; S Yaws
    {113, {true, -16900,  145010}},   // sec-Butyl benzene: Yaws; S Yaws
    {114, {true, -22600,  148730}},   // tert-Butyl benzene: ChemSep; S Yaws
    {115, {true, 19100,   121970}},   // o-Xylene: CRC; S Yaws
    {116, {true, 17300,   118770}},   // m-Xylene: CRC; S Yaws
    {117, {true, 18000,   121370}},   // p-Xylene: CRC; S Yaws
    {118, {true, -9500,   124840}},   // 1,2,3-Trimethyl benzene: CRC; S Yaws
    {119, {true, -13800,  117340}},   // 1,2,4-Trimethyl benzene: CRC; S Yaws
    {120, {true, -15900,  118140}},   // 1,3,5-Trimethyl benzene: CRC; S Yaws
    {121, {true, -20370,  139900}},   // 1,4-Diethyl benzene: Yaws; S Yaws
    {122, {true, -40540,  122670}},   // 1,2,3,5-Tetramethyl Benzene: ChemSep; S Yaws
    {123, {true, -44560,  120100}},   // 1,2,4,5-Tetramethyl benzene: Yaws; S Yaws
    {124, {true, 147900,  214500}},   // Styrene: CRC; S Yaws
    {125, {true, 4000,    136940}},   // Isopropyl benzene: CRC; S Yaws
    {126, {true, 182090,  280660}},   // Diphenyl: ChemSep; S Yaws
    {127, {true, 150600,  224000}},   // Naphtalene: CRC; S Yaws
    {128, {true, 116900,  217600}},   // 1-Methyl naphtalene: ChemSep; S Yaws
    {129, {true, 116100,  216010}},   // 2-Methyl naphtalene: ChemSep; S Yaws
    {130, {true, -184100, -112980}},  // Dimethyl ether: CRC; S Yaws
    {131, {true, -252100, -122150}},  // Diethyl ether: CRC; S Yaws
    {132, {true, -293000, -106110}},  // Dipropyl ether: CRC; S Yaws
    {133, {true, -238100, -111150}},  // Methyl propyl ether: CRC; S Yaws
    {134, {true, -283700, -117980}},  // Tert-butyl methyl ether: CRC; S Yaws
    {135, {true, -52600,  -13250}},   // Ethylene oxyde: CRC; S Yaws
    {136, {true, -34800,  750}},      // Furan: CRC; S Yaws
    {137, {true, -315300, -181160}},  // 1,4-Dioxane: CRC; S Yaws
    {138, {true, -217100, -152680}},  // Acetone: CRC; S Yaws
    {139, {true, -201300, -162600}},  // Methanol: set
    {140, {true, -234800, -167580}},  // Ethanol: CRC; S Yaws
    {141, {true, -389420, -298620}},  // Glycol: ATcT; S Yaws
    {142, {true, -378700, -351130}},  // Formic_Acid: CRC; S Yaws
    {143, {true, -432200, -374280}},  // Acetic Acid: CRC; S CRC
});
// clang-format on

}  // namespace kalvor::data
