// The properties of a gas that carries a fuel: those of its two parts, weighted by their shares.
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "fuels/dirty_composition.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

// Blends each property of the carrier gas with that of the fuel as share * fuel + (1 - share) *
// gas, the share being by moles or by mass to suit the basis of the call. The methods fetch the
// value of the gas and hand it to the helpers of the unnamed namespace, which add the fuel. The
// fuel must enter exactly once. So the gas value comes either from a plain copy of the gas part,
// whose virtual calls cannot return to the overrides here, or from the base class on this object,
// where such calls do return and bring the fuel in.
KALVOR_UNIT("PROPLIB1");

namespace {

using enum MixProperty;

/// The gas alone. An operation that calls others must run on this, or they would count the fuel a second time.
TComposition GasPart(const TDirtyComposition& whole) { return TComposition(whole); }

// A value per kmol must be weighted by the share by moles, as the two shares can lie far apart.
// With half the mass as fuel of 12 kg/kmol in a gas of 29 kg/kmol, the share by mass is 0.5 and
// that by moles 0.0417 / (0.0417 + 0.0172) = 0.71.
double FuelShare(const TDirtyComposition& whole, Basis unit) {
  return unit == Basis::PerKmol ? whole.GetxFuelkmol() : whole.GetxFuelkg();
}

// The share by moles decides here even when the call is per kg, so both bases agree on whether the
// fuel counts.
bool CarriesFuel(const TDirtyComposition& whole) { return whole.GetxFuelkmol() > kNegligibleFuel; }

// A property outside these five gives 0, and a blend with it would merely scale the gas value down
// by 1 - share. Callers must keep such properties away.
double OfFuel(const TDirtyComposition& whole, MixProperty property, Basis unit, double p, double t) {
  const TFuelComposition& fuel = whole.FuelPart;
  switch (property) {
    case G: return fuel.GFuel(unit, p, t);
    case H: return fuel.HFuel(unit, p, t);
    case S: return fuel.SFuel(unit, p, t);
    case V: return fuel.VFuel(unit, p, t);
    case U: return fuel.UFuel(unit, p, t);
    default: return 0.0;
  }
}

// Both values must already be in `unit`, since nothing is converted here. With a share of 0.2, a
// gas value of 100 and a fuel value of 50, the result is 0.2 * 50 + 0.8 * 100 = 90.
double Weighted(const TDirtyComposition& whole, Basis unit, double ofGas, double ofFuel) {
  const double share = FuelShare(whole, unit);
  return share * ofFuel + (1.0 - share) * ofGas;
}

// `ofGas` must be free of fuel. When the share is negligible it is returned unchanged and the fuel
// is not evaluated.
double Blend(const TDirtyComposition& whole, double ofGas, MixProperty property, Basis unit, double p, double t) {
  return CarriesFuel(whole) ? Weighted(whole, unit, ofGas, OfFuel(whole, property, unit, p, t)) : ofGas;
}

double BlendHeatCapacity(const TDirtyComposition& whole, double ofGas, Basis unit, double t) {
  return CarriesFuel(whole) ? Weighted(whole, unit, ofGas, whole.FuelPart.CpFuel(unit, t)) : ofGas;
}

/// Here the share in the unit of the call decides whether the fuel counts.
double BlendVapour(const TDirtyComposition& whole, double ofGas, MixProperty property, Basis unit, double p, double t) {
  // The bases can disagree near the limit. A fuel of 60 kg/kmol in a gas of 2 kg/kmol with a share
  // by moles of 5e-10 has a share by mass of 1.5e-8, so it counts per kg but not per kmol.
  if (!(FuelShare(whole, unit) > kNegligibleFuel)) return ofGas;
  return Weighted(whole, unit, ofGas, OfFuel(whole, property, unit, p, t));
}

/// A solution keeps the species that were found for it.
double BlendSolution(TDirtyComposition& whole, double (TComposition::*ofSolution)(Basis, Speciation, double, double),
                     MixProperty property, Basis unit, Speciation speciation, double p, double t) {
  // The call through the member pointer is virtual. On `whole` it would land in the override that
  // called this helper and recurse without end; on the plain copy it runs the method of the gas.
  TComposition solution = GasPart(whole);
  const double value = (solution.*ofSolution)(unit, speciation, p, t);
  // The species were found on the copy and would vanish with it, so they are handed back to the
  // whole.
  whole.Aqueous() = solution.Aqueous();
  return Blend(whole, value, property, unit, p, t);
}

// Tested by mass, on either side of 1, so a share that rounding has pushed just above 1 still
// counts.
bool IsFuelAlone(const TDirtyComposition& whole) { return std::abs(whole.GetxFuelkg() - 1.0) < kNegligibleFuel; }

// Uses `state.p` and `state.t` as they stand, so the caller must have filled in both. The shares
// of vapour and ice become 0, as there is no gas to split into phases.
double OfFuelAlone(const TDirtyComposition& whole, MixProperty property, Basis unit, MixState& state) {
  state.xVapour = state.xIce = 0.0;
  return OfFuel(whole, property, unit, state.p, state.t);
}

// Blends per kmol with the share by moles, and only then converts the result with `InUnit` of the
// whole. One pointer to a virtual method of the common base serves both parts, each answering with
// its own override.
double BlendHeatingValue(const TDirtyComposition& whole, double (TGenComposition::*heatingValue)(Basis) const,
                         Basis unit) {
  constexpr Basis kmol = Basis::PerKmol;
  const double ofGas = (GasPart(whole).*heatingValue)(kmol);
  const double ofFuel = (whole.FuelPart.*heatingValue)(kmol);
  return whole.InUnit(unit, CarriesFuel(whole) ? Weighted(whole, kmol, ofGas, ofFuel) : ofGas);
}

}  // namespace

