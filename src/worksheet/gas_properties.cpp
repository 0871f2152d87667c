// The exports for the state and transport properties of a named composition. A pure composition is asked through its
// compound, a mixture through the checked mixture routines.
#include "worksheet/gas_properties.h"

#include <optional>
#include <utility>

#include "compounds/compound.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "fuels/checked_routines.h"
#include "kalvor/kalvor.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "steam/steam.h"
#include "worksheet/gas_export.h"

namespace kalvor {

// ---- At pressure and temperature ----

double GasEnthalpy(TComposition& gas, double p, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Hpt(Basis::PerKg, p, t);
  return HMix(&gas, Basis::PerKg, p, t);
}

namespace {

using steam::WithQuality;

double Entropy(TComposition& gas, double p, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Spt(Basis::PerKg, p, t);
  return SMix(&gas, Basis::PerKg, p, t);
}

WithQuality VolumeIn(Basis unit, TComposition& gas, double p, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Vpt(unit, p, t);
  MixState state{p, t};
  const double v = VMix(&gas, unit, state);
  return {v, state.xVapour};
}

WithQuality Volume(TComposition& gas, double p, double t) { return VolumeIn(Basis::PerKg, gas, p, t); }

double VapourFraction(TComposition& gas, double p, double t) { return Volume(gas, p, t).x; }

double Compressibility(TComposition& gas, double p, double t) {
  constexpr double kWorksheetGasConstant = 8314.45;  // J/(kmol K); the models have 8314.58
  return DivDbl(p * kPascalPerBar * VolumeIn(Basis::PerKmol, gas, p, t), kWorksheetGasConstant * Kelvin(t));
}

double InternalEnergy(TComposition& gas, double p, double t) {
  constexpr double kKilopascalPerBar = 100.0;
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Upt(Basis::PerKg, p, t);
  const double h = HMix(&gas, Basis::PerKg, p, t);
  return h - kKilopascalPerBar * p * VMix(&gas, Basis::PerKg, p, t);
}

/// Whether the gas's enthalpy comes from the flash on the equation of state, as that of a dry gas does.
bool TakesTheEquationOfState(TComposition& gas) {
  Thermo route = Thermodynamics;
  return gas.ChooseThermodynamics(route);
}

/// The slope at t of a compound's own enthalpy `h` on one side at p, where its own heat capacity is refused: within a
/// few hundredths of a kelvin of its critical point, where its difference over 0.01 K misses that slope by more than
/// 2 %. Its h bends sharply there but smoothly: at CO2's 73.8 bar, 31.02 C the central slope is 1528 over 2 mK, 2813
/// over 0.1 mK and 2837.7 over 0.01 mK, within 1e-4 of its value down to a microkelvin. A shorter step would read the
/// noise that h carries next to the dew line, some 1e-6 kJ/kg: over 2 microkelvin ethane 0.5 mK above its dew point
/// at 48.42 bar read 1.3 % too much. Nothing where an end leaves the side that the compound takes by itself.
/// `fromTc` is a gas at the compound's critical temperature above its critical pressure, where the compound's liquid
/// runs on into that gas, bending the more sharply below: its slope is that into the gas, over a microkelvin, which
/// kept CO2's within 0.02 % at 73.77 bar, where the central slope over 0.01 mK read 2 % more.
template <class Enthalpy>
std::optional<double> OwnSlopeWhereItsHeatCapacityIsRefused(const TCompound& compound, Enthalpy h, double p, double t,
                                                            bool fromTc) {
  constexpr double kStep = 1.0e-5, kIntoGas = 1.0e-6;  // K
  if (fromTc) return (h(t + kIntoGas) - h(t)) / kIntoGas;
  const auto onItsSide = [&](double at) {
    const double value = h(at);
    return compound.Hpt(Basis::PerKg, p, at).value == value ? std::optional(value) : std::nullopt;
  };
  const auto colder = onItsSide(t - kStep), warmer = onItsSide(t + kStep);
  if (!colder || !warmer) return std::nullopt;
  return (*warmer - *colder) / (2.0 * kStep);
}

/// The chord of h at p from `from` to `to`, C, next to t in the phase of vapour fraction x, with the part of h that is
/// a compound's own enthalpy, in a fluid nearly that compound, taken at that compound's own heat capacity at t. Next to
/// the compound's critical point its heat capacity changes by some per cent over the chord, which read CO2 with 1 ppm
/// of nitrogen at 74 bar, 30.5 C 1.3 % above the slope of h, and above CO2's own heat capacity; the rest of h, the
/// phase model's for the fluid less that for the compound alone, runs smoothly there. Where the compound refuses its
/// own heat capacity, its share is taken at the slope of its own enthalpy, and where that has no slope either, the
/// fluid's heat capacity is refused with it: the chord over 0.01 K read CO2 with 1 ppm of nitrogen at 73.8 bar,
/// 31.02 C a quarter of the slope of h and at 31.01 C three times it.
double ChordWithOwnSlope(TComposition& gas, double x, double p, double t, double from, double to, double chord) {
  // The fluid as its enthalpy is asked: by its mole fractions, on its route.
  const Temporary fluid(gas);
  fluid->Normalise(gas);
  Thermo route = Thermodynamics;
  fluid->ChooseThermodynamics(route);
  const ScopedValue onRoute(Thermodynamics, route);
  const MixPhase phase = x == 1.0 ? MixPhase::Gas : MixPhase::Liquid;
  const auto own = fluid->OwnEnthalpyAt(phase, p, t);
  if (!own) return chord;
  // The chord has t at one end; at the other the compound's own enthalpy is to be taken alike.
  const auto there = fluid->OwnEnthalpyAt(phase, p, from == t ? to : from);
  if (!there || there->side != own->side) return chord;
  const TCompound& compound = *own->compound;
  const bool ofGas = own->side == MixPhase::Gas;
  const auto h = [&](double at) {
    return ofGas ? compound.Hptg(Basis::PerKg, p, at) : compound.Hptl(Basis::PerKg, p, at);
  };
  // The compound's heat capacity is the slope of its enthalpy in the phase it takes by itself at (p, t), which is to
  // be the side that the fluid takes. Above its critical pressure the compound parts its liquid from its gas at its
  // critical temperature, where the two meet and it takes its liquid, while the fluid there may be its gas; where the
  // compound refuses its heat capacity there, the gas's share takes the slope of the compound's gas from that
  // temperature (CO2 with 1 ppm of nitrogen at 73.8 bar and 31.00 C read 312 over 0.01 K, for 207.25).
  const auto ownHeatCapacity = [&] { return Attempt([&] { return compound.Cppt(Basis::PerKg, p, t).value; }); };
  const bool atTc = ofGas && p > compound.GetpCrit() && Kelvin(t) == compound.GetTCrit();
  std::optional<double> ownCp = atTc ? ownHeatCapacity() : std::nullopt;
  const bool fromTc = atTc && !ownCp;
  const auto chordOfOwn = Attempt([&]() -> std::optional<double> {
    const double here = h(t);
    if (compound.Hpt(Basis::PerKg, p, t).value != here && !fromTc) return std::nullopt;
    return from == t ? (h(to) - here) / (to - from) : (here - h(from)) / (to - from);
  });
  if (!chordOfOwn || !*chordOfOwn) return chord;
  if (!atTc) ownCp = ownHeatCapacity();
  if (!ownCp) ownCp = OwnSlopeWhereItsHeatCapacityIsRefused(compound, h, p, t, fromTc);
  if (!ownCp) compound.RaiseCompoundError(CompoundError::TemperatureOutOfRange, {t});
  const double cp = chord + own->share * (ownCp.value() - **chordOfOwn);
  return cp > 0.0 ? cp : chord;
}

/// The slope of the enthalpy at p within the one phase of the state, away from t on whichever side stays in it, and on
/// the side its properties do not step or bend on (where its model's tables end, h steps by a tenth of a kJ/kg over
/// nothing, which over the step would give air at 150 bar a heat capacity of -8.6 kJ/(kg K); where they pass from one
/// row to the next, the heat capacity changes at once, by 15 % for the natural gas at 150 bar); none in two phases, ice
/// and water included.
std::optional<double> SlopeInOnePhase(TComposition& gas, double p, double t) {
  constexpr double kStep = 0.01;  // K
  struct Phase {
    double x, ice;
    bool operator==(const Phase&) const = default;
  };
  const auto at = [&](double temperature) {
    MixState state{p, temperature};
    const double h = HMix(&gas, Basis::PerKg, state);
    return std::pair{h, Phase{state.xVapour, state.xIce}};
  };
  const auto [h, phase] = at(t);
  if ((phase.x != 0.0 && phase.x != 1.0) || (phase.ice != 0.0 && phase.ice != 1.0)) return std::nullopt;
  // At the hot end of the range the warmer side has no state.
  if (t + kStep <= kMaxMixtureTemperature) {
    const bool steps = gas.OnePhaseStepsBetween(phase.x, p, t, p, t + kStep);
    if (const auto [hWarmer, warmer] = at(t + kStep); warmer == phase && !steps) {
      return ChordWithOwnSlope(gas, phase.x, p, t, t, t + kStep, (hWarmer - h) / kStep);
    }
  }
  if (const auto [hColder, colder] = at(t - kStep); colder == phase) {
    return ChordWithOwnSlope(gas, phase.x, p, t, t - kStep, t, (h - hColder) / kStep);
  }
  return std::nullopt;
}

/// Whether water alone is ice at (p, t), whose heat capacity the compound does not give.
bool IsIce(TComposition& gas, double p, double t) {
  if (!gas.IsPureWater()) return false;
  MixState state{p, t};
  HMix(&gas, Basis::PerKg, state);
  return state.xIce > 0.0;
}

// A gas of one compound has that compound's enthalpy, and a dry gas that of the flash on the equation of state,
// in whichever phase it is: the heat capacity is the slope of that enthalpy, as it is for water alone as ice. A wet
// gas, and a dry one in two phases, have that of the gas, which is the slope of the enthalpy of the wet gas as long as
// no water condenses.
double HeatCapacity(TComposition& gas, double p, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Cppt(Basis::PerKg, p, t);
  const TCompound* alone = gas.IsPureCompound();
  if (alone != nullptr && Kelvin(t) <= TComposition::kHottestPureCompound && !IsIce(gas, p, t)) {
    return alone->Cppt(Basis::PerKg, p, t);
  }
  if (TakesTheEquationOfState(gas) || gas.IsPureWater()) {
    if (const auto slope = SlopeInOnePhase(gas, p, t)) return *slope;
  }
  return CpGas(&gas, Basis::PerKg, p, t);
}

double IsentropicExponent(TComposition& gas, double p, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Kappapt(p, t);
  return KappaMix(&gas, p, t);
}

double GasViscosity(TComposition& gas, double p, double t) { return ViscGas(&gas, p, t); }
double GasConductivity(TComposition& gas, double p, double t) { return LambdaGas(&gas, p, t); }

/// The compound of a composition of one compound, water aside, where that compound alone is liquid: such a liquid has
/// the compound's own heat capacity, and the mixture's viscosity and conductivity are those of a gas.
const TCompound* LiquidOfOneCompound(TComposition& gas, double p, double t) {
  const TCompound* alone = gas.IsPureCompound();
  if (alone == nullptr || gas.IsPureWater() || Kelvin(t) > TComposition::kHottestPureCompound) return nullptr;
  return alone->Viscpt(p, t).x == 0.0 ? alone : nullptr;
}

double PrandtlNumber(TComposition& gas, double p, double t) {
  constexpr double kJoulePerKilojoule = 1000.0;
  const TCompound* pure = PureCompoundOf(gas);
  if (pure == nullptr) pure = LiquidOfOneCompound(gas, p, t);
  const double eta = pure != nullptr ? pure->Viscpt(p, t).value : GasViscosity(gas, p, t);
  const double lambda = pure != nullptr ? pure->Lambdapt(p, t).value : GasConductivity(gas, p, t);
  return DivDbl(kJoulePerKilojoule * HeatCapacity(gas, p, t) * eta, lambda);
}

// ---- In a closed vessel ----

// The searches for the pressure and the temperature try states where more than water may condense from a wet gas,
// although it does not where they end.

double PressureAtVolume(TComposition& gas, double v, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->pvt(Basis::PerKg, v, t);
  const MixState state = WithTrialsUnchecked([&] { return pvtMix(&gas, Basis::PerKg, v, t); });
  RefuseOtherCondensatesOn(gas, state);
  return state.p;
}

double EnergyAtVolume(TComposition& gas, double v, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->Uvt(Basis::PerKg, v, t);
  MixState state;
  const double u = WithTrialsUnchecked([&] { return UMixvt(&gas, Basis::PerKg, v, t, {}, &state); });
  RefuseOtherCondensatesOn(gas, state);
  return u;
}

/// Also for a mixture that is water alone, on which the searches of the mixtures lose their way.
const TCompound* PureOrWater(const TComposition& gas) {
  return gas.PureCompoundID == 0 && gas.IsPureWater() ? &Compound(id::kH2O) : PureCompoundOf(gas);
}

double TemperatureAtVolume(TComposition& gas, double v, double u) {
  if (const TCompound* pure = PureOrWater(gas)) return pure->tvu(Basis::PerKg, v, u);
  const MixState state = WithTrialsUnchecked([&] { return TMixvu(&gas, Basis::PerKg, v, u); });
  RefuseOtherCondensatesOn(gas, state);
  return state.t;
}

// ---- At pressure and enthalpy or entropy ----

WithQuality Tph(const TCompound& compound, double p, double h) {
  return compound.Tph(Basis::PerKg, p, h, ExtraOutput::None, ExtraOutput::None);
}

WithQuality Tps(const TCompound& compound, double p, double s) {
  return compound.Tps(Basis::PerKg, p, s, ExtraOutput::None, ExtraOutput::None);
}

/// These two work on a copy, so that the speciation which a search leaves behind does not reach the next property.
/// `phases` receive those of the state found.
MixState StateAtEnthalpy(TComposition gas, double p, double h, Phases phases = {}) {
  return TMixph(&gas, Basis::PerKg, p, h, phases);
}
MixState StateAtEntropy(TComposition gas, double p, double s, Phases phases) {
  return TMixps(&gas, Basis::PerKg, p, s, phases);
}

double TemperatureAtEnthalpy(TComposition& gas, double p, double h) {
  if (const TCompound* pure = PureCompoundOf(gas)) return Tph(*pure, p, h);
  return TMixph(&gas, Basis::PerKg, p, h).t;
}

double TemperatureAtEntropy(TComposition& gas, double p, double s) {
  if (const TCompound* pure = PureCompoundOf(gas)) return Tps(*pure, p, s);
  return TMixps(&gas, Basis::PerKg, p, s).t;
}

// The other properties are those at the pressure and the temperature found. These two do not fix a boiling fluid of one
// compound, nor a gas that is nearly one across a band narrower than the search can resolve, nor a condensate that is
// melting, whose share of ice they leave open: the properties of those are those of the phases that the search left.

/// Whether the compound is in one phase at the temperature found, and in the same one when asked at that temperature.
bool FixedByTemperature(const TCompound& compound, double p, WithQuality found) {
  return (found.x == 0.0 || found.x == 1.0) && compound.VptAnywhere(Basis::PerKg, p, found).x == found.x;
}

/// Whether the vapour fraction of the state found is not that of a flash at its temperature.
bool BoilsAtOneTemperature(const TComposition& gas, const MixState& state) {
  return state.byLeverRule || (gas.IsPureCompound() != nullptr && state.xVapour > 0.0 && state.xVapour < 1.0);
}

/// Whether the state holds both water and ice at their melting point, in a share that the temperature does not fix.
bool MeltsAtOneTemperature(const MixState& state) { return state.xIce > 0.0 && state.t == steam::tMelt(state.p); }

/// The property of the state found by a new flash at its temperature, or, where that flash put a compound alone in the
/// other phase than the search did, by `mixed` from the phases the search left. A search at the saturated vapour's or
/// liquid's value ends on the boiling point, or within the rounding of the compound's own inverse of it, where the
/// flash, which knows no target, may take either phase: it read the saturated vapour of CO2 at 18 bar as its liquid.
template <class Flash, class Mixed>
double AtTemperatureFound(TComposition& gas, const MixState& found, Phases phases, Flash flash, Mixed mixed) {
  MixState flashed{found.p, found.t};
  const double value = flash(flashed);
  return gas.IsPureCompound() != nullptr && flashed.xVapour != found.xVapour ? mixed(phases, found, Basis::PerKg)
                                                                             : value;
}

double EntropyAtEnthalpy(TComposition& gas, double p, double h) {
  if (const TCompound* pure = PureOrWater(gas)) {
    const WithQuality t = Tph(*pure, p, h);
    return FixedByTemperature(*pure, p, t) ? pure->Spt(Basis::PerKg, p, t) : pure->Sph(Basis::PerKg, p, h);
  }
  const TemporaryPhases phases(gas);
  const MixState state = StateAtEnthalpy(gas, p, h, phases);
  if (BoilsAtOneTemperature(gas, state) || MeltsAtOneTemperature(state)) return SMixed(phases, state, Basis::PerKg);
  return AtTemperatureFound(
      gas, state, phases, [&](MixState& at) { return SMix(&gas, Basis::PerKg, at); }, SMixed);
}

double VolumeAtEnthalpy(TComposition& gas, double p, double h) {
  if (const TCompound* pure = PureOrWater(gas)) {
    const WithQuality t = Tph(*pure, p, h);
    return FixedByTemperature(*pure, p, t) ? pure->Vpt(Basis::PerKg, p, t) : pure->Vph(Basis::PerKg, p, h);
  }
  const TemporaryPhases phases(gas);
  const MixState state = StateAtEnthalpy(gas, p, h, phases);
  if (BoilsAtOneTemperature(gas, state) || MeltsAtOneTemperature(state)) return VMixed(phases, state, Basis::PerKg);
  return AtTemperatureFound(
      gas, state, phases, [&](MixState& at) { return VMix(&gas, Basis::PerKg, at); }, VMixed);
}

double VapourFractionAtEnthalpy(TComposition& gas, double p, double h) {
  if (const TCompound* pure = PureOrWater(gas)) return Tph(*pure, p, h).x;
  const MixState state = StateAtEnthalpy(gas, p, h);
  if (BoilsAtOneTemperature(gas, state)) return state.xVapour;
  const auto flashedFraction = [&](MixState& at) {
    VMix(&gas, Basis::PerKg, at);
    return at.xVapour;
  };
  return AtTemperatureFound(gas, state, {}, flashedFraction,
                            [](Phases, const MixState& found, Basis) { return found.xVapour; });
}

double EnthalpyAtEntropy(TComposition& gas, double p, double s) {
  if (const TCompound* pure = PureOrWater(gas)) {
    const WithQuality t = Tps(*pure, p, s);
    return FixedByTemperature(*pure, p, t) ? pure->Hpt(Basis::PerKg, p, t) : pure->Hps(Basis::PerKg, p, s);
  }
  const TemporaryPhases phases(gas);
  const MixState state = StateAtEntropy(gas, p, s, phases);
  if (BoilsAtOneTemperature(gas, state) || MeltsAtOneTemperature(state)) return HMixed(phases, state, Basis::PerKg);
  return AtTemperatureFound(
      gas, state, phases, [&](MixState& at) { return HMix(&gas, Basis::PerKg, at); }, HMixed);
}

// ---- Dew and bubble points ----

/// A mixture's dew or bubble point found outside its range of temperature, or above its highest pressure, is refused,
/// as a state given there is: its phases have no properties there, and the search can end on a root that is none (CO2
/// with 30 % N2 boiled at -214 C at 1 bar, below the melting point of CO2, and colder the higher the pressure from 6
/// bar). The dew pressure of a wet gas far below the melting point of water stays as found, however small.
SaturationPoint InMixtureRange(const TComposition& gas, const SaturationPoint& found) {
  const SaturationPoint point = gas.CheckSaturationPoint(found);
  TGenComposition::CheckTemperatureRange(point.t, point.p);
  if (!(point.p <= kMaxMixturePressure)) {
    CompositionError(CompositionFault::PressureOutOfRange, {point.p, point.t});
  }
  return point;
}

double DewTemperature(TComposition& gas, double p) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->TSat(p);
  return InMixtureRange(gas, TDewMix(&gas, p)).t;
}

double BubbleTemperature(TComposition& gas, double p) { return InMixtureRange(gas, TBubbleMix(&gas, p)).t; }

double DewPressure(TComposition& gas, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->pSat(t);
  return InMixtureRange(gas, pDewMIx(&gas, t)).p;
}

double BubblePressure(TComposition& gas, double t) {
  if (const TCompound* pure = PureCompoundOf(gas)) return pure->pSat(t);
  return InMixtureRange(gas, pBubbleMIx(&gas, t)).p;
}

/// A property at (p, t) of a named composition that may go by another route than the mixture's flash at that state,
/// which checks it: a mixture has states only within its range of temperature and where its heat capacity as an ideal
/// gas is positive, a pure compound within its own.
template <auto& property>
auto InRange(TComposition& gas, double p, double t) {
  if (PureCompoundOf(gas) == nullptr) gas.CheckGasTemperature(t, p);
  return property(gas, p, t);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL HGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(GasEnthalpy, Mix, p, t); }
double KALVOR_CALL SGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(Entropy, Mix, p, t); }
double KALVOR_CALL VGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(Volume, Mix, p, t); }
double KALVOR_CALL XGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(VapourFraction, Mix, p, t); }
double KALVOR_CALL ZGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(Compressibility, Mix, p, t); }
double KALVOR_CALL UGas_(KalvorVariant Mix, double p, double t) { return FastGasExport(InternalEnergy, Mix, p, t); }
double KALVOR_CALL CpGas_(KalvorVariant Mix, double p, double t) {
  return FastGasExport(InRange<HeatCapacity>, Mix, p, t);
}
double KALVOR_CALL PrGas_(KalvorVariant Mix, double p, double t) {
  return FastGasExport(InRange<PrandtlNumber>, Mix, p, t);
}
double KALVOR_CALL ViscGas_(KalvorVariant Mix, double p, double t) {
  return GasExport(InRange<GasViscosity>, Mix, p, t);
}
double KALVOR_CALL CondGas_(KalvorVariant Mix, double p, double t) {
  return GasExport(InRange<GasConductivity>, Mix, p, t);
}
double KALVOR_CALL KappaGas_(KalvorVariant Mix, double p, double t) {
  return FastGasExport(InRange<IsentropicExponent>, Mix, p, t);
}

