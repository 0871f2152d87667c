// One compound of a mixture as a pure liquid.
#include <algorithm>
#include <array>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/database/kernel_data.h"
#include "compounds/gas_constant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "foundation/pile.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

// The rising part of the generalised curve behind `PseudoSaturationPressure`: Tr against 0.75 pr.
constexpr auto PseudoSatTrTable = std::to_array({1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6});
constexpr auto PseudoSatPrTable = std::to_array({0.75, 1.75, 2.4, 4.0, 4.8, 5.8, 6.2, 6.5, 6.6});

// The position is translated to the compound's flowsheet position before the fraction is written.
// CountComp follows because the fraction is set directly.
TComposition MixtureOf(int position) {
  TComposition pure;
  pure[CompoundAt(position).FlowsheetPosition] = 1.0;
  pure.CountComp();
  return pure;
}

double InUnitOfCompound(int position, Basis unit, double perKmol) {
  return unit == Basis::PerKg ? DivDbl(perKmol, CompoundAt(position).GetMW()) : perKmol;
}

struct BoilingRange {
  double Tb, Tc;  ///< K
};

BoilingRange BoilingRangeOf(int position) {
  if (position > kLastKernelCompound) return {CompoundAt(position).Tb, CompoundAt(position).GetTCrit()};
  const auto data = Comp_CritData(position);
  return {data.Tb, data.Tc};
}

}  // namespace

// Just below the critical temperature and beyond, the answer depends on the route: the ideal-gas
// route extends the curve and still reports Found, the others report Supercritical. Callers must
// test the state, since water on the default route gets a usable pressure together with
// Supercritical.
double TComposition::pSatPureLiq(int position, PhaseState& state, double t) {
  KALVOR_ROUTINE("TComposition.pSatPureLiq");
  constexpr double kCriticalMargin = 0.001;  // K
  state = PhaseState::Found;
  const TCompound& compound = CompoundAt(position);
  if (compound.GetTCrit() - kCriticalMargin > Kelvin(t)) return compound.pSat(t);

  // Unlike the phase models' curve this one keeps rising, so that a search for a bubble point always has a slope.
  const double Tr = DivDbl(Kelvin(t), compound.GetTCrit());
  // The last factor is 1 up to the limit of the pseudo-saturation curve and then grows in
  // proportion to Tr.
  const double p = PseudoSaturationPressure(compound.GetpCrit(), Tr) * std::max(1.0, Tr / kPseudoSaturationTrLimit);
  // The floor keeps the pressure above zero, so that a search can take its logarithm.
  if (Thermodynamics == Thermo::IdealGas) return std::max(p, 1e-150);
  state = PhaseState::Supercritical;
  return position == id::kH2O && Thermodynamics == Thermo::DefaultThermo ? p : 0.0;
}

double TComposition::TSatPureLiq(int position, PhaseState& state, double p) {
  KALVOR_ROUTINE("TComposition.TSatPureLiq");
  state = PhaseState::Found;
  const TCompound& compound = CompoundAt(position);
  if (compound.GetpCrit() > p) return compound.TSat(p);
  if (Thermodynamics != Thermo::IdealGas) {
    // The 0.0 returned here would also be a valid temperature in degrees Celsius, so only the
    // state tells that there is no saturation. A pressure equal to the critical one ends here as
    // well.
    state = PhaseState::Supercritical;
    return 0.0;
  }
  const double pr = DivDbl(p, compound.GetpCrit());
  // The table holds 0.75 pr, so pr = 1 meets its first entry at Tr = 1. At twice the critical
  // pressure 1.5 is looked up, which lies between 0.75 and 1.75 and gives a Tr between 1.0 and
  // 1.2.
  const double Tr = pr < PseudoSatPrTable.back() ? InverseInterpolate(PseudoSatTrTable, PseudoSatPrTable, 0.75 * pr)
                                                 : PseudoSatTrTable.back();
  return Celsius(compound.GetTCrit() * Tr);
}

