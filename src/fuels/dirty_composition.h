#pragma once

#include "fuels/fuel_composition.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

/// A gas or liquid that carries a fuel: coal dust in its carrier gas, or fly ash in a flue gas.
///
/// The inherited fractions describe the gas alone and `FuelPart` the fuel alone; two shares say how much of the whole
/// is fuel. Each property blends those of the parts by these shares. A `TComposition` made from it is its gas part.
class TDirtyComposition : public TComposition {
 public:
  /// Both parts are empty. A name that is not empty enters the object-name list.
  explicit TDirtyComposition(const PhaseModelSet& models = {});
  explicit TDirtyComposition(std::string_view name, std::span<const TPhaseModel* const> models = {});

  std::string_view ClassName() const override { return "TDirtyComposition"; }
  std::unique_ptr<TComposition> NewOfDerivedClass() const override;

  // ---- Content (dirty_composition.cpp) ----

  TFuelComposition FuelPart;
  const TFuelComposition* GetFuelComposition() const override { return &FuelPart; }
  void SetFuelComposition(const TGenComposition* fuel) override;

  /// Setting one share sets the other, so both parts must be there by then. A share of 0 empties `FuelPart`.
  double GetxFuelkg() const override { return x_fuel_kg_; }
  void SetxFuelkg(double x) override;
  double GetxFuelkmol() const override { return x_fuel_kmol_; }
  void SetxFuelkmol(double y) override;

  /// Empties both parts and keeps the shares.
  void Zero() override;
  /// The source may be a fuel, which gets a trace of steam as its gas. After a `SelfNormalise` the old shares are
  /// dropped; before it they outlast a source that carries no fuel. The same holds for `Normalise`.
  void Assign(const TGenComposition& source, bool CountOnly = false) override;
  /// A target that is a fuel gets `FuelPart`.
  void AssignTo(TGenComposition& target) const override;
  /// Each normalised part brings one kmol of its gas and one kg of its fuel, whatever its own fuel share.
  double Join(std::span<const TGenComposition* const> parts) override;
  void CountComp() override;
  /// Normalises each part on its own, and returns the sum of the gas part's amounts: 0 when all is fuel.
  double Normalise(const TGenComposition& source, bool NoMW = false) override;
  /// That of the whole. It brings the share by moles up to date.
  double MW() const override;

  void OutputComposition(std::vector<std::string>& lines) const override;
  TFuelCompRecord GetFuel() const override { return FuelPart.GetFuel(); }
  /// The record holds one kmol of each part.
  TDirtyCompRecord GetDirty() const override;
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  // ---- The blends through which the flashes and searches of a mixture reach the fuel (dirty_properties.cpp) ----

  double SpecificVolumeFuel(double p, double t) const override;
  double FormationTerm(MixProperty property, Basis unit) const override;
  double FluidProp(MixPhase phase, MixProperty property, double p, double t, Basis unit) override;

  double HGasid(double p, double T) const override;
  double SGasId(double p, double T) const override;
  double CpGasId(double p, double T) const override;

  double HSolution(Basis unit, Speciation speciation, double p, double t) override;
  double GSolution(Basis unit, Speciation speciation, double p, double t) override;
  double VSolution(Basis unit, Speciation speciation, double p, double t) override;
  double HLiq(Basis unit, Speciation speciation, double p, double t) override;
  double GLiq(Basis unit, Speciation speciation, double p, double t) override;
  double SLiq(Basis unit, Speciation speciation, double p, double t) override;
  double VLiq(Basis unit, Speciation speciation, double p, double t) override;
  double ULiq(Basis unit, Speciation speciation, double p, double t) override;
  double CpLiq(Basis unit, double p, double t) override;

  double HVapour(Basis unit, double p, double t) override;
  double SVapour(Basis unit, double p, double t) override;
  double VVapour(Basis unit, double p, double t) override;
  double UVapour(Basis unit, double p, double t) override;

  /// When all is fuel there is no flash: the state keeps its temperature, whatever the key.
  double HMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
              double xIceSpec = kDefaultIceShare) override;
  double SMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
              double xIceSpec = kDefaultIceShare) override;
  double VMix(Basis unit, MixState& state, StateKey key, Phases phases = {},
              double xIceSpec = kDefaultIceShare) override;
  using TComposition::HMix;
  using TComposition::SMix;
  using TComposition::VMix;

  double LHVC(Basis unit) const override;
  double HHVC(Basis unit) const override;
  double HeatingValue(Basis unit, HeatingValueKind kind, double t) const override;

  // ---- Burning (flue_gas.cpp, exergy.cpp) ----

  /// Burns both parts at the same Lambda. The gas is a `TDirtyComposition` that carries the burnt ash.
  FlueGas FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const override;
  /// The physical plus the chemical exergy against the ambient dead state, kJ/kg, at the enthalpy h in kJ/kg. The
  /// products of the chemical part are those of the gas alone.
  double ExMixph(double p, double h);

 private:
  /// A share below this is no fuel, and one this close to 1 leaves no gas.
  static constexpr double kNoPart = 1e-12;
  static bool HasFuel(double share) { return std::abs(share) >= kNoPart; }
  static bool HasGas(double share) { return std::abs(share - 1.0) >= kNoPart; }

  void DropFinishedShares();

  double x_fuel_kg_ = 0.0;
  mutable double x_fuel_kmol_ = 0.0;
};

/// A share of fuel up to this does not count in the properties.
inline constexpr double kNegligibleFuel = 1e-9;

}  // namespace kalvor
