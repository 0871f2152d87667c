#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mixtures/composition/aqueous_state.h"
#include "mixtures/composition/default_models.h"
#include "mixtures/composition/gen_composition.h"
#include "mixtures/composition/vocabulary.h"
#include "mixtures/equilibrium/results.h"
#include "mixtures/state/results.h"
#include "steam/extra_outputs.h"

namespace kalvor {

class TReaction;
class TReactionsList;
struct TrialPH;

/// A gas or liquid mixture: mole fractions by flowsheet position, and every property that follows from them.
///
/// Throughout, p is in bar, t in degrees Celsius and T in kelvin; `unit` selects results per kmol or per kg, and vapour
/// fractions follow it. The phase and state operations are not const: they normalise the mixture in place or leave its
/// speciation behind.
///
/// An unnamed mixture is a plain value that touches neither heap nor list. A routine that needs a work mixture "of the
/// same class" makes a `Temporary` (temporary.h), so that a gas that carries a fuel stays one.
class TComposition : public TGenComposition {
 public:
  /// An empty, unnamed mixture with the default models.
  TComposition() = default;
  explicit TComposition(const PhaseModelSet& models)
      : PhaseModels(models), GasModel(models.gas), LiquidModel(models.liquid) {}
  /// A name that is not empty enters the object-name list. The models are none, or the gas and the liquid model.
  explicit TComposition(std::string_view name, std::span<const TPhaseModel* const> models = {});
  /// An unnamed plain mixture with the same content and models, without reaction list. To overwrite one, use `Assign`.
  TComposition(const TComposition& other);
  TComposition& operator=(const TComposition&) = delete;

  std::string_view ClassName() const override { return "TComposition"; }
  const TComposition* AsMixture() const final { return this; }
  using TGenComposition::AsMixture;

  /// An empty mixture of a descendant's class with these models. Null for a plain mixture, which needs no heap.
  virtual std::unique_ptr<TComposition> NewOfDerivedClass() const { return nullptr; }

  // ---- Content (composition/composition.cpp, amounts.cpp) ----

  /// Writing a fraction neither counts nor normalises. Positions not yet in use hold 0.
  PositionVector Fractions;
  double& operator[](int position) { return Fractions[position]; }
  double operator[](int position) const { return Fractions[position]; }

  /// The positions of the compounds present as last counted, ascending: `for (const int i : mix.Present())`.
  std::span<const std::uint8_t> Present() const { return {positions_.data(), static_cast<std::size_t>(Count)}; }
  /// The compound at a position that is in use.
  static TCompound& GetCompound(int position) { return CompoundAt(position); }
  /// The sum over the compounds present of fraction times `property(compound)`.
  template <class Property>
  double MolarMean(Property property) const {
    double sum = 0.0;
    for (const int i : Present()) sum += Fractions[i] * property(CompoundAt(i));
    return sum;
  }

  void Zero() override;
  void Assign(const TGenComposition& source, bool CountOnly = false) override;
  void AssignTo(TGenComposition& target) const override;
  /// Each part counts with its fractions as they stand, so normalised parts join in equal molar amounts.
  double Join(std::span<const TGenComposition* const> parts) override;

  /// Compounds that are new to the flowsheet compound list are added to it; an unknown ID is passed over.
  bool Input(std::span<const int> IDs, std::span<const double> values) override;
  double GetComp(int ID) const override;
  void SetComp(int ID, double value) override;

  void CountComp() override;
  void FillUp() override;
  /// Counts, and tells whether nothing is present.
  bool EmptyComposition();
  double Normalise(const TGenComposition& source, bool NoMW = false) override;
  double SelfNormalise(bool NoMW = false) override;
  void ScaleComposition(double factor) override;
  void CalcMoleFractions() override;
  /// Gives the target, which may be the mixture itself, the mass fractions.
  void ConvMoleMass(TComposition& target);
  /// Reads the fractions as mass fractions and gives the target the mole fractions.
  void ConvMassMole(TComposition& target);

  TCompound* IsPureCompound() const override;
  /// Whether water makes up the mixture to within 1e-9.
  bool IsPureWater() const { return std::abs(Fractions[id::kH2O] - 1.0) < kPurityTolerance; }
  bool HasCombustibles() const override;
  double MW() const override;
  double GetMW() const override;
  /// A value per kmol of this mixture in the unit asked for.
  double InUnit(Basis unit, double perKmol) const;

