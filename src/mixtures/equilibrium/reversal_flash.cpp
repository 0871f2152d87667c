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
#include "mixtures/equilibrium/superheated_liquid.h"
#include "mixtures/equilibrium/two_phase.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/property_family.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

/// What differs between the three properties that can be given.
struct Inverse {
  steam::WithQuality (TGenCompound::*ofCompound)(Basis, double, double, ExtraOutput, ExtraOutput) const;
  double (TComposition::*ofGas)(Basis, double, double);
  MixState (TComposition::*ofLiquid)(Basis, double, double, std::optional<double>);
  double tolerance;  ///< per kg
  /// Whether the gas's inverse ends on a last step along its chord, unchecked, rather than on its residual.
  bool gasStopsOnStep;
};

const Inverse& InverseOf(MixProperty property) {
  static constexpr Inverse kInverses[] = {
      {&TGenCompound::Tph, &TComposition::TGasph, &TComposition::TLiqph, 0.01, true},
      {&TGenCompound::Tps, &TComposition::TGasps, &TComposition::TLiqps, 1e-4, false},
      {&TGenCompound::Tpv, &TComposition::TGaspv, &TComposition::TLiqpv, 1e-6, true}};
  constexpr int kFirst = static_cast<int>(MixProperty::H);
  GeneralIntRangeCheck("Property", static_cast<int>(property), kFirst, static_cast<int>(MixProperty::V));
  return kInverses[static_cast<int>(property) - kFirst];
}

/// The flash at (p, t) takes this close to the bubble or the dew temperature, K, as a single phase.
constexpr double kSaturationBand = 0.01;
/// The searches on the flash at (p, t) end when their bracket is narrower than this, K.
constexpr double kResolution = 1e-3;
/// Within a band that the flash splits, they go on down to this, K, which the flash resolves.
constexpr double kSplitResolution = 1e-9;
/// A mixture that boils over less than this, K, is split by the lever rule and not by its K values.
constexpr double kNarrowRange = 0.5;
/// How far above the critical temperature of its compound, K, the gas of a fluid of nearly one compound that the flash
/// no longer splits is its state.
constexpr double kPastCriticalTemperature = 1.0;
/// With less than this of other compounds a mixture boils at one temperature.
constexpr double kNegligibleImpurity = 1e-8;

/// A flash of the search: its temperature, and its property less the target.
struct Tried {
  double t;
  double excess;
  double xVapour = kNotGiven;  ///< of the flash, where one was made
};

/// One search for a mixture that is no pure compound. It runs without formation terms, and its values are per kmol. The
/// phases of a split hold the feed only to the tolerance of the split, and their formation terms with them, so the
/// flashes at (p, t) run on the caller's basis and are set against the value as given.
class Reversal {
 public:
  enum class Side { Gas, Liquid, TwoPhases };

  Reversal(TComposition& feed, MixProperty property, Basis unit, double p, double value, TComposition& Vap,
           TComposition& Liq)
      : feed_(feed), Vap_(Vap), Liq_(Liq), property_(property), p_(p), given_(ToPerKmol(feed, unit, value)) {
    target_ = ToPerKmol(feed, unit, feed.ChemToPhysBase(property, unit, value));
  }

  /// Finds the side and, for two phases, their temperature and the vapour mole fraction.
  Side Solve();
  /// Fills the phases of a liquid: the feed, and the vapour that the K values of the dew point put over it.
  void FormLiquid() const;
  /// The temperature of the single phase found at t by that phase's own inverse, on the side of the compound's line
  /// where the flash at (p, t) takes the fluid for that phase.
  double OnItsSide(MixPhase phase, Basis unit, double value, double t) const;
  /// The temperature of a gas found: by the gas's own inverse, above where the value was placed over the gas.
  double GasAbovePlacing(const Inverse& inverse, Basis unit, double value) const;
  double GasFrom(double low, const Inverse& inverse, Basis unit, double value) const;
  /// Whether the liquid's own temperature for the value lies where the flash splits the liquid above the value, in
  /// which case the state is sought on the flash below there and is the flash's.
  bool SoughtOnFlashesBelow(double tLiquid);

