// The flash at pressure and temperature: its entry point, and the equation-of-state route, which places the state
// against the dew and the bubble temperature.
#include <algorithm>
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "compounds/registry.h"
#include "compounds/secant.h"
#include "compounds/switches.h"
#include "foundation/guarded_math.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/split_equilibrium.h"
#include "mixtures/equilibrium/two_phase.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

/// This close to the bubble or the dew temperature there is one phase, K.
constexpr double kSaturationBand = 0.01;
/// Above this part of the pseudo-critical pressure the K values of the bubble point are too close to 1 to start from.
constexpr double kNearCritical = 0.7;
constexpr double kKSpread = 5.0;

constexpr SplitSearch kSplit{
    .stepDown = 0.8, .stepUp = 1.25, .noise = 1e-6, .stall = 1e-12, .maxStalls = 10, .tolerance = 1e-4, .minSteps = 4};
/// The split of a fluid of nearly one compound whose band is moved (`SplitTemperature`). Next to the critical point
/// its residual is so flat in the vapour fraction that within `kSplit`'s tolerance the fraction lies some 0.01 off, and
/// from one state to the next it jittered by that: CO2 with 1 % N2 at 66.94 bar, 25.979 C, x 0.943 and 0.911 over a
/// thousandth of a kelvin, h falling by 3.7 kJ/kg.
constexpr SplitSearch kMovedSplit{.stepDown = 0.8,
                                  .stepUp = 1.25,
                                  .noise = 1e-6,
                                  .stall = 1e-12,
                                  .maxStalls = 10,
                                  .tolerance = 1e-4,
                                  .minSteps = 4,
                                  .polish = 1e-7,
                                  .polishSteps = 40,
                                  .keepsSoavesSplit = false,
                                  .largestStep = kLargestStepOfNearlyOneCompound};

/// The same, where the split that `kMovedSplit` found away from the critical point does not stand: its secant, from a
/// start far above the split, was held by the bounds of its step down to the split and stopped on a bounded trial whose
/// residual lay within the polish by chance, its ln f 6.5e-4 apart (CO2 with 1 % N2 at 10.49 bar, -44 C, x 0.0041), and
/// the fluid read as its liquid between splits of 0.4 % vapour, v 14 % under its neighbours'. Sought on past such
/// trials, the split holds there within 2e-7.
constexpr SplitSearch kMovedSplitPastBounds = [] {
  SplitSearch search = kMovedSplit;
  search.stopsOnBoundedStep = false;
  return search;
}();

/// The split's search of a state at t whose split is sought at `tSplit`.
const SplitSearch& SearchAt(double t, double tSplit) { return tSplit != t ? kMovedSplit : kSplit; }

/// `GasToTest` and `LiquidToTest` are a single phase by Soave's saturation points that is tested for stability.
enum class Side { Gas, GasAtDewPoint, Liquid, TwoPhases, Unknown, GasToTest, LiquidToTest };

/// Of the compound's own saturation temperature, K, within which a fluid of nearly one compound is placed without a
/// dew point where Soave's dew search fails (`PlacedWhereDewSearchFails`).
constexpr double kDewFailsNearLine = 10.0;

/// Whether a fluid of nearly one compound, next to the critical point and within `kDewFailsNearLine` of the compound's
/// own line, is placed without a dew point where Soave's dew search fails outright, as where it ends short of one
/// (`PlacedWithoutDewPoint`), its band moved onto the compound's line. Ammonia with 0.5 % CH4 from 95.3 bar at 114.8
/// to 118 C, 4 to 7 K under ammonia's line, whose search fails there, kept the model's band and split its liquid as p
/// passed 95.2 to 95.3 bar, between liquids of the moved band. Farther from the line, where the search fails at
/// ordinary states of such fluids, the flash places them as before.
bool PlacedWhereDewSearchFails(const TComposition& feed, double p, double t) {
  int position = 0;
  if (!NearCritical(feed, p, t) || !feed.NearlyOneCompound(position)) return false;
  const auto line = Attempt([&] { return CompoundAt(position).TSat(p); });
  return line && std::abs(t - *line) < kDewFailsNearLine;
}

