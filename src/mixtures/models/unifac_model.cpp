#include "mixtures/models/unifac_model.h"

#include <array>
#include <span>

#include "compounds/compound.h"
#include "compounds/solution/unifac_groups.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

/// One number for each subgroup; element 0 is not used.
using GroupVector = std::array<double, kUNIFACSubgroups + 1>;

/// The mole-fraction averages of the compounds' volume, surface and bulk parameters.
struct MixtureSize {
  double r = 0.0, q = 0.0, l = 0.0;
};

void AddGroups(GroupVector& amounts, const TCompound& compound, double x) {
  for (int k = 1; k <= kUNIFACSubgroups; ++k) amounts[k] += x * compound.UnifacGroupCounts[k];
}

/// The part of ln gamma that is due to size and shape.
double LnGammaCombi(const TCompound& compound, double x, const MixtureSize& mixture) {
  KALVOR_ROUTINE("TUnifacModel.CalcFugCoefs.LnGammaCombi");
  constexpr double kHalfCoordinationNumber = 5.0;
  const double volumeFraction = DivDbl(x * compound.UnifacR, mixture.r);
  const double areaFraction = DivDbl(x * compound.UnifacQ, mixture.q);
  const double sizeRatio = DivDbl(volumeFraction, x);
  return ELog(sizeRatio) + kHalfCoordinationNumber * compound.UnifacQ * ELog(areaFraction / volumeFraction) +
         compound.UnifacL - sizeRatio * mixture.l;
}

double PsiMK(int m, int k, double T) {
  return Expon(DivDbl(-UNIFACInteractions(UNIFACGroups(m).MainGroup, UNIFACGroups(k).MainGroup), T));
}

/// The residual activity coefficient, as ln Gamma, of each group in a solution of these amounts of groups.
GroupVector LnGroupGammas(const GroupVector& amounts, double T) {
  std::array<int, kUNIFACSubgroups> list{};
  std::size_t count = 0;
  double area = 0.0;
  for (int k = 1; k <= kUNIFACSubgroups; ++k) {
    if (amounts[k] == 0.0) continue;
    list[count++] = k;
    area += UNIFACGroups(k).Q * amounts[k];
  }
  const auto present = std::span(list).first(count);

  GroupVector theta{}, thetaPsi{}, lnGamma{};
  for (const int m : present) theta[m] = DivDbl(UNIFACGroups(m).Q * amounts[m], area);
  for (const int k : present) {
    for (const int m : present) thetaPsi[k] += theta[m] * PsiMK(m, k, T);
  }
  for (const int k : present) {
    double sum = 0.0;
    for (const int m : present) sum += DivDbl(theta[m] * PsiMK(k, m, T), thetaPsi[m]);
    lnGamma[k] = UNIFACGroups(k).Q * (1.0 - ELog(thetaPsi[k]) - sum);
  }
  return lnGamma;
}

/// The part of ln gamma that is due to the groups' surroundings being other than in the pure compound.
double LnGammaResid(const TCompound& compound, const GroupVector& inMixture, double T) {
  KALVOR_ROUTINE("TUnifacModel.CalcFugCoefs.LnGammaResid");
  GroupVector groups{};
  AddGroups(groups, compound, 1.0);
  const GroupVector alone = LnGroupGammas(groups, T);
  double sum = 0.0;
  for (int k = 1; k <= kUNIFACSubgroups; ++k) sum += groups[k] * (inMixture[k] - alone[k]);
  return sum;
}

}  // namespace

PositionVector TUnifacModel::CalcFugCoefs(TComposition& mix, MixPhase, double, double T, TrialPH*) const {
  KALVOR_ROUTINE("TUnifacModel.CalcFugCoefs");
  MixtureSize size;
  GroupVector groups{};
  for (const int i : mix.Present()) {
    const TCompound& compound = CompoundAt(i);
    if (!compound.HasUnifacData) {
      throw ESimError("ERROR IN TUNIFACMODEL.CALCULATEFUGCOEFS",
                      {"No Unifac data available for compound: " + compound.Name});
    }
    size.r += mix[i] * compound.UnifacR;
    size.q += mix[i] * compound.UnifacQ;
    size.l += mix[i] * compound.UnifacL;
    AddGroups(groups, compound, mix[i]);
  }

  const GroupVector inMixture = LnGroupGammas(groups, T);
  PositionVector gamma;
  for (const int i : mix.Present()) {
    const TCompound& compound = CompoundAt(i);
    gamma[i] = Expon(LnGammaCombi(compound, mix[i], size) + LnGammaResid(compound, inMixture, T));
  }
  return gamma;
}

}  // namespace kalvor
