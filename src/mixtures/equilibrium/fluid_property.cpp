// The gate through which the properties of one phase are asked of the phase models.
#include <algorithm>
#include <array>
#include <optional>

#include "compounds/compound.h"
#include "compounds/eos/lee_kesler_roots.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/root_shifts.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/lee_kesler_phase.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

/// Per kg.
double CompoundProperty(const TCompound& compound, MixPhase phase, MixProperty property, double p, double t) {
  constexpr Basis kg = Basis::PerKg;
  const bool gas = phase == MixPhase::Gas;
  switch (property) {
    case MixProperty::G: return gas ? compound.Gptg(kg, p, t) : compound.Gptl(kg, p, t);
    case MixProperty::H: return gas ? compound.Hptg(kg, p, t) : compound.Hptl(kg, p, t);
    case MixProperty::S: return gas ? compound.Sptg(kg, p, t) : compound.Sptl(kg, p, t);
    case MixProperty::V: return gas ? compound.Vptg(kg, p, t) : compound.Vptl(kg, p, t);
    case MixProperty::U: return gas ? compound.Uptg(kg, p, t) : compound.Uptl(kg, p, t);
    default: return 0.0;
  }
}

const TPhaseModel& ModelOf(const TComposition& mix, MixPhase phase) {
  return phase == MixPhase::Gas ? *mix.GasModel : mix.LiquidModelInUse();
}

/// Per kmol.
double ModelProperty(const TPhaseModel& model, TComposition& mix, MixPhase phase, MixProperty property, double p,
                     double t) {
  const bool gas = phase == MixPhase::Gas;
  const double T = Kelvin(t);
  switch (property) {
    case MixProperty::Z: return model.MixVolume(mix, phase, p, T).Z;
    case MixProperty::G: return gas ? model.GasGFunction(mix, p, T) : model.LiquidGFunction(mix, p, T);
    case MixProperty::H: return gas ? model.GasHFunction(mix, p, T) : model.LiquidHFunction(mix, p, T);
    case MixProperty::S: return gas ? model.GasSFunction(mix, p, T) : model.LiquidSFunction(mix, p, T);
    case MixProperty::U: return gas ? model.GasUFunction(mix, p, T) : model.LiquidUFunction(mix, p, T);
    case MixProperty::V:
      return (1.0 - mix.GetxFuelkmol()) * model.MixVolume(mix, phase, p, T).V + mix.SpecificVolumeFuel(p, t);
  }
  return 0.0;
}

double ModelProperty(TComposition& mix, MixPhase phase, MixProperty property, double p, double t) {
  return ModelProperty(ModelOf(mix, phase), mix, phase, property, p, t);
}

/// 3 s^2 - 2 s^3, with s held to [0, 1]: a weight that leaves 0 and reaches 1 level.
double LevelFade(double s) {
  if (!(s < 1.0)) return 1.0;
  s = std::max(s, 0.0);
  return s * s * (3.0 - 2.0 * s);
}

namespace {

/// 10 s^3 - 15 s^4 + 6 s^5, with s held to [0, 1]: a weight that leaves 0 and reaches 1 level in its slope and its
/// curvature as well, so that within a trace of either end it stays within a trace cubed of it.
double FlatFade(double s) {
  if (!(s < 1.0)) return 1.0;
  s = std::max(s, 0.0);
  return s * s * s * (10.0 + s * (6.0 * s - 15.0));
}

/// The fraction of its largest compound from which a fluid takes a growing share of that compound's own properties.
constexpr double kOwnPropertiesFadeIn = 0.98;

}  // namespace

/// The fade is flat at its top, so that a trace of anything, even 0.1 %, leaves the fluid within some 1e-3 of the
/// difference between the compound's own properties and the phase model's.
double OwnPropertiesWeight(double y) { return FlatFade((y - kOwnPropertiesFadeIn) / (1.0 - kOwnPropertiesFadeIn)); }

