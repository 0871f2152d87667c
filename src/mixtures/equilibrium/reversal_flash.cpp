// The equation-of-state flash at pressure and a given enthalpy, entropy or volume. All three rise with the temperature,
// so the value is placed against those of the saturated vapour and the saturated liquid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/interpolation.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/reversal.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/property_family.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

}  // namespace

namespace reversal {

const Inverse& InverseOf(MixProperty property) {
  static constexpr Inverse kInverses[] = {
      {&TGenCompound::Tph, &TComposition::TGasph, &TComposition::TLiqph, 0.01, true},
      {&TGenCompound::Tps, &TComposition::TGasps, &TComposition::TLiqps, 1e-4, false},
      {&TGenCompound::Tpv, &TComposition::TGaspv, &TComposition::TLiqpv, 1e-6, true}};
  constexpr int kFirst = static_cast<int>(MixProperty::H);
  GeneralIntRangeCheck("Property", static_cast<int>(property), kFirst, static_cast<int>(MixProperty::V));
  return kInverses[static_cast<int>(property) - kFirst];
}

Reversal::Side Reversal::Solve() {
  const ScopedValue physical(FormationEnthalpyBasis, false);
  // A fluid of nearly one compound that the flash no longer splits takes its gas's share of the compound from the
  // compound's own side, which next to its critical point is not the gas (above the critical pressure, its liquid up
  // to 0.03 K under Tc), so that the gas alone has its h again below Tc, and sought on the gas alone TGasph_ of CO2
  // with 0.5 % N2 at 73.8 bar found a gas at 30.92 C 13 kJ/kg off: the gas alone is sure only a kelvin hotter.
  const double pastCritical = SplitsNoMoreNearCriticalPoint(feed_, p_) ? kPastCriticalTemperature : 0.0;
  if (GasWouldBeAbove(HighestCriticalTemperature(feed_) + pastCritical)) return Side::Gas;
  if (const auto side = SolveAsItsCompound()) return *side;
  const auto dew = Attempt([&] { return feed_.TDewSoave(p_, Liq_, dew_K_); });
  const double tSurelyGas = HighestCriticalTemperature(feed_, kTraceFraction) + pastCritical;
  if (!IsFound(dew) && GasWouldBeAbove(tSurelyGas)) return Side::Gas;
  // Where the flash places the state without a dew point, so is the value placed on the flash alone.
  if (!dew || PlacedWithoutDewPoint(feed_, p_, *dew)) return SolveBelow(kMinMixtureTemperature, FlashedAt(tSurelyGas));
  // So it is up to the compound's critical pressure, where the flash takes a liquid placed by Soave's bubble point
  // only if it is the stabler, and for a fluid of nearly one compound from 98 % of that pressure up, which the flash no
  // longer splits: placed by Soave's false bubble point, its liquid was sought no hotter than that point, and TGasph_
  // of CO2 with 0.5 % N2 at 73.8 bar missed h by up to 4 kJ/kg. Where the search on the flash fails, the value is
  // placed against Soave's points, as before, with the work of the failed search not held against it.
  if (PlacedWithoutDewPoint(feed_, p_, *dew, kUpToCriticalPressure) || SplitsNoMoreNearCriticalPoint(feed_, p_)) {
    const std::int64_t before = FugacityWork;
    if (const auto side = Attempt([&] { return SolveBelow(kMinMixtureTemperature, FlashedAt(tSurelyGas)); }))
      return *side;
    work_ = work_.Sparing(before);
  }
  result.tDew = dew->t;
  const double dewValue = AsPhase(MixPhase::Gas, result.tDew);
  // Next to its saturation points the flash at (p, t) tests a single phase for stability, and can split the gas above
  // the dew point and the liquid below the bubble point: there the state is the flash's.
  // So it does above a dew point at which Soave's phases ran into one.
  const double tJustAboveDew = result.tDew + kSaturationBand;
  const bool testsAboveDew =
      IsFound(dew) || (TrivialDewPointNextToBand(*dew) && BandOfNearlyOneVolatility(feed_, p_, tJustAboveDew));
  const double tAboveDew = testsAboveDew ? TestedBandAboveDew(feed_, p_, *dew) : result.tDew + kTestedBand;
  // A liquid found there lies far above Soave's bubble point, and its own inverse sets out from it.
  const auto testedAtDew = [&](Side side) {
    side = Tested(side);
    if (side == Side::Liquid) liquidFlashed_ = result.t;
    return side;
  };
  if (testsAboveDew && target_ < AsPhase(MixPhase::Gas, tAboveDew)) {
    const FlashProperty atDew = FlashAt(result.tDew + kSaturationBand);
    // Above a dew point at which Soave's phases ran into one the flash can still be the liquid, where the band lies
    // above it (propylene 10, propane 90 at 21.5 bar, 0.15 K above it): the value above that liquid is sought on the
    // flashes there too, and was found at the dew point itself, 0.2 K under the state.
    const bool notYetGas = Splits(atDew) || (!IsFound(dew) && atDew.xVapour == 0.0);
    if (notYetGas && given_ >= atDew.value) {
      return testedAtDew(SolveOnFlashes(Excess(result.tDew + kSaturationBand, atDew), FlashedAt(tAboveDew)));
    }
    // Where the flash splits the gas above the dew point, it splits it at the dew point too, and there it does not give
    // the saturated gas that the search below takes for its warm end: a value between the flashes at the two was
    // found at the dew point itself, in the flash's state there, up to 6.6 kJ/kg under it (CO2 with 0.5 % N2 at
    // 10 bar, x 0.56 at -40.01 C).
    if (notYetGas) {
      const FlashProperty atDewPoint = FlashAt(result.tDew);
      if (given_ >= atDewPoint.value) {
        return testedAtDew(
            SolveOnFlashes(Excess(result.tDew, atDewPoint), Excess(result.tDew + kSaturationBand, atDew)));
      }
    }
  }
  if (GasAt(result.tDew, target_ >= dewValue)) return Side::Gas;

  const auto bubble = Attempt([&] { return feed_.TBubbleSoave(p_, Vap_, K_); });
  if (!IsFound(bubble)) return SolveBelow(kMinMixtureTemperature, FlashedAt(result.tDew));
  // Soave's bubble point can lie colder than the mixtures have states, where the flash may find none (CO2 with 1 % N2
  // at 2 bar, -203.25 C: every state of its band was refused). Where the search from it fails, the value is placed on
  // the flash alone, as where there is no bubble point, with the work of the failed search not held against it. So is
  // a value that it places on the liquid, which lies colder still: hydrogen 56.5 with n-octane 23 at 2.4 bar placed
  // the h of its split at -81.58 C on the liquid at -249 C, and refused it.
  if (bubble->t < kMinMixtureTemperature) {
    const std::int64_t before = FugacityWork;
    const auto side = Attempt([&] { return SolveFromBubblePoint(*bubble, dewValue); });
    if (side && *side != Side::Liquid) return *side;
    work_ = work_.Sparing(before);
    result.tBubble = 0.0;
    result.byLeverRule = false;
    tTestedFrom_.reset();
    return SolveBelow(kMinMixtureTemperature, FlashedAt(result.tDew));
  }
  return SolveFromBubblePoint(*bubble, dewValue);
}

Reversal::Side Reversal::SolveOrReached() {
  try {
    return Solve();
  } catch (const ESimError&) {
    if (!reached_) throw;
    result = reached_->result;
    reached_->vap.AssignTo(Vap_);
    reached_->liq.AssignTo(Liq_);
    return Side::TwoPhases;
  }
}

/// The value of a state below the dew point, placed against the liquid at Soave's bubble point.
Reversal::Side Reversal::SolveFromBubblePoint(const SaturationPoint& bubble, double dewValue) {
  result.tBubble = bubble.t;
  // Near the critical point the flash tests every state below the bubble point.
  const bool nearCritical = NearCritical(feed_, p_, result.tBubble);
  const double tBelowBubble = nearCritical ? kMinMixtureTemperature : result.tBubble - kTestedBand;
  // Where the flash splits the liquid at the band's edge as well, the band reaches on (`TestedBandBelowBubble`).
  const double tFarthest = nearCritical ? kMinMixtureTemperature : result.tBubble - kTestedBands * kTestedBand;
  // The flash tests the liquid of gases dissolved in one compound at any depth below Soave's bubble point, and splits
  // it down to its own bubble point (CO2 with 5 % of argon at 40 bar at -50 C, 37 K under Soave's): a value of such a
  // split is sought on the flash that far down.
  const double tTested = GasesDissolvedInOneLiquid(feed_, result.tBubble) ? kMinMixtureTemperature : tFarthest;
  std::optional<FlashProperty> atBubble;
  if (nearCritical || target_ > AsPhase(MixPhase::Liquid, tFarthest)) {
    if (nearCritical || target_ > AsPhase(MixPhase::Liquid, tBelowBubble)) {
      atBubble = FlashAt(result.tBubble);
      if (Splits(*atBubble) && given_ <= atBubble->value) {
        return Tested(SolveBelow(tBelowBubble, Excess(result.tBubble, *atBubble), tTested));
      }
      // Next to the critical point Soave's bubble point can lie amid the gas, where the flash is the gas: a value under
      // its gas's lies colder too (air at 32.57 bar, whose Soave's bubble point lies at -143.15 C, 0.6 K above the
      // flash's dew point). The state found there is the flash's, as it gives it, and is not sought again on one
      // phase alone.
      if (nearCritical && atBubble->xVapour == 1.0 && given_ <= atBubble->value) {
        return SolveBelow(tBelowBubble, Excess(result.tBubble, *atBubble), tFarthest);
      }
    } else if (const FlashProperty atEdge = FlashAt(tBelowBubble); Splits(atEdge)) {
      return Tested(SolveBelow(tFarthest, Excess(tBelowBubble, atEdge)));
    }
  }
  const double bubbleValue = AsPhase(MixPhase::Liquid, bubble.t);
  // Where the flash splits the liquid at Soave's bubble point, its split there can lie under the liquid alone, as the
  // phases' own models have it: a value between the two lies above the flash, in the band, and taken for the liquid it
  // was sought on the liquid alone, colder, where the flash splits it too (CO2 with 1.5 % N2 at 15 bar: 0.33 K cold, h
  // 0.61 kJ/kg off the state's).
  const bool aboveSplitAtBubble = atBubble && Splits(*atBubble) && given_ > atBubble->value;
  if (target_ <= bubbleValue && !aboveSplitAtBubble) {
    const double tCritical = Celsius(feed_.PseudoCriticals().TcMix);
    if (bubble.t > tCritical && GasWouldBeAbove(tCritical)) return Side::Gas;
    tTestedFrom_ = tFarthest;
    return Side::Liquid;
  }

  ShareFuel(feed_, Vap_, Liq_);
  result.xVapour = DivDbl(target_ - bubbleValue, dewValue - bubbleValue);
  if (std::ranges::any_of(feed_.Present(), [&](int i) { return std::abs(feed_[i] - 1.0) < kNegligibleImpurity; })) {
    result.t = result.tDew;
    CopyToBothPhases(feed_, Vap_, Liq_);
  } else if (result.tDew - result.tBubble < kNarrowRange) {
    // Where the flash is the gas at Soave's bubble point already, it is the gas between Soave's points too, and an
    // equilibrium found there is no state of the flash: the band of a fluid of nearly one compound moved onto the
    // compound's line can lie wholly below them (ammonia with 0.5 % N2 at 86.4 bar splits up to 115.74 C, Soave's
    // points at 115.85 and 115.90 C), and the h of its split at 112.7 C came back at 115.88 C, the gas, 544 kJ/kg over
    // it. The value is then sought on the flashes about Soave's points, and refused where they do not hold it.
    const bool gasAtBubble = atBubble && atBubble->xVapour == 1.0;
    if (SolveNarrowRange() && !gasAtBubble) return Side::TwoPhases;
    // Two compounds of nearly one volatility can have the flash's band lie apart from Soave's points, and the lever
    // rule between those then gives a state that the flash does not: the h of propylene 50, propane 50 split at 1 bar
    // and -46.1 C came back at -44.89 C, amid the gas. Where no equilibrium is found between Soave's points, the value
    // is sought on the flashes about them.
    if (gasAtBubble) return SolveAboutNarrowRange();
    const ReversalResult lever = result;
    const TComposition leverVap = Vap_, leverLiq = Liq_;
    if (const auto side = Attempt([&] { return SolveAboutNarrowRange(); })) return *side;
    result = lever;
    leverVap.AssignTo(Vap_);
    leverLiq.AssignTo(Liq_);
  } else {
    // At its dew point the flash gives the saturated gas.
    const Tried atDew{result.tDew, dewValue - target_};
    SolveOnFlashes(atBubble ? Excess(result.tBubble, *atBubble) : Tried{result.tBubble, bubbleValue - target_}, atDew);
  }
  return Side::TwoPhases;
}

/// A fluid that is one compound but for a trace is the phase that the compound alone is, and so boils at the compound's
/// own saturation temperature, where its flash at (p, t) goes from its liquid to its gas: the value is placed against
/// theirs there, and between them the state holds both at that temperature, in the shares of the lever rule. Soave's
/// points lie elsewhere, on the cold side of that line, and next to the critical point a few tenths of a kelvin under
/// the bubble point or nowhere. Nothing for any other fluid, or at and above the compound's critical pressure, where
/// the flash of the state itself tells.
std::optional<Reversal::Side> Reversal::SolveAsItsCompound() {
  const TCompound* compound = CompoundButForATrace(feed_);
  if (compound == nullptr || !(p_ < compound->GetpCrit())) return std::nullopt;
  const auto tBoiling = Attempt([&] { return compound->TSat(p_); });
  if (!tBoiling) return std::nullopt;
  result.tDew = result.tBubble = *tBoiling;
  byItsCompound_ = true;
  // The vapour that would form over its liquid is the fluid itself.
  for (const int i : feed_.Present()) dew_K_[i] = 1.0;
  const double liquid = AsPhase(MixPhase::Liquid, *tBoiling), gas = AsPhase(MixPhase::Gas, *tBoiling);
  if (GasAt(*tBoiling, target_ >= gas)) return Side::Gas;
  if (target_ <= liquid) return Side::Liquid;
  CopyToBothPhases(feed_, Vap_, Liq_);
  result.t = *tBoiling;
  result.xVapour = (target_ - liquid) / (gas - liquid);
  result.byLeverRule = true;
  return Side::TwoPhases;
}

void Reversal::FormLiquid() const {
  CopyToBothPhases(feed_, Vap_, Liq_);
  for (const int i : feed_.Present()) Vap_[i] = dew_K_[i] * Liq_[i];
  Vap_.SelfNormalise();
}

Tried Reversal::FlashedAt(double t) {
  work_.Check();
  const FlashProperty flash = FlashInto(t, Vap_, Liq_);
  result.t = t;
  result.xVapour = flash.xVapour;
  return Excess(t, flash);
}

}  // namespace reversal

