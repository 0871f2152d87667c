// The temperature of a compound from its pressure and its enthalpy, entropy or volume.
#include <initializer_list>
#include <optional>
#include <utility>

#include "compounds/compound.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/properties/state_found.h"
#include "compounds/secant.h"
#include "foundation/interpolation.h"
#include "foundation/units.h"

namespace kalvor {

KALVOR_UNIT("COMPLIB0");

namespace {

constexpr int kMaxSteps = 200;
constexpr double kLargestStep = 10.0;       // K
constexpr double kNarrowestBracket = 0.01;  // K
// Where the searches along an isobar stop. Per kg the entropy's would leave the enthalpy of a hot gas, T ds, a tenth
// of a kJ/kg off.
constexpr double kEnthalpyTolerance = 0.01;   // kJ/kg
constexpr double kEntropyTolerance = 1.0e-4;  // kJ/(kmol K)

/// The operations of one property on either side of the saturation line and between.
struct SideOperations {
  double (TGenCompound::*liquid)(Basis, double p, double t) const;
  WithTemperature (TGenCompound::*twoPhase)(Basis, double p, double x) const;
  double (TGenCompound::*gas)(Basis, double p, double t) const;
};

using C = TGenCompound;
constexpr SideOperations kGibbsSides = {&C::Gptl, &C::Gpx, &C::Gptg};
constexpr SideOperations kEnthalpySides = {&C::Hptl, &C::Hpx, &C::Hptg};
constexpr SideOperations kEntropySides = {&C::Sptl, &C::Spx, &C::Sptg};
constexpr SideOperations kVolumeSides = {&C::Vptl, &C::Vpx, &C::Vptg};

/// The property of the liquid, the two phases or the gas at (p, t), as x chooses. A side is read at p itself, as the
/// (p, t) operations read it, so that the state an inverse finds gives its own value back. The (p, t, x) operations
/// take each side one pressure shift further in, which would leave a gas up to 0.35 K off its own temperature.
double ByQuality(const TCompound& c, const SideOperations& sides, Basis basis, double p, double t, double x) {
  if (x < kDriestLiquid) return (c.*sides.liquid)(basis, p, t);
  if (x <= kWettestGas) return (c.*sides.twoPhase)(basis, p, x).value;
  return (c.*sides.gas)(basis, p, t);
}

/// The operations of the property that is given.
struct GivenProperty {
  SideOperations sides;
  /// Also where the liquid's volume recurs, which the isobar's search may pass on its way.
  WithQuality (TCompound::*stable)(Basis, double p, double t) const;
  WithTemperature (TGenCompound::*saturatedLiquid)(Basis, double p) const;
  WithTemperature (TGenCompound::*saturatedGas)(Basis, double p) const;
  CompoundError outOfBounds;
  ExtraOutput slot;
};

constexpr GivenProperty kEnthalpy = {
    kEnthalpySides, &C::Hpt, &C::HpSatl, &C::HpSatg, CompoundError::EnthalpyOutOfBounds, ExtraOutput::H};
constexpr GivenProperty kEntropy = {kEntropySides, &C::Spt, &C::SpSatl, &C::SpSatg, CompoundError::EntropyOutOfBounds,
                                    ExtraOutput::S};
constexpr GivenProperty kVolume = {kVolumeSides, &TCompound::VptAnywhere,          &C::VpSatl,
                                   &C::VpSatg,   CompoundError::VolumeOutOfBounds, ExtraOutput::V};

/// Whether the ends of the compound's solver range at p hold a liquid and a gas.
struct IsobarEnds {
  bool hasLiquid, hasGas;
};

IsobarEnds EndsOfIsobar(const TCompound& c, double p) {
  // Hydrogen, or nitrogen in a vacuum, is a gas even at the cold end; sulphur under pressure a liquid at the hot end.
  return {c.DetRegionA(kIntoLiquid * p, c.SolverTMin).Admits(FluidSide::Liquid),
          c.DetRegionA(p, c.SolverTMax).Admits(FluidSide::Gas)};
}

/// Whether p lies below the vapour pressure that the compound's equation gives at Tc. That of some refrigerants lies a
/// little below their critical pressure (ammonia's by 0.2 %): from there up to pc no temperature boils, and the (p, t)
/// functions take the liquid up to Tc and the fluid beyond, as they do above pc.
bool BelowVapourPressureAtTc(const TCompound& c, double p) {
  constexpr double kClearOfPc = 0.99;
  return p < kClearOfPc * c.GetpCrit() || p <= c.pSat(Celsius(c.GetTCrit()));
}

/// Whether p lies near pc, on an isobar along which the compound's equation may still boil beyond Tc. Some
/// refrigerants' equations have their own critical point a little beyond the listed one, where their vapour pressure at
/// Tc lies below pc: ammonia's 0.1 K above Tc, near 113.59 bar; R152a's 0.2 % above pc.
bool EquationMayBoilBeyondTc(const TCompound& c, double p) {
  constexpr double kClearBelowPc = 0.99, kClearAbovePc = 1.01;
  const double pc = c.GetpCrit();
  return p > kClearBelowPc * pc && p < kClearAbovePc * pc && c.pSat(Celsius(c.GetTCrit())) < pc;
}

/// Whether p lies just above pc, where the liquid passes into the gas at Tc across a band that narrows to nothing at
/// pc: 0.3 microkelvin wide a billionth of pc above it, where a bracket of a microkelvin across the band missed the
/// entropy's state by up to 15 kJ/kg in h.
bool PassesTcAcrossNarrowBand(const TCompound& c, double p) {
  const double pc = c.GetpCrit();
  return c.SidesFadeAbovePc() && p > pc && p < (1.0 + kSideFadeNarrowing) * pc;
}

/// The liquid and the gas at the saturation temperature can be one root only this near pc: measured from 0.9987 pc
/// (R134a, R123), and on no isobar from 0.99 pc up to there, of any fluid.
constexpr double kSidesMayMeetAbove = 0.998;  // of pc

bool IsobarBoils(const TCompound& c, double p, IsobarEnds ends) {
  return ends.hasLiquid && ends.hasGas && p <= c.GetpCrit() && BelowVapourPressureAtTc(c, p);
}

/// A temperature with the given property's value there.
struct Point {
  double t, y;
};

/// The isobar on which the temperature is sought where the given property has the value y.
class Isobar {
 public:
  /// Raises unless y lies between its values at the two ends of the compound's solver range.
  Isobar(const TCompound& compound, const GivenProperty& property, Basis basis, double p, double y)
      : c_(compound), property_(property), basis_(basis), p_(p), y_(y) {
    c_.CheckPressure(p);
    const auto [hasLiquid, hasGas] = EndsOfIsobar(c_, p);
    const double tMin = c_.SolverTMin;
    cold_ = hasLiquid ? ColdestLiquid() : Point{tMin, (c_.*property.sides.gas)(basis, p, tMin)};
    const auto hotAt = [&](double t) {
      return Point{t, (c_.*(hasGas ? property.sides.gas : property.sides.liquid))(basis, p, t)};
    };
    hot_ = hotAt(c_.SolverTMax);
    // A state hotter than the solver's range may still lie within the compound's own.
    if (y > hot_.y && c_.tHigh > c_.SolverTMax) hot_ = hotAt(c_.tHigh);
    c_.CheckBounds(property.outOfBounds, y, cold_.y, hot_.y);
    boils_ = IsobarBoils(c_, p, {hasLiquid, hasGas});
    // Above the vapour pressure at Tc such an equation still boils a little beyond Tc, where the root of its gas
    // appears: ammonia's enthalpy at 113.5 bar steps by 37 kJ/kg at 132.303 C, R152a's at 1.001 pc by 14. A value
    // inside that step belongs to two phases, which the isobar, taken as one above pc, does not have. Just above pc
    // a band too narrow for the bracket is one too.
    refusesJumps_ =
        !boils_ && hasLiquid && hasGas && (EquationMayBoilBeyondTc(c_, p) || PassesTcAcrossNarrowBand(c_, p));
  }

