// Between its dew point and the melting line the property of a wet mixture is steep and strongly curved, and for nearly
// pure water almost a step. So the search first tries the chord over that range. A trial that has condensed most of
// the water is followed by stepping; any other by regula falsi and a refinement. Where the property is still a step at
// the resolution of the search, as across the two-phase band of water with a trace of gas, the temperature no longer
// fixes the state: it is made of the two flashes on either side of the step, by the lever rule.

#include "mixtures/state/temperature_search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/equilibrium/phase_property.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

/// Below this partial pressure of water, bar, a mixture is a gas.
constexpr double kDryGasPressure = 1e-4;
constexpr double kAllFuel = 0.9999;
/// This far above the boiling point of its water, K, a mixture is a gas whatever else it holds.
constexpr double kSurelySuperheated = 30.0;
/// A mixture with non-volatiles has no dew point; its search starts at this share of the boiling point in kelvin.
constexpr double kNonVolatileStart = 0.98;
/// From this water fraction up Newton's method is not safe.
constexpr double kWaterRich = 0.67;
/// Of water's critical pressure: from here up the water's saturation in a gas may end short of its partial pressure.
constexpr double kNearCriticalPressure = 0.98;
constexpr int kMaxPasses = 100;
constexpr int kMaxSteps = 1000;

class Search {
 public:
  Search(const SearchRules& rules, TComposition& mixture, Basis unit, double p, double y, const TemporaryPhases& split)
      : rules_(rules),
        mixture_(mixture),
        split_(split),
        unit_(unit),
        p_(p),
        progress_{y, unit == Basis::PerKg ? 1.0 : mixture.MW(), mixture.MW()} {}

  MixState Run();

 private:
  MixState Bracket();
  Trial Flash(double t) const { return FlashInto(split_, t); }
  Trial FlashInto(const TemporaryPhases& phases, double t) const;
  Trial AsGas(double t) const { return {t, (mixture_.*rules_.family.gas)(unit_, p_, t), 1.0}; }
  MixState Unsplit(const MixState& state) const;
  MixState AllVapour() const { return Unsplit({p_, (mixture_.*rules_.gasInverse)(unit_, p_, Target()), 1.0}); }
  double Target() const { return progress_.target; }
  double OnChord(const Trial& a, const Trial& b) const { return LinInterpol(Target(), a.y, b.y, a.t, b.t); }
  void MoveTo(double t) { progress_.previous = std::exchange(progress_.current, Flash(t)); }

  MixState BelowCriticalTemperature();
  MixState AboveDewPoint(const Trial& dew);
  double OnGasAlone(double t) const;
  Trial HottestCondensing() const;
  MixState BelowStart(const Trial& start, bool startIsDewPoint);
  Trial AtIceShare(double share) const;
  MixState OnMeltingLine(const Trial& frozen, const Trial& thawed);
  MixState BesideMeltingLine(const Trial& beside);
  MixState Between(const Trial& first, const Trial& second);
  double EvaporationWidth() const;
  void StepAcrossTarget(double step);
  void StepCoarsely(const Trial& first);
  bool ClosedInWithoutStep();
  void CloseInWithinBand();
  void CloseInOnLiquid();
  bool BothMostlyLiquid() const { return progress_.MostlyLiquid() && progress_.previous.MostlyLiquid(); }
  void RegulaFalsi(Trial first, Trial second);
  void Refine();
  void Newton();
  void StepFinely();
  Trial PreviousInto(const TemporaryPhases& phases) const;
  void JoinLastTwoFlashes();
  double InterpolatedVapourFraction() const;
  double MolarVapourFraction(const Trial& trial, const TComposition& Vap) const;
  double GasShare(const TComposition& phase) const;
  void ShareToTarget();

  const SearchRules& rules_;
  TComposition& mixture_;
  const TemporaryPhases& split_;
  const Basis unit_;
  const double p_;
  SearchProgress progress_;
  int steps_ = 0;
  double coldest_ = -kUnlimited;  ///< the ends of a bracket of the target, degrees Celsius
  double hottest_ = kUnlimited;
  bool byLeverRule_ = false;
};

