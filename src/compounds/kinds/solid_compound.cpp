/*
 * Fills a solid compound with formation data, flags and heat-capacity coefficients looked up by
 * ID, and copies the coefficients between solids.
 */
#include "compounds/kinds/solid_compound.h"

#include "compounds/compound_ids.h"
#include "compounds/database/solid_data.h"

namespace kalvor {

void TSolidCompound::InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                                std::span<const int> counts) {
  TCompound::InitStoech(id, name, elements, counts);

  const SolidFormationData formation = Comp_SolidFormationData(id);
  Hf = formation.Hf;
  Sf = formation.Sf;
  HRefCorrection = formation.HCorr;
  SRefCorrection = formation.SCorr;

  const auto [a, b, c] = Comp_SolidCpCoef(id);
  CpCoefs = {a, b, c};
  // Integrating c / T^2 gives -c / T, and c / T^3 gives -c / (2 T^2), hence the signs. With b =
  // 0.001 the T^2 term of the enthalpy gets 0.0005.
  HCoefs = {a, b / 2.0, -c};
  SCoefs = {a, b, -c / 2.0};

  Combustible = CombustibleByID(id);
  SolubleGas = SolubleGasByID(id);
  Volatile = VolatileByID(id);
  Electrolyte = ElectrolyteByID(id);
}

void TSolidCompound::AssignCompound(const TGenCompound& source) {
  TCompound::AssignCompound(source);
  // A source that is no solid leaves the coefficients unchanged.
  if (const auto* other = dynamic_cast<const TSolidCompound*>(&source)) {
    CpCoefs = other->CpCoefs;
    HCoefs = other->HCoefs;
    SCoefs = other->SCoefs;
  }
}

}  // namespace kalvor