  /// Whether the isobar crosses the saturation line.
  bool Boils() const { return boils_; }

  /// What sets the searches for enthalpy and for entropy apart.
  struct CaloricRules {
    double tolerance;
    double nearSaturation;  ///< a trial this close to saturation ends the walk, K
    double noLatentPart;    ///< saturated values closer than this count as equal
    double wetMargin;       ///< a vapour fraction this far outside [0, 1] still counts as saturated
  };

  /// Walks from saturation into the liquid or the gas, along chords from the side's state at the saturation
  /// temperature while that is near and along secants beyond. That state, and not the saturated one, which is read a
  /// little further out, starts the chords: they would otherwise aim at the side's values near saturation from off its
  /// curve and be thrown past the saturation temperature.
  WithQuality WalkCaloric(const CaloricRules& rules) const {
    Saturation saturation = Saturate(rules.noLatentPart);
    if (std::abs(saturation.x - saturation.unlimitedX) <= rules.wetMargin) {
      const SidesAtSaturation sides = ReadSidesAtSaturation(saturation, rules.tolerance);
      if (sides.oneRoot) return AlongTheOneRoot(saturation, sides.near, rules.tolerance);
      if (!sides.side) return Wet(saturation);
      saturation = *sides.side;
    }
    const double x = saturation.x;
    const Point start = At(saturation.start.t, x);

    double slope = Slope(start, x > 0.5 ? hot_ : cold_);
    Point last = start;
    for (int step = 1; step <= kMaxSteps; ++step) {
      // A trial stays within the compound's range, beyond which the (p, t) functions refuse: a step may overshoot a
      // value next to either end.
      const double change = LimitToRange(-kLargestStep, kLargestStep, DivDbl(y_ - last.y, slope));
      const Point next = At(LimitToRange(c_.tLow, c_.tHigh, last.t + change), x);
      const double distance = std::abs(next.t - start.t);
      if (std::abs(y_ - next.y) < rules.tolerance) return {next.t, x};
      if (distance < rules.nearSaturation) return {NarrowNextToSaturation(start, last, next, x, rules.tolerance), x};
      slope = Slope(distance > kLargestStep ? last : start, next);
      last = next;
    }
    return BisectPhase(saturation, rules.tolerance);
  }