Trial Search::FlashInto(const TemporaryPhases& phases, double t) const {
  MixState state{p_, t};
  const double y = (mixture_.*rules_.family.flashAndSum)(unit_, state, StateKey::Temperature, phases, kDefaultIceShare);
  return {t, y, state.xVapour, state.xIce};
}

/// For a state whose phases both have the composition of the mixture.
MixState Search::Unsplit(const MixState& state) const {
  CopyToBothPhases(mixture_, split_.Vap, split_.Liq);
  return state;
}

/// The cold end of the bracket may condense more than water where the result does not.
MixState Search::Run() {
  const MixState state = WithTrialsUnchecked([&] { return Bracket(); });
  RefuseOtherCondensatesFrom(split_.Vap, state.xVapour, p_, state.t);
  return state;
}

MixState Search::Bracket() {
  const double pWater = p_ * mixture_[id::kH2O];
  if (IsAllFuel(mixture_)) return Unsplit({p_, rules_.fuelInverse(unit_, p_, Target()), 1.0});
  if (pWater < kDryGasPressure) return AllVapour();
  if (mixture_.IsPureWater() && mixture_.GetxFuelkmol() == 0.0)
    return Unsplit((mixture_.*rules_.waterInverse)(unit_, p_, Target(), std::nullopt));

  // Under more steam than its critical pressure a mixture has no dew point.
  const bool supercritical = !(pWater < kWaterCriticalPressure);
  const double tBoil = supercritical ? kWaterCriticalTemperature : Compound(id::kH2O).TSat(pWater);
  if (std::string names; mixture_.ListNonVolatiles(names)) {
    return BelowStart(Flash(Celsius(kNonVolatileStart * Kelvin(tBoil))), false);
  }
  if (Target() > AsGas(tBoil + kSurelySuperheated).y) return AllVapour();
  if (supercritical) return BelowCriticalTemperature();
  PositionVector K;
  // Within 2 % of its critical pressure the water that saturates the gas may not reach its partial pressure,
  // and where no dew point is found the mixture is sought as above that pressure.
  const auto dewPoint = Attempt([&] { return mixture_.TDewBasic(p_, split_.Liq, K); });
  if (!dewPoint && pWater > kNearCriticalPressure * kWaterCriticalPressure) return BelowCriticalTemperature();
  const Trial dew = AsGas(dewPoint ? dewPoint->t : mixture_.TDewBasic(p_, split_.Liq, K).t);
  return Target() > dew.y ? AboveDewPoint(dew) : BelowStart(dew, true);
}

/// The flash may hold a mixture rich in water wet a little above the dew point that places the target: steam with 1 ppm
/// of N2 at 100 bar by 5e-4 K, where its band is so narrow that the vapour fraction of the flash falls from 1 to a
/// tenth within 1e-3 K, and the gas inverse, which ends on a step of 0.1 K, may itself end 1e-3 K off. A state of the
/// gas there that the flash holds wet would be split again by every property at its temperature, with a tenth of its
/// vapour. The flash's own vapour end, found in doubling steps from there, then places the target: below it the state
/// lies in the band, with nearly all vapour, and the search over the band finds it; above it the state is the gas's, on
/// the chord from that end.
MixState Search::AboveDewPoint(const Trial& dew) {
  constexpr double kNearDewPoint = 0.1;  // K
  constexpr double kFirstStep = 1e-4;    // K
  constexpr int kMaxDoublings = 20;
  MixState gas = AllVapour();
  gas.t = OnGasAlone(gas.t);
  if (!(mixture_[id::kH2O] >= kWaterRich && gas.t < dew.t + kNearDewPoint)) return gas;
  Trial vapourEnd = Flash(gas.t);
  if (!(vapourEnd.xVapour < 1.0)) return Unsplit(gas);
  double step = kFirstStep;
  for (int doubling = 0; vapourEnd.xVapour < 1.0; ++doubling, step *= 2.0) {
    CheckStepCount(rules_.limitMessage, doubling + 1, kMaxDoublings);
    vapourEnd = Flash(gas.t + step);
  }
  if (Target() < vapourEnd.y) return BelowStart(vapourEnd, true);
  return Unsplit({p_, OnChord(vapourEnd, AsGas(vapourEnd.t + step)), 1.0});
}

