// The phase models that all mixtures share. `StartMixtures` makes and owns them.
#pragma once

namespace kalvor {

class TAqueousModel;
class TPhaseModel;

/// The equation of state: gas and liquid model of a mixture that is given none.
inline const TPhaseModel* pmVapour = nullptr;
inline const TAqueousModel* pmAqueous = nullptr;
/// A liquid model for a mixture that asks for it.
inline const TPhaseModel* pmUniFac = nullptr;

/// A gas and a liquid model, not owned; as constructed, the default ones.
struct PhaseModelSet {
  const TPhaseModel* gas = pmVapour;
  const TPhaseModel* liquid = pmVapour;
};

}  // namespace kalvor