  void OutputComposition(std::vector<std::string>& lines) const override;
  TCleanCompRecord GetClean() const override;
  void SetClean(const TCleanCompRecord& record) override;
  TDirtyCompRecord GetDirty() const override;
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  // ---- Phase models ----

  /// The models that temporaries get. They travel with the content, while the next two stay with the object.
  PhaseModelSet PhaseModels;
  const TPhaseModel* GasModel = pmVapour;
  const TPhaseModel* LiquidModel = pmVapour;
  const TAqueousModel* AqueousModel = pmAqueous;

  void AcceptSetOfPhaseModels(std::span<const TPhaseModel* const> models) override;
  void AcceptSetOfPhaseModels(const PhaseModelSet& models);

  /// The mixture as a solution in water: an ideal one until the aqueous model has seen it. `Zero` keeps it.
  AqueousState& Aqueous() { return aqueous_ ? *aqueous_ : aqueous_.emplace(); }

  // ---- Route and pseudo-critical point (composition/route.h, pseudo_critical.cpp) ----

  bool ChooseThermodynamics(Thermo& mode) override;
  /// Raises for an empty mixture.
  bool DeterminePseudoCriticalProperties() override;
  /// Computed from the compounds present on every call, so it is never stale. Raises for an empty mixture.
  PseudoCritical PseudoCriticals() const;

  // ---- Ideal gas (composition/ideal_gas.cpp): per kmol, at T in kelvin ----

  double RGas() const override;
  double GGasid(double p, double T) const;
  virtual double HGasid(double p, double T) const;
  virtual double SGasId(double p, double T) const;
  virtual double CpGasId(double p, double T) const;
  /// The range check of the temperature, degrees Celsius, once in a call chain as `CheckTemperature`; and beyond it
  /// the refusal of a state at which the mixture's heat capacity as an ideal gas is not positive. There its enthalpy
  /// would fall as it warms, which is no state of a gas: the heat capacities of some compounds fall away above the
  /// temperatures to which they were fitted, that of methanol below zero from about 1920 C and of methane from 2836 C.
  void CheckGasTemperature(double t, double p) const;
  /// Up to this temperature, degrees Celsius, the heat capacity of every compound as an ideal gas is positive, and no
  /// mixture's needs to be looked at.
  static constexpr double kHeatCapacitiesPositive = 1700.0;

  /// The part of an enthalpy or an entropy that is due to formation; 0 for other properties.
  virtual double FormationTerm(MixProperty property, Basis unit) const;
  /// Moves an enthalpy or an entropy from the formation reference to the ideal gas at 25 C.
  double ChemToPhysBase(MixProperty property, Basis unit, double value) const;
  /// The vapour mole fraction of a split whose vapour fraction in `unit` is x.
  static double ConvertxVapMassMolar(const TComposition& Vap, const TComposition& Liq, double x, Basis unit);

  // ---- Pure liquids, properties of one phase and K values (equilibrium/) ----

  /// The saturation line of the compound at a position. Beyond its critical point the ideal-gas route continues it with
  /// a generalised curve; the others report `Supercritical` and give 0 (but for the pressure of water by default).
  static double pSatPureLiq(int position, PhaseState& state, double t);
  static double TSatPureLiq(int position, PhaseState& state, double p);
  /// That compound as a saturated liquid. Heats of vaporisation are known for argon, oxygen and nitrogen, else 0.
  static double VPureLiq(int position, Basis unit, double t);
  static double dHVapPureLiq(int position, Basis unit, double t);
  static double HPureLiq(int position, Basis unit, double p, double t, PhaseState& state);
  /// The Soave fugacity coefficient of its saturated vapour; 0 above the critical point.
  static double FugSatPure(int position, double t);

  /// Whether one compound makes up the mixture to within 1e-9. `position` receives the most abundant one.
  bool PureCompound(int& position) const;
  /// Whether compounds that do not evaporate are present. `names` receives their names, each between blanks.
  bool ListNonVolatiles(std::string& names) const;

