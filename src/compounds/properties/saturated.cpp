// The properties of a compound on its saturation line and at a distance from it.
#include "compounds/compound.h"
#include "compounds/properties/saturation_shifts.h"
#include "foundation/pile.h"
#include "foundation/units.h"

namespace kalvor {

// Turns a saturation state, given by pressure or by temperature, into one phase's property. The
// saturated methods first find the other coordinate through CheckedTSat or CheckedPSat, then ask
// the one-sided methods for a pressure moved slightly into the gas or the liquid, and return the
// property with that other coordinate. The methods off saturation add dT to the saturation
// temperature at an unmoved pressure, and OffSaturation picks the phase. The one-sided methods
// apply a pressure factor of their own, so the shifts here come on top of it.
KALVOR_UNIT("COMPLIB0");

double TCompound::CheckedTSat(double p) const {
  CheckSaturationPressure(p, pLow);
  return TSat(p);
}

// The range is narrower than for a general temperature: pSat itself accepts only
// ColdestSaturation() up to Tc.
double TCompound::CheckedPSat(double t) const {
  CheckSaturationTemperature(t);
  return pSat(t);
}

// Next to pc the saturated liquid is read above pc, its enthalpy at 1.001 times the pressure of the (p, t) liquid,
// which is read at 1.001 p. There the shift of the generalised equation's liquid root fades towards Tc. From where the
// fade reaches the saturation temperature (CO2 at 0.9985 pc) the saturated liquid's enthalpy rises by up to 10 kJ/kg
// where its entropy hardly moves, the saturated values miss equal Gibbs energy by up to a fifth of the latent heat
// (against 0.2 to 0.8 % further down), and the lever rule between them parts by up to 5 kJ/kg from the fluid just
// above pc, whose liquid and gas run on into each other.
bool TCompound::SaturatedLiquidFadesAt(double p, double t) const {
  if (!SidesFadeAbovePc()) return false;
  const double Tr = Kelvin(t) / GetTCrit();
  // This repeats the two shifts that HpSatl's liquid enthalpy goes through, the caller's
  // kIntoLiquid and then the side's own factor. At p = 0.9985 pc the first gives pr = 0.9995,
  // still below 1, so the second is the full 1.001 and the reading lies at pr = 1.0005, already
  // above pc. If either shift changes in HpSatl or SidePressure, this must change with it.
  const double prEnthalpy = kIntoLiquid * p / GetpCrit();
  const double prRead = SidePressureFactor(kIntoLiquid, Tr, prEnthalpy) * prEnthalpy;
  // The share is compared with the one at pc and the same Tr, not with a fixed number, so only a
  // loss caused by reading above pc counts as fading.
  return lee_kesler::LiquidShiftShare(Tr, prRead) < lee_kesler::LiquidShiftShare(Tr, 1.0);
}

// Saturated at p.

WithTemperature TCompound::ZpSatg(double p) const {
  KALVOR_ROUTINE("TCompound.ZpSatg");
  // At 10 bar the gas is asked for at 9.999 bar, and SideProperty then reads it at 0.999 of that,
  // 9.989 bar. The returned temperature still belongs to the unshifted 10 bar.
  const double t = CheckedTSat(p);
  return {Zptg(kJustGas * p, t), t};
}

WithTemperature TCompound::ZpSatl(double p) const {
  KALVOR_ROUTINE("TCompound.ZpSatl");
  const double t = CheckedTSat(p);
  return {Zptl(kJustLiquid * p, t), t};
}

WithTemperature TCompound::GpSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.GpSatg");
  const double t = CheckedTSat(p);
  return {Gptg(basis, kJustGas * p, t), t};
}

// Gptl takes its enthalpy and entropy at one pressure, 1.0001 p. HpSatl reads at 1.001 p, so
// HpSatl - T SpSatl does not reproduce this value exactly.
WithTemperature TCompound::GpSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.GpSatl");
  const double t = CheckedTSat(p);
  return {Gptl(basis, kJustLiquid * p, t), t};
}

