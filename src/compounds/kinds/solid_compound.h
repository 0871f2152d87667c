#pragma once

#include "compounds/compound.h"

namespace kalvor {

/// A constituent of ash or of a sorbent. It has no flowsheet position, and its formation data are per kg. Mixtures of
/// solids take their properties from solid_data.h.
class TSolidCompound : public TCompound {
 public:
  /// Takes the formation data as FormationEnthalpyBasis stands now.
  void InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                  std::span<const int> counts) override;
  void AssignCompound(const TGenCompound& source) override;

  std::array<double, 3> CpCoefs{};  ///< of 1, T and 1 / T^2 in cp, kJ/(kg K)
  std::array<double, 3> HCoefs{};   ///< of T, T^2 and 1 / T in the enthalpy
  std::array<double, 3> SCoefs{};   ///< of ln T, T and 1 / T^2 in the entropy
};

}  // namespace kalvor