  /// The model of the liquid on the route in force: `LiquidModel` on the equation-of-state route, else `AqueousModel`.
  const TPhaseModel& LiquidModelInUse() const;
  /// Up to this temperature, K, a mixture of one compound has that compound's own properties. The steam tables end just
  /// above it.
  static constexpr double kHottestPureCompound = 1073.05;
  /// A mixture with less water than this mole fraction is dry, and takes the equation-of-state route.
  static constexpr double kDryLimit = 1e-6;
  /// Whether one compound other than water makes up so much of the mixture that it takes a share of that compound's
  /// own properties; `position` receives that compound's.
  bool NearlyOneCompound(int& position) const;
  /// The share of a compound's own enthalpy that a fluid nearly that compound takes in `phase` at (p, t), bar and C,
  /// where it takes it from one side of the compound at that very state, neither continued past the compound's
  /// saturation line nor held at the hottest state of the compound's own properties: the compound, that side (the
  /// other one where the compound has no such side there), and the kg of the compound's own enthalpy per kg in the
  /// fluid's.
  struct OwnEnthalpy {
    const TCompound* compound = nullptr;
    MixPhase side = MixPhase::Gas;
    double share = 0.0;
  };
  std::optional<OwnEnthalpy> OwnEnthalpyAt(MixPhase phase, double p, double t);
  /// Whether the gas's properties step, by more than a trace of a step, or their slopes bend, between the state (p, t),
  /// bar and C, and the end (pEnd, tEnd) of a difference along its isentrope: where the Lee-Kesler gas of the mixture
  /// does, at half its pseudo-critical pressure, at the outer edges of its tables and where it passes from one cell of
  /// them to the next, and where the gas has a share of one compound's own properties, or those alone, where that
  /// compound's gas does, at half its critical pressure. The steps at half the critical pressure are looked for between
  /// p and pEnd at t.
  bool GasStepsBetween(double p, double t, double pEnd, double tEnd) const;
  /// Whether the slopes of the liquid's properties bend, or the properties step, between (p, t) and (pEnd, tEnd), where
  /// its Lee-Kesler model passes from one cell of its tables to the next, or from them to its equation at 10 pc.
  bool LiquidBendsBetween(double p, double t, double pEnd, double tEnd) const;
  /// The one of these two for the phase of a fluid with the vapour fraction x, 1 or 0; false in two phases, whose
  /// phases have other compositions.
  bool OnePhaseStepsBetween(double x, double p, double t, double pEnd, double tEnd) const;
  /// A property of the whole mixture as that phase, whether or not it is stable. An aqueous liquid has its properties
  /// from `HSolution` and its kin instead; here they are 0.
  virtual double FluidProp(MixPhase phase, MixProperty property, double p, double t, Basis unit);
  /// The pressure at which that phase has the volume v; 0 for an aqueous liquid.
  double FluidPressure(MixPhase phase, double v, double t, Basis unit) const;
  /// The fugacity coefficients of the compounds present in that phase.
  PositionVector FugCoefs(MixPhase phase, double p, double t, TrialPH* trial = nullptr);
  /// The same into `phi`, which holds no compound beyond the positions in use.
  void FugCoefs(PositionVector& phi, MixPhase phase, double p, double t, TrialPH* trial = nullptr);
  /// That of one compound in the gas.
  double FugCoefComp(int position, double p, double t) const;
  double FugCoefH2O(double p, double t) const { return FugCoefComp(id::kH2O, p, t); }

  /// Splits the mixture by the K values, y / x, at the vapour mole fraction V, and normalises both phases. Returns the
  /// sum of y - x before that, which is 0 when V is the right one.
  double LVCompositions(const PositionVector& K, TComposition& Liq, double V, TComposition& Vap) const;
  /// The vapour mole fraction for the K values, clamped to 0 to 1, and the phases for the unclamped one.
  double xVapFunc(const PositionVector& K, TComposition& Vap, TComposition& Liq) const;
  /// The vapour fraction alone.
  double xVapFuncRaoult(const PositionVector& K) const;
  /// The same strictly between 0 and 1, by a secant from the estimate V0. Below the bubble point it is V0 / 10.
  double xVapFuncMix(const PositionVector& K, double V0) const;
  /// Whether the mixture lies below its bubble point at the K values, so that no vapour forms.
  bool BelowBubblePoint(const PositionVector& K) const;
  /// The same to within half a step, by stepping up from 0.
  double xVapFuncMixStepped(const PositionVector& K, double step) const;
  /// The vapour fraction of a mixture that carries a fuel, from that of its fluid and the fuel's share in each phase.
  static double xVapCleanToDirty(double V, double fV, double fL);

  /// Iterates the K values and the phases, which come in as estimates, at the vapour mole fraction V, for at most
  /// `maxPasses` substitutions. Returns the last sum of `LVCompositions`. With a `trial` the liquid is held at its pH.
  double DeterminekVec(TComposition& Liq, TComposition& Vap, double p, double t, double V, PositionVector& K,
                       TrialPH* trial = nullptr, int maxPasses = 100) const;
  /// The same, but a mixture with electrolytes gets `passes` substitutions, each with its own search for the pH.
  void DeterminekVec_pH(TComposition& Liq, TComposition& Vap, double p, double t, double V, PositionVector& K,
                        int passes) const;