WithTemperature TCompound::HpSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.HpSatg");
  const double t = CheckedTSat(p);
  return {Hptg(basis, kJustGas * p, t), t};
}

WithTemperature TCompound::HpSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.HpSatl");
  const double t = CheckedTSat(p);
  // With the side's own factor the enthalpy is read at about 1.002 p, against 1.0011 p for the
  // others: at 50 bar, 50.10 instead of 50.06 bar.
  return {Hptl(basis, kIntoLiquid * p, t), t};  // farther in than the other saturated liquids
}

WithTemperature TCompound::SpSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.SpSatg");
  const double t = CheckedTSat(p);
  return {Sptg(basis, kJustGas * p, t), t};
}

WithTemperature TCompound::SpSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.SpSatl");
  const double t = CheckedTSat(p);
  return {Sptl(basis, kJustLiquid * p, t), t};
}

WithTemperature TCompound::VpSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.VpSatg");
  const double t = CheckedTSat(p);
  return {Vptg(basis, kJustGas * p, t), t};
}

WithTemperature TCompound::VpSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.VpSatl");
  const double t = CheckedTSat(p);
  return {Vptl(basis, kJustLiquid * p, t), t};
}

// The heat capacity is an enthalpy difference that starts at t and runs warmer, so it leads away
// from the dew line. Its step is 0.1 K, or 0.01 K where the shift of the gas's root fades towards
// Tc.
WithTemperature TCompound::CppSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.CppSatg");
  const double t = CheckedTSat(p);
  return {Cpptg(basis, kJustGas * p, t), t};
}

// The difference runs from 0.1 K below t up to t, away from the boiling line, unless the edge of a
// root shift moves it.
WithTemperature TCompound::CppSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TCompound.CppSatl");
  const double t = CheckedTSat(p);
  return {Cpptl(basis, kJustLiquid * p, t), t};
}

WithTemperature TCompound::WpSatg(double p) const {
  KALVOR_ROUTINE("TCompound.WpSatg");
  const double t = CheckedTSat(p);
  return {Wptg(kJustGas * p, t), t};
}

WithTemperature TCompound::WpSatl(double p) const {
  KALVOR_ROUTINE("TCompound.WpSatl");
  const double t = CheckedTSat(p);
  return {Wptl(kJustLiquid * p, t), t};
}

// Next to the dew line a small expansion may turn wet; Kappaptg then takes the exponent from the
// slopes of the gas's own functions instead.
WithTemperature TCompound::KappapSatg(double p) const {
  KALVOR_ROUTINE("TCompound.KappapSatg");
  const double t = CheckedTSat(p);
  return {Kappaptg(kJustGas * p, t), t};
}

// The exponent comes from a compression to 1.1 times the pressure, which leads away from
// saturation. Kappaptl raises an error if the result is not positive, and WpSatl meets the same
// error because it uses that exponent.
WithTemperature TCompound::KappapSatl(double p) const {
  KALVOR_ROUTINE("TCompound.KappapSatl");
  const double t = CheckedTSat(p);
  return {Kappaptl(kJustLiquid * p, t), t};
}

// Saturated at t.

WithPressure TCompound::ZtSatg(double t) const {
  KALVOR_ROUTINE("TCompound.ZtSatg");
  const double p = CheckedPSat(t);
  return {Zptg(kJustGas * p, t), p};
}

WithPressure TCompound::ZtSatl(double t) const {
  KALVOR_ROUTINE("TCompound.ZtSatl");
  const double p = CheckedPSat(t);
  return {Zptl(kJustLiquid * p, t), p};
}

WithPressure TCompound::GtSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.GtSatg");
  const double p = CheckedPSat(t);
  return {Gptg(basis, kJustGas * p, t), p};
}

