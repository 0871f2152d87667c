#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mixtures/composition/gen_composition.h"

namespace kalvor {

/// The ID below those of the solids. It has an entry of its own, which no sum includes.
inline constexpr int kNoSolid = FirstSolidCompound - 1;

/// The IDs of all solids, ascending.
inline constexpr auto kAllSolids = [] {
  std::array<int, kSolidCompoundCount> IDs{};
  for (int k = 0; k < kSolidCompoundCount; ++k) IDs[k] = FirstSolidCompound + k;
  return IDs;
}();

/// One number for each solid, by its ID; all zero at first.
class SolidVector {
 public:
  double& operator[](int ID) { return values_[ID - kNoSolid]; }
  double operator[](int ID) const { return values_[ID - kNoSolid]; }

  double Sum() const;
  /// Adds `weight` times the other's numbers.
  void Add(double weight, const SolidVector& other);
  /// Reads the numbers as kg and gives kmol, and the reverse.
  SolidVector InKmol() const;
  SolidVector InKg() const;

 private:
  std::array<double, kSolidCompoundCount + 1> values_{};
};

/// Ash, slag or sorbent: the solid compounds by mass fraction.
///
/// Temperatures are in degrees Celsius. The properties are those of the normalised fractions, and a composition that
/// is all zero stands for `StandardAsh`.
class TSolidsComposition : public TGenComposition {
 public:
  /// An empty composition. A name that is not empty enters the object-name list.
  explicit TSolidsComposition(std::string_view name = {});
  TSolidsComposition(const TSolidsComposition&) = default;
  TSolidsComposition& operator=(const TSolidsComposition&) = delete;

  std::string_view ClassName() const override { return "TSolidsComposition"; }

  /// Writing a fraction neither counts nor normalises.
  SolidVector MassFraction;
  /// The IDs of the solids present as last counted, ascending.
  std::span<const std::int32_t> SolidIDs() const { return {solid_ids_.data(), static_cast<std::size_t>(Count)}; }

  /// Both raise for an ID that is not that of a solid.
  double GetComp(int ID) const override;
  void SetComp(int ID, double value) override;

  void Zero() override;
  void Assign(const TGenComposition& source, bool CountOnly = false) override;
  /// Each part counts with its fractions as they stand, and the result is their sum.
  double Join(std::span<const TGenComposition* const> parts) override;

  /// The amounts are masses whatever basis the input was opened with. No IDs at all give `StandardAsh`.
  bool Input(std::span<const int> IDs, std::span<const double> values) override;
  void CloseInput(bool CountOnly = false) override;

  void CountComp() override;
  void FillUp() override;
  double Normalise(const TGenComposition& source, bool NoMW = false) override;
  double SelfNormalise(bool NoMW = false) override;
  /// Leaves mole fractions in `MassFraction`.
  void CalcMoleFractions() override;
  double MW() const override;
  double GetMW() const override;

  void Print(std::vector<std::string>& lines) const;
  void OutputComposition(std::vector<std::string>& lines) const override { Print(lines); }
  TSolidsCompRecord GetSolids() const override;
  /// Solids that the record does not hold keep their amounts. The whole is then normalised.
  void SetSolids(const TSolidsCompRecord& record) override;
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

  /// Enthalpy, entropy, heat capacity and volume, per kmol or per kg. The volume does not depend on t.
  double HSolid(Basis unit, double t) const;
  double SSolid(Basis unit, double t) const;
  double CpSolid(Basis unit, double t) const;
  double VSolid(Basis unit, double t) const;

 private:
  using IDList = std::array<std::int32_t, kSolidCompoundCount + 1>;
  IDList solid_ids_;
};

/// The same properties of a composition that may be missing, for which they raise.
double HSolid(const TSolidsComposition* solids, Basis unit, double t);
double SSolid(const TSolidsComposition* solids, Basis unit, double t);
double CpSolid(const TSolidsComposition* solids, Basis unit, double t);
double VSolid(const TSolidsComposition* solids, Basis unit, double t);

}  // namespace kalvor
