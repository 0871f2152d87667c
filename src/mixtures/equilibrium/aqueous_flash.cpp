// The flash at pressure and temperature of a mixture with water. Only water condenses: by itself on the fast route, and
// otherwise, or where it would take up much ammonia or hydrogen chloride, with the gases that dissolve in it and the
// ions they form. Where anything else would condense, the flash refuses.
#include <cmath>
#include <optional>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/scoped_value.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/fugacity_iteration.h"
#include "mixtures/equilibrium/k_values.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/models/aqueous_model.h"
#include "mixtures/models/ph_bracket.h"
#include "steam/steam.h"

namespace kalvor {
namespace {

KALVOR_UNIT("PROPLB0");

constexpr double kHighestPressure = 1000.0;
/// An electrolyte counts above this mole fraction.
constexpr double kElectrolyteLevel = 1e-6;
/// Above this temperature sulphur trioxide counts as volatile.
constexpr double kSO3Evaporates = 150.0;
// Below these sums of the incipient phase's mole fractions that phase does not form.
constexpr double kNoDrop = 0.9;
constexpr double kNoBubble = 0.001;

/// The flash with an aqueous solution as the liquid.
class SolutionFlash {
 public:
  SolutionFlash(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq)
      : feed_(feed), Vap_(Vap), Liq_(Liq), p_(p), t_(t) {}

  /// From a trial split that is nearly all vapour: the phase in equilibrium with the other one.
  IncipientPhase TestStability(Incipient phase);
  /// Whether the feed itself, taken as gas, is at or beyond its dew point.
  bool FeedFormsDrop();
  /// The vapour mole fraction of a feed that has both phases.
  double Split();

 private:
  void Restart();
  void SplitUndissociated();
  double CalculatepH(const PHStart& start);
  double SumElectro(double pH);

  const TComposition& feed_;
  TComposition& Vap_;
  TComposition& Liq_;
  double p_;
  double t_;
  double x_ = 0.0;  ///< the running vapour fraction
  /// The sum of y - x with which the phases were last split at it. The substitutions settle x only to their tolerance,
  /// so the phases hold `VapourHeld` of the feed as vapour, not x itself: up to 3e-7 of a compound apart.
  double residual_ = 0.0;
  /// The last substitution found the liquid below its bubble point. The running fraction then shrinks towards 0 a
  /// tenth at a time, which keeps its scale for a pass that does find vapour, but is only a trace of none.
  bool noVapour_ = false;
  PositionVector K_;
  TrialPH trial_;

