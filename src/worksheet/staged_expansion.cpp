#include "worksheet/staged_expansion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "compounds/compound.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/properties/state_found.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "foundation/units.h"
#include "kalvor/kalvor.h"
#include "worksheet/export_guard.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

WithQuality StateAt(const TCompound& fluid, double p, double h) {
  return fluid.Tph(Basis::PerKg, p, h, ExtraOutput::None, ExtraOutput::None);
}

/// The two readings that follow an isentrope.
///
/// Those of a fluid other than water are not quite each other's inverse. Above the critical pressure the temperature is
/// found at p and the property read 0.1 % away from p, and a value within a jump of the equation of state is read at
/// the edge of the jump. Near the critical point each pair of readings so adds several kJ/kg. The `reversible` readings
/// stay at p, and make up by T ds = dh for what the search for the temperature has left. An isentrope that ends within
/// a jump of the entropy has no state there, and either reading refuses it.
struct Isentropes {
  const TCompound& fluid;
  bool reversible = false;

  double Entropy(double p, double h) const {
    if (!reversible) return fluid.Sph(Basis::PerKg, p, h);
    const WithQuality state = StateAt(fluid, p, h);
    if (IsWet(state)) return Read(PropertyAtState::Entropy, p, state);
    return (h - GibbsEnergy(p, state)) / Kelvin(state.value);
  }

  double Enthalpy(double p, double s) const {
    const WithQuality state = fluid.Tps(Basis::PerKg, p, s, ExtraOutput::None, ExtraOutput::None);
    if (!IsWet(state)) CheckHasEntropy(p, s, state);
    if (!reversible || IsWet(state)) return Read(PropertyAtState::Enthalpy, p, state);
    return GibbsEnergy(p, state) + Kelvin(state.value) * s;
  }

  /// Where the fluid's entropy steps along the isobar, as it does at Tc just above pc, where the liquid and the gas
  /// are still read on either side of pc, no state of one phase has an entropy within the step: the search ends on its
  /// edge, whose enthalpy lies up to tens of kJ/kg off the isentrope. A search that met its tolerance misses by less
  /// than a tenth of the bound, and by up to half of it just beside such a step, where the entropy is steepest.
  void CheckHasEntropy(double p, double s, WithQuality state) const {
    constexpr double kLargestMiss = 0.01;  // kJ/kg, as T ds
    const double miss = Kelvin(state.value) * (Read(PropertyAtState::Entropy, p, state) - s);
    if (!(std::abs(miss) < kLargestMiss)) {
      throw ESimError("The isentrope has no state at this pressure: the entropy steps across it.");
    }
  }

  /// Two phases are read as they are, on the lever between the saturated sides, which is straight in h against s at
  /// the saturation temperature. Their Gibbs energy, with the saturated liquid's enthalpy read further into the
  /// liquid than its entropy, does not give back h - T s: near pc by tenths of a kJ/kg, ammonia's by 8.
  static bool IsWet(WithQuality state) { return state.x >= kDriestLiquid && state.x <= kWettestGas; }

  double Read(PropertyAtState property, double p, WithQuality state) const {
    return AtStateFound(fluid, property, Basis::PerKg, p, state, InversesBoil(fluid, p));
  }

  double Outlet(double p1, double h1, double p2) const { return Enthalpy(p2, Entropy(p1, h1)); }

  double GibbsEnergy(double p, WithQuality state) const { return Read(PropertyAtState::Gibbs, p, state); }
};

double OneStepOutlet(const TCompound& fluid, double p1, double h1, double p2, double eta) {
  // An isentrope along which the enthalpy goes against the pressure, by more than the two searches for its ends leave
  // (0.01 kJ/kg each, as T ds), has no state at its end: the library's own h(p, s) steps there, as it does between
  // pc and just below it, where the saturated liquid's enthalpy is read further into the liquid than its entropy and
  // ethane from 1.05 pc, Tc + 2 K to 0.999 pc gained 2.7 kJ/kg.
  constexpr double kSearchesLeave = 0.02;  // kJ/kg
  const double h2s = Isentropes{fluid}.Outlet(p1, h1, p2);
  if ((h2s - h1) * (p2 - p1) < 0.0 && std::abs(h2s - h1) > kSearchesLeave) {
    throw ESimError("The isentrope takes the enthalpy against the pressure.");
  }
  // At one pressure the isentrope ends where it starts; the readings would differ only by their misfit.
  const double dh = p2 == p1 ? 0.0 : h2s - h1;
  return h1 + (p2 >= p1 ? DivDbl(dh, eta) : eta * dh);
}

/// The enthalpy and the vapour fraction between two stages.
struct StageEnd {
  double h, x;
};