  /// The mixture as a gas over pure liquid water. `SatComp` receives the gas that is left, unless that is water alone.
  WaterSaturation pSatMix(Basis unit, double p, double t, TComposition* SatComp = nullptr) const;
  /// The saturation pressure from a single pass, in which the gas does not follow it: smooth, for the dew points.
  double pSatMixFixedGas(double p, double t) const;

  // ---- Bubble and dew points (equilibrium/) ----
  //
  // The mixture is the liquid of a bubble point and the vapour of a dew point. `Vap` or `Liq` receives the incipient
  // phase and `K` the ratios y/x. A point that does not exist is no error: its state says so.

  /// These four choose the route and check the range. The fast route has no bubble point for a mixture with water.
  SaturationPoint pBubbleMix(double t, TComposition* Vap = nullptr, PositionVector* K = nullptr);
  SaturationPoint pDewMix(double t, TComposition* Liq = nullptr, PositionVector* K = nullptr);
  SaturationPoint TBubbleMix(double p, TComposition* Vap = nullptr, PositionVector* K = nullptr);
  SaturationPoint TDewMix(double p, TComposition* Liq = nullptr, PositionVector* K = nullptr);
  /// For callers that pass on a bare number: returns the point, or raises when it is no bubble or dew point of this
  /// mixture. Phases that merely resemble each other, as close-boiling ones do, pass below the pseudo-critical point.
  SaturationPoint CheckSaturationPoint(const SaturationPoint& point) const;

  /// On the route that is set.
  SaturationPoint pBubbleBasic(double t, TComposition& Vap, PositionVector& K, Screening level = Screening::Full);
  SaturationPoint pDewBasic(double t, TComposition& Liq, PositionVector& K, Screening level = Screening::Full);
  SaturationPoint TBubbleBasic(double p, TComposition& Vap, PositionVector& K, Screening level = Screening::Full);
  SaturationPoint TDewBasic(double p, TComposition& Liq, PositionVector& K, Screening level = Screening::Full);

  /// By the equation of state.
  SaturationPoint pBubbleSoave(double t, TComposition& Vap, PositionVector& K);
  SaturationPoint pDewSoave(double t, TComposition& Liq, PositionVector& K);
  /// `pDewBasic` for callers that take the point as an answer. Where Soave's search for a gas of nearly one compound
  /// meets only the gas itself on the compound's line, next to its critical point, it seeks again from a little above.
  SaturationPoint pDewWithoutTrivialEnd(double t, TComposition& Liq, PositionVector& K,
                                        Screening level = Screening::Full);
  SaturationPoint TBubbleSoave(double p, TComposition& Vap, PositionVector& K);
  SaturationPoint TDewSoave(double p, TComposition& Liq, PositionVector& K);
  /// `TDewBasic` for callers that take the point as an answer. Where Soave's search ends on the gas itself, which it
  /// can next to the critical region, it seeks the dew point again from colder starts, and raises where there is none.
  SaturationPoint TDewWithoutTrivialEnd(double p, TComposition& Liq, PositionVector& K,
                                        Screening level = Screening::Full);

  /// By Raoult's law, as start values. `TDewRaoult` leaves a copy of the vapour in `Liq`.
  SaturationPoint pBubbleRaoult(double t, TComposition& Vap, PositionVector& K);
  SaturationPoint pDewRaoult(double t, TComposition& Liq, PositionVector& K);
  SaturationPoint TBubbleRaoult(double p, TComposition& Vap, PositionVector& K);
  SaturationPoint TDewRaoult(double p, TComposition& Liq, PositionVector& K);

  /// The mixture's volume at its bubble or dew pressure: on the route that is set, or by the equation of state.
  SaturatedVolume vBubbleMix(Basis unit, double t, TComposition& Vap, PositionVector& K);
  SaturatedVolume VDewMix(Basis unit, double t, TComposition& Liq, PositionVector& K);
  SaturatedVolume vBubbleLK(Basis unit, double t, TComposition& Vap, PositionVector& K);
  SaturatedVolume VDewLK(Basis unit, double t, TComposition& Liq, PositionVector& K);