  struct TrialSplit : TemporaryPhases {
    using TemporaryPhases::TemporaryPhases;
    PositionVector K;
  };
  std::optional<TrialSplit> trial_split_;
};

void SolutionFlash::Restart() {
  CopyToBothPhases(feed_, Vap_, Liq_);
  Vap_.SetxFuelkg(0.0);
  Liq_.SetxFuelkg(0.0);
  EnrichWithWater(Liq_);
}

IncipientPhase SolutionFlash::TestStability(Incipient phase) {
  constexpr double kTrialVapour = 0.999;
  // The tests iterate the incipient phase to their own tolerance, and take the split only for their start. Over a
  // solution it may not settle at all, and a hundred passes, each with its speciation, cost more than the whole rest.
  constexpr int kTrialSplitPasses = 10;
  Restart();
  // Both tests start from the same trial split.
  if (trial_split_) {
    Vap_.Assign(trial_split_->Vap);
    Liq_.Assign(trial_split_->Liq);
    K_ = trial_split_->K;
  } else {
    const ScopedValue rough(RoughSpeciation, true);
    feed_.DeterminekVec(Liq_, Vap_, p_, t_, kTrialVapour, K_, nullptr, kTrialSplitPasses);
    trial_split_.emplace(feed_);
    trial_split_->Vap->Assign(Vap_);
    trial_split_->Liq->Assign(Liq_);
    trial_split_->K = K_;
  }
  return IterateFugs(phase, Liq_, Vap_, p_, t_, 1e-5);
}

bool SolutionFlash::FeedFormsDrop() {
  Restart();
  if (trial_split_) Liq_.Assign(trial_split_->Liq);
  return !(IterateFugs(Incipient::Liquid, Liq_, Vap_, p_, t_, 1e-5).sum < 1.0);
}

double SolutionFlash::Split() {
  constexpr int kMaxPasses = 16;
  Restart();
  x_ = feed_[id::kH2O] <= 0.3 ? 0.5 : 1e-6;
  if (NonElectrolyteRoute || !HasElectrolytes(feed_, kElectrolyteLevel)) {
    SplitUndissociated();
  } else {
    const auto findPH = [this](const PHStart& start) { return CalculatepH(start); };
    const int passes =
        TAqueousModel::IterateIonicStrength(Liq_, p_, Kelvin(t_), kMaxPasses, kSettledIonicStrength, findPH);
    GeneralIntRangeCheck("Too many iterations in determining ionic strength", passes, 1, kMaxPasses);
  }
  return noVapour_ ? 0.0 : LimitToRange(0.0, 1.0, VapourHeld(x_, residual_));
}

void SolutionFlash::SplitUndissociated() {
  constexpr int kMaxPasses = 51;
  constexpr double kTolerance = 1e-5;
  residual_ = feed_.DeterminekVec(Liq_, Vap_, p_, t_, x_, K_);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double previous = std::exchange(x_, feed_.xVapFunc(K_, Vap_, Liq_));
    residual_ = feed_.DeterminekVec(Liq_, Vap_, p_, t_, x_, K_);
    if (std::abs(x_ - previous) < kTolerance) break;
  }
}

/// Finds the pH at which the liquid's charges balance, and leaves the phases as they are there. Each trial pH settles
/// the phases to a tolerance of its own, so the balance is met no closer than that allows: the search then ends where
/// the bracket is as narrow as the trials can tell. Returns the slope of the balance at the last trials.
double SolutionFlash::CalculatepH(const PHStart& start) {
  KALVOR_ROUTINE("TComposition.XptDef.CalculatepH");
  constexpr double kLowestPH = -5.0, kHighestPH = 30.0;
  constexpr double kTolerance = 1e-6;
  constexpr double kNarrowest = 1e-9;  // pH
  constexpr int kMaxSteps = 60;
  PHBracket bracket([this](double pH) { return SumElectro(pH); }, start);
  const auto settled = [&] { return std::abs(bracket.LastBalance()) < kTolerance; };
  while (!settled() && !bracket.EnclosesRoot()) {
    GeneralRangeCheck("pH out of range", bracket.Next(), kLowestPH, kHighestPH);
    bracket.Widen();
  }
  for (int steps = 1; !settled() && !(bracket.Width() < kNarrowest); ++steps) {
    GeneralIntRangeCheck("Too many iterations in calculating pH", steps, 0, kMaxSteps);
    bracket.Narrow();
  }
  return bracket.Slope();
}

/// Brings the K values and the vapour fraction to a trial pH, and returns the liquid's charge balance.
double SolutionFlash::SumElectro(double pH) {
  KALVOR_ROUTINE("TComposition.XptDef.SumElectro");
  constexpr int kMaxPasses = 31;
  constexpr int kFirstDampedPass = 10;
  constexpr double kTolerance = 1e-7;
  constexpr double kKTolerance = 1e-6;
  // The phases settle at the pH when both the vapour fraction and the K values do: a step of the vapour fraction
  // alone can be small while the K values are still far from theirs. The base fugacity coefficients are those of the
  // phases at the start of each pH, and are kept while they settle; kept from one pH to the next, they would leave
  // the split at those of the first.
  trial_.pH = pH;
  trial_.reuse = false;
  residual_ = feed_.DeterminekVec(Liq_, Vap_, p_, t_, x_, K_, &trial_, 1);  // one substitution, which takes them
  trial_.reuse = true;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const PositionVector previousK = K_;
    noVapour_ = feed_.BelowBubblePoint(K_);
    const double previous = std::exchange(x_, feed_.xVapFuncMix(K_, x_));
    residual_ = feed_.DeterminekVec(Liq_, Vap_, p_, t_, x_, K_, &trial_);
    if (pass >= kFirstDampedPass) {
      for (const int i : feed_.Present()) K_[i] = 0.5 * K_[i] + 0.5 * previousK[i];
    }
    double changeOfK = 0.0;
    for (const int i : feed_.Present()) changeOfK = std::max(changeOfK, std::abs(DivDbl(K_[i], previousK[i]) - 1.0));
    if (std::abs(x_ - previous) < kTolerance && changeOfK < kKTolerance) break;
  }
  return trial_.chargeBalance;
}

/// Less water than this, kmol/kmol, does not condense on the fast route.
constexpr double kLeastCondensate = 1e-12;

