#pragma once

#include "mixtures/models/phase_model.h"

namespace kalvor {

/// Activity coefficients of a liquid from the functional groups of its compounds: Fredenslund, Jones and Prausnitz,
/// AIChE J. 21 (1975) 1086. A mixture uses it when it is given as the liquid model, on the equation-of-state route.
class TUnifacModel : public TPhaseModel {
 public:
  std::string_view ClassName() const override { return "TUnifacModel"; }

  /// Gives the activity coefficients themselves, with no vapour pressure applied. Raises for a compound without groups.
  PositionVector CalcFugCoefs(TComposition& mix, MixPhase phase, double p, double T, TrialPH* trial) const override;
};

}  // namespace kalvor
