#pragma once

#include "compounds/eos/lee_kesler_roots.h"
#include "mixtures/composition/vocabulary.h"

namespace kalvor {

struct LeeKeslerRoots {
  lee_kesler::Root simple, reference;
};

/// Reads both fluids from the Lee-Kesler tables, linearly in Tr and then in pr. Below the critical pressure a state on
/// the wrong side of the saturation curve is moved onto it. Raises outside 0 < pr < 10 and 0.3 <= Tr < 4.
LeeKeslerRoots LKPTableInterpolation(MixPhase phase, double pr, double Tr);

}  // namespace kalvor