/// A stage that ends wet at p. Its efficiency depends on the wetness at its end, and that on the efficiency. Where the
/// wetness would take all of it, or more, and have the stage take in work, Baumann's rule no longer holds.
StageEnd WetStage(const TCompound& fluid, double p, StageEnd inlet, StageEnd isentropic, double eta) {
  constexpr int kMaxSteps = 20;
  constexpr double kTolerance = 0.001;
  double x = isentropic.x;
  for (int step = 1;; ++step) {
    CheckStepCount("Too many iterations in a wet expansion stage", step, kMaxSteps);
    const double xMean = (inlet.x + x) / 2.0;
    const double etaWet = eta - (1.0 - xMean) * XCorr;
    const double h = inlet.h + etaWet * (isentropic.h - inlet.h);
    const double xOld = std::exchange(x, StateAt(fluid, p, h).x);
    if (std::abs(x - xOld) < kTolerance) {
      if (!(etaWet > 0.0)) throw ESimError("An expansion stage this wet has no efficiency left.");
      return {h, x};
    }
  }
}

/// An outlet enthalpy and the readings that gave it. Stages without losses keep the inlet's entropy throughout and end
/// where one step does: they carry nothing from stage to stage in which the readings' misfit could add up.
struct StagedPath {
  double h2;
  Isentropes isentropes;
  bool lossless = false;
};

StagedPath PassStages(const Isentropes& isentropes, double p1, double h1, double p2, double eta) {
  const TCompound& fluid = isentropes.fluid;
  const double stageRatio = Power(DivDbl(p1, p2), DivDbl(1.0, NStages));
  double p = p1;
  double s = isentropes.Entropy(p1, h1);
  StageEnd end{h1, StateAt(fluid, p1, h1).x};
  bool lossless = true;
  for (int stage = 1; stage <= NStages; ++stage) {
    // The last stage ends at the outlet's own pressure, not at one that the ratios' rounding leaves beside it: next to
    // pc an ulp may take the outlet across it.
    p = stage == NStages ? p2 : DivDbl(p, stageRatio);
    const double hs = isentropes.Enthalpy(p, s);
    const double xs = StateAt(fluid, p, hs).x;
    if (p2 >= p1) {
      end = {end.h + DivDbl(hs - end.h, eta), xs};
    } else if (xs >= kWettestGas) {
      end = {end.h + eta * (hs - end.h), xs};
    } else {
      end = WetStage(fluid, p, end, {hs, xs}, eta);
    }
    // A dry stage without losses ends on the isentrope. Otherwise the stage gains the entropy between its outlet and
    // the isentrope's end: read back from its outlet alone, the entropy would drift by what the searches for the
    // temperature leave, some 0.007 kJ/kg of enthalpy a stage, which the difference of two readings so near cancels.
    if (eta == 1.0 && (p2 >= p1 || xs >= kWettestGas)) {
      end.h = hs;
    } else {
      s += isentropes.Entropy(p, end.h) - isentropes.Entropy(p, hs);
      lossless = false;
    }
  }
  return {end.h, isentropes, lossless};
}

/// Whether the enthalpy goes the way of the pressure, as it does in every machine that takes in or gives out work.
bool GoesThePressuresWay(double p1, double h1, double p2, double h2) { return (h2 - h1) * (p2 - p1) > 0.0; }

/// An expansion that takes in work, or a compression that gives it out, is no result. One that does no work, with no
/// efficiency or no change of pressure, or none beyond round-off, keeps its inlet's enthalpy and stands.
StagedPath Sound(StagedPath path, double p1, double h1, double p2) {
  if ((path.h2 - h1) * (p2 - p1) < 0.0) {
    throw ESimError("The stages have taken the enthalpy against the pressure.");
  }
  return path;
}

/// Goes by the fluid's own readings, as one step does, unless what they add over the stages spoils the result.
StagedPath Staged(const TCompound& fluid, double p1, double h1, double p2, double eta) {
  constexpr double kLargestDrift = 0.1;  // of the change in enthalpy
  const StagedPath usual = PassStages({fluid}, p1, h1, p2, eta);
  if (usual.lossless || std::max(p1, p2) <= fluid.GetpCrit() || fluid.ID == id::kH2O) return Sound(usual, p1, h1, p2);
  try {
    const StagedPath exact = PassStages({.fluid = fluid, .reversible = true}, p1, h1, p2, eta);
    return Sound(std::abs(usual.h2 - exact.h2) <= kLargestDrift * std::abs(exact.h2 - h1) ? usual : exact, p1, h1, p2);
  } catch (const ESimError&) {
    // With nothing to compare it with, the result stands if the enthalpy at least goes the way of the pressure.
    if (GoesThePressuresWay(p1, h1, p2, usual.h2)) return usual;
    throw;
  }
}

