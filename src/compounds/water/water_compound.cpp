// The water compound: its set-up, one phase at (p, t), and ice.

#include "compounds/water/water_compound.h"

#include <algorithm>

#include "compounds/compound_ids.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/water/water_operation.h"
#include "foundation/units.h"

namespace kalvor {
namespace {

KALVOR_UNIT("COMPLIB0");

/// Where the steam tables end for a phase, and the state from which a colder one continues with a constant heat
/// capacity, C. The vapour's tables start at the triple point; the liquid's go on, supercooled, to the coldest liquid.
struct ColdEnd {
  double last, anchor;

  bool Passed(double t) const { return t <= last; }
};

// The range of the steam tables, from the triple point, which the operations that the compound inherits keep to.
constexpr double kTablesLowestPressure = 0.00611657;  // bar
constexpr double kTablesHighestPressure = 1000.0;     // bar
constexpr double kTablesLowestTemperature = 0.01;     // C
constexpr double kTablesHighestTemperature = 2000.0;  // C

constexpr ColdEnd kVapourEnd{0.01, 0.011};
constexpr ColdEnd kLiquidEnd{steam::kColdestLiquid, steam::kColdestLiquid};

using SteamRoutine = double (*)(double p, double t);

double ContinuedEnthalpy(SteamRoutine enthalpy, SteamRoutine cp, ColdEnd end, double p, double t) {
  return end.Passed(t) ? cp(p, end.anchor) * (t - end.anchor) + enthalpy(p, end.anchor) : enthalpy(p, t);
}

double ContinuedEntropy(SteamRoutine entropy, SteamRoutine cp, ColdEnd end, double p, double t) {
  return end.Passed(t) ? cp(p, end.anchor) * ELog(Kelvin(t) / Kelvin(end.anchor)) + entropy(p, end.anchor)
                       : entropy(p, t);
}

// The density of ice falls linearly with T.
constexpr double kIceDensityAtZeroKelvin = 956.33;  // kg/m3
constexpr double kIceDensitySlope = 0.1586;         // kg/(m3 K)

/// Above the standard atmosphere, kPa.
double Overpressure(double p) { return (p - kAtmosphere) * 100.0; }

using PhaseProperty = double (TGenCompound::*)(Basis basis, double p, double t) const;

/// Liquid with the share x of ice, each just on its own side of the melting line.
WithTemperature Slush(const TGenCompound& water, PhaseProperty liquid, PhaseProperty ice, Basis basis, double p,
                      double x) {
  constexpr double kOffset = 1e-4;  // K
  const double t = steam::tMelt(p);
  return {(1.0 - x) * (water.*liquid)(basis, p, t + kOffset) + x * (water.*ice)(basis, p, t - kOffset), t};
}

}  // namespace

void TCompoundH2O::Init(int /*id*/) {
  KALVOR_ROUTINE("TCompoundH2O.Init");
  TCompound::Init(id::kH2O);
  pLow = kTablesLowestPressure;
  pHigh = kTablesHighestPressure;
  tLow = kTablesLowestTemperature;
  tHigh = kTablesHighestTemperature;
}

void TCompoundH2O::AssignCompound(const TGenCompound& source) {
  KALVOR_ROUTINE("TCompoundH2O.AssignCompound");
  TKernelCompound::AssignCompound(source);
  if (const auto* water = dynamic_cast<const TCompoundH2O*>(&source)) {
    MeltingEnthalpy = water->MeltingEnthalpy;
    MeltingEntropy = water->MeltingEntropy;
  }
}

double TCompoundH2O::Zptg(double p, double t) const {
  KALVOR_WATER_OPERATION(Zptg, p, t);
  return steam::Zptg(p, t);
}

double TCompoundH2O::Hptg(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Hptg, basis, p, t);
  return EnthalpyIn(basis, ContinuedEnthalpy(steam::Hptg, steam::Cpptg, kVapourEnd, p, t));
}

double TCompoundH2O::Sptg(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Sptg, basis, p, t);
  return In(basis, ContinuedEntropy(steam::Sptg, steam::Cpptg, kVapourEnd, p, t));
}