/// The gas inverse ends its secant on a step of 0.1 K and takes the chord's last step unchecked. Where the gas's
/// property bends sharply, as steam's does next to its dew point from 100 bar up, that end can miss the target by more
/// than a search of the mixture would: steam with 100 ppm of N2 at 190 bar, 1 K above its dew point, by 0.73 kJ/kg, so
/// that the state at the entropy of that state had another enthalpy. Such an end is sought again on the gas alone;
/// where that fails, the end stands.
double Search::OnGasAlone(double t) const {
  constexpr double kLongestStep = 1.0;  // K
  SearchProgress atGas = progress_;
  atGas.current = AsGas(t);
  if (!rules_.gasFallsShort(atGas)) return t;
  const auto excess = [&](double at) { return (mixture_.*rules_.family.gas)(unit_, p_, at) - Target(); };
  return Attempt([&] { return SecantOnOnePhase(excess, t, kLongestStep, rules_.limitMessage); }).value_or(t);
}

/// A mixture without a dew point is a gas from water's critical temperature up, and below that holds condensate, if
/// it has a state at all.
MixState Search::BelowCriticalTemperature() {
  if (Target() > AsGas(kWaterCriticalTemperature).y) return AllVapour();
  const Trial hottest = HottestCondensing();
  if (!(Target() <= hottest.y)) CompositionError(CompositionFault::TemperatureOutOfRange, {hottest.t, p_});
  return BelowStart(hottest, false);
}

/// Under more steam than its critical pressure the gas has no state colder than water's critical temperature, and a
/// mixture that holds condensate has one there only while its vapour's water stays under that pressure, up to some
/// temperature below the critical one. Its hottest flash with such a vapour is found by halving from the melting point
/// up; between it and the critical temperature the mixture has no state.
Trial Search::HottestCondensing() const {
  constexpr double kResolution = 1e-3;  // K
  constexpr int kMaxHalvings = 40;
  const auto hasState = [&](const Trial& trial) { return !(trial.t < ColdestGas(*split_.Vap, p_)); };
  Trial found = Flash(steam::tMelt(p_) + kBesideMeltingPoint);
  if (!hasState(found)) CompositionError(CompositionFault::TemperatureOutOfRange, {found.t, p_});
  double without = kWaterCriticalTemperature;
  for (int halving = 0; without - found.t > kResolution && halving < kMaxHalvings; ++halving) {
    const Trial trial = Flash(0.5 * (found.t + without));
    if (hasState(trial)) {
      found = trial;
    } else {
      without = trial.t;
    }
  }
  return found;
}

/// Places the target against the melting line, which gives the search its bracket.
MixState Search::BelowStart(const Trial& start, bool startIsDewPoint) {
  const auto secondEnd = [&](const Trial& usual) { return rules_.secondEnd ? Flash(*rules_.secondEnd) : usual; };
  const double tMelt = steam::tMelt(p_);
  const Trial thawed = Flash(tMelt + kBesideMeltingPoint);
  // A target that the thawed trial holds to the rounding of its flash is that trial's state: a chord from it to a trial
  // beside it would have no length.
  constexpr double kRounding = 1e-12;
  if (Target() > thawed.y + kRounding * std::max(1.0, std::abs(thawed.y))) return Between(start, secondEnd(thawed));

  Trial frozen = Flash(tMelt - kBesideMeltingPoint);
  if (Target() >= frozen.y) return OnMeltingLine(frozen, thawed);
  if (startIsDewPoint) frozen = {std::min(tMelt, start.t), std::min(frozen.y, start.y)};
  return Between(Flash(kColdestAqueousLiquid), secondEnd(frozen));
}

/// The flash on the melting line with the given share of the condensed water as ice.
Trial Search::AtIceShare(double share) const {
  MixState state{p_, steam::tMelt(p_)};
  const double y = (mixture_.*rules_.family.flashAndSum)(unit_, state, StateKey::MeltingLine, split_, share);
  return {state.t, y, state.xVapour, state.xIce};
}

