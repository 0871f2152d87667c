#pragma once

// PC-SAFT after Gross and Sadowski, Ind. Eng. Chem. Res. 40 (2001) 1244. The values are set for this library.

#include <array>

#include "compounds/database/data_rows.h"

namespace kalvor::data {

struct PCSAFTParameters {
  double m;      ///< segment number
  double sigma;  ///< segment diameter, angstrom
  double epsK;   ///< dispersion energy over Boltzmann's constant, K
};

// clang-format off
// The universal constants: a line for each of the three columns, with the powers 0 to 6 of the packing fraction.
inline constexpr double kPCSAFTColumnsA[3][7] = {
    {0.91056314452, 0.63612814495, 2.68613478914, -26.5473624915, 97.7592087835, -159.591540866, 91.2977740839},
    {-0.30840169183, 0.18605311592, -2.50300472587, 21.4197936297, -65.2558853304, 83.318604809, -33.7469229297},
    {-0.0906148351, 0.45278428064, 0.5962700728, -1.72418291312, -4.13021125312, 13.7766318697, -8.6728470368},
};
inline constexpr double kPCSAFTColumnsB[3][7] = {
    {0.72409469413, 2.23827918609, -4.00258494846, -21.0035768149, 26.8556413627, 206.551338407, -355.602356122},
    {-0.57554980753, 0.69950955214, 3.89256733895, -17.2154716478, 192.672264465, -161.826461649, -165.207693456},
    {0.09768831158, -0.25575749816, -9.15585615297, 20.6420759744, -38.8044300521, 93.626774077, -29.6669055852},
};

/// CO carries the set of N2.
inline constexpr auto kPCSAFTParameters = std::to_array<Row<PCSAFTParameters>>({
    {4,   {0.829,  2.97,   12.5}},    // H2
    {6,   {1.2053, 3.313,  90.96}},   // N2
    {24,  {2.0729, 2.7852, 169.21}},  // CO2
    {23,  {1.2053, 3.313,  90.96}},   // CO
    {16,  {1.649,  3.055,  229.84}},  // H2S
    {26,  {1.6991, 3.6172, 334.82}},  // CS2
    {28,  {1.0,    3.7039, 150.03}},  // CH4
    {29,  {1.6069, 3.5206, 191.42}},  // C2H6
    {30,  {1.56,   3.43,   179.0}},   // C2H4
    {32,  {2.002,  3.6184, 208.11}},  // C3H8
    {33,  {1.96,   3.54,   207.0}},   // C3H6
    {34,  {2.3316, 3.7086, 222.88}},  // n-C4H10
    {36,  {2.6896, 3.7729, 231.2}},   // n-C5H12
    {37,  {3.0576, 3.7983, 236.77}},  // n-C6H14
    {55,  {3.4831, 3.8049, 238.4}},   // n-Heptane
    {56,  {3.8176, 3.8373, 242.78}},  // n-Octane
    {57,  {4.2079, 3.8448, 244.51}},  // n-Nonane
    {58,  {4.6627, 3.8384, 243.87}},  // n-Decane
    {59,  {4.9082, 3.8893, 248.82}},  // n-Undecane
    {60,  {5.306,  3.8959, 249.21}},  // n-Dodecane
    {61,  {5.6877, 3.9143, 249.78}},  // n-Tridecane
    {62,  {5.9002, 3.9396, 254.21}},  // n-Tetradecane
    {63,  {6.2855, 3.9531, 254.14}},  // n-Pentadecane
    {64,  {6.6485, 3.9552, 254.7}},   // n-Hexadecane
    {68,  {7.9849, 3.9869, 257.75}},  // n-Eicosane
    {92,  {2.3655, 3.7114, 265.83}},  // Cyclopentane
    {93,  {2.613,  3.8253, 265.12}},  // Methyl cyclopentane
    {94,  {2.9062, 3.8873, 270.5}},   // Ethyl cyclopentane
    {99,  {2.5303, 3.8499, 278.11}},  // Cyclohexane
    {100, {2.6637, 3.9993, 282.33}},  // Methyl cyclohexane
    {101, {2.8256, 4.1039, 294.04}},  // Ethyl cyclohexane
    {108, {2.4653, 3.6478, 287.35}},  // C6H6
    {127, {3.0915, 3.8333, 348.4}},   // Naphtalene
    {109, {2.8149, 3.7169, 285.69}},  // C7H8
    {110, {3.0799, 3.7974, 287.35}},  // Ethyl benzene
    {111, {3.3438, 3.8438, 288.13}},  // n-Propyl benzene
    {112, {3.7662, 3.8727, 283.07}},  // n-Butyl benzene
    {126, {3.8877, 3.8151, 327.42}},  // Diphenyl
    {128, {3.4064, 3.8961, 345.71}},  // 1-Methyl naphtalene
    {141, {1.751,  3.668,  326.05}},  // Glycol
});
// clang-format on

}  // namespace kalvor::data
