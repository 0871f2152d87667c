#include "refrigerants/lithium_bromide.h"

#include <algorithm>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "refrigerants/data/lithium_bromide_charts.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

KALVOR_UNIT("AbsorbRefrig");

void EnterChart(T2DTable& table, const auto& parameters, const auto& rows) {
  table.StartDataInput(parameters);
  for (const auto& [x, y] : rows) table.RowData(x, y, 1.0);
  table.EndDataInput();
}

}  // namespace

double CheckedConcentration(double x) {
  GeneralRangeCheck("LiBr concentration", x, 0.0, 100.0);
  return x;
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
  return enthalpy_chart_.InterpolXPar(CheckedConcentration(x), t);
}

double TLiBrAq::CpSolxt(double x, double t) const {
  KALVOR_ROUTINE("TLiBrAq.CpSolxt");
  constexpr double kHalfStep = 5.0;  // K
  const double warmer = t + kHalfStep, colder = t - kHalfStep;
  return DivDbl(HSolxt(x, warmer) - HSolxt(x, colder), warmer - colder);
}

double TLiBrAq::TSolxh(double x, double h) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxh");
  std::array<double, data::kEnthalpyTemperatures.size()> enthalpies{};
  std::ranges::transform(data::kEnthalpyTemperatures, enthalpies.begin(), [&](double t) { return HSolxt(x, t); });
  TGenTable curve("HTable");
  curve.StartDataInput();
  curve.RowData(data::kEnthalpyTemperatures, enthalpies, 1.0);
  curve.EndDataInput();
  return curve.InterpolX(h);
}

double TLiBrAq::TH2OxTSol(double x, double tSol) const {
  KALVOR_ROUTINE("TLiBrAq.TH2OxTSol");
  return duehring_chart_.InterpolYPar(tSol, CheckedConcentration(x));
}

double TLiBrAq::pH2OxTSol(double x, double tSol) const {
  KALVOR_ROUTINE("TLiBrAq.pH2OxTSol");
  return Compound(id::kH2O).pSat(TH2OxTSol(x, tSol));
}

double TLiBrAq::TSolxTH2O(double x, double tH2O) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxTH2O");
  return duehring_chart_.InterpolXPar(tH2O, CheckedConcentration(x));
}

double TLiBrAq::TSolxpH2O(double x, double p) const {
  KALVOR_ROUTINE("TLiBrAq.TSolxpH2O");
  return TSolxTH2O(x, steam::tSat(p));
}

double TLiBrAq::xTSolTH2O(double tSol, double tH2O) const {
  KALVOR_ROUTINE("TLiBrAq.xTSolTH2O");
  return CheckedConcentration(duehring_chart_.InterpolXY(tH2O, tSol));
}

double TLiBrAq::xTSolpH2O(double tSol, double p) const {
  KALVOR_ROUTINE("TLiBrAq.xTSolpH2O");
  return xTSolTH2O(tSol, Compound(id::kH2O).TSat(p));
}

void StartAbsorptionSolution() { LiBrAq = std::make_unique<TLiBrAq>("LiBrAq"); }

void StopAbsorptionSolution() { LiBrAq.reset(); }

}  // namespace kalvor
