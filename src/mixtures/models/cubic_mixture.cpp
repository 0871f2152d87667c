#include "mixtures/models/cubic_mixture.h"

#include <algorithm>
#include <cmath>

#include "compounds/compound.h"
#include "compounds/eos/cubic.h"
#include "compounds/gas_constant.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "mixtures/composition/composition.h"
#include "mixtures/models/pair_parameters.h"

namespace kalvor {
namespace {

/// Where the only root is a liquid one, a gas gets this compressibility factor instead.
constexpr double kLowestGasZ = 0.2;

/// ln phi of a compound in either equation, from its shares b_i / b and sqrt(a_i / a) of the mixture's parameters.
double CubicLnPhi(double bShare, double rootAShare, double Z, double repulsion, double attraction) {
  return bShare * (Z - 1.0) - repulsion + attraction * (bShare - 2.0 * rootAShare);
}

}  // namespace

RedlichKwongGas::RedlichKwongGas(const TComposition& mix, double p, double T) : T_(T) {
  for (const int i : mix.Present()) {
    const TCompound& compound = CompoundAt(i);
    root_a_ += mix[i] * SqrRoot(compound.RKa);
    b_ += mix[i] * compound.RKb;
  }
  const double RT = kGasConstant * T;
  const double density = DivDbl(p * kPascalPerBar, RT);  // of the ideal gas
  const double A = Square(root_a_) * density / (RT * SqrRoot(T));
  const double B = b_ * density;
  const CubicRoots roots = SolveRedlichKwong(A, B);
  Z_ = std::max(kLowestGasZ, roots.Zv);
  has_gas_root_ = !(roots.Zv < kLowestGasZ);
  liquid_Z_ = roots.Zl;
  repulsion_ = ELog(Z_ - B);
  attraction_ = DivDbl(A, B) * ELog(1.0 + B / Z_);
}

double RedlichKwongGas::EnthalpyDeparture() const { return kGasConstantKJ * T_ * (Z_ - 1.0 - 1.5 * attraction_); }

double RedlichKwongGas::LnFug() const { return Z_ - 1.0 - repulsion_ - attraction_; }

double RedlichKwongGas::LnPhi(int position) const {
  const TCompound& compound = CompoundAt(position);
  return CubicLnPhi(compound.RKb / b_, DivDbl(SqrRoot(compound.RKa), root_a_), Z_, repulsion_, attraction_);
}

namespace {

/// The roots of Soave's cubic at p and T for the mixture's parameters a and b, and its reduced A and B.
struct SoaveRoots {
  CubicRoots roots;
  double A, B;
};

SoaveRoots SolveSoave(double a, double b, double p, double T) {
  const double RT = kGasConstant * T;
  const double density = DivDbl(p * kPascalPerBar, RT);  // of the ideal gas
  const double A = a * density / RT;
  const double B = b * density;
  return {SolveRedlichKwong(A, B), A, B};
}

double LargestSoaveZ(MixPhase phase, const CubicRoots& roots) {
  return phase == MixPhase::Gas ? std::max(kLowestGasZ, roots.Zv) : roots.Zv;
}

}  // namespace

SoavePhase::SoavePhase(const TComposition& mix, MixPhase phase, double p, double T) {
  std::fill_n(root_a_i_.begin(), LastFlowsheetCompound + 1, 0.0);
  const Parameters mixture = DetermineCoefKwong(mix, T, root_a_i_);
  a_ = mixture.a;
  b_ = mixture.b;
  root_a_ = SqrRoot(a_);
  const auto [roots, A, B] = SolveSoave(a_, b_, p, T);
  largest_Z_ = LargestSoaveZ(phase, roots);
  Z_ = phase == MixPhase::Gas ? largest_Z_ : roots.Zl;
  // The smallest root of a hot, light mixture has no physical meaning and can lie below B, or below 0.
  repulsion_ = Z_ > B ? ELog(Z_ - B) : 0.0;
  attraction_ = DivDbl(A, B) * ELog(1.0 + DivDbl(B, std::abs(Z_)));
}

double SoavePhase::LargestZ(const TComposition& mix, MixPhase phase, double p, double T) {
  // Only the entries of the compounds present are written and read.
  PositionArray rootA;
  const Parameters mixture = DetermineCoefKwong(mix, T, rootA);
  return LargestSoaveZ(phase, SolveSoave(mixture.a, mixture.b, p, T).roots);
}

SoavePhase::Parameters SoavePhase::DetermineCoefKwong(const TComposition& mix, double T, PositionArray& rootA) {
  Parameters mixture{0.0, 0.0};
  for (const int i : mix.Present()) {
    const TCompound& compound = CompoundAt(i);
    rootA[i] = SqrRoot(SoaveAlpha(DivDbl(T, compound.GetTCrit()), compound.SoaveAcentricFactor()) * compound.SRKac);
    mixture.b += mix[i] * compound.RKb;
  }
  for (const int i : mix.Present()) {
    double partners = 0.0;
    for (const int j : mix.Present()) partners += mix[j] * rootA[j] * (1.0 - PairParameters(i, j).kSRK);
    mixture.a += mix[i] * rootA[i] * partners;
  }
  return mixture;
}

double SoavePhase::LnPhi(int position) const {
  return CubicLnPhi(CompoundAt(position).RKb / b_, DivDbl(root_a_i_[position], root_a_), Z_, repulsion_, attraction_);
}

}  // namespace kalvor