/// The vapour mole fraction when the gas just keeps the water that saturates it.
double XptFastThermodynamics(const TComposition& feed, double p, double t, TComposition& Vap, TComposition& Liq) {
  KALVOR_ROUTINE("TComposition.XptDef.XptFastThermodynamics");
  feed.AssignTo(Vap);
  const double condensed = feed.pSatMix(Basis::PerKmol, p, t, &Vap).condensed;
  if (condensed >= kLeastCondensate) {
    CondensePureWater(Liq);
  } else {
    Liq.Assign(Vap);
  }
  return 1.0 - condensed;
}

PhaseSplit FlashWater(double p, double t, double tMelt, double xIceSpec) {
  if (t > kWaterCriticalTemperature || Compound(id::kH2O).pSat(t) > p) return {1.0, 0.0};
  return {0.0, t < tMelt - kMeltingBand ? 1.0 : t <= tMelt + kMeltingBand ? xIceSpec : 0.0};
}

/// A temperature above which no water condenses, with a margin for what dissolves in it. Under more steam than its
/// critical pressure water condenses up to its critical temperature.
double SafelyAboveDewPoint(double pWater) {
  if (pWater >= kWaterCriticalPressure) return kWaterCriticalTemperature;
  return Compound(id::kH2O).TSat(pWater >= 50.0 ? pWater : 3.0 * pWater);
}

void RefuseFrozenElectrolytes(const TComposition& feed) {
  for (const int solute : {id::kHCl, id::kSO3, id::kNH3, id::kNaOH}) {
    if (feed[solute] > kElectrolyteLevel) {
      throw ESimError("ERROR IN MIXTURES PROPERTIES LIBRARY ",
                      {"Error in XptMix", "Mixture composition does not allow a temperature below the ice point."});
    }
  }
}

/// The melting temperature of ice at p. The melting line of the steam tables ends at 659 bar and -5 C; under more
/// pressure ice melts colder still, so a flash warmer than that needs no more of it.
double MeltingTemperature(double p, double t) {
  constexpr double kEndOfMeltingLine = -5.0;  // C
  if (t > kEndOfMeltingLine + kMeltingBand) {
    if (const auto tMelt = Attempt([p] { return steam::tMelt(p); })) return *tMelt;
    return kEndOfMeltingLine;
  }
  return steam::tMelt(p);
}

/// Spreads the feed's fuel evenly over the mass of both phases, and gives the vapour fraction of the whole in `unit`.
double IncludeFuel(const TComposition& feed, Basis unit, double xVapour, TComposition& Vap, TComposition& Liq) {
  ShareFuel(feed, Vap, Liq);
  Vap.SetxFuelkg(feed.GetxFuelkg());
  Liq.SetxFuelkg(Vap.GetxFuelkg());
  const double x = TComposition::xVapCleanToDirty(xVapour, Vap.GetxFuelkmol(), Liq.GetxFuelkmol());
  // All of the mixture as vapour is all of its mass, whatever the rounding of the vapour's molar mass.
  if (x == 1.0) return x;
  return unit == Basis::PerKg ? feed.InUnit(unit, x * Vap.MW()) : x;
}

/// Takes the share `IceFraction` of the water out of the liquid, and returns it in kmol per kmol of that liquid.
double RemoveIce(TComposition& Liq) {
  const double ice = IceFraction * Liq[id::kH2O];
  Liq[id::kH2O] *= 1.0 - IceFraction;
  Liq.SelfNormalise();
  return ice;
}

}  // namespace

