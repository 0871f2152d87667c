// The plain values in which compositions hand out and take in their content.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compounds/basis.h"
#include "compounds/elements.h"
#include "compounds/registry.h"

namespace kalvor {

/// What the records share: amounts of N constituents in kmol or kg, and the fractions and mean molar mass that follow
/// from them. A new record is empty, not initialised and pending.
template <int N>
class TCompRecord {
 public:
  kalvor::Basis Basis = kalvor::Basis::PerKmol;  ///< whether the amounts are kmol or kg
  std::bitset<N> Present;                        ///< the indices that hold an amount
  std::array<double, N> Amount{};
  std::array<double, N> Fraction{};  ///< mole or mass fractions, as Basis says; set by SelfNormalise
  double Total = 0.0;                ///< the sum of the amounts; set by SelfNormalise

  /// Initialised: filled by InitData, or declared filled by its owner. Only such a record can be converted.
  void SetInitialised(bool initialised) { initialised_ = initialised; }
  bool IsInitialised() const { return initialised_; }
  /// Pending: the amounts have changed since the fractions were computed.
  void SetPending(bool pending) { pending_ = pending; }
  bool IsPending() const { return pending_; }

  /// Calls visit(index) for the indices present, in ascending order.
  template <class Visit>
  void ForEachPresent(Visit visit) const {
    for (int index = 0; index < N; ++index) {
      if (Present[index]) visit(index);
    }
  }

  double SumOfAmounts() const {
    double sum = 0.0;
    ForEachPresent([&](int index) { sum += Amount[index]; });
    return sum;
  }

 protected:
  void Enter(int index, double amount) {
    Amount[index] = amount;
    Present.set(index);
    pending_ = true;
  }

  // molarMass(index) gives kg/kmol; the names are those of the record's error messages.
  template <class MolarMass>
  void ComputeFractions(std::string_view typeName, MolarMass molarMass);
  template <class MolarMass>
  void ConvertAmounts(kalvor::Basis target, std::string_view typeName, std::string_view content, MolarMass molarMass);

  double mean_molar_mass_ = 0.0;

 private:
  bool initialised_ = false;
  bool pending_ = true;
};

/// Amounts of the flowsheet compounds, indexed by flowsheet position.
struct TCleanCompRecord : TCompRecord<kMaxFlowsheetCompounds + 1> {
  void InitZero() { *this = {}; }
  /// Fills the record with one value per compound ID. Normalising computes the fractions and leaves the amounts.
  void InitData(const std::vector<int>& ids, const std::vector<double>& values, kalvor::Basis basis, bool normalise);

  /// The amount of a compound. Both raise for an ID that is not that of a flowsheet compound.
  double GetCompoundData(int id) const;
  void SetCompoundData(int id, double amount);

  /// Brings Total, Fraction and the mean molar mass up to date; with `copy` the fractions then replace the amounts.
  /// Raises when the amounts sum to zero.
  void SelfNormalise(bool copy);
  /// The same content in kmol, or as mole fractions when normalised.
  TCleanCompRecord MolarData(bool normalise) const;
  /// kg/kmol. Normalises a pending record first.
  double MeanMolarMass();
};

inline constexpr int kSolidCompoundCount = LastSolidCompound - FirstSolidCompound + 1;

/// Amounts of the solid compounds; index k is the solid with ID FirstSolidCompound + k. The operations are those of
/// TCleanCompRecord.
class TSolidsCompRecord : public TCompRecord<kSolidCompoundCount> {
 public:
  void InitZero() { *this = {}; }
  void InitData(const std::vector<int>& ids, const std::vector<double>& values, kalvor::Basis basis, bool normalise);

  double GetCompoundData(int id) const;
  void SetCompoundData(int id, double amount);

  void SelfNormalise(bool copy);
  TSolidsCompRecord MassData(bool normalise) const;
  TSolidsCompRecord MolarData(bool normalise) const;
  double MeanMolarMass();

  /// The sum of the amounts, whatever the basis.
  double Amountkmol() const;
  double Amountkg() const;

 private:
  TSolidsCompRecord Converted(kalvor::Basis target, bool normalise) const;
};

/// The state of a fuel to which a heating value refers.
enum class FuelState : std::uint8_t { Dry = 0, AsReceived = 1 };

/// Amounts of the fuel elements, with the solids that make up the ash.
///
/// When fuel_element::kAsh is present, its amount says how much ash there is and AshAmount only what it consists of.
/// Otherwise the solids of AshAmount count as they stand, beside the other elements.
class TFuelCompRecord : public TCompRecord<kFuelElementCount> {
 public:
  TSolidsCompRecord AshAmount;
  TSolidsCompRecord AshFraction;                ///< set by SelfNormalise
  double HeatingValueWet = 0.0;                 ///< kJ/kg of the fuel as received
  double HeatingValueDry = 0.0;                 ///< kJ/kg of the dry fuel
  FuelState HeatingValueKind = FuelState::Dry;  ///< which of the two was given to InitData

  /// Empties the amounts and keeps the heating values.
  void InitZero();
  /// Fills the record and derives the other heating value from the one given, in kJ/kg. Needs at least one solid.
  void InitData(const std::vector<int>& elements, const std::vector<double>& values, double heatingValue,
                FuelState kind, const std::vector<int>& solidIds, const std::vector<double>& solidValues,
                kalvor::Basis basis, bool normalise);

  /// The amount of a fuel element. Both raise for an index outside 0 to 8.
  double GetFuelData(int element) const;
  void SetFuelData(int element, double amount);

  void SelfNormalise(bool copy);
  /// The conversions take the ash along, so they raise when AshAmount is empty or not initialised.
  TFuelCompRecord MassData(bool normalise) const;
  TFuelCompRecord MolarData(bool normalise) const;
  double MeanMolarMass();

 private:
  double ElementMolarMass(int element) const;
  TFuelCompRecord Converted(kalvor::Basis target, bool normalise) const;
};

/// A gas or liquid that carries a fuel.
struct TDirtyCompRecord {
  TCleanCompRecord Clean;
  TFuelCompRecord Fuel;
  double FuelMassFraction = 0.0;  ///< kg of fuel per kg of the whole
  double FuelMoleFraction = 0.0;  ///< kmol of fuel per kmol of the whole

  void InitZero();
  /// Sets both fractions from the mass fraction. Neither part may be empty, even at a fraction of 0 or 1: that is
  /// what HeliumCleanRecord and AshFuelRecord are for.
  void SetFuelFraction(double massFraction);
};

inline constexpr TFuelCompRecord EmptyFuelRecord{};

/// Stand-ins for the missing part of a dirty record: helium beside a pure fuel, silica ash beside a clean gas. The
/// start-up of the compound library fills them.
extern TCleanCompRecord HeliumCleanRecord;
extern TFuelCompRecord AshFuelRecord;

/// One kmol of a flowsheet compound, normalised.
TCleanCompRecord CompoundAsCleanRecord(int id);

}  // namespace kalvor