  /// Walks from saturation along secants, the first of them that of a fluid whose volume is proportional to T.
  WithQuality WalkVolume(double tolerance) const {
    const Saturation saturation = Saturate(0.0);
    const double x = saturation.x;
    const Point start = saturation.start;
    if (x == saturation.unlimitedX) return {start.t, x};

    const double farEnd = x > 0.5 ? hot_.t : cold_.t;
    double slope = DivDbl(start.y, Kelvin(start.t));
    Point last = start;
    for (int step = 1; step <= kMaxSteps; ++step) {
      const double freeT = last.t + LimitToRange(-kLargestStep, kLargestStep, DivDbl(y_ - last.y, slope));
      const double t = LimitToRange(start.t, farEnd, freeT);
      // A volume between the saturated one and that of the single phase at the same temperature holds the walk there.
      if (std::abs(y_ - last.y) < tolerance || (t == last.t && t == start.t)) return {t, x};
      const Point next = At(t, x);
      slope = Slope(last, next);
      last = next;
    }
    return BisectPhase(saturation, tolerance);
  }

  /// Halves the whole range, in the phase that is stable.
  WithQuality BisectRange(double tolerance) const {
    const double t =
        Bisect(cold_, hot_, tolerance, [&](double trial) { return (c_.*property_.stable)(basis_, p_, trial).value; });
    return {t, c_.DetRegionA(p_, t).IsLiquid() ? 0.0 : 1.0};
  }

  /// Fills ExtraOutputs for the state found and hands that state on.
  WithQuality Publish(WithQuality found, ExtraOutput first, ExtraOutput second) const {
    PublishExtraOutputs(property_.slot, found.value, first, second, [&](ExtraOutput selector) {
      const PropertyAtState property = selector == ExtraOutput::G   ? PropertyAtState::Gibbs
                                       : selector == ExtraOutput::H ? PropertyAtState::Enthalpy
                                       : selector == ExtraOutput::S ? PropertyAtState::Entropy
                                                                    : PropertyAtState::Volume;
      return AtStateFound(c_, property, basis_, p_, found, boils_);
    });
    return found;
  }

