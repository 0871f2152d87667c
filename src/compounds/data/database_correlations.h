#pragma once

// The database compounds: ideal-gas heat capacity and vapour pressure.
// The keys of the sources are explained in README.md beside this file.

#include <array>

#include "compounds/database/database_loading.h"

namespace kalvor::data {

using Vp = VapourPressureType;

// clang-format off
/// A to D of cp = A + B T + C T^2 + D T^3, kJ/(kmol K). The fits span 260 to 1500 K; for IDs 128, 129, 132 and 133 they
/// are extrapolated above 1000 K.
inline constexpr auto kDatabaseHeatCapacity = std::to_array<Row<CubicHeatCapacity>>({
    {55,  {-5.146,     0.6762,   -3.651e-4,   7.658e-8}},    // n-Heptane: set
    {56,  {-14.778,    0.807682, -4.60666e-4, 1.00165e-7}},  // n-Octane: fit TRC
    {57,  {-18.9705,   0.918724, -5.37086e-4, 1.19811e-7}},  // n-Nonane: fit TRC
    {58,  {-22.9007,   1.02762,  -6.08316e-4, 1.36498e-7}},  // n-Decane: fit TRC
    {59,  {-8.395,     1.054,    -5.799e-4,   1.237e-7}},    // n-Undecane: set
    {60,  {1.05516,    1.10132,  -5.73076e-4, 1.12057e-7}},  // n-Dodecane: fit ChemSep
    {61,  {-13.3542,   1.25837,  -7.07173e-4, 1.54168e-7}},  // n-Tridecane: fit ChemSep
    {62,  {-16.1189,   1.36345,  -7.75965e-4, 1.7199e-7}},   // n-Tetradecane: fit ChemSep
    {63,  {-18.1118,   1.46426,  -8.38129e-4, 1.87155e-7}},  // n-Pentadecane: fit ChemSep
    {64,  {-19.9576,   1.56404,  -9.00192e-4, 2.02405e-7}},  // n-Hexadecane: fit ChemSep
    {65,  {-23.5128,   1.66909,  -9.66241e-4, 2.18685e-7}},  // n-Heptadecane: fit ChemSep
    {66,  {-17.1021,   1.7231,   -9.66502e-4, 2.10468e-7}},  // n-Octadecane: fit ChemSep
    {67,  {-21.0837,   1.83808,  -1.04784e-3, 2.32643e-7}},  // n-Nonadecane: fit ChemSep
    {68,  {-22.38,     1.939,    -1.117e-3,   2.528e-7}},    // n-Eicosane: set
    {69,  {-6.97762,   0.491239, -2.46132e-4, 4.82471e-8}},  // i-C5H12: fit TRC
    {70,  {-5.73932,   0.489747, -2.31473e-4, 4.52715e-8}},  // neo-C5H12: fit TRC
    {71,  {-15.3937,   0.62746,  -3.55425e-4, 8.06543e-8}},  // 2-Methyl pentane: fit TRC
    {72,  {-2.386,     0.569,    -2.87e-4,    5.033e-8}},    // 3-Methyl pentane: set
    {73,  {-12.3036,   0.600008, -3.00636e-4, 6.11155e-8}},  // 2,2-Dimethyl butane: fit TRC
    {74,  {-19.1168,   0.627638, -3.44575e-4, 7.68227e-8}},  // 2,3 Dimethyl butane: fit TRC
    {75,  {0.0546401,  0.336066, -1.74582e-4, 3.47814e-8}},  // 1-Butene: fit TRC
    {76,  {-4.85138,   0.450052, -2.53635e-4, 5.50651e-8}},  // 1-Pentene: fit TRC
    {77,  {-9.02926,   0.560693, -3.28276e-4, 7.36204e-8}},  // 1-Hexene: fit TRC
    {78,  {-13.242,    0.671419, -4.02912e-4, 9.21393e-8}},  // 1-Heptene: fit TRC
    {79,  {-17.8278,   0.784221, -4.79783e-4, 1.114e-7}},    // 1-Octene: fit TRC
    {80,  {9.13842,    0.202266, -1.25428e-4, 3.09936e-8}},  // Propadiene: fit TRC
    {81,  {11.8037,    0.265867, -1.38424e-4, 2.76189e-8}},  // 1,2-Butadiene: fit TRC
    {82,  {-14.702,    0.393809, -2.80556e-4, 7.50145e-8}},  // 1,3-Butadiene: fit TRC
    {83,  {2.97468,    0.390052, -2.20049e-4, 4.84561e-8}},  // 1,2-Pentadiene: fit TRC
    {84,  {0.0924733,  0.394123, -2.22083e-4, 4.86176e-8}},  // 1,3-Pentadiene,trans: fit TRC
    {85,  {-7.8483,    0.426133, -2.51437e-4, 5.76408e-8}},  // 1,4-Pentadiene: fit TRC
    {86,  {-0.205817,  0.415991, -2.54555e-4, 6.12155e-8}},  // 2-Methyl 1,3-butadiene: fit TRC
    {87,  {17.2823,    0.172096, -9.42436e-5, 2.0759e-8}},   // Methyl acetylene: fit TRC
    {88,  {10.8471,    0.282448, -1.64848e-4, 3.84025e-8}},  // 1-Butyne: fit TRC
    {89,  {17.1823,    0.232291, -9.89572e-5, 1.4237e-8}},   // 2-Butyne: fit TRC
    {90,  {-23.9681,   0.321889, -1.97673e-4, 4.71389e-8}},  // Cyclopropane: fit TRC
    {91,  {-33.0592,   0.412363, -2.30164e-4, 4.89062e-8}},  // Cyclobutane: fit TRC
    {92,  {-50.0567,   0.525281, -2.80507e-4, 5.51487e-8}},  // Cyclopentane: fit TRC
    {93,  {-46.6903,   0.615691, -3.26477e-4, 6.20346e-8}},  // Methyl cyclopentane: fit TRC
    {94,  {-47.5375,   0.7193,   -3.93725e-4, 7.90564e-8}},  // Ethyl cyclopentane: fit TRC
    {95,  {-43.2611,   0.805396, -4.41906e-4, 8.94332e-8}},  // n-Propyl cyclopentane: fit TRC
    {96,  {-58.1832,   0.865327, -4.90982e-4, 1.03757e-7}},  // 1,1-Dimethyl cyclohexane: fit TRC
    {97,  {-61.4995,   0.839941, -4.44244e-4, 8.35126e-8}},  // 1,2-Dimethyl cyclohexane-cis: fit TRC
    {98,  {-32.107,    1.06943,  -5.92255e-4, 1.22323e-7}},  // n-Hexyl cyclopentane: fit TRC
    {99,  {-58.8437,   0.646166, -3.26035e-4, 5.52276e-8}},  // Cyclohexane: fit TRC
    {100, {-54.7088,   0.76181,  -4.35665e-4, 9.37225e-8}},  // Methyl cyclohexane: fit TRC
    {101, {-47.0829,   0.843059, -4.81008e-4, 1.03222e-7}},  // Ethyl cyclohexane: fit TRC
    {102, {-49.5723,   0.946071, -5.44841e-4, 1.17047e-7}},  // n-Propyl cyclohexane: fit TRC
    {103, {-52.1701,   1.04874,  -6.0795e-4,  1.30661e-7}},  // n-Butyl cyclohexane: fit TRC
    {104, {-30.1303,   1.11459,  -7.01969e-4, 1.66452e-7}},  // 1-Undecene: fit TRC
    {105, {-28.8735,   1.15937,  -6.44303e-4, 1.33761e-7}},  // n-Heptyl cyclopentane: fit TRC
    {106, {18.554,     0.340158, -1.76532e-4, 3.57446e-8}},  // 3-Methyl-1,2-butadiene: fit TRC
    {107, {-46.5325,   0.594692, -3.51922e-4, 7.96899e-8}},  // Cyclohexene: fit TRC
    {108, {-33.92,     0.4739,   -3.017e-4,   7.13e-8}},     // C6H6: set
    {109, {-38.8543,   0.58154,  -3.71992e-4, 9.07218e-8}},  // C7H8: fit TRC
    {110, {-39.7709,   0.68013,  -4.28935e-4, 1.02957e-7}},  // Ethyl benzene: fit TRC
    {111, {-38.3905,   0.776585, -4.9185e-4,  1.18102e-7}},  // n-Propyl benzene: fit TRC
    {112, {-40.022,    0.862384, -5.20562e-4, 1.19646e-7}},  // n-Butyl benzene: fit TRC
    {113, {-25.493,    0.808767, -4.66835e-4, 1.00318e-7}},  // sec-Butyl benzene: fit ChemSep
    {114, {-40.5524,   0.882388, -5.45155e-4, 1.24736e-7}},  // tert-Butyl benzene: fit ChemSep
    {115, {-12.447,    0.573992, -3.14948e-4, 6.50615e-8}},  // o-Xylene: fit TRC
    {116, {-29.794,    0.622802, -3.60945e-4, 7.8913e-8}},   // m-Xylene: fit TRC
    {117, {-33.6171,   0.643011, -3.84254e-4, 8.68858e-8}},  // p-Xylene: fit TRC
    {118, {-26.5278,   0.734728, -4.51944e-4, 1.07668e-7}},  // 1,2,3-Trimethyl benzene: fit TRC
    {119, {-30.4016,   0.719421, -4.11103e-4, 8.82677e-8}},  // 1,2,4-Trimethyl benzene: fit TRC
    {120, {-24.5857,   0.683097, -3.74663e-4, 7.72639e-8}},  // 1,3,5-Trimethyl benzene: fit TRC
    {121, {-21.5259,   0.789861, -4.45108e-4, 9.26826e-8}},  // 1,4-Diethyl benzene: fit ChemSep
    {122, {-0.0818823, 0.72488,  -3.92638e-4, 8.12668e-8}},  // 1,2,3,5-Tetramethyl Benzene: fit ChemSep
    {123, {7.64773,    0.691482, -3.50413e-4, 6.56309e-8}},  // 1,2,4,5-Tetramethyl benzene: fit ChemSep
    {124, {-28.455,    0.621275, -4.12368e-4, 1.04116e-7}},  // Styrene: fit ChemSep
    {125, {-43.849,    0.845596, -5.90099e-4, 1.57328e-7}},  // Isopropyl benzene: fit TRC
    {126, {-65.6544,   0.956959, -6.60255e-4, 1.70754e-7}},  // Diphenyl: fit TRC
    {127, {-62.5503,   0.807504, -5.62228e-4, 1.46439e-7}},  // Naphtalene: fit TRC
    {128, {-49.0938,   0.856906, -5.65438e-4, 1.39365e-7}},  // 1-Methyl naphtalene: fit TRC
    {129, {-42.0613,   0.824887, -5.30442e-4, 1.27975e-7}},  // 2-Methyl naphtalene: fit TRC
    {130, {18.7652,    0.174599, -6.09469e-5, 4.5251e-9}},   // Dimethyl ether: fit TRC
    {131, {34.1304,    0.320941, -1.2117e-4,  1.22369e-8}},  // Diethyl ether: fit TRC
    {132, {17.1185,    0.547592, -2.62545e-4, 4.64017e-8}},  // Dipropyl ether: fit TRC
    {133, {17.9934,    0.362377, -1.59986e-4, 2.49283e-8}},  // Methyl propyl ether: fit TRC
    {134, {9.46964,    0.470592, -2.22766e-4, 3.79977e-8}},  // Tert-butyl methyl ether: fit ChemSep
    {135, {-8.45789,   0.225467, -1.30741e-4, 2.89516e-8}},  // Ethylene oxyde: fit TRC
    {136, {-29.4809,   0.396952, -2.84899e-4, 7.60766e-8}},  // Furan: fit TRC
    {137, {-34.2716,   0.505347, -2.90404e-4, 6.2773e-8}},   // 1,4-Dioxane: fit TRC
    {138, {10.5835,    0.246404, -1.13064e-4, 1.83894e-8}},  // Acetone: fit TRC
    {139, {21.15,      0.07092,  2.587e-5,    -2.852e-8}},   // Methanol: set
    {140, {4.93882,    0.237161, -1.2426e-4,  2.50522e-8}},  // Ethanol: fit TRC
    {141, {13.5201,    0.252927, -1.35053e-4, 2.72609e-8}},  // Glycol: fit ChemSep
    {142, {13.0213,    0.125498, -5.5674e-5,  6.65031e-9}},  // Formic_Acid: fit TRC
    {143, {2.01647,    0.242923, -1.31246e-4, 2.56296e-8}},  // Acetic Acid: fit TRC
});

/// Type and coefficients A to D; range, K.
inline constexpr auto kDatabaseVapourPressure = std::to_array<VapourPressureRow>({
    {55,  {Vp::Wagner,        -7.67468, 1.37068,  -3.5362,  -3.20243},  {240, kUpToCritical}},  // set
    {56,  {Vp::Wagner,        -8.00818, 1.61344,  -4.30628, -2.27984},  {256, kUpToCritical}},  // fit Poling
    {57,  {Vp::Wagner,        -8.2824,  1.76438,  -4.92843, -1.97649},  {274, kUpToCritical}},  // fit Poling
    {58,  {Vp::Wagner,        -8.56523, 1.97756,  -5.81971, -0.299824}, {368, kUpToCritical}},  // McGarry
    {59,  {Vp::FrostKalkwarf, 73.501,   9305.8,   -8.729,   8813},      {350, kUpToCritical}},  // set
    {60,  {Vp::Wagner,        -8.97049, 1.99926,  -6.53574, -1.41788},  {321, kUpToCritical}},  // fit Poling
    {61,  {Vp::Wagner,        -9.00528, 1.63793,  -6.44165, -2.55965},  {335, kUpToCritical}},  // fit Poling
    {62,  {Vp::Wagner,        -8.66169, 0.59219,  -5.35149, -5.7727},   {349, kUpToCritical}},  // fit Poling
    {63,  {Vp::Wagner,        -8.93979, 0.80044,  -6.03412, -5.37925},  {361, kUpToCritical}},  // fit Poling
    {64,  {Vp::Wagner,        -8.77254, 0.04279,  -5.16739, -8.65954},  {374, kUpToCritical}},  // fit Poling
    {65,  {Vp::Wagner,        -9.02052, 0.23354,  -5.68542, -8.48908},  {385, kUpToCritical}},  // fit Poling
    {66,  {Vp::Wagner,        -9.63632, 1.17582,  -7.40335, -5.26915},  {395, kUpToCritical}},  // fit Poling
    {67,  {Vp::Antoine,       9.53316,  4450.436, -135.55,  0},         {462, 639}},            // LB
    {68,  {Vp::Antoine,       9.8483,   4680.46,  -141.1,   0},         {471, 652}},            // set
    {69,  {Vp::Wagner,        -7.12727, 1.38996,  -2.54302, -2.45657},  {220, kUpToCritical}},  // McGarry
    {70,  {Vp::Wagner,        -6.89153, 1.25019,  -2.28233, -4.74891},  {260, kUpToCritical}},  // McGarry
    {71,  {Vp::Wagner,        -7.46115, 1.70192,  -3.83374, 0.44567},   {209, kUpToCritical}},  // fit Perry
    {72,  {Vp::Wagner,        -7.27084, 1.26113,  -2.81741, -2.17642},  {235, kUpToCritical}},  // set
    {73,  {Vp::Wagner,        -7.25933, 1.69602,  -3.18124, -0.805183}, {225, kUpToCritical}},  // McGarry
    {74,  {Vp::Wagner,        -7.26214, 1.49839,  -2.94364, -2.0311},   {207, kUpToCritical}},  // fit Perry
    {75,  {Vp::Wagner,        -6.88204, 1.27051,  -2.26284, -2.61632},  {170, kUpToCritical}},  // McGarry
    {76,  {Vp::Wagner,        -7.18153, 1.43557,  -2.71344, -1.89494},  {190, kUpToCritical}},  // fit McGarry
    {77,  {Vp::Wagner,        -7.50093, 1.63417,  -3.55664, 0.44932},   {211, kUpToCritical}},  // fit Perry
    {78,  {Vp::Wagner,        -8.5225,  3.31524,  -5.74648, 0.94},      {233, kUpToCritical}},  // fit Perry
    {79,  {Vp::Wagner,        -9.07189, 4.03457,  -7.01913, 1.45144},   {253, kUpToCritical}},  // fit Perry
    {80,  {Vp::Wagner,        -8.21106, 4.59901,  -4.52045, -4.6409},   {151, kUpToCritical}},  // fit VDI
    {81,  {Vp::Wagner,        -5.99478, -0.2145,  -1.6945,  0.06136},   {177, kUpToCritical}},  // fit Perry
    {82,  {Vp::Wagner,        -7.12563, 1.73913,  -2.70805, -1.68376},  {197, kUpToCritical}},  // McGarry
    {83,  {Vp::Wagner,        -5.84957, -0.1845,  -2.75094, -0.9548},   {201, kUpToCritical}},  // fit VDI
    {84,  {Vp::Antoine,       9.3356,   2561.073, -40.44,   0},         {250, 330}},            // LB
    {85,  {Vp::Wagner,        -5.24425, -0.62315, -2.62395, -0.38299},  {188, kUpToCritical}},  // fit VDI
    {86,  {Vp::Wagner,        -6.59262, 1.2893,   -3.89168, 1.70215},   {257, kUpToCritical}},  // McGarry
    {87,  {Vp::Wagner,        -7.4386,  2.62026,  -5.76535, 7.55261},   {178, kUpToCritical}},  // McGarry
    {88,  {Vp::Wagner,        -7.07557, 1.15581,  -2.78346, -2.2581},   {179, kUpToCritical}},  // fit Perry
    {89,  {Vp::Wagner,        -6.82947, 0.6656,   -2.04176, -2.551},    {241, kUpToCritical}},  // fit Perry
    {90,  {Vp::Wagner,        -6.79373, 1.79891,  -2.82708, 0.55074},   {148, kUpToCritical}},  // fit Perry
    {91,  {Vp::Wagner,        -7.40011, 2.37997,  -3.12269, -0.3431},   {213, kUpToCritical}},  // McGarry
    {92,  {Vp::Wagner,        -6.51809, 0.384422, -1.11706, -4.50275},  {289, kUpToCritical}},  // McGarry
    {93,  {Vp::Wagner,        -7.15937, 1.48017,  -2.92482, -1.98377},  {288, kUpToCritical}},  // McGarry
    {94,  {Vp::Wagner,        -7.68089, 2.28014,  -4.40365, 0.543381},  {302, kUpToCritical}},  // McGarry
    {95,  {Vp::Wagner,        -7.53597, 1.22191,  -2.83811, -4.54},     {258, kUpToCritical}},  // fit VDI
    {96,  {Vp::Wagner,        -6.85043, 0.91361,  -2.9526,  -2.26585},  {246, kUpToCritical}},  // fit Perry
    {97,  {Vp::Wagner,        -6.64567, 0.54246,  -2.9717,  -1.96872},  {254, kUpToCritical}},  // fit Perry
    {98,  {Vp::Antoine,       9.39386,  3702.557, -81.55,   0},         {360, 507}},            // LB
    {99,  {Vp::Wagner,        -6.96009, 1.31328,  -2.75683, -2.45491},  {293, kUpToCritical}},  // McGarry
    {100, {Vp::Wagner,        -7.01915, 1.09615,  -2.37009, -3.37562},  {299, kUpToCritical}},  // McGarry
    {101, {Vp::Antoine,       9.14172,  3153.183, -59.55,   0},         {301, 433}},            // LB
    {102, {Vp::Antoine,       9.24792,  3369.58,  -64.985,  0},         {321, 459}},            // LB
    {103, {Vp::Antoine,       9.29945,  3547.662, -72.06,   0},         {340, 484}},            // LB
    {104, {Vp::Wagner,        -8.55111, 1.53439,  -5.2909,  -0.34524},  {303, kUpToCritical}},  // fit ChemSep
    {105, {Vp::Antoine,       9.43876,  3850.383, -88.75,   0},         {377, 529}},            // LB
    {106, {Vp::Wagner,        -6.20443, 0.1111,   -2.58529, -1.31639},  {198, kUpToCritical}},  // fit Perry
    {107, {Vp::Wagner,        -7.16535, 1.57954,  -2.67086, -2.8569},   {286, kUpToCritical}},  // fit Poling
    {108, {Vp::Wagner,        -6.98273, 1.33213,  -2.62863, -3.33399},  {288, kUpToCritical}},  // set
    {109, {Vp::Wagner,        -7.28607, 1.38091,  -2.83433, -2.79168},  {309, kUpToCritical}},  // McGarry
    {110, {Vp::Wagner,        -7.52265, 1.50252,  -3.31709, -2.6971},   {261, kUpToCritical}},  // fit Poling
    {111, {Vp::Wagner,        -7.92198, 1.97403,  -4.27504, -1.28568},  {349, kUpToCritical}},  // McGarry
    {112, {Vp::Wagner,        -7.94281, 1.46318,  -3.79149, -3.14791},  {294, kUpToCritical}},  // fit Perry
    {113, {Vp::Antoine,       9.39853,  3556.688, -67.48,   0},         {335, 476}},            // LB
    {114, {Vp::Antoine,       9.32379,  3471.377, -69.42,   0},         {332, 472}},            // LB
    {115, {Vp::Wagner,        -7.53357, 1.40968,  -3.10985, -2.85992},  {337, kUpToCritical}},  // McGarry
    {116, {Vp::Wagner,        -7.59222, 1.39441,  -3.22746, -2.40376},  {332, kUpToCritical}},  // McGarry
    {117, {Vp::Wagner,        -7.63495, 1.50724,  -3.19678, -2.7871},   {331, kUpToCritical}},  // McGarry
    {118, {Vp::Wagner,        -8.44191, 2.92198,  -5.66712, 2.28086},   {363, kUpToCritical}},  // McGarry
    {119, {Vp::Wagner,        -8.50002, 2.98227,  -6.02665, 3.51307},   {358, kUpToCritical}},  // McGarry
    {120, {Vp::Wagner,        -8.3715,  2.41166,  -5.30321, 2.67635},   {355, kUpToCritical}},  // McGarry
    {121, {Vp::Wagner,        -8.11413, 1.77697,  -4.4396,  -1.47477},  {370, kUpToCritical}},  // McGarry
    {122, {Vp::Wagner,        -8.4807,  2.41363,  -5.52717, 0.51603},   {305, kUpToCritical}},  // fit VDI
    {123, {Vp::Wagner,        -7.70174, 0.63389,  -3.07655, -3.35348},  {353, kUpToCritical}},  // fit VDI
    {124, {Vp::Wagner,        -8.54961, 3.77428,  -6.14879, 0.73744},   {268, kUpToCritical}},  // fit VDI
    {125, {Vp::Wagner,        -7.46042, 1.14486,  -3.19082, -3.62628},  {343, kUpToCritical}},  // McGarry
    {126, {Vp::Wagner,        -8.37212, 2.4967,   -5.93394, 0.3686},    {344, kUpToCritical}},  // fit Perry
    {127, {Vp::Wagner,        -7.85178, 2.17172,  -3.70504, -4.81238},  {399, kUpToCritical}},  // McGarry
    {128, {Vp::Wagner,        -7.78356, 1.66245,  -4.13785, -0.75022},  {415, kUpToCritical}},  // fit McGarry
    {129, {Vp::Wagner,        -7.80172, 1.71313,  -4.54293, 0.62693},   {412, kUpToCritical}},  // fit McGarry
    {130, {Vp::Wagner,        -7.10134, 1.75727,  -3.27634, 0.75633},   {156, kUpToCritical}},  // fit Perry
    {131, {Vp::Wagner,        -7.29916, 1.24828,  -2.91931, -3.3674},   {250, kUpToCritical}},  // McGarry
    {132, {Vp::Wagner,        -8.37224, 2.65635,  -4.85862, -1.06658},  {232, kUpToCritical}},  // fit VDI
    {133, {Vp::Wagner,        -8.46126, 3.9535,   -6.36336, 1.51693},   {199, kUpToCritical}},  // fit VDI
    {134, {Vp::Wagner,        -7.44629, 1.94915,  -4.59404, 0.99918},   {208, kUpToCritical}},  // fit Perry
    {135, {Vp::Wagner,        -6.56234, 0.426955, -1.25638, -3.18133},  {238, kUpToCritical}},  // McGarry
    {136, {Vp::Wagner,        -6.19909, 0.05268,  -2.0952,  -2.4064},   {195, kUpToCritical}},  // fit Perry
    {137, {Vp::Wagner,        -6.78079, 0.27151,  -2.25186, 0.29409},   {285, kUpToCritical}},  // fit Perry
    {138, {Vp::Wagner,        -7.45514, 1.202,    -2.43926, -3.3559},   {259, kUpToCritical}},  // McGarry
    {139, {Vp::Wagner,        -8.54796, 0.76982,  -3.1085,  1.54481},   {288, kUpToCritical}},  // set
    {140, {Vp::Wagner,        -8.51838, 0.341626, -5.73683, 8.32581},   {293, kUpToCritical}},  // McGarry
    {141, {Vp::Wagner,        -7.3968,  -0.43713, -5.25121, 0.1447},    {325, kUpToCritical}},  // fit Perry
    {142, {Vp::Wagner,        -7.50998, 0.94493,  -0.80253, -2.82582},  {282, kUpToCritical}},  // fit VDI
    {143, {Vp::Wagner,        -8.82299, 2.0017,   -2.07292, -5.39059},  {291, kUpToCritical}},  // fit Poling
});
// clang-format on

}  // namespace kalvor::data
