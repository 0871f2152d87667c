#include "refrigerants/variant_compound.h"

#include "compounds/registry.h"
#include "compounds/switches.h"
#include "foundation/units.h"

namespace kalvor {

TCompoundDerivedRefrig::TCompoundDerivedRefrig(int newId, int baseId) : BaseID(baseId), base_(Compound(baseId)) {
  TCompound::Init(newId);
  TKernelCompound::AssignCompound(base_);
  RefEnthalpy = base_.Hpt(Basis::PerKmol, kAtmosphere, 0.0);
  RefEntropy = base_.Spt(Basis::PerKmol, kAtmosphere, 0.0);
  base_.RefrigerantVariant = this;
}

TCompoundDerivedRefrig::~TCompoundDerivedRefrig() { base_.RefrigerantVariant = nullptr; }

// The base is asked because it need not be a kernel compound: toluene keeps these data in a form of its own.

double TCompoundDerivedRefrig::CpGasId(double T) const { return base_.CpGasId(T); }

double TCompoundDerivedRefrig::HGasId(double T) const {
  return base_.HGasId(T) - (FormationEnthalpyBasis ? RefEnthalpy : 0.0);
}

double TCompoundDerivedRefrig::SGasId(double p, double T) const {
  return base_.SGasId(p, T) - (FormationEnthalpyBasis ? RefEntropy : 0.0);
}

double TCompoundDerivedRefrig::Lambdaptg(double p, double t) const { return base_.Lambdaptg(p, t); }

std::optional<int> HeatingValuesOf(int id) {
  // The working fluids follow equations of state of their own, which carry no formation data.
  if (id == id::kR717) return id::kNH3;
  if (id == id::kR152a) return std::nullopt;
  return id;
}

double VariantEnthalpyOffset(int id) {
  const TCompound* compound = CompoundByID(id);
  if (compound == nullptr || !FormationEnthalpyBasis) return 0.0;
  return compound->RefEnthalpy * compound->MolarBasisFactor(Basis::PerKg);
}

}  // namespace kalvor