namespace {

/// The h or s of one side of a fluid, or a difference between two descriptions of it, continued along its isobar from
/// the saturation temperature tSaturated, C, to t, beyond which that side is not to be trusted: with the heat capacity
/// c that it has there, taken over a step into the side's own states (hotter ones for a gas), h goes on as c (T^2 -
/// Ts^2) / (2 Ts) and s as c (T - Ts) / Ts, so that dh = T ds, as from a Gibbs energy continued to second order in T,
/// for 50 K, and then stays.
template <class Difference>
double ContinuedAlongIsobar(const Difference& at, MixProperty property, double tSaturated, double t, bool ofGas) {
  constexpr double kStep = 0.1;       // K
  constexpr double kFarthest = 50.0;  // K
  const double h = at(MixProperty::H, tSaturated);
  const double step = ofGas ? kStep : -kStep;
  const double heatCapacity = (at(MixProperty::H, tSaturated + step) - h) / step;
  const double Ts = Kelvin(tSaturated);
  const double beyond = ofGas ? std::max(t - tSaturated, -kFarthest) : std::min(t - tSaturated, kFarthest);
  const double T = Kelvin(tSaturated + beyond);
  if (property == MixProperty::S) return at(MixProperty::S, tSaturated) + heatCapacity * (T - Ts) / Ts;
  return h + heatCapacity * (T * T - Ts * Ts) / (2.0 * Ts);
}

/// The routes on which a gas holds water and may be faded onto the dry route's properties as it loses it.
bool OnWetRoute() { return Thermodynamics == Thermo::DefaultThermo || Thermodynamics == Thermo::FastThermodynamics; }

/// Where the fluid's phase lies beyond the compound's own saturation line, below its critical pressure, as a gas
/// colder than the compound alone would condense at: that saturation temperature, C. The compound has such states
/// only as metastable ones, and next to its critical point, past its spinodal, none that belong to that side.
std::optional<double> SaturationBehind(const TCompound& compound, MixPhase phase, double p, double t) {
  if (!(p < compound.GetpCrit()) || !(Kelvin(t) < compound.GetTCrit())) return std::nullopt;
  const auto pSaturated = Attempt([&] { return compound.pSat(t); });
  if (!pSaturated || (phase == MixPhase::Gas ? !(p > *pSaturated) : !(p < *pSaturated))) return std::nullopt;
  return Attempt([&] { return compound.TSat(p); });
}

/// The compound's own property per kmol, beyond its saturation line on the fluid's side: that of the side at
/// saturation, continued along the isobar, so that it runs on from the states on the near side without a step in h, s
/// or their slopes; v as at saturation, g and u from h, s and v.
double ContinuedFromSaturation(const TCompound& compound, double M, MixPhase phase, MixProperty property, double p,
                               double t, double tSaturated) {
  const auto at = [&](MixProperty of, double temperature) {
    return CompoundProperty(compound, phase, of, p, temperature) * M;
  };
  const auto along = [&](MixProperty of) {
    return ContinuedAlongIsobar(at, of, tSaturated, t, phase == MixPhase::Gas);
  };
  switch (property) {
    case MixProperty::H:
    case MixProperty::S: return along(property);
    case MixProperty::V: return at(MixProperty::V, tSaturated);
    case MixProperty::G: return along(MixProperty::H) - Kelvin(t) * along(MixProperty::S);
    case MixProperty::U: return along(MixProperty::H) - kKJPerBarM3 * p * at(MixProperty::V, tSaturated);
    default: return 0.0;
  }
}

/// Where the phase model's departure from the ideal gas is taken for the compound alone, beside a fluid at p and T:
/// at p byP and T byT, of the same reduced pressure and temperature. Lee-Kesler's equation takes a fluid as a pure
/// fluid at its pseudo-critical point and reads its departures from tables at the reduced state, linearly between
/// rows, so that its heat capacity steps at each row. At the fluid's own state the rows of the fluid and of the
/// compound alone lie apart, next to the critical point by a kelvin, where the steps are largest, and between them h
/// fell with t (CO2 with 0.5 % N2 at 70 bar from 33.25 to 34 C). At the corresponding state they meet, and the
/// model's part of the difference runs as smoothly as the departure itself. The other routes' equations have no rows.
struct CorrespondingState {
  double byT = 1.0, byP = 1.0;
  double omega = 0.0;  ///< the fluid's acentric factor
  bool shifted = false;