double TCompoundH2O::Vptg(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Vptg, basis, p, t);
  return In(basis, kVapourEnd.Passed(t) ? steam::Vptg(p, kVapourEnd.anchor) * Kelvin(t) / Kelvin(kVapourEnd.anchor)
                                        : steam::Vptg(p, t));
}

double TCompoundH2O::Uptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.Uptg");
  if (!UsesSteamTables()) return {};
  return EnthalpyIn(basis, steam::Uptg(p, t));
}

double TCompoundH2O::Cpptg(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Cpptg, basis, p, t);
  return In(basis, steam::Cpptg(p, t));
}

double TCompoundH2O::Wptg(double p, double t) const {
  KALVOR_WATER_OPERATION(Wptg, p, t);
  return steam::Wptg(p, t);
}

double TCompoundH2O::Kappaptg(double p, double t) const {
  KALVOR_WATER_OPERATION(Kappaptg, p, t);
  return steam::Kappaptg(p, t);
}

double TCompoundH2O::Zptl(double p, double t) const {
  KALVOR_WATER_OPERATION(Zptl, p, t);
  return steam::Zptl(p, t);
}

double TCompoundH2O::Hptl(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Hptl, basis, p, t);
  return EnthalpyIn(basis, ContinuedEnthalpy(steam::Hptl, steam::Cpptl, kLiquidEnd, p, t));
}

double TCompoundH2O::Sptl(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Sptl, basis, p, t);
  return In(basis, ContinuedEntropy(steam::Sptl, steam::Cpptl, kLiquidEnd, p, t));
}

double TCompoundH2O::Vptl(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Vptl, basis, p, t);
  return In(basis, steam::Vptl(p, std::max(t, kLiquidEnd.anchor)));
}

double TCompoundH2O::Uptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.Uptl");
  if (!UsesSteamTables()) return {};
  return EnthalpyIn(basis, steam::Uptl(p, t));
}

double TCompoundH2O::Cpptl(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Cpptl, basis, p, t);
  return In(basis, steam::Cpptl(p, t));
}

double TCompoundH2O::Wptl(double p, double t) const {
  KALVOR_WATER_OPERATION(Wptl, p, t);
  return steam::Wptl(p, t);
}

double TCompoundH2O::Kappaptl(double p, double t) const {
  KALVOR_WATER_OPERATION(Kappaptl, p, t);
  return steam::Kappaptl(p, t);
}

// By the difference of the compounds over 1e-5 of p, but from the equation's derivatives near the critical point,
// where the enthalpy is good only to the search for its density, and at the ends of the pressure range, which the
// difference would leave.
bool TCompoundH2O::ByDerivatives(double p, double t) const {
  constexpr double kDifference = 1.00001;
  return steam::NearCritical(p, t) || p * kDifference > pHigh || p / kDifference < pLow;
}

double TCompoundH2O::JTCoefptg(double p, double t) const {
  KALVOR_WATER_OPERATION(JTCoefptg, p, t);
  return ByDerivatives(p, t) ? steam::JTCoefptg(p, t) : TCompound::JTCoefptg(p, t);
}

double TCompoundH2O::JTCoefptl(double p, double t) const {
  KALVOR_WATER_OPERATION(JTCoefptl, p, t);
  return ByDerivatives(p, t) ? steam::JTCoefptl(p, t) : TCompound::JTCoefptl(p, t);
}

// Wet steam and the stable phases as for every compound, which take a phase a little into its side of the saturation
// line; from the equation's derivatives a phase that x names past that line, as the other ptx operations give it, and
// one at an end of the range of pressure, which that step would leave.
double TCompoundH2O::JTCoefmptx(double p, double t, double x) const {
  KALVOR_WATER_OPERATION(JTCoefmptx, p, t, x);
  const bool liquid = x < kDriestLiquid;
  const double intoPhase = (liquid ? kIntoLiquid : kIntoGas) * p;
  const bool pastItsLine = (steam::Xpt(p, t) < 0.0) != liquid;
  const bool byEquation = (liquid || x > kWettestGas) && (pastItsLine || intoPhase > pHigh || intoPhase < pLow);
  return byEquation ? steam::JTCoefmptx(p, t, x) : TCompound::JTCoefmptx(p, t, x);
}

