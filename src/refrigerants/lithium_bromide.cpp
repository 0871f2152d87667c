/*
 * Gives the properties of aqueous lithium bromide from two charts: a Duehring chart that ties the
 * solution's temperature to that of pure water boiling at the same pressure, and an enthalpy
 * chart. Inputs pass a range check before a chart is read, and temperatures read back from a chart
 * are checked too. Functions of pressure turn it into a water temperature, or back, through the
 * saturation line of water. StartAbsorptionSolution must run before LiBrAq is used.
 */
#include "refrigerants/lithium_bromide.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "platform/format.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

KALVOR_UNIT("AbsorbRefrig");

/// Hands a value on, and raises unless the chart reaches it.
double OnChart(std::string_view name, double value, ChartSpan span) {
  GeneralRangeCheck(name, value, span.lowest, span.highest);
  return value;
}

constexpr ChartSpan kDuehringConcentrationSpan{data::kDuehringConcentrations.front(), kMostConcentrated};

double DuehringConcentration(double x) { return OnChart("LiBr concentration", x, kDuehringConcentrationSpan); }
double WaterTemperature(double tH2O) {
  return OnChart("Saturation temperature of water", tH2O, kDuehringWaterTemperatures);
}
double EnthalpyConcentration(double x) { return OnChart("LiBr concentration", x, kEnthalpyConcentrations); }
double SolutionTemperature(double t) { return OnChart("Solution temperature", t, kEnthalpyTemperatureSpan); }

void EnterChart(T2DTable& table, const auto& parameters, const auto& rows) {
  table.StartDataInput(parameters);
  for (const auto& [x, y] : rows) table.RowData(x, y, 1.0);
  table.EndDataInput();
}

}  // namespace

// A pressure at the very end of the axis can give a saturation temperature that rounding puts just
// past it. If the pressure itself lies within the limits, the temperature is moved to the end;
// otherwise the check raises.
double OnWaterAxis(double tSat, double p) {
  const auto [lowest, highest] = kDuehringWaterTemperatures;
  const TCompound& water = Compound(id::kH2O);
  if (!(tSat >= lowest && tSat <= highest) && p >= water.pSat(lowest) && p <= water.pSat(highest)) {
    return std::clamp(tSat, lowest, highest);
  }
  return WaterTemperature(tSat);
}

TLiBrTSatH2OTable::TLiBrTSatH2OTable(std::string name) : T2DTable(std::move(name)) {
  EnterChart(*this, data::kDuehringConcentrations, data::kDuehringChart);
}

TLiBrDelHSolTable::TLiBrDelHSolTable(std::string name) : T2DTable(std::move(name)) {
  EnterChart(*this, data::kEnthalpyTemperatures, data::kEnthalpyChart);
}

TLiBrAq::TLiBrAq(const std::string& name)
    : duehring_chart_(name + "_TSatH2OTable"), enthalpy_chart_(name + "_DelHSolTable") {
  Init(name);
}

double TLiBrAq::HSolxt(double x, double t) const {
  KALVOR_ROUTINE("TLiBrAq.HSolxt");
  // The enthalpy chart has a curve for each temperature, with enthalpy as its x and concentration
  // as its y. Reading x at a given y therefore gives the enthalpy.
  return enthalpy_chart_.InterpolXPar(EnthalpyConcentration(x), SolutionTemperature(t));
}

double TLiBrAq::CpSolxt(double x, double t) const {
  KALVOR_ROUTINE("TLiBrAq.CpSolxt");
  // The difference spans 10 K, or as much of it as the chart holds.
  constexpr double kHalfStep = 5.0;  // K
  // Checked on its own, since the clamps below would hide a t off the chart: 3 K above the top
  // they would still leave a span of 2 K and give a value.
  SolutionTemperature(t);
  const double warmer = std::min(t + kHalfStep, kEnthalpyTemperatureSpan.highest);
  const double colder = std::max(t - kHalfStep, kEnthalpyTemperatureSpan.lowest);
  // Divided by the true span, which is 5 K when t is at an end of the chart.
  return DivDbl(HSolxt(x, warmer) - HSolxt(x, colder), warmer - colder);
}