 private:
  struct Saturation {
    double unlimitedX;  ///< by the lever rule
    double x;           ///< within [0, 1]
    Point start;        ///< the saturated state on the side of y
    double latent;      ///< the gas's saturated value less the liquid's
  };

  /// The liquid at the cold end of the solver range. For a heavy compound that is far below the range of the Lee-Kesler
  /// equation, which there may have no root or a meaningless one; the end of the equation's range then stands in.
  Point ColdestLiquid() const {
    constexpr double kLowestSoundTr = 0.3;
    const auto liquidAt = [&](double t) { return Point{t, (c_.*property_.sides.liquid)(basis_, p_, t)}; };
    const double tSound = Celsius(kLowestSoundTr * c_.GetTCrit());
    if (tSound <= c_.SolverTMin) return liquidAt(c_.SolverTMin);
    try {
      const Point coldest = liquidAt(c_.SolverTMin);
      if (coldest.y <= y_) return coldest;
    } catch (const ESimError&) {
      // No root.
    }
    return liquidAt(tSound);
  }

  Saturation Saturate(double noLatentPart) const {
    const double gas = (c_.*property_.saturatedGas)(basis_, p_);
    const auto [liquid, t] = (c_.*property_.saturatedLiquid)(basis_, p_);
    const double lever = std::abs(gas - liquid) <= noLatentPart ? 0.5 : (y_ - liquid) / (gas - liquid);
    return {lever, LimitToRange(0.0, 1.0, lever), {t, y_ < liquid ? liquid : gas}, gas - liquid};
  }

  /// The wet state on the lever rule between the saturated values, refused where they are read in the fading shift of
  /// the liquid's root next to pc: no state of the fluid has it.
  WithQuality Wet(const Saturation& wet) const {
    if (c_.SaturatedLiquidFadesAt(p_, wet.start.t)) {
      const double liquid = (c_.*property_.saturatedLiquid)(basis_, p_).value;
      c_.RaiseCompoundError(property_.outOfBounds, {y_, liquid, liquid + wet.latent});
    }
    return {wet.start.t, wet.x};
  }

  /// What the sides' own values at the saturation temperature say of a wet value.
  struct SidesAtSaturation {
    std::optional<Saturation> side;  ///< the side whose own state the value is; none for a wet state
    bool oneRoot;                    ///< the liquid and the gas there are one root
    Point near;                      ///< the nearer side's own state there
  };

  /// The saturated values are read a little further into each phase than the (p, t) functions read it: the liquid at
  /// 1.0001 p (its enthalpy at 1.001 p), the gas at 0.9999 p. Near pc, where the sides change fast with p, a liquid up
  /// to 0.05 K below the saturation temperature or a gas up to 0.013 K above it thus has a value between the side's
  /// saturated one and the side's own at that temperature, which the lever rule would take for a wet state's (ammonia's
  /// liquid by 9 kJ/kg at 0.99 pc). Such a value is the side's. Each side's band takes less than half of the wet range
  /// (at most two fifths, R134a's liquid next to pc), so only the side nearer by the lever rule is read, and the other
  /// only for a value in that band, or near pc, where the two sides there may be one root.
  SidesAtSaturation ReadSidesAtSaturation(const Saturation& wet, double tolerance) const {
    const bool nearLiquid = wet.x < 0.5;
    const Point near = At(wet.start.t, nearLiquid ? 0.0 : 1.0);
    const bool inBand = nearLiquid ? y_ <= near.y : y_ >= near.y;
    if (!inBand && p_ <= kSidesMayMeetAbove * c_.GetpCrit()) return {std::nullopt, false, near};
    const Point far = At(wet.start.t, nearLiquid ? 1.0 : 0.0);
    // Equal within the tolerance: the roots that the two searches end on differ by up to 1e-10 of the volume (R22's
    // by 1.3e-11 kJ/kg at 0.999 pc); two roots differ by over a tenth of it.
    if (std::abs(far.y - near.y) <= tolerance) return {std::nullopt, true, near};
    if (!inBand || !((nearLiquid ? far.y - near.y : near.y - far.y) > tolerance)) return {std::nullopt, false, near};
    return {Saturation{wet.unlimitedX, nearLiquid ? 0.0 : 1.0, near, wet.latent}, false, near};
  }