  /// Gibbs energy, enthalpy, entropy and volume at the dew or bubble point of p or of t, on the route that is set.
  SaturatedProperty GpDew(Basis unit, double p, TComposition* Liq = nullptr);
  SaturatedProperty HpDew(Basis unit, double p, TComposition* Liq = nullptr);
  SaturatedProperty SpDew(Basis unit, double p, TComposition* Liq = nullptr);
  SaturatedProperty VpDew(Basis unit, double p, TComposition* Liq = nullptr);
  SaturatedProperty GtDew(Basis unit, double t, TComposition* Liq = nullptr);
  SaturatedProperty HtDew(Basis unit, double t, TComposition* Liq = nullptr);
  SaturatedProperty StDew(Basis unit, double t, TComposition* Liq = nullptr);
  SaturatedProperty VtDew(Basis unit, double t, TComposition* Liq = nullptr);
  SaturatedProperty GpBubble(Basis unit, double p, TComposition* Vap = nullptr);
  SaturatedProperty HpBubble(Basis unit, double p, TComposition* Vap = nullptr);
  SaturatedProperty SpBubble(Basis unit, double p, TComposition* Vap = nullptr);
  SaturatedProperty VpBubble(Basis unit, double p, TComposition* Vap = nullptr);
  SaturatedProperty GtBubble(Basis unit, double t, TComposition* Vap = nullptr);
  SaturatedProperty HtBubble(Basis unit, double t, TComposition* Vap = nullptr);
  SaturatedProperty StBubble(Basis unit, double t, TComposition* Vap = nullptr);
  SaturatedProperty VtBubble(Basis unit, double t, TComposition* Vap = nullptr);

  /// The state dT kelvin above the dew point of p or, for a negative dT, below the bubble point.
  double TMixpUnsat(double p, double dT);
  double HMixpUnsat(Basis unit, double p, double dT);
  double SMixpUnsat(Basis unit, double p, double dT);
  double VMixpUnsat(Basis unit, double p, double dT);
  double GMixpUnsat(Basis unit, double p, double dT);
  /// The state at t + dT and the dew pressure of t or, for a negative dT, its bubble pressure.
  double pMixtUnsat(double t, double dT);
  double HMixtUnsat(Basis unit, double t, double dT);
  double SMixtUnsat(Basis unit, double t, double dT);
  double VMixtUnsat(Basis unit, double t, double dT);
  double GMixtUnsat(Basis unit, double t, double dT);

  // ---- Flashes (equilibrium/) ----
  //
  // `Vap` and `Liq` receive the phases; one that does not form holds the feed or the incipient phase.

  /// The flash at p and t. It chooses the route and checks the ranges.
  PhaseSplit XptMix(Basis unit, double p, double t, Phases phases = {});
  /// That of the aqueous routes, where only water condenses, with what dissolves in it. At the melting point the share
  /// `xIceSpec` of it is ice. Above 1000 bar the state is `OutOfRange` and the vapour fraction -3.
  PhaseSplit XptDef(Basis unit, double p, double t, TComposition& Vap, TComposition& Liq, double xIceSpec = 0.5,
                    Screening option = Screening::Full);
  /// That of the equation of state, with one property of the result. Raises above 500 bar.
  FlashProperty VLE_Isothermal(MixProperty property, Basis unit, double p, double t, TComposition& Vap,
                               TComposition& Liq);

  /// The flash at p and the vapour fraction x. It chooses the route and checks the pressure.
  SaturationPoint TpxMix(Basis unit, double p, double x, double xIce = 0.0, Phases phases = {});
  /// That of the aqueous routes. A missing x asks for the melting point, with the share `xIce` of the water frozen.
  SaturationPoint TpxDef(Basis unit, double p, double x, double xIce, TComposition& Vap, TComposition& Liq,
                         Screening option = Screening::Full);
  /// That of the equation of state.
  SaturationPoint TpxSoave(Basis unit, double p, double x, TComposition& Vap, TComposition& Liq, PositionVector& K);

  /// The equation-of-state flash at p and a given enthalpy, entropy or volume. It leaves the two properties selected
  /// in `ExtraOutputs`. Raises above 500 bar.
  ReversalResult VLE_Reversal(MixProperty property, Basis unit, double p, double value, TComposition& Vap,
                              TComposition& Liq, ExtraOutput SideA = ExtraOutput::None,
                              ExtraOutput SideB = ExtraOutput::None);

  // ---- Gas and vapour (state/) ----

  /// The whole mixture as a gas, whether or not that is stable. `VGas` leaves the amounts normalised.
  double VGas(Basis unit, double p, double t);
  double HGas(Basis unit, double p, double t);
  double SGas(Basis unit, double p, double t);
  double GGas(Basis unit, double p, double t);
  double UGas(Basis unit, double p, double t);
  double CpGas(Basis unit, double p, double t);