namespace {

using reversal::Inverse;
using reversal::InverseOf;
using reversal::Reversal;
using reversal::SecantOnPhaseOfOneCompound;

ReversalResult ReverseCompound(TComposition& mixture, const TCompound& compound, const Inverse& inverse,
                               MixProperty property, Basis unit, double p, double value, ExtraOutput SideA,
                               ExtraOutput SideB) {
  // The compound's own search is coarser than the mixtures', and knows nothing of the phase models along which the gas
  // goes on above the compound's own properties. Near saturation the steps of the refinement stay short; a gas hotter
  // than the compound's own range is sought from the hottest state of its own properties, far from saturation.
  constexpr double kStepNearSaturation = 5.0, kStepWhenHot = 500.0;  // K
  const double tSaturation = compound.GetpCrit() > p ? compound.TSat(p) : 0.0;
  const auto gasAt = [&](double t) {
    StoreExtraOutputs(ExtraOutput::None, SideA, SideB,
                      [&](ExtraOutput output) { return (mixture.*FamilyOf(output).gas)(unit, p, t); });
    return ReversalResult{t, 1.0, tSaturation, tSaturation};
  };
  // Hotter, the compound's own inverse has nothing to give, and would raise on the way to a sound answer.
  const double tHottest = Celsius(TComposition::kHottestPureCompound);
  const auto hottest = Attempt([&] { return mixture.FluidProp(MixPhase::Gas, property, p, tHottest, unit); });
  if (hottest && value > *hottest) {
    return gasAt(SecantOnPhaseOfOneCompound(mixture, MixPhase::Gas, property, unit, p, value, tHottest, kStepWhenHot));
  }
  const WithQuality found = (compound.*inverse.ofCompound)(unit, p, value, SideA, SideB);
  if (found.x != 1.0) return {found.value, found.x, tSaturation, tSaturation};
  const auto bySecant = [&] {
    return SecantOnPhaseOfOneCompound(mixture, MixPhase::Gas, property, unit, p, value, found.value,
                                      kStepNearSaturation);
  };
  if (const auto t = Attempt(bySecant)) return gasAt(*t);
  // Where the gas root of the equation's reference fluid appears just above argon's dew point, h and s fall by a
  // thousandth over a millikelvin, and the secant can circle over the fall without end (argon at 38.55 bar, 0.14 K
  // above its dew point, by (p, h)): the state is bracketed from there, no colder than the line, and found by regula
  // falsi (Illinois) to a hundredth of the tolerance.
  constexpr double kFirstStep = 0.01;  // K, doubled each way until the gas lies on both sides of the value
  constexpr int kMaxSteps = 60;
  const double coldest = compound.GetpCrit() > p ? tSaturation : kMinMixtureTemperature;
  const auto excess = [&](double t) { return mixture.FluidProp(MixPhase::Gas, property, p, t, unit) - value; };
  double low = found.value, high = found.value, fLow = excess(low), fHigh = fLow;
  for (double step = kFirstStep; !(fLow < 0.0) && low > coldest; step *= 2.0) {
    low = std::max(coldest, low - step), fLow = excess(low);
  }
  for (double step = kFirstStep; !(fHigh > 0.0) && high < kMaxMixtureTemperature; step *= 2.0) {
    high = std::min(kMaxMixtureTemperature, high + step), fHigh = excess(high);
  }
  const double tolerance = 0.01 * inverse.tolerance * (unit == Basis::PerKg ? 1.0 : mixture.MW());
  const auto t =
      fLow < 0.0 && fHigh > 0.0 ? IllinoisRoot(excess, low, fLow, high, fHigh, tolerance, kMaxSteps) : std::nullopt;
  if (!t) CompositionError(CompositionFault::TemperatureOutOfRange, {found.value, p});
  return gasAt(*t);
}

}  // namespace