/// On the melting line the share of the condensed water that is ice, not the temperature, fixes the state. The property
/// runs straight in that share where nothing dissolves in the water, and nearly so where the gases do, whose liquid
/// shrinks as it freezes: a secant from the chord between the trials beside the line finds the share of the target.
/// Those trials lie a hundredth of a kelvin off the line, whose sensible heat (up to 0.03 kJ/kg for wet syngas) the
/// line's own ends lack, and a target between an end and its trial is a state of the water or the ice alone, next to
/// the line. So is one that would leave less ice or water than the sums over the phases count: they step there by its
/// heat of fusion.
MixState Search::OnMeltingLine(const Trial& frozen, const Trial& thawed) {
  constexpr double kTolerance = 1e-6;   // of the property's rise across the line
  constexpr double kLeastPhase = 2e-6;  // of the mixture, twice what the sums leave out
  constexpr int kMaxPasses = 10;
  const auto onLine = [](const Trial& trial) {
    return trial.xIce > kLeastPhase && 1.0 - trial.xVapour - trial.xIce > kLeastPhase;
  };
  const double rise = thawed.y - frozen.y;
  double share = LinInterpol(Target(), frozen.y, thawed.y, 1.0, 0.0);
  double slope = -rise;
  const std::optional<Trial> first =
      share > 0.0 && share < 1.0 ? Attempt([&] { return AtIceShare(share); }) : std::nullopt;
  if (!first) return BesideMeltingLine(share > 0.5 ? frozen : thawed);
  Trial found = *first;
  for (int pass = 0;
       !(onLine(found) && std::abs(found.y - Target()) < kTolerance * std::abs(rise)) && pass < kMaxPasses; ++pass) {
    const double next = share + DivDbl(Target() - found.y, slope);
    // All the ice of the condensate leaves a liquid of the gases dissolved in it alone, which has no state.
    const std::optional<Trial> trial =
        next > 0.0 && next < 1.0 ? Attempt([&] { return AtIceShare(next); }) : std::nullopt;
    if (!trial || !onLine(*trial)) return BesideMeltingLine(next > share ? frozen : thawed);
    if (trial->y != found.y) slope = (trial->y - found.y) / (next - share);
    share = next;
    found = *trial;
  }
  if (!onLine(found)) return BesideMeltingLine(share > 0.5 ? frozen : thawed);
  return {p_, found.t, found.xVapour, found.xIce};
}

/// A target between the line and the trial beside it: the condensate is all water or all ice, and the property runs
/// straight in the temperature from the edge of the melting band, where the flash leaves the line, to that trial. In
/// the band's width itself, 2e-4 K, the edge's state is taken.
MixState Search::BesideMeltingLine(const Trial& beside) {
  const double tMelt = steam::tMelt(p_);
  const Trial edge = Flash(beside.t > tMelt ? tMelt + 2.0 * kMeltingBand : tMelt - 2.0 * kMeltingBand);
  const double t = LimitToRange(std::min(edge.t, beside.t), std::max(edge.t, beside.t), OnChord(edge, beside));
  const Trial found = Flash(t);
  return {p_, found.t, found.xVapour, found.xIce};
}

MixState Search::Between(const Trial& first, const Trial& second) {
  if ((first.y - Target()) * (second.y - Target()) <= 0.0) {
    coldest_ = std::min(first.t, second.t);
    hottest_ = std::max(first.t, second.t);
  }
  progress_.current = Flash(OnChord(first, second));
  if (std::abs(progress_.current.y - first.y) > EvaporationWidth()) {
    StepCoarsely(first);
  } else {
    RegulaFalsi(first, second);
    if (progress_.Miss() != 0.0) Refine();
  }
  return {p_, progress_.current.t, progress_.current.xVapour, progress_.current.xIce, byLeverRule_};
}