WithPressure TCompound::GtSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.GtSatl");
  const double p = CheckedPSat(t);
  return {Gptl(basis, kJustLiquid * p, t), p};
}

WithPressure TCompound::HtSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.HtSatg");
  const double p = CheckedPSat(t);
  return {Hptg(basis, kJustGas * p, t), p};
}

// Unlike HpSatl this stays at kJustLiquid, so the two can differ slightly for the same saturation
// state. In return GtSatl equals HtSatl - T StSatl, apart from rounding.
WithPressure TCompound::HtSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.HtSatl");
  const double p = CheckedPSat(t);
  return {Hptl(basis, kJustLiquid * p, t), p};
}

WithPressure TCompound::StSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.StSatg");
  const double p = CheckedPSat(t);
  return {Sptg(basis, kJustGas * p, t), p};
}

WithPressure TCompound::StSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.StSatl");
  const double p = CheckedPSat(t);
  return {Sptl(basis, kJustLiquid * p, t), p};
}

WithPressure TCompound::VtSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.VtSatg");
  const double p = CheckedPSat(t);
  return {Vptg(basis, kJustGas * p, t), p};
}

WithPressure TCompound::VtSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.VtSatl");
  const double p = CheckedPSat(t);
  return {Vptl(basis, kJustLiquid * p, t), p};
}

WithPressure TCompound::CptSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.CptSatg");
  const double p = CheckedPSat(t);
  return {Cpptg(basis, kJustGas * p, t), p};
}

WithPressure TCompound::CptSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TCompound.CptSatl");
  const double p = CheckedPSat(t);
  return {Cpptl(basis, kJustLiquid * p, t), p};
}

// The speed of sound is the root of p v kappa, with all three taken at the shifted pressure; the p
// returned beside it is the unshifted saturation pressure.
WithPressure TCompound::WtSatg(double t) const {
  KALVOR_ROUTINE("TCompound.WtSatg");
  const double p = CheckedPSat(t);
  return {Wptg(kJustGas * p, t), p};
}

WithPressure TCompound::WtSatl(double t) const {
  KALVOR_ROUTINE("TCompound.WtSatl");
  const double p = CheckedPSat(t);
  return {Wptl(kJustLiquid * p, t), p};
}

WithPressure TCompound::KappatSatg(double t) const {
  KALVOR_ROUTINE("TCompound.KappatSatg");
  const double p = CheckedPSat(t);
  return {Kappaptg(kJustGas * p, t), p};
}

WithPressure TCompound::KappatSatl(double t) const {
  KALVOR_ROUTINE("TCompound.KappatSatl");
  const double p = CheckedPSat(t);
  return {Kappaptl(kJustLiquid * p, t), p};
}

// Off saturation by dT.

double TCompound::pUnsat(double t, double /*dT*/) const {
  KALVOR_ROUTINE("TCompound.pUnsat");
  CheckTemperature(t);
  return pSat(t);
}

// A positive dT superheats and a negative one subcools: with TSat(p) = 100 C, dT = -5 gives 95 C.
// The sum is not checked here; the property methods check the state they are given.
double TCompound::TUnsat(double p, double dT) const {
  KALVOR_ROUTINE("TCompound.TUnsat");
  CheckPressure(p);
  return TSat(p) + dT;
}

namespace {

/// The property at a distance dT from the saturation line: of the phase that is stable there, and exactly on the line
/// of the vapour, as `XUnsat` has it.
template <class Gas, class Stable, class... OptionalBasis>
double OffSaturation(const TCompound& c, Gas gas, Stable stable, double dT, double p, double t,
                     OptionalBasis... basis) {
  // The stable phase is evaluated first even when its value is then replaced, so the liquid check
  // in Zpt and Vpt can still raise an error at dT = 0. An absent basis leaves the pack empty,
  // which suits Z.
  const WithQuality found = (c.*stable)(basis..., p, t);
  // On the line the phase test may settle on the liquid (x = 0), and the vapour is then evaluated
  // at the same p and t. The comparison with zero is exact, so even a tiny dT keeps the stable
  // phase. The pressure carries no kJustGas, so the value can differ slightly from the saturated
  // vapour's.
  return dT == 0.0 && found.x < 1.0 ? (c.*gas)(basis..., p, t) : found.value;
}

}  // namespace

