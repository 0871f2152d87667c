#pragma once

// Parameters of the aqueous species, on the molality scale. T in K, u = T / 100. Outside its temperature range a
// correlation holds its end value.
//
// Sources (figures as quoted by open compilations):
//   CRC     Handbook of Chemistry and Physics         EMNP78  Edwards, Maurer, Newman, Prausnitz, AIChE J. (1978)
//   G7-04   IAPWS guideline on Henry constants        HMW84   Harvie, Moller, Weare (1984)
//   HPM88   Hershey, Plese, Millero (1988)            M88     Moller (1988)
//   MHJZ89  Millero et al. (1989)                     PM73    Pitzer, Mayorga (1973)
//   PP82    Peiper, Pitzer (1982)                     PP87    Pabalan, Pitzer (1987)
//   S23     Sander, Atmos. Chem. Phys. (2023)         SH88    Shock, Helgeson (1988); Shock et al. (1997)
//   SP78    Silvester, Pitzer (1978)                  TDM     Thermoddem 1.10 (BRGM)
//   WS96    Weisenberger, Schumpe, AIChE J. (1996)

#include <array>

#include "compounds/solution/aqueous_species.h"

namespace kalvor::aq {

struct HenryRow {
  int species;
  HenryForm form;
  double t1, t2;  ///< range, C
  std::array<double, 6> coefficients;
  double volumeFactor;
};

// Henry constant H in bar kg/mol: H or ln H = c0 + c1 u + ... + c5 u^5. The volume factors are estimates, except those
// of CO2 and NH3. H of sulphuric acid is the fugacity of SO3 per unit molality. For it and for HCl only K / H is
// physical: change such a row together with its dissociation constant.
// clang-format off
constexpr auto kHenryConstants = std::to_array<HenryRow>({
    // Kalvor's own
    {kCO2, HenryForm::Value, 0, 350, {7639.6, -9371.0, 4402.0, -989.3, 107.45, -4.5533}, 1.0},
    // fitted to G7-04
    {kH2S, HenryForm::Logarithm, 0, 350,
     {-32.8082135, 28.6387207, -8.77592302, 1.27853269, -0.082109731, 0.00131320983}, 0.9},
    // Kalvor's own
    {kNH3, HenryForm::Logarithm, 0, 320, {-33.069, 16.487, -2.8019, 0.1775}, 0.9},
    // fitted to EMNP78; estimated above 100 C
    {kHCN, HenryForm::Logarithm, 0, 350,
     {-162.166074, 161.108875, -65.1740206, 13.3495246, -1.37011283, 0.05602645}, 0.9},
    // fitted to EMNP78; estimated above 100 C
    {kSO2, HenryForm::Logarithm, 0, 350,
     {-22.8503016, 9.56137735, 1.08695037, -0.99185896, 0.161943714, -0.00863145079}, 0.9},
    // estimated
    {kH2SO4, HenryForm::Logarithm, 0, 300,
     {-344.237395, 237.048058, -80.3493327, 15.34048, -1.55503056, 0.0655716443}, 1.0},
    // fitted to S23
    {kHCl, HenryForm::Logarithm, 0, 300, {-22.2915999, 15.3204727, -3.86333046, 0.479481179, -0.0234333542}, 1.0},
    // fitted to G7-04
    {kN2, HenryForm::Logarithm, 0, 350,
     {-35.5491529, 39.1824274, -13.6036329, 2.27097657, -0.183339658, 0.00547976093}, 1.0},
    // fitted to G7-04
    {kO2, HenryForm::Logarithm, 0, 350,
     {-38.4347585, 40.9605038, -14.2229755, 2.39803337, -0.197267392, 0.00611346617}, 1.0},
    // fitted to G7-04
    {kCO, HenryForm::Logarithm, 0, 350,
     {-37.1888198, 40.0526797, -13.7960628, 2.27938816, -0.181068591, 0.00524593472}, 1.0},
    // fitted to S23; estimated above 40 C
    {kCOS, HenryForm::Logarithm, 0, 350,
     {-68.4271561, 65.8832019, -23.6598276, 4.29317868, -0.391043622, 0.0140074783}, 1.0},
    // fitted to G7-04
    {kH2, HenryForm::Logarithm, 0, 350,
     {-13.9665299, 17.9452664, -5.32868711, 0.624589476, -0.0153049137, -0.00153695012}, 0.85},
    // fitted to G7-04
    {kCH4, HenryForm::Logarithm, 0, 350,
     {-40.5481237, 42.7932547, -14.857543, 2.50381658, -0.205792721, 0.00636644169}, 1.0},
    // a dissolved solid has no Henry constant
    {kNaOH, HenryForm::Logarithm, 0, 0, {}, 0},
});
// clang-format on

struct SaltingRow {
  int species;
  double hG0, hT;  ///< kg/mol and kg/(mol K)
};

// Gas parameters of the Schumpe salting-out model. HCN has none.
constexpr auto kSaltingParameters = std::to_array<SaltingRow>({
    {kN2, -0.0010, -0.000605},   // WS96
    {kO2, 0.0, -0.000334},       // WS96
    {kCO, -0.0010, -0.000605},   // estimated
    {kCOS, -0.0172, -0.000338},  // estimated
    {kH2, -0.0218, -0.000299},   // Kalvor's own
    {kCH4, 0.0022, -0.000524},   // WS96
    {kCO2, -0.0172, -0.000338},  // Kalvor's own
    {kH2S, -0.0333, 0.0},        // WS96
    {kNH3, -0.0481, 0.0},        // WS96
    {kSO2, -0.0817, 0.000275},   // WS96
});

struct IonRow {
  int species;
  DissociationForm form;
  int parent;
  int charge;
  double t1, t2;  ///< range, C
  std::array<double, 4> coefficients;
  double hI;      ///< Schumpe ion parameter, kg/mol
  double volume;  ///< partial molar volume relative to H+, cm3/mol
};

// K belongs to parent (+ H2O) = H+ + ion, except NH3 + H2O = NH4+ + OH- and NH3 + HCO3- = NH2CO2- + H2O. The cubic of
// Na+ is not ln K but the Gibbs energy of NaOH(s) = Na+ + OH- in kJ/mol. The first dissociation of sulphuric acid is
// taken as complete (K = 1000). The pK of S-- is uncertain by more than one unit.
// clang-format off
constexpr auto kIons = std::to_array<IonRow>({
    // K: Kalvor's own; hI: Kalvor's own; volume: Kalvor's own
    {kH, DissociationForm::Edwards, kH2O, 1, 0, 225, {-13445.9, -22.4773, 0.0, 140.932}, 0, 0},
    // K: fitted to SH88 and CRC; hI: WS96; volume: SH88
    {kNa, DissociationForm::Cubic, kNaOH, 1, 0, 225, {0.1077617, 0.8530981, -6.412111, -30.76628}, 0.1143, -1.1},
    // K: EMNP78; hI: WS96; volume: SH88
    {kNH4, DissociationForm::Edwards, kNH3, 1, 0, 225, {-3335.7, 1.4971, -0.0370566, 2.76}, 0.0556, 18.1},
    // K: EMNP78; hI: WS96; volume: SH88
    {kOH, DissociationForm::Edwards, kH2O, -1, 0, 225, {-13445.9, -22.4773, 0.0, 140.932}, 0.0839, -4.2},
    // K: Kalvor's own; hI: Kalvor's own; volume: Kalvor's own
    {kHCO3, DissociationForm::Edwards, kCO2, -1, 0, 225, {-12092.1, -36.7816, 0.0, 235.482}, 0.0967, 22.9},
    // K: EMNP78; hI: WS96; volume: SH88
    {kCO3, DissociationForm::Edwards, kHCO3, -2, 0, 225, {-12431.7, -35.4819, 0.0, 220.067}, 0.1423, -5.0},
    // K: EMNP78; hI: WS96; volume: SH88
    {kHS, DissociationForm::Edwards, kH2S, -1, 0, 225, {-12995.4, -33.5471, 0.0, 218.599}, 0.0851, 20.7},
    // K: EMNP78; hI: estimated; volume: estimated
    {kS, DissociationForm::Edwards, kHS, -2, 0, 225, {-13445.9, -22.4773, 0.0, 136.9146}, 0.1423, -5.0},
    // K: EMNP78; hI: estimated; volume: estimated
    {kNH2CO2, DissociationForm::Edwards, kHCO3, -1, 0, 225, {2900.0, 0.0, 0.0, -8.6}, 0.0967, 29.3},
    // K: fitted to TDM; hI: WS96; volume: SH88
    {kCN, DissociationForm::Edwards, kHCN, -1, 0, 225,
     {-12176.7576, -22.3307405, -0.00337617396, 147.800285}, 0.0679, 23.9},
    // K: fitted to TDM; hI: WS96; volume: SH88
    {kHSO3, DissociationForm::Edwards, kSO2, -1, 0, 225,
     {-4375.0084, -13.8902014, -0.0271799039, 97.6263763}, 0.0549, 33.3},
    // K: fitted to TDM; hI: WS96; volume: SH88
    {kSO3, DissociationForm::Edwards, kHSO3, -2, 0, 225,
     {-5985.73855, -16.214901, -0.0182473923, 101.378562}, 0.1270, -3.1},
    // K: estimated; hI: estimated; volume: SH88
    {kHSO4, DissociationForm::Quadratic, kH2SO4, -1, 0, 300, {0.0, 0.0, 6.907755}, 0.0549, 35.2},
    // K: fitted to TDM; hI: Kalvor's own; volume: Kalvor's own
    {kSO4, DissociationForm::Cubic, kHSO4, -2, 0, 300, {-0.01327296, -0.01866765, -2.705968, 3.993798}, 0.1117, 14.0},
    // K: fitted to TDM; hI: WS96; volume: SH88
    {kCl, DissociationForm::Edwards, kHCl, -1, 0, 300,
     {9922.43521, 30.6165563, -0.0674435697, -173.228728}, 0.0318, 17.8},
});
// clang-format on

struct IonPairRow {
  int cation, anion;
  IonPair pair;
};

// Pitzer parameters (alpha = 2) at 25 C and their slopes, with the source of each. An estimated pair copies a salt of
// the same charge type, or is 0 for H+ with the anion of a weak acid; an estimated slope is 0. Fitted slopes are
// averages over 0 to 250 C.
constexpr auto kIonPairs = std::to_array<IonPairRow>({
    {kH, kOH, {0, 0, 0, 0}},                             // HMW84; estimated
    {kH, kHCO3, {0, 0, 0, 0}},                           // HMW84; estimated
    {kH, kCO3, {0, 0, 0, 0}},                            // HMW84; estimated
    {kH, kHS, {0, 0, 0, 0}},                             // estimated; estimated
    {kH, kS, {0, 0, 0, 0}},                              // estimated; estimated
    {kH, kNH2CO2, {0, 0, 0, 0}},                         // estimated; estimated
    {kH, kCN, {0, 0, 0, 0}},                             // estimated; estimated
    {kH, kHSO3, {0.085, 0.2781, 0, 0}},                  // EMNP78; estimated
    {kH, kSO3, {0, 0, 0, 0}},                            // estimated; estimated
    {kH, kHSO4, {0.2065, 0.5556, 0, 0}},                 // HMW84; estimated
    {kH, kSO4, {0.0298, 0, 0, 0}},                       // HMW84; estimated
    {kH, kCl, {0.1775, 0.2945, -0.0003081, 0.0001419}},  // PM73; SP78
    {kNa, kOH, {0.0864, 0.253, -0.000107, 0.001890}},    // PM73; fitted to PP87
    {kNa, kHCO3, {0.028, 0.044, 0, 0}},                  // PP82; estimated
    {kNa, kCO3, {0.0362, 1.51, 0, 0}},                   // PP82; estimated
    {kNa, kHS, {0.1396, 0, 0, 0}},                       // HPM88; estimated
    {kNa, kS, {0.0362, 1.51, 0, 0}},                     // estimated; estimated
    {kNa, kNH2CO2, {0.028, 0.044, 0, 0}},                // estimated; estimated
    {kNa, kCN, {0.0765, 0.2664, 0, 0}},                  // estimated; estimated
    {kNa, kHSO3, {0.1527, 0.3197, 0, 0}},                // MHJZ89; estimated
    {kNa, kSO3, {0.0801, 1.185, 0, 0}},                  // MHJZ89; estimated
    {kNa, kHSO4, {0.0454, 0.398, 0, 0}},                 // HMW84; estimated
    {kNa, kSO4, {0.01958, 1.113, 0.000808, 0.002950}},   // PM73; fitted to M88
    {kNa, kCl, {0.0765, 0.2664, 0.000128, 0.001030}},    // PM73; fitted to M88
    {kNH4, kOH, {0.060, 0.2016, 0, 0}},                  // EMNP78; estimated
    {kNH4, kHCO3, {-0.077, -0.2176, 0, 0}},              // EMNP78; estimated
    {kNH4, kCO3, {0.04088, 0.6585, 0, 0}},               // estimated; estimated
    {kNH4, kHS, {0.046, 0.1588, 0, 0}},                  // EMNP78; estimated
    {kNH4, kS, {0.04088, 0.6585, 0, 0}},                 // estimated; estimated
    {kNH4, kNH2CO2, {0.050, 0.1710, 0, 0}},              // EMNP78; estimated
    {kNH4, kCN, {-0.053, -0.1442, 0, 0}},                // EMNP78; estimated
    {kNH4, kHSO3, {-0.063, -0.1748, 0, 0}},              // EMNP78; estimated
    {kNH4, kSO3, {0.04088, 0.6585, 0, 0}},               // estimated; estimated
    {kNH4, kHSO4, {0.0454, 0.398, 0, 0}},                // estimated; estimated
    {kNH4, kSO4, {0.04088, 0.6585, 0, 0}},               // PM73; estimated
    {kNH4, kCl, {0.0522, 0.1918, 0.0000779, 0.001258}},  // PM73; SP78
});

struct SoluteInteractionRow {
  int solute, ion;
  std::array<double, 3> values;
};

// Molecule-ion interaction v0 + v1 T + v2 T^2 in kg/mol. Estimates are (hI + hG0) / 0.8686.
constexpr auto kSoluteInteractions = std::to_array<SoluteInteractionRow>({
    {kCO2, kH, {0.033}},                            // EMNP78
    {kCO2, kNa, {0.1118}},                          // estimated
    {kCO2, kNH4, {0.037, -0.000238, 0.000000383}},  // EMNP78
    {kCO2, kOH, {0.26, -0.00162, 0.00000289}},      // EMNP78
    {kCO2, kHCO3, {0}},                             // EMNP78
    {kCO2, kCO3, {0}},                              // EMNP78
    {kCO2, kHS, {0.0782}},                          // estimated
    {kCO2, kS, {0.1440}},                           // estimated
    {kCO2, kNH2CO2, {0.017}},                       // EMNP78
    {kCO2, kCN, {0.0584}},                          // estimated
    {kCO2, kHSO3, {0.0434}},                        // estimated
    {kCO2, kSO3, {0.1264}},                         // estimated
    {kH2S, kH, {-0.0383}},                          // estimated
    {kH2S, kNa, {0.0933}},                          // estimated
    {kH2S, kNH4, {0.0257}},                         // estimated
    {kH2S, kOH, {0.0583}},                          // estimated
    {kH2S, kHCO3, {0.0730}},                        // estimated
    {kH2S, kCO3, {0.1255}},                         // estimated
    {kH2S, kHS, {0.0596}},                          // estimated
    {kH2S, kS, {0.1255}},                           // estimated
    {kH2S, kNH2CO2, {0.0730}},                      // estimated
    {kH2S, kCN, {0.0398}},                          // estimated
    {kH2S, kHSO3, {0.0249}},                        // estimated
    {kH2S, kSO3, {0.1079}},                         // estimated
    {kNH3, kH, {0.015}},                            // EMNP78
    {kNH3, kNa, {0.0762}},                          // estimated
    {kNH3, kNH4, {0}},                              // EMNP78
    {kNH3, kOH, {0.227, -0.00147, 0.0000026}},      // EMNP78
    {kNH3, kHCO3, {0.135, -0.001165, 0.00000205}},  // EMNP78
    {kNH3, kCO3, {0.06}},                           // EMNP78
    {kNH3, kHS, {0.0426}},                          // estimated
    {kNH3, kS, {0.1085}},                           // estimated
    {kNH3, kNH2CO2, {0}},                           // EMNP78
    {kNH3, kCN, {0.0228}},                          // estimated
    {kNH3, kHSO3, {0.0078}},                        // estimated
    {kNH3, kSO3, {0.0908}},                         // estimated
    {kSO2, kH, {-0.0941}},                          // estimated
    {kSO2, kNa, {0.0375}},                          // estimated
    {kSO2, kNH4, {-0.0300}},                        // estimated
    {kSO2, kOH, {0.0025}},                          // estimated
    {kSO2, kHCO3, {0.0173}},                        // estimated
    {kSO2, kCO3, {0.0698}},                         // estimated
    {kSO2, kHS, {0.0039}},                          // estimated
    {kSO2, kS, {0.0698}},                           // estimated
    {kSO2, kNH2CO2, {0.0173}},                      // estimated
    {kSO2, kCN, {-0.0159}},                         // estimated
    {kSO2, kHSO3, {-0.0309}},                       // estimated
    {kSO2, kSO3, {0.0522}},                         // estimated
});

}  // namespace kalvor::aq
