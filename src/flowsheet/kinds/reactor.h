// What the burner, the reformer and the shift reactor share.
#pragma once

#include <array>
#include <cstdint>

#include "flowsheet/equipment.h"

namespace kalvor {

enum class ReactorSide : uint8_t { Inlet = 0, Outlet = 1 };

/// Stands for the factor of a gas that lacks the compound which would give up the carbon.
inline constexpr double kNoSootFactor = -9999.0;
/// Below this pressure, bar, there are no soot factors.
inline constexpr double kLowestSootPressure = 1e-4;

/// How far a gas is from depositing carbon: the reaction quotient over the equilibrium constant. Below 1 it can.
struct SootRisk {
  double FactorBD = 0.0;  ///< 2 CO = CO2 + C (Boudouard)
  double FactorMD = 0.0;  ///< CH4 = C + 2 H2 (methane decomposition)

  bool SootPossible() const;
};

class TReactor : public TStringEquipment {
 public:
  using TStringEquipment::TStringEquipment;

  /// The feed in equilibrium at its own temperature.
  TComposition ReactorComposition;
  TComposition& OutletComposition() { return Out(1).Composition; }
  /// A reactor's product is no pure compound, even if its feed is: the outlet starts empty.
  void ResetCompositions() override {}

  SootRisk& Soot(ReactorSide side) { return soot_.at(static_cast<size_t>(side)); }
  /// Stores the factors of a gas at p (bar) and t (C) as those of a side.
  void SootFactors(const TComposition& gas, ReactorSide side, double p, double t);

  /// Brings a feed that has its reactions to equilibrium at p and the inlet temperature, for the inlet's soot factors.
  void EquilibrateInlet(TComposition& feed, double p);

  void KeepResults() override {
    TStringEquipment::KeepResults();
    kept_soot_ = soot_;
  }
  void GiveBackResults() override {
    TStringEquipment::GiveBackResults();
    soot_ = kept_soot_;
  }

 private:
  std::array<SootRisk, 2> soot_;
  std::array<SootRisk, 2> kept_soot_;
};

}  // namespace kalvor
