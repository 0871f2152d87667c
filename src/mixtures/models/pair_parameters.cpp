/*
 * Fills a symmetric matrix with the combined critical data of each pair of flowsheet compounds,
 * and works out the interaction of two dilute gases from their viscosities. The matrix is shared
 * by the whole program and holds zeros until it is built, so the build has to come before any
 * lookup. The viscosity terms do not use it: they are computed anew at each call.
 */
#include "mixtures/models/pair_parameters.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/data/binary_interactions.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

// Filled at start-up; all zero until then, so that it takes no room in the library's file.
std::array<pair_detail::Row, kMaxFlowsheetCompounds + 1> pair_detail::matrix;

namespace {

/// The combining rules of Ploecker, Knapp and Prausnitz, Ind. Eng. Chem. Process Des. Dev. 17 (1978) 324.
void SetPair(int i, int j, double kSRK, double kLKP) {
  const TCompound& first = CompoundAt(i);
  const TCompound& second = CompoundAt(j);
  // The cube of the mean cube root, 8 being 2 cubed: roots of 4 and 5 give 729 / 8 = 91.1 cm3/mol.
  const double Vc = i == j ? first.GetVCrit() : PowInt(first.VcCubeRoot + second.VcCubeRoot, 3) / 8.0;
  pair_detail::matrix[i][j] = pair_detail::matrix[j][i] = {
      .kSRK = kSRK,
      .kLKP = kLKP,
      .Vcij = Vc,
      .Vcij025 = std::sqrt(SqrRoot(Vc)),
      .Tcij = SqrRoot(first.GetTCrit() * second.GetTCrit()) * kLKP,
  };
}

}  // namespace

void DeterminePairParameters() {
  KALVOR_ROUTINE("DeterminePairParameters");
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    // Neutral values go in first, because the data below cover only some pairs and overwrite
    // these. Starting at j = i suffices, since SetPair writes both halves.
    for (int j = i; j <= LastFlowsheetCompound; ++j) SetPair(i, j, 0.0, 1.0);
  }
  for (const BinaryInteraction& pair : kBinaryInteractions) {
    const int i = FlowsheetPositionOf(pair.IDi);
    const int j = FlowsheetPositionOf(pair.IDj);
    // Position 0 means that the compound is not in the flowsheet list, so its row is passed over.
    if (i != 0 && j != 0) SetPair(i, j, pair.kSRK, pair.kLKP);
  }
}

double DiluteGasTemperature(int position, double t, double hottestSteam) {
  constexpr double kHottestGas = 1500.0;
  return position == id::kH2O ? LimitToRange(kColdestDiluteSteam, hottestSteam, t) : std::min(t, kHottestGas);
}

double DiluteGasViscosity(int position, double t) {
  constexpr double kHottestSteam = 800.0;
  return CompoundAt(position).Viscptg(kDiluteGasPressure, DiluteGasTemperature(position, t, kHottestSteam));
}

double Funcij(int i, int j, double t) { return Funcij(i, j, DiluteGasViscosity(i, t), DiluteGasViscosity(j, t)); }

// Wilke, J. Chem. Phys. 18 (1950) 517.
double Funcij(int i, int j, double mu_i, double mu_j) {
  KALVOR_ROUTINE("Funcij");
  constexpr double kRootOfEight = 2.828;
  const double massRatio = DivDbl(CompoundAt(i).GetMW(), CompoundAt(j).GetMW());
  // Not symmetric in i and j. For two equal gases it comes to 4 / (2.828 * 1.4142), about 1.00015,
  // the small excess coming from the rounded root of eight.
  return DivDbl(Square(1.0 + SqrRoot(DivDbl(mu_i, mu_j)) * Power(massRatio, -0.25)),
                kRootOfEight * SqrRoot(1.0 + massRatio));
}

}  // namespace kalvor