ReversalResult TComposition::VLE_Reversal(MixProperty property, Basis unit, double p, double value, TComposition& Vap,
                                          TComposition& Liq, ExtraOutput SideA, ExtraOutput SideB) {
  KALVOR_ROUTINE("TComposition.VLE_Reversal");
  const Inverse& inverse = InverseOf(property);
  // A compound's own inverse knows nothing of a fuel that it carries.
  if (int position = 0; PureCompound(position) && GetxFuelkmol() == 0.0) {
    CopyToBothPhases(*this, Vap, Liq);
    return ReverseCompound(*this, CompoundAt(position), inverse, property, unit, p, value, SideA, SideB);
  }

  DeterminePseudoCriticalProperties();
  ExtraOutputs = {};
  CheckFlashPressure(p);
  const ScopedValue route(Thermodynamics, Thermo::EquationOfState);
  Reversal search(*this, property, unit, p, value, Vap, Liq);
  Reversal::Side side = search.SolveOrReached();
  double tLiquid = 0.0;
  if (side == Reversal::Side::Liquid) {
    search.FormLiquid();
    const double start = search.LiquidStart();
    tLiquid = search.OnItsSide(MixPhase::Liquid, unit, value, (Liq.*inverse.ofLiquid)(unit, p, value, start).t);
    if (search.SoughtOnFlashesBelow(tLiquid)) side = Reversal::Side::TwoPhases;
  }
  ReversalResult result = search.result;
  const auto store = [&](auto valueOf) {
    StoreExtraOutputs(ExtraOutput::None, SideA, SideB, [&](ExtraOutput output) { return valueOf(FamilyOf(output)); });
  };

  switch (side) {
    case Reversal::Side::Gas:
      CopyToBothPhases(*this, Vap, Liq);
      result.xVapour = 1.0;
      result.t = search.OnItsSide(MixPhase::Gas, unit, value, search.GasAbovePlacing(inverse, unit, value));
      store([&](const PropertyFamily& family) { return (Vap.*family.gas)(unit, p, result.t); });
      break;
    case Reversal::Side::Liquid:
      result.t = tLiquid;
      store(
          [&](const PropertyFamily& family) { return (Liq.*family.liquid)(unit, Speciation::Determine, p, result.t); });
      break;
    case Reversal::Side::TwoPhases:
      store([&](const PropertyFamily& family) {
        return InUnit(unit, TwoPhaseProperty(family.property, p, result.t, result.xVapour, Vap, Liq));
      });
      if (unit == Basis::PerKg) result.xVapour = InUnit(unit, result.xVapour * Vap.MW());
      break;
  }
  return result;
}

}  // namespace kalvor
