/*
 * Looks up formation, heat-capacity and volume data of solids by ID; the formation data also
 * depends on a global switch, read at each call.
 */
#include "compounds/database/solid_data.h"

#include "compounds/data/solids.h"
#include "compounds/switches.h"

namespace kalvor {

SolidFormationData Comp_SolidFormationData(int id) {
  return FormationEnthalpyBasis ? RowOf(data::kSolidFormation, id).values : SolidFormationData{};
}

SolidHeatCapacity Comp_SolidCpCoef(int id) { return RowOf(data::kSolidHeatCapacity, id).values; }

double Comp_VSolid(int id) { return RowOf(data::kSolidVolumes, id).values; }

}  // namespace kalvor