  /// The vapour over this liquid: steam on the aqueous routes, the mixture as a gas on the others.
  virtual double HVapour(Basis unit, double p, double t);
  virtual double SVapour(Basis unit, double p, double t);
  virtual double VVapour(Basis unit, double p, double t);
  virtual double UVapour(Basis unit, double p, double t);

  /// The temperature of the mixture as a gas, and its properties there.
  double TGasph(Basis unit, double p, double h);
  double TGasps(Basis unit, double p, double s);
  double TGaspv(Basis unit, double p, double v);
  double HGasps(Basis unit, double p, double s);
  double SGasph(Basis unit, double p, double h);
  double VGasph(Basis unit, double p, double h);

  // ---- Liquid and aqueous solution (state/) ----

  virtual double HSolution(Basis unit, Speciation speciation, double p, double t);
  virtual double GSolution(Basis unit, Speciation speciation, double p, double t);
  virtual double VSolution(Basis unit, Speciation speciation, double p, double t);
  virtual double HLiq(Basis unit, Speciation speciation, double p, double t);
  virtual double GLiq(Basis unit, Speciation speciation, double p, double t);
  virtual double SLiq(Basis unit, Speciation speciation, double p, double t);
  virtual double VLiq(Basis unit, Speciation speciation, double p, double t);
  virtual double ULiq(Basis unit, Speciation speciation, double p, double t);
  virtual double CpLiq(Basis unit, double p, double t);

  // ---- Mixed-phase properties and their inverses (state/) ----