double TComposition::VPureLiq(int position, Basis unit, double t) {
  KALVOR_ROUTINE("TComposition.VPureLiq");
  constexpr double kFirstBubble = 1e-7;
  return CompoundAt(position).Vtx(unit, t, kFirstBubble).value;
}

// Watson, Ind. Eng. Chem. 35 (1943) 398.
double TComposition::dHVapPureLiq(int position, Basis unit, double t) {
  KALVOR_ROUTINE("TComposition.dHVapPureLiq");
  const auto [Tb, Tc] = BoilingRangeOf(position);
  const double atBoilingPoint = Comp_dHVapData(position).dHvb;
  // This must come before the power, whose base would be zero or negative from the critical
  // temperature on. A compound with no heat of vaporisation at its boiling point gets zero at
  // every temperature.
  if (atBoilingPoint == 0.0 || Kelvin(t) >= Tc) return 0.0;
  // At Tb the ratio is 1 and the tabulated heat comes back; halfway from Tb to Tc it is 0.5, and
  // 0.5^0.38 leaves about 77 % of it.
  return InUnitOfCompound(position, unit, atBoilingPoint * Power(DivDbl(Tc - Kelvin(t), Tc - Tb), 0.38));
}

// The liquid's enthalpy is that of the ideal gas less the heat of vaporisation, corrected from the
// saturation pressure to p. The sums run per kmol and are converted once at the end. The route is
// switched for the duration of the call, so `state` is what pSatPureLiq reports on the default
// route.
double TComposition::HPureLiq(int position, Basis unit, double p, double t, PhaseState& state) {
  KALVOR_ROUTINE("TComposition.HPureLiq");
  const ScopedValue route(Thermodynamics, Thermo::DefaultThermo);
  const double pSaturated = pSatPureLiq(position, state, t);
  const double hSaturated = MixtureOf(position).HGasid(p, Kelvin(t)) - dHVapPureLiq(position, Basis::PerKmol, t);
  // dh/dp = v - T dv/dT.
  const double Tr = DivDbl(Kelvin(t), BoilingRangeOf(position).Tc);
  const double dh_dp = VPureLiq(position, Basis::PerKmol, t) - 3.0 * Comp_dHVapData(position).volumeCoef * Tr;
  return InUnitOfCompound(position, unit, hSaturated + kKJPerBarM3 * dh_dp * (p - pSaturated));
}

double TComposition::FugSatPure(int position, double t) {
  KALVOR_ROUTINE("TComposition.FugSatPure");
  const ScopedValue route(Thermodynamics, Thermo::PureFugacity);
  PhaseState state{};
  const double pSaturated = pSatPureLiq(position, state, t);
  // Zero stands for a compound with no saturation at t, water included, because this route is
  // neither the ideal-gas nor the default one.
  return state == PhaseState::Found ? MixtureOf(position).FugCoefComp(position, pSaturated, t) : 0.0;
}

// `position` receives the compound of largest magnitude even when the result is false, and the
// first of equals wins. It stays untouched if no fraction differs from zero, so the caller should
// give it a value beforehand.
bool TComposition::PureCompound(int& position) const {
  KALVOR_ROUTINE("TComposition.PureCompound");
  double largest = 0.0;
  for (const int i : Present()) {
    if (std::abs(Fractions[i]) > std::abs(largest)) {
      largest = Fractions[i];
      position = i;
    }
  }
  return std::abs(1.0 - largest) < kPurityTolerance;
}

bool TComposition::ListNonVolatiles(std::string& names) const {
  KALVOR_ROUTINE("TComposition.ListNonVolatiles");
  // The list opens with a space and each name adds one after it, so a length above 1 means that a
  // name was found.
  names.assign(1, ' ');
  for (const int i : Present()) {
    const TCompound& compound = CompoundAt(i);
    if (Fractions[i] > kNegligibleFraction && !compound.Volatile) names.append(compound.Name).append(" ");
  }
  return names.size() > 1;
}

}  // namespace kalvor