  ReversalResult result;

 private:
  double AsPhase(MixPhase phase, double t) const { return feed_.FluidProp(phase, property_, p_, t, Basis::PerKmol); }
  /// Whether the value lies above the gas at t, which is then kept as the coldest the gas of the state can be.
  bool GasWouldBeAbove(double t) { return GasAt(t, target_ > AsPhase(MixPhase::Gas, t)); }
  bool GasAt(double t, bool above) {
    if (above) gasAbove_ = t;
    return above;
  }
  /// The flash at (p, t), on phases of its own.
  FlashProperty FlashAt(double t) const {
    TComposition Vap = Vap_;
    TComposition Liq = Liq_;
    return FlashInto(t, Vap, Liq);
  }
  FlashProperty FlashInto(double t, TComposition& Vap, TComposition& Liq) const {
    const ScopedValue basis(FormationEnthalpyBasis, formation_basis_);
    return feed_.VLE_Isothermal(property_, Basis::PerKmol, p_, t, Vap, Liq);
  }
  static bool Splits(const FlashProperty& flash) { return flash.xVapour > 0.0 && flash.xVapour < 1.0; }
  static bool Splits(const Tried& tried) { return tried.xVapour > 0.0 && tried.xVapour < 1.0; }
  /// The flash at (p, t) into the phases of the result, and its property less the target.
  Tried FlashedAt(double t);
  Tried Excess(double t, const FlashProperty& flash) const { return {t, flash.value - given_, flash.xVapour}; }

  std::optional<Side> SolveAsItsCompound();
  Side SolveFromBubblePoint(const SaturationPoint& bubble, double dewValue);
  Side SolveOnFlashes(Tried cold, Tried warm);
  Side SolveBelow(double coldest, Tried warm, double farthest = kMinMixtureTemperature);
  void JoinAcrossStep(double t);
  bool JoinFlashes(const Tried& cold, const Tried& warm, bool onlyWhereTheyHoldIt = false);
  /// Where the flash tests a single phase: a single phase found is solved by its own inverse.
  Side Tested(Side side) {
    if (result.xVapour == 1.0) gasFlashed_ = result.t;
    return result.xVapour == 0.0 ? Side::Liquid : result.xVapour == 1.0 ? Side::Gas : side;
  }
  void SolveNarrowRange();
  double RefineNarrowRange(double start);

