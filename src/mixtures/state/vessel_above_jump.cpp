// The vessel held across a jump of its flash onto a liquid much smaller than itself, where the flash splits again
// above that liquid.

#include <cmath>

#include "foundation/guarded_math.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/state/vessel.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

/// The flash of a mixture of several compounds can read as all liquid a band of pressures between two of its splits,
/// its liquid there far smaller than the split on either side: methanol with 6 % of ethylene at 117.2 C splits into
/// 6 % of vapour up to 27.8 bar, reads a liquid 14 % smaller than the vessel of its split at 70.4 bar from 27.9 to some
/// 55 bar, and splits again above, through 70.4 bar. The fill upwards from the dew point meets the jump onto that
/// liquid first and held the vessel across it, at 27.8 bar; so were NO2 with SO2 and ethylene at -21.5 C (held at 26.8
/// bar for 72.6, the band's liquid 4.3 % small) and NO2 with R134a at 103.3 C (at 42.7 bar for 55.1, 8.9 %). Where the
/// liquid above such a jump is smaller than the vessel by more than a vessel of mostly liquid misses its volume, the
/// pressure is sought further up: the first flash that fills more than the vessel again starts a fill of its own,
/// whose state, where it meets the volume, is the vessel's.
StateAtVolume OrTheSplitAboveTheJump(const Vessel& vessel, const StateAtVolume& found) {
  constexpr double kFarShort = 0.02;  // of the vessel's volume, the liquid above the jump
  constexpr double kStep = 0.1;       // in ln p
  constexpr int kMaxSteps = 30;       // up to twenty times the pressure of the jump
  if (!found.missesVolume || vessel.wet || vessel.ownGasVolume) return found;
  // The trials keep phases of their own, so that the vessel keeps those of the state found.
  const TemporaryPhases trial(vessel.mixture);
  const Vessel trying{vessel.mixture, trial, vessel.v, vessel.t, vessel.ownGasVolume, vessel.wet};
  MixState flash;
  double lnp = ELog(found.p);
  double volume = VolumeAtLnP(trying, lnp, flash);
  if (!(flash.xVapour == 0.0 && trying.RelativeExcess(volume) < -kFarShort)) return found;
  for (int step = 0; step < kMaxSteps && !(volume > vessel.v); ++step) {
    lnp += kStep;
    if (!(std::exp(lnp) < kMaxMixturePressure)) return found;
    const auto made = Attempt([&] { return VolumeAtLnP(trying, lnp, flash); });
    if (!made) return found;
    volume = *made;
  }
  if (!(volume > vessel.v)) return found;
  const auto state = Attempt([&] {
    return FillVessel(trying, std::exp(lnp), FlashedEnds{Flashed{flash, volume}, {}});
  });
  if (!state || state->missesVolume) return found;
  trial.Vap->AssignTo(*vessel.split.Vap);
  trial.Liq->AssignTo(*vessel.split.Liq);
  return *state;
}

}  // namespace kalvor