  /// The sum over phases that are known already.
  static double HMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit);
  static double SMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit);
  static double VMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit);
  static double UMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit);
  static double GMixed(TComposition& Vap, TComposition& Liq, const MixState& state, Basis unit);

  /// Flashes and sums. `state` brings the pressure and what `key` names, and receives the rest. `xIceSpec` is the
  /// frozen share of the water for `StateKey::MeltingLine`.
  virtual double HMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
                      double xIceSpec = kDefaultIceShare);
  virtual double SMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
                      double xIceSpec = kDefaultIceShare);
  virtual double VMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
                      double xIceSpec = kDefaultIceShare);
  double GMix(Basis unit, MixState& state, StateKey key, Phases phases = {}, double xIceSpec = kDefaultIceShare);
  /// The same at (p, t), for a caller that wants the number alone.
  double HMix(Basis unit, double p, double t);
  double SMix(Basis unit, double p, double t);
  double VMix(Basis unit, double p, double t);
  double GMix(Basis unit, double p, double t);
  /// dh/dT at constant pressure, latent heat included; 1e19 where the temperature does not change with x.
  double CpMixpt(Basis unit, double p, double t);
  double CpMixpx(Basis unit, double p, double x);

  /// The state at a pressure and an enthalpy, entropy or volume. `SideA` and `SideB` ask for further properties of it
  /// in `ExtraOutputs`.
  MixState TMixph(Basis unit, double p, double h, Phases phases = {}, ExtraOutput SideA = ExtraOutput::None,
                  ExtraOutput SideB = ExtraOutput::None);
  MixState TMixps(Basis unit, double p, double s, Phases phases = {}, ExtraOutput SideA = ExtraOutput::None,
                  ExtraOutput SideB = ExtraOutput::None);
  MixState TMixpv(Basis unit, double p, double v, Phases phases = {}, ExtraOutput SideA = ExtraOutput::None,
                  ExtraOutput SideB = ExtraOutput::None);
  /// The vapour fraction of that state.
  double XMixph(Basis unit, double p, double h, Phases phases = {}, ExtraOutput SideA = ExtraOutput::None,
                ExtraOutput SideB = ExtraOutput::None);
  double XMixps(Basis unit, double p, double s, Phases phases = {}, ExtraOutput SideA = ExtraOutput::None,
                ExtraOutput SideB = ExtraOutput::None);
  /// Another property of that state; `found` receives the state itself.
  double SMixph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
  double VMixph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
  double HMixps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);
  double VMixps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);
  /// The state at an enthalpy and an entropy, from 0.0062 bar up.
  MixState pMixhs(Basis unit, double h, double s);

  /// The state in a closed vessel. `pvtMix` chooses between `pvtDef`, for the aqueous routes, and `pvtLK`.
  StateAtVolume pvtMix(Basis unit, double v, double t, Phases phases = {});
  StateAtVolume pvtDef(Basis unit, double v, double t, Phases phases = {});
  StateAtVolume pvtLK(Basis unit, double v, double t, Phases phases = {});
  double UMixvt(Basis unit, double v, double t, Phases phases = {}, MixState* found = nullptr);
  /// The same for a dry mixture, sought on the flash from a pressure near the one that fills the vessel: not always
  /// the lowest pressure above the dew point that fills it, which `pvtLK` gives. A search over the vessel's
  /// temperature steers by it and takes its answer from `UMixvt`. Where `jump` is given and the vessel filled from
  /// `pNear` before held its states across a jump of the flash's volume, at pressures a trace apart, the fill tries
  /// that pair first, and where it met its volume on a split nearly all gas, the fill's first step goes as far as the
  /// volume fell there; `jump` is left with the pair that this fill holds, or the fall at which it met its volume.
  StateAtVolume pvtLKNear(Basis unit, double v, double t, double pNear, Phases phases = {},
                          HeldAcrossJump* jump = nullptr);
  double UMixvtNear(Basis unit, double v, double t, double pNear, Phases phases = {}, MixState* found = nullptr,
                    HeldAcrossJump* jump = nullptr);
  MixState TMixvu(Basis unit, double v, double u, Phases phases = {});

  /// On the aqueous routes, the state of the mixture taken as water: melting, liquid, boiling or steam (`TLiqpv`
  /// raises). On the others, its temperature as a liquid, sought from its bubble temperature, which the caller may
  /// know.
  MixState TLiqph(Basis unit, double p, double h, std::optional<double> tBubble = {});
  MixState TLiqps(Basis unit, double p, double s, std::optional<double> tBubble = {});
  MixState TLiqpv(Basis unit, double p, double v, std::optional<double> tBubble = {});
  /// The entropy, kJ/(kg K), of the state that `TLiqph` finds for h in kJ/kg.
  double SLiqph(double p, double h);

  /// A mixture that is all fuel has no temperature inverse: these give 0.
  static double TFuelPartph(Basis /*unit*/, double /*p*/, double /*h*/) { return 0.0; }
  static double TFuelPartps(Basis /*unit*/, double /*p*/, double /*s*/) { return 0.0; }
  static double TFuelPartpv(Basis /*unit*/, double /*p*/, double /*v*/) { return 0.0; }

  // ---- Humid gas (state/) ----

  /// Injects a stream, by default `SteamVapour`, until the dew point is t, and gives the enthalpy of the saturated gas.
  /// `GasOut` receives that gas. An injection stream that does not move the dew point receives the liquid phase.
  SaturatedGas HSatGas(Basis unit, double p, double t, TComposition* GasOut = nullptr,
                       TComposition* injection = nullptr);
  /// The temperature of adiabatic saturation with the injection stream as a liquid; t itself for a gas that holds
  /// liquid already. `xInject` is in kmol/kmol.
  SaturatedGas TWetBulb(double p, double t, TComposition* GasOut = nullptr, TComposition* injection = nullptr);

  // ---- The properties under the names they have for a compound (state/entry_points.cpp) ----

  double ZGas(double p, double t) override;
  /// A mixture has no single saturation pressure: these two raise.
  double pSat(double t) override;
  double ptx(double t, double x) override;
  double Hpt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr) override;
  double Spt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr) override;
  double Xpt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr) override;
  double Tph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr) override;
  double Tps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr) override;
  double Tpx(Basis unit, double p, double x, Phases phases = {}, double xIce = 0.0) override;
  double Hps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr) override;
  double Hpx(Basis unit, double p, double x, Phases phases = {}, MixState* found = nullptr) override;
  double Sph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr) override;
  double Spx(Basis unit, double p, double x, Phases phases = {}, MixState* found = nullptr) override;
  double Xph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr) override;
  double Xps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr) override;
  double Vph(Basis unit, double p, double h) override;

  // ---- Transport and interfacial properties (transport/) ----

  /// The isentropic exponent, -(v/p) dp/dv at constant entropy.
  double KappaMix(double p, double t);
  /// Dynamic viscosity, Pa s.
  double ViscGas(double p, double t);
  double ViscLiq(double p, double t);
  /// Thermal conductivity, W/(m K).
  double LambdaGas(double p, double t);
  double LambdaLiq(double p, double t);
  /// Surface tension at the vapour fraction x, N/m.
  double SigmaMixpx(Basis unit, double p, double x);
  double Sigmapx(Basis unit, double p, double x) override;
  double DiffusionCoef(int ID, double p, double t) override;

  // ---- Heating values and combustion (reaction/) ----

  double LHVC(Basis unit) const override;
  double HHVC(Basis unit) const override;
  double HeatingValue(Basis unit, HeatingValueKind kind, double t) const override;
  double HigherHeatingValue(Basis unit, double t) const override;
  double LowerHeatingValue(Basis unit, double t) const override;
  double WobbeIndex(HeatingValueKind kind) const override;

  /// A mixture without combustibles comes back as it is, with both amounts 0.
  FlueGas FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const override;
  /// Complete combustion with just enough pure oxygen; `mOx` is the oxygen to be added, and both amounts are in kmol.
  FlueGas CompleteCombustionFlue() const;
  /// The flue gas; with too little oxidant, the gas in chemical equilibrium at (p, t).
  std::unique_ptr<TComposition> CombustionProducts(const TComposition& oxidant, double Lambda, double p,
                                                   double t) const;
  double mSpecOx(const TComposition& oxidant, Basis unit, double Lambda) const override;
  double mSpecFlue(const TComposition& oxidant, Basis unit, double Lambda) const override;
  double TCombust(const TComposition& oxidant, double mFuel, double hFuel, double mOx, double hOx,
                  double p) const override;
  double TCombustLambda(const TComposition& oxidant, double Lambda, double hFuel, double hOx, double p) const override;

  /// The temperature at which sulphuric acid or water starts to condense from a flue gas; -273.15 for a dry one.
  double AcidDewpoint(double p);
  double EquivalentGWCO2Emmission(Basis unit) const override;
  double GWCO2EmissionUponCombustion(Basis unit) const override;

  // ---- Chemical equilibrium (reaction/) ----

  /// Chooses 1 to 21 reactions. Each takes its equilibrium constant at the temperature plus its deviation, K.
  void SetReactionsList(std::span<const TReaction* const> reactions, std::span<const double> deviations);
  /// The mixture in equilibrium over its reactions. The result lives until the next call, which starts from it.
  const TComposition& EquilibrateIsothermal(double p, double t);

 private:
  /// Lets this header do without the definition of the list.
  struct ReactionsListDeleter {
    void operator()(TReactionsList* list) const;
  };

  void CopyContentFrom(const TComposition& source);
  /// Raises for a compound that has no flowsheet position.
  void FillWithPureCompound(int ID);
  /// Returns the sum of the source's fractions.
  double TakeNormalisedFractions(const TComposition& source);

  std::array<std::uint8_t, kMaxFlowsheetCompounds> positions_{};
  std::unique_ptr<TReactionsList, ReactionsListDeleter> reactions_;
  std::optional<AqueousState> aqueous_;
};