PhaseSplit TComposition::XptDef(Basis unit, double p, double t, TComposition& Vap, TComposition& Liq, double xIceSpec,
                                Screening option) {
  KALVOR_ROUTINE("TComposition.XptDef");
  if (p > kHighestPressure) return {-3.0, 0.0, PhaseState::OutOfRange};
  const double tMelt = MeltingTemperature(p, t);
  const auto allVapour = [&](PhaseState state) {
    CopyToBothPhases(*this, Vap, Liq);
    RefuseOtherCondensates(Vap, p, t);
    return PhaseSplit{1.0, 0.0, state};
  };

  if (IsPureWater()) {
    CopyToBothPhases(*this, Vap, Liq);
    return FlashWater(p, t, tMelt, xIceSpec);
  }
  if (option >= Screening::Full && t > kWaterCriticalTemperature) return allVapour(PhaseState::SinglePhase);
  if (IcePointCheck && t < tMelt) RefuseFrozenElectrolytes(*this);
  if (t > SafelyAboveDewPoint(p * Fractions[id::kH2O])) return allVapour(PhaseState::Found);

  // Below its melting point the water condenses as ice, which takes up nothing of what dissolves in the liquid. The
  // band of the melting line begins where the ice ends, so that no temperature falls between the two.
  const bool frozen = t < tMelt - kMeltingBand;
  const ScopedValue ice(IceFraction, !frozen && t - tMelt < kMeltingBand ? xIceSpec : 0.0);
  const ScopedValue so3(Compound(id::kSO3).Volatile, t > kSO3Evaporates);
  const bool fast = Thermodynamics == Thermo::FastThermodynamics;
  double xVapour = fast || frozen ? XptFastThermodynamics(*this, p, t, Vap, Liq) : 0.0;
  PhaseSplit split;
  const bool solution = !(fast || frozen) || (1.0 - xVapour >= kLeastCondensate && DissolvesStrongly(*this));
  if (solution) {
    const ScopedValue route(Thermodynamics, fast ? Thermo::DefaultThermo : Thermodynamics);
    SolutionFlash flash(*this, p, t, Vap, Liq);
    // The trial split's vapour has given up a thousandth of the feed as liquid. A feed that condenses less than that
    // leaves it short of water, in a gas with under 1 % of water by more than the test allows, so that it formed no
    // drop down to some 10 K below the dew point (methane with 0.13 % water at 50 bar: dew point 29.5 C, no condensate
    // from 12 C up); whether the feed itself forms one decides then.
    // A gas with more than a trace of ammonia or hydrogen chloride is left to the trial split's test: the feed's own
    // takes them undissociated, by Henry's law, and sees a drop of ammonia water far above the water's dew point (N2
    // with 1 % NH3 and 0.016 % water at 50 bar: 1.4e-4 of liquid at 20 C, 23 K above it, and none from 20.5 C up).
    const bool noDropInTrial = flash.TestStability(Incipient::Liquid).sum < kNoDrop;
    if (noDropInTrial && (DissolvesStrongly(*this) || !flash.FeedFormsDrop())) return allVapour(PhaseState::Found);
    const IncipientPhase bubble = flash.TestStability(Incipient::Gas);
    split.state = bubble.state;
    // The test sees the liquid of a trial split, not the feed: a cold gas rich in water passes it too.
    xVapour = flash.Split();
    // Where only the feed's test found a drop and the split then finds no liquid, the feed is all vapour, and its
    // phases are the feed itself, not those that the split left at its end.
    if (noDropInTrial && !(xVapour < 1.0)) return allVapour(PhaseState::Found);
    if (bubble.sum < kNoBubble && xVapour == 0.0) {
      // The liquid is the feed, with the species that the split found in it. The feed holds none, and a liquid taken
      // as the flash leaves it would have lost the heat of dissolving its gases: 9 kJ/kg for water with 1 % CO2.
      const AqueousState species = Liq.Aqueous();
      CopyToBothPhases(*this, Vap, Liq);
      Liq.Aqueous() = species;
    }
  }
  RefuseOtherCondensatesFrom(Vap, xVapour, p, t);

  split.xVapour = IncludeFuel(*this, unit, xVapour, Vap, Liq);
  if (frozen && 1.0 - xVapour >= kLeastCondensate) {
    // Ice holds neither the ions of a strong solution nor a share of the fuel.
    if (solution || GetxFuelkg() != 0.0) {
      CompositionError(CompositionFault::Stated, {},
                       "Water that condenses below its melting point is ice, which takes up nothing of this mixture.");
    }
    split.xIce = 1.0 - split.xVapour;
    return split;
  }
  if (IceFraction != 0.0) {
    if (solution) {
      const double ice = RemoveIce(Liq) * (1.0 - xVapour);  // kmol per kmol of the mixture
      split.xIce = unit == Basis::PerKg ? InUnit(unit, ice * Compound(id::kH2O).GetMW()) : ice;
    } else if (1.0 - xVapour >= kLeastCondensate) {
      split.xIce = IceFraction * (1.0 - split.xVapour);
    }
    if (GetxFuelkg() != 0.0) Liq.SetxFuelkg(DivDbl(GetxFuelkg(), 1.0 - IceFraction));
  }
  return split;
}

}  // namespace kalvor
