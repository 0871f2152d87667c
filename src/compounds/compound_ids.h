// The compound IDs that the code refers to by name, as in id::kCO2.
#pragma once

#include <initializer_list>

namespace kalvor {
namespace id {

/// The generic compound; in a list of IDs, no compound.
inline constexpr int kNone = 0;

// Kernel compounds. The ID of each is also its flowsheet position.
inline constexpr int kHe = 1;
inline constexpr int kAr = 2;
inline constexpr int kNe = 3;
inline constexpr int kH2 = 4;
inline constexpr int kO2 = 5;
inline constexpr int kN2 = 6;
inline constexpr int kS2 = 7;
inline constexpr int kS4 = 8;
inline constexpr int kS6 = 9;
inline constexpr int kS8 = 10;
inline constexpr int kCl2 = 11;
inline constexpr int kH2O = 12;
inline constexpr int kHCl = 13;
inline constexpr int kHF = 14;
inline constexpr int kS = 15;
inline constexpr int kH2S = 16;
inline constexpr int kSO2 = 17;
inline constexpr int kSO3 = 18;
inline constexpr int kNH3 = 19;
inline constexpr int kN2O = 20;
inline constexpr int kNO = 21;
inline constexpr int kNO2 = 22;
inline constexpr int kCO = 23;
inline constexpr int kCO2 = 24;
inline constexpr int kCOS = 25;
inline constexpr int kCS2 = 26;
inline constexpr int kHCN = 27;
inline constexpr int kCH4 = 28;
inline constexpr int kC2H6 = 29;
inline constexpr int kC2H4 = 30;
inline constexpr int kC2H2 = 31;
inline constexpr int kC3H8 = 32;
inline constexpr int kC3H6 = 33;
inline constexpr int kNButane = 34;
inline constexpr int kIButane = 35;
inline constexpr int kNPentane = 36;
inline constexpr int kNHexane = 37;  ///< also stands for "C6+" in natural gases
inline constexpr int kNaOH = 38;

// Database compounds, IDs 55 to 143.
inline constexpr int kNHeptane = 55;
inline constexpr int kNOctane = 56;
inline constexpr int kNNonane = 57;
inline constexpr int kNDecane = 58;
inline constexpr int kIPentane = 69;
inline constexpr int kNeoPentane = 70;
inline constexpr int kButene = 75;     ///< 1-butene
inline constexpr int kButadiene = 82;  ///< 1,3-butadiene
inline constexpr int kCyclohexane = 99;
inline constexpr int kBenzene = 108;
inline constexpr int kToluene = 109;
inline constexpr int kMXylene = 116;
inline constexpr int kMethylNaphthalene = 128;  ///< 1-methyl naphthalene
inline constexpr int kDiethylEther = 131;
inline constexpr int kMethanol = 139;
inline constexpr int kEthanol = 140;
inline constexpr int kGlycol = 141;

// Refrigerants with an equation of state of their own.
inline constexpr int kR717 = 1005;
inline constexpr int kR22 = 1010;
inline constexpr int kR134a = 1015;
inline constexpr int kR152a = 1020;
inline constexpr int kR123 = 1025;

// Ordinary compounds with the zero point of a refrigerant: CO2, ethane, propane, ethylene, propylene, isobutane and
// toluene.
inline constexpr int kR744 = 1055;
inline constexpr int kR170 = 1060;
inline constexpr int kR290 = 1065;
inline constexpr int kRC2H4 = 1070;
inline constexpr int kR1270 = 1075;
inline constexpr int kR600a = 1080;
inline constexpr int kRToluene = 1085;

// Solids.
inline constexpr int kSiO2 = 10001;
inline constexpr int kAl2O3 = 10002;
inline constexpr int kNa2O = 10003;
inline constexpr int kNa2SiO3 = 10004;
inline constexpr int kNa2CO3 = 10005;
inline constexpr int kNaCl = 10006;
inline constexpr int kFe2O3 = 10007;
inline constexpr int kFe3O4 = 10008;
inline constexpr int kFeO = 10009;
inline constexpr int kFeS = 10010;
inline constexpr int kFeS2 = 10011;
inline constexpr int kFe = 10012;
inline constexpr int kCaO = 10013;
inline constexpr int kCaCO3 = 10014;
inline constexpr int kCaSO4 = 10015;
inline constexpr int kCaCl2 = 10016;
inline constexpr int kCaS = 10017;
inline constexpr int kMgO = 10018;
inline constexpr int kMgCO3 = 10019;

}  // namespace id

inline constexpr int kLastKernelCompound = id::kNaOH;
inline constexpr int kFirstDBCompound = id::kNHeptane;
inline constexpr int kLastDBCompound = 143;
inline constexpr int FirstSolidCompound = id::kSiO2;
inline constexpr int LastSolidCompound = id::kMgCO3;
inline constexpr int kMaxCompoundID = 20000;

/// Whether a compound burns, as far as its ID tells: everything but the inert and the fully oxidised kernel compounds.
constexpr bool CombustibleByID(int compound) {
  using namespace id;
  for (const int inert : {kHe, kAr, kNe, kO2, kN2, kCl2, kH2O, kHCl, kHF, kSO2, kSO3, kN2O, kNO, kNO2, kCO2}) {
    if (compound == inert) return false;
  }
  return true;
}

/// Whether a compound dissolves as a gas in the aqueous phase.
constexpr bool SolubleGasByID(int compound) {
  using namespace id;
  for (const int soluble : {kH2, kO2, kN2, kHCl, kH2S, kSO2, kNH3, kCO, kCO2, kHCN, kCH4}) {
    if (compound == soluble) return true;
  }
  return false;
}

/// Whether a compound takes part in the vapour phase.
constexpr bool VolatileByID(int compound) { return compound != id::kSO3 && compound != id::kNaOH; }

constexpr bool ElectrolyteByID(int compound) { return compound == id::kNaOH; }

}  // namespace kalvor
