#pragma once

// The UNIFAC subgroups of each compound that takes part in the method. Gases, dienes, alkynes and the cyclic ethers
// have no assignment.

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvor {

struct UnifacAssignment {
  struct Group {
    std::uint8_t count;  ///< 0 ends the list
    std::string_view name;
  };
  int compound;
  Group groups[4];
};

constexpr auto kUnifacAssignments = std::to_array<UnifacAssignment>({
    {12, {{1, "H2O"}}},                                         // H2O
    {26, {{1, "CS2"}}},                                         // CS2
    {32, {{2, "CH3"}, {1, "CH2"}}},                             // C3H8
    {33, {{1, "CH3"}, {1, "CH2=CH"}}},                          // C3H6
    {34, {{2, "CH3"}, {2, "CH2"}}},                             // n-C4H10
    {35, {{3, "CH3"}, {1, "CH"}}},                              // i-C4H10
    {36, {{2, "CH3"}, {3, "CH2"}}},                             // n-C5H12
    {37, {{2, "CH3"}, {4, "CH2"}}},                             // n-C6H14
    {55, {{2, "CH3"}, {5, "CH2"}}},                             // n-Heptane
    {56, {{2, "CH3"}, {6, "CH2"}}},                             // n-Octane
    {57, {{2, "CH3"}, {7, "CH2"}}},                             // n-Nonane
    {58, {{2, "CH3"}, {8, "CH2"}}},                             // n-Decane
    {59, {{2, "CH3"}, {9, "CH2"}}},                             // n-Undecane
    {60, {{2, "CH3"}, {10, "CH2"}}},                            // n-Dodecane
    {61, {{2, "CH3"}, {11, "CH2"}}},                            // n-Tridecane
    {62, {{2, "CH3"}, {12, "CH2"}}},                            // n-Tetradecane
    {63, {{2, "CH3"}, {13, "CH2"}}},                            // n-Pentadecane
    {64, {{2, "CH3"}, {14, "CH2"}}},                            // n-Hexadecane
    {65, {{2, "CH3"}, {15, "CH2"}}},                            // n-Heptadecane
    {66, {{2, "CH3"}, {16, "CH2"}}},                            // n-Octadecane
    {67, {{2, "CH3"}, {17, "CH2"}}},                            // n-Nonadecane
    {68, {{2, "CH3"}, {18, "CH2"}}},                            // n-Eicosane
    {69, {{3, "CH3"}, {1, "CH2"}, {1, "CH"}}},                  // i-C5H12
    {70, {{4, "CH3"}, {1, "C"}}},                               // neo-C5H12
    {71, {{3, "CH3"}, {2, "CH2"}, {1, "CH"}}},                  // 2-Methyl pentane
    {72, {{3, "CH3"}, {2, "CH2"}, {1, "CH"}}},                  // 3-Methyl pentane
    {73, {{4, "CH3"}, {1, "CH2"}, {1, "C"}}},                   // 2,2-Dimethyl butane
    {74, {{4, "CH3"}, {2, "CH"}}},                              // 2,3 Dimethyl butane
    {75, {{1, "CH3"}, {1, "CH2"}, {1, "CH2=CH"}}},              // 1-Butene
    {76, {{1, "CH3"}, {2, "CH2"}, {1, "CH2=CH"}}},              // 1-Pentene
    {77, {{1, "CH3"}, {3, "CH2"}, {1, "CH2=CH"}}},              // 1-Hexene
    {78, {{1, "CH3"}, {4, "CH2"}, {1, "CH2=CH"}}},              // 1-Heptene
    {79, {{1, "CH3"}, {5, "CH2"}, {1, "CH2=CH"}}},              // 1-Octene
    {90, {{3, "CH2"}}},                                         // Cyclopropane
    {91, {{4, "CH2"}}},                                         // Cyclobutane
    {92, {{5, "CH2"}}},                                         // Cyclopentane
    {93, {{1, "CH3"}, {4, "CH2"}, {1, "CH"}}},                  // Methyl cyclopentane
    {94, {{1, "CH3"}, {5, "CH2"}, {1, "CH"}}},                  // Ethyl cyclopentane
    {95, {{1, "CH3"}, {6, "CH2"}, {1, "CH"}}},                  // n-Propyl cyclopentane
    {96, {{2, "CH3"}, {5, "CH2"}, {1, "C"}}},                   // 1,1-Dimethyl cyclohexane
    {97, {{2, "CH3"}, {4, "CH2"}, {2, "CH"}}},                  // 1,2-Dimethyl cyclohexane-cis
    {98, {{1, "CH3"}, {9, "CH2"}, {1, "CH"}}},                  // n-Hexyl cyclopentane
    {99, {{6, "CH2"}}},                                         // Cyclohexane
    {100, {{5, "CH2"}, {1, "CH3"}, {1, "CH"}}},                 // Methyl cyclohexane
    {101, {{6, "CH2"}, {1, "CH3"}, {1, "CH"}}},                 // Ethyl cyclohexane
    {102, {{7, "CH2"}, {1, "CH3"}, {1, "CH"}}},                 // n-Propyl cyclohexane
    {103, {{8, "CH2"}, {1, "CH3"}, {1, "CH"}}},                 // n-Butyl cyclohexane
    {104, {{1, "CH2=CH"}, {8, "CH2"}, {1, "CH3"}}},             // 1-Undecene
    {105, {{10, "CH2"}, {1, "CH3"}, {1, "CH"}}},                // n-Heptyl cyclopentane
    {107, {{1, "CH=CH"}, {4, "CH2"}}},                          // Cyclohexene
    {108, {{6, "ACH"}}},                                        // C6H6
    {109, {{1, "ACCH3"}, {5, "ACH"}}},                          // C7H8
    {110, {{1, "ACCH2"}, {1, "CH3"}, {5, "ACH"}}},              // Ethyl benzene
    {111, {{1, "ACCH2"}, {1, "CH3"}, {5, "ACH"}, {1, "CH2"}}},  // n-Propyl benzene
    {112, {{1, "ACCH2"}, {1, "CH3"}, {5, "ACH"}, {2, "CH2"}}},  // n-Butyl benzene
    {113, {{5, "ACH"}, {1, "ACCH2"}, {2, "CH3"}, {1, "CH"}}},   // sec-Butyl benzene
    {114, {{5, "ACH"}, {1, "AC"}, {3, "CH3"}, {1, "C"}}},       // tert-Butyl benzene
    {115, {{4, "ACH"}, {2, "ACCH3"}}},                          // o-Xylene
    {116, {{4, "ACH"}, {2, "ACCH3"}}},                          // m-Xylene
    {117, {{4, "ACH"}, {2, "ACCH3"}}},                          // p-Xylene
    {118, {{3, "ACH"}, {3, "ACCH3"}}},                          // 1,2,3-Trimethyl benzene
    {119, {{3, "ACH"}, {3, "ACCH3"}}},                          // 1,2,4-Trimethyl benzene
    {120, {{3, "ACH"}, {3, "ACCH3"}}},                          // 1,3,5-Trimethyl benzene
    {121, {{4, "ACH"}, {2, "ACCH2"}, {2, "CH3"}}},              // 1,4-Diethyl benzene
    {122, {{2, "ACH"}, {4, "ACCH3"}}},                          // 1,2,3,5-Tetramethyl Benzene
    {123, {{2, "ACH"}, {4, "ACCH3"}}},                          // 1,2,4,5-Tetramethyl benzene
    {124, {{5, "ACH"}, {1, "AC"}, {1, "CH2=CH"}}},              // Styrene
    {125, {{5, "ACH"}, {1, "ACCH"}, {2, "CH3"}}},               // Isopropyl benzene
    {126, {{10, "ACH"}, {2, "AC"}}},                            // Diphenyl
    {127, {{8, "ACH"}, {2, "AC"}}},                             // Naphtalene
    {128, {{7, "ACH"}, {2, "AC"}, {1, "ACCH3"}}},               // 1-Methyl naphtalene
    {129, {{7, "ACH"}, {2, "AC"}, {1, "ACCH3"}}},               // 2-Methyl naphtalene
    {130, {{1, "CH3O"}, {1, "CH3"}}},                           // Dimethyl ether
    {131, {{1, "CH2O"}, {2, "CH3"}, {1, "CH2"}}},               // Diethyl ether
    {132, {{1, "CH2O"}, {2, "CH3"}, {3, "CH2"}}},               // Dipropyl ether
    {133, {{1, "CH3O"}, {1, "CH3"}, {2, "CH2"}}},               // Methyl propyl ether
    {134, {{1, "CH3O"}, {3, "CH3"}, {1, "C"}}},                 // Tert-butyl methyl ether
    {138, {{1, "CH3CO"}, {1, "CH3"}}},                          // Acetone
    {139, {{1, "CH3OH"}}},                                      // Methanol
    {140, {{1, "OH"}, {1, "CH3"}, {1, "CH2"}}},                 // Ethanol
    {141, {{2, "OH"}, {2, "CH2"}}},                             // Glycol
    {142, {{1, "HCOOH"}}},                                      // Formic_Acid
    {143, {{1, "COOH"}, {1, "CH3"}}},                           // Acetic Acid
});

}  // namespace kalvor