  CorrespondingState() = default;
  CorrespondingState(const TComposition& mix, const TComposition& alone) {
    if (Thermodynamics != Thermo::EquationOfState) return;
    const PseudoCritical ofMix = mix.PseudoCriticals(), ofAlone = alone.PseudoCriticals();
    byT = DivDbl(ofAlone.TcMix, ofMix.TcMix);
    byP = DivDbl(ofAlone.pcMix, ofMix.pcMix);
    omega = ofMix.OmegaMix;
    shifted = true;
  }

  /// The compound's reduced departures at the fluid's reduced state: a departure in the Gibbs energy of
  /// g(p byP, T byT) / byT, as R T ln(phi) keeps the fugacity coefficient, gives those in h, g and u divided by byT,
  /// that in s as it is there, and that in v times byP / byT, which keeps the compressibility factor.
  double Scale(MixProperty property) const {
    return property == MixProperty::S ? 1.0 : property == MixProperty::V ? byP / byT : 1.0 / byT;
  }
};

/// The phase model's property for `alone` per kmol: its ideal gas at p and t, and its departure from that at the state
/// that corresponds to the fluid's. Below the model's saturation pressure a liquid keeps the compressibility factor of
/// its saturated liquid, and its volume then falls as 1/p, many times as fast as above it. The compound alone
/// has another acentric factor than the fluid, and so another reduced saturation pressure, and between the two the
/// fluid's model was held and the compound's not: HCN with 0.1 % nitrogen at 160.84 C bent at 47.8885 bar and HCN
/// alone at 47.8844, and over those 0.004 bar the fluid's volume fell 8 times as fast as beside them, by 6e-5 of
/// itself, so that its isentropic exponent over 0.5 % of the pressure read 30 for 35. So the compound alone is held
/// where the fluid is.
double ModelForAlone(TComposition& alone, const CorrespondingState& at, MixPhase phase, MixProperty property, double p,
                     double t) {
  if (!at.shifted) return ModelProperty(alone, phase, property, p, t);
  const ScopedValue heldAsTheFluid(LiquidHeldAsOfAcentricFactor, at.omega);
  const auto ideal = [&](double pIdeal, double tIdeal) {
    const double T = Kelvin(tIdeal);
    switch (property) {
      case MixProperty::G: return alone.GGasid(pIdeal, T);
      case MixProperty::H: return alone.HGasid(pIdeal, T);
      case MixProperty::S: return alone.SGasId(pIdeal, T);
      case MixProperty::U: return alone.HGasid(pIdeal, T) - kGasConstantKJ * T;
      case MixProperty::V: return kGasConstant * T / (pIdeal * kPascalPerBar);
      default: return 0.0;
    }
  };
  const double pThere = at.byP * p, tThere = Celsius(at.byT * Kelvin(t));
  return ideal(p, t) +
         at.Scale(property) * (ModelProperty(alone, phase, property, pThere, tThere) - ideal(pThere, tThere));
}

/// The compound's own property less the phase model's for `alone`, a mixture of that compound only, per kmol. Hotter
/// than a mixture of one compound has its own properties, that of the gas is held at the hottest such state, as for the
/// compound alone; there is none for a liquid so hot, nor where it has no gas of its own there. Below its critical
/// pressure, on the far side of its saturation line, the compound's own property is that of the saturated side,
/// continued. Above its critical pressure and below its critical temperature, where its equation has no gas, its own
/// property is that of the side it has there: the fluid's phase is the model's, and the compound alone would be the
/// other. The model's property is that of `ModelForAlone`.
std::optional<double> OwnLessModel(const TCompound& compound, TComposition& alone, const CorrespondingState& model,
                                   MixPhase phase, MixProperty property, double p, double t) {
  const bool held = Kelvin(t) > TComposition::kHottestPureCompound;
  if (held && phase != MixPhase::Gas) return std::nullopt;
  if (!held) {
    if (const auto tSaturated = SaturationBehind(compound, phase, p, t)) {
      const auto own =
          Attempt([&] { return ContinuedFromSaturation(compound, alone.MW(), phase, property, p, t, *tSaturated); });
      if (!own) return std::nullopt;
      return *own - ModelForAlone(alone, model, phase, property, p, t);
    }
  }
  const double at = held ? Celsius(TComposition::kHottestPureCompound) : t;
  // The searches of a temperature try such states, and are not to pay for a refusal there. Next to the critical
  // point the compound's side can fail where it is said to have one (its metastable liquid a few per cent below its
  // vapour pressure from 0.989 Tc up, where the liquid's volume search runs out of steps); the other side then stands
  // in, as where it has none.
  const auto ownOn = [&](MixPhase side) -> std::optional<double> {
    if (!compound.HasSide(side == MixPhase::Gas ? FluidSide::Gas : FluidSide::Liquid, p, at)) return std::nullopt;
    return Attempt([&] { return CompoundProperty(compound, side, property, p, at); });
  };
  auto perKg = ownOn(phase);
  if (!perKg && !held) perKg = ownOn(phase == MixPhase::Gas ? MixPhase::Liquid : MixPhase::Gas);
  if (!perKg) return std::nullopt;
  return *perKg * alone.MW() - ModelForAlone(alone, model, phase, property, p, at);
}

/// The most of the own properties of the compound at `position` that a phase of the mixture whose call chain runs may
/// take, where that compound's own h and s stand on a reference of their own: that mixture's share, so that the phases
/// of its split stand on one reference. R134a with 5 % of helium condenses a liquid of all but pure R134a, whose own h
/// lies 390 kJ/kg over the phase model's that the gas over it keeps, and the split's h fell by 170 kJ/kg as it warmed
/// over its last 12 K to the dew point. 1 for any other compound, and for the mixture itself.
double OwnPropertiesAllowed(const TComposition& mix, int position) {
  if (RouteMixture == nullptr || RouteMixture == &mix || !CompoundAt(position).HasReferenceOfItsOwn()) return 1.0;
  return OwnPropertiesWeight(RouteMixture->Fractions[position]);
}

/// Where the mixture whose call chain runs is nearly one compound whose own h and s stand on a reference of their own,
/// and `mix` is a phase of it: the position of that compound. Every phase of its split takes that mixture's share of
/// the compound's own properties, whatever its own composition, so that the split stands on the reference of the
/// single phases beside it: R134a with 1 % of helium at 5 bar took half of R134a's own properties as a gas, but its
/// split's gas, poorer in R134a, none, and h fell by 7 kJ/kg from 12.5 to 14.8 C, then rose by 195 kJ/kg over the
/// last 0.4 K to the dew point.
std::optional<int> SplitOfItsOwnReference(const TComposition& mix) {
  int position = 0;
  if (RouteMixture == nullptr || RouteMixture == &mix || !RouteMixture->NearlyOneCompound(position))
    return std::nullopt;
  if (!CompoundAt(position).HasReferenceOfItsOwn()) return std::nullopt;
  return position;
}

/// Per kmol of a fluid that is nearly one compound: what brings it onto that compound's own properties, as they are
/// for the compound alone, so that a trace of anything changes it by a trace. The phase model's Gibbs energy takes w(y)
/// times the difference between the compound's own and the model's for the compound alone, at the fluid's pressure and
/// temperature. The weight depends on the composition alone, so that h, s, v and u follow with the same factor and stay
/// those of one fluid. Water is left to the steam tables' share, and an aqueous liquid is water.
double OwnPropertiesShare(TComposition& mix, MixPhase phase, MixProperty property, double p, double t) {
  if (property == MixProperty::Z || Thermodynamics == Thermo::IdealGas || Thermodynamics == Thermo::PureFugacity) {
    return 0.0;
  }
  if (phase != MixPhase::Gas && Thermodynamics != Thermo::EquationOfState) return 0.0;
  int largest = 0;
  const auto split = SplitOfItsOwnReference(mix);
  if (split) {
    largest = *split;
  } else if (!mix.NearlyOneCompound(largest)) {
    return 0.0;
  }
  const double weight = split
                            ? OwnPropertiesWeight(RouteMixture->Fractions[largest])
                            : std::min(OwnPropertiesWeight(mix.Fractions[largest]), OwnPropertiesAllowed(mix, largest));
  if (!(weight > 0.0)) return 0.0;
  const TCompound& compound = CompoundAt(largest);
  TComposition alone(mix.PhaseModels);
  alone[largest] = 1.0;
  alone.SelfNormalise();
  const auto own = [&] { return OwnLessModel(compound, alone, {mix, alone}, phase, property, p, t); };
  // A phase of the split that is no longer nearly that compound is far from it in reduced state; where the model has
  // no state of the compound alone there, the phase goes without the share.
  int phaseLargest = 0;
  const bool nearlyIt = mix.NearlyOneCompound(phaseLargest) && phaseLargest == largest;
  const auto difference = nearlyIt ? own() : Attempt(own).value_or(std::nullopt);
  return difference ? (1.0 - mix.GetxFuelkmol()) * weight * *difference : 0.0;
}

/// Per kmol of a fluid of more than one compound: the phase model on the route in force, with the shares that bring a
/// gas rich in steam onto the steam tables and a fluid that is nearly one compound onto that compound's own properties.
double MixtureProperty(TComposition& mix, MixPhase phase, MixProperty property, double p, double t) {
  double value = ModelProperty(mix, phase, property, p, t);
  if (phase == MixPhase::Gas) value += SteamTableShare(mix, property, p, t);
  return value + OwnPropertiesShare(mix, phase, property, p, t);
}

/// The water fraction from which a gas on the route with water has that route's properties alone.
constexpr double kWetRouteFadeIn = 1e-3;

/// How far a gas with the water fraction y on the route with water has the properties of the dry route: 1 at the dry
/// limit, where the route changes, 0 from the fade-in up.
double DryRouteWeight(double y) {
  constexpr double kDry = TComposition::kDryLimit;
  return 1.0 - LevelFade((y - kDry) / (kWetRouteFadeIn - kDry));
}

/// Per kmol of a gas of more than one compound. On the route with water, Redlich-Kwong's gas lies far from the dry
/// route's Lee-Kesler-Ploecker where the gas is dense, 44 kJ/kg for CO2 at 150 bar and 40 C, so that a trace of water
/// would move it that far. As it loses its water, the gas's Gibbs energy goes over to the dry route's, with a weight
/// that depends on the water fraction alone; its fugacities, and so its dew point and condensate, stay those of its
/// route. The fraction is that of the mixture that chose the route, so that the vapour of a gas that condenses keeps
/// the weight of the whole: one that moved with the vapour's water would move with the split, which the fugacities
/// do not see, and dh = T ds would fail in two phases by several per cent at high pressure.
double GasProperty(TComposition& mix, MixProperty property, double p, double t) {
  const double dry = DryRouteShare(mix);
  if (!(dry > 0.0) || property == MixProperty::Z) {
    return MixtureProperty(mix, MixPhase::Gas, property, p, t);
  }
  double value = 0.0;
  {
    const ScopedValue dryRoute(Thermodynamics, Thermo::EquationOfState);
    value = dry * MixtureProperty(mix, MixPhase::Gas, property, p, t);
  }
  return dry < 1.0 ? value + (1.0 - dry) * MixtureProperty(mix, MixPhase::Gas, property, p, t) : value;
}

}  // namespace