  /// Where the liquid and the gas at the saturation temperature are one root (R22 from 0.999 pc, R134a and R123 from
  /// 0.9987 pc), the (p, t) functions do not pass from liquid to gas there, but where one of the two roots ends, a
  /// little colder or hotter (R22 at 0.9995 pc: the liquid's root ends 1.1 mK below, and the liquid's side takes the
  /// gas's root on from there), or nowhere (R123 at pc). A value that the (p, t) functions give anywhere on the
  /// isobar is their state's; a value within the step where a root ends belongs to no state of theirs and is the wet
  /// state's. Chords from the end that stayed put, its miss halved each time it stays again (the Illinois rule), find a
  /// value on a smooth stretch in a few steps; a chord that does not halve the bracket is followed by a halving, which
  /// narrows on a step. Next to its end a root's value rises as the root of the distance, by at most 0.2 % of the wet
  /// range over the last microkelvin (R22's h at 0.999 pc 0.03 kJ/kg), so a bracket that narrow, whose ends lie
  /// further from the value than that on both sides, holds the step; a value closer to an end is narrowed on to a
  /// tenth of a nanokelvin, where the rise is under the tolerance.
  WithQuality AlongTheOneRoot(const Saturation& wet, Point atSaturation, double tolerance) const {
    constexpr double kBands = 0.1;              // K, wider than the sides' bands next to saturation
    constexpr double kNarrowForARoot = 1.0e-6;  // K
    constexpr double kRootsReach = 0.01;        // of the wet range, five times the most measured
    constexpr double kAcrossRootEnd = 1.0e-10;  // K
    constexpr int kMaxSteps = 100;              // a halving at least every other step, from the ends of the range
    const auto stable = [&](double t) { return (c_.*property_.stable)(basis_, p_, t); };
    const double tSat = wet.start.t;
    Point low = atSaturation, high = atSaturation;
    if (y_ < atSaturation.y) {
      low = {tSat - kBands, stable(tSat - kBands).value};
      if (!(low.y < y_)) low = cold_;
    } else {
      high = {tSat + kBands, stable(tSat + kBands).value};
      if (!(high.y > y_)) high = hot_;
    }
    double missLow = low.y - y_, missHigh = high.y - y_;
    bool halve = false, highStayed = false, lowStayed = false;
    for (int step = 1;; ++step) {
      CheckStepCount("Too many Iterations in Compound bisection", step, kMaxSteps);
      const double width = high.t - low.t, middle = (low.t + high.t) / 2.0;
      const double chord = high.t - missHigh * width / (missHigh - missLow);
      double t = halve || !(chord > low.t && chord < high.t) ? middle : chord;
      std::optional<WithQuality> found = StableIfAny(t);
      if (!found && t != middle) found = StableIfAny(t = middle);
      // Where the (p, t) functions refuse, at the end of a root, the bracket holds the step.
      if (!found) return {tSat, wet.x};
      const WithQuality trial = *found;
      const double miss = trial.value - y_;
      if (std::abs(miss) < tolerance) return {t, trial.x};
      if (miss > 0.0) {
        high = {t, trial.value}, missHigh = miss;
        if (lowStayed) missLow /= 2.0;
        lowStayed = true, highStayed = false;
      } else {
        low = {t, trial.value}, missLow = miss;
        if (highStayed) missHigh /= 2.0;
        highStayed = true, lowStayed = false;
      }
      halve = !halve && high.t - low.t > width / 2.0;
      const double reach = kRootsReach * wet.latent;
      const bool insideStep = high.t - low.t < kNarrowForARoot && y_ - low.y > reach && high.y - y_ > reach;
      if (insideStep || !(high.t - low.t >= kAcrossRootEnd)) return {tSat, wet.x};
    }
  }