/// The step of water's property across its boiling point at p, which narrows to nothing at its critical pressure; above
/// that water does not boil, and any wet mixture is stepped through as one just below it is.
double Search::EvaporationWidth() const {
  if (!(p_ < kWaterCriticalPressure)) return 0.0;
  const TCompound& water = Compound(id::kH2O);
  const double steam = (water.*rules_.saturatedSteam)(Basis::PerKg, p_).value;
  const double liquid = (water.*rules_.saturatedWater)(Basis::PerKg, p_).value;
  return rules_.widthFactor * (steam - liquid) * progress_.scale;
}

/// A step beyond a bracket at whose ends the property lies on either side of the target can reach a state that the
/// mixture's compounds do not have, as liquid methane below its critical temperature; where its flash fails, the step
/// ends at the bracket instead.
void Search::StepAcrossTarget(double step) {
  do {
    CheckStepCount(rules_.limitMessage, ++steps_, kMaxSteps);
    const double t = progress_.current.t + step;
    const std::optional<Trial> trial = Attempt([&] { return Flash(t); });
    progress_.previous = std::exchange(progress_.current, trial ? *trial : Flash(LimitToRange(coldest_, hottest_, t)));
  } while (!progress_.Crossed());
}

/// Walks from the first end towards the trial on the chord, over and over in thirds of the step that crossed. Where
/// the steps reach the resolution without a hit, the property either steps there, and the last two flashes make up the
/// state, or it is a liquid's, steeper than the hit's tolerance over the resolution but without a step, and their chord
/// gives it.
void Search::StepCoarsely(const Trial& first) {
  double step = progress_.current.t - first.t;
  progress_.previous = first;
  do {
    step /= 3.0;
    progress_.current = progress_.previous;
    StepAcrossTarget(step);
    if (rules_.coarseHit(progress_)) {
      CloseInOnLiquid();
      if (!ClosedInWithoutStep()) CloseInWithinBand();
      return;
    }
  } while (progress_.LastStep() >= rules_.coarseResolution);
  if (!rules_.jumps(progress_) && BothMostlyLiquid()) return CloseInOnLiquid();
  if (!ClosedInWithoutStep()) JoinLastTwoFlashes();
}

/// The tolerances of the coarse steps are made for nearly pure water, whose property steps across its boiling point.
/// A mixture that is not rich in water has no such step. It is stepped coarsely where the target lies far below its
/// dew point against water's evaporation, which narrows towards water's critical pressure and beyond it is nothing, and
/// from where the steps end Newton's method closes in on the target as it does after regula falsi. Flue gas that holds
/// condensate at 260 bar and 40 C ended 0.1 kJ/kg off, CO2 with as much water at 150 bar 0.09; hydrogen with a trace
/// of water that freezes out, whose enthalpy rises by more over the steps' resolution than a step is taken to be, was
/// made up of two flashes 0.01 K apart.
bool Search::ClosedInWithoutStep() {
  if (!(mixture_[id::kH2O] < kWaterRich) || !rules_.fallsShort(progress_)) return false;
  Newton();
  return true;
}

