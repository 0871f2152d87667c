// What the mixing rules need to know of each pair of compounds in the flowsheet compound list.
#pragma once

#include <array>

#include "compounds/registry.h"

namespace kalvor {

/// A row of the built-in interaction data.
struct BinaryInteraction {
  int IDi, IDj;
  double kSRK;  ///< the pair's attraction parameter is the geometric mean times 1 - kSRK
  double kLKP;  ///< the pair's critical temperature is the geometric mean times kLKP
};

/// The interaction parameters of a pair, 0 and 1 where the data have none, and its combined critical data.
struct CompoundPair {
  double kSRK;
  double kLKP;
  double Vcij;     ///< critical volume, cm3/mol
  double Vcij025;  ///< its fourth root
  double Tcij;     ///< critical temperature, K
};

namespace pair_detail {
using Row = std::array<CompoundPair, kMaxFlowsheetCompounds + 1>;
extern std::array<Row, kMaxFlowsheetCompounds + 1> matrix;
}  // namespace pair_detail

/// The pair of the compounds at two flowsheet positions, in either order.
inline const CompoundPair& PairParameters(int i, int j) { return pair_detail::matrix[i][j]; }

/// Builds the pairs of the compounds now in the flowsheet compound list. Due at start-up and whenever the list grows.
void DeterminePairParameters();

/// Wilke's interaction term of the gases at two flowsheet positions, from their low-pressure viscosities at t, C.
double Funcij(int i, int j, double t);
/// The same from the two viscosities, for a caller that needs every pair.
double Funcij(int i, int j, double mu_i, double mu_j);
/// That low-pressure viscosity, Pa s.
double DiluteGasViscosity(int position, double t);
/// t held within the range of a compound's correlations for the dilute gas, which for water ends at `hottestSteam`.
double DiluteGasTemperature(int position, double t, double hottestSteam);

/// The pressure at which the transport properties of a pure gas count as those of the dilute gas, bar. It lies just
/// above the triple point of water.
inline constexpr double kDiluteGasPressure = 0.0061777357;
/// The lowest temperature at which water is a gas at that pressure, C.
inline constexpr double kColdestDiluteSteam = 0.2;

}  // namespace kalvor
