// The gas reactions of the built-in database. Each balances every element.
#pragma once

#include <array>

#include "compounds/reaction.h"

namespace kalvor {

/// By reaction number: the number, four compound IDs and their coefficients.
// clang-format off
inline constexpr auto GasReactions = std::to_array<TReaction>({
    { 0, {  1,   1,   1,   1}, { -1,  -1,   1,   1}},  // empty reaction
    { 1, { 23,  12,  24,   4}, { -1,  -1,   1,   1}},  // CO + H2O = CO2 + H2
    { 2, {  6,   4,  19,   1}, { -1,  -3,   2,   0}},  // N2 + 3 H2 = 2 NH3
    { 3, { 28,  12,  23,   4}, { -1,  -1,   1,   3}},  // CH4 + H2O = CO + 3 H2
    { 4, { 29,  12,  23,   4}, { -1,  -2,   2,   5}},  // C2H6 + 2 H2O = 2 CO + 5 H2
    { 5, { 32,  12,  23,   4}, { -1,  -3,   3,   7}},  // C3H8 + 3 H2O = 3 CO + 7 H2
    { 6, { 34,  12,  23,   4}, { -1,  -4,   4,   9}},  // n-C4H10 + 4 H2O = 4 CO + 9 H2
    { 7, { 35,  12,  23,   4}, { -1,  -4,   4,   9}},  // i-C4H10 + 4 H2O = 4 CO + 9 H2
    { 8, { 36,  12,  23,   4}, { -1,  -5,   5,  11}},  // n-C5H12 + 5 H2O = 5 CO + 11 H2
    { 9, { 36,  12,  23,   4}, { -1,  -5,   5,  11}},  // the same as reaction 8
    {10, { 37,  12,  23,   4}, { -1,  -6,   6,  13}},  // n-C6H14 + 6 H2O = 6 CO + 13 H2
    {11, { 55,  12,  23,   4}, { -1,  -7,   7,  15}},  // n-heptane + 7 H2O = 7 CO + 15 H2
    {12, { 56,  12,  23,   4}, { -1,  -8,   8,  17}},  // n-octane + 8 H2O = 8 CO + 17 H2
    {13, { 29,   1,  30,   4}, { -1,   0,   1,   1}},  // C2H6 = C2H4 + H2
    {14, { 32,   1,  33,   4}, { -1,   0,   1,   1}},  // C3H8 = C3H6 + H2
    {15, { 30,   1,  31,   4}, { -1,   0,   1,   1}},  // C2H4 = C2H2 + H2
    {16, { 25,  12,  24,  16}, { -1,  -1,   1,   1}},  // COS + H2O = CO2 + H2S
    {17, { 27,  12,  23,  19}, { -1,  -1,   1,   1}},  // HCN + H2O = CO + NH3
    {18, {  4,   7,  16,   1}, { -2,  -1,   2,   0}},  // 2 H2 + S2 = 2 H2S
    {19, {  4,  11,  13,   1}, { -1,  -1,   2,   0}},  // H2 + Cl2 = 2 HCl
    {20, {  6,   5,  21,   1}, { -1,  -1,   2,   0}},  // N2 + O2 = 2 NO
    {21, { 21,   5,  22,   1}, { -2,  -1,   2,   0}},  // 2 NO + O2 = 2 NO2
    {22, { 17,   5,  18,   1}, { -2,  -1,   2,   0}},  // 2 SO2 + O2 = 2 SO3
    {23, {  4,   5,  12,   1}, { -2,  -1,   2,   0}},  // 2 H2 + O2 = 2 H2O
    {24, { 23,   5,  24,   1}, { -2,  -1,   2,   0}},  // 2 CO + O2 = 2 CO2
    {25, { 16,  17,  10,  12}, {-16,  -8,   3,  16}},  // 16 H2S + 8 SO2 = 3 S8 + 16 H2O
    {26, {  8,   1,   7,   1}, { -1,   0,   2,   0}},  // S4 = 2 S2
    {27, {  9,   1,   7,   1}, { -1,   0,   3,   0}},  // S6 = 3 S2
    {28, { 10,   1,   7,   1}, { -1,   0,   4,   0}},  // S8 = 4 S2
    {29, { 26,  12,  24,  16}, { -1,  -2,   1,   2}},  // CS2 + 2 H2O = CO2 + 2 H2S
    {30, { 28,   1, 108,   4}, { -6,   0,   1,   9}},  // 6 CH4 = benzene + 9 H2
    {31, { 28,   1, 109,   4}, { -7,   0,   1,  10}},  // 7 CH4 = toluene + 10 H2
    {32, {108,  12,  23,   4}, { -1,  -6,   6,   9}},  // benzene + 6 H2O = 6 CO + 9 H2
    {33, {109,  12,  23,   4}, { -1,  -7,   7,  11}},  // toluene + 7 H2O = 7 CO + 11 H2
    {34, {108,   4,  99,   1}, { -1,  -3,   1,   0}},  // benzene + 3 H2 = cyclohexane
    {35, {109,   4, 100,   1}, { -1,  -3,   1,   0}},  // toluene + 3 H2 = methyl cyclohexane
});
// clang-format on

/// The reactions that the library's own equilibria use.
namespace reaction {
inline constexpr const TReaction* kWaterGasShift = &GasReactions[1];
inline constexpr const TReaction* kAmmoniaSynthesis = &GasReactions[2];
inline constexpr const TReaction* kMethaneReforming = &GasReactions[3];
inline constexpr const TReaction* kEthaneReforming = &GasReactions[4];
inline constexpr const TReaction* kEthaneCracking = &GasReactions[13];
inline constexpr const TReaction* kCOSHydrolysis = &GasReactions[16];
inline constexpr const TReaction* kHCNHydrolysis = &GasReactions[17];
inline constexpr const TReaction* kH2SFormation = &GasReactions[18];
inline constexpr const TReaction* kCOOxidation = &GasReactions[24];
inline constexpr const TReaction* kClaus = &GasReactions[25];
inline constexpr const TReaction* kS4Dissociation = &GasReactions[26];
inline constexpr const TReaction* kS6Dissociation = &GasReactions[27];
inline constexpr const TReaction* kS8Dissociation = &GasReactions[28];
}  // namespace reaction

}  // namespace kalvor