/// Where the state lies, and where Soave's dew search ended, if it was asked. The phase that does not form is left
/// incipient, and K as at the bubble point.
Side Locate(TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq, PositionVector& K,
            std::optional<SaturationPoint>& dewPoint) {
  feed.AssignTo(Liq);
  if (t > HighestCriticalTemperature(feed)) return Side::Gas;
  const auto dew = Attempt([&] { return feed.TDewSoave(p, Liq, K); });
  if (!IsFound(dew) && t > HighestCriticalTemperature(feed, kTraceFraction)) return Side::Gas;
  if (!dew) {
    if (PlacedWhereDewSearchFails(feed, p, t)) dewPoint = SaturationPoint{.state = PhaseState::OutOfRange};
    return Side::Unknown;
  }
  dewPoint = dew;

  if (int position = 0; feed.PureCompound(position)) {
    feed.AssignTo(Vap);
    // Below its critical temperature and above its critical pressure a compound is a liquid.
    return dew->state != PhaseState::Supercritical && t > dew->t ? Side::Gas : Side::Liquid;
  }
  // A dew point at which Soave's phases ran into one is no dew point either, but lies next to the band: the butanes
  // 50/50 at 10 bar end so at 72.63 C, and the phase model's gas splits above it. So they do next to the critical
  // point, where the band can lie further above: the butanes 50/50 at 30 bar end at 130.08 C and split from 130.65 to
  // 130.98 C, and were a gas, untested, from 130.08 C up, 150 kJ/kg over the liquid beside them. Closer still the band
  // can lie beyond the tested band (`TestedBandAboveDew`).
  const bool nextToBand = IsFound(dew) || (TrivialDewPointNextToBand(*dew) && BandOfNearlyOneVolatility(feed, p, t));
  if (t > dew->t) {
    const bool tested = nextToBand && (t < dew->t + kTestedBand || t < TestedBandAboveDew(feed, p, *dew));
    return tested ? Side::GasToTest : Side::Gas;
  }

  const auto bubble = Attempt([&] { return feed.TBubbleSoave(p, Vap, K); });
  // Without a bubble point the split is sought from no estimate, which at Soave's dew point ends on the gas alone: the
  // gas there is tested for stability instead.
  if (!bubble) return t > dew->t - kSaturationBand ? Side::GasAtDewPoint : Side::Unknown;
  if (t <= bubble->t + kSaturationBand) {
    // A bubble point that was not found, such as a trivial solution, says nothing of where the liquid begins.
    if (!IsFound(bubble)) return Side::Unknown;
    const bool gas = Kelvin(t) > feed.PseudoCriticals().TcMix;
    // Next to the critical point the bubble point can be one of several, and one phase lie below a split.
    if (NearCritical(feed, p, t) || t > bubble->t - kTestedBand) return gas ? Side::GasToTest : Side::LiquidToTest;
    // A fluid of nearly one compound is placed by that compound's own line instead.
    int position = 0;
    if (!gas && t > bubble->t - kTestedBands * kTestedBand && !feed.NearlyOneCompound(position)) {
      const auto splitsAt = [&](double edge) { return LiquidSplits(kSplit, feed, p, edge, K); };
      if (t > TestedBandBelowBubble(bubble->t, splitsAt)) return Side::LiquidToTest;
    }
    if (gas) return Side::Gas;
    // Below the tested bands the liquid of gases dissolved in one compound is tested too, where the flash's own bubble
    // point can lie far under Soave's: CO2 with 5 % of argon read liquid at -50 C from 23.2 bar, where the flash boils
    // it at 49.87 bar, and at -10 C from 46.8 bar, against 58.97 bar. A fluid of nearly one compound is tested on its
    // band moved onto the compound's line, where the flash splits it, and not on the model's own band at t: ammonia
    // with 0.5 % N2, its band moved 3.8 K colder, read its liquid at 112.4 C from 85.8 to 86.7 bar, which the model's
    // band at t does not split, 54 and 36 kJ/kg under the moved splits of 8.4 % and 5.7 % vapour beside it.
    if (!GasesDissolvedInOneLiquid(feed, t)) return Side::Liquid;
    const bool nearlyOne = feed.NearlyOneCompound(position);
    const double tTest = nearlyOne ? SplitTemperature(feed, p, t, dew) : t;
    return LiquidSplits(SearchAt(t, tTest), feed, p, tTest, K) && BelowItsBubblePressure(feed, p, t)
               ? Side::LiquidToTest
               : Side::Liquid;
  }
  return t > dew->t - kSaturationBand ? Side::GasAtDewPoint : Side::TwoPhases;
}

/// The property of the split at the vapour fraction x, with that fraction, in the unit. A phase that holds a mere
/// trace is left out of both, so that where no liquid forms the fraction is 1 and where no vapour forms 0. The phase
/// kept then holds the whole feed, and so is the feed: the split's own phase lacks what the trace took, and standing
/// for all of it, it would not hold the feed's mass. The natural gas at 80 bar, -10 C leaves a millionth of liquid,
/// its vapour has 9e-7 less of its butane, and with enthalpies of formation of 1e5 to 1e6 kJ/kmol the gas's energy per
/// kg of the feed lay 0.03 kJ/kg off that of the feed as a gas.
FlashProperty TwoPhaseResult(const TComposition& feed, MixProperty property, Basis unit, double p, double t, double x,
                             TComposition& Vap, TComposition& Liq) {
  const double counted = WithoutTracePhase(x);
  if (counted != x) feed.AssignTo(counted == 1.0 ? Vap : Liq);
  const double value = TwoPhaseProperty(property, p, t, counted, Vap, Liq);
  const bool split = counted != 0.0 && counted != 1.0;
  return {feed.InUnit(unit, value), split && unit == Basis::PerKg ? feed.InUnit(unit, x * Vap.MW()) : counted};
}