  /// The stable phase's value at t, or nothing where the (p, t) functions refuse it: within a few nanokelvin of where a
  /// root ends its volume search may not settle.
  std::optional<WithQuality> StableIfAny(double t) const {
    try {
      return (c_.*property_.stable)(basis_, p_, t);
    } catch (const ESimError&) {
      return std::nullopt;
    }
  }

  /// The model's properties jump a little at Tc and where its volume search changes, just below. For a value within
  /// such a jump the width of the bracket ends the search, unless the isobar refuses jumps. Next to the critical point
  /// they are also so steep and so bent that the line across a bracket of that width can miss the value by more than
  /// the tolerance (the enthalpy by several kJ/kg); there the bracket narrows on.
  template <class Property>
  double Bisect(Point low, Point high, double tolerance, Property property) const {
    constexpr int kMaxHalvings = 50;
    // Where a jump is refused the bracket narrows further: the root of the gas appears on a fold, where its enthalpy
    // rises by tenths of a kJ/kg within a microkelvin, and a value there is no jump's.
    const double narrowestNearTc = refusesJumps_ ? 1.0e-10 : 1.0e-6;  // K
    double narrowest = kNarrowestBracket;
    for (int step = 1;; ++step) {
      CheckStepCount("Too many Iterations in Compound bisection", step, kMaxHalvings);
      const double t = (low.t + high.t) / 2.0;
      const Point middle = {t, property(t)};
      (middle.y > y_ ? high : low) = middle;
      if (std::abs(y_ - middle.y) < tolerance) {
        // Across a bracket still wide the line's slope may lie far below the property's own where that is steep (h of
        // R123 just above pc rises by 21 kJ/kg a kelvin next to Tc), and miss the value by more than the middle does.
        const double across = LinInterpol(y_, low.y, high.y, low.t, high.t);
        if (high.t - low.t < kNarrowestBracket || std::abs(y_ - property(across)) < tolerance) return across;
        return t;
      }
      if (high.t - low.t < narrowest) {
        const double across = LinInterpol(y_, low.y, high.y, low.t, high.t);
        if (narrowest == narrowestNearTc) {
          if (refusesJumps_) RefuseWithinJump(low, high, property(across), tolerance);
          break;
        }
        const Point there = {across, property(across)};
        if (std::abs(y_ - there.y) < tolerance) return across;
        (there.y > y_ ? high : low) = there;
        narrowest = narrowestNearTc;
      }
    }
    return LinInterpol(y_, low.y, high.y, low.t, high.t);
  }

  /// Refuses a value that lies inside a jump between the ends of the narrowest bracket, unless the line across it meets
  /// the value, as it does where the property is merely steep, or the value lies so near an end that the properties of
  /// that side are as good as the state's.
  void RefuseWithinJump(Point low, Point high, double acrossY, double tolerance) const {
    constexpr double kNearEnd = 1.0e-4;  // of the jump
    const double share = (y_ - low.y) / (high.y - low.y);
    if (std::abs(y_ - acrossY) < tolerance || share <= kNearEnd || share >= 1.0 - kNearEnd) return;
    c_.RaiseCompoundError(property_.outOfBounds, {y_, low.y, high.y});
  }

  /// Ends a walk whose trial has come within its stop of the saturation temperature without the value. Next to the
  /// critical point the side is so steep in t there that such a trial can miss the enthalpy by over 2 kJ/kg (ammonia
  /// at 0.998 pc), so the trials so far, or the far end of the isobar where they all fall short, bracket the value,
  /// and halving narrows on it.
  double NarrowNextToSaturation(Point start, Point last, Point next, double x, double tolerance) const {
    Point low = x > 0.5 ? start : cold_;
    Point high = x > 0.5 ? hot_ : start;
    for (const Point trial : {last, next}) {
      if (trial.y < y_ && trial.y > low.y) low = trial;
      if (trial.y > y_ && trial.y < high.y) high = trial;
    }
    return Bisect(low, high, tolerance, [&](double t) { return At(t, x).y; });
  }

  /// Ends a walk that keeps circling a jump.
  WithQuality BisectPhase(const Saturation& saturation, double tolerance) const {
    const double x = saturation.x;
    const auto [low, high] = x > 0.5 ? std::pair{saturation.start, hot_} : std::pair{cold_, saturation.start};
    return {Bisect(low, high, tolerance, [&](double t) { return At(t, x).y; }), x};
  }