/// The isentropic exponent at a machine's inlet, which must be dry. The relations between the efficiencies are those of
/// an ideal gas, whose exponent exceeds 1; below it, in a dense fluid, they would have the reheat work backwards.
double InletKappa(const TCompound& fluid, double p1, double h1) {
  const auto [t1, x] = StateAt(fluid, p1, h1);
  if (!(x >= kWettestGas)) throw ESimError("The efficiency of a machine with a wet inlet cannot be converted.");
  const double kappa = fluid.Kappaptg(p1, t1);
  if (!(kappa > 1.0)) throw ESimError("The efficiency of a machine on so dense a fluid cannot be converted.");
  return kappa;
}

double PolytropicEfficiency(double etaIs, double r, double kappa) {
  constexpr int kMaxSteps = 50;
  constexpr double kTolerance = 1.0e-4;
  Secant search([=](double eta) { return etaIs - IsentropicEfficiency(eta, r, kappa); }, etaIs, 1.0001 * etaIs);
  do {
    CheckStepCount("Too many iterations in IsToPolC", search.Steps() + 1, kMaxSteps);
    search.StepTo(search.Proposal());
  } while (!(std::abs(search.F()) < kTolerance));
  return search.X();
}

}  // namespace

double CheckedEfficiency(double eta) {
  if (!(eta > 0.0 && eta <= 1.0)) throw ESimError("An efficiency lies above 0 and at most at 1.");
  return eta;
}

StagedOutlet StagedExpansionById(int id, double p1, double h1, double p2, double etaStage) {
  const StagedPath path = Staged(Compound(id), p1, h1, p2, CheckedEfficiency(etaStage));
  const double h2 = path.h2, h2s = path.isentropes.Outlet(p1, h1, p2);
  return {h2, p1 > p2 ? DivDbl(h1 - h2, h1 - h2s) : DivDbl(h1 - h2s, h1 - h2)};
}

double IsentropicEfficiencyExpansion(double etaPol, double r, double m) {
  return DivDbl(1.0 - Power(r, m * etaPol), 1.0 - Power(r, m));
}

double IsentropicEfficiencyCompression(double etaPol, double r, double m) {
  return DivDbl(Power(r, m) - 1.0, Power(r, DivDbl(m, etaPol)) - 1.0);
}

double IsentropicEfficiency(double etaPol, double r, double kappa) {
  const double m = DivDbl(kappa - 1.0, kappa);
  return r < 1.0 ? IsentropicEfficiencyExpansion(etaPol, r, m) : IsentropicEfficiencyCompression(etaPol, r, m);
}

}  // namespace kalvor

using namespace kalvor;

int32_t KALVOR_CALL GetNStages() {
  return Guarded(kErrorResult, {}, [] { return NStages; });
}

int32_t KALVOR_CALL SetNStages(int32_t N) {
  constexpr int kMostStages = 100;
  return Guarded(kErrorResult, {}, [=] { return NStages = LimitIntToRange(0, kMostStages, N); });
}

double KALVOR_CALL GetXCorr() {
  return Guarded(kErrorResult, {}, [] { return XCorr; });
}

double KALVOR_CALL SetXCorr(double X) {
  return Guarded(kErrorResult, {X}, [=] { return XCorr = LimitToRange(0.0, 1.0, X); });
}

double KALVOR_CALL HIsExpanC(int32_t Comp, double p1, double h1, double p2, double Eta) {
  return Guarded(kErrorResult, {p1, h1, p2, Eta},
                 [=] { return OneStepOutlet(PureFluidByIndex(Comp), p1, h1, p2, CheckedEfficiency(Eta)); });
}

double KALVOR_CALL HExpanSmallC(int32_t Comp, double p1, double h1, double p2, double Eta) {
  return Guarded(kErrorResult, {p1, h1, p2, Eta},
                 [=] { return Staged(PureFluidByIndex(Comp), p1, h1, p2, CheckedEfficiency(Eta)).h2; });
}

double KALVOR_CALL PolToIsC(int32_t Comp, double EtaPol, double p1, double h1, double p2) {
  return Guarded(kErrorResult, {EtaPol, p1, h1, p2}, [=] {
    return IsentropicEfficiency(CheckedEfficiency(EtaPol), DivDbl(p2, p1), InletKappa(PureFluidByIndex(Comp), p1, h1));
  });
}

double KALVOR_CALL IsToPolC(int32_t Comp, double EtaIs, double p1, double h1, double p2) {
  return Guarded(kErrorResult, {EtaIs, p1, h1, p2}, [=] {
    return PolytropicEfficiency(CheckedEfficiency(EtaIs), DivDbl(p2, p1), InletKappa(PureFluidByIndex(Comp), p1, h1));
  });
}
