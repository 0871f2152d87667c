// How much water a gas can hold over pure liquid water, or below 0.01 C over ice.
#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/route.h"
#include "mixtures/models/liquid_water.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// From here up, C, nothing condenses, and the saturation pressure stays at its value for this temperature.
constexpr double kHottestCondensate = 373.7;

/// A fit of the fugacity coefficient of saturated steam.
double SaturatedSteamPhi(double pSaturated) {
  const double reduced = pSaturated / 218.1;
  return reduced < 0.0001 ? 1.0 : CubicPolynomial(std::sqrt(reduced), 1.0032, -0.282, -0.1708, 0.1048);
}

/// What compressing the condensate from its vapour pressure to p does to its fugacity.
double CondensatePoyntingFactor(double p, double pSaturated, double t) {
  constexpr double kGasConstantOfWater = 461.51;  // J/(kg K)
  return Expon(DivDbl(V0l(t) * (p - pSaturated) * kPascalPerBar, kGasConstantOfWater * Kelvin(t)));
}

/// A gas from which water is taken out, and put back, up to what it held at first.
class DryingGas {
 public:
  DryingGas(const TComposition& mixture, double p) : p_(p) {
    gas_.Normalise(mixture, /*NoMW=*/true);
    feed_ = gas_.Fractions;
    feed_MW_ = gas_.MW();
  }

  /// Lets water condense until its partial pressure is no more than `pWater`. False if the gas stays as it was.
  bool LimitWaterPressure(double pWater) {
    const double water = feed_[id::kH2O];
    const double dry = 1.0 - water;
    const double remaining = pWater < p_ * water ? DivDbl(dry * pWater, p_ - pWater) : water;
    if (water - remaining == condensed_) return false;
    condensed_ = water - remaining;
    for (const int i : gas_.Present()) gas_[i] = (i == id::kH2O ? remaining : feed_[i]) / (dry + remaining);
    return true;
  }

  const TComposition& Gas() const { return gas_; }

  double Condensed(Basis unit) const {
    const double kmol = std::max(condensed_, 0.0);
    return unit == Basis::PerKg ? DivDbl(kmol * Compound(id::kH2O).GetMW(), feed_MW_) : kmol;
  }

 private:
  double p_;
  TComposition gas_;
  PositionVector feed_;
  double feed_MW_;
  double condensed_ = 0.0;  ///< kmol/kmol
};

/// The partial pressure at which water in the gas has the fugacity of the condensate. Unless it is `fixed`, the gas
/// starts at the vapour pressure and follows each estimate, because its fugacity coefficient depends on its water. A
/// `fixed` gas is taken as it is: at its dew point, that is the gas in equilibrium with the first drop.
double SaturationPressure(DryingGas& gas, double p, double t, bool fixed) {
  // On the fugacity coefficient. Near the dew point of a gas at 200 bar, 0.005 would leave the saturation pressure some
  // 0.15 % short, and the first drop 0.14 K too warm.
  constexpr double kTolerance = 1e-4;
  constexpr int kMaxPasses = 51;
  const double pSaturated = Compound(id::kH2O).pSat(t);
  const double poynting = CondensatePoyntingFactor(p, pSaturated, t);
  if (Thermodynamics == Thermo::IdealGas) {
    gas.LimitWaterPressure(poynting * pSaturated);
    return poynting * pSaturated;
  }
  const double phiLiquid = SaturatedSteamPhi(pSaturated) * poynting;
  if (!fixed) gas.LimitWaterPressure(pSaturated);
  double phi = phiLiquid;
  for (int pass = 1;; ++pass) {
    const double previous = phi;
    phi = gas.Gas().FugCoefH2O(p, t);
    // The coefficient of the condensate is a fit for saturated steam and that of the vapour the gas model's. Over a
    // gas rich in steam they do not meet, and would have it hold less water than the vapour pressure allows.
    const double enhancement = std::max(1.0, DivDbl(phiLiquid, phi));
    const double pWater = enhancement * pSaturated;
    if (fixed || !gas.LimitWaterPressure(pWater)) return pWater;  // a gas unchanged would give phi again
    if (pass == kMaxPasses || std::abs(phi - previous) < kTolerance) return pWater;
  }
}

WaterSaturation Saturate(const TComposition& mixture, Basis unit, double p, double t, bool fixed,
                         TComposition* SatComp) {
  KALVOR_ROUTINE("TComposition.pSatMix");
  if (mixture.IsPureWater()) {
    const double pSaturated = Compound(id::kH2O).pSat(t);
    return {pSaturated, p >= pSaturated ? 1.0 : 0.0};
  }
  if (!OnAqueousRoute()) return {};

  DryingGas gas(mixture, p);
  const double pWater = SaturationPressure(gas, p, std::min(t, kHottestCondensate), fixed);
  if (t >= kHottestCondensate) gas.LimitWaterPressure(p);
  if (SatComp != nullptr) SatComp->Assign(gas.Gas());
  return {pWater, gas.Condensed(unit)};
}

}  // namespace

WaterSaturation TComposition::pSatMix(Basis unit, double p, double t, TComposition* SatComp) const {
  return Saturate(*this, unit, p, t, false, SatComp);
}

double TComposition::pSatMixFixedGas(double p, double t) const {
  return Saturate(*this, Basis::PerKmol, p, t, true, nullptr).p;
}

}  // namespace kalvor
