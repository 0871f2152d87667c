#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compounds/records/root_composition.h"
#include "compounds/switches.h"
#include "foundation/pile.h"
#include "mixtures/composition/composition_error.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

class TPhaseModel;

/// What a composition's markers hold while the state they stand for holds.
inline constexpr double kMarkerSet = 1953.0629;

/// The range in which mixtures have properties.
inline constexpr double kMinMixturePressure = 1e-12;      ///< bar
inline constexpr double kMaxMixturePressure = 500.0;      ///< bar
inline constexpr double kMinMixtureTemperature = -200.0;  ///< degrees Celsius
inline constexpr double kMaxMixtureTemperature = 3500.0;  ///< degrees Celsius

/// The outcome of burning a unit of fuel completely. Reading `gas` needs composition.h.
struct FlueGas {
  std::unique_ptr<TComposition> gas;
  double mOx = 0.0;    ///< oxidant, kmol per kmol or kg per kg of fuel
  double mFlue = 0.0;  ///< flue gas, likewise
};

/// What mixtures, solids and fuels have in common: the input protocol, the range checks and the molar-mass cache.
///
/// It holds no amounts and does no thermodynamics. Its bookkeeping operations do nothing and its properties raise;
/// their meanings are given here, and each descendant overrides those it has.
class TGenComposition : public TRootComposition {
 public:
  std::string_view ClassName() const override { return "TGenComposition"; }
  /// An empty name leaves the composition unnamed.
  void SetKalvorName(std::string_view name) override;

  /// This object when it is a `TComposition`, else null.
  virtual const TComposition* AsMixture() const { return nullptr; }
  TComposition* AsMixture() { return const_cast<TComposition*>(std::as_const(*this).AsMixture()); }

  /// 0 for a mixture, else the compound that the composition stands for.
  int PureCompoundID = 0;
  /// The number of compounds present, as last counted.
  int Count = 0;
  double InitialisedMarker = kMarkerSet;
  double ZeroedMarker = kMarkerSet;
  double NormalisedMarker = 0.0;
  /// What the amounts of the open input refer to.
  Basis InputBasis = Basis::PerKmol;
  bool InputOpen = false;
  /// Set by a finished `SelfNormalise`; cleared while one runs, and by `Zero`.
  bool SelfNormaliseDone = false;
  /// Set once a compound with a critical temperature above 260 K has been seen; cleared by `Zero`.
  bool CondensablePresent = false;

  // Checks

  void CheckInitialised() const {
    if (!IsInitialised()) CompositionError(CompositionFault::NotInitialised);
  }
  bool IsInitialised() const { return std::abs(InitialisedMarker - kMarkerSet) <= 1e-10; }
  /// Raises unless the composition is initialised and its input closed.
  void CheckInputClosed() const {
    CheckInitialised();
    if (InputOpen) CompositionError(CompositionFault::InputStillOpen);
  }
  /// For the source of `Normalise`: raises when its amounts have never been cleared.
  void CheckZeroed() const {
    constexpr double kMarkerTolerance = 1e-6;
    if (!(std::abs(ZeroedMarker - kMarkerSet) <= kMarkerTolerance)) CompositionError(CompositionFault::SourceNotZeroed);
  }

  /// The range checks run once in a call chain: not when the calling routine's caller has made the same check. The
  /// second value only appears in the message.
  static void CheckPressure(double p, double t = kNotGiven) {
    if (FirstCheckInChain(PileFlag::Pressure) && !(p >= kMinMixturePressure && p <= kMaxMixturePressure)) {
      CompositionError(CompositionFault::PressureOutOfRange, {p, t});
    }
  }
  static void CheckTemperature(double t, double p = kNotGiven) {
    if (FirstCheckInChain(PileFlag::Temperature)) CheckTemperatureRange(t, p);
  }
  /// The same test, made whatever the call chain has checked.
  static void CheckTemperatureRange(double t, double p) {
    if (!(t >= kMinMixtureTemperature && t <= kMaxMixtureTemperature)) {
      CompositionError(CompositionFault::TemperatureOutOfRange, {t, p});
    }
  }
  static void CheckQuality(double x, double y);

  // Emptying, copying and joining. Name and phase models stay as they are.