/// Whether the feed's liquid has less enthalpy than the split at x, as a liquid into which the split's vapour condenses
/// must, giving up its heat. Where the model places the liquid above the split, the liquid is no sounder a state than
/// the split: methanol with 43 % of O2 at 5 bar, far below methanol's melting point, is a liquid 171 kJ/kg over its
/// split of O2 as a vapour at -170 C, and taking it below O2's boiling point made h fall by 135 kJ/kg where the split
/// began.
bool LiquidBelowSplit(const TComposition& feed, double p, double t, double x, const TComposition& Vap,
                      const TComposition& Liq) {
  const auto split = Attempt([&] {
    TComposition vapour = Vap, liquid = Liq;
    return TwoPhaseResult(feed, MixProperty::H, Basis::PerKmol, p, t, x, vapour, liquid).value;
  });
  const auto liquid = Attempt([&] {
    TComposition single = feed;
    return single.FluidProp(MixPhase::Liquid, MixProperty::H, p, t, Basis::PerKmol);
  });
  return split && liquid && *liquid < *split;
}

/// Whether the split at x is into a vapour that would itself condense (`VapourCondenses`), so that the feed's liquid
/// stands. Away from the critical point that liquid must hold less enthalpy than the split (`LiquidBelowSplit`). Next
/// to it the vapour is read from the tables of corresponding states, whose gas at a reduced pressure under 1 is taken
/// at the saturation temperature beneath that pressure, and its enthalpy tells nothing: CO2 with 10 % of methanol at
/// -30 C, a liquid up to 55.25 bar, split from 55.30 bar into CO2 all but alone as a vapour over the methanol, v 5.3
/// times and h 67.85 kJ/kg over the liquid, while at 60 bar the split lay 37 kJ/kg under the liquid and at 72 bar
/// 303 kJ/kg under it. CO2 alone boils at -30 C at 14.3 bar.
bool SplitsIntoCondensingVapour(const TComposition& feed, double p, double t, double x, TComposition& Vap,
                                const TComposition& Liq) {
  if (!VapourCondenses(feed, p, t, Vap)) return false;
  return NearCritical(feed, p, t) || LiquidBelowSplit(feed, p, t, x, Vap, Liq);
}

/// The single phase that a compound is at (p, t) by its own properties: a gas from its critical temperature up, and
/// below it on the side of its vapour pressure that the pressure lies. Nothing where the vapour pressure fails.
std::optional<Side> PhaseOfCompoundAlone(const TCompound& compound, double p, double t) {
  if (!(Kelvin(t) < compound.GetTCrit())) return Side::Gas;
  const auto pSaturated = Attempt([&] { return compound.pSat(t); });
  if (!pSaturated || p == *pSaturated) return std::nullopt;
  return p < *pSaturated ? Side::Gas : Side::Liquid;
}

/// Where a fluid that is one compound but for a trace lies: the phase that the compound alone is at (p, t), so that the
/// trace changes it by a trace. Neither Soave's saturation points nor the phase model's fugacities can place it. The
/// model's saturation of the compound lies apart from the compound's own (that of CO2 at 60 bar at 24.11 C, CO2's own
/// at 21.76 C), and split where the model's band lies, beyond the own line, the fluid's liquid would be the compound's
/// liquid continued past saturation, 150 kJ/kg under the gas that the compound alone is there. Soave's dew point lies
/// next to the own line, but on its cold side, and next to the critical point it can lie a few tenths of a kelvin
/// under the fluid's bubble point, or be missing: the fluid read gas from there up to the line, 78 kJ/kg over the
/// liquid that CO2 alone is at 72 bar and 29.77 C, and 160 kJ/kg under it at 73.75 bar and 27.99 C, where the gas
/// continued from saturation with its volume held met the liquid. Nothing for any other fluid, or where the compound
/// alone has no single phase at (p, t). With more of the other compounds the band can straddle the compound's line
/// (CO2 with 0.1 % N2 at 20 bar), where the split cannot give way to the compound's phase without a step; there the
/// band is moved onto that line instead (`SplitTemperature`).
std::optional<Side> AsItsCompound(const TComposition& feed, double p, double t) {
  const TCompound* compound = CompoundButForATrace(feed);
  return compound != nullptr ? PhaseOfCompoundAlone(*compound, p, t) : std::nullopt;
}

/// Whether a fluid of nearly one compound lies below `kDewOnLineUpTo` of its compound's critical pressure.
bool BelowNearCriticalPressure(const TComposition& feed, double p) {
  int position = 0;
  return feed.NearlyOneCompound(position) && p < kDewOnLineUpTo * CompoundAt(position).GetpCrit();
}

