// The properties of a mixture that may be split into vapour, liquid and ice.

#include <cmath>

#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/liquid_route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/state/property_family.h"
#include "steam/steam.h"

namespace kalvor {

// A mixture's property is found in two steps: a flash splits the mixture into phases and records
// their shares in a MixState, and the phases' own values are then summed by those shares. A
// PropertyFamily supplies the member functions to call, so enthalpy, entropy and volume share the
// same code. HMix and its siblings start from an unsplit mixture, while HMixed and its siblings
// take phases that are already split. The heat capacities are difference quotients of two such
// enthalpies.
KALVOR_UNIT("PROPLB0");

namespace {

// Below these shares a phase is left out of a sum, and is not evaluated.
constexpr double kNoCondensate = 1e-9;
constexpr double kNoWaterOrIce = 1e-6;
constexpr double kNoVapourOverWater = 1.01e-6;
constexpr double kAllLiquid = 1e-4;
// Off the aqueous route, and not by the lever rule, a vapour share of 0.99995 gives the gas value
// alone and one of 0.00005 the liquid value alone.
constexpr double kAllVapour = 0.9999;

/// The heat capacity of a phase change at one temperature.
constexpr double kUnboundedHeatCapacity = 1e19;

/// `speciation` says whether an aqueous liquid is taken as its flash left it.
double SumOverPhases(const PropertyFamily& family, Speciation speciation, TComposition& Vap, TComposition& Liq,
                     const MixState& state, Basis unit) {
  const LiquidRoute route(Liq);
  const bool solution = route.FormedSolution();
  TComposition::CheckTemperature(state.t, state.p);
  // Gas and liquid are wrapped in lambdas so that an early return below never evaluates a phase
  // the state does not hold.
  const auto gas = [&] { return (Vap.*family.gas)(unit, state.p, state.t); };
  const auto liquid = [&](Speciation how) { return (Liq.*family.liquid)(unit, how, state.p, state.t); };

  const double x = state.xVapour;
  if (!OnAqueousRoute()) {
    // The phases of a state by the lever rule are each the whole mixture at one temperature, and count down to the
    // least share of either: the liquid left out of one a ten-thousandth wet, CO2 with a trace of N2 had its vapour's
    // entropy, and its enthalpy lay up to 0.04 kJ/kg off the value whose state it was.
    if (state.byLeverRule ? x >= 1.0 : std::abs(x) > kAllVapour) return gas();
    if (state.byLeverRule ? x <= 0.0 : std::abs(x) < kAllLiquid) return liquid(Speciation::Determine);
    return x * gas() + (1.0 - x) * liquid(Speciation::Determine);
  }

  // With xVapour 0.7 and xIce 0.1, condensed is 0.3 and water 0.2, so the sum is 0.2 liquid + 0.1
  // ice + 0.7 gas. Clamping keeps a share slightly outside 0 to 1 from giving a negative weight.
  const double condensed = LimitToRange(0.0, 1.0, 1.0 - x);
  if (condensed < kNoCondensate) return gas();
  const double water = LimitToRange(0.0, 1.0, condensed - state.xIce);
  // A liquid for which the route formed a solution has its speciation determined here, whatever
  // the caller asked for.
  double sum = water > kNoWaterOrIce ? water * liquid(solution ? Speciation::Determine : speciation) : 0.0;
  if (std::abs(state.xIce) > kNoWaterOrIce) {
    // Ice is taken as pure H2O, whatever else the mixture holds.
    sum += state.xIce * (Compound(id::kH2O).*family.ice)(unit, state.p, state.t);
  }
  return std::abs(x) < kNoVapourOverWater ? sum : (1.0 - condensed) * gas() + sum;
}

double FlashAndSum(const PropertyFamily& family, TComposition& mixture, Basis unit, MixState& state, StateKey key,
                   Phases phases, double xIceSpec) {
  // At a given temperature the shares are results, so old ones are cleared. The isothermal branch
  // below writes only xVapour, and a stale xIce would otherwise stay in the caller's state.
  if (key == StateKey::Temperature) state.xVapour = state.xIce = 0.0;
  const TemporaryPhases split(mixture, phases);
  // The route object is not read again, but it lives until the function returns and so spans both
  // the flash and the sum.
  const RouteChoice route(mixture);
  if (key == StateKey::Temperature) mixture.CheckGasTemperature(state.t, state.p);

  // Here the vapour share is given and the temperature is the result, written back to the caller's
  // state.
  if (key == StateKey::VapourFraction) {
    PositionVector K;
    state.t = OnAqueousRoute() ? mixture.TpxDef(unit, state.p, state.xVapour, state.xIce, split.Vap, split.Liq).t
                               : mixture.TpxSoave(unit, state.p, state.xVapour, split.Vap, split.Liq, K).t;
  } else if (OnAqueousRoute()) {
    if (key == StateKey::MeltingLine) {
      state.t = steam::tMelt(state.p);
    } else {
      // A caller's ice share counts only on the melting line, where temperature follows from
      // pressure and cannot fix the amount of ice.
      xIceSpec = kDefaultIceShare;
    }
    const auto flash = mixture.XptDef(unit, state.p, state.t, split.Vap, split.Liq, xIceSpec);
    if (flash.state == PhaseState::OutOfRange)
      CompositionError(CompositionFault::PressureOutOfRange, {state.p, state.t});
    state.xVapour = flash.xVapour;
    state.xIce = flash.xIce;
  } else {
    const auto flash = mixture.VLE_Isothermal(family.property, unit, state.p, state.t, split.Vap, split.Liq);
    state.xVapour = flash.xVapour;
    // This flash already returns the property named by family.property, so no sum over the phases
    // follows.
    return flash.value;
  }
  return family.phaseSum(split.Vap, split.Liq, state, unit);
}

double AtPressureAndTemperature(const PropertyFamily& family, TComposition& mixture, Basis unit, double p, double t) {
  MixState state{p, t};
  // The state is local, so the shares found by the flash are dropped and only the value is
  // returned.
  return (mixture.*family.flashAndSum)(unit, state, StateKey::Temperature, {}, kDefaultIceShare);
}

/// The difference quotient of the enthalpy between two states.
double HeatCapacity(TComposition& mixture, Basis unit, StateKey key, MixState first, MixState second) {
  constexpr double kSmallestRise = 1e-4;  // K
  const TemporaryPhases split(mixture);
  // Both states are copies, and HMix fills in their temperatures when the vapour fraction is the
  // key. The quotient below must therefore come after both calls.
  const double h1 = mixture.HMix(unit, first, key, split);
  const double h2 = mixture.HMix(unit, second, key, split);
  // Two vapour fractions boiling at the same temperature would divide by zero, hence the fixed
  // large value. Otherwise h1 = 100 at 25 and h2 = 99.8 at 24.9 give -0.2 / -0.1 = 2.
  return std::abs(first.t - second.t) <= kSmallestRise ? kUnboundedHeatCapacity : (h2 - h1) / (second.t - first.t);
}

}  // namespace

double TComposition::HMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("TComposition.HMixed");
  return SumOverPhases(kEnthalpy, Speciation::Held, Vap, Liq, state, unit);
}