  virtual void Zero();
  /// Becomes a copy of the source. With `CountOnly` the pure compound of a source of another kind is not normalised.
  virtual void Assign(const TGenComposition& source, bool CountOnly = false);
  virtual void AssignTo(TGenComposition& target) const;
  /// Becomes the normalised sum of the parts, skipping null ones, and returns their joint mass.
  virtual double Join(std::span<const TGenComposition* const> /*parts*/) { return 0.0; }
  /// Takes a gas and a liquid model, or with an empty list the shared ones.
  virtual void AcceptSetOfPhaseModels(std::span<const TPhaseModel* const> /*models*/) {}

  // Input by amounts: `StartInput`, `Input` as often as needed, `CloseInput`.

  /// Empties the composition and opens the input.
  void StartInput(Basis basis);
  /// Sets the amounts of as many compounds as both lists hold. False when the composition is complete without
  /// `CloseInput`.
  virtual bool Input(std::span<const int> /*IDs*/, std::span<const double> /*values*/) { return true; }
  /// Turns the amounts into normalised mole fractions; with `CountOnly` it leaves them as given.
  virtual void CloseInput(bool CountOnly = false);

  /// The amount of a compound as it stands. Setting one neither counts nor normalises.
  virtual double GetComp(int /*ID*/) const { return 0.0; }
  virtual void SetComp(int /*ID*/, double /*value*/) {}

  // Arithmetic

  /// Lists the compounds present anew.
  virtual void CountComp() {}
  /// The same after setting negligible amounts to zero.
  virtual void FillUp() {}
  /// Takes the source's amounts divided by their sum, and returns that sum. The source may be the composition itself.
  /// With `NoMW` an empty molar-mass cache stays empty.
  virtual double Normalise(const TGenComposition& /*source*/, bool /*NoMW*/ = false) { return 1.0; }
  virtual double SelfNormalise(bool /*NoMW*/ = false) { return 1.0; }
  virtual void ScaleComposition(double /*factor*/) {}
  /// Reads the amounts as masses and turns them into mole fractions.
  virtual void CalcMoleFractions() {}
  /// The compound that makes up the composition to within 1e-9, or null.
  virtual TCompound* IsPureCompound() const { return nullptr; }
  virtual bool HasCombustibles() const { return false; }

  /// The molar mass in kg/kmol, computed and cached.
  virtual double MW() const { return 0.0; }
  /// The molar mass that `MW` last gave. Changing the amounts does not renew it, so properties ask `MW` instead.
  virtual double GetMW() const { return 0.0; }
  /// How often `MW` has run since `Zero`: not, once, or more often (2).
  int MWState() const { return std::min(MWCount, 2); }

  /// Appends a table of the amounts.
  virtual void OutputComposition(std::vector<std::string>& /*lines*/) const {}

  // The property route

  /// Moves a dry mixture from the default or the fast route to the equation of state, and says whether it did.
  virtual bool ChooseThermodynamics(Thermo& /*mode*/) { return false; }
  /// Whether a compound present can condense at ordinary temperatures; when so it sets `CondensablePresent`.
  virtual bool DeterminePseudoCriticalProperties() { return false; }
  /// The same after a change of content.
  bool RedeterminePseudoCriticals() { return DeterminePseudoCriticalProperties(); }
  void UpdatePseudoCriticals() { DeterminePseudoCriticalProperties(); }

  // The fuel that a gas may carry. Only the compositions of the fuels library have one.

  /// The fuel's share of the whole by mass and by moles.
  virtual double GetxFuelkg() const { return 0.0; }
  virtual void SetxFuelkg(double /*x*/) {}
  virtual double GetxFuelkmol() const { return 0.0; }
  virtual void SetxFuelkmol(double /*x*/) {}
  virtual const TGenComposition* GetFuelComposition() const { return nullptr; }
  /// Copies the fuel in; null empties it.
  virtual void SetFuelComposition(const TGenComposition* /*fuel*/) {}
  /// The fuel's volume in m3 per kmol of the whole.
  virtual double SpecificVolumeFuel(double /*p*/, double /*t*/) const { return 0.0; }
  /// Gives a fuel another moisture fraction, and returns its new mass per unit of the old.
  virtual double SetMoisture(double /*xMoisture*/) { return 1.0; }
  virtual void RestoreMoisture() {}

  // Records and streams

  TCleanCompRecord GetClean() const override;
  void SetClean(const TCleanCompRecord& record) override;
  TFuelCompRecord GetFuel() const override;
  TDirtyCompRecord GetDirty() const override;

  void Load(TBlockStream& stream);
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  // The properties that a compound has too, per kmol or per kg; p in bar, t in degrees Celsius, x the vapour fraction.
  // `found` receives the whole state.