double DryRouteShare(const TComposition& mix) {
  return OnWetRoute() ? DryRouteWeight(RouteWaterFraction.value_or(mix.Fractions[id::kH2O])) : 0.0;
}

bool TComposition::NearlyOneCompound(int& position) const {
  double y = 0.0;
  for (const int i : Present()) {
    if (Fractions[i] > y) y = Fractions[position = i];
  }
  return y > kOwnPropertiesFadeIn && position != id::kH2O;
}

std::optional<TComposition::OwnEnthalpy> TComposition::OwnEnthalpyAt(MixPhase phase, double p, double t) {
  if (Thermodynamics == Thermo::IdealGas || Thermodynamics == Thermo::PureFugacity) return std::nullopt;
  if (phase != MixPhase::Gas && Thermodynamics != Thermo::EquationOfState) return std::nullopt;
  int largest = 0;
  if (IsPureCompound() != nullptr || SplitOfItsOwnReference(*this) || !NearlyOneCompound(largest)) return std::nullopt;
  const double weight = std::min(OwnPropertiesWeight(Fractions[largest]), OwnPropertiesAllowed(*this, largest));
  const TCompound& compound = CompoundAt(largest);
  if (!(weight > 0.0) || Kelvin(t) > kHottestPureCompound || SaturationBehind(compound, phase, p, t)) {
    return std::nullopt;
  }
  // Where the compound has no such side, the other stands in, as above its critical pressure and below its critical
  // temperature, where it has no gas.
  const auto has = [&](MixPhase side) {
    return compound.HasSide(side == MixPhase::Gas ? FluidSide::Gas : FluidSide::Liquid, p, t);
  };
  const MixPhase other = phase == MixPhase::Gas ? MixPhase::Liquid : MixPhase::Gas;
  const std::optional<MixPhase> side = has(phase) ? phase : has(other) ? std::optional(other) : std::nullopt;
  if (!side) return std::nullopt;
  return OwnEnthalpy{&compound, *side, (1.0 - GetxFuelkmol()) * weight * DivDbl(compound.GetMW(), MW())};
}

