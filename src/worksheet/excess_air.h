// The excess-air ratio Lambda against the make-up of the flue gas, where no flame temperature is known and so only
// complete combustion can be had. Every routine raises when it fails.
#pragma once

#include <memory>

#include "worksheet/flue_gas.h"

namespace kalvor {

/// The `LeanFlueGas`. A Lambda that falls short of 1 by no more than 1e-5, as one found from flows may, counts as 1.
std::unique_ptr<TComposition> CompleteFlueGas(const Reactants& streams, double Lambda, Pollutants pollutants);

/// A compound in that wet flue gas, mol %.
double FlueComponentPercent(const Reactants& streams, int position, double Lambda, Pollutants pollutants);

/// The Lambda at which that is the percentage given, to within 0.001.
double LambdaForFlueComponent(const Reactants& streams, int position, double percent, Pollutants pollutants);

/// The Lambda of two mass flows; 1e8 without fuel.
double LambdaOfFlows(const Reactants& streams, double mFuel, double mOx);

}  // namespace kalvor