double KALVOR_CALL pGasvt_(KalvorVariant Mix, double v, double t) { return FastGasExport(PressureAtVolume, Mix, v, t); }
double KALVOR_CALL UGasvt_(KalvorVariant Mix, double v, double t) { return FastGasExport(EnergyAtVolume, Mix, v, t); }
double KALVOR_CALL TGasvu_(KalvorVariant Mix, double v, double u) {
  return FastGasExport(TemperatureAtVolume, Mix, v, u);
}

double KALVOR_CALL TGasph_(KalvorVariant Mix, double p, double h) {
  return FastGasExport(TemperatureAtEnthalpy, Mix, p, h);
}
double KALVOR_CALL TGasps_(KalvorVariant Mix, double p, double s) {
  return FastGasExport(TemperatureAtEntropy, Mix, p, s);
}
double KALVOR_CALL SGasph_(KalvorVariant Mix, double p, double h) {
  return FastGasExport(EntropyAtEnthalpy, Mix, p, h);
}
double KALVOR_CALL VGasph_(KalvorVariant Mix, double p, double h) { return FastGasExport(VolumeAtEnthalpy, Mix, p, h); }
double KALVOR_CALL HGasps_(KalvorVariant Mix, double p, double s) {
  return FastGasExport(EnthalpyAtEntropy, Mix, p, s);
}
double KALVOR_CALL XGasph_(KalvorVariant Mix, double p, double h) {
  return FastGasExport<NoErrorCode>(VapourFractionAtEnthalpy, Mix, p, h);
}

double KALVOR_CALL TGasDew_(KalvorVariant Mix, double p) { return FastGasExport(DewTemperature, Mix, p); }
double KALVOR_CALL TGasBubble_(KalvorVariant Mix, double p) { return FastGasExport(BubbleTemperature, Mix, p); }
double KALVOR_CALL pGasDew_(KalvorVariant Mix, double t) { return FastGasExport(DewPressure, Mix, t); }
double KALVOR_CALL pGasBubble_(KalvorVariant Mix, double t) { return FastGasExport(BubblePressure, Mix, t); }
