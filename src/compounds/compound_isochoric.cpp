// The state of a compound from its volume and its temperature or internal energy.
#include <algorithm>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

WithQuality TCompound::pvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.pvt");
  CheckTemperature(t);
  const WithPressureAndQuality state =
      FluidProp(FluidSide::Any, FluidProperty::PressureAtVolume, DivDbl(v, MolarBasisFactor(basis)), t);
  return {state.p, state.x};
}

WithPressureAndQuality TCompound::Uvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Uvt");
  CheckTemperature(t);
  const double factor = MolarBasisFactor(basis);
  const auto [u, p, x] = FluidProp(FluidSide::Any, FluidProperty::InternalEnergyAtVolume, DivDbl(v, factor), t);
  return {factor * u, p, x};
}

WithPressureAndQuality TCompound::Svt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Svt");
  CheckTemperature(t);
  const auto [p, x] = pvt(basis, v, t);
  return {Smptx(basis, p, t, x), p, x};
}

WithPressureAndQuality TCompound::Xvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Xvt");
  CheckTemperature(t);
  const auto [p, x] = pvt(basis, v, t);
  return {x, p, x};
}

WithPressureAndQuality TCompound::Cvvt(Basis basis, double v, double t) const {
  KALVOR_ROUTINE("TCompound.Cvvt");
  const auto [p, x] = pvt(basis, v, t);
  if (x <= 1.0e-7) return {Cvvtl(basis, v, t), p, x};
  if (x > 0.9999999) return {Cvvtg(basis, v, t), p, x};
  return {0.0, p, x};
}

WithPressureAndQuality TCompound::tvu(Basis basis, double v, double u) const {
  KALVOR_ROUTINE("TCompound.tvu");
  constexpr std::string_view kTooManySteps = "Too many Iterations in Compound-tvu calculations";
  constexpr int kStepsInRange = 500;
  constexpr int kFirstWalk = 51;
  constexpr int kMaxHalvings = 200;
  constexpr double kTolerance = 0.1;
  constexpr double kNarrowest = 0.001;  // K

  struct Trial {
    double t;
    WithPressureAndQuality state;
  };
  const auto trial_at = [&](double t) { return Trial{t, Uvt(basis, v, t)}; };

  Trial before = trial_at(std::max(Celsius(Tb), tLow));  // helium and hydrogen boil below their range
  Trial beyond = before;
  const double direction = u > before.state.value ? 1.0 : -1.0;
  // Moves `before` on until `beyond`, one step ahead of it, has reached u; false when the steps run out first.
  const auto walk = [&](double step, int max_steps) {
    for (int count = 1;; ++count) {
      beyond = trial_at(before.t + direction * step);
      if (direction * (u - beyond.state.value) <= 0.0) return true;
      if (count == max_steps) return false;
      before = beyond;
    }
  };

  double step = (tHigh - tLow) / kStepsInRange;
  walk(step, kFirstWalk);
  for (int halving = 1;; ++halving) {
    CheckStepCount(kTooManySteps, halving, kMaxHalvings);
    step /= 2.0;
    // The longest walk crosses the compound's whole range; at its end Uvt refuses the temperature.
    constexpr int kLongestWalk = 2 * kStepsInRange + 1;
    if (!walk(step, kLongestWalk)) CheckStepCount(kTooManySteps, kLongestWalk + 1, kLongestWalk);
    if (std::abs(u - beyond.state.value) < kTolerance) return {beyond.t, beyond.state.p, beyond.state.x};
    if (step < kNarrowest) break;
  }

  // The energy is too steep here for the temperature to settle the vapour fraction.
  const WithPressureAndQuality colder = Uvt(basis, v, beyond.t - 2.0 * kNarrowest);
  const WithPressureAndQuality warmer = Uvt(basis, v, beyond.t + 2.0 * kNarrowest);
  return {beyond.t, beyond.state.p, LinInterpol(u, colder.value, warmer.value, colder.x, warmer.x)};
}

}  // namespace kalvor
