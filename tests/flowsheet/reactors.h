#pragma once

#include <initializer_list>
#include <utility>

#include "tests/flowsheet/plant.h"

namespace kalvor {

/// A workbook for equipment that changes the composition of its streams.
class ChemicalPlant : public Plant {
 protected:
  using Amounts = std::initializer_list<std::pair<const char*, double>>;

  /// A feed of a mixture given in kmol, which is also known as "Mix" and the number. Returns the outlet's name.
  static std::string GasFeed(int number, Amounts amounts, double m, double p, double t) {
    const std::string mix = "Mix" + std::to_string(number);
    for (const auto& [compound, amount] : amounts) SetMixData_(Arg(mix), Arg(compound), amount, Arg("[KMOLES]"));
    return Call(Feed_, number, mix, m, p, HGas_(Arg(mix), p, t));
  }

  static std::string WaterFeed(int number, double m, double p, double t) {
    return Call(PCFeed_, number, "H2O", m, p, HptC(0, p, t));
  }

  static double MoleFraction(std::string_view stream, const char* compound) {
    return CmpGas_(Arg(stream), Arg(compound), Arg("[KMOL/KMOL]"));
  }

  struct Flow {
    std::string_view stream;
    double m;
  };

  /// Each element leaves with the mass with which it came.
  static void ExpectElementsConserved(std::initializer_list<Flow> in, std::initializer_list<Flow> out,
                                      double tolerance = 1e-5) {
    for (const char* element : {"C", "H", "O", "N", "S", "Ar"}) {
      const auto mass = [element](std::initializer_list<Flow> flows) {
        double sum = 0.0;
        for (const auto& [stream, m] : flows) sum += m * AtomGas_(Arg(stream), Arg(element), 1);
        return sum;
      };
      EXPECT_GE(mass(in), 0.0) << element;
      EXPECT_NEAR(mass(out), mass(in), tolerance * mass(in) + 1e-9) << element;
    }
  }
};

}  // namespace kalvor
