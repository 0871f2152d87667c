#pragma once

#include <initializer_list>
#include <utility>

#include "compounds/compound.h"
#include "mixtures/composition/composition.h"
#include "tests/support/open_workbook.h"
#include "worksheet/workbook.h"

namespace kalvor {

/// A workbook with the standard gases and two cell-built ones: methane, and an air of 21 % O2 and 79 % N2.
class NamedGases : public OpenWorkbook {
 protected:
  NamedGases() {
    Build("Methane", {{"CH4", 2}});
    Build("Simple air", {{"O2", 21}, {"N2", 79}});
  }

  static void Build(const char* name, std::initializer_list<std::pair<const char*, double>> kmoles) {
    for (const auto& [compound, amount] : kmoles) {
      EXPECT_GT(SetMixData_(Arg(name), Arg(compound), amount, Arg("[KMOLES]")), 0) << compound;
    }
  }

  /// A stream such as the feed of a pure fluid publishes.
  static void PublishPure(const char* name, int ID) {
    const auto stream = std::make_shared<TComposition>();
    (*stream)[Compound(ID).FlowsheetPosition] = 1.0;
    stream->SelfNormalise();
    stream->PureCompoundID = ID;
    Workbook().InvisibleGases.Add(name, stream);
  }

  const Arg methane{"Methane"}, simpleAir{"Simple air"}, groningen{"GroningenGas"}, air{"Air"};
  const Arg mix{"Mix"}, nobody{"Nobody"};
};

}  // namespace kalvor
