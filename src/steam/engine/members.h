/*
 * Gives each pairing of a property family and a property code a callable name of its own. Calling
 * such an object puts its stored code in front of the caller's arguments and returns the family's
 * result unchanged, so range checks, failure codes and the shared phase and error flags remain the
 * family's business. The objects are constants that hold nothing but the code. A new one needs the
 * right family and the right code, because any code compiles with any family.
 */
#pragma once

// Each family of the engine under the names of its members: HptlSub(p, t) is LiquidPropertySub(Enthalpy, p, t). The
// members that have an algorithm of their own stand beside their family.

#include "steam/engine/single_phase.h"
#include "steam/engine/two_phase.h"

namespace kalvor::steam {

/// The routine of a `Family` with its property code filled in.
template <auto Family>
struct Member {
  // Kept as a value and not as a template argument, so members of one family share a type: HptlSub
  // and SptlSub can be the two arms of a conditional expression, while HptlSub and HptgSub cannot.
  // Codes such as Helmholtz, DvDp and DpDt have no named object here and must be passed to a
  // family directly.
  SteamPropertyCode code;

  // The arguments are taken by value with their own types and convert only at the call of Family,
  // so an integer 100 still arrives as 100.0 where a double is expected. A wrong number of
  // arguments is an error inside this body, not at the caller's line. Two swapped doubles, such as
  // p and t, compile without complaint.
  auto operator()(auto... state) const { return Family(code, state...); }
};

inline constexpr Member<LiquidPropertySub> ZptlSub{SteamPropertyCode::Compressibility};
// A valid Gibbs energy can lie far below zero: for saturated water at 100 C it is about 419 -
// 373.15 * 1.307 = -69 kJ/kg. IsFailureCode would take that for a failure, so the Gibbs members
// need SteamErrorFlag, read right after the call and before another engine call changes it.
inline constexpr Member<LiquidPropertySub> GptlSub{SteamPropertyCode::Gibbs};
inline constexpr Member<LiquidPropertySub> VptlSub{SteamPropertyCode::Volume};
inline constexpr Member<LiquidPropertySub> HptlSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<LiquidPropertySub> UptlSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<LiquidPropertySub> SptlSub{SteamPropertyCode::Entropy};
inline constexpr Member<LiquidPropertySub> CpptlSub{SteamPropertyCode::Cp};
inline constexpr Member<LiquidPropertySub> CvptlSub{SteamPropertyCode::Cv};
// In the region equations the sound speed is built on the gas constant in J/(kg K) and comes out
// in m/s, whereas energies and heat capacities are in kJ. Its square therefore equals Kappa times
// p v only with p in pascal.
inline constexpr Member<LiquidPropertySub> WptlSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<LiquidPropertySub> KappaptlSub{SteamPropertyCode::Kappa};

// The same ten codes as the liquid group. While SteamPhaseTest is on, the two groups refuse states
// on opposite sides of the saturation line, so one cannot stand in for the other; while it is off,
// both extrapolate.
inline constexpr Member<VapourPropertySub> ZptgSub{SteamPropertyCode::Compressibility};
inline constexpr Member<VapourPropertySub> GptgSub{SteamPropertyCode::Gibbs};
inline constexpr Member<VapourPropertySub> VptgSub{SteamPropertyCode::Volume};
inline constexpr Member<VapourPropertySub> HptgSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<VapourPropertySub> UptgSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<VapourPropertySub> SptgSub{SteamPropertyCode::Entropy};
inline constexpr Member<VapourPropertySub> CpptgSub{SteamPropertyCode::Cp};
inline constexpr Member<VapourPropertySub> CvptgSub{SteamPropertyCode::Cv};
inline constexpr Member<VapourPropertySub> WptgSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<VapourPropertySub> KappaptgSub{SteamPropertyCode::Kappa};

// Covers the codes of the two groups above except Cv, so generic code that expects a full set
// cannot assume one.
inline constexpr Member<PropertyPtSub> ZptSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertyPtSub> GptSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertyPtSub> VptSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertyPtSub> HptSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertyPtSub> UptSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertyPtSub> SptSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertyPtSub> CpptSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertyPtSub> WptSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertyPtSub> KappaptSub{SteamPropertyCode::Kappa};

// Neither this group nor the PropertypSatlSub group below has a Volume or Cv member, although the
// groups by temperature do have Volume.
inline constexpr Member<PropertypSatgSub> ZpSatgSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertypSatgSub> GpSatgSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertypSatgSub> HpSatgSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertypSatgSub> UpSatgSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertypSatgSub> SpSatgSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertypSatgSub> CppSatgSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertypSatgSub> WpSatgSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertypSatgSub> KappapSatgSub{SteamPropertyCode::Kappa};

inline constexpr Member<PropertypSatlSub> ZpSatlSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertypSatlSub> GpSatlSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertypSatlSub> HpSatlSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertypSatlSub> UpSatlSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertypSatlSub> SpSatlSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertypSatlSub> CppSatlSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertypSatlSub> WpSatlSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertypSatlSub> KappapSatlSub{SteamPropertyCode::Kappa};

// Takes a temperature where the groups above take a pressure. Both are plain doubles, so a call to
// the wrong group compiles and evaluates a different state.
inline constexpr Member<PropertytSatgSub> ZtSatgSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertytSatgSub> GtSatgSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertytSatgSub> VtSatgSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertytSatgSub> HtSatgSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertytSatgSub> UtSatgSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertytSatgSub> StSatgSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertytSatgSub> CptSatgSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertytSatgSub> WtSatgSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertytSatgSub> KappatSatgSub{SteamPropertyCode::Kappa};

inline constexpr Member<PropertytSatlSub> ZtSatlSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertytSatlSub> GtSatlSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertytSatlSub> VtSatlSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertytSatlSub> HtSatlSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertytSatlSub> UtSatlSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertytSatlSub> StSatlSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertytSatlSub> CptSatlSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertytSatlSub> WtSatlSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertytSatlSub> KappatSatlSub{SteamPropertyCode::Kappa};

// Cv is present but Cp, SoundSpeed and Kappa are not. A boiling mixture at fixed pressure takes up
// heat without warming, so its Cp has no finite value.
inline constexpr Member<PropertypxSub> ZpxSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertypxSub> GpxSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertypxSub> VpxSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertypxSub> HpxSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertypxSub> UpxSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertypxSub> SpxSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertypxSub> CvpxSub{SteamPropertyCode::Cv};

// Narrower than the PropertypxSub group: Gibbs, InternalEnergy and Cv have no member here.
inline constexpr Member<PropertytxSub> ZtxSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertytxSub> VtxSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertytxSub> HtxSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertytxSub> StxSub{SteamPropertyCode::Entropy};

// Has the same ten codes as the single-phase liquid and vapour groups.
inline constexpr Member<PropertymptxSub> ZmptxSub{SteamPropertyCode::Compressibility};
inline constexpr Member<PropertymptxSub> GmptxSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertymptxSub> VmptxSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertymptxSub> HmptxSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertymptxSub> UmptxSub{SteamPropertyCode::InternalEnergy};
inline constexpr Member<PropertymptxSub> SmptxSub{SteamPropertyCode::Entropy};
inline constexpr Member<PropertymptxSub> CpmptxSub{SteamPropertyCode::Cp};
inline constexpr Member<PropertymptxSub> CvmptxSub{SteamPropertyCode::Cv};
inline constexpr Member<PropertymptxSub> WmptxSub{SteamPropertyCode::SoundSpeed};
inline constexpr Member<PropertymptxSub> KappamptxSub{SteamPropertyCode::Kappa};

// Only these four codes are named for PropertyptxSub. The names differ from those of the previous
// group by a single m, and the two groups bind different families.
inline constexpr Member<PropertyptxSub> GptxSub{SteamPropertyCode::Gibbs};
inline constexpr Member<PropertyptxSub> VptxSub{SteamPropertyCode::Volume};
inline constexpr Member<PropertyptxSub> HptxSub{SteamPropertyCode::Enthalpy};
inline constexpr Member<PropertyptxSub> SptxSub{SteamPropertyCode::Entropy};

}  // namespace kalvor::steam