  Point At(double t, double x) const { return {t, ByQuality(c_, property_.sides, basis_, p_, t, x)}; }

  static double Slope(Point from, Point to) { return DivDbl(to.y - from.y, to.t - from.t); }

  const TCompound& c_;
  const GivenProperty& property_;
  Basis basis_;
  double p_, y_;
  Point cold_{}, hot_{};
  bool boils_ = false;
  bool refusesJumps_ = false;  ///< a value inside a jump of the model is refused rather than given its temperature
};

// Each solver has a level of its own on the Pile, so the states that it tries are checked against the compound's range.

WithQuality TphSub(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TphSub");
  return isobar.WalkCaloric(
      {.tolerance = tolerance, .nearSaturation = 0.01, .noLatentPart = 1.0e-9, .wetMargin = 1.0e-9});
}

WithQuality TpsSub(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TpsSub");
  return isobar.WalkCaloric(
      {.tolerance = tolerance, .nearSaturation = 0.001, .noLatentPart = 1.0e-6, .wetMargin = 0.0});
}

WithQuality TpvSub(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TpvSub");
  return isobar.WalkVolume(tolerance);
}

WithQuality TphSuper(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TphSuper");
  return isobar.BisectRange(tolerance);
}

WithQuality TpsSuper(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TpsSuper");
  return isobar.BisectRange(tolerance);
}

WithQuality TpvSuper(const Isobar& isobar, double tolerance) {
  KALVOR_ROUTINE("TCompound.TpvSuper");
  return isobar.BisectRange(tolerance);
}

}  // namespace

bool InversesBoil(const TCompound& c, double p) { return IsobarBoils(c, p, EndsOfIsobar(c, p)); }

double AtStateFound(const TCompound& c, PropertyAtState property, Basis basis, double p, WithQuality found,
                    bool boils) {
  const double t = found.value;
  if (boils) {
    switch (property) {
      case PropertyAtState::Gibbs: return ByQuality(c, kGibbsSides, basis, p, t, found.x);
      case PropertyAtState::Enthalpy: return ByQuality(c, kEnthalpySides, basis, p, t, found.x);
      case PropertyAtState::Entropy: return ByQuality(c, kEntropySides, basis, p, t, found.x);
      case PropertyAtState::Volume: return ByQuality(c, kVolumeSides, basis, p, t, found.x);
    }
  }
  switch (property) {
    case PropertyAtState::Gibbs: return c.Gpt(basis, p, t).value;
    case PropertyAtState::Enthalpy: return c.Hpt(basis, p, t).value;
    case PropertyAtState::Entropy: return c.Spt(basis, p, t).value;
    case PropertyAtState::Volume: return c.VptAnywhere(basis, p, t).value;
  }
  return 0.0;
}

namespace {

/// The entropy from h, or the enthalpy from s, at the state that the isobar's search finds. The search leaves a single
/// phase's given property up to its tolerance off, which as T ds is of the order of a small pump's work; along the
/// isobar dh = T ds closes it. Beyond the tolerance the search ended on a step, across which nothing is closed.
double ClosedOnIsobar(const TCompound& c, Basis basis, double p, PropertyAtState given, double value) {
  c.CheckPressure(p);
  const bool fromEnthalpy = given == PropertyAtState::Enthalpy;
  const WithQuality found = fromEnthalpy ? c.Tph(basis, p, value, ExtraOutput::None, ExtraOutput::None)
                                         : c.Tps(basis, p, value, ExtraOutput::None, ExtraOutput::None);
  const double tolerance =
      fromEnthalpy ? kEnthalpyTolerance * c.MassBasisFactor(basis) : kEntropyTolerance * c.MolarBasisFactor(basis);
  const bool boils = InversesBoil(c, p);
  const PropertyAtState other = fromEnthalpy ? PropertyAtState::Entropy : PropertyAtState::Enthalpy;
  const double atFound = AtStateFound(c, other, basis, p, found, boils);
  if (found.x > 0.0 && found.x < 1.0) return atFound;
  const double missed = value - AtStateFound(c, given, basis, p, found, boils);
  if (!(std::abs(missed) <= tolerance)) return atFound;
  const double T = Kelvin(found.value);
  return atFound + (fromEnthalpy ? missed / T : missed * T);
}

}  // namespace

WithQuality TCompound::Tph(Basis basis, double p, double h, ExtraOutput first, ExtraOutput second) const {
  KALVOR_ROUTINE("TCompound.Tph");
  const double tolerance = kEnthalpyTolerance * MassBasisFactor(basis);
  const Isobar isobar(*this, kEnthalpy, basis, p, h);
  return isobar.Publish(isobar.Boils() ? TphSub(isobar, tolerance) : TphSuper(isobar, tolerance), first, second);
}

WithQuality TCompound::Tps(Basis basis, double p, double s, ExtraOutput first, ExtraOutput second) const {
  KALVOR_ROUTINE("TCompound.Tps");
  const double tolerance = kEntropyTolerance * MolarBasisFactor(basis);
  const Isobar isobar(*this, kEntropy, basis, p, s);
  return isobar.Publish(isobar.Boils() ? TpsSub(isobar, tolerance) : TpsSuper(isobar, tolerance), first, second);
}

WithQuality TCompound::Tpv(Basis basis, double p, double v, ExtraOutput first, ExtraOutput second) const {
  KALVOR_ROUTINE("TCompound.Tpv");
  const double tolerance = 1.0e-6 * v;
  const Isobar isobar(*this, kVolume, basis, p, v);
  const WithQuality found = isobar.Boils() ? TpvSub(isobar, tolerance) : TpvSuper(isobar, tolerance);
  // A liquid's volume that recurs at the temperature found is no state of the fluid, as the (p, t) functions have it.
  if (found.x == 0.0) CheckLiquidVolumeFalls(p, found.value);
  return isobar.Publish(found, first, second);
}

WithQuality TCompound::Sph(Basis basis, double p, double h) const {
  KALVOR_ROUTINE("TCompound.Sph");
  CheckPressure(p);
  const WithQuality found = Tph(basis, p, h, ExtraOutput::None, ExtraOutput::None);
  return {AtStateFound(*this, PropertyAtState::Entropy, basis, p, found, InversesBoil(*this, p)), found.x};
}

double TCompound::SphClosed(Basis basis, double p, double h) const {
  KALVOR_ROUTINE("TCompound.SphClosed");
  return ClosedOnIsobar(*this, basis, p, PropertyAtState::Enthalpy, h);
}

WithQuality TCompound::Vph(Basis basis, double p, double h) const {
  KALVOR_ROUTINE("TCompound.Vph");
  CheckPressure(p);
  const WithQuality found = Tph(basis, p, h, ExtraOutput::None, ExtraOutput::None);
  if (found.x == 0.0) CheckLiquidVolumeFalls(p, found.value);
  return {AtStateFound(*this, PropertyAtState::Volume, basis, p, found, InversesBoil(*this, p)), found.x};
}

WithQuality TCompound::Hps(Basis basis, double p, double s) const {
  KALVOR_ROUTINE("TCompound.Hps");
  CheckPressure(p);
  const WithQuality found = Tps(basis, p, s, ExtraOutput::None, ExtraOutput::None);
  return {AtStateFound(*this, PropertyAtState::Enthalpy, basis, p, found, InversesBoil(*this, p)), found.x};
}

double TCompound::HpsClosed(Basis basis, double p, double s) const {
  KALVOR_ROUTINE("TCompound.HpsClosed");
  return ClosedOnIsobar(*this, basis, p, PropertyAtState::Entropy, s);
}

WithQuality TCompound::Vps(Basis basis, double p, double s) const {
  KALVOR_ROUTINE("TCompound.Vps");
  CheckPressure(p);
  const WithQuality found = Tps(basis, p, s, ExtraOutput::None, ExtraOutput::None);
  if (found.x == 0.0) CheckLiquidVolumeFalls(p, found.value);
  return {AtStateFound(*this, PropertyAtState::Volume, basis, p, found, InversesBoil(*this, p)), found.x};
}

}  // namespace kalvor
