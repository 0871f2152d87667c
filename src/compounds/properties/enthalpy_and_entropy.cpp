// The pressure and temperature of a compound from its enthalpy and its entropy.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/properties/state_found.h"
#include "compounds/secant.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

/// The line of constant enthalpy on which the pressure is sought where the entropy is s.
class Isenthalp {
 public:
  Isenthalp(const TCompound& compound, Basis basis, double h, double s) : c_(compound), basis_(basis), h_(h), s_(s) {}

  /// Starts from 1 and 10 bar. The entropy of a gas is a straight line over ln p.
  WithTemperatureAndQuality FollowSecants() {
    constexpr double kLargestLogStep = 2.0;
    constexpr double kTolerance = 1.0e-4;  // relative
    const double floor = std::log(kLowestPressure);
    Secant search([this](double lnP) { return MissingEntropy(lnP); }, 0.0, std::log(10.0));
    for (int step = 1;; ++step) {
      CheckStepCount("Too many Iterations in Compound-phs calculations", step, kMaxSteps);
      const double lnP = LimitToRange(search.X() - kLargestLogStep, search.X() + kLargestLogStep, search.Proposal());
      // Held at the floor, the search would stand still and seem to have converged.
      if (search.X() == floor && lnP < floor - kTolerance) {
        c_.RaiseCompoundError(CompoundError::PressureOutOfRange, {Expon(lnP)});
      }
      search.MoveTo(std::max(lnP, floor));
      if (std::abs(Expon(search.X() - search.PreviousX()) - 1.0) < kTolerance) return last_;
      search.RenewSlope();
    }
  }

  /// Halves the compound's range of ln p, over which the entropy falls. A pressure at which no state has the enthalpy
  /// counts as too high.
  std::optional<WithTemperatureAndQuality> Bisect() {
    constexpr int kHalvings = 20;
    const double tolerance = 1.0e-4 * c_.MassBasisFactor(basis_);  // kJ/(kg K)
    double low = std::log(kLowestPressure), high = ELog(c_.pHigh);
    bool met = false;
    for (int halving = 0; halving < kHalvings; ++halving) {
      const double lnP = (low + high) / 2.0;
      try {
        const double missing = MissingEntropy(lnP);
        met = std::abs(missing) < tolerance;
        (missing < 0.0 ? low : high) = lnP;
      } catch (const ESimError&) {
        high = lnP;
      }
    }
    return met ? std::optional(last_) : std::nullopt;
  }

 private:
  static constexpr double kLowestPressure = 0.0062;
  static constexpr int kMaxSteps = 200;

  double MissingEntropy(double lnP) {
    const double p = Expon(lnP);
    const WithQuality found = c_.Tph(basis_, p, h_, ExtraOutput::None, ExtraOutput::None);
    const double s = AtStateFound(c_, PropertyAtState::Entropy, basis_, p, found, InversesBoil(c_, p));
    last_ = {p, found.value, found.x};
    return s_ - s;
  }

  const TCompound& c_;
  Basis basis_;
  double h_, s_;
  WithTemperatureAndQuality last_{};  ///< the state last evaluated, with its pressure
};

}  // namespace

WithTemperatureAndQuality TCompound::phs(Basis basis, double h, double s) const {
  KALVOR_ROUTINE("TCompound.phs");
  Isenthalp isenthalp(*this, basis, h, s);
  try {
    return isenthalp.FollowSecants();
  } catch (const ESimError&) {
    // The entropy of a liquid hardly changes with pressure, so a secant may lead out of the compound's range.
    if (const auto found = isenthalp.Bisect()) return *found;
    throw;
  }
}

WithPressureAndTemperature TCompound::Xhs(Basis basis, double h, double s) const {
  KALVOR_ROUTINE("TCompound.Xhs");
  const auto [p, t, x] = phs(basis, h, s);
  return {x, p, t};
}

}  // namespace kalvor