  TComposition& feed_;
  TComposition& Vap_;
  TComposition& Liq_;
  MixProperty property_;
  double p_;
  double given_;
  bool formation_basis_ = FormationEnthalpyBasis;
  double target_ = 0.0;
  bool byItsCompound_ = false;         ///< whether the value was placed against its compound's own saturation line
  std::optional<double> gasAbove_;     ///< a temperature at which the value was found to lie above the gas
  std::optional<double> gasFlashed_;   ///< where the search on the flash ended on the gas
  std::optional<double> tTestedFrom_;  ///< the coldest the flash tests a liquid placed by Soave's bubble point
  PositionVector K_;
  PositionVector dew_K_;
  WorkLimit work_{"Too many iterations in VLE-Reversal"};
};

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
  const double tAboveDew = result.tDew + kTestedBand;
  if (IsFound(dew) && target_ < AsPhase(MixPhase::Gas, tAboveDew)) {
    const FlashProperty atDew = FlashAt(result.tDew + kSaturationBand);
    if (Splits(atDew) && given_ >= atDew.value) {
      return Tested(SolveOnFlashes(Excess(result.tDew + kSaturationBand, atDew), FlashedAt(tAboveDew)));
    }
    // Where the flash splits the gas above the dew point, it splits it at the dew point too, and there it does not give
    // the saturated gas that the search below takes for its warm end: a value between the flashes at the two was
    // found at the dew point itself, in the flash's state there, up to 6.6 kJ/kg under it (CO2 with 0.5 % N2 at
    // 10 bar, x 0.56 at -40.01 C).
    if (Splits(atDew)) {
      const FlashProperty atDewPoint = FlashAt(result.tDew);
      if (given_ >= atDewPoint.value) {
        return Tested(SolveOnFlashes(Excess(result.tDew, atDewPoint), Excess(result.tDew + kSaturationBand, atDew)));
      }
    }
  }
  if (GasAt(result.tDew, target_ >= dewValue)) return Side::Gas;

  const auto bubble = Attempt([&] { return feed_.TBubbleSoave(p_, Vap_, K_); });
  if (!IsFound(bubble)) return SolveBelow(kMinMixtureTemperature, FlashedAt(result.tDew));
  // Soave's bubble point can lie colder than the mixtures have states, where the flash may find none (CO2 with 1 % N2
  // at 2 bar, -203.25 C: every state of its band was refused). Where the search from it fails, the value is placed on
  // the flash alone, as where there is no bubble point, with the work of the failed search not held against it.
  if (bubble->t < kMinMixtureTemperature) {
    const std::int64_t before = FugacityWork;
    if (const auto side = Attempt([&] { return SolveFromBubblePoint(*bubble, dewValue); })) return *side;
    work_ = work_.Sparing(before);
    result.tBubble = 0.0;
    result.byLeverRule = false;
    return SolveBelow(kMinMixtureTemperature, FlashedAt(result.tDew));
  }
  return SolveFromBubblePoint(*bubble, dewValue);
}

