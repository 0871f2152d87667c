// The exports that build a mixture cell by cell, and those that tell what a named composition holds.
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "fuels/checked_routines.h"
#include "kalvor/kalvor.h"
#include "worksheet/component_tables.h"
#include "worksheet/gas_export.h"
#include "worksheet/gas_properties.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

constexpr int32_t kDone = 0;
constexpr auto kFailed = static_cast<int32_t>(kErrorResult);

// ---- Writing ----

/// How many of a unit make a kmol or a kg; flows are per second.
struct AmountUnit {
  Basis basis;
  double size;
};

constexpr double kSecondsPerHour = 3600.0;

constexpr auto kAmountUnits = std::to_array<Keyword<AmountUnit>>({
    {"[KMOLES]", {Basis::PerKmol, 1.0}},
    {"[KMOLES/S]", {Basis::PerKmol, 1.0}},
    {"[KMOLES/H]", {Basis::PerKmol, kSecondsPerHour}},
    {"[KMOL/KMOL]", {Basis::PerKmol, 1.0}},
    {"[MOLE%]", {Basis::PerKmol, 100.0}},
    {"[NM3]", {Basis::PerKmol, kNm3PerKmol}},
    {"[NM3/S]", {Basis::PerKmol, kNm3PerKmol}},
    {"[NM3/H]", {Basis::PerKmol, kSecondsPerHour* kNm3PerKmol}},
    {"[PPMV]", {Basis::PerKmol, 1e6}},
    {"[MG/NM3]", {Basis::PerKg, 1e6 / kNm3PerKmol}},
    {"[G]", {Basis::PerKg, 1000.0}},
    {"[G/S]", {Basis::PerKg, 1000.0}},
    {"[KG]", {Basis::PerKg, 1.0}},
    {"[KG/S]", {Basis::PerKg, 1.0}},
    {"[KG/H]", {Basis::PerKg, kSecondsPerHour}},
    {"[T/H]", {Basis::PerKg, kSecondsPerHour / 1000.0}},
});

/// Gives the compound a position in the mixtures, unless it has one or the amount needs none. A mixture that cannot
/// take the compound remembers it, and gives no results until it is given no amount of it.
void MakeRoom(const TComposition& mixture, int ID, double kmol) {
  auto& unheld = Workbook().UnheldCompounds;
  if (kmol != 0.0 && Compound(ID).FlowsheetPosition == 0) {
    try {
      IncludeCompounds(std::array{ID});
    } catch (const ESimError&) {
      unheld[&mixture].insert(ID);
      FailWith(ErrorCode::CompoundNotHeld, "SetMixData: the mixtures have no room for the compound.");
    }
  }
  if (const auto found = unheld.find(&mixture); found != unheld.end()) found->second.erase(ID);
}

int32_t SetAmount(const KalvorVariant& name, const KalvorVariant& compoundName, double value,
                  const KalvorVariant& keyword) {
  TComposition* mixture = GetMixComposition(name, true);
  const int ID = CompoundIdOfVariant(compoundName);
  if (!std::isfinite(value)) FailWith(ErrorCode::AmountNotFinite, "SetMixData: the amount is no number.");
  if (value < 0.0) FailWith(ErrorCode::NegativeAmount, "SetMixData: Values <0 not allowed.");
  const auto [basis, size] = MatchKeyword(keyword, kAmountUnits).meaning;
  if (mixture == nullptr) throw ESimError("No mixture to write to.");

  const double kmol = basis == Basis::PerKg ? DivDbl(value, size * Compound(ID).GetMW()) : value / size;
  MakeRoom(*mixture, ID, kmol);
  if (Compound(ID).FlowsheetPosition != 0) mixture->SetComp(ID, kmol);

  // The count stays positive, since a caller takes anything else for a failure.
  int32_t& count = Workbook().WriteCounts[mixture];
  return count = count % std::numeric_limits<int32_t>::max() + 1;
}

/// A trace of every compound stays, so that the composition can still be normalised.
void ReduceToTraces(const KalvorVariant& name) {
  constexpr double kTrace = 1e-6;
  const TGenKalvorForExcelWorkBook& workbook = Workbook();
  TComposition* listed =
      GetServerComposition({&workbook.Fuels, &workbook.Oxidants, &workbook.InvisibleGases}, name, true);
  CheckComposition(listed, "Name", "ZeroMix_");
  listed->CountComp();
  for (const int i : listed->Present()) (*listed)[i] = kTrace;
}

