// The flash of a closed vessel's mixture at its temperature and one pressure between the saturation points, and the
// vessel held across a jump of that flash's volume.

#include <cmath>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/vapour_model.h"
#include "mixtures/state/property_family.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

double VolumeAtLnP(const Vessel& vessel, double lnp, MixState& state) {
  KALVOR_ROUTINE("TComposition.pvtDef.VolumeAtLnP");
  state = {std::exp(lnp), vessel.t};
  // On the equation of state each trial is flashed afresh, as a call at (p, t) is, so that its volume is that one's.
  if (!vessel.wet) CopyToBothPhases(vessel.mixture, vessel.split.Vap, vessel.split.Liq);
  return vessel.mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, vessel.split);
}

namespace {

/// Mixes the phases of two flashes in the shares `first` and `second` of the feed, which each of them splits whole.
void BlendPhases(const Temporary& fromVap, const Temporary& fromLiq, double xFrom, double first, TComposition& Vap,
                 TComposition& Liq, double xTo, double second) {
  const auto blend = [](const TComposition& from, double a, TComposition& to, double b) {
    if (!(a > 0.0)) return;
    const double mixed = a + b;
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) to[i] = (a * from[i] + b * to[i]) / mixed;
    to.SelfNormalise();
  };
  blend(*fromVap, first * xFrom, Vap, second * xTo);
  blend(*fromLiq, first * (1.0 - xFrom), Liq, second * (1.0 - xTo));
}

}  // namespace

StateAtVolume AcrossJump(const Vessel& vessel, double lnpBelow, double fBelow, double fAbove, const MixState& above,
                         const FlashAtLnP* flashedBelow) {
  const double share = fBelow / (fBelow - fAbove);  // of the state above
  const TemporaryPhases below(vessel.mixture);
  MixState state{std::exp(lnpBelow), vessel.t};
  // Each trial of a dry mixture's vessel is flashed afresh, so a flash at the same pressure gives the same state: one
  // that the search has made at the lower end is taken again, its work counted again.
  if (flashedBelow != nullptr && !vessel.wet && flashedBelow->lnp == lnpBelow) {
    state = flashedBelow->state;
    flashedBelow->Vap->AssignTo(*below.Vap);
    flashedBelow->Liq->AssignTo(*below.Liq);
    FugacityWork += flashedBelow->work;
    SaturatedLiquidStandIns += flashedBelow->standIns;
  } else {
    vessel.mixture.VMix(Basis::PerKmol, state, StateKey::Temperature, below);
  }
  // Where a phase of one state is pooled with that of the other, the pooled phase is neither's, and the energy of the
  // vessel is theirs in their shares.
  const bool pooled =
      !vessel.wet && ((state.xVapour > 0.0 && above.xVapour > 0.0) || (state.xVapour < 1.0 && above.xVapour < 1.0));
  const double uSideBySide =
      pooled ? (1.0 - share) * EnergyOfDryFlash(state, below) + share * EnergyOfDryFlash(above, vessel.split) : NAN;
  BlendPhases(below.Vap, below.Liq, state.xVapour, 1.0 - share, vessel.split.Vap, vessel.split.Liq, above.xVapour,
              share);
  const double x = (1.0 - share) * state.xVapour + share * above.xVapour;
  StateAtVolume held{{above.p, vessel.t, x, above.xIce}};
  held.uSideBySide = uSideBySide;
  held.missesVolume = true;
  return held;
}

}  // namespace kalvor
