/*
 * Looks up the properties of metals by name in four table lists and offers them to worksheet
 * cells. StartMaterials fills the lists from the built-in data and StopMaterials empties them, so
 * a lookup works only between the two. The exports at the end read the name from the cell inside a
 * guard. Density is not tabulated over temperature but derived from one value per metal and the
 * expansion table.
 */
#include "worksheet/materials.h"

#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/table_list.h"
#include "kalvor/kalvor.h"
#include "platform/text.h"
#include "worksheet/data/materials.h"
#include "worksheet/export_guard.h"

namespace kalvor {
namespace {

KALVOR_UNIT("ConstructionalMaterials");

TTableStringList LambdaTables, CpTables, LinExpanTables, DensityValues;

void AddCurves(TTableStringList& list, std::span<const data::MaterialCurve> curves) {
  for (const auto& [names, t, values] : curves) list.Add_1DTable(names.Entries(), t.Entries(), values.Entries());
}

// The text is read inside the guarded body, so a failure to read it is handled like an unknown
// name.
double MaterialProperty(double (*property)(std::string_view, double), const KalvorVariant& material, double t) {
  return Guarded(kErrorResult, {t}, [&] { return property(TextOf(material), t); });
}

}  // namespace

double LambdaCM(std::string_view name, double t) {
  KALVOR_ROUTINE("LambdaCM");
  return LambdaTables.Table(Trim(name)).InterpolY(t);
}

double CpCM(std::string_view name, double t) {
  KALVOR_ROUTINE("CpCM");
  return CpTables.Table(Trim(name)).InterpolY(t);
}

double LinExpan(std::string_view name, double t) {
  KALVOR_ROUTINE("LinExpan");
  return LinExpanTables.Table(Trim(name)).InterpolY(t);
}

double DensityCM(std::string_view name, double t) {
  constexpr double kRoomTemperature = 20.0;
  const double rise = t - kRoomTemperature;
  // The coefficient is read at half the rise, which is 20 K below the mean temperature.
  const double stretch = 1.0 + rise * LinExpan(name, rise / 2.0) * 1e-6;
  // A solid stretches alike in three directions, so its volume grows with the cube. At 220 C the
  // rise is 200 and the coefficient is read at 100; were it 12, the stretch would be 1.0024 and
  // 7850 kg/m3 would fall to about 7794.
  return DivDbl(DensityValues.Number(Trim(name)), PowInt(stretch, 3));
}

void StartMaterials() {
  AddCurves(LambdaTables, data::kMaterialConductivity);
  AddCurves(CpTables, data::kMaterialHeatCapacity);
  AddCurves(LinExpanTables, data::kMaterialExpansion);
  for (const auto& [names, density] : data::kMaterialDensity) DensityValues.AddNumber(names.Entries(), density);
}

void StopMaterials() {
  for (TTableStringList* list : {&LambdaTables, &CpTables, &LinExpanTables, &DensityValues}) list->Clear();
}

}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL LambdaCM_(KalvorVariant Material, double t) { return MaterialProperty(LambdaCM, Material, t); }
double KALVOR_CALL CpCM_(KalvorVariant Material, double t) { return MaterialProperty(CpCM, Material, t); }
double KALVOR_CALL LinExpanCM_(KalvorVariant Material, double t) { return MaterialProperty(LinExpan, Material, t); }
double KALVOR_CALL DensityCM_(KalvorVariant Material, double t) { return MaterialProperty(DensityCM, Material, t); }
