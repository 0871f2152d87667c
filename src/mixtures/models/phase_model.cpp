/*
 * Supplies the answers a phase model gives for whatever it does not override, so that a concrete
 * model needs to implement only what it covers. These defaults ignore their arguments and leave
 * the composition and the trial untouched, except that filling a vector of fugacity coefficients
 * is routed through the virtual calculation. One shared helper corrects molar values for a fuel
 * carried in the mixture.
 */
#include "mixtures/models/phase_model.h"

#include "mixtures/composition/composition.h"

namespace kalvor {

PhaseVolume TPhaseModel::MixVolume(const TComposition&, MixPhase, double, double) const { return {}; }
double TPhaseModel::MixPressure(const TComposition&, MixPhase, double, double) const { return 0.0; }
bool TPhaseModel::LiquidAboveCritical(const TComposition&, double) const { return false; }

PositionVector TPhaseModel::CalcFugCoefs(TComposition&, MixPhase, double, double, TrialPH*) const { return {}; }
// A model that overrides only CalcFugCoefs is served here too. The reverse does not hold: with
// only this one overridden, CalcFugCoefs still returns an empty vector.
void TPhaseModel::FillFugCoefs(PositionVector& phi, TComposition& mix, MixPhase phase, double p, double T,
                               TrialPH* trial) const {
  phi.CopyInUse(CalcFugCoefs(mix, phase, p, T, trial));
}
double TPhaseModel::FugCoefComp(const TComposition&, int, double, double) const { return 0.0; }
// Neutral as a factor: a 0 here would wipe out the K value it multiplies.
double TPhaseModel::MolalityFactor(const TComposition&, int, double, double) const { return 1.0; }
double TPhaseModel::pSatPureLiq(int, PhaseState&, double) const { return 0.0; }

double TPhaseModel::GasGFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::GasUFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::GasHFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::GasSFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LiquidGFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LiquidUFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LiquidHFunction(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LiquidSFunction(TComposition&, double, double) const { return 0.0; }

double TPhaseModel::ViscGas(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::ViscLiq(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LambdaGas(TComposition&, double, double) const { return 0.0; }
double TPhaseModel::LambdaLiq(TComposition&, double, double) const { return 0.0; }

double TPhaseModel::ScaleByNonFuelShare(const TComposition& mix, double value) {
  constexpr double kNegligibleFuelShare = 1e-9;
  const double fuelShare = mix.GetxFuelkmol();
  // A fuel share of 0.2 turns a value of 10 into 8; a share up to 1e-9 counts as no fuel and
  // leaves the value exactly as it came.
  return fuelShare > kNegligibleFuelShare ? (1.0 - fuelShare) * value : value;
}

}  // namespace kalvor