/// The compound of a fluid of nearly one compound, with more of the others than a trace, from `kDewOnLineUpTo` of the
/// compound's critical pressure up and below its critical temperature; nothing for any other fluid or state. There the
/// phase model's saturation of the compound alone has ended (for CO2 near 72.3 bar, 1.5 bar under CO2's own critical
/// pressure), so that the model's band cannot be moved onto the compound's line, while the fluid takes most of its
/// properties from the compound's own, which boils up to its critical pressure and is a liquid above it. The model's
/// fugacities split such a fluid where the model's own near-critical band lies, which has no counterpart in the
/// compound's properties, and its flash parts liquid from gas by the mixture's pseudo-critical temperature: CO2 with
/// 0.5 % N2 at 72.4 bar split again amid its gas, 0.6 K above CO2's line, into much of CO2's liquid continued past it
/// (h falling by 20.8 kJ/kg); with 1 % N2 at 72.3 to 72.5 bar and with 1 % CH4 at 72.4 bar the split came and went over
/// hundredths of a kelvin (h falling by up to 45 kJ/kg); and from 73.2 bar the fluid passed from its liquid to its gas
/// at the pseudo-critical temperature, h falling by up to 27 kJ/kg. Weighed in the fluid's own properties, the splits
/// of CO2 with N2 have more Gibbs energy than its liquid (1 % N2 at 72.3 bar and 29.1 C: by 0.9 kJ/kmol), and where one
/// of CO2 with 1 % CH4 has less, the liquid just above it has less than the gas there: no split holds together with the
/// single phases beside it. Such a fluid is not split: below the critical pressure it is its single phase of less Gibbs
/// energy (`OwnStablerSinglePhase`), and steps from its liquid to its gas where those cross, next to the compound's
/// line, as the compound alone does at that line; above it, it is the liquid, whose own share the compound's liquid is
/// in either phase there. As a gas from the pseudo-critical temperature up it was the model's gas root under that
/// share, 2 % less dense than the liquid just below that pressure, so that `pGasvt_` gave such a liquid the pressure of
/// the gas.
const TCompound* BeyondModelsSaturation(const TComposition& feed, double p, double t) {
  if (!SplitsNoMoreNearCriticalPoint(feed, p)) return nullptr;
  int position = 0;
  feed.NearlyOneCompound(position);
  const TCompound& compound = CompoundAt(position);
  return Kelvin(t) < compound.GetTCrit() ? &compound : nullptr;
}

/// The property per kmol of the feed as the phase `kind`, with its share of the compound's own properties; nothing
/// where it fails.
std::optional<double> OwnProperty(TComposition& feed, MixPhase kind, MixProperty property, double p, double t) {
  const ScopedValue physical(FormationEnthalpyBasis, false);
  return Attempt([&] { return feed.FluidProp(kind, property, p, t, Basis::PerKmol); });
}

/// The vapour fraction, 0 or 1, of the single phase of a fluid `BeyondModelsSaturation`: the one of less Gibbs energy
/// in its own properties, the compound's share included, or `near`, the phase that the flash found, where that cannot
/// be told. Beyond the compound's own saturation line a side of it is that side at saturation continued along the
/// isobar, with the heat capacity that it has there, which next to the critical point is so large that some kelvins
/// beyond the line the continued side has less Gibbs energy than the other again: CO2 with 0.5 % N2 at 73 bar has its
/// gas the stabler from 30.38 C up, its liquid from 26.9 to 30.38 C, and the continued gas again below 26.9 C, where
/// its h lies under the liquid's, by 300 kJ/kg at 20 C; from 73.2 bar the flash, which passed from liquid to gas at the
/// mixture's pseudo-critical temperature, took such a gas, h falling by up to 27 kJ/kg. By Gibbs and Helmholtz, d(G/RT)
/// /dT = -H/(RT^2), a phase of less enthalpy than the other gains on it as t falls, as a liquid does on its gas; a gas
/// of less enthalpy than the liquid, whose lead grows colder, is no gas, and a phase beyond its own side of the line
/// stands only where its enthalpy lies on its side of the other's.
double OwnStablerSinglePhase(TComposition& feed, const TCompound& compound, double p, double t, double near) {
  const auto gas = OwnProperty(feed, MixPhase::Gas, MixProperty::G, p, t);
  const auto liquid = OwnProperty(feed, MixPhase::Liquid, MixProperty::G, p, t);
  if (!gas || !liquid || *gas == *liquid) return near;
  const double stabler = *gas < *liquid ? 1.0 : 0.0;
  const auto line = Attempt([&] { return compound.TSat(p); });
  if (!line || (stabler == 1.0 ? !(t < *line) : !(t > *line))) return stabler;
  const auto gasH = OwnProperty(feed, MixPhase::Gas, MixProperty::H, p, t);
  const auto liquidH = OwnProperty(feed, MixPhase::Liquid, MixProperty::H, p, t);
  if (!gasH || !liquidH) return stabler;
  return *gasH > *liquidH ? stabler : 1.0 - stabler;
}

/// Whether a fluid of nearly one compound, below that compound's critical point, above its vapour pressure and above
/// the fluid's own bubble pressure, is its liquid in its own properties, the compound's share included. The phase
/// model's saturation of the compound can lie well above the compound's own there, so that the model's gas root has
/// the less Gibbs energy over the compressed liquid: HCN with 0.1 % of ethane at 172.17 C (HCN's own vapour pressure
/// 44.8 bar, the fluid's bubble pressure 44.9 bar) was its gas from 49.5 to 52.75 bar, 290 kJ/kg over the liquid below
/// and above. With 1 % of nitrogen the fluid boils at 80 bar there, and stays the gas of the model.
bool LiquidInItsOwnProperties(TComposition& feed, double p, double t) {
  int position = 0;
  if (!feed.NearlyOneCompound(position)) return false;
  const TCompound& compound = CompoundAt(position);
  if (!(p < compound.GetpCrit()) || PhaseOfCompoundAlone(compound, p, t) != Side::Liquid) return false;
  const auto bubble = Attempt([&] { return feed.pBubbleMix(t); });
  if (!IsFound(bubble) || !(p > bubble->p)) return false;
  return OwnStablerSinglePhase(feed, compound, p, t, 1.0) == 0.0;
}

