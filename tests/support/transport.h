// What the transport properties of every fluid owe their users around the critical point.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compounds/compound.h"
#include "foundation/units.h"

namespace kalvor {

/// Above pc the liquid warms into the gas at Tc without boiling: its viscosity and conductivity meet the gas's there,
/// and stay positive on the way.
inline void ExpectTransportRunsIntoTheGasAbovePc(const TCompound& fluid) {
  const double Tc = fluid.GetTCrit();
  for (const double pr : {1.01, 1.5, 2.5}) {
    const double p = std::min(pr * fluid.GetpCrit(), 150.0);
    SCOPED_TRACE(fluid.Name + ", " + std::to_string(p) + " bar");
    for (const auto property : {&TCompound::Viscpt, &TCompound::Lambdapt}) {
      const auto at = [&](double Tr) { return (fluid.*property)(p, Celsius(Tr * Tc)).value; };
      for (const double edge : {0.98, 1.0}) EXPECT_NEAR(at(edge - 3e-5) / at(edge + 3e-5), 1.0, 0.01) << edge << " Tc";
      for (double Tr = 0.97; Tr < 1.01; Tr += 0.001) EXPECT_GT(at(Tr), 0.0) << Tr << " Tc";
    }
  }
}

}  // namespace kalvor
