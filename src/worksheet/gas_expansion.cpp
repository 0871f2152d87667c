#include "worksheet/gas_expansion.h"

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/checked_routines.h"
#include "kalvor/kalvor.h"
#include "worksheet/gas_export.h"
#include "worksheet/staged_expansion.h"

namespace kalvor {
namespace {

/// The ideal-gas relation between the two efficiencies does not apply.
class ENoIdealGas : public ESimError {
 public:
  using ESimError::ESimError;
};

/// The temperature at which the vapour that a search found at (p, h) is that vapour at (p, t). A compound alone at its
/// saturated vapour's enthalpy lies at its boiling point, where a flash at that temperature may take its liquid, whose
/// exponent is no vapour's (propane's saturated vapour at 12.75 bar converted 0.8 to 0.758 for 0.801, and CO2's was
/// refused): its vapour a millionth of a kelvin hotter stands for it.
double VapourTemperature(TComposition& mixture, const MixState& found) {
  constexpr double kIntoTheVapour = 1e-6;  // K
  if (mixture.IsPureCompound() == nullptr) return found.t;
  MixState at{found.p, found.t};
  VMix(&mixture, Basis::PerKg, at);
  return at.xVapour == 1.0 ? found.t : found.t + kIntoTheVapour;
}

}  // namespace

double PolyToIs(const TComposition& gas, double etaPol, double p1, double h1, double p2) {
  constexpr double kAllVapour = 0.999999;
  constexpr double kLowestOutletPressure = 0.0001;  // bar
  CheckedEfficiency(etaPol);
  if (gas.PureCompoundID != 0) return StagedExpansionById(gas.PureCompoundID, p1, h1, p2, etaPol).etaIs;

  TComposition mixture(gas);
  const MixState inlet = TMixph(&mixture, Basis::PerKg, p1, h1);
  if (inlet.xVapour < kAllVapour) throw ENoIdealGas("The inlet is wet.");
  const double kappa = KappaMix(&mixture, p1, VapourTemperature(mixture, inlet));
  if (p2 < kLowestOutletPressure) throw ENoIdealGas("The outlet pressure is too low.");
  return IsentropicEfficiency(etaPol, DivDbl(p2, p1), kappa);
}

double IsentropicEnthalpy(const TComposition& gas, double p1, double h1, double p2) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Hps(Basis::PerKg, p2, pure->Sph(Basis::PerKg, p1, h1));
  TComposition mixture(gas);
  return HMixps(&mixture, Basis::PerKg, p2, SMixph(&mixture, Basis::PerKg, p1, h1));
}

double OutletEnthalpy(double p1, double h1, double p2, double h2s, double etaIs) {
  return h1 - (p1 >= p2 ? (h1 - h2s) * etaIs : DivDbl(h1 - h2s, etaIs));
}

}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL PolyToIs_(KalvorVariant Mix, double EtaPol, double p1, double h1, double p2) {
  return Guarded(ErrorValue, {EtaPol, p1, h1, p2}, [&] {
    try {
      return PolyToIs(NamedGas(Mix), EtaPol, p1, h1, p2);
    } catch (const ENoIdealGas&) {
      return kErrorResult;  // whatever error code an earlier call has left
    }
  });
}

double KALVOR_CALL HGasExpan_(int32_t Polytropic, double Eta, KalvorVariant Mix, double p1, double h1, double p2) {
  return Guarded(ErrorValue, {Eta, p1, h1, p2}, [&] {
    const TComposition gas = NamedGas(Mix);
    // The conversion comes first: it refuses a wet inlet, on which the searches of the isentrope are slowest.
    const double etaIs = Polytropic != 0 ? PolyToIs(gas, Eta, p1, h1, p2) : CheckedEfficiency(Eta);
    return OutletEnthalpy(p1, h1, p2, IsentropicEnthalpy(gas, p1, h1, p2), etaIs);
  });
}