/// The part of a compound's critical temperature from which the phase model's saturation of a fluid of nearly that
/// compound is taken to lie apart from the compound's own. HCN's lies so from there up: with 0.1 % of a light gas the
/// model's band lay at 13.8 bar at 100.84 C (HCN's own vapour pressure 10.6 bar) and from 47.2 to 49.6 bar at
/// 160.84 C (36.8 bar). Colder, where the searches by (p, h) and the vessel pass through such states of many fluids on
/// their way, the model's band is kept.
constexpr double kModelsLineApartFrom = 0.8;

/// Whether a fluid of nearly one compound, from `kModelsLineApartFrom` of that compound's critical temperature up, is
/// its liquid in its own properties above its own bubble pressure (`LiquidInItsOwnProperties`), where the phase model
/// still has its band. The flash tested the liquid there within a few kelvins of Soave's bubble point and kept the
/// model's split: HCN with 0.1 % N2 at 160.84 C split from 47.2 to 49.6 bar, into 80 % vapour at first, h 242 kJ/kg
/// over the liquid beside it, and condensed again as it was compressed. Soave's dew point, where the search ends short
/// of a dew point, placed the gas untested amid the liquid: HCN with 0.1 % N2 at 177.84 C from 52.6 to 52.8 bar, H2S
/// with 0.1 % CH4 at 96.62 C at 88 bar (H2S's own vapour pressure 85.2 bar), h 105 kJ/kg over the liquid either side.
bool OwnLiquidWhereModelsLineLiesApart(TComposition& feed, double p, double t) {
  int position = 0;
  if (!feed.NearlyOneCompound(position) || !(Kelvin(t) > kModelsLineApartFrom * CompoundAt(position).GetTCrit()))
    return false;
  return LiquidInItsOwnProperties(feed, p, t);
}

/// The single phase, as a vapour fraction of 0 or 1, of a fluid that the flash tested as `single` at (p, t) and found
/// no split of at `tSplit`. Where the band has been moved, the single phase is the model's at the moved temperature
/// too. Soave's points can place it otherwise next to the critical point: CO2 with 0.1 % N2 at 63 bar has its dew point
/// 0.53 K under the compound's line and under its own bubble point, and was a gas from there to the moved band, 0.2 K
/// hotter. From 98 % of the compound's critical pressure, where a fluid of nearly one compound keeps the model's band,
/// Soave's bubble point, 8 K above the compound's line, placed every state up to the mixture's pseudo-critical
/// temperature as a liquid, where Soave's search finds no dew point: the fluid was a liquid again above its band, amid
/// its gas (CO2 with 0.3 % N2 at 72.3 to 72.5 bar, h falling by some 70 kJ/kg). Such a liquid is there the single phase
/// of less Gibbs energy too. A gas that Soave's points place stays one: beyond the critical point of the compound in
/// the model (72.3 bar for CO2) the model's liquid root has the less Gibbs energy also well above the band.
double SinglePhaseBesideBand(const TComposition& feed, double p, double t, double tSplit, double single,
                             const std::optional<SaturationPoint>& dew) {
  if (tSplit != t) return StablerSinglePhaseOf(feed, p, tSplit, single);
  // So is a liquid that holds a gas far above its critical point, which Soave's points place as a liquid with the gas
  // dissolved whole: carbon dioxide with 5 % of helium at 0.01 C read a liquid from 34 to 35.5 bar, between its gas
  // and its split, where the test of the liquid found the gas that forms from it to be all but the whole fluid.
  const bool byBubblePoint = single == 0.0 && ((dew && PlacedWithoutDewPoint(feed, p, *dew, kUpToCriticalPressure)) ||
                                               HoldsGasFarAboveItsCriticalPoint(feed, t));
  return byBubblePoint ? StablerSinglePhaseOf(feed, p, t, single) : single;
}

}  // namespace

const TCompound* CompoundButForATrace(const TComposition& feed) {
  int position = 0;
  if (!feed.NearlyOneCompound(position) || !(feed[position] > 1.0 - kTraceOfOthers)) return nullptr;
  // The compound alone is placed by its own saturation points.
  if (int alone = 0; feed.PureCompound(alone)) return nullptr;
  return &CompoundAt(position);
}

std::optional<double> PhaseOfItsCompound(const TComposition& feed, double p, double t) {
  const auto side = AsItsCompound(feed, p, t);
  if (!side) return std::nullopt;
  return *side == Side::Gas ? 1.0 : 0.0;
}