/// A mixture rich in water but for a share of gas, as steam with 1 % CO2, condenses most of its vapour within a band
/// of its own, a tenth of it within 0.03 to 0.1 K of its dew point, where its property is steep but runs without a
/// step, and the coarse hit lies anywhere within its tolerance of the target. So does the entropy where its search
/// ends on a step of the temperature: a step of 0.001 K, or Newton's of 0.01 K in a mixture that condenses its water
/// over kelvins, leaves it up to some 1e-4 kJ/(kg K) off, which is more than 0.01 kJ/kg as T ds, and an isentrope
/// that far off its inlet's entropy. The last two trials enclose the target, or else a trial twice as far along their
/// chord as the target is taken to lie does, and regula falsi between them closes in on it, the end that stays halved
/// in its distance from the target so that the curvature does not hold it back (Illinois). Where the property of steam
/// with a trace of gas is all but a step within the bracket, a trial on the chord may come out beyond its ends; the
/// search then keeps the closest trial, whose phases a flash at its temperature gives again where later trials have
/// taken their place.
void Search::CloseInWithinBand() {
  constexpr int kMaxChords = 30;
  if (!rules_.closesInWithinBand(progress_)) return;
  Trial a = progress_.previous, b = progress_.current;
  bool phasesOfClosest = true;
  if (!progress_.Crossed()) {
    const double beyond = b.t + 2.0 * DivDbl((Target() - b.y) * (b.t - a.t), b.y - a.y);
    const std::optional<Trial> across = std::isfinite(beyond) ? Attempt([&] { return Flash(beyond); }) : std::nullopt;
    phasesOfClosest = across && std::abs(across->y - Target()) < progress_.Miss();
    if (phasesOfClosest) progress_.previous = std::exchange(progress_.current, *across);
    if (!across || (across->y - Target()) * (b.y - Target()) > 0.0) {
      if (!phasesOfClosest) progress_.current = Flash(progress_.current.t);
      return;
    }
    a = *across;
  }
  double ya = a.y - Target(), yb = b.y - Target();  // the ends' misses, a retained end's halved
  for (int chord = 0; chord < kMaxChords && rules_.closesInWithinBand(progress_); ++chord) {
    const Trial trial = Flash(a.t + ya * (b.t - a.t) / (ya - yb));
    phasesOfClosest = false;
    if (!(std::min(a.y, b.y) < trial.y && trial.y < std::max(a.y, b.y))) break;
    const double miss = trial.y - Target();
    if (std::abs(miss) < progress_.Miss()) {
      progress_.previous = std::exchange(progress_.current, trial);
      phasesOfClosest = true;
    }
    if ((miss < 0.0) == (ya < 0.0)) {
      a = trial, ya = miss, yb /= 2.0;
    } else {
      b = trial, yb = miss, ya /= 2.0;
    }
  }
  if (!phasesOfClosest) progress_.current = Flash(progress_.current.t);
}

/// A hit of the coarse steps may lie anywhere within their tolerance of the target: in a liquid, up to a fortieth of a
/// kelvin off. Between two mostly liquid trials that enclose the target the property runs straight, and a trial on
/// their chord comes closer. So it does in both phases of a solution that takes up much ammonia or HCl, which boils
/// over many kelvin: its entropy at an enthalpy, and so an isentrope, then takes nothing of that tolerance along.
void Search::CloseInOnLiquid() {
  if (!(BothMostlyLiquid() || DissolvesStrongly(mixture_))) return;
  const Trial onChord = Flash(OnChord(progress_.previous, progress_.current));
  if (std::abs(onChord.y - Target()) < progress_.Miss()) progress_.previous = std::exchange(progress_.current, onChord);
}

void Search::RegulaFalsi(Trial first, Trial second) {
  while (progress_.Miss() != 0.0) {
    ++progress_.passes;
    ((progress_.current.y - Target()) * (second.y - Target()) < 0.0 ? first : second) = progress_.current;
    MoveTo(OnChord(first, second));
    if (rules_.regulaFalsiDone(progress_) || progress_.passes > kMaxPasses) return;
  }
}

void Search::Refine() {
  if (!(mixture_[id::kH2O] < kWaterRich)) return StepFinely();
  Newton();
  CloseInWithinBand();
}

void Search::Newton() {
  const StepLimits limits = progress_.MostlyLiquid() ? rules_.stepsInLiquid : rules_.stepsInVapour;
  double slope = rules_.newtonSlope(progress_, p_, true);
  do {
    ++progress_.passes;
    const double t = progress_.current.t;
    MoveTo(LimitToRange(t - limits.down, t + limits.up, t + (Target() - progress_.current.y) * slope));
    if (rules_.newtonDone(progress_)) return;
    slope = rules_.newtonSlope(progress_, p_, false);
  } while (progress_.passes <= kMaxPasses);
  if (!rules_.acceptable(progress_)) GeneralIntRangeCheck(rules_.limitMessage, progress_.passes, 1, kMaxPasses);
}

/// Crosses the target back and forth, from 5 K a step down to the resolution.
void Search::StepFinely() {
  double step = 25.0;
  do {
    step /= 5.0;
    StepAcrossTarget(progress_.current.y < Target() ? step : -step);
  } while (progress_.LastStep() >= rules_.fineResolution);
  if (rules_.jumps(progress_)) return JoinLastTwoFlashes();
  CloseInWithinBand();
}

