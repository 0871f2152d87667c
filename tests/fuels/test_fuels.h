// The fuels that the tests share, and the element balance.
#pragma once

#include <gtest/gtest.h>

#include "compounds/compound.h"
#include "fuels/dirty_composition.h"
#include "fuels/standard_fuels.h"
#include "fuels/standard_gases.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/errors.h"

namespace kalvor {

inline constexpr Basis kKg = Basis::PerKg;
inline constexpr Basis kKmol = Basis::PerKmol;

/// From the mass fractions of C, H, O, N, S, Cl, F, ash and moisture.
inline TFuelComposition Fuel(const FuelElementVector& analysis, const TSolidsComposition& ash = *PureSand) {
  TFuelComposition fuel;
  fuel.ElementFraction = analysis;
  fuel.Ash.Assign(ash);
  fuel.SelfNormalise();
  return fuel;
}

/// An ash with every mineral, and so with all that burn or calcine.
inline TSolidsComposition ReactiveAsh() {
  TSolidsComposition ash;
  for (const int ID : kAllSolids) ash.SetComp(ID, ID - kNoSolid);
  ash.SelfNormalise();
  return ash;
}

/// A bituminous coal with 8 % moisture.
inline TFuelComposition Coal(const TSolidsComposition& ash = *StandardAsh) {
  TFuelComposition coal = Fuel({0.66, 0.045, 0.08, 0.013, 0.02, 0.002, 0.0, 0.10, 0.08}, ash);
  coal.LHVDry = 28500.0;
  coal.LHVAsReceived = 0.92 * 28500.0 - 0.08 * 2440.0;
  coal.CpA = 1.1;
  coal.CpB = 0.002;
  return coal;
}

inline TDirtyComposition Carrying(const TComposition& gas, const TFuelComposition& fuel, double xFuelkg) {
  TDirtyComposition whole;
  whole.Assign(gas);
  whole.SetFuelComposition(&fuel);
  whole.SetxFuelkg(xFuelkg);
  return whole;
}

/// The kmol of each element in the streams that enter, less those that leave with a negative mass.
class ElementBalance {
 public:
  ElementBalance& Add(double kg, const TFuelComposition& fuel) {
    for (const TFuelElement& element : FuelElementTable) {
      if (!element.IsAsh) AddAtoms(element.Atoms, kg * fuel.GetElement(element.Index) / element.Mass);
    }
    const double ash = kg * fuel.GetElement(fuel_element::kAsh);
    for (const int ID : kAllSolids)
      AddAtoms(Compound(ID).ElementCount, ash * fuel.Ash.GetComp(ID) / Compound(ID).GetMW());
    return *this;
  }

  ElementBalance& Add(double kg, const TComposition& stream) {
    const TComposition gas(stream);
    const double kmol = kg * (1.0 - stream.GetxFuelkg()) / gas.MW();
    for (const int i : gas.Present()) AddAtoms(CompoundAt(i).ElementCount, kmol * gas[i]);
    return FuelOf(&stream) != nullptr ? Add(kg * stream.GetxFuelkg(), *FuelOf(&stream)) : *this;
  }

  void ExpectClosed(double tolerance) const {
    for (const TElement& element : ElementTable) EXPECT_NEAR(kmol_[element.Index], 0.0, tolerance) << element.Name;
  }

 private:
  void AddAtoms(const auto& counts, double kmol) {
    for (int i = 0; i < kElementCount; ++i) kmol_[i] += counts[i] * kmol;
  }

  std::array<double, kElementCount> kmol_{};
};

}  // namespace kalvor