/// The value of a state below the dew point, placed against the liquid at Soave's bubble point.
Reversal::Side Reversal::SolveFromBubblePoint(const SaturationPoint& bubble, double dewValue) {
  result.tBubble = bubble.t;
  // Near the critical point the flash tests every state below the bubble point.
  const bool nearCritical = NearCritical(feed_, p_, result.tBubble);
  const double tBelowBubble = nearCritical ? kMinMixtureTemperature : result.tBubble - kTestedBand;
  // Where the flash splits the liquid at the band's edge as well, the band reaches on (`TestedBandBelowBubble`).
  const double tFarthest = nearCritical ? kMinMixtureTemperature : result.tBubble - kTestedBands * kTestedBand;
  std::optional<FlashProperty> atBubble;
  if (nearCritical || target_ > AsPhase(MixPhase::Liquid, tFarthest)) {
    if (nearCritical || target_ > AsPhase(MixPhase::Liquid, tBelowBubble)) {
      atBubble = FlashAt(result.tBubble);
      if (Splits(*atBubble) && given_ <= atBubble->value) {
        return Tested(SolveBelow(tBelowBubble, Excess(result.tBubble, *atBubble), tFarthest));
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
    SolveNarrowRange();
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

/// Where the flash at (p, t) has the value sought, between `cold`, whose flash lies below it, and `warm`: regula falsi
/// on the flash itself, in which an end that stays twice in a row has its excess shrunk (Anderson and Bjoerck, BIT 13
/// (1973) 253), down to a thousandth of a kelvin, and on within a band that the flash splits. So the state found is the
/// one that the flash gives at its temperature, and its phases are the result's. A value above that of the warm end
/// gives the warm end.
Reversal::Side Reversal::SolveOnFlashes(Tried cold, Tried warm) {
  constexpr int kMaxFlashes = 100;
  constexpr int kMaxFurtherFlashes = 80;
  // Closer than this the flash's own tolerances decide.
  const double closeEnough = 0.01 * InverseOf(property_).tolerance * feed_.MW();
  if (!(cold.excess <= 0.0)) CompositionError(CompositionFault::TemperatureOutOfRange, {cold.t, p_});

  Tried found = cold.excess == 0.0 ? cold : warm;
  Tried coldFlash = cold, warmFlash = warm;  // the ends as flashed, their excesses unshrunk
  bool inPhases = false;
  int stays = 0;  // which end stayed at the last flash: 1 the warm, -1 the cold
  const auto open = [&] { return cold.excess < 0.0 && warm.excess > 0.0 && !(std::abs(found.excess) < closeEnough); };
  const auto flashAt = [&](double t) {
    found = FlashedAt(t);
    inPhases = true;
    // An end that stays again has its excess shrunk as much as the other end's fell.
    const auto shrink = [&](const Tried& replaced) {
      const double factor = 1.0 - found.excess / replaced.excess;
      return factor > 0.0 ? factor : 0.5;
    };
    if (found.excess < 0.0) {
      if (stays == 1) warm.excess *= shrink(cold);
      cold = coldFlash = found;
      stays = 1;
    } else {
      if (stays == -1) cold.excess *= shrink(warm);
      warm = warmFlash = found;
      stays = -1;
    }
  };
  const auto chord = [&] {
    const double t = cold.t - cold.excess * (warm.t - cold.t) / (warm.excess - cold.excess);
    return t > cold.t && t < warm.t ? t : (cold.t + warm.t) / 2.0;
  };
  for (int flashes = 1; open() && !(warm.t - cold.t < kResolution) && flashes <= kMaxFlashes; ++flashes) {
    flashAt(chord());
  }
  // Inside a band that the flash splits its property runs on, and a band can be so narrow that a thousandth of a kelvin
  // spans far more than the tolerance: CO2 with 1 % N2 at 1 bar, whose vapour fraction rises from 0.98 to 1 within 4 mK
  // of -87.75 C, takes up 2.4 kJ/kg and 0.013 kJ/(kg K) per mK there, and the states of values a trace apart lay up
  // to 0.3 kJ/kg apart. There the search goes on until the flash resolves the bracket. So it does where the chords
  // crept: next to the band's vapour end its property is so bent that they moved the warm end by a tenth of a
  // millikelvin a flash (CO2 with 0.5 % N2 at 3 bar), and the search gave up. Then the bracket is halved wherever a
  // chord has not halved it.
  // Where the flash steps between splits at single states, as the natural gas's at 13 to 20 bar does amid Soave's band,
  // such a search can spend the call's work before it resolves the step (284 of 52,866 of its states by (p, h) and
  // (p, s) were refused so): then the state is the one that the search had reached at a thousandth of a kelvin, as it
  // was before it went on, with the work of the further search not held against the call.
  const auto resolution = [&] { return Splits(cold) || Splits(warm) ? kSplitResolution : kResolution; };
  const Tried reached = found, reachedCold = cold, reachedWarm = warm;
  const Tried reachedColdFlash = coldFlash, reachedWarmFlash = warmFlash;
  const std::int64_t workBefore = FugacityWork;
  const bool resolved = Attempt([&] {
                          double before = kUnlimited;  // the bracket's width before the last flash
                          for (int flashes = 1; open() && !(warm.t - cold.t < resolution()); ++flashes) {
                            CheckStepCount("Too many iterations in VLE-Reversal", flashes, kMaxFurtherFlashes);
                            const double width = warm.t - cold.t;
                            flashAt(width > 0.5 * before ? (cold.t + warm.t) / 2.0 : chord());
                            before = width;
                          }
                          return true;
                        }).has_value();
  work_ = work_.Sparing(workBefore);
  if (!resolved) {
    // The state reached need not hold the value: the flash of methane 50, ethane 40, N2 10 at 6.5 bar steps by up to
    // 0.03 kJ/kg between splits at single states from -149.9 to -149.0 C. Where it misses by more than the tolerance
    // and the search had closed in on a step between two splits, both sides hold the value in their shares.
    const double tolerance = InverseOf(property_).tolerance * feed_.MW();
    if (!(std::abs(reached.excess) <= tolerance) && Splits(coldFlash) && Splits(warmFlash) && coldFlash.excess < 0.0 &&
        warmFlash.excess > 0.0) {
      const std::int64_t joinFrom = FugacityWork;
      if (JoinFlashes(coldFlash, warmFlash, true)) return Side::TwoPhases;
      work_ = work_.Sparing(joinFrom);
    }
    found = reached, cold = reachedCold, warm = reachedWarm;
    coldFlash = reachedColdFlash, warmFlash = reachedWarmFlash;
    inPhases = false;  // the phases are those of the state reached, flashed again below
  }
  // A flash without a value ends the search as well, and gives no state.
  if (std::isnan(found.excess)) CompositionError(CompositionFault::TemperatureOutOfRange, {found.t, p_});
  if (open()) {
    // Where the flash passes from the liquid straight to the gas, the value between theirs belongs to neither.
    if (coldFlash.xVapour == 0.0 && warmFlash.xVapour == 1.0) {
      JoinAcrossStep(warm.t);
      return Side::TwoPhases;
    }
    if ((Splits(coldFlash) || Splits(warmFlash)) && warm.t - cold.t < kSplitResolution) {
      JoinFlashes(coldFlash, warmFlash);
      return Side::TwoPhases;
    }
  }
  if (!inPhases) FlashedAt(found.t);
  return Side::TwoPhases;
}

/// Where the flash steps between two states that the search cannot part, as at the vapour end of its band from a split
/// with a trace of liquid to the gas (CO2 with 0.5 % N2 at 1 bar, by 0.006 kJ/kg), or where it starts to test the
/// liquid below the bubble point (the natural gas at 5 bar, by 0.06 kJ/kg), the state of a value between theirs holds
/// the phases of both side by side, in the shares that give the value, as the lever rule joins them. Either flash alone
/// would miss the value by up to the step. Where asked, they are joined only where the flashes at their temperatures
/// lie on either side of the value again. The two flashes end a search, and are not held against its work.
bool Reversal::JoinFlashes(const Tried& cold, const Tried& warm, bool onlyWhereTheyHoldIt) {
  constexpr double kNoPhase = 1e-15;  // kmol per kmol of the mixture
  TComposition warmVap = Vap_, warmLiq = Liq_;
  const FlashProperty atWarm = FlashInto(warm.t, warmVap, warmLiq);
  const Tried atCold = Excess(cold.t, FlashInto(cold.t, Vap_, Liq_));
  const double share = DivDbl(-atCold.excess, atWarm.value - given_ - atCold.excess);  // of the warm flash
  if (onlyWhereTheyHoldIt && !(share >= 0.0 && share <= 1.0)) return false;
  const double xCold = (1.0 - share) * atCold.xVapour, xWarm = share * atWarm.xVapour;
  const double lCold = (1.0 - share) * (1.0 - atCold.xVapour), lWarm = share * (1.0 - atWarm.xVapour);
  for (const int i : feed_.Present()) {
    Vap_[i] = xCold * Vap_[i] + xWarm * warmVap[i];
    Liq_[i] = lCold * Liq_[i] + lWarm * warmLiq[i];
  }
  if (xCold + xWarm > kNoPhase) Vap_.SelfNormalise();
  if (lCold + lWarm > kNoPhase) Liq_.SelfNormalise();
  result.t = cold.t;
  result.xVapour = xCold + xWarm;
  result.byLeverRule = true;
  return true;
}

/// Where the flash steps at t from its liquid to its gas with no split between them, as a fluid of nearly one compound
/// does next to the compound's critical point where it is the phase of less Gibbs energy: the state of a value between
/// theirs holds both side by side at t, in the shares of the lever rule, as a compound that boils. Either flash alone
/// would give another state, h off by up to the whole step (CO2 with 0.5 % N2 at 73.7 bar: 27 kJ/kg at 30.6 C).
void Reversal::JoinAcrossStep(double t) {
  const double liquid = AsPhase(MixPhase::Liquid, t), gas = AsPhase(MixPhase::Gas, t);
  CopyToBothPhases(feed_, Vap_, Liq_);
  result.t = t;
  result.xVapour = LimitToRange(0.0, 1.0, DivDbl(target_ - liquid, gas - liquid));
  result.byLeverRule = true;
}

/// The same where the flash at the cold end is not known, and may not be had: halves the way from `warm` towards
/// `coldest` until a flash lies below the value. A value within the resolution of `coldest` lies between the flash
/// there and the last one tried, as a liquid's just above the edge of the band in which the flash tests it: halving
/// alone found no flash below it, and refused it. Where the flash at that edge splits and lies above the value too, the
/// band reaches on, a band at a time, down to `farthest`.
Reversal::Side Reversal::SolveBelow(double coldest, Tried warm, double farthest) {
  Tried cold = warm;
  while (cold.excess > 0.0) {
    if (!(cold.t - coldest >= kResolution)) {
      const Tried atColdest = FlashedAt(coldest);
      const bool splits = atColdest.xVapour > 0.0 && atColdest.xVapour < 1.0;
      if (atColdest.excess > 0.0 && splits && coldest > farthest) {
        return SolveBelow(std::max(farthest, coldest - kTestedBand), atColdest, farthest);
      }
      return SolveOnFlashes(atColdest, cold);
    }
    warm = cold;
    cold = FlashedAt((coldest + warm.t) / 2.0);
  }
  return SolveOnFlashes(cold, warm);
}

/// A gas dissolved in a light liquid just above its critical temperature can split the liquid from several kelvin below
/// Soave's bubble point, while the liquid alone runs on above the split: a value placed on the liquid by that point, as
/// it lies under the liquid there, was found on the liquid alone at a temperature where the flash splits it, warmer,
/// and every property read at the state took the split (ethane with 10 % N2 at 9 bar: the state of -148.1 C came back
/// at -146.52 C, h 3.7 kJ/kg over). Only a liquid found within the bands below the bubble point in which the flash
/// tests it can lie so; the flash there is made for those alone.
bool Reversal::SoughtOnFlashesBelow(double tLiquid) {
  if (!tTestedFrom_ || !(tLiquid > *tTestedFrom_)) return false;
  const FlashProperty atLiquid = FlashAt(tLiquid);
  if (!Splits(atLiquid) || !(given_ < atLiquid.value)) return false;
  SolveBelow(*tTestedFrom_, Excess(tLiquid, atLiquid));
  return true;
}

/// The lever rule between the two saturation points is good to the width of the range. It stands when the refinement,
/// with Lee and Kesler's fugacities, finds no equilibrium between them.
void Reversal::SolveNarrowRange() {
  const double lever = result.xVapour;
  result.t = result.tBubble + lever * (result.tDew - result.tBubble);
  const auto refine = [&] {
    result.xVapour = lever;
    return RefineNarrowRange(result.t);
  };
  const auto between = [&](double t) { return t >= result.tBubble && t <= result.tDew; };
  const auto t = Attempt([&] { return SearchPastSuperheat(K_, refine, between); });
  if (t && between(*t)) {
    result.t = *t;
  } else {
    result.xVapour = lever;
    feed_.LVCompositions(dew_K_, Liq_, lever, Vap_);
  }
}

/// A secant on the temperature at which the phases of the lever rule are in equilibrium.
double Reversal::RefineNarrowRange(double start) {
  constexpr int kMaxSteps = 50;
  constexpr double kTolerance = 1e-6;
  double& x = result.xVapour;
  const auto residual = [&](double t) {
    const double liquid = AsPhase(MixPhase::Liquid, t);
    const double gas = AsPhase(MixPhase::Gas, t);
    // The lever rule depends on t alone, so the second pass at the latest is made with the final vapour fraction.
    const double lever = LinInterpol(target_, liquid, gas, 0.0, 1.0);
    const auto pass = [&] {
      feed_.DeterminekVec(Liq_, Vap_, p_, t, x, K_);
      return feed_.LVCompositions(K_, Liq_, x, Vap_);
    };
    const double sum = pass();
    return std::abs(std::exchange(x, lever) - lever) < kTolerance ? sum : pass();
  };

  const double range = result.tDew - result.tBubble;
  Secant secant(residual, start, start + 0.01);
  do {
    secant.StepTo(LimitToRange(secant.X() - 0.1 * range, secant.X() + 0.1 * range, secant.Proposal()), kTolerance);
  } while (!(std::abs(secant.F()) < kTolerance) && secant.Steps() <= kMaxSteps);
  GeneralRangeCheck("Too may iterations in VLE-Reversal function", secant.Steps(), 1, kMaxSteps);
  return secant.X();
}

/// Where a phase of one compound has the value: a secant on the mixture's property of that phase from t, with steps of
/// no more than `longestStep`, K.
double SecantOnPhaseOfOneCompound(TComposition& fluid, MixPhase phase, MixProperty property, Basis unit, double p,
                                  double value, double t, double longestStep) {
  const auto excess = [&](double at) { return fluid.FluidProp(phase, property, p, at, unit) - value; };
  return SecantOnOnePhase(excess, t, longestStep, "Too many iterations in VLE-Reversal");
}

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

/// The gas's own inverse knows nothing of where the value was placed above the gas, and below a compound's critical
/// temperature the gas's property need not rise with t: the inverse can end on another root there, or fail. Argon with
/// 1 % N2 at 40.25 bar, 8 K above its dew point and above argon's critical temperature, where the state was placed,
/// was found at -197.1 C (x 0, s 1.4 kJ/(kg K) low), and at 37.5 bar refused. The state is the gas above where the
/// value was placed, and where the inverse ends colder or fails, it is sought from there up on the gas alone, by regula
/// falsi (Illinois) to a hundredth of the inverse's tolerance.
double Reversal::GasAbovePlacing(const Inverse& inverse, Basis unit, double value) const {
  const auto byInverse = [&] { return (Vap_.*inverse.ofGas)(unit, p_, value); };
  // That inverse takes its last step along a chord that can span many kelvin, and next to the dew point, where the
  // gas bends, the step can be several times too long: argon with 1.5 % N2 at 41.55 bar, 0.33 K above its dew point,
  // was found 0.07 K colder, h 0.38 kJ/kg low (CO2 with 1 % N2 at 70 bar, 4.9 K above it, h 0.15 kJ/kg high). A
  // state that misses the value by more than the tolerance is sought on the gas alone as well (one that its compound's
  // line placed, on its side of that line below).
  const auto missed = [&](double t) {
    if (byItsCompound_ || !inverse.gasStopsOnStep) return false;
    const double tolerance = inverse.tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
    return !(std::abs(Vap_.FluidProp(MixPhase::Gas, property_, p_, t, unit) - value) <= tolerance);
  };
  if (!gasAbove_) {
    // The gas that the search on the flash ended on lies no colder than there, and the gas's own inverse, which runs
    // the gas on into the band below its vapour end, can end in the band, where every property read at the state
    // takes the flash's split: CO2 with 0.5 % N2 at 20 bar, found at -19.5035 C, came back at -19.5053 C (x 0.991, h
    // 2.6 kJ/kg low). Its last step can be too long there as well: CO2 with 1 % CH4 at 67.5 bar, 0.43 K above its
    // dew point, was found 0.025 K warmer, h 0.26 kJ/kg high.
    const double t = byInverse();
    if (!gasFlashed_ || ((!(t < *gasFlashed_) || !Splits(FlashAt(t))) && !missed(t))) return t;
    return GasFrom(*gasFlashed_, inverse, unit, value);
  }
  const auto found = Attempt(byInverse);
  if (found && !(*found < *gasAbove_) && !missed(*found)) return *found;
  return GasFrom(*gasAbove_, inverse, unit, value);
}

/// The temperature of the gas that has the value, on the gas alone from `low` up: `low` where the gas lies above the
/// value there already.
double Reversal::GasFrom(double low, const Inverse& inverse, Basis unit, double value) const {
  constexpr double kFirstStep = 1.0;  // K, doubled until the gas lies above the value
  constexpr int kMaxSteps = 60;
  const auto excess = [&](double t) { return Vap_.FluidProp(MixPhase::Gas, property_, p_, t, unit) - value; };
  double fLow = excess(low);
  if (!(fLow < 0.0)) return low;
  double high = low, fHigh = fLow;
  for (double step = kFirstStep; !(fHigh >= 0.0) && high < kMaxMixtureTemperature; step *= 2.0) {
    low = high, fLow = fHigh;
    high = std::min(kMaxMixtureTemperature, high + step);
    fHigh = excess(high);
  }
  // A step can land on the state itself, as the walk from the dew point does on a state taken 1 or 3 K above it: that
  // step was kept as the cold end of the bracket, with the excess zero there, and argon with 1 % N2 at 34 bar, 1 K
  // above its dew point, was refused by (p, s).
  if (fHigh == 0.0) return high;
  const double tolerance = 0.01 * inverse.tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
  const auto t =
      fLow < 0.0 && fHigh > 0.0 ? IllinoisRoot(excess, low, fLow, high, fHigh, tolerance, kMaxSteps) : std::nullopt;
  if (!t) CompositionError(CompositionFault::TemperatureOutOfRange, {low, p_});
  return *t;
}

/// A fluid that its compound's own line places in one phase is that phase, and is sought as the compound alone is: on
/// its phase, to a millionth of a kelvin, where the phase's own inverse leaves it off. That inverse stops within its
/// tolerance of the temperature, and next to the line that can lie across it, where the flash at (p, t), and so every
/// property read at the state, takes the other phase: CO2 with 1 ppm N2 at 22.13 bar, a gas 0.2 mK above CO2's line,
/// was found 1.5 mK under it and read as its liquid (x 0, s 1.07 kJ/(kg K) low, and a compressor fed there gave out
/// power). Where the gas is steep next to the line, its inverse can also end beyond its tolerance of the value
/// (propane with 1 ppm C2H6 at 32.2 bar 15 mK too warm, h 0.076 kJ/kg over). A state within the rounding of the line
/// is held on the phase's side of it, as the flash draws the line; h moves by a millionth of a kJ/kg.
double Reversal::OnItsSide(MixPhase phase, Basis unit, double value, double t) const {
  constexpr double kStepNearLine = 5.0;   // K
  constexpr double kLineRounding = 1e-9;  // K, the first step off the line
  constexpr double kFarthest = 1e-4;      // K, beyond which a state so placed cannot lie across the line
  if (!byItsCompound_) return t;
  const double x = phase == MixPhase::Gas ? 1.0 : 0.0;
  const auto onItsSide = [&](double at) { return PhaseOfItsCompound(feed_, p_, at) == x; };
  TComposition& fluid = phase == MixPhase::Gas ? Vap_ : Liq_;
  const double tolerance = InverseOf(property_).tolerance * (unit == Basis::PerKg ? 1.0 : feed_.MW());
  if (onItsSide(t) && std::abs(fluid.FluidProp(phase, property_, p_, t, unit) - value) <= tolerance) return t;
  t = SecantOnPhaseOfOneCompound(fluid, phase, property_, unit, p_, value, t, kStepNearLine);
  const double away = phase == MixPhase::Gas ? 1.0 : -1.0;
  for (double step = kLineRounding; !onItsSide(t) && step < kFarthest; step *= 2.0) t = result.tDew + away * step;
  if (!onItsSide(t)) CompositionError(CompositionFault::TemperatureOutOfRange, {t, p_});
  return t;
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
  Reversal::Side side = search.Solve();
  double tLiquid = 0.0;
  if (side == Reversal::Side::Liquid) {
    search.FormLiquid();
    const double tBubble = search.result.tBubble;
    tLiquid = search.OnItsSide(MixPhase::Liquid, unit, value, (Liq.*inverse.ofLiquid)(unit, p, value, tBubble).t);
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