double Search::InterpolatedVapourFraction() const {
  const Trial& before = progress_.previous;
  const Trial& after = progress_.current;
  return LinInterpol(Target(), before.y, after.y, before.xVapour, after.xVapour);
}

double Search::MolarVapourFraction(const Trial& trial, const TComposition& Vap) const {
  return unit_ == Basis::PerKg ? trial.xVapour * mixture_.MW() / Vap.MW() : trial.xVapour;
}

/// The kmol of gas in a kmol of a phase over those in a kmol of the mixture. A fuel is spread over both phases by
/// mass, so a phase of another molar mass holds another molar share of it.
double Search::GasShare(const TComposition& phase) const {
  return DivDbl(1.0 - phase.GetxFuelkmol(), 1.0 - mixture_.GetxFuelkmol());
}

/// The trial before the last, with its phases, which the last flash has overwritten: a mixture in one phase is both,
/// otherwise a new flash at its temperature gives them. That need not quite give the trial again, as a flash may start
/// from what the one before it left.
Trial Search::PreviousInto(const TemporaryPhases& phases) const {
  const Trial& previous = progress_.previous;
  if (previous.xIce != 0.0 || (previous.xVapour != 0.0 && previous.xVapour != 1.0)) {
    return FlashInto(phases, previous.t);
  }
  CopyToBothPhases(mixture_, *phases.Vap, *phases.Liq);
  return previous;
}

/// The last two flashes enclose the target, and both are states of the mixture: in the shares that give the target
/// they make up a state at the temperature of the last, which holds the mixture's amounts in their phases joined. So a
/// trace of gas spreads over all the vapour, of which a flash inside a narrow band leaves far too little.
void Search::JoinLastTwoFlashes() {
  constexpr double kNoPhase = 1e-15;  // kmol per kmol of the mixture
  byLeverRule_ = true;
  Trial& b = progress_.current;  // whose phases `split_` still holds
  const TemporaryPhases other(mixture_);
  // A mixture that carries a fuel shares it out over its phases by mass, apart from their fractions, which are those
  // of its gas: the amounts joined are those of the gas. Ice holds none of the fuel, and there, as where a new flash
  // at the trial before no longer encloses the target, the last flash's phases take the share.
  std::optional<Trial> a;
  if (mixture_.GetxFuelkmol() == 0.0 || (progress_.previous.xIce == 0.0 && b.xIce == 0.0)) a = PreviousInto(other);
  if (!a || (a->y - Target()) * (b.y - Target()) > 0.0) {
    b.xVapour = InterpolatedVapourFraction();
    return ShareToTarget();
  }
  const double share = DivDbl(b.y - Target(), b.y - a->y);  // of a
  const double xa = MolarVapourFraction(*a, *other.Vap), xb = MolarVapourFraction(b, *split_.Vap);
  // kmol of each phase's gas per kmol of the mixture's gas
  const double vapourA = share * xa * GasShare(*other.Vap);
  const double vapourB = (1.0 - share) * xb * GasShare(*split_.Vap);
  const double liquidA = share * std::max(0.0, 1.0 - xa - a->xIce) * GasShare(*other.Liq);
  const double liquidB = (1.0 - share) * std::max(0.0, 1.0 - xb - b.xIce) * GasShare(*split_.Liq);
  PositionVector vapour, liquid;
  double vapourSum = 0.0, liquidSum = 0.0;
  for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
    vapour[i] = vapourA * (*other.Vap)[i] + vapourB * (*split_.Vap)[i];
    liquid[i] = liquidA * (*other.Liq)[i] + liquidB * (*split_.Liq)[i];
    vapourSum += vapour[i];
    liquidSum += liquid[i];
  }
  const auto join = [](TComposition& phase, const PositionVector& amounts, double sum) {
    if (!(sum > kNoPhase)) return;
    phase.Fractions = amounts;
    phase.SelfNormalise();
  };
  join(*split_.Vap, vapour, vapourSum);
  join(*split_.Liq, liquid, liquidSum);
  const double xJoined = DivDbl(vapourSum, GasShare(*split_.Vap));  // kmol of vapour per kmol of the mixture
  b.xVapour = unit_ == Basis::PerKg ? xJoined * split_.Vap->MW() / mixture_.MW() : xJoined;
  b.xIce = share * a->xIce + (1.0 - share) * b.xIce;
  ShareToTarget();
}