namespace {

// The Lee-Kesler tables are read in the gas between their outer edges, where the gas's Z, h and ln phi pass from the
// tables to the equation at once (from kTablesFromReducedPressure up the tables come in smoothly, by the pressure).
// Along an isentrope the temperature moves with the pressure, so a difference can cross an edge in Tr as well as in pr.

/// Whether the closed span from `low` to `high` reaches `edge`.
constexpr bool Reaches(double low, double high, double edge) { return low <= edge && edge <= high; }

/// Whether the reduced states from (prLow, TrLow) to (prHigh, TrHigh) reach an outer edge of the Lee-Kesler tables
/// where the tables are in force.
constexpr bool ReachesEdgeOfTables(double prLow, double prHigh, double TrLow, double TrHigh) {
  const bool tablesByPressure = prHigh > kTablesFromReducedPressure && prLow < kTablesHighestPr;
  const bool tablesByTemperature = TrHigh > kTablesColdestTr && TrLow < kTablesHottestTr;
  return (tablesByPressure && (Reaches(TrLow, TrHigh, kTablesColdestTr) || Reaches(TrLow, TrHigh, kTablesHottestTr))) ||
         (tablesByTemperature && Reaches(prLow, prHigh, kTablesHighestPr));
}

}  // namespace

bool TComposition::GasStepsBetween(double p, double t, double pEnd, double tEnd) const {
  // A gas that is nearly one compound takes the share w of that compound's own properties less the model's for the
  // compound alone. The latter is read at the state that corresponds to the gas's, so it steps where the gas's model
  // does: the model's step is left at 1 - w of itself, and the compound's comes in by w. Each grows and fades with the
  // shift of its root. A step of a hundredth of the whole or less moves the exponent by under 0.2 %, less than the
  // searches along the isentrope leave, and less than a difference taken from one side where the central one would do.
  // Above the hottest state of a compound's own properties their share is held at that temperature, and the model's
  // steps stand whole.
  constexpr double kNegligibleStep = 0.01;
  if (Thermodynamics == Thermo::IdealGas) return false;
  const double p1 = std::min(p, pEnd), p2 = std::max(p, pEnd);
  const double T = Kelvin(t);
  const bool held = std::max(T, Kelvin(tEnd)) > kHottestPureCompound;
  const auto ownGasSteps = [&](int position, double weight) {
    const TCompound& compound = CompoundAt(position);
    return position != id::kH2O && T <= kHottestPureCompound &&
           weight * lee_kesler::GasShiftShare(T / compound.GetTCrit()) > kNegligibleStep &&
           PassesShiftOfRoot(compound, FluidSide::Gas, {p1, t}, {p2, t});
  };
  int position = 0;
  const TCompound* pure = IsPureCompound();
  if (pure != nullptr && PureCompound(position) && ownGasSteps(position, 1.0)) return true;
  const double own = pure == nullptr && Thermodynamics != Thermo::PureFugacity && NearlyOneCompound(position)
                         ? OwnPropertiesWeight(Fractions[position])
                         : 0.0;
  // A dry gas, and a gas that is losing its water, take a share of Lee-Kesler's gas; a gas of one compound takes it
  // alone where it is hotter than its own properties reach.
  const double water = RouteWaterFraction.value_or(Fractions[id::kH2O]);
  const bool leeKesler = Thermodynamics == Thermo::EquationOfState || (OnWetRoute() && DryRouteWeight(water) > 0.0);
  if (leeKesler && (pure == nullptr || held)) {
    const PseudoCritical critical = PseudoCriticals();
    const double Tr = T / critical.TcMix, TrEnd = Kelvin(tEnd) / critical.TcMix;
    const double model = held ? 1.0 : 1.0 - own;
    const double pr1 = p1 / critical.pcMix, pr2 = p2 / critical.pcMix;
    if (pure == nullptr && model * lee_kesler::GasShiftShare(Tr) > kNegligibleStep &&
        lee_kesler::GasRootStepsBetween(Tr, pr1, pr2)) {
      return true;
    }
    if (model > kNegligibleStep && (ReachesEdgeOfTables(pr1, pr2, std::min(Tr, TrEnd), std::max(Tr, TrEnd)) ||
                                    GasBendsInTablesBetween(p / critical.pcMix, Tr, pEnd / critical.pcMix, TrEnd))) {
      return true;
    }
  }
  return own > 0.0 && ownGasSteps(position, own);
}