// The gas enters with 0, so this is the fuel's contribution to one kmol of the whole. A share by
// moles of 0.01 and a fuel volume of 0.02 give 0.0002, and no fuel gives 0.
double TDirtyComposition::SpecificVolumeFuel(double p, double t) const {
  KALVOR_ROUTINE("TDirtyComposition.SpecificVolumeFuel");
  return Blend(*this, 0.0, V, Basis::PerKmol, p, t);
}

// The searches that run without formation terms subtract this from their target, so it must be just what turning
// `FormationEnthalpyBasis` off takes away. Of the fuel that is the term of its ash; the heating value stays.
double TDirtyComposition::FormationTerm(MixProperty property, Basis unit) const {
  KALVOR_ROUTINE("TDirtyComposition.ChemToPhysBase");
  if (!CarriesFuel(*this) || (property != H && property != S)) return TComposition::FormationTerm(property, unit);
  constexpr Basis kmol = Basis::PerKmol;
  // Evaluates the fuel with the formation switch on or off. Pressure and temperature are the same
  // in both runs, so whatever does not depend on the switch cancels in the difference below.
  const auto ofFuel = [&](bool withFormation) {
    const ScopedValue basis(FormationEnthalpyBasis, withFormation);
    return OfFuel(*this, property, kmol, kAtmosphere, 0.0);
  };
  const double ofGas = TComposition::FormationTerm(property, kmol);
  return InUnit(unit, Weighted(*this, kmol, ofGas, ofFuel(true) - ofFuel(false)));
}

double TDirtyComposition::FluidProp(MixPhase phase, MixProperty property, double p, double t, Basis unit) {
  KALVOR_ROUTINE("TDirtyComposition.FluidProp");
  // The guard is declared before the permission is given, so that it acts on each way out,
  // exceptions included. While the permission holds, normalising a fuel without mass returns
  // early.
  const DisallowEmptyFuelOnExit guard;
  AllowEmptyFuel();
  // A gas of one compound has that compound's own properties, which know nothing of the fuel.
  if (CarriesFuel(*this) && IsPureCompound() != nullptr && property != Z) {
    // The copy is needed because this blend adds the fuel itself. `Z` is kept out because `OfFuel`
    // has no value for it and would return 0.
    return Blend(*this, GasPart(*this).FluidProp(phase, property, p, t, unit), property, unit, p, t);
  }
  // A mixture reaches the fuel through the overridden methods that the base class calls on this
  // object, so blending again here would count it twice.
  return TComposition::FluidProp(phase, property, p, t, unit);
}

// ---- Ideal gas ----

double TDirtyComposition::HGasid(double p, double T) const {
  KALVOR_ROUTINE("TDirtyComposition.HGasId");
  // The ideal-gas methods take T in kelvin and work per kmol, while the fuel wants Celsius, hence
  // the conversion.
  return Blend(*this, TComposition::HGasid(p, T), H, Basis::PerKmol, p, Celsius(T));
}

double TDirtyComposition::SGasId(double p, double T) const {
  KALVOR_ROUTINE("TDirtyComposition.SGasId");
  return Blend(*this, TComposition::SGasId(p, T), S, Basis::PerKmol, p, Celsius(T));
}

double TDirtyComposition::CpGasId(double p, double T) const {
  KALVOR_ROUTINE("TDirtyComposition.CpGasId");
  return BlendHeatCapacity(*this, TComposition::CpGasId(p, T), Basis::PerKmol, Celsius(T));
}

// ---- Liquid and vapour ----