// ---- Reading ----

/// 0 for a compound that no composition has received yet.
double FractionOf(const TComposition& gas, int ID) { return gas[Compound(ID).FlowsheetPosition]; }

double MassFractionOf(const TComposition& gas, int ID) {
  return FractionOf(gas, ID) * DivDbl(Compound(ID).GetMW(), gas.MW());
}

double KgPerNm3(const TComposition& gas, int ID) { return FractionOf(gas, ID) * Compound(ID).GetMW() / kNm3PerKmol; }

/// Water per dry gas, kg/kg.
double HumidityRatio(const TComposition& gas, int /*ID*/) {
  const double water = MassFractionOf(gas, id::kH2O);
  return DivDbl(water, 1.0 - water);
}

struct ContentUnit {
  double (*content)(const TComposition& gas, int ID);
  double factor;
};

constexpr auto kContentUnits = std::to_array<Keyword<ContentUnit>>({
    {"[KMOL/KMOL]", {FractionOf, 1.0}},
    {"[MOLE%]", {FractionOf, 100.0}},
    {"[PPMV]", {FractionOf, 1e6}},
    {"[MG/NM3]", {KgPerNm3, 1e6}},
    {"[KG/KG]", {MassFractionOf, 1.0}},
    {"[MA%]", {MassFractionOf, 100.0}},
    {"[G/KG DRY]", {HumidityRatio, 1000.0}},
    {"[PSYCHRO]", {HumidityRatio, 1000.0}},
});

double Content(const TComposition& gas, int ID, const KalvorVariant& keyword) {
  // A refrigerant variant has no name of its own, and answers to that of its base compound.
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->ID == ID ? 1.0 : 0.0;
  const auto [content, factor] = MatchKeyword(keyword, kContentUnits).meaning;
  return factor * content(gas, ID);
}

double StoredFraction(const KalvorVariant& name, int component) {
  const TGenKalvorForExcelWorkBook& workbook = Workbook();
  const TComposition* listed =
      GetServerComposition({&workbook.Fuels, &workbook.Oxidants, &workbook.SepFactors, &workbook.InvisibleGases}, name);
  CheckComposition(listed, "Name", "CmpGasI_");
  return listed->GetComp(ComponentID(kFuelComponents, component));
}

double MolarMass(const TComposition& gas) {
  const TCompound* pure = PureCompoundOf(gas);
  return pure != nullptr ? pure->GetMW() : gas.MW();
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

int32_t KALVOR_CALL SetMixData_(KalvorVariant Mix, KalvorVariant Comp, double Value, KalvorVariant Unit) {
  const auto lastCode = [] { return static_cast<int32_t>(LastErrorCode); };
  // The amount is checked in the body, which has a code for one that is no number.
  return Guarded(lastCode, {}, [&] { return SetAmount(Mix, Comp, Value, Unit); });
}

int32_t KALVOR_CALL NormaliseMix_(KalvorVariant Name) {
  return Guarded(kFailed, {}, [&] {
    ListedComposition(Name).SelfNormalise();
    return kDone;
  });
}

int32_t KALVOR_CALL ZeroMix_(KalvorVariant Name) {
  return Guarded(kFailed, {}, [&] {
    ReduceToTraces(Name);
    return kDone;
  });
}

double KALVOR_CALL MolGas_(KalvorVariant Mix) { return GasExport(MolarMass, Mix); }

double KALVOR_CALL CmpGas_(KalvorVariant Mix, KalvorVariant Comp, KalvorVariant Unit) {
  return GasExport([&](TComposition& gas) { return Content(gas, CompoundIdOfVariant(Comp), Unit); }, Mix);
}

double KALVOR_CALL CmpGasI_(KalvorVariant Name, int32_t I) {
  return Guarded(ErrorValue, {}, [&] { return StoredFraction(Name, I); });
}

double KALVOR_CALL Nm3Gas_(KalvorVariant Mix, double Mass) {
  return GasExport([](TComposition& gas, double mass) { return mass * NormalVolume(gas); }, Mix, Mass);
}

double KALVOR_CALL kgGas_(KalvorVariant Mix, double Volume) {
  return GasExport([](TComposition& gas, double volume) { return DivDbl(volume, NormalVolume(gas)); }, Mix, Volume);
}