/// The vapour mole fraction that the phases of `TComposition::LVCompositions` at V hold of the feed, where that split
/// returned `residual`. A search that stops within its tolerance of the root leaves them short of the feed at V itself.
double VapourHeld(double V, double residual);

/// Where the compound with this ID stands in the flowsheet compound list; 0 when it does not.
int FlowsheetPositionOf(int ID);

/// Appends the compounds that are not in it yet to the flowsheet compound list. ID 0 is skipped, an unknown ID shows a
/// warning, and a 61st compound raises.
void IncludeCompounds(std::span<const int> IDs);

/// Raises unless the argument `paramName` of the routine is an initialised composition.
void CheckComposition(const TGenComposition* composition, std::string_view paramName, std::string_view routineName);

/// Makes equal mixtures, one for each of 1 to 10 names that no object has yet, from amounts in `basis`.
std::vector<std::unique_ptr<TComposition>> MC(const std::vector<std::string_view>& names, const std::vector<int>& IDs,
                                              const std::vector<double>& values, Basis basis = Basis::PerKmol,
                                              bool CountOnly = false);

/// What `a` kmol of the inlet have gained, of its own compounds, when they leave as `a b` kmol of the outlet: in kmol
/// per kmol of inlet, or in kg.
double InjectionRatio(const TComposition& inlet, const TComposition& outlet, Basis unit, double a, double b);

/// The enthalpy of the stream that a saturator evaporates into a gas at (p, t), as the condensate over which the gas is
/// saturated there: below the triple point its water is ice.
double SaturatorCondensateEnthalpy(TComposition& stream, Basis unit, double p, double t);

/// The sum of the fractions of the compounds present.
double SumOfFractions(const TComposition& mixture);

/// The normal cubic metres in a mass of gas, kg.
double Nm3Gas(const TGenComposition* composition, double mass);

/// The self-diffusion coefficient of a kernel compound as a gas, m2/s.
double DifComp(int ID, double p, double t);

}  // namespace kalvor
