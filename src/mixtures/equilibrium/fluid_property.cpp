// The gate through which the properties of one phase are asked of the phase models.
#include "compounds/compound.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/aqueous_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// Per kg.
double CompoundProperty(const TCompound& compound, MixPhase phase, MixProperty property, double p, double t) {
  constexpr Basis kg = Basis::PerKg;
  const bool gas = phase == MixPhase::Gas;
  switch (property) {
    case MixProperty::G: return gas ? compound.Gptg(kg, p, t) : compound.Gptl(kg, p, t);
    case MixProperty::H: return gas ? compound.Hptg(kg, p, t) : compound.Hptl(kg, p, t);
    case MixProperty::S: return gas ? compound.Sptg(kg, p, t) : compound.Sptl(kg, p, t);
    case MixProperty::V: return gas ? compound.Vptg(kg, p, t) : compound.Vptl(kg, p, t);
    case MixProperty::U: return gas ? compound.Uptg(kg, p, t) : compound.Uptl(kg, p, t);
    default: return 0.0;
  }
}

const TPhaseModel& ModelOf(const TComposition& mix, MixPhase phase) {
  return phase == MixPhase::Gas ? *mix.GasModel : mix.LiquidModelInUse();
}

/// Per kmol.
double ModelProperty(TComposition& mix, MixPhase phase, MixProperty property, double p, double t) {
  const TPhaseModel& model = ModelOf(mix, phase);
  const bool gas = phase == MixPhase::Gas;
  const double T = Kelvin(t);
  switch (property) {
    case MixProperty::Z: return model.MixVolume(mix, phase, p, T).Z;
    case MixProperty::G: return gas ? model.GasGFunction(mix, p, T) : model.LiquidGFunction(mix, p, T);
    case MixProperty::H: return gas ? model.GasHFunction(mix, p, T) : model.LiquidHFunction(mix, p, T);
    case MixProperty::S: return gas ? model.GasSFunction(mix, p, T) : model.LiquidSFunction(mix, p, T);
    case MixProperty::U: return gas ? model.GasUFunction(mix, p, T) : model.LiquidUFunction(mix, p, T);
    case MixProperty::V:
      return (1.0 - mix.GetxFuelkmol()) * model.MixVolume(mix, phase, p, T).V + mix.SpecificVolumeFuel(p, t);
  }
  return 0.0;
}

}  // namespace

const TPhaseModel& TComposition::LiquidModelInUse() const {
  return Thermodynamics == Thermo::EquationOfState ? *LiquidModel : *AqueousModel;
}

double TComposition::FluidProp(MixPhase phase, MixProperty property, double p, double t, Basis unit) {
  KALVOR_ROUTINE("TComposition.FluidProp");
  const TCompound* pure = IsPureCompound();
  const bool ownProperties = pure != nullptr && Thermodynamics != Thermo::IdealGas && property != MixProperty::Z;
  if (ownProperties && Kelvin(t) <= kHottestPureCompound) {
    const double perKg = CompoundProperty(*pure, phase, property, p, t);
    return unit == Basis::PerKg ? perKg : perKg * MW();
  }
  const double M = MW();  // First: it refuses an empty mixture, and brings the share of a fuel up to date.
  // Hotter, a gas of one compound goes on from its own properties along the phase models, without a step between them;
  // unless the compound has no gas of its own at that pressure.
  double step = 0.0;
  if (ownProperties && phase == MixPhase::Gas) {
    const double tHottest = Celsius(kHottestPureCompound);
    if (const auto own = Attempt([&] { return CompoundProperty(*pure, phase, property, p, tHottest); })) {
      step = *own * M - ModelProperty(*this, phase, property, p, tHottest);
    }
  }
  const double perKmol = ModelProperty(*this, phase, property, p, t) + step;
  return unit == Basis::PerKg && property != MixProperty::Z ? DivDbl(perKmol, M) : perKmol;
}

double TComposition::FluidPressure(MixPhase phase, double v, double t, Basis unit) const {
  KALVOR_ROUTINE("TComposition.FluidPressure");
  const double M = MW();
  if (phase == MixPhase::Liquid && Thermodynamics != Thermo::EquationOfState) return 0.0;
  return GasModel->MixPressure(*this, phase, unit == Basis::PerKg ? v * M : v, Kelvin(t));
}

PositionVector TComposition::FugCoefs(MixPhase phase, double p, double t, TrialPH* trial) {
  KALVOR_ROUTINE("TComposition.FugCoefs");
  CountFugacityWork(Count);
  return ModelOf(*this, phase).CalcFugCoefs(*this, phase, p, Kelvin(t), trial);
}

double TComposition::FugCoefComp(int position, double p, double t) const {
  KALVOR_ROUTINE("TComposition.FugCoefComp");
  return GasModel->FugCoefComp(*this, position, p, Kelvin(t));
}

}  // namespace kalvor
