// What callers ask of the bubble and dew points: the points themselves on the route that suits the mixture, the
// properties there, and the states a given distance from them.
#include "compounds/compound_ids.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "foundation/units.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/raoult.h"

namespace kalvor {
namespace {

// The public point methods pass a pointer to the search that suits them into one of two helpers,
// for a given t or a given p. These choose the route, check the input, run the search and put dew
// points through a further check. The saturated volumes and properties run their searches
// directly, without these steps, and evaluate at the point only where its state is `Found`;
// otherwise the state goes back to the caller in the result. The superheated and subcooled states
// build on the public point methods and then evaluate the mixture at the shifted temperature.
KALVOR_UNIT("PROPLB0");

using SaturationCore = SaturationPoint (TComposition::*)(double, TComposition&, PositionVector&, Screening);
using SoaveCore = SaturationPoint (TComposition::*)(double, TComposition&, PositionVector&);
using GasProperty = double (TComposition::*)(Basis, double, double);
using FlashedProperty = double (TComposition::*)(Basis, MixState&, StateKey, Phases, double);

/// Runs a core with stand-ins for the outputs that the caller does not want.
SaturationPoint RunCore(TComposition& mix, SaturationCore core, double given, TComposition* incipient,
                        PositionVector* K) {
  // Declared outside the call so that the core has somewhere to write when K is null; its contents
  // are dropped on return.
  PositionVector ownK;
  return (mix.*core)(given, incipient ? *incipient : *Temporary(mix), K ? *K : ownK, Screening::Full);
}

// Tells the shared helpers which point was sought, since they see the core only as a pointer; only
// `Dew` leads to the checks on the condensate.
enum class Point { Bubble, Dew };

/// On the aqueous routes the dew point is that of the water, which holds only where nothing else has condensed before.
/// A gas with less than 1 ppm of water takes the equation of state instead, which knows no ice and puts a liquid water
/// far below the range it was made for: where mostly water condenses, the point found is no sound one.
SaturationPoint CheckedDewPoint(Point kind, TComposition& mix, const SaturationPoint& point,
                                const TComposition& incipient) {
  // Compared with the water fraction of the incipient liquid, not of the gas: a liquid with 0.6 of
  // water is refused below, while one with exactly 0.5 goes on to the next check.
  constexpr double kMostlyWater = 0.5;
  // A bubble point, or a search that found nothing, goes back untouched, so the caller still sees
  // its state; the checks below need the p and t of a point that was found.
  if (kind != Point::Dew || point.state != PhaseState::Found) return point;
  // `OnAqueousRoute` takes no mixture, so it has to be asked while the caller's `RouteChoice` is
  // still in scope.
  if (!OnAqueousRoute() && mix[id::kH2O] > 0.0 && incipient[id::kH2O] > kMostlyWater) {
    CompositionError(CompositionFault::Stated, {},
                     "A gas with less than 1 ppm of water has no dew point of its water; give it 1 ppm or more.");
  }
  // Made on every route, at the point just found, so a refusal here takes the place of the result.
  RefuseOtherCondensates(mix, point.p, point.t);
  return point;
}

// The route is chosen first and held until the condensate check is over, so the search and the
// check run under the same choice.
SaturationPoint PointAtTemperature(Point kind, TComposition& mix, SaturationCore core, double t,
                                   TComposition* incipient, PositionVector* K) {
  const RouteChoice route(mix);
  mix.CheckTemperature(t);
  // Wraps the caller's composition, or one of its own when that is null, because the dew point
  // check reads the incipient liquid even where the caller did not ask for it.
  const Temporary phase(mix, incipient);
  // `*phase` is bound by reference, so the check reads it after the core has filled it, in
  // whatever order the arguments are evaluated.
  return CheckedDewPoint(kind, mix, RunCore(mix, core, t, phase.get(), K), *phase);
}

SaturationPoint PointAtPressure(Point kind, TComposition& mix, SaturationCore core, double p, TComposition* incipient,
                                PositionVector* K) {
  const RouteChoice route(mix);
  // Set for the search at a given pressure only, and put back when the scope ends, also when an
  // error is raised; the search at a given temperature leaves it as it is.
  const ScopedValue carriedDown(VapourPressuresCarriedDown, true);
  mix.CheckPressure(p);
  const Temporary phase(mix, incipient);
  return CheckedDewPoint(kind, mix, RunCore(mix, core, p, phase.get(), K), *phase);
}

SaturatedVolume VolumeAt(TComposition& mix, MixPhase phase, Basis unit, const SaturationPoint& point) {
  // Only the state is filled in here, so volume and pressure carry no result unless a point was
  // found.
  if (point.state != PhaseState::Found) return {.state = point.state};
  return {mix.FluidProp(phase, MixProperty::V, point.p, point.t, unit), point.p};
}

// The scoped switch to the equation of state covers the volume as well as the search, since
// `VolumeAt` runs before `route` is destroyed.
SaturatedVolume LeeKeslerVolume(TComposition& mix, MixPhase phase, SoaveCore core, Basis unit, double t,
                                TComposition& incipient, PositionVector& K) {
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  // Has to come before the next line, which reads the pseudo-critical temperature that it
  // determines.
  mix.DeterminePseudoCriticalProperties();
  // Above the pseudo-critical temperature no search is made, and `incipient` and `K` stay as they
  // were. With `TcMix` at 300 K, that is 26.85 C, a t of 30 C returns here, while a t equal to the
  // limit is still searched.
  if (t > Celsius(mix.PseudoCriticals().TcMix)) return {.state = PhaseState::SinglePhase};
  return VolumeAt(mix, phase, unit, (mix.*core)(t, incipient, K));
}

SaturatedProperty AtDewPoint(TComposition& mix, SaturationCore core, GasProperty property, Basis unit, double given,
                             TComposition* Liq) {
  // Comes before the core, which writes into the caller's liquid.
  CheckSameClass(mix, Liq);
  const SaturationPoint point = RunCore(mix, core, given, Liq, nullptr);
  // The 0.0 only fills the place when there is no point. An enthalpy or entropy can be zero in its
  // own right, so a caller has to go by the state in the point.
  return {point.state == PhaseState::Found ? (mix.*property)(unit, point.p, point.t) : 0.0, point};
}

SaturatedProperty AtBubblePoint(TComposition& mix, SaturationCore core, FlashedProperty property, Basis unit,
                                double given, TComposition* Vap) {
  CheckSameClass(mix, Vap);
  const SaturationPoint point = RunCore(mix, core, given, Vap, nullptr);
  if (point.state != PhaseState::Found) return {0.0, point};
  // A copy, because the property takes the state by non-const reference; the point returned beside
  // the value stays as the search gave it.
  MixState state{.p = point.p, .t = point.t};
  // The caller's vapour, which may be null, is handed on to the property too, so it serves both
  // the search and this evaluation.
  return {(mix.*property)(unit, state, StateKey::Temperature, {.Vap = Vap}, kDefaultIceShare), point};
}

}  // namespace

SaturationPoint TComposition::pBubbleMix(double t, TComposition* Vap, PositionVector* K) {
  KALVOR_ROUTINE("TComposition.pBubbleMix");
  return PointAtTemperature(Point::Bubble, *this, &TComposition::pBubbleBasic, t, Vap, K);
}

SaturationPoint TComposition::pDewMix(double t, TComposition* Liq, PositionVector* K) {
  KALVOR_ROUTINE("TComposition.pDewMix");
  // This core is not the `pDewBasic` that the dew point properties below use, so a point from here
  // and the one returned with a property come from different calls.
  return PointAtTemperature(Point::Dew, *this, &TComposition::pDewWithoutTrivialEnd, t, Liq, K);
}

SaturationPoint TComposition::TBubbleMix(double p, TComposition* Vap, PositionVector* K) {
  KALVOR_ROUTINE("TComposition.TBubbleMix");
  return PointAtPressure(Point::Bubble, *this, &TComposition::TBubbleBasic, p, Vap, K);
}

SaturationPoint TComposition::TDewMix(double p, TComposition* Liq, PositionVector* K) {
  KALVOR_ROUTINE("TComposition.TDewMix");
  return PointAtPressure(Point::Dew, *this, &TComposition::TDewWithoutTrivialEnd, p, Liq, K);
}

// Turns a point that cannot be used into an error. Besides `Found`, it lets a `SinglePhase` point
// through if a search was made and the point lies within the pseudo-critical limits; its state
// then still reads `SinglePhase`.
SaturationPoint TComposition::CheckSaturationPoint(const SaturationPoint& point) const {
  if (point.state == PhaseState::Found) return point;
  // Water beyond its critical point gives 0 without a search; in a dry mixture 0 C is a temperature like any other.
  const bool searched = point.p != 0.0 && (point.t != 0.0 || Fractions[id::kH2O] == 0.0);
  if (point.state == PhaseState::SinglePhase && searched) {
    const PseudoCritical critical = PseudoCriticals();
    // Both limits are inclusive and both must hold, with t converted to kelvin first. For a
    // `TcMix` of 300 K and a `pcMix` of 50 bar, 20 C and 40 bar pass, while 20 C and 60 bar end in
    // the error below.
    if (Kelvin(point.t) <= critical.TcMix && point.p <= critical.pcMix) return point;
  }
  CompositionError(CompositionFault::Stated, {}, "The mixture has no such bubble or dew point.");
}

// Volumes of the saturated phases

SaturatedVolume TComposition::vBubbleMix(Basis unit, double t, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.vBubbleMix");
  return VolumeAt(*this, MixPhase::Liquid, unit, pBubbleBasic(t, Vap, K));
}

SaturatedVolume TComposition::vBubbleLK(Basis unit, double t, TComposition& Vap, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.vBubbleLK");
  return LeeKeslerVolume(*this, MixPhase::Liquid, &TComposition::pBubbleSoave, unit, t, Vap, K);
}

SaturatedVolume TComposition::VDewMix(Basis unit, double t, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.VDewMix");
  return VolumeAt(*this, MixPhase::Gas, unit, pDewBasic(t, Liq, K));
}

SaturatedVolume TComposition::VDewLK(Basis unit, double t, TComposition& Liq, PositionVector& K) {
  KALVOR_ROUTINE("TComposition.VDewLK");
  return LeeKeslerVolume(*this, MixPhase::Gas, &TComposition::pDewSoave, unit, t, Liq, K);
}

// Properties at the dew point

SaturatedProperty TComposition::GpDew(Basis unit, double p, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.GpDew");
  // The core has to match the quantity given: those for t and for p share one pointer type and
  // take a bare double, so the compiler would accept a pressure passed to `pDewBasic`.
  return AtDewPoint(*this, &TComposition::TDewBasic, &TComposition::GGas, unit, p, Liq);
}

SaturatedProperty TComposition::HpDew(Basis unit, double p, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.HpDew");
  return AtDewPoint(*this, &TComposition::TDewBasic, &TComposition::HGas, unit, p, Liq);
}

SaturatedProperty TComposition::SpDew(Basis unit, double p, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.SpDew");
  return AtDewPoint(*this, &TComposition::TDewBasic, &TComposition::SGas, unit, p, Liq);
}

SaturatedProperty TComposition::VpDew(Basis unit, double p, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.VpDew");
  return AtDewPoint(*this, &TComposition::TDewBasic, &TComposition::VGas, unit, p, Liq);
}

SaturatedProperty TComposition::GtDew(Basis unit, double t, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.GtDew");
  return AtDewPoint(*this, &TComposition::pDewBasic, &TComposition::GGas, unit, t, Liq);
}

SaturatedProperty TComposition::HtDew(Basis unit, double t, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.HtDew");
  return AtDewPoint(*this, &TComposition::pDewBasic, &TComposition::HGas, unit, t, Liq);
}

SaturatedProperty TComposition::StDew(Basis unit, double t, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.StDew");
  return AtDewPoint(*this, &TComposition::pDewBasic, &TComposition::SGas, unit, t, Liq);
}

SaturatedProperty TComposition::VtDew(Basis unit, double t, TComposition* Liq) {
  KALVOR_ROUTINE("TComposition.VtDew");
  return AtDewPoint(*this, &TComposition::pDewBasic, &TComposition::VGas, unit, t, Liq);
}

// Properties at the bubble point

SaturatedProperty TComposition::GpBubble(Basis unit, double p, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.GpBubble");
  // `GMix` is overloaded, and the parameter type `FlashedProperty` picks the overload that takes a
  // `MixState`.
  return AtBubblePoint(*this, &TComposition::TBubbleBasic, &TComposition::GMix, unit, p, Vap);
}

SaturatedProperty TComposition::HpBubble(Basis unit, double p, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.HpBubble");
  return AtBubblePoint(*this, &TComposition::TBubbleBasic, &TComposition::HMix, unit, p, Vap);
}

SaturatedProperty TComposition::SpBubble(Basis unit, double p, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.SpBubble");
  return AtBubblePoint(*this, &TComposition::TBubbleBasic, &TComposition::SMix, unit, p, Vap);
}

SaturatedProperty TComposition::VpBubble(Basis unit, double p, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.VpBubble");
  return AtBubblePoint(*this, &TComposition::TBubbleBasic, &TComposition::VMix, unit, p, Vap);
}

SaturatedProperty TComposition::GtBubble(Basis unit, double t, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.GtBubble");
  return AtBubblePoint(*this, &TComposition::pBubbleBasic, &TComposition::GMix, unit, t, Vap);
}

SaturatedProperty TComposition::HtBubble(Basis unit, double t, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.HtBubble");
  return AtBubblePoint(*this, &TComposition::pBubbleBasic, &TComposition::HMix, unit, t, Vap);
}

SaturatedProperty TComposition::StBubble(Basis unit, double t, TComposition* Vap) {
  KALVOR_ROUTINE("TComposition.StBubble");
  return AtBubblePoint(*this, &TComposition::pBubbleBasic, &TComposition::SMix, unit, t, Vap);
}

SaturatedProperty TComposition::VtBubble(Basis unit, double t, TComposition* Vap) {
  KALVOR_ROUTINE("TComposiiton.VtBubble");
  return AtBubblePoint(*this, &TComposition::pBubbleBasic, &TComposition::VMix, unit, t, Vap);
}

// Superheated vapour and subcooled liquid

double TComposition::TMixpUnsat(double p, double dT) {
  KALVOR_ROUTINE("TComposition.TMixpUnsat");
  // The sign of dT picks the point, and zero counts as the dew point. With a bubble point at -5 C
  // and a dew point at 10 C, a dT of 5 gives 15 C and a dT of -5 gives -10 C.
  return (dT >= 0.0 ? TDewMix(p) : TBubbleMix(p)).t + dT;
}

double TComposition::pMixtUnsat(double t, double dT) {
  KALVOR_ROUTINE("TComposition.pMixtUnsat");
  // dT only chooses between dew and bubble point here; the pressure is that of saturation at t
  // itself, and the callers add dT to the temperature.
  return (dT >= 0.0 ? pDewMix(t) : pBubbleMix(t)).p;
}

double TComposition::HMixpUnsat(Basis unit, double p, double dT) {
  KALVOR_ROUTINE("TComposition.HMixpUnsat");
  return HMix(unit, p, TMixpUnsat(p, dT));
}

double TComposition::SMixpUnsat(Basis unit, double p, double dT) {
  KALVOR_ROUTINE("TComposition.SMixpUnsat");
  return SMix(unit, p, TMixpUnsat(p, dT));
}

double TComposition::VMixpUnsat(Basis unit, double p, double dT) {
  KALVOR_ROUTINE("TComposition.VMixpUnsat");
  return VMix(unit, p, TMixpUnsat(p, dT));
}

double TComposition::GMixpUnsat(Basis unit, double p, double dT) {
  KALVOR_ROUTINE("TComposition.GMixpUnsat");
  return GMix(unit, p, TMixpUnsat(p, dT));
}

double TComposition::HMixtUnsat(Basis unit, double t, double dT) {
  KALVOR_ROUTINE("TComposition.HMixtUnsat");
  // The pressure is taken at t and the enthalpy at t + dT: for t = 20 C and dT = 5 K, the dew
  // pressure of 20 C with the mixture at 25 C.
  return HMix(unit, pMixtUnsat(t, dT), t + dT);
}

double TComposition::SMixtUnsat(Basis unit, double t, double dT) {
  KALVOR_ROUTINE("TComposition.SMixtUnsat");
  return SMix(unit, pMixtUnsat(t, dT), t + dT);
}

double TComposition::VMixtUnsat(Basis unit, double t, double dT) {
  KALVOR_ROUTINE("TComposition.VMixtUnsat");
  return VMix(unit, pMixtUnsat(t, dT), t + dT);
}

double TComposition::GMixtUnsat(Basis unit, double t, double dT) {
  KALVOR_ROUTINE("TComposition.GMixtUnsat");
  return GMix(unit, pMixtUnsat(t, dT), t + dT);
}

}  // namespace kalvor