/// The phases so joined hold the target to within the curvature of their properties in their compositions. The sum
/// over them is linear in the vapour fraction, and one chord gives the share at which they hold it exactly, as water
/// alone holds it at its boiling point. Next to the vapour end of the band of steam with a trace of gas the last flash
/// can lie colder than the target's state by a ten-thousandth of a kelvin, which costs the vapour up to 0.006 kJ/kg at
/// 170 bar: no share holds the target there, and the phases are taken at the temperature of the flash before, where a
/// share comes closer. The sum leaves out a phase of less than a millionth of the mixture, and so steps by that share
/// of the phase's property, 0.0017 kJ/kg of the water at 170 bar: where the chord lands beyond that step, regula
/// falsi between the share and the end of its side finds the share that holds the target.
void Search::ShareToTarget() {
  constexpr double kOnChord = 1e-9;  // of the target, or of one unit per kg: the rounding of the sums
  constexpr int kMaxChords = 60;
  constexpr double kNearEnd = 1e-4;  // of the mixture: the sums leave out only phases far smaller
  Trial& found = progress_.current;
  const double most = 1.0 - found.xIce;
  const auto sumAt = [&](double t, double x) {
    return rules_.family.phaseSum(*split_.Vap, *split_.Liq, {p_, t, x, found.xIce}, unit_);
  };
  const auto fromJoined = [&](double t) -> std::optional<double> {
    const double x0 = found.xVapour, y0 = sumAt(t, x0);
    const double x1 = x0 < 0.5 ? x0 + 0.5 : x0 - 0.5, y1 = sumAt(t, x1);
    if (!(std::abs(y1 - y0) > 0.0)) return std::nullopt;
    return x0 + (Target() - y0) * (x1 - x0) / (y1 - y0);
  };
  const auto beyond = [&](double x) { return std::abs(x - LimitToRange(0.0, most, x)); };

  std::optional<double> share = fromJoined(found.t);
  if (!share) return;
  if (beyond(*share) > 0.0) {
    if (const std::optional<double> before = fromJoined(progress_.previous.t);
        before && beyond(*before) < beyond(*share)) {
      found.t = progress_.previous.t;
      share = before;
    }
  }
  double x = found.xVapour = LimitToRange(0.0, most, *share);
  if (x > kNearEnd && x < most - kNearEnd) return;
  const auto miss = [&](double at) { return sumAt(found.t, at) - Target(); };
  double fx = miss(x);
  const double tolerance = kOnChord * std::max(std::abs(Target()), progress_.scale);
  if (!(std::abs(fx) > tolerance)) return;
  // The sums rise with the vapour fraction.
  double end = fx < 0.0 ? most : 0.0, fEnd = miss(end);
  if ((fx < 0.0) == (fEnd < 0.0)) return;
  double best = x, fBest = fx;
  for (int chord = 0; chord < kMaxChords && std::abs(fBest) > tolerance; ++chord) {
    const double next = x + fx * (end - x) / (fx - fEnd);
    const double fNext = miss(next);
    if (std::abs(fNext) < std::abs(fBest)) best = next, fBest = fNext;
    // Illinois: the end that stays is halved in its miss.
    if ((fNext < 0.0) == (fx < 0.0)) {
      x = next, fx = fNext, fEnd /= 2.0;
    } else {
      end = next, fEnd = fNext, fx /= 2.0;
    }
  }
  found.xVapour = best;
}

}  // namespace

bool IsAllFuel(const TComposition& mixture) { return mixture.GetxFuelkg() > kAllFuel; }

MixState SearchTemperature(const SearchRules& rules, TComposition& mixture, Basis unit, double p, double y,
                           const TemporaryPhases& split) {
  return Search(rules, mixture, unit, p, y, split).Run();
}

}  // namespace kalvor