WithQuality TCompoundH2O::Zpt(double p, double t) const {
  KALVOR_WATER_OPERATION(Zpt, p, t);
  return steam::Zpt(p, t);
}

WithQuality TCompoundH2O::Gpt(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Gpt, basis, p, t);
  return In(basis, steam::Gpt(p, t));
}

WithQuality TCompoundH2O::Hpt(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Hpt, basis, p, t);
  return EnthalpyIn(basis, steam::Hpt(p, t));
}

WithQuality TCompoundH2O::Spt(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Spt, basis, p, t);
  return In(basis, steam::Spt(p, t));
}

WithQuality TCompoundH2O::Vpt(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Vpt, basis, p, t);
  return In(basis, steam::Vpt(p, t));
}

WithQuality TCompoundH2O::Upt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TCompoundH2O.Upt");
  if (!UsesSteamTables()) return {};
  return In(basis, steam::Upt(p, t));
}

WithQuality TCompoundH2O::Cppt(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Cppt, basis, p, t);
  return In(basis, steam::Cppt(p, t));
}

WithQuality TCompoundH2O::Wpt(double p, double t) const {
  KALVOR_WATER_OPERATION(Wpt, p, t);
  return steam::Wpt(p, t);
}

WithQuality TCompoundH2O::Kappapt(double p, double t) const {
  KALVOR_WATER_OPERATION(Kappapt, p, t);
  return steam::Kappapt(p, t);
}

double TCompoundH2O::Xpt(double p, double t) const {
  KALVOR_WATER_OPERATION(Xpt, p, t);
  return steam::Xpt(p, t);
}

double TCompoundH2O::Kappaptx(double p, double t, double x) const {
  KALVOR_WATER_OPERATION(Kappaptx, p, t, x);
  return steam::Kappapt(p, t);
}

// Ice is liquid frozen at 0 C and one atmosphere, brought to T along its heat capacity and then to p, with
// (dh/dp) = v - T dv/dT.
double TCompoundH2O::Hpts(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Hpts, basis, p, t);
  const double T = Kelvin(t);
  const double v = Vpts(Basis::PerKg, p, t);
  const double warming = -0.1042 * (T - 273.16) + 0.0064 * (T * T - 74616.4) - 1.2131e-5 * (T * T * T - 2.038e7) +
                         1.8142e-8 * (T * T * T * T - 5.567e9);
  const double compression = (v - kIceDensitySlope * T * v * v) * Overpressure(p);
  return In(basis, Hptl(Basis::PerKg, kAtmosphere, 0.0) - MeltingEnthalpy + warming + compression);
}

double TCompoundH2O::Spts(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Spts, basis, p, t);
  const double T = Kelvin(t);
  const double v = Vpts(Basis::PerKg, p, t);
  const double warming = -0.1042 * (ELog(T) - 5.6101) + 0.0127 * (T - 273.16) - 1.8197e-5 * (T * T - 74616.4) +
                         2.419e-8 * (T * T * T - 2.038e7);
  // (ds/dp) = -(dv/dT): ice, which expands as it warms, loses entropy under pressure.
  const double compression = -kIceDensitySlope * v * v * Overpressure(p);
  return In(basis, Sptl(Basis::PerKg, kAtmosphere, 0.0) - MeltingEntropy + warming + compression);
}

double TCompoundH2O::Vpts(Basis basis, double p, double t) const {
  KALVOR_WATER_OPERATION(Vpts, basis, p, t);
  return In(basis, DivDbl(1.0, kIceDensityAtZeroKelvin - kIceDensitySlope * Kelvin(t)));
}

WithTemperature TCompoundH2O::Hpxs(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Hpxs, basis, p, x);
  return Slush(*this, &TGenCompound::Hptl, &TGenCompound::Hpts, basis, p, x);
}

WithTemperature TCompoundH2O::Spxs(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Spxs, basis, p, x);
  return Slush(*this, &TGenCompound::Sptl, &TGenCompound::Spts, basis, p, x);
}

WithTemperature TCompoundH2O::Vpxs(Basis basis, double p, double x) const {
  KALVOR_WATER_OPERATION(Vpxs, basis, p, x);
  return Slush(*this, &TGenCompound::Vptl, &TGenCompound::Vpts, basis, p, x);
}

}  // namespace kalvor