const TPhaseModel& TComposition::LiquidModelInUse() const {
  return Thermodynamics == Thermo::EquationOfState ? *LiquidModel : *AqueousModel;
}

double TComposition::FluidProp(MixPhase phase, MixProperty property, double p, double t, Basis unit) {
  KALVOR_ROUTINE("TComposition.FluidProp");
  const TCompound* pure = IsPureCompound();
  // A phase of one compound in a split of a mixture that has less of it has only that mixture's share of its own
  // properties, where those stand on a reference of their own.
  if (pure != nullptr && OwnPropertiesAllowed(*this, pure->FlowsheetPosition) < 1.0) pure = nullptr;
  const bool ownProperties = pure != nullptr && Thermodynamics != Thermo::IdealGas && property != MixProperty::Z;
  if (ownProperties && Kelvin(t) <= kHottestPureCompound) {
    const double perKg = CompoundProperty(*pure, phase, property, p, t);
    return unit == Basis::PerKg ? perKg : perKg * MW();
  }
  const double M = MW();  // First: it refuses an empty mixture, and brings the share of a fuel up to date.
  double perKmol = 0.0;
  if (pure == nullptr) {
    perKmol =
        phase == MixPhase::Gas ? GasProperty(*this, property, p, t) : MixtureProperty(*this, phase, property, p, t);
  } else {
    // Hotter, a gas of one compound goes on from its own properties along the phase models, without a step between
    // them; unless the compound has no gas of its own at that pressure.
    const auto step = ownProperties ? OwnLessModel(*pure, *this, {}, phase, property, p, t) : std::nullopt;
    perKmol = ModelProperty(*this, phase, property, p, t) + step.value_or(0.0);
  }
  return unit == Basis::PerKg && property != MixProperty::Z ? DivDbl(perKmol, M) : perKmol;
}