  /// The specific gas constant, J/(kg K).
  virtual double RGas() const;
  /// The compressibility factor of the gas.
  virtual double ZGas(double p, double t);
  virtual double pSat(double t);
  virtual double ptx(double t, double x);
  virtual double Hpt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr);
  virtual double Spt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr);
  virtual double Xpt(Basis unit, double p, double t, Phases phases = {}, MixState* found = nullptr);
  virtual double Tph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
  virtual double Tps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);
  /// A missing x asks for the melting line, with the share `xIce` of the water frozen.
  virtual double Tpx(Basis unit, double p, double x, Phases phases = {}, double xIce = 0.0);
  virtual double Hps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);
  virtual double Hpx(Basis unit, double p, double x, Phases phases = {}, MixState* found = nullptr);
  virtual double Sph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
  virtual double Spx(Basis unit, double p, double x, Phases phases = {}, MixState* found = nullptr);
  virtual double Xph(Basis unit, double p, double h, Phases phases = {}, MixState* found = nullptr);
  virtual double Xps(Basis unit, double p, double s, Phases phases = {}, MixState* found = nullptr);
  virtual double Vph(Basis unit, double p, double h);
  /// The diffusion coefficient of a compound in the gas, m2/s.
  virtual double DiffusionCoef(int ID, double p, double t);
  /// Surface tension, N/m.
  virtual double Sigmapx(Basis unit, double p, double x);

  // The composition as a fuel. Lambda is the excess-air ratio; heating values are in kJ/kmol or kJ/kg.

  /// The heating values with reactants and products at 15 C.
  virtual double LHVC(Basis /*unit*/) const { return 0.0; }
  virtual double HHVC(Basis /*unit*/) const { return 0.0; }
  /// The heating value of the fuel when it is supplied at t.
  virtual double HeatingValue(Basis unit, HeatingValueKind kind, double t) const;
  virtual double HigherHeatingValue(Basis unit, double t) const;
  virtual double LowerHeatingValue(Basis unit, double t) const;
  /// The heating value per Nm3 over the root of the density relative to `IsoAir`, kJ/Nm3.
  virtual double WobbeIndex(HeatingValueKind kind) const;

  /// Complete combustion at a Lambda of 1 or more. Callers without an oxidant of their own pass `*DefaultOxidant`.
  virtual FlueGas FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const;
  /// The oxidant and the flue gas per unit of fuel; below Lambda 1 both fall in proportion to it.
  virtual double mSpecOx(const TComposition& oxidant, Basis unit, double Lambda) const;
  virtual double mSpecFlue(const TComposition& oxidant, Basis unit, double Lambda) const;
  /// The adiabatic temperature of complete combustion from the mass flows and enthalpies (kJ/kg) of the two streams.
  virtual double TCombust(const TComposition& oxidant, double mFuel, double hFuel, double mOx, double hOx,
                          double p) const;
  virtual double TCombustLambda(const TComposition& oxidant, double Lambda, double hFuel, double hOx, double p) const;
  /// No composition has it: it raises.
  double ASFlameTemperature(const TComposition& oxidant, double Lambda, double hFuel, double hOx, double p) const;

  /// The CO2 that warms the earth as much as a unit of the composition, and as its flue gas: kmol/kmol or kg/kg.
  virtual double EquivalentGWCO2Emmission(Basis /*unit*/) const { return 0.0; }
  virtual double GWCO2EmissionUponCombustion(Basis /*unit*/) const { return 0.0; }

 protected:
  TGenComposition() = default;
  TGenComposition(const TGenComposition&) = default;

  /// For the constructor of the most derived class: names the object and lists it. An empty name costs nothing.
  void Create(std::string_view name);

  /// For `MW`: keeps the molar mass and returns it.
  double CacheMW(double molarMass) const {
    MWCount += MWCount < kMostCounted;
    return MWCache = molarMass;
  }
  /// For `GetMW`: the cached molar mass, or the error given when there is none.
  double CachedMW(CompositionFault missing) const;
  void ForgetMW() {
    MWCache = 0.0;
    MWCount = 0;
  }

  /// The combined record of a gas alone.
  static TDirtyCompRecord WithoutFuel(const TCleanCompRecord& gas);

  mutable double MWCache = 0.0;
  mutable int MWCount = 0;

 private:
  static constexpr int kMostCounted = 1'000'000'000;

  void CopyHeaderFrom(const TGenComposition& source);
  [[noreturn]] void NotDefined(std::string_view operation) const;
};

}  // namespace kalvor
