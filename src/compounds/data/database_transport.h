#pragma once

// The database compounds: viscosity and thermal conductivity of the liquid.
// The keys of the sources are explained in README.md beside this file.

#include <array>

#include "compounds/database/database_loading.h"

namespace kalvor::data {

using Eta = LiquidViscosityMethod;
using Latini = LatiniFamily;

// clang-format off
/// Method and coefficients A to D; range, C; a measured viscosity, cP, and its temperature, C. The terms of a fit
/// largely cancel, so every digit counts.
inline constexpr auto kDatabaseLiquidViscosity = std::to_array<ViscosityRow>({
    {55, {Eta::Andrade, -4.325, 1006, 0, 0}, {-90, 100, 0.4, 25}},  // set
    {56, {Eta::ExtendedAndrade, -6.996831, 1276.861, 0.01106051, -1.405929e-5}, {-56, 238, 0.514, 25}},  // fit VDI
    {57, {Eta::ExtendedAndrade, -14.1719, 2265.653, 0.02913663, -2.83648e-5}, {-53, 261, 0.665, 25}},  // fit ChemSep
    {58, {Eta::ExtendedAndrade, -17.72408, 2765.45, 0.03903323, -3.76631e-5}, {-29, 282, 0.852, 25}},  // fit ChemSep
    {59, {Eta::Andrade, -4.571, 1394, 0, 0}, {-25, 200, 1.09, 25}},  // set
    {60, {Eta::ExtendedAndrade, -10.03279, 2193.814, 0.01297403, -9.829896e-6}, {-9, 319, 1.37, 25}},  // fit VDI
    {61, {Eta::ExtendedAndrade, -6.194883, 1761.818, 3.454417e-3, -2.350396e-6}, {-5, 334, 1.71, 25}},  // fit VDI
    {62, {Eta::ExtendedAndrade, -9.282899, 2231.151, 0.01099399, -8.422821e-6}, {6, 350, 2.07, 25}},  // fit VDI
    {63, {Eta::ExtendedAndrade, -16.70375, 3284.621, 0.02898184, -2.266521e-5}, {10, 364, 2.56, 25}},  // fit ChemSep
    {64, {Eta::ExtendedAndrade, -15.77245, 3266.795, 0.02566544, -1.921942e-5}, {19, 377, 3.09, 25}},  // fit ChemSep
    {65, {Eta::ExtendedAndrade, -6.486841, 2084.518, 2.928623e-3, -1.172305e-6}, {22, 302, 3.57, 25}},  // fit Perry
    {66, {Eta::ExtendedAndrade, -7.092862, 2249.79, 3.735737e-3, -1.455661e-6}, {29, 316, 3.77, 30}},  // fit Perry
    {67, {Eta::ExtendedAndrade, -5.675865, 2023.043, 1.606732e-3, -6.141153e-7}, {32, 330, 3.41, 40}},  // fit Perry
    {68, {Eta::Andrade, -4.651, 1868, 0, 0}, {40, 300, 4.14, 40}},  // set
    {69, {Eta::ExtendedAndrade, -7.896448, 1131.057, 0.01401639, -1.817629e-5}, {-96, 141, 0.214, 25}},  // fit VDI
    {70, {Eta::ExtendedAndrade, -16.61579, 2534.413, 0.02804527, -1.929346e-5}, {-16, 83, 0.23, 25}},  // fit VDI
    {71, {Eta::ExtendedAndrade, -5.618705, 1001.05, 5.156333e-3, -6.262188e-6}, {-108, 174, 0.278, 25}},  // fit VDI
    {72, {Eta::PrzezdzieckiSridhar, 155, 0.664, 293, 0}, {0, 0, 0, 0}},  // set
    {73, {Eta::ExtendedAndrade, -4.616836, 1041.116, 1.183373e-4, 4.05152e-7}, {-98, 166, 0.348, 25}},  // fit VDI
    {74, {Eta::ExtendedAndrade, -1.725033, 602.3614, -3.698219e-3, -2.310043e-6}, {-108, 176, 0.362, 25}},  // fit VDI
    {75, {Eta::ExtendedAndrade, -2.703501, 481.2064, -3.36198e-3, 1.722825e-6}, {-134, 104, 0.144, 25}},  // fit VDI
    {76, {Eta::ExtendedAndrade, -3.924465, 687.4835, 2.638547e-4, -1.182619e-6}, {-119, 145, 0.193, 25}},  // fit VDI
    {77, {Eta::ExtendedAndrade, -3.609878, 758.6809, -1.377606e-3, 9.35424e-7}, {-106, 180, 0.248, 25}},  // fit VDI
    {78, {Eta::ExtendedAndrade, -3.926463, 843.195, 3.419403e-5, -2.21234e-8}, {-95, 210, 0.336, 25}},  // fit VDI
    {79, {Eta::ExtendedAndrade, -4.178359, 973.5552, 9.415321e-4, -1.762974e-6}, {-86, 237, 0.454, 25}},  // fit VDI
    {80, {Eta::ExtendedAndrade, -2.698354, 310.1897, -6.88561e-4, -1.045666e-6}, {-136, 80, 0.141, 25}},  // fit VDI
    {81, {Eta::ExtendedAndrade, -3.487684, 483.9964, 3.243103e-4, -4.683136e-7}, {-123, 133, 0.164, 25}},  // fit VDI
    {82, {Eta::ExtendedAndrade, 3.996501, -58.82584, -0.02620439, 2.297967e-5}, {-108, 101, 0.139, 25}},  // fit VDI
    {83, {Eta::ExtendedAndrade, -3.844387, 623.0139, 6.86495e-4, -9.114199e-7}, {-108, 176, 0.196, 25}},  // fit VDI
    {84, {Eta::ExtendedAndrade, -3.870968, 625.6799, 7.72322e-4, -1.001117e-6}, {-87, 176, 0.196, 25}},  // estimated
    {85, {Eta::ExtendedAndrade, -4.473292, 670.3834, 3.369616e-3, -4.629909e-6}, {-115, 157, 0.195, 25}},  // fit VDI
    {86, {Eta::ExtendedAndrade, -2.57134, 479.9793, -7.404898e-4, -4.463401e-6}, {0, 69, 0.206, 25}},  // fit ChemSep
    {87, {Eta::ExtendedAndrade, -2.151801, 405.4427, -4.80928e-3, 3.142113e-6}, {-102, 89, 0.143, 25}},  // fit VDI
    {88, {Eta::ExtendedAndrade, -2.122831, 433.961, -3.698708e-3, 1.982358e-6}, {-125, 122, 0.203, 25}},  // fit VDI
    {89, {Eta::ExtendedAndrade, -3.142429, 609.3881, -1.010324e-3, -1.879501e-6}, {-32, 152, 0.209, 25}},  // fit VDI
    {90, {Eta::ExtendedAndrade, -2.308914, 427.7943, -5.137377e-3, 3.70917e-6}, {-127, 45, 0.125, 25}},  // fit Perry
    {91, {Eta::ExtendedAndrade, -2.215357, 494.5879, -4.17171e-3, 2.576427e-6}, {-90, 94, 0.208, 25}},  // fit Perry
    {92, {Eta::ExtendedAndrade, -2.664811, 755.7583, -2.744633e-3, 7.696626e-7}, {-48, 137, 0.415, 25}},  // fit ChemSep
    {93, {Eta::ExtendedAndrade, -4.682603, 985.4858, 4.568249e-3, -8.149999e-6}, {-97, 206, 0.476, 25}},  // fit VDI
    {94, {Eta::ExtendedAndrade, -2.957217, 858.9312, -2.174446e-3, 1.122145e-6}, {-85, 239, 0.535, 25}},  // fit VDI
    {95, {Eta::ExtendedAndrade, -6.565483, 1414.117, 5.356092e-3, -2.482678e-6}, {-76, 263, 0.64, 25}},  // fit VDI
    {96, {Eta::ExtendedAndrade, -4.057702, 1145.361, -1.550722e-4, 8.332371e-8}, {-33, 119, 0.775, 25}},  // fit Perry
    {97, {Eta::Andrade, -4.888245, 1463.5, 0, 0}, {-49, 211, 1.02, 25}},  // fit Perry
    {98, {Eta::ExtendedAndrade, -4.07974, 1394.895, -1.839003e-3, 2.890037e-6}, {-52, 320, 1.36, 25}},  // fit VDI
    {99, {Eta::ExtendedAndrade, -3.104113, 1211.6, -4.691172e-3, 3.646783e-6}, {7, 225, 0.892, 25}},  // fit VDI
    {100, {Eta::Andrade, -4.450245, 1213.1, 0, 0}, {-84, 184, 0.683, 25}},  // fit Perry
    {101, {Eta::ExtendedAndrade, -7.406884, 1569.826, 8.376062e-3, -6.769749e-6}, {-72, 273, 0.782, 25}},  // fit VDI
    {102, {Eta::ExtendedAndrade, -8.078797, 1808.51, 7.305519e-3, -2.657049e-6}, {-64, 294, 0.931, 25}},  // fit VDI
    {103, {Eta::ExtendedAndrade, -13.67986, 2542.161, 0.02321362, -1.786002e-5}, {-57, 314, 1.2, 25}},  // fit ChemSep
    {104, {Eta::ExtendedAndrade, -10.2864, 1968.27, 0.01711181, -1.644584e-5}, {-49, 250, 0.956, 25}},  // fit ChemSep
    {105, {Eta::ExtendedAndrade, -6.104113, 1774.031, 2.055861e-3, 8.196289e-7}, {-9, 301, 1.7, 25}},  // estimated
    {106, {Eta::ExtendedAndrade, -3.780745, 651.5863, -1.793073e-4, 1.257121e-7}, {-111, 40, 0.194, 25}},  // fit Perry
    {107, {Eta::ExtendedAndrade, -4.707727, 1177.32, 1.347261e-3, -1.411286e-6}, {-88, 231, 0.617, 25}},  // fit VDI
    {108, {Eta::ExtendedAndrade, 4.612, 148.9, -0.02544, 2.222e-5}, {6, 288, 0.61, 25}},  // set
    {109, {Eta::ExtendedAndrade, -8.063782, 1543.19, 0.01066329, -9.969255e-6}, {-57, 259, 0.552, 25}},  // fit VDI
    {110, {Eta::ExtendedAndrade, -4.842567, 1176.391, 2.230278e-3, -2.421483e-6}, {-69, 282, 0.639, 25}},  // fit VDI
    {111, {Eta::ExtendedAndrade, -6.021594, 1455.785, 3.710374e-3, -2.114966e-6}, {-62, 301, 0.802, 25}},  // fit VDI
    {112, {Eta::ExtendedAndrade, -11.00175, 2088.354, 0.01797016, -1.570192e-5}, {-10, 264, 0.967, 25}},  // fit VDI
    {113, {Eta::ExtendedAndrade, -15.96372, 2800.058, 0.02738178, -1.963471e-5}, {-23, 276, 0.854, 25}},  // fit ChemSep
    {114, {Eta::ExtendedAndrade, -4.585023, 1359.687, 1.100358e-4, -8.858101e-8}, {-57, 276, 1, 25}},  // fit ChemSep
    {115, {Eta::ExtendedAndrade, -5.488816, 1338.687, 3.226161e-3, -2.665368e-6}, {-25, 294, 0.76, 25}},  // fit VDI
    {116, {Eta::ExtendedAndrade, -4.74993, 1132.533, 1.801838e-3, -1.434058e-6}, {-47, 282, 0.582, 25}},  // fit VDI
    {117, {Eta::ExtendedAndrade, -5.457582, 1262.872, 3.117108e-3, -2.328585e-6}, {14, 281, 0.607, 25}},  // fit VDI
    {118, {Eta::ExtendedAndrade, -6.364447, 1634.752, 3.642578e-3, -3.480644e-6}, {-25, 324, 0.902, 25}},  // fit VDI
    {119, {Eta::ExtendedAndrade, -5.126075, 1402.755, 1.600471e-3, -1.999396e-6}, {-43, 310, 0.886, 25}},  // fit VDI
    {120, {Eta::ExtendedAndrade, -6.999833, 1637.828, 5.006329e-3, -3.157253e-6}, {-44, 300, 0.745, 25}},  // fit VDI
    {121, {Eta::ExtendedAndrade, -4.454513, 1313.479, 2.076053e-4, -2.384107e-7},
     {-42, 276, 0.992, 25}},  // fit ChemSep
    {122, {Eta::ExtendedAndrade, -8.248883, 2019.358, 7.673083e-3, -6.869016e-6}, {-13, 337, 1.23, 25}},  // fit VDI
    {123, {Eta::ExtendedAndrade, -6.053464, 1702.423, 2.220331e-3, -1.746765e-6}, {80, 335, 0.513, 80}},  // fit VDI
    {124, {Eta::ExtendedAndrade, -5.633378, 1342.665, 3.653722e-3, -3.451151e-6}, {-30, 298, 0.706, 25}},  // fit VDI
    {125, {Eta::ExtendedAndrade, -7.353994, 1572.046, 7.866149e-3, -6.303639e-6}, {-64, 294, 0.744, 25}},  // fit VDI
    {126, {Eta::ExtendedAndrade, -5.318153, 1805.903, 1.56831e-3, -1.051604e-6}, {70, 422, 1.43, 70}},  // fit VDI
    {127, {Eta::ExtendedAndrade, -10.19196, 2058.925, 0.01759708, -1.544908e-5}, {81, 400, 0.84, 90}},  // fit VDI
    {128, {Eta::ExtendedAndrade, -2.700129, 1582.183, -8.387379e-3, 1.037726e-5}, {-18, 316, 2.8, 25}},  // fit ChemSep
    {129, {Eta::ExtendedAndrade, -17.99824, 3488.704, 0.03001226, -2.062431e-5}, {35, 220, 1.68, 40}},  // fit ChemSep
    {130, {Eta::ExtendedAndrade, -10.83422, 1241.405, 0.0258235, -3.471807e-5}, {-111, 87, 0.128, 25}},  // fit NIST
    {131, {Eta::ExtendedAndrade, 0.7599317, 210.5389, -0.01204799, 7.163482e-6}, {-116, 146, 0.225, 25}},  // fit VDI
    {132, {Eta::ExtendedAndrade, -4.354893, 995.611, 9.686852e-4, -2.217391e-6}, {-98, 204, 0.397, 25}},  // fit VDI
    {133, {Eta::ExtendedAndrade, -4.854437, 855.332, 3.24655e-3, -4.59337e-6}, {-116, 155, 0.24, 25}},  // fit VDI
    {134, {Eta::ExtendedAndrade, -3.363704, 850.1038, -2.325837e-3, 1.336163e-6}, {-108, 174, 0.337, 25}},  // fit Perry
    {135, {Eta::ExtendedAndrade, -3.495623, 678.2788, -2.467887e-4, -9.927076e-7}, {-112, 148, 0.251, 25}},  // fit VDI
    {136, {Eta::ExtendedAndrade, -4.247784, 915.2818, 8.285062e-4, -9.766941e-7}, {-85, 167, 0.361, 25}},  // fit VDI
    {137, {Eta::ExtendedAndrade, -12.3136, 2536.567, 0.01575816, -8.087426e-6}, {12, 101, 1.19, 25}},  // fit Perry
    {138, {Eta::ExtendedAndrade, -5.680407, 1008.054, 5.632007e-3, -6.399644e-6}, {-94, 184, 0.305, 25}},  // fit VDI
    {139, {Eta::ExtendedAndrade, -39.35, 4826, 0.1091, -1.127e-4}, {-40, 239, 0.55, 25}},  // set
    {140, {Eta::ExtendedAndrade, -1.038462, 1082.35, -0.01006473, 5.442626e-6}, {-73, 166, 1.08, 25}},  // fit Perry
    {141, {Eta::ExtendedAndrade, -38.77576, 7397.571, 0.07118194, -4.976474e-5}, {-13, 302, 16.7, 25}},  // fit Perry
    {142, {Eta::ExtendedAndrade, -8.4143, 2120.131, 7.408789e-3, -4.82352e-6}, {9, 256, 1.61, 25}},  // fit VDI
    {143, {Eta::ExtendedAndrade, -11.17331, 2084.195, 0.02043899, -2.023499e-5}, {17, 200, 1.12, 25}},  // fit ChemSep
});

/// Latini's family; a measured conductivity, W/(m K), and its temperature, K, or two zeros.
inline constexpr auto kDatabaseLatini = std::to_array<Row<LatiniData>>({
    {55,  {Latini::SaturatedHydrocarbons, 0.114, 323.15}},  // n-Heptane: set
    {56,  {Latini::SaturatedHydrocarbons, 0.128, 298.15}},  // n-Octane: Perry
    {57,  {Latini::SaturatedHydrocarbons, 0.13,  298.15}},  // n-Nonane: Perry
    {58,  {Latini::SaturatedHydrocarbons, 0.132, 298.15}},  // n-Decane: Perry
    {59,  {Latini::SaturatedHydrocarbons, 0.134, 323.15}},  // n-Undecane: set
    {60,  {Latini::SaturatedHydrocarbons, 0.135, 298.15}},  // n-Dodecane: Perry
    {61,  {Latini::SaturatedHydrocarbons, 0.137, 298.15}},  // n-Tridecane: Perry
    {62,  {Latini::SaturatedHydrocarbons, 0.138, 298.15}},  // n-Tetradecane: Perry
    {63,  {Latini::SaturatedHydrocarbons, 0.141, 298.15}},  // n-Pentadecane: Perry
    {64,  {Latini::SaturatedHydrocarbons, 0.142, 298.15}},  // n-Hexadecane: Perry
    {65,  {Latini::SaturatedHydrocarbons, 0.143, 298.15}},  // n-Heptadecane: Perry
    {66,  {Latini::SaturatedHydrocarbons, 0.144, 310}},     // n-Octadecane: Perry
    {67,  {Latini::SaturatedHydrocarbons, 0.144, 310}},     // n-Nonadecane: Perry
    {68,  {Latini::SaturatedHydrocarbons, 0,     0}},       // n-Eicosane: set
    {69,  {Latini::SaturatedHydrocarbons, 0.112, 298.15}},  // i-C5H12: Perry
    {70,  {Latini::SaturatedHydrocarbons, 0.102, 280}},     // neo-C5H12: VDI
    {71,  {Latini::SaturatedHydrocarbons, 0.11,  298.15}},  // 2-Methyl pentane: Perry
    {72,  {Latini::SaturatedHydrocarbons, 0.105, 323.15}},  // 3-Methyl pentane: set
    {73,  {Latini::SaturatedHydrocarbons, 0.101, 298.15}},  // 2,2-Dimethyl butane: VDI
    {74,  {Latini::SaturatedHydrocarbons, 0.105, 298.15}},  // 2,3 Dimethyl butane: Perry
    {75,  {Latini::Olefins,               0.13,  260}},     // 1-Butene: Perry
    {76,  {Latini::Olefins,               0.122, 298.15}},  // 1-Pentene: Perry
    {77,  {Latini::Olefins,               0.121, 298.15}},  // 1-Hexene: Perry
    {78,  {Latini::Olefins,               0.125, 298.15}},  // 1-Heptene: Perry
    {79,  {Latini::Olefins,               0.125, 298.15}},  // 1-Octene: Perry
    {80,  {Latini::Olefins,               0.137, 230}},     // Propadiene: Perry
    {81,  {Latini::Olefins,               0.123, 280}},     // 1,2-Butadiene: Perry
    {82,  {Latini::Olefins,               0.127, 260}},     // 1,3-Butadiene: Perry
    {83,  {Latini::Olefins,               0.125, 298.15}},  // 1,2-Pentadiene: VDI
    {84,  {Latini::Olefins,               0,     0}},       // 1,3-Pentadiene,trans
    {85,  {Latini::Olefins,               0.119, 298.15}},  // 1,4-Pentadiene: VDI
    {86,  {Latini::Olefins,               0.121, 298.15}},  // 2-Methyl 1,3-butadiene: ChemSep
    {87,  {Latini::Olefins,               0.137, 240}},     // Methyl acetylene: Perry
    {88,  {Latini::Olefins,               0.125, 280}},     // 1-Butyne: Perry
    {89,  {Latini::Olefins,               0.124, 298.15}},  // 2-Butyne: Perry
    {90,  {Latini::Cycloparaffins,        0.141, 240}},     // Cyclopropane: Perry
    {91,  {Latini::Cycloparaffins,        0.127, 280}},     // Cyclobutane: Perry
    {92,  {Latini::Cycloparaffins,        0.126, 298.15}},  // Cyclopentane: Perry
    {93,  {Latini::Cycloparaffins,        0.119, 298.15}},  // Methyl cyclopentane: Perry
    {94,  {Latini::Cycloparaffins,        0.117, 298.15}},  // Ethyl cyclopentane: Perry
    {95,  {Latini::Cycloparaffins,        0.115, 298.15}},  // n-Propyl cyclopentane: VDI
    {96,  {Latini::Cycloparaffins,        0.116, 298.15}},  // 1,1-Dimethyl cyclohexane: Perry
    {97,  {Latini::Cycloparaffins,        0.118, 298.15}},  // 1,2-Dimethyl cyclohexane-cis: Perry
    {98,  {Latini::Cycloparaffins,        0.121, 298.15}},  // n-Hexyl cyclopentane: VDI
    {99,  {Latini::Cycloparaffins,        0.123, 298.15}},  // Cyclohexane: Perry
    {100, {Latini::Cycloparaffins,        0.111, 298.15}},  // Methyl cyclohexane: Perry
    {101, {Latini::Cycloparaffins,        0.117, 298.15}},  // Ethyl cyclohexane: Perry
    {102, {Latini::Cycloparaffins,        0.114, 298.15}},  // n-Propyl cyclohexane: VDI
    {103, {Latini::Cycloparaffins,        0.113, 298.15}},  // n-Butyl cyclohexane: VDI
    {104, {Latini::Olefins,               0.13,  298.15}},  // 1-Undecene: ChemSep
    {105, {Latini::Cycloparaffins,        0,     0}},       // n-Heptyl cyclopentane
    {106, {Latini::Olefins,               0.114, 298.15}},  // 3-Methyl-1,2-butadiene: Perry
    {107, {Latini::Cycloparaffins,        0.132, 298.15}},  // Cyclohexene: Perry
    {108, {Latini::Aromatics,             0.147, 293}},     // C6H6: set
    {109, {Latini::Aromatics,             0.132, 298.15}},  // C7H8: Perry
    {110, {Latini::Aromatics,             0.129, 298.15}},  // Ethyl benzene: Perry
    {111, {Latini::Aromatics,             0.128, 298.15}},  // n-Propyl benzene: Perry
    {112, {Latini::Aromatics,             0.127, 298.15}},  // n-Butyl benzene: Perry
    {113, {Latini::Aromatics,             0.123, 298.15}},  // sec-Butyl benzene: ChemSep
    {114, {Latini::Aromatics,             0.12,  298.15}},  // tert-Butyl benzene: ChemSep
    {115, {Latini::Aromatics,             0.131, 298.15}},  // o-Xylene: Perry
    {116, {Latini::Aromatics,             0.13,  298.15}},  // m-Xylene: Perry
    {117, {Latini::Aromatics,             0.13,  298.15}},  // p-Xylene: Perry
    {118, {Latini::Aromatics,             0.13,  298.15}},  // 1,2,3-Trimethyl benzene: Perry
    {119, {Latini::Aromatics,             0.129, 298.15}},  // 1,2,4-Trimethyl benzene: Perry
    {120, {Latini::Aromatics,             0.135, 298.15}},  // 1,3,5-Trimethyl benzene: VDI
    {121, {Latini::Aromatics,             0.123, 298.15}},  // 1,4-Diethyl benzene: ChemSep
    {122, {Latini::Aromatics,             0.127, 298.15}},  // 1,2,3,5-Tetramethyl Benzene: VDI
    {123, {Latini::Aromatics,             0.125, 360}},     // 1,2,4,5-Tetramethyl benzene: VDI
    {124, {Latini::Aromatics,             0.137, 298.15}},  // Styrene: Perry
    {125, {Latini::Aromatics,             0.123, 298.15}},  // Isopropyl benzene: Perry
    {126, {Latini::Aromatics,             0.138, 350}},     // Diphenyl: Perry
    {127, {Latini::Aromatics,             0.135, 360}},     // Naphtalene: Perry
    {128, {Latini::Aromatics,             0.144, 298.15}},  // 1-Methyl naphtalene: VDI
    {129, {Latini::Aromatics,             0.139, 310}},     // 2-Methyl naphtalene: VDI
    {130, {Latini::Ethers,                0.176, 240}},     // Dimethyl ether: Perry
    {131, {Latini::Ethers,                0.128, 298.15}},  // Diethyl ether: Perry
    {132, {Latini::Ethers,                0.127, 298.15}},  // Dipropyl ether: VDI
    {133, {Latini::Ethers,                0.136, 298.15}},  // Methyl propyl ether: Perry
    {134, {Latini::Ethers,                0.125, 298.15}},  // Tert-butyl methyl ether: Perry
    {135, {Latini::Ethers,                0.158, 280}},     // Ethylene oxyde: Perry
    {136, {Latini::Ethers,                0.126, 298.15}},  // Furan: Perry
    {137, {Latini::Ethers,                0.159, 298.15}},  // 1,4-Dioxane: Perry
    {138, {Latini::Ketones,               0.16,  298.15}},  // Acetone: Perry
    {139, {Latini::Alcohols,              0,     0}},       // Methanol: set
    {140, {Latini::Alcohols,              0.168, 298.15}},  // Ethanol: Perry
    {141, {Latini::Alcohols,              0.254, 298.15}},  // Glycol: Perry
    {142, {Latini::OrganicAcids,          0.27,  298.15}},  // Formic_Acid: Perry
    {143, {Latini::OrganicAcids,          0.159, 298.15}},  // Acetic Acid: Perry
});
// clang-format on

}  // namespace kalvor::data