double TLiBrAq::TSolxh(double x, double h) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxh");
  // The enthalpy at x is worked out at each of the chart's temperatures, and the curve through
  // these points is then read backwards, from h to t.
  std::array<double, data::kEnthalpyTemperatures.size()> enthalpies{};
  std::ranges::transform(data::kEnthalpyTemperatures, enthalpies.begin(), [&](double t) { return HSolxt(x, t); });
  TGenTable curve("HTable");
  curve.StartDataInput();
  curve.RowData(data::kEnthalpyTemperatures, enthalpies, 1.0);
  curve.EndDataInput();
  return SolutionTemperature(curve.InterpolX(h));
}

double TLiBrAq::TH2OxTSol(double x, double tSol) const {
  KALVOR_ROUTINE("TLiBrAq.TH2OxTSol");
  return WaterTemperature(duehring_chart_.InterpolYPar(tSol, DuehringConcentration(x)));
}

double TLiBrAq::pH2OxTSol(double x, double tSol) const {
  KALVOR_ROUTINE("TLiBrAq.pH2OxTSol");
  return Compound(id::kH2O).pSat(TH2OxTSol(x, tSol));
}

double TLiBrAq::TSolxTH2O(double x, double tH2O) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxTH2O");
  return duehring_chart_.InterpolXPar(WaterTemperature(tH2O), DuehringConcentration(x));
}

double TLiBrAq::TSolxpH2O(double x, double p) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxpH2O");
  // The pressure goes along with the temperature because OnWaterAxis judges by it whether a value
  // past the end is only rounding.
  return TSolxTH2O(x, OnWaterAxis(steam::tSat(p), p));
}

double TLiBrAq::xTSolTH2O(double tSol, double tH2O) const {
  KALVOR_ROUTINE("TLiBrAq.xTSolTH2O");
  // TSolxTH2O runs straight between the chart's concentrations at tH2O, and rises with the concentration: the inverse
  // runs along the same lines, so that it gives back the concentration from which TSolxTH2O went.
  const auto& columns = data::kDuehringConcentrations;
  const auto boiling = [&](size_t column) { return TSolxTH2O(columns[column], tH2O); };
  size_t below = 0, above = columns.size() - 1;
  double tBelow = boiling(below), tAbove = boiling(above);
  // Written as a negation so that a NaN raises as well.
  if (!(tSol >= tBelow && tSol <= tAbove)) {
    throw ESimError("ERROR IN TLIBRAQ.XTSOLTH2O",
                    {Format("No solution on the chart boils at %.4f C where water boils at %.4f C.", tSol, tH2O)});
  }
  // Halves the range of columns while keeping tBelow <= tSol <= tAbove, until the two are
  // neighbours. From columns 0 and 8 the first middle is 4.
  while (above - below > 1) {
    const size_t middle = (below + above) / 2;
    const double t = boiling(middle);
    (tSol <= t ? std::tie(above, tAbove) : std::tie(below, tBelow)) = std::pair{middle, t};
  }
  return LinInterpol(tSol, tBelow, tAbove, columns[below], columns[above]);
}

double TLiBrAq::xTSolpH2O(double tSol, double p) const {
  KALVOR_ROUTINE("TLiBrAq.xTSolpH2O");
  return xTSolTH2O(tSol, OnWaterAxis(Compound(id::kH2O).TSat(p), p));
}

// A second call replaces the object, so references to the earlier one do not survive it.
void StartAbsorptionSolution() { LiBrAq = std::make_unique<TLiBrAq>("LiBrAq"); }

void StopAbsorptionSolution() { LiBrAq.reset(); }

}  // namespace kalvor
