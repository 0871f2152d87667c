// The door through which the worksheet and the equipment reach the properties of a mixture.
//
// Each routine names itself on the `Pile`, raises for a composition that is missing or not initialised, and calls the
// operation of `TComposition` with the same name and arguments. Pressures are in bar and temperatures in degrees
// Celsius; `unit` selects results per kmol or per kg, and the vapour fractions follow it.
#pragma once

#include "mixtures/composition/composition.h"

namespace kalvor {

// ---- One phase, whether or not it is stable ----

double HGas(TComposition* xGas, Basis unit, double p, double t);
double VGas(TComposition* xGas, Basis unit, double p, double t);
double CpGas(TComposition* xGas, Basis unit, double p, double t);
double HLiq(TComposition* xLiq, Basis unit, Speciation speciation, double p, double t);
double SLiq(TComposition* xLiq, Basis unit, Speciation speciation, double p, double t);
/// Dynamic viscosity, Pa s, and thermal conductivity, W/(m K).
double ViscGas(TComposition* xGas, double p, double t);
double LambdaGas(TComposition* xGas, double p, double t);
/// kJ/Nm3.
double WobbeIndex(const TComposition* xGas, HeatingValueKind kind);

// ---- Saturation ----

/// The partial pressure of water over the mixture at saturation. `saturated` receives the saturated gas.
WaterSaturation pSatMix(const TComposition* xMix, Basis unit, double p, double t, TComposition* saturated = nullptr);
/// A point that does not exist is no error: its state says so, and `TComposition::CheckSaturationPoint` raises for it.
SaturationPoint pBubbleMIx(TComposition* xLiq, double t, TComposition* Vap = nullptr, PositionVector* K = nullptr);
SaturationPoint pDewMIx(TComposition* xVap, double t, TComposition* Liq = nullptr, PositionVector* K = nullptr);
SaturationPoint TBubbleMix(TComposition* xLiq, double p, TComposition* Vap = nullptr, PositionVector* K = nullptr);
SaturationPoint TDewMix(TComposition* xVap, double p, TComposition* Liq = nullptr, PositionVector* K = nullptr);
double AcidDewpoint(TComposition* xGas, double p);

/// The enthalpy of the gas once an injection, by default `SteamVapour`, has saturated it; and its wet-bulb temperature.
SaturatedGas HsatGas(TComposition* GasIn, Basis unit, double p, double t, TComposition* GasOut = nullptr,
                     TComposition* injection = nullptr);
SaturatedGas TWetBulb(TComposition* GasIn, double p, double t, TComposition* GasOut = nullptr,
                      TComposition* injection = nullptr);

// ---- The mixture in phase equilibrium ----

/// `state` brings the pressure and what `key` names, and receives the rest.
double HMix(TComposition* xMix, Basis unit, MixState& state, StateKey key = StateKey::Temperature, Phases phases = {},
            double xIceSpec = kDefaultIceShare);
double SMix(TComposition* xMix, Basis unit, MixState& state, StateKey key = StateKey::Temperature, Phases phases = {},
            double xIceSpec = kDefaultIceShare);
double VMix(TComposition* xMix, Basis unit, MixState& state, StateKey key = StateKey::Temperature, Phases phases = {},
            double xIceSpec = kDefaultIceShare);
/// The same at (p, t), for a caller that wants the number alone.
double HMix(TComposition* xMix, Basis unit, double p, double t);
double SMix(TComposition* xMix, Basis unit, double p, double t);
double VMix(TComposition* xMix, Basis unit, double p, double t);
/// The isentropic exponent.
double KappaMix(TComposition* xMix, double p, double t);
/// A property of a state whose phases are known, as a search at (p, h) or (p, s) leaves them.
double HMixed(Phases phases, const MixState& state, Basis unit);
double SMixed(Phases phases, const MixState& state, Basis unit);
double VMixed(Phases phases, const MixState& state, Basis unit);

/// The state at a pressure and an enthalpy or an entropy. The selectors ask for properties of it in `ExtraOutputs`.
MixState TMixph(TComposition* xMix, Basis unit, double p, double h, Phases phases = {},
                ExtraOutput Sel1 = ExtraOutput::None, ExtraOutput Sel2 = ExtraOutput::None);
MixState TMixps(TComposition* xMix, Basis unit, double p, double s, Phases phases = {},
                ExtraOutput Sel1 = ExtraOutput::None, ExtraOutput Sel2 = ExtraOutput::None);
/// Another property of that state; `found` receives the state itself.
double SMixph(TComposition* xMix, Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
double HMixps(TComposition* xMix, Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);

/// The state in a closed vessel.
StateAtVolume pvtMix(TComposition* xMix, Basis unit, double v, double t, Phases phases = {});
double UMixvt(TComposition* xMix, Basis unit, double v, double t, Phases phases = {}, MixState* found = nullptr);
MixState TMixvu(TComposition* xMix, Basis unit, double v, double u, Phases phases = {});

/// The physical plus the chemical exergy against the ambient dead state, kJ/kg, at the enthalpy h in kJ/kg.
double ExMixph(const TComposition* xMix, double p, double h);

}  // namespace kalvor
