// What the two flashes of the equation of state share: how a mixture between its bubble and its dew point divides.
#pragma once

#include <optional>

#include "mixtures/equilibrium/phase_stability.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "mixtures/equilibrium/split_equilibrium.h"

namespace kalvor {

/// A compound below this mole fraction cannot keep a mixture without a dew point from being a gas.
inline constexpr double kTraceFraction = 0.001;

inline bool IsFound(const std::optional<SaturationPoint>& point) { return point && point->state == PhaseState::Found; }

/// Whether Soave's dew search ended where its phases ran into one: no dew point, but one next to the phase model's
/// band, above which the flash tests the gas as above a dew point found.
inline bool TrivialDewPointNextToBand(const SaturationPoint& dew) { return dew.state == PhaseState::SinglePhase; }

/// Of ln K of a compound other than a gas far above its critical point, the most by which the liquid's coefficients
/// of a fluid of nearly one compound step across a step in which a split of its moved band is held, or by which the
/// test of its liquid below Soave's bubble point finds a split. Below the Lee-Kesler tables the pressure term of the
/// liquid's coefficients takes Soave's largest root of the liquid whole, and that root jumps where the liquid's cubic
/// gains its vapour-like root as the gas dissolved in it passes a fraction; in a liquid all but of one compound, of a
/// critical pressure three times the gas's, the gas's coefficient steps there by more than `kLargestStep`: ammonia
/// with 1 % N2 at 110.5 C and 85.1 bar, its band moved 2.1 K colder, has its liquid's root jump from 0.142 to 0.429
/// at 0.20 % of N2, and N2's coefficient step from 23.9 to 32.0 (ln K by 0.29, the substitution swinging across it by
/// 0.30; CH4's by 0.26 at 111 C, 85.7 bar). Held to `kLargestStep`, no split stood on that step, and the fluid read its
/// liquid from 85.01 to 85.14 bar, 168 kJ/kg under the splits beside it, and with 0.5 % N2 its gas at 113.7 C from 90.9
/// to 91.4 bar; the test of the liquid met the same step in the model's own band and placed the liquid untested at
/// single states amid the moved split (0.5 % N2 at 109 C, 85.6 bar; 1 % CH4 from 108.3 to 109.7 C at 85.1 to 86.4 bar).
/// Where a liquid loses a root of its own, its K differ by a factor of several instead.
inline constexpr double kLargestStepOfNearlyOneCompound = 0.4;

/// A secant on the vapour fraction, with the K values iterated at each trial.
struct SplitSearch {
  double stepDown;  ///< a step multiplies the vapour fraction by a factor between these two
  double stepUp;
  double noise;  ///< a step no longer than this keeps the old slope
  double stall;  ///< a step shorter than this is a stall, as at either end of the range
  int maxStalls;
  double tolerance;  ///< on the sum of y - x
  int minSteps;
  /// Where not 0, a search within `tolerance` goes on until it is within this, up to `polishSteps` steps in all, as the
  /// K values that each trial leaves to the next settle.
  double polish = 0.0;
  int polishSteps = 0;
  /// Whether a trial reached by a step that the bounds above cut short can end the polish and be kept as its best. Its
  /// K values are one substitution old, and where its residual falls within the polish by chance they are not yet
  /// those of an equilibrium.
  bool stopsOnBoundedStep = true;
  /// Whether, next to the critical point, where the secant from Wilson's start finds no split, Soave's split stands
  /// even where the phase model's tangent-plane test finds the feed stable as its single phase of less Gibbs energy.
  bool keepsSoavesSplit = true;
  /// Of ln K of a compound, the most by which the liquid's coefficients step across a step of the liquid in which a
  /// split of the search is held (`LiesInStepOfTheLiquid`).
  double largestStep = kLargestStep;
};

/// The vapour mole fraction of the whole, fuel included, at (p, t). K comes in as an estimate; where the search finds
/// no equilibrium from it, `SplitWithoutEstimate` takes over.
double SplitPhases(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                   TComposition& Liq, PositionVector& K);

/// The same from Wilson's K values. Slower, but it needs no saturation point, and it recognises a single phase: the
/// result is then exactly 0 or 1, and both phases are the feed.
double SplitWithoutEstimate(const SplitSearch& search, const TComposition& feed, double p, double t, TComposition& Vap,
                            TComposition& Liq, PositionVector& K);

/// Of the split at x and the one over a liquid of the heavier compounds that the tangent-plane test of the feed as a
/// gas leads to, the one of less Gibbs energy, where x is a split of a light compound all but alone as a vapour over a
/// liquid rich in that compound, above the compound's own boiling point, and a liquid of the heavier compounds can
/// form beside it; otherwise x, with the phases and K as they came. The phase model has both splits there, and the
/// searches end on either from one state to the next, or on Soave's split, which holds no equilibrium of the model's
/// fugacities. Both are measured by the same fugacities, and at the states that showed it the split over the heavier
/// liquid lies 0.013 to 0.16 under the other in G / RT (N2 with 10 % of propane and CO2 with 10 % of methanol at 10
/// bar, methane with 20 % of H2S at 25 bar and with 40 % of CO2 at 20 bar, propane with 50 % of ethanol at 10 bar).
/// Where the split over the liquid rich in the light compound is the deeper, it stands: methane with 20 % of H2S at
/// 20 bar, -104.5 C, by 0.0086. So does a deeper split whose liquid is still rich in the light compound: methane with
/// 20 % of propane at 5 bar has two such within 0.02 of vapour of each other. For a mixture without fuel.
double DeeperSplitOverHeavierLiquid(const SplitSearch& search, const TComposition& feed, double p, double t, double x,
                                    TComposition& Vap, TComposition& Liq, PositionVector& K);

/// The split of a light compound's vapour over a liquid of the heavier compounds that the tangent-plane test of the
/// feed as a gas leads to, for a feed whose liquid the test found unstable but none of whose splits held: the split
/// that `DeeperSplitOverHeavierLiquid` takes beside it. Nothing where the feed's largest compound lies below its own
/// boiling point at p or above its critical point, where the split found is of another kind or holds no equilibrium,
/// where a liquid rich in the light compound can form beside its vapour (the split over such a liquid is then the
/// deeper), or where the feed holds fuel; the phases and K then stay as they came. Methane with 20 % of H2S at 20 bar
/// lies so in patches of 0.02 K about -103.5 C, where the liquid's split over a liquid rich in methane lies on the step
/// of that liquid's fugacity coefficients and its search from the test's trial ended on none.
std::optional<double> SplitOverHeavierLiquid(const SplitSearch& search, const TComposition& feed, double p, double t,
                                             TComposition& Vap, TComposition& Liq, PositionVector& K);

/// The vapour fraction that counts in a property: a phase that holds next to nothing of the mixture is left out.
inline double WithoutTracePhase(double xVapour) {
  constexpr double kNegligiblePhase = 1e-5;
  return xVapour >= 1.0 - kNegligiblePhase ? 1.0 : xVapour <= kNegligiblePhase ? 0.0 : xVapour;
}

/// Whether a split at x leaves so little of one phase that a property takes it as the other alone.
inline bool LeavesTrace(double x) {
  const double counted = WithoutTracePhase(x);
  return counted == 0.0 || counted == 1.0;
}

/// By which the G / RT of a split must lie below that of another, to be taken for it.
inline constexpr double kAnotherSplit = 1e-5;

/// The split, of the mixture without its fuel, that the tangent-plane test leads to where the feed is unstable as the
/// single phase `single` (a vapour fraction of 0 or 1), and, given a `ceiling`, whose G / RT lies below it. Where both
/// trials lead to a split, the one of less G / RT. Otherwise nothing, with the phases and K as they came.
std::optional<double> SplitFromTrials(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      const TrialStarts& starts, TComposition& Vap, TComposition& Liq,
                                      PositionVector& K, std::optional<double> ceiling = std::nullopt);

/// The starts of the tangent-plane test of the feed as the single phase of vapour fraction `single` (0 or 1).
TrialStarts TrialsOfSinglePhase(const TComposition& feed, double single, double p, double t);

/// Within this of Soave's bubble or dew temperature, K, the flash's own fugacities can still split what those points
/// call a single phase, so the flash tests its stability there.
inline constexpr double kTestedBand = 3.0;

/// Where the liquid at the cold edge of that band splits as well, the band below the bubble point reaches on by
/// another `kTestedBand`, up to this many bands in all. The flash's own bubble point can lie more than a band under
/// Soave's: a natural gas at 1 bar still split 4.5 K under it, so that its liquid stepped from 0.9 % vapour to none at
/// the band's edge, 2.6 kJ/kg.
inline constexpr int kTestedBands = 2;

/// The cold edge, C, of the band below Soave's bubble temperature `tBubble` in which the flash tests a liquid for a
/// split: a band below it, and on by a band while `splitsAt` the edge says that the flash splits the liquid there.
template <class SplitsAt>
double TestedBandBelowBubble(double tBubble, const SplitsAt& splitsAt) {
  double edge = tBubble - kTestedBand;
  for (int band = 1; band < kTestedBands && splitsAt(edge); ++band) edge -= kTestedBand;
  return edge;
}

/// Whether the compound at a position lies at t so far above its critical temperature that no bound of Raoult's law
/// holds it in the flash's liquid (`kPseudoSaturationTrLimit`): a quantum gas at every temperature of the mixtures.
bool FarAboveItsCriticalPoint(int position, double t);

/// Whether the feed holds, beyond a trace, a gas so far above its critical temperature that no bound of Raoult's law
/// holds it in a liquid (`kPseudoSaturationTrLimit`), as helium or hydrogen over a heavier liquid. Soave's points and
/// his substitution, whose liquid takes such a gas by that bound, can dissolve it whole, and a liquid of such a feed
/// is tested for the gas that forms from it.
bool HoldsGasFarAboveItsCriticalPoint(const TComposition& feed, double t);

/// Whether the feed holds, beyond a trace, a refrigerant with an equation and a reference of its own, and beyond a
/// trace a lighter compound than it, of a lower critical temperature, that is no such refrigerant: R134a with N2.
/// Soave's substitution from Wilson's start ends on the gas alone short of the phase model's dew point of such a feed,
/// and its gas is tested for the liquid that forms from it.
bool RefrigerantWithLighterGas(const TComposition& feed);

/// Whether every compound of the feed is a refrigerant with an equation and a reference of its own, as R22 with R152a.
/// The flash has no Soave's points for such a feed, whose searches start from Raoult's law below the ends of the
/// refrigerants' own lines, and the single phase that Soave's substitution from Wilson's start ends on is tested for
/// the phase that forms from it, or is the single phase of less Gibbs energy where none forms. A trace of another
/// compound makes the feed no such one: the test of a liquid with a trace of a light gas splits that gas off as a trace
/// of vapour at any pressure (R134a with 0.1 % of CO at -155 C up to 40 bar, where it boils at 0.016 bar, v 16 % over
/// the liquid).
bool OfRefrigerantsAlone(const TComposition& feed);

/// Whether the feed is a compound below its critical temperature at t with a few per cent of gases above theirs
/// dissolved in it, as CO2 from oxyfuel firing or capture with argon, oxygen, methane or carbon monoxide. Soave's
/// bubble point of such a liquid can lie far above the flash's own: CO2 with 5 % of argon at 40 bar boils by Soave at
/// -12.73 C, and the flash's fugacities still split it at -50 C, where they boil it at 49.87 bar. The flash tests the
/// liquid of such a feed for a split wherever Soave's points place it. So it does with 1 % of such a gas, a fluid of
/// nearly one compound whose band is moved onto the compound's own line, but whose bubble point Soave's search places
/// as far above: CO2 with 1 % of argon at 19 bar boils by Soave at -26.61 C, and read its liquid at -30 C from 18.8
/// bar up to its bubble pressure at 23.32 bar, h 5.3 kJ/kg under the split. Not a fluid that is one compound but for a
/// trace, which is placed by the compound alone, nor a refrigerant with an equation of state of its own, whose liquid
/// with 5 % of N2 the test split even far below its melting point (R134a and R22 at -145 C), refusing the split's heat
/// capacity.
bool GasesDissolvedInOneLiquid(const TComposition& feed, double t);

/// Whether a liquid of gases dissolved in one compound, which the flash's test splits at (p, t), lies below its bubble
/// pressure, where alone that split stands. Above it the test can find a split where the phase model's fugacities
/// step, at a fifth of the pseudo-critical pressure: CO2 with 3 % of methane, which boils at -50 C at 9.52 bar, split
/// again over 14.45 to 16.25 bar amid its liquid, v 34 % over the liquid's; and where no bubble pressure is found at
/// all, the test split CO2 with 5 % of argon at 279 bar and -119.6 C. The search for the bubble pressure can fail over
/// a few thousandths of a kelvin amid its answers (CO2 with 10 % of argon at -39.92 C), and the liquid stood there
/// between splits: the pressure is then taken from just beside t. It can also fail over kelvins (CO2 with 5 % of
/// methane from -2.5 to 1.5 C), where the liquid stood between splits of 10 and 8.6 % vapour at 0 C, 44.65 to 45.25
/// bar, h 19 kJ/kg under them, while the flash boils it at 48.8 bar. The bubble pressure rises with the temperature, so
/// one found a little colder lies under the state's own, and a state below it lies below its own too. The nearest such
/// pressure is sought only where one is found at the farthest step: the searches by (p, h) flash the liquid far below
/// the compound's triple point (CO2 with 5 % of argon at 40 bar and -122 C), where none is found at any of the steps,
/// and the ten searches that failed there doubled the cost of the search by (p, h) of that fluid's splits.
bool BelowItsBubblePressure(TComposition& feed, double p, double t);

/// Whether the state lies where the split has several solutions, next to the feed's pseudo-critical point. Only there,
/// and where a single phase is tested, are the solutions compared by their Gibbs energy.
bool NearCritical(const TComposition& feed, double p, double t);

/// Whether, next to the critical point and below the pseudo-critical pressure, the feed's gas root has less Gibbs
/// energy than its liquid root at (p, t). There the model's two roots lie apart (air at 32 bar and -143 C: the gas
/// of 2.4 times the liquid's volume, 0.02 RT under it), and a liquid that Soave's points or fugacities place there is
/// the gas: the tangent-plane test cannot tell two roots of the feed's own composition apart. Above that pressure the
/// two are one root, whose gas and liquid forms differ by the model's error alone.
bool GasRootStablerNearCritical(const TComposition& feed, double p, double t);

/// Whether the vapour of a split, taken alone, has its liquid root the stabler at (p, t): a vapour that would itself
/// condense, and no phase of an equilibrium. Below its bubble point the test of a liquid of a light compound with a
/// heavier one can lead to a split into the light compound all but alone as a vapour over a liquid of the heavier,
/// each compound with one fugacity in both phases, where that vapour lies below its own boiling point: N2 with 10 % of
/// propane at 10 bar read so from -174.7 C, where N2 alone boils at -169.46 C, h 115 kJ/kg above its liquid; CO2 with
/// 10 % of methanol at 10 bar from -43 C, methane with 20 % of H2S at 25 bar from -102 C. The split sought between
/// Soave's points can end on such a split too: propane with 37 % of SO3 at 0.1085 bar from -97 C, where propane alone
/// boils at -82.45 C. The model's two roots of a vapour of several compounds, whose phases it takes by different means,
/// can cross a way off its dew point, so only a vapour of nearly one compound below that compound's critical point is
/// so judged, and only by roots that the equation has. Next to the feed's critical point, where the test of the liquid
/// split CO2 with 10 % of methanol at -30 C from 55.3 bar into CO2 all but alone as a vapour over the methanol, and
/// from 72.9 bar into one of 97 % CO2, a vapour of mostly one compound is so judged too, but only where that compound's
/// partial pressure in it lies above the compound's own vapour pressure.
bool VapourCondenses(const TComposition& feed, double p, double t, TComposition& Vap);

/// Whether, below the pseudo-critical pressure, the feed's gas root has less Gibbs energy than its liquid root at
/// (p, t). A liquid for which the flash finds no split is then the gas: by the tangent-plane test, with the gas of the
/// feed's own composition as the trial phase, such a liquid is no stable phase.
bool GasRootStabler(const TComposition& feed, double p, double t);
/// The same of the liquid root, which the model has beside the gas root.
bool LiquidRootStabler(const TComposition& feed, double p, double t);

/// The vapour fraction, 0 or 1, of the feed's single phase of less Gibbs energy at (p, t); where the model has the two
/// roots as one, `near`. A liquid stands only where the gas is not the stabler a little colder (`GasStablerColder`).
double StablerSinglePhaseOf(const TComposition& feed, double p, double t, double near);

/// Whether the feed's gas root has less Gibbs energy than its liquid root within 2 K colder than t at p: a liquid at
/// (p, t) then has its lead there only by the model's error, since the liquid gains on the gas as the temperature
/// falls.
bool GasStablerColder(const TComposition& feed, double p, double t);

/// Where the feed, taken as a single phase (the vapour fraction `single`, 0 or 1), is unstable by the tangent-plane
/// test and splits with less Gibbs energy: the vapour fraction of the split, as `SplitPhases` gives it. Otherwise
/// nothing, with the phases and K as they came.
std::optional<double> SplitIfUnstable(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      double single, TComposition& Vap, TComposition& Liq, PositionVector& K);
/// The same, with `unstable` saying whether the test found the feed unstable as `single`, whether a split of it holds
/// or not.
std::optional<double> SplitIfUnstable(const SplitSearch& search, const TComposition& feed, double p, double t,
                                      double single, TComposition& Vap, TComposition& Liq, PositionVector& K,
                                      bool& unstable);

/// For a feed of nearly one volatility (`OfNearlyOneVolatility`): the split of `SplitIfUnstable` of the feed as the
/// phase `single` where it lies below the feed's stabler root, and nothing where that phase is stable and the stabler
/// root. Otherwise the test of the other root is asked too, and its split taken where it lies deeper by
/// `kAnotherSplit` than the first, or, where the first test found none, below the stabler root.
std::optional<double> DeeperSplitOfOtherRoot(const SplitSearch& search, const TComposition& feed, double p, double t,
                                             double single, TComposition& Vap, TComposition& Liq, PositionVector& K);

/// Whether the feed, taken as a liquid, splits at (p, t) by `SplitIfUnstable`, from the estimate K; on phases of its
/// own.
bool LiquidSplits(const SplitSearch& search, const TComposition& feed, double p, double t, PositionVector K);

/// Whether the feed, traces aside, is of two or more compounds of nearly one volatility at (p, t), as propylene with
/// propane or the butanes are: Wilson's K values of its compounds lie within a factor of 2. The phase model's band of
/// such a feed is a few tenths of a kelvin wide, and can lie wholly apart from Soave's points.
bool OfNearlyOneVolatility(const TComposition& feed, double p, double t);

/// Whether such a feed can hold that band at (p, t): away from the critical point, and next to it below the feed's
/// pseudo-critical pressure. Above it the cubic has one root, whose Wilson's K values can lie within a factor of two of
/// each other, far above the critical point of a compound as well: helium with 0.1 % of CS2 at 18.7 bar and 276 C
/// (3.1 and 4.1), whose gas was called its liquid; SO3 with 68 % of HCN at 119.6 bar and 162.7 C.
bool BandOfNearlyOneVolatility(const TComposition& feed, double p, double t);

/// The warm edge, C, of the band above Soave's dew point `dew` in which the flash tests the gas for a split:
/// `kTestedBand` above it, and another band on where Soave's phases ran into one next to the critical point and the
/// feed's liquid root is still the stabler at the edge. There the phase model's band of two compounds of nearly one
/// volatility can lie more than a band above the dew point: the butanes 10/90 at 34.5 bar end Soave's search at
/// 141.40 C and split at 145.1 C.
double TestedBandAboveDew(const TComposition& feed, double p, const SaturationPoint& dew);

/// The single phase, as a vapour fraction of 0 or 1, of a feed that, taken as the phase `single`, splits no more at
/// (p, t): for a feed of nearly one volatility, the other root, where that has the less Gibbs energy and the
/// tangent-plane test finds it stable and `single` unstable, and otherwise `single`. Two compounds of nearly one
/// volatility have the phase model's band apart from Soave's points, where the flash can end on the phase that their
/// searches started from. Within the band, where neither root is stable and the searches found no split, the phase
/// stays.
double OtherRootWhereStable(const TComposition& feed, double p, double t, double single);
/// The same of any feed: the other root where it has the less Gibbs energy, the tangent-plane test finds it stable
/// and `single` unstable; otherwise `single`.
double StableOtherRoot(const TComposition& feed, double p, double t, double single);

/// A property per kmol of the two phases together.
double TwoPhaseProperty(MixProperty property, double p, double t, double xVapour, TComposition& Vap, TComposition& Liq);

/// Bisects the temperature between `cold` and `warm` on what `tooWarm` says of the flash there, down to a thousandth
/// of a kelvin, and returns the last one tried. It asks no more of the mixture than that it can be flashed.
template <class TooWarm>
double BisectTemperature(double cold, double warm, const TooWarm& tooWarm) {
  constexpr double kTolerance = 1e-3;
  constexpr int kMaxHalvings = 50;
  double t = warm;
  int halvings = 0;
  do {
    GeneralIntRangeCheck("Too many iterations in bisecting a flash", ++halvings, 1, kMaxHalvings);
    t = (cold + warm) / 2.0;
    (tooWarm(t) ? warm : cold) = t;
  } while (!(warm - cold < kTolerance));
  return t;
}

/// Up to this part of its compound's critical pressure the band of a fluid of nearly one compound is moved onto the
/// compound's line (isothermal_flash.cpp) also where Soave's dew point lies a little off that line, or is not found.
inline constexpr double kDewOnLineUpTo = 0.98;

/// Whether the flash at (p, t) places a fluid of nearly one compound with no regard to `dew`, where Soave's search
/// ended without a dew point, below `upTo` of the compound's critical pressure. CO2 with 0.5 % N2 from 69.8 bar and
/// with 1 % from 66.7 bar has none, and its bubble point lies 8 K above CO2's line; placed by them, its band stayed the
/// phase model's and the fluid was a liquid from there up to the mixture's critical temperature, 1.5 K into CO2's gas.
/// Below `kDewOnLineUpTo` the band is moved; above it, up to the critical pressure, the band stays the model's, but a
/// liquid placed by the bubble point stands only where the model has it the stabler phase.
bool PlacedWithoutDewPoint(const TComposition& feed, double p, const SaturationPoint& dew,
                           double upTo = kDewOnLineUpTo);
/// Up to the compound's critical pressure (the whole of it) such a fluid's liquid is placed so, and its state at a
/// given h or s is sought on the flash alone first.
inline constexpr double kUpToCriticalPressure = 1.0;

/// Whether the feed is a fluid of nearly one compound, with more of the others than a trace, from `kDewOnLineUpTo` of
/// that compound's critical pressure up: there the flash splits it no more below the compound's critical temperature,
/// but takes its single phase (isothermal_flash.cpp), and its state at a given h or s is sought on the flash alone.
bool SplitsNoMoreNearCriticalPoint(const TComposition& feed, double p);

/// The temperature, C, at which the flash of a fluid that is nearly one compound asks the phase model for its split.
/// The fluid has a share w of that compound's own properties, whose phases part at its own saturation line; the phase
/// model's fugacities part the compound alone at a line of their own, for CO2 at 60 bar 2.35 K hotter (24.11 C against
/// 21.76 C), and split the fluid in a band next to theirs. Split there, the fluid's liquid would be the compound's
/// liquid continued past its saturation, 150 kJ/kg under the gas that the compound alone is there, and its enthalpy
/// would fall across the band. By corresponding states the model's band is therefore taken w of the way from its own
/// line onto the compound's: the split at t is the model's at t plus w times the difference of the two saturation
/// temperatures at p. The flash places the state by Soave's dew point, which for such a fluid lies next to the
/// compound's line, and moving the band there keeps the two together; where that dew point has come off the line (for
/// CO2 with 0.5 % N2 from 62 bar up, next to the critical point), or where either saturation line is missing at p, the
/// model's split stands as it is. Where Soave's search ends without a dew point, no root of it can misplace the state,
/// and the band is moved as on the isobars below (`PlacedWithoutDewPoint`).
double SplitTemperature(const TComposition& feed, double p, double t, const std::optional<SaturationPoint>& dew);

/// Whether the split at the vapour fraction x of a state at t, sought at `tSplit`, stands. Where the band has been
/// moved, that is only an equilibrium of the phase model at the moved temperature, each compound with one fugacity in
/// both phases. Next to the critical point the model's band of a fluid of nearly one compound can end part-way, where
/// its gas reaches the composition at which the model's two roots are one and the model's fugacities step (CO2 with
/// 1.5 % N2 at 72.25 bar: ln f of N2 in the gas by 0.16 between 1.55 and 1.6 % of it). Below that end no split of the
/// model holds, and its search stopped on phases whose ln f lay 0.01 to 0.13 apart, several of them close together,
/// between which the fluid passed over thousandths of a kelvin, h falling by up to 10.8 kJ/kg (at 28.37 C); at the
/// band's top such a split of 0.987 vapour followed one of 0.999, h falling by 0.5 kJ/kg (72.1 bar, 28.51 C). A split
/// that leaves a mere trace of a phase stands as it is, and so does every split of a band that is not moved. So does a
/// split held on a step of its liquid's coefficient of a gas far above its critical point (`LiesInStepOfTheLiquid`),
/// the other compounds all but with one fugacity in both phases: CO2 with 1 % of helium, whose liquid steps so where
/// Soave's cubic of that liquid loses its vapour-like root, read its liquid at single states amid its split at 27 to
/// 50 bar, 0.07 to 4.1 kJ/kg off it (43 bar, -5.40 C: 1.67 kJ/kg under), and with 1 % of hydrogen over 0.015 to 0.08
/// K amid it at 21 to 50 bar, h falling into it by 0.2 to 5.6 kJ/kg (40 bar, -11.164 to -11.099 C). So does a split
/// held on a step of its liquid's coefficients of the other compounds, below 0.95 of the compound's critical pressure,
/// the compound's own ln f within 5e-3 in both phases: such a split is taken with its liquid on the step, and x and
/// the phases become those (ammonia with 1 % N2 at 112 C read its liquid so from 90.4 to 91.9 bar, amid its split).
bool StandsAt(const TComposition& feed, double t, double tSplit, double& x, TComposition& Vap, TComposition& Liq,
              double p);

/// Up to this fraction of other compounds (100 ppm, with room for rounding) a fluid has its largest compound's own
/// properties, within 5e-6 of their difference from the phase model's, and the band in which it would split lies within
/// a few hundredths of a kelvin of that compound's saturation line.
inline constexpr double kTraceOfOthers = 1.5e-4;

/// The compound, water aside, that the feed is but for a trace of others, at most 150 ppm. Such a fluid has that
/// compound's own properties and, wherever the compound alone is one phase, is that phase; it boils where the compound
/// does. Nothing for any other feed, the compound alone included.
const TCompound* CompoundButForATrace(const TComposition& feed);

/// The vapour fraction, 1 or 0, of the phase that the flash at (p, t) takes such a fluid for: that of its compound
/// alone there. Nothing for any other feed, or where the compound alone has no single phase at (p, t).
std::optional<double> PhaseOfItsCompound(const TComposition& feed, double p, double t);

/// Raises outside the pressure range of mixtures, whoever has checked before.
void CheckFlashPressure(double p, double t = kNotGiven);

}  // namespace kalvor
