// The diffusion coefficient of one compound in a gas mixture.

#include <algorithm>
#include <array>

#include "compounds/database/kernel_data.h"
#include "foundation/guarded_math.h"
#include "mixtures/transport/reduced_mixture.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// The pressure of the diffusion data, bar.
constexpr double kDataPressure = 1.013;

/// Whether a compound's diffusion data are missing or too rough for it to count in the surrounding gas.
bool LeftOutOfTheMedium(const TCompound& compound) {
  using namespace id;
  constexpr std::array kRough = {kS2,  kS8,   kHF,   kS,       kSO3,     kNO2,      kCOS,     kCS2,
                                 kHCN, kC2H2, kC3H6, kNButane, kIButane, kNPentane, kNHexane, kNaOH};
  return std::ranges::find(kRough, compound.ID) != kRough.end() || Comp_DifCompData(compound.ID).D0 == 0.0;
}

/// The binary diffusion coefficient at 1.013 bar, m2/s, from the two self-diffusion coefficients.
double DifBinair(int A, int B, double t) {
  KALVOR_ROUTINE("TComposition.DiffusionCoef.DifBinair");
  const double sizeA = Comp_DiffusionData(A).d1;
  const double sizeB = Comp_DiffusionData(B).d1;
  const double d = DivDbl(sizeA - sizeB, sizeA + sizeB);
  const double rootMA = SqrRoot(Compound(A).GetMW());
  const double w = DivDbl(rootMA, rootMA + SqrRoot(Compound(B).GetMW()));
  const double resistance = DivDbl(w, DifComp(B, kDataPressure, t) * (1.0 + (1.0 - w) * d)) +
                            DivDbl(1.0 - w, DifComp(A, kDataPressure, t) * (1.0 + w * d));
  return DivDbl(1.0 + 0.5 * d * d, resistance);
}

}  // namespace

// Blanc's law.
double TComposition::DiffusionCoef(int ID, double p, double t) {
  KALVOR_ROUTINE("TComposition.DiffusionCoef");
  const ReducedMixture gas(*this, LeftOutOfTheMedium);
  double others = 0.0, resistance = 0.0;
  for (const int k : gas->Present()) {
    if (CompoundAt(k).ID == ID) continue;
    others += gas[k];
    resistance += DivDbl(gas[k], DifBinair(ID, CompoundAt(k).ID, t));
  }
  // A compound that is alone has nothing to diffuse through.
  const double D = others > 0.0 ? DivDbl(others, resistance) : 0.0;
  return DivDbl(kDataPressure * D, p);
}

}  // namespace kalvor
