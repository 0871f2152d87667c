// The pseudo-critical point of a mixture, and the choice of the route that uses it.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/pair_parameters.h"

namespace kalvor {
namespace {

/// A compound with a critical temperature above this can condense at ordinary temperatures, K.
constexpr double kCondensableTCrit = 260.0;

}  // namespace

bool TComposition::ChooseThermodynamics(Thermo& mode) {
  const bool mayChange = mode == Thermo::DefaultThermo || mode == Thermo::FastThermodynamics;
  if (!mayChange || !(Fractions[id::kH2O] < kDryLimit)) return false;
  CondensablePresent = DeterminePseudoCriticalProperties();
  mode = Thermo::EquationOfState;
  return true;
}

bool TComposition::DeterminePseudoCriticalProperties() {
  if (Count == 0) CompositionError(CompositionFault::EmptyMixture);
  const bool condensable =
      std::ranges::any_of(Present(), [](int i) { return CompoundAt(i).GetTCrit() > kCondensableTCrit; });
  if (condensable) CondensablePresent = true;
  return condensable;
}

// Ploecker, Knapp and Prausnitz (1978): Vc = sum x_i x_j Vc_ij and Tc = sum x_i x_j Vc_ij^0.25 Tc_ij / Vc^0.25.
PseudoCritical TComposition::PseudoCriticals() const {
  if (Count == 0) CompositionError(CompositionFault::EmptyMixture);
  double weightedTc = 0.0;
  double Vc = 0.0;  // cm3/mol
  double omega = 0.0;
  for (const int i : Present()) {
    double rowTc = 0.0;
    double rowVc = 0.0;
    for (const int j : Present()) {
      const CompoundPair& pair = PairParameters(i, j);
      rowTc += Fractions[j] * (pair.Vcij025 * pair.Tcij);
      rowVc += Fractions[j] * pair.Vcij;
    }
    weightedTc += Fractions[i] * rowTc;
    Vc += Fractions[i] * rowVc;
    omega += Fractions[i] * CompoundAt(i).Estimates().OmegaLK;
  }

  PseudoCritical point;
  point.OmegaMix = omega;
  point.TcMix = DivDbl(weightedTc, std::sqrt(SqrRoot(Vc)));
  point.VcMix = Vc / 1000.0;
  point.ZcMix = 0.2905 - 0.085 * omega;
  point.pcMix = point.ZcMix * kGasConstant * point.TcMix / (point.VcMix * kPascalPerBar);
  return point;
}

}  // namespace kalvor
