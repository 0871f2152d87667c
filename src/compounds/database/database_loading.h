// The routines that fill a database compound. InitDBData1 opens a compound, and the others act on the one that is open.
// InitDBData4 must follow InitDBData3, and InitDBData5 must follow InitDBData2.
#pragma once

#include "compounds/database/data_rows.h"

namespace kalvor {

/// The compound that is open; 0 before the first.
inline int CurrentDBCompoundID = 0;

struct CriticalData {
  double Tb = 0.0, Tc = 0.0;  ///< K
  double pc = 0.0;            ///< bar
  double Zc = 0.0;
  double omega = 0.0;
  double dipole = 0.0;  ///< debye
};

/// Of the ideal gas at 25 C and 1.01325 bar, kJ/kmol.
struct StandardFormation {
  bool combustible = false;
  double dHf = 0.0, dGf = 0.0;
};

/// cp = A + B T + C T^2 + D T^3, kJ/(kmol K), with T in kelvin.
struct CubicHeatCapacity {
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};

/// Opens the TDBCompound with this ID, gives it its name and formula and enters it in CompoundNameList. For a name that
/// is listed already it shows a message and raises.
void InitDBData1(int id, std::string_view name, std::span<const std::uint8_t> elements, std::span<const int> counts);
void InitDBData2(const CriticalData& critical);
void InitDBData3(const StandardFormation& formation);
/// Also computes the heating values.
void InitDBData4(const CubicHeatCapacity& cp);
void InitDBData5(const VapourPressureCoefs& coefs, const VapourPressureRange& range);
void InitDBData6(const ViscosityCoefs& coefs);
void InitDBData7(const ViscosityRange& range);
void InitDBData8(const LatiniData& latini);

}  // namespace kalvor
