// The working pair of an absorption machine: a salt solution and the water vapour over it.
//
//   x     concentration, % of salt by mass        h   enthalpy, kJ/kg of solution
//   tSol  temperature of the solution, C          p   pressure of the vapour in equilibrium with it, bar
//   tH2O  the temperature at which pure water boils at that pressure, C
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/kalvor_object.h"
#include "foundation/table_2d.h"
#include "refrigerants/data/lithium_bromide_charts.h"

namespace kalvor {

/// The ends of an axis of a chart, which the model does not read beyond.
struct ChartSpan {
  double lowest, highest;
};

/// The Duehring chart reaches from pure water to this concentration, %, and over these boiling temperatures of water.
inline constexpr double kMostConcentrated = data::kDuehringConcentrations.back();
inline constexpr ChartSpan kDuehringWaterTemperatures{std::begin(data::kDuehringChart)->x,
                                                      std::rbegin(data::kDuehringChart)->x};
/// The enthalpy chart reaches over these concentrations and solution temperatures.
inline constexpr ChartSpan kEnthalpyConcentrations{std::begin(data::kEnthalpyChart)->x,
                                                   std::rbegin(data::kEnthalpyChart)->x};
inline constexpr ChartSpan kEnthalpyTemperatureSpan{data::kEnthalpyTemperatures.front(),
                                                    data::kEnthalpyTemperatures.back()};

/// A name spells the result and then the arguments. In this class every result is 0.
class TAbsorbRefrigerant : public TKalvorObject {
 public:
  std::string_view ClassName() const override { return "TAbsorbRefrigerant"; }

  virtual double HSolxt(double /*x*/, double /*t*/) const { return 0.0; }
  virtual double CpSolxt(double /*x*/, double /*t*/) const { return 0.0; }
  virtual double TSolxh(double /*x*/, double /*h*/) const { return 0.0; }
  virtual double TH2OxTSol(double /*x*/, double /*tSol*/) const { return 0.0; }
  virtual double pH2OxTSol(double /*x*/, double /*tSol*/) const { return 0.0; }
  virtual double TSolxTH2O(double /*x*/, double /*tH2O*/) const { return 0.0; }
  virtual double TSolxpH2O(double /*x*/, double /*p*/) const { return 0.0; }
  virtual double xTSolTH2O(double /*tSol*/, double /*tH2O*/) const { return 0.0; }
  virtual double xTSolpH2O(double /*tSol*/, double /*p*/) const { return 0.0; }
};

/// The Duehring chart: tSol over tH2O, with x as the parameter.
class TLiBrTSatH2OTable : public T2DTable {
 public:
  explicit TLiBrTSatH2OTable(std::string name);
};

/// The enthalpy chart: h over x, with tSol as the parameter.
class TLiBrDelHSolTable : public T2DTable {
 public:
  explicit TLiBrDelHSolTable(std::string name);
};

/// Lithium bromide in water, read from two charts by straight lines between their points. A value beyond their ends,
/// given or found, raises: the charts run up to the solubility of the salt, and would be extrapolated into a solution
/// that cannot exist, or, beyond the boiling temperatures of water, into steam.
class TLiBrAq final : public TAbsorbRefrigerant {
 public:
  explicit TLiBrAq(const std::string& name);
  std::string_view ClassName() const override { return "TLiBrAq"; }

  double HSolxt(double x, double t) const override;
  double CpSolxt(double x, double t) const override;
  double TSolxh(double x, double h) const override;
  double TH2OxTSol(double x, double tSol) const override;
  double pH2OxTSol(double x, double tSol) const override;
  double TSolxTH2O(double x, double tH2O) const override;
  double TSolxpH2O(double x, double p) const override;
  double xTSolTH2O(double tSol, double tH2O) const override;
  double xTSolpH2O(double tSol, double p) const override;

 private:
  TLiBrTSatH2OTable duehring_chart_;
  TLiBrDelHSolTable enthalpy_chart_;
};

/// The boiling temperature `tSat` of water at the pressure p, on the Duehring chart's axis. The steam tables'
/// saturation temperature does not invert their vapour pressure exactly: at the pressure at which water boils at an
/// end of the axis it can give a trace beyond (9e-6 K below 0 C), so a pressure between those of the ends is on the
/// chart. Raises for any other temperature beyond the ends.
double OnWaterAxis(double tSat, double p);

/// The one model, from StartAbsorptionSolution to StopAbsorptionSolution.
inline std::unique_ptr<const TLiBrAq> LiBrAq;

void StartAbsorptionSolution();
void StopAbsorptionSolution();

}  // namespace kalvor