PhaseSplit TComposition::XptMix(Basis unit, double p, double t, Phases phases) {
  KALVOR_ROUTINE("TComposition.XptMix");
  const TemporaryPhases split(*this, phases);
  const RouteChoice route(*this);
  CheckPressure(p, t);
  CheckTemperature(t, p);
  if (OnAqueousRoute()) return XptDef(unit, p, t, split.Vap, split.Liq);
  const FlashProperty flash = VLE_Isothermal(MixProperty::H, unit, p, t, split.Vap, split.Liq);
  return {flash.xVapour, 0.0, flash.state};
}

FlashProperty TComposition::VLE_Isothermal(MixProperty property, Basis unit, double p, double t, TComposition& Vap,
                                           TComposition& Liq) {
  KALVOR_ROUTINE("TComposition.VLE_Isothermal");
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  CheckFlashPressure(p, t);

  PositionVector K;
  std::optional<SaturationPoint> dew;
  Side side = Locate(*this, p, t, Vap, Liq, K, dew);
  side = AsItsCompound(*this, p, t).value_or(side);
  // Where the model's band has no ground, the fluid is the single phase of less Gibbs energy in its own properties, and
  // from the compound's critical pressure up the liquid that the compound alone is below its critical temperature. A
  // dew point that Soave's search did not find places no gas either: CO2 with 1 % CH4 at 73.78 bar was a gas from
  // there up, 2 K under CO2's Tc, and took CO2's own gas where that appears, h falling by up to 5.8 kJ/kg.
  const bool placed = side == Side::Liquid || (side == Side::Gas && (!dew || IsFound(dew)));
  if (const TCompound* compound = BeyondModelsSaturation(*this, p, t); compound != nullptr && !placed) {
    const double near = side == Side::LiquidToTest ? 0.0 : 1.0;
    const bool gas = p < compound->GetpCrit() && OwnStablerSinglePhase(*this, *compound, p, t, near) == 1.0;
    side = gas ? Side::Gas : Side::Liquid;
  }
  // A gas placed amid the fluid's own liquid is that liquid, and is not tested for the model's split.
  const bool gasAboveOwnLiquid = side == Side::Gas && OwnLiquidWhereModelsLineLiesApart(*this, p, t);
  if (gasAboveOwnLiquid) side = Side::Liquid;
  // The flash's own dew point can lie above Soave's, so that at Soave's the gas already splits.
  const bool testedLiquid = side == Side::LiquidToTest;
  if (side == Side::GasToTest || side == Side::LiquidToTest || side == Side::GasAtDewPoint) {
    const double single = side == Side::LiquidToTest ? 0.0 : 1.0;
    ShareFuel(*this, Vap, Liq);
    const double tSplit = SplitTemperature(*this, p, t, dew);
    // A band of two compounds of nearly one volatility can be a hundredth of a kelvin wide, and the test of one root
    // can lead to a split above the other root's Gibbs energy while the test of the other leads to the band's own:
    // propylene 90, propane 10 at 10 bar, 19.626 C, whose liquid splits so into 2.4 % vapour, the gas into 51 %.
    const bool eitherRoot = tSplit == t && !NearCritical(*this, p, t) && OfNearlyOneVolatility(*this, p, t);
    bool unstable = false;
    auto x = eitherRoot ? DeeperSplitOfOtherRoot(kSplit, *this, p, t, single, Vap, Liq, K)
                        : SplitIfUnstable(SearchAt(t, tSplit), *this, p, tSplit, single, Vap, Liq, K, unstable);
    // The test of the liquid next to Soave's bubble point can lead to the split over a liquid rich in its light
    // compound too: methane with 20 % of H2S at 20 bar split so from -103.99 to -103.19 C, 183 kJ/kg under the split
    // over the H2S, and methane with 40 % of CO2 at 20 bar from -99.44 to -99.04 C, 62 to 80 kJ/kg under it.
    if (x && tSplit == t) x = DeeperSplitOverHeavierLiquid(kSplit, *this, p, t, *x, Vap, Liq, K);
    // A liquid that the test finds unstable is no state, also where no split of its trials holds: methane with 20 %
    // of H2S at 20 bar stood so as its liquid at states about -103.5 C, 201 kJ/kg under the split over the H2S beside
    // them.
    if (!x && unstable && testedLiquid && tSplit == t) x = SplitOverHeavierLiquid(kSplit, *this, p, t, Vap, Liq, K);
    // A split of the liquid into a vapour that would itself condense leaves the liquid standing.
    const bool condenses = x && testedLiquid && tSplit == t && SplitsIntoCondensingVapour(*this, p, t, *x, Vap, Liq);
    // Nor does a split of the model's own band where the fluid is its liquid, nor the model's gas tried there after it.
    const bool stands = x && !condenses && StandsAt(*this, t, tSplit, *x, Vap, Liq, p);
    const bool ownLiquidStands =
        stands && testedLiquid && tSplit == t && OwnLiquidWhereModelsLineLiesApart(*this, p, t);
    if (stands && !ownLiquidStands) return TwoPhaseResult(*this, property, unit, p, t, *x, Vap, Liq);
    if (condenses || ownLiquidStands) {
      CopyToBothPhases(*this, Vap, Liq);
      side = Side::Liquid;
    } else if (x) {
      // The phase tested is unstable, and no split of it holds: the fluid is the other. Not a liquid at the foot of a
      // moved band whose split there, all but the liquid, does not hold: it is that liquid, as is such a split found
      // from Soave's K values. Ammonia with 0.5 % N2 at 93.1 bar read its gas from 113.315 to 113.327 C, s 1.2 kJ/kg K
      // over its liquid below and its split of 0.06 % vapour above, where the moved split held 0.02 % vapour.
      CopyToBothPhases(*this, Vap, Liq);
      const bool liquidAtFootOfMovedBand = testedLiquid && tSplit != t && *x < 0.5;
      side = single == 1.0 || liquidAtFootOfMovedBand ? Side::Liquid : Side::Gas;
    } else if (side != Side::GasAtDewPoint) {
      const bool gas = SinglePhaseBesideBand(*this, p, t, tSplit, single, dew) == 1.0;
      const bool ownLiquid = gas && single == 0.0 && tSplit == t && LiquidInItsOwnProperties(*this, p, t);
      side = gas && !ownLiquid ? Side::Gas : Side::Liquid;
    }
    // Next to the critical point Soave's bubble point can be found amid the gas, a few hundredths of a bar apart: air
    // at -143.2 C read liquid at 32.57, 32.86 and 32.91 bar and gas between them, h 56 kJ/kg under its neighbours.
    // Away from it, the phase model's band of two compounds of nearly one volatility can lie wholly below Soave's
    // bubble point: propylene 50, propane 50 at 1 bar splits from -46.27 to -46.02 C, and Soave's points lie at
    // -45.12 and -44.78 C. A liquid tested there that splits no more is the gas: it was a liquid from the band's top
    // up to Soave's bubble point, h falling by 426 kJ/kg as the band ended.
    // So can it lie above Soave's dew point: the butanes 50/50 at 10 bar split from 72.65 to 73.46 C, with Soave's
    // dew point at 72.63 C, and were a gas from there up to the band, h 283 kJ/kg over the liquid.
    // The single phase tested, which splits no more, is then the other where that is stable.
    const bool asTested = single == 1.0 ? side != Side::Liquid : side == Side::Liquid;
    if (side == Side::Liquid && tSplit == t && !ownLiquidStands && GasRootStablerNearCritical(*this, p, t)) {
      if (const auto x = SplitIfUnstable(kSplit, *this, p, t, 1.0, Vap, Liq, K))
        return TwoPhaseResult(*this, property, unit, p, t, *x, Vap, Liq);
      if (!LiquidInItsOwnProperties(*this, p, t)) side = Side::Gas;
    } else if (!x && asTested && tSplit == t && !NearCritical(*this, p, t) &&
               OtherRootWhereStable(*this, p, t, single) != single) {
      side = single == 1.0 ? Side::Liquid : Side::Gas;
    } else if (!x && asTested && tSplit == t && NearCritical(*this, p, t) && BandOfNearlyOneVolatility(*this, p, t)) {
      // Next to the critical point both roots of such a feed pass the test beside its band, and the one of less Gibbs
      // energy is the fluid: the butanes 50/50 at 30 bar are the liquid from Soave's dew point up to their band.
      side = StablerSinglePhaseOf(*this, p, t, single) == 1.0 ? Side::Gas : Side::Liquid;
    }
  }
  // A liquid of a feed that holds a gas far above its critical point is tested for that gas, wherever it was placed:
  // Soave's bubble point can lie above the state with the gas dissolved whole (propane with 16 % of hydrogen at 30
  // bar read a liquid from -40 to 25 C, with the gas standing at 25 and 40 bar), and so can the single phase that a
  // fluid of nearly one compound takes next to that compound's critical pressure (toluene with 1 % of helium at -40 C
  // from 41 bar up).
  if (side == Side::Liquid && !testedLiquid && !gasAboveOwnLiquid && HoldsGasFarAboveItsCriticalPoint(*this, t)) {
    ShareFuel(*this, Vap, Liq);
    const double tSplit = SplitTemperature(*this, p, t, dew);
    auto x = SplitIfUnstable(SearchAt(t, tSplit), *this, p, tSplit, 0.0, Vap, Liq, K);
    if (x && StandsAt(*this, t, tSplit, *x, Vap, Liq, p))
      return TwoPhaseResult(*this, property, unit, p, t, *x, Vap, Liq);
    CopyToBothPhases(*this, Vap, Liq);
    // Nor is such a liquid, unstable but splitting into no equilibrium, a state where the gas of the feed's own
    // composition is stable and lies below it: hydrogen sulphide with 10 % of helium at 22.5 bar splits up to 25.667 C,
    // where its vapour fraction reaches 1, and read its liquid from 25.67 to 26.19 C, under Soave's bubble point, h
    // 295 kJ/kg under the split and the gas either side.
    if (tSplit == t && !NearCritical(*this, p, t) && StableOtherRoot(*this, p, t, 0.0) == 1.0) side = Side::Gas;
  }
  if (side == Side::Liquid) {
    AssignTo(Liq);
    return {FluidProp(MixPhase::Liquid, property, p, t, unit), 0.0};
  }
  if (side == Side::Gas || side == Side::GasAtDewPoint) {
    AssignTo(Vap);
    const PhaseState state = side == Side::Gas ? PhaseState::SinglePhase : PhaseState::Found;
    return {FluidProp(MixPhase::Gas, property, p, t, unit), 1.0, state};
  }

  ShareFuel(*this, Vap, Liq);
  if (p > kNearCritical * PseudoCriticals().pcMix) SpreadKValues(*this, kKSpread, K);
  const double tSplit = SplitTemperature(*this, p, t, dew);
  // Soave's K values, from which the split between Soave's dew and bubble points is sought, are those of the state
  // itself, and lie off the model's where its band has been moved, as do Wilson's: there the split is sought from the
  // model's test of the gas at the moved temperature, where the model has a gas. Where that test finds the gas
  // unstable but its split does not hold, the split is sought as before, from Soave's K values.
  bool gasUnstable = false;
  if (tSplit != t) {
    const PositionVector soave = K;
    const TComposition vapour = Vap, liquid = Liq;
    // Next to the critical point a moved split that does not stand is one of the model's band that has ended
    // (`StandsAt`), and another search would find it again.
    const bool searchesAgain = p <= kNearCritical * PseudoCriticals().pcMix;
    for (const SplitSearch* search : {&kMovedSplit, &kMovedSplitPastBounds}) {
      if (search == &kMovedSplitPastBounds && !searchesAgain) break;
      K = soave;
      vapour.AssignTo(Vap);
      liquid.AssignTo(Liq);
      auto x = Attempt([&] { return SplitIfUnstable(*search, *this, p, tSplit, 1.0, Vap, Liq, K); });
      if (!(x && *x)) break;
      if (StandsAt(*this, t, tSplit, **x, Vap, Liq, p))
        return TwoPhaseResult(*this, property, unit, p, t, **x, Vap, Liq);
      gasUnstable = true;
    }
    if (gasUnstable) {
      K = soave;
      CopyToBothPhases(*this, Vap, Liq);
    }
  }
  double x = (side == Side::TwoPhases ? SplitPhases : SplitWithoutEstimate)(SearchAt(t, tSplit), *this, p, tSplit, Vap,
                                                                            Liq, K);
  // Where Soave's search finds no bubble point, the split sought from Wilson's start can end on the liquid of gases
  // dissolved in one compound, which the flash's own fugacities split: CO2 with 5 % of argon at -10 C read liquid at 50
  // to 50.2 bar, between splits from 46.8 bar down and from 50.25 bar up to its bubble pressure at 58.97 bar.
  if (x == 0.0 && side == Side::Unknown && tSplit == t && GasesDissolvedInOneLiquid(*this, t) &&
      BelowItsBubblePressure(*this, p, t)) {
    if (const auto split = SplitIfUnstable(kSplit, *this, p, t, 0.0, Vap, Liq, K)) x = *split;
  }
  // Nor is a split into a vapour that would itself condense: the fluid is its liquid.
  if (x > 0.0 && x < 1.0 && tSplit == t && SplitsIntoCondensingVapour(*this, p, t, x, Vap, Liq)) {
    CopyToBothPhases(*this, Vap, Liq);
    x = 0.0;
  }
  // A split of a moved band that does not hold is no split: the fluid is a single phase, as where none is found.
  if (!StandsAt(*this, t, tSplit, x, Vap, Liq, p)) {
    CopyToBothPhases(*this, Vap, Liq);
    x = x > 0.5 ? 1.0 : 0.0;
  }
  // Where the band has been moved and no split is found, the single phase is the model's at the moved temperature, as
  // where a single phase is tested. Wilson's start, which the split takes without Soave's bubble point, is trivial
  // there and says nothing of the phase: CO2 with 1 % CH4 at 62 bar read single states amid its liquid, at the foot of
  // the band, as a gas, 97 kJ/kg over their neighbours. Not from 98 % of the compound's critical pressure, where the
  // model's two roots part by less than its error far from the band, and the phase so chosen came and went (CO2 with
  // 1 % CH4 at 72.4 bar). Where the model finds the gas unstable and no split of it holds, the fluid is its liquid: at
  // 72.25 bar CO2 with 1.5 % N2 is so from the foot of its band up to where the band's own splits begin, a tenth of a
  // kelvin under its top, and steps there into the split by dh = T ds within 0.02 kJ/kg. The model's fugacities, by
  // which the split holds, are not quite those of its Gibbs energy, by which the liquid has 1.5e-4 less G/RT.
  if (tSplit != t && (x == 0.0 || x == 1.0) && BelowNearCriticalPressure(*this, p))
    x = gasUnstable ? 0.0 : StablerSinglePhaseOf(*this, p, tSplit, x);
  return TwoPhaseResult(*this, property, unit, p, t, x, Vap, Liq);
}

}  // namespace kalvor