double TComposition::FluidPressure(MixPhase phase, double v, double t, Basis unit) const {
  KALVOR_ROUTINE("TComposition.FluidPressure");
  const double M = MW();
  if (phase == MixPhase::Liquid && Thermodynamics != Thermo::EquationOfState) return 0.0;
  // A gas without water has the dry route's volume on any route.
  const bool dry = OnWetRoute() && !(DryRouteWeight(Fractions[id::kH2O]) < 1.0);
  const ScopedValue route(Thermodynamics, dry ? Thermo::EquationOfState : Thermodynamics);
  return GasModel->MixPressure(*this, phase, unit == Basis::PerKg ? v * M : v, Kelvin(t));
}

PositionVector TComposition::FugCoefs(MixPhase phase, double p, double t, TrialPH* trial) {
  KALVOR_ROUTINE("TComposition.FugCoefs");
  CountFugacityWork(Count);
  return ModelOf(*this, phase).CalcFugCoefs(*this, phase, p, Kelvin(t), trial);
}

void TComposition::FugCoefs(PositionVector& phi, MixPhase phase, double p, double t, TrialPH* trial) {
  KALVOR_ROUTINE("TComposition.FugCoefs");
  CountFugacityWork(Count);
  ModelOf(*this, phase).FillFugCoefs(phi, *this, phase, p, Kelvin(t), trial);
}

double TComposition::FugCoefComp(int position, double p, double t) const {
  KALVOR_ROUTINE("TComposition.FugCoefComp");
  return GasModel->FugCoefComp(*this, position, p, Kelvin(t));
}

}  // namespace kalvor
