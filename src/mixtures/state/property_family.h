// The operations that belong to one property, so that what is done alike for several properties is written once.
#pragma once

#include "compounds/compound.h"
#include "mixtures/composition/composition.h"

namespace kalvor {

struct PropertyFamily {
  MixProperty property;
  double (TComposition::*gas)(Basis, double p, double t);
  double (TComposition::*liquid)(Basis, Speciation, double p, double t);
  double (TGenCompound::*ice)(Basis, double p, double t) const;
  double (*phaseSum)(TComposition& Vap, TComposition& Liq, const MixState&, Basis);
  /// Null for the internal energy, which is only asked of known phases.
  double (TComposition::*flashAndSum)(Basis, MixState&, StateKey, Phases, double xIceSpec);
};

inline constexpr PropertyFamily kGibbsEnergy{MixProperty::G,      &TComposition::GGas,   &TComposition::GLiq,
                                             &TGenCompound::Gpts, &TComposition::GMixed, &TComposition::GMix};
inline constexpr PropertyFamily kEnthalpy{MixProperty::H,      &TComposition::HGas,   &TComposition::HLiq,
                                          &TGenCompound::Hpts, &TComposition::HMixed, &TComposition::HMix};
inline constexpr PropertyFamily kEntropy{MixProperty::S,      &TComposition::SGas,   &TComposition::SLiq,
                                         &TGenCompound::Spts, &TComposition::SMixed, &TComposition::SMix};
inline constexpr PropertyFamily kVolume{MixProperty::V,      &TComposition::VGas,   &TComposition::VLiq,
                                        &TGenCompound::Vpts, &TComposition::VMixed, &TComposition::VMix};
inline constexpr PropertyFamily kInternalEnergy{MixProperty::U,      &TComposition::UGas,   &TComposition::ULiq,
                                                &TGenCompound::Upts, &TComposition::UMixed, nullptr};

/// The family of an extra output other than `None`.
constexpr const PropertyFamily& FamilyOf(ExtraOutput selector) {
  switch (selector) {
    case ExtraOutput::G: return kGibbsEnergy;
    case ExtraOutput::H: return kEnthalpy;
    case ExtraOutput::S: return kEntropy;
    default: return kVolume;
  }
}

/// A value given in `unit`, per kmol of the mixture.
inline double ToPerKmol(const TComposition& mixture, Basis unit, double value) {
  return unit == Basis::PerKg ? value * mixture.MW() : value;
}

}  // namespace kalvor
