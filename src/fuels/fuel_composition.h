#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fuels/solids_composition.h"
#include "steam/extra_outputs.h"

namespace kalvor {

/// One number for each fuel element, by `fuel_element::Index`.
using FuelElementVector = std::array<double, kFuelElementCount>;

/// A solid or liquid fuel as its ultimate analysis gives it.
///
/// Its properties are those of a mechanical mixture of dry ash-free matter, ash and moisture, taken from the normalised
/// fractions; p is in bar and t in degrees Celsius. While `EmptyFuelAllowed` is on, those of an empty fuel are 0.
class TFuelComposition : public TGenComposition {
 public:
  /// An empty fuel, as `Zero` leaves it. A name that is not empty enters the object-name list.
  explicit TFuelComposition(std::string_view name = {});
  TFuelComposition(const TFuelComposition&) = default;
  TFuelComposition& operator=(const TFuelComposition&) = delete;

  std::string_view ClassName() const override { return "TFuelComposition"; }

  // ---- Content (fuel_composition.cpp) ----

  /// Copies and streams keep its first 20 characters.
  std::string FuelLabel;
  /// Mass fractions. Writing one neither counts nor normalises.
  FuelElementVector ElementFraction{};
  /// What the element Ash consists of.
  TSolidsComposition Ash;

  // The dry ash-free matter: cp = CpA + CpB (t - 25) and v = (V0 + DV (t - 25)) (1 + Compressibility (p - 1.01)).
  double CpA;              ///< kJ/(kg K)
  double CpB;              ///< kJ/(kg K2)
  double V0;               ///< m3/kg
  double DV;               ///< m3/(kg K)
  double Compressibility;  ///< 1/bar; it belongs to the object, and neither `Assign` nor `Normalise` copies it

  // Heating values, kJ/kg. The higher one is never derived: it is 0 unless it is given.
  double LHVDry;
  double LHVAsReceived;
  double HHVAsReceived = 0.0;
  double RelBulkDensity;

  /// Both raise for an index outside 0 to 8.
  double GetElement(int index) const;
  void SetElement(int index, double value);
  /// The indices of the elements present as last counted, ascending.
  std::span<const std::uint8_t> ElementIDs() const { return {element_ids_.data(), static_cast<std::size_t>(Count)}; }
  /// Whether any element is present, counted or not.
  bool HasElements() const;
  /// Counts, and tells whether the fuel may be skipped: it is empty and `EmptyFuelAllowed` is on.
  bool EmptyComposition();

  /// No elements, no lower heating value, the coefficients of a typical coal and an ash of `PureSand`.
  void Zero() override;
  void Assign(const TGenComposition& source, bool CountOnly = false) override;
  /// Mixes fuels, and the fuel parts of gases, each with the sum of its fractions as its mass. They must stand in the
  /// first `kMostJoinedFuels` places.
  double Join(std::span<const TGenComposition* const> parts) override;
  static constexpr int kMostJoinedFuels = 12;

  void CountComp() override;
  /// An empty source raises or, while `EmptyFuelAllowed` is on, changes nothing.
  double Normalise(const TGenComposition& source, bool NoMW = false) override;
  double SelfNormalise(bool NoMW = false) override;
  /// The mean over atoms, moisture molecules and ash minerals.
  double MW() const override;
  double GetMW() const override;
  const TFuelComposition* GetFuelComposition() const override { return this; }

  double SetMoisture(double xMoisture) override;
  /// Undoes the last `SetMoisture`.
  void RestoreMoisture() override;

  void OutputComposition(std::vector<std::string>& lines) const override;
  TFuelCompRecord GetFuel() const override;
  /// Elements that the record does not hold keep their amounts, and the elements are not normalised.
  void SetFuel(const TFuelCompRecord& record) override;
  TDirtyCompRecord GetDirty() const override;
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  // ---- Properties (fuel_properties.cpp) ----

  /// The enthalpy is on the scale of the gases, so that it balances against that of the flue gas.
  double HFuel(Basis unit, double p, double t) const;
  double SFuel(Basis unit, double p, double t) const;
  double GFuel(Basis unit, double p, double t) const;
  double VFuel(Basis unit, double p, double t) const;
  double UFuel(Basis unit, double p, double t) const;
  double CpFuel(Basis unit, double t) const;

  /// The pressure at which the fuel has the volume v, and its internal energy there.
  double pvtFuel(Basis unit, double v, double t) const;
  double UFuelvt(Basis unit, double v, double t) const;
  double TFuelvu(Basis unit, double v, double u) const;
  /// The selectors ask for further properties of the state in `ExtraOutputs`; its other values stay.
  double TFuelph(Basis unit, double p, double h, ExtraOutput Sel1 = ExtraOutput::None,
                 ExtraOutput Sel2 = ExtraOutput::None) const;
  double GFuelph(Basis unit, double p, double h) const;
  double SFuelph(Basis unit, double p, double h) const;

  double LHVC(Basis unit) const override;
  double HHVC(Basis unit) const override;
  /// The value as received, at any temperature.
  double HeatingValue(Basis unit, HeatingValueKind kind, double t) const override;
  double HigherHeatingValue(Basis unit, double t) const override;
  double LowerHeatingValue(Basis unit, double t) const override;

  // ---- Burning (flue_gas.cpp, exergy.cpp) ----

  /// The gas is a `TDirtyComposition` that carries the burnt and calcined ash, which `mFlue` includes.
  FlueGas FlueGasComposition(const TComposition& oxidant, double Lambda, Basis unit) const override;
  /// The physical plus the chemical exergy against the ambient dead state, kJ/kg, at the enthalpy h in kJ/kg.
  double ExFuelph(double p, double h) const;

 private:
  /// The numbers besides the fractions that a copy takes.
  void CopyCoefficientsFrom(const TFuelComposition& source);
  void Rewet(double xMoisture);

  std::array<std::uint8_t, kFuelElementCount> element_ids_{};
  double saved_moisture_ = 0.0;
};

/// The composition itself when it is a fuel, the fuel part of a gas that can carry one, and otherwise null.
const TFuelComposition* FuelOf(const TGenComposition* composition);

}  // namespace kalvor
