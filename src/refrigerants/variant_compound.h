#pragma once

#include <optional>

#include "compounds/kinds/kernel_compound.h"

namespace kalvor {

/// An ordinary compound in use as a working fluid. It is its base compound in every respect, ID field and flowsheet
/// position included, except that with FormationEnthalpyBasis on its enthalpy and entropy are zero at 0 C and 1 atm.
class TCompoundDerivedRefrig : public TKernelCompound {
 public:
  /// Registers the variant under `newId`. The base compound must outlive it.
  TCompoundDerivedRefrig(int newId, int baseId);
  ~TCompoundDerivedRefrig() override;

  double CpGasId(double T) const override;
  double HGasId(double T) const override;
  double SGasId(double p, double T) const override;
  double Lambdaptg(double p, double t) const override;

  const int BaseID;

 private:
  TCompound& base_;
};

/// The compound whose heating values a compound has: that of the working fluid ammonia is the compound NH3, and every
/// other compound its own. None, for R152a, which burns, but whose heating values the library does not know.
std::optional<int> HeatingValuesOf(int id);

/// What must be added to an enthalpy of the compound `id`, kJ/kg, to put it on the basis of the mixtures. It is 0 for
/// every ID but those of the refrigerant variants, and so also for id::kNone.
double VariantEnthalpyOffset(int id);

}  // namespace kalvor