double TCompound::ZpUnsat(double p, double dT) const {
  KALVOR_ROUTINE("TCompound.ZpUnsat");
  CheckPressure(p);
  return OffSaturation(*this, &TCompound::Zptg, &TCompound::Zpt, dT, p, TUnsat(p, dT));
}

double TCompound::GpUnsat(Basis basis, double p, double dT) const {
  KALVOR_ROUTINE("TCompound.GpUnsat");
  CheckPressure(p);
  return OffSaturation(*this, &TCompound::Gptg, &TCompound::Gpt, dT, p, TUnsat(p, dT), basis);
}

double TCompound::HpUnsat(Basis basis, double p, double dT) const {
  KALVOR_ROUTINE("TCompound.HpUnsat");
  CheckPressure(p);
  return OffSaturation(*this, &TCompound::Hptg, &TCompound::Hpt, dT, p, TUnsat(p, dT), basis);
}

double TCompound::SpUnsat(Basis basis, double p, double dT) const {
  KALVOR_ROUTINE("TCompound.SpUnsat");
  CheckPressure(p);
  return OffSaturation(*this, &TCompound::Sptg, &TCompound::Spt, dT, p, TUnsat(p, dT), basis);
}

double TCompound::VpUnsat(Basis basis, double p, double dT) const {
  KALVOR_ROUTINE("TCompound.VpUnsat");
  CheckPressure(p);
  return OffSaturation(*this, &TCompound::Vptg, &TCompound::Vpt, dT, p, TUnsat(p, dT), basis);
}

// The check covers the final temperature, while pUnsat checks t itself. With t = 100 C and dT =
// -10, the state is at 90 C under the saturation pressure of 100 C, a subcooled liquid.
double TCompound::ZtUnsat(double t, double dT) const {
  KALVOR_ROUTINE("TCompound.ZtUnsat");
  CheckTemperature(t + dT);
  return OffSaturation(*this, &TCompound::Zptg, &TCompound::Zpt, dT, pUnsat(t, dT), t + dT);
}

double TCompound::GtUnsat(Basis basis, double t, double dT) const {
  KALVOR_ROUTINE("TCompound.GtUnsat");
  CheckTemperature(t + dT);
  return OffSaturation(*this, &TCompound::Gptg, &TCompound::Gpt, dT, pUnsat(t, dT), t + dT, basis);
}

double TCompound::HtUnsat(Basis basis, double t, double dT) const {
  KALVOR_ROUTINE("TCompound.HtUnsat");
  CheckTemperature(t + dT);
  return OffSaturation(*this, &TCompound::Hptg, &TCompound::Hpt, dT, pUnsat(t, dT), t + dT, basis);
}

double TCompound::StUnsat(Basis basis, double t, double dT) const {
  KALVOR_ROUTINE("TCompound.StUnsat");
  CheckTemperature(t + dT);
  return OffSaturation(*this, &TCompound::Sptg, &TCompound::Spt, dT, pUnsat(t, dT), t + dT, basis);
}

// As with Z, a liquid found stable must pass the volume check in Vpt, which the enthalpy, entropy
// and Gibbs energy variants do not make.
double TCompound::VtUnsat(Basis basis, double t, double dT) const {
  KALVOR_ROUTINE("TCompound.VtUnsat");
  CheckTemperature(t + dT);
  return OffSaturation(*this, &TCompound::Vptg, &TCompound::Vpt, dT, pUnsat(t, dT), t + dT, basis);
}

}  // namespace kalvor