double TComposition::SMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("TComposition.SMixed");
  return SumOverPhases(kEntropy, Speciation::Held, Vap, Liq, state, unit);
}

double TComposition::VMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("TComposition.VMixed");
  return SumOverPhases(kVolume, Speciation::Held, Vap, Liq, state, unit);
}

double TComposition::UMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("TComposition.UMixed");
  return SumOverPhases(kInternalEnergy, Speciation::Held, Vap, Liq, state, unit);
}

// Unlike the other four sums, this one has the liquid's speciation determined instead of held as
// the flash left it.
double TComposition::GMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit) {
  KALVOR_ROUTINE("TComposition.GMixed");
  return SumOverPhases(kGibbsEnergy, Speciation::Determine, Vap, Liq, state, unit);
}

double TComposition::HMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TComposition.HMix");
  return FlashAndSum(kEnthalpy, *this, unit, state, key, phases, xIceSpec);
}

double TComposition::SMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TComposition.SMix");
  return FlashAndSum(kEntropy, *this, unit, state, key, phases, xIceSpec);
}

double TComposition::VMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TComposition.VMix");
  return FlashAndSum(kVolume, *this, unit, state, key, phases, xIceSpec);
}

double TComposition::GMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TComposition.GMix");
  // The mixture is flashed twice, once for each property. state.t may be a result of these calls,
  // so it is read only after them.
  const double h = HMix(unit, state, key, phases, xIceSpec);
  const double s = SMix(unit, state, key, phases, xIceSpec);
  return h - Kelvin(state.t) * s;
}

double TComposition::HMix(Basis unit, double p, double t) {
  return AtPressureAndTemperature(kEnthalpy, *this, unit, p, t);
}

double TComposition::SMix(Basis unit, double p, double t) {
  return AtPressureAndTemperature(kEntropy, *this, unit, p, t);
}

double TComposition::VMix(Basis unit, double p, double t) {
  return AtPressureAndTemperature(kVolume, *this, unit, p, t);
}

double TComposition::GMix(Basis unit, double p, double t) {
  return AtPressureAndTemperature(kGibbsEnergy, *this, unit, p, t);
}

double TComposition::CpMixpt(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TComposition.CpMixpt");
  constexpr double kStep = 0.1;  // K
  // The step runs backwards, from t to t - 0.1, so a phase change within that interval adds its
  // heat to the result.
  return HeatCapacity(*this, unit, StateKey::Temperature, {.p = p, .t = t}, {.p = p, .t = t - kStep});
}

double TComposition::CpMixpx(Basis unit, double p, double x) {
  KALVOR_ROUTINE("TComposition.CpMixpx");
  constexpr double kStep = 0.001;
  // The step is centred: x = 0.5 compares the states at 0.501 and 0.499, each at the temperature
  // its own flash finds. The result thus includes the heat of evaporating that 0.002 of the
  // mixture.
  return HeatCapacity(*this, unit, StateKey::VapourFraction, {.p = p, .xVapour = x + kStep},
                      {.p = p, .xVapour = x - kStep});
}

}  // namespace kalvor