double TDirtyComposition::HSolution(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.HSolution");
  return BlendSolution(*this, &TComposition::HSolution, H, unit, speciation, p, t);
}

double TDirtyComposition::GSolution(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.GSolution");
  return BlendSolution(*this, &TComposition::GSolution, G, unit, speciation, p, t);
}

double TDirtyComposition::VSolution(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.VSolution");
  return BlendSolution(*this, &TComposition::VSolution, V, unit, speciation, p, t);
}

double TDirtyComposition::HLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.HLiq");
  // Unlike the solution methods, this leaves the species of the whole alone: what the copy finds
  // is dropped with it. The same holds for the other liquid methods below.
  return Blend(*this, GasPart(*this).HLiq(unit, speciation, p, t), H, unit, p, t);
}

double TDirtyComposition::GLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.GLiq");
  return Blend(*this, GasPart(*this).GLiq(unit, speciation, p, t), G, unit, p, t);
}

double TDirtyComposition::SLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.SLiq");
  return Blend(*this, GasPart(*this).SLiq(unit, speciation, p, t), S, unit, p, t);
}

double TDirtyComposition::VLiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.VLiq");
  return Blend(*this, GasPart(*this).VLiq(unit, speciation, p, t), V, unit, p, t);
}

double TDirtyComposition::ULiq(Basis unit, Speciation speciation, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.ULiq");
  return Blend(*this, GasPart(*this).ULiq(unit, speciation, p, t), U, unit, p, t);
}

double TDirtyComposition::CpLiq(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.CpLiq");
  // `t` is already in Celsius here, so it goes to the fuel unconverted, unlike in `CpGasId`.
  return BlendHeatCapacity(*this, GasPart(*this).CpLiq(unit, p, t), unit, t);
}

double TDirtyComposition::HVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.HVapour");
  return BlendVapour(*this, GasPart(*this).HVapour(unit, p, t), H, unit, p, t);
}

double TDirtyComposition::SVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.SVapour");
  return BlendVapour(*this, GasPart(*this).SVapour(unit, p, t), S, unit, p, t);
}

double TDirtyComposition::VVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.VVapour");
  return BlendVapour(*this, GasPart(*this).VVapour(unit, p, t), V, unit, p, t);
}

double TDirtyComposition::UVapour(Basis unit, double p, double t) {
  KALVOR_ROUTINE("TDirtyComposition.UVapour");
  return BlendVapour(*this, GasPart(*this).UVapour(unit, p, t), U, unit, p, t);
}

// ---- In phase equilibrium ----

double TDirtyComposition::HMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TDirtyComposition.HMix");
  // The test must come first, since a whole that is all fuel has no gas to flash. In that case
  // `key`, `phases` and `xIceSpec` are ignored. Otherwise the flash runs on this object, not on a
  // copy, so that it meets the blended properties.
  return IsFuelAlone(*this) ? OfFuelAlone(*this, H, unit, state)
                            : TComposition::HMix(unit, state, key, phases, xIceSpec);
}

double TDirtyComposition::SMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TDirtyComposition.SMix");
  return IsFuelAlone(*this) ? OfFuelAlone(*this, S, unit, state)
                            : TComposition::SMix(unit, state, key, phases, xIceSpec);
}

double TDirtyComposition::VMix(Basis unit, MixState& state, StateKey key, Phases phases, double xIceSpec) {
  KALVOR_ROUTINE("TDirtyComposition.VMix");
  return IsFuelAlone(*this) ? OfFuelAlone(*this, V, unit, state)
                            : TComposition::VMix(unit, state, key, phases, xIceSpec);
}

// ---- Heating values ----

double TDirtyComposition::LHVC(Basis unit) const {
  KALVOR_ROUTINE("TDirtyComposition.LHVC");
  return BlendHeatingValue(*this, &TGenComposition::LHVC, unit);
}

double TDirtyComposition::HHVC(Basis unit) const {
  KALVOR_ROUTINE("TDirtyComposition.HHVC");
  return BlendHeatingValue(*this, &TGenComposition::HHVC, unit);
}

double TDirtyComposition::HeatingValue(Basis unit, HeatingValueKind kind, double t) const {
  KALVOR_ROUTINE("TDirtyComposition.HeatingValue");
  const double ofGas = TComposition::HeatingValue(unit, kind, t);
  // The share by mass decides whether the fuel counts, even per kmol, while the weights follow
  // `unit`. Both values are fetched in `unit`, so no conversion follows.
  return x_fuel_kg_ > kNegligibleFuel ? Weighted(*this, unit, ofGas, FuelPart.HeatingValue(unit, kind, t)) : ofGas;
}

}  // namespace kalvor
