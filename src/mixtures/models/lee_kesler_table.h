#pragma once

#include "compounds/eos/lee_kesler_roots.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

struct LeeKeslerRoots {
  lee_kesler::Root simple, reference;
  /// The reduced pressure at which they were read: above the state's for a liquid below its saturation pressure, which
  /// is the saturated liquid of its temperature.
  double pr = 0.0;
};

/// Reads both fluids from the Lee-Kesler tables, linearly in Tr and then in pr. Below the critical pressure a state on
/// the wrong side of the saturation curve is moved onto it: a gas at its pressure, a liquid at its temperature. Raises
/// outside 0 < pr < 10 and 0.3 <= Tr < 4.
LeeKeslerRoots LKPTableInterpolation(MixPhase phase, double pr, double Tr);

/// Whether the tables read the gas at the reduced states (pr1, Tr1) and (pr2, Tr2) between the same two columns and,
/// on each of these, between the same two rows, where its Z is linear in pr and in Tr: within one cell of the tables.
bool GasInOneCellOfTables(double pr1, double Tr1, double pr2, double Tr2);
/// The same for the liquid, whose tables end in its saturated liquid, and which hotter than its pressure's saturation
/// is read as the saturated liquid of its own temperature.
bool LiquidInOneCellOfTables(double pr1, double Tr1, double pr2, double Tr2);

}  // namespace kalvor
