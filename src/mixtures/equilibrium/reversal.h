// The search of a dry mixture's state at pressure and a given enthalpy, entropy or volume on its flash at (p, t), which
// the flash by reversal places against the saturated vapour and liquid: what its files share.
#pragma once

#include <optional>

#include "compounds/compound.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/composition.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/work_limit.h"
#include "mixtures/state/property_family.h"

namespace kalvor::reversal {

/// What differs between the three properties that can be given.
struct Inverse {
  steam::WithQuality (TGenCompound::*ofCompound)(Basis, double, double, ExtraOutput, ExtraOutput) const;
  double (TComposition::*ofGas)(Basis, double, double);
  MixState (TComposition::*ofLiquid)(Basis, double, double, std::optional<double>);
  double tolerance;  ///< per kg
  /// Whether the gas's inverse ends on a last step along its chord, unchecked, rather than on its residual.
  bool gasStopsOnStep;
};

/// That of the property given: h, s or v.
const Inverse& InverseOf(MixProperty property);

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
  /// The same, or where every way of the search failed after one spent the call's work on the flashes with a state
  /// reached that holds the value within the tolerance, that state.
  Side SolveOrReached();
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
  /// Whence the liquid's own inverse sets out: where a search on the flashes beside Soave's points ended on the liquid,
  /// if one did, else Soave's bubble point.
  double LiquidStart() const { return liquidFlashed_.value_or(result.tBubble); }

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
  bool SolveNarrowRange();
  Side SolveAboutNarrowRange();
  double RefineNarrowRange(double start);

  TComposition& feed_;
  TComposition& Vap_;
  TComposition& Liq_;
  MixProperty property_;
  double p_;
  double given_;
  bool formation_basis_ = FormationEnthalpyBasis;
  double target_ = 0.0;
  bool byItsCompound_ = false;           ///< whether the value was placed against its compound's own saturation line
  std::optional<double> gasAbove_;       ///< a temperature at which the value was found to lie above the gas
  std::optional<double> gasFlashed_;     ///< where the search on the flash ended on the gas
  std::optional<double> liquidFlashed_;  ///< where a search beside Soave's points ended on the liquid
  std::optional<double> tTestedFrom_;    ///< the coldest the flash tests a liquid placed by Soave's bubble point
  PositionVector K_;
  PositionVector dew_K_;
  WorkLimit work_{"Too many iterations in VLE-Reversal"};
  /// The state that a search on the flash had reached within the tolerance when the call's work was spent.
  struct Reached {
    ReversalResult result;
    TComposition vap, liq;
  };
  std::optional<Reached> reached_;
};

/// Where a phase of one compound has the value: a secant on the mixture's property of that phase from t, with steps of
/// no more than `longestStep`, K.
double SecantOnPhaseOfOneCompound(TComposition& fluid, MixPhase phase, MixProperty property, Basis unit, double p,
                                  double value, double t, double longestStep);

}  // namespace kalvor::reversal
